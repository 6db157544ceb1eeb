/*
 * Holds three pointwise effects: a solarisation, a depth-dependent colour fade and a picture
 * frame. Each head derives its values from the sliders, stores them in the context and passes a
 * fast and a generic row task to MP_RunRowHead. The fast rows write samples straight to c.work,
 * while the generic rows give a float colour to the blend step, so a change to an effect has to
 * keep both paths in agreement. The frame also reads the shared power table, which must be filled
 * before its rows run.
 */
#include "engine/art/tone.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kToneLayer = 1; // solarisation and under-water
constexpr int kToneGeometry = 2;
constexpr int kBorderLayer = 3;
constexpr int kBorderGeometry = 4;

// Derived values in the context.
enum Slot
{
    // Three names share entry 0. This works because each call builds its own context and its tasks
    // read the slots of one effect only.
    kFrequency = 0, // solarisation k
    kDepth = 0,     // under-water s
    kBandX = 0,     // border tx, ty and the frame colour
    kBandY,
    kRed,
    kGreen,
    kBlue,
};

// Scales a pixel so that its largest channel becomes the wave value t while the channel ratios
// stay: with t = 0.5, (0.6, 0.3, 0.3) becomes (0.5, 0.25, 0.25).
struct ColorSolarize
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int, int, bool, MP_RGBf s)
    {
        const float lum = p->lumr * s.r + p->lumg * s.g + p->lumb * s.b;
        float v = c.amount[kFrequency] * lum;
        // With the slider and lum at most 1, v is below 6, so two subtractions bring it under 2,
        // the period of the wave.
        if (v >= 2.0f) v -= 2.0f;
        if (v >= 2.0f) v -= 2.0f;
        // Written as a negated test so that a NaN also returns the source unchanged, as does a v
        // of exactly 0.
        if (!(v > 0.0f && lum > 0.0f)) return s;
        // The 0.001 keeps the divisor above 0 for very dark pixels. It does not shift the result,
        // since d cancels in the division by m.
        const float d = 1.0f / std::sqrt(s.r * s.r + s.g * s.g + s.b * s.b + 0.001f);
        const MP_RGBf n{s.r * d, s.g * d, s.b * d};
        // The falling half of the wave: with k = 2.999 and lum = 0.5, v is 1.4995 and t is 0.5005.
        const float t = v > 1.0f ? 2.0f - v : v;
        const float m = n.r > n.g ? (n.r > n.b ? n.r : n.b) : (n.g > n.b ? n.g : n.b);
        if (!(m > 0.0f)) return s;
        return {n.r * t / m, n.g * t / m, n.b * t / m};
    }

    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

std::size_t RowStart(const MP_TaskContext& c, int y)
{
    // Widening y first keeps the product out of int, where it could overflow on a large picture.
    return static_cast<std::size_t>(y) * c.width * 3;
}

template <bool Generic> void UnderWaterRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        int w[3];
        // The weights depend on the row alone, so they are worked out once per row. That is also
        // why the generic branch blends a single row per call.
        MP_UnderWaterWeights(y, c.height, c.amount[kDepth], w);
        if constexpr (Generic)
            MP_BlendEffectRows(c, tfp.params, y, y + 1,
                               [&w](const MP_TaskContext& cc, const Params*, int x, int yy, MP_RGBf)
                               {
                                   // Takes the 16-bit source instead of the colour handed in, so
                                   // that the shift rounds just as in the fast rows before the
                                   // result is scaled to 0..1.
                                   const std::uint16_t* s = cc.source + RowStart(cc, yy) + 3 * x;
                                   auto fade = [](int weight, std::uint16_t v)
                                   { return static_cast<float>((weight * v) >> 14) * MP_SAMPLE_UNIT; };
                                   return MP_RGBf{fade(w[0], s[0]), fade(w[1], s[1]), fade(w[2], s[2])};
                               });
        else
        {
            const std::uint16_t* in = c.source + RowStart(c, y);
            std::uint16_t* out = c.work + RowStart(c, y);
            // The largest product, 16384 times 65535, is below 2^31 and fits an int. A weight of
            // 16384 returns the sample exactly.
            for (int i = 0; i < 3 * c.width; i += 3)
                for (int k = 0; k < 3; ++k)
                    out[i + k] = static_cast<std::uint16_t>((w[k] * in[i + k]) >> 14);
        }
    }
}

