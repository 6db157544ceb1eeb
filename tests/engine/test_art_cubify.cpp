// Cube mosaic: the band and block size a slider reads, sprite slots the head cannot read, the
// curve at its ends and the sprite level that reproduces the mixed colour.
#include "engine/art/cubify.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Cubes(float size, float mix, float spacing, float curve)
{
    auto p = Record(4);
    p->p[0][0] = size;
    p->p[1][0] = mix;
    p->p[2][0] = spacing;
    Curve(p.get(), 3, {curve, curve, curve, curve, curve, curve});
    return p;
}

int RunCubify(const Image& src, Image& out, int w, int h, Params* p)
{
    return MP_calcPixelCubify(w, h, src.data(), out.data(), 6, 6, p);
}
} // namespace

// Size 0 reads band 0 with blocks of half size e + 3: a 6 x 6 sprite serves it without spacing,
// a smaller one or a spacing of 8 (half size 11) does not. Size 1 reads band 7. An empty slot or
// RGB48 expected but 8-bit found: MP_OUTOFMEMORY, destination untouched.
TEST(Cubify, SpriteMustHoldTheBandAndBlockItReads)
{
    Engine(3);
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    auto flat = [](int, int, int) { return std::uint16_t(43690); };
    const struct
    {
        const char* name;
        int spriteW, spriteH, bpp;
        float size, spacing;
        int result;
    } cases[] = {{"band 0, 6 x 6", 6, 6, 6, 0.0f, 0.0f, MP_SUCCESS},
                 {"band 0, 5 wide", 5, 6, 6, 0.0f, 0.0f, MP_OUTOFMEMORY},
                 {"band 0, 5 high", 6, 5, 6, 0.0f, 0.0f, MP_OUTOFMEMORY},
                 {"band 0, spacing 8", 6, 6, 6, 0.0f, 1.0f, MP_OUTOFMEMORY},
                 {"band 0, spacing 8, 22 x 22", 22, 22, 6, 0.0f, 1.0f, MP_SUCCESS},
                 {"band 7 (half size 17)", 34, 7 * 64 + 33, 6, 1.0f, 0.0f, MP_OUTOFMEMORY},
                 {"band 7 (half size 17), whole", 34, 7 * 64 + 34, 6, 1.0f, 0.0f, MP_SUCCESS},
                 {"8-bit sprite", 64, 512, 3, 0.0f, 0.0f, MP_OUTOFMEMORY},
                 {"empty slot", 0, 0, 6, 0.0f, 0.0f, MP_OUTOFMEMORY}};
    for (const auto& c : cases)
    {
        if (c.spriteW == 0)
            MP_UI_FreeTexture(3);
        else if (c.bpp == 6)
            FillRGB48Slot(3, c.spriteW, c.spriteH, flat);
        else
            FillRGB24Slot(3, c.spriteW, c.spriteH, [](int, int, int) { return std::uint8_t(200); });
        Image out(src.size(), 9);
        EXPECT_EQ(RunCubify(src, out, w, h, Cubes(c.size, 1.0f, c.spacing, 1.0f).get()), c.result) << c.name;
        if (c.result != MP_SUCCESS)
        {
            EXPECT_EQ(out, Image(src.size(), 9)) << c.name;
        }
    }
}

// A sprite of 43,690 everywhere gives the mixed colour itself: at mix 1 the picture within a
// level, at mix 0 flat blocks of a mean colour. A curve at 0 keeps the picture whatever the cubes.
TEST(Cubify, NeutralSpriteAndCurve)
{
    Engine(3);
    const int w = 31, h = 23;
    const Image src = Picture(w, h);
    FillRGB48Slot(3, 64, 512, [](int, int, int) { return std::uint16_t(43690); });
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelCubify, src, w, h, Cubes(0.4f, 1.0f, 0.3f, 1.0f).get()), src), 1);
    EXPECT_GT(
        MaxDifference(ApplyHead(MP_calcPixelCubify, src, w, h, Cubes(0.4f, 0.0f, 0.3f, 1.0f).get()), src),
        1000);
    FillCubeSprite();
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelCubify, src, w, h, Cubes(0.4f, 0.5f, 0.3f, 0.0f).get()), src), 1);
}

// With the curve at 1 the cube image shows: where a block's sprite is zero and no other block
// covers, the picture is black; the cubes themselves are not.
TEST(Cubify, CurveAtOneShowsCubesOnBlack)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Uniform(w, h, 40000, 30000, 20000);
    FillCubeSprite();
    const Image out = ApplyHead(MP_calcPixelCubify, src, w, h, Cubes(0.0f, 1.0f, 1.0f, 1.0f).get());
    int black = 0, lit = 0;
    for (std::size_t i = 0; i < out.size(); i += 3)
        (out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0 ? black : lit)++;
    EXPECT_GT(black, 0);
    EXPECT_GT(lit, 0);
}
