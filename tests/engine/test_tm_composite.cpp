// The composite global tone heads, with the heads they chain replaced by recording heads.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/image/measure.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/composite.h"
#include "engine/tonemap/equalize.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
using Keys = std::vector<std::string>;
// These names serve twice: HeadRecorder replaces the heads listed by name, and the recorded calls
// are compared with the same names. They are matched as text, so each must be spelled exactly as
// the composite asks for it.
constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kSoftContrast = "MP_calcPixelSoftContrast";
constexpr const char* kLightShadow = "MP_calcPixelLightShadow";
constexpr const char* kColorLightShadow = "MP_calcPixelColorLightShadow";
constexpr const char* kGradation = "MP_calcPixelGradationLagrange";
constexpr const char* kAutoBW = "MP_calcPixelautomaticbwpoint";
constexpr const char* kColorGradation = "MP_calcPixelColorGradation";
constexpr const char* kWeighedBW = "MP_calcPixelWeighedBW";
constexpr const char* kColorIntensity = "MP_calcPixelColorIntensity";
constexpr const char* kSoftDetail = "MP_calcPixelSoftDetail";

// Gives block k of the record that the given chained call received, counting calls from 0 in the
// order they were made. The pointer leads into the recorded call, so it must not be used after
// Calls() is cleared.
const float* Block(int call, int k)
{
    return Calls().at(call).record->p[k];
}

// The four inner points of a curve block: x at even, y at odd positions.
void ExpectInnerPoints(int call, int block, const float (&x)[4], const float (&y)[4], const char* what)
{
    const float* p = Block(call, block);
    EXPECT_FLOAT_EQ(p[0], 0.0f) << what;
    EXPECT_FLOAT_EQ(p[1], 0.0f) << what;
    for (int j = 0; j < 4; ++j)
    {
        // The inner points are results of float arithmetic and get a small tolerance, while the
        // end points must be exactly (0, 0) and (1, 1).
        EXPECT_NEAR(p[2 + 2 * j], x[j], 1e-6f) << what << " x" << j;
        EXPECT_NEAR(p[3 + 2 * j], y[j], 1e-6f) << what << " y" << j;
    }
    EXPECT_FLOAT_EQ(p[10], 1.0f) << what;
    EXPECT_FLOAT_EQ(p[11], 1.0f) << what;
}

// A flat grey whose luminance falls into bin 8192 of the median histogram: M = 0.
std::uint16_t MidGrey()
{
    // The three weights add up to 16381, so a grey v falls into bin v * 16381 >> 16. Level 32774
    // still gives 8191 and 32775 is the first to give 8192, so 32775 is returned.
    for (int v = 32700; v < 32900; ++v)
        if ((v * (4914 + 9665 + 1802)) >> 16 == 8192) return static_cast<std::uint16_t>(v);
    // Zero means that no level in the range hit the bin; the caller has to check for it before
    // building a picture.
    return 0;
}
} // namespace

