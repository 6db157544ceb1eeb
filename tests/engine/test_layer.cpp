/*
 * Checks layer blending one colour pair at a time: a blend number picks how an effect colour acts
 * on a base colour. MP_LayerMethod gives the raw result, which may leave 0 to 1, while
 * MP_LayerMethodOpacity mixes that result with the base by an opacity and clamps it. A table of
 * precomputed raw results drives the first test, which derives its clamped expectations from the
 * same rows. The later tests use colours of their own for unassigned numbers, opacity limits and
 * inputs that would divide by zero or give NaN.
 */
#include "engine/core/layer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The value is the raw one, so it may leave 0 to 1: method 6 gives 1.2 in red and method 15 gives
// about -0.49.
struct Expected
{
    int method;
    MP_RGBf value;
};

// Values of every method for o = (0.2, 0.6, 0.9), e = (0.7, 0.3, 0.5), worked out
// independently of the engine from the methods' formulas.
const Expected kTable[] = {
    {1, {0.7f, 0.6f, 0.9f}},
    {2, {0.2f, 0.3f, 0.5f}},
    {3, {0.14f, 0.18f, 0.45f}},
    {4, {0.45f, 0.45f, 0.7f}},
    {5, {0.250998f, 0.284605f, 0.5612486f}},
    {6, {1.2f, 0.0f, 0.1f}},
    {7, {0.5f, 0.3f, 0.4f}},
    {8, {0.9f, 0.9f, 0.6f}},
    {9, {0.76f, 0.72f, 0.95f}},
    {10, {0.62f, 0.54f, 0.5f}},
    {11, {0.05706134f, 0.1497504f, 0.2774695f}},
    {12, {0.574f, 0.3495445f, 0.6656854f}},
    {13, {0.28f, 0.44f, 0.9f}},
    {14, {0.8739076f, 0.7481297f, 4.950495f}},
    {15, {-0.4925373f, -0.1647255f, 0.445061f}},
    {16, {0.9f, 0.9f, 1.4f}},
    {17, {-0.1f, -0.1f, 0.4f}},
    {18, {0.1f, 0.5f, 1.3f}},
    {19, {0.2518703f, 0.3745318f, 2.487562f}},
    {20, {0.4f, 0.3f, 0.8f}},
    {21, {0.0f, 0.0f, 1.0f}},
    {22, {0.6117353f, 0.2244389f, 2.475248f}},
    {23, {0.1328904f, 0.5135521f, 1.616766f}},
    {24, {0.5f, 0.7f, 0.6f}},
    {25, {3.482587f, 0.4991681f, 0.554939f}},
    {26, {0.5924525f, 0.4929503f, 0.9241212f}},
    {27, {0.5147815f, 0.4743416f, 0.728011f}},
    {28, {0.55025f, 0.35025f, 0.70025f}},
    {29, {0.84975f, 0.24975f, 0.29975f}},
    {30, {0.28f, 0.36f, 0.9f}},
    {31, {0.41f, 0.81f, 1.15f}},
    {32, {0.41695f, 0.46983f, 0.72644f}},
    {33, {0.6339f, 0.33966f, 0.55288f}},
    {34, {0.48305f, 0.43017f, 0.67356f}},
    {35, {0.3629911f, 0.5022054f, 0.7696072f}},
    {36, {0.5515526f, 0.3890685f, 0.6187579f}},
    {37, {0.7f, 0.6f, 0.9f}},
    {38, {0.2f, 0.3f, 0.9f}},
    {39, {0.2f, 0.6f, 0.5f}},
    {40, {0.2f, 0.3f, 0.5f}},
    {41, {0.7f, 0.6f, 0.5f}},
    {42, {0.7f, 0.3f, 0.9f}},
    {43, {0.2941346f, 0.5435192f, 0.8246923f}},
    {44, {0.3602346f, 0.5038592f, 0.7718123f}},
    {45, {0.9f, 0.9f, 1.0f}},
    {46, {0.50373f, 0.73017f, 1.0f}},
    {47, {1.0f, 0.6f, 0.9f}},
    {50, {0.9f, 0.2f, 0.55f}},
    {51, {0.3857143f, 0.6795918f, 0.9f}},
    {52, {0.9f, 0.3857143f, 0.6428571f}},
    {53, {0.1555556f, 0.4666667f, 0.7f}},
    {54, {0.2645751f, 0.5669467f, 0.7937254f}},
    {55, {0.1555556f, 0.4666667f, 0.7f}},
    {56, {0.2f, 0.6f, 0.9f}},
    {57, {0.3857143f, 0.6795918f, 0.9f}},
    {58, {0.2f, 0.6f, 0.9f}},
    {60, {0.9f, 0.2f, 0.55f}},
    {61, {0.37f, 0.5757143f, 0.73f}},
    {62, {0.73f, 0.37f, 0.55f}},
    {63, {0.1111111f, 0.5555556f, 0.8888889f}},
    {64, {0.2591299f, 0.5623008f, 0.789679f}},
    {65, {0.1111111f, 0.5555556f, 0.8888889f}},
    {66, {0.2f, 0.6f, 0.9f}},
    {67, {0.37f, 0.5757143f, 0.73f}},
    {68, {0.2f, 0.6f, 0.9f}},
};

