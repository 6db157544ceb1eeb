// The optimizer, grain and radar sections of the post-processing dock.
#include "docks/hdrpostprocessingdock.h"

#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "engine/views/compareview.h"
#include "gui/combobox.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The window as the assistant sections see it.
class AssistantHost : public IPostProcessingDockHost
{
public:
    // Registers this object as the one host the dock code talks to, and the destructor takes it
    // out again. The tests declare the host before the dock, so the dock is destroyed first, while
    // the host is still registered.
    AssistantHost() { SetPostProcessingDockHost(this); }
    ~AssistantHost() override { SetPostProcessingDockHost(nullptr); }
    bool hasMainWindow() const override { return true; }
    // Counts the request and runs nothing. No automatic value therefore comes back by itself; a
    // test that needs one calls setOptimizerGamma, setOptimizerColor or the like in place of the
    // run.
    void updateCurrentPostProcessing() override { ++recalculations; }
    bool isPostProcessingStage() const override { return lookStage; }
    void stopPreviews() override { ++stops; }
    void refreshPreviews(bool) override { ++refreshes; }
    // Writes the size even when there is no picture; null is what tells the caller so. The pointer
    // leads straight into the vector and holds until that vector is resized or replaced.
    const std::uint16_t* getSeriesResult(int& width, int& height) const override
    {
        width = seriesWidth;
        height = seriesHeight;
        return series.empty() ? nullptr : series.data();
    }
    const std::uint16_t* getResultImage(int& width, int& height) const override
    {
        width = lookWidth;
        height = lookHeight;
        return look.empty() ? nullptr : look.data();
    }
    // Keeps the title as a QString of its own, while the copied struct still carries the picture
    // pointers it was given. That lets a test compare them with the host's buffers.
    void showCompareWindow(const SSRCompareData& data) override
    {
        ++compares;
        compareTitle = QString::fromUtf16(data.title);
        compared = data;
    }
    bool isMouseOverPreview() const override { return mouseOver; }

    // Fills both pictures, which may differ in size, with three 16-bit channels per pixel. The
    // source stays below 0x7000 and the result starts at 0x9000, so each result pixel is brighter
    // than each source pixel, whichever columns are compared.
    void setPictures(int sw, int sh, int lw, int lh)
    {
        seriesWidth = sw;
        seriesHeight = sh;
        lookWidth = lw;
        lookHeight = lh;
        // Horizontal ramps, the result brighter than the source.
        series.resize(std::size_t(sw) * sh * 3);
        // i / 3 is the pixel index and % sw its column, so the three channels are equal and each
        // row repeats the ramp. At width 400, column 200 gives 0x1000 + 200 * 0x6000 / 400 =
        // 0x4000.
        for (std::size_t i = 0; i < series.size(); ++i)
            series[i] = std::uint16_t(0x1000 + (i / 3 % sw) * 0x6000 / sw);
        look.resize(std::size_t(lw) * lh * 3);
        for (std::size_t i = 0; i < look.size(); ++i)
            look[i] = std::uint16_t(0x9000 + (i / 3 % lw) * 0x6000 / lw);
    }

    int recalculations = 0;
    int stops = 0;
    int refreshes = 0;
    int compares = 0;
    // Off by default, which matters to resetOptimizerTrends: it requests a recalculation in the
    // look stage and none outside it.
    bool lookStage = false;
    bool mouseOver = false;
    QString compareTitle;
    SSRCompareData compared;
    std::vector<std::uint16_t> series, look;
    int seriesWidth = 0, seriesHeight = 0, lookWidth = 0, lookHeight = 0;
};

std::unique_ptr<HDRPostProcessingDockWidget> MakeDock()
{
    return std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                         Qt::WindowFlags());
}

QString TrendFile()
{
    // Asks for the user folder on each call instead of keeping the path, so the name follows the
    // folder in force at that moment.
    return Platform::UserFolder() + QStringLiteral("/optimizer.ini");
}

// Appends records (trend × 100, time stamp) to a group of the trend file.
void WriteRecords(const QString& group, const std::vector<std::pair<int, unsigned>>& records)
{
    Platform::EnsureUserFolder();
    // The local QSettings writes its changes out when it is destroyed at the end of the function,
    // so the file is on disk before the caller goes on.
    QSettings file(TrendFile(), QSettings::IniFormat);
    // Numbering goes on where the group stopped; a missing group or file counts as 0. With two
    // records present the next one becomes number 2 and amount ends at 3.
    int n = file.value(group + "/amount", 0).toInt();
    for (const auto& [trend, time] : records)
    {
        file.setValue(group + QStringLiteral("/%1/trend").arg(n), trend);
        file.setValue(group + QStringLiteral("/%1/timestamp").arg(n), time);
        ++n;
    }
    file.setValue(group + "/amount", n);
}

