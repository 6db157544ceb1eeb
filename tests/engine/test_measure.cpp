/*
 * Checks luminance measures, white points, thumbnail border colours and mirroring, mostly on
 * uniform pictures whose answer is known in advance. Pictures are interleaved RGB with 16 bits per
 * channel, thumbnails one 32-bit word per pixel. The fixture sets the default settings before each
 * test and returns to one thread after it, so tests may change the thread count freely. Very small
 * or empty pictures must give fixed neutral answers.
 */
#include "engine/core/settings.h"
#include "engine/image/measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
using Buffer = std::vector<std::uint16_t>;

// Steps by whole pixels of three values, so the size is always a multiple of 3 and the writes at i
// + 1 and i + 2 stay inside.
Buffer Uniform(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Buffer img(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
    {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

class Measure : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetSettingDefaults(); }
    // Runs even when an ASSERT leaves a test early, so a raised thread count does not reach the
    // next test.
    void TearDown() override { MP_SetThreadCount(1); }
};
} // namespace

TEST_F(Measure, MidGreyMeasuresAsHalf)
{
    const Buffer grey = Uniform(100, 100, 32768, 32768, 32768);
    EXPECT_NEAR(0.5f, MP_UI_GetMeanLuminance(100, 100, grey.data()), 1e-3);
    EXPECT_NEAR(0.5f, MP_MT_GetMeanLuminance(100, 100, grey.data()), 1e-3);
    EXPECT_NEAR(0.5f, MP_GetMidtoneWeightedLuminance(100, 100, grey.data()), 1e-3);
    // The fast estimate gets ten times the tolerance of the other means, as it works from samples
    // and blocks.
    EXPECT_NEAR(0.5f, MP_UI_GetAverageLuminance(100, 100, grey.data()), 1e-2);
    float lo = -1, hi = -1;
    MP_GetLuminanceRange(100, 100, grey.data(), &lo, &hi);
    EXPECT_NEAR(0.5f, lo, 1e-3);
    // A uniform picture has a single luminance, so both ends must be the same float, not just
    // close.
    EXPECT_EQ(lo, hi);
    EXPECT_EQ(0.0f, MP_UI_GetMeanLuminance(100, 100, nullptr));
    EXPECT_EQ(0.0f, MP_MT_GetMeanLuminance(100, 100, nullptr));

    // White: the fast estimate counts 4 samples against one whole block and clamps.
    const Buffer white = Uniform(6, 6, 65535, 65535, 65535);
    EXPECT_EQ(1.0f, MP_UI_GetAverageLuminance(6, 6, white.data()));
    // The midtone measure answers 0 for pure white, where the fast estimate answers 1.
    EXPECT_EQ(0.0f, MP_GetMidtoneWeightedLuminance(6, 6, white.data()));
}

TEST_F(Measure, ThreadedMeanIsTheSameForEveryThreadCount)
{
    // 203 rows do not divide evenly by 3, 8 or 13, so the shares differ in size. Float addition
    // depends on its order; exact equality therefore requires a sum that does not depend on how
    // the rows are split. The single-threaded function may differ slightly and gets a tolerance.
    std::mt19937 gen(2);
    Buffer img(301 * 203 * 3);
    for (auto& v : img)
        v = static_cast<std::uint16_t>(gen());
    MP_SetThreadCount(1);
    const float one = MP_MT_GetMeanLuminance(301, 203, img.data());
    EXPECT_NEAR(MP_UI_GetMeanLuminance(301, 203, img.data()), one, 1e-4);
    for (int threads : {3, 8, 13})
    {
        MP_SetThreadCount(threads);
        EXPECT_EQ(one, MP_MT_GetMeanLuminance(301, 203, img.data())) << threads;
    }
}

