// The style looks: their chains as recording heads see them, the finish over the work image, their
// failures, and IndianSummer's own hue pass.
#include "engine/colour/styles.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
// The look's own values: s0 .. s5, the position (s3, 0.7) and the colour (0.9, 0.5, 0.2).
constexpr float S[6] = {0.6f, 0.3f, 0.7f, 0.2f, 0.9f, 0.4f};
// Goes to p[3][1] of the look's record, next to the horizontal value S[3] in p[3][0]. LookRecord
// writes it and Looks() expects it wherever a step takes a position, so both read this one
// constant.
constexpr float kPosY = 0.7f;
// Stored in p[3][2] to p[3][4] by LookRecord. The colour steps expect the same three numbers in
// p[1][2] to p[1][4] of their own record, which is what colour1 in Looks() spells out.
constexpr float kColour[3] = {0.9f, 0.5f, 0.2f};
// Preview scale of the record: disc R gives the rows of radius trunc(0.4 R).
constexpr float kScale = 0.4f;
// The record's own disc rows, which steps without a disc pass on.
constexpr int kOwnRadius = 7;

// One expected parameter: the step's record must hold `value` at p[block][index]. Parameters that
// no Value names go unchecked, so a table entry has to list everything that matters.
struct Value
{
    int block;
    int index;
    float value;
};
using Values = std::vector<Value>;

