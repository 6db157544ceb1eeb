#include "engine/colour/shadowlight.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TmTest;

namespace
{
std::uint16_t S(float v)
{
    return static_cast<std::uint16_t>(v * 65535.0f + 0.5f);
}

// 100 x 100 mid grey with 20 dark pixels of (0.05, 0.03, 0.02) and a light row of
// (0.95, 0.97, 0.90). At amount 1 the darkest 25 samples reach into the grey bin, whose samples lie
// a rounding above it and stay out of the dark group; the light row is the light group.
Image CastPicture()
{
    Image img = Uniform(100, 100, 32768, 32768, 32768);
    for (int x = 0; x < 100; ++x)
    {
        std::uint16_t* d = img.data() + 3 * x;
        if (x < 20) d[0] = S(0.05f), d[1] = S(0.03f), d[2] = S(0.02f);
        std::uint16_t* l = img.data() + 3 * (99 * 100 + x);
        l[0] = S(0.95f), l[1] = S(0.97f), l[2] = S(0.90f);
    }
    return img;
}
} // namespace

TEST(BalanceShadowLight, SoftenedTargetsOfTheMeanColours)
{
    float low[3], high[3];
    MP_ShadowLightTargets({0.05f, 0.03f, 0.02f}, {0.95f, 0.97f, 0.90f}, low, high);
    const float wantLow[3] = {0.0476f, 0.0285f, 0.0190f};
    const float wantHigh[3] = {0.9549f, 0.9730f, 0.9095f};
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_NEAR(low[c], wantLow[c], 0.0001f) << c;
        EXPECT_NEAR(high[c], wantHigh[c], 0.0001f) << c;
    }
    // Empty groups (mean 0 and 1) give black 0 and white 1.
    MP_ShadowLightTargets({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, low, high);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(low[c], 0.0f);
        EXPECT_EQ(high[c], 1.0f);
    }
}

TEST(BalanceShadowLight, AmountOneStretchesBetweenTheTargetsAndZeroIsTheIdentity)
{
    Engine(3);
    const Image src = CastPicture();
    const MP_ShadowLightStats st = MP_ShadowLightStatistics(100, 100, src.data(), 1.0f, 1.0f);
    ASSERT_EQ(st.step, 1);
    EXPECT_NEAR(st.dark[0], 0.05f, 1e-5f);
    EXPECT_NEAR(st.light[2], 0.90f, 1e-5f);

    Image out(src.size());
    ASSERT_EQ(MP_calcPixelBalanceShadowLight(100, 100, src.data(), out.data(), 6, 6,
                                             TwoSliders(2, 0.0f, 0.0f).get()),
              MP_SUCCESS);
    EXPECT_LE(MaxDifference(out, src), 1);

    ASSERT_EQ(MP_calcPixelBalanceShadowLight(100, 100, src.data(), out.data(), 6, 6,
                                             TwoSliders(2, 0.5f, 0.5f).get()),
              MP_SUCCESS);
    const float low[3] = {0.0476f, 0.0285f, 0.0190f};
    const float high[3] = {0.9549f, 0.9730f, 0.9095f};
    const std::uint16_t* grey = out.data() + 3 * (50 * 100 + 50);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey[c], (32768 / 65535.0 - low[c]) / (high[c] - low[c]) * 65535.0, 8) << c;
}

TEST(BalanceShadowLight, EmptyGroupsKeepBlackAndWhitePoints)
{
    // No pure black and no pure white: at amounts 0 neither group finds a sample.
    const Image src = Uniform(30, 20, 1000, 30000, 60000);
    const MP_ShadowLightStats st = MP_ShadowLightStatistics(30, 20, src.data(), 0.0f, 0.0f);
    ASSERT_TRUE(st.ok);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ(st.dark[c], 0.0f);
        EXPECT_EQ(st.light[c], 1.0f);
    }
}

TEST(BalanceShadowLight, TheShorterSideSetsTheSamplingStep)
{
    struct Case
    {
        int w, h, step;
    };
    for (const Case c : {Case{500, 4000, 1}, Case{501, 2000, 2}, Case{2000, 1000, 2}, Case{1001, 1001, 3},
                         Case{1500, 1600, 3}, Case{1501, 1501, 4}})
    {
        const Image src = Uniform(c.w, c.h, 30000, 30000, 30000);
        EXPECT_EQ(MP_ShadowLightStatistics(c.w, c.h, src.data(), 1.0f, 1.0f).step, c.step)
            << c.w << "x" << c.h;
    }
    // At 501 x 2000 white odd columns are never sampled, so the light group stays grey.
    Image striped = Uniform(501, 2000, 30000, 30000, 30000);
    for (int y = 0; y < 2000; ++y)
        for (int x = 1; x < 501; x += 2)
            std::fill_n(striped.begin() + (static_cast<std::size_t>(y) * 501 + x) * 3, 3, 65535);
    const MP_ShadowLightStats st = MP_ShadowLightStatistics(501, 2000, striped.data(), 2.0f, 2.0f);
    EXPECT_NEAR(st.light[0], 30000 / 65535.0f, 1e-5f);
}

TEST(BalanceRGBShadowLight, EachChannelTakesItsOwnAmounts)
{
    Engine(2);
    const Image src = CastPicture();
    // Red shadow amount 1 only: red gets the plain dark mean as black point, the rest stays.
    auto p = Record(6);
    p->p[0][0] = 0.5f;
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelBalanceRGBShadowLight(100, 100, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    const std::uint16_t* grey = out.data() + 3 * (50 * 100 + 50);
    EXPECT_NEAR(grey[0], (32768 / 65535.0 - 0.05) / 0.95 * 65535.0, 8);
    EXPECT_LE(32768 - grey[1], 1);
    EXPECT_LE(32768 - grey[2], 1);
}
