#include "engine/smooth/vignette.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
// Context slots shared by both heads: the offset rule's scales and centre.
enum Slot
{
    kScaleX,
    kScaleY,
    kCentreX,
    kCentreY,
    kAmount, // vignette P; centre light u
    kLens,   // vignette f; centre light A
    kStrength,
};

// Both heads measure a pixel's offset from the centre the same way: with shape s = 1 in picture
// units (an ellipse fitted to the frame), with s = 0 in units of the shorter side (a circle).
void SetOffsetRule(MP_TaskContext& c, const Params* p, int shapeBlock, int centreBlock)
{
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const float m = w < h ? w : h;
    const float s = p->p[shapeBlock][0];
    c.amount[kScaleX] = s + (1.0f - s) * w / m;
    c.amount[kScaleY] = s + (1.0f - s) * h / m;
    c.amount[kCentreX] = p->p[centreBlock][0];
    c.amount[kCentreY] = p->p[centreBlock][1];
}

struct Offset
{
    float dx;
    float dy;
};

Offset OffsetOf(const MP_TaskContext& c, int x, int y)
{
    const float dx = (static_cast<float>(x) * (1.0f / static_cast<float>(c.width)) - c.amount[kCentreX]) *
                     c.amount[kScaleX];
    const float dy = (static_cast<float>(y) * (1.0f / static_cast<float>(c.height)) - c.amount[kCentreY]) *
                     c.amount[kScaleY];
    return {dx, dy};
}

constexpr int kVignetteLayer = 5;
constexpr int kVignetteGeometry = 6;
constexpr int kCenterLayer = 4;
constexpr int kCenterGeometry = 5;

struct Vignette
{
    // The fall-off D at (x, y): 1 at the centre, falling toward the edges.
    static float FallOff(const MP_TaskContext& c, int x, int y)
    {
        const Offset o = OffsetOf(c, x, y);
        const float f = c.amount[kLens];
        const float root = std::sqrt(o.dx * o.dx + o.dy * o.dy + f * f);
        const float v = root > 0.0f ? f / root : 0.0f;
        return MP_SharedPowerTable[MP_LevelOf(v * 65535.0f)];
    }

    // The vignette of one pixel on the scale of its samples (1 or 65535); `one` is that scale.
    static MP_RGBf Apply(const MP_TaskContext& c, const Params* p, int x, int y, MP_RGBf s)
    {
        const float d = FallOff(c, x, y);
        MP_RGBf t = s;
        const float tr = p->p[4][2], tg = p->p[4][3], tb = p->p[4][4];
        if (!(tr == tg && tg == tb))
        {
            float f = 2.0f * (d - 0.25f);
            f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
            const float lum = p->lumr * s.r + p->lumg * s.g + p->lumb * s.b;
            t = {(1.0f - f) * tr * lum + f * s.r, (1.0f - f) * tg * lum + f * s.g, (1.0f - f) * tb * lum + f * s.b};
        }
        const float k = c.amount[kStrength];
        const float g = c.amount[kAmount] <= 0.0f ? d : 1.0f / d;
        // Where D is 0 while lightening the gain is unbounded: a channel at 0 would give 0 x inf,
        // so it keeps its untouched share alone instead of turning into NaN.
        auto mix = [&](float tc, float sc) { return (tc == 0.0f ? 0.0f : g * tc * k) + sc * (1.0f - k); };
        return {mix(t.r, s.r), mix(t.g, s.g), mix(t.b, s.b)};
    }

    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf c0)
    {
        return Apply(c, p, x, y, c0);
    }

    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        // The 16-bit scale: samples at 0 count as 1, so that a lightened black can rise.
        auto lift = [](std::uint16_t v) { return v < 1 ? 1.0f : static_cast<float>(v); };
        const MP_RGBf r = Apply(c, p, x, y, {lift(in[0]), lift(in[1]), lift(in[2])});
        out[0] = MP_ClampToSample(r.r);
        out[1] = MP_ClampToSample(r.g);
        out[2] = MP_ClampToSample(r.b);
    }
};

struct CenterLight
{
    static float Gamma(const MP_TaskContext& c, int x, int y)
    {
        const Offset o = OffsetOf(c, x, y);
        const float rho = std::sqrt(o.dx * o.dx + o.dy * o.dy);
        const float outer = 1.0f - (2.0f * rho - 0.5f);
        if (outer > 0.5f)
        {
            float t = outer - 0.5f;
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            return 1.0f - c.amount[kAmount] * t;
        }
        float q = 1.0f - (outer + 0.5f);
        q = q < 0.0f ? 0.0f : (q > 1.0f ? 1.0f : q);
        const float b = 1.0f + c.amount[kLens] * q;
        return b * b * b;
    }

    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const float g = Gamma(c, x, y);
        return {std::pow(c0.r, g), std::pow(c0.g, g), std::pow(c0.b, g)};
    }

    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};
} // namespace

void MP_TaskFillVignetteLUT(TaskFuncParams tfp)
{
    MP_TaskFillPowerLUT(tfp);
}

void MP_TaskVignette(TaskFuncParams tfp)
{
    MP_PointRows<Vignette, true>(tfp);
}

void MP_TaskVignetteFast(TaskFuncParams tfp)
{
    MP_PointRows<Vignette, false>(tfp);
}

void MP_TaskCenterLight(TaskFuncParams tfp)
{
    MP_PointRows<CenterLight, true>(tfp);
}

void MP_TaskCenterLightFast(TaskFuncParams tfp)
{
    MP_PointRows<CenterLight, false>(tfp);
}

int MP_calcPixelVignette(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kVignetteLayer, kVignetteGeometry);
    c.work = destination;
    SetOffsetRule(c, params, 2, 3);
    const float v = params->p[0][0] - 0.5f;
    const float amount = v * 3.9f;
    const float magnitude = std::fabs(amount);
    c.amount[kAmount] = amount;
    c.amount[kLens] = 2.0f - magnitude;
    c.amount[kStrength] = std::sqrt(std::fabs(2.0f * amount));
    const float hard = 5.0f * params->p[1][0] + 1.0f;
    c.power = 3.0f * (hard * hard);
    const MP_RowVariants tasks{MP_TaskVignetteFast, MP_TaskVignetteFast, MP_TaskVignette, MP_TaskVignette};
    return MP_RunRowHead(c, params, tasks, 4, MP_TaskFillVignetteLUT, MP_TaskFillVignetteLUT);
}

int MP_calcPixelCenterLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kCenterLayer, kCenterGeometry);
    c.work = destination;
    SetOffsetRule(c, params, 2, 3);
    c.amount[kAmount] = 2.0f * params->p[0][0] - 1.0f;
    c.amount[kLens] = 1.0f - 2.0f * params->p[1][0];
    const MP_RowVariants tasks{MP_TaskCenterLightFast, MP_TaskCenterLightFast, MP_TaskCenterLight,
                               MP_TaskCenterLight};
    return MP_RunRowHead(c, params, tasks, 4);
}
