/*
 * Applies the black and white point stretch at half strength by averaging each sample with its
 * stretched value. A ramp holding all 16-bit levels is sent through MP_calcPixelbwpoint as if it
 * were a picture, which makes the output a lookup table indexed by level. TaskApplyHalf then reads
 * that table for the real image, so it must be complete first.
 */
#include "engine/mp_colour_bwpoint.h"

#include "engine/mp_bwpoint.h"
#include "engine/mp_defs.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_task.h"
#include "engine/mp_tm_blend.h"
#include "engine/mp_workbuffers.h"

#include <cstddef>

namespace
{
// 65,536 levels as a one-row RGB48 picture of 21,846 pixels (two samples of padding).
constexpr int kRampPixels = 21846;
// 3 x 21,846 = 65,538 samples. The table needs the same size, since the stretch writes the padding
// too.
constexpr std::size_t kRampSamples = 3 * kRampPixels;

const std::uint16_t* Ramp()
{
    static std::uint16_t ramp[kRampSamples];
    // Initialising a local static runs the fill once, even when several threads make the first
    // call together.
    static const bool filled = []
    {
        for (std::size_t i = 0; i < kRampSamples; ++i)
            ramp[i] = static_cast<std::uint16_t>(i < 65536 ? i : 65535);
        return true;
    }();
    (void)filled;
    return ramp;
}

struct HalfBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* dest;
    const std::uint16_t* table;
};

void TaskApplyHalf(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const HalfBlock*>(tfp.task_data);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.width * 3;
    for (std::size_t i = first; i < last; ++i)
    {
        const int v = b.source[i];
        // The sum is formed in int, where two 16-bit values cannot overflow; 1000 with a stretched
        // value of 3000 gives 2000.
        b.dest[i] = static_cast<std::uint16_t>((v + b.table[v]) >> 1);
    }
}
} // namespace

int MP_HalfWeighedBWPoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    // The stretch table is the full-strength head applied to every level once.
    auto* table = static_cast<std::uint16_t*>(MP_GetScratchBuffer(kRampSamples * sizeof(std::uint16_t)));
    if (!table) return MP_OUTOFMEMORY;
    const int r = MP_calcPixelbwpoint(kRampPixels, 1, Ramp(), table, a, b, params);
    // Leaving here keeps the destination untouched, as no image row has been processed yet.
    if (r != MP_SUCCESS) return r;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    HalfBlock block{width, source, destination, table};
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &block;
    MP_RunStripes(TaskApplyHalf, tfp, 0, height);
    return MP_RunResult();
}
