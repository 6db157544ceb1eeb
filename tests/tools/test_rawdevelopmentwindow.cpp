/*
 * Runs the RAW development window against a fake host and a fresh user folder, and follows a
 * setting through all its stations. A value goes from the ini file through the loader into a
 * control, from there into the snapshot that other threads read, and on saving back to the file
 * and, for the alignment size, to the engine. The window reads its file while it is constructed,
 * so a test writes the file first and creates the window afterwards. Further tests cover how a
 * showing ends, the white balance controls, and the effect of the orientation box on loaded
 * pictures.
 */
#include "tools/rawmodule/rawdevelopmentwindow.h"

#include "document/imagefile.h"
#include "engine/core/settings.h"
#include "engine/image/measure.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <FreeImage.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace
{
// Keeps the info text in one string for reading and writing, so a test can see the window replace
// it while shown and put the old text back afterwards. De-ghost hand-overs are only counted.
class FakeHost : public IRawDevelopmentWindowHost
{
public:
    QString infoText() const override { return text; }
    void setInfoText(const QString& html) override { text = html; }
    void deGhostValuesToOperatorDock() override { ++deGhostHandOvers; }

    QString text = QStringLiteral("dock before");
    int deGhostHandOvers = 0;
};

// The base name has to match the one the tests pass to saveSettings. The folder is asked for on
// each call, so the path follows the user folder in force at that moment.
QString IniPath()
{
    return Platform::UserFolder() + QStringLiteral("/rawdev.ini");
}

// Each test starts from a fresh per-user folder, with the engine's alignment size off its default.
class RawDevelopmentWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deliberately not the size a fresh window sets: a later 4 proves that the window passed
        // its own value to the engine.
        MP_UI_SetAlignMTBSize(6);
        SetRawDevelopmentWindowHost(&m_host);
    }
    void TearDown() override
    {
        // The window goes first, so it is never left alive with its host already unregistered.
        m_window.reset();
        SetRawDevelopmentWindowHost(nullptr);
    }

    // A failed ASSERT inside a helper returns only from the helper; the calling test goes on with
    // whatever file is there.
    void writeIni(const QString& text) { ASSERT_TRUE(TestSupport::WriteFile(IniPath(), text.toUtf8())); }
    // Creates the window on first use rather than in SetUp, which gives a test room to write the
    // ini file before the loader runs. Later calls return the same window.
    HDRRAWDevelopmentWindow& window()
    {
        if (!m_window) m_window = std::make_unique<HDRRAWDevelopmentWindow>();
        return *m_window;
    }
    QSettings savedFile() const { return QSettings(IniPath(), QSettings::IniFormat); }

    // Declared first, so it is constructed before the host and the window and destroyed after
    // them; the folder exists as long as either may use it.
    TestSupport::FreshHome m_home;
    FakeHost m_host;
    std::unique_ptr<HDRRAWDevelopmentWindow> m_window;
};

TEST_F(RawDevelopmentWindowTest, WithoutAFileTheDefaultsStandAndTheEngineGetsSize4)
{
    HDRRAWDevelopmentWindow& w = window();
    // The fixture had set 6, so this 4 was passed on while the window was constructed, without any
    // saving.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 4);
    EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_EQ(w.denoiseQuality(), 0);
    EXPECT_EQ(w.alignmentQuality(), 1);
    EXPECT_EQ(w.imageType(), 0);
    // -1 means that no temperature is chosen; it belongs to the first row of the white balance
    // list.
    EXPECT_FLOAT_EQ(w.whiteBalanceTemperature(), -1.0f);
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_TRUE(w.m_pDenoiseDarkCheckBox->isChecked());
    EXPECT_FALSE(w.m_pShowAgainCheckBox->isChecked());
    // Only four groups are for the user.
    EXPECT_FALSE(w.m_pDenoiseGroupBox->isVisibleTo(&w));
    // isVisibleTo asks whether the box would appear if the window were shown. The window is not
    // shown here, so isVisible would be false for every group.
    EXPECT_FALSE(w.m_pImageTypeGroupBox->isVisibleTo(&w));
    EXPECT_TRUE(w.m_pWhiteBalanceGroupBox->isVisibleTo(&w));
    // Constructing a window reads settings but writes none.
    EXPECT_FALSE(QFile::exists(IniPath()));
}