// Follows one run through all six chained heads and checks which block each setting ends up in.
// The first index of Block is the position of the call in the chain, the second the block of that
// call's own record, so a step added or moved in the head shifts these numbers.
TEST(TmPolfilter, HighlightsZeroPassesItsValuesInOrder)
{
    Engine(2);
    HeadRecorder rec({kLocalContrast, kSoftContrast, kLightShadow, kColorLightShadow, kGradation, kAutoBW});
    const Image src = Picture(12, 9);
    auto p = Record(3);
    p->p[0][0] = 0.4f; // detail
    p->p[1][0] = 0.0f; // highlights
    p->p[2][0] = 0.6f; // colour
    p->lx[500] = 77;   // the kernel rows the runner filled reach the local contrast
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelPolfilter(12, 9, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(HeadRecorder::Keys(),
              (Keys{kLocalContrast, kSoftContrast, kLightShadow, kColorLightShadow, kGradation, kAutoBW}));
    const float mask[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    // The curve handed to the soft contrast is raised only in the middle: 0.4 and 0.6 go to 1,
    // while 0.2 and 0.8 both go to 0.8.
    const float maskY[4] = {0.8f, 1.0f, 1.0f, 0.8f};

    EXPECT_FLOAT_EQ(Block(0, 0)[0], 1.0f);
    EXPECT_FLOAT_EQ(Block(0, 1)[0], 0.55f);
    EXPECT_FLOAT_EQ(Block(0, 2)[11], 0.0f);
    EXPECT_EQ(Calls()[0].record->lx[500], 77);
    EXPECT_EQ(Calls()[0].input, src.data());
    EXPECT_NE(Calls()[0].output, out.data());
    // The first step reads the source but writes elsewhere, which keeps the destination free until
    // the end; the address is remembered to show that the next step stays on the same image.
    const std::uint16_t* work = Calls()[0].output;

    EXPECT_FLOAT_EQ(Block(1, 1)[0], 0.44f);
    for (int j = 0; j < 4; ++j)
        EXPECT_FLOAT_EQ(Block(1, 2)[3 + 2 * j], maskY[j]);
    EXPECT_EQ(Calls()[1].output, work) << "soft contrast works on the work image in place";

    EXPECT_FLOAT_EQ(Block(2, 0)[0], 1.0f);
    EXPECT_FLOAT_EQ(Block(2, 1)[0], 0.0f);
    EXPECT_FLOAT_EQ(Block(2, 2)[0], 0.0f) << "the light/shadow step gets the highlights";
    EXPECT_FLOAT_EQ(Block(2, 3)[0], 0.5f);
    EXPECT_FLOAT_EQ(Block(2, 4)[1], 100.0f);

    EXPECT_FLOAT_EQ(Block(3, 0)[0], 0.6f);
    EXPECT_FLOAT_EQ(Block(3, 1)[0], 0.5f);

    ExpectInnerPoints(4, 0, mask, mask, "darkening curve at m = 1");
    EXPECT_FLOAT_EQ(Block(4, 1)[1], 100.0f);

    float lo = 0.0f, hi = 0.0f;
    // The expected range is measured here from the untouched source, with the picture size passed
    // as floats, and must arrive in the record of the sixth call.
    MP_GetLuminanceRange(12.0f, 9.0f, src.data(), &lo, &hi);
    EXPECT_FLOAT_EQ(Calls()[5].record->lummin, lo);
    EXPECT_FLOAT_EQ(Calls()[5].record->lummax, hi);
    EXPECT_FLOAT_EQ(Block(5, 0)[1], 100.0f);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Calls()[k].record->p[4][0], 0.0f) << "no local adjustments reach the chained heads";
    EXPECT_EQ(out, src) << "identity steps and a plain layer give the source";
}

TEST(TmPastell, AmountZeroKeepsColoursAndBlackStaysBlack)
{
    Engine(3);
    HeadRecorder rec({kSoftContrast});
    Image src = Picture(16, 10);
    // One pixel is forced to black because a gain formed from a luminance of zero is the edge case
    // here: the pixel must come out as zero for every amount.
    src[0] = src[1] = src[2] = 0;
    auto p = Record(3);
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.4f;
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelPastell(16, 10, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(HeadRecorder::Keys(), Keys{kSoftContrast});
    EXPECT_FLOAT_EQ(Block(0, 1)[0], 0.5f) << "the soft contrast's neutral strength";
    // The setting 0.4 enters as its square: 0.95 * 0.16 + 0.05 = 0.202, so a setting of 0 would
    // still leave 0.05.
    EXPECT_FLOAT_EQ(Block(0, 0)[0], 0.95f * 0.16f + 0.05f);
    EXPECT_EQ(Calls()[0].input, Calls()[0].output);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 3) << i;

    for (float amount : {0.5f, 1.0f})
    {
        p->p[0][0] = amount;
        MP_calcPixelPastell(16, 10, src.data(), out.data(), 6, 6, p.get());
        EXPECT_EQ(out[0] + out[1] + out[2], 0) << amount;
        // Samples 30 to 32 are the pixel at column 10 of the first row. Their sum is compared,
        // since a single channel could fall while the pixel as a whole gets brighter.
        EXPECT_GT(out[30] + out[31] + out[32], src[30] + src[31] + src[32]) << "brighter";
    }
}

TEST(TmBWcorrection, PointsFollowTheMedianAndNeutralStepsAreLeftOut)
{
    Engine(2);
    HeadRecorder rec({kColorGradation, kGradation});
    const std::uint16_t grey = MidGrey();
    ASSERT_NE(grey, 0);
    // With one grey everywhere the median is that grey, so M = 0 and the expected curves below
    // depend on the settings alone.
    const Image src = Uniform(9, 9, grey, grey, grey);
    auto p = Record(8);
    // 0.5 is the neutral value. The amounts noted below are 2.2 times the distance from it, 2.2 *
    // (1.0 - 0.5) = 1.1 for white and 2.2 * (0.2 - 0.5) = -0.66 for black, with the sign turned
    // for cyan: 2.2 * (0.5 - 0.3) = 0.44.
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 0.5f;
    p->p[0][0] = 1.0f; // white: W = 1.1
    p->p[1][0] = 0.3f; // cyan of the light end: Cw = 0.44
    p->p[4][0] = 0.2f; // black: K = -0.66
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelBWcorrection(9, 9, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // Three calls are expected in this order: the colours of the light end, then white, then
    // black. The settings left at 0.5 add no call.
    ASSERT_EQ(HeadRecorder::Keys(), (Keys{kColorGradation, kGradation, kGradation}));

    const float light[4] = {0.2f, 0.5f, 0.65f, 0.8f};
    const float dark[4] = {0.2f, 0.35f, 0.5f, 0.8f};
    const float lightW[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    const float darkW[4] = {0.15f, 0.1f, 0.05f, 0.02f};
    float green[4], white[4], black[4];
    for (int j = 0; j < 4; ++j)
    {
        // Cyan is shared by green and blue, each taking half of 0.44. At the last point white
        // gives 0.8 + 1.1 * 0.15 = 0.965, and at the first point black gives 0.2 - 0.66 * 0.15 =
        // 0.101.
        green[j] = light[j] + 0.22f * lightW[j];
        white[j] = light[j] + 1.1f * lightW[j];
        black[j] = dark[j] - 0.66f * darkW[j];
    }
    ExpectInnerPoints(0, 0, light, light, "red of the light end: (Yw + Mw) / 2 = 0");
    ExpectInnerPoints(0, 1, light, green, "green of the light end");
    ExpectInnerPoints(0, 2, light, green, "blue of the light end");
    EXPECT_FLOAT_EQ(Block(0, 3)[1], 100.0f);
    EXPECT_EQ(Calls()[0].input, src.data());
    ExpectInnerPoints(1, 0, light, white, "white lifts by 0.022, 0.055, 0.11, 0.165");
    EXPECT_NEAR(Block(1, 0)[3] - 0.2f, 0.022f, 1e-6f);
    EXPECT_NEAR(Block(1, 0)[9] - 0.8f, 0.165f, 1e-6f);
    // The steps are chained: white works on what the colour step wrote, not on the source again.
    EXPECT_EQ(Calls()[1].input, Calls()[0].output);
    ExpectInnerPoints(2, 0, dark, black, "black");
    EXPECT_EQ(Calls()[2].record->p[5][0], 0.0f) << "all other blocks are cleared";
}

TEST(TmToneCalibrate, ReferenceHalfUsesFactorOne)
{
    Engine(1);
    struct Case
    {
        float reference, phi;
    };
    // The factor equals the reference level except at exactly 0.5, where it is 1. The neighbours
    // 0.49 and 0.51 pin down that jump on both sides.
    for (const Case c : {Case{0.5f, 1.0f}, Case{0.49f, 0.49f}, Case{0.51f, 0.51f}})
    {
        // The recorder is made anew for each case, as the key list below holds the two calls of
        // one run only.
        HeadRecorder rec({kColorGradation, kGradation});
        const Image src = Picture(6, 5);
        auto p = Record(7);
        for (int k = 0; k < 4; ++k)
            p->p[k][0] = 0.5f;
        p->p[0][0] = 1.0f; // red amount 1
        p->p[4][0] = 0.5f; // outer weight 0.3
        p->p[6][2] = c.reference;
        p->p[6][3] = p->p[6][4] = 0.5f;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelToneCalibrate(6, 5, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(HeadRecorder::Keys(), (Keys{kColorGradation, kGradation}));
        const float x2 = 0.9f * c.reference, x1 = 0.54f * c.reference;
        // For reference 0.5 the point lies at x2 = 0.45 and is lifted to 0.45 + 0.5 * 1 * 0.55 =
        // 0.725. For 0.49 it lies at 0.441 and reaches only 0.441 + 0.5 * 0.49 * 0.559 = 0.578.
        EXPECT_NEAR(Block(0, 0)[5], x2 + 0.5f * c.phi * (1.0f - x2), 1e-6f) << c.reference;
        EXPECT_NEAR(Block(0, 0)[3], x1 + 0.5f * 0.3f * c.phi * (1.0f - x1), 1e-6f) << c.reference;
        // Green keeps its own reference of 0.5 in all three cases, so its point stays at 0.9 * 0.5
        // = 0.45 whatever red is given.
        EXPECT_NEAR(Block(0, 1)[5], 0.45f, 1e-6f) << "amount 0 keeps the diagonal";
        EXPECT_EQ(out, src);
    }
}

// The plot's dots with their neighbours need three columns and rows; on a narrower image it is
// left out.
TEST(TmToneCalibrate, PlotLandsInColumnOneOfANarrowImage)
{
    Engine(2);
    auto p = Record(7);
    for (int k = 0; k < 5; ++k)
        p->p[k][0] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.5f;
    for (int w : {3, 2})
    {
        const int h = 40;
        // A uniform source makes plain[0] stand for every pixel of the run without the plot, so
        // any deviation from it comes from the plot.
        const Image src = Uniform(w, h, 1000, 1000, 1000);
        Image plain(src.size()), plotted(src.size());
        p->p[5][0] = 0.0f;
        ASSERT_EQ(MP_calcPixelToneCalibrate(w, h, src.data(), plain.data(), 6, 6, p.get()), MP_SUCCESS);
        p->p[5][0] = 1.0f;
        ASSERT_EQ(MP_calcPixelToneCalibrate(w, h, src.data(), plotted.data(), 6, 6, p.get()), MP_SUCCESS);
        if (w == 2)
        {
            EXPECT_EQ(plotted, plain);
            continue;
        }
        int dots = 0;
        for (int y = 1; y < h - 1; ++y)
        {
            // Row y starts at pixel y * w, and one more reaches the middle column: for w = 3 and y
            // = 20 that is pixel 61, sample 183.
            const std::uint16_t* px = &plotted[(static_cast<std::size_t>(y) * w + 1) * 3];
            // A dot is recognised as a grey of at least 32767. The first and last rows are left
            // out, so 38 rows are searched and more than 20 must hold a dot.
            if (px[0] == px[1] && px[1] == px[2] && px[0] >= 32767) ++dots;
        }
        EXPECT_GT(dots, h / 2) << "the nearly diagonal luminance curve crosses the rows";
        for (int x : {0, 2})
            EXPECT_NE(plotted[static_cast<std::size_t>(20 * w + x) * 3], plain[0])
                << "neighbours of the dots";
    }
}

TEST(TmHistogramEqualize, StrengthZeroIsDiagonalAndTheRecordStays)
{
    Engine(2);
    HeadRecorder rec({kGradation});
    const float diagonal[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    struct Case
    {
        Image image;
        float strength;
    };
    const Case cases[] = {{Picture(30, 30), 0.0f},
                          // Every counted level below bin 10: no distribution, the diagonal stays.
                          {Uniform(30, 30, 0, 0, 0), 1.0f}};
    for (const Case& c : cases)
    {
        // One recorder serves both cases, so the calls of the previous case have to be dropped
        // before Block(0, ...) can mean this one.
        Calls().clear();
        auto p = Record(1);
        p->p[0][0] = c.strength;
        p->p[1][0] = 3.7f;
        // The copy has to be taken after the settings are written and before the run, since it is
        // compared byte for byte afterwards.
        const Params before = *p;
        Image out(c.image.size());
        ASSERT_EQ(MP_calcPixelHistogramEqualize(30, 30, c.image.data(), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        ASSERT_EQ(Calls().size(), 1u);
        ExpectInnerPoints(0, 0, diagonal, diagonal, "diagonal");
        EXPECT_FLOAT_EQ(Block(0, 1)[0], 3.0f) << "the layer method's integer part";
        EXPECT_EQ(std::memcmp(before.p, p->p, sizeof(before.p)), 0) << "a second run reads the same strength";
    }

    // A dark picture lifts the points towards its distribution.
    Calls().clear();
    auto p = Record(1);
    p->p[0][0] = 1.0f;
    const Image dark = Uniform(30, 30, 3000, 3000, 3000);
    Image out(dark.size());
    MP_calcPixelHistogramEqualize(30, 30, dark.data(), out.data(), 6, 6, p.get());
    // Level 3000 is 0.046 of full scale, below the first inner point, so the distribution has
    // already reached 1 at 0.2 and 0.4. The points move towards 1 by shares of 0.35 and 0.7,
    // giving 0.48 and 0.82.
    EXPECT_NEAR(Block(0, 0)[3], 0.2f + 0.35f * 0.8f, 1e-5f);
    EXPECT_NEAR(Block(0, 0)[5], 0.4f + 0.7f * 0.6f, 1e-5f);
}

TEST(TmReduceFog, StrengthsZeroAndOne)
{
    Engine(2);
    const Image src = Picture(10, 8);
    for (float s : {0.0f, 1.0f})
    {
        HeadRecorder rec({kWeighedBW, kLightShadow, kLocalContrast});
        auto p = Record(1);
        p->p[0][0] = s;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelReduceFog(10, 8, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_FLOAT_EQ(Block(0, 0)[0], 0.25f * s);
        // The square root can be written as s here only because 0 and 1 are their own roots; a
        // strength in between would need sqrt(s).
        EXPECT_FLOAT_EQ(Block(0, 1)[1], 100.0f * s) << "black and white point mixed in with opacity sqrt(s)";
        EXPECT_FLOAT_EQ(Block(1, 2)[0], 0.5f - 0.5f * s);
        EXPECT_FLOAT_EQ(Block(1, 3)[0], 0.5f);
        if (s == 0.0f)
        {
            EXPECT_EQ(HeadRecorder::Keys(), (Keys{kWeighedBW, kLightShadow})) << "local contrast left out";
            // At strength 0 there is no third call, so the checks of Block(2, ...) below must not
            // be reached.
            continue;
        }
        ASSERT_EQ(HeadRecorder::Keys(), (Keys{kWeighedBW, kLightShadow, kLocalContrast}));
        EXPECT_FLOAT_EQ(Block(2, 0)[0], 0.5f);
        EXPECT_FLOAT_EQ(Block(2, 1)[0], 0.75f);
        EXPECT_FLOAT_EQ(Block(2, 2)[3], 0.5f);
        EXPECT_GT(Calls()[2].record->lx[500], 200) << "kernel rows of radius 250";
        EXPECT_EQ(out, src);
    }
}

TEST(TmFlattenLuminance, AmountAndWindowDecideTheMix)
{
    Engine(3);
    const std::uint16_t g = 32768;
    const Image src = Uniform(14, 11, g, g, g);
    struct Case
    {
        float amount, reference;
        bool flattened;
    };
    // Grey 32768 is 0.5 of full scale. The first case has no amount, the second has the reference
    // on the grey, and the third has it 0.45 away, far outside the half-width of 0.1; only the
    // second may change the picture.
    for (const Case c : {Case{0.0f, 0.5f, false}, Case{1.0f, 0.5f, true}, Case{1.0f, 0.05f, false}})
    {
        HeadRecorder rec({kColorIntensity, kSoftDetail});
        auto p = Record(4);
        p->p[0][0] = c.amount;
        p->p[1][0] = 0.0f; // window half-width 0.1
        p->p[2][0] = 0.0f; // gamma 1.95
        p->p[3][2] = p->p[3][3] = p->p[3][4] = c.reference;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelFlattenLuminance(14, 11, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(HeadRecorder::Keys(), (Keys{kColorIntensity, kSoftDetail}));
        EXPECT_FLOAT_EQ(Block(0, 0)[0], 0.25f - 0.25f * c.amount);
        EXPECT_EQ(Calls()[1].input, Calls()[1].output);
        if (!c.flattened)
        {
            EXPECT_EQ(out, src) << c.amount << " " << c.reference;
            continue;
        }
        // A flat area at the reference level takes the gamma-corrected value almost fully.
        const double expected = std::pow(0.5, 1.95) * 65535.0;
        EXPECT_NEAR(out[3 * 40], expected, 0.01 * 65535.0);
    }
}

// A failure of a chained head is passed on, and the destination is not written.
TEST(TmCompositeHeads, FailuresOfChainedHeadsPassOn)
{
    Engine(2);
    struct Case
    {
        const char* name;
        MP_EffectHead head;
        const char* failing;
        int layerBlock;
    };
    const Case cases[] = {
        {"Polfilter", MP_calcPixelPolfilter, kLightShadow, 3},
        {"Pastell", MP_calcPixelPastell, kSoftContrast, 3},
        {"BWcorrection", MP_calcPixelBWcorrection, kGradation, 8},
        {"ToneCalibrate", MP_calcPixelToneCalibrate, kColorGradation, 7},
        {"HistogramEqualize", MP_calcPixelHistogramEqualize, kGradation, 1},
        {"ReduceFog", MP_calcPixelReduceFog, kLightShadow, 1},
        {"FlattenLuminance", MP_calcPixelFlattenLuminance, kSoftDetail, 4},
    };
    const Image src = Picture(8, 7);
    for (const Case& c : cases)
    {
        // Only the failing head is replaced; the other steps run for real. One recorded call
        // therefore shows that the head was reached and not called again after its failure, which
        // matters for BWcorrection with its several gradation steps.
        HeadRecorder rec({c.failing});
        RecordedResult() = MP_OUTOFMEMORY;
        auto p = Record(c.layerBlock);
        p->p[0][0] = 0.8f;
        // The fill value 5 makes a write to the destination visible.
        Image out(src.size(), 5);
        EXPECT_EQ(c.head(8, 7, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << c.name;
        EXPECT_EQ(Calls().size(), 1u) << c.name;
        // For HistogramEqualize only the returned code and the number of calls are checked, not
        // the destination.
        if (c.head != MP_calcPixelHistogramEqualize)
        {
            EXPECT_EQ(out, Image(src.size(), 5)) << c.name;
        }
    }
}

// The composites' own row tasks give one picture for every thread count.
TEST(TmCompositeHeads, OwnTasksAreTheSameForEveryThreadCount)
{
    // The replaced heads stay replaced for both composites and all thread counts, so a difference
    // can come only from the work the composites do themselves.
    HeadRecorder rec({kSoftContrast, kColorIntensity, kSoftDetail});
    const Image src = Picture(29, 150);
    for (MP_EffectHead head : {MP_calcPixelPastell, MP_calcPixelFlattenLuminance})
    {
        Image single;
        for (int threads : {1, 5})
        {
            Engine(threads);
            auto p = Record(4);
            // One record has to serve both heads. Pastell has its layer in block 3, which
            // Record(4) does not set up, so the opacity is given here; FlattenLuminance has its
            // layer in block 4 and its reference levels in entries 2 to 4 of block 3.
            p->p[3][1] = 100.0f;
            p->p[0][0] = 0.7f;
            p->p[1][0] = 0.6f;
            p->p[2][0] = 0.3f;
            p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.45f;
            Image out(src.size());
            ASSERT_EQ(head(29, 150, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
            // Without this check, two runs that both merely copied the source would pass as equal.
            EXPECT_NE(out, src);
            if (threads == 1)
            {
                single = out;
            }
            else
            {
                EXPECT_EQ(out, single);
            }
        }
    }
}

// A chained head that is not built yet leaves its step out: the input is carried over, an
// in-place step leaves the output as it is.
TEST(TmCompositeHeads, StepsOfHeadsNotBuiltCarryTheirInput)
{
    Engine(1);
    const Image src = Picture(4, 3);
    auto p = Record(1);
    Image out(src.size(), 9);
    testing::internal::CaptureStdout();
    // The in-place step has to come first: it must leave the nines in place, and the second step
    // then replaces them with the source. Both report success although no head ran.
    EXPECT_EQ(MP_RunToneStep("MP_calcPixelNoSuchHead", MP_StepImages::InPlace, 4, 3, src.data(), out.data(),
                             6, 6, p.get()),
              MP_SUCCESS);
    EXPECT_EQ(out, Image(src.size(), 9));
    EXPECT_EQ(MP_RunToneStep("MP_calcPixelNoSuchHead", MP_StepImages::SourceToDestination, 4, 3, src.data(),
                             out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    // Each step left out prints its own line, even when the same name was asked for before.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "MP_calcPixelNoSuchHead -> not built\nMP_calcPixelNoSuchHead -> not built\n");
    EXPECT_EQ(out, src);
}
