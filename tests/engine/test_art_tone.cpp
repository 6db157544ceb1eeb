// Colour solarisation, the under-water look and the border: their defining properties on small
// pictures, and for all creative colour heads that half opacity mixes the fast result with the
// source.
#include "engine/art/poster.h"
#include "engine/art/psycho.h"
#include "engine/art/tone.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Slider(int layerBlock, float value)
{
    auto p = Record(layerBlock);
    p->p[0][0] = value;
    return p;
}

// Border sliders with the frame colour (1, 0, 0.5).
std::unique_ptr<Params> BorderRecord(float softness, float width)
{
    auto p = TwoSliders(3, softness, width);
    p->p[2][2] = 1.0f;
    p->p[2][3] = 0.0f;
    p->p[2][4] = 0.5f;
    return p;
}

bool IsFrame(const Image& img, std::size_t i)
{
    return img[i] == 65535 && img[i + 1] == 0 && img[i + 2] == 32767;
}
} // namespace

// Slider 0: no fold, the largest channel becomes 0.999 lum. Slider 1 folds white to 0.001. Black
// stays black and a grey stays grey.
TEST(ColorSolarize, LargestChannelFollowsTheTriangleWave)
{
    Engine(3);
    const Image colours = {40000, 20000, 10000, 1000, 50000, 30000, 30000, 30000, 30000, 0, 0, 0};
    const Image out = ApplyHead(MP_calcPixelColorSolarize, colours, 4, 1, Slider(1, 0.0f).get());
    for (int i = 0; i < 4; ++i)
    {
        const std::uint16_t* in = &colours[3 * i];
        const float lum = 0.3f * in[0] + 0.59f * in[1] + 0.11f * in[2];
        EXPECT_NEAR(std::max({out[3 * i], out[3 * i + 1], out[3 * i + 2]}), 0.999f * lum, 1.5f) << i;
    }
    EXPECT_EQ(out[6], out[7]);
    EXPECT_EQ(out[7], out[8]);
    const Image white =
        ApplyHead(MP_calcPixelColorSolarize, Uniform(1, 1, 65535, 65535, 65535), 1, 1, Slider(1, 1.0f).get());
    for (std::uint16_t v : white)
        EXPECT_NEAR(v, 0.001f * 65535.0f, 1.0f);
}

// Whatever the frequency, the result is a non-negative multiple of the input colour.
TEST(ColorSolarize, HueStays)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = Noise(w, h, 7);
    for (float f : {0.3f, 0.7f})
    {
        const Image out = ApplyHead(MP_calcPixelColorSolarize, src, w, h, Slider(1, f).get());
        for (std::size_t i = 0; i < src.size(); i += 3)
        {
            const float om = std::max({out[i], out[i + 1], out[i + 2]});
            const float im = std::max({src[i], src[i + 1], src[i + 2]});
            if (om < 1000.0f || im < 1000.0f) continue;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c] / om, src[i + c] / im, 0.002f) << i << " frequency " << f;
        }
    }
}

// A column of 16,384s shows the 14-bit weights. Depth 0 keeps the top row; the bottom row of a
// tall picture (t close to 0.2) keeps 11,469 of red. Depth 1 removes red and green, leaves blue a
// quarter in the top row and nothing from five sixths of the height down.
TEST(UnderWater, WeightsFadeRedGreenBlueWithDepth)
{
    Engine(4);
    const int h = 30000;
    const Image src = Uniform(1, h, 16384, 16384, 16384);
    const Image shallow = ApplyHead(MP_calcPixelUnderWater, src, 1, h, Slider(1, 0.0f).get());
    EXPECT_EQ(Image(shallow.begin(), shallow.begin() + 3), Image({16384, 16384, 16384}));
    EXPECT_EQ(Image(shallow.end() - 3, shallow.end()), Image({11469, 16384, 16384}));
    const Image deep = ApplyHead(MP_calcPixelUnderWater, src, 1, h, Slider(1, 1.0f).get());
    EXPECT_EQ(Image(deep.begin(), deep.begin() + 3), Image({0, 0, 4096}));
    for (int y = 0; y < h; y += 97)
    {
        EXPECT_EQ(deep[3 * y], 0);
        EXPECT_EQ(deep[3 * y + 1], 0);
        if (y < h * 0.833)
        {
            EXPECT_GT(deep[3 * y + 2], 0) << y;
        }
        else if (y > h * 0.834)
        {
            EXPECT_EQ(deep[3 * y + 2], 0) << y;
        }
    }
}

