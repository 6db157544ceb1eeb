// De-ghosting: ghost blocks, the discs of negative correction, the routine for one exposure and the
// series' orchestration of detection and smoothing jobs.
#include "test_series_fixture.h"

#include "document/deghost.h"
#include "document/jobpool.h"
#include "document/rawdevelopment.h"

#include <atomic>
#include <random>
#include <tuple>

using namespace SeriesTest;

namespace
{
using Map = std::vector<std::int16_t>;

// The expected threshold is 0.14 - 0.03 = 0.11. A block counts as a ghost when its differing share
// reaches that and its uncertain share stays below 65 %, so each case puts one of the two limits
// to the test.
TEST(GhostBlock, DifferingAndUncertainSharesDecide)
{
    // A 10 × 10 block against a reference of zeros: differing pixels are 1, uncertain ones 2.
    const float minError = 0.14f - 0.06f * 0.5f; // global builder at strength 0.5
    const std::tuple<int, int, bool> cases[] = {
        {60, 10, true},  // 60 % differ, 10 % uncertain
        {30, 70, false}, // 70 % uncertain
        {10, 10, false}, // 10 % differ is below 11 %
        {12, 64, true},  // just under 65 % uncertain
    };
    const std::vector<std::uint8_t> reference(100, 0);
    for (const auto& [differ, uncertain, ghost] : cases)
    {
        std::vector<std::uint8_t> bitmap(100, 0);
        // Differing pixels fill the block from the front and uncertain ones from the back. They
        // stay apart as long as the two counts sum to at most 100, a limit the case 30 + 70 just
        // meets.
        for (int i = 0; i < differ; ++i)
            bitmap[static_cast<std::size_t>(i)] = 1;
        for (int i = 0; i < uncertain; ++i)
            bitmap[static_cast<std::size_t>(99 - i)] = 2;
        float share = 0.0f;
        EXPECT_EQ(MP_IsGhostBlock(reference.data(), bitmap.data(), 10, 10, 0, 0, 10, 10, minError, &share),
                  ghost)
            << differ << "/" << uncertain;
        // The share is the differing pixels over the whole block, uncertain ones included in the
        // divisor, and it is reported for rejected blocks too: 30 of 100 gives 0.3 although the
        // verdict is false.
        EXPECT_FLOAT_EQ(share, differ / 100.0f);
    }
}

TEST(GhostDisc, PaintsAClampedParaboloid)
{
    const int w = 40, h = 40;
    // Each call paints one disc into a fresh map holding `start` everywhere, so the discs of
    // different checks never add up.
    auto painted = [&](float x, float y, float radius, float strength, std::int16_t start = 0)
    {
        Map map(static_cast<std::size_t>(w) * h, start);
        MP_PaintGhostDisc(w, h, x, y, map.data(), radius, strength);
        return map;
    };
    auto at = [&](const Map& m, int x, int y) { return m[static_cast<std::size_t>(y) * w + x]; };

    // Radius 0 adds R² - 0 = 0.
    EXPECT_EQ(painted(20, 20, 0, 1.0f), Map(w * h, 0));
    // Strength 1.5 acts as 1: the full value at the centre, nothing at the rim.
    const Map strong = painted(20, 20, 10, 1.5f);
    EXPECT_EQ(at(strong, 20, 20), 32767);
    // The pixel (30, 20) lies exactly one radius from the centre, where R² - d² is 100 - 100 = 0.
    EXPECT_EQ(at(strong, 30, 20), 0);
    EXPECT_GT(at(strong, 25, 20), 0);
    // -30000 and a disc's -32767 are stored as -32767.
    EXPECT_EQ(at(painted(20, 20, 4, -1.0f, -30000), 20, 20), -32767);
    // 30000 + 32767 = 62767 does not fit 16 bits; without the clamp the sum would wrap to a
    // negative correction.
    EXPECT_EQ(at(painted(20, 20, 4, 1.0f, 30000), 20, 20), 32767);

    // Centred 10 px left of the image with radius 20: only its right part is painted.
    const Map left = painted(-10, 20, 20, -1.0f);
    // The rim falls at x = -10 + 20 = 10. Column 9 is 19 px from the centre, which leaves 400 -
    // 361 = 39 of 400, so it is still negative, while column 10 gets 0.
    EXPECT_LT(at(left, 0, 20), 0);
    EXPECT_LT(at(left, 9, 20), 0);
    EXPECT_EQ(at(left, 10, 20), 0);
    EXPECT_EQ(at(left, 11, 20), 0);
    // 21 px out it misses the image altogether.
    EXPECT_EQ(painted(-21, 20, 20, -1.0f), Map(w * h, 0));
    // A null map has to be tolerated; the check is that the call returns at all.
    MP_PaintGhostDisc(w, h, 20, 20, nullptr, 5, 1.0f);
}

// A textured preview, and the same with a bright square (the ghost) at (gx, gy).
std::vector<std::uint16_t> Texture(int w, int h, unsigned seed)
{
    // The seed alone decides the noise, so two calls with the same size and seed give identical
    // pictures. The series tests rely on this to make exposures that differ in nothing but the
    // ghost.
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> image(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The values run from 8000 to 8000 + 6 * 6000 + 1999 = 45999, which fits 16 bits and
            // leaves room on both sides for the ghost's 2000 and 63000.
            const auto v = static_cast<std::uint16_t>(8000 + ((x / 3 + y / 5) % 7) * 6000 + rng() % 2000);
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] = v;
        }
    return image;
}