QImage Shown(const QLabel* label)
{
    // Images in different formats can compare unequal even when they look the same, so both sides
    // of a comparison are brought to ARGB32.
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Optimizer

TEST(OptimizerSection, SliderGradientMarksTheAutomaticValueAndTheBand)
{
    // One case for each position of the slider: above the automatic value (light band), exactly on
    // it (a single light stop), and below it (darker band). The band runs from the smaller to the
    // larger value, with edges 0.001 wide: 0.5 and 0.7 put the grey stops at 0.499 and 0.701.
    const struct
    {
        float automatic, current;
        const char* stops;
    } cases[] = {
        {0.5f, 0.7f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, "
         "stop:0.701000 #5f5f5f, stop:1 #5f5f5f"},
        {0.5f, 0.5f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 "
         "#5f5f5f"},
        {0.6f, 0.2f,
         "stop:0 #5f5f5f, stop:0.199000 #5f5f5f, stop:0.200000 #9f9f9f, stop:0.600000 #9f9f9f, "
         "stop:0.601000 #5f5f5f, stop:1 #5f5f5f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRPostProcessingDockWidget::optimizerSliderGradient(c.automatic, c.current).toStdString(),
                  c.stops);
}

TEST(OptimizerSection, FreshSectionIsOffWithTwelveTypes)
{
    // Comes first in the test so that it is destroyed last, after the dock.
    TestSupport::FreshHome home;
    // No host is registered in this test, so building the dock and reading its state must work
    // without one.
    auto dock = MakeDock();
    EXPECT_EQ(dock->optimizeTypComboBox()->count(), 12);
    EXPECT_EQ(dock->optimizeTypComboBox()->itemText(11), "Optimierungstyp: Low Key Farbenfroh");
    // The dock is never shown here, so isVisible() would be false for every child. isHidden()
    // reports whether the widget itself was hidden, which is what the section controls.
    EXPECT_FALSE(dock->optimizerGroupBox()->isHidden()) << "finish mode shows it";
    EXPECT_TRUE(dock->optimizeOpacitySlider()->isHidden());
    EXPECT_FALSE(dock->optimizeResetButton()->isEnabled());
    EXPECT_TRUE(dock->optimizeAllInActiveButton()->isChecked());
    EXPECT_FALSE(dock->optimizeAllActiveButton()->isChecked());
    EXPECT_EQ(dock->optimizeOpacitySlider()->innerSlider()->keyInterval(), 400.0);
    for (int i = 0; i < 5; ++i)
    {
        const SOptimizerAspect& a = dock->optimizerAspect(i);
        // Without a run and without records an aspect rests at 0.5 with no correction, the
        // starting point for the arithmetic in the tests below.
        EXPECT_FLOAT_EQ(a.fAutoValue, 0.5f);
        EXPECT_FLOAT_EQ(a.fTrend, 0.0f);
        EXPECT_TRUE(a.pSlider->isHidden());
        EXPECT_FALSE(a.pButton->isChecked());
    }
    EXPECT_FALSE(dock->isDeNoiseOptimizerChecked());
    EXPECT_FALSE(dock->isOtherOptimizerChecked());
}

TEST(OptimizerSection, SwitchingAnAspectOnDropsTheCorrectionAndShowsTheSliders)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    CPostProcessing look;
    dock->setPostProcessing(&look);
    SOptimizerAspect& gamma = dock->optimizerAspect(ILookAssistants::Gamma);

    gamma.pButton->click();
    EXPECT_EQ(host.recalculations, 1);
    EXPECT_TRUE(look.m_bAssistantChanged);
    EXPECT_FALSE(gamma.pSlider->isHidden());
    EXPECT_FALSE(dock->optimizeOpacitySlider()->isHidden()) << "shown with the first aspect";
    // Checked as soon as one aspect is on, not when all five are. Its counterpart is checked when
    // none is on.
    EXPECT_TRUE(dock->optimizeAllActiveButton()->isChecked());
    EXPECT_FALSE(dock->optimizeAllInActiveButton()->isChecked());
    // Denoising is reported apart from the other aspects, so gamma alone sets this flag and leaves
    // the denoise one clear.
    EXPECT_TRUE(dock->isOtherOptimizerChecked());
    EXPECT_FALSE(dock->isDeNoiseOptimizerChecked());

    // Before the first run the automatic value is 0.5: the trend is the slider value - 0.5.
    gamma.pSlider->setValueRel(0.7f);
    // The handler is called directly, so the check does not depend on the slider's signals. It
    // turns the position into a trend: 0.7 - 0.5 = 0.2.
    dock->optimizeGammaSliderChanged();
    EXPECT_NEAR(gamma.fTrend, 0.2f, 1e-6f);
    EXPECT_NEAR(LookAssistants().optimizerOffset(ILookAssistants::Gamma), 0.2f, 1e-6f);
    // The run that follows hands the automatic value back; the band shows the correction.
    dock->setOptimizerGamma(0.5f);
    EXPECT_TRUE(dock->optimizeResetButton()->isEnabled());

    // "Alle abschalten" keeps the trend; switching the aspect on again replaces it.
    dock->optimizeAllInActiveButton()->click();
    EXPECT_TRUE(gamma.pSlider->isHidden());
    EXPECT_TRUE(dock->optimizeOpacitySlider()->isHidden()) << "hidden with the last aspect";
    EXPECT_NEAR(gamma.fTrend, 0.2f, 1e-6f);
    // Nothing has been learnt in this home, so the trend becomes 0 and the 0.2 that outlived the
    // switch-off is gone. With no trend left the reset button goes grey again, although the aspect
    // is on.
    gamma.pButton->click();
    EXPECT_FLOAT_EQ(gamma.fTrend, 0.0f);
    EXPECT_FALSE(dock->optimizeResetButton()->isEnabled());

    dock->optimizeAllActiveButton()->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(LookAssistants().optimizerEnabled(ILookAssistants::Aspect(i))) << i;
    EXPECT_TRUE(dock->isDeNoiseOptimizerChecked());
}

TEST(OptimizerSection, AutomaticValuesMoveTheSliderButNotTheTrend)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    SOptimizerAspect& color = dock->optimizerAspect(ILookAssistants::Color);
    color.fTrend = 0.3f;
    // The slider shows automatic value plus trend, limited to its range: 0.9 + 0.3 = 1.2 becomes
    // 1.0. The trend must stay 0.3; cutting it to the 0.1 that fits would lose part of the user's
    // correction each time a high estimate arrives.
    LookAssistants().setOptimizerEstimate(ILookAssistants::Color, 0.9f);
    EXPECT_FLOAT_EQ(color.fAutoValue, 0.9f);
    EXPECT_FLOAT_EQ(color.pSlider->valueRel(), 1.0f);
    EXPECT_FLOAT_EQ(color.fTrend, 0.3f);
    // The slider's own reset returns to the automatic value.
    EXPECT_NEAR(color.pSlider->defaultValueRel(), 0.9f, 0.01f);
    // Estimates are the outcome of a run. Requesting a recalculation for one would start the next
    // run, which would deliver an estimate again.
    EXPECT_EQ(host.recalculations, 0);

    // A batch run leaves the section alone.
    MP_UI_SetBatchMode(1);
    LookAssistants().setOptimizerEstimate(ILookAssistants::Color, 0.2f);
    MP_UI_SetBatchMode(0);
    EXPECT_FLOAT_EQ(color.fAutoValue, 0.9f);
}

