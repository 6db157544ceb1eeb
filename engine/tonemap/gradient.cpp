/*
 * Turns three local tone mapping formulas into complete operators. Each formula is a stateless
 * type that the row task template takes as a parameter: its Sums collects the neighbours, Effect
 * makes the new colour from them and the centre pixel, and CurveIndex picks the intensity entry.
 * The public functions bundle the general, fast and 3x3 tasks of one formula and hand them to
 * MP_TMRunHead. The formulas read the strength from the global g_TMTaskParams, so it has to be set
 * before a row task runs.
 */
#include "engine/tonemap/gradient.h"

#include "engine/core/math.h"
#include "engine/tonemap/frame.h"

#include <cmath>

namespace
{
// Adapts the common sums to the argument list of the row task; the variant and the last two
// arguments of Add play no part in these formulas.
struct PlainSums : MP_TMSums
{
    explicit PlainSums(MP_TMVariant) {}
    void Add(float w, int l1, int d, int, std::size_t) { MP_TMSums::Add(w, l1, d); }
};

float Norm(MP_RGBf c)
{
    // The 0.001 under the root keeps the result above 0.03, so Gradlum can divide by it for a
    // black pixel.
    return MP_Sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f);
}

struct Intense
{
    static constexpr bool kCentreFromColour = false;
    using Sums = PlainSums;
    static MP_RGBf Effect(const Sums&, MP_RGBf c0b, float lum0, int, MP_TMVariant)
    {
        // Zero luminance gives q = 0 instead of a division by zero, and black stays black. With
        // strength 1 and lum0 0.5, q is 1.5 and the exponent 1, so a channel of 0.5 becomes 0.75.
        const float q = lum0 > 0.0f ? (0.4f * g_TMTaskParams.strength + 0.1f) / lum0 * 1.5f : 0.0f;
        const double e = 1.5f - lum0;
        const auto ch = [q, e](float c)
        { return static_cast<float>(std::pow(static_cast<double>(c * q), e)); };
        return {ch(c0b.r), ch(c0b.g), ch(c0b.b)};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

struct Gradlum
{
    static constexpr bool kCentreFromColour = false;
    using Sums = PlainSums;
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float lum0, int, MP_TMVariant)
    {
        // Held at 0.99 for full strength, so a hundredth of the unscaled colour remains in the
        // gain.
        const float t = 0.99f * g_TMTaskParams.strength;
        const float v = s.Mean() * s.Contrast() / (lum0 + 0.01f);
        // Once multiplied by the colour, the first term is v times its near-unit direction and the
        // second is the brightened colour weighted by 1 - v.
        const float k = v / Norm(c0b) + ((1.0f - t) + 0.75f * t / (lum0 + 0.01f)) * (1.0f - v);
        return {k * c0b.r, k * c0b.g, k * c0b.b};
    }
    // The general and fast tasks index the curve by the float luminance, like Fattal's.
    static int CurveIndex(int l0, float lum0, MP_TMVariant v)
    {
        // The mask keeps the index within 0..65535; the 3x3 task uses the integer level as it
        // comes.
        return v == MP_TMVariant::Cross3x3 ? l0 : static_cast<int>(lum0 * 65535.0f) & 0xFFFF;
    }
};

struct ConstGradlum
{
    static constexpr bool kCentreFromColour = false;
    using Sums = PlainSums;
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float, int, MP_TMVariant)
    {
        const float sp = g_TMTaskParams.strength;
        // The fourth root makes small contrasts count: 0.0001 already gives p = 0.1. At strength 1
        // and mean 0.24, contrast 0 gives a gain of 3 and contrast 1 gives 1.
        const float p = MP_Sqrt(MP_Sqrt(s.Contrast()));
        const float k = (1.0f - sp) + sp * (p + (1.0f - p) * 0.75f / (s.Mean() + 0.01f));
        return {k * c0b.r, k * c0b.g, k * c0b.b};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

constexpr MP_TaskFunc MP_TaskTMintenseGeneral = MP_TMRowTask<Intense, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMintenseFast = MP_TMRowTask<Intense, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMintense3x3 = MP_TMRowTask<Intense, MP_TMVariant::Cross3x3>;
constexpr MP_TaskFunc MP_TaskTMgradlumGeneral = MP_TMRowTask<Gradlum, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMgradlumFast = MP_TMRowTask<Gradlum, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMgradlum3x3 = MP_TMRowTask<Gradlum, MP_TMVariant::Cross3x3>;
constexpr MP_TaskFunc MP_TaskTMconstgradlumGeneral = MP_TMRowTask<ConstGradlum, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMconstgradlumFast = MP_TMRowTask<ConstGradlum, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMconstgradlum3x3 = MP_TMRowTask<ConstGradlum, MP_TMVariant::Cross3x3>;

} // namespace

int MP_calcPixelTMintense(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    // Built on the first call and reused; it depends on no argument, so one record serves every
    // picture.
    static const MP_TMEffect effect =
        MP_TMOperator(MP_TaskTMintenseGeneral, MP_TaskTMintenseFast, MP_TaskTMintense3x3, false);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}

int MP_calcPixelTMgradlum(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    static const MP_TMEffect effect =
        MP_TMOperator(MP_TaskTMgradlumGeneral, MP_TaskTMgradlumFast, MP_TaskTMgradlum3x3, false);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}

int MP_calcPixelTMconstgradlum(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int a, int b, Params* params)
{
    static const MP_TMEffect effect = MP_TMOperator(MP_TaskTMconstgradlumGeneral, MP_TaskTMconstgradlumFast,
                                                    MP_TaskTMconstgradlum3x3, false);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}