// The base rises from red to blue and stays within 0 to 1, so clamping cannot alter it when the
// opacity is 0. The effect is above it in red and below it in green and blue, so methods that pick
// the larger or smaller channel must take from both colours: method 1 gives (0.7, 0.6, 0.9).
constexpr MP_RGBf kBase{0.2f, 0.6f, 0.9f};
constexpr MP_RGBf kEffect{0.7f, 0.3f, 0.5f};

// NaN fails both comparisons and comes back as it is.
float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
} // namespace

TEST(LayerMethods, EveryMethodGivesItsFormulaAtFullOpacityAndTheBaseAtZero)
{
    // Methods 1 to 47, 50 to 58 and 60 to 68 make 47 + 9 + 9 = 65 rows. Without this check a lost
    // row would simply go untested.
    ASSERT_EQ(std::size(kTable), 65u);
    for (const Expected& x : kTable)
    {
        // The expectations below don't stop the loop, so the trace is what ties a failure to its
        // method.
        SCOPED_TRACE(x.method);
        const MP_RGBf raw = MP_LayerMethod(kBase, kEffect, x.method);
        EXPECT_NEAR(raw.r, x.value.r, 2e-4f);
        EXPECT_NEAR(raw.g, x.value.g, 2e-4f);
        EXPECT_NEAR(raw.b, x.value.b, 2e-4f);

        // Out-of-range rows must come back limited here: the blue of method 14 is 4.950495 raw and
        // 1 after the clamp.
        const MP_RGBf full = MP_LayerMethodOpacity(kBase, kEffect, x.method, 1.0f);
        EXPECT_NEAR(full.r, Clamp01(x.value.r), 2e-4f);
        EXPECT_NEAR(full.g, Clamp01(x.value.g), 2e-4f);
        EXPECT_NEAR(full.b, Clamp01(x.value.b), 2e-4f);

        // The base must return even where the raw result is far out of range, hence the tighter
        // comparison than the 2e-4 above.
        const MP_RGBf none = MP_LayerMethodOpacity(kBase, kEffect, x.method, 0.0f);
        EXPECT_FLOAT_EQ(none.r, kBase.r);
        EXPECT_FLOAT_EQ(none.g, kBase.g);
        EXPECT_FLOAT_EQ(none.b, kBase.b);
    }
}

TEST(LayerMethods, NumbersOutsideTheMethodsKeepTheEffectColourClamped)
{
    // One channel above the range, one below and one inside show both ends of the clamp, and none
    // of the expected values equals the base channel.
    const MP_RGBf e{1.5f, -0.2f, 0.4f};
    // These are zero, the gaps between the method ranges, the first number past the last range, a
    // negative and a large one.
    for (int method : {0, 48, 49, 59, 69, -3, 1000})
    {
        const MP_RGBf r = MP_LayerMethodOpacity(kBase, e, method, 1.0f);
        EXPECT_FLOAT_EQ(r.r, 1.0f) << method;
        EXPECT_FLOAT_EQ(r.g, 0.0f) << method;
        EXPECT_FLOAT_EQ(r.b, 0.4f) << method;
    }
}