// One value on file changes one control; the saved file then differs from the defaults in that key.
TEST_F(RawDevelopmentWindowTest, OnlyTheKeysOnFileChangeTheirControls)
{
    {
        // This window finds no file and writes its untouched state as the reference. The block
        // ends its life before the window under test is created.
        HDRRAWDevelopmentWindow defaults;
        defaults.saveSettings(QStringLiteral("defaults"));
    }
    writeIni(QStringLiteral("[General]\nm_pScaleSpinBox=250\n"));
    // The first window() call of this test, so the constructor reads the one-line file just
    // written.
    window().saveSettings(QStringLiteral("rawdev"));
    const QSettings expected(Platform::UserFolder() + QStringLiteral("/defaults.ini"), QSettings::IniFormat);
    const QSettings saved = savedFile();
    // The file held a single key; saving writes the complete set, not just what was loaded or
    // changed.
    ASSERT_EQ(saved.allKeys().size(), 52);
    for (const QString& key : expected.allKeys())
    {
        if (key != QStringLiteral("m_pScaleSpinBox"))
        {
            EXPECT_EQ(saved.value(key), expected.value(key)) << key.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(window().m_pScaleSpinBox->value(), 250.0);
    EXPECT_EQ(window().m_pScaleSpinBox->text(), QStringLiteral("250 %"));
}

// Damaged or foreign values: the loader is the one place that checks them.
TEST_F(RawDevelopmentWindowTest, TheLoaderMendsValuesOutsideTheControls)
{
    // One damaged file and the state it must lead to: the text goes under [General], and the check
    // runs on a window that has just loaded it.
    struct Case
    {
        const char* file;
        std::function<void(HDRRAWDevelopmentWindow&)> check;
    };
    // Non-finite numbers fall back to the default, while finite ones outside a range are clamped:
    // a scale of 5000 becomes 900. An index beyond its list also gives the default. If several
    // buttons of one group are set, one wins: quality buttons 1 and 3 give index 2, the later one,
    // but types 2 and 4 give 2, the earlier one. Button names count from 1, quality values from 0.
    const Case cases[] = {
        {"m_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton3=true",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.denoiseQuality(), 2); }},
        {"m_pDenoiseQualityButton1=false",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.denoiseQuality(), 1); }},
        {"m_pAlignmentQualityButton2=false\nm_pAlignmentQualityButton4=true\nm_pAlignmentQualityButton5=true",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.alignmentQuality(), 4); }},
        {"Typ4Button=true\nTyp2Button=true", [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.imageType(), 2); }},
        {"m_pDeGhostSlider=1.7", [](HDRRAWDevelopmentWindow& w)
         { EXPECT_EQ(w.m_pDeGhostSlider->value(), w.m_pDeGhostSlider->maximum()); }},
        {"m_pDeGhostSlider=-3", [](HDRRAWDevelopmentWindow& w)
         { EXPECT_EQ(w.m_pDeGhostSlider->value(), w.m_pDeGhostSlider->minimum()); }},
        {"m_pDenoiseSlider=nan",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.m_pDenoiseSlider->value(), 25); }},
        {"m_pScaleSpinBox=inf",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=nan",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=-nan",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=NaN",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=-inf",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=\"nan\"",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=1e999",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"m_pScaleSpinBox=5000",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_DOUBLE_EQ(w.m_pScaleSpinBox->value(), 900.0); }},
        {"m_pColorspaceComboBox=99",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.Values().colorSpaceIndex, 1); }},
        {"m_pColorspaceComboBox=-1",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.Values().colorSpaceIndex, 1); }},
        {"m_pScaleComboBox=abc", [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.Values().scaleFilter, 4); }},
        {"m_pDeGhostLocalComboBox=7",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_EQ(w.Values().deGhostLocalMethod, 2); }},
        {"m_pAlignmentMTBsizeComboBox=0",
         [](HDRRAWDevelopmentWindow&) { EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2); }},
        {"m_pAlignmentMTBsizeComboBox=5",
         [](HDRRAWDevelopmentWindow&) { EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4); }},
        {"m_pDeGhostGroupBox=true",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled()); }},
        {"m_pAlignmentZoomCheckBox=true",
         [](HDRRAWDevelopmentWindow& w) { EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        writeIni(QStringLiteral("[General]\n") + QString::fromUtf8(c.file) + QStringLiteral("\n"));
        // A new window for every case, created after its file is written: only construction runs
        // the loader, and nothing mended in one case carries over to the next.
        HDRRAWDevelopmentWindow w;
        c.check(w);
    }
}

