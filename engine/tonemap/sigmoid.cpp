/*
 * Plugs two local tone mapping operators into the shared frame of frame.h. Each operator is a
 * struct that names its sums, turns them into a gained colour in Effect and picks a curve index;
 * MP_TMRowTask is instantiated on it for three variants. The entry points bundle those tasks into
 * a static effect and hand it to MP_TMRunHead. LumMeanGrad also depends on MP_TMEffectLUT, which
 * its own table task fills from the current strength.
 */
#include "engine/tonemap/sigmoid.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/tonemap/frame.h"

#include <cmath>

namespace
{
// The frame's sums and the signed one, positive where the pixel is brighter than its neighbours.
struct SignedSums : MP_TMSums
{
    float signedSum = 0.0f;
    explicit SignedSums(MP_TMVariant) {}
    void Add(float w, int l1, int d, int l0, std::size_t)
    {
        MP_TMSums::Add(w, l1, d);
        signedSum += w * static_cast<float>(l0 - l1);
    }
    // Dividing by the weight sum makes the result independent of kernel size and keeps its sign.
    float Signed() const { return signedSum * (1.0f / w) * static_cast<float>(MP_TM_INV65535); }
};

struct Sigmoid
{
    static constexpr bool kCentreFromColour = false;
    using Sums = SignedSums;
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float lum0, int l0, MP_TMVariant)
    {
        const float sp = g_TMTaskParams.strength;
        // The 0.001 keeps n at about 0.032 or more, so 1 / n stays finite for a black pixel.
        const float n = MP_Sqrt(c0b.r * c0b.r + c0b.g * c0b.g + c0b.b * c0b.b + 0.001f);
        const float l = MP_Log2Table[l0 & 0xFFFF];
        // A signed difference of 0.1 adds 1.6 to the exponent, as much as lowering l by 0.2. With
        // no difference and l = 0.5, a is 1.
        const float a =
            static_cast<float>(std::exp(static_cast<double>(16.0f * s.Signed() - (8.0f * l - 4.0f))));
        // Strength 0 gives k = 1 and leaves the colour as it was.
        const float k = lum0 * (a + 1.0f) * (1.0f / n + 1.0f) * sp * 0.5f + (1.0f - sp);
        return {k * c0b.r, k * c0b.g, k * c0b.b};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

struct LumMeanGrad
{
    static constexpr bool kCentreFromColour = false;
    using Sums = SignedSums;
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float, int, MP_TMVariant)
    {
        const float sp = g_TMTaskParams.strength;
        const float d = s.Signed();
        // The 0.01 limits this term to 100 where the mean is zero.
        float g = 1.0f / (s.Mean() + 0.01f);
        // The table is indexed by magnitude, so the sign is applied outside it: d = -0.25
        // subtracts entry 16383.
        if (d >= 0.0f)
            g += MP_TMEffectLUT[static_cast<int>(d * 65535.0f) & 0xFFFF];
        else
            g -= MP_TMEffectLUT[static_cast<int>(-d * 65535.0f) & 0xFFFF];
        const float k = (1.0f - sp) + sp * g;
        return {k * c0b.r, k * c0b.g, k * c0b.b};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

// The standard tables, then the signed powers V[i] = (i / 65535)^(1 - 0.5 s').
void MP_TaskTMlummeangradLUT(TaskFuncParams tfp)
{
    MP_TaskTMStandardLUT(tfp);
    // Strength 0 keeps the difference linear; strength 1 takes its square root, so 0.25 becomes
    // 0.5.
    const double e = 1.0 - static_cast<double>(g_TMTaskParams.strength) * 0.5;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_TMEffectLUT[i] = static_cast<float>(std::pow(static_cast<double>(MP_TMUnit(i)), e));
}

constexpr MP_TaskFunc MP_TaskTMsigmoidGeneral = MP_TMRowTask<Sigmoid, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMsigmoidFast = MP_TMRowTask<Sigmoid, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMsigmoid3x3 = MP_TMRowTask<Sigmoid, MP_TMVariant::Cross3x3>;
constexpr MP_TaskFunc MP_TaskTMlummeangradGeneral = MP_TMRowTask<LumMeanGrad, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMlummeangradFast = MP_TMRowTask<LumMeanGrad, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMlummeangrad3x3 = MP_TMRowTask<LumMeanGrad, MP_TMVariant::Cross3x3>;
} // namespace

int MP_calcPixelTMsigmoid(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    static const MP_TMEffect effect =
        MP_TMOperator(MP_TaskTMsigmoidGeneral, MP_TaskTMsigmoidFast, MP_TaskTMsigmoid3x3, false);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}

int MP_calcPixelTMlummeangrad(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int a, int b, Params* params)
{
    static const MP_TMEffect effect = MP_TMOperator(MP_TaskTMlummeangradGeneral, MP_TaskTMlummeangradFast,
                                                    MP_TaskTMlummeangrad3x3, false, MP_TaskTMlummeangradLUT);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}
