// Colour heads that read a neighbourhood: local white balance, colour fringes, relief, reflector.
#include "engine/colour/fringe.h"
#include "engine/colour/localwb.h"
#include "engine/colour/relief.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// Radius slider, strength and the disc rows of the radius the head derives (the slider times
// `pixels`).
std::unique_ptr<Params> Disc(float radius, float strength, float pixels)
{
    auto p = Record(2);
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    MP_CalcDiscKernel(std::max(1, static_cast<int>(radius * pixels)), p.get());
    return p;
}

std::unique_ptr<Params> Whitebalance(float radius, float strength)
{
    return Disc(radius, strength, 500.0f);
}

std::unique_ptr<Params> Fringe(float radius, float strength)
{
    return Disc(radius, strength, 30.0f);
}

// Soft relief of kernel size trunc(50 size) with a tint of the given strength.
std::unique_ptr<Params> Relief(float size, float strength)
{
    auto p = Record(6);
    p->p[0][0] = size;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = strength;
    p->p[4][0] = 0.8f;
    p->p[4][1] = 0.3f;
    p->p[5][2] = 0.9f, p->p[5][3] = 0.5f, p->p[5][4] = 0.1f;
    MP_CalcDiscKernel(std::max(1, static_cast<int>(size * 50.0f)), p.get());
    return p;
}

// Reflector of kernel size 5 (a fifth of the full-size 25).
std::unique_ptr<Params> Reflector(float r, float g, float b)
{
    auto p = Record(2);
    p->previewscalingfactor = 0.2f;
    p->p[0][0] = 0.7f;
    p->p[0][1] = 0.2f;
    p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
    MP_CalcDiscKernel(5, p.get());
    return p;
}

Image Apply(Head head, int w, int h, const Image& src, Params* p)
{
    Image out(src.size(), 7);
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// The picture with its columns moved right by n (wrapping), or mirrored left to right.
Image Shifted(const Image& img, int w, int h, int n)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(y * w + (x + n) % w) * 3 + c] = img[(y * w + x) * 3 + c];
    return out;
}

Image Mirrored(const Image& img, int w, int h)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(y * w + (w - 1 - x)) * 3 + c] = img[(y * w + x) * 3 + c];
    return out;
}
} // namespace

TEST(LocalWhitebalance, NeutralCasesKeepThePicture)
{
    Engine(3);
    struct Case
    {
        const char* name;
        Image src;
        float strength;
    };
    const Case cases[] = {
        {"strength 0", Picture(17, 13), 0.0f},
        {"grey neighbourhood", Uniform(17, 13, 30000, 30000, 30000), 1.0f},
        {"black neighbourhood", Uniform(17, 13, 0, 0, 0), 1.0f},
    };
    for (const Case& c : cases)
    {
        auto p = Whitebalance(0.01f, c.strength);
        // The float round trip and 0.33333 in place of a third cost at most a step or two.
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelLocalWhitebalance, 17, 13, c.src, p.get()), c.src), 2)
            << c.name;
    }
}

TEST(LocalWhitebalance, RedCastIsPulledBack)
{
    Engine(3);
    const Image src = Uniform(9, 9, 40000, 20000, 20000);
    auto p = Whitebalance(0.01f, 1.0f);
    const Image out = Apply(MP_calcPixelLocalWhitebalance, 9, 9, src, p.get());
    const std::size_t i = (4 * 9 + 4) * 3;
    const float red = out[i] / 40000.0f, green = out[i + 1] / 20000.0f, blue = out[i + 2] / 20000.0f;
    EXPECT_LT(red, green);
    EXPECT_FLOAT_EQ(green, blue);
    EXPECT_LT(static_cast<float>(out[i]) / out[i + 1], 2.0f); // the cast is smaller
}

TEST(LocalWhitebalance, RadiusZeroUsesOnePixel)
{
    Engine(3);
    const Image src = Picture(15, 11);
    auto zero = Whitebalance(0.0f, 1.0f);
    auto one = Whitebalance(1.0f / 500.0f, 1.0f);
    const Image a = Apply(MP_calcPixelLocalWhitebalance, 15, 11, src, zero.get());
    EXPECT_EQ(a, Apply(MP_calcPixelLocalWhitebalance, 15, 11, src, one.get()));
    EXPECT_GT(MaxDifference(a, src), 100);
}

