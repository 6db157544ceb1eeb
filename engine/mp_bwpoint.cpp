/*
 * Stretches the range between lummin and lummax to the full 16-bit range. The levels are first run
 * through FillTable, which stores one result for each of the 65536 possible samples, and
 * ApplyTable then replaces the image's samples by lookup. Both steps run in stripes and share the
 * Job, so the table has to be complete before the second one starts.
 */
#include "engine/mp_bwpoint.h"

#include "engine/mp_defs.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_task.h"

#include <memory>
#include <new>

namespace
{
constexpr int kEntries = 65536;

struct Job
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* destination;
    std::uint16_t* table;
};

void FillTable(TaskFuncParams tfp)
{
    const Job& job = *static_cast<const Job*>(tfp.task_data);
    const float lo = tfp.params->lummin;
    const float d = tfp.params->lummax - lo;
    const double k = 1.0 / 65535.0;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // Written as a negation so that a NaN range is caught along with an empty or reversed one;
        // the table then maps each level to itself.
        if (!(d > 0.0f))
        {
            job.table[i] = static_cast<std::uint16_t>(i);
            continue;
        }
        const float f = 1.0f / d;
        // With limits 0.25 and 0.75, level 26214 (0.4) becomes (0.4 - 0.25) x 2 = 0.3, about
        // 19660.
        float v = static_cast<float>((i * k - lo) * f);
        // The clamp must precede the cast, as converting an out-of-range float to a 16-bit integer
        // is undefined.
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        job.table[i] = static_cast<std::uint16_t>(v * 65535.0f);
    }
}

void ApplyTable(TaskFuncParams tfp)
{
    const Job& job = *static_cast<const Job*>(tfp.task_data);
    const std::size_t begin = static_cast<std::size_t>(tfp.y_start) * job.width * 3;
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * job.width * 3;
    for (std::size_t i = begin; i < end; ++i)
        job.destination[i] = job.table[job.source[i]];
}
} // namespace

int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    std::unique_ptr<std::uint16_t[]> table(new (std::nothrow) std::uint16_t[kEntries]);
    if (!table) return MP_OUTOFMEMORY;
    Job job{width, source, destination, table.get()};
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &job;
    MP_RunStripes(FillTable, tfp, 0, kEntries);
    // Entries of stripes that never started are unset: no row may read them.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_RunStripes(ApplyTable, tfp, 0, height);
    // An abort during this second run can leave part of the destination unwritten.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
