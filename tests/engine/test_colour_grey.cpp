/*
 * Checks the two heads that turn colour into grey. Greyscale weighs the channels by six sliders
 * that are neutral at 0.5, and the colour filter weighs them by a hue and a strength, then mixes
 * the grey with the source. Expected values come from the same weighted sums in double, with one
 * level allowed for rounding.
 */
#include "engine/colour/grey.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// The six sliders start neutral and only the first, red, is replaced.
std::unique_ptr<Params> GreyRecord(float red)
{
    auto p = Record(6);
    for (int a = 0; a < 6; ++a)
        p->p[a][0] = 0.5f;
    p->p[0][0] = red;
    return p;
}

// grey is the share of the filtered grey in the result: 0 keeps the colours and 1 leaves grey
// alone.
std::unique_ptr<Params> FilterRecord(float hue, float strength, float grey)
{
    auto p = Record(3);
    p->p[0][0] = hue, p->p[1][0] = strength, p->p[2][0] = grey;
    return p;
}

} // namespace

TEST(Greyscale, NeutralSlidersGiveTheChannelMean)
{
    Engine(3);
    const Image src = Picture(23, 7);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelGreyscale(23, 7, src.data(), out.data(), 6, 6, GreyRecord(0.5f).get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // The weight is 0.3333 rather than a third, so white comes out slightly below 65535.
        const double mean = (src[i] + src[i + 1] + src[i + 2]) * 0.3333;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], mean, 1.0) << i;
    }
}

TEST(Greyscale, RedSliderDoublesPureRedAndLeavesGreyAndBlack)
{
    Engine(2);
    const Image src = {30000, 0, 0, 65535, 0, 0, 20000, 20000, 20000, 0, 0, 0};
    const Image out = ApplyRow(MP_calcPixelGreyscale, src, GreyRecord(1.0f).get());
    // Neutral would give 30000 * 0.3333 = 9999, and the full slider doubles it to 19998. The grey
    // pixel keeps its neutral 19998, since the slider acts on colour and grey has none.
    EXPECT_NEAR(out[0], 30000 * 0.6666, 1.0);
    EXPECT_NEAR(out[3], 65535 * 0.6666, 1.0);
    EXPECT_NEAR(out[6], 20000 * 0.9999, 1.0);
    EXPECT_EQ(out[9], 0);
    // Red slider 0 takes the red out altogether.
    EXPECT_EQ(ApplyRow(MP_calcPixelGreyscale, src, GreyRecord(0.0f).get())[0], 0);
}

TEST(ColorFilter, StrengthZeroKeepsTheImageOrGivesItsMeanGrey)
{
    Engine(3);
    const Image src = Picture(19, 5);
    // ApplyRow gets no width, so the 19 x 5 picture is treated as one row of 95 pixels.
    const Image kept = ApplyRow(MP_calcPixelColorFilter, src, FilterRecord(0.3f, 0.0f, 0.0f).get());
    const Image grey = ApplyRow(MP_calcPixelColorFilter, src, FilterRecord(0.3f, 0.0f, 1.0f).get());
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // At strength 0 the hue has no effect and the three channels weigh the same.
        const double mean = (src[i] + src[i + 1] + src[i + 2]) / 3.0;
        for (int c = 0; c < 3; ++c)
        {
            ASSERT_NEAR(kept[i + c], src[i + c], 1.0) << i;
            ASSERT_NEAR(grey[i + c], mean, 1.0) << i;
        }
    }
}

TEST(ColorFilter, RedFilterWeighsRedAndKeepsBlack)
{
    Engine(2);
    const Image src = {40000, 20000, 10000, 0, 0, 0, 5000, 60000, 30000};
    const Image out = ApplyRow(MP_calcPixelColorFilter, src, FilterRecord(0.0f, 0.25f, 1.0f).get());
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // Red weighs 1, green and blue 0.1 each, and dividing by the sum 1.2 keeps neutral greys
        // at their level. The first pixel gives (40000 + 2000 + 1000) / 1.2, about 35833.
        const double l = (src[i] + 0.1 * src[i + 1] + 0.1 * src[i + 2]) / 1.2;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[i + c], l, 1.0) << i;
    }
}

// Presets hold hues below 0 and at 1: they go on round the wheel instead of reading outside it.
TEST(ColorFilter, HuesOutsideZeroToOneWrapRoundTheWheel)
{
    Engine(2);
    const Image src = Picture(11, 1);
    struct Case
    {
        float hue, same;
    };
    // Each pair differs by a whole number of turns, such as -1/6 and 5/6 or -2 and 0. The second
    // pair lies halfway between two sixths of the wheel.
    for (const Case c : {Case{-1.0f / 6.0f, 5.0f / 6.0f}, Case{-0.5f / 6.0f, 5.5f / 6.0f}, Case{1.0f, 0.0f},
                         Case{-2.0f, 0.0f}, Case{1.25f, 0.25f}})
    {
        const Image a = ApplyRow(MP_calcPixelColorFilter, src, FilterRecord(c.hue, 0.25f, 0.5f).get());
        const Image b = ApplyRow(MP_calcPixelColorFilter, src, FilterRecord(c.same, 0.25f, 0.5f).get());
        // One level of difference is allowed because wrapping in float need not give exactly the
        // same hue.
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(a[i] - b[i]), 1) << c.hue << " sample " << i;
    }
}
