#include "engine/colour/rgbtransform.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/tonemap/bwpoint.h"
#include "engine/tonemap/dynlum.h"
#include "engine/tonemap/fattal.h"
#include "engine/tonemap/gradation.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstring>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Dynamic(float intensity, float compression)
{
    auto p = Record(2);
    p->p[0][0] = intensity;
    p->p[1][0] = compression;
    return p;
}

std::vector<float> g_reports;
void Sink(int, float f)
{
    g_reports.push_back(f);
}

int Median(const Image& img, int channel)
{
    std::vector<std::uint16_t> v;
    for (std::size_t i = channel; i < img.size(); i += 3)
        v.push_back(img[i]);
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}
} // namespace

TEST(TmDynamicLuminance, CurvePoints)
{
    struct Case
    {
        float intensity, compression;
        float y[4];
    };
    const Case cases[] = {{1.0f, 0.0f, {0.36f, 0.61f, 0.79f, 0.94f}},
                          {0.0f, 1.0f, {0.21f, 0.24f, 0.26f, 0.45f}},
                          {0.5f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
                          {0.5f, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}}};
    for (const Case& c : cases)
    {
        float pts[12];
        MP_DynamicLuminanceCurve(c.intensity, c.compression, pts);
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_FLOAT_EQ(pts[2 + 2 * k], 0.2f * (k + 1));
            EXPECT_NEAR(pts[3 + 2 * k], c.y[k], 1e-6) << c.intensity << " " << k;
        }
        EXPECT_EQ(pts[0], 0.0f);
        EXPECT_EQ(pts[11], 1.0f);
    }
}

TEST(TmDynamicLuminance, NeutralIntensityIsNearlyTheBlackAndWhitePointAlone)
{
    Engine(3);
    const Image src = Picture(30, 20);
    auto p = Dynamic(0.5f, 0.7f);
    const Params before = *p;
    Image out(src.size()), bw(src.size());
    ASSERT_EQ(MP_calcPixelDynamicLuminance(30, 20, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(before.p, p->p, sizeof(before.p)), 0) << "the caller's blocks are only read";
    auto q = Record(1);
    MP_calcPixelWeighedBW(30, 20, src.data(), bw.data(), 6, 6, q.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], bw[i], 1400) << i; // the fixed ends at -0.01 and 1.01 bend it slightly
}

TEST(TmDynamicLuminance, BrighterOnceAndTwiceThreadsAndRepeats)
{
    const Image src = Picture(27, 150);
    Image results[2][2];
    for (int threads : {1, 5})
    {
        Engine(threads);
        const int t = threads == 1 ? 0 : 1;
        auto p = Dynamic(0.8f, 0.3f);
        results[t][0] = src;
        ASSERT_EQ(
            MP_calcPixelDynamicLuminance(27, 150, results[t][0].data(), results[t][0].data(), 6, 6, p.get()),
            MP_SUCCESS);
        results[t][1].resize(src.size());
        ASSERT_EQ(
            MP_calcPixelDoubleDynamicLuminance(27, 150, src.data(), results[t][1].data(), 6, 6, p.get()),
            MP_SUCCESS);
    }
    EXPECT_EQ(results[0][0], results[1][0]);
    EXPECT_EQ(results[0][1], results[1][1]);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_GT(Median(results[0][0], c), Median(src, c));
        EXPECT_GT(Median(results[0][1], c), Median(results[0][0], c));
    }
}

TEST(TmDynamicLuminance, OpacityBlendsAndFailuresOfCalledHeadsPassOn)
{
    Engine(2);
    const Image src = Picture(16, 12);
    auto p = Dynamic(0.9f, 0.0f);
    Image full(src.size()), half(src.size());
    MP_calcPixelDynamicLuminance(16, 12, src.data(), full.data(), 6, 6, p.get());
    p->p[2][1] = 50.0f;
    MP_calcPixelDynamicLuminance(16, 12, src.data(), half.data(), 6, 6, p.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], 0.5 * full[i] + 0.5 * src[i], 2.0) << i;

    Image out(src.size(), 3);
    MP_UI_SetAbort(1);
    for (MP_EffectHead head :
         {MP_calcPixelDynamicLuminance, MP_calcPixelDoubleDynamicLuminance, MP_calcPixelAutoRGBTransform})
        EXPECT_EQ(head(16, 12, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 3));
}

