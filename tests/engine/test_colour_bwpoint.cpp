/*
 * Checks the heads that stretch a picture between a black and a white point: levels at or below
 * the first go to 0, levels at or above the second to 65535. The manual heads derive the points
 * from sliders and write them to the record's lummin and lummax, while the automatic and
 * half-weighed heads take them from there. The last test withholds the scratch memory and expects
 * an error code, an untouched destination and a fixed number of progress reports.
 */
#include "engine/colour/bwpoint.h"
#include "engine/colour/bwstretch.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/workbuffers.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TmTest;

namespace
{
// Black 0 to 1 becomes a point from 0 to 0.499 and white 0 to 1 a point from 0.501 to 1, so the
// black point stays below the white one at every slider position.
std::unique_ptr<Params> Manual(float black, float white)
{
    return TwoSliders(2, black, white);
}
} // namespace

TEST(ManualBWPoint, ExtremeSlidersCutAtTheirPointsAndAreStoredInTheRecord)
{
    Engine(4);
    // Levels holds level i at sample i, so the index in the loops below is also the source level.
    const Image src = Levels();
    Image out(src.size());
    auto p = Manual(1.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelmanualbwpoint(kLevelsWidth, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_FLOAT_EQ(p->lummin, 0.499f);
    EXPECT_FLOAT_EQ(p->lummax, 0.501f);
    for (int i = 0; i < 65536; ++i)
    {
        // The points fall at 0.499 * 65535 = 32701.97 and 0.501 * 65535 = 32833.04, so 32701 is
        // the last level surely black and 32834 the first surely white. The levels between them
        // form the steep ramp.
        if (i <= 32701)
        {
            ASSERT_EQ(out[i], 0) << i;
        }
        else if (i >= 32834)
        {
            ASSERT_EQ(out[i], 65535) << i;
        }
    }
    EXPECT_GT(out[32768], 0);
    EXPECT_LT(out[32768], 65535);
}

TEST(ManualBWPoint, DefaultsAndTheFullAutomaticRangeKeepEveryLevelOrOneBelow)
{
    Engine(3);
    const Image src = Levels();
    Image manual(src.size()), automatic(src.size());
    ASSERT_EQ(
        MP_calcPixelmanualbwpoint(kLevelsWidth, 1, src.data(), manual.data(), 6, 6, Manual(0.0f, 1.0f).get()),
        MP_SUCCESS);
    // The automatic head has no sliders, so the points are set in the record by hand.
    auto p = Record(0);
    p->lummin = 0.0f;
    p->lummax = 1.0f;
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(kLevelsWidth, 1, src.data(), automatic.data(), 6, 6, p.get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        ASSERT_LE(src[i] - manual[i], 1u) << i;
        ASSERT_LE(src[i] - automatic[i], 1u) << i;
    }
    // Equal points leave the picture as it is.
    p->lummin = p->lummax = 0.3f;
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(kLevelsWidth, 1, src.data(), automatic.data(), 6, 6, p.get()),
              MP_SUCCESS);
    EXPECT_EQ(automatic, src);
}

TEST(ManualBWPoint, HalfOpacityIsTheMeanOfSourceAndStretch)
{
    Engine(2);
    const Image src = Picture(30, 20);
    Image full(src.size()), half(src.size());
    ASSERT_EQ(MP_calcPixelmanualbwpoint(30, 20, src.data(), full.data(), 6, 6, Manual(0.3f, 0.6f).get()),
              MP_SUCCESS);
    auto p = Manual(0.3f, 0.6f);
    // Block 2 follows the two sliders, and its column 1 is the opacity in percent.
    p->p[2][1] = 50.0f;
    ASSERT_EQ(MP_calcPixelmanualbwpoint(30, 20, src.data(), half.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 1.0) << i;
}

TEST(ManualRGBPoint, EachChannelHasItsPointsAndTheBluePairStaysInTheRecord)
{
    Engine(3);
    const Image src = Uniform(1, 1, 20000, 20000, 20000);
    Image out(3);
    auto p = Record(6);
    // The order is black then white for red, green and blue, so the points are 0 and 1, 0.2495 and
    // 1, 0 and 0.501. The blue pair is the one found in lummin and lummax afterwards.
    const float points[6] = {0.0f, 1.0f, 0.5f, 1.0f, 0.0f, 0.0f}; // red plain, green darker, blue lighter
    for (int b = 0; b < 6; ++b)
        p->p[b][0] = points[b];
    ASSERT_EQ(MP_calcPixelManualRGBpoint(1, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_FLOAT_EQ(p->lummin, 0.0f);
    EXPECT_FLOAT_EQ(p->lummax, 0.501f);
    EXPECT_LE(20000 - out[0], 1);
    // About 4862: the level 0.3052 lies 0.0557 above the black point, in a range 0.7505 wide.
    EXPECT_EQ(out[1], static_cast<int>((20000 / 65535.0 - 0.2495) / (1.0 - 0.2495) * 65535.0));
    EXPECT_NEAR(out[2], 20000 / 0.501, 2);
}

// The half-strength stretch: a level the table sends to 0 lands halfway, white stays white.
TEST(HalfWeighedBWPoint, IsTheIntegerMeanOfLevelAndStretch)
{
    Engine(2);
    const Image src = {1000, 65535, 40000};
    Image out(3);
    auto p = Record(0);
    p->lummin = 0.2f;
    p->lummax = 0.8f;
    ASSERT_EQ(MP_HalfWeighedBWPoint(1, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // 1000 lies below the black point 0.2 * 65535 = 13107, so the stretch gives 0 and the mean is
    // 500.
    EXPECT_EQ(out[0], 500);
    EXPECT_EQ(out[1], 65535);
}

// A scratch table that cannot be had leaves the destination alone and says so; only the manual
// head still reports its progress.
TEST(BWPointHeads, MissingScratchTableIsReportedAndLeavesTheDestination)
{
    Engine(2);
    // Static, so that the sink, a lambda without captures, can reach it.
    static int reports;
    MP_SetProgressSink([](int, float) { ++reports; });
    const Image src = Picture(6, 4);
    struct Case
    {
        const char* name;
        Head head;
        int reports;
    };
    const Case cases[] = {
        {"manualbwpoint", MP_calcPixelmanualbwpoint, 1},
        {"automaticbwpoint", MP_calcPixelautomaticbwpoint, 0},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint, 0},
        {"HalfWeighedBWPoint", MP_HalfWeighedBWPoint, 0},
    };
    for (const Case& c : cases)
    {
        // No scratch block can be had while the limit is 0.
        MP_SetScratchBufferLimit(0);
        // The request is far larger than any block kept from an earlier test, so it cannot be met
        // from one.
        ASSERT_EQ(MP_GetScratchBuffer(~std::uint64_t(0) >> 2), nullptr);
        auto p = Manual(0.2f, 0.7f);
        // One record serves all four heads, whose opacity sits in block 0, 2 or 6 depending on the
        // head.
        p->p[0][1] = p->p[6][1] = 100.0f;
        // The fill value 5 shows any write to the destination.
        Image out(src.size(), 5);
        reports = 0;
        MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, p.get(), 2, 0.0f, 1.0f); // the progress step
        EXPECT_EQ(c.head(6, 4, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << c.name;
        EXPECT_EQ(out, Image(src.size(), 5)) << c.name;
        EXPECT_EQ(reports, c.reports) << c.name;
        // The limit is raised again before the next case, which sets it to 0 itself, and before
        // later tests that need scratch memory.
        MP_SetScratchBufferLimit(~std::uint64_t(0));
    }
    MP_SetProgressSink(nullptr);
}
