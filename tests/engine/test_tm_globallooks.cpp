// Percentile points, white balance, bleach bypass and the key-colour looks.
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/tonemap/bleach.h"
#include "engine/tonemap/lighttuner.h"
#include "engine/tonemap/percentwb.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// An additive local adjustment around the top-left corner only, in `block`.
void CornerAdjustment(Params* p, int block)
{
    // The last two values place the set, and 0, 0 is the top-left corner. `block` has to be the
    // geometry block of the head under test, not its layer block.
    MP_GeometrySets(p, block)[0] = {1.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.0f, 0.0f};
}

// One row per look, so that a single test body can drive all heads. Every setup writes only to
// blocks below layerBlock and therefore leaves the layer method and the opacity alone.
struct LookCase
{
    const char* name;
    MP_EffectHead head;
    // Block with the layer method in slot 0 and the opacity in slot 1. In this table the geometry
    // block directly follows it.
    int layerBlock;
    int geometryBlock;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*setup)(Params*);
};

const LookCase kLooks[] = {
    {"percentbwpoint", MP_calcPixelpercentbwpoint, 3, 4,
     [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.6f, p->p[2][0] = 0.4f; }},
    {"Whitebalance", MP_calcPixelWhitebalance, 1, 2,
     [](Params* p) { p->p[0][2] = 0.7f, p->p[0][3] = 0.5f, p->p[0][4] = 0.35f; }},
    {"BleachBypass", MP_calcPixelBleachBypass, 3, 4,
     [](Params* p)
     {
         p->p[0][0] = 0.7f, p->p[1][0] = 0.5f;
         // Block 2 is the weight curve and p[1][0] the desaturation. The dip to 0.8 in the middle
         // makes the weight depend on the pixel.
         Curve(p, 2, {1.0f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f});
     }},
    {"SinCity", MP_calcPixelSinCity, 2, 3,
     [](Params* p)
     {
         Curve(p, 0, {0.0f, 0.1f, 0.35f, 0.7f, 0.9f, 1.0f});
         // Slots 2 to 4 of block 1 are the key colour as red, green and blue, here a strong red.
         // Block 0 is the curve that the greys take.
         p->p[1][2] = 0.9f, p->p[1][3] = 0.2f, p->p[1][4] = 0.1f;
     }},
    {"InvSinCity", MP_calcPixelInvSinCity, 2, 3,
     [](Params* p)
     {
         Curve(p, 0, {0.0f, 0.1f, 0.35f, 0.7f, 0.9f, 1.0f});
         p->p[1][2] = 0.9f, p->p[1][3] = 0.2f, p->p[1][4] = 0.1f;
     }},
    {"LightTuner", MP_calcPixelLightTuner, 3, 4,
     [](Params* p)
     {
         p->p[0][0] = 0.1f, p->p[1][0] = 0.6f, p->p[2][0] = 0.8f, p->p[2][1] = 0.3f;
         // This look also needs a disc kernel in its record. Building it in the setup gives each
         // fresh record its own before the head runs.
         MP_CalcDiscKernel(5, p);
     }},
};
} // namespace