TEST(OptimizerSection, ResetButtonFollowsTrendsAndOpacity)
{
    TestSupport::FreshHome home;
    // Written before the dock exists, because the dock loads the learnt trends while it is being
    // built. A single record is its own mean whatever its age: 5 / 100 = 0.05.
    WriteRecords("Sharpen", {{5, 1000}});
    {
        auto dock = MakeDock();
        // A learnt trend alone enables it, with no aspect switched on; the aspect starts from it.
        EXPECT_TRUE(dock->optimizeResetButton()->isEnabled());
        EXPECT_FLOAT_EQ(dock->optimizerAspect(ILookAssistants::Sharpen).fLearnedTrend, 0.05f);
        EXPECT_FLOAT_EQ(dock->optimizerAspect(ILookAssistants::Sharpen).fTrend, 0.05f);
    }
    // The first dock is gone by now, so the second one starts without records and the opacity is
    // the one thing left that can enable the button.
    QFile::remove(TrendFile());
    auto dock = MakeDock();
    EXPECT_FALSE(dock->optimizeResetButton()->isEnabled());
    dock->optimizeOpacitySlider()->setValueRel(0.9f);
    dock->updateOptimizerResetButton();
    EXPECT_TRUE(dock->optimizeResetButton()->isEnabled()) << "one step below 100 %";
    EXPECT_NEAR(LookAssistants().optimizerOpacity(), 0.9f, 1e-6f);
}

