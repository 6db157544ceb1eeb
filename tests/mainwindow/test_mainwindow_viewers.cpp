// The main window's panorama view and variant browser: both are built once, the browser reads its
// shortcut group, the panorama command runs the view, and a project reset closes the browser with -2
// and sets the panorama camera back.
#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrpanoramaview.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"
#include "small_document.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"
#include "tools/settings/shortcutmanager.h"

#include <gtest/gtest.h>

#include <QShortcut>

#include <memory>

namespace
{
// Gives each test a new window in a fresh home, with no document; tests that need a picture load
// one themselves.
class MainWindowViewers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    }
    // Runs before the members are destroyed, so the window closes while its home folder is still
    // there.
    void TearDown() override { window.reset(); }

    TestSupport::FreshHome home;
    std::unique_ptr<HDRMainWindow> window;
};
} // namespace

TEST_F(MainWindowViewers, AreBuiltOnceWithTheirNamesAndShortcuts)
{
    HDRPanoramaView* panorama = window->panoramaViewWindow();
    HDRAlgorithmBrowser* browser = window->algorithmBrowser();
    ASSERT_NE(panorama, nullptr);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(panorama->objectName(), "panorama_window");
    EXPECT_EQ(browser->objectName(), "HDRalgorithmbrowser");
    // The factory key table gives the browser its group's keys.
    ShortcutManager manager(TestSupport::ProgramDir() + "/settings/shortcuts.ini");
    // The browser names a group and a key, and the manager looks the key up in the category set
    // last. SetCategory therefore has to come before CreateShortcut.
    browser->createShortcuts([&](const QString& group, const QString& key) {
        manager.SetCategory(group);
        return manager.CreateShortcut(browser, key, 0);
    });
    QStringList keys;
    // toString() uses the portable spelling by default, so "Del" does not depend on the system
    // language.
    for (const QShortcut* shortcut : browser->findChildren<QShortcut*>())
        keys << shortcut->key().toString();
    EXPECT_TRUE(keys.contains("Del")) << keys.join(' ').toStdString();
    EXPECT_TRUE(keys.contains("K")) << keys.join(' ').toStdString();
}

TEST_F(MainWindowViewers, PanoramaCommandRunsTheViewOnThePictureOnScreen)
{
    TestSupport::LoadSmallDocument(*window, 0);
    QString shown;
    bool drew = false;
    // The hook takes the place of the dialog's own loop, so the frame is drawn by a direct call.
    // The two variables are captured by reference and are declared earlier for that reason.
    GUI::ScopedModalHook answer([&](QDialog& dialog) {
        shown = dialog.objectName();
        auto& view = static_cast<HDRPanoramaView&>(dialog);
        view.resetClicked();
        view.renderFrame(30.0f);
        drew = !view.canvas()->pixmap().isNull();
        return 0;
    });
    window->panoramaView();
    EXPECT_EQ(shown, "panorama_window");
    int width = 0, height = 0;
    // A drawn canvas is only demanded when the window has a picture on screen to give to the view.
    if (window->getDisplayedImage(width, height))
    {
        EXPECT_TRUE(drew);
    }
}

TEST_F(MainWindowViewers, ProjectResetClosesTheBrowserAndResetsThePanorama)
{
    TestSupport::LoadSmallDocument(*window, 0);
    // Nothing unsaved: the reset asks no question.
    MP_UI_SetResultModified(0);
    HDRPanoramaView* panorama = window->panoramaViewWindow();
    // Values away from the ones expected at the end, so that a reset which leaves the camera alone
    // is noticed.
    panorama->setCamera(0.5f, 0.4f, 3.0f);
    HDRAlgorithmBrowser* browser = window->algorithmBrowser();
    browser->setVariantCount(2);
    browser->show();
    // Confirms that the browser was open; otherwise the later check for a hidden one would prove
    // nothing.
    ASSERT_TRUE(browser->isVisible());
    EXPECT_TRUE(window->resetProject());
    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(browser->m_iSelection, -2);
    EXPECT_FLOAT_EQ(panorama->yaw(), -1.57f);
    EXPECT_FLOAT_EQ(panorama->pitch(), 0.0f);
    EXPECT_FLOAT_EQ(panorama->zoom(), 1.3f);
}