TEST(LayerMethods, OpacityMixesTowardsTheBaseAndClamps)
{
    // Method 0 yields the effect colour itself, so only the mixing is measured: 0 + (1 - 0) * 0.25
    // = 0.25.
    const MP_RGBf q = MP_LayerMethodOpacity({0, 0, 0}, {1, 1, 1}, 0, 0.25f);
    EXPECT_FLOAT_EQ(q.r, 0.25f);
    EXPECT_FLOAT_EQ(q.b, 0.25f);
    // Above 1 the effect colour is kept, never extrapolated.
    const MP_RGBf over = MP_LayerMethodOpacity({0.2f, 0.2f, 0.2f}, {0.6f, 0.6f, 0.6f}, 0, 3.0f);
    // Extrapolating would give 0.2 + 3 * 0.4 = 1.4, clamped to 1, so 0.6 shows that the opacity
    // itself is limited.
    EXPECT_FLOAT_EQ(over.g, 0.6f);
    // A NaN channel passes the clamp unchanged.
    const MP_RGBf nan = MP_LayerMethodOpacity(kBase, {NAN, 0.5f, 0.5f}, 0, 1.0f);
    EXPECT_TRUE(std::isnan(nan.r));
}

TEST(LayerMethods, EdgeValuesOfSingleMethods)
{
    // Colour dodge divides by epsilon at o = 1.
    EXPECT_NEAR(MP_LayerMethod({1, 1, 1}, {0.5f, 0.5f, 0.5f}, 14).r, 500.0f, 1e-2f);
    // The same input as above, where the raw 0.5 / 0.001 = 500 is cut to 1 by the opacity step.
    EXPECT_FLOAT_EQ(MP_LayerMethodOpacity({1, 1, 1}, {0.5f, 0.5f, 0.5f}, 14, 1.0f).r, 1.0f);
    // Hard mix thresholds the vivid-light value.
    EXPECT_FLOAT_EQ(MP_LayerMethod({0.5f, 0.5f, 0.5f}, {0.75f, 0.75f, 0.75f}, 21).r, 1.0f);
    // The base is the same as in the line before, so the effect value alone flips the result.
    EXPECT_FLOAT_EQ(MP_LayerMethod({0.5f, 0.5f, 0.5f}, {0.2f, 0.2f, 0.2f}, 21).r, 0.0f);
    // Soft light treats a negative effect value as 0 on both branches.
    for (float o : {0.3f, 0.8f})
    {
        // The two bases lie either side of 0.5, where the formula changes from the square of the
        // effect to its square root. Used as it is, -0.5 would give -0.2 at a base of 0.3 and NaN
        // at 0.8; taken as 0, it gives 0 in both.
        const MP_RGBf r = MP_LayerMethod({o, o, o}, {-0.5f, -0.5f, -0.5f}, 12);
        EXPECT_FALSE(std::isnan(r.r)) << o;
        EXPECT_FLOAT_EQ(r.r, 0.0f) << o;
    }
    // The limited adds stay at or below 1 before any opacity step.
    for (int method : {45, 46, 47})
        EXPECT_LE(MP_LayerMethod({0.9f, 0.9f, 0.9f}, {0.8f, 0.8f, 0.8f}, method).r, 1.0f) << method;
    // HSV hue onto a grey base keeps the grey.
    const MP_RGBf grey = MP_LayerMethod({0.5f, 0.5f, 0.5f}, {0.9f, 0.1f, 0.3f}, 50);
    // A grey has no saturation, so its largest and smallest channels are both 0.5 and a new hue
    // has nothing to spread between them.
    EXPECT_FLOAT_EQ(grey.r, 0.5f);
    EXPECT_FLOAT_EQ(grey.g, 0.5f);
    EXPECT_FLOAT_EQ(grey.b, 0.5f);
}