// Builds a curve block as x and y pairs: point i has x = 0.2 * i at index 2i and its height at
// index 2i + 1. Six heights fill indexes 0 to 11 with x from 0 to 1. In Bell(2) the third height,
// 1.0, is expected at p[2][5] with x = 0.4 at p[2][4].
Values CurveOf(int block, std::initializer_list<float> y)
{
    Values v;
    int i = 0;
    for (float h : y)
    {
        v.push_back({block, 2 * i, 0.2f * static_cast<float>(i)});
        v.push_back({block, 2 * i + 1, h});
        ++i;
    }
    return v;
}
Values Bell(int block)
{
    return CurveOf(block, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
}
Values Flat(int block)
{
    return CurveOf(block, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
}
// Joins two expectation lists. The left one is taken by value, so it can be extended and returned
// without touching the caller's list; this lets shared lists such as `position3` be reused in
// several steps.
Values operator+(Values a, const Values& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The k-th number is expected at p[k][0], one block per slider. A curve that follows n sliders
// therefore belongs in block n: Sliders({s, 0.1f}) + Bell(2) covers blocks 0, 1 and 2 without
// overlap.
Values Sliders(std::initializer_list<float> v)
{
    Values out;
    int k = 0;
    for (float x : v)
        out.push_back({k++, 0, x});
    return out;
}

// What one chained head must receive. `layer` is the block in the step's own record that holds its
// mode at [0] and its opacity at [1]; the block after it is expected to be all zero, so a step
// never inherits the look's local adjustment.
struct Step
{
    const char* key;
    Values values;
    int layer;
    int mode = 0;
    float opacity = 100.0f;
    float disc = 0.0f; // R; 0: the rows of the step before
};

// One look with its expected calls in running order. `layerBlock` is the look's own layer block,
// used for the final blend with the source; it is separate from the `layer` of each step.
struct Look
{
    const char* name;
    Head head;
    int layerBlock;
    std::vector<Step> steps;
};

// These keys must equal the strings the looks call by, because the recorder and RowHead replace
// heads by key and the tests compare recorded keys as text.
constexpr const char* kLS = "MP_calcPixelLightShadow";
constexpr const char* kLC = "MP_calcPixelLocalContrast";
constexpr const char* kBT = "MP_calcPixelBasicTools";
constexpr const char* kDL = "MP_calcPixelDynamicLuminance";
constexpr const char* kGR = "MP_calcPixelAddGrain";
constexpr const char* kGL = "MP_calcPixelGradationLagrange";
constexpr const char* kBloom = "MP_calcPixelImageBloom";

Step DynLum(float s)
{
    return {kDL, Sliders({s, 0.0f}), 2};
}
Step Grain(float s)
{
    return {kGR, Sliders({s, 0.1f}) + Bell(2), 3};
}

// Short name for the first slider, 0.6, so the formulas in the tables stay readable. SummerRecord
// has a parameter of the same name, which hides this one there.
const float s0 = S[0];

// HighKey and LowKey share these ten steps and differ only in the mask curve `m` and the gradation
// `curve`. Looks() appends one more step, the tint, for HighKey alone.
std::vector<Step> KeySteps(bool high)
{
    const Values m = high ? CurveOf(2, {0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f})
                          : CurveOf(2, {0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f});
    // The end points stay at 0 and 1 while s0 moves the four inner heights up for the high key and
    // down for the low key. At s0 = 0.6 the heights are 0.248, 0.544, 0.732, 0.878 against 0.122,
    // 0.268, 0.456, 0.752.
    const Values curve = high ? CurveOf(0, {0.0f, 0.2f + 0.08f * s0, 0.4f + 0.24f * s0, 0.6f + 0.22f * s0,
                                            0.8f + 0.13f * s0, 1.0f})
                              : CurveOf(0, {0.0f, 0.2f - 0.13f * s0, 0.4f - 0.22f * s0, 0.6f - 0.24f * s0,
                                            0.8f - 0.08f * s0, 1.0f});
    // With S[1] = 0.3 and S[3] = 0.2 this gives coarse = 0.4, and the next line gives fine = 0.21.
    // The fine value goes with the first and last local contrast steps, the coarse one with the
    // three between.
    const float coarse = 0.25f + S[1] / 2.0f;
    const float fine = 0.25f - 0.2f * S[3];
    // At kScale 0.4 the discs 25, 50, 100, 150 and 50 become radii 10, 20, 40, 60 and 20. The
    // gradation steps name no disc, so they must still carry the rows of the contrast step before
    // them, and the closing black and white step those of radius 20.
    return {
        {"MP_calcPixelColorIntensity", Sliders({S[2] / 2.0f}) + Flat(1), 2},
        {kLC, Sliders({0.05f, fine}) + Flat(2), 3, 0, 100.0f, 25.0f},
        {kLC, Sliders({0.1f, coarse}) + m, 3, 0, 100.0f, 50.0f},
        {kGL, curve, 1},
        {kLC, Sliders({0.2f, coarse}) + m, 3, 0, 100.0f, 100.0f},
        {kGL, curve, 1},
        {kLC, Sliders({0.3f, coarse}) + m, 3, 0, 100.0f, 150.0f},
        {kGL, curve, 1},
        {kLC, Sliders({0.1f, fine}) + Flat(2), 3, 0, 100.0f, 50.0f},
        {"MP_calcPixelWeighedBW", Sliders({0.0f}), 1},
    };
}

// The channel's own slider pushes its curve away from the identity and the other two pull back by
// a quarter each. For own 0.6 and others 0.3 and 0.7, d = 0.1 - (-0.2 + 0.2) / 4 = 0.1, giving
// inner heights 0.2195, 0.4095, 0.5905 and 0.7805. With all three at 0.5, d is 0 and the curve is
// the identity.
Values CrossCurve(int block, float own, float o1, float o2)
{
    const float d = (own - 0.5f) - ((o1 - 0.5f) + (o2 - 0.5f)) / 4.0f;
    return CurveOf(block,
                   {0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d, 1.0f});
}

// The expected chains, worked out for the values in S. The order of the steps is part of the
// expectation, and every number must follow the formula in the look itself: changing a look's
// chain means changing its entry here.
std::vector<Look> Looks()
{
    // The position as block 3 of a step, which fits heads with three sliders before it. Heads that
    // keep their position elsewhere, block 4 for the chromatic move and block 2 for the focus,
    // list it inline.
    const Values position3 = {{3, 0, S[3]}, {3, 1, kPosY}};
    const Values colour1 = {{1, 2, kColour[0]}, {1, 3, kColour[1]}, {1, 4, kColour[2]}};
    std::vector<Step> highKey = KeySteps(true);
    highKey.push_back({"MP_calcPixelColorTint", Sliders({S[4] / 2.0f}) + Flat(1), 2});
    // Varnik uses this same list three times, for sharpen, denoise and sharpen again, so those
    // steps differ only in their key.
    const Values sharpen = Sliders({s0}) + Flat(1);
    return {
        {"Buttercream",
         MP_calcPixelStyleButtercream,
         4,
         {
             {kLS, Sliders({1.0f, 0.0f, 0.5f - s0 / 4.0f, 0.5f + s0 / 4.0f}), 4},
             {"MP_calcPixelColorMix", Sliders({0.8f * s0}) + colour1, 2},
             {"MP_calcPixelSepia",
              CurveOf(0, {1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f}) +
                  Values{{1, 2, 0.1f}, {1, 3, 0.1f}, {1, 4, 0.8f}},
              2, 0, 100.0f * s0},
             {kLC, Sliders({0.1f, 0.25f - s0 / 4.0f}) + Bell(2), 3},
             {kBT, Sliders({0.5f, 0.5f, 0.5f + s0 / 4.0f}) + Flat(3), 4},
             DynLum(S[1]),
             Grain(S[2]),
         }},
        {"Holga",
         MP_calcPixelStyleHolga,
         4,
         {
             {"MP_calcPixelChromaticMove",
              Sliders({1.0f, 1.0f, 0.0f, 0.0f}) + Values{{4, 0, S[3]}, {4, 1, kPosY}}, 5, 1, 100.0f * s0},
             {"MP_calcPixelFocus", Sliders({0.16f, 0.7f}) + Values{{2, 0, S[3]}, {2, 1, kPosY}}, 3, 6,
              100.0f * s0},
             {kLS, Sliders({1.0f, 0.0f, 0.5f - 0.3f * s0, 0.5f + s0 / 4.0f}), 4},
             {"MP_calcPixelCenterLight", Sliders({0.5f + s0 / 4.0f, 0.5f - 0.4f * s0, 1.0f}) + position3, 4},
             DynLum(S[1]),
             Grain(S[2]),
         }},
        {"Orton",
         MP_calcPixelStyleOrton,
         3,
         {
             {kBT, Sliders({0.5f, 0.5f, 0.5f + 0.1f * s0}) + Bell(3), 4},
             {"MP_calcPixelImageSmooth", Sliders({0.2f, 0.5f}) + Bell(2), 3, 0, 100.0f * s0},
             {kLC, Sliders({0.2f, 0.25f + s0 / 2.0f}) + Bell(2), 3},
             {"MP_calcPixelSoftRGBContrast",
              Sliders({0.5f, s0}) + CurveOf(2, {0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f}), 3},
             DynLum(S[1]),
             Grain(S[2]),
         }},
        {"Lomo",
         MP_calcPixelStyleLomo,
         4,
         {
             {"MP_calcPixelCenterLight", Sliders({0.5f + 0.15f * s0, 0.5f - s0 / 2.0f, 1.0f}) + position3, 4},
             {kBT, Sliders({0.5f - 0.05f * s0, 0.5f + s0 / 4.0f, 0.5f}) + Bell(3), 4},
             {"MP_calcPixelFocus", Sliders({0.2f, 0.7f}) + Values{{2, 0, S[3]}, {2, 1, kPosY}}, 3, 6,
              100.0f * s0},
             {"MP_calcPixelGammaColor", Sliders({0.5f + 0.15f * s0, 0.5f + 0.1f * s0, 0.5f - 0.075f * s0}),
              3},
             {kGL, CurveOf(0, {0.0f, 0.2f + 0.04f * s0, 0.4f + 0.03f * s0, 0.6f, 0.8f, 1.0f}), 1},
             DynLum(S[1]),
             Grain(S[2]),
         }},
        {"Varnik",
         MP_calcPixelStyleVarnik,
         4,
         {
             {"MP_calcPixelBleachBypass", Sliders({0.3f * s0, 1.0f - S[3]}) + Bell(2), 3},
             {kLC, Sliders({0.1f, 0.25f - s0 / 8.0f}) + Flat(2), 3, 0, 100.0f, 50.0f},
             {"MP_calcPixelEnhance", Sliders({0.1f, 0.5f * S[2] + 0.1f * s0, s0}) + Flat(3), 4, 0, 100.0f,
              50.0f},
             {kLC, Sliders({0.3f, 0.25f + s0 / 2.0f}) + Bell(2), 3, 0, 100.0f, 150.0f},
             {kLC, Sliders({1.0f, 0.25f + s0 / 2.0f}) + Bell(2), 3, 0, 100.0f, 500.0f},
             {"MP_calcPixelSharpen", sharpen, 2},
             {"MP_calcPixelDeNoiseAverage", sharpen, 2},
             {"MP_calcPixelSharpen", sharpen, 2},
             DynLum(S[1]),
         }},
        {"LithPrint",
         MP_calcPixelStyleLithPrint,
         4,
         {
             {kGL,
              CurveOf(
                  0, {0.0f, 0.2f - 0.18f * s0, 0.4f - 0.12f * s0, 0.6f + 0.05f * s0, 0.8f + 0.1f * s0, 1.0f}),
              1},
             {kLC, Sliders({0.1f, 0.25f - s0 / 4.0f}) + Bell(2), 3, 0, 100.0f, 50.0f},
             {kLC, Sliders({1.0f, 0.25f + s0 / 2.0f}) + Bell(2), 3, 0, 100.0f, 500.0f},
             {"MP_calcPixelSepia", Flat(0) + colour1, 2},
             {kBloom, Sliders({0.15f, s0, 0.353851852f}) + CurveOf(3, {0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f}),
              4, 0, 100.0f, 75.0f},
             DynLum(S[1]),
             Grain(S[2]),
         }},
        {"Infrared",
         MP_calcPixelStyleInfrared,
         3,
         {
             {kLC, Sliders({0.1f, 0.25f - s0 / 4.0f}) + Flat(2), 3, 0, 100.0f, 50.0f},
             DynLum(S[1]),
             {"MP_calcPixelColorFilter", Sliders({0.0f, s0 / 2.0f, 0.0f}), 3},
             {"MP_calcPixelColorFilter", Sliders({0.291f, 0.95f * s0, 1.0f}), 3},
             {kBloom,
              Sliders({0.1f, 0.3f * s0, 0.34814799f}) + CurveOf(3, {0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f}), 4,
              0, 100.0f, 50.0f},
             Grain(S[2]),
         }},
        {"HighKey", MP_calcPixelStyleHighKey, 5, highKey},
        {"LowKey", MP_calcPixelStyleLowKey, 4, KeySteps(false)},
        {"Cross",
         MP_calcPixelStyleCross,
         6,
         {
             {"MP_calcPixelColorGradation",
              CrossCurve(0, S[0], S[1], S[2]) + CrossCurve(1, S[1], S[0], S[2]) +
                  CrossCurve(2, S[2], S[0], S[1]),
              3},
             DynLum(S[3]),
             Grain(S[4]),
             {"MP_calcPixelSoftBorderlight", Sliders({0.75f, 0.05f, S[5], S[5], S[5], S[5]}) + Flat(6), 7},
         }},
    };
}

// Builds the record a look is run with. The order of the writes matters: the sliders fill p[0][0]
// to p[5][0] first and the layer block comes last, because for several looks it is one of those
// blocks. For layer block 4, S[4] = 0.9 would otherwise stay in place as the blend mode.
std::unique_ptr<Params> LookRecord(int layerBlock)
{
    auto p = Record(layerBlock);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = S[k];
    p->p[3][1] = kPosY;
    for (int c = 0; c < 3; ++c)
        p->p[3][2 + c] = kColour[c];
    // Plain layer: where the layer block is block 3, it is not the position's.
    p->p[layerBlock][0] = 0.0f;
    // Opacity 100 with mode 0 makes the final step a pure copy of the work image. Tests that want
    // the blend lower this value after the call.
    p->p[layerBlock][1] = 100.0f;
    p->previewscalingfactor = kScale;
    MP_CalcDiscKernel(kOwnRadius, p.get());
    return p;
}

// Reference rows for one radius, made by the same kernel function the engine offers, in a record
// used for nothing else. Only its lx and lx_max are compared.
std::unique_ptr<Params> DiscRows(int radius)
{
    auto p = Record(0);
    MP_CalcDiscKernel(radius, p.get());
    return p;
}

// Compares the whole lx array byte for byte, not just the part lx_max covers, so entries left over
// from a larger radius count as a difference.
bool SameRows(const Params& a, const Params& b)
{
    return a.lx_max == b.lx_max && std::memcmp(a.lx, b.lx, sizeof(a.lx)) == 0;
}

// Every key a look calls, once.
std::vector<const char*> DistinctKeys(const Look& look)
{
    // Keys are compared as text, since equal literals need not share an address. The result keeps
    // the order of first use and borrows the pointers, so the keys must outlive it.
    std::vector<const char*> keys;
    for (const Step& s : look.steps)
    {
        bool seen = false;
        for (const char* k : keys)
            seen = seen || std::string(k) == s.key;
        if (!seen) keys.push_back(s.key);
    }
    return keys;
}

// A head that writes the negative: a step whose effect shows.
int NegativeHead(int width, int height, const std::uint16_t* in, std::uint16_t* out, int, int, Params*)
{
    // Each sample depends only on the one at its own index, so this also works when `in` and `out`
    // are one buffer, as they are for steps after the first. The width is widened before
    // multiplying, so the sample count is not formed in int.
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height * 3; ++i)
        out[i] = static_cast<std::uint16_t>(65535 - in[i]);
    return MP_SUCCESS;
}

// Puts `head` into one row for its lifetime.
class RowHead
{
public:
    // The setter's return value is kept as the head to put back. Locals are destroyed in reverse
    // order, so a RowHead declared after a HeadRecorder on the same key gives the row back to the
    // recorder's head before the recorder itself ends.
    RowHead(const char* key, MP_EffectHead head) : m_key(key), m_saved(MP_SetEffectHead(key, head)) {}
    ~RowHead() { MP_SetEffectHead(m_key, m_saved); }

private:
    const char* m_key;
    MP_EffectHead m_saved;
};
} // namespace

// Runs every look with its steps replaced by recording heads that pass the picture through, then
// checks each call against the table: key, buffers, parameters, layer, cleared geometry and disc
// rows.
TEST(StyleLooks, EachStepGetsItsKeyAndValuesInOrder)
{
    Engine(2);
    const auto ownRows = DiscRows(kOwnRadius);
    for (const Look& look : Looks())
    {
        SCOPED_TRACE(look.name);
        HeadRecorder rec(DistinctKeys(look));
        const Image src = Picture(8, 6);
        auto p = LookRecord(look.layerBlock);
        // A copy taken before the run. The steps need other values in the same blocks, so the
        // comparison below shows that the look prepares them in a record of its own and leaves the
        // caller's alone.
        const Params before = *p;
        // Filled with 7 so that samples the look fails to write show up as a difference from the
        // source.
        Image out(src.size(), 7);
        ASSERT_EQ(look.head(8, 6, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        // This has to stop the test on a mismatch, because the loop below indexes Calls() by step
        // number.
        ASSERT_EQ(Calls().size(), look.steps.size());
        EXPECT_EQ(out, src) << "identity steps and a plain layer give the source";
        EXPECT_EQ(std::memcmp(before.p, p->p, sizeof(p->p)), 0) << "the look's own values stay as they were";

        // The rows expected at the current step. It starts at the record's own radius 7 and moves
        // on only at steps that name a disc, which mirrors how the rows carry over along the
        // chain.
        const Params* rows = ownRows.get();
        std::unique_ptr<Params> stepRows;
        for (std::size_t i = 0; i < look.steps.size(); ++i)
        {
            const Step& step = look.steps[i];
            const Call& call = Calls()[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_EQ(call.key, step.key);
            EXPECT_EQ(call.input, i == 0 ? src.data() : Calls()[0].output)
                << "step 1 from the source, then in place";
            EXPECT_EQ(call.output, Calls()[0].output);
            // The steps work on an image apart from the destination; only the finish writes `out`.
            // That is why a step that fails can leave the destination as it was.
            EXPECT_NE(call.output, out.data());
            const Params& r = *call.record;
            for (const Value& v : step.values)
                EXPECT_FLOAT_EQ(r.p[v.block][v.index], v.value) << "p[" << v.block << "][" << v.index << "]";
            EXPECT_FLOAT_EQ(r.p[step.layer][0], static_cast<float>(step.mode));
            EXPECT_FLOAT_EQ(r.p[step.layer][1], step.opacity);
            for (float g : r.p[step.layer + 1])
                ASSERT_EQ(g, 0.0f) << "geometry block " << step.layer + 1 << " cleared";
            if (step.disc > 0.0f)
            {
                // The radius is truncated, not rounded: 0.4 * 25 gives 10. Assigning frees the
                // rows held so far, so `rows` must be set again straight afterwards.
                stepRows = DiscRows(static_cast<int>(kScale * step.disc));
                rows = stepRows.get();
            }
            EXPECT_TRUE(SameRows(r, *rows)) << "disc rows";
        }
    }
}

TEST(StyleLooks, VarnikMakesTheDiscRowsOfItsRadii)
{
    Engine(2);
    HeadRecorder rec({"MP_calcPixelBleachBypass", kLC, "MP_calcPixelEnhance", "MP_calcPixelSharpen",
                      "MP_calcPixelDeNoiseAverage", kDL});
    const Image src = Picture(5, 4);
    auto p = LookRecord(4);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelStyleVarnik(5, 4, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // `step` counts from 0. The entry for step 5 is the first sharpen, which names no disc and so
    // keeps the 250 of the step before. Step 0 is left out because it still has the record's own
    // rows.
    const struct
    {
        int step;
        int radius;
    } cases[] = {{1, 25}, {2, 25}, {3, 75}, {4, 250}, {5, 250}};
    for (const auto& c : cases)
        EXPECT_TRUE(SameRows(*Calls()[c.step].record, *DiscRows(c.radius))) << "step " << c.step + 1;
    // Guards the comparison itself: if radii 75 and 250 gave equal rows, the checks above could
    // pass without telling the radii apart.
    EXPECT_FALSE(SameRows(*Calls()[3].record, *Calls()[4].record));
}

// Checks the neutral ends of the formulas. At s0 = 0 Buttercream's light and shadow sliders are
// 0.5 -/+ 0 / 4 = 0.5 and the sepia opacity is 100 * 0 = 0; with Cross at 0.5 everywhere each
// curve falls back to the identity.
TEST(StyleLooks, ButtercreamAtZeroStrengthAndCrossAtMiddleAreNeutral)
{
    Engine(2);
    {
        HeadRecorder rec({kLS, "MP_calcPixelColorMix", "MP_calcPixelSepia", kLC, kBT, kDL, kGR});
        auto p = LookRecord(4);
        p->p[0][0] = 0.0f;
        const Image src = Picture(4, 3);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelStyleButtercream(4, 3, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_FLOAT_EQ(Calls()[2].record->p[2][1], 0.0f) << "sepia at opacity 0";
        EXPECT_FLOAT_EQ(Calls()[0].record->p[2][0], 0.5f);
        EXPECT_FLOAT_EQ(Calls()[0].record->p[3][0], 0.5f);
    }
    {
        HeadRecorder rec({"MP_calcPixelColorGradation", kDL, kGR, "MP_calcPixelSoftBorderlight"});
        auto p = LookRecord(6);
        p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
        const Image src = Picture(4, 3);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelStyleCross(4, 3, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        // Indexes 2k and 2k + 1 hold x and height of point k, and on the identity they are equal.
        // The integer division i / 2 gives both the same value: indexes 6 and 7 are both 0.6.
        for (int block = 0; block < 3; ++block)
            for (int i = 0; i < 12; ++i)
                EXPECT_FLOAT_EQ(Calls()[0].record->p[block][i], 0.2f * static_cast<float>(i / 2))
                    << "identity curve " << block;
    }
}

// The finish: a plain layer copies the work image; a blend mixes it with the source; one buffer as
// source and destination gives the result of two.
TEST(StyleLooks, FinishCopiesOrBlendsTheWorkImage)
{
    Engine(3);
    HeadRecorder rec({"MP_calcPixelColorGradation", kDL, kGR, "MP_calcPixelSoftBorderlight"});
    // Declared after the recorder so that it replaces the recorder's head for this key. The first
    // three steps pass the picture on unchanged and this last one inverts it, so the work image is
    // exactly the negative when the finish starts.
    RowHead negative("MP_calcPixelSoftBorderlight", NegativeHead);
    const int w = 7, h = 5;
    const Image src = Picture(w, h);
    Image negated(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        negated[i] = static_cast<std::uint16_t>(65535 - src[i]);

    auto plain = LookRecord(6);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, src.data(), out.data(), 6, 6, plain.get()), MP_SUCCESS);
    EXPECT_EQ(out, negated) << "no float round trip in the copy";

    auto half = LookRecord(6);
    // Half opacity mixes v with 65535 - v, which is 32767.5 for any v. One expected number
    // therefore holds for every sample, with a tolerance for rounding.
    half->p[6][1] = 50.0f;
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, src.data(), out.data(), 6, 6, half.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], 32767.5, 1.0) << i;

    auto local = LookRecord(6);
    local->p[6][1] = 80.0f;
    // The sets live in block 7, the one after Cross's layer block 6. An adjustment put in any
    // other block would not belong to this look's blend.
    MP_GeometrySets(local.get(), 7)[0] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    Image two(src.size());
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, src.data(), two.data(), 6, 6, local.get()), MP_SUCCESS);
    // Shows that the lower opacity and the local adjustment had an effect at all; without it the
    // corner check below would not tell much about the rest of the picture.
    EXPECT_NE(two, negated);
    EXPECT_LE(MaxDifference({two.begin(), two.begin() + 3}, {src.begin(), src.begin() + 3}), 1)
        << "the corner lies outside the local adjustment";
    // Here the blend reads the source from the buffer it writes to. The result must equal the run
    // with two buffers, so the finish may not read a source sample it has already overwritten.
    Image same = src;
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, same.data(), same.data(), 6, 6, local.get()), MP_SUCCESS);
    EXPECT_EQ(same, two);
}