TEST_F(RawDevelopmentWindowTest, ButtonGroupsStayExclusiveAndUltraPlusWarnsOnlyWhenClickedOn)
{
    HDRRAWDevelopmentWindow& w = window();
    // Both groups are off by default, and click() does nothing on a disabled button, so the
    // quality buttons could not be tested with their groups unchecked.
    w.m_pDenoiseGroupBox->setChecked(true);
    w.m_pAlignmentGroupBox->setChecked(true);
    // Type values count from 1 and 0 means none: button 4 stands for type 5, and button 1 for type
    // 2, which replaces it.
    w.m_pTypeButtons[4]->click();
    w.m_pTypeButtons[1]->click();
    EXPECT_EQ(w.imageType(), 2);
    EXPECT_FALSE(w.m_pTypeButtons[4]->isChecked());
    // A type button can be clicked off again, which leaves no type. The quality buttons below
    // behave differently: a second click keeps the chosen one down, so there is always a quality.
    w.m_pTypeButtons[1]->click();
    EXPECT_EQ(w.imageType(), 0);

    w.m_pDenoiseQualityButtons[2]->click();
    EXPECT_EQ(w.denoiseQuality(), 2);
    w.m_pDenoiseQualityButtons[2]->click();
    EXPECT_TRUE(w.m_pDenoiseQualityButtons[2]->isChecked());
    EXPECT_FALSE(w.m_pDenoiseQualityButtons[0]->isChecked());

    int warnings = 0;
    // Stands in for the user at each message box: it counts the box and answers No. The button
    // nevertheless stays chosen, as the check after the first click shows.
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            ++warnings;
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    w.m_pAlignmentQualityButtons[4]->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(w.alignmentQuality(), 4);
    // The button is already down, so this click changes nothing and must not ask again.
    w.m_pAlignmentQualityButtons[4]->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(w.m_pAlignmentQualityButtons[4]->isChecked());
    w.m_pAlignmentQualityButtons[0]->click();
    EXPECT_EQ(w.alignmentQuality(), 0);
    // Neither loading this quality from the file nor resetting to the defaults counts as a click;
    // the hook is still in place and would count a box.
    writeIni(QStringLiteral("[General]\nm_pAlignmentQualityButton5=true\n"));
    HDRRAWDevelopmentWindow fromFile;
    fromFile.defaultClicked();
    EXPECT_EQ(warnings, 1);
}

TEST_F(RawDevelopmentWindowTest, ClearedGroupsComeBackAndTheRawOptionsStayUnchecked)
{
    HDRRAWDevelopmentWindow& w = window();
    w.m_pColorspaceGroupBox->setChecked(true);
    w.m_pDenoiseGroupBox->setChecked(true);
    w.m_pDeGhostGroupBox->setChecked(true);
    // Saving has to come before clearing, since restoreGroupStates brings back what was remembered
    // here.
    w.saveGroupStates();
    w.clearGroupStates();
    const QList<QGroupBox*> groups = {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox,
                                      w.m_pDenoiseGroupBox,    w.m_pOptimizeGroupBox,
                                      w.m_pAlignmentGroupBox,  w.m_pDeGhostGroupBox};
    for (QGroupBox* group : groups)
        EXPECT_FALSE(group->isChecked());
    EXPECT_FALSE(w.Values().colorSpace);
    w.restoreGroupStates();
    // In the order of the groups list: colour space, denoise and de-ghost had been checked. The
    // other three must come back unchecked, so restoring is more than switching everything on.
    const bool expected[] = {true, false, true, false, false, true};
    for (int i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i]->isChecked(), expected[i]) << i;
    // This box is not in the list above; restoring the six groups must not check it.
    EXPECT_FALSE(w.m_pRAWOptionsGroupBox->isChecked());
    EXPECT_TRUE(w.Values().deGhost);
}

