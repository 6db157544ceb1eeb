// The wax relief and the plastic foil: the light on a flat picture, the radius limits, the
// panorama strip and the device twin of the foil.
#include "engine/art/relief.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_art_support.h"
#include "test_pocl.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace TmTest;

namespace
{
// Radius slider, hardness and light position; the disc rows of radius `disc`.
std::unique_ptr<Params> Relief(float radius, float hardness, float lx, float ly, int disc = 5)
{
    auto p = Record(3);
    p->p[0][0] = radius;
    p->p[1][0] = hardness;
    p->p[2][0] = lx;
    p->p[2][1] = ly;
    MP_CalcDiscKernel(disc, p.get());
    return p;
}

const struct
{
    const char* name;
    Head head;
} kHeads[] = {{"WaxPaint", MP_calcPixelWaxPaint}, {"Plastics", MP_calcPixelPlastics}};
} // namespace

// A flat picture has no slope: every pixel gets one factor. Straight-on light gives c = 1 and the
// factor 1 + e / 2; a pixel that it pushes past white stays white.
TEST(WaxPaint, FlatPictureIsScaledByOneFactor)
{
    Engine(3);
    const int w = 23, h = 17;
    const float e = 0.3f * 2.0f + 0.001f;
    const Image src = Uniform(w, h, 20000, 60000, 1000);
    const Image out = ApplyHead(MP_calcPixelWaxPaint, src, w, h, Relief(0.1f, 0.3f, 0.5f, 0.5f).get());
    const float f = 1.0f + e * 0.5f;
    EXPECT_EQ(out, Uniform(w, h, static_cast<std::uint16_t>(20000.0f * f), 65535,
                           static_cast<std::uint16_t>(1000.0f * f)));

    const Image slanted = ApplyHead(MP_calcPixelWaxPaint, src, w, h, Relief(0.1f, 0.3f, 0.9f, 0.2f).get());
    EXPECT_EQ(slanted, Uniform(w, h, slanted[0], slanted[1], slanted[2]));
    EXPECT_LT(slanted[0], out[0]); // the light falls at an angle
}

// The blend variant on a flat picture differs from the fast one only by the rounding of the
// centre luminance, which the antisymmetric weights cancel away from the edges.
TEST(WaxPaint, BlendVariantFollowsTheFastOneOnAFlatPicture)
{
    Engine(3);
    const int w = 30, h = 20;
    const Image src = Uniform(w, h, 30000, 20000, 10000);
    const Image fast = ApplyHead(MP_calcPixelWaxPaint, src, w, h, Relief(0.1f, 0.5f, 0.6f, 0.4f).get());
    auto p = Relief(0.1f, 0.5f, 0.6f, 0.4f);
    p->p[3][1] = 99.999f;
    const Image blend = ApplyHead(MP_calcPixelWaxPaint, src, w, h, p.get());
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < w - 5; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(blend[PixelAt(w, x, y) + c], fast[PixelAt(w, x, y) + c], 2) << x << "," << y;
}

// p[0][0] = 0 still gives the disc of radius 1 (the same picture as radius 1 itself), and a
// radius far beyond 500 is held at 500 instead of reading past the tables.
TEST(Relief, RadiusIsHeldToOneUpToFiveHundred)
{
    const int w = 31, h = 24;
    const Image src = Picture(w, h);
    for (const auto& c : kHeads)
    {
        Engine(3);
        const Image zero = ApplyHead(c.head, src, w, h, Relief(0.0f, 0.4f, 0.8f, 0.3f).get());
        EXPECT_EQ(zero, ApplyHead(c.head, src, w, h, Relief(0.02f, 0.4f, 0.8f, 0.3f).get())) << c.name;
        EXPECT_NE(zero, ApplyHead(c.head, src, w, h, Relief(0.04f, 0.4f, 0.8f, 0.3f).get())) << c.name;
        EXPECT_NE(zero, src) << c.name;
        const Image held = ApplyHead(c.head, src, w, h, Relief(1000.0f, 0.4f, 0.8f, 0.3f, 500).get());
        EXPECT_EQ(held, ApplyHead(c.head, src, w, h, Relief(10.0f, 0.4f, 0.8f, 0.3f, 500).get())) << c.name;
        MP_UI_SetPanoramaMode(1); // half-widths far beyond the width
        ApplyHead(c.head, src, w, h, Relief(1000.0f, 0.4f, 0.8f, 0.3f, 500).get());
        MP_UI_SetPanoramaMode(0);
    }
}