TEST(OptimizerSection, BatchWindowStateIsStoredAndRestored)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    SOptimizerAspect& denoise = dock->optimizerAspect(ILookAssistants::DeNoise);
    denoise.pButton->click();
    // Set by hand to a value that is neither 0 nor the learnt trend, so the checks can tell a
    // restored trend from a reset one.
    denoise.fTrend = -0.25f;
    dock->storeOptimizerState();
    // Taken after the click above, which itself asks for a recalculation.
    const int before = host.recalculations;

    dock->activateAllOptimizers();
    EXPECT_FLOAT_EQ(denoise.fTrend, 0.0f) << "the learnt trend";
    EXPECT_TRUE(dock->optimizerAspect(ILookAssistants::Sharpen).pButton->isChecked());
    dock->deactivateAllOptimizers();
    EXPECT_TRUE(dock->optimizeAllInActiveButton()->isChecked());
    EXPECT_EQ(host.recalculations, before) << "no recalculation";

    // Brings back both the switches and the trends: denoise returns with -0.25, gamma stays off.
    // The slider's visibility and the two "all" buttons have to follow from the restored switches.
    dock->restoreOptimizerState();
    EXPECT_TRUE(denoise.pButton->isChecked());
    EXPECT_FALSE(dock->optimizerAspect(ILookAssistants::Gamma).pButton->isChecked());
    EXPECT_FLOAT_EQ(denoise.fTrend, -0.25f);
    EXPECT_FALSE(denoise.pSlider->isHidden());
    EXPECT_TRUE(dock->optimizeAllActiveButton()->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Learnt trends

TEST(OptimizerTrends, TheNewestThirtyRecordsAreWeightedByAge)
{
    TestSupport::FreshHome home;
    auto dock = MakeDock();
    EXPECT_FLOAT_EQ(dock->readOptimizerTrend("DeNoise"), 0.0f) << "no file";

    // 35 records: the five oldest would pull the mean far up.
    std::vector<std::pair<int, unsigned>> records;
    // Records 0 to 4 hold 9.00 and the other thirty 0.10, all with one time stamp so that age
    // plays no part. Counting all 35 would give (5 * 9 + 30 * 0.1) / 35, about 1.37, instead of
    // 0.1.
    for (int i = 0; i < 35; ++i)
        records.push_back({i < 5 ? 900 : 10, 5000});
    WriteRecords("Gamma", records);
    EXPECT_NEAR(dock->readOptimizerTrend("Gamma"), 0.1f, 1e-6f);

    WriteRecords("Contrast", {{20, 1000}, {-10, 2000}});
    // The newest record has weight 1, the one 1000 seconds older e^-1, about 0.368. The result is
    // (0.2 * 0.368 - 0.1) / 1.368, about -0.019: the sum is divided by the weights, not by the
    // number of records.
    const double e = std::exp(-1.0);
    EXPECT_NEAR(dock->readOptimizerTrend("Contrast"), (0.2 * e - 0.1) / (e + 1.0), 1e-6);

    // Equal times: the plain mean.
    WriteRecords("Color", {{10, 7}, {20, 7}, {60, 7}});
    EXPECT_NEAR(dock->readOptimizerTrend("Color"), 0.3f, 1e-6f);

    // Record 1 is missing: no time, so it is left out.
    WriteRecords("Sharpen", {{30, 1000}, {0, 0}, {60, 1000}});
    {
        QSettings file(TrendFile(), QSettings::IniFormat);
        // Takes out the record but leaves amount at 3, so the reader meets a gap in the numbering.
        // Skipping it gives (0.30 + 0.60) / 2 = 0.45; counting it as a zero of equal weight would
        // give 0.30.
        file.remove("Sharpen/1");
    }
    EXPECT_NEAR(dock->readOptimizerTrend("Sharpen"), 0.45f, 1e-6f);
}

TEST(OptimizerTrends, SavingAppendsTheCheckedAspectsAndLearnsAtOnce)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    dock->saveOptimizerTrends();
    EXPECT_FALSE(QFile::exists(TrendFile())) << "no aspect on: nothing written";

    SOptimizerAspect& gamma = dock->optimizerAspect(ILookAssistants::Gamma);
    SOptimizerAspect& color = dock->optimizerAspect(ILookAssistants::Color);
    gamma.pButton->click();
    color.pButton->click();
    // Values chosen for the conversion to whole hundredths: -0.567 becomes -56, where rounding
    // would give -57, and 0.009 becomes 0, where rounding would give 1.
    gamma.fTrend = -0.567f;
    color.fTrend = 0.009f;
    const auto now = QDateTime::currentDateTimeUtc().toSecsSinceEpoch();
    dock->saveOptimizerTrends();
    // The second save must add record 1 to each checked group and leave record 0 in place, hence
    // an amount of 2.
    dock->saveOptimizerTrends();

    QSettings file(TrendFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Gamma/amount").toInt(), 2);
    EXPECT_EQ(file.value("Gamma/1/trend").toInt(), -56) << "truncated toward zero";
    EXPECT_EQ(file.value("Color/0/trend").toInt(), 0);
    // Time stamps are UTC seconds. The margin of 5 covers the time that passes between taking now
    // and saving.
    EXPECT_NEAR(file.value("Gamma/0/timestamp").toLongLong(), now, 5);
    EXPECT_FALSE(file.contains("DeNoise/amount"));
    // The learnt trend comes from the stored hundredths, not from the exact fTrend. Both records
    // hold -56, so their weights cancel out and the mean is -0.56 without rebuilding the dock.
    EXPECT_NEAR(gamma.fLearnedTrend, -0.56f, 1e-6f);
}

TEST(OptimizerTrends, ResetForgetsEverythingAndRecalculatesOnlyInTheLookStage)
{
    TestSupport::FreshHome home;
    WriteRecords("DeNoise", {{40, 100}});
    AssistantHost host;
    auto dock = MakeDock();
    CPostProcessing look;
    dock->setPostProcessing(&look);
    SOptimizerAspect& denoise = dock->optimizerAspect(ILookAssistants::DeNoise);
    // The record of 40 gave the aspect a trend of 0.4 at construction, so an automatic value of
    // 0.3 puts the slider at 0.7. After the reset it falls back to 0.3.
    dock->setOptimizerDeNoise(0.3f);
    EXPECT_NEAR(denoise.pSlider->valueRel(), 0.7f, 0.011f);
    dock->optimizeOpacitySlider()->setValueRel(0.5f);

    dock->resetOptimizerTrends();
    EXPECT_FALSE(QFile::exists(TrendFile()));
    EXPECT_FLOAT_EQ(denoise.fTrend, 0.0f);
    EXPECT_FLOAT_EQ(denoise.fLearnedTrend, 0.0f);
    EXPECT_NEAR(denoise.pSlider->valueRel(), 0.3f, 0.011f) << "the automatic value";
    EXPECT_FLOAT_EQ(dock->optimizeOpacitySlider()->valueRel(), 1.0f);
    EXPECT_FALSE(dock->optimizeResetButton()->isEnabled());
    EXPECT_EQ(host.recalculations, 0);
    EXPECT_EQ(host.stops + host.refreshes, 0);

    host.lookStage = true;
    // Nothing is left to forget at this point, yet in the look stage the reset still stops the
    // previews, recalculates once and refreshes them.
    dock->resetOptimizerTrends();
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(host.recalculations, 1);
    EXPECT_EQ(host.refreshes, 1);

    // The button asks first when safety queries are on; "Nein" keeps the trends.
    WriteRecords("DeNoise", {{40, 100}});
    // The dock does not notice that the file has been written again; the trends have to be loaded
    // anew before the button can follow them.
    dock->SetupOptimizerTrends();
    dock->updateOptimizerResetButton();
    ASSERT_TRUE(dock->optimizeResetButton()->isEnabled());
    {
        // The hook must be in place before the click, because the click does not return until the
        // message box is answered. The block ends its life before the next hook, with the other
        // answer, is set.
        GUI::ScopedModalHook no([](QDialog& box)
                                { return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole); });
        dock->optimizeResetButton()->click();
    }
    EXPECT_TRUE(QFile::exists(TrendFile()));
    {
        GUI::ScopedModalHook yes([](QDialog& box)
                                 { return GUI::ClickMessageBoxButton(box, QMessageBox::YesRole); });
        dock->optimizeResetButton()->click();
    }
    EXPECT_FALSE(QFile::exists(TrendFile()));
}

