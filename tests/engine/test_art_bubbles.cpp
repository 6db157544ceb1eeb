// Air and soap bubbles: fixed seed, radius 0, clipping and the panorama wrap, brightness, the air
// bubbles' threshold and unusable sprites. The sphere grid: black outside the spheres, the size of
// a black cell's sphere, the light and the geometry sets.
#include "engine/art/bubbles.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "test_bubble_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Bubbles(float size, float brightness, float spread, float cx, float cy)
{
    auto p = Record(5);
    p->p[0][0] = 0.0f; // 9 bubbles
    p->p[1][0] = size;
    p->p[2][0] = brightness;
    p->p[3][0] = spread;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    return p;
}

const struct
{
    const char* name;
    Head head;
} kBubbleHeads[] = {{"Air", MP_calcPixelAirBubbles}, {"Soap", MP_calcPixelSoapBubbles}};

bool ColumnTouched(const Image& out, int w, int h, int x)
{
    for (int y = 0; y < h; ++y)
        if (out[PixelAt(w, x, y)] != 0) return true;
    return false;
}

bool RowTouched(const Image& out, int w, int y)
{
    for (int x = 0; x < w; ++x)
        if (out[PixelAt(w, x, y)] != 0) return true;
    return false;
}
} // namespace

// The seed is set at every call: the same sliders give the same bubbles, drawn off the caller's
// source.
TEST(Bubbles, SameSlidersSamePictureAndTheSourceStays)
{
    Engine(3);
    FillRingSprites();
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    const Image kept = src;
    for (const auto& b : kBubbleHeads)
    {
        const Image first = ApplyHead(b.head, src, w, h, Bubbles(0.8f, 0.6f, 0.7f, 0.5f, 0.5f).get());
        EXPECT_NE(first, src) << b.name;
        EXPECT_EQ(ApplyHead(b.head, src, w, h, Bubbles(0.8f, 0.6f, 0.7f, 0.5f, 0.5f).get()), first) << b.name;
        EXPECT_EQ(src, kept) << b.name;
    }
    EXPECT_NE(ApplyHead(MP_calcPixelAirBubbles, src, w, h, Bubbles(0.8f, 0.6f, 0.7f, 0.5f, 0.5f).get()),
              ApplyHead(MP_calcPixelSoapBubbles, src, w, h, Bubbles(0.8f, 0.6f, 0.7f, 0.5f, 0.5f).get()));
}

// Radius 0 (preview scale 0), brightness 0, opacity 0 and an unusable sprite slot all leave the
// picture as it was.
TEST(Bubbles, NothingAddedLeavesThePicture)
{
    Engine(3);
    const int w = 24, h = 20;
    const Image src = Picture(w, h);
    const struct
    {
        const char* name;
        void (*sprites)();
        void (*set)(Params*);
    } cases[] = {
        {"radius 0", [] { FillBubbleSprites(65535); }, [](Params* p) { p->previewscalingfactor = 0.0f; }},
        {"brightness 0", [] { FillBubbleSprites(65535); }, [](Params* p) { p->p[2][0] = 0.0f; }},
        {"opacity 0", [] { FillBubbleSprites(65535); }, [](Params* p) { p->p[5][1] = 0.0f; }},
        {"empty slot", [] { FillBubbleSprites(65535); MP_UI_FreeTexture(43); }, [](Params*) {}},
        {"other size",
         []
         {
             FillBubbleSprites(65535);
             FillRGB48Slot(44, 8, 16, [](int, int, int) { return std::uint16_t(65535); });
         },
         [](Params*) {}},
        {"other depth",
         []
         {
             FillBubbleSprites(65535);
             FillRGB24Slot(45, 16, 16, [](int, int, int) { return std::uint8_t(255); });
         },
         [](Params*) {}},
    };
    for (const auto& c : cases)
        for (const auto& b : kBubbleHeads)
        {
            c.sprites();
            auto p = Bubbles(1.0f, 1.0f, 0.5f, 0.5f, 0.5f);
            c.set(p.get());
            EXPECT_LE(MaxDifference(ApplyHead(b.head, src, w, h, p.get()), src), 1) << c.name << " " << b.name;
        }
}

