/*
 * Tests the per-channel stretch, which clips a share of the pixels at both ends of each channel
 * and spreads the rest over the full range. A picture holding every level once per channel turns
 * clip shares into exact pixel counts, and a small picture covers channels with one or two levels.
 * The last test compares the blended path with the source and with the unblended result.
 */
#include "engine/colour/weighedrgb.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
// 256 x 256 pixels in which every channel holds each level once: red rising, green falling, blue
// scattered.
constexpr int kSide = 256;
Image EveryLevel()
{
    Image img(3 * 65536);
    for (int i = 0; i < 65536; ++i)
    {
        img[3 * i] = static_cast<std::uint16_t>(i);
        img[3 * i + 1] = static_cast<std::uint16_t>(65535 - i);
        // Multiplying by the odd number 7 modulo 65536 is a permutation, so blue also holds each
        // level once. The largest product, 65535 * 7 = 458745, fits an int.
        img[3 * i + 2] = static_cast<std::uint16_t>((i * 7) & 0xffff);
    }
    return img;
}

int Count(const Image& img, int channel, std::uint16_t value)
{
    int n = 0;
    for (std::size_t i = channel; i < img.size(); i += 3)
        n += img[i] == value;
    return n;
}
} // namespace

TEST(WeighedRGB, ClipSlidersAtZeroClipAboutATenThousandthAtEachEnd)
{
    Engine(3);
    const Image src = EveryLevel();
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelWeighedRGB(kSide, kSide, src.data(), out.data(), 6, 6, Record(3).get()),
              MP_SUCCESS);
    for (int c = 0; c < 3; ++c)
    {
        // 0.01 % of 65536 pixels is 6.5.
        EXPECT_NEAR(Count(out, c, 0), 6.5, 1.5) << c;
        EXPECT_NEAR(Count(out, c, 65535), 6.5, 1.5) << c;
    }
    // In between the stretch stays close to the identity.
    EXPECT_NEAR(out[3 * 32768], 32768, 4);

    // A quarter of the pixels at each end at slider 1.
    auto p = Record(3);
    // Slider 1 adds 25 % to the fixed 0.01 %, so 0.2501 * 65536 gives about 16391 red pixels at
    // each end.
    p->p[0][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelWeighedRGB(kSide, kSide, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_NEAR(Count(out, 0, 0), 0.2501 * 65536, 2);
    EXPECT_NEAR(Count(out, 0, 65535), 0.2501 * 65536, 2);
}

TEST(WeighedRGB, ConstantChannelBecomesWhiteAndATwoLevelChannelStays)
{
    Engine(2);
    const int w = 10, h = 6;
    // Red is constant and green starts at 0. The loop below sets green to 65535 in the first 30 of
    // the 60 pixels, which leaves two levels already at the ends of the range. Blue is overwritten
    // with one constant per round.
    Image src = Uniform(w, h, 30000, 0, 1234);
    for (std::size_t i = 0; i < src.size() / 2; i += 3)
        src[i + 1] = 65535;
    for (int v : {1, 30000, 65535})
    {
        Image in = src;
        for (std::size_t i = 2; i < in.size(); i += 3)
            in[i] = static_cast<std::uint16_t>(v);
        Image out(in.size());
        ASSERT_EQ(MP_calcPixelWeighedRGB(w, h, in.data(), out.data(), 6, 6, Record(3).get()), MP_SUCCESS);
        for (std::size_t i = 0; i < out.size(); i += 3)
        {
            ASSERT_EQ(out[i], 65535) << i;
            ASSERT_LE(in[i + 1] - out[i + 1], 1) << i;
            ASSERT_EQ(out[i + 2], 65535) << v;
        }
    }
}

TEST(WeighedRGB, ZeroOpacityReturnsTheSourceAndLocalWeightsGoThroughBlockFour)
{
    Engine(3);
    const Image src = EveryLevel();
    Image out(src.size());
    auto p = Record(3);
    p->p[3][1] = 0.0f;
    ASSERT_EQ(MP_calcPixelWeighedRGB(kSide, kSide, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(src[i] - out[i], 1) << i;

    // Full opacity through the generic blend (blend mode 0 at 99.99 %) equals the fast copy
    // within the float round trip.
    Image fast(src.size());
    ASSERT_EQ(MP_calcPixelWeighedRGB(kSide, kSide, src.data(), fast.data(), 6, 6, Record(3).get()),
              MP_SUCCESS);
    p->p[3][1] = 99.99f;
    ASSERT_EQ(MP_calcPixelWeighedRGB(kSide, kSide, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // At 99.99 % a share of 0.0001 of the source remains, which can move a sample by at most 65535
    // * 0.0001 = 6.6 steps; the limit of 8 leaves room for rounding.
    EXPECT_LE(MaxDifference(out, fast), 8);
}