// ---------------------------------------------------------------------------------------------
// Grain

TEST(GrainSection, FreshSectionIsOffAtItsDefaults)
{
    TestSupport::FreshHome home;
    auto dock = MakeDock();
    EXPECT_FALSE(dock->grainGroupBox()->isHidden());
    EXPECT_FALSE(dock->grainAnalogButton()->isChecked());
    EXPECT_FALSE(dock->grainFraktalButton()->isChecked());
    EXPECT_EQ(dock->grainAnalogISOSlider()->value(), 100);
    EXPECT_EQ(dock->grainAnalogSizeSlider()->value(), 10);
    EXPECT_EQ(dock->grainFraktalISOSlider()->value(), 200);
    EXPECT_EQ(dock->grainFraktalIterationSlider()->value(), 50);
    EXPECT_TRUE(dock->grainAnalogFormButton(0)->isChecked());
    EXPECT_TRUE(dock->grainAnalogMaskButton(0)->isChecked());
    // With the grain off and all values at their defaults there is nothing to reset, and a new
    // random variant is not offered either.
    for (QPushButton* b : {dock->grainAnalogResetButton(), dock->grainAnalogRandomButton(),
                           dock->grainFraktalResetButton(), dock->grainFraktalRandomButton()})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(dock->grainAnalogISOSlider()->isHidden());
    EXPECT_TRUE(dock->grainAnalogFormButton(3)->isHidden());
    EXPECT_TRUE(dock->grainFraktalISOSlider()->isHidden());
    EXPECT_TRUE(dock->grainFormLabel()->isHidden());

    dock->grainAnalogButton()->click();
    EXPECT_FALSE(dock->grainAnalogISOSlider()->isHidden());
    EXPECT_FALSE(dock->grainAnalogMaskButton(3)->isHidden());
    // Being switched on is by itself a departure from the reset state, so the button is enabled
    // although every slider is still at its default.
    EXPECT_TRUE(dock->grainAnalogResetButton()->isEnabled());
    EXPECT_TRUE(dock->grainAnalogRandomButton()->isEnabled());
    EXPECT_TRUE(dock->grainMaskLabel()->isHidden());

    // The gradient consists of flat steps with narrow edges: the first colour holds up to 0.049
    // and the next starts at 0.051, so the edge at 0.05 is 0.002 wide. The last step begins at
    // 0.951.
    const QString iso = HDRPostProcessingDockWidget::grainIsoGradient();
    EXPECT_TRUE(iso.startsWith("stop:0.000 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b"))
        << iso.toStdString();
    EXPECT_TRUE(iso.endsWith("stop:0.951 #575757, stop:0.999 #575757")) << iso.toStdString();
}