// Takes the image by value, so the caller's copy stays without a ghost and can serve as the
// master. The square is a checkerboard of 63000 and 2000, both outside the texture's range.
// Nothing is clipped: the caller must keep the square inside the image.
std::vector<std::uint16_t> WithGhost(std::vector<std::uint16_t> image, int w, int gx, int gy, int size)
{
    for (int y = gy; y < gy + size; ++y)
        for (int x = gx; x < gx + size; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>((x + y) % 2 ? 63000 : 2000);
    return image;
}

// The settings these tests touch are global to the program, so each test starts from fixed values
// instead of what an earlier one left behind.
class DeGhostRoutine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_scaling = MP_UI_GetSeriesScaling();
        // Matches the sizes used below, where the preview has half the width and height of the
        // full image.
        MP_UI_SetSeriesScaling(0.5f);
        MP_UI_SetDeGhostLocal(0);
        MP_UI_SetAlignPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetSeriesScaling(m_scaling);
        MP_UI_SetAlignPanoramaMode(0);
    }
    float m_scaling = 1.0f;
};

TEST_F(DeGhostRoutine, AGhostGetsNegativeCorrectionAtBothSizes)
{
    const int w = 200, h = 100;
    const auto master = Texture(w, h, 1);
    std::vector<std::uint8_t> reference(static_cast<std::size_t>(w) * h);
    MP_BuildGhostMTB(master.data(), reference.data(), w, h, nullptr, nullptr);
    for (const int local : {0, 1})
    {
        MP_UI_SetDeGhostLocal(local);
        // The reference must come from the same kind of builder as the routine uses on the
        // exposure, so the local round replaces the global bitmap before detecting.
        if (local) MP_BuildGhostMTBLocal(master.data(), reference.data(), w, h, nullptr, nullptr);
        Map preview(static_cast<std::size_t>(w) * h, 0), full(static_cast<std::size_t>(4) * w * h, 0);
        const auto exposure = WithGhost(master, w, 96, 48, 32);
        EXPECT_EQ(MP_DeGhost(w, h, 2 * w, 2 * h, exposure.data(), reference.data(), preview.data(),
                             full.data(), 0.5f),
                  1);
        // The ghost covers x 96 to 127 and y 48 to 79, so (112, 64) is its middle. In the map of
        // twice the size that point is (224, 128).
        EXPECT_LT(preview[static_cast<std::size_t>(64) * w + 112], 0) << local;
        EXPECT_LT(full[static_cast<std::size_t>(128) * 2 * w + 224], 0) << local;
        EXPECT_EQ(preview[0], 0);

        // The master against itself finds nothing.
        Map untouched(preview.size(), 0);
        // The full-size map is optional: null is passed here, and the result 0 says that no ghost
        // was found.
        EXPECT_EQ(
            MP_DeGhost(w, h, 2 * w, 2 * h, master.data(), reference.data(), untouched.data(), nullptr, 0.5f),
            0);
        EXPECT_EQ(untouched, Map(preview.size(), 0));
    }
}

TEST_F(DeGhostRoutine, TooDarkAnExposureIsLeftAlone)
{
    const int w = 64, h = 32;
    const std::vector<std::uint16_t> black(static_cast<std::size_t>(w) * h * 3, 0);
    std::vector<std::uint8_t> reference(static_cast<std::size_t>(w) * h, 1);
    Map map(static_cast<std::size_t>(w) * h, 0);
    EXPECT_EQ(MP_DeGhost(w, h, w, h, black.data(), reference.data(), map.data(), nullptr, 1.0f), 0);
    EXPECT_EQ(map, Map(map.size(), 0));
}

