#include "engine/image/colorspace.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/simd.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
// Coefficients in steps of 1/1024, held so that any float (a matrix far outside the usual
// pairs included) converts to a defined integer.
std::int64_t Fixed(float v)
{
    return MP_SliderInt(v * 1024.0f, -(1 << 30), 1 << 30);
}

// Pixels [first, last) through both matrices with sums of type Sum. Sum = std::int32_t only where
// no sum can leave 32 bits, so both widths give the same integers.
template <typename Sum> struct Convert
{
    MP_LOOP_BODY void Run(const std::uint16_t* src, std::uint16_t* dst, std::size_t first, std::size_t last,
                          const Sum* a, const Sum* b)
    {
        Sum ka[9], kb[9];
        for (int i = 0; i < 9; ++i)
        {
            ka[i] = a[i];
            kb[i] = b[i];
        }
        for (std::size_t p = first; p < last; ++p)
        {
            const Sum r = src[3 * p], g = src[3 * p + 1], bl = src[3 * p + 2];
            Sum t[3];
            for (int k = 0; k < 3; ++k)
                t[k] = (ka[3 * k] * r + ka[3 * k + 1] * g + ka[3 * k + 2] * bl) >> 8;
            for (int k = 0; k < 3; ++k)
            {
                Sum v = (kb[3 * k] * t[0] + kb[3 * k + 1] * t[1] + kb[3 * k + 2] * t[2]) >> 12;
                v = v < 0 ? 0 : v;
                v = v > 65535 ? 65535 : v;
                dst[3 * p + k] = static_cast<std::uint16_t>(v);
            }
        }
    }
};

// Whether every product and sum of the conversion stays inside 32 bits.
bool FitsInt32(const std::int64_t* a, const std::int64_t* b)
{
    constexpr std::int64_t kLimit = (std::int64_t{1} << 31) - 1;
    std::int64_t tMax[3];
    for (int k = 0; k < 3; ++k)
    {
        const std::int64_t sum = std::abs(a[3 * k]) + std::abs(a[3 * k + 1]) + std::abs(a[3 * k + 2]);
        if (sum * 65535 > kLimit) return false;
        tMax[k] = sum * 65535 / 256 + 1;
    }
    for (int k = 0; k < 3; ++k)
        if (std::abs(b[3 * k]) * tMax[0] + std::abs(b[3 * k + 1]) * tMax[1] +
                std::abs(b[3 * k + 2]) * tMax[2] >
            kLimit)
            return false;
    return true;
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
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    if (!FitsInt32(a, b))
    {
        // Matrix pairs beyond the usual ones need 64-bit sums.
        Convert<std::int64_t>::Run(c.source, c.work, first, last, a, b);
        return;
    }
    std::int32_t a32[9], b32[9];
    for (int i = 0; i < 9; ++i)
    {
        a32[i] = static_cast<std::int32_t>(a[i]);
        b32[i] = static_cast<std::int32_t>(b[i]);
    }
    MP_PointLoop<Convert<std::int32_t>>::Run(c.source, c.work, first, last,
                                             static_cast<const std::int32_t*>(a32),
                                             static_cast<const std::int32_t*>(b32));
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
