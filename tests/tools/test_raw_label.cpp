// The RAW preview's worker: one calculation at a time, the input capture around it, the spinner
// and the developed picture, the thumbnails, and the viewing brightness table.
#include "tools/rawmodule/rawmodulelabel.h"

#include "document/test_series_fixture.h"
#include "engine/raw/brightness.h"
#include "engine/raw/chain.h"
#include "gui/clearlabelpixmap.h"
#include "support/raw_values.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

using namespace SeriesTest;

namespace
{
class FakeDialog : public IRawModuleLabelOwner
{
public:
    bool BeginCapture() override
    {
        if (!allow || captured) return false;
        captured = true;
        ++begun;
        return true;
    }
    void EndCapture() override
    {
        captured = false;
        ++ended;
    }
    bool PreviewMode() const override { return preview; }
    bool allow = true, captured = false, preview = true;
    int begun = 0, ended = 0;
};

class LargeLabel : public CRawModuleLabel
{
public:
    LargeLabel(IRawModuleLabelOwner* owner) : CRawModuleLabel(nullptr, owner, false) {}
    Helper::CGrowingBuffer<std::uint16_t>& DisplayBuffer() override { return RawPreviewDisplayBuffer(); }
    void OnBufferShown(const SRawModulePreviewBuffer&) override { ++shown; }
    int shown = 0;
};

// Holds every chain step until the test lets it go.
QSemaphore g_gate;
int Gated(const char*, int, int, std::uint16_t*, std::uint16_t*, int, int, Params*, int, float, float, bool,
          bool)
{
    g_gate.acquire();
    return 0;
}

class RawLabel : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        m_oldSeries = g_pCurrentExposureSeries;
        series = std::make_unique<CExposureSeries>();
        e = AddExposure(*series, 64, 48, 3, 0.4f);
        series->SetMaster(e);
        g_pCurrentExposureSeries = series.get();
        values.block = TestSupport::NeutralRawValues();
    }
    void TearDown() override
    {
        WaitForRawPreview();
        QCoreApplication::processEvents();
        g_pCurrentExposureSeries = m_oldSeries;
        MP_SetRawStepRunner(nullptr);
    }

    std::unique_ptr<CExposureSeries> series;
    CExposure* e = nullptr;
    SRawModuleData values;
    FakeDialog dialog;

private:
    CExposureSeries* m_oldSeries = nullptr;
};
} // namespace

TEST_F(RawLabel, DevelopsOnTheWorkerAndShowsTheResult)
{
    LargeLabel label(&dialog);
    QSignalSpy update(&label, &CRawModuleLabel::SigUpdate);
    label.Request();
    label.Calculate(0, values);
    EXPECT_TRUE(IsRawPreviewRunning());
    EXPECT_TRUE(label.IsThreadOwner());
    EXPECT_TRUE(dialog.captured);
    ASSERT_TRUE(update.wait(10000));
    EXPECT_EQ(update[0][0].toUInt(), 4u);
    EXPECT_FALSE(IsRawPreviewRunning());
    EXPECT_FALSE(label.IsRunning());
    EXPECT_EQ(label.ShownBuffer(), 2);
    EXPECT_EQ(label.shown, 1);
    EXPECT_EQ(dialog.ended, 1);
    EXPECT_FALSE(dialog.captured);
    // Neutral values: the preview-size image developed to itself.
    ASSERT_EQ(label.Target().width, e->m_iPreviewWidth);
    const std::size_t n = std::size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3;
    EXPECT_TRUE(std::equal(e->m_pPreviewImage, e->m_pPreviewImage + n, label.Target().data));
    EXPECT_FALSE(label.pixmap().isNull());
    EXPECT_EQ(label.pixmap().width(), e->m_iPreviewWidth);

    // Without preview mode the full-size image is developed.
    dialog.preview = false;
    label.Request();
    label.Calculate(0, values);
    ASSERT_TRUE(update.wait(10000));
    EXPECT_EQ(label.Target().width, 64);
}