// A picture narrower than the disc: cut at its columns the result is mirror symmetric; wrapped it
// follows the columns around.
TEST(LocalWhitebalance, NarrowPictureUsesItsOwnColumnsOrWraps)
{
    Engine(3);
    const int w = 4, h = 9;
    Image src = Picture(w, h);
    auto p = Whitebalance(0.02f, 1.0f);
    const Image out = Apply(MP_calcPixelLocalWhitebalance, w, h, src, p.get());
    EXPECT_EQ(Mirrored(Apply(MP_calcPixelLocalWhitebalance, w, h, Mirrored(src, w, h), p.get()), w, h), out);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = Apply(MP_calcPixelLocalWhitebalance, w, h, src, p.get());
    EXPECT_EQ(Apply(MP_calcPixelLocalWhitebalance, w, h, Shifted(src, w, h, 1), p.get()),
              Shifted(wrapped, w, h, 1));
    EXPECT_NE(wrapped, out);
    MP_UI_SetPanoramaMode(0);
}

// Every head that reads neighbours: one thread equals many, in place equals two buffers, a slider
// far outside its range is held to the tables, and a missing scratch block leaves the destination.
TEST(NeighbourhoodHeads, ThreadsInPlaceRangeAndMemory)
{
    struct Case
    {
        const char* name;
        Head head;
        std::unique_ptr<Params> (*record)();
    };
    const Case cases[] = {
        {"LocalWhitebalance", MP_calcPixelLocalWhitebalance, [] { return Whitebalance(0.02f, 0.8f); }},
        {"ChromaticAberration", MP_calcPixelChromaticAberration, [] { return Fringe(0.1f, 1.0f); }},
        {"SoftRelief", MP_calcPixelSoftRelief, [] { return Relief(0.1f, 0.4f); }},
        {"AddReflector", MP_calcPixelAddReflector, [] { return Reflector(0.2f, 0.6f, 1.0f); }},
    };
    const int w = 23, h = 19;
    const Image src = Picture(w, h);
    for (const Case& c : cases)
    {
        Engine(1);
        auto p = c.record();
        const Image one = Apply(c.head, w, h, src, p.get());
        Engine(5);
        EXPECT_EQ(Apply(c.head, w, h, src, p.get()), one) << c.name;
        Image inPlace = src;
        EXPECT_EQ(c.head(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(inPlace, one) << c.name;
        EXPECT_NE(one, src) << c.name;

        auto wide = c.record();
        wide->p[0][0] = 40.0f;
        wide->unit_kernel_multiplier = 1e9f;
        Apply(c.head, w, h, src, wide.get());

        MP_SetScratchBufferLimit(0);
        ASSERT_EQ(MP_GetScratchBuffer(~std::uint64_t(0) >> 2), nullptr);
        Image out(src.size(), 5);
        EXPECT_EQ(c.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << c.name;
        EXPECT_EQ(out, Image(src.size(), 5)) << c.name;
        MP_SetScratchBufferLimit(~std::uint64_t(0));

        MP_UI_SetAbort(1);
        EXPECT_EQ(c.head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_ABORTED) << c.name;
        EXPECT_EQ(out, Image(src.size(), 5)) << c.name;
        MP_UI_SetAbort(0);
    }
}

TEST(ChromaticAberration, FlatPicturesAndZeroStrengthStay)
{
    Engine(3);
    struct Case
    {
        const char* name;
        Image src;
        float strength;
    };
    const Case cases[] = {
        {"one colour", Uniform(12, 10, 50000, 20000, 9000), 1.0f},
        {"strength 0", Picture(12, 10), 0.0f},
    };
    for (const Case& c : cases)
    {
        auto p = Fringe(0.2f, c.strength);
        EXPECT_EQ(Apply(MP_calcPixelChromaticAberration, 12, 10, c.src, p.get()), c.src) << c.name;
        // The generic variant through the float round trip.
        p->p[2][1] = 99.9f;
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelChromaticAberration, 12, 10, c.src, p.get()), c.src), 1)
            << c.name;
    }
}

// A magenta seam one column wide on a grey edge of the same luminance loses its colour.
TEST(ChromaticAberration, ColouredSeamBecomesItsGrey)
{
    Engine(3);
    const int w = 12, h = 8;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* px = &src[(static_cast<std::size_t>(y) * w + x) * 3];
            const std::uint16_t grey = x < 6 ? 20000 : 24000;
            px[0] = px[1] = px[2] = grey;
            if (x == 6) px[0] = 48000, px[1] = 8000, px[2] = 48000;
        }
    auto p = Fringe(0.1f, 1.0f);
    const Image out = Apply(MP_calcPixelChromaticAberration, w, h, src, p.get());
    const std::size_t seam = (4 * w + 6) * 3;
    const int grey = static_cast<int>((48000ll * 4915 + 8000ll * 9666 + 48000ll * 1802) >> 14);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out[seam + k], grey) << k;
    EXPECT_EQ(out[(4 * w + 2) * 3], 20000); // the grey stays
}

