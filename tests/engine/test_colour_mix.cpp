/*
 * Runs the colour mix and the colour temperature on small pictures and compares the samples with
 * values computed here in double precision or with a second run. The builders put slider values
 * into a fresh record, whose temporary lives until the call that reads it has ended. The
 * temperature exponents are checked on their own first; the picture test then expects the slider 0
 * exponents as power curves.
 */
#include "engine/colour/mix.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Mix(float t, float r, float g, float b)
{
    auto p = Record(2);
    p->p[0][0] = t;
    p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
    return p;
}

std::unique_ptr<Params> Temperature(float t, float mask)
{
    auto p = Record(2);
    p->p[0][0] = t;
    Curve(p.get(), 1, {mask, mask, mask, mask, mask, mask});
    return p;
}
} // namespace

TEST(ColorMix, StrengthZeroKeepsTheImageAndFullStrengthGivesTheTintedLuminance)
{
    Engine(3);
    const Image src = Picture(17, 6);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelColorMix(17, 6, src.data(), out.data(), 6, 6, Mix(0.0f, 0.9f, 0.2f, 0.4f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(src[i] - out[i], 1) << i;
    ASSERT_EQ(MP_calcPixelColorMix(17, 6, src.data(), out.data(), 6, 6, Mix(1.0f, 1.0f, 1.0f, 1.0f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // With a white tint at full strength all three channels must land on the luminance divided
        // by 1.001: a luminance of 10010 is expected as 10000.
        const double l = 0.3 * src[i] + 0.59 * src[i + 1] + 0.11 * src[i + 2];
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], l / 1.001, 2.0) << i;
    }
}

TEST(ColorMix, AllZeroColourCountsAsNeutralGrey)
{
    Engine(2);
    const Image src = Picture(9, 3);
    Image zero(src.size()), grey(src.size());
    ASSERT_EQ(MP_calcPixelColorMix(9, 3, src.data(), zero.data(), 6, 6, Mix(0.7f, 0.0f, 0.0f, 0.0f).get()),
              MP_SUCCESS);
    // About 1/sqrt(3), so (n, n, n) is a grey of unit length. The results must match sample for
    // sample, which leaves the literal no room for rounding.
    const float n = 0.57734996f;
    ASSERT_EQ(MP_calcPixelColorMix(9, 3, src.data(), grey.data(), 6, 6, Mix(0.7f, n, n, n).get()),
              MP_SUCCESS);
    EXPECT_EQ(zero, grey);
    EXPECT_NE(zero, src);
}

TEST(ColorTemperature, ExponentsOfTheSlider)
{
    struct Case
    {
        float slider, red, green, blue;
    };
    // Samples lie in 0..1, so an exponent above 1 darkens and one below 1 brightens: slider 0
    // lowers red and raises blue, slider 1 the reverse. Green stays at 1 on the cool side.
    const Case cases[] = {{0.353851852f, 1.0f, 1.0f, 1.0f},
                          {0.0f, 1.525f, 1.0f, 0.525f},
                          {1.0f, 0.54f, 0.83f, 1.31f},
                          // Far outside the slider's range the exponents stay within 0..4.
                          {-20.0f, 4.0f, 1.0f, 0.0f},
                          {20.0f, 0.0f, 0.0f, 4.0f}};
    for (const Case& c : cases)
    {
        float e[3];
        MP_ColorTemperatureExponents(c.slider, e);
        EXPECT_NEAR(e[0], c.red, 1e-5f) << c.slider;
        EXPECT_NEAR(e[1], c.green, 1e-5f) << c.slider;
        EXPECT_NEAR(e[2], c.blue, 1e-5f) << c.slider;
    }
}

TEST(ColorTemperature, PowerCurvesInTheShareOfTheMask)
{
    Engine(3);
    const Image src = {32768, 32768, 32768, 0, 0, 0, 65535, 65535, 65535, 10000, 30000, 50000};
    Image out(src.size());
    // Coolest: red^1.525, blue^0.525 where the mask is 1.
    ASSERT_EQ(MP_calcPixelColorTemperature(4, 1, src.data(), out.data(), 6, 6, Temperature(0.0f, 1.0f).get()),
              MP_SUCCESS);
    const double e[3] = {1.525, 1.0, 0.525};
    // Black and white are fixed points of a power curve; 32768 shows the effect, red falling to
    // about 22770 and blue rising to about 45540.
    for (std::size_t i = 0; i < src.size(); ++i)
        EXPECT_NEAR(out[i], std::pow(src[i] / 65535.0, e[i % 3]) * 65535.0, 2.0) << i;
    // A mask of 0 keeps the image; so does the neutral slider with the mask at 1.
    for (const auto& p : {Temperature(0.0f, 0.0f), Temperature(0.353851852f, 1.0f)})
    {
        ASSERT_EQ(MP_calcPixelColorTemperature(4, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (std::size_t i = 0; i < src.size(); ++i)
            EXPECT_LE(src[i] - out[i], 1) << i;
    }
}
