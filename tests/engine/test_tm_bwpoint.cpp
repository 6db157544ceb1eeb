/*
 * Checks the weighted black and white point on small pictures whose result can be worked out by
 * hand, then its mixing with the source, its repeatability and its abort. The tests set the thread
 * count with Engine before they call a head, and read the points it found from lummin and lummax
 * of the record. The plain stretch is handed those two fields by the test instead.
 */
#include "engine/colour/bwstretch.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/bwpoint.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
// A picture of grey pixels, `counts[i]` of them at `levels[i]`, in rows of 10.
Image Levels(std::initializer_list<std::pair<std::uint16_t, int>> runs)
{
    Image img;
    for (const auto& [level, count] : runs)
        for (int i = 0; i < 3 * count; ++i)
            img.push_back(level);
    return img;
}
} // namespace

TEST(TmWeighedBW, PointsOfKnownHistograms)
{
    Engine(3);
    struct Case
    {
        float spread;
        Image picture;
        int black; // levels
        int white;
        std::uint16_t probe; // a level of the picture and what it becomes
        std::uint16_t becomes;
    };
    // The black point lies one level below the darkest level kept, so a uniform 30000 gives the
    // range 29999 to 30000 and becomes full white. In the third case 3000 becomes (3000 - 1999) /
    // (4000 - 1999) * 65535 = 32784.
    const Case cases[] = {
        {0.0f, Levels({{30000, 50}}), 29999, 30000, 30000, 65535},      // uniform
        {0.0f, Levels({{1000, 25}, {50000, 25}}), 999, 50000, 1000, 0}, // two levels
        {1.0f, Levels({{1000, 20}, {2000, 20}, {3000, 20}, {4000, 20}}), 1999, 4000, 3000, 32784}, // quarters
        {0.0f, Levels({{0, 1}, {20000, 98}, {65535, 1}}), 0, 65535, 20000,
         20000}, // tails above the clip share
    };
    for (const Case& c : cases)
    {
        auto p = Record(1);
        p->p[0][0] = c.spread;
        // A row is 10 pixels of 3 samples, so 50 pixels give 150 / 30 = 5 rows; the pixel count of
        // each case must be a multiple of 10.
        const int w = 10, h = static_cast<int>(c.picture.size() / 30);
        Image out(c.picture.size());
        ASSERT_EQ(MP_calcPixelWeighedBW(w, h, c.picture.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_FLOAT_EQ(p->lummin, c.black / 65535.0f) << c.black;
        EXPECT_FLOAT_EQ(p->lummax, c.white / 65535.0f) << c.white;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (c.picture[i] == c.probe)
            {
                EXPECT_NEAR(out[i], c.becomes, 2) << c.probe;
                break;
            }
    }
}

TEST(TmWeighedBW, HalfStrengthAndOpacityMixWithTheSource)
{
    Engine(2);
    const Image src = Picture(12, 9); // fewer than 8 rows per histogram task
    auto p = Record(1);
    Image full(src.size()), half(src.size()), blended(src.size());
    MP_calcPixelWeighedBW(12, 9, src.data(), full.data(), 6, 6, p.get());
    MP_calcPixelHalfWeighedBW(12, 9, src.data(), half.data(), 6, 6, p.get());
    p->p[1][1] = 50.0f; // 14-bit mix, q = 8192
    MP_calcPixelWeighedBW(12, 9, src.data(), blended.data(), 6, 6, p.get());
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        ASSERT_EQ(half[i], (src[i] + full[i]) >> 1) << i;
        // The shift rounds down: 101 mixed with a source of 100 gives 8192 * 201 >> 14 = 100.
        ASSERT_EQ(blended[i], (8192 * full[i] + 8192 * src[i]) >> 14) << i;
    }
}

TEST(TmWeighedBW, StretchTableIsTheIdentityForAnEmptyRange)
{
    Engine(2);
    const Image src = Picture(7, 4);
    auto p = Record(1);
    p->lummin = p->lummax = 0.4f;
    Image out(src.size());
    EXPECT_EQ(MP_calcPixelbwpoint(7, 4, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(out, src);
}

TEST(TmWeighedBW, ThreadsAndRepeatsGiveOnePictureAndAbortIsReported)
{
    const Image src = Picture(31, 170);
    Image runs[3];
    for (int k = 0; k < 3; ++k)
    {
        // Run 0 has one thread and runs 1 and 2 have six, so the first comparison tests the thread
        // count and the second tests repetition.
        Engine(k == 0 ? 1 : 6);
        auto p = Record(1);
        p->p[0][0] = 0.4f;
        p->p[1][1] = 70.0f;
        runs[k] = src;
        ASSERT_EQ(MP_calcPixelWeighedBW(31, 170, runs[k].data(), runs[k].data(), 6, 6, p.get()), MP_SUCCESS);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[1], runs[2]);

    auto p = Record(1);
    Image out(src.size(), 9);
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelWeighedBW(31, 170, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
    // The abort request outlasts the call and has to be withdrawn, or later heads would stop as
    // well.
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 9));
}
