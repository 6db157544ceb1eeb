#include "engine/smooth/sharpen.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;
constexpr float kUnit = 65537.0f / 4294967296.0f;

struct Sharpen
{
    // u g + (1 - u) per channel, written as the two terms so that u = 0 and g = 1 keep the colour.
    static float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
    {
        const MP_Window3x3 w = MP_LuminanceWindow3x3(c.luminance, c.width, c.height, x, y, wrap);
        const int v = w.centre;
        float g = 1.0f;
        if (w.max > w.min && v > 0)
        {
            const float b = c.amount[0];
            float k = static_cast<float>(static_cast<std::int64_t>(w.max - w.min) * 327685) / 1073741824.0f;
            if (k > 1.0f) k = 1.0f;
            // The stretched luminance (v - mn / 2) / (0.5 + (mx - mn) / 2) over the centre's.
            const float stretched = static_cast<float>(v - (w.min >> 1));
            const float span =
                static_cast<float>((w.max >> 1) - (w.min >> 1) + 32768) * static_cast<float>(v) * kUnit;
            const float r = stretched / span;
            g = (1.0f - b) + b * ((1.0f - k) + k * r);
        }
        const float u = MP_SharedCurveTable[v];
        return u * g + (1.0f - u);
    }
    static void Fast(const MP_TaskContext&, const std::uint16_t* in, std::uint16_t* out, float f)
    {
        const MP_RGBf c = MP_LoadSamples(in);
        MP_StoreSamples(out, {c.r * f, c.g * f, c.b * f});
    }
};
} // namespace

void MP_TaskSharpen(TaskFuncParams tfp)
{
    MP_FactorRows<Sharpen, true>(tfp);
}

void MP_TaskSharpenFast(TaskFuncParams tfp)
{
    MP_FactorRows<Sharpen, false>(tfp);
}

int MP_calcPixelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.amount[0] = params->p[0][0];
    c.work = destination;
    c.luminance = static_cast<std::uint16_t*>(MP_GetScratchBuffer(
        static_cast<std::uint64_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 2));
    if (!c.luminance) return MP_OUTOFMEMORY;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskSharpenFast, MP_TaskSharpenFast, MP_TaskSharpen, MP_TaskSharpen};
    // Every output pixel depends on the source and the finished luminance only, so the rows may
    // go straight into the destination even when it is the source.
    const bool done = MP_RunSinglePass(MP_TaskLuminance16, tfp, height) &&
                      MP_RunTablePhase(MP_TaskFillGradationLUT1, tfp) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