TEST_F(DeGhostRoutine, PanoramaPaintsAcrossTheOtherEdge)
{
    const int w = 200, h = 100;
    const auto master = Texture(w, h, 2);
    std::vector<std::uint8_t> reference(static_cast<std::size_t>(w) * h);
    MP_BuildGhostMTB(master.data(), reference.data(), w, h, nullptr, nullptr);
    // The ghost touches the left edge at rows 32 to 63, so its disc reaches past column 0. In
    // panorama mode that part comes back in at the right edge.
    const auto exposure = WithGhost(master, w, 0, 32, 32);
    for (const int panorama : {0, 1})
    {
        MP_UI_SetAlignPanoramaMode(panorama);
        Map preview(static_cast<std::size_t>(w) * h, 0), full(static_cast<std::size_t>(4) * w * h, 0);
        ASSERT_EQ(MP_DeGhost(w, h, 2 * w, 2 * h, exposure.data(), reference.data(), preview.data(),
                             full.data(), 1.0f),
                  1);
        // Row 48 is the middle of the ghost's height and w - 1 the last column; it must be
        // negative with panorama on and not without it. The next check reads the same spot at
        // double size, row 96 and column 399.
        EXPECT_EQ(preview[static_cast<std::size_t>(48) * w + w - 1] < 0, panorama == 1);
        EXPECT_EQ(full[static_cast<std::size_t>(96) * 2 * w + 2 * w - 1] < 0, panorama == 1);
    }
}

// ---- the series ----

std::atomic<int> g_detections{0};
// Atomic because several jobs may count at the same time.
std::atomic<int> g_smoothings{0};
// The counting routines below are lambdas without captures, so they reach the routines they
// replace through these globals.
JobRoutine g_realDetect = nullptr;
JobRoutine g_realSmooth = nullptr;

// Stands in for the program's raw settings. `values` can be changed by a test after it is
// installed, as each call returns its current state.
struct SRawValues : IRawDevelopmentSettings
{
    SRawDevelopmentValues Values() const override { return values; }
    SRawDevelopmentValues values;
};

// Puts counting wrappers around the detection job (10) and the smoothing job (9). The wrappers
// still run the real routines, so a test can check both how many jobs ran and what they did to the
// maps.
class SeriesDeGhost : public SeriesFixture
{
protected:
    void SetUp() override
    {
        SeriesFixture::SetUp();
        g_realDetect = SetJobRoutine(10,
                                     [](CAlignmentThread& job)
                                     {
                                         ++g_detections;
                                         g_realDetect(job);
                                     });
        g_realSmooth = SetJobRoutine(9,
                                     [](CAlignmentThread& job)
                                     {
                                         ++g_smoothings;
                                         g_realSmooth(job);
                                     });
        m_oldRaw = SetRawDevelopmentSettings(&m_raw);
        m_raw.values.deGhostLocal = false;
        // The counters outlive a test, so they start from zero here.
        g_detections = 0;
        g_smoothings = 0;
        m_scaling = MP_UI_GetSeriesScaling();
    }
    void TearDown() override
    {
        SetJobRoutine(10, g_realDetect);
        SetJobRoutine(9, g_realSmooth);
        // The installed settings are a member of this fixture and must be taken out before it is
        // destroyed.
        SetRawDevelopmentSettings(m_oldRaw);
        MP_UI_SetSeriesScaling(m_scaling);
        MP_UI_SetParallelJobs(1);
        SeriesFixture::TearDown();
    }

    // Master and two exposures of 240 × 160 with previews of half the size; exposure 1 shows a ghost.
    std::vector<CExposure*> MakeSeries(CExposureSeries& series)
    {
        std::vector<CExposure*> list;
        for (int i = 0; i < 3; ++i)
        {
            auto* e = new CExposure;
            // The sizes have to be set before AllocateBuffers, which is given none of its own.
            e->m_iWidth = 240;
            e->m_iHeight = 160;
            e->m_iPreviewWidth = 120;
            e->m_iPreviewHeight = 80;
            EXPECT_TRUE(e->AllocateBuffers());
            const auto full = Texture(240, 160, 3);
            // The ghost is in the preview alone; all three full-size images are equal. A
            // correction in the full-size map therefore has to come from what was detected in the
            // preview.
            const auto preview =
                i == 1 ? WithGhost(Texture(120, 80, 4), 120, 40, 24, 24) : Texture(120, 80, 4);
            std::copy(full.begin(), full.end(), e->m_pImage);
            std::copy(preview.begin(), preview.end(), e->m_pPreviewImage);
            e->ClearCorrectionMaps();
            e->m_sFileName = QString("IMG_%1.tif").arg(i);
            series.AppendExposure(e);
            list.push_back(e);
        }
        series.SetSize(240, 160, 120, 80);
        series.SetMaster(list[0]);
        MP_UI_SetSeriesScaling(0.5f);
        return list;
    }

