#include "engine/core/layer.h"

#include "engine/core/math.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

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

// std::fmax and std::fmin as the C library gives them (a NaN argument yields the other one, a tie of
// +0 and -0 the second), written as selects so that the loops of their methods vectorise.
float Max(float a, float b)
{
    return a > b ? a : (b == b ? b : a);
}

float Min(float a, float b)
{
    return a < b ? a : (b == b ? b : a);
}

float Mean(MP_RGBf c)
{
    return (c.r + c.g + c.b) * 0.333f;
}

float Colourfulness(MP_RGBf o, float mo)
{
    return (std::fabs(mo - o.r) + std::fabs(mo - o.g) + std::fabs(mo - o.b)) * 0.333f;
}

// Two-sided rules compute both sides and select one: a branch would keep the loop from vectorising.
float VividLight(float o, float e)
{
    const float low = 1.0f - (1.0f - e) / (2.0f * o + kEps);
    const float high = e / (2.0f * (1.0f - o) + kEps);
    return o <= 0.5f ? low : high;
}

// The per-channel rules of methods 1..36 and 43..47; `mo`, `me` and `co` are the shared terms.
// The method is a template argument, so each method's loop holds its own rule and nothing else.
template <int M> [[gnu::always_inline]] inline float Channel(float o, float e, float mo, float me, float co)
{
    switch (M)
    {
    // Lighten and darken give the base on a tie of +0 and -0.
    case 1:
        return Max(e, o);
    case 2:
        return Min(e, o);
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
    {
        const float low = o * o / (e + kEps);
        const float high = e * e / (o + kEps);
        return o <= e ? low : high;
    }
    case 12:
    {
        // A negative effect value would give the square root of a negative number.
        const float ep = Max(e, 0.0f);
        const float low = ep - ep * ep;
        const float high = std::sqrt(ep) - ep;
        return (2.0f * o - 1.0f) * (o <= 0.5f ? low : high) + ep;
    }
    case 13:
    {
        const float low = 2.0f * o * e;
        const float high = 1.0f - 2.0f * (1.0f - o) * (1.0f - e);
        return o <= 0.5f ? low : high;
    }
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
        if (e < 2.0f * o - 1.0f) return 2.0f * o - 1.0f;
        if (e > 2.0f * o) return 2.0f * o;
        return e;
    case 21:
        return VividLight(o, e) >= 0.5f ? 1.0f : 0.0f;
    case 22:
        return e * e / (1.0f - o + kEps);
    case 23:
        return o * o / (Max(0.0f, 1.0f - e) + kEps);
    case 24:
        return Min(o, e) - Max(o, e) + 1.0f;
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
    {
        const float low = 2.0f * o * e;
        const float high = 1.0f - 2.0f * (1.0f - o) * (1.0f - e);
        return me < 0.5f ? low : high;
    }
    case 31:
        return o + e * (1.0f - e);
    case 32:
        return o + (e - o) * (1.0f - mo);
    case 33:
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
        return Min(o + e, 1.0f);
    case 46:
        return Min(o + e * (1.0f - mo), 1.0f);
    case 47:
        return Min(e + std::fabs(e - o), 1.0f);
    default:
        return e;
    }
}

// Methods 50..58 (HSV) and 60..68 (HSL): `V` 0..8 picks the combination.
template <int V, bool HSL> MP_RGBf Model(MP_RGBf o, MP_RGBf e)
{
    constexpr auto to = HSL ? MP_RGBToHSL : MP_RGBToHSV;
    constexpr auto from = HSL ? MP_HSLToRGB : MP_HSVToRGB;
    float he, se, ve, ho, so, vo;
    to(e.r, e.g, e.b, &he, &se, &ve);
    to(o.r, o.g, o.b, &ho, &so, &vo);
    float h = ho, s = so, v = vo;
    switch (V)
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
        v = Min(ve, vo);
        break;
    case 6:
        v = Max(ve, vo);
        break;
    case 7:
        s = Min(se, so);
        break;
    case 8:
        s = Max(se, so);
        break;
    }
    MP_RGBf out;
    from(h, s, v, &out.r, &out.g, &out.b);
    return out;
}