// However a showing ends, the file is written and the de-ghost settings go to the operator dock; only
// the Continue button confirms.
TEST_F(RawDevelopmentWindowTest, EscapeSavesTheChangeWithoutConfirming)
{
    HDRRAWDevelopmentWindow& w = window();
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    // Set in the engine before the showing, because the panorama box takes its state from there
    // when the window appears.
    MP_UI_SetAlignPanoramaMode(1);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_TRUE(m_host.text.contains(w.tr("HDRRAWDevelopmentWindow velorin Topic")));
    // Changed but never confirmed; the value must reach the file all the same.
    w.m_pScaleSpinBox->setValue(320.0);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.m_bConfirmed);
    EXPECT_EQ(closed.count(), 1);
    // The text from before the showing is back, so the window's help topic does not stay in the
    // dock.
    EXPECT_EQ(m_host.text, QStringLiteral("dock before"));
    EXPECT_EQ(m_host.deGhostHandOvers, 1);
    EXPECT_DOUBLE_EQ(savedFile().value(QStringLiteral("m_pScaleSpinBox")).toDouble(), 320.0);

    // Puts the engine back to 1 so that the 0 after Continue can only come from the unchecked box.
    MP_UI_SetAlignPanoramaMode(1);
    w.show();
    w.m_pDeGhostPanoramaCheckBox->setChecked(false);
    w.m_pConfirmButton->click();
    EXPECT_TRUE(w.m_bConfirmed);
    EXPECT_EQ(MP_UI_GetAlignPanoramaMode(), 0);
    // The spy counts both showings, the one ended by Escape and the one ended by Continue.
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(RawDevelopmentWindowTest, TheFileHolds52KeysThatPythonReads)
{
    window().saveSettings(QStringLiteral("rawdev"));
    QProcess python;
    // A second, independent parser reads the file. configparser turns keys into lower case by
    // default; optionxform=str keeps them as written, so m_pDeGhostSlider can be found.
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import configparser,sys\nc=configparser.ConfigParser()\nc.optionxform=str\n"
                        "c.read(sys.argv[1])\nprint(len(c['General']), c['General']['m_pDeGhostSlider'])"),
         IniPath()});
    ASSERT_TRUE(python.waitForFinished(30000));
    const QStringList out =
        QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    // If python fails it prints no pair of values. Stopping here shows its error text instead of
    // reading past the end of the list.
    ASSERT_EQ(out.size(), 2) << python.readAllStandardError().toStdString();
    EXPECT_EQ(out[0], QStringLiteral("52"));
    // The file stores the slider's relative value, not its integer position; the tolerance allows
    // for the conversion to text and back.
    EXPECT_NEAR(out[1].toDouble(), window().m_pDeGhostSlider->valueRel(), 1e-6);
}

TEST_F(RawDevelopmentWindowTest, DefaultsLeaveThePanoramaBoxAndResetAndSaveWritesThem)
{
    HDRRAWDevelopmentWindow& w = window();
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // Index 2 stands for size 6, index 1 for 4 and index 0 for 2. The engine stands at 4 since the
    // window was built, so the 6 checked after saving comes from saveSettings.
    w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
    w.m_pOrientationCheckBox->setChecked(true);
    w.saveSettings(QStringLiteral("rawdev"));
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    w.defaultClicked();
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_FALSE(w.Values().orientation);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6); // the engine follows only at saving

    w.resetAndSave();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(savedFile().value(QStringLiteral("m_pAlignmentMTBsizeComboBox")).toInt(), 1);
    EXPECT_FALSE(savedFile().value(QStringLiteral("m_pOrientationCheckBox")).toBool());
    // One hand-over in the whole test: resetAndSave does it, while plain saveSettings and
    // defaultClicked do not.
    EXPECT_EQ(m_host.deGhostHandOvers, 1);
}

