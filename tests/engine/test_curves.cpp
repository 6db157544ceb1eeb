/*
 * Runs tone-curve, copy, scaling and rotation routines on small synthetic images and compares the
 * results with values worked out by hand or by a per-sample formula. Gamma, clipping view and
 * thread count are engine settings that persist between calls, so the fixture starts each test
 * from the defaults and the tests set them before the calls they affect. Several cases repeat the
 * same work at different thread counts, since the result must not depend on how it is shared out.
 */
#include "engine/core/settings.h"
#include "engine/image/curves.h"
#include "engine/image/resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
using Buffer = std::vector<std::uint16_t>;

class Curves : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetSettingDefaults(); }
    void TearDown() override
    {
        MP_UI_SetShowClipping(0);
        MP_SetThreadCount(1);
    }
};

// Sends one pixel through the scaler as a 1 x 1 image and returns it packed as alpha, red, green,
// blue from the top byte down.
std::uint32_t Display(std::uint16_t r, std::uint16_t g, std::uint16_t b, int applyGamma)
{
    const Buffer px = {r, g, b};
    std::uint32_t out = 0;
    MP_ScaleToDisplay(1, 1, 1, 1, 1, 0, 0, 1, 1, px.data(), &out, applyGamma);
    return out;
}
} // namespace

TEST_F(Curves, SplineThroughTwoPointsIsTheLine)
{
    const float xs[] = {0.0f, 1.0f}, ys[] = {0.2f, 0.8f};
    std::vector<float> table(11 + 1, -5.0f);
    MP_CubicSpline(0.0f, 1.0f, 10, table.data(), 2, xs, ys);
    for (int k = 0; k <= 10; ++k)
        EXPECT_NEAR(0.2f + 0.06f * k, table[k], 1e-5) << k;
    EXPECT_EQ(-5.0f, table[11]); // count + 1 entries, no more
}

