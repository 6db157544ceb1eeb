/*
 * Shifts the hue, saturation and value of 16-bit RGB pixels, either for the whole picture or only
 * around a reference colour. Each head turns its sliders into the amount slots of a context on its
 * stack and hands a set of row tasks to MP_RunRowHead. The tasks run MP_PointRows with one of the
 * two Shift functions, which take a pixel to HSV, move it and take it back. Generic and fast tasks
 * call the same Shift, so both give the same shifted colour. The slots are read for each pixel and
 * must be filled before the run.
 */
#include "engine/detail/hsl.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
// Context slots.
constexpr int kHue = 0, kSaturation = 1, kValue = 2, kTau = 3, kRefHue = 4, kRefSaturation = 5, kRefValue = 6;

struct HSV
{
    float h, s, v;
};

// Hue in degrees, saturation with the chroma raised to 0.001 (grey gets 0.001 / value), value the
// largest channel; black is all 0.
HSV ToHSV(MP_RGBf c)
{
    HSV out;
    MP_HueSaturation(c.r, c.g, c.b, &out.h, &out.s);
    const float mx = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
    out.v = mx > 0.0f ? mx : 0.0f;
    return out;
}

// The six hue sectors; a hue outside 0..360 (or NaN) gives the pixel's own colour.
MP_RGBf FromHSV(HSV c, MP_RGBf own)
{
    // One sixtieth, so x counts sectors of 60 degrees: a hue of 90 gives about 1.5, which is
    // sector 1 with f near 0.5.
    const float x = c.h * 0.016666666f;
    // Written as a negation because a NaN fails both comparisons and must leave before the cast to
    // int.
    if (!(x >= 0.0f && x < 6.0f)) return own;
    const float i = std::floor(x);
    const float f = x - i;
    // Within a sector p is the smallest channel, q falls from v towards p and t rises from p
    // towards v.
    const float p = c.v * (1.0f - c.s), q = c.v * (1.0f - c.s * f), t = c.v * (1.0f - c.s * (1.0f - f));
    switch (static_cast<int>(i))
    {
    case 0:
        return {c.v, t, p};
    case 1:
        return {q, c.v, p};
    case 2:
        return {p, c.v, t};
    case 3:
        return {p, q, c.v};
    case 4:
        return {t, p, c.v};
    case 5:
        return {c.v, p, q};
    default:
        return own;
    }
}

// A NaN fails the first comparison and comes out as lo.
float Clamp(float v, float lo, float hi)
{
    return v > lo ? (v < hi ? v : hi) : lo;
}

// Adds or takes off one turn only, so h must lie within one turn of the range: 350 + 180 = 530
// becomes 170.
float WrapHue(float h)
{
    if (h < 0.0f) return h + 360.0f;
    return h >= 360.0f ? h - 360.0f : h;
}

// Shares the Effect / Fast pair of the pointwise rows between both heads.
template <class H> struct Pointwise
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int, int, bool, MP_RGBf c0)
    {
        return H::Shift(c, p, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int, int, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, H::Shift(c, p, MP_LoadSamples(in)));
    }
};

struct AllColours : Pointwise<AllColours>
{
    static MP_RGBf Shift(const MP_TaskContext& c, const Params* p, MP_RGBf c0)
    {
        const float Y = p->lumg * c0.g + p->lumr * c0.r + p->lumb * c0.b;
        // W is the share of the shifted colour in the result: 0 keeps the pixel as it was, 1 takes
        // the shift in full.
        const float W = MP_CurveLUT[MP_LevelOf(Y * 65535.0f)];
        HSV hsv = ToHSV(c0);
        hsv.v = Clamp(hsv.v + c.amount[kValue], 0.0f, 1.0f);
        hsv.s = Clamp(hsv.s + c.amount[kSaturation], 0.001f, 1.0f);
        hsv.h = WrapHue(hsv.h + c.amount[kHue] * 360.0f);
        const MP_RGBf e = FromHSV(hsv, c0);
        return {W * e.r + (1.0f - W) * c0.r, W * e.g + (1.0f - W) * c0.g, W * e.b + (1.0f - W) * c0.b};
    }
};

