/*
 * Checks both Retinex tone mappers, the per-channel one and the luminance one, from the blur
 * arithmetic up to the finished picture. The first tests pin the scale and Gauss helpers alone.
 * The later ones run both heads through one table of variants and compare them with a closed
 * formula, with the multi-scale core called directly, or with the source. Thread count, abort
 * switch and progress sink are global engine state, so a test sets what it needs through Engine
 * and undoes the sink and abort switch it has changed.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/retinex.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// p[0] scales, p[1] curve strength, p[2] normalisation width; the curve of block 5 at y.
std::unique_ptr<Params> Retinex(float scales, float strength, float width, float y = 1.0f)
{
    // Record(6) sets the layer opacity p[6][1] to 100, so the whole effect reaches the picture
    // until a test lowers it.
    auto p = Record(6);
    p->p[0][0] = scales;
    p->p[1][0] = strength;
    p->p[2][0] = width;
    // Six equal points make the curve flat; at the default of 1 it leaves the strength slider as
    // it is.
    Curve(p.get(), 5, {y, y, y, y, y, y});
    return p;
}

using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);
// The two heads share their signature but not their formulas, so lum selects the matching window
// width, blur source and strength in the expectations. The name also completes the dispatcher key
// in the abort test.
struct Variant
{
    const char* name;
    Head head;
    bool lum;
};
const Variant kVariants[] = {{"Retinex", MP_calcPixelRetinex, false},
                             {"LumRetinex", MP_calcPixelLumRetinex, true}};

// Runs the multi-scale step without curve, strength or opacity, which gives the heads a reference
// to be compared with. Here d is half a sixth of the window 20 - 3d to 20 + 3d and N is the number
// of scales, both passed as finished values and not as sliders.
Image Core(bool lum, const Image& src, int w, int h, float d, int N, const Params* p)
{
    Image rx(src.size());
    const int r = lum ? MP_MultiScaleRetinexLum(src.data(), rx.data(), w, h, 3, d, N, p, nullptr)
                      : MP_MultiScaleRetinexRGB(src.data(), rx.data(), w, h, 3, d, N);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(r, MP_SUCCESS);
    return rx;
}
} // namespace

TEST(TmRetinex, ScalesGrowQuadraticallyUpToHalfTheRange)
{
    struct Case
    {
        int count, H;
        std::vector<float> sigmas;
    };
    // The sigmas follow 2 + H / 2 * (i / (count - 1))^2. For five scales and H = 20, i = 3 gives 2
    // + 10 * 9 / 16 = 7.625; a single scale is just 2.
    const Case cases[] = {
        {1, 20, {2.0f}}, {5, 20, {2.0f, 2.625f, 4.5f, 7.625f, 12.0f}}, {2, 250, {2.0f, 127.0f}}};
    for (const Case& c : cases)
    {
        float s[5];
        MP_RetinexScales(s, c.count, c.H);
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(s[i], c.sigmas[i]) << c.count << " " << i;
    }
    // The range is a twentieth of the longer side, cut to an integer and held within 20 to 250:
    // 4999 gives 249, 399 would give 19 and is raised to 20, 12000 would give 600 and is lowered
    // to 250.
    const int sizes[][3] = {{399, 10, 20},  {10, 399, 20},  {1000, 700, 50},
                            {4999, 1, 249}, {5000, 3, 250}, {1, 12000, 250}};
    for (const auto& s : sizes)
        EXPECT_EQ(MP_RetinexScaleRange(s[0], s[1]), s[2]) << s[0] << " x " << s[1];
}

TEST(TmRetinex, RecursiveGaussKeepsItsMassAndSpreadsBySigma)
{
    // Both work lines are three floats longer than the longest signal. They are reused without
    // clearing, so results must not depend on what an earlier run left in them.
    std::vector<float> fwd(603), bwd(603);
    for (float sigma : {0.3f, 1.0f, 2.0f, 5.0f, 20.0f})
    {
        GaussCoefficients c;
        MP_RecursiveGaussCoefficients(&c, sigma);
        float one = 1234.5f, out = 0.0f;
        MP_RecursiveGaussLine(&one, &out, fwd.data(), bwd.data(), 1, c);
        EXPECT_NEAR(out, one, 1e-3f) << "a one-sample line is itself, sigma " << sigma;

        std::vector<float> line(600, 0.0f), res(600);
        // The response to a single 1 is the filter kernel itself, so its sum, mean and variance
        // can be read straight from the output. At 300 samples from either end, even sigma 20 has
        // 15 sigmas of room.
        line[300] = 1.0f;
        MP_RecursiveGaussLine(line.data(), res.data(), fwd.data(), bwd.data(), 600, c);
        double sum = 0, mean = 0, var = 0;
        for (int i = 0; i < 600; ++i)
        {
            sum += res[i];
            mean += i * res[i];
        }
        mean /= sum;
        for (int i = 0; i < 600; ++i)
            var += (i - mean) * (i - mean) * res[i];
        var /= sum;
        EXPECT_NEAR(sum, 1.0, 1e-3) << sigma;
        EXPECT_NEAR(mean, 300.0, 0.05) << sigma;
        // The approximation runs about a tenth wide, more so below 2.5.
        if (sigma >= 2.5f)
        {
            EXPECT_NEAR(std::sqrt(var), 1.1 * sigma, 0.05 * sigma) << sigma;
        }
    }
    // Columns: the strided form filters every stride-th float like a packed line.
    GaussCoefficients c;
    MP_RecursiveGaussCoefficients(&c, 3.0f);
    // The 7s between the strided samples stand for the neighbouring channels; they must neither
    // leak into the result nor be overwritten.
    std::vector<float> packed(50), strided(150, 7.0f), a(50), b(150, 7.0f);
    for (int i = 0; i < 50; ++i)
        packed[i] = strided[3 * i] = static_cast<float>((i * 37) % 11);
    MP_RecursiveGaussLine(packed.data(), a.data(), fwd.data(), bwd.data(), 50, c);
    MP_RecursiveGaussLineStrided(strided.data(), b.data(), fwd.data(), bwd.data(), 50, 3, c);
    for (int i = 0; i < 50; ++i)
    {
        // Exact equality is intended: both forms have to do the same float operations in the same
        // order.
        EXPECT_EQ(a[i], b[3 * i]);
        EXPECT_EQ(b[3 * i + 1], 7.0f);
    }
}

TEST(TmRetinex, UniformColoursFollowTheColourRestorationAndWindow)
{
    // A uniform picture blurs to itself, so each channel is (ln(c + 1) - ln(u + 1/256 ...)) times
    // the restoration, put into the window 20 +- 3d; a zero channel stays finite at 0.
    Engine(3);
    const int w = 12, h = 9;
    const double c[3] = {40000, 20000, 0};
    for (const auto& v : kVariants)
        for (float width : {0.0f, 1.0f})
        {
            auto p = Retinex(0.5f, 1.0f, width);
            const Image src = Uniform(w, h, 40000, 20000, 0);
            Image out(src.size());
            ASSERT_EQ(v.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
            // The width slider widens the window. For the per-channel head, width 0 gives d = 1
            // and the window 17 to 23; green then has acc of about 20.77 and lands near 3.77 *
            // 65535 / 6 = 41130.
            const double d = v.lum ? 1.25 + 2.25 * width : 1.0 + 1.5 * width;
            const double lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
            for (int k = 0; k < 3; ++k)
            {
                const double blurred = std::log((v.lum ? lum : c[k]) / 256.0 + 1.0);
                const double acc = (std::log(c[k] + 1) - blurred) *
                                   (std::log(128.0 * (c[k] + 1)) - std::log(c[0] + c[1] + c[2] + 3));
                const double expected =
                    std::fmin(65535.0, std::fmax(0.0, (acc - (20 - 3 * d)) * 65535 / (6 * d)));
                for (std::size_t i = k; i < out.size(); i += 3)
                    ASSERT_NEAR(out[i], expected, 40.0) << v.name << " width " << width << " channel " << k;
            }
        }
}

TEST(TmRetinex, ScaleSliderCurveAndStrengthChooseWhatReachesThePicture)
{
    Engine(2);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    for (const auto& v : kVariants)
    {
        auto p = Retinex(0.0f, 1.0f, 0.3f);
        const float d = v.lum ? 1.25f + 2.25f * 0.3f : 1.0f + 1.5f * 0.3f;
        const Image one = Core(v.lum, src, w, h, d, 1, p.get()), five = Core(v.lum, src, w, h, d, 5, p.get());
        // If one and five scales gave the same picture, the slider checks below would prove
        // nothing.
        ASSERT_NE(one, five);
        Image out(src.size());
        // Curve 1, strength 1: the Retinex itself; slider 0 is one scale, 1 and above five.
        ASSERT_EQ(v.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(out, one) << v.name;
        for (float scales : {1.0f, 3.0f})
        {
            p->p[0][0] = scales;
            v.head(w, h, src.data(), out.data(), 6, 6, p.get());
            EXPECT_EQ(out, five) << v.name << " " << scales;
        }
        // Strength 0: the source (as its truncated float product).
        p->p[1][0] = 0.0f;
        v.head(w, h, src.data(), out.data(), 6, 6, p.get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(out[i] - src[i]), 1) << v.name;
        // A curve times strength above 1 pushes the mix past the sample range: clamped, not wrapped.
        p->p[1][0] = v.lum ? std::pow(2.5f, 1.25f) : 2.5f;
        v.head(w, h, src.data(), out.data(), 6, 6, p.get());
        int clipped = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
        {
            // With a Retinex value of 40000 over a source of 10000 the mix is 100000 - 15000 =
            // 85000, which has to end at 65535.
            const double mix = 2.5 * five[i] - 1.5 * src[i];
            ASSERT_NEAR(out[i], std::fmin(65535.0, std::fmax(0.0, mix)), 2.0) << v.name << " " << i;
            clipped += mix < 0.0 || mix > 65535.0;
        }
        // Makes sure that the picture really reached the clamp.
        EXPECT_GT(clipped, 0);
    }
}

TEST(TmRetinex, LayerOpacityAndLocalAdjustmentsMixWithTheSource)
{
    Engine(2);
    const int w = 20, h = 10;
    const Image src = Picture(w, h);
    for (const auto& v : kVariants)
    {
        auto p = Retinex(0.25f, 1.0f, 0.5f);
        Image full(src.size()), half(src.size()), local(src.size());
        v.head(w, h, src.data(), full.data(), 6, 6, p.get());
        p->p[6][1] = 50.0f;
        v.head(w, h, src.data(), half.data(), 6, 6, p.get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(half[i], 0.5 * full[i] + 0.5 * src[i], 2.0) << v.name;
        // Full opacity comes back first, so that only the geometry set limits the effect in the
        // next run.
        p->p[6][1] = 100.0f;
        MP_GeometrySets(p.get(), 7)[0] = {1.0f, 0.1f, 0.1f, 1.0f, 0.0f, 1.0f, 0.1f, 0.5f};
        v.head(w, h, src.data(), local.data(), 6, 6, p.get());
        // The set is small and sits near the left edge at half height; the last pixel of row 5 is
        // level with it but far outside its reach, so it must keep the source exactly.
        const std::size_t right = (5 * w + w - 1) * 3;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(local[right + k], src[right + k]) << v.name;
    }
}

TEST(TmRetinex, OneThreadEqualsAllThreadsInPlace)
{
    // 47 rows do not divide evenly among 8 threads, so the stripes differ in height.
    const int w = 61, h = 47;
    const Image src = Picture(w, h);
    for (const auto& v : kVariants)
        for (float opacity : {100.0f, 70.0f})
        {
            auto p = Retinex(1.0f, 0.8f, 0.4f, 0.9f);
            p->p[6][1] = opacity;
            Engine(1);
            Image one(src.size());
            ASSERT_EQ(v.head(w, h, src.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
            Engine(8);
            // Source and destination are the same buffer here, so a head that wrote samples before
            // all reads of them were done would differ from the single-threaded run.
            Image many = src;
            ASSERT_EQ(v.head(w, h, many.data(), many.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(one, many) << v.name << " " << opacity;
        }
}

TEST(TmRetinex, AbortLeavesThePictureAndCompletesTheProgress)
{
    Engine(2);
    const int w = 16, h = 16;
    const Image src = Picture(w, h);
    // Static because the sink is a plain function pointer, and only a lambda without captures
    // converts to one.
    static std::vector<float> reports;
    MP_SetProgressSink(
        [](int, float f)
        {
            reports.push_back(f);
            MP_UI_SetAbort(1); // stop at the first mark of the core
        });
    for (const auto& v : kVariants)
    {
        reports.clear();
        auto p = Retinex(0.5f, 1.0f, 0.5f);
        Image out(src.size(), 5);
        const std::string key = std::string("MP_calcPixel") + v.name;
        EXPECT_EQ(
            MP_RunPixelOperation(key.c_str(), w, h, src.data(), out.data(), 6, 6, p.get(), 2, 0.0f, 1.0f),
            MP_ABORTED)
            << v.name;
        // The switch stays set after the run; left on, it would stop the second variant before its
        // own first report.
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, Image(src.size(), 5)) << v.name;
        ASSERT_FALSE(reports.empty());
        // Even an aborted run has to finish its progress at 1, so that a display does not stay
        // half filled.
        EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    }
    MP_SetProgressSink(nullptr);
}

TEST(TmRetinex, WithoutMemoryNothingIsWritten)
{
    Engine(2);
    const int huge = 1 << 20; // no buffer of this many pixels can be had
    // Only nine pixels stand behind the claimed 2^40, so a head has to fail before it touches the
    // picture.
    Image small(27, 4);
    auto p = Retinex(0.5f, 1.0f, 0.5f);
    EXPECT_EQ(MP_MultiScaleRetinexRGB(small.data(), small.data(), huge, huge, 3, 1.0f, 3), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MultiScaleRetinexLum(small.data(), small.data(), huge, huge, 3, 1.0f, 3, p.get(), nullptr),
              MP_OUTOFMEMORY);
    for (const auto& v : kVariants)
        EXPECT_EQ(v.head(huge, huge, small.data(), small.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << v.name;
    EXPECT_EQ(small, Image(27, 4));
    MP_FreeScratchBuffer(); // a failed request is remembered by the scratch block
}
