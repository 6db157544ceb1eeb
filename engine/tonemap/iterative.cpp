/*
 * Tone-maps a picture in N weak passes instead of one strong one. Each pass runs a core step,
 * which scales colours by a gain table indexed with the local mean, and then a soft detail or soft
 * contrast step, all on a private work picture. Afterwards the work picture is mixed with the
 * source through the caller's intensity curve, and only then blended or copied to the destination.
 * Tasks receive their inputs through globals such as g_TMTaskParams, g_intensity and the lookup
 * tables, so these must be filled before the bands start and one run must finish before another
 * begins.
 */
#include "engine/tonemap/iterative.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/smooth/soft.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
float CoreStrength(float s)
{
    // Maps 0..1 to 0.001..1: the gain table divides by the strength, which therefore must not be
    // zero.
    return 0.999f * s + 0.001f;
}

struct CoreFormula
{
    static constexpr bool kCentreFromColour = true;
    struct Sums : MP_TMSums
    {
        explicit Sums(MP_TMVariant) {}
        void Add(float w, int l1, int d, int, std::size_t) { MP_TMSums::Add(w, l1, d); }
    };
    static MP_RGBf Effect(const Sums& s, MP_RGBf c0b, float, int, MP_TMVariant)
    {
        // The gain depends on the neighbourhood's mean and not on the pixel itself, so pixels with
        // equal surroundings are scaled alike and keep their differences. A mean of 0.5 reads
        // entry 32767.
        const float g = MP_TMEffectLUT[static_cast<int>(s.Mean() * 65535.0f) & 0xFFFF];
        return {g * c0b.r, g * c0b.g, g * c0b.b};
    }
    static int CurveIndex(int l0, float, MP_TMVariant) { return l0; }
};

// Range and intensity tables, and the gain G[i] = (x / s')^(1/16) s'^2 / x + (1 - s'), G[0] = 1 - s'.
void MP_TaskTMIterCoreLUT(TaskFuncParams tfp)
{
    const double s = g_TMTaskParams.strength;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        MP_TMRangeLUT[i] = 1.0f / (MP_TMUnit(i) + 0.001f);
        const double x = i / 65535.0;
        // The same as s * (x / s)^(-15/16) + 1 - s: the gain is 1 where x equals s, larger for
        // darker means and smaller for brighter ones. Entry 0 is set apart because x is a divisor.
        MP_TMEffectLUT[i] =
            static_cast<float>(i == 0 ? 1.0 - s : std::pow(x / s, 1.0 / 16.0) * s * s / x + (1.0 - s));
    }
    MP_TMFillCurve(tfp.y_start, tfp.y_end, MP_TMIntensityLUT, tfp.params);
}

constexpr MP_TaskFunc MP_TaskTMIterCoreGeneral = MP_TMRowTask<CoreFormula, MP_TMVariant::General>;
constexpr MP_TaskFunc MP_TaskTMIterCoreFast = MP_TMRowTask<CoreFormula, MP_TMVariant::Fast>;
constexpr MP_TaskFunc MP_TaskTMIterCore3x3 = MP_TMRowTask<CoreFormula, MP_TMVariant::Cross3x3>;

// The soft steps the passes call. They are read anew in each pass and have no lock, so exchange
// them only between runs.
MP_SoftIterStep g_softDetail = MP_SoftDetailIter;
MP_SoftIterStep g_softContrast = MP_SoftContrastIter;

// A null step puts the built-in one back. The returned previous step lets a caller restore what it
// replaced.
MP_SoftIterStep Install(MP_SoftIterStep& slot, MP_SoftIterStep step, MP_SoftIterStep standIn)
{
    const MP_SoftIterStep previous = slot;
    slot = step ? step : standIn;
    return previous;
}

// Inputs of TaskIntensityBlend, shared by all bands. The picture pointers are borrowed, and the
// weights are integers on a scale of 2^14.
struct IntensityBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* work;
    int kr, kg, kb;
};
IntensityBlock g_intensity;

void TaskCurveTable(TaskFuncParams tfp)
{
    MP_TMFillCurve(tfp.y_start, tfp.y_end, MP_CurveLUT, tfp.params);
}