// Every control a reader uses reaches the snapshot at once.
TEST_F(RawDevelopmentWindowTest, TheSnapshotFollowsEveryControl)
{
    using W = HDRRAWDevelopmentWindow;
    using V = SRawDevelopmentValues;
    // Pairs the new value with an explicit valueUpdated, so that slots connected to that signal
    // run as part of the change.
    auto userSlider = [](HDRSlider* slider, int value)
    {
        slider->setValue(value);
        emit slider->valueUpdated();
    };
    // A change to one control and the test that recognises it in the snapshot. seen must be false
    // before change and true after it, so every case has to move its field away from the value it
    // has by then.
    struct Case
    {
        const char* name;
        std::function<void(W&)> change;
        std::function<bool(const V&)> seen;
    };
    // All cases run on one window and their changes add up, so the order counts: the denoise and
    // alignment groups are checked before their quality buttons are clicked, because a click in an
    // unchecked group has no effect. Slider values arrive as fractions, so the blend slider at 200
    // reads as 1.0 and the strength slider at 1 as 0.0.
    const Case cases[] = {
        {"jpg preview", [](W& w) { w.m_pRAWjpgprvlumCheckBox->setChecked(false); },
         [](const V& v) { return !v.jpgPreviewLuminance; }},
        {"normalize", [](W& w) { w.m_pRAWNormalizeCheckBox->setChecked(true); },
         [](const V& v) { return v.normalize; }},
        {"optimize", [](W& w) { w.m_pRAWOptimizeCheckBox->setChecked(false); },
         [](const V& v) { return !v.optimize; }},
        {"orientation", [](W& w) { w.m_pOrientationCheckBox->setChecked(true); },
         [](const V& v) { return v.orientation; }},
        {"scale", [](W& w) { w.m_pScaleSpinBox->setValue(50.0); },
         [](const V& v) { return v.scalePercent == 50.0f; }},
        {"filter", [](W& w) { w.m_pScaleComboBox->setCurrentIndex(5); },
         [](const V& v) { return v.scaleFilter == 5; }},
        {"colour space", [](W& w) { w.m_pColorspaceGroupBox->setChecked(true); },
         [](const V& v) { return v.colorSpace; }},
        {"colour space index", [](W& w) { w.m_pColorspaceComboBox->setCurrentIndex(7); },
         [](const V& v) { return v.colorSpaceIndex == 7; }},
        {"white balance", [](W& w) { w.m_pWhiteBalanceGroupBox->setChecked(true); },
         [](const V& v) { return v.whiteBalance; }},
        {"temperature", [](W& w) { w.m_pWhiteBalanceListWidget->setCurrentRow(9); },
         [](const V& v) { return v.whiteBalanceTemperature == 5700.0f; }},
        {"denoise", [](W& w) { w.m_pDenoiseGroupBox->setChecked(true); },
         [](const V& v) { return v.denoise; }},
        {"denoise quality", [](W& w) { w.m_pDenoiseQualityButtons[1]->click(); },
         [](const V& v) { return v.denoiseQuality == 1; }},
        {"denoise strength", [&](W& w) { userSlider(w.m_pDenoiseSlider, 100); },
         [](const V& v) { return v.denoiseStrength == 1.0f; }},
        {"denoise dark", [](W& w) { w.m_pDenoiseDarkCheckBox->setChecked(false); },
         [](const V& v) { return !v.denoiseDark; }},
        {"hot pixels", [](W& w) { w.m_pDenoiseHotPixelCheckBox->setChecked(true); },
         [](const V& v) { return v.hotPixels; }},
        {"optimize group", [](W& w) { w.m_pOptimizeGroupBox->setChecked(true); },
         [](const V& v) { return v.optimizeGroup; }},
        {"optimize exposure", [](W& w) { w.m_pOptimizeExposureCheckBox->setChecked(false); },
         [](const V& v) { return !v.optimizeExposure; }},
        {"dark grey", [](W& w) { w.m_pOptimizeDarkGreyCheckBox->setChecked(true); },
         [](const V& v) { return v.optimizeDarkGrey; }},
        {"alignment", [](W& w) { w.m_pAlignmentGroupBox->setChecked(true); },
         [](const V& v) { return v.alignment; }},
        {"displacement", [](W& w) { w.m_pAlignmentDisplacementCheckBox->setChecked(true); },
         [](const V& v) { return v.alignDisplacement; }},
        {"rotate", [](W& w) { w.m_pAlignmentRotateCheckBox->setChecked(true); },
         [](const V& v) { return v.alignRotate; }},
        {"zoom", [](W& w) { w.m_pAlignmentZoomCheckBox->setChecked(true); },
         [](const V& v) { return v.alignZoom; }},
        {"detail", [](W& w) { w.m_pAlignmentDetailCheckBox->setChecked(true); },
         [](const V& v) { return v.alignDetail; }},
        {"micro details", [](W& w) { w.m_pAlignmentMicroDetailsCheckBox->setChecked(true); },
         [](const V& v) { return v.alignMicroDetails; }},
        {"genetic", [](W& w) { w.m_pAlignmentAlignGeneticCheckBox->setChecked(true); },
         [](const V& v) { return v.alignRepeatedIterations; }},
        {"auto crop", [](W& w) { w.m_pAlignmentAutoCropCheckBox->setChecked(true); },
         [](const V& v) { return v.alignAutoCrop; }},
        {"interpolation", [](W& w) { w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(3); },
         [](const V& v) { return v.alignInterpolation == 3; }},
        {"alignment quality", [](W& w) { w.m_pAlignmentQualityButtons[3]->click(); },
         [](const V& v) { return v.alignmentQuality == 3; }},
        {"accuracy", [&](W& w) { userSlider(w.m_pAlignmentAccuracySlider, 1); },
         [](const V& v) { return v.alignAccuracy == 0.0f; }},
        {"search radius", [&](W& w) { userSlider(w.m_pAlignmentSearchRadiusSlider, 100); },
         [](const V& v) { return v.alignSearchRadius == 1.0f; }},
        {"de-ghost", [](W& w) { w.m_pDeGhostGroupBox->setChecked(true); },
         [](const V& v) { return v.deGhost; }},
        {"local", [](W& w) { w.m_pDeGhostLocalCheckBox->setChecked(false); },
         [](const V& v) { return !v.deGhostLocal; }},
        {"local method", [](W& w) { w.m_pDeGhostLocalComboBox->setCurrentIndex(0); },
         [](const V& v) { return v.deGhostLocalMethod == 0; }},
        {"blend", [&](W& w) { userSlider(w.m_pDeGhostBlendSlider, 200); },
         [](const V& v) { return v.deGhostBlend == 1.0f; }},
        {"strength", [&](W& w) { userSlider(w.m_pDeGhostSlider, 1); },
         [](const V& v) { return v.deGhostStrength == 0.0f; }},
        {"panorama", [](W& w) { w.m_pDeGhostPanoramaCheckBox->setChecked(true); },
         [](const V& v) { return v.deGhostPanorama; }},
        {"image type", [](W& w) { w.m_pTypeButtons[5]->click(); },
         [](const V& v) { return v.imageType == 6; }},
        {"show again", [](W& w) { w.m_pShowAgainCheckBox->setChecked(true); },
         [](const V& v) { return v.showAgain; }},
    };
    HDRRAWDevelopmentWindow& w = window();
    EXPECT_EQ(RawDevelopmentValues().scaleFilter, 4);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Guards against a case that would pass without its change, for instance because the value
        // asked for is already the default.
        EXPECT_FALSE(c.seen(RawDevelopmentValues()));
        c.change(w);
        // Read right after the change with no event loop in between, so the snapshot has to be
        // published synchronously.
        EXPECT_TRUE(c.seen(RawDevelopmentValues()));
    }
    // The filter case left 5 in the snapshot; the 4 below shows that destroying the window resets
    // it.
    m_window.reset();
    EXPECT_EQ(RawDevelopmentValues().scaleFilter, 4); // the factory values once the window is gone
}

