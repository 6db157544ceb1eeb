/*
 * Reduces the picture to brightness bands, either in place (posterise) or on a grid of small
 * copies with a hue of their own (pop art). Both heads store a band width in the context's power,
 * from which one table task fills a factor per luminance level. The row tasks look up the factor
 * at a pixel's luminance and multiply all three channels by it, so the bands follow brightness and
 * not each channel separately. The table must therefore be filled before any row runs.
 */
#include "engine/art/poster.h"

#include "engine/art/psycho.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kPosterizeLayer = 1;
constexpr int kPosterizeGeometry = 2;
constexpr int kPopartLayer = 5;
constexpr int kPopartGeometry = 6;

// Pop art's derived values in the context (the tile count t is its radius).
enum Slot
{
    kHueShift,   // H0 in degrees
    kSaturation, // dS
    kTileStep,   // a
};

// The band width of a slider: (top - top p) 0.99 + 0.005. A preset outside 0..1 could give a
// width of 0 or below (fmod by 0, NaN into a table index), so it is held to 0.005..its top value.
float BandWidth(float slider, float top)
{
    const float lo = 0.005f, hi = top * 0.99f + 0.005f;
    const float s = (top - slider * top) * 0.99f + 0.005f;
    // NaN fails the first comparison and also ends at lo. With top = 0.3 the width runs from 0.302
    // at slider 0 to 0.005 at slider 1.
    return s >= lo ? (s <= hi ? s : hi) : lo;
}

// The 14-bit luminance weights trunc(w 16384) of the record, taken once per task.
struct Weights14
{
    // 64-bit so that three products of bounded weights and samples cannot overflow.
    std::int64_t r, g, b;
    explicit Weights14(const Params* p)
        : r(MP_SliderInt(p->lumr * 16384.0f, -65536, 65536)),
          g(MP_SliderInt(p->lumg * 16384.0f, -65536, 65536)),
          b(MP_SliderInt(p->lumb * 16384.0f, -65536, 65536))
    {
    }
    // The luminance of three samples as a table index (weights summing above 1 are held to it).
    int Level(const std::uint16_t* s) const { return MP_LevelIndex((r * s[0] + g * s[1] + b * s[2]) >> 14); }
};

// Both branches apply the same factor and have to be changed together: the generic one returns
// 0..1 values for the blend, the fast one writes samples directly.
template <bool Generic> void PosterizeRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Weights14 w(tfp.params);
    if constexpr (Generic)
        MP_BlendEffectRows(c, tfp.params, tfp.y_start, tfp.y_end,
                           [&w](const MP_TaskContext& cc, const Params*, int x, int y, MP_RGBf)
                           {
                               const std::uint16_t* s =
                                   cc.source + (static_cast<std::size_t>(y) * cc.width + x) * 3;
                               const float m = MP_SharedPowerTable[w.Level(s)] * MP_SAMPLE_UNIT;
                               auto band = [m](std::uint16_t v)
                               {
                                   // Only the upper end needs a limit, since samples and table
                                   // factors are not negative.
                                   const float e = static_cast<float>(v) * m;
                                   return e < 1.0f ? e : 1.0f;
                               };
                               return MP_RGBf{band(s[0]), band(s[1]), band(s[2])};
                           });
    else
    {
        const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
        const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
        for (std::size_t i = first; i < last; i += 3)
        {
            const std::uint16_t* in = c.source + i;
            const float f = MP_SharedPowerTable[w.Level(in)];
            // All three products are taken before out is written, so the result also holds when
            // source and destination are one buffer.
            const float r = static_cast<float>(in[0]) * f, g = static_cast<float>(in[1]) * f,
                        b = static_cast<float>(in[2]) * f;
            std::uint16_t* out = c.work + i;
            out[0] = MP_ClampToSample(r);
            out[1] = MP_ClampToSample(g);
            out[2] = MP_ClampToSample(b);
        }
    }
}

struct Popart
{
    static MP_RGBf Colour(const MP_TaskContext& c, const Params* p, int x, int y)
    {
        const int t = c.radius;
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        float u = static_cast<float>(t) * static_cast<float>(x);
        float v = static_cast<float>(t) * static_cast<float>(y);
        // x times t runs through the picture t times; with t = 3, w = 900 and x = 700, u goes from
        // 2100 to 300. At most t - 1 subtractions are needed. A value equal to w stays and is left
        // to the wrapping sampler.
        while (u > w)
            u -= w;
        while (v > h)
            v -= h;
        const MP_RGBf s = MP_SampleRGB48WrapBilinearFloat(u, v, c.width, c.height, c.source);
        // Luminance is taken before the hue turn, so the bands follow the source and are the same
        // in every tile.
        const float l = p->lumr * s.r + p->lumg * s.g + p->lumb * s.b;
        const float o = static_cast<float>(MP_PopartTile(x, y, c.width, c.height, t));
        // With t = 2 and a = 0.2, tile 0 turns by -0.4 * 360 = -144 degrees and tile 3 by (0.6 -
        // 0.4) * 360 = 72, each plus the common shift.
        const float turn = (o * c.amount[kTileStep] - 0.4f) * 360.0f + c.amount[kHueShift];
        const MP_RGBf turned = MP_HsvTurn(s, turn, c.amount[kSaturation]);
        const float f = MP_SharedPowerTable[MP_LevelOf(l * 65535.0f)];
        auto band = [f](float e) { return f * e < 1.0f ? f * e : 1.0f; };
        return {band(turned.r), band(turned.g), band(turned.b)};
    }

    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf)
    {
        return Colour(c, p, x, y);
    }

    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool, const std::uint16_t*,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, p, x, y));
    }
};