TEST(GrainSection, RandomVariantsFollowAFixedSequence)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    CPostProcessing look;
    dock->setPostProcessing(&look);
    // The values are scaled by 32767 to the range 0 to 1, so the first press gives 28717 / 32767,
    // about 0.876.
    const int expected[] = {28717, 24352, 27483, 27177};
    // Pressed while the grain is off: the value changes and the look is recalculated.
    dock->GrainAnalogRandomButtonClicked();
    MP_SetRandomSeed(12345); // the engine generator's state does not matter
    for (int i = 1; i < 4; ++i)
        dock->GrainAnalogRandomButtonClicked();
    EXPECT_EQ(host.recalculations, 4);
    EXPECT_FLOAT_EQ(dock->grainAnalogRandomValue(), 27177.0f / 32767.0f);
    EXPECT_FLOAT_EQ(LookAssistants().analogGrainRandom(), 27177.0f / 32767.0f);

    // Both resets go back to the start of the sequence. The alternating presses then show that
    // analog and fractal grain each keep a position of their own: with a shared one, the first
    // fractal press would yield 24352 instead of 28717.
    dock->resetGrainEngine();
    dock->resetFractalGrain();
    for (int i = 0; i < 4; ++i)
    {
        dock->GrainAnalogRandomButtonClicked();
        dock->GrainFraktalRandomButtonClicked();
        EXPECT_FLOAT_EQ(dock->grainAnalogRandomValue(), expected[i] / 32767.0f) << i;
        EXPECT_FLOAT_EQ(dock->grainFraktalRandomValue(), expected[i] / 32767.0f) << i;
    }
}

TEST(GrainSection, FormAndMaskRowsAreExclusive)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    CPostProcessing look;
    dock->setPostProcessing(&look);
    dock->grainAnalogButton()->click();
    const int start = host.recalculations;

    const struct
    {
        const char* row;
        // A pointer to the getter lets one loop body check both rows, which differ in the getter
        // and in the number of buttons.
        QPushButton* (HDRPostProcessingDockWidget::*button)(int) const;
        int count;
    } rows[] = {{"form", &HDRPostProcessingDockWidget::grainAnalogFormButton, 6},
                {"mask", &HDRPostProcessingDockWidget::grainAnalogMaskButton, 4}};
    int recalculations = start;
    for (const auto& r : rows)
    {
        // unique_ptr has no ->* operator, so the dock is dereferenced first and the member pointer
        // applied to the object.
        auto button = [&](int i) { return ((*dock).*r.button)(i); };
        button(0)->click();
        EXPECT_TRUE(button(0)->isChecked()) << r.row;
        EXPECT_EQ(host.recalculations, recalculations) << r.row << ": the checked one changes nothing";
        button(2)->click();
        // The expected total carries over from the form row to the mask row. Moving from button 0
        // to button 2 must count once, although two buttons change their state.
        EXPECT_EQ(host.recalculations, ++recalculations) << r.row;
        for (int i = 0; i < r.count; ++i)
            EXPECT_EQ(button(i)->isChecked(), i == 2) << r.row << " " << i;
    }
    // Form button 2 stands for the engine value 6, so the button index must not be taken for the
    // form. The mask, in contrast, is asked for by button index.
    EXPECT_EQ(LookAssistants().analogGrainForm(), 6);
    EXPECT_TRUE(LookAssistants().analogGrainMaskButton(2));
}

TEST(GrainSection, ResetButtonsFollowTheResetState)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    CPostProcessing look;
    dock->setPostProcessing(&look);

    // Tonal range and random variant are no departure.
    dock->grainAnalogButton()->click();
    dock->grainAnalogMaskButton(1)->click();
    dock->grainAnalogButton()->click();
    dock->GrainAnalogRandomButtonClicked();
    EXPECT_FALSE(dock->grainAnalogResetButton()->isEnabled());

    // A reset while the grain is off changes the values without a recalculation.
    dock->grainAnalogISOSlider()->setValueRel(0.5f);
    dock->GrainAnalogISOSliderChanged();
    EXPECT_TRUE(dock->grainAnalogResetButton()->isEnabled());
    const int before = host.recalculations;
    dock->grainAnalogResetButton()->click();
    EXPECT_EQ(host.recalculations, before);
    EXPECT_EQ(dock->grainAnalogISOSlider()->value(), 100);
    // The reset also takes back the tonal range and the random variant, here to button 0 and 0.5,
    // although neither of them enables the button.
    EXPECT_TRUE(dock->grainAnalogMaskButton(0)->isChecked());
    EXPECT_FLOAT_EQ(dock->grainAnalogRandomValue(), 0.5f);
    EXPECT_FALSE(dock->grainAnalogResetButton()->isEnabled());

    // With the grain on the reset recalculates.
    dock->grainFraktalButton()->click();
    EXPECT_TRUE(dock->grainFraktalResetButton()->isEnabled());
    EXPECT_TRUE(LookAssistants().fractalGrainEnabled());
    dock->grainFraktalResetButton()->click();
    // One recalculation for switching the grain on and one for the reset, which also switches it
    // off again.
    EXPECT_EQ(host.recalculations, before + 2);
    EXPECT_FALSE(dock->grainFraktalResetButton()->isEnabled());
    EXPECT_FALSE(LookAssistants().fractalGrainEnabled());

    // The info area lists active grain.
    dock->grainFraktalIterationSlider()->setValueRel(0.8f);
    dock->GrainFraktalIterationSliderChanged();
    dock->expertModeButton()->click();
    EXPECT_FALSE(dock->infoAreaLabel(6)->isHidden());
    EXPECT_TRUE(dock->infoAreaLabel(5)->isHidden());
    dock->infoAreaClearButton(6)->click();
    EXPECT_TRUE(dock->infoAreaLabel(6)->isHidden());
    EXPECT_EQ(dock->grainFraktalIterationSlider()->value(), 50);
}

