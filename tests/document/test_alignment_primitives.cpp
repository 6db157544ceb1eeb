// Alignment building blocks: level bitmaps, box averages, agreement counts, shifts and the memory probe.
#include "document/alignment_primitives.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
std::vector<std::uint16_t> Flat(int w, int h, std::uint16_t v)
{
    return std::vector<std::uint16_t>(static_cast<std::size_t>(w) * h * 3, v);
}

TEST(LevelBitmap, FlatImageGetsTheTopLevelEverywhere)
{
    const int w = 37, h = 23;
    const auto image = Flat(w, h, 30000);
    for (int levels : {2, 4, 6})
    {
        MP_UI_SetAlignMTBSize(levels);
        std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(w) * h, 99);
        float low = -1, mid = -1, top = -1;
        MP_BuildMTB(-1, image.data(), bitmap.data(), w, h, &low, &mid, &top);
        for (std::uint8_t v : bitmap)
            ASSERT_EQ(v, levels - 1) << levels << " levels";
        // Every percentile lies on the one luminance the image has.
        EXPECT_EQ(low, mid);
        EXPECT_EQ(mid, top);
        EXPECT_NEAR(low, (30000 * (0.2125 + 0.7154 + 0.0721) * 16384 / 65536) / 16383.0, 1e-3);
    }
    MP_UI_SetAlignMTBSize(4);
}

TEST(LevelBitmap, GradientSplitsIntoOrderedLevelsAndStripingChangesNothing)
{
    const int w = 200, h = 10;
    std::vector<std::uint16_t> image(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(x * 300);
    std::vector<std::uint8_t> caller(static_cast<std::size_t>(w) * h), striped(caller.size());
    MP_BuildMTB4(-1, image.data(), caller.data(), w, h, nullptr, nullptr, nullptr);
    MP_BuildMTB4(3, image.data(), striped.data(), w, h, nullptr, nullptr, nullptr);
    EXPECT_EQ(caller, striped);
    int counts[4] = {};
    for (int x = 0; x < w; ++x)
    {
        ++counts[caller[x]];
        if (x > 0)
        {
            EXPECT_GE(caller[x], caller[x - 1]);
        }
    }
    // 17 %, 50 % and 83 % of a uniform ramp.
    EXPECT_NEAR(counts[0], 34, 2);
    EXPECT_NEAR(counts[1], 66, 2);
    EXPECT_NEAR(counts[2], 66, 2);
    EXPECT_NEAR(counts[3], 34, 2);
}

// Boundaries come from the single-precision fraction of the percentile's bin, so most fall one
// below it: bin 3 gives boundary 2, and a pixel of luminance 2 already reaches the top level.
TEST(LevelBitmap, BoundariesComeFromTheSinglePrecisionFraction)
{
    // Grey 0 has luminance 0, grey 9 luminance 2, grey 13 luminance 3 (9 × 16383 >> 16 = 2).
    const int w = 100, h = 1;
    auto image = Flat(w, h, 13);
    for (int x = 0; x < 20; ++x)
        image[3 * x] = image[3 * x + 1] = image[3 * x + 2] = 0;
    image[3 * 20] = image[3 * 20 + 1] = image[3 * 20 + 2] = 9;
    std::vector<std::uint8_t> bitmap(w * h, 99);
    float low = -1, mid = -1, top = -1;
    // 17 % lies in bin 0, 50 % and 83 % in bin 3: levels 1 on [0, 2), 3 from 2.
    MP_BuildMTB4(-1, image.data(), bitmap.data(), w, h, &low, &mid, &top);
    EXPECT_EQ(bitmap[0], 1);
    EXPECT_EQ(bitmap[20], 3);
    EXPECT_EQ(bitmap[21], 3);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(mid, static_cast<float>(3 * 0.00006103888154029846));
    EXPECT_EQ(top, mid);
}

TEST(BoxBlur8Bit, FastRadiusTwoEqualsGenericAndTheMean)
{
    const int w = 41, h = 17;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(w) * h);
    std::uint32_t seed = 12345;
    for (auto& v : image)
    {
        seed = seed * 1103515245u + 12345u;
        v = static_cast<std::uint8_t>((seed >> 16) % 6);
    }
    auto generic = image, fast = image, striped = image;
    std::vector<std::uint8_t> scratch(image.size());
    MP_BoxBlur8BitGeneric(2, w, h, generic.data(), scratch.data());
    MP_BoxBlur8BitRadius2(-1, w, h, fast.data(), scratch.data());
    MP_BoxBlur8Bit(5, 2, w, h, striped.data(), scratch.data());
    EXPECT_EQ(generic, fast);
    EXPECT_EQ(generic, striped);

    // Pixel (10, 8): mean of rows 7..10 and columns 9..12 of the row means, both truncated.
    int rows = 0;
    for (int y = 7; y <= 10; ++y)
    {
        int s = 0;
        for (int x = 9; x <= 12; ++x)
            s += image[static_cast<std::size_t>(y) * w + x];
        rows += s / 4;
    }
    EXPECT_EQ(generic[static_cast<std::size_t>(8) * w + 10], rows / 4);
}

TEST(BoxBlur8Bit, EdgesRepeatAndNonPositiveRadiusDoesNothing)
{
    // One row: 0 0 0 0 4, radius 1 takes pixels x and x + 1.
    std::vector<std::uint8_t> image = {0, 0, 0, 0, 4}, scratch(5);
    MP_BoxBlur8BitGeneric(1, 5, 1, image.data(), scratch.data());
    EXPECT_EQ(image, (std::vector<std::uint8_t>{0, 0, 0, 2, 4}));
    MP_BoxBlur8Bit(-1, 0, 5, 1, image.data(), scratch.data());
    EXPECT_EQ(image, (std::vector<std::uint8_t>{0, 0, 0, 2, 4}));
}

