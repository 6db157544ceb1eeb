/*
 * Builds a 256-entry gamma table and maps the three colour bytes of each pixel through it in
 * place, in stripes of kChunk pixels. Table entries must not exceed 255, or they would spill into
 * the neighbouring channel when the pixel is put together again.
 */
#include "engine/raw/brightness.h"

#include "engine/core/task.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::size_t kChunk = 16384; // pixels per stripe row

struct SBrightnessJob
{
    std::uint32_t* pixels;
    std::size_t count;
    const std::uint32_t* table;
};

void BrightnessRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const SBrightnessJob*>(tfp.task_data);
    const std::size_t begin = static_cast<std::size_t>(tfp.y_start) * kChunk;
    // The last stripe ends at count: 20000 pixels make two stripes, the second from 16384 to
    // 20000.
    const std::size_t end = std::min(job->count, static_cast<std::size_t>(tfp.y_end) * kChunk);
    const std::uint32_t* t = job->table;
    for (std::size_t i = begin; i < end; ++i)
    {
        const std::uint32_t p = job->pixels[i];
        job->pixels[i] =
            (p & 0xFF000000u) | (t[(p >> 16) & 0xFF] << 16) | (t[(p >> 8) & 0xFF] << 8) | t[p & 0xFF];
    }
}
} // namespace

void MP_RawGammaTable(float gamma, std::uint32_t table[256])
{
    // Gamma 2 gives exponent 0.5, so entry 64 becomes trunc(127.7) = 127; gamma must not be 0.
    const double exponent = 1.0 / static_cast<double>(gamma);
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<std::uint32_t>(
            std::min(255.0, std::trunc(255.0 * std::pow(static_cast<double>(i) / 255.0, exponent))));
}

void MP_RawApplyBrightness(std::uint32_t* pixels, std::size_t count, const std::uint32_t table[256])
{
    if (!pixels || count == 0) return;
    SBrightnessJob job{pixels, count, table};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(BrightnessRows, tfp, 0, static_cast<int>((count + kChunk - 1) / kChunk));
}
