// Sharpen: the luminance stretched within its 3 x 3 range, weighted by the curve over the
// luminance.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/smooth/sharpen.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace TmTest;

namespace
{
// Strength b, the curve flat at u, weights (1, 0, 0) so that the luminance is the red sample.
std::unique_ptr<Params> Sharpening(float b, float u)
{
    auto p = Record(2);
    p->lumr = 1.0f;
    p->lumg = p->lumb = 0.0f;
    p->p[0][0] = b;
    Curve(p.get(), 1, {u, u, u, u, u, u});
    return p;
}

Image Sharpened(const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 1);
    EXPECT_EQ(MP_calcPixelSharpen(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// Every sample equal to the source's or one lower (the float round trip).
void ExpectSourceOrOneLess(const Image& out, const Image& src, const char* name)
{
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << name << " sample " << i;
}

Image ShiftedColumns(const Image& img, int w, int h, int k)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(static_cast<std::size_t>(y) * w + (x + k) % w) * 3 + c] =
                    img[(static_cast<std::size_t>(y) * w + x) * 3 + c];
    return out;
}
} // namespace

TEST(Sharpen, NeutralCasesKeepThePicture)
{
    Engine(3);
    const int w = 11, h = 7;
    const struct
    {
        const char* name;
        Image src;
        float b, u;
    } cases[] = {
        {"flat area", Uniform(w, h, 30000, 12000, 50000), 1.0f, 1.0f},
        {"strength 0", Noise(w, h, 3), 0.0f, 1.0f},
        {"curve 0", Noise(w, h, 4), 1.0f, 0.0f},
    };
    for (const auto& c : cases)
        ExpectSourceOrOneLess(Sharpened(c.src, w, h, Sharpening(c.b, c.u).get()), c.src, c.name);

    // Luminance 0 (no red) keeps its colour however bright its neighbours.
    Image src = Noise(w, h, 5);
    const std::size_t centre = (3 * w + 5) * 3;
    src[centre] = 0;
    src[centre + 1] = 20000;
    src[centre + 2] = 40000;
    const Image out = Sharpened(src, w, h, Sharpening(1.0f, 1.0f).get());
    EXPECT_LE(std::abs(out[centre + 1] - 20000), 1);
    EXPECT_LE(std::abs(out[centre + 2] - 40000), 1);
}

// A grey pixel of 32768 on black is raised to 32768 / 49152 of the range: 43,690.
TEST(Sharpen, IsolatedPixelsAreStretched)
{
    Engine(2);
    const int w = 5, h = 5;
    Image src(w * h * 3, 0);
    const std::size_t centre = (2 * w + 2) * 3;
    src[centre] = src[centre + 1] = src[centre + 2] = 32768;
    const Image out = Sharpened(src, w, h, Sharpening(1.0f, 1.0f).get());
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[centre + c], 43690, 3);
    EXPECT_EQ(out[0], 0);

    // A dark pixel among bright ones is darkened.
    Image dark = Uniform(w, h, 50000, 50000, 50000);
    dark[centre] = dark[centre + 1] = dark[centre + 2] = 20000;
    EXPECT_LT(Sharpened(dark, w, h, Sharpening(1.0f, 1.0f).get())[centre], 20000);
}

// In panorama mode the left and right edges are neighbours: turning the picture about its
// columns turns the result alike. Without it the edge columns do not see each other.
TEST(Sharpen, PanoramaEdgesMeet)
{
    Engine(3);
    const int w = 9, h = 4;
    const Image src = Noise(w, h, 11);
    auto p = Sharpening(0.8f, 1.0f);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = Sharpened(src, w, h, p.get());
    EXPECT_EQ(Sharpened(ShiftedColumns(src, w, h, 4), w, h, p.get()), ShiftedColumns(wrapped, w, h, 4));
    MP_UI_SetPanoramaMode(0);
    const Image cut = Sharpened(src, w, h, p.get());
    EXPECT_NE(cut, wrapped);
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w - 1; ++x)
            ASSERT_EQ(cut[(y * w + x) * 3], wrapped[(y * w + x) * 3]) << x << " " << y;

    // One pixel wide: the window collapses onto the column (cut) or the pixel itself (wrapped).
    const Image column = Noise(1, 6, 12);
    const Image one = Sharpened(column, 1, 6, p.get());
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(Sharpened(column, 1, 6, p.get()), one);
    MP_UI_SetPanoramaMode(0);
}

// The bytes of the head (FNV-1a of the result) on one thread and on three, by the plain and the
// widest build, on a noisy picture with a flat block, a black block and a width that leaves a few
// columns over; at full opacity and at 60 %, which takes the blended rows.
TEST(Sharpen, KeepsItsBytes)
{
    const int w = 45, h = 17;
    Image src = Picture(w, h);
    for (int y = 3; y < 8; ++y)
        for (int x = 5; x < 12; ++x)
            for (int c = 0; c < 3; ++c)
            {
                src[PixelAt(w, x, y) + c] = 30000;
                src[PixelAt(w, x + 20, y + 6) + c] = 0;
            }
    const std::pair<float, std::uint64_t> cases[] = {{100.0f, 0x5f665fd466da5cefull},
                                                     {60.0f, 0x853caf927104d1cull}};
    for (const auto& [opacity, expected] : cases)
        for (const auto& [threads, plain] : {std::pair{1, false}, std::pair{3, false}, std::pair{3, true}})
        {
            Engine(threads);
            MP_ForcePlainLoops(plain);
            auto p = Record(2);
            p->p[0][0] = 0.7f;
            p->p[2][1] = opacity;
            Curve(p.get(), 1, {0.0f, 0.5f, 1.0f, 1.0f, 0.8f, 0.2f});
            const std::uint64_t hash = ByteHash(Sharpened(src, w, h, p.get()));
            MP_ForcePlainLoops(false);
            EXPECT_EQ(hash, expected) << "opacity " << opacity << ", threads " << threads
                                      << (plain ? ", plain" : "") << std::hex << " 0x" << hash;
        }
    Engine(3);
}