namespace
{
// The head's definition spelled out with the heads it is made of: the curve (once or twice), then
// the weighted black and white point at spread 0, on a picture of their own.
Image ComposedDynamic(const Image& src, int w, int h, const Params& p, int passes)
{
    Image work = src;
    for (int pass = 0; pass < passes; ++pass)
    {
        auto curve = Record(1);
        MP_DynamicLuminanceCurve(p.p[0][0], p.p[1][0], curve->p[0]);
        EXPECT_EQ(MP_calcPixelGradationLagrange(w, h, work.data(), work.data(), 6, 6, curve.get()), MP_SUCCESS);
    }
    auto bw = Record(1);
    EXPECT_EQ(MP_calcPixelWeighedBW(w, h, work.data(), work.data(), 6, 6, bw.get()), MP_SUCCESS);
    return work;
}

int g_abortAtReport = 0;
int g_reportCount = 0;
void AbortingSink(int, float)
{
    if (++g_reportCount == g_abortAtReport) MP_UI_SetAbort(1);
}
} // namespace

// Without a final blend the head goes without a work image of its own: its bytes stay those of the
// heads it is made of, in place or not, once or twice, whatever the thread count, for pictures of
// several blocks per stripe and pictures lower than the thread count.
TEST(TmDynamicLuminance, WithoutWorkImageGivesTheBytesOfItsHeads)
{
    struct Size
    {
        int w, h;
    };
    for (const Size size : {Size{200, 100}, Size{7, 3}})
    {
        const Image src = Picture(size.w, size.h);
        auto p = Dynamic(0.85f, 0.4f);
        for (int passes : {1, 2})
        {
            Engine(1);
            const Image expected = ComposedDynamic(src, size.w, size.h, *p, passes);
            ASSERT_NE(expected, src);
            const Head head = passes == 1 ? MP_calcPixelDynamicLuminance : MP_calcPixelDoubleDynamicLuminance;
            for (int threads : {1, 5})
            {
                SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << ", " << passes << " passes, "
                                                << threads << " threads");
                Engine(threads);
                EXPECT_EQ(ApplyHead(head, src, size.w, size.h, p.get()), expected);
                Image inPlace = src;
                ASSERT_EQ(head(size.w, size.h, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
                EXPECT_EQ(inPlace, expected);
            }
        }
    }
}

// An abort at any point of the run leaves the picture either as it was or wholly done: the result
// is written only once nothing can stop it half-way.
TEST(TmDynamicLuminance, AnAbortLeavesThePictureUntouchedOrComplete)
{
    Engine(3);
    const int w = 90, h = 60;
    const Image src = Picture(w, h);
    auto p = Dynamic(0.3f, 0.6f);
    const Image expected = ComposedDynamic(src, w, h, *p, 1);
    MP_SetProgressSink(AbortingSink);
    int aborted = 0;
    for (g_abortAtReport = 1; g_abortAtReport <= 6; ++g_abortAtReport)
    {
        SCOPED_TRACE(g_abortAtReport);
        g_reportCount = 0;
        Image picture = src;
        const int r = MP_RunPixelOperation("MP_calcPixelDynamicLuminance", w, h, picture.data(), picture.data(),
                                           6, 6, p.get(), 1, 0.0f, 1.0f);
        aborted += MP_UI_GetAbort();
        MP_UI_SetAbort(0);
        if (r == MP_SUCCESS)
            EXPECT_EQ(picture, expected);
        else
            EXPECT_TRUE(picture == src || picture == expected);
    }
    MP_SetProgressSink(nullptr);
    EXPECT_GT(aborted, 0) << "the run reports before its end";
}

TEST(TmAutoRGBTransform, SearchDepthSetsTheIterationCount)
{
    Engine(1);
    const Image src = Picture(12, 10);
    for (auto [depth, iterations] : {std::pair{0.0f, 5}, {0.5f, 8}, {1.0f, 11}})
    {
        auto p = Record(2);
        p->p[0][0] = 0.5f;
        p->p[1][0] = depth;
        g_reports.clear();
        MP_SetProgressSink(Sink);
        Image out(src.size());
        ASSERT_EQ(MP_RunPixelOperation("MP_calcPixelAutoRGBTransform", 12, 10, src.data(), out.data(), 6, 6,
                                       p.get(), 1, 0.0f, 1.0f),
                  MP_SUCCESS);
        MP_SetProgressSink(nullptr);
        // Each levels run reports after its first band and at its end, against its share.
        ASSERT_EQ(g_reports.size(), 2u * iterations) << depth;
        EXPECT_NEAR(g_reports[1], 1.0f / iterations, 1e-6) << depth;
        EXPECT_NEAR(g_reports.back(), 1.0f, 1e-5) << depth;
    }
}

TEST(TmAutoRGBTransform, MediansMeetTheTarget)
{
    Engine(4);
    // Three channels with very different medians.
    const int w = 64, h = 48;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
    {
        const int v = (i * 7919) % (w * h);
        src[3 * i] = static_cast<std::uint16_t>(v * 8);
        src[3 * i + 1] = static_cast<std::uint16_t>(v * 16);
        src[3 * i + 2] = static_cast<std::uint16_t>(10000 + v * 10);
    }
    for (float target : {0.3f, 0.6f})
    {
        auto p = Record(2);
        p->p[0][0] = target;
        p->p[1][0] = 1.0f;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelAutoRGBTransform(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Median(out, c) / 65535.0, target, 0.03) << target << " " << c;
        Image again(src.size());
        MP_calcPixelAutoRGBTransform(w, h, src.data(), again.data(), 6, 6, p.get());
        EXPECT_EQ(out, again);
    }
}

TEST(TmAutoRGBTransform, LargePicturesGiveTheSameBytesOnEveryThreadCount)
{
    // Large enough for the histograms to be counted in one slot per thread.
    const int w = 320, h = 241;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
    {
        const int v = (i * 7919) % (w * h);
        src[3 * i] = static_cast<std::uint16_t>(v % 40000);
        src[3 * i + 1] = static_cast<std::uint16_t>(v * 3 % 65536);
        src[3 * i + 2] = static_cast<std::uint16_t>(5000 + v % 20000);
    }
    auto p = Record(2);
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.5f;
    Engine(1);
    const Image one = ApplyHead(MP_calcPixelAutoRGBTransform, src, w, h, p.get());
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(Median(one, c) / 65535.0, 0.4, 0.03) << c;
    for (int threads : {3, 8})
    {
        Engine(threads);
        EXPECT_EQ(ApplyHead(MP_calcPixelAutoRGBTransform, src, w, h, p.get()), one) << threads;
    }
}

TEST(TmRGBTransform, NeutralLevelsKeepEverySampleAndMidtoneBrightens)
{
    Engine(3);
    const Image src = Picture(20, 15);
    auto p = Record(9);
    for (int c = 0; c < 3; ++c)
    {
        p->p[3 * c + 1][0] = 0.5f;
        p->p[3 * c + 2][0] = 1.0f;
    }
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelRGBTransform(20, 15, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(src[i] - out[i], 1) << i;
    p->p[4][0] = 0.7f; // green midtone up
    MP_calcPixelRGBTransform(20, 15, src.data(), out.data(), 6, 6, p.get());
    EXPECT_GT(Median(out, 1), Median(src, 1) + 1000);
    EXPECT_LE(std::abs(Median(out, 0) - Median(src, 0)), 1);
}

TEST(TmRGBTransform, LevelTablesGiveTheBytesOfThePerSamplePower)
{
    // 263 x 251 pixels hold every 16-bit value in each channel, enough to take the table path, and
    // leave pixels after the last whole block of the wide loops; each row alone (263 pixels) takes
    // the per-sample power: both must give the same bytes. The
    // tables are kept between runs, so the settings change from run to run, come back, and one
    // run is aborted before its tables are filled.
    const int w = 263, h = 251;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
    {
        src[3 * i] = static_cast<std::uint16_t>(i);
        src[3 * i + 1] = static_cast<std::uint16_t>(65535 - i);
        src[3 * i + 2] = static_cast<std::uint16_t>(i * 40503);
    }
    const float first[9] = {0.02f, 0.35f, 0.97f, 0.0f, 0.5f, 1.0f, 0.1f, 0.8f, 0.6f};
    const float second[9] = {0.0f, 0.6f, 0.9f, 0.05f, 0.45f, 0.95f, 0.0f, 0.5f, 1.0f};
    auto direct = [&](const float* levels)
    {
        auto p = Record(9);
        for (int k = 0; k < 9; ++k)
            p->p[k][0] = levels[k];
        Engine(1);
        Image out(src.size());
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(MP_calcPixelRGBTransform(w, 1, src.data() + PixelAt(w, 0, y), out.data() + PixelAt(w, 0, y), 6,
                                               6, p.get()),
                      MP_SUCCESS);
        return std::pair{std::move(p), out};
    };
    auto [p, expected] = direct(first);
    auto [q, expectedSecond] = direct(second);
    // The middle level at its default is the power 1: the plain stretch, as the power gives it.
    for (int i = 0; i < w * h; ++i)
    {
        const float k = 1.0f / 65535.0f;
        const float black = 0.975f * (0.999f * first[3]);
        const float v = std::clamp((src[3 * i + 1] * k - black) * (1.0f / (0.999f * first[5] + 0.001f - black)),
                                   0.0f, 1.0f);
        ASSERT_EQ(expected[3 * i + 1], static_cast<std::uint16_t>(std::pow(v, 1.0f) * 65535.0f)) << i;
    }
    // Every middle level at its default (all three a plain stretch), and a black point that is
    // not a number.
    const float third[9] = {0.1f, 0.5f, 0.7f, 0.0f, 0.5f, 0.3f, 0.9f, 0.5f, 1.0f};
    float fourth[9] = {0.0f, 0.5f, 1.0f, 0.2f, 0.5f, 0.8f, 0.0f, 0.5f, 1.0f};
    fourth[0] = std::nanf("");
    auto [r, expectedThird] = direct(third);
    auto [u, expectedFourth] = direct(fourth);
    // The wide builds stretch all three channels when every power is 1; otherwise, and in the
    // plain build, the tables serve. In place and into another buffer, at 1, 3 and 8 threads.
    for (MP_LoopBuild build : {MP_LoopBuild::Widest, MP_LoopBuild::AVX2, MP_LoopBuild::Plain})
    {
        MP_LimitLoopBuild(build);
        for (int threads : {1, 3, 8})
        {
            Engine(threads);
            EXPECT_EQ(ApplyHead(MP_calcPixelRGBTransform, src, w, h, p.get()), expected) << threads;
            EXPECT_EQ(ApplyHead(MP_calcPixelRGBTransform, src, w, h, q.get()), expectedSecond) << threads;
            EXPECT_EQ(ApplyHead(MP_calcPixelRGBTransform, src, w, h, r.get()), expectedThird) << threads;
            EXPECT_EQ(ApplyHead(MP_calcPixelRGBTransform, src, w, h, u.get()), expectedFourth) << threads;
            Image inPlace = src;
            ASSERT_EQ(MP_calcPixelRGBTransform(w, h, inPlace.data(), inPlace.data(), 6, 6, r.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, expectedThird) << threads;
        }
    }
    MP_LimitLoopBuild(MP_LoopBuild::Widest);
    Image out(src.size());
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelRGBTransform(w, h, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(ApplyHead(MP_calcPixelRGBTransform, src, w, h, p.get()), expected);
    // The same through a half-opacity blend, which needs the work image.
    p->p[9][1] = 50.0f;
    Engine(1);
    const Image blended = ApplyHead(MP_calcPixelRGBTransform, src, w, h, p.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(blended[i], 0.5 * expected[i] + 0.5 * src[i], 2.0) << i;
    Engine(8);
    EXPECT_EQ(ApplyHead(MP_calcPixelRGBTransform, src, w, h, p.get()), blended);
}

TEST(TmHeads, EmptyPicturesSucceedWithoutWork)
{
    Engine(2);
    std::uint16_t pixel[3] = {1, 2, 3};
    for (MP_EffectHead head : {MP_calcPixelTMfattal, MP_calcPixelGradationLagrange, MP_calcPixelWeighedBW,
                               MP_calcPixelDynamicLuminance, MP_calcPixelAutoRGBTransform})
        for (auto [w, h] : {std::pair{0, 5}, {5, 0}})
        {
            auto p = Record(2);
            EXPECT_EQ(head(w, h, pixel, pixel, 6, 6, p.get()), MP_SUCCESS);
        }
    EXPECT_EQ(pixel[0], 1);
}