// Frame widths in pixels along the middle row and column: the same f of the longer side on every
// side (about 6 pixels at width 0 on a 6000-pixel picture; on a square tx = ty), and a 2:1 picture
// at full width is all frame. With softness 0 every pixel is frame colour or its source.
TEST(Border, HardFrameIsAFractionOfTheLongerSide)
{
    Engine(4);
    const struct
    {
        int w, h;
        float width;
        int lo, hi; // bounds of each side's frame in pixels
    } cases[] = {
        {6000, 60, 0.0f, 5, 7}, {60, 6000, 0.0f, 5, 7}, {40, 40, 0.5f, 6, 7}, {80, 40, 1.0f, 40, 80}};
    for (const auto& c : cases)
    {
        const Image src = Picture(c.w, c.h);
        const Image out = ApplyHead(MP_calcPixelBorder, src, c.w, c.h, BorderRecord(0.0f, c.width).get());
        for (std::size_t i = 0; i < out.size(); i += 3)
            ASSERT_TRUE(IsFrame(out, i) || std::equal(&out[i], &out[i + 3], &src[i])) << c.w << "x" << c.h;
        int top = 0, bottom = 0, left = 0, right = 0;
        while (top < c.h && IsFrame(out, PixelAt(c.w, c.w / 2, top)))
            ++top;
        while (bottom < c.h && IsFrame(out, PixelAt(c.w, c.w / 2, c.h - 1 - bottom)))
            ++bottom;
        while (left < c.w && IsFrame(out, PixelAt(c.w, left, c.h / 2)))
            ++left;
        while (right < c.w && IsFrame(out, PixelAt(c.w, c.w - 1 - right, c.h / 2)))
            ++right;
        for (int side : {top, bottom, left, right})
        {
            EXPECT_GE(side, std::min(c.lo, std::min(c.w, c.h))) << c.w << "x" << c.h;
            EXPECT_LE(side, c.hi) << c.w << "x" << c.h;
        }
        if (c.w == c.h)
        {
            EXPECT_EQ(top, left);
            EXPECT_EQ(bottom, right);
        }
    }
}

// A soft edge leaves the inside as it was and blends the frame in near the inner edge, more in
// the inner corners, which rounds them.
TEST(Border, SoftEdgeRoundsTheInnerCorners)
{
    Engine(2);
    const int n = 101;
    auto p = TwoSliders(3, 1.0f, 0.3f); // black frame about 10 pixels wide
    const Image out = ApplyHead(MP_calcPixelBorder, Uniform(n, n, 20000, 20000, 20000), n, n, p.get());
    EXPECT_EQ(out[PixelAt(n, 50, 50)], 20000);
    const std::uint16_t corner = out[PixelAt(n, 10, 10)], side = out[PixelAt(n, 10, 50)];
    EXPECT_LT(corner, side);
    EXPECT_GT(corner, 0);
    EXPECT_LT(side, 20000);
}

// Layer method 0 at opacity 50 runs the generic rows: half the fast result and half the source.
TEST(CreativeColourHeads, HalfOpacityMixesTheFastResultWithTheSource)
{
    Engine(3);
    const int w = 29, h = 21;
    const Image src = Picture(w, h);
    const struct
    {
        const char* name;
        Head head;
        int layerBlock;
    } heads[] = {{"Posterize", MP_calcPixelPosterize, 1},   {"Popart", MP_calcPixelPopart, 5},
                 {"Psycho", MP_calcPixelPsycho, 4},         {"ColorSolarize", MP_calcPixelColorSolarize, 1},
                 {"UnderWater", MP_calcPixelUnderWater, 1}, {"Border", MP_calcPixelBorder, 3}};
    for (const auto& c : heads)
    {
        auto p = Record(c.layerBlock);
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.7f;
        p->p[2][2] = 0.2f;
        if (c.head == MP_calcPixelPsycho) Curve(p.get(), 3, {1.0f, 0.8f, 0.6f, 0.9f, 1.0f, 1.0f});
        const Image fast = ApplyHead(c.head, src, w, h, p.get());
        p->p[c.layerBlock][1] = 50.0f;
        const Image half = ApplyHead(c.head, src, w, h, p.get());
        EXPECT_GT(MaxDifference(fast, src), 1000) << c.name;
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(half[i], (fast[i] + src[i]) / 2.0, 2.0) << c.name << " at " << i;
    }
}
