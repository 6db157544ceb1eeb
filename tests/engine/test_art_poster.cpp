// Posterisation and pop art: the band table, what a band keeps of a colour, the tiles with their
// hue turns and sampled columns, and presets far outside their range.
#include "engine/art/poster.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace TmTest;

namespace
{
// Weights whose 14-bit forms add up to 16384, so a grey level is its own table index.
std::unique_ptr<Params> PosterRecord(float bands)
{
    auto p = Record(1);
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    p->p[0][0] = bands;
    return p;
}

// The band starts of the table the last run left: B falls within a band (its start over a
// growing v) and jumps up by at least 0.005 where the next one starts; the rounding of the
// remainder wobbles it by far less.
int BandStarts()
{
    int n = 0;
    for (int i = 2; i < 65536; ++i)
        n += MP_SharedPowerTable[i] > MP_SharedPowerTable[i - 1] + 0.002f;
    return n;
}

std::uint16_t Posterized(std::uint16_t grey, float bands)
{
    return ApplyHead(MP_calcPixelPosterize, Uniform(1, 1, grey, grey, grey), 1, 1,
                     PosterRecord(bands).get())[0];
}

// Pop art sliders: tiles, hue, saturation, spread, bands.
std::unique_ptr<Params> PopRecord(float tiles, float hue, float saturation, float spread, float bands)
{
    auto p = Record(5);
    p->p[0][0] = tiles;
    p->p[1][0] = hue;
    p->p[2][0] = saturation;
    p->p[3][0] = spread;
    p->p[4][0] = bands;
    return p;
}
} // namespace

// Slider 1 gives 200 bands of 0.005, slider 0 three of 0.302; presets beyond either end, or not a
// number, are held to those widths instead of reaching a width of 0. The table starts at 0 and
// stays within 0.005..0.995 everywhere else.
TEST(Posterize, BandWidthFollowsTheSliderAndIsHeldToItsRange)
{
    Engine(4);
    const struct
    {
        float slider;
        float width;
    } cases[] = {{1.0f, 0.005f},
                 {0.0f, 0.302f},
                 {3.0f, 0.005f},
                 {-2.0f, 0.302f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.005f}};
    for (const auto& c : cases)
    {
        Posterized(1000, c.slider);
        EXPECT_NEAR(BandStarts(), 1.0f / c.width, 1.0f) << c.slider;
        EXPECT_EQ(MP_SharedPowerTable[0], 0.0f);
        for (int i = 1; i < 65536; ++i)
            ASSERT_TRUE(MP_SharedPowerTable[i] >= 0.0049f && MP_SharedPowerTable[i] <= 0.99501f)
                << c.slider << " at " << i << ": " << MP_SharedPowerTable[i];
    }
}

// Black stays black; a grey at the start of a band keeps 99.5 % of itself, one level below it
// drops to the start of the band before; a colour keeps its hue (one factor for all channels).
TEST(Posterize, ColoursDropToTheStartOfTheirBand)
{
    Engine(2);
    EXPECT_EQ(Posterized(0, 0.0f), 0);
    const double s = 0.302f;
    for (int n = 1; n <= 3; ++n)
    {
        const int start = static_cast<int>(std::ceil(n * s * 65535.0));
        EXPECT_GE(Posterized(static_cast<std::uint16_t>(start), 0.0f), 0.9949 * start) << n;
        const double below = Posterized(static_cast<std::uint16_t>(start - 1), 0.0f) / (start - 1.0);
        EXPECT_NEAR(below, (n - 1.0) / n * 0.99 + 0.005, 0.002) << n;
    }
    const Image colour = Uniform(1, 1, 50000, 21000, 9000);
    const Image out = ApplyHead(MP_calcPixelPosterize, colour, 1, 1, PosterRecord(0.2f).get());
    const double f = out[0] / 50000.0;
    EXPECT_LT(f, 0.95);
    EXPECT_NEAR(out[1], f * 21000, 1.0);
    EXPECT_NEAR(out[2], f * 9000, 1.0);
}

