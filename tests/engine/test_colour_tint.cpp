/*
 * Runs the tint and red-eye calls on small 16-bit RGB pictures and compares the results with
 * values worked out by hand. One helper builds a record from a strength and a six-point curve, the
 * other from a strength alone. The engine is set up first in each test. A record built inside a
 * call's argument list lives until that call has returned, so passing its raw pointer is enough.
 */
#include "engine/colour/tint.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Tint(float a, const float (&curve)[6])
{
    auto p = Record(2);
    p->p[0][0] = a;
    Curve(p.get(), 1, curve);
    return p;
}

std::unique_ptr<Params> Eyes(float strength)
{
    auto p = Record(1);
    p->p[0][0] = strength;
    return p;
}
} // namespace

TEST(ColorTint, LiftsTowardsWhiteInTheShareOfTheCurve)
{
    Engine(3);
    const Image src = Picture(21, 5);
    Image out(src.size());
    ASSERT_EQ(
        MP_calcPixelColorTint(21, 5, src.data(), out.data(), 6, 6, Tint(1.0f, {1, 1, 1, 1, 1, 1}).get()),
        MP_SUCCESS);
    EXPECT_EQ(out, Image(src.size(), 65535));
    ASSERT_EQ(
        MP_calcPixelColorTint(21, 5, src.data(), out.data(), 6, 6, Tint(0.5f, {1, 1, 1, 1, 1, 1}).get()),
        MP_SUCCESS);
    // Half strength goes half way to white: a sample of 20000 becomes 20000 + 0.5 * 45535 =
    // 42767.5, hence one step of tolerance.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i] + 0.5 * (65535 - src[i]), 1.0) << i;
    // Strength 0 and an all-zero curve each switch the lift off, so the source must come back bit
    // for bit.
    for (const auto& p : {Tint(0.0f, {1, 1, 1, 1, 1, 1}), Tint(1.0f, {0, 0, 0, 0, 0, 0})})
    {
        ASSERT_EQ(MP_calcPixelColorTint(21, 5, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(out, src);
    }
}

TEST(RedEyes, PullsStrongRedToTheMeanOfGreenAndBlue)
{
    Engine(2);
    struct Case
    {
        float strength;
        Image in, out;
    };
    const Case cases[] = {
        {0.0f, {60000, 1000, 1000}, {1000, 1000, 1000}},
        {0.0f, {30000, 10000, 10000}, {30000, 10000, 10000}}, // red three times the mean: below 5
        {0.0f, {40000, 0, 0}, {0, 0, 0}},                     // no green or blue: red goes
        {0.0f, {0, 0, 0}, {0, 0, 0}},
        // Every pixel with red above 0 is pulled at strength 1; grey by 0.75 towards itself.
        {1.0f, {20000, 20000, 20000}, {20000, 20000, 20000}},
        {1.0f, {12000, 10000, 10000}, {10200, 10000, 10000}}, // h = 0.9: 0.1 * 12000 + 0.9 * 10000
    };
    for (const Case& c : cases)
    {
        Image out(3);
        ASSERT_EQ(MP_calcPixelRedEyes(1, 1, c.in.data(), out.data(), 6, 6, Eyes(c.strength).get()),
                  MP_SUCCESS);
        // Red is a computed blend and may be one step off; green and blue must pass through
        // unchanged.
        EXPECT_NEAR(out[0], c.out[0], 1.0) << c.in[0] << " at " << c.strength;
        EXPECT_EQ(out[1], c.out[1]);
        EXPECT_EQ(out[2], c.out[2]);
    }
}
