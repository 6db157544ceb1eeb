// Geometry of the whole series: crops refused before any job, buffers kept when memory is short,
// and the turns as the exposures' own jobs carry them out.
#include "test_series_fixture.h"

#include "document/jobpool.h"
#include "document/seriesmainwindow.h"
#include "engine/core/defs.h"
#include "preview_mode.h"

#include <atomic>
#include <tuple>
#include <utility>
#include <vector>

using namespace SeriesTest;

namespace
{
// Atomic because job routines may run on pool threads while the test reads the counters.
std::atomic<int> g_cropJobs{0};
std::atomic<int> g_lastRight{0};

// Takes the place of the real crop routine and cuts nothing, so in these tests the exposure's own
// pixels and sizes stay as they were.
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
        // Both job numbers get the same counter, so a crop is counted whichever of the two it runs
        // as. The former routines are kept for TearDown, since the table of routines outlives the
        // test.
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
    // Left, top, right, bottom, with right and bottom exclusive. The first four each pass one edge
    // of the 60 × 40 image by a single pixel; the fifth has no width (30 to 30) and the last has
    // its bottom above its top.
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

    // A valid crop after the refusals: 50 - 10 = 40 wide and 35 - 5 = 30 high, with one job for
    // the one exposure. The preview size must follow from the new full size.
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
        // Gives the series its working image first, so that there are buffers whose addresses can
        // be compared after the failed crop.
        ASSERT_TRUE(series.CalcHDR(true, true));
    }
    // The series claims a size no memory holds; its crop cannot get new buffers.
    std::uint16_t* image = series.m_pImage;
    std::uint16_t* preview = series.m_pPreviewImage;
    series.m_iWidth = 10000000;
    series.m_iHeight = 10000000;
    // The rectangle lies inside the claimed size and is one row shorter, so it passes the range
    // check and fails on memory: about 10^14 pixels of six bytes each.
    EXPECT_EQ(series.Resize(0, 0, 10000000, 9999999, true), MP_OUTOFMEMORY);
    EXPECT_EQ(g_cropJobs, 0);
    EXPECT_EQ(series.m_pImage, image);
    EXPECT_EQ(series.m_pPreviewImage, preview);
    EXPECT_EQ(series.m_iWidth, 10000000);
    EXPECT_EQ(series.m_iHeight, 10000000);
    // The sizes match the real buffers again before the series is destroyed.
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
    // The series code now holds a pointer to a local object, so it has to be cleared before this
    // function returns.
    SetSeriesMainWindow(&window);
    // These settings are global; they are kept here and written back at the end so later tests see
    // the values they expect.
    const int oldMode = MP_UI_GetPreviewSizeMode();
    const float oldSize = MP_UI_GetPreviewSize();
    const float oldScaling = MP_UI_GetSeriesScaling();
    // mode, preview megapixels (689 × 919 at mode 1; 344 × 459 raised to 0.3 at mode 2)
    for (const auto& [mode, megapixels] : {std::pair{1, 0.633191f}, std::pair{2, 0.3f}})
    {
        MP_UI_SetPreviewSizeMode(mode);
        CExposureSeries series;
        // No exposure is needed. The 1 × 1 preview is a size that RebuildPreviews has to replace.
        series.SetSize(4000, 3000, 1, 1);
        series.RebuildPreviews();
        // 689 × 919 = 633191 pixels, which is 0.633191 megapixels. At mode 2, 344 × 459 = 157896
        // pixels would be about 0.158, so the lower limit of 0.3 applies.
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

namespace
{
using SeriesTurns = SeriesFixture;

// A real copy of the samples, since the turns rewrite the exposure's buffers and a kept pointer
// would show the new content.
std::vector<std::uint16_t> Copy(const std::uint16_t* p, int samples)
{
    return std::vector<std::uint16_t>(p, p + samples);
}

// This fixture installs no crop counter, so the exposures' real jobs run and move pixels.
TEST_F(SeriesTurns, TurnsAndCropsReachEveryExposureAndTheSeriesSizes)
{
    CExposureSeries series;
    CExposure* e = AddExposure(series, 600, 400, 4, 0.4f);
    series.UpdateMaster();
    const int pw = series.m_iPreviewWidth;
    const int ph = series.m_iPreviewHeight;
    // With equal sides, swapped preview sizes would go unnoticed.
    ASSERT_NE(pw, ph);
    const auto image = Copy(e->m_pImage, 600 * 400 * 3);
    const auto preview = Copy(e->m_pPreviewImage, pw * ph * 3);
    const std::vector<std::int16_t> map(e->m_pCorrectionMap, e->m_pCorrectionMap + 600 * 400);
    // Reads the exposure's pointers afresh at each call, so it still works after a turn has
    // replaced the buffers. Both the pixels and the series' sizes must be back at their first
    // state.
    const auto unchanged = [&]
    {
        return Copy(e->m_pImage, 600 * 400 * 3) == image &&
               Copy(e->m_pPreviewImage, pw * ph * 3) == preview &&
               std::equal(map.begin(), map.end(), e->m_pCorrectionMap) && series.m_iWidth == 600 &&
               series.m_iHeight == 400 && series.m_iPreviewWidth == pw && series.m_iPreviewHeight == ph;
    };

    EXPECT_EQ(series.RotateLeft(), 0);
    EXPECT_EQ(series.m_iWidth, 400);
    EXPECT_EQ(series.m_iHeight, 600);
    EXPECT_EQ(series.m_iPreviewWidth, ph);
    EXPECT_EQ(series.m_iPreviewHeight, pw);
    EXPECT_EQ(e->m_iWidth, 400);
    EXPECT_EQ(e->m_iPreviewWidth, ph);
    // The top left pixel is the former top right one.
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 3, image.begin() + 599 * 3));
    // Three more quarter turns complete the circle, so every sample has to be back in place.
    for (int i = 0; i < 3; ++i)
        series.RotateLeft();
    EXPECT_TRUE(unchanged());

    series.RotateRight();
    series.RotateLeft();
    EXPECT_TRUE(unchanged());
    series.Mirror();
    // Mirroring swaps left and right: the first pixel comes from column 599 of the top row.
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 3, image.begin() + 599 * 3));
    series.Mirror();
    series.Flip();
    // Flipping swaps top and bottom: the first pixel comes from the start of row 399, at sample
    // 399 × 600 × 3 = 718200.
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 3, image.begin() + 399 * 600 * 3));
    series.Flip();
    EXPECT_TRUE(unchanged());

    // A crop to the whole image changes no pixel.
    EXPECT_EQ(series.Resize(0, 0, 600, 400, true), 0);
    EXPECT_TRUE(Copy(e->m_pImage, 600 * 400 * 3) == image);

    // The working image follows the turned series.
    series.RotateLeft();
    {
        PreviewModeScope mode(false);
        ASSERT_TRUE(series.CalcHDR(true, true));
    }
    // With a single exposure the working image equals that exposure sample for sample, so any
    // leftover from before the turn would show.
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 400 * 600 * 3, series.m_pImage));

    // The series is 400 × 600 after the left turn, so a bottom edge of 550 is inside; against the
    // unturned height of 400 it would be refused. The result is 300 - 100 = 200 by 550 - 50 = 500.
    EXPECT_EQ(series.Resize(100, 50, 300, 550, true), 0);
    EXPECT_EQ(e->m_iWidth, 200);
    EXPECT_EQ(e->m_iHeight, 500);
    int cw = 0, ch = 0;
    PreviewSize(200, 500, cw, ch);
    EXPECT_EQ(series.m_iPreviewWidth, cw);
    EXPECT_EQ(series.m_iPreviewHeight, ch);
    EXPECT_EQ(e->m_iPreviewWidth, cw);
    EXPECT_EQ(e->m_iPreviewHeight, ch);
    {
        PreviewModeScope mode(false);
        ASSERT_TRUE(series.CalcHDR(true, true));
    }
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 200 * 500 * 3, series.m_pImage));
}
} // namespace