TEST(ChromaticAberration, RadiusZeroUsesKernelOne)
{
    Engine(3);
    const Image src = Picture(15, 11);
    auto zero = Fringe(0.0f, 0.5f);
    auto one = Fringe(1.0f / 30.0f, 0.5f);
    const Image a = Apply(MP_calcPixelChromaticAberration, 15, 11, src, zero.get());
    EXPECT_EQ(a, Apply(MP_calcPixelChromaticAberration, 15, 11, src, one.get()));
    EXPECT_NE(a, src);
}

// On a flat picture the odd weights cancel: the light falls at cos = mz / M away from the borders.
TEST(ReliefAndReflector, FlatPictureTakesTheLightOfItsNormal)
{
    Engine(3);
    const int w = 21, h = 19;
    const Image src = Uniform(w, h, 30000, 20000, 10000);
    const std::size_t centre = (9 * w + 10) * 3;
    {
        auto p = Relief(0.1f, 0.0f); // colour strength 0: the shaded colour
        const Image out = Apply(MP_calcPixelSoftRelief, w, h, src, p.get());
        const double mx = 0.3 * 0.95, my = -0.2 * 0.95, mz = 0.1, e = 0.6 * 1.5 + 0.001;
        const double f = (e * 0.5 + 1.0) * std::pow(mz / std::sqrt(mx * mx + my * my + mz * mz), e);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[centre + k], std::min(65535.0, src[centre + k] * f), 2.0) << k;
    }
    {
        auto p = Reflector(0.2f, 0.6f, 1.0f);
        const Image out = Apply(MP_calcPixelAddReflector, w, h, src, p.get());
        const double mx = 0.2 * 0.5, my = -0.3 * 0.5, mz = 0.15, e = 4.001;
        const double m = std::sqrt(mx * mx + my * my + mz * mz);
        const double lum0 = ((30000ll * 4915 + 20000ll * 9666 + 10000ll * 1802) >> 14) / 65535.0;
        const double amount = m * std::pow(mz / m, e) * (e * 0.5 + 1.0) * lum0 * 0.95 / 1.001;
        const double colour[3] = {0.2, 0.6, 1.0};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[centre + k], src[centre + k] + 65535.0 * amount * colour[k], 2.0) << k;
        EXPECT_GT(out[centre + 2], src[centre + 2] + 100);
    }
}

TEST(ReliefAndReflector, ReflectorAddsNothingWithoutColourOrLight)
{
    Engine(3);
    const int w = 15, h = 13;
    Image src = Picture(w, h);
    for (std::size_t i = 0; i < 3 * 15; ++i)
        src[i] = 0; // a black first row
    auto black = Reflector(0.0f, 0.0f, 0.0f);
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelAddReflector, w, h, src, black.get()), src), 1);
    auto p = Reflector(0.2f, 0.6f, 1.0f);
    const Image out = Apply(MP_calcPixelAddReflector, w, h, src, p.get());
    EXPECT_EQ(Image(out.begin(), out.begin() + 3 * 15), Image(3 * 15, 0));
    EXPECT_GT(MaxDifference(out, src), 100);
}

// In panorama mode the border columns read the opposite border: moving the columns round moves the
// result with them; cut at the borders it does not.
TEST(ReliefAndReflector, PanoramaBordersWrap)
{
    Engine(3);
    const int w = 16, h = 14;
    const Image src = Picture(w, h);
    struct Case
    {
        const char* name;
        Head head;
        std::unique_ptr<Params> p;
    };
    Case cases[] = {
        {"SoftRelief", MP_calcPixelSoftRelief, Relief(0.1f, 0.4f)},
        {"AddReflector", MP_calcPixelAddReflector, Reflector(0.2f, 0.6f, 1.0f)},
    };
    for (Case& c : cases)
    {
        const Image cut = Apply(c.head, w, h, src, c.p.get());
        MP_UI_SetPanoramaMode(1);
        const Image wrapped = Apply(c.head, w, h, src, c.p.get());
        EXPECT_EQ(Apply(c.head, w, h, Shifted(src, w, h, 5), c.p.get()), Shifted(wrapped, w, h, 5)) << c.name;
        MP_UI_SetPanoramaMode(0);
        EXPECT_NE(Apply(c.head, w, h, Shifted(src, w, h, 5), c.p.get()), Shifted(cut, w, h, 5)) << c.name;
    }
}
