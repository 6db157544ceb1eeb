// The pencil, colour-pencil and comic drawings: flat regions, the gradation curve, the black
// pixel of the comic, narrow pictures, the panorama strip and the device twin of the pencil.
#include "engine/art/pencil.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_art_support.h"
#include "test_pocl.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace TmTest;

namespace
{
// Hardness, strength and a flat curve at `curve`; the radius max(2, trunc(25 scale)) with its
// disc rows.
std::unique_ptr<Params> Pencil(float hardness, float strength, float curve, float scale = 0.2f)
{
    auto p = Record(3);
    p->p[0][0] = hardness;
    p->p[1][0] = strength;
    Curve(p.get(), 2, {curve, curve, curve, curve, curve, curve});
    p->previewscalingfactor = scale;
    MP_CalcDiscKernel(std::max(2, static_cast<int>(25.0f * scale)), p.get());
    return p;
}

// Radius slider (factor 50), hardness, solarise, posterise and the line colour.
std::unique_ptr<Params> Comic(float radius, float r, float g, float b)
{
    auto p = Record(5);
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.3f;
    p->p[3][0] = 0.5f;
    p->p[4][2] = r, p->p[4][3] = g, p->p[4][4] = b;
    MP_CalcDiscKernel(static_cast<int>(radius * 50.0f), p.get());
    return p;
}

const struct
{
    const char* name;
    Head head;
} kPencils[] = {{"PencilPaint", MP_calcPixelPencilPaint}, {"ColorPencilPaint", MP_calcPixelColorPencilPaint}};
} // namespace

// A flat region has no differences, so no lines: paper (1 - A) src + A 65535 with A the curve at
// the pixel's luminance; the comic draws no line there either and keeps its own colour
// apart from the posterisation and the solarised hue.
TEST(PencilPaint, FlatRegionIsPaperMixedByTheCurve)
{
    Engine(3);
    const int w = 16, h = 11;
    const Image src = Uniform(w, h, 10000, 30000, 50000);
    for (const auto& c : kPencils)
    {
        const Image out = ApplyHead(c.head, src, w, h, Pencil(0.5f, 0.5f, 0.25f).get());
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], 0.75 * src[i] + 0.25 * 65535, 2) << c.name << " " << i;
    }
}

TEST(PencilPaint, CurveAtZeroGivesTheSource)
{
    Engine(3);
    const int w = 33, h = 21;
    const Image src = Picture(w, h);
    EXPECT_EQ(ApplyHead(MP_calcPixelPencilPaint, src, w, h, Pencil(0.5f, 0.5f, 0.0f).get()), src);
    EXPECT_LE(MaxDifference(
                  ApplyHead(MP_calcPixelColorPencilPaint, src, w, h, Pencil(0.5f, 0.5f, 0.0f).get()), src),
              1);
}

// A picture two pixels wide, black left and white right, under a disc of radius 2: every row
// holds one sample of each, so the mean difference is half of P[white], whatever the disc asks
// for beyond the edges. Lines w = ((m - 0.4) 1.66666)^strength, paper 1 - w at a curve of 1.
TEST(PencilPaint, NarrowPictureCountsOnlyRealSamples)
{
    Engine(3);
    const int w = 2, h = 9;
    Image src(static_cast<std::size_t>(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, 1, y) + c] = 65535;
    auto p = Pencil(1.0f, 0.5f, 1.0f, 0.08f);
    const Image out = ApplyHead(MP_calcPixelPencilPaint, src, w, h, p.get());
    const double white = (0x1333 * 65535.0 + 0x25C2 * 65535.0 + 0x70A * 65535.0) / 16384.0; // 14-bit weights
    const double m = 0.5 * std::pow(std::floor(white) / 65535.0, 0.1 + 0.001);
    const double line = std::pow((m - 0.4) * 1.66666, 0.65);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_NEAR(out[PixelAt(w, x, y)], (1.0 - line) * 65535.0, 3) << x << "," << y;
}

// A black pixel in a grey picture: its luminance 0 leaves the neighbourhood's mean colour
// unsolarised and the posterisation at Q[0] = 1, and the strong differences draw the line colour.
TEST(ComicPaint, BlackPixelTakesTheLineColour)
{
    Engine(3);
    const int w = 21, h = 21;
    Image src = Uniform(w, h, 40000, 40000, 40000);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 10, 10) + c] = 0;
    const Image out = ApplyHead(MP_calcPixelComicPaint, src, w, h, Comic(0.1f, 0.2f, 0.4f, 0.6f).get());
    const float line[3] = {0.2f, 0.4f, 0.6f};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[PixelAt(w, 10, 10) + c], line[c] * 65535.0f, 0.01 * 65535) << c;
    // Away from it the grey has no line: the comic colour is no mix with the line colour.
    EXPECT_EQ(out[PixelAt(w, 0, 0)], out[PixelAt(w, 0, 0) + 1]);
}

TEST(Drawing, PanoramaLinesMatchAtTheSeam)
{
    for (const auto& c : kPencils)
        ArtTest::ExpectPanoramaStrip(
            c.name, c.head, [] { return Pencil(0.7f, 0.3f, 0.9f); }, 26, 12);
    ArtTest::ExpectPanoramaStrip(
        "ComicPaint", MP_calcPixelComicPaint, [] { return Comic(0.08f, 0.1f, 0.1f, 0.5f); }, 26, 12);
}

// The device twin against the CPU head through the OpenCL manager, with luminance weights exact in
// 14 bits. A flat picture agrees within a level. On edges the kernel takes the powers of float
// luminance differences where the host looks up whole levels, evaluates the line strength power
// directly instead of in steps of 1 / 65535 and the curve from the spline coefficients instead of
// the sampled table: each moves the result by well under a level, together at most 3.
TEST(PencilPaint, KernelFollowsTheHead)
{
    OpenCLManager& m = PoclManager();
    const int w = 44, h = 31;
    const struct
    {
        const char* name;
        Image picture;
        int tolerance;
    } cases[] = {{"flat", Uniform(w, h, 9000, 32000, 20000), 1}, {"edges", ArtTest::Edges(w, h), 3}};
    const int force = MP_UI_GetCalcForceMode();
    MP_UI_SetVerbose(0);
    for (const auto& c : cases)
        for (int panorama : {0, 1})
        {
            Engine(3);
            MP_UI_SetPanoramaMode(panorama);
            auto p = Pencil(0.5f, 0.4f, 0.8f);
            Curve(p.get(), 2, {1.0f, 0.9f, 0.8f, 0.8f, 0.6f, 0.5f});
            p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
            Image src = c.picture, cpu(src.size()), gpu(src.size());
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
            auto q = std::make_unique<Params>(*p);
            ASSERT_EQ(m.CalcPixel("MP_calcPixelPencilPaint", w, h, src.data(), cpu.data(), 6, 6, q.get(), -1,
                                  0.0f, 1.0f, true, true),
                      0);
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            ASSERT_EQ(m.CalcPixel("MP_calcPixelPencilPaint", w, h, src.data(), gpu.data(), 6, 6, p.get(), -1,
                                  0.0f, 1.0f, true, true),
                      0);
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
            EXPECT_LE(MaxDifference(cpu, gpu), c.tolerance) << c.name << " panorama " << panorama;
            EXPECT_NE(cpu, src) << c.name;
        }
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetCalcForceMode(force);
}
