/*
 * Works on each pixel alone, without reading its neighbours. The entry point turns two sliders
 * into a strength, an iteration count and a tone exponent and puts them in the run's context. The
 * table tasks then fill the shared tone and curve tables, and only after that do the row tasks
 * start, since the colour formula looks up both. The generic and fast rows share that one formula.
 */
#include "engine/smooth/balancechroma.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>

namespace
{
// k[0] the tone exponent t, k[1] its normaliser 1 / ln(2)^t (as the log-power table reads them),
// k[2] the strength s, k[3] the iterations n.
struct Balance
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf c0, const std::uint16_t*)
    {
        const Params& p = *c.params;
        const float s = c.k[2];
        const int n = static_cast<int>(c.k[3]);
        const float lum0 = p.lumg * c0.g + p.lumr * c0.r + p.lumb * c0.b;
        // Ramps from 0 at black to 1 at luminance 1/15: a source luminance of 0.04 gives 0.6.
        const float v = std::min(lum0 * 15.0f, 1.0f);
        float ch[3] = {c0.r, c0.g, c0.b};
        for (int it = 0; it < n; ++it)
        {
            const float lums = p.lumr * ch[0] + p.lumg * ch[1] + p.lumb * ch[2];
            float q[3], lowered[3];
            for (int k = 0; k < 3; ++k)
                q[k] = ch[k] * ch[k] + MP_EPSILON;
            // len is the squared length of q, so the pull k0 * q has length s * sqrt(1 - lums):
            // 0.05 for s = 0.1 and lums = 0.75. The epsilon in q keeps len above zero for black.
            const float len = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
            // A luminance above 1 (weights summing above 1) must not take the root of a negative.
            const float k0 = std::sqrt(std::max(0.0f, (1.0f - lums) / len)) * s;
            for (int k = 0; k < 3; ++k)
                lowered[k] = std::max(ch[k] - k0 * q[k], MP_EPSILON);
            const float lum1 = p.lumr * lowered[0] + p.lumg * lowered[1] + p.lumb * lowered[2];
            // The lowered part carries luminance v * lums and the kept part (1 - v) * lums, so
            // their sum is lums again unless a channel is cut at 1.
            const float f = v * lums / lum1;
            for (int k = 0; k < 3; ++k)
                ch[k] = std::min(1.0f, lowered[k] * f + ch[k] * (1.0f - v));
        }
        float tone[3];
        for (int k = 0; k < 3; ++k)
            tone[k] = MP_WorkLUT[MP_UnitLevelIndex(ch[k])];
        const float l1 = ch[0] + ch[1] + ch[2];
        const float l2 = tone[0] + tone[1] + tone[2];
        // Black can give a tone sum of 0; the factor 1 then avoids a division by zero.
        const float f = l2 > 0.0f ? l1 / l2 : 1.0f;
        const float m = MP_CurveLUT[MP_UnitLevelIndex(lum0)];
        const float in[3] = {c0.r, c0.g, c0.b};
        float e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = std::min(1.0f, tone[k] * f) * m + in[k] * (1.0f - m);
        return {e[0], e[1], e[2]};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};
} // namespace

int MP_BalanceChromaIterations(float slider)
{
    // Held to the slider's range of 1 to 20 iterations (below 0: none), so a stray preset value cannot
    // make the run endless.
    return MP_SliderInt(slider * 19.0f + 0.1f, -1, 19) + 1;
}

float MP_BalanceChromaExponent(float s, int n)
{
    // For s = 0.1 and n = 10 the base is 0.575 and the exponent 2; with s = 0 it is 1.25.
    const float base = static_cast<float>(s * 1.5 * n / 20.0 + 0.5);
    return (base - 0.375f) * 10.0f;
}

void MP_TaskFillBalanceChromaLUTs(TaskFuncParams tfp)
{
    MP_TaskFillLogPowerLUT(tfp);
    MP_TaskFillGradationLUT2(tfp);
}

void MP_TaskBalanceChroma(TaskFuncParams tfp)
{
    MP_ColourGenericTask<Balance>(tfp);
}

void MP_TaskBalanceChromaFast(TaskFuncParams tfp)
{
    MP_ColourFastTask<Balance>(tfp);
}

int MP_calcPixelBalanceChroma(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s = static_cast<float>(params->p[0][0] * 0.1);
    const int n = MP_BalanceChromaIterations(params->p[1][0]);
    // Widened to 64 bits before multiplying, so a large picture cannot overflow int.
    if (!MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 2))
        return MP_OUTOFMEMORY;
    MP_ColourRun run(width, height, source, destination, params, 3, 4);
    const float t = MP_BalanceChromaExponent(s, n);
    // All four values must be set before the table phase, which reads the exponent and normaliser.
    run.context.k[0] = t;
    run.context.k[1] = static_cast<float>(1.0f / static_cast<float>(std::pow(std::log(2.0f), t)));
    run.context.k[2] = s;
    run.context.k[3] = static_cast<float>(n);
    run.PrepareGeometry();
    if (!run.Table(MP_TaskFillBalanceChromaLUTs)) return MP_ABORTED;
    return run.Rows(MP_TaskBalanceChromaFast, MP_TaskBalanceChroma, 1);
}
