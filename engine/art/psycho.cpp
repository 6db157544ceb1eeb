/*
 * Turns a pixel's hue by an angle that depends on its luminance, shifts its saturation and mixes
 * the result with the unchanged pixel by a tone curve. The head stores three derived amounts in
 * the context, points the output at the scratch block, runs the row tasks and passes the result on
 * for copying to the destination. Both row tasks use Psycho, whose Effect reads those amounts and
 * the shared curve table, so they must be ready before rows run.
 */
#include "engine/art/psycho.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;

// The head's derived values in the context.
enum Slot
{
    kHueShift,   // H0 in degrees
    kSaturation, // dS
    kCycles,     // m
};

// Degrees brought into 0..360 by whole turns. A preset far outside its range could otherwise keep
// the turning loops busy for ages, so a large angle is reduced by fmod first.
float WrapDegrees(float h)
{
    // fmod keeps the sign: -36090 becomes -90, which the first loop lifts to 270. NaN, which fmod
    // also returns for infinity, fails the comparisons and goes back to the caller, which rejects
    // it.
    if (std::fabs(h) > 36000.0f) h = std::fmod(h, 360.0f);
    while (h < 0.0f)
        h += 360.0f;
    // This loop also catches a tiny negative angle: -0.000001 + 360 rounds to 360 as a float and
    // must become 0.
    while (h >= 360.0f)
        h -= 360.0f;
    return h;
}

struct Psycho
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int, int, bool, MP_RGBf s)
    {
        const float l = p->lumg * s.g + p->lumr * s.r + p->lumb * s.b;
        // Luminance 0.5 gets H0 alone; with m = 2, l = 0.75 adds 0.25 * 2 * 360 = 180 degrees.
        const float turn = (l - 0.5f) * c.amount[kCycles] * 360.0f + c.amount[kHueShift];
        const MP_RGBf t = MP_HsvTurn(s, turn, c.amount[kSaturation]);
        // Weight of the turned colour: 0 keeps the pixel, 1 replaces it.
        const float a = MP_SharedCurveTable[MP_LevelOf(l * 65535.0f)];
        return {a * t.r + (1.0f - a) * s.r, a * t.g + (1.0f - a) * s.g, a * t.b + (1.0f - a) * s.b};
    }

    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};
} // namespace

MP_RGBf MP_HsvTurn(MP_RGBf c, float turn, float dS)
{
    const float mx = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
    const float mn = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    float hue = 0.0f, sat = 0.0f, v = 0.0f;
    if (mx != 0.0f)
    {
        sat = d / mx;
        if (mx == c.r)
            hue = 60.0f * ((c.g - c.b) / d);
        else if (mx == c.g)
            hue = 60.0f * ((c.b - c.r) / d + 2.0f);
        else
            hue = 60.0f * ((c.r - c.g) / d + 4.0f);
        // Between magenta and red the quotient is negative, so -60 becomes 300.
        if (hue < 0.0f) hue += 360.0f;
        v = mx < 0.0f ? 0.0f : (mx > 1.0f ? 1.0f : mx);
    }
    sat += dS;
    sat = sat < 0.001f ? 0.001f : (sat > 1.0f ? 1.0f : sat);
    const float h6 = WrapDegrees(hue + turn) * (1.0f / 60.0f);
    // A turn that is not a number (or infinite) leaves no sector; the colour stays.
    if (!(h6 >= 0.0f && h6 < 7.0f)) return c;
    const float i = std::floor(h6);
    const float f = h6 - i;
    // The low, falling and rising channel of the sector. Hue 90 gives h6 = 1.5 and f = 0.5; with v
    // = sat = 1, q is 0.5 and case 1 returns (0.5, 1, 0).
    const float pp = v * (1.0f - sat), q = v * (1.0f - sat * f), t = v * (1.0f - sat * (1.0f - f));
    switch (static_cast<int>(i))
    {
    case 0:
        return {v, t, pp};
    case 1:
        return {q, v, pp};
    case 2:
        return {pp, v, t};
    case 3:
        return {pp, q, v};
    case 4:
        return {t, pp, v};
    case 5:
        return {v, pp, q};
    default:
        return c;
    }
}

void MP_TaskPsychoFast(TaskFuncParams tfp)
{
    MP_PointRows<Psycho, false>(tfp);
}

void MP_TaskPsychoBlend(TaskFuncParams tfp)
{
    MP_PointRows<Psycho, true>(tfp);
}

int MP_calcPixelPsycho(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.amount[kHueShift] = (params->p[0][0] - 0.5f) * 360.0f;
    c.amount[kSaturation] = params->p[1][0] * 2.0f - 1.0f;
    c.amount[kCycles] = params->p[2][0] * 10.0f;
    // The product is taken in 64 bits with negative sizes counted as 0; a pixel needs six bytes,
    // three 16-bit samples.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    const MP_RowVariants tasks{MP_TaskPsychoFast, MP_TaskPsychoFast, MP_TaskPsychoBlend, MP_TaskPsychoBlend};
    const int result = MP_RunRowHead(c, params, tasks, 8, MP_TaskFillGradationLUT3, MP_TaskFillGradationLUT3);
    return MP_CopyBackResult(result == MP_SUCCESS, scratch, destination, width, height);
}
