/*
 * Runs the MP_calcPixelTMfattal kernel on small synthetic pictures and compares samples with a
 * scalar model, a second run or the source. LocalRecord builds the parameter record from a radius
 * and a strength, and tests change single fields of it before the call. Radius 0 or not, and
 * opacity 100 or less, select the variant that runs. Pictures hold three interleaved 16-bit
 * samples per pixel, so pixel x, y starts at (y * w + x) * 3. Abort flag, panorama mode and
 * progress sink live outside the record, and the tests that set them put them back.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/tonemap/fattal.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace TmTest;

namespace
{
// What a flat grey surrounding of luminance l does: the attenuation factor, then damping and
// dark compression against the unchanged colour.
float FlatGrey(float l, float strength)
{
    // The 0.001 keeps the divisor in l / s above zero at strength 0. l itself must be above 0,
    // because the negative power turns 0 into infinity.
    const float s = strength + 0.001f;
    const float a = (1.0f - s) + s * static_cast<float>(std::pow(l / s, -0.95));
    const float ce = a * l;
    const float v = 1.0f - 0.7f * std::fmin(1.0f, ce);
    const float g = static_cast<float>(std::pow(std::fabs(0.5f - l) * 2.0f, 6.0));
    // The weights of l and ce add up to 1, so the result lies between the two. Grey 20000 at
    // strength 0.65 has l = 0.305, which gives a = 1.686, ce = 0.515, v = 0.640 and g = 0.0035,
    // and the result is 0.439, about 28750.
    return l * (g + (1.0f - g) * (1.0f - v)) + ce * (1.0f - g) * v;
}
} // namespace

TEST(TmFattal, FlatGreyFollowsTheAttenuationInEveryVariant)
{
    Engine(3);
    struct Case
    {
        float radius; // 0: the 3 x 3 variant, else the fast one
        std::uint16_t grey;
        float strength;
    };
    // Grey 20000 is brightened and 50000 is darkened (a = 0.82). 42598 is 0.65 of full scale and
    // so equals s, which makes a = 1 and leaves the grey where it was.
    const Case cases[] = {{0.0f, 20000, 0.65f}, {0.02f, 20000, 0.65f}, {0.0f, 50000, 0.3f},
                          {0.02f, 50000, 0.3f}, {0.02f, 6000, 0.0f},   {0.01f, 42598, 0.649f}};
    for (const Case& c : cases)
    {
        auto p = LocalRecord(c.radius, c.strength);
        Image img = Uniform(9, 7, c.grey, c.grey, c.grey);
        ASSERT_EQ(MP_calcPixelTMfattal(9, 7, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
        const float expected = FlatGrey(c.grey / 65535.0f, c.strength) * 65535.0f;
        for (std::uint16_t v : img)
            ASSERT_NEAR(v, expected, 3.0) << c.radius << " " << c.grey;
    }
}

TEST(TmFattal, RadiusZeroRunsTheFullThreeByThreeEvenWithALargeStep)
{
    Engine(2);
    // A bright column next to a dark picture: only the 3 x 3 variant reads horizontal neighbours
    // when the kernel shape has no width and the step is 3.
    const int w = 6, h = 5;
    Image dark = Uniform(w, h, 8000, 8000, 8000), lit = dark;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            lit[(y * w + 3) * 3 + c] = 60000;
    // Red sample of column 2 in row 2, directly left of the bright column 3.
    const std::size_t probe = (2 * w + 2) * 3;
    for (float opacity : {100.0f, 99.0f})
    {
        auto p = LocalRecord(0.0f, 0.65f);
        p->loopstep = 3;
        for (auto& v : p->lx)
            v = 0;
        // Slot 1 of block 6 is the opacity. At exactly 100 the 3 x 3 variant runs, and at 99 the
        // general one, which with lx all 0 stays in its own column and never meets column 3.
        p->p[6][1] = opacity;
        Image a = dark, b = lit;
        MP_calcPixelTMfattal(w, h, a.data(), a.data(), 6, 6, p.get());
        MP_calcPixelTMfattal(w, h, b.data(), b.data(), 6, 6, p.get());
        if (opacity == 100.0f)
            EXPECT_GT(std::abs(a[probe] - b[probe]), 10) << "3 x 3 variant sees the column";
        else
            EXPECT_EQ(a[probe], b[probe]) << "general variant walks the step grid";
    }
}

TEST(TmFattal, OpacityBelowFullMixesTheSameEffectWithTheSource)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    auto p = LocalRecord(0.02f, 0.65f);
    Image full(src.size()), most(src.size());
    MP_calcPixelTMfattal(w, h, src.data(), full.data(), 6, 6, p.get());
    p->p[6][1] = 99.0f;
    // Example for the clipped case: an effect of 70000 over a source of 50000 mixes to 69800 and
    // is stored as 65535, while the stored full value would predict only 65380. Hence the
    // one-sided check for such samples.
    MP_calcPixelTMfattal(w, h, src.data(), most.data(), 6, 6, p.get());
    // The mix takes the effect before its clamp, so a clipped sample may stay clipped.
    for (std::size_t i = 0; i < src.size(); ++i)
        if (full[i] == 65535)
            ASSERT_GE(most[i], 0.99 * full[i] + 0.01 * src[i] - 2.0) << i;
        else
            ASSERT_NEAR(most[i], 0.99 * full[i] + 0.01 * src[i], 2.0) << i;
}

TEST(TmFattal, ThreadsInPlaceAndRepeatedRunsGiveOnePicture)
{
    const int w = 45, h = 150;
    const Image src = Picture(w, h);
    for (float radius : {0.0f, 0.03f})
    {
        auto p = LocalRecord(radius, 0.5f);
        p->p[2][0] = 0.4f;
        p->tmedgeprotectexp = 1.0f;
        p->tmedgeprotectmul = 1.5f;
        Engine(1);
        Image one(src.size());
        ASSERT_EQ(MP_calcPixelTMfattal(w, h, src.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
        Engine(8);
        // The eight-thread run also works in place, so one comparison covers both the thread count
        // and a source that is overwritten while neighbours are still being read.
        Image many = src;
        ASSERT_EQ(MP_calcPixelTMfattal(w, h, many.data(), many.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(one, many) << radius;
        Image again(src.size());
        MP_calcPixelTMfattal(w, h, src.data(), again.data(), 6, 6, p.get());
        EXPECT_EQ(one, again) << radius;
        EXPECT_GT(MaxDifference(one, src), 1000) << "the effect did something";
    }
}

TEST(TmFattal, LocalAdjustmentOutsideKeepsTheSource)
{
    Engine(2);
    const int w = 20, h = 10;
    const Image src = Picture(w, h);
    auto p = LocalRecord(0.01f, 0.65f);
    GeometrySet* set = MP_GeometrySets(p.get(), 7);
    set[0] = {1.0f, 0.1f, 0.1f, 1.0f, 0.0f, 1.0f, 0.1f, 0.5f}; // a small additive set at the left
    Image out(src.size());
    MP_calcPixelTMfattal(w, h, src.data(), out.data(), 6, 6, p.get());
    ASSERT_NE(p->geometry_needed, 0);
    // Last pixel of row 5, at the opposite side from the set.
    const std::size_t right = (5 * w + w - 1) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(src[right + c] - out[right + c], 1) << "v or v - 1";
}

TEST(TmFattal, NarrowImagesAndWidePanoramaRadiiStayInside)
{
    Engine(3);
    for (int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        // An offset of 100 spans 33 widths of a 3 pixel image, so a single shift by w would not
        // bring it back inside. With uniform grey the result must still match the scalar model,
        // whichever pixels are sampled.
        for (float radius : {0.0f, 0.2f}) // 3 x 3, and K = 100 on images 1 and 3 pixels wide
            for (int w : {1, 3})
            {
                auto p = LocalRecord(radius, 0.65f);
                Image img = Uniform(w, 12, 20000, 20000, 20000);
                ASSERT_EQ(MP_calcPixelTMfattal(w, 12, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
                const float expected = FlatGrey(20000 / 65535.0f, 0.65f) * 65535.0f;
                for (std::uint16_t v : img)
                    ASSERT_NEAR(v, expected, 3.0) << panorama << " " << radius << " " << w;
            }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST(TmFattal, PanoramaJoinsTheLeftEdgeToTheRight)
{
    Engine(2);
    const int w = 30, h = 5;
    Image plain = Uniform(w, h, 10000, 10000, 10000);
    Image edged = plain;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            edged[(y * w + w - 1) * 3 + c] = 60000;
    auto p = LocalRecord(0.004f, 0.65f); // K = 2
    // First pixel of row 2. With K = 2 it reaches column 29 only when the columns wrap around.
    const std::size_t left = (2 * w) * 3;
    for (int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        Image a = plain, b = edged;
        MP_calcPixelTMfattal(w, h, a.data(), a.data(), 6, 6, p.get());
        MP_calcPixelTMfattal(w, h, b.data(), b.data(), 6, 6, p.get());
        if (panorama)
            EXPECT_NE(a[left], b[left]);
        else
            EXPECT_EQ(a[left], b[left]);
    }
    MP_UI_SetPanoramaMode(0);
}

TEST(TmFattal, AbortIsReportedAndLeavesTheRows)
{
    Engine(2);
    const Image src = Picture(10, 10);
    auto p = LocalRecord(0.01f, 0.65f);
    Image out(src.size(), 77);
    // The flag is raised before the call, so no row may be written and the fill value 77 must
    // survive.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelTMfattal(10, 10, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 77));
}

TEST(TmFattal, DispatcherRunsTheHeadWithProgressPerBand)
{
    Engine(1);
    // Static, so that the lambda can use it without a capture. It keeps its contents between runs
    // in one process, which is why it is cleared first.
    static std::vector<float> reports;
    reports.clear();
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    const Image src = Picture(8, 130); // two bands of 64 rows at one thread
    auto p = LocalRecord(0.01f, 0.65f);
    Image out(src.size());
    EXPECT_EQ(MP_RunPixelOperation("MP_calcPixelTMfattal", 8, 130, src.data(), out.data(), 6, 6, p.get(), 3,
                                   0.5f, 0.5f),
              MP_SUCCESS);
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(reports.size(), 2u);
    // The last two arguments of the call are the start and the span of the progress range: 65 of
    // 130 rows done gives 0.75, and the second band ends at 1.
    EXPECT_FLOAT_EQ(reports[0], 0.5f + 0.5f * 65.0f / 130.0f);
    EXPECT_FLOAT_EQ(reports[1], 1.0f);
    EXPECT_NE(out, src);
}