TEST(AgreementCounts, SharesAndNullBitmaps)
{
    const int w = 8, h = 5;
    std::vector<std::uint8_t> a(w * h, 1), b(w * h, 1);
    b[1] = 0;         // off the grid
    b[4 * w + 4] = 0; // on the grid (column 4, row 4)
    EXPECT_FLOAT_EQ(MP_EqualFraction(a.data(), b.data(), w, h), 38.0f / 40.0f);
    EXPECT_FLOAT_EQ(MP_EqualFractionGrid4(a.data(), b.data(), w, h), 3.0f / 4.0f);
    EXPECT_EQ(MP_EqualFraction(nullptr, b.data(), w, h), 0.0f);
    EXPECT_EQ(MP_EqualFractionGrid4(a.data(), nullptr, w, h), 0.0f);

    // b is a turned by 180 degrees.
    std::vector<std::uint8_t> c(w * h), d(w * h);
    for (int i = 0; i < w * h; ++i)
    {
        c[i] = static_cast<std::uint8_t>(i % 7);
        d[w * h - 1 - i] = c[i];
    }
    float asIs = -1, turned = -1;
    ASSERT_NE(MP_MT_CompareOrientation8Bit(c.data(), d.data(), w, h, &asIs, &turned), 0);
    EXPECT_FLOAT_EQ(turned, 1.0f);
    EXPECT_LT(asIs, 1.0f);
    float untouched = 7;
    EXPECT_EQ(MP_MT_CompareOrientation8Bit(nullptr, d.data(), w, h, &untouched, &untouched), 0);
    EXPECT_EQ(untouched, 7);
}

TEST(ShiftRGB48, RepeatsEdgePixelsAndCopyIsExact)
{
    const int w = 4, h = 3;
    std::vector<std::uint16_t> src(w * h * 3);
    for (int i = 0; i < w * h; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = static_cast<std::uint16_t>(i);
    std::vector<std::uint16_t> dst(src.size());
    MP_ShiftRGB48(-1, 1, w, h, 0, h, dst.data(), src.data());
    // Row 0 takes source row 1 shifted right by one; the last row repeats the bottom row.
    const std::uint16_t expect[] = {4, 4, 5, 6, 8, 8, 9, 10, 8, 8, 9, 10};
    for (int i = 0; i < w * h; ++i)
        EXPECT_EQ(dst[3 * i + 1], expect[i]) << i;

    std::vector<std::uint16_t> copy(src.size()), striped(src.size());
    MP_CopyRGB48(1, -1, w, h, src.data(), copy.data());
    MP_CopyRGB48(3, 2, w, h, src.data(), striped.data());
    EXPECT_EQ(copy, src);
    EXPECT_EQ(striped, src);
}

TEST(ProbeImageMemory, CountsWholeCopiesClampedOneToThirtyTwo)
{
    const std::uint64_t image = 100ull * 100 * 6;
    EXPECT_EQ(MP_ProbeImageMemoryFor(0, 100, 100, 6), 1);
    EXPECT_EQ(MP_ProbeImageMemoryFor(2 * image + 65535, 100, 100, 6), 1);
    EXPECT_EQ(MP_ProbeImageMemoryFor(5 * image + 65536, 100, 100, 6), 5);
    EXPECT_EQ(MP_ProbeImageMemoryFor(1ull << 40, 100, 100, 6), 32);
    const int live = MP_ProbeImageMemory(100, 100, 6);
    EXPECT_GE(live, 1);
    EXPECT_LE(live, 32);
}

TEST(DownscaleGrey16Box, AveragesSignedBlocks)
{
    // 4 x 4 map into 2 x 2: each destination pixel averages the 3 x 3 block around its origin, clamped to the
    // map (2 x 2 at the corner).
    std::vector<std::int16_t> src(16, -4), dst(2 * 2, 0);
    src[0] = 5; // only in the top-left block
    MP_DownscaleGrey16Box(2, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), dst.data());
    EXPECT_EQ(dst[0], static_cast<std::int16_t>((5 - 4 * 3) / 4.0f));
    EXPECT_EQ(dst[3], -4);
    MP_DownscaleGrey16Box(0, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), dst.data()); // nothing happens
    EXPECT_EQ(dst[3], -4);
}

TEST(GammaCurveRGB48, BrightensForAHigherSecondSlider)
{
    Params params{};
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.75f; // exponent (0.75 / 1)^1.3 < 1
    std::vector<std::uint16_t> image = {0, 32768, 65535};
    ASSERT_EQ(MP_GammaCurveRGB48(1, 1, image.data(), image.data(), 6, 6, &params), 0);
    EXPECT_EQ(image[0], 0);
    EXPECT_GT(image[1], 32768 + 5000);
    EXPECT_EQ(image[2], 65535);

    // Equal sliders give the exponent 1, yet the power is rounded to single precision before it is
    // scaled back: about half of the values come out one lower, none higher.
    params.p[1][0] = 0.5f;
    std::vector<std::uint16_t> ramp(65536 * 3);
    for (int i = 0; i < 65536; ++i)
        ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] = static_cast<std::uint16_t>(i);
    ASSERT_EQ(MP_GammaCurveRGB48(65536, 1, ramp.data(), ramp.data(), 6, 6, &params), 0);
    int lower = 0, other = 0;
    for (int i = 0; i < 65536; ++i)
    {
        lower += ramp[3 * i] == i - 1;
        other += ramp[3 * i] != i && ramp[3 * i] != i - 1;
    }
    EXPECT_EQ(ramp[3 * 65535], 65535);
    EXPECT_EQ(other, 0);
    EXPECT_GT(lower, 30000);
    EXPECT_LT(lower, 36000);
}
} // namespace