// Method M without opacity; every number outside the methods gives the effect colour.
template <int M> [[gnu::always_inline]] inline MP_RGBf Method(MP_RGBf o, MP_RGBf e)
{
    if constexpr (M >= 37 && M <= 42)
    {
        constexpr bool red = M == 37 || M == 41 || M == 42;
        constexpr bool green = M == 38 || M == 40 || M == 42;
        constexpr bool blue = M == 39 || M == 40 || M == 41;
        return {red ? e.r : o.r, green ? e.g : o.g, blue ? e.b : o.b};
    }
    else if constexpr (M >= 50 && M <= 58)
        return Model<M - 50, false>(o, e);
    else if constexpr (M >= 60 && M <= 68)
        return Model<M - 60, true>(o, e);
    else if constexpr (M >= 1 && M <= 47)
    {
        const float mo = Mean(o);
        const float me = Mean(e);
        const float co = Colourfulness(o, mo);
        return {Channel<M>(o.r, e.r, mo, me, co), Channel<M>(o.g, e.g, mo, me, co),
                Channel<M>(o.b, e.b, mo, me, co)};
    }
    else
        return e;
}

// The opacity step (a mix towards the base when Mix) and the clamp of every method.
template <bool Mix> MP_RGBf OpacityAndClamp(MP_RGBf o, MP_RGBf e, float opacity)
{
    if constexpr (Mix)
    {
        const float k = 1.0f - opacity;
        e = {opacity * e.r + k * o.r, opacity * e.g + k * o.g, opacity * e.b + k * o.b};
    }
    return {Clamp01(e.r), Clamp01(e.g), Clamp01(e.b)};
}

template <int M, bool Mix>
void BlendBlock(const MP_LayerBlock& __restrict o, MP_LayerBlock& __restrict e, int n, float opacity)
{
    for (int i = 0; i < n; ++i)
    {
        const MP_RGBf b{o.r[i], o.g[i], o.b[i]};
        const MP_RGBf c = OpacityAndClamp<Mix>(b, Method<M>(b, {e.r[i], e.g[i], e.b[i]}), opacity);
        e.r[i] = c.r;
        e.g[i] = c.g;
        e.b[i] = c.b;
    }
}

template <int M> void BlendBlockOf(const MP_LayerBlock& o, MP_LayerBlock& e, int n, float opacity)
{
    // The opacity test hoisted out of the loop; a NaN opacity mixes nothing, as per pixel.
    if (opacity < 1.0f)
        BlendBlock<M, true>(o, e, n, opacity);
    else
        BlendBlock<M, false>(o, e, n, opacity);
}

// Every number from 0 to the last method; the gaps and 0 are the plain effect colour.
constexpr int kMethodCount = 69;

template <std::size_t... I> constexpr auto MethodTable(std::index_sequence<I...>)
{
    return std::array<MP_RGBf (*)(MP_RGBf, MP_RGBf), sizeof...(I)>{Method<static_cast<int>(I)>...};
}
template <std::size_t... I> constexpr auto BlockTable(std::index_sequence<I...>)
{
    return std::array<MP_LayerBlockFunc, sizeof...(I)>{BlendBlockOf<static_cast<int>(I)>...};
}
constexpr auto kMethods = MethodTable(std::make_index_sequence<kMethodCount>());
constexpr auto kBlocks = BlockTable(std::make_index_sequence<kMethodCount>());
} // namespace

MP_RGBf MP_LayerMethod(MP_RGBf o, MP_RGBf e, int method)
{
    return method >= 0 && method < kMethodCount ? kMethods[method](o, e) : e;
}

MP_RGBf MP_LayerMethodOpacity(MP_RGBf o, MP_RGBf e, int method, float opacity)
{
    if (method > 0) e = MP_LayerMethod(o, e, method);
    return opacity < 1.0f ? OpacityAndClamp<true>(o, e, opacity) : OpacityAndClamp<false>(o, e, opacity);
}

MP_LayerBlockFunc MP_LayerBlockFunction(int method)
{
    return kBlocks[method >= 0 && method < kMethodCount ? method : 0];
}
