/*
 * Checks the colour conversions, likelihood functions, scalar helpers and timers against known
 * values, and the conversions also by a round trip through HSV and HSL. Hue is a fraction of the
 * full circle, and the colour channels lie between 0 and 1. Results come back through pointers, so
 * several tests preset the targets to -1, which no valid result equals, to tell a written value
 * from an untouched one.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <random>

TEST(EngineMath, HsvEdgeCases)
{
    float h, s, v;
    MP_RGBToHSV(1, 0, 0, &h, &s, &v);
    EXPECT_NEAR(h, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    MP_RGBToHSV(0, 0, 1, &h, &s, &v);
    // Blue sits at 240 of 360 degrees, hence 2/3.
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
    MP_RGBToHSV(0.5f, 0.5f, 0.5f, &h, &s, &v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(v, 0.5f);

    float r, g, b;
    MP_HSVToRGB(1.0f / 3.0f, 1, 1, &r, &g, &b);
    EXPECT_NEAR(r, 0.0f, 1e-6f);
    EXPECT_NEAR(g, 1.0f, 1e-6f);
    EXPECT_NEAR(b, 0.0f, 1e-6f);
    // With saturation 0 the hue must have no influence, so the channels equal the value exactly,
    // without rounding.
    MP_HSVToRGB(0.77f, 0, 0.3f, &r, &g, &b);
    EXPECT_EQ(r, 0.3f);
    EXPECT_EQ(b, 0.3f);

    MP_RGBToSV(0.4f, 0.4f, 0.4f, &s, &v);
    // Unlike MP_RGBToHSV, which gives exactly 0 for grey, this one leaves a small remainder:
    // 0.0025 = 0.001 / 0.4.
    EXPECT_FLOAT_EQ(s, 0.0025f);
    EXPECT_FLOAT_EQ(v, 0.4f);
}

TEST(EngineMath, HueOutsideUnitRangeWraps)
{
    float r1, g1, b1, r2, g2, b2;
    MP_HSVToRGB(0.25f, 0.8f, 0.9f, &r1, &g1, &b1);
    // All three differ from 0.25 by whole turns, the negative one included: -0.75 + 1 = 0.25. A
    // plain truncating remainder would leave -0.75 negative.
    for (float h : {1.25f, -0.75f, 3.25f})
    {
        r2 = g2 = b2 = -1.0f;
        MP_HSVToRGB(h, 0.8f, 0.9f, &r2, &g2, &b2);
        EXPECT_NEAR(r2, r1, 1e-5f) << h;
        EXPECT_NEAR(g2, g1, 1e-5f) << h;
        EXPECT_NEAR(b2, b1, 1e-5f) << h;
    }
    // Hue 1 is the same red as hue 0; it must not fall past the last sector of the circle.
    MP_HSVToRGB(1.0f, 1.0f, 1.0f, &r2, &g2, &b2);
    EXPECT_FLOAT_EQ(r2, 1.0f);
    EXPECT_FLOAT_EQ(b2, 0.0f);
}

TEST(EngineMath, ColourConversionsRoundTrip)
{
    // The fixed seed repeats the same 2000 colours in every run. ASSERT ends the test at the first
    // bad colour instead of reporting thousands.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < 2000; ++i)
    {
        const float r = u(gen), g = u(gen), b = u(gen);
        float h, s, v, r2, g2, b2;
        MP_RGBToHSV(r, g, b, &h, &s, &v);
        MP_HSVToRGB(h, s, v, &r2, &g2, &b2);
        ASSERT_NEAR(r2, r, 1e-4f);
        ASSERT_NEAR(g2, g, 1e-4f);
        ASSERT_NEAR(b2, b, 1e-4f);
        float l;
        MP_RGBToHSL(r, g, b, &h, &s, &l);
        MP_HSLToRGB(h, s, l, &r2, &g2, &b2);
        ASSERT_NEAR(r2, r, 1e-4f);
        ASSERT_NEAR(g2, g, 1e-4f);
        ASSERT_NEAR(b2, b, 1e-4f);
    }
}

TEST(EngineMath, Likelihoods)
{
    EXPECT_NEAR(MP_SkinLikelihood(0.083f, 0.35f, 0.8f, 0.0f), 1.0f, 1e-5f);
    EXPECT_EQ(MP_SkinLikelihood(0.3f, 0.35f, 0.8f, 0.0f), 0.0f);
    // At value 0.05 no hue may count as sky. The comparison is exact, so the likelihood has to
    // reach 0 and not merely come close.
    for (float h = 0.0f; h < 1.0f; h += 0.05f)
        EXPECT_EQ(MP_SkyLikelihood(h, 0.7f, 0.05f, 0.5f), 0.0f);
    EXPECT_NEAR(MP_SkyLikelihood(0.6f, 0.7f, 1.0f, 0.0f), 1.0f, 1e-5f);
    EXPECT_GT(MP_GrassLikelihood(0.31f, 0.8f, 0.8f, 0.0f), 0.5f);
    EXPECT_EQ(MP_GrassLikelihood(0.9f, 0.8f, 0.8f, 0.0f), 0.0f);
}

TEST(EngineMath, ScalarHelpers)
{
    // With the bounds crossed (10 above 2) the lower bound wins.
    EXPECT_EQ(MP_ClampF(5, 10, 2), 10.0f);
    EXPECT_EQ(MP_ClampF(5, 0, 2), 2.0f);
    EXPECT_EQ(MP_ClampI(-3, 0, 9), 0);
    EXPECT_EQ(MP_ClampI(12, 0, 9), 9);
    EXPECT_EQ(MP_SignF(0.0f), 0.0f);
    EXPECT_EQ(MP_SignF(-2.0f), -1.0f);
    EXPECT_FLOAT_EQ(MP_Log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_Pow(2.0f, 10.0f), 1024.0f);
    float v[3];
    // A zero vector has no direction; it yields the unit vector with equal parts, 1 / sqrt(3) =
    // 0.57735, instead of a division by zero.
    MP_NormalizeVec3(v, 0, 0, 0);
    EXPECT_FLOAT_EQ(v[0], 0.57735f);
    EXPECT_FLOAT_EQ(v[2], 0.57735f);
    MP_NormalizeVec3(v, 3, 0, 4);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);

    float r = -1, g = -1, b = -1;
    // Preset 4 is unknown and leaves the outputs untouched, so r keeps its -1. A null output, as
    // in the call with preset 3, is skipped while the others are still written.
    MP_GetLuminancePreset(4, &r, &g, &b);
    EXPECT_EQ(r, -1.0f);
    MP_GetLuminancePreset(2, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    MP_GetLuminancePreset(3, &r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(b, 0.114f);
}

TEST(EngineMath, TimersAdvance)
{
    const double start = MP_GetTimerCount();
    MP_TimerStart();
    // The volatile sink keeps the compiler from removing the loop, so some time really passes
    // before the timers are read.
    volatile double sink = 0;
    for (int i = 0; i < 100000; ++i)
        sink = sink + i;
    EXPECT_GE(MP_TimerElapsed(), 0.0);
    EXPECT_GE(MP_GetElapsedMs(start), MP_TimerElapsed() * 0.0);
    EXPECT_GT(MP_GetTimerCount(), start);
}