// One thread and many give one picture; the generic task at full opacity agrees with the fast one;
// where the local adjustment is 0 the source stays exactly, even under a layer method.
TEST(TmGlobalLooks, ThreadsVariantsAndLocalAdjustments)
{
    const int w = 31, h = 150;
    const Image src = Picture(w, h);
    for (const LookCase& c : kLooks)
    {
        Image fast[2];
        for (int t = 0; t < 2; ++t)
        {
            Engine(t == 0 ? 1 : 7);
            // A fresh record for each thread count, so nothing the first run may leave in its
            // record can reach the second.
            auto p = Record(c.layerBlock);
            c.setup(p.get());
            fast[t].resize(src.size());
            ASSERT_EQ(c.head(w, h, src.data(), fast[t].data(), 6, 6, p.get()), MP_SUCCESS) << c.name;
        }
        EXPECT_EQ(fast[0], fast[1]) << c.name;
        // Without this check a head that merely copies its source would pass the comparison above.
        EXPECT_NE(fast[0], src) << c.name;

        auto p = Record(c.layerBlock);
        c.setup(p.get());
        // The source share is 0.00001, at most 0.66 of a sample step, so a difference of up to 3
        // leaves room for rounding but not for a different effect.
        p->p[c.layerBlock][1] = 99.999f; // generic task, practically full opacity
        Image generic(src.size());
        c.head(w, h, src.data(), generic.data(), 6, 6, p.get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(generic[i], fast[0][i], 3) << c.name << " " << i;

        p->p[c.layerBlock][0] = 3.0f; // multiply
        // Back to exactly 100, so the layer method and the local adjustment are what differs from
        // the first runs.
        p->p[c.layerBlock][1] = 100.0f;
        CornerAdjustment(p.get(), c.geometryBlock);
        Image local = src;
        ASSERT_EQ(c.head(w, h, local.data(), local.data(), 6, 6, p.get()), MP_SUCCESS) << c.name;
        EXPECT_NE(local[0], src[0]) << c.name << ": the corner takes the effect";
        // Bottom-right pixel, the farthest from the adjusted corner.
        const std::size_t far = (static_cast<std::size_t>(h - 1) * w + w - 1) * 3;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(local[far + k], src[far + k]) << c.name;
    }
}

TEST(TmPercentBWPoint, FlatGreyAndTheBlackBranch)
{
    Engine(3);
    auto p = Record(3);
    const Image grey = Uniform(20, 10, 32768, 32768, 32768);
    Image out(grey.size());
    ASSERT_EQ(MP_calcPixelpercentbwpoint(20, 10, grey.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // All pixels share one luminance, so a single histogram bin is filled. First and last sample
    // are both checked because three threads share the picture.
    EXPECT_EQ(out[0], 65404);
    EXPECT_EQ(out[out.size() - 1], 65404);

    // Black strength 1 puts the black point at a third of the pixels: the darkest third turns black,
    // a black pixel stays black at strength 0.
    Image ramp(30 * 3);
    // Thirty greys from 0 to 58000 in steps of 2000, one pixel each, so a third of the pixels is
    // exactly ten. Pixels 8 and 12 lie on either side of that boundary with some margin.
    for (int i = 0; i < 30; ++i)
        ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] = static_cast<std::uint16_t>(i * 2000);
    Image rampOut(ramp.size());
    MP_calcPixelpercentbwpoint(30, 1, ramp.data(), rampOut.data(), 6, 6, p.get());
    EXPECT_EQ(rampOut[0], 0);
    // Slot 0 of block 0 is the black strength.
    p->p[0][0] = 1.0f;
    MP_calcPixelpercentbwpoint(30, 1, ramp.data(), rampOut.data(), 6, 6, p.get());
    EXPECT_EQ(rampOut[3 * 8], 0);
    EXPECT_GT(rampOut[3 * 12], 0);

    // Weights summing above 1 put white into the last bin instead of past it.
    p->lumr = p->lumg = p->lumb = 1.0f;
    // With all three weights at 1 the luminance of white comes to 3.0, three times full scale.
    const Image white = Uniform(4, 4, 65535, 65535, 65535);
    Image whiteOut(white.size());
    EXPECT_EQ(MP_calcPixelpercentbwpoint(4, 4, white.data(), whiteOut.data(), 6, 6, p.get()), MP_SUCCESS);
}

TEST(TmWhitebalance, ReferenceCastIsRemovedInBothVariants)
{
    Engine(2);
    const Image grey = Uniform(6, 4, 32768, 32768, 32768);
    for (float opacity : {100.0f, 99.999f})
    {
        auto p = Record(1);
        // The reference is too red and too blue-poor, with green at 0.5. Mid grey must therefore
        // lose red, gain blue and keep green: the gains are 0.405 / 0.5 = 0.81 for red and 1.21
        // for blue.
        p->p[0][2] = 0.6f, p->p[0][3] = 0.5f, p->p[0][4] = 0.4f;
        p->p[1][1] = opacity;
        Image out(grey.size());
        ASSERT_EQ(MP_calcPixelWhitebalance(6, 4, grey.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NEAR(out[0] / 65535.0, 0.405, 0.001) << opacity;
        EXPECT_NEAR(out[1] / 65535.0, 0.5, 0.001) << opacity;
        EXPECT_NEAR(out[2] / 65535.0, 0.605, 0.001) << opacity;
        // A gain above 1 stops at full scale.
        const Image bright = Uniform(6, 4, 60000, 60000, 60000);
        // Blue would reach 60000 * 1.21 = 72600 here.
        MP_calcPixelWhitebalance(6, 4, bright.data(), out.data(), 6, 6, p.get());
        EXPECT_EQ(out[2], 65535) << opacity;
    }
}

TEST(TmBleachBypass, WeightZeroKeepsTheSourceAndFullDesaturationIsGrey)
{
    Engine(2);
    const Image src = Picture(20, 12);
    for (float opacity : {100.0f, 99.999f})
    {
        auto p = Record(3);
        // Block 2 is left as Record made it, which is the weight-zero case, so this value must not
        // show in the picture.
        p->p[0][0] = 0.8f;
        p->p[3][1] = opacity;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelBleachBypass(20, 12, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i], 1) << opacity << " " << i;

        // Desaturation 1 under a weight of 1 everywhere has to leave three equal channels; the
        // tolerance of 1 covers rounding per channel.
        p->p[1][0] = 1.0f;
        Curve(p.get(), 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        MP_calcPixelBleachBypass(20, 12, src.data(), out.data(), 6, 6, p.get());
        for (std::size_t i = 0; i < src.size(); i += 3)
        {
            ASSERT_NEAR(out[i], out[i + 1], 1) << opacity << " " << i;
            ASSERT_NEAR(out[i], out[i + 2], 1) << opacity << " " << i;
        }
    }
    // A desaturation outside 0..1 stays within the sample range instead of wrapping.
    auto p = Record(3);
    // A negative desaturation pushes the channels away from grey. The saturated red pixel drives
    // red over the top and green below 0, so one picture tests both ends of the clamp.
    p->p[1][0] = -3.0f;
    Curve(p.get(), 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    const Image saturated = Uniform(4, 4, 64000, 1000, 1000);
    Image out(saturated.size());
    MP_calcPixelBleachBypass(4, 4, saturated.data(), out.data(), 6, 6, p.get());
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 0);
}

TEST(TmSinCity, RedKeyKeepsRedAndGreysTakeTheCurve)
{
    Engine(1);
    // A black grey curve shows the share Q of a pixel's own colour.
    Image src = {65535, 0, 0, 32768, 32768, 32768};
    struct Case
    {
        MP_EffectHead head;
        double greyKeeps; // share of its own value a mid grey keeps
    };
    // The two shares are not complements of each other: a mid grey of 32768 ends near 85 in the
    // first look and near 29330 in the inverse one.
    for (const Case c : {Case{MP_calcPixelSinCity, 0.0026}, Case{MP_calcPixelInvSinCity, 1.0 - 0.105}})
    {
        auto p = Record(2);
        // Only red is set, so the first source pixel is the key colour itself.
        p->p[1][2] = 1.0f;
        Image out(src.size());
        ASSERT_EQ(c.head(2, 1, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NEAR(out[3] / 32768.0, c.greyKeeps, 0.001);
        if (c.head == MP_calcPixelSinCity)
        {
            EXPECT_GE(out[0], 65530);
            EXPECT_LE(out[1] + out[2], 10);
        }
        else
        {
            EXPECT_LE(out[0] + out[1] + out[2], 10) << "the key colour takes the grey curve";
        }
    }
}
