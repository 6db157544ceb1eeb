/*
 * Checks the opacity mix of two RGB48 images and the summing of frames against exact integers,
 * with the rows shared among several threads. Each mix case fills both images with one value, so a
 * single expected number covers every sample, and the result replaces the processed image. The
 * thread count outlives a test, so it is set back to 1 afterwards.
 */
#include "engine/core/settings.h"
#include "engine/image/blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
struct BlendCase
{
    float opacity;
    std::uint16_t unprocessed;
    std::uint16_t processed;
    // A + ((B - A) * k >> 13) with k = opacity * 8192, clamped to 0..65535; 30000 and 31000 at
    // opacity 2 give 30000 + (1000 * 16384 >> 13) = 32000.
    std::uint16_t expected;
};

class BlendRGB48 : public ::testing::TestWithParam<BlendCase>
{
protected:
    // Runs even when a failed ASSERT_EQ leaves the test body early.
    void TearDown() override { MP_SetThreadCount(1); }
};
} // namespace

TEST_P(BlendRGB48, EverySampleOfEveryStripeFollowsTheFixedPointMix)
{
    const BlendCase c = GetParam();
    MP_SetThreadCount(3);
    const int width = 4;
    // Seven rows do not divide evenly among three threads.
    const int height = 7;
    const std::vector<std::uint16_t> source(width * height * 3, c.unprocessed);
    std::vector<std::uint16_t> image(width * height * 3, c.processed);
    MP_MT_BlendRGB48(source.data(), image.data(), width, height, c.opacity);
    for (std::uint16_t v : image)
        ASSERT_EQ(v, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendRGB48,
    ::testing::Values(BlendCase{1.0f, 1234, 50000, 50000}, // processed image unchanged
                      BlendCase{0.0f, 1234, 50000, 1234},  // unprocessed image exactly
                      BlendCase{2.0f, 1000, 40000, 65535}, // 2B - A clamps high
                      BlendCase{2.0f, 40000, 1000, 0},     // and low
                      BlendCase{0.5f, 0, 3, 1},            // 12288 >> 13
                      BlendCase{0.5f, 3, 0, 1},            // -12288 >> 13 = -2: rounds down
                      // Opacities outside the look's 0..2 are held to it, NaN counts as 0.
                      BlendCase{-1.0f, 1234, 50000, 1234}, BlendCase{7.5f, 1000, 40000, 65535},
                      BlendCase{7.5f, 30000, 31000, 32000},
                      BlendCase{std::numeric_limits<float>::quiet_NaN(), 1234, 50000, 1234},
                      BlendCase{std::numeric_limits<float>::infinity(), 30000, 31000, 32000}));

TEST(AccumulateRGB48, SumsFramesExactlyOnEveryThreadCount)
{
    const int width = 3;
    const int height = 5;
    std::vector<std::uint16_t> frame(width * height * 3);
    // The 45 samples fall from 65535 to 21535 without wrapping and all differ, so a misplaced one
    // shows.
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint16_t>(65535 - i * 1000);
    // Eight threads outnumber the five rows.
    for (int threads : {1, 4, 8})
    {
        MP_SetThreadCount(threads);
        std::vector<std::int32_t> sum(frame.size(), 0);
        EXPECT_EQ(MP_MT_AccumulateRGB48(width, height, sum.data(), frame.data()), 0);
        // The second call must add to the first's sums; 2 * 65535 = 131070 no longer fits 16 bits.
        EXPECT_EQ(MP_MT_AccumulateRGB48(width, height, sum.data(), frame.data()), 0);
        for (std::size_t i = 0; i < frame.size(); ++i)
            ASSERT_EQ(sum[i], 2 * frame[i]) << "threads " << threads << " sample " << i;
    }
    MP_SetThreadCount(1);
}