namespace
{
TEST_F(SeriesTurns, PreviewsThatCannotGrowKeepTheSeriesAtItsOldPreviewSize)
{
    CExposureSeries series;
    CExposure* e = AddExposure(series, 60, 40, 6, 0.4f);
    const int pw = series.m_iPreviewWidth;
    const int ph = series.m_iPreviewHeight;
    std::uint16_t* preview = e->m_pPreviewImage;
    // A preview of the whole of an enormous image cannot be allocated.
    delete[] e->m_pImage;
    // Nulled after the delete so that nothing frees or reads the old buffer again.
    e->m_pImage = nullptr;
    e->m_iWidth = e->m_iHeight = 10000000;
    series.m_iWidth = series.m_iHeight = 10000000;
    const float oldSize = MP_UI_GetPreviewSize();
    // 10^9 megapixels are 10^15 pixels, more than the image's 10^14, so the preview would have to
    // be as large as the image itself.
    MP_UI_SetPreviewSize(1.0e9f);
    series.ResizePreviewBuffers();
    MP_UI_SetPreviewSize(oldSize);
    // The same address means the old preview was kept until new memory was certain, instead of
    // being freed first.
    EXPECT_EQ(e->m_pPreviewImage, preview);
    EXPECT_EQ(e->m_iPreviewWidth, pw);
    EXPECT_EQ(series.m_iPreviewWidth, pw);
    EXPECT_EQ(series.m_iPreviewHeight, ph);
}
} // namespace

namespace
{
TEST_F(SeriesTurns, AnExposureThatCannotTurnKeepsTheSeriesSizes)
{
    CExposureSeries series;
    CExposure* e = AddExposure(series, 60, 40, 6, 0.4f);
    // The scratch copy of an enormous image cannot be allocated.
    delete[] e->m_pImage;
    e->m_pImage = nullptr;
    // Width and height differ so that swapped sizes would be noticed after the failed turn.
    e->m_iWidth = series.m_iWidth = 10000000;
    e->m_iHeight = series.m_iHeight = 20000000;
    const int pw = series.m_iPreviewWidth;
    const int ph = series.m_iPreviewHeight;
    // A turn would swap the sizes and a mirroring would not; both must report the lack of memory
    // and leave sizes alone.
    EXPECT_EQ(series.RotateLeft(), MP_OUTOFMEMORY);
    EXPECT_EQ(series.Mirror(), MP_OUTOFMEMORY);
    EXPECT_EQ(e->m_iWidth, 10000000);
    EXPECT_EQ(series.m_iWidth, 10000000);
    EXPECT_EQ(series.m_iHeight, 20000000);
    EXPECT_EQ(series.m_iPreviewWidth, pw);
    EXPECT_EQ(series.m_iPreviewHeight, ph);
}
} // namespace