// Bubbles at the left edge are clipped there, or continue at the right edge in panorama mode; at
// the top edge they are clipped in either mode, never reaching the bottom row.
TEST(Bubbles, EdgesClipAndPanoramaWrapsLeftAndRightOnly)
{
    Engine(3);
    FillBubbleSprites(65535);
    const int w = 40, h = 30;
    const Image black = Uniform(w, h, 0, 0, 0);
    for (const auto& b : kBubbleHeads)
    {
        const Image clipped = ApplyHead(b.head, black, w, h, Bubbles(0.2f, 1.0f, 0.0f, 0.0f, 0.5f).get());
        EXPECT_TRUE(ColumnTouched(clipped, w, h, 0)) << b.name;
        EXPECT_FALSE(ColumnTouched(clipped, w, h, w - 1)) << b.name;
        MP_UI_SetPanoramaMode(1);
        const Image wrapped = ApplyHead(b.head, black, w, h, Bubbles(0.2f, 1.0f, 0.0f, 0.0f, 0.5f).get());
        EXPECT_TRUE(ColumnTouched(wrapped, w, h, w - 1)) << b.name;
        const Image top = ApplyHead(b.head, black, w, h, Bubbles(0.2f, 1.0f, 0.0f, 0.5f, 0.0f).get());
        MP_UI_SetPanoramaMode(0);
        // Air bubbles drift upwards out of the picture from there.
        if (b.head == MP_calcPixelSoapBubbles)
        {
            EXPECT_TRUE(RowTouched(top, w, 0));
        }
        EXPECT_FALSE(RowTouched(top, w, h - 1)) << b.name;
    }
}

// On black, a white texel at full brightness adds 16383 x 65535 >> 14 = 65531 (65535 where two
// bubbles meet). Air bubbles add a grey texel v only above 128, as (v x 16383) >> 14 per bubble;
// soap bubbles add every texel.
TEST(Bubbles, BrightnessAndTheAirThreshold)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image black = Uniform(w, h, 0, 0, 0);
    const struct
    {
        Head head;
        std::uint16_t texel;
        int step; // every drawn sample a multiple of it; 0: nothing drawn
    } cases[] = {{MP_calcPixelSoapBubbles, 65535, -1}, {MP_calcPixelAirBubbles, 65535, -1},
                 {MP_calcPixelAirBubbles, 128, 0},      {MP_calcPixelAirBubbles, 129, 128},
                 {MP_calcPixelSoapBubbles, 128, 127}};
    for (const auto& c : cases)
    {
        FillBubbleSprites(c.texel);
        const Image out = ApplyHead(c.head, black, w, h, Bubbles(0.8f, 1.0f, 0.6f, 0.5f, 0.5f).get());
        int drawn = 0;
        for (std::uint16_t v : out)
        {
            if (v == 0) continue;
            ++drawn;
            if (c.step < 0)
            {
                EXPECT_TRUE(v == 65531 || v == 65535) << c.texel << ": " << v;
            }
            else if (c.step > 0)
            {
                EXPECT_EQ(v % c.step, 0) << c.texel << ": " << v;
            }
        }
        EXPECT_EQ(drawn > 0, c.step != 0) << c.texel;
    }
}

namespace
{
std::unique_ptr<Params> Grid(float size, float mix, float lx = 0.5f, float ly = 0.5f)
{
    auto p = Record(3);
    p->p[0][0] = size;
    p->p[1][0] = mix;
    p->p[2][0] = lx;
    p->p[2][1] = ly;
    return p;
}

float Luma(const Image& img, int w, int x, int y)
{
    const std::size_t i = PixelAt(w, x, y);
    return static_cast<float>(img[i]) + img[i + 1] + img[i + 2];
}
} // namespace

