/*
 * Drives the exposure dock and the HDR operator dock without the main window and compares their
 * widgets, parameter blocks and saved projects with fixed values. Two fakes stand in for the
 * surroundings: one registers itself as the stage host and records the calls the docks make, the
 * other holds the de-ghost settings of the RAW window. Both register in their constructor and
 * unregister in their destructor, so each must be alive before a dock asks for it. The operator
 * tests share a fixture that builds a new dock for each test; tests that need other operators
 * write their own XML definition and open a second dock on it. Many steps call a dock's handler
 * directly, because setting a widget from code does not raise its clicked signal.
 */
#include "docks/hdrexposuredock.h"
#include "docks/hdroperatordock.h"

#include "docks/effectlistwidgets.h"
#include "docks/hdrstagehost.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/rawdevelopment.h"
#include "engine/hdr/merge.h"
#include "engine/image/measure.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "services/programsettings.h"
#include "support/safety_queries.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// The window as the HDR-stage docks see it: counts what they ask and serves a series result whose
// brightness it changes at every forced recalculation.
class FakeStageHost : public IHDRStageHost
{
public:
    // Registration is global and keeps no previous host: the destructor leaves none registered, so
    // two of these must not overlap in one test.
    FakeStageHost() { SetHDRStageHost(this); }
    ~FakeStageHost() override { SetHDRStageHost(nullptr); }
    void recalcFusion() override { ++fusions; }
    // Each call appends its announce flag, so the vector gives both the number of calls and how
    // each was made.
    void deGhostSeries(bool announce) override { deGhosts.push_back(announce); }
    void clearDeGhostSeries(bool announce) override { clears.push_back(announce); }
    // Width and height are set even when there are no pixels; the null pointer alone tells that no
    // result exists. The pointer refers to the fake's own vector.
    const std::uint16_t* seriesResult(int& width, int& height) override
    {
        width = 4;
        height = 4;
        return pixels.empty() ? nullptr : pixels.data();
    }
    float seriesDynamicRange() const override { return dynamicRange; }
    // Writes 4 × 4 pixels of 3 channels, 48 equal values, so the mean brightness depends on this
    // one number. Refilling keeps the size and with it the storage, so a pointer handed out after
    // the first fill stays usable.
    void fill(std::uint16_t value) { pixels.assign(4 * 4 * 3, value); }

    int fusions = 0;
    std::vector<bool> deGhosts;
    std::vector<bool> clears;
    std::vector<std::uint16_t> pixels;
    // Negative means that there is no series; the label test relies on this start value.
    float dynamicRange = -1.0f;
};

// The RAW development window's side of the de-ghost settings.
class RawWindow : public IRawDevelopmentSettings
{
public:
    // The window registered before is kept and put back by the destructor, so these objects can be
    // nested if they end in reverse order.
    RawWindow() { m_previous = SetRawDevelopmentSettings(this); }
    ~RawWindow() override { SetRawDevelopmentSettings(m_previous); }
    // Copies only the six de-ghost fields; the others keep whatever a default
    // SRawDevelopmentValues holds.
    SRawDevelopmentValues Values() const override
    {
        SRawDevelopmentValues v;
        v.deGhost = values.group;
        v.deGhostLocal = values.local;
        v.deGhostLocalMethod = values.localMethod;
        v.deGhostBlend = values.blend;
        v.deGhostStrength = values.strength;
        v.deGhostPanorama = values.panorama;
        return v;
    }
    // Replaces all settings at once, so a test that needs the earlier values has to copy them
    // first.
    void SetDeGhostValues(const SDeGhostValues& v) override
    {
        values = v;
        ++copies;
    }
    SDeGhostValues values;
    int copies = 0;

private:
    IRawDevelopmentSettings* m_previous = nullptr;
};

// A series of one 8 × 8 image, which is its master.
std::unique_ptr<CExposureSeries> OneImageSeries()
{
    auto series = std::make_unique<CExposureSeries>();
    auto* exposure = new CExposure;
    // The sizes have to be set before AllocateBuffers, which gets no size of its own.
    exposure->m_iWidth = exposure->m_iPreviewWidth = 8;
    exposure->m_iHeight = exposure->m_iPreviewHeight = 8;
    EXPECT_TRUE(exposure->AllocateBuffers());
    // The modulus keeps each value below 60000 and so within 16 bits: i = 73 gives 59203, and i =
    // 74 wraps from 60014 to 14. Image and preview get the same data.
    for (int i = 0; i < 8 * 8 * 3; ++i)
        exposure->m_pImage[i] = exposure->m_pPreviewImage[i] = static_cast<std::uint16_t>(i * 811 % 60000);
    series->SetSize(8, 8, 8, 8);
    series->AppendExposure(exposure);
    series->SetMaster(exposure);
    return series;
}

