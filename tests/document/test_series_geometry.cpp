// Geometry of the whole series: crops refused before any job, buffers kept when memory is short,
// and the turns as the exposures' own jobs carry them out.
#include "test_series_fixture.h"

#include "document/jobpool.h"
#include "document/seriesmainwindow.h"
#include "engine/mp_defs.h"
#include "preview_mode.h"

#include <atomic>
#include <tuple>
#include <utility>

using namespace SeriesTest;

namespace
{
std::atomic<int> g_cropJobs{0};
std::atomic<int> g_lastRight{0};

void CountCrop(CAlignmentThread& job)
{
    ++g_cropJobs;
    g_lastRight = job.m_iRight;
}

class SeriesGeometry : public SeriesFixture
{
protected:
    void SetUp() override
    {
        SeriesFixture::SetUp();
        m_old4 = SetJobRoutine(4, &CountCrop);
        m_old28 = SetJobRoutine(28, &CountCrop);
        g_cropJobs = 0;
    }
    void TearDown() override
    {
        SetJobRoutine(4, m_old4);
        SetJobRoutine(28, m_old28);
        SeriesFixture::TearDown();
    }

private:
    JobRoutine m_old4 = nullptr;
    JobRoutine m_old28 = nullptr;
};

TEST_F(SeriesGeometry, ResizeRefusesRectanglesOutsideTheImageBeforeAnyJob)
{
    CExposureSeries series;
    AddExposure(series, 60, 40, 1, 0.4f);
    const std::tuple<int, int, int, int> outside[] = {
        {-1, 0, 60, 40}, {0, -1, 60, 40}, {0, 0, 61, 40}, {0, 0, 60, 41}, {30, 0, 30, 40}, {0, 20, 60, 10},
    };
    for (const auto& [l, t, r, b] : outside)
    {
        EXPECT_EQ(series.Resize(l, t, r, b, true), MP_NORESOLUTION) << l << "," << t << "," << r << "," << b;
        EXPECT_EQ(series.m_iWidth, 60);
        EXPECT_EQ(series.m_iHeight, 40);
    }
    EXPECT_EQ(g_cropJobs, 0);

    EXPECT_EQ(series.Resize(10, 5, 50, 35, false), 0);
    EXPECT_EQ(g_cropJobs, 1);
    EXPECT_EQ(g_lastRight, 50);
    EXPECT_EQ(series.m_iWidth, 40);
    EXPECT_EQ(series.m_iHeight, 30);
    int pw = 0, ph = 0;
    PreviewSize(40, 30, pw, ph);
    EXPECT_EQ(series.m_iPreviewWidth, pw);
    EXPECT_EQ(series.m_iPreviewHeight, ph);
}

TEST_F(SeriesGeometry, ResizeWithoutMemoryKeepsTheOldBuffersAndSizes)
{
    CExposureSeries series;
    AddExposure(series, 60, 40, 1, 0.4f);
    series.UpdateMaster();
    {
        PreviewModeScope mode(false);
        ASSERT_TRUE(series.CalcHDR(true, true));
    }
    // The series claims a size no memory holds; its crop cannot get new buffers.
    std::uint16_t* image = series.m_pImage;
    std::uint16_t* preview = series.m_pPreviewImage;
    series.m_iWidth = 10000000;
    series.m_iHeight = 10000000;
    EXPECT_EQ(series.Resize(0, 0, 10000000, 9999999, true), MP_OUTOFMEMORY);
    EXPECT_EQ(g_cropJobs, 0);
    EXPECT_EQ(series.m_pImage, image);
    EXPECT_EQ(series.m_pPreviewImage, preview);
    EXPECT_EQ(series.m_iWidth, 10000000);
    EXPECT_EQ(series.m_iHeight, 10000000);
    series.m_iWidth = 60;
    series.m_iHeight = 40;
}
} // namespace

namespace
{
TEST_F(SeriesGeometry, FitToViewSetsThePreviewMegapixelsFromTheImageView)
{
    struct Window : ISeriesMainWindow
    {
        QSize imageViewSize() const override { return QSize(1000, 700); }
    } window;
    SetSeriesMainWindow(&window);
    const int oldMode = MP_UI_GetPreviewSizeMode();
    const float oldSize = MP_UI_GetPreviewSize();
    const float oldScaling = MP_UI_GetSeriesScaling();
    // mode, preview megapixels (689 × 919 at mode 1; 344 × 459 raised to 0.3 at mode 2)
    for (const auto& [mode, megapixels] : {std::pair{1, 0.633191f}, std::pair{2, 0.3f}})
    {
        MP_UI_SetPreviewSizeMode(mode);
        CExposureSeries series;
        series.SetSize(4000, 3000, 1, 1);
        series.RebuildPreviews();
        EXPECT_NEAR(MP_UI_GetPreviewSize(), megapixels, 1e-6f) << mode;
        int pw = 0, ph = 0;
        PreviewSize(4000, 3000, pw, ph);
        EXPECT_EQ(series.m_iPreviewWidth, pw);
        EXPECT_EQ(series.m_iPreviewHeight, ph);
    }
    MP_UI_SetPreviewSizeMode(oldMode);
    MP_UI_SetPreviewSize(oldSize);
    MP_UI_SetSeriesScaling(oldScaling);
    SetSeriesMainWindow(nullptr);
}
} // namespace
