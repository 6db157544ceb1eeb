// The RAW development window in the program: the RAW command, the showing before a RAW series, the
// de-ghost hand-over with the HDR operator dock and the group states around images from outside.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdroperatordock.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "services/argumenttext.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"
#include "tools/rawmodule/rawdevelopmentwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{
// Only joins the folder and the file name and never looks at the disk, so a photo that isn't
// installed shows up later, as a failed load in the test that asked for it.
QString SkimagePhoto(const char* name)
{
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/") + QLatin1String(name);
}

// Each test gets its own program window, built in SetUp after home exists and destroyed in
// TearDown while home is still there, so settings files are written and looked up under
// home.path().
class RawDevelopmentInProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        raw = window->rawDevelopmentWindow();
        ASSERT_NE(raw, nullptr);
    }
    void TearDown() override { window.reset(); }

    TestSupport::FreshHome home;
    std::unique_ptr<HDRMainWindow> window;
    // Borrowed from the main window and not deleted here; it must not be used once window has been
    // reset.
    HDRRAWDevelopmentWindow* raw = nullptr;
};

// The RAW command runs the window; VELORIN_SCREENSHOT names a file for its picture with the midday
// sun chosen (run under xvfb-run).
TEST_F(RawDevelopmentInProgram, TheRawCommandRunsTheWindow)
{
    int runs = 0;
    // Answers the dialog in place of a user while it lives, so it has to exist before the command
    // is triggered. The trigger returns only after the lambda has run, which is why runs can be
    // checked straight after it.
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            EXPECT_EQ(&dialog, raw);
            ++runs;
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            raw->m_pWhiteBalanceGroupBox->setChecked(true);
            // The entry is looked up by its translated text, the same text the list shows; exactly
            // one match is expected so that first() can't pick a wrong one.
            const QList<QListWidgetItem*> sun =
                raw->m_pWhiteBalanceListWidget->findItems(raw->tr("Mittagssonne"), Qt::MatchExactly);
            EXPECT_EQ(sun.size(), 1);
            if (!sun.isEmpty()) raw->m_pWhiteBalanceListWidget->setCurrentItem(sun.first());
            QApplication::processEvents();
            // An unset variable gives an empty path, and then no picture is written.
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
                dialog.grab().save(QString::fromLocal8Bit(path));
            // click() runs the connected slots before it returns, so the dialog's result is
            // already set when the next line reads it.
            raw->m_pConfirmButton->click();
            return dialog.result();
        });
    window->rawDevelopmentAct->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(raw->m_bConfirmed);
    EXPECT_FLOAT_EQ(RawDevelopmentValues().whiteBalanceTemperature, 5700.0f);
    EXPECT_FALSE(raw->isVisible());
}

// A RAW series with "Fenster immer anzeigen": the window comes first and the scene type is counted.
TEST_F(RawDevelopmentInProgram, ARawLoadShowsTheWindowFirstAndCountsTheSceneType)
{
    raw->m_pShowAgainCheckBox->setChecked(true);
    // The buttons count from 0 and the statistic's names from 1: button 3 belongs to
    // m_iRawDevMotiv4.
    raw->m_pTypeButtons[3]->click();
    // Read before the load so that the test checks the step of one and doesn't depend on where the
    // counter starts.
    const std::int32_t before = window->hdrStatistic()->counter(QStringLiteral("m_iRawDevMotiv4"));
    int runs = 0;
    // Starts as true, so the check below also fails when the hook never reaches the RAW window.
    bool seriesBefore = true;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (&dialog != raw) return GUI::ClickMessageBoxButton(dialog, QMessageBox::YesRole);
            ++runs;
            // Sampled while the window is open; after the load a series exists either way and the
            // order could no longer be seen.
            seriesBefore = window->exposureSeries() != nullptr;
            raw->m_pConfirmButton->click();
            return dialog.result();
        });
    // The mark is set through a free function and not on this window, so each load here sets it
    // explicitly beforehand.
    MP_UI_SetRawLoaded(1);
    window->loadExposureLatitude({SkimagePhoto("coffee.png")}, true);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(seriesBefore);
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->GetCount(), 1);
    EXPECT_EQ(window->hdrStatistic()->counter(QStringLiteral("m_iRawDevMotiv4")), before + 1);

    // Without the RAW mark the window stays closed.
    MP_UI_SetResultModified(0);
    ASSERT_TRUE(window->newProject());
    MP_UI_SetRawLoaded(0);
    window->loadExposureLatitude({SkimagePhoto("astronaut.png")}, true);
    // The same hook counts both loads, so a total that is still 1 means the second one opened no
    // RAW window.
    EXPECT_EQ(runs, 1);
    EXPECT_NE(window->exposureSeries(), nullptr);
}

