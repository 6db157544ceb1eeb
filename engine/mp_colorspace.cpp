/*
 * Converts RGB48 pixels through two 3 x 3 matrices in fixed-point arithmetic. The task turns
 * parameter blocks p[3] and p[4] into integers once per stripe, applies the first to the source
 * pixel and the second to that intermediate result, and clamps at the end. The entry function
 * points the context's work buffer at the destination, so the task writes its results there
 * directly.
 */
#include "engine/mp_colorspace.h"

#include "engine/mp_defs.h"
#include "engine/mp_params.h"
#include "engine/mp_tm_blend.h"

#include <cstddef>
#include <cstdint>

namespace
{
std::int64_t Clamp16(std::int64_t v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

// Coefficients in steps of 1/1024, held so that any float (a matrix far outside the usual
// pairs included) converts to a defined integer.
std::int64_t Fixed(float v)
{
    return MP_SliderInt(v * 1024.0f, -(1 << 30), 1 << 30);
}
} // namespace

void MP_TaskColorSpaceConversion(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    std::int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i)
    {
        a[i] = Fixed(tfp.params->p[3][i]);
        b[i] = Fixed(tfp.params->p[4][i]);
    }
    // 64-bit sums: matrix pairs beyond the usual ones would overflow 32 bits.
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width * 3;
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = row + static_cast<std::size_t>(x) * 3;
            // All three samples are read before the pixel is written, because each output channel
            // needs all of them.
            const std::int64_t r = c.source[i], g = c.source[i + 1], bl = c.source[i + 2];
            std::int64_t t[3];
            // The intermediate keeps two extra bits and is not clamped, so the second matrix can
            // still bring values outside 0..65535 back into range. The shifts of 8 and 12 together
            // remove both factors of 1024: with identity matrices, 1000 becomes 1024 x 1000 >> 8 =
            // 4000, then 1024 x 4000 >> 12 = 1000.
            for (int k = 0; k < 3; ++k)
                t[k] = (a[3 * k] * r + a[3 * k + 1] * g + a[3 * k + 2] * bl) >> 8;
            for (int k = 0; k < 3; ++k)
                c.work[i + k] = static_cast<std::uint16_t>(
                    Clamp16((b[3 * k] * t[0] + b[3 * k + 1] * t[1] + b[3 * k + 2] * t[2]) >> 12));
        }
    }
}

int MP_calcPixelColorSpaceConversion(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, Params* params)
{
    MP_TaskContext c;
    c.width = width;
    c.height = height;
    c.source = source;
    c.work = destination;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    const MP_TaskFunc t = MP_TaskColorSpaceConversion;
    return MP_RunRowRounds({t, t, t, t}, false, tfp, width, height, 0) ? MP_SUCCESS : MP_ABORTED;
}
