/*
 * Checks the image scalers against arithmetic written out in the test itself. Each test makes a
 * noise picture of interleaved 16-bit RGB, runs it through Scale or the engine call, and compares
 * every sample exactly, so rounding counts as part of the result. The single-threaded picture is
 * checked first and then serves as the reference for the threaded one. The thread count is shared
 * engine state, which the fixture puts back to 1 after each test.
 */
#include "engine/core/settings.h"
#include "engine/image/resample.h"

#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
using TmTest::Noise;
using Buffer = std::vector<std::uint16_t>;

// The row offset is widened to size_t before the multiplication; w must be the row length of b,
// not of the other picture.
int Px(const Buffer& b, int w, int x, int y, int c)
{
    return b[(static_cast<std::size_t>(y) * w + x) * 3 + c];
}

// Bilinear result of pixel (j, i), written out from the definition.
int BilinearAt(const Buffer& src, int sw, int sh, float sx, float sy, int j, int i, int c)
{
    // The source rectangle starts at 0, so the position is just the step times the index, computed
    // in float because the weights depend on its rounding.
    const float x = 0.0f + sx * static_cast<float>(j);
    const float y = 0.0f + sy * static_cast<float>(i);
    const int xi = static_cast<int>(x), yi = static_cast<int>(y);
    // At the last column both taps fall on the same pixel: 100 columns enlarged to 400 put j = 399
    // at x = 99.75, so l = r = 99.
    const int l = std::clamp(xi, 0, sw - 1), r = std::clamp(l + 1, 0, sw - 1);
    const int t = std::clamp(yi, 0, sh - 1), b = std::clamp(t + 1, 0, sh - 1);
    // The fractions become 14-bit weights by truncation; 0.75 gives 12288.
    const int wx = static_cast<int>(16384.0f * (x - xi)), wy = static_cast<int>(16384.0f * (y - yi));
    // Rows are blended first and columns second, each with its own truncating shift, so swapping
    // the order can change the last bit. The sums stay below 2^30, which fits an int.
    const int a = (wy * Px(src, sw, l, b, c) + (16384 - wy) * Px(src, sw, l, t, c)) >> 14;
    const int e = (wy * Px(src, sw, r, b, c) + (16384 - wy) * Px(src, sw, r, t, c)) >> 14;
    return (wx * e + (16384 - wx) * a) >> 14;
}

Buffer Scale(bool threaded, int dw, int dh, int sw, int sh, const Buffer& src)
{
    Buffer dst(static_cast<std::size_t>(dw) * dh * 3, 1);
    const auto f = threaded ? MP_MT_ScaleImage : MP_ScaleImage;
    EXPECT_EQ(0, f(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), dst.data()));
    return dst;
}

class Resample : public ::testing::Test
{
protected:
    void TearDown() override { MP_SetThreadCount(1); }
};
} // namespace

TEST_F(Resample, HalvingAveragesTheTwoByTwoBoxBeforeEachFootprint)
{
    const Buffer src = Noise(400, 300, 1);
    const Buffer single = Scale(false, 200, 150, 400, 300, src);
    for (int i = 0; i < 150; ++i)
        for (int j = 0; j < 200; ++j)
        {
            // The footprint of result row i is source rows 2i - 1 and 2i; for i = 0 only row 0 is
            // left, and columns work alike. Result (1, 1) averages rows 1 to 2 and columns 1 to 2.
            const int r0 = std::max(0, 2 * i - 1), c0 = std::max(0, 2 * j - 1);
            for (int c = 0; c < 3; ++c)
            {
                int sum = 0, count = 0;
                for (int y = r0; y < 2 * i + 1 && y < 300; ++y)
                    for (int x = c0; x < 2 * j + 1 && x < 400; ++x, ++count)
                        sum += Px(src, 400, x, y, c);
                // The count is 1, 2 or 4, so its reciprocal is exact in float and the cast simply
                // drops the fraction: a sum of 7 over 4 pixels gives 1.
                const int expected =
                    static_cast<int>(static_cast<float>(sum) * (1.0f / static_cast<float>(count)));
                ASSERT_EQ(expected, Px(single, 200, j, i, c)) << i << "," << j;
            }
        }
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Px(src, 400, 0, 0, c), Px(single, 200, 0, 0, c));
    // 7 does not divide the 150 rows, so the bands cannot all be equally high.
    for (int threads : {2, 7})
    {
        MP_SetThreadCount(threads);
        EXPECT_EQ(single, Scale(true, 200, 150, 400, 300, src)) << threads;
    }
}

TEST_F(Resample, BilinearFollowsTheFixedPointDefinition)
{
    struct Case
    {
        int sw, sh, dw, dh;
    };
    // Just below half, an enlargement, and one axis shrinking a lot while the other does not.
    for (const Case k : {Case{400, 300, 201, 151}, Case{100, 100, 400, 400}, Case{400, 300, 150, 200}})
    {
        const Buffer src = Noise(k.sw, k.sh, k.dw);
        const Buffer single = Scale(false, k.dw, k.dh, k.sw, k.sh, src);
        const float sx = static_cast<float>(k.sw) / k.dw, sy = static_cast<float>(k.sh) / k.dh;
        for (int i = 0; i < k.dh; ++i)
            for (int j = 0; j < k.dw; ++j)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(BilinearAt(src, k.sw, k.sh, sx, sy, j, i, c), Px(single, k.dw, j, i, c))
                        << k.dw << "x" << k.dh << " at " << j << "," << i;
        MP_SetThreadCount(5);
        EXPECT_EQ(single, Scale(true, k.dw, k.dh, k.sw, k.sh, src));
        MP_SetThreadCount(1);
    }
    // Enlarging: the last result columns repeat the last source column.
    const Buffer src = Noise(100, 100, 3);
    // The step is 0.25, so columns 396 to 399 lie at 99.0 to 99.75 and read source column 99 with
    // both taps.
    const Buffer big = Scale(false, 400, 400, 100, 100, src);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Px(src, 100, 99, 0, c), Px(big, 400, 399, 0, c));
}

TEST_F(Resample, MatchingSizeCopiesTheRectangle)
{
    const Buffer src = Noise(200, 100, 4);
    Buffer dst(100 * 50 * 3);
    // The rectangle from (10, 20) to (110, 70) is 100 by 50, exactly the result size, so each
    // sample must arrive unchanged and shifted by that origin.
    EXPECT_EQ(0, MP_MT_ScaleImage(100, 50, 100, 200, 100, 10, 20, 110, 70, src.data(), dst.data()));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(Px(src, 200, x + 10, y + 20, c), Px(dst, 100, x, y, c));
}

TEST_F(Resample, NothingToWriteIsNotAnError)
{
    const Buffer src = Noise(8, 8, 5);
    Buffer dst(4 * 4 * 3, 9);
    // A null destination, a zero width, a negative height and a null source each return 0, and the
    // filler of 9 must survive the calls that are given dst.
    EXPECT_EQ(0, MP_ScaleImage(4, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), nullptr));
    EXPECT_EQ(0, MP_MT_ScaleImage(0, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data()));
    EXPECT_EQ(0, MP_MT_ScaleImage(4, -1, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data()));
    EXPECT_EQ(0, MP_MT_ScaleImage(4, 4, 4, 8, 8, 0, 0, 8, 8, nullptr, dst.data()));
    EXPECT_EQ(dst, Buffer(dst.size(), 9));
}