// The distance of row or column i (of n) from the frame's inner edge: 0.5 - |(n - 1 - i) / n - 0.5|
// less the band; the last row and column count 0 from the picture's edge, the first 1 / n.
float EdgeDistance(int i, int n, float band)
{
    // For n = 100 and band 0.1, column 0 gives -0.09, column 50 gives 0.39 and column 99 gives
    // -0.1. Negative values lie in the frame.
    const float fn = static_cast<float>(n);
    return 0.5f - std::fabs((fn - 1.0f - static_cast<float>(i)) / fn - 0.5f) - band;
}

bool OutsideUnit(float b)
{
    return b < 0.0f || b > 1.0f;
}

// The share of the source at column x of a row inside the frame whose distance term is qy: 0 in
// the frame, 1 inside a hard edge, s^8 near a soft one (s = bx^u + qy held to 0..1).
float SourceShare(const MP_TaskContext& c, int x, float qy)
{
    const float bx = EdgeDistance(x, c.width, c.amount[kBandX]);
    if (OutsideUnit(bx)) return 0.0f;
    // A softness slider of 0 gives a power of exactly 0.1, which stands for the hard edge and
    // skips the table.
    if (c.power <= 0.1f) return 1.0f;
    // The two terms are added, so the share is lowest where both are small, which rounds the
    // corners. With power 0.35 and bx = by = 0.1, each term is 0.447, s is 0.893 and the share s^8
    // about 0.41.
    float m = MP_SharedPowerTable[MP_UnitLevelIndex(bx)] + qy;
    m = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
    m *= m;
    m *= m;
    return m * m;
}

template <bool Generic> void BorderRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const MP_RGBf frame{c.amount[kRed], c.amount[kGreen], c.amount[kBlue]};
    const std::uint16_t frame16[3] = {MP_UnitToSample(frame.r), MP_UnitToSample(frame.g),
                                      MP_UnitToSample(frame.b)};
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float by = EdgeDistance(y, c.height, c.amount[kBandY]);
        const bool frameRow = OutsideUnit(by);
        // by is negative in a frame row, and a negative base with a fractional exponent gives NaN,
        // so pow is skipped there.
        const float qy = frameRow ? 0.0f : std::pow(by, c.power);
        if constexpr (Generic)
        {
            MP_BlendEffectRows(
                c, tfp.params, y, y + 1,
                [frameRow, qy, frame](const MP_TaskContext& cc, const Params*, int x, int, MP_RGBf s)
                {
                    const float k = frameRow ? 0.0f : SourceShare(cc, x, qy);
                    return MP_RGBf{k * s.r + (1.0f - k) * frame.r, k * s.g + (1.0f - k) * frame.g,
                                   k * s.b + (1.0f - k) * frame.b};
                });
            continue;
        }
        const std::uint16_t* in = c.source + RowStart(c, y);
        std::uint16_t* out = c.work + RowStart(c, y);
        for (int x = 0; x < c.width; ++x, in += 3, out += 3)
        {
            const float k = frameRow ? 0.0f : SourceShare(c, x, qy);
            // Frame pixels get the colour converted once above, and pixels with a full share are
            // copied as they are, so only the soft edge goes through float mixing.
            if (k <= 0.0f)
                for (int i = 0; i < 3; ++i)
                    out[i] = frame16[i];
            else if (k < 1.0f)
            {
                const float f[3] = {frame.r, frame.g, frame.b};
                for (int i = 0; i < 3; ++i)
                    out[i] = MP_ClampToSample(k * static_cast<float>(in[i]) + (1.0f - k) * f[i] * 65535.0f);
            }
            else if (out != in)
                for (int i = 0; i < 3; ++i)
                    out[i] = in[i];
        }
    }
}
} // namespace

