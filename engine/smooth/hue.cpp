/*
 * Both effects square a pixel's channels, take hue and saturation from the squares, and let
 * RangeOf choose which one of six sliders acts on the pixel. HueShift rotates the hue, rebuilds
 * the squared channels and mixes their roots with the input; HueExpose instead scales the input by
 * one gain. Each head first loads the sliders into the context through ReadRanges, then hands its
 * row tasks to MP_RunRowHead. The shift's rows also read the power tables, so its fill task goes
 * along with them.
 */
#include "engine/smooth/hue.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 6;
constexpr int kGeometryBlock = 7;
constexpr float kUnit = 65537.0f / 4294967296.0f;

// The hue shift's tables: x^0.1, x^0.6, x^0.8 and the square root.
auto& T1 = MP_SharedCurveTable;
auto& T2 = MP_SharedPowerTable;
auto& T3 = MP_SharedThirdTable;
auto& T4 = MP_FloatLUT4;

// The order is fixed: RangeOf casts its loop counter to a Range, and the value indexes c.amount,
// which ReadRanges fills in slider order.
enum Range
{
    kRed,
    kYellow,
    kGreen,
    kCyan,
    kBlue,
    kMagenta,
    kNone, // a hue that is not a number
};

// The range of hue h and its centre (red is centred on 0 below 30 degrees, on 360 from 330 up).
Range RangeOf(float h, float* centre)
{
    if (h < 30.0f || h >= 330.0f)
    {
        *centre = h < 30.0f ? 0.0f : 360.0f;
        return kRed;
    }
    // Lower bounds are already settled by the earlier tests, so only the upper one is checked: hue
    // 100 fails 90, passes 150 and returns green with centre 120.
    for (int k = 1; k < 6; ++k)
        if (h < 30.0f + 60.0f * k)
        {
            *centre = 60.0f * k;
            return static_cast<Range>(k);
        }
    *centre = 0.0f;
    // Every comparison with a NaN is false, so only a NaN gets this far.
    return kNone;
}

// Hue and saturation of the squared channels; the largest square is the value.
struct SquaredHue
{
    float a, b, c; // R^2, G^2, B^2
    float hue, saturation, value;
};

SquaredHue SquaresOf(MP_RGBf s)
{
    SquaredHue q{s.r * s.r, s.g * s.g, s.b * s.b, 0.0f, 0.0f, 0.0f};
    MP_HueSaturation(q.a, q.b, q.c, &q.hue, &q.saturation);
    q.value = q.a > q.b ? (q.a > q.c ? q.a : q.c) : (q.b > q.c ? q.b : q.c);
    return q;
}

// Back from a squared channel. Taken exactly rather than from the table: the table's truncated
// index moves dark channels by up to a few hundred levels even when no range is turned.
float Root(float v)
{
    return v > 0.0f ? std::sqrt(v) : 0.0f;
}

struct HueShift
{
    // The blend weight beta and the turned squared channels of one pixel.
    template <bool Fast> static MP_RGBf Turned(const MP_TaskContext& c, MP_RGBf s, float* beta)
    {
        const SquaredHue q = SquaresOf(s);
        float centre;
        const Range range = RangeOf(q.hue, &centre);
        if (range == kNone)
        {
            *beta = 0.0f;
            return s;
        }
        const float distance = std::fabs(centre - q.hue);
        // Runs from 1 at the centre to 0 at 30 degrees away, so the effect fades out where two
        // ranges meet and no seam shows.
        const float w = 1.0f - distance / 30.0f;
        // Red and yellow fade linearly into their neighbours, the others progressively softer.
        const int index = Fast ? MP_LevelIndex(static_cast<std::int64_t>(65535.0f - distance * 2184.5f))
                               : MP_UnitLevelIndex(w);
        float weight = w;
        switch (range)
        {
        // At w = 0.5 green weighs about 0.57, cyan and magenta 0.66, and blue 0.71.
        case kGreen: weight = T3[index]; break;
        case kCyan:
        case kMagenta: weight = T2[index]; break;
        case kBlue: weight = Fast ? T4[index] : (w > 0.0f ? std::sqrt(w) : 0.0f); break;
        default: break;
        }
        float h = q.hue + c.amount[range];
        // The tests run in this order because a tiny negative hue plus 360 can round to exactly
        // 360, which the next line brings back to 0.
        if (h < 0.0f) h += 360.0f;
        if (h >= 360.0f) h -= 360.0f;
        const float sat = q.saturation < 0.001f ? 0.001f : (q.saturation > 1.0f ? 1.0f : q.saturation);
        *beta = weight * T1[MP_UnitLevelIndex(sat)];
        const float v = q.value;
        const float sixth = h * (1.0f / 60.0f);
        const float n = std::floor(sixth);
        const float f = sixth - n;
        // The low, falling and rising channels of the hue's sector. Hue 90 with v = 0.64 and sat =
        // 0.5 has n = 1 and f = 0.5, giving {0.48, 0.64, 0.32}.
        const float p = v * (1.0f - sat), m = v * (1.0f - sat * f), t = v * (1.0f - sat * (1.0f - f));
        switch (static_cast<int>(n))
        {
        case 0: return {v, t, p};
        case 1: return {m, v, p};
        case 2: return {p, v, t};
        case 3: return {p, m, v};
        case 4: return {t, p, v};
        case 5: return {v, p, m};
        // Outside the six sectors the squares go back unturned, and the caller's Root undoes the
        // squaring.
        default: return {q.a, q.b, q.c};
        }
    }

    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int, int, bool, MP_RGBf s)
    {
        float beta;
        const MP_RGBf t = Turned<false>(c, s, &beta);
        return {beta * Root(t.r) + (1.0f - beta) * s.r, beta * Root(t.g) + (1.0f - beta) * s.g,
                beta * Root(t.b) + (1.0f - beta) * s.b};
    }

    static void Fast(const MP_TaskContext& c, const Params*, int, int, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const MP_RGBf s = MP_LoadSamples(in);
        float beta;
        const MP_RGBf t = Turned<true>(c, s, &beta);
        // Scaling the weight by 65535 makes the two shares add up to full sample scale, so the mix
        // needs no further multiplication.
        const float b = beta * 65535.0f;
        out[0] = MP_ClampToSample(Root(t.r) * b + s.r * (65535.0f - b));
        out[1] = MP_ClampToSample(Root(t.g) * b + s.g * (65535.0f - b));
        out[2] = MP_ClampToSample(Root(t.b) * b + s.b * (65535.0f - b));
    }
};