// tx counts the m in 1..9 with t x >= m W: tiles stop at t - 1 along the right and bottom edges,
// also where ten tiles do not divide the size.
TEST(Popart, TileNumbersRunRowByRowAndStopAtTheEdges)
{
    const struct
    {
        int x, y, w, h, t, tile;
    } cases[] = {{0, 0, 100, 100, 10, 0},   {9, 0, 100, 100, 10, 0},    {10, 0, 100, 100, 10, 1},
                 {0, 10, 100, 100, 10, 10}, {99, 99, 100, 100, 10, 99}, {36, 36, 37, 37, 10, 99},
                 {36, 0, 37, 37, 3, 2},     {0, 36, 37, 37, 3, 6},      {99, 99, 100, 100, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_PopartTile(c.x, c.y, c.w, c.h, c.t), c.tile) << c.x << "," << c.y << " t " << c.t;
}

// One tile (slider 0) turns a red by H0 - 144 degrees: H0 = 0 gives hue 216, H0 = 180 hue 36 and
// H0 = 144 keeps red. The band factor scales all channels alike, so the ratios to the largest
// channel show the hue.
TEST(Popart, OneTileTurnsTheHueByH0Less144Degrees)
{
    Engine(3);
    const Image red = Uniform(3, 3, 60000, 0, 0);
    const struct
    {
        float hue;
        float r, g, b;
    } cases[] = {{0.5f, 0.0f, 0.4f, 1.0f}, {1.0f, 1.0f, 0.6f, 0.0f}, {0.9f, 1.0f, 0.0f, 0.0f}};
    for (const auto& c : cases)
    {
        const Image out =
            ApplyHead(MP_calcPixelPopart, red, 3, 3, PopRecord(0.0f, c.hue, 0.5f, 0.0f, 1.0f).get());
        const float m = std::max({out[12], out[13], out[14]});
        ASSERT_GT(m, 50000.0f) << c.hue;
        EXPECT_NEAR(out[12] / m, c.r, 0.002f) << c.hue;
        EXPECT_NEAR(out[13] / m, c.g, 0.002f) << c.hue;
        EXPECT_NEAR(out[14] / m, c.b, 0.002f) << c.hue;
    }
}

// Ten tiles on 20 x 20: column x samples 10 x wrapped into 0..W, so every even column lands on
// W, which is column 0 (bright here), every odd one on column 10 (dark). Saturation 0 keeps the
// tiles' hue turns from tinting the greys.
TEST(Popart, TenTilesSampleShrunkenCopiesAndTheRightEdgeWrapsToColumnZero)
{
    Engine(4);
    const int w = 20, h = 20;
    Image src = Uniform(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, 0, y) + c] = 60000;
    const Image out = ApplyHead(MP_calcPixelPopart, src, w, h, PopRecord(1.0f, 0.5f, 0.0f, 0.5f, 1.0f).get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::uint16_t g = out[PixelAt(w, x, y) + 1];
            if (x % 2 == 0)
                EXPECT_GT(g, 55000) << x << "," << y;
            else
                EXPECT_LT(g, 11000) << x << "," << y;
        }
}

// Presets beyond 0..1 (or not a number) give the picture of the nearest end: tiles 1..10 and band
// widths 0.005..0.5, instead of runaway wrap loops or a band width of 0.
TEST(Popart, PresetsOutsideTheirRangeGiveTheNearestEnd)
{
    Engine(4);
    const int w = 23, h = 17;
    const Image src = Picture(w, h);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float tiles, bands, endTiles, endBands;
    } cases[] = {{50.0f, 0.3f, 1.0f, 0.3f},
                 {-5.0f, 0.3f, 0.0f, 0.3f},
                 {nan, 0.3f, 0.0f, 0.3f},
                 {0.4f, 3.0f, 0.4f, 1.0f},
                 {0.4f, -3.0f, 0.4f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(
            ApplyHead(MP_calcPixelPopart, src, w, h, PopRecord(c.tiles, 0.3f, 0.6f, 0.4f, c.bands).get()),
            ApplyHead(MP_calcPixelPopart, src, w, h,
                      PopRecord(c.endTiles, 0.3f, 0.6f, 0.4f, c.endBands).get()))
            << c.tiles << " " << c.bands;
}