// The chained heads as built, on a picture: one buffer or two, one thread or eight.
TEST(StyleLooks, RealChainsInPlaceAndOnAnyThreadCount)
{
    const int w = 23, h = 70;
    const Image src = Picture(w, h);
    for (const Look& look : Looks())
    {
        SCOPED_TRACE(look.name);
        // The same record serves both runs, so the comparison also relies on the first run leaving
        // nothing behind in it that changes the second.
        auto p = LookRecord(look.layerBlock);
        p->previewscalingfactor = 0.02f; // small discs keep the local contrast steps quick
        // Below 100 the finish has to blend with the source, so the run in place really depends on
        // the source still being there at the end.
        p->p[look.layerBlock][1] = 70.0f;
        Engine(8);
        Image eight(src.size());
        ASSERT_EQ(look.head(w, h, src.data(), eight.data(), 6, 6, p.get()), MP_SUCCESS);
        // Without this a chain that did nothing would pass, because both runs would simply equal
        // the source.
        EXPECT_NE(eight, src);
        Engine(1);
        Image one = src;
        ASSERT_EQ(look.head(w, h, one.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(one, eight);
    }
}

TEST(StyleLooks, AFailingStepEndsTheLookAndANotBuiltOneIsPassedOver)
{
    Engine(2);
    const Image src = Picture(6, 4);
    {
        HeadRecorder rec({"MP_calcPixelColorGradation", kDL, kGR, "MP_calcPixelSoftBorderlight"});
        // Makes the recorded heads report an error. The look must return that code after its first
        // step: one call recorded and the destination still full of 9.
        RecordedResult() = MP_OUTOFMEMORY;
        Image out(src.size(), 9);
        // The record returned by LookRecord is a temporary that lives to the end of this full
        // expression, so the pointer stays valid for the whole call but must not be kept after it.
        EXPECT_EQ(MP_calcPixelStyleCross(6, 4, src.data(), out.data(), 6, 6, LookRecord(6).get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(Calls().size(), 1u);
        EXPECT_EQ(out, Image(src.size(), 9));
    }
    {
        HeadRecorder rec({kDL, kGR, "MP_calcPixelSoftBorderlight"});
        // A null head stands for a step that is not built. The look must go on with the rest and
        // still succeed, unlike a step that returns an error.
        RowHead missing("MP_calcPixelColorGradation", nullptr);
        RowHead negative("MP_calcPixelSoftBorderlight", NegativeHead);
        Image out(src.size(), 9);
        ASSERT_EQ(MP_calcPixelStyleCross(6, 4, src.data(), out.data(), 6, 6, LookRecord(6).get()),
                  MP_SUCCESS);
        // Only two keys appear although the last step runs as well: its row holds NegativeHead,
        // which does not record.
        EXPECT_EQ(HeadRecorder::Keys(), (std::vector<std::string>{kDL, kGR}));
        EXPECT_EQ(Calls()[0].input, Calls()[0].output)
            << "the missing first step still filled the work image";
        // The negative of the first source sample. It can only come out right if the source
        // reached the work image although the step that normally carries it there was missing.
        EXPECT_EQ(out[0], 65535 - src[0]);
    }
    {
        Image out(src.size(), 9);
        // The flag is global to the engine, so it is raised just for this call and lowered before
        // the checks; left set, it would reach later runs too.
        MP_UI_SetAbort(1);
        const int r = MP_calcPixelStyleLomo(6, 4, src.data(), out.data(), 6, 6, LookRecord(4).get());
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED);
        EXPECT_EQ(out, Image(src.size(), 9));
    }
}

// Each chained head reports inside its own share: Infrared's six steps get a sixth each.
TEST(StyleLooks, StepsShareTheProgressOfTheOperation)
{
    Engine(2);
    // Static because the probe lambda must convert to a plain function pointer and so cannot
    // capture a local. It outlives the test, hence the clear, which keeps a repeated run from
    // counting old entries.
    static std::vector<std::pair<float, float>> ranges;
    ranges.clear();
    HeadRecorder rec({kLC, kDL, "MP_calcPixelColorFilter", kBloom, kGR});
    // Placed after the recorder to take over the dynamic luminance row, Infrared's second step. It
    // notes the progress range in force while it runs.
    RowHead probe(kDL,
                  [](int w, int h, const std::uint16_t* in, std::uint16_t* out, int, int, Params*)
                  {
                      ranges.emplace_back(g_OperationProgressStart, g_OperationProgressSpan);
                      // From the second step on, input and output are the same buffer, so the copy
                      // has to allow overlap. Six bytes are three 16-bit samples per pixel.
                      std::memmove(out, in, static_cast<std::size_t>(w) * h * 6);
                      return MP_SUCCESS;
                  });
    const Image src = Picture(4, 3);
    Image out(src.size());
    // The operation gets the range from 0.4 with a span of 0.6. Six steps take 0.1 each, so the
    // second one starts at 0.4 + 0.1 = 0.5.
    ASSERT_EQ(MP_RunPixelOperation("MP_calcPixelStyleInfrared", 4, 3, src.data(), out.data(), 6, 6,
                                   LookRecord(3).get(), 1, 0.4f, 0.6f),
              MP_SUCCESS);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_FLOAT_EQ(ranges[0].first, 0.5f) << "the second of six shares";
    EXPECT_FLOAT_EQ(ranges[0].second, 0.1f);
}

namespace
{
// IndianSummer's record: hue shift, brightness and saturation sliders in blocks 0 to 2, grain
// amount in block 3, bloom amount in block 4, and the look's layer in block 5. Grain comes before
// bloom here although the bloom step runs first.
std::unique_ptr<Params> SummerRecord(float s0, float s1, float s2, float grain, float bloom)
{
    auto p = Record(5);
    p->p[0][0] = s0;
    p->p[1][0] = s1;
    p->p[2][0] = s2;
    p->p[3][0] = grain;
    p->p[4][0] = bloom;
    return p;
}

// Lays the pixels out in one row, three samples each, so pixel n starts at sample 3n. The checks
// in the hue test index by this.
Image Pixels(std::initializer_list<std::array<std::uint16_t, 3>> pixels)
{
    Image img;
    for (const auto& px : pixels)
        img.insert(img.end(), px.begin(), px.end());
    return img;
}

// The HSV round trip of the hue pass for a changed pixel, as samples.
std::array<float, 3> Hsv(float h, float s, float v)
{
    // Expects h from 0 to below 360, as the sector i picks one of six rows, and s and v from 0 to
    // 1. Hsv(120, 0.9, 0.9) gives i = 2, f = 0 and p = t = 0.09, so the row {p, v, t} is (0.09,
    // 0.9, 0.09), or about (5898, 58982, 5898). The samples stay unrounded, so callers compare
    // with a tolerance.
    const float hh = h / 60.0f;
    const int i = static_cast<int>(std::floor(hh));
    const float f = hh - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const std::array<float, 3> rgb[6] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return {rgb[i][0] * 65535.0f, rgb[i][1] * 65535.0f, rgb[i][2] * 65535.0f};
}
} // namespace

// Shift 0 and both offsets in the middle leave hue, saturation and value alone, and grain and
// bloom at 0 skip their steps. What remains is the way to HSV and back, which may cost one level.
TEST(IndianSummer, NeutralSlidersKeepThePictureWithinALevel)
{
    Engine(3);
    const int w = 31, h = 40;
    const Image src = Noise(w, h, 5);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(w, h, src.data(), out.data(), 6, 6,
                                            SummerRecord(0, 0.5f, 0.5f, 0, 0).get()),
              MP_SUCCESS);
    EXPECT_LE(MaxDifference(out, src), 1);
}

TEST(IndianSummer, HuePassMovesOnlyGreens)
{
    Engine(2);
    const Image src = Pixels({
        {1000, 2000, 60000},   // blue dominant
        {30, 50, 20},          // black: every channel below 0.001
        {40000, 41000, 38500}, // near grey
        {0, 65535, 0},         // green at V = 1
        {16384, 32768, 0},     // yellow-green, H = 90
        {60000, 20000, 10000}, // red: outside the greens
    });
    Image out(src.size());
    // Full shift, brightness and saturation offsets -0.1.
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(6, 1, src.data(), out.data(), 6, 6,
                                            SummerRecord(1.0f, 0.25f, 0.25f, 0, 0).get()),
              MP_SUCCESS);
    // Samples 0 to 8 are the first three pixels, which the pass skips. They must match exactly,
    // while pixels that go through HSV are allowed a rounding error.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(out[i], src[i]) << "unchanged pixel sample " << i;

    // At V = 1 the factor sqrt(1 - V) is 0, so even a full shift leaves the hue at 120. Saturation
    // and value both drop from 1 to 0.9.
    const auto green = Hsv(120.0f, 0.9f, 0.9f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[9 + c], green[c], 1.0f) << "hue 120 kept, offsets taken";

    // The darker a green is, the further it turns. Here v is about 0.5 and sqrt(1 - v) about
    // 0.707, so the hue goes from 90 to about 26.4 degrees, with saturation 0.9 and value about
    // 0.4.
    const float v = 32768 / 65535.0f;
    const float shifted = 90.0f - 90.0f * std::sqrt(1.0f - v);
    const auto autumn = Hsv(shifted, 0.9f, v - 0.1f);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[12 + c], autumn[c], 2.0f) << "towards orange";
    // The source pixel had twice as much green as red. After the shift red leads, which checks the
    // direction of the turn independently of the formula above.
    EXPECT_GT(out[12], out[13]);

    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[15 + c], src[15 + c], 1) << "outside the greens only the round trip";
}

