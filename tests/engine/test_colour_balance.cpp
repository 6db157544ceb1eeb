/*
 * Runs the balance and exchange heads on small pictures and compares the samples with values
 * worked out by hand or with std::pow. The balance tests go through the head, from the sliders to
 * the finished pixels. The table test runs the power task on its own, so a wrong table shows up
 * apart from the way sliders become exponents. The exchange test gives whole expected pictures,
 * because its results are exact integers.
 */
#include "engine/colour/balance.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// The values go to column 0 of blocks 0 to 2. Balance takes them as red, green and blue, exchange
// as the pairs red-green, red-blue and green-blue.
std::unique_ptr<Params> Sliders(float a, float b, float c)
{
    auto p = Record(3);
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = c;
    return p;
}

// Three channels that differ: red 0 → 65535 along the row, green the other way, blue constant.
Image Ramp(int w)
{
    Image img(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x)
    {
        // w must be at least 2 because of the division by w - 1. At w = 257 red is 255 at x = 1
        // and exactly 65535 at x = 256.
        img[3 * x] = static_cast<std::uint16_t>(x * 65535 / (w - 1));
        img[3 * x + 1] = static_cast<std::uint16_t>(65535 - img[3 * x]);
        img[3 * x + 2] = 30000;
    }
    return img;
}
} // namespace

TEST(ColorBalance, RedAtFullLiftsRedToWhiteAndLeavesTheOthersLinear)
{
    Engine(3);
    const Image src = Ramp(257);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelColorBalance(257, 1, src.data(), out.data(), 6, 6, Sliders(1.0f, 0.0f, 0.0f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        ASSERT_EQ(out[i], 65535) << i; // black included: exponent 0
        ASSERT_LE(src[i + 1] - out[i + 1], 1) << i;
        ASSERT_LE(src[i + 2] - out[i + 2], 1) << i;
    }
}

TEST(ColorBalance, OneSliderBendsItsChannelAndBrightensTheOthers)
{
    Engine(2);
    const Image src = Uniform(1, 1, 32768, 32768, 32768);
    Image out(3);
    ASSERT_EQ(MP_calcPixelColorBalance(1, 1, src.data(), out.data(), 6, 6, Sliders(0.5f, 0.0f, 0.5f).get()),
              MP_SUCCESS);
    // The level is about 0.5, so green falls to about 16441 while red and blue rise to about
    // 46260.
    const double x = 32768 / 65535.0;
    EXPECT_NEAR(out[1], std::pow(x, 1.995) * 65535, 2);
    EXPECT_NEAR(out[0], std::pow(x, 0.5025) * 65535, 2);
    EXPECT_NEAR(out[2], std::pow(x, 0.5025) * 65535, 2);
    // The neutral position is the identity.
    ASSERT_EQ(MP_calcPixelColorBalance(1, 1, src.data(), out.data(), 6, 6, Sliders(0.5f, 0.5f, 0.5f).get()),
              MP_SUCCESS);
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(32768 - out[c], 1);
}

// The power task fills the three tables; an exponent of 0 gives 1 everywhere, level 0 included.
TEST(ChannelPowerLUTs, FillTheirTablesAndZeroExponentIsOne)
{
    Engine(5);
    MP_ColourContext c;
    // The exponents belong, by index, to MP_FloatLUT, MP_CurveLUT and MP_FloatLUT3: ones, the
    // identity and the square.
    c.k[0] = 0.0f;
    c.k[1] = 1.0f;
    c.k[2] = 2.0f;
    TaskFuncParams tfp;
    tfp.task_data = &c;
    MP_RunStripes(MP_TaskFillChannelPowerLUTs, tfp, 0, 65536);
    for (int i : {0, 1, 1000, 32768, 65535})
    {
        const double b = i / 65535.0;
        EXPECT_EQ(MP_FloatLUT[i], 1.0f) << i;
        EXPECT_EQ(MP_CurveLUT[i], static_cast<float>(b)) << i;
        EXPECT_EQ(MP_FloatLUT3[i], static_cast<float>(b * b)) << i;
    }
}

TEST(ColorExchange, SlidersSwapOrMixTheirChannels)
{
    Engine(2);
    const Image src = {1000, 30000, 60000, 65535, 0, 12345};
    struct Case
    {
        float rg, rb, gb;
        Image expected;
    };
    // A slider of 1 swaps its pair and 0.5 gives both channels the mean, cut to an integer: (65535
    // + 0) / 2 is 32767. With all three at 1, swapping pair after pair takes (r, g, b) to (g, r,
    // b), (b, r, g) and (b, g, r).
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, src},
        {1.0f, 0.0f, 0.0f, {30000, 1000, 60000, 0, 65535, 12345}},
        {1.0f, 1.0f, 1.0f, {60000, 30000, 1000, 12345, 0, 65535}}, // red and blue swapped
        {0.5f, 0.0f, 0.0f, {15500, 15500, 60000, 32767, 32767, 12345}},
    };
    for (const Case& c : cases)
    {
        Image out(src.size());
        ASSERT_EQ(
            MP_calcPixelColorExchange(2, 1, src.data(), out.data(), 6, 6, Sliders(c.rg, c.rb, c.gb).get()),
            MP_SUCCESS);
        EXPECT_EQ(out, c.expected) << c.rg << " " << c.rb << " " << c.gb;
    }
}