// Negative sizes count as 0, and widening before the product keeps large pictures from
// overflowing.
std::uint64_t PixelCount(int width, int height)
{
    return static_cast<std::uint64_t>(width > 0 ? width : 0) *
           static_cast<std::uint64_t>(height > 0 ? height : 0);
}
} // namespace

int MP_PopartTile(int x, int y, int width, int height, int t)
{
    auto count = [t](int at, int size)
    {
        int n = 0;
        // Counts the tile borders at or before the position, which equals the whole part of t * at
        // / size. Nine steps suffice for t up to 10: t = 3, size 900 and at = 700 give 2. Tiles
        // are numbered row by row from 0 to t * t - 1.
        for (int m = 1; m <= 9; ++m)
            n += static_cast<std::int64_t>(t) * at >= static_cast<std::int64_t>(m) * size;
        return n;
    };
    return count(x, width) + t * count(y, height);
}

void MP_TaskFillPosterizeLUT(TaskFuncParams tfp)
{
    const double s = MP_HeadContext(tfp).power;
    const double k = MP_SAMPLE_UNIT;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // Level 0 would divide by zero below; black stays black with any factor.
        if (i == 0)
        {
            MP_SharedPowerTable[0] = 0.0f;
            continue;
        }
        const double v = i * k;
        const double r = static_cast<float>(std::fmod(v, s));
        // The factor is the band's lower end divided by the level, slightly compressed. For s =
        // 0.25 and v = 0.6, r is 0.1 and the factor 0.5 / 0.6 * 0.99 + 0.005 = 0.83, which takes
        // 0.6 to about 0.5. Levels below s get about 0.005, so the lowest band is nearly black.
        MP_SharedPowerTable[i] = static_cast<float>((v - r) / v * 0.99f + 0.005f);
    }
}

void MP_TaskPosterizeFast(TaskFuncParams tfp)
{
    PosterizeRows<false>(tfp);
}

void MP_TaskPosterizeBlend(TaskFuncParams tfp)
{
    PosterizeRows<true>(tfp);
}

void MP_TaskPopartFast(TaskFuncParams tfp)
{
    MP_PointRows<Popart, false>(tfp);
}

void MP_TaskPopartBlend(TaskFuncParams tfp)
{
    MP_PointRows<Popart, true>(tfp);
}

int MP_calcPixelPosterize(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kPosterizeLayer, kPosterizeGeometry);
    // Each pixel depends on its own source pixel alone, so the rows can go straight to the
    // destination.
    c.work = destination;
    c.power = BandWidth(params->p[0][0], 0.3f);
    const MP_RowVariants tasks{MP_TaskPosterizeFast, MP_TaskPosterizeFast, MP_TaskPosterizeBlend,
                               MP_TaskPosterizeBlend};
    return MP_RunRowHead(c, params, tasks, 4, MP_TaskFillPosterizeLUT, MP_TaskFillPosterizeLUT);
}

int MP_calcPixelPopart(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kPopartLayer, kPopartGeometry);
    // Tiles held to 1..10: a preset outside 0..1 would otherwise give a count whose wrap loops
    // run for ages, or none at all.
    const int t = MP_SliderInt(params->p[0][0] * 9.01f + 1.0f, 1, 10);
    c.radius = t;
    c.amount[kHueShift] = (params->p[1][0] - 0.5f) * 360.0f;
    c.amount[kSaturation] = params->p[2][0] * 2.0f - 1.0f;
    const float q = params->p[3][0] * 10.0f + 1.0f;
    // The step shrinks with the number of tiles: at q = 1 the t * t tiles share 0.8 of the hue
    // circle. The slider raises q to 11, which spreads them over several turns.
    c.amount[kTileStep] = 1.0f / static_cast<float>(t * t) * q * 0.8f;
    c.power = BandWidth(params->p[4][0], 0.5f);
    // Pixels read the source far from their own position, so writing into a destination that is
    // also the source would feed finished pixels back in. Rows go to scratch first, six bytes per
    // pixel.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(PixelCount(width, height) * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    const MP_RowVariants tasks{MP_TaskPopartFast, MP_TaskPopartFast, MP_TaskPopartBlend, MP_TaskPopartBlend};
    const int result = MP_RunRowHead(c, params, tasks, 8, MP_TaskFillPosterizeLUT, MP_TaskFillPosterizeLUT);
    return MP_CopyBackResult(result == MP_SUCCESS, scratch, destination, width, height);
}
