// The main window's preset windows: the three pickers and the combiner are built once with their
// names; the presets dock's buttons reach the combiner and the browser, and the position picker's
// gradient presets reach the gradient picker.
#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrpickerwindows.h"
#include "docks/hdrpresetcombinewindow.h"
#include "docks/hdrpresetsdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"
#include "small_document.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class MainWindowPresetWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    }
    void TearDown() override { window.reset(); }

    TestSupport::FreshHome home;
    std::unique_ptr<HDRMainWindow> window;
};
} // namespace

TEST_F(MainWindowPresetWindows, AreBuiltWithTheirNames)
{
    ASSERT_TRUE(window->tmStyleWindow() && window->grainDefaultWindow() && window->gradientWindow() &&
                window->presetCombineWindow());
    EXPECT_EQ(window->tmStyleWindow()->objectName(), "tmstyle_window");
    EXPECT_EQ(window->grainDefaultWindow()->objectName(), "graindefault_window");
    EXPECT_EQ(window->gradientWindow()->objectName(), "gradient_window");
    EXPECT_EQ(window->presetCombineWindow()->objectName(), "preset_combine_window");
    EXPECT_FALSE(window->tmStyleWindow()->isVisible());
}

TEST_F(MainWindowPresetWindows, DockButtonsAndGradientPresetsRunTheirWindows)
{
    TestSupport::LoadSmallDocument(*window, 0);
    QStringList shown;
    GUI::ScopedModalHook answer([&](QDialog& dialog) {
        shown << (dialog.objectName().isEmpty() ? dialog.windowTitle() : dialog.objectName());
        if (auto* gradient = qobject_cast<HDRGradientWindow*>(&dialog)) gradient->pictureButtons()[4]->click();
        return 0;
    });
    window->presetsDock()->combineButton()->click();
    window->presetsDock()->browserButton()->click();
    EXPECT_EQ(PostProcessingDockHost().chooseGradientPreset(), 4);
    // The test program's effect list knows none of the factory presets' effects, so no tile is
    // shown and the browser says so.
    EXPECT_EQ(shown.join(", ").toStdString(), "preset_combine_window, Leere Auswahl, gradient_window");
}