void TaskIntensityBlend(TaskFuncParams tfp)
{
    const IntensityBlock& b = g_intensity;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const std::uint16_t* c = b.source + i;
        // The curve is indexed by the luminance of the source, not of the processed picture.
        // Weights scaled by 16383 that add up to 1 at most keep the sum within int and the index
        // below 65536.
        const int index = ((b.kr * c[0] + b.kg * c[1] + b.kb * c[2]) >> 14) & 0xFFFF;
        const int h = static_cast<int>(MP_CurveLUT[index] * 16384.0f);
        for (int k = 0; k < 3; ++k)
        {
            // Work and source are mixed in 1/16384 steps: a curve value of 0.5 gives h = 8192, so
            // work 40000 over source 20000 becomes 30000. The clamp matters when the curve leaves
            // 0..1, where the mix can overshoot the 16-bit range.
            const int v = (h * b.work[i + k] + (16384 - h) * c[k]) >> 14;
            b.work[i + k] = static_cast<std::uint16_t>(std::clamp(v, 0, 65535));
        }
    }
}

// Writes six evenly spaced points, x at even and y at odd positions: y[3] lands in block[7] beside
// x = 0.6 in block[6].
void SetCurve(float* block, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i)
    {
        block[2 * i] = 0.2f * static_cast<float>(i);
        block[2 * i + 1] = y[i];
    }
}

} // namespace

int MP_IterativeTMCore(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                       int b, Params* params, std::uint16_t* luminance, std::uint16_t* prefilter)
{
    static const MP_TMEffect effect = {MP_TaskTMIterCoreGeneral,
                                       MP_TaskTMIterCoreFast,
                                       MP_TaskTMIterCore3x3,
                                       CoreStrength,
                                       false,
                                       MP_TaskTMIterCoreLUT,
                                       nullptr,
                                       MP_TMScratch::Prefilter};
    // The planes remain the caller's, so the passes can use the same two buffers again and again.
    const MP_TMBuffers lent = {luminance, prefilter};
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params, &lent);
}

MP_SoftIterStep MP_SetSoftDetailIter(MP_SoftIterStep step)
{
    return Install(g_softDetail, step, MP_SoftDetailIter);
}

MP_SoftIterStep MP_SetSoftContrastIter(MP_SoftIterStep step)
{
    return Install(g_softContrast, step, MP_SoftContrastIter);
}

void MP_IterativeTMIntensityBlend(int width, int height, const std::uint16_t* source, std::uint16_t* work,
                                  const Params* params)
{
    // A curve at 1 in all six points would give the work picture full weight everywhere, so the
    // table and the pass over the pixels are skipped. Only the y values are looked at.
    bool flat = true;
    for (int i = 0; i < 6; ++i)
        flat = flat && params->p[5][2 * i + 1] > 0.999f;
    if (flat) return;
    TaskFuncParams tfp;
    tfp.params = const_cast<Params*>(params);
    // The table has to be complete before the bands below read it.
    MP_RunStripes(TaskCurveTable, tfp, 0, 65536);
    g_intensity = {width,
                   source,
                   work,
                   static_cast<int>(params->lumr * 16383.0f),
                   static_cast<int>(params->lumg * 16383.0f),
                   static_cast<int>(params->lumb * 16383.0f)};
    MP_RunBands(TaskIntensityBlend, tfp, height, 0);
}

// Gets the effect picture in task_data and replaces it by a block describing the whole blend. Both
// tfp and the block are local to the call, so bands running side by side do not disturb each
// other.
void MP_TaskBlendWithLocalWeightsCross(TaskFuncParams tfp)
{
    const TMTaskParams& t = g_TMTaskParams;
    MP_BlendEffectBlock block;
    block.width = t.width;
    block.height = t.height;
    block.source = t.source;
    block.effect = static_cast<const std::uint16_t*>(tfp.task_data);
    block.dest = t.dest;
    block.layertype = t.layertype;
    block.layeropa = t.layeropa;
    block.geometryBlock = 7;
    tfp.task_data = &block;
    MP_TaskBlendWithLocalWeights(tfp);
}