// A dark picture gets small spheres (radius about 0.18 g) in cells of u = 6 on 60 x 60: the cell
// corners stay black, the centres show.
TEST(BubbleGrid, BlackOutsideTheSpheres)
{
    Engine(3);
    const int w = 60, h = 60;
    const Image out = ApplyHead(MP_calcPixelBubble, Uniform(w, h, 1000, 1000, 1000), w, h, Grid(1.0f, 1.0f).get());
    for (int cell = 0; cell < 10; ++cell)
    {
        EXPECT_EQ(Luma(out, w, cell * 6, cell * 6), 0.0f) << cell;
        EXPECT_EQ(Luma(out, w, cell * 6 + 1, cell * 6 + 3), 0.0f) << cell;
        EXPECT_GT(Luma(out, w, cell * 6 + 3, cell * 6 + 3), 0.0f) << cell;
    }
}

// A black cell's sphere has the radius g x 0.5 x 0.3333: for g = 12 just under 2, the 3 x 3 pixels
// around the centre, the centre at height 1.
TEST(BubbleGrid, BlackCellGetsTheSmallestSphere)
{
    const int w = 24, h = 24;
    const Image black = Uniform(w, h, 0, 0, 0);
    Image effect(black.size(), 0);
    std::vector<float> heights(static_cast<std::size_t>(w) * h, 0.0f);
    MP_BubbleGridDraw d;
    d.radius = 12.0f;
    d.cell = 12;
    d.width = w;
    d.height = h;
    d.source = black.data();
    d.effect = effect.data();
    d.heights = heights.data();
    MP_DrawBubbleGrid(d);
    int drawn = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (heights[static_cast<std::size_t>(y) * w + x] > 0.0f)
            {
                ++drawn;
                const int dx = x % 12 - 6, dy = y % 12 - 6;
                EXPECT_LE(dx * dx + dy * dy, 2) << x << " " << y;
            }
    EXPECT_EQ(drawn, 4 * 9);
    EXPECT_FLOAT_EQ(heights[6 * w + 6], 1.0f);
}

// The light from p[2] = (1, 1) lights the right and lower side of each sphere; from the middle it
// lights both sides alike.
TEST(BubbleGrid, LightMovesTheHighlight)
{
    Engine(3);
    const int w = 60, h = 60;
    const Image grey = Uniform(w, h, 30000, 30000, 30000);
    const Image side = ApplyHead(MP_calcPixelBubble, grey, w, h, Grid(1.0f, 1.0f, 1.0f, 1.0f).get());
    const Image middle = ApplyHead(MP_calcPixelBubble, grey, w, h, Grid(1.0f, 1.0f).get());
    for (int cell : {0, 12, 30})
    {
        EXPECT_GT(Luma(side, w, cell + 4, cell + 4), Luma(side, w, cell + 2, cell + 2) + 300.0f) << cell;
        EXPECT_EQ(Luma(middle, w, cell + 4, cell + 4), Luma(middle, w, cell + 2, cell + 2)) << cell;
    }
}

// Outside a hard ellipse of geometry block 4 the picture is unchanged, spheres or not; inside it
// the spheres show.
TEST(BubbleGrid, ZeroGeometryAreaKeepsThePicture)
{
    Engine(3);
    const int w = 60, h = 60;
    const Image src = Picture(w, h);
    auto p = Grid(1.0f, 0.5f);
    MP_GeometrySets(p.get(), 4)[0] = {1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    const Image out = ApplyHead(MP_calcPixelBubble, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - 30) * (x - 30) + (y - 30) * (y - 30) > 20 * 20)
            {
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(out[PixelAt(w, x, y) + c], src[PixelAt(w, x, y) + c], 1) << x << " " << y;
            }
    const Image plain = ApplyHead(MP_calcPixelBubble, src, w, h, Grid(1.0f, 0.5f).get());
    EXPECT_NEAR(Luma(out, w, 30, 30), Luma(plain, w, 30, 30), 3.0f);
    EXPECT_NE(Luma(out, w, 30, 30), Luma(src, w, 30, 30));
}
