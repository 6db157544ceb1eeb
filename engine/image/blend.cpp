/*
 * Blends a processed RGB48 image with its source, and adds images into a 32-bit accumulator. Each
 * public function checks its arguments, packs them into a job on its stack and has MP_RunStripes
 * call a row function, which turns its row range into a sample range. Stripes touch separate
 * samples, so they need no locking.
 */
#include "engine/image/blend.h"

#include "engine/core/task.h"

#include <cstddef>

namespace
{
struct BlendJob
{
    const std::uint16_t* source;
    std::uint16_t* image;
    int width;
    std::int32_t a; // 0..16384
};

void BlendRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const BlendJob*>(tfp.task_data);
    const std::size_t rowSamples = static_cast<std::size_t>(job->width) * 3;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * rowSamples;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * rowSamples;
    const std::uint16_t* source = job->source;
    std::uint16_t* image = job->image;
    const std::int32_t k = job->a;
    // 32 bits hold every product (|b - a| <= 65535, k <= 16384), so the loop vectorises.
    for (std::size_t i = first; i < last; ++i)
    {
        // For a difference of 1 at half opacity (k = 4096) the product shifts to 0, but for -1 it
        // shifts to -1.
        const std::int32_t a = source[i];
        const std::int32_t b = image[i];
        // The shift rounds toward minus infinity, so fading up and down are not symmetric.
        const std::int32_t v = a + (((b - a) * k) >> 13);
        // Opacities above 1 can overshoot: a = 60000, b = 65000 and k = 16384 give 70000, which is
        // held to 65535.
        image[i] = static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
}

struct AccumulateJob
{
    std::int32_t* accumulator;
    const std::uint16_t* image;
    int width;
};

// Sums are not clamped. Starting from zero, an entry can take 32768 images of full-scale samples
// before it passes the 32-bit limit.
void AccumulateRows(TaskFuncParams tfp)
{
    const auto* job = static_cast<const AccumulateJob*>(tfp.task_data);
    const std::size_t rowSamples = static_cast<std::size_t>(job->width) * 3;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * rowSamples;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * rowSamples;
    for (std::size_t i = first; i < last; ++i)
        job->accumulator[i] += job->image[i];
}
} // namespace

void MP_MT_BlendRGB48(const std::uint16_t* source, std::uint16_t* image, int width, int height, float opacity)
{
    if (!source || !image || width <= 0 || height <= 0) return;
    // The look passes twice its intensity (0..2); anything else, NaN included, is held to that
    // range before it becomes an integer.
    if (!(opacity > 0.0f))
        opacity = 0.0f;
    else if (opacity > 2.0f)
        opacity = 2.0f;
    BlendJob job{source, image, width, static_cast<std::int32_t>(opacity * 8192.0f)};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(BlendRows, tfp, 0, height);
}

// Also returns 0 when it rejects its arguments and adds nothing, so the result does not tell the
// two cases apart.
int MP_MT_AccumulateRGB48(int width, int height, std::int32_t* accumulator, const std::uint16_t* image)
{
    if (!accumulator || !image || width <= 0 || height <= 0) return 0;
    AccumulateJob job{accumulator, image, width};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(AccumulateRows, tfp, 0, height);
    return 0;
}
