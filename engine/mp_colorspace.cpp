#include "engine/mp_colorspace.h"

#include "engine/mp_defs.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_task.h"

#include <cstdint>

namespace
{
struct Job
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* destination;
};

std::int32_t Clamp16(std::int32_t v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

void ConvertRows(TaskFuncParams tfp)
{
    const Job& job = *static_cast<const Job*>(tfp.task_data);
    std::int32_t a[9], b[9];
    for (int i = 0; i < 9; ++i)
    {
        a[i] = static_cast<std::int32_t>(tfp.params->p[3][i] * 1024.0f);
        b[i] = static_cast<std::int32_t>(tfp.params->p[4][i] * 1024.0f);
    }
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * job.width * 3;
        for (int x = 0; x < job.width; ++x)
        {
            const std::size_t i = row + static_cast<std::size_t>(x) * 3;
            const std::int32_t r = job.source[i], g = job.source[i + 1], bl = job.source[i + 2];
            std::int32_t t[3];
            for (int k = 0; k < 3; ++k)
                t[k] = (a[3 * k] * r + a[3 * k + 1] * g + a[3 * k + 2] * bl) >> 8;
            for (int k = 0; k < 3; ++k)
                job.destination[i + k] = static_cast<std::uint16_t>(
                    Clamp16((b[3 * k] * t[0] + b[3 * k + 1] * t[1] + b[3 * k + 2] * t[2]) >> 12));
        }
    }
}
} // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, Params* params)
{
    Job job{width, source, destination};
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &job;
    MP_RunStripes(ConvertRows, tfp, 0, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
