/*
 * Supplies four transfer laws to one shared bilateral row walk. Each law is a policy struct: its
 * Sums gathers the weighted neighbours one by one, Effect turns the finished sums and the centre
 * colour into a new colour, and CurveIndex gives the index for the intensity curve. MP_TMRowTask
 * is instantiated for each law in three variants, and each public head bundles its tasks and table
 * fillers into a static description that it passes to MP_TMRunHead. The laws read the strength,
 * and Diff also the source, from g_TMTaskParams, which must be set before the rows run.
 */
#include "engine/tonemap/mean.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/spline.h"
#include "engine/tonemap/frame.h"

#include <cmath>

namespace
{
float StrengthDiff(float s)
{
    return 0.99f * s + 0.01f;
}

// Fits MP_TMSums to the five-argument Add of the walk, for the laws that need nothing beyond the
// basic sums; the centre luminance and the pixel index are dropped.
struct PlainSums : MP_TMSums
{
    explicit PlainSums(MP_TMVariant) {}
    void Add(float w, int l1, int d, int, std::size_t) { MP_TMSums::Add(w, l1, d); }
};

// Replaces the centre's hue by that of the surround, which is why its sums also gather colour and
// not luminance alone.
struct Diff
{
    static constexpr bool kCentreFromColour = false;
    struct Sums : MP_TMSums
    {
        float r, g, b;
        // In sample units; the 3 x 3 walk includes the centre's own colour.
        explicit Sums(MP_TMVariant v) { r = g = b = v == MP_TMVariant::Cross3x3 ? 0.0f : 0.01f; }
        void Add(float w, int l1, int d, int, std::size_t index)
        {
            MP_TMSums::Add(w, l1, d);
            // index counts pixels, and a pixel is three samples.
            const std::uint16_t* c = g_TMTaskParams.source + 3 * index;
            r += w * static_cast<float>(c[0]);
            g += w * static_cast<float>(c[1]);
            b += w * static_cast<float>(c[2]);
        }
    };
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float lum0, int, MP_TMVariant)
    {
        // One factor both divides by the total weight and brings the sample sums down to 0..1.
        const float k = (1.0f / s.w) * static_cast<float>(MP_TM_INV65535);
        const MP_RGBf ca = {s.r * k, s.g * k, s.b * k};
        // The inverse fourth root of the channel product. A grey surround of 0.5 gives
        // 0.126^-0.25, about 1.68, so its channels become about 0.84. The 0.001 limits the factor
        // to about 5.6 when the surround is black.
        const float m = 1.0f / MP_Sqrt(MP_Sqrt(ca.r * ca.g * ca.b + 0.001f));
        const float sp = g_TMTaskParams.strength;
        // Equal to the strength where the centre is as bright as its surround. The remaining
        // share, 1 - sp, comes from the centre colour below.
        const float ratio = (lum0 + 0.001f) / (s.Mean() + 0.001f) * sp;
        return {ratio * (ca.r * m) + (1.0f - sp) * c0b.r, ratio * (ca.g * m) + (1.0f - sp) * c0b.g,
                ratio * (ca.b * m) + (1.0f - sp) * c0b.b};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

struct Log
{
    static constexpr bool kCentreFromColour = false;
    using Sums = PlainSums;
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float, int, MP_TMVariant v)
    {
        // Both forms yield a table index in sample units: the general walk scales its 0..1 mean
        // up, the other two divide the luminance sum by the weight. The mask below keeps the index
        // within the 65536 entries.
        const int i = v == MP_TMVariant::General ? static_cast<int>(s.Mean() * 65535.0f)
                                                 : static_cast<int>(s.wl * (1.0f / s.w));
        const float g = MP_TMEffectLUT[i & 0xFFFF];
        return {c0b.r * g, c0b.g * g, c0b.b * g};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

// Subtracts a signed detail term from the mean before forming the ratio, so that the sign of local
// differences counts and not just their size.
struct Lin
{
    static constexpr bool kCentreFromColour = false;
    struct Sums : MP_TMSums
    {
        float root = 0.0f; // signed: negative where the neighbour is brighter
        explicit Sums(MP_TMVariant) {}
        void Add(float w, int l1, int d, int l0, std::size_t)
        {
            MP_TMSums::Add(w, l1, d);
            // d carries no sign, so the order of l0 and l1 restores it on the next line.
            const float q = w * MP_TMSqrtLUT[d];
            root += l0 < l1 ? -q : q;
        }
    };
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float lum0, int, MP_TMVariant)
    {
        const float lumdet = s.root / s.w;
        // A centre brighter than its neighbours has a positive lumdet, which lowers m and so
        // raises the gain below; the clamp keeps m + 1 within 1..2.
        const float m = MP_ClampF(s.Mean() - lumdet, 0.0f, 1.0f);
        // The length of the colour vector; the 0.001 keeps it above zero for black.
        const float n = MP_Sqrt(c0b.r * c0b.r + c0b.g * c0b.g + c0b.b * c0b.b + 0.001f);
        const float sp = g_TMTaskParams.strength;
        // For a grey of 0.5 with lum0 = m = 0.5 and strength 1, n is about 0.867 and k about 1.15.
        // All channels share k, so their ratios are kept.
        const float k = sp * (lum0 + 1.0f) / (n * (m + 1.0f)) + (1.0f - sp);
        return {c0b.r * k, c0b.g * k, c0b.b * k};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

struct Exp
{
    static constexpr bool kCentreFromColour = false;
    using Sums = PlainSums;
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float lum0, int, MP_TMVariant)
    {
        // At strength 0 the exponent 1.5 * v is 0 and the gain 1. At strength 1, lum0 = 0.25 and a
        // mean of 0.5 give (1.249 * 0.75 / 0.5)^1.4985, about 2.56.
        const float v = g_TMTaskParams.strength * 0.999f;
        const float lumsum = s.Mean();
        float f = 1.0f;
        // A mean of zero keeps the gain at 1 instead of dividing by it.
        if (lumsum > 0.0f)
            f = static_cast<float>(std::pow(static_cast<double>((lum0 + v) * 0.75f / lumsum), 1.5 * v));
        return {c0b.r * f, c0b.g * f, c0b.b * f};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

// Weights fall with the reciprocal of the luminance difference: 1000 for no difference, about 1
// for the full range. The 0.001 keeps entry 0 finite.
void MP_TaskTMmeandiffRangeLUT(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_TMRangeLUT[i] = 1.0f / (MP_TMUnit(i) + 0.001f);
}

void MP_TaskTMmeandiffSplineLUT(TaskFuncParams tfp)
{
    MP_TMFillCurve(tfp.y_start, tfp.y_end, MP_TMIntensityLUT, tfp.params);
}

// The standard tables, then the log-mean gains G[i] = b / L[i]^v with b = L[v]^v, v = 0.999 s'.
void MP_TaskTMmeanlogLUT(TaskFuncParams tfp)
{
    MP_TaskTMStandardLUT(tfp);
    const float v = g_TMTaskParams.strength * 0.999f;
    // b is the divisor that the loop uses for entry trunc(65535 v), so the gain is 1 for a
    // surround of that brightness and larger for darker ones, as the logarithm rises. Strength 0.5
    // gives v = 0.4995 and entry 32734.
    const double b = std::pow(static_cast<double>(MP_Log2Table[static_cast<int>(v * 65535.0f) & 0xFFFF]), v);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_TMEffectLUT[i] = static_cast<float>(b / std::pow(static_cast<double>(MP_Log2Table[i]), v));
}

constexpr MP_TaskFunc MP_TaskTMmeandiffGeneral = MP_TMRowTask<Diff, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMmeandiffFast = MP_TMRowTask<Diff, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMmeandiff3x3 = MP_TMRowTask<Diff, MP_TMVariant::Cross3x3>;
constexpr MP_TaskFunc MP_TaskTMmeanlogGeneral = MP_TMRowTask<Log, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMmeanlogFast = MP_TMRowTask<Log, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMmeanlog3x3 = MP_TMRowTask<Log, MP_TMVariant::Cross3x3>;
constexpr MP_TaskFunc MP_TaskTMmeanlinGeneral = MP_TMRowTask<Lin, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMmeanlinFast = MP_TMRowTask<Lin, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMmeanlin3x3 = MP_TMRowTask<Lin, MP_TMVariant::Cross3x3>;
constexpr MP_TaskFunc MP_TaskTMmeanexpGeneral = MP_TMRowTask<Exp, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMmeanexpFast = MP_TMRowTask<Exp, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMmeanexp3x3 = MP_TMRowTask<Exp, MP_TMVariant::Cross3x3>;
} // namespace

int MP_calcPixelTMmeandiff(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int a, int b, Params* params)
{
    // Written out in full because this law brings its own strength mapping, range table and curve
    // filler; the other three go through MP_TMOperator.
    static const MP_TMEffect effect = {
        MP_TaskTMmeandiffGeneral,  MP_TaskTMmeandiffFast,      MP_TaskTMmeandiff3x3, StrengthDiff, false,
        MP_TaskTMmeandiffRangeLUT, MP_TaskTMmeandiffSplineLUT, MP_TMScratch::Result};
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}

int MP_calcPixelTMmeanlog(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    // Passes its own table task, since Log::Effect reads gains from MP_TMEffectLUT that must exist
    // before the rows run.
    static const MP_TMEffect effect = MP_TMOperator(MP_TaskTMmeanlogGeneral, MP_TaskTMmeanlogFast,
                                                    MP_TaskTMmeanlog3x3, true, MP_TaskTMmeanlogLUT);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}

int MP_calcPixelTMmeanlin(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    static const MP_TMEffect effect =
        MP_TMOperator(MP_TaskTMmeanlinGeneral, MP_TaskTMmeanlinFast, MP_TaskTMmeanlin3x3, true);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}

int MP_calcPixelTMmeanexp(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    static const MP_TMEffect effect =
        MP_TMOperator(MP_TaskTMmeanexpGeneral, MP_TaskTMmeanexpFast, MP_TaskTMmeanexp3x3, true);
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}