TEST(Relief, PanoramaEdgesContinueEachOther)
{
    for (const auto& c : kHeads)
        ArtTest::ExpectPanoramaStrip(
            c.name, c.head, [] { return Relief(0.06f, 0.4f, 0.8f, 0.3f, 3); }, 24, 12);
}

// Straight-on light on a flat picture: the gloss 1 + e / 2 is at least 1, so the foil is white,
// through the fast task and through the blend (layer method 1 keeps the lighter colour).
TEST(Plastics, FlatPictureUnderStraightLightTurnsWhite)
{
    Engine(3);
    const int w = 19, h = 13;
    const Image src = Uniform(w, h, 12000, 30000, 50000);
    for (float method : {0.0f, 1.0f})
    {
        auto p = Relief(0.1f, 0.6f, 0.5f, 0.5f);
        p->p[3][0] = method;
        EXPECT_EQ(ApplyHead(MP_calcPixelPlastics, src, w, h, p.get()), Uniform(w, h, 65535, 65535, 65535))
            << method;
    }
}

// Hardness 0 gives the exponent 0.001: the gloss is near 1 wherever the light term is not 0, so
// nearly the whole picture turns white; a hard gloss leaves most of it as it was.
TEST(Plastics, SoftGlossWhitensNearlyEverything)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    auto whiteShare = [&](float hardness)
    {
        const Image out =
            ApplyHead(MP_calcPixelPlastics, src, w, h, Relief(0.1f, hardness, 0.9f, 0.2f).get());
        int white = 0;
        for (std::uint16_t v : out)
            white += v >= 64500;
        return static_cast<double>(white) / out.size();
    };
    EXPECT_GT(whiteShare(0.0f), 0.95);
    EXPECT_LT(whiteShare(1.0f), 0.5);
}

// The device twin against the CPU head through the OpenCL manager, with luminance weights exact in
// 14 bits. A flat picture agrees within a level. On edges and gradients the kernel takes float
// luminances where the host takes whole levels (a difference below 1 / 65535 per neighbour) and
// computes the gloss power directly where the host looks it up in steps of 1 / 65535 of the light
// term; with e = 1.001 both move the gloss by a few 1 / 65535 at most: 3 levels.
TEST(Plastics, KernelFollowsTheHead)
{
    OpenCLManager& m = PoclManager();
    const int w = 41, h = 29;
    const struct
    {
        const char* name;
        Image picture;
        int tolerance;
    } cases[] = {{"flat", Uniform(w, h, 9000, 12000, 20000), 1}, {"edges", ArtTest::Edges(w, h), 3}};
    const int force = MP_UI_GetCalcForceMode();
    MP_UI_SetVerbose(0);
    for (const auto& c : cases)
        for (int panorama : {0, 1})
            for (float opacity : {100.0f, 60.0f})
            {
                Engine(3);
                MP_UI_SetPanoramaMode(panorama);
                auto p = Relief(0.1f, 0.5f, 0.8f, 0.3f);
                p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
                p->p[3][1] = opacity;
                Image src = c.picture, cpu(src.size()), gpu(src.size());
                MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
                auto q = std::make_unique<Params>(*p);
                ASSERT_EQ(m.CalcPixel("MP_calcPixelPlastics", w, h, src.data(), cpu.data(), 6, 6, q.get(), -1,
                                      0.0f, 1.0f, true, true),
                          0);
                MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
                ASSERT_EQ(m.CalcPixel("MP_calcPixelPlastics", w, h, src.data(), gpu.data(), 6, 6, p.get(), -1,
                                      0.0f, 1.0f, true, true),
                          0);
                EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
                EXPECT_LE(MaxDifference(cpu, gpu), c.tolerance)
                    << c.name << " panorama " << panorama << " opacity " << opacity;
                EXPECT_NE(cpu, c.picture) << c.name;
            }
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetCalcForceMode(force);
}
