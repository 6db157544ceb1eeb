/*
 * Checks the iterative tone mapping at two levels: the core that applies one gain pass, and the
 * two operators that call a soft step in each of their four passes. Recorder installs Recording in
 * place of both soft steps; Recording notes what it is handed in g_calls and leaves the picture
 * alone, and the tests then inspect that list. The two share file-level globals, so a Recorder has
 * to be built after the destination picture and before g_softResult or g_abortInStep is set,
 * because its constructor resets them. The remaining tests compare a result with a formula, with
 * the source, or with a second run.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/tonemap/frame.h"
#include "engine/tonemap/iterative.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// What a soft step was handed.
struct SoftCall
{
    float radius, strength;
    // Six points in a row, x at the even indices and y at the odd ones.
    float curve[12];
    float layer[2];
    // Sum of the absolute values of 256 entries, so entries of opposite sign cannot cancel and a 0
    // means the whole block is 0.
    float block4;
    bool inPlace;
    bool destinationUntouched;
};
std::vector<SoftCall> g_calls;
// Borrowed from the Image of the running test, which must outlive the operator call and keep its
// size, as Recording reads g_samples values through it.
const std::uint16_t* g_destination = nullptr;
std::size_t g_samples = 0;
int g_softResult = MP_SUCCESS;
bool g_abortInStep = false;

// Serves as both the detail and the contrast step. It writes nothing to the image, so whatever
// changes in the output comes from the other parts of the pass.
int Recording(int, int, const std::uint16_t* unused, std::uint16_t* image, int, int, Params* p,
              std::uint16_t* lum, std::uint16_t* pre, std::uint16_t* scratch)
{
    SoftCall c{};
    c.radius = p->p[0][0];
    c.strength = p->p[1][0];
    for (int i = 0; i < 12; ++i)
        c.curve[i] = p->p[2][i];
    c.layer[0] = p->p[3][0];
    c.layer[1] = p->p[3][1];
    for (int i = 0; i < 256; ++i)
        c.block4 += std::fabs(p->p[4][i]);
    c.inPlace = unused == image && lum && pre && scratch;
    // Compares with 3, the value a test has to fill its destination with beforehand; after any
    // other filling the flag tells nothing.
    c.destinationUntouched = true;
    for (std::size_t i = 0; i < g_samples; ++i)
        c.destinationUntouched = c.destinationUntouched && g_destination[i] == 3;
    g_calls.push_back(c);
    // The return value stays g_softResult, so with MP_SUCCESS the caller can learn of the abort
    // from the flag alone.
    if (g_abortInStep) MP_UI_SetAbort(1);
    return g_softResult;
}

// Scope guard for the hooks. Its destructor also runs when a fatal assertion leaves the test
// early, so neither Recording nor a raised abort flag carries over into the next test.
struct Recorder
{
    Recorder(const Image& destination)
    {
        g_calls.clear();
        g_destination = destination.data();
        g_samples = destination.size();
        g_softResult = MP_SUCCESS;
        g_abortInStep = false;
        MP_SetSoftDetailIter(Recording);
        MP_SetSoftContrastIter(Recording);
    }
    ~Recorder()
    {
        MP_SetSoftDetailIter(nullptr);
        MP_SetSoftContrastIter(nullptr);
        MP_UI_SetAbort(0);
    }
};

// Mixes the effect value ce into c with weights that add up to 1. The factor v falls from 1 at ce
// = 0 to 0.3 at ce = 1, and g is 0 for a middle luminance and 1 at black and white, where c comes
// back unchanged. With c = 0.5, ce = 1 and lum0 = 0.5 the result is 0.5 * 0.7 + 1 * 0.3 = 0.65.
double Damp(double c, double ce, double lum0)
{
    const double v = 1.0 - 0.7 * std::fmin(1.0, std::fmax(0.0, ce));
    const double g = std::pow(std::fabs(0.5 - lum0) * 2.0, 6.0);
    return c * (g + (1 - g) * (1 - v)) + ce * (1 - g) * v;
}
} // namespace

TEST(TmIterativeCore, GainIsOneWhereTheSurroundHasTheStrengthsLuminance)
{
    Engine(3);
    const int w = 9, h = 7;
    std::vector<std::uint16_t> lum(w * h), pre(w * h * 3);
    for (float strength : {0.0f, 0.5f, 1.0f})
        for (std::uint16_t grey : {6000, 30000, 50000})
            for (float radius : {0.0f, 0.01f})
            {
                auto p = LocalRecord(radius, strength);
                Image img = Uniform(w, h, grey, grey, grey);
                ASSERT_EQ(
                    MP_IterativeTMCore(w, h, img.data(), img.data(), 6, 6, p.get(), lum.data(), pre.data()),
                    MP_SUCCESS);
                // Maps strength 0..1 to 0.001..1, which keeps the division by s below finite.
                const double s = 0.999 * strength + 0.001;
                // A uniform surround: the mean is the pixel's own luminance (buffer or float).
                const double x = radius == 0.0f ? ((16383 * grey) >> 14) / 65535.0 : grey * 0.99999 / 65535.0;
                // At x = s the power is 1 and s * s / x is s, so the gain is s + (1 - s) = 1. A
                // darker surround gives more than 1, a brighter one less.
                const double gain = std::pow(x / s, 1.0 / 16) * s * s / x + (1 - s);
                const double c = grey / 65535.0;
                for (std::uint16_t v : img)
                    ASSERT_NEAR(v, Damp(c, gain * c, x) * 65535.0, 4.0)
                        << strength << " " << grey << " " << radius;
            }
    // Strength 0: above 1 only for the darkest entries, a hair below 1 elsewhere.
    auto p = LocalRecord(0.01f, 0.0f);
    Image img = Picture(w, h);
    MP_IterativeTMCore(w, h, img.data(), img.data(), 6, 6, p.get(), lum.data(), pre.data());
    // The table still holds the gains of the call just made, with s = 0.001. Entry 1 is x = 1 /
    // 65535: the power is about 0.77, times s * s / x = 0.0655, plus 0.999. Entry 0 has no
    // quotient and keeps 1 - s, and entry 66 is the first one past x = s, which lies at 65.5.
    EXPECT_NEAR(MP_TMEffectLUT[1], 1.049, 0.001);
    EXPECT_FLOAT_EQ(MP_TMEffectLUT[0], 0.999f);
    EXPECT_LT(MP_TMEffectLUT[66], 1.0f);
    EXPECT_NEAR(MP_TMEffectLUT[65535], 0.999, 0.0001);
}

TEST(TmIterativeCore, InPlaceEqualsSeparateAndMissingBuffersFail)
{
    Engine(4);
    const int w = 33, h = 140;
    const Image src = Picture(w, h);
    std::vector<std::uint16_t> lum(w * h), pre(w * h * 3);
    for (float radius : {0.0f, 0.02f})
    {
        auto p = LocalRecord(radius, 0.6f);
        Image apart(src.size()), inPlace = src;
        MP_IterativeTMCore(w, h, src.data(), apart.data(), 6, 6, p.get(), lum.data(), pre.data());
        MP_IterativeTMCore(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get(), lum.data(), pre.data());
        EXPECT_EQ(apart, inPlace) << radius;
    }
    auto p = LocalRecord(0.01f, 0.6f);
    // The 9s show that a call refused for a missing buffer has not begun to write.
    Image out(src.size(), 9);
    EXPECT_EQ(MP_IterativeTMCore(w, h, src.data(), out.data(), 6, 6, p.get(), nullptr, pre.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_IterativeTMCore(w, h, src.data(), out.data(), 6, 6, p.get(), lum.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 9));
}

TEST(TmIterative, PassesHandTheSoftStepsGrowingRadiiAndTheirStrength)
{
    Engine(2);
    const int w = 12, h = 10;
    const Image src = Picture(w, h);
    struct Case
    {
        const char* key;
        float strength;
        float soft;
        float curve[6];
    };
    // Strength is tested at both ends of its range: the contrast operator hands on a rising value,
    // the brillance operator a falling one. The last column holds the curve's y values at x = 0,
    // 0.2, ... 1.
    const Case cases[] = {
        {"MP_calcPixelTMitercontrast", 0.0f, 0.505f, {1, 0.9f, 0.65f, 0.35f, 0.1f, 0}},
        {"MP_calcPixelTMitercontrast", 1.0f, 1.0f, {1, 0.9f, 0.65f, 0.35f, 0.1f, 0}},
        {"MP_calcPixelTMiterbrillance", 0.0f, 0.499f, {0, 0.8f, 1, 1, 0.8f, 0}},
        {"MP_calcPixelTMiterbrillance", 1.0f, 0.4f, {0, 0.8f, 1, 1, 0.8f, 0}},
    };
    for (const Case& c : cases)
    {
        Image out(src.size(), 3);
        const Recorder recorder(out);
        auto p = LocalRecord(0.01f, c.strength);
        p->p[3][0] = 0.7f; // the caller's blocks 3 and 4 are replaced in the pass copy
        p->p[4][5] = 0.2f;
        ASSERT_EQ(MP_RunPixelOperation(c.key, w, h, src.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ASSERT_EQ(g_calls.size(), 4u) << c.key;
        for (int u = 0; u < 4; ++u)
        {
            const SoftCall& call = g_calls[u];
            // The four passes get 0.75, 1.5, 2.25 and 3, whatever radius the caller's record has.
            EXPECT_FLOAT_EQ(call.radius, 0.75f * (u + 1)) << c.key;
            EXPECT_NEAR(call.strength, c.soft, 1e-6) << c.key << " " << c.strength;
            for (int i = 0; i < 6; ++i)
            {
                EXPECT_FLOAT_EQ(call.curve[2 * i], 0.2f * i);
                EXPECT_FLOAT_EQ(call.curve[2 * i + 1], c.curve[i]) << c.key;
            }
            EXPECT_EQ(call.layer[0], 0.0f);
            EXPECT_EQ(call.layer[1], 100.0f);
            EXPECT_EQ(call.block4, 0.0f);
            EXPECT_TRUE(call.inPlace);
            EXPECT_TRUE(call.destinationUntouched) << "the destination is written once, at the end";
        }
        EXPECT_NE(out, Image(src.size(), 3));
        EXPECT_EQ(p->p[3][0], 0.7f) << "the caller's record stays as it was";
    }
}

TEST(TmIterative, CurveOfOnesSkipsTheBlendAndCurveOfZerosGivesTheSource)
{
    Engine(2);
    const int w = 20, h = 14;
    const Image src = Picture(w, h);
    for (auto head : {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance})
    {
        auto ones = LocalRecord(0.01f, 0.7f, 1.0f), zeros = LocalRecord(0.01f, 0.7f, 0.0f);
        // A sentinel no run should overwrite when the blend is skipped.
        MP_CurveLUT[1234] = -5.0f;
        Image out(src.size());
        const Recorder steps(out); // the soft steps fill the curve table of their own
        ASSERT_EQ(head(w, h, src.data(), out.data(), 6, 6, ones.get()), MP_SUCCESS);
        EXPECT_EQ(MP_CurveLUT[1234], -5.0f) << "the curve table is not even filled";
        EXPECT_NE(out, src);
        ASSERT_EQ(head(w, h, src.data(), out.data(), 6, 6, zeros.get()), MP_SUCCESS);
        EXPECT_EQ(out, src);
    }
}

TEST(TmIterative, OpacityMixesTheResultWithTheSource)
{
    Engine(2);
    const int w = 20, h = 14;
    const Image src = Picture(w, h);
    auto p = LocalRecord(0.01f, 0.7f);
    Image full(src.size()), half(src.size());
    MP_calcPixelTMitercontrast(w, h, src.data(), full.data(), 6, 6, p.get());
    p->p[6][1] = 50.0f;
    MP_calcPixelTMitercontrast(w, h, src.data(), half.data(), 6, 6, p.get());
    // The tolerance of 1.5 leaves room for both results being rounded to whole numbers before they
    // are compared.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], 0.5 * full[i] + 0.5 * src[i], 1.5) << i;
}

TEST(TmIterative, FailuresAndAbortsOfThePassesLeaveTheDestination)
{
    Engine(2);
    const int w = 12, h = 10;
    const Image src = Picture(w, h);
    // An opacity below 100 needs a mix with the source at the end, so both ways of finishing are
    // covered.
    for (bool abort : {false, true})
        for (float opacity : {100.0f, 60.0f})
        {
            Image out(src.size(), 3);
            const Recorder recorder(out);
            // Must follow the Recorder, whose constructor sets both values back. In the abort case
            // the step reports success, so MP_ABORTED can only stem from the flag.
            g_softResult = abort ? MP_SUCCESS : MP_OUTOFMEMORY;
            g_abortInStep = abort;
            auto p = LocalRecord(0.01f, 0.5f);
            p->p[6][1] = opacity;
            EXPECT_EQ(MP_calcPixelTMiterbrillance(w, h, src.data(), out.data(), 6, 6, p.get()),
                      abort ? MP_ABORTED : MP_OUTOFMEMORY);
            EXPECT_EQ(g_calls.size(), 1u) << "no pass after a failed one";
            EXPECT_EQ(out, Image(src.size(), 3)) << abort << " " << opacity;
        }
}

TEST(TmIterative, OneThreadEqualsAllThreadsInPlace)
{
    const int w = 35, h = 150;
    const Image src = Picture(w, h);
    for (auto head : {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance})
        for (float opacity : {100.0f, 75.0f})
        {
            auto p = LocalRecord(0.02f, 0.8f, 0.8f);
            // Makes the curve uneven, so the blend really depends on the pixel.
            p->p[2][0] = 0.3f;
            p->p[6][1] = opacity;
            Engine(1);
            Image one(src.size());
            ASSERT_EQ(head(w, h, src.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
            Engine(8);
            // The second run differs in thread count and also works in place, so one comparison
            // covers both.
            Image many = src;
            ASSERT_EQ(head(w, h, many.data(), many.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(one, many) << opacity;
        }
}

TEST(TmIterative, WithoutMemoryNothingIsWritten)
{
    Engine(2);
    // The product is 2^40, which does not fit a 32-bit int, so a size has to be worked out in a
    // wider type. The picture behind the pointer has only 27 samples.
    const int huge = 1 << 20; // no buffer of this many pixels can be had
    Image small(27, 4);
    auto p = LocalRecord(0.01f, 0.5f);
    for (auto head : {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance})
        EXPECT_EQ(head(huge, huge, small.data(), small.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(small, Image(27, 4));
}
