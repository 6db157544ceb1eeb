#include "engine/mp_colour_bwpoint.h"

#include "engine/mp_defs.h"
#include "engine/mp_params.h"
#include "engine/mp_tm_blend.h"
#include "engine/mp_workbuffers.h"

#include <cstddef>

namespace
{
constexpr double kInv65535 = 1.0 / 65535.0;

struct BWBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* dest;
    const std::uint16_t* table;
};
BWBlock g_bw;

void TaskApply(TaskFuncParams tfp)
{
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * g_bw.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * g_bw.width * 3;
    for (std::size_t i = first; i < last; ++i)
        g_bw.dest[i] = g_bw.table[g_bw.source[i]];
}

void TaskApplyHalf(TaskFuncParams tfp)
{
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * g_bw.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * g_bw.width * 3;
    for (std::size_t i = first; i < last; ++i)
    {
        const int v = g_bw.source[i];
        g_bw.dest[i] = static_cast<std::uint16_t>((v + g_bw.table[v]) >> 1);
    }
}

int Stretch(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
            MP_TaskFunc apply)
{
    auto* table = static_cast<std::uint16_t*>(MP_GetScratchBuffer(65536 * sizeof(std::uint16_t)));
    if (!table) return MP_OUTOFMEMORY;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = table;
    MP_RunStripes(MP_TaskBWPointLUT, tfp, 0, 65536);
    g_bw = {width, source, destination, table};
    MP_RunStripes(apply, tfp, 0, height);
    return MP_RunResult();
}
} // namespace

void MP_TaskBWPointLUT(TaskFuncParams tfp)
{
    auto* table = static_cast<std::uint16_t*>(tfp.task_data);
    const float lo = tfp.params->lummin;
    const float d = tfp.params->lummax - lo;
    if (!(d > 0.0f))
    {
        for (int i = tfp.y_start; i < tfp.y_end; ++i)
            table[i] = static_cast<std::uint16_t>(i);
        return;
    }
    const float f = 1.0f / d;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        float v = static_cast<float>(i * kInv65535 - lo) * f;
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        table[i] = static_cast<std::uint16_t>(v * 65535.0f);
    }
}

int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return Stretch(width, height, source, destination, params, TaskApply);
}

int MP_HalfWeighedBWPoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return Stretch(width, height, source, destination, params, TaskApplyHalf);
}