// Pictures too small to hold a sample answer neutral values, never a division by zero.
TEST_F(Measure, SmallPicturesGiveNeutralValues)
{
    const Buffer white = Uniform(4, 3, 65535, 65535, 65535);
    const float avg = MP_UI_GetAverageLuminance(3, 3, white.data());
    EXPECT_NEAR(65279.0f / 65536.0f, avg, 1e-6); // one sample, no whole block
    EXPECT_EQ(0.0f, MP_UI_GetAverageLuminance(0, 3, white.data()));

    float r = 0, g = 0, b = 0;
    MP_GetWhiteValueFromPicture(4, 3, white.data(), &r, &g, &b);
    EXPECT_EQ(1.0f, r);
    EXPECT_EQ(1.0f, g);
    EXPECT_EQ(1.0f, b);

    float lo = -1, hi = -1;
    // An empty picture reports the full range 0 to 1, so the two ends stay apart.
    MP_GetLuminanceRange(0, 0, white.data(), &lo, &hi);
    EXPECT_EQ(0.0f, lo);
    EXPECT_EQ(1.0f, hi);

    // The words hold alpha, red, green and blue from the top byte down. 24 x 24 is too small for a
    // band and gives mid grey 128, while 30 x 10 gives the real colour 10, 20, 30 in hex.
    const std::vector<std::uint32_t> tiny(24 * 24, 0xFF102030u);
    unsigned char cr = 0, cg = 0, cb = 0;
    MP_UI_CalcThumbnailColorStats(24, 24, tiny.data(), &cr, &cg, &cb);
    EXPECT_EQ(128, cr);
    EXPECT_EQ(128, cg);
    EXPECT_EQ(128, cb);
    // One band is enough to measure.
    const std::vector<std::uint32_t> strip(30 * 10, 0xFF102030u);
    MP_UI_CalcThumbnailColorStats(30, 10, strip.data(), &cr, &cg, &cb);
    EXPECT_EQ(0x10, cr);
    EXPECT_EQ(0x20, cg);
    EXPECT_EQ(0x30, cb);
}

TEST_F(Measure, ThumbnailBordersIncludeTheRightBand)
{
    // 200 x 100: bands of 4 rows and 8 columns; only the right 8 columns are red.
    const int w = 200, h = 100;
    std::vector<std::uint32_t> px(w * h, 0xFF000000u);
    for (int y = 0; y < h; ++y)
        for (int x = w - 8; x < w; ++x)
            px[y * w + x] = 0xFFFF0000u;
    // Green and blue start at 9 so that the zeros expected below must have been written.
    unsigned char r = 0, g = 9, b = 9;
    MP_UI_CalcThumbnailColorStats(w, h, px.data(), &r, &g, &b);
    // Rows: 50 samples in each of 8 rows, 2 of them red; columns: 25 samples in each of 16 columns.
    const int samples = 8 * 50 + 16 * 25, red = 8 * 2 + 8 * 25;
    // Every fourth pixel is sampled, so the 8 red columns give 2 samples per row, and the corners
    // count in both the rows and the columns. That makes 16 + 200 = 216 red of 800 samples, and
    // 216 * 255 / 800 = 68. Without the right band it would be 16 of 600, or 6.
    EXPECT_EQ(red * 255 / samples, r);
    EXPECT_EQ(0, g);
    EXPECT_EQ(0, b);
}

TEST_F(Measure, WhitePoints)
{
    float r = 0, g = 0, b = 0;
    MP_ColorTemperatureToRGB(6500, &r, &g, &b);
    EXPECT_NEAR(1.0f, r, 0.02f);
    EXPECT_NEAR(1.0f, g, 0.02f);
    EXPECT_NEAR(1.0f, b, 0.02f);
    MP_ColorTemperatureToRGB(2000, &r, &g, &b);
    EXPECT_EQ(1.0f, r);
    // The 8-bit colour 137, 27 is squared to get linear light: about 0.289 for green and 0.011 for
    // blue.
    EXPECT_NEAR(std::pow(137.0f / 255, 2.0f), g, 0.005f);
    EXPECT_NEAR(std::pow(27.0f / 255, 2.0f), b, 0.005f);

    const Buffer img = Uniform(40, 40, 32768, 32768, 16384);
    MP_UI_CalcWhitePoint(-1, 40, 40, img.data(), &r, &g, &b);
    // The means are squared as well: half gives 0.25 and a quarter gives 0.0625.
    EXPECT_NEAR(0.25f, r, 1e-4);
    EXPECT_NEAR(0.25f, g, 1e-4);
    EXPECT_NEAR(0.0625f, b, 1e-4);
}

TEST_F(Measure, MirrorsSwapAroundTheMiddle)
{
    const int w = 5, h = 7; // odd both ways: the middle row and column stay
    Buffer img(w * h * 3);
    // Each of the 105 values is unique, so any misplaced pixel or swapped channel shows.
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = static_cast<std::uint16_t>(i);
    for (int threads : {1, 4})
    {
        MP_SetThreadCount(threads);
        Buffer v(img), hz(img);
        // Mirroring works in place, so each pair must be swapped exactly once. Going over the full
        // height instead of half would swap every pair back and leave the picture unchanged.
        MP_MT_MirrorVertical(v.data(), w, h);
        MP_MT_MirrorHorizontal(hz.data(), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    // The channel index is the same on both sides: pixels move as a whole, and
                    // red, green and blue keep their order.
                    EXPECT_EQ(img[((h - 1 - y) * w + x) * 3 + c], v[(y * w + x) * 3 + c]);
                    EXPECT_EQ(img[(y * w + (w - 1 - x)) * 3 + c], hz[(y * w + x) * 3 + c]);
                }
    }
}
