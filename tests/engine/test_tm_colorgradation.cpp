/*
 * Checks the three-curve gradation, its square-root variant and the eight-band luminance
 * adjustment against results known by other means: the single-curve head, a record squared by
 * hand, or the source itself. Block k of the record holds curve or band k, and the block whose
 * number is given to Record holds the layer opacity in its second entry. The one-thread result is
 * kept and other thread counts must match it exactly, while two different heads may differ by
 * rounding.
 */
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/tonemap/colorgradation.h"
#include "engine/tonemap/gradation.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace TmTest;

namespace
{
const float kLift[6] = {0.0f, 0.3f, 0.55f, 0.7f, 0.85f, 1.0f};
} // namespace

// Three equal curves are the gradation curve: fast and blended, for every thread count.
TEST(TmColorGradation, ThreeEqualCurvesAreTheGradationCurve)
{
    const Image src = Picture(33, 140);
    for (float opacity : {100.0f, 60.0f})
    {
        Image single;
        for (int threads : {1, 6})
        {
            Engine(threads);
            auto colour = Record(3);
            for (int k = 0; k < 3; ++k)
                Curve(colour.get(), k, kLift);
            colour->p[3][1] = opacity;
            auto grey = Record(1);
            Curve(grey.get(), 0, kLift);
            grey->p[1][1] = opacity;
            Image a(src.size()), b(src.size());
            ASSERT_EQ(MP_calcPixelColorGradation(33, 140, src.data(), a.data(), 6, 6, colour.get()),
                      MP_SUCCESS);
            ASSERT_EQ(MP_calcPixelGradationLagrange(33, 140, src.data(), b.data(), 6, 6, grey.get()),
                      MP_SUCCESS);
            // The gains are formed by a single-precision reciprocal here and by a division there.
            EXPECT_LE(MaxDifference(a, b), 1) << opacity;
            if (threads == 1)
            {
                single = a;
            }
            else
            {
                EXPECT_EQ(a, single) << opacity;
            }
        }
    }
}

TEST(TmColorGradation, BlueShadowCurveTintsOnlyTheShadows)
{
    Engine(2);
    const int w = 2, h = 1;
    // The dark pixel sits at 6000 / 65535 = 0.09, before the second curve point, where blue has
    // 0.35 against 0.2. The bright one sits at 0.92, between the last two points, which are the
    // same in all three curves.
    Image src = {6000, 6000, 6000, 60000, 60000, 60000};
    auto p = Record(3);
    const float diagonal[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float blueShadows[6] = {0.0f, 0.35f, 0.45f, 0.6f, 0.8f, 1.0f};
    Curve(p.get(), 0, diagonal);
    Curve(p.get(), 1, diagonal);
    Curve(p.get(), 2, blueShadows);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelColorGradation(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_GT(out[2], out[0] + 1500);
    EXPECT_NEAR(out[3], out[5], 60);
}

// The square-root scale is squared on a copy: the caller's record stays, and runs repeat.
TEST(TmColorGradation, LogScaleLeavesTheRecordAndEqualsSquaredValues)
{
    Engine(3);
    const Image src = Picture(20, 16);
    auto log = Record(3);
    auto squared = Record(3);
    for (int k = 0; k < 3; ++k)
    {
        // The fourth value is 0.80, 0.82 or 0.84, so a channel that took its neighbour's curve
        // would change the result.
        const float root[6] = {0.0f, 0.5f, 0.65f, 0.8f + 0.02f * k, 0.9f, 1.0f};
        Curve(log.get(), k, root);
        // All 12 entries are squared, the x as well as the y of the six points: 0.5 becomes 0.25,
        // while 0 and 1 stay.
        for (int i = 0; i < 12; ++i)
            squared->p[k][i] = log->p[k][i] * log->p[k][i];
    }
    const Params before = *log;
    Image first(src.size()), second(src.size()), plain(src.size());
    ASSERT_EQ(MP_calcPixelLogColorGradation(20, 16, src.data(), first.data(), 6, 6, log.get()), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(before.p, log->p, sizeof(before.p)), 0);
    MP_calcPixelLogColorGradation(20, 16, src.data(), second.data(), 6, 6, log.get());
    MP_calcPixelColorGradation(20, 16, src.data(), plain.data(), 6, 6, squared.get());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, plain);
}

TEST(TmAdjustLuminance, DiagonalBandsKeepTheImageAndRaisedBandsStopAtFullScale)
{
    const Image src = Picture(25, 130);
    Image single;
    for (int threads : {1, 4})
    {
        Engine(threads);
        auto p = Record(8);
        // The eight values run from 1/9 = 0.111 to 8/9 = 0.889 in equal steps, a straight line
        // that should leave the levels nearly unchanged.
        for (int k = 0; k < 8; ++k)
            p->p[k][0] = static_cast<float>(k + 1) / 9.0f;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelAdjustLuminance(25, 130, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_LE(MaxDifference(out, src), 40);
        for (int k = 0; k < 8; ++k)
            p->p[k][0] = 1.4f;
        MP_calcPixelAdjustLuminance(25, 130, src.data(), out.data(), 6, 6, p.get());
        if (threads == 1)
        {
            // What is kept is the raised picture, because the second call has overwritten the
            // diagonal one.
            single = out;
        }
        else
        {
            EXPECT_EQ(out, single);
        }
    }
    // A bright pixel's channels are limited at full scale, none wraps around.
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        if (src[i] > 50000)
        {
            // A sum that wrapped would fall below its source: 70000 stored in 16 bits is 4464.
            ASSERT_GE(single[i], src[i]) << i;
        }
    }
}