TEST_F(RawDevelopmentInProgram, ACancelledWindowLoadsNothing)
{
    raw->m_pShowAgainCheckBox->setChecked(true);
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            // Only the RAW window is rejected through its own method; any other dialog just gets
            // the answer Rejected.
            if (&dialog == raw) raw->reject();
            return int(QDialog::Rejected);
        });
    MP_UI_SetRawLoaded(1);
    window->loadExposureLatitude({SkimagePhoto("coffee.png")}, true);
    EXPECT_EQ(window->exposureSeries(), nullptr);
}

// The de-ghost settings go from the operator dock to the window and back.
TEST_F(RawDevelopmentInProgram, DeGhostSettingsTravelBetweenTheDockAndTheWindow)
{
    HDROperatorDockWidget* dock = window->operatorDock();
    ASSERT_NE(dock, nullptr);
    auto* dockLocal = dock->findChild<QComboBox*>();
    ASSERT_NE(dockLocal, nullptr);
    const QList<QCheckBox*> boxes = dock->findChildren<QCheckBox*>();
    QCheckBox* dockLocalBox = nullptr;
    // The box is recognised by its translated label; should several carry it, the last one found
    // is used.
    for (QCheckBox* box : boxes)
        if (box->text() == dock->tr("use local MTB")) dockLocalBox = box;
    ASSERT_NE(dockLocalBox, nullptr);
    for (QGroupBox* group : dock->findChildren<QGroupBox*>())
        if (group->title() == dock->tr("Geisterbildkorrektur")) group->setChecked(true);
    // click() does nothing on a disabled button, so without the group switched on above the dock's
    // change would never be sent.
    ASSERT_TRUE(dockLocalBox->isEnabled());
    ASSERT_TRUE(raw->m_pDeGhostLocalCheckBox->isChecked());
    // Fixes the starting state: the click then turns the box from on to off, whatever the dock
    // showed before. Unlike setChecked, click() also emits clicked, as a user's click does.
    dockLocalBox->setChecked(true);
    dockLocalBox->click();
    // The window's box and the stored value follow the dock at once, with no confirmation in
    // between.
    EXPECT_FALSE(raw->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(RawDevelopmentValues().deGhostLocal);

    raw->m_pDeGhostLocalCheckBox->setChecked(true);
    raw->m_pDeGhostGroupBox->setChecked(true);
    raw->resetAndSave();
    // The dock's box was left off by the click above, so finding it on shows that the change came
    // from the window.
    EXPECT_TRUE(dockLocalBox->isChecked());
    raw->m_pDeGhostLocalCheckBox->setChecked(false);
    raw->m_pConfirmButton->click();
    EXPECT_FALSE(dockLocalBox->isChecked());
}

// Images handed over from outside without the preparation on import: the groups are off while the
// image loads and back afterwards.
TEST_F(RawDevelopmentInProgram, ImagesFromOutsideLoadWithoutTheOptionGroups)
{
    window->optionsWindow()->options().update([](OptionValues& v) { v.autoRawDevOnImport = false; });
    raw->m_pColorspaceGroupBox->setChecked(true);
    raw->m_pWhiteBalanceGroupBox->setChecked(true);
    bool colourSpaceWhileLoading = true;
    // Watches the switch itself, since the group is on before and after the load and the end state
    // alone would hide that it was off in between.
    QObject::connect(raw->m_pColorspaceGroupBox, &QGroupBox::toggled, raw,
                     [&](bool on)
                     {
                         if (!on) colourSpaceWhileLoading = false;
                     });
    GUI::ScopedModalHook answer([](QDialog&) { return int(QDialog::Rejected); });
    window->processArguments(JoinArgumentText({SkimagePhoto("coffee.png")}), false);
    EXPECT_FALSE(colourSpaceWhileLoading);
    EXPECT_TRUE(raw->m_pColorspaceGroupBox->isChecked());
    EXPECT_TRUE(raw->m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_NE(window->exposureSeries(), nullptr);
}

// Resetting the calculation settings resets the window and writes its file.
TEST_F(RawDevelopmentInProgram, ResettingTheCalculationSettingsResetsTheWindow)
{
    // Any value other than the expected 100 will do; 40 makes the reset visible.
    raw->m_pScaleSpinBox->setValue(40.0);
    // Every dialog the reset opens is answered with Yes, so it goes through without a user.
    GUI::ScopedModalHook answer([](QDialog& box)
                                { return GUI::ClickMessageBoxButton(box, QMessageBox::YesRole); });
    window->resetGfxCalcSettings();
    EXPECT_DOUBLE_EQ(raw->m_pScaleSpinBox->value(), 100.0);
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/Velorin Dorvanes 1 Pro/rawdev.ini")));
}
} // namespace