TEST(IndianSummer, BloomAndGrainStepsAndTheOwnRecord)
{
    Engine(2);
    const Image src = Picture(6, 5);
    {
        HeadRecorder rec({kBloom, kGR});
        Image out(src.size());
        // Both amounts sit exactly on the threshold, so this checks that the comparison leaves out
        // the limit itself and not only smaller values.
        ASSERT_EQ(MP_calcPixelStyleIndianSummer(6, 5, src.data(), out.data(), 6, 6,
                                                SummerRecord(0.5f, 0.5f, 0.5f, 0.001f, 0.001f).get()),
                  MP_SUCCESS);
        EXPECT_TRUE(Calls().empty()) << "0.001 and below skip the steps";
    }
    HeadRecorder rec({kBloom, kGR});
    auto p = SummerRecord(0.5f, 0.5f, 0.5f, 0.4f, 0.8f);
    p->previewscalingfactor = kScale;
    MP_GeometrySets(p.get(), 6)[0] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    // Taken after the geometry set is written, so the comparison below covers the local adjustment
    // as well as the sliders.
    const Params before = *p;
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(6, 5, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(HeadRecorder::Keys(), (std::vector<std::string>{kBloom, kGR}));
    const Params& bloom = *Calls()[0].record;
    EXPECT_FLOAT_EQ(bloom.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(bloom.p[1][0], 0.75f * 0.8f);
    // The bloom slider is scaled by 0.75 before it is passed on, so 0.8 arrives as 0.6.
    EXPECT_FLOAT_EQ(bloom.p[2][0], 0.348148f);
    EXPECT_FLOAT_EQ(bloom.p[3][3], 0.6f);
    EXPECT_FLOAT_EQ(bloom.p[4][1], 100.0f);
    EXPECT_EQ(bloom.p[5][0], 0.0f);
    // The bloom uses a disc of 25, which at kScale 0.4 gives radius 10, like the disc steps of the
    // other looks.
    EXPECT_TRUE(SameRows(bloom, *DiscRows(static_cast<int>(kScale * 25.0f))));
    const Params& grain = *Calls()[1].record;
    EXPECT_FLOAT_EQ(grain.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(grain.p[1][0], 0.1f);
    // Indexes 1 and 11 are the heights of the first and last curve point, so the grain keeps some
    // effect at both ends of the tone range instead of falling to 0 there as with Bell.
    EXPECT_FLOAT_EQ(grain.p[2][1], 0.3f);
    EXPECT_FLOAT_EQ(grain.p[2][11], 0.3f);
    // Block 4 is the grain step's geometry block but holds the bloom amount, 0.8, in the look's
    // own record. A 0 here shows that the step's copy was cleared.
    EXPECT_EQ(grain.p[4][0], 0.0f);
    EXPECT_EQ(Calls()[0].input, Calls()[0].output) << "in place on the work image";
    EXPECT_NE(Calls()[0].output, out.data());
    EXPECT_EQ(std::memcmp(before.p, p->p, sizeof(p->p)), 0);
    EXPECT_NE(p->geometry_needed, 0) << "the look's own local adjustment prepared for its blend";
    EXPECT_LE(MaxDifference({out.begin(), out.begin() + 3}, {src.begin(), src.begin() + 3}), 1)
        << "the corner lies outside the local adjustment";

    RecordedResult() = MP_OUTOFMEMORY;
    Image kept(src.size(), 9);
    EXPECT_EQ(MP_calcPixelStyleIndianSummer(6, 5, src.data(), kept.data(), 6, 6,
                                            SummerRecord(1, 0.5f, 0.5f, 0, 0.8f).get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(kept, Image(src.size(), 9)) << "a failing bloom leaves the destination";
}

// The noise, the bloom, the grain and the blend at 60 percent all have to give the same samples in
// one buffer on one thread as in two buffers on eight, so the grain may not depend on how the rows
// are shared out.
TEST(IndianSummer, InPlaceAndThreadsGiveOnePicture)
{
    const int w = 29, h = 150;
    const Image src = Noise(w, h, 11);
    auto p = SummerRecord(0.8f, 0.6f, 0.7f, 0.3f, 0.4f);
    p->previewscalingfactor = 0.05f;
    p->p[5][1] = 60.0f;
    Engine(8);
    Image eight(src.size());
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(w, h, src.data(), eight.data(), 6, 6, p.get()), MP_SUCCESS);
    Engine(1);
    Image one = src;
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(w, h, one.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(one, eight);
    EXPECT_NE(one, src);
}

#include "engine/colour/harmonic.h"
#include "test_contract.h"

// The page of every look and of the harmonic puts its combo on the layer block and its local
// adjustments on the block after it.
TEST(StyleLooks, DefinitionsMatchTheHeads)
{
    const auto none = [](Params*) {};
    // Each row gives the definition's name, its head, its layer block and its geometry block. The
    // layer blocks must agree with those in Looks(), where the same heads are run with them.
    const std::vector<ContractRow> rows = {
        {"StyleButtercream", MP_calcPixelStyleButtercream, 4, 5, none},
        {"StyleHolga", MP_calcPixelStyleHolga, 4, 5, none},
        {"StyleOrton", MP_calcPixelStyleOrton, 3, 4, none},
        {"StyleLomo", MP_calcPixelStyleLomo, 4, 5, none},
        {"StyleVarnik", MP_calcPixelStyleVarnik, 4, 5, none},
        {"StyleLithPrint", MP_calcPixelStyleLithPrint, 4, 5, none},
        {"StyleInfrared", MP_calcPixelStyleInfrared, 3, 4, none},
        {"StyleHighKey", MP_calcPixelStyleHighKey, 5, 6, none},
        {"StyleLowKey", MP_calcPixelStyleLowKey, 4, 5, none},
        {"StyleCross", MP_calcPixelStyleCross, 6, 7, none},
        {"StyleIndianSummer", MP_calcPixelStyleIndianSummer, 5, 6, none},
        {"ColorHarmonic", MP_calcPixelColorHarmonic, 7, 8, none},
    };
    ExpectDefinitionsMatch("styles.xml", rows, 12);
}

// The lens look's first step is the chromatic move, run by key: now that it is built, a recorded
// run prints no "not built" for it and the colour fringes reach the picture.
TEST(StyleLooks, HolgaRunsTheChromaticMove)
{
    Engine(2);
    const Image src = Picture(40, 30);
    auto p = LookRecord(4);
    Image out(src.size());
    // The capture has to start before the run, since the message looked for would be printed while
    // the look works. No recorder is used here: the check is about the head really registered
    // under the key.
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_calcPixelStyleHolga(40, 30, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("MP_calcPixelChromaticMove -> not built"), std::string::npos) << printed;
    EXPECT_NE(out, src);
}

// The bytes each look gives on a picture wide enough for the interior runs of its walks (FNV-1a of
// the result), on one thread and on three: with the record's own disc rows and single steps, and
// with no disc rows (every walk a column) at a loop step of 2 and larger radii.
TEST(StyleLooks, KeepTheirBytes)
{
    // Each look has two expected hashes, one per setup. They are exact, so any change to a look's
    // arithmetic, even by one level in one sample, shows here; new values belong in the table only
    // when the change in the picture is wanted.
    struct Case
    {
        const char* name;
        Head head;
        int layerBlock;
        std::uint64_t ownRows;
        std::uint64_t columns;
    };
    // Cross has the same hash in both setups, so its result is expected not to depend on disc
    // rows, scale or loop step. For the other looks the two differ.
    const Case cases[] = {
        {"Buttercream", MP_calcPixelStyleButtercream, 4, 0x06c3bec7dd2a577cull, 0xa94df3ad2f29cef4ull},
        {"Holga", MP_calcPixelStyleHolga, 4, 0x1b969a08b8172db0ull, 0xe421e9dacd870153ull},
        {"Orton", MP_calcPixelStyleOrton, 3, 0xae2e8ed9b9777cacull, 0x695d0d3a407d65d3ull},
        {"Lomo", MP_calcPixelStyleLomo, 4, 0xfacb22390487c586ull, 0x3671e08d15f67b2full},
        {"Varnik", MP_calcPixelStyleVarnik, 4, 0xb41c270ce2923843ull, 0x23f92d60d43a9248ull},
        {"LithPrint", MP_calcPixelStyleLithPrint, 4, 0xeb8dde64bcdb94aeull, 0xf41ab1a7b0886807ull},
        {"Infrared", MP_calcPixelStyleInfrared, 3, 0x9b6fa179b970fdadull, 0xc5787552e8b292dcull},
        {"HighKey", MP_calcPixelStyleHighKey, 5, 0x45aa635f4d1ca8d6ull, 0x59da6f158166fe74ull},
        {"LowKey", MP_calcPixelStyleLowKey, 4, 0x690d17768f3fde9dull, 0xbcba3c100427b8a5ull},
        {"Cross", MP_calcPixelStyleCross, 6, 0x6d3b4b624f14ad2cull, 0x6d3b4b624f14ad2cull},
        {"IndianSummer", MP_calcPixelStyleIndianSummer, 5, 0xd56742004208e413ull, 0xdc541cebea5c8b3dull},
    };
    const int w = 72, h = 48;
    const Image src = Picture(w, h);
    const auto hashOf = [](const Image& image)
    {
        // The hash takes a whole 16-bit sample per round instead of a byte, so a bytewise FNV-1a
        // over the same memory gives other values. The multiplication is meant to wrap at 64 bits.
        std::uint64_t hash = 14695981039346656037ull;
        for (std::uint16_t v : image)
            hash = (hash ^ v) * 1099511628211ull;
        return hash;
    };
    // Every look runs four times, both setups on one and on three threads. The thread count does
    // not choose the expected hash, so this also checks that threads do not change the picture.
    for (const Case& k : cases)
        for (const bool columns : {false, true})
            for (const int threads : {1, 3})
            {
                SCOPED_TRACE(std::string(k.name) + (columns ? ", columns" : ", own rows") + ", threads " +
                             std::to_string(threads));
                Engine(threads);
                auto p = LookRecord(k.layerBlock);
                p->p[k.layerBlock][1] = 80.0f;
                p->p[4][0] = 0.6f; // IndianSummer's bloom
                if (columns)
                {
                    // Scale 0.1 against 0.04 in the other setup: a disc of 500 gets radius 50
                    // instead of 20.
                    p->previewscalingfactor = 0.1f;
                    p->loopstep = 2;
                    // LookRecord has already made the rows of radius 7, so the array and lx_max
                    // must both be cleared to get a record without disc rows.
                    std::memset(p->lx, 0, sizeof(p->lx));
                    p->lx_max = 0;
                }
                else
                    p->previewscalingfactor = 0.04f;
                Image out(src.size(), 7);
                ASSERT_EQ(k.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
                const std::uint64_t hash = hashOf(out);
                // On a failure the hash is printed in hex, the form used in the table, with the
                // trace naming look, setup and thread count.
                EXPECT_EQ(hash, columns ? k.columns : k.ownRows) << std::hex << "0x" << hash;
            }
    Engine(3);
}
