/*
 * Checks the gradation heads, which turn a six-point curve into a gain per luminance and multiply
 * all three channels of a pixel by it. Gradation builds the record and CurveAt gives the expected
 * curve value from the same record, so both sides of a comparison use one set of points. Opacity
 * 100 takes the fast task and anything less the general one, and several tests run both. Other
 * tests compare whole pictures byte for byte across thread counts, in place and out of place, and
 * across the plain and the square-root head.
 */
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/tonemap/gradation.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace TmTest;

namespace
{
// The array reference accepts exactly six ordinates. They go to block 0, and the opacity to slot 1
// of layer block 1; the caller owns the record.
std::unique_ptr<Params> Gradation(const float (&y)[6], float opacity = 100.0f)
{
    auto p = Record(1);
    Curve(p.get(), 0, y);
    p->p[1][1] = opacity;
    return p;
}

const float kBright[6] = {0.0f, 0.35f, 0.6f, 0.78f, 0.92f, 1.0f};

// The curve of block 0 at luminance l as the head evaluates it.
float CurveAt(const Params& p, float l)
{
    // Points are stored as pairs, abscissa in the even slot and ordinate in the odd one, but the
    // spline takes all six abscissae first.
    const float* c = p.p[0];
    return MP_SplineEval(l, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11], 1);
}
} // namespace

TEST(TmGradation, UniformGreyTakesTheCurveValueInBothTasks)
{
    Engine(3);
    for (float opacity : {100.0f, 99.999f}) // fast task, general task
        for (std::uint16_t grey : {0, 1200, 20000, 45000, 65535})
        {
            auto p = Gradation(kBright, opacity);
            Image img = Uniform(11, 5, grey, grey, grey);
            ASSERT_EQ(MP_calcPixelGradationLagrange(11, 5, img.data(), img.data(), 6, 6, p.get()),
                      MP_SUCCESS);
            const float l = grey / 65535.0f;
            // Black has gain 0 and stays black.
            const float expected = grey == 0 ? 0.0f : CurveAt(*p, l) * 65535.0f;
            // The relative part of the tolerance grows with the value: near white it allows about
            // 36 steps, for black only 3.
            for (std::uint16_t v : img)
                ASSERT_NEAR(v, expected, 3.0 + 0.0005 * expected) << opacity << " " << grey;
        }
}

TEST(TmGradation, GainKeepsChannelRatiosUntilOneClips)
{
    Engine(2);
    auto p = Gradation(kBright);
    Image img = Uniform(3, 2, 60000, 30000, 3000);
    MP_calcPixelGradationLagrange(3, 2, img.data(), img.data(), 6, 6, p.get());
    // The luminance is 36030 / 65535 = 0.55. Red clips as soon as the gain passes 65535 / 60000 =
    // 1.092, and the ASSERT below makes sure that this picture really gets there.
    const float l = (0.3f * 60000 + 0.59f * 30000 + 0.11f * 3000) / 65535.0f;
    const float gain = CurveAt(*p, l) / l;
    ASSERT_GT(gain * 60000, 65535.0f);
    EXPECT_EQ(img[0], 65535);
    // Green and blue keep their ratio of 10 to 1, because the clipping of red does not reduce the
    // gain of the others.
    EXPECT_NEAR(img[1], 30000 * gain, 2.0);
    EXPECT_NEAR(img[2], 3000 * gain, 2.0);
}

TEST(TmGradation, EndAbscissaeAreNotRead)
{
    Engine(2);
    const Image src = Picture(20, 10);
    auto p = Gradation(kBright);
    Image a(src.size()), b(src.size());
    MP_calcPixelGradationLagrange(20, 10, src.data(), a.data(), 6, 6, p.get());
    // Slots 0 and 10 are the abscissae of the first and the last point. Moving them must not
    // change a single sample.
    p->p[0][0] = 0.13f;
    p->p[0][10] = 0.7f;
    MP_calcPixelGradationLagrange(20, 10, src.data(), b.data(), 6, 6, p.get());
    EXPECT_EQ(a, b);
}