struct NearReference : Pointwise<NearReference>
{
    static MP_RGBf Shift(const MP_TaskContext& c, const Params*, MP_RGBf c0)
    {
        HSV hsv = ToHSV(c0);
        float d = std::fabs(c.amount[kRefHue] - hsv.h);
        // The shorter way round the circle: hues 350 and 10 are 340 apart one way, so d becomes
        // 20.
        d = d < 360.0f - d ? d : 360.0f - d;
        const float tau = c.amount[kTau];
        float n = (1.0f - d / 360.0f) - tau;
        // Rescales the band to 0..1. With tau 0.95 it ends at 18 degrees; a distance of 9 gives
        // (0.975 - 0.95) / 0.05 = 0.5.
        n = (n > 0.0f ? n : 0.0f) / (1.0f - tau);
        n = n * (1.0f - std::fabs(c.amount[kRefSaturation] - hsv.s));
        n = n * (1.0f - std::fabs(c.amount[kRefValue] - hsv.v));
        // A selectivity that leaves no band (tau of 1 or more) shifts nothing.
        if (!(n > 0.0f)) n = 0.0f;
        hsv.v = Clamp(hsv.v + n * c.amount[kValue] * 0.25f, 0.0f, 1.0f);
        // The step is proportional to the pixel's own saturation, so nearly grey pixels hardly
        // move.
        hsv.s = Clamp(hsv.s + 2.0f * hsv.s * n * c.amount[kSaturation], 0.001f, 1.0f);
        hsv.h = WrapHue(n * c.amount[kHue] * 360.0f + hsv.h);
        return FromHSV(hsv, c0);
    }
};

void ReadShifts(MP_TaskContext& c, const Params* params)
{
    // All three sliders rest at 0.5, which gives 0. At 0.75 the hue amount is 0.25, a turn of 90
    // degrees, and the other two are 0.5.
    c.amount[kHue] = params->p[0][0] - 0.5f;
    c.amount[kSaturation] = params->p[1][0] * 2.0f - 1.0f;
    c.amount[kValue] = params->p[2][0] * 2.0f - 1.0f;
}
} // namespace

void MP_TaskHSL(TaskFuncParams tfp)
{
    MP_PointRows<AllColours, true>(tfp);
}
void MP_TaskHSLFast(TaskFuncParams tfp)
{
    MP_PointRows<AllColours, false>(tfp);
}
void MP_TaskAdjustHSL(TaskFuncParams tfp)
{
    MP_PointRows<NearReference, true>(tfp);
}
void MP_TaskAdjustHSLFast(TaskFuncParams tfp)
{
    MP_PointRows<NearReference, false>(tfp);
}

int MP_calcPixelHSL(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                    Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 4, 5);
    ReadShifts(c, params);
    c.work = destination;
    return MP_RunRowHead(c, params, {MP_TaskHSLFast, MP_TaskHSLFast, MP_TaskHSL, MP_TaskHSL}, 8,
                         MP_TaskFillGradationLUT3, MP_TaskFillGradationLUT3);
}

int MP_calcPixelAdjustHSL(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 5, 6);
    ReadShifts(c, params);
    // Slider 0 gives tau 0.55, a band of 162 degrees, and 1 gives 0.95, a band of 18. The small
    // exponent makes tau climb steeply just above 0.
    c.amount[kTau] = static_cast<float>(std::pow(params->p[3][0], 0.1f)) * 0.4f + 0.55f;
    // Converted by the same function as the pixels, so a pixel equal to the reference has no
    // distance in any component and gets the full shift.
    const HSV reference = ToHSV({params->p[4][2], params->p[4][3], params->p[4][4]});
    c.amount[kRefHue] = reference.h;
    c.amount[kRefSaturation] = reference.s;
    c.amount[kRefValue] = reference.v;
    c.work = destination;
    return MP_RunRowHead(c, params,
                         {MP_TaskAdjustHSLFast, MP_TaskAdjustHSLFast, MP_TaskAdjustHSL, MP_TaskAdjustHSL}, 8);
}
