// Region painting and the grey-region oil painting: what a region takes (tolerance, depth limit,
// panorama), the ring order of the seeds and the oil painting's wax pass.
#include "engine/art/region.h"
#include "engine/art/relief.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> PaintingRecord(float size, float tolerance)
{
    auto p = Record(2);
    p->p[0][0] = size;
    p->p[1][0] = tolerance;
    return p;
}

// A row whose red channel rises by 100 per column (green and blue 0).
Image Ramp(int w)
{
    Image img(static_cast<std::size_t>(w) * 3, 0);
    for (int x = 0; x < w; ++x)
        img[3 * static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(100 * x);
    return img;
}

// The length of the run of equal output colours around column x of a one-row picture.
int PlateauAround(const Image& out, int w, int x)
{
    int lo = x, hi = x;
    while (lo > 0 && std::equal(&out[3 * (lo - 1)], &out[3 * lo], &out[3 * x]))
        --lo;
    while (hi + 1 < w && std::equal(&out[3 * (hi + 1)], &out[3 * (hi + 2)], &out[3 * x]))
        ++hi;
    return hi - lo + 1;
}
} // namespace

TEST(Painting, TinyAndUniformPicturesComeBackUnchanged)
{
    Engine(4);
    const Image one = {1234, 40000, 65535};
    EXPECT_EQ(ApplyHead(MP_calcPixelPainting, one, 1, 1, PaintingRecord(0.5f, 0.3f).get()), one);
    // Regions on a uniform picture are cut by the depth limit only; every mean is the colour.
    const int w = 61, h = 40;
    const Image flat = Uniform(w, h, 300, 5000, 9000);
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelPainting, flat, w, h, PaintingRecord(0.02f, 0.5f).get()), flat),
        1);
}

// Tolerance 0 joins only the seed's exact colour: two interleaved colours stay apart. A tolerance
// above their distance joins them into shared means.
TEST(Painting, ZeroToleranceJoinsOnlyExactSeedColours)
{
    Engine(4);
    const int w = 30, h = 20;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(((x / 3 + y) % 2) ? 1300 : 1000);
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelPainting, src, w, h, PaintingRecord(1.0f, 0.0f).get()), src), 1);
    const Image joined = ApplyHead(MP_calcPixelPainting, src, w, h, PaintingRecord(1.0f, 0.02f).get());
    EXPECT_GT(MaxDifference(joined, src), 100);
}

// The first region is seeded at the centre and reaches D - 1 steps either way along a row:
// D = 64 at full scale for region size 0.1, D = 16 at preview scale 0.5 (a quarter of the steps).
TEST(Painting, FirstRegionHoldsTheCentreAndThePreviewScaleCutsTheDepth)
{
    Engine(4);
    const int w = 301;
    const Image src = Ramp(w);
    for (const auto& [scale, plateau] : {std::pair{1.0f, 127}, std::pair{0.5f, 31}})
    {
        auto p = PaintingRecord(0.1f, 1.0f);
        p->previewscalingfactor = scale;
        const Image out = ApplyHead(MP_calcPixelPainting, src, w, 1, p.get());
        EXPECT_EQ(out[3 * (w >> 1)], src[3 * (w >> 1)]) << scale; // a symmetric window's mean
        EXPECT_EQ(PlateauAround(out, w, w >> 1), plateau) << scale;
    }
}

// In panorama mode the region seeded in column 0 continues across the edge into the last column,
// which is 200 darker, and both take the common mean; without it the edges stay apart.
TEST(Painting, PanoramaRegionsContinueAcrossTheEdge)
{
    Engine(4);
    const int w = 9, h = 5;
    Image src = Uniform(w, h, 50000, 50000, 50000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
        {
            src[PixelAt(w, 0, y) + c] = 10200;
            src[PixelAt(w, w - 1, y) + c] = 10000;
        }
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = ApplyHead(MP_calcPixelPainting, src, w, h, PaintingRecord(1.0f, 0.01f).get());
    MP_UI_SetPanoramaMode(0);
    const Image plain = ApplyHead(MP_calcPixelPainting, src, w, h, PaintingRecord(1.0f, 0.01f).get());
    for (int y = 0; y < h; ++y)
    {
        EXPECT_EQ(wrapped[PixelAt(w, 0, y)], 10100) << y;
        EXPECT_EQ(wrapped[PixelAt(w, w - 1, y)], 10100) << y;
        EXPECT_EQ(plain[PixelAt(w, 0, y)], 10200) << y;
    }
}

// A region-size preset far above the slider's range is held to 1: the growth stays bounded by
// the depth limit of the slider's end.
TEST(Painting, OversizedRegionSliderIsHeld)
{
    Engine(2);
    const int w = 700, h = 600;
    const Image src = Picture(w, h);
    EXPECT_EQ(ApplyHead(MP_calcPixelPainting, src, w, h, PaintingRecord(50.0f, 1.0f).get()),
              ApplyHead(MP_calcPixelPainting, src, w, h, PaintingRecord(1.0f, 1.0f).get()));
}

// Grey tolerance 0 leaves every pixel its own region: the result is the wax pass on the source
// with the settings derived from the oil painting's sliders.
TEST(Oelbild, ZeroToleranceGivesTheWaxPassOfTheSource)
{
    Engine(4);
    const int w = 23, h = 17;
    const Image src = Picture(w, h);
    auto p = Record(4);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.2f;
    p->p[3][1] = 0.9f;
    MP_CalcDiscKernel(5, p.get());
    auto wax = std::make_unique<Params>(*p);
    wax->p[1][0] = 0.5f;
    wax->p[2][0] = 0.2f * 0.3f + 0.35f;
    wax->p[2][1] = 0.9f * 0.3f + 0.35f;
    wax->p[3][0] = 0.0f;
    wax->p[3][1] = 100.0f;
    std::fill(std::begin(wax->p[4]), std::end(wax->p[4]), 0.0f);
    EXPECT_EQ(ApplyHead(MP_calcPixelOelbild, src, w, h, p.get()),
              ApplyHead(MP_calcPixelWaxPaint, src, w, h, wax.get()));
}