TEST(TmGradation, OpacityBelowFullMixesWithTheSource)
{
    Engine(4);
    const Image src = Picture(30, 20);
    auto p = Gradation(kBright);
    Image full(src.size()), most(src.size());
    MP_calcPixelGradationLagrange(30, 20, src.data(), full.data(), 6, 6, p.get());
    // A full result of 40000 over a source of 30000 should become 39900. The tolerance covers the
    // rounding of both stored pictures.
    p->p[1][1] = 99.0f;
    MP_calcPixelGradationLagrange(30, 20, src.data(), most.data(), 6, 6, p.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(most[i], 0.99 * full[i] + 0.01 * src[i], 3.0) << i;
}

TEST(TmGradation, SquareRootScaleUsesSquaredPointsAndLeavesTheRecord)
{
    Engine(3);
    const Image src = Picture(25, 140);
    const float root[6] = {0.0f, 0.55f, 0.75f, 0.86f, 0.95f, 1.0f};
    auto p = Gradation(root);
    p->p[0][2] = 0.45f; // sqrt(0.2) ~ 0.447: the squared abscissae are near 0.2, 0.4, ...
    p->p[0][4] = 0.63f;
    p->p[0][6] = 0.77f;
    p->p[0][8] = 0.89f;
    const Params before = *p;
    Image first(src.size()), second(src.size()), plain(src.size());
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(25, 140, src.data(), first.data(), 6, 6, p.get()), MP_SUCCESS);
    // The same record goes in twice. If the head squared the points in place, 0.2025 would become
    // 0.041 on this run and the pictures would differ.
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(25, 140, src.data(), second.data(), 6, 6, p.get()),
              MP_SUCCESS);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::memcmp(before.p[0], p->p[0], sizeof(before.p[0])), 0);

    auto squared = std::make_unique<Params>(before);
    // Ordinates are squared as well as abscissae: point 0.45, 0.55 becomes 0.2025, 0.3025. The
    // plain head on these points must give the same bytes.
    for (int i = 0; i < 12; ++i)
        squared->p[0][i] *= squared->p[0][i];
    MP_calcPixelGradationLagrange(25, 140, src.data(), plain.data(), 6, 6, squared.get());
    EXPECT_EQ(first, plain);
}

TEST(TmGradation, ThreadCountDoesNotChangeThePicture)
{
    const Image src = Picture(33, 200);
    for (float opacity : {100.0f, 60.0f})
    {
        auto p = Gradation(kBright, opacity);
        Engine(1);
        Image one(src.size());
        MP_calcPixelGradationLagrange(33, 200, src.data(), one.data(), 6, 6, p.get());
        Engine(7);
        Image many = src;
        MP_calcPixelGradationLagrange(33, 200, many.data(), many.data(), 6, 6, p.get());
        EXPECT_EQ(one, many) << opacity;
    }
}

// A picture of more than 64 MiB is written past the caches in one pass of stripes: at one thread and
// at several, out of place and in place, its bytes are those of the gain table applied through the
// caches.
TEST(TmGradation, LargePictureKeepsTheBytesOfTheCachedGain)
{
    // 4096 * 2800 pixels of 6 bytes are 65.6 MiB. At this width fewer than 2731 rows would not
    // exceed 64 MiB, and the large-picture path would go untested.
    constexpr int kW = 4096, kH = 2800;
    Image src(static_cast<std::size_t>(kW) * kH * 3);
    std::uint32_t state = 12345u;
    // A fixed seed makes the picture repeatable, and unsigned arithmetic wraps by definition. The
    // upper half of the state is used because the low bits of such a generator repeat after short
    // periods.
    for (std::uint16_t& v : src)
        v = static_cast<std::uint16_t>((state = state * 1664525u + 1013904223u) >> 16);
    auto p = Gradation(kBright);
    std::vector<float> gain(65536);
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = gain.data();
    // Here the task range counts table entries, not rows: one entry for each 16-bit luminance,
    // filled in a single call.
    tfp.y_start = 0;
    tfp.y_end = 65536;
    MP_TaskFillGradationLUT(tfp);
    Image expected(src.size());
    // The third argument counts pixels, a third of src.size().
    MP_ApplyGradationGain(src.data(), expected.data(), static_cast<std::size_t>(kW) * kH, gain.data(),
                          p.get());
    for (int threads : {1, 6})
    {
        Engine(threads);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelGradationLagrange(kW, kH, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_TRUE(out == expected) << threads << " threads";
        // Restores the source first; otherwise the in-place run would apply the curve to an
        // already graded picture.
        out = src;
        ASSERT_EQ(MP_calcPixelGradationLagrange(kW, kH, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_TRUE(out == expected) << threads << " threads, in place";
    }
}

TEST(TmGradation, AbortIsReported)
{
    Engine(2);
    const Image src = Picture(8, 8);
    auto p = Gradation(kBright);
    Image out(src.size(), 5);
    // The flag stays raised across both calls, so each head has to report the abort by itself, and
    // neither may touch the fill value 5.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelGradationLagrange(8, 8, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
    EXPECT_EQ(MP_calcPixelLogGradationLagrange(8, 8, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 5));
}
