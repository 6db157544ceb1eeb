/*
 * Mixes an effect colour e into an original colour o. MP_LayerMethodOpacity is the full path: it
 * applies a method through MP_LayerMethod, fades the result towards o, then clamps. MP_LayerMethod
 * sorts the method number into channel swaps, colour-model mixes or the per-channel formulas of
 * Channel. Those formulas can leave 0..1 by a wide margin, so code that calls MP_LayerMethod
 * directly gets unclamped values.
 */
#include "engine/mp_layer.h"

#include "engine/mp_math.h"

#include <cmath>

namespace
{
constexpr float kEps = 0.001f;

float Clamp01(float v)
{
    // Written so that a NaN fails both tests and passes through.
    if (v < 0.0f) return 0.0f;
    if (v > 1.0f) return 1.0f;
    return v;
}

float Mean(MP_RGBf c)
{
    return (c.r + c.g + c.b) * 0.333f;
}

// Near 0 for a grey, larger as the channels spread: pure red has mo = 0.333 and gives (0.667 +
// 0.333 + 0.333) * 0.333 = 0.444.
float Colourfulness(MP_RGBf o, float mo)
{
    return (std::fabs(mo - o.r) + std::fabs(mo - o.g) + std::fabs(mo - o.b)) * 0.333f;
}

// For o = 0.25 and e = 0.8 the result is 1 - 0.2 / 0.501 = 0.6, but o = e = 0 gives -999, so the
// range is restored only by a later clamp or threshold.
float VividLight(float o, float e)
{
    if (o <= 0.5f) return 1.0f - (1.0f - e) / (2.0f * o + kEps);
    return e / (2.0f * (1.0f - o) + kEps);
}

// The per-channel rules of methods 1..36 and 43..47; `mo`, `me` and `co` are the shared terms.
float Channel(float o, float e, int method, float mo, float me, float co)
{
    switch (method)
    {
    case 1:
        return std::fmax(o, e);
    case 2:
        return std::fmin(o, e);
    case 3:
        return o * e;
    case 4:
        return (o + e) * 0.5f;
    case 5:
        return std::sqrt(o * e * (o + e) * 0.5f);
    case 6:
        return o + 2.0f * (e - o);
    case 7:
        return std::fabs(e - o);
    case 8:
        return 1.0f - std::fabs(1.0f - e - o);
    case 9:
        return 1.0f - (1.0f - o) * (1.0f - e);
    case 10:
        return o + e - 2.0f * o * e;
    case 11:
        return o <= e ? o * o / (e + kEps) : e * e / (o + kEps);
    case 12:
    {
        // A negative effect value would give the square root of a negative number.
        const float ep = std::fmax(e, 0.0f);
        if (o <= 0.5f) return (2.0f * o - 1.0f) * (ep - ep * ep) + ep;
        return (2.0f * o - 1.0f) * (std::sqrt(ep) - ep) + ep;
    }
    case 13:
        return o <= 0.5f ? 2.0f * o * e : 1.0f - 2.0f * (1.0f - o) * (1.0f - e);
    case 14:
        return e / (1.0f - o + kEps);
    case 15:
        return 1.0f - (1.0f - e) / (o + kEps);
    case 16:
        return o + e;
    case 17:
        return o + e - 1.0f;
    case 18:
        return e + 2.0f * o - 1.0f;
    case 19:
        return VividLight(o, e);
    case 20:
        // Holds e between 2o - 1 and 2o: with o = 0.25, an e of 0.8 comes out as 0.5.
        if (e < 2.0f * o - 1.0f) return 2.0f * o - 1.0f;
        if (e > 2.0f * o) return 2.0f * o;
        return e;
    case 21:
        return VividLight(o, e) >= 0.5f ? 1.0f : 0.0f;
    case 22:
        return e * e / (1.0f - o + kEps);
    case 23:
        // The fmax matters when e exceeds 1: a negative 1 - e could cancel kEps or flip the sign.
        return o * o / (std::fmax(0.0f, 1.0f - e) + kEps);
    case 24:
        return std::fmin(o, e) - std::fmax(o, e) + 1.0f;
    case 25:
        return e / (o + kEps);
    case 26:
        return std::sqrt(o * o * o + e * e * e);
    case 27:
        return std::sqrt(0.5f * (o * o + e * e));
    case 28:
        return e - 0.5f * (me - o);
    case 29:
        return e + 0.5f * (me - o);
    case 30:
        // Testing the effect's mean sends all three channels down the same branch, whereas method
        // 13 decides by each channel's own o.
        return me < 0.5f ? 2.0f * o * e : 1.0f - 2.0f * (1.0f - o) * (1.0f - e);
    case 31:
        return o + e * (1.0f - e);
    case 32:
        return o + (e - o) * (1.0f - mo);
    case 33:
        // The weight is 1 at a mean of 0.5 and falls to 0 at black and at 1; a mean of 0.25 gives
        // 0.5.
        return o + (e - o) * (1.0f - 2.0f * std::fabs(0.5f - mo));
    case 34:
        return o + (e - o) * mo;
    case 35:
    {
        const float g = 1.0f - co;
        return o + (e - o) * (g * g * g * g);
    }
    case 36:
        return o + (e - o) * std::pow(co, 0.25f);
    case 43:
        return o + (e - o) * ((1.0f - mo) * (1.0f - mo));
    case 44:
        return o + (e - o) * (mo * mo);
    case 45:
        // Unlike method 16, the sum is capped before the opacity mix: o = 0.8, e = 0.6 at opacity
        // 0.5 ends at 0.9 here, but at 1 with method 16.
        return std::fmin(o + e, 1.0f);
    case 46:
        return std::fmin(o + e * (1.0f - mo), 1.0f);
    case 47:
        return std::fmin(e + std::fabs(e - o), 1.0f);
    default:
        return e;
    }
}

using ToModel = void (*)(float, float, float, float*, float*, float*);
using FromModel = void (*)(float, float, float, float*, float*, float*);

// Methods 50..58 (HSV) and 60..68 (HSL): `variant` 0..8 picks the combination.
MP_RGBf Model(MP_RGBf o, MP_RGBf e, int variant, ToModel to, FromModel from)
{
    float he, se, ve, ho, so, vo;
    to(e.r, e.g, e.b, &he, &se, &ve);
    to(o.r, o.g, o.b, &ho, &so, &vo);
    // Components a variant does not replace stay with the original, so the hue changes only in
    // variants 0 and 2.
    float h = ho, s = so, v = vo;
    switch (variant)
    {
    case 0:
        h = he;
        break;
    case 1:
        s = se;
        break;
    case 2:
        h = he, s = se;
        break;
    case 3:
        v = ve;
        break;
    case 4:
        s = std::sqrt(se * so), v = std::sqrt(ve * vo);
        break;
    case 5:
        v = std::fmin(ve, vo);
        break;
    case 6:
        v = std::fmax(ve, vo);
        break;
    case 7:
        s = std::fmin(se, so);
        break;
    case 8:
        s = std::fmax(se, so);
        break;
    }
    MP_RGBf out;
    from(h, s, v, &out.r, &out.g, &out.b);
    return out;
}
} // namespace