int MP_IterativeToneMapping(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int a, int b, Params* params, bool brilliance)
{
    const float strength = 0.99f * params->p[1][0] + 0.01f;
    const int layertype = static_cast<int>(params->p[6][0]);
    const float layeropa = static_cast<float>(params->p[6][1] * 0.01);
    int N = 4;
    float R = 3.0f, X = 1.0f, unused[10];
    MP_GetIterativeTMSettings(&N, &R, &X, &unused[0], &unused[1], &unused[2], &unused[3], &unused[4],
                              &unused[5], &unused[6], &unused[7], &unused[8], &unused[9]);
    // An empty picture counts as done, before anything is allocated.
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (N < 1) N = 1;

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Three 16-bit samples make 6 bytes per pixel, and the luminance plane needs 2. Working here
    // leaves the source intact for the final mixes, even when it is also the destination.
    auto* work = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
    auto* luminance = static_cast<std::uint16_t*>(std::malloc(pixels * 2));
    auto* prefilter = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
    auto* scratch = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
    auto copy = std::unique_ptr<Params>(new (std::nothrow) Params);
    const auto release = [&]()
    {
        std::free(work);
        std::free(luminance);
        std::free(prefilter);
        std::free(scratch);
    };
    if (!work || !luminance || !prefilter || !scratch || !copy)
    {
        release();
        return MP_OUTOFMEMORY;
    }

    const MP_KeptProgressRange kept;
    // Every pass reports two equal steps, core and soft, so four passes split the caller's span
    // into eighths.
    const float step = kept.span / static_cast<float>(2 * N);
    g_OperationProgressSpan = step;
    const float A = static_cast<float>(N) * 0.25f;
    // More passes make each one weaker. Without brilliance, N = 4 gives A = 1 and B = 0.4, N = 8
    // gives 0.2, and N = 1 would give 1.6 and is held at 1.
    const float B = std::min(1.0f, (brilliance ? 0.25f : 0.4f) / A);
    int result = MP_SUCCESS;
    for (int u = 0; u < N && result == MP_SUCCESS; ++u)
    {
        *copy = *params;
        // The copy is refreshed in each pass because the soft step's settings below overwrite
        // blocks that the core step needs with the caller's values.
        Params* c = copy.get();
        SetCurve(c->p[5], {B, B, B, B, B, B});
        // Full opacity and no local adjustments within the passes: the caller's layer and
        // adjustments are applied once, after the loop, and would otherwise add up N times.
        c->p[6][0] = 0.0f;
        c->p[6][1] = 100.0f;
        std::fill(std::begin(c->p[7]), std::end(c->p[7]), 0.0f);
        result =
            MP_IterativeTMCore(width, height, u == 0 ? source : work, work, a, b, c, luminance, prefilter);
        g_OperationProgressStart += step;
        if (result != MP_SUCCESS) break;

        // The radius grows from pass to pass and reaches R in the last. With N = 4, R = 3 and X =
        // 1 it runs 0.75, 1.5, 2.25, 3.
        c->p[0][0] = R * static_cast<float>(std::pow(static_cast<double>(u + 1) / N, static_cast<double>(X)));
        c->p[3][0] = 0.0f;
        c->p[3][1] = 100.0f;
        std::fill(std::begin(c->p[4]), std::end(c->p[4]), 0.0f);
        if (brilliance)
        {
            // Brilliance goes down from 0.5 and the detail branch goes up from it, each by a share
            // that shrinks with the number of passes. At strength 1 and N = 4 the values are 0.4
            // and 1.0; the inner min keeps them within 0..1.
            c->p[1][0] = 0.5f - std::min(0.5f, 0.1f * strength / A);
            SetCurve(c->p[2], {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            result = g_softContrast(width, height, work, work, a, b, c, luminance, prefilter, scratch);
        }
        else
        {
            c->p[1][0] = 0.5f + std::min(0.5f, 0.5f * strength / A);
            SetCurve(c->p[2], {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
            result = g_softDetail(width, height, work, work, a, b, c, luminance, prefilter, scratch);
        }
        g_OperationProgressStart += step;
    }
    if (result == MP_SUCCESS)
    {
        // Takes the caller's params and not the pass copy, whose block 5 holds the flat curve B.
        MP_IterativeTMIntensityBlend(width, height, source, work, params);
        // A stopped pass leaves W incomplete: it never reaches the picture.
        result = MP_RunResult();
    }
    if (result == MP_SUCCESS)
    {
        // Block 7 is the one the blend task names as its geometry block, so its sets are prepared
        // before the bands start.
        MP_PrepareGeometrySets(width, height, 7, params);
        if (MP_NeedsEffectBlend(layertype, layeropa, params))
        {
            // Only the fields that the cross task reads are set; the rest of the global keeps its
            // earlier contents.
            TMTaskParams& t = g_TMTaskParams;
            t.width = width;
            t.height = height;
            t.source = source;
            t.dest = destination;
            t.layertype = layertype;
            t.layeropa = layeropa;
            TaskFuncParams tfp;
            tfp.params = params;
            tfp.task_data = work;
            MP_RunBands(MP_TaskBlendWithLocalWeightsCross, tfp, height, 0);
            result = MP_RunResult();
        }
        else
            std::memcpy(destination, work, pixels * 6);
    }
    // Success, failure and abort after the allocations all come through here; the parameter copy
    // frees itself.
    release();
    return result;
}

int MP_calcPixelTMitercontrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int a, int b, Params* params)
{
    return MP_IterativeToneMapping(width, height, source, destination, a, b, params, false);
}

int MP_calcPixelTMiterbrillance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int a, int b, Params* params)
{
    return MP_IterativeToneMapping(width, height, source, destination, a, b, params, true);
}