TEST_F(RawLabel, OneCalculationAtATime)
{
    MP_SetRawStepRunner(&Gated);
    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f; // one step, held at the gate
    LargeLabel first(&dialog), second(&dialog);
    QSignalSpy done(&first, &CRawModuleLabel::SigUpdate);
    first.Request();
    first.Calculate(0, values);
    ASSERT_TRUE(IsRawPreviewRunning());
    second.Request();
    second.Calculate(0, values); // waits for a later refresh
    EXPECT_FALSE(second.IsThreadOwner());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(dialog.begun, 1);
    g_gate.release();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(second.IsRunning());
    g_gate.release(); // the second one's step
    QSignalSpy later(&second, &CRawModuleLabel::SigUpdate);
    second.Calculate(0, values);
    ASSERT_TRUE(later.wait(10000));
    EXPECT_EQ(dialog.begun, 2);
    EXPECT_EQ(dialog.ended, 2);

    // A refused capture starts nothing; a missing exposure neither.
    dialog.allow = false;
    second.Request();
    second.Calculate(0, values);
    EXPECT_FALSE(IsRawPreviewRunning());
    dialog.allow = true;
    second.Calculate(5, values);
    second.Calculate(-1, values);
    EXPECT_FALSE(IsRawPreviewRunning());
}

TEST_F(RawLabel, WaitingForTheWorkerBeforeTheSeriesChanges)
{
    MP_SetRawStepRunner(&Gated);
    *values.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f;
    LargeLabel label(&dialog);
    label.Request();
    label.Calculate(0, values);
    ASSERT_TRUE(IsRawPreviewRunning());
    g_gate.release();
    WaitForRawPreview();
    EXPECT_TRUE(RawModulePreviewThread()->isFinished());
    QSignalSpy update(&label, &CRawModuleLabel::SigUpdate);
    ASSERT_TRUE(update.wait(10000)); // the object goes only on the GUI thread, after its end
    EXPECT_EQ(RawModulePreviewThread(), nullptr);
}

TEST_F(RawLabel, SpinnerAfterTheDelayRunningClockwise)
{
    LargeLabel label(&dialog);
    label.resize(200, 200);
    label.Request();
    label.OnProgressTimeout(); // within the delay
    EXPECT_FALSE(label.IsSpinnerVisible());
    QTest::qWait(650); // the tick runs on by itself once the delay is over
    EXPECT_TRUE(label.IsSpinnerVisible());
    const int index = label.SpinnerIndex();
    EXPECT_NE(index, 0);
    label.OnProgressTimeout();
    EXPECT_EQ(label.SpinnerIndex(), (index + 15) % 16); // the index falls: the white dot runs clockwise
}

TEST_F(RawLabel, ThumbnailsDevelopInPlaceOnlyWhenVisible)
{
    CRawModuleExposureLabel thumb(nullptr, &dialog, 0);
    thumb.resize(170, 130);
    thumb.Refresh(true, values); // hidden: keeps its request
    EXPECT_TRUE(thumb.IsRunning());
    EXPECT_FALSE(IsRawPreviewRunning());
    thumb.show();
    QSignalSpy update(&thumb, &CRawModuleLabel::SigUpdate);
    thumb.Refresh(false, values);
    ASSERT_TRUE(update.wait(10000));
    int w = 0, h = 0;
    FitThumbnailSize(e->m_iPreviewWidth, e->m_iPreviewHeight, &w, &h);
    EXPECT_EQ(thumb.Target().width, w);
    EXPECT_EQ(thumb.Target().data, RawThumbnailDisplayBuffer().GetData());
    ClearLabelPixmap(&thumb);
    EXPECT_TRUE(thumb.pixmap().isNull());
}

TEST(RawBrightness, GammaTableAndPass)
{
    std::uint32_t table[256];
    MP_RawGammaTable(1.0f, table);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(table[i], std::uint32_t(i));
    // The slider's ends: 0.6^2 darkens, 1.4^4 brightens.
    MP_RawGammaTable(0.36f, table);
    EXPECT_EQ(table[128], std::uint32_t(255.0 * std::pow(128.0 / 255.0, 1.0 / 0.36)));
    EXPECT_LT(table[128], 128u);
    MP_RawGammaTable(3.8416f, table);
    EXPECT_GT(table[64], 64u);
    EXPECT_EQ(table[255], 255u);
    std::vector<std::uint32_t> pixels(40000, 0x80402010u);
    MP_RawApplyBrightness(pixels.data(), pixels.size(), table);
    EXPECT_EQ(pixels.front() >> 24, 0x80u); // alpha kept
    EXPECT_EQ((pixels.back() >> 16) & 0xFF, table[0x40]);
    EXPECT_EQ(pixels.back() & 0xFF, table[0x10]);
}