MP_RGBf MP_LayerMethod(MP_RGBf o, MP_RGBf e, int method)
{
    if (method >= 37 && method <= 42)
    {
        const bool red = method == 37 || method == 41 || method == 42;
        const bool green = method == 38 || method == 40 || method == 42;
        const bool blue = method == 39 || method == 40 || method == 41;
        return {red ? e.r : o.r, green ? e.g : o.g, blue ? e.b : o.b};
    }
    if (method >= 50 && method <= 58) return Model(o, e, method - 50, MP_RGBToHSV, MP_HSVToRGB);
    if (method >= 60 && method <= 68) return Model(o, e, method - 60, MP_RGBToHSL, MP_HSLToRGB);
    // Method 0 and the gaps 48, 49 and 59 also end here or above it as a plain replacement by e.
    if (method < 1 || method > 47) return e;
    // These terms need the whole pixel, so they are computed once, before the channels are handled
    // separately.
    const float mo = Mean(o);
    const float me = Mean(e);
    const float co = Colourfulness(o, mo);
    return {Channel(o.r, e.r, method, mo, me, co), Channel(o.g, e.g, method, mo, me, co),
            Channel(o.b, e.b, method, mo, me, co)};
}

MP_RGBf MP_LayerMethodOpacity(MP_RGBf o, MP_RGBf e, int method, float opacity)
{
    if (method > 0) e = MP_LayerMethod(o, e, method);
    if (opacity < 1.0f)
    {
        const float k = 1.0f - opacity;
        e = {opacity * e.r + k * o.r, opacity * e.g + k * o.g, opacity * e.b + k * o.b};
    }
    // Clamping comes last, so the opacity mix still sees how far a method overshot.
    return {Clamp01(e.r), Clamp01(e.g), Clamp01(e.b)};
}
