/*
 * Paints a staggered mosaic of sprite-shaped blocks into a scratch image, then mixes that image
 * into the picture. MP_calcPixelCubify works out the block geometry, checks sprite and scratch
 * buffer, has the shared power table filled, draws the blocks and starts the mix rows. Mix weighs
 * block image against source by the table entry at each pixel's brightness. Table and block image
 * must both be complete before the first mix row, because the rows only read them.
 */
#include "engine/art/cubify.h"

#include "engine/art/warp.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cstdint>
#include <cstring>

namespace
{
constexpr int kLayer = 4;
constexpr int kGeometry = 5;
constexpr int kCubeSlot = 3;
constexpr int kBandRows = 64;

// The cube pass: every block of the staggered grid from the sprite at its top-left corner.
void DrawCubes(const std::uint16_t* source, std::uint16_t* cubes, int width, int height,
               const std::uint16_t* sprite, int spriteWidth, int s, int c, float m)
{
    // The sprite holds one band per cube size: s = 1 starts at row 0, s = 8 at row 448. The half
    // size reaches at most 8 + 1 + 16 = 25, so a block of 50 rows stays inside its band of 64.
    const int bandTop = kBandRows * (s - 1);
    auto block = [&](int X, int Y)
    {
        const int x0 = X - c > 0 ? X - c : 0, x1 = X + c < width ? X + c : width;
        const int y0 = Y - c > 0 ? Y - c : 0, y1 = Y + c < height ? Y + c : height;
        if (x0 >= x1 || y0 >= y1) return;
        // Pixel (X - c, Y - c) falls on the band's first texel. A block cut by the picture's edge
        // keeps this origin, so its visible part shows the matching part of the sprite.
        auto texel = [&](int x, int y)
        { return sprite + (static_cast<std::size_t>(y - Y + c + bandTop) * spriteWidth + (x - X + c)) * 3; };
        std::int64_t sum[3] = {0, 0, 0}, count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (texel(x, y)[0] != 0)
                {
                    const std::uint16_t* px = source + (static_cast<std::size_t>(y) * width + x) * 3;
                    sum[0] += px[0], sum[1] += px[1], sum[2] += px[2];
                    ++count;
                }
        // A zero first channel masks a texel out. With every visible texel masked there is no mean
        // to form, and the division below would be by zero.
        if (count == 0) return;
        const float mean[3] = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                               static_cast<float>(sum[2] / count)};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const std::uint16_t* t = texel(x, y);
                if (t[0] == 0) continue;
                const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
                for (int ch = 0; ch < 3; ++ch)
                {
                    // A texel of 43690 gives a factor of about 1 and one of 65535 about 1.5, so
                    // bright texels can exceed the sample range and need the clamp.
                    const float v = (mean[ch] * (1.0f - m) + static_cast<float>(source[i + ch]) * m) *
                                    static_cast<float>(t[ch]) * 2.2888532845e-05f;
                    cubes[i + ch] = MP_ClampToSample(v);
                }
            }
    };
    // Blocks are 2c high but rows advance by less, so successive rows overlap by s: with s = 2 and
    // c = 6 a block has 12 rows and the step is 10. The lower row is drawn later and wins wherever
    // its texel is not masked.
    const int step = 2 * c - s;
    for (int Y = -2 * c, row = 0; Y < height + 2 * c; Y += step, ++row)
    {
        const bool shifted = row % 2 != 0;
        for (int X = shifted ? -c : -2 * c; X < width + (shifted ? 3 * c : 2 * c); X += 2 * c)
            block(X, Y);
    }
}

// The cube colour and the source mixed by the curve at the pixel's brightness, held to 1.
struct Mix
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
        const std::uint16_t* s = c.source + i;
        const std::uint16_t* e = c.effect + i;
        const int level = MP_LevelOf(static_cast<float>(static_cast<int>(s[0]) + s[1] + s[2]) * 0.33333f);
        const float w = MP_SharedPowerTable[level];
        auto channel = [w](std::uint16_t cube, std::uint16_t v)
        {
            const float r = (static_cast<float>(cube) * w + static_cast<float>(v) * (1.0f - w)) / 65535.0f;
            return r < 1.0f ? r : 1.0f;
        };
        return {channel(e[0], s[0]), channel(e[1], s[1]), channel(e[2], s[2])};
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, const std::uint16_t*,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, {}));
    }
};
} // namespace

void MP_TaskCubifyMix(TaskFuncParams tfp)
{
    MP_PointRows<Mix, true>(tfp);
}

void MP_TaskCubifyMixFast(TaskFuncParams tfp)
{
    MP_PointRows<Mix, false>(tfp);
}

int MP_calcPixelCubify(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayer, kGeometry);
    const int s = MP_SliderInt(params->p[0][0] * 7.0f + 1.0f, 1, 8);
    const float m = params->p[1][0];
    const int e = MP_SliderInt(params->p[2][0] * 8.0f + 0.05f, 0, 8);
    // With s = 3 and e = 2 this is 9: blocks of 18 x 18 pixels, for which the sprite must be at
    // least 18 wide and 128 + 18 = 146 high.
    const int half = e + 1 + 2 * s;
    const MP_HeadTexture sprite = MP_TextureOf(kCubeSlot);
    // A sprite slot of another pixel form, or too small for the band and block read from it,
    // would be read past its end.
    const bool fits = sprite.data && MP_GetTextureBytesPerPixel(kCubeSlot) == 6 && sprite.width >= 2 * half &&
                      sprite.height >= kBandRows * (s - 1) + 2 * half;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    auto* cubes = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!fits || !cubes) return MP_OUTOFMEMORY;
    c.work = destination;
    c.effect = cubes;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillGradationLUT3_Warp, tfp)) return MP_ABORTED;
    // Masked pixels are never written by DrawCubes, so without this they would keep whatever the
    // scratch buffer held and the mix would show it.
    std::memset(cubes, 0, pixels * 6);
    DrawCubes(source, cubes, width, height, static_cast<const std::uint16_t*>(sprite.data), sprite.width, s,
              half, m);
    const MP_RowVariants tasks{MP_TaskCubifyMixFast, MP_TaskCubifyMixFast, MP_TaskCubifyMix,
                               MP_TaskCubifyMix};
    if (!MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8)) return MP_ABORTED;
    return MP_SUCCESS;
}