struct HueExpose
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int, int, bool, MP_RGBf s)
    {
        const SquaredHue q = SquaresOf(s);
        float centre;
        const Range range = RangeOf(q.hue, &centre);
        float x = 0.0f;
        if (range != kNone)
        {
            // The factor is a hair under 1/30; the clamp below keeps a negative value out of the
            // square root.
            float w = 1.0f - std::fabs(centre - q.hue) * 0.0333333015f;
            w = w > 0.0f ? w : 0.0f;
            x = c.amount[range] * q.saturation * std::sqrt(w);
        }
        const float lum = p->lumr * s.r + p->lumg * s.g + p->lumb * s.b;
        // The 0.001 prevents 0 / 0 on black and damps the gain in deep shadows, halving it at lum
        // = 0.001. With amount 0.5, saturation 0.8 and w = 0.25, x is 0.2.
        const float gain = (1.0f + x) * lum / (lum + 0.001f);
        auto clamp = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
        return {clamp(s.r * gain), clamp(s.g * gain), clamp(s.b * gain)};
    }

    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        // The pixel is loaded in full before anything is stored, so in and out may be the same.
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// The six range sliders into the context by the head's mapping.
void ReadRanges(MP_TaskContext& c, const Params* p, float scale, float offset)
{
    for (int k = 0; k < 6; ++k)
        c.amount[k] = p->p[k][0] * scale - offset;
}
} // namespace

void MP_TaskFillHueShiftLUTs(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // Index 65535 maps to about 1 and index 0 to 0, so a fade of 0 reads a weight of 0.
        const float x = static_cast<float>(i) * kUnit;
        T1[i] = std::pow(x, 0.1f);
        T2[i] = std::pow(x, 0.6f);
        T3[i] = std::pow(x, 0.8f);
        T4[i] = std::sqrt(x);
    }
}

void MP_TaskHueShift(TaskFuncParams tfp)
{
    MP_PointRows<HueShift, true>(tfp);
}

void MP_TaskHueShiftFast(TaskFuncParams tfp)
{
    MP_PointRows<HueShift, false>(tfp);
}

void MP_TaskHueExpose(TaskFuncParams tfp)
{
    MP_PointRows<HueExpose, true>(tfp);
}

void MP_TaskHueExposeFast(TaskFuncParams tfp)
{
    MP_PointRows<HueExpose, false>(tfp);
}

int MP_calcPixelHueShift(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.work = destination;
    // Sliders become degrees: 0.5 gives 0, 0.75 gives +90, and 0 gives -180.
    ReadRanges(c, params, 360.0f, 180.0f);
    const MP_RowVariants tasks{MP_TaskHueShiftFast, MP_TaskHueShiftFast, MP_TaskHueShift, MP_TaskHueShift};
    return MP_RunRowHead(c, params, tasks, 8, MP_TaskFillHueShiftLUTs, MP_TaskFillHueShiftLUTs);
}

int MP_calcPixelHueExpose(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.work = destination;
    // Sliders become a signed strength: 0.5 gives 0, 1 gives +1, and 0 gives -1.
    ReadRanges(c, params, 2.0f, 1.0f);
    const MP_RowVariants tasks{MP_TaskHueExposeFast, MP_TaskHueExposeFast, MP_TaskHueExpose, MP_TaskHueExpose};
    // No fill task is passed, since HueExpose computes its roots directly and reads none of the
    // tables.
    return MP_RunRowHead(c, params, tasks, 8);
}
