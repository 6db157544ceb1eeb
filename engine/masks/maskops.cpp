#include "engine/masks/maskops.h"

#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"

#include <algorithm>
#include <cstring>

namespace
{

struct MedianBlock
{
    int width = 0;
    int height = 0;
    const std::uint16_t* from = nullptr;
    std::uint16_t* to = nullptr;
};

void TaskMedian3x3(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MedianBlock*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(b.width);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint16_t* rows[3] = {b.from + std::max(y - 1, 0) * w, b.from + y * w,
                                        b.from + std::min(y + 1, b.height - 1) * w};
        std::uint16_t* out = b.to + y * w;
        for (int x = 0; x < b.width; ++x)
        {
            const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, b.width - 1)};
            std::uint16_t v[9];
            int n = 0;
            for (const std::uint16_t* row : rows)
                for (int c : cols)
                    v[n++] = row[c];
            std::nth_element(v, v + 4, v + 9);
            out[x] = v[4];
        }
    }
}

struct FillBlock
{
    std::uint16_t* mask = nullptr;
    std::size_t width = 0;
    std::uint16_t value = 0;
};

void FillValues(std::uint16_t* first, std::size_t count, std::uint16_t value)
{
    // A value of two equal bytes (0, 0xFFFF: the usual ones) is a byte fill.
    if ((value & 0xFF) == (value >> 8))
        std::memset(first, value & 0xFF, count * sizeof(std::uint16_t));
    else
        std::fill_n(first, count, value);
}

void TaskFill(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const FillBlock*>(tfp.task_data);
    const std::size_t rows = static_cast<std::size_t>(tfp.y_end - tfp.y_start);
    FillValues(b.mask + static_cast<std::size_t>(tfp.y_start) * b.width, rows * b.width, b.value);
}

} // namespace

void MP_MT_FillGrey16(std::uint16_t* mask, int width, int height, std::uint16_t value)
{
    if (!mask || width < 1 || height < 1) return;
    FillBlock block;
    block.mask = mask;
    block.width = static_cast<std::size_t>(width);
    block.value = value;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripes(TaskFill, tfp, 0, height);
    // The stripe runner starts nothing once the abort switch is on, and a caller relies on the fill.
    if (MP_UI_GetAbort()) FillValues(mask, block.width * static_cast<std::size_t>(height), value);
}

int MP_MT_CalcGrey16Median3x3(int passes, int width, int height, std::uint16_t* mask)
{
    if (!mask) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    auto* copy = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!copy) return MP_OUTOFMEMORY;
    MedianBlock block;
    block.width = width;
    block.height = height;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    // Passes alternate between the mask and the copy.
    for (int n = 0; n < passes; ++n)
    {
        block.from = n % 2 == 0 ? mask : copy;
        block.to = n % 2 == 0 ? copy : mask;
        MP_RunStripes(TaskMedian3x3, tfp, 0, height);
    }
    if (passes > 0 && passes % 2 == 1) std::memcpy(mask, copy, bytes);
    return MP_SUCCESS;
}
