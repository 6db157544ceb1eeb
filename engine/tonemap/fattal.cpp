/*
 * Scales each pixel's colour by a factor drawn from the mean and contrast of its surrounding
 * luminance. MP_TMRowTask does the walk over the rows and calls Formula for the sums and the
 * effect; MP_TMRunHead receives the three row tasks in one effect table.
 */
#include "engine/tonemap/fattal.h"

#include "engine/tonemap/frame.h"

#include <cmath>

namespace
{
// (1 - s) + s * o with o = (lumsum / s)^(lumdist + 0.05) * s / lumsum.
MP_RGBf Attenuate(MP_RGBf c0b, float lumsum, float lumdist, float s)
{
    float a = 1.0f - s;
    // A mean of 0 would divide by zero, so the factor stays at 1 - s there.
    if (lumsum > 0.0f)
    {
        const float o =
            static_cast<float>(std::pow(static_cast<double>(lumsum * (1.0f / s)), lumdist + 0.05)) *
            (s / lumsum);
        // With s = 0.5, lumsum = 0.125 and lumdist = 0.45, o is 0.25^0.5 * 4 = 2 and the factor is
        // 1.5.
        a = s * o + (1.0f - s);
    }
    return {a * c0b.r, a * c0b.g, a * c0b.b};
}

// The same factor written as (1 - s) + s * (lumsum / s)^(lumdist - 0.95).
MP_RGBf Attenuate3x3(MP_RGBf c0b, float lumsum, float lumdist, float s)
{
    float a = 1.0f - s;
    if (lumsum > 0.0f) a += s * static_cast<float>(std::pow(static_cast<double>(lumsum / s), lumdist - 0.95));
    return {a * c0b.r, a * c0b.g, a * c0b.b};
}

// The general and fast variants take the centre luminance in float from the pixel's colour.
struct Formula
{
    static constexpr bool kCentreFromColour = true;
    struct Sums : MP_TMSums
    {
        explicit Sums(MP_TMVariant) {}
        // The row task passes two more arguments than these sums need; they are ignored.
        void Add(float w, int l1, int d, int, std::size_t) { MP_TMSums::Add(w, l1, d); }
    };
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float, int, MP_TMVariant v)
    {
        // Read from shared task state, so it must be set before the row tasks start.
        const float strength = g_TMTaskParams.strength;
        return v == MP_TMVariant::Cross3x3 ? Attenuate3x3(c0b, s.Mean(), s.Contrast(), strength)
                                           : Attenuate(c0b, s.Mean(), s.Contrast(), strength);
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

constexpr MP_TaskFunc MP_TaskTMfattalGeneral = MP_TMRowTask<Formula, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMfattalFast = MP_TMRowTask<Formula, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMfattal3x3 = MP_TMRowTask<Formula, MP_TMVariant::Cross3x3>;
} // namespace

int MP_calcPixelTMfattal(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int a, int b, Params* params)
{
    static const MP_TMEffect effect = {MP_TaskTMfattalGeneral, MP_TaskTMfattalFast, MP_TaskTMfattal3x3,
                                       MP_TMStrength, false};
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}