void MP_UnderWaterWeights(int y, int height, float s, int weights[3])
{
    // At s = 0.5 and y = 0, t is 0.5: red fades by 0.75 to weight 4096, green by 0.375 to 10240,
    // and blue keeps 16384. Going down the picture adds less than 0.2 to t. height must not be 0.
    const float t = static_cast<float>(y) / static_cast<float>(height) * 0.2f + s;
    const float offsets[3] = {0.0f, 0.25f, 0.5f};
    for (int k = 0; k < 3; ++k)
    {
        const float fade = MP_ClampF((t - offsets[k]) * 1.5f, 0.0f, 1.0f);
        // A depth that is not a number fades nothing rather than converting NaN.
        weights[k] = 16384 - MP_SliderInt(fade * 16384.0f, 0, 16384);
    }
}

void MP_TaskColorSolarizeFast(TaskFuncParams tfp)
{
    MP_PointRows<ColorSolarize, false>(tfp);
}

void MP_TaskColorSolarizeGeneric(TaskFuncParams tfp)
{
    MP_PointRows<ColorSolarize, true>(tfp);
}

void MP_TaskUnderWater(TaskFuncParams tfp)
{
    UnderWaterRows<true>(tfp);
}

void MP_TaskUnderWaterFast(TaskFuncParams tfp)
{
    UnderWaterRows<false>(tfp);
}

void MP_TaskFillPowerLUT_Border(TaskFuncParams tfp)
{
    // The exponent is above 0, so entry 0 is 0 and entry 65535 is 1. SourceShare looks columns up
    // here, while BorderRows calls pow once per row.
    const double u = MP_HeadContext(tfp).power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedPowerTable[i] = static_cast<float>(std::pow(i / 65535.0, u));
}

void MP_TaskBorderFast(TaskFuncParams tfp)
{
    BorderRows<false>(tfp);
}

void MP_TaskBorderGeneric(TaskFuncParams tfp)
{
    BorderRows<true>(tfp);
}

int MP_calcPixelColorSolarize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kToneLayer, kToneGeometry);
    c.work = destination;
    // At slider 0 the factor is 0.999, so a lum up to 1 stays on the rising half of the wave. At 1
    // it is 5.999 and the wave runs through almost three periods.
    c.amount[kFrequency] = params->p[0][0] * 5.0f + 0.999f;
    const MP_RowVariants tasks{MP_TaskColorSolarizeFast, MP_TaskColorSolarizeFast,
                               MP_TaskColorSolarizeGeneric, MP_TaskColorSolarizeGeneric};
    return MP_RunRowHead(c, params, tasks, 8);
}

int MP_calcPixelUnderWater(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kToneLayer, kToneGeometry);
    c.work = destination;
    c.amount[kDepth] = params->p[0][0];
    const MP_RowVariants tasks{MP_TaskUnderWaterFast, MP_TaskUnderWaterFast, MP_TaskUnderWater,
                               MP_TaskUnderWater};
    return MP_RunRowHead(c, params, tasks, 8);
}

int MP_calcPixelBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kBorderLayer, kBorderGeometry);
    c.work = destination;
    // Sliders from 0 to 1 give powers from 0.1 to 0.35.
    c.power = params->p[0][0] * 0.25f + 0.1f;
    const float f = params->p[1][0] * 0.32f + 0.001f;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float shorter = MP_MinF(w, h);
    // The bands are fractions of height and width, scaled so that both come out equally thick in
    // pixels. For 3000 x 2000 and f = 0.161, kBandY is 0.2415 of 2000 rows and kBandX 0.161 of
    // 3000 columns, 483 pixels each.
    c.amount[kBandY] = f * w / shorter;
    c.amount[kBandX] = f * h / shorter;
    c.amount[kRed] = params->p[2][2];
    c.amount[kGreen] = params->p[2][3];
    c.amount[kBlue] = params->p[2][4];
    const MP_RowVariants tasks{MP_TaskBorderFast, MP_TaskBorderFast, MP_TaskBorderGeneric,
                               MP_TaskBorderGeneric};
    return MP_RunRowHead(c, params, tasks, 8, MP_TaskFillPowerLUT_Border, MP_TaskFillPowerLUT_Border);
}