// A load thread reads while the GUI thread changes the controls: it sees whole snapshots only.
TEST_F(RawDevelopmentWindowTest, AReaderThreadSeesOnlyWholeSnapshots)
{
    HDRRAWDevelopmentWindow& w = window();
    // The two sets differ in all six fields, so any mixture of them matches neither. The
    // orientation flag is tied to them as a seventh: true goes with a, false with b.
    const SDeGhostValues a{true, false, 0, 0.0f, 0.0f, true};
    const SDeGhostValues b{false, true, 3, 1.0f, 1.0f, false};
    // The first snapshot the reader can see is a whole one: the factory values before it are
    // neither of the two.
    w.m_pOrientationCheckBox->blockSignals(true);
    w.m_pOrientationCheckBox->setChecked(false);
    w.m_pOrientationCheckBox->blockSignals(false);
    w.copyDeghostSettingsFromDock(b);
    std::atomic<bool> stop{false};
    // The reader only counts; the results are checked on the main thread once it has finished.
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::thread reader(
        [&]
        {
            while (!stop.load())
            {
                // One call, one copy: all comparisons below must look at the same snapshot,
                // because a second call could already return the next one.
                const SRawDevelopmentValues v = RawDevelopmentValues();
                const bool isA = v.deGhost && !v.deGhostLocal && v.deGhostLocalMethod == 0 &&
                                 v.deGhostBlend == 0.0f && v.deGhostStrength == 0.0f && v.deGhostPanorama;
                const bool isB = !v.deGhost && v.deGhostLocal && v.deGhostLocalMethod == 3 &&
                                 v.deGhostBlend == 1.0f && v.deGhostStrength == 1.0f && !v.deGhostPanorama;
                // Torn means either a mixture of a and b, or a whole set paired with the wrong
                // orientation.
                if (v.orientation != isA || !(isA || isB)) ++torn;
                ++reads;
            }
        });
    for (int i = 0; i < 2000; ++i)
    {
        // Both changes go out in one snapshot when the de-ghost copy is published last.
        const bool toA = i % 2 == 0;
        // With signals on, the box would publish its new state together with the old de-ghost
        // values, and the reader would rightly count that as torn. Blocked, the change waits for
        // the copy below to publish both.
        w.m_pOrientationCheckBox->blockSignals(true);
        w.m_pOrientationCheckBox->setChecked(toA);
        w.m_pOrientationCheckBox->blockSignals(false);
        w.copyDeghostSettingsFromDock(toA ? a : b);
    }
    stop = true;
    // The reader uses local variables by reference, so it has to end before the counters are
    // judged and before they go out of scope.
    reader.join();
    // Zero torn snapshots would mean nothing if the reader had never run.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}

TEST_F(RawDevelopmentWindowTest, TheStripTheListAndTheSpinBoxStayInStep)
{
    // The strip is linear from 1000 to 16500 K: the middle of 260 pixels gives 1000 + 130 / 260 *
    // 15500 = 8750.
    EXPECT_FLOAT_EQ(HDRWhiteBalanceLabel::KelvinAt(0, 260), 1000.0f);
    EXPECT_FLOAT_EQ(HDRWhiteBalanceLabel::KelvinAt(130, 260), 8750.0f);
    HDRRAWDevelopmentWindow& w = window();
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The press at x = 130 means 8750 K only while the strip is 260 pixels wide, so a changed
    // layout stops the test here.
    ASSERT_EQ(w.m_pWhiteBalanceLabel->width(), 260);
    QSignalSpy picked(w.m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected);
    QTest::mousePress(w.m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(130, 10));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_FLOAT_EQ(picked.at(0).at(0).toFloat(), 8750.0f);
    EXPECT_FLOAT_EQ(w.whiteBalanceTemperature(), 8750.0f);
    // 8750 matches no listed temperature, so the selection goes to the last row. That row stays
    // hidden and stands for a free value.
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->currentRow(), w.m_pWhiteBalanceListWidget->count() - 1);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 8750);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("color: black")));

    // 400 lies beyond the right edge; KelvinAt holds it at the upper end instead of extrapolating.
    w.whiteBalanceSelected(f32(HDRWhiteBalanceLabel::KelvinAt(400, 260)));
    EXPECT_FLOAT_EQ(w.whiteBalanceTemperature(), 16500.0f);

    w.m_pWhiteBalanceSpinBox->setValue(4200);
    // Qt sends editingFinished when the user leaves the field or presses Return, not from
    // setValue, so the test sends it itself.
    emit w.m_pWhiteBalanceSpinBox->editingFinished();
    EXPECT_FLOAT_EQ(w.whiteBalanceTemperature(), 4200.0f);

    // The first row means no temperature. The spin box cannot show -1, so it goes to 1000 and its
    // text is made transparent; picking a real temperature afterwards must make it readable again.
    w.m_pWhiteBalanceListWidget->setCurrentRow(0);
    EXPECT_FLOAT_EQ(w.whiteBalanceTemperature(), -1.0f);
    EXPECT_FLOAT_EQ(w.Values().whiteBalanceTemperature, -1.0f);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("color: transparent")));

    w.m_pWhiteBalanceListWidget->setCurrentRow(9);
    EXPECT_FLOAT_EQ(w.whiteBalanceTemperature(), 5700.0f);
    EXPECT_FALSE(w.m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("transparent")));

    ASSERT_EQ(w.m_pWhiteBalanceListWidget->count(), 15);
    EXPECT_TRUE(w.m_pWhiteBalanceListWidget->item(14)->isHidden());
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_ColorTemperatureToRGB(15000.0f, &r, &g, &b);
    // Row 13 is the last visible one. Its background is the engine's colour for 15000 K, scaled to
    // bytes and mostly transparent with an alpha of 64 out of 255; row 0 has no temperature and
    // therefore no brush.
    const QColor tint = w.m_pWhiteBalanceListWidget->item(13)->background().color();
    EXPECT_EQ(tint, QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    EXPECT_EQ(w.m_pWhiteBalanceListWidget->item(0)->background().style(), Qt::NoBrush);
}

