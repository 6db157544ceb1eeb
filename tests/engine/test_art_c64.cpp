// The home-computer palette look: block sizes, the nearest entry and its ties, edge blocks.
#include "engine/art/c64.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> C64Record(float size)
{
    auto p = Record(1);
    p->p[0][0] = size;
    return p;
}

// Entry e of the palette as the fast variant writes it: level x 256 - 1, 0 for level 0.
std::uint16_t Written(int level)
{
    return static_cast<std::uint16_t>(level > 0 ? level * 256 - 1 : 0);
}
} // namespace

TEST(C64, BlocksAreTwiceAsWideAsTall)
{
    struct Case
    {
        float slider;
        int bw, bh;
    };
    Engine(2);
    for (const Case& c : {Case{0.0f, 2, 1}, Case{1.0f / 9.0f, 4, 2}, Case{1.0f, 20, 10}, Case{7.0f, 20, 10}})
    {
        // Black over the left half of the top-left block, white elsewhere: that block's mean is
        // mid-grey (entry 12, level 108), every other block white.
        const int w = 3 * c.bw, h = 2 * c.bh;
        Image img = Uniform(w, h, 65535, 65535, 65535);
        for (int y = 0; y < c.bh; ++y)
            for (int x = 0; x < c.bw / 2; ++x)
                for (int k = 0; k < 3; ++k)
                    img[PixelAt(w, x, y) + k] = 0;
        const Image out = ApplyHead(MP_calcPixelC64, img, w, h, C64Record(c.slider).get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(out[PixelAt(w, x, y) + 1], x < c.bw && y < c.bh ? Written(108) : Written(255))
                    << c.slider << " at " << x << "," << y;
    }
}

TEST(C64, NearestEntryWithTiesToTheLowerOne)
{
    struct Case
    {
        std::uint16_t r, g, b;
        int entry;
    };
    Engine(2);
    // 88 lies halfway between the greys 68 (entry 11) and 108 (entry 12).
    for (const Case& c :
         {Case{65535, 65535, 65535, 1}, Case{0, 0, 0, 0}, Case{88 * 256, 88 * 256, 88 * 256, 11},
          Case{112 * 256 + 255, 164 * 256, 178 * 256, 3}})
    {
        const Image out =
            ApplyHead(MP_calcPixelC64, Uniform(5, 3, c.r, c.g, c.b), 5, 3, C64Record(0.3f).get());
        const Image expected =
            Uniform(5, 3, Written(MP_C64Palette[c.entry][0]), Written(MP_C64Palette[c.entry][1]),
                    Written(MP_C64Palette[c.entry][2]));
        EXPECT_EQ(out, expected) << c.entry;
    }
    EXPECT_EQ(Written(MP_C64Palette[1][0]), 65279);
}

TEST(C64, EdgeBlocksAverageOnlyTheirPixelsInside)
{
    Engine(2);
    // 4 x 2 blocks on 5 x 3: the corner block is the single white pixel (4, 2).
    const int w = 5, h = 3;
    Image img = Uniform(w, h, 0, 0, 0);
    for (int k = 0; k < 3; ++k)
        img[PixelAt(w, 4, 2) + k] = 65535;
    const Image out = ApplyHead(MP_calcPixelC64, img, w, h, C64Record(1.0f / 9.0f).get());
    Image expected = Uniform(w, h, 0, 0, 0);
    for (int k = 0; k < 3; ++k)
        expected[PixelAt(w, 4, 2) + k] = 65279;
    EXPECT_EQ(out, expected);
}

TEST(C64, TheBlendPassesTheEntryThroughLayerAndOpacity)
{
    Engine(2);
    // Half opacity over black: half of white's entry, 255 x 256 / 2 within a level.
    auto p = C64Record(0.0f);
    p->p[1][1] = 50.0f;
    Image img = Uniform(4, 2, 65535, 65535, 65535);
    for (int k = 0; k < 3; ++k)
        img[PixelAt(4, 2, 0) + k] = img[PixelAt(4, 3, 0) + k] = 0;
    const Image out = ApplyHead(MP_calcPixelC64, img, 4, 2, p.get());
    EXPECT_NEAR(out[PixelAt(4, 2, 0)], 0.5 * Written(0), 1);
    EXPECT_NEAR(out[PixelAt(4, 0, 1)], 0.5 * 65535 + 0.5 * 65280, 1);
}
