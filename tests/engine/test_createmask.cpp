/*
 * Picks colours by position from a synthetic picture of flat bands and checks the resulting masks
 * sample by sample. Bands that share a colour direction but not a brightness tell the two pick
 * modes apart. Both modes go through one cached buffer that outlives a call, so the fixture
 * releases it after each test. The last test leaves masks aside and checks the averaging window at
 * an image border.
 */
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/masks/createmask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Plane = std::vector<std::uint16_t>;

// Four vertical bands of 16 columns: red, a darker red, grey, black.
Plane Bands()
{
    // Darker red is exactly half of red in every channel, so the two differ in brightness only;
    // grey and black each have three equal channels.
    const std::uint16_t colours[4][3] = {
        {50000, 10000, 10000}, {25000, 5000, 5000}, {30000, 30000, 30000}, {0, 0, 0}};
    Plane image(64 * 16 * 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                image[(y * 64 + x) * 3 + c] = colours[x / 16][c];
    return image;
}

class CreateMask : public ::testing::Test
{
protected:
    // A colour cache left by an earlier test of the same size would be reused, and the build count
    // of three below would then depend on test order.
    void TearDown() override { MP_UI_ReleaseCreateMaskBuffer(); }
};
} // namespace

TEST_F(CreateMask, ColourPickFollowsTheDirectionNotTheBrightness)
{
    const Plane image = Bands();
    // The filler 7 shows that a pick without merge writes its zeros too, instead of leaving old
    // samples.
    Plane mask(64 * 16, 7);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 7, 8, 64, 16, mask.data(), image.data(), 0.5f), 0);
    EXPECT_EQ(mask[8 * 64 + 7], 65535);
    EXPECT_GT(mask[8 * 64 + 24], 60000); // darker red: nearly the same direction
    EXPECT_EQ(mask[8 * 64 + 40], 0);
    // Grey and black share one direction: a pick on grey takes black too.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 40, 8, 64, 16, mask.data(), image.data(), 0.2f), 0);
    EXPECT_EQ(mask[8 * 64 + 40], 65535);
    EXPECT_GT(mask[8 * 64 + 56], 50000);
    EXPECT_EQ(mask[8 * 64 + 7], 0);
}

TEST_F(CreateMask, ToleranceZeroKeepsOnlyTheExactValueAndMergeKeepsTheLarger)
{
    const Plane image = Bands();
    Plane mask(64 * 16, 1234);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 0, 7, 8, 64, 16, mask.data(), image.data(), 0.0f), 0);
    EXPECT_EQ(mask[8 * 64 + 7], 65535);
    EXPECT_EQ(mask[8 * 64 + 24], 0);

    Plane merged(64 * 16, 1234);
    // Merging takes the larger of old and new: 65535 beats 1234 on the red band, 1234 beats 0 on
    // the darker one.
    ASSERT_EQ(MP_UI_CreateMaskAtPos(0, 1, 7, 8, 64, 16, merged.data(), image.data(), 0.0f), 0);
    EXPECT_EQ(merged[8 * 64 + 7], 65535);
    EXPECT_EQ(merged[8 * 64 + 24], 1234);
}

TEST_F(CreateMask, CacheIsKeptPerSizeAndMode)
{
    const Plane image = Bands();
    Plane mask(64 * 16);
    testing::internal::CaptureStdout();
    MP_UI_SetVerbose(1);
    MP_UI_CreateMaskAtPos(1, 0, 7, 8, 64, 16, mask.data(), image.data(), 0.5f);
    const std::uint16_t* colour = MP_GetCreateMaskCache().data;
    MP_UI_CreateMaskAtPos(1, 0, 40, 8, 64, 16, mask.data(), image.data(), 0.5f);
    EXPECT_EQ(MP_GetCreateMaskCache().data, colour);
    MP_UI_CreateMaskAtPos(0, 0, 7, 8, 64, 16, mask.data(), image.data(), 0.5f);
    EXPECT_EQ(MP_GetCreateMaskCache().mode, 0);
    MP_UI_CreateMaskAtPos(1, 0, 7, 8, 64, 16, mask.data(), image.data(), 0.5f);
    MP_UI_SetVerbose(0);
    const std::string log = testing::internal::GetCapturedStdout();
    std::size_t builds = 0;
    // Stepping one past each hit is needed, or find would return the same position forever.
    for (std::size_t at = 0; (at = log.find("AllocCreateMaskBuffer - Blursize: 2", at)) != std::string::npos;
         ++at)
        ++builds;
    EXPECT_EQ(builds, 3u); // the first colour pick and both switches
    EXPECT_EQ(MP_GetCreateMaskCache().mode, 1);

    // Kind 2 touches neither the mask nor the cache.
    const Plane before = mask;
    const std::uint16_t* cache = MP_GetCreateMaskCache().data;
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 7, 8, 64, 16, mask.data(), image.data(), 0.5f), -99);
    EXPECT_EQ(mask, before);
    EXPECT_EQ(MP_GetCreateMaskCache().data, cache);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 7, 8, 64, 16, nullptr, image.data(), 0.5f), -2);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 7, 8, 64, 16, mask.data(), nullptr, 0.5f), -2);
}

TEST_F(CreateMask, AverageWindowRepeatsTheBorder)
{
    // 3 x 1 image: values 0, 300, 600 in red; the 7 x 7 window at the left edge sees column 0 four
    // times, then 300 once and 600 twice per row.
    const Plane image = {0, 1, 2, 300, 1, 2, 600, 1, 2};
    int r = -1, g = -1, b = -1;
    MP_AverageRGB48Window(0, 0, 3, 1, image.data(), 3, &r, &g, &b);
    // Offsets -3 to 3 clamp to columns 0, 0, 0, 0, 1, 2, 2, and the single row repeats seven
    // times: 7 x 1500 / 49 gives 214 after truncation.
    EXPECT_EQ(r, (300 + 2 * 600) / 7);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(b, 2);
    MP_AverageRGB48Window(0, 0, 3, 1, nullptr, 3, &r, nullptr, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 0);
}