// Starts from -1 in every float, so one the dock fails to write shows up as not 0 in Filled()
// instead of passing for an unused parameter.
std::vector<float> Parameters(const HDROperatorDockWidget& dock)
{
    std::vector<float> block(
        HDROperatorDockWidget::ParameterBlocks * HDROperatorDockWidget::ParameterBlockSize, -1.0f);
    dock.getOperatorParameters(block.data());
    return block;
}

// The indexes of the floats of a parameter block that are not 0.
std::vector<int> Filled(const std::vector<float>& block)
{
    std::vector<int> filled;
    for (int i = 0; i < static_cast<int>(block.size()); ++i)
        if (block[i] != 0.0f) filled.push_back(i);
    return filled;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Members are destroyed in reverse order, so the dock goes first, while the host, the folder and
// the home still exist. Keep the dock declared last.
class OperatorDockTest : public ::testing::Test
{
protected:
    // The dock is built here and not in an initialiser, after the home and the host are in place.
    // It gets no definition path and so loads the shipped operators.
    void SetUp() override { dock = std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", nullptr); }

    // Writes a definition file of two operators with a first one of the given attributes.
    QString Definitions(const QString& firstOperator)
    {
        // A second call overwrites the same file. That suits docks created one after the other,
        // each from the definitions just written.
        const QString path = folder.filePath("ops.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A slider from 0 to 100 whose default is given as a share of the range, 0.5, and not as a
        // slider value.
        const QString slider =
            QStringLiteral("<parameter visible=\"1\" order=\"0\" type=\"slider\" style=\" \" tooltip=\"t\" "
                           "name=\"n\" low=\"l\" "
                           "high=\"h\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.5\" grating=\"0\"/>");
        // %2 occurs twice, so both operators get the same slider and differ only in attributes,
        // name and kernel. The local QFile closes on return, which puts the text on disk before a
        // dock reads it.
        file.write(QStringLiteral(
                       "<operators><operator %1 name=\"A\" kernel=\"MP_a\" whiteopacity=\"0\">%2</operator>"
                       "<operator visible=\"1\" version=\"0\" name=\"B\" kernel=\"MP_b\" "
                       "whiteopacity=\"0\">%2</operator></operators>")
                       .arg(firstOperator, slider)
                       .toUtf8());
        return path;
    }

    TestSupport::FreshHome home;
    QTemporaryDir folder;
    FakeStageHost host;
    std::unique_ptr<HDROperatorDockWidget> dock;
};
} // namespace

// ---------------------------------------------------------------------------------------------
// Exposure dock

TEST(ExposureDock, AOneImageSeriesShowsTheMasterWithoutDeleteOrSyntheticSwitch)
{
    FakeStageHost host;
    HDRExposureDockWidget dock("Belichtungsreihe", nullptr, Qt::WindowFlags());
    HDRExposureGroupBox* box = dock.exposureBox();
    // isHidden() is used instead of isVisible() because the dock itself is never shown here, and
    // children of a hidden window never count as visible.
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(dock.presetComboBox()->currentIndex(), 1);

    auto series = OneImageSeries();
    dock.setExposureSeries(series.get(), false);
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->masterLabel()->isHidden());
    EXPECT_TRUE(box->deleteButton()->isHidden());
    EXPECT_TRUE(box->syntheticCheckBox()->isHidden());
    EXPECT_EQ(dock.filledBoxes(), 1);
    EXPECT_EQ(dock.plainTitle(), QStringLiteral("Belichtungsreihe mit 1 Bild(ern)"));
    EXPECT_EQ(dock.boxIndex(box), 0);

    // Unchecking the only active exposure checks it again and announces nothing.
    QSignalSpy activations(box, &HDRExposureGroupBox::activateExposure);
    // setChecked() does not raise the group box's clicked signal, so the handler is called by hand
    // to play the user's click.
    box->setChecked(false);
    box->activateClicked(false);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(activations.count(), 0);

    // With one exposure the order operations move nothing; invert still rebuilds the result.
    box->upButtonClicked();
    box->downButtonClicked();
    EXPECT_EQ(host.fusions, 0);
    // The count goes from 0 to 1 here, which also shows that the up and down calls above asked the
    // host for nothing.
    dock.invertOrder();
    EXPECT_EQ(host.fusions, 1);

    dock.setExposureSeries(nullptr, false);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(dock.plainTitle(), QStringLiteral("Belichtungsreihe"));
}

TEST(ExposureDock, APresetMarksTheWeightAsPresetBeforeAnnouncingIt)
{
    HDRExposureDockWidget dock("Belichtungsreihe", nullptr, Qt::WindowFlags());
    dock.comboBoxIndexChanged(2); // without a series: nothing
    auto series = OneImageSeries();
    dock.setExposureSeries(series.get(), false);
    CExposure* exposure = series->GetExposure(0);
    // The weight is read inside the slot, which runs during the emit. A dock that stored the
    // marker -1 only after signalling would leave the old weight in this list.
    std::vector<float> weightsAtSignal;
    QObject::connect(dock.exposureBox(), &HDRExposureGroupBox::globalWeightChanged,
                     [&](CExposure* e, float) { weightsAtSignal.push_back(e->m_fGlobalWeight); });
    dock.presetComboBox()->setCurrentIndex(2);
    // Must be an ASSERT: the next line reads element 0, and exactly one signal is expected for a
    // series of one exposure.
    ASSERT_EQ(weightsAtSignal.size(), 1u);
    EXPECT_EQ(weightsAtSignal[0], -1.0f);
    EXPECT_EQ(dock.weightPresetIndex(), 2);
    (void)exposure;
}

TEST(ExposureDock, ProjectKeyAndAnalysisLimits)
{
    TestSupport::FreshHome home;
    QTemporaryDir folder;
    HDRExposureDockWidget dock("Belichtungsreihe", nullptr, Qt::WindowFlags());
    // The file does not exist, so every key is missing and LoadProject has to fall back on its own
    // default, index 0.
    QSettings empty(folder.filePath("empty.ini"), QSettings::IniFormat);
    dock.LoadProject(&empty, folder.path());
    EXPECT_EQ(dock.weightPresetIndex(), 0); // "custom", not the constructor's "equal"

    dock.ResetPresetToIndex(4);
    QSettings saved(folder.filePath("saved.ini"), QSettings::IniFormat);
    dock.SaveProject(&saved, folder.path());
    EXPECT_EQ(saved.value("ExposureDock/Preset").toInt(), 4);
    // Moves the preset away from 4, so that the 4 expected below can only come from the file.
    dock.ResetPresetToIndex(1);
    dock.LoadProject(&saved, folder.path());
    EXPECT_EQ(dock.weightPresetIndex(), 4);

    // Only the middle output is asked for; the null pointers check that the other two may be left
    // out. The -1 would remain if nothing were written.
    float dark = -1.0f;
    dock.GetAnalyseExposureValues(nullptr, &dark, nullptr);
    EXPECT_FLOAT_EQ(dark, 0.02f);
}

// ---------------------------------------------------------------------------------------------
// HDR operator dock

TEST_F(OperatorDockTest, ShippedDefinitionsGiveTwoOperatorsAndFivePresets)
{
    ASSERT_EQ(dock->operatorCount(), 2u);
    EXPECT_EQ(dock->operatorList()->item(0)->text(), "Durchschnitt");
    EXPECT_EQ(dock->operatorList()->item(1)->text(), "Entropie");
    EXPECT_EQ(
        Items(dock->presetComboBox()),
        QStringList({"HDR Preset Durchschintt", "HDR Preset Entropie scharf", "HDR Preset Entropie normal",
                     "HDR Preset Entropie weich", "HDR Preset Entropie sehr weich"}));
    // Construction falls back from entry 3 to entry 0, as the defaults of "Entropie" differ from it.
    EXPECT_EQ(dock->presetComboBox()->currentIndex(), 0);
    EXPECT_EQ(dock->operatorList()->currentRow(), 0);
    EXPECT_EQ(dock->currentOperatorKernel(), "MP_calcPixelHDRaverage");
    EXPECT_FALSE(dock->isPresetModified());

    // Parameter n of the current operator starts at float n * B. The first operator uses only
    // parameter 2, so one float is filled and the rest of all blocks is 0.
    constexpr int B = HDROperatorDockWidget::ParameterBlockSize;
    EXPECT_EQ(Filled(Parameters(*dock)), std::vector<int>({2 * B}));
    EXPECT_FLOAT_EQ(Parameters(*dock)[2 * B], 0.2f);
    // Filled() cannot tell a parameter set to 0 from an unused one, so this needs a preset in
    // which parameters 2, 3 and 4 all differ from 0.
    dock->presetComboBox()->setCurrentIndex(4); // "Entropie sehr weich": no value 0
    EXPECT_EQ(dock->currentOperatorKernel(), "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(Filled(Parameters(*dock)), std::vector<int>({2 * B, 3 * B, 4 * B}));

    // Only the export buttons of the host program show.
    dock->setExportHost("Photoshop", "FILTER");
    // The expected visibility by button index; isHidden() again, as the dock is not shown.
    const bool shown[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(!dock->exportButton(i)->isHidden(), shown[i]) << i;
}

TEST_F(OperatorDockTest, PresetsAndSmoothingSetTheControlsOfTheirOperator)
{
    QSignalSpy updates(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    dock->presetComboBox()->setCurrentIndex(1); // "Entropie scharf"
    EXPECT_EQ(dock->operatorList()->currentRow(), 1);
    // control(operator, parameter) takes the operator's row first. valueRel() is the share of the
    // range and value() the slider position: a share of 0.5 on -360 to 360 is -360 + 0.5 * 720 =
    // 0.
    EXPECT_FLOAT_EQ(dock->control(1, 2)->valueRel(), 0.0f);
    EXPECT_EQ(dock->control(1, 3)->value(), 0); // 0.5 on -360 .. 360
    EXPECT_FLOAT_EQ(dock->control(1, 4)->valueRel(), 0.0f);
    EXPECT_FALSE(dock->isPresetModified());
    EXPECT_GE(updates.count(), 1);

    // A hand-made change falls back to entry 0 only when it is not shown already.
    dock->presetComboBox()->setCurrentIndex(0);
    // Selects the second operator while preset entry 0 stays shown, so the changes below start
    // from a state that has no preset to leave.
    dock->operatorList()->setCurrentRow(1);
    // The smoothing list follows the slider: 25 and 0 match named levels, while 30 lies between
    // levels and gives "individuell". Ending on 0 shows that a name returns after a custom value.
    const struct
    {
        int smoothing;
        QString choice;
    } cases[] = {{25, "normal"}, {30, "individuell"}, {0, "scharf"}};
    for (const auto& c : cases)
    {
        dock->control(1, 4)->setValue(c.smoothing);
        dock->parameterSliderValueChanged();
        EXPECT_EQ(dock->smoothingComboBox()->currentText(), c.choice) << c.smoothing;
    }

    // "weich" sets the smoothing and shows preset 0 without applying it.
    dock->presetComboBox()->setCurrentIndex(2);
    // Entry 0 belongs to the first operator. Had it been applied and not only shown, the operator
    // row would have jumped from 1 to 0 and the smoothing of 0.5 would not be on screen.
    dock->smoothingComboBox()->setCurrentIndex(dock->smoothingComboBox()->findText("weich"));
    EXPECT_FLOAT_EQ(dock->control(1, 4)->valueRel(), 0.5f);
    EXPECT_EQ(dock->presetComboBox()->currentIndex(), 0);
    EXPECT_EQ(dock->operatorList()->currentRow(), 1);

    // The first operator has no smoothing.
    dock->operatorList()->setCurrentRow(0);
    EXPECT_FALSE(dock->smoothingComboBox()->isEnabled());
    // The list is rebuilt for each operator, and one without smoothing keeps just the custom
    // entry.
    EXPECT_EQ(Items(dock->smoothingComboBox()), QStringList({"individuell"}));
}

TEST_F(OperatorDockTest, HiddenOrNewerOperatorsShiftThePresetRows)
{
    // Operator "A" is dropped once for its version number and once for being invisible. "B" then
    // moves from row 1 to row 0, and the presets addressing row 1 find no operator and disappear.
    for (const QString& first :
         {QStringLiteral("visible=\"1\" version=\"301\""), QStringLiteral("visible=\"0\"")})
    {
        HDROperatorDockWidget other("HDR", nullptr, Qt::WindowFlags(), Definitions(first));
        ASSERT_EQ(other.operatorCount(), 1u) << first.toStdString();
        EXPECT_EQ(other.currentOperatorKernel(), "MP_b");
        // Only entry 0 addresses row 0, now "B".
        EXPECT_EQ(other.presetComboBox()->count(), 1);
    }
}

TEST_F(OperatorDockTest, EmptyOrBrokenDefinitionsLeaveANeutralDock)
{
    QFile broken(folder.filePath("broken.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<operators><operator");
    // The file object lives on to the end of the test, so it must be closed here for its text to
    // be on disk when the dock opens it.
    broken.close();
    // The first file ends inside a tag and the second was never written; both must lead to the
    // same empty dock.
    for (const QString& path : {folder.filePath("broken.xml"), folder.filePath("missing.xml")})
    {
        HDROperatorDockWidget empty("HDR", nullptr, Qt::WindowFlags(), path);
        EXPECT_EQ(empty.operatorCount(), 0u);
        EXPECT_EQ(empty.presetComboBox()->count(), 0);
        EXPECT_TRUE(empty.currentOperatorKernel().isEmpty());
        // Parameters() starts from -1, so an empty list proves that the dock wrote 0 to every
        // float even without an operator.
        EXPECT_TRUE(Filled(Parameters(empty)).empty());
        EXPECT_FALSE(empty.smoothingComboBox()->isEnabled());
        // Neither call has an assertion after it; they check that the handlers return when there
        // is no operator or preset to look up.
        empty.smoothingSelected(1);
        empty.comboBoxIndexChanged(0);
    }
}

TEST_F(OperatorDockTest, ASliderWithoutRangeGetsOneStep)
{
    QFile file(folder.filePath("flat.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Minimum and maximum are both 5. The position as a share of the range would be (5 - 5) / (5 -
    // 5), which is NaN as a float and would reach the engine through the parameter block.
    file.write(
        "<operators><operator visible=\"1\" version=\"0\" name=\"A\" kernel=\"MP_a\" whiteopacity=\"0\">"
        "<parameter visible=\"1\" order=\"0\" type=\"slider\" style=\" \" tooltip=\"t\" name=\"n\" low=\"l\" "
        "high=\"h\" unit=\"%\" min=\"5\" max=\"5\" default=\"0.5\" grating=\"0\"/></operator></operators>");
    file.close();
    HDROperatorDockWidget flat("HDR", nullptr, Qt::WindowFlags(), file.fileName());
    for (float value : Parameters(flat))
        EXPECT_FALSE(std::isnan(value));
}

TEST_F(OperatorDockTest, FusionSumButtonsExcludeEachOther)
{
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    // Unlike a plain exclusive button group, these can all be off: clicking the checked button
    // again releases it. The three clicks give exactly three signals, so switching button 0 off as
    // a side effect announces nothing extra.
    dock->fusionSumButton(0)->click();
    dock->fusionSumButton(1)->click();
    EXPECT_FALSE(dock->fusionSumButton(0)->isChecked());
    EXPECT_TRUE(dock->fusionSumButton(1)->isChecked());
    EXPECT_FALSE(dock->fusionSumButton(2)->isChecked());
    dock->fusionSumButton(1)->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dock->fusionSumButton(i)->isChecked());
    EXPECT_EQ(forced.count(), 3);
}

TEST_F(OperatorDockTest, DynamicsSliderRangeLabelAndOptimisation)
{
    // The slider's range is centred on 0, so position 0 is the share 0.5.
    EXPECT_EQ(dock->dynamicsSlider()->value(), 0);
    EXPECT_FLOAT_EQ(dock->dynamicsValue(), 0.5f);
    // The label shows the engine's curve of the slider value: the right end filled up to the top.
    const QImage curve = dock->curveLabel()->pixmap().toImage();
    ASSERT_EQ(curve.size(), QSize(236, 150));
    // The expected curve is drawn by the engine into a row-by-row buffer, where pixel (x, y) is at
    // y * 236 + x. Pixel (118, 149), in the bottom row, is therefore element 35282.
    std::vector<std::uint32_t> drawn(236 * 150);
    MP_DrawHDRWeightCurve(drawn.data(), 236, 150, 236, dock->dynamicsValue());
    EXPECT_EQ(curve.pixel(235, 0), drawn[235]);
    EXPECT_EQ(curve.pixel(118, 149), drawn[149 * 236 + 118]);
    // The two top corners must differ, otherwise a label filled with one colour could pass the
    // comparisons above.
    EXPECT_NE(curve.pixel(235, 0), curve.pixel(1, 0));
    // Optional output for looking at the curve by eye; the variable names the target file, and the
    // checks do not depend on it.
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        curve.save(QString::fromLocal8Bit(path));

    dock->updateDynamicRangeLabel(); // no series: nothing
    EXPECT_TRUE(dock->dynamicsTextLabel()->text().isEmpty());
    host.dynamicRange = 1.0f;
    ProgramSettings::instance()->m_bPreviewMode = true; // without a preview button the ratio shows
    dock->updateDynamicRangeLabel();
    EXPECT_EQ(dock->dynamicsTextLabel()->text(), "Dynamik: 1:1 ( 1.00 EV)");

    // Every recalculation brightens the result a little; the loop ends once the mean stops moving.
    host.fill(30000);
    int passes = 0;
    // Plays the window's part: the dock asks for a recalculation and this slot changes the result
    // before the emit returns. Passes 1 and 2 raise it to 33000 and 36000; from pass 3 on it
    // stays, and the dock stops after pass 4.
    QObject::connect(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced,
                     [&]
                     {
                         ++passes;
                         if (passes < 3) host.fill(static_cast<std::uint16_t>(30000 + passes * 3000));
                     });
    dock->optimizeDynamics(6.0f);
    EXPECT_EQ(passes, 4);
    int w = 0;
    int h = 0;
    const float m = MP_UI_GetMeanLuminance(4.0f, 4.0f, host.seriesResult(w, h));
    // The target is (1 - mean) to the power of the argument, so brighter results give lower
    // values: a mean of 0.5 with 6 gives about 0.016. The tolerance leaves room for the slider's
    // steps.
    EXPECT_NEAR(dock->dynamicsValue(), std::pow(1.0f - m, 6.0f), 0.006f);

    // A result that never settles stops after ten passes.
    passes = 0;
    // Drops the first slot. If it stayed connected, both would raise the counter and each pass
    // would count twice.
    QObject::disconnect(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced, nullptr, nullptr);
    QObject::connect(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced,
                     [&]
                     {
                         ++passes;
                         // Odd passes give 10000 and even ones 50000, so the mean changes at every
                         // pass and only the limit can end the loop.
                         host.fill(passes % 2 ? 10000 : 50000);
                     });
    dock->optimizeDynamics(2.2f);
    EXPECT_EQ(passes, 10);
}

TEST_F(OperatorDockTest, DeGhostSettingsTravelBothWaysAndTheQuestionCanRefuse)
{
    RawWindow raw;
    // Values the sliders of both windows hold exactly.
    raw.values = {true, false, 1, 0.25f, 50.0f / 99.0f, true};
    // Needed because the copy back overwrites raw.values; comparing with that alone would prove
    // nothing.
    const SDeGhostValues before = raw.values;
    // Reads the settings from the registered RAW window into the dock's controls; the copy below
    // takes the opposite way through SetDeGhostValues. Exact equality works only for values that
    // fall on slider steps.
    dock->SetDeGhostValuesFromRAWDevelopment();
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(dock->m_pDeGhostLocalComboBox->isEnabled()); // local method off
    dock->copyDeghostSettingsToRAWDevelopment();
    EXPECT_TRUE(raw.values.group);
    EXPECT_FALSE(raw.values.local);
    EXPECT_EQ(raw.values.localMethod, 1);
    EXPECT_EQ(raw.values.blend, before.blend);
    EXPECT_EQ(raw.values.strength, before.strength);
    EXPECT_TRUE(raw.values.panorama);

    // The group asks only while it is shown; "Nein" takes the check back.
    dock->m_pDeGhostGroupBox->setChecked(false);
    dock->show();
    dock->m_pDeGhostGroupBox->show();
    {
        TestSupport::SafetyQueries on(true);
        // Answers the message box as it opens; without the hook the modal question would wait for
        // a user and block the test.
        GUI::ScopedModalHook no([](QDialog& box)
                                { return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole); });
        dock->m_pDeGhostGroupBox->setChecked(true);
        dock->deGhostGroupBoxClicked();
        EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
        // Refusing has to stop before the host is asked, not only restore the check.
        EXPECT_TRUE(host.deGhosts.empty());
    }
    {
        TestSupport::SafetyQueries off(false);
        dock->m_pDeGhostGroupBox->setChecked(true);
        dock->deGhostGroupBoxClicked();
        // With the question switched off the same click goes straight through: one call, with the
        // announce flag set.
        EXPECT_EQ(host.deGhosts, std::vector<bool>({true}));
    }
}

TEST_F(OperatorDockTest, ProjectStateRoundTripsAndAnEmptyProjectResets)
{
    dock->presetComboBox()->setCurrentIndex(3);
    // Makes the state differ from the chosen preset, so the saved value has to come from the
    // slider and not from the preset entry.
    dock->control(1, 4)->setValueRel(0.3f);
    // Shows entry 0 without applying it: the saved operator below is still 1 and its smoothing
    // still 0.3.
    dock->presetComboBox()->SetCurrentIndex(0, true);
    dock->dynamicsSlider()->setValueRel(0.8f);
    dock->depthInvertButton()->setChecked(true);
    dock->m_pDeGhostPanoramaCheckBox->setChecked(true);
    QSettings saved(folder.filePath("saved.ini"), QSettings::IniFormat);
    dock->SaveProject(&saved, folder.path());
    // Keys hold the operator's row and the parameter number, each padded to four digits. The first
    // operator has no parameter 4, so no key may exist for it.
    EXPECT_EQ(saved.value("OperatorDock/Operator").toInt(), 1);
    EXPECT_FLOAT_EQ(saved.value("OperatorDock/Operator0001/Parameter0004").toFloat(), 0.3f);
    EXPECT_FALSE(saved.contains("OperatorDock/Operator0000/Parameter0004"));

    QSignalSpy updates(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    QSettings empty(folder.filePath("empty.ini"), QSettings::IniFormat);
    // Moves the fusion mode and the preset off their defaults, so the reset is visible. These
    // changes signal too, hence the spies are cleared before loading.
    dock->fusionComboBox()->setCurrentIndex(1);
    dock->presetComboBox()->setCurrentIndex(3);
    updates.clear();
    forced.clear();
    dock->LoadProject(&empty, folder.path());
    EXPECT_EQ(dock->operatorList()->currentRow(), 0);
    EXPECT_EQ(dock->presetComboBox()->currentIndex(), 0);
    // Entry 0 sets only the first operator; controls of the others go back to the start of their
    // range, not to their defaults from the definition file.
    EXPECT_EQ(dock->control(1, 4)->value(), 0);             // range start
    EXPECT_FLOAT_EQ(dock->control(0, 2)->valueRel(), 0.2f); // entry 0 applied
    EXPECT_FLOAT_EQ(dock->dynamicsValue(), 0.5f);
    EXPECT_FALSE(dock->depthInvertButton()->isChecked());
    EXPECT_EQ(dock->fusionComboBox()->currentIndex(), 0);
    EXPECT_TRUE(dock->fusion32Button()->isChecked());
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_FALSE(dock->m_pDeGhostPanoramaCheckBox->isChecked());
    // Loading sets many controls at once but announces none of it, so whoever loads a project
    // cannot count on these signals for a recalculation.
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(forced.count(), 0);

    // Loaded over the reset state, so each value below can only come from the file. The dynamics
    // value is compared with a tolerance because the slider holds 0.8 only to the nearest step.
    dock->LoadProject(&saved, folder.path());
    EXPECT_EQ(dock->operatorList()->currentRow(), 1);
    EXPECT_FLOAT_EQ(dock->control(1, 4)->valueRel(), 0.3f);
    EXPECT_NEAR(dock->dynamicsValue(), 0.8f, 0.006f);
    EXPECT_TRUE(dock->depthInvertButton()->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostPanoramaCheckBox->isChecked());
}
