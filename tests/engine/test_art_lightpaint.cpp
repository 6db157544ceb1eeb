// Light painting on half-planes: the glow of one pass, the threshold at its top, a flat picture,
// the blur radius at a small preview and the light below 0 of the strongest colour.
#include "engine/art/lightpaint.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
constexpr int kW = 24, kH = 5, kEdge = 11; // the last lit column of the half-planes

// Columns 0..kEdge in `left`, the rest in `right`.
Image HalfPlane(std::uint16_t lr, std::uint16_t lg, std::uint16_t lb, std::uint16_t right = 0)
{
    Image img = Uniform(kW, kH, right, right, right);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x <= kEdge; ++x)
        {
            img[PixelAt(kW, x, y)] = lr;
            img[PixelAt(kW, x, y) + 1] = lg;
            img[PixelAt(kW, x, y) + 2] = lb;
        }
    return img;
}

// Glow gain p[0][0], threshold p[1][0], colour p[2][0], passes p[3][0], source share p[4][0].
std::unique_ptr<Params> Light(float scale, float gain, float threshold, float colour, float passes,
                              float share)
{
    auto p = Record(5);
    p->previewscalingfactor = scale;
    p->p[0][0] = gain;
    p->p[1][0] = threshold;
    p->p[2][0] = colour;
    p->p[3][0] = passes;
    p->p[4][0] = share;
    return p;
}

// The gain slider that makes the glow gain 1 at preview scale s.
float UnitGain(float s)
{
    return 1.0f / (6.0f * (1.0f - 0.3f * s));
}

std::vector<int> LitColumns(const Image& img, int channel)
{
    std::vector<int> lit;
    for (int x = 0; x < kW; ++x)
        if (img[PixelAt(kW, x, kH / 2) + channel] > 0) lit.push_back(x);
    return lit;
}
} // namespace

// One pass: no blur, the glow is 0.3 s^0.85 E, E the bright side of the edge (e = 1 there).
TEST(LightPaint, OnePassGlowsAtPointThreeTimesTheScaledEdge)
{
    Engine(3);
    const Image src = HalfPlane(65535, 65535, 65535);
    for (float s : {1.0f, 0.5f})
    {
        const Image out = ApplyHead(MP_calcPixelLightPaint, src, kW, kH,
                                    Light(s, UnitGain(s), 0.0f, 0.5f, 0.0f, 0.0f).get());
        EXPECT_EQ(LitColumns(out, 0), std::vector<int>{kEdge}) << s;
        const double glow = 0.3 * std::pow(static_cast<double>(s), 0.85) * 65535.0;
        EXPECT_NEAR(out[PixelAt(kW, kEdge, 2)], glow, 3.0) << s;
    }
}

// At the top of the threshold slider (u = 0.95) a step whose 1-3-1 gradient is 0.9 stays dark
// and one of gradient 1 lights fully.
TEST(LightPaint, ThresholdSliderOneLightsOnlyGradientsAbovePointNineFive)
{
    Engine(3);
    const auto run = [](std::uint16_t level)
    {
        return ApplyHead(MP_calcPixelLightPaint, HalfPlane(level, level, level), kW, kH,
                         Light(1.0f, UnitGain(1.0f), 1.0f, 0.5f, 0.0f, 0.0f).get());
    };
    EXPECT_TRUE(LitColumns(run(11796), 0).empty()); // step 0.18, gradient 0.9
    const Image lit = run(13107);                   // step 0.2, gradient 1
    EXPECT_EQ(LitColumns(lit, 0), std::vector<int>{kEdge});
    EXPECT_NEAR(lit[PixelAt(kW, kEdge, 2)], 0.3 * 13107, 3.0);
}

// No gradient, no glow: a_s times the source, whatever the other sliders.
TEST(LightPaint, FlatPictureGivesTheSourceShare)
{
    Engine(3);
    const Image flat = Uniform(kW, kH, 20000, 40000, 60000);
    const Image out =
        ApplyHead(MP_calcPixelLightPaint, flat, kW, kH, Light(0.3f, 0.9f, 0.0f, 0.2f, 1.0f, 0.5f).get());
    EXPECT_LE(MaxDifference(out, Uniform(kW, kH, 10000, 20000, 30000)), 1);
}

// At preview scale 0.1 the blur between two passes has radius 1 a box pass: the second pass's
// glow reaches two columns on each side of the edge and no further.
TEST(LightPaint, SmallPreviewBlursWithRadiusOne)
{
    Engine(3);
    const Image out = ApplyHead(MP_calcPixelLightPaint, HalfPlane(65535, 65535, 65535), kW, kH,
                                Light(0.1f, 1.0f, 0.0f, 0.5f, 1.0f / 9.0f, 0.0f).get());
    EXPECT_EQ(LitColumns(out, 0), (std::vector<int>{kEdge - 2, kEdge - 1, kEdge, kEdge + 1, kEdge + 2}));
}

// q = -1 pushes a red glow's green and blue below 0: they are held at 0, not wrapped; a grey glow
// (q = 1) lights them.
TEST(LightPaint, NegativeLightOfTheStrongestColourIsHeldAtZero)
{
    Engine(3);
    const Image red = HalfPlane(65535, 0, 0);
    const Image strong =
        ApplyHead(MP_calcPixelLightPaint, red, kW, kH, Light(1.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f).get());
    EXPECT_EQ(LitColumns(strong, 0), std::vector<int>{kEdge});
    EXPECT_TRUE(LitColumns(strong, 1).empty());
    EXPECT_TRUE(LitColumns(strong, 2).empty());
    const Image grey =
        ApplyHead(MP_calcPixelLightPaint, red, kW, kH, Light(1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f).get());
    EXPECT_EQ(LitColumns(grey, 1), std::vector<int>{kEdge});
}