// The loaders turn a picture by its EXIF orientation only while the box asks for it. A JPEG is turned
// by FreeImage while it loads and must not be turned a second time.
TEST_F(RawDevelopmentWindowTest, TheOrientationBoxDecidesTheTurnOfALoadedPicture)
{
    // Turns a picture that exists only in memory and carries the tag itself. At 60 by 20 the width
    // alone tells the result: 20 after a quarter turn, 60 if nothing happened.
    auto turnedWidth = []
    {
        FIBITMAP* bitmap = FreeImage_Allocate(60, 20, 24);
        FITAG* tag = FreeImage_CreateTag();
        // EXIF value 6 calls for a quarter turn, which swaps width and height.
        const WORD rightSideTop = 6;
        FreeImage_SetTagKey(tag, "Orientation");
        FreeImage_SetTagID(tag, 0x0112);
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, sizeof(WORD));
        FreeImage_SetTagValue(tag, &rightSideTop);
        // FreeImage stores its own copy of the tag with the bitmap, so the local one has to be
        // deleted afterwards.
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
        FreeImage_DeleteTag(tag);
        // The result replaces the pointer, and only what comes back is used and unloaded from here
        // on.
        bitmap = RotateByExifOrientation(bitmap);
        const int width = int(FreeImage_GetWidth(bitmap));
        FreeImage_Unload(bitmap);
        return width;
    };

    const QString path = m_home.path() + QStringLiteral("/turned.jpg");
    {
        FIBITMAP* bitmap = FreeImage_Allocate(60, 20, 24);
        ASSERT_TRUE(bitmap);
        ASSERT_TRUE(SaveFiBitmapU(FIF_JPEG, bitmap, path, 0));
        FreeImage_Unload(bitmap);
    }
    // The saved JPEG has no orientation yet, so exiftool adds it; -n makes it take 6 as a number.
    // The test needs that program to be installed.
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                                                QStringLiteral("-Orientation=6"), path});
    ASSERT_TRUE(exiftool.waitForFinished(30000));
    ASSERT_EQ(exiftool.exitCode(), 0) << exiftool.readAllStandardError().toStdString();
    auto loadedWidth = [&]
    {
        FIBITMAP* bitmap = RotateByExifOrientation(LoadImageToFiBitmap(path, nullptr));
        // -1 marks a file that could not be loaded and cannot be mistaken for either real width.
        const int width = bitmap ? int(FreeImage_GetWidth(bitmap)) : -1;
        if (bitmap) FreeImage_Unload(bitmap);
        return width;
    };

    HDRRAWDevelopmentWindow& w = window();
    EXPECT_EQ(turnedWidth(), 60);
    // 20 with the box off and again with it on: the loader has already turned the JPEG, and a
    // second quarter turn would make it 60 wide again.
    EXPECT_EQ(loadedWidth(), 20);
    w.m_pOrientationCheckBox->setChecked(true);
    EXPECT_EQ(turnedWidth(), 20);
    EXPECT_EQ(loadedWidth(), 20);
    // Switching the box off must take effect for the next picture at once, without saving or
    // closing the window.
    w.m_pOrientationCheckBox->setChecked(false);
    EXPECT_EQ(turnedWidth(), 60);
}
} // namespace