// ---------------------------------------------------------------------------------------------
// Radar

TEST(RadarSection, FocusFollowsTheMouseTimesTheDivisor)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    ASSERT_NE(dock->radarCollapsible(), nullptr);
    EXPECT_EQ(dock->radarLabel()->size(), QSize(230, 172));

    dock->updateRadar(0.3f, 0.4f);
    // The expected point uses the same float literals because the focus is held in double: 0.3f
    // widens to about 0.300000012, which does not match a plain 0.3. Values such as 0.5 and -1.0
    // are exact either way.
    EXPECT_EQ(dock->radarFocus(), QPointF(0.3f, 0.4f));
    // The marker keeps the focus and is remembered as it came.
    dock->updateRadar(-1.0f, -1.0f);
    EXPECT_EQ(dock->radarFocus(), QPointF(0.3f, 0.4f));
    EXPECT_EQ(dock->radarLastPosition(), QPointF(-1.0, -1.0));

    // A picture halved at loading: the focus is the relative position doubled, clamped.
    int w = 0;
    int h = 0;
    // Called for its side effect: it sets the global divisor that updateRadar multiplies by. The
    // limited size in w and h is not used.
    MP_UI_LimitImageSize(40000, 600, &w, &h);
    ASSERT_EQ(MP_UI_GetImageSizeDivisor(), 2);
    dock->updateRadar(0.6f, 0.25f);
    // A small picture sets the divisor afresh, so the halving does not reach later tests. The
    // focus was computed before that: 0.6 * 2 = 1.2 is clamped to 1.0, and 0.25 * 2 = 0.5.
    MP_UI_LimitImageSize(600, 600, &w, &h);
    EXPECT_FLOAT_EQ(float(dock->radarFocus().x()), 1.0f);
    EXPECT_FLOAT_EQ(float(dock->radarFocus().y()), 0.5f);
}

TEST(RadarSection, DrawsOnlyPicturesOfOneSize)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    dock->clearRadar();
    const QImage empty = Shown(dock->radarLabel());
    std::vector<std::uint32_t> expected(230 * 172);
    // The engine's own clearing routine supplies the reference. Its last argument is the row
    // length in pixels, while QImage below wants bytes: 230 * 4 = 920. QImage uses the buffer
    // without copying it, so expected has to stay alive during the comparison.
    MP_UI_ClearSplitView(expected.data(), 230, 172, 230);
    EXPECT_EQ(empty,
              QImage(reinterpret_cast<const uchar*>(expected.data()), 230, 172, 920, QImage::Format_ARGB32));

    host.setPictures(400, 300, 200, 150);
    // The sizes differ, so the label must keep its empty picture; one focus could not address the
    // same detail in both buffers.
    dock->updateRadar(0.5f, 0.5f);
    EXPECT_EQ(Shown(dock->radarLabel()), empty) << "a preview result of another size";

    host.setPictures(400, 300, 400, 300);
    dock->updateRadar(0.5f, 0.5f);
    const QImage split = Shown(dock->radarLabel());
    EXPECT_NE(split, empty);
    // Mode 0: before on the left, after on the right.
    EXPECT_LT(qRed(split.pixel(40, 86)), qRed(split.pixel(190, 86)));

    // A click flips the mode and redraws at the stored focus.
    QTest::mouseClick(dock->radarLabel(), Qt::LeftButton);
    EXPECT_EQ(dock->radarMode(), 1);
    EXPECT_NE(Shown(dock->radarLabel()), split);
    EXPECT_EQ(dock->radarFocus(), QPointF(0.5, 0.5));
    QTest::mouseClick(dock->radarLabel(), Qt::LeftButton);
    EXPECT_EQ(dock->radarMode(), 0);
}

