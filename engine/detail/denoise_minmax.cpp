#include "engine/detail/denoise_minmax.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

struct MinMax
{
    // The factor that scales all three channels of (x, y).
    static float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
    {
        const MP_Window3x3 w = MP_LuminanceWindow3x3(c.luminance, c.width, c.height, x, y, wrap);
        return MP_MinMaxStepFactor(w, {c.amount[1], c.amount[2]},
                                   MP_WorkLUT[w.centre] * static_cast<float>(w.sum), MP_CurveLUT[w.centre]);
    }
    static void Fast(const MP_TaskContext&, const std::uint16_t* in, std::uint16_t* out, float f)
    {
        const std::uint16_t r = in[0], g = in[1], b = in[2];
        out[0] = MP_ClampToSample(r * f);
        out[1] = MP_ClampToSample(g * f);
        out[2] = MP_ClampToSample(b * f);
    }
};

// The luminance variant's context: where the luminances go and their 14-bit channel weights.
struct LuminanceContext : MP_TaskContext
{
    std::uint16_t* plane = nullptr;
    MP_Luminance16Weights weights;
};

// The pixel as the head's rows write it, weighed into the plane as MP_TaskLuminance16 weighs it.
template <bool Generic> void LuminanceRows(TaskFuncParams tfp)
{
    const auto& c = static_cast<const LuminanceContext&>(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        for (int x = 0; x < c.width; ++x)
        {
            std::uint16_t px[3];
            MP_PointPixel<MP_FactorPoint<MinMax>, Generic>(c, p, x, y, wrap, local, c.source + 3 * (row + x),
                                                           px);
            c.plane[row + x] = MP_Luminance16(c.weights, px);
        }
    }
}

void TaskLuminance(TaskFuncParams tfp)
{
    LuminanceRows<true>(tfp);
}

void TaskLuminanceFast(TaskFuncParams tfp)
{
    LuminanceRows<false>(tfp);
}

// The head's phases with the given rows; `c` set up but for its amounts and luminance plane.
int Run(MP_TaskContext& c, int width, int height, Params* params, const MP_RowVariants& tasks)
{
    const float a = static_cast<float>(std::pow(params->p[0][0], 0.25f)) * 0.99f;
    const MP_MinMaxGains g = MP_MinMaxStepGains(a);
    c.amount[0] = a;
    c.amount[1] = g.gain;
    c.amount[2] = g.mix;
    c.luminance =
        static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 2));
    if (!c.luminance) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    const bool done = MP_RunSinglePass(MP_TaskLuminance16, tfp, height) &&
                      MP_RunTablePhase(MP_TaskFillDeNoiseMinMaxLUTs, tfp) &&
                      MP_RunRowRounds(tasks, generic, tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
} // namespace

MP_MinMaxGains MP_MinMaxStepGains(float a)
{
    const float a2 = a * a;
    return {(1.0f - a2 * a2) * 10.0f + 1.0f, std::pow(a, 0.25f)};
}

float MP_MinMaxStepFactor(const MP_Window3x3& w, MP_MinMaxGains g, float q, float v)
{
    float b = 1.0f;
    if (w.centre != 0 && w.max != w.min)
    {
        float range = static_cast<float>((w.max - w.min) * 0.000015259022 * g.gain);
        if (range > 1.0f) range = 1.0f;
        b = 1.0f - g.mix + g.mix * (range + q * (1.0f - range));
    }
    return b * v + (1.0f - v);
}

void MP_TaskFillDeNoiseMinMaxLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT1(tfp);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_WorkLUT[i] = static_cast<float>(0.111111 / (i + 0.001));
}

void MP_TaskDeNoiseMinMax(TaskFuncParams tfp)
{
    MP_FactorRows<MinMax, true>(tfp);
}

void MP_TaskDeNoiseMinMaxFast(TaskFuncParams tfp)
{
    MP_FactorRows<MinMax, false>(tfp);
}

int MP_calcPixelDeNoiseMinMax(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.work = destination;
    return Run(
        c, width, height, params,
        {MP_TaskDeNoiseMinMaxFast, MP_TaskDeNoiseMinMaxFast, MP_TaskDeNoiseMinMax, MP_TaskDeNoiseMinMax});
}

int MP_DeNoiseMinMaxLuminance(int width, int height, const std::uint16_t* source, std::uint16_t* luminance,
                              Params* params, const Params* weighting)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    LuminanceContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.plane = luminance;
    c.weights = MP_Luminance16WeightsOf(weighting);
    return Run(c, width, height, params,
               {TaskLuminanceFast, TaskLuminanceFast, TaskLuminance, TaskLuminance});
}
