#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/onlineservices.h"

#include "gui/modalseam.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/shortcutwindow.h"
#include "tools/welcomewindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>

#include <memory>

TEST(MainWindowInfoWindows, WindowsExistAndMenuCommandsReachThem)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    for (const char* name : {"shortcut_window", "about_window", "statistic_window", "m_pWelcomeWindow"})
        EXPECT_TRUE(window->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly)) << name;

    // The listing is printed once during construction: eight headings even without key file.
    auto* shortcuts = window->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_TRUE(shortcuts);
    EXPECT_EQ(shortcuts->html().count("<u>Category ["), 8);

    QStringList shown;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            shown << dialog.objectName();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown << box->text();
            return int(QDialog::Rejected);
        });
    window->about();
    window->statistic();
    window->shortcut();
    window->updateCheckOnMenu();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"about_window", "statistic_window", "shortcut_window"}));
    EXPECT_TRUE(shown[4].contains("Sie benutze die aktuelle Version")) << "no version reply: current";
    EXPECT_EQ(window->hdrStatistic()->counter("m_iAboutOpened"), 1);

    // The layout reset ticks "always show" again; the welcome window shows once per run.
    HDRWelcomeWindow* welcome = window->welcomeWindow();
    ASSERT_TRUE(welcome);
    welcome->showAlwaysBox()->click();
    EXPECT_FALSE(welcome->isShowAlways());
    window->resetWindowState();
    EXPECT_TRUE(welcome->isShowAlways());
    EXPECT_EQ(QSettings(welcome->iniPath(), QSettings::IniFormat).value("ShowAlways").toString(), "true");
    EXPECT_FALSE(welcome->isVisible());
    window->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    welcome->close();
    window->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible());
}