TEST(RadarSection, LockHoldsTheFocusUntilUnlockedOverThePreview)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    dock->updateRadar(0.2f, 0.2f);

    // Locking needs both a visible dock and the mouse over the preview. The two conditions are met
    // one after the other, so each refusal has a single cause.
    dock->OnRadarLock();
    EXPECT_FALSE(dock->isRadarLocked()) << "hidden dock";
    dock->show();
    dock->OnRadarLock();
    EXPECT_FALSE(dock->isRadarLocked()) << "mouse not over the preview";
    host.mouseOver = true;
    dock->OnRadarLock();
    EXPECT_TRUE(dock->isRadarLocked());

    // While locked, the new position is stored as the last one but the focus stays put. That
    // stored position is what unlocking jumps to.
    dock->updateRadar(0.8f, 0.7f);
    EXPECT_EQ(dock->radarFocus(), QPointF(0.2f, 0.2f));
    // Unlocking jumps to where the mouse last was.
    dock->OnRadarLock();
    EXPECT_FALSE(dock->isRadarLocked());
    EXPECT_EQ(dock->radarFocus(), QPointF(0.8f, 0.7f));

    // The project reset brings everything back.
    dock->OnRadarLock();
    QTest::mouseClick(dock->radarLabel(), Qt::LeftButton);
    dock->resetRadar();
    EXPECT_EQ(dock->radarMode(), 0);
    EXPECT_FALSE(dock->isRadarLocked());
    EXPECT_EQ(dock->radarFocus(), QPointF(0.5, 0.5));
    EXPECT_EQ(dock->radarLastPosition(), QPointF(0.5, 0.5));
}

TEST(RadarSection, TheWindowButtonOpensTheCompareWindowAndTheTooltipNamesTheKey)
{
    TestSupport::FreshHome home;
    AssistantHost host;
    auto dock = MakeDock();
    // The host still returns null for both pictures, and the dock must then not ask for a window
    // at all.
    dock->radarWindowButton()->click();
    EXPECT_EQ(host.compares, 0) << "nothing to compare";

    host.setPictures(64, 48, 64, 48);
    dock->radarWindowButton()->click();
    ASSERT_EQ(host.compares, 1);
    EXPECT_EQ(host.compareTitle, "Vergleichsansicht");
    // The dock passes on the host's own buffers, so the struct is good for as long as those
    // vectors are left unchanged.
    EXPECT_EQ(host.compared.original, host.series.data());
    EXPECT_EQ(host.compared.processed, host.look.data());
    EXPECT_EQ(host.compared.processedWidth, 64);
    // updateRadar was never called in this test, so the window opens at the initial focus in the
    // middle.
    EXPECT_FLOAT_EQ(host.compared.centreX, 0.5f);

    // The German text of the key takes the shortcut; the tooltip sits on the header.
    QTranslator german;
    ASSERT_TRUE(german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"));
    QCoreApplication::installTranslator(&german);
    // The text is translated during this call and stored in the tooltip. The translator can be
    // removed right afterwards, before it affects other texts or tests.
    dock->setRadarToolTip(QStringLiteral("Ctrl+L"));
    QCoreApplication::removeTranslator(&german);
    const QString tip = dock->radarCollapsible()->TitleLabel()->toolTip();
    EXPECT_TRUE(tip.startsWith("<H4><p>")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Ctrl+L")) << tip.toStdString();
    EXPECT_TRUE(dock->radarCollapsible()->toolTip().isEmpty());
}

// The finish-mode column over a photograph: two aspects on, natural grain open, the radar on the
// picture. VELORIN_ASSISTANTS_SCREENSHOT names a PNG file to keep a picture of it.
TEST(AssistantSections, ColumnOverAPhotograph)
{
    TestSupport::FreshHome home;
    GUI::UseProgramIconTheme();
    AssistantHost host;
    const int w = 640;
    const int h = 400;
    // Set directly instead of through setPictures, which would fill in ramps. Both pictures need
    // the same size, or the radar stays empty.
    host.seriesWidth = host.lookWidth = w;
    host.seriesHeight = host.lookHeight = h;
    host.series = TestSupport::LandscapeRGB48(w, h, false);
    host.look = TestSupport::LandscapeRGB48(w, h, true);
    auto dock = MakeDock();
    dock->optimizerAspect(ILookAssistants::DeNoise).pButton->click();
    dock->optimizerAspect(ILookAssistants::Color).pButton->click();
    dock->setOptimizerDeNoise(0.35f);
    dock->setOptimizerColor(0.6f);
    dock->optimizerAspect(ILookAssistants::Color).pSlider->setValueRel(0.75f);
    dock->optimizeColorSliderChanged();
    // Hands the automatic value back as the run after a slider move would, since the host runs
    // nothing. The trend is 0.75 - 0.6 = 0.15, so the slider stays at 0.75 and the band between
    // the two values is drawn.
    dock->setOptimizerColor(0.6f);
    dock->grainAnalogButton()->click();
    dock->grainAnalogMaskButton(1)->click();
    dock->resize(290, 1400);
    dock->show();
    dock->updateRadar(0.45f, 0.6f);
    // Lets the pending layout and paint events finish, so that the grabbed picture shows the final
    // column.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dock->radarLabel()->pixmap().isNull());
    const QImage shot = dock->grab().toImage();
    // An unset variable reads as an empty byte array, so a normal run leaves no file behind.
    if (const QByteArray path = qgetenv("VELORIN_ASSISTANTS_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