TEST_F(Curves, SplineFillsAFullToneTableAndNeverGoesNegative)
{
    float xs[10], ys[10];
    for (int i = 0; i < 10; ++i)
    {
        xs[i] = i / 9.0f;
        ys[i] = xs[i] * xs[i];
    }
    // 65536 entries, one for each 16-bit level, plus a guard that must keep its -5.
    std::vector<float> table(65537, -5.0f);
    MP_CubicSpline(0.0f, 1.0f, 65535, table.data(), 10, xs, ys);
    EXPECT_EQ(-5.0f, table[65536]);
    EXPECT_NEAR(0.0f, table[0], 1e-6);
    EXPECT_NEAR(1.0f, table[65535], 1e-3); // evaluated just below x = 1 inside the last segment
    EXPECT_NEAR(0.25f, table[32768], 2e-3);

    // Flat then a steep rise: the natural spline swings below zero before the rise.
    const float dx[] = {0.0f, 0.3f, 0.4f, 1.0f}, dy[] = {0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<float> dip(1001);
    MP_CubicSpline(0.0f, 1.0f, 1000, dip.data(), 4, dx, dy);
    EXPECT_GE(*std::min_element(dip.begin(), dip.end()), 0.0f);
    // Entry 200 is x = 0.2, within the flat first segment, where the unclamped spline would be
    // about -0.45; an exact zero shows the clamp.
    EXPECT_EQ(0.0f, dip[200]);
}

TEST_F(Curves, CopyUsesFewerTasksOnSmallImages)
{
    // With 32 threads allowed, image size sets the limit: 160,000 pixels get 8 tasks, 600,000 get
    // 16 and 2,000,000 get 32. With six threads the thread count is the smaller limit.
    MP_SetThreadCount(32);
    EXPECT_EQ(8, MP_CopyRGB48TaskCount(400, 400));
    EXPECT_EQ(16, MP_CopyRGB48TaskCount(1000, 600));
    EXPECT_EQ(32, MP_CopyRGB48TaskCount(2000, 1000));
    MP_SetThreadCount(6);
    EXPECT_EQ(6, MP_CopyRGB48TaskCount(400, 400));

    std::mt19937 gen(4);
    Buffer src(37 * 23 * 3);
    for (auto& v : src)
        v = static_cast<std::uint16_t>(gen());
    for (int threads : {1, 32})
    {
        MP_SetThreadCount(threads);
        Buffer dst(src.size());
        MP_MT_CopyRGB48(src.data(), dst.data(), 37, 23);
        EXPECT_EQ(src, dst);
    }
}

TEST_F(Curves, DisplayViews)
{
    MP_UI_SetShowClipping(1);
    EXPECT_EQ(0xFFFF0000u, Display(65535, 65535, 65535, 1));
    EXPECT_EQ(0xFF0000FFu, Display(0, 0, 0, 0));
    EXPECT_EQ(0xFF808080u, Display(32768, 32768, 32768, 0));
    EXPECT_EQ(0xFFFFFF00u, Display(57344, 57344, 57344, 0)); // yellow where the warning starts
    // Black shows as blue while the clipping view is on, so it has to be off before the plain
    // black check below.
    MP_UI_SetShowClipping(0);

    EXPECT_EQ(0xFF12AB01u, Display(0x12FF, 0xAB00, 0x01FF, 0));
    // Gamma 1: the plain bytes, except that non-zero multiples of 256 fall one short.
    MP_UI_SetGamma(1.0f);
    EXPECT_EQ(0xFF12AA01u, Display(0x12FF, 0xAB00, 0x01FF, 1));
    EXPECT_EQ(0xFF000000u, Display(0, 0, 0, 1));

    // Nearest-neighbour reduction: a 4 x 2 source into 2 x 1 reads columns 0 and 2 of row 0.
    const Buffer src = {0x0100, 0, 0, 0x0200, 0, 0, 0x0300, 0, 0, 0x0400, 0, 0,
                        0x0500, 0, 0, 0x0600, 0, 0, 0x0700, 0, 0, 0x0800, 0, 0};
    std::uint32_t out[2] = {0, 0};
    MP_ScaleToDisplay(2, 1, 2, 4, 2, 0, 0, 4, 2, src.data(), out, 0);
    EXPECT_EQ(0xFF010000u, out[0]);
    EXPECT_EQ(0xFF030000u, out[1]);
}

TEST_F(Curves, GammaViewMatchesTheLevelOfEverySampleForEachGammaAndThreadCount)
{
    // Every 16-bit value once per channel; the gamma changes between calls so a table kept for
    // the previous gamma would show.
    const int w = 256, h = 256;
    Buffer src(static_cast<std::size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
    {
        src[3 * i] = static_cast<std::uint16_t>(i);
        src[3 * i + 1] = static_cast<std::uint16_t>(65535 - i);
        src[3 * i + 2] = static_cast<std::uint16_t>(i * 40503);
    }
    for (float gamma : {0.45f, 2.2f, 0.45f})
        for (int threads : {1, 3, 8})
        {
            MP_UI_SetGamma(gamma);
            MP_SetThreadCount(threads);
            std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
            MP_ScaleToDisplay(w, h, w, w, h, 0, 0, w, h, src.data(), out.data(), 1);
            for (int i = 0; i < w * h; ++i)
            {
                std::uint32_t expected = 0xFF000000u;
                for (int c = 0; c < 3; ++c)
                    expected |= static_cast<std::uint32_t>((MP_DisplayGammaLevel(src[3 * i + c], gamma) >> 8) & 255)
                                << (16 - 8 * c);
                // ASSERT stops at the first wrong pixel instead of printing up to 65536 failures
                // per pass.
                ASSERT_EQ(expected, out[i]) << gamma << " " << threads << " " << i;
            }
            EXPECT_EQ(Display(src[3 * 777], src[3 * 777 + 1], src[3 * 777 + 2], 1), out[777]);
        }
    // Halved on three threads: each output row reads its own source row.
    MP_SetThreadCount(3);
    std::vector<std::uint32_t> half(128 * 128);
    // Red at source (2x, 2y) is 512y + 2x, so its high byte is 2y, the source row itself: output
    // row 5 must show 10 throughout, and a task that starts at a wrong row is caught.
    MP_ScaleToDisplay(128, 128, 128, w, h, 0, 0, w, h, src.data(), half.data(), 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(static_cast<std::uint32_t>(src[3 * (2 * y * w + 2 * x)] >> 8), (half[y * 128 + x] >> 16) & 255)
                << x << " " << y;
}

TEST_F(Curves, Grey16ScalingRepeatsTheLastRowAndColumn)
{
    const Buffer src = {0, 1000, 2000, 3000};
    Buffer dst(16, 7);
    MP_SetThreadCount(3);
    // Output steps are half a source pixel: positions 0, 0.5, 1 and 1.5 give 0, 500, 1000 and
    // again 1000, because column 2 does not exist and column 1 stands in for it.
    EXPECT_EQ(0, MP_MT_ScaleRegionGrey16(4, 4, 4, 2, 2, 0, 0, 2, 2, src.data(), dst.data()));
    EXPECT_EQ(
        (Buffer{0, 500, 1000, 1000, 1000, 1500, 2000, 2000, 2000, 2500, 3000, 3000, 2000, 2500, 3000, 3000}),
        dst);
    Buffer untouched(16, 7);
    EXPECT_EQ(0, MP_MT_ScaleRegionGrey16(0, 4, 4, 2, 2, 0, 0, 2, 2, src.data(), untouched.data()));
    EXPECT_EQ(Buffer(16, 7), untouched);
}

TEST_F(Curves, RadialTransform)
{
    const int w = 40, h = 30;
    // The ramp peaks at 10000 + 39 x 800 + 29 x 500 + 2 = 55702, so it fits 16 bits, and its
    // minimum of 10000 keeps a zero result distinct from picture content.
    Buffer img(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(y * w + x) * 3 + c] = static_cast<std::uint16_t>(10000 + x * 800 + y * 500 + c);

    // Half a turn keeps the orientation: the picture is only enlarged by 1/0.9995.
    Buffer same(img.size());
    EXPECT_EQ(0, MP_MT_RadialTransform(w, h, img.data(), same.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0));
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_NEAR(img[i], same[i], 40) << i;

    // Another angle carries the corners outside: black, unless wrapped. Any thread count agrees.
    MP_SetThreadCount(1);
    // The copy in turned is both source and target of its call, so work in place is covered too;
    // the later comparison with again, written to a separate buffer, shows that both ways agree.
    Buffer turned(img), wrapped(img.size());
    EXPECT_EQ(0,
              MP_MT_RadialTransform(w, h, turned.data(), turned.data(), 0.625f, 0.5f, 0.0f, 0.5f, 0.5f, 0));
    EXPECT_EQ(0, MP_MT_RadialTransform(w, h, img.data(), wrapped.data(), 0.625f, 0.5f, 0.0f, 0.5f, 0.5f, 1));
    EXPECT_EQ(0, turned[0]);
    EXPECT_GT(wrapped[0], 0);
    MP_SetThreadCount(6);
    Buffer again(img.size());
    MP_MT_RadialTransform(w, h, img.data(), again.data(), 0.625f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
    EXPECT_EQ(turned, again);
}