    SRawValues m_raw;
    float m_scaling = 1.0f;

private:
    IRawDevelopmentSettings* m_oldRaw = nullptr;
};

// A copy, so it remains valid after the series is gone. The length is fixed to the 120 × 80
// previews of MakeSeries.
Map PreviewMap(const CExposure* e)
{
    return Map(e->m_pPreviewCorrectionMap, e->m_pPreviewCorrectionMap + 120 * 80);
}

TEST_F(SeriesDeGhost, OnlyTheGhostedExposureIsCorrectedAndSmoothed)
{
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series);
    series.DeGhost(0.5f);
    // The master is the reference and is not examined itself, which leaves exposures 1 and 2.
    EXPECT_EQ(g_detections, 2);
    // Only exposure 1 had a ghost: one smoothing job per size.
    EXPECT_EQ(g_smoothings, 2);
    // The ghost at (40, 24) with side 24 has its middle at (52, 36), which is (104, 72) at full
    // size.
    EXPECT_LT(list[1]->m_pPreviewCorrectionMap[36 * 120 + 52], 0);
    EXPECT_LT(list[1]->m_pCorrectionMap[72 * 240 + 104], 0);
    EXPECT_EQ(PreviewMap(list[2]), Map(120 * 80, 0));
    EXPECT_EQ(PreviewMap(list[0]), Map(120 * 80, 0));
    EXPECT_TRUE(Logged(8, "Glätte Geisterbildbereiche", 0));

    series.ClearDeGhostMaps();
    EXPECT_EQ(PreviewMap(list[1]), Map(120 * 80, 0));
    EXPECT_TRUE(std::all_of(list[1]->m_pCorrectionMap, list[1]->m_pCorrectionMap + 240 * 160,
                            [](std::int16_t v) { return v == 0; }));
}

TEST_F(SeriesDeGhost, WithoutAMasterOrWithTheMasterAloneNothingRuns)
{
    {
        CExposureSeries series;
        std::vector<CExposure*> list = MakeSeries(series);
        // Exposure 1 still carries its ghost, so the zero count comes from the missing master and
        // not from a lack of differences.
        list[0]->m_bMaster = false;
        series.DeGhost(1.0f);
        EXPECT_EQ(g_detections, 0);
        EXPECT_EQ(PreviewMap(list[1]), Map(120 * 80, 0));
    }
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series);
    // Synthetic exposures are passed over, so the master is left with nothing to compare.
    list[1]->m_bSynthetic = true;
    list[2]->m_bSynthetic = true;
    series.DeGhost(1.0f);
    EXPECT_EQ(g_detections, 0);
    EXPECT_EQ(g_smoothings, 0);
}

TEST_F(SeriesDeGhost, OneJobAtATimeGivesTheSameMaps)
{
    Map maps[2];
    for (const int parallel : {1, 0})
    {
        MP_UI_SetParallelJobs(parallel);
        CExposureSeries series;
        std::vector<CExposure*> list = MakeSeries(series);
        // Both exposures carry a ghost, so two jobs can run side by side.
        const auto ghost = WithGhost(Texture(120, 80, 4), 120, 70, 40, 20);
        std::copy(ghost.begin(), ghost.end(), list[2]->m_pPreviewImage);
        series.DeGhost(0.8f);
        // The setting doubles as the index. Each entry joins exposure 1's preview map and exposure
        // 2's full-size map, 9600 + 38400 values, so one comparison covers both exposures and both
        // sizes.
        maps[parallel] = PreviewMap(list[1]);
        maps[parallel].insert(maps[parallel].end(), list[2]->m_pCorrectionMap,
                              list[2]->m_pCorrectionMap + 240 * 160);
    }
    EXPECT_EQ(maps[0], maps[1]);
}
} // namespace
