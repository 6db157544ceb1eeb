/*
 * Scales the three channels of a pixel by one factor taken from its 3 x 3 luminance window. The
 * head first fills a scratch plane with luminances; the row tasks then take neighbours from that
 * plane and colours from the pixel itself. That order is what lets the result go straight into the
 * destination, even when it is also the source.
 */
#include "engine/detail/subsharpen.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdint>

namespace
{
constexpr int kGeometryBlock = 2;

struct SubSharpen
{
    static float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
    {
        const float s = c.amount[0];
        // The weight in steps of 1/16384; at its limit of 2^20 the products with a 16-bit level
        // need about 36 bits, hence the 64-bit integers.
        const std::int64_t g16 = MP_SliderInt(c.amount[1] * 16384.0f, -(1 << 20), 1 << 20);
        // Clamped rows and columns repeat samples already in the window, so its extremes are
        // those of the window without the rows and columns outside.
        const MP_Window3x3 w = MP_LuminanceWindow3x3(c.luminance, c.width, c.height, x, y, wrap);
        const std::int64_t base = (0x4000 - g16) * w.centre;
        // Both bounds are half levels out of 65535, hi raised by 0.5, so a flat window gives yc /
        // (yc + 0.001), almost 1. With weight 1, centre 0.5, min 0.25 and max 0.5, lo is 0.125, hi
        // 0.75 and the fraction about 1.2.
        const float lo = static_cast<float>((base + g16 * w.min) * 4.656683927350969e-10);
        const float hi = static_cast<float>((base + g16 * w.max) * 4.656683927350969e-10 + 0.5);
        const float yc = static_cast<float>(w.centre * 0.000015259022);
        const float fraction = (yc - lo) / ((yc + 0.001f) * (hi - lo));
        return (1.0f - s) + s * fraction;
    }
    static void Fast(const MP_TaskContext&, const std::uint16_t* in, std::uint16_t* out, float f)
    {
        const float r = in[0], g = in[1], b = in[2];
        out[0] = MP_ClampToSample(r * f);
        out[1] = MP_ClampToSample(g * f);
        out[2] = MP_ClampToSample(b * f);
    }
};
} // namespace

void MP_TaskSubSharpen(TaskFuncParams tfp)
{
    MP_FactorRows<SubSharpen, true>(tfp);
}

void MP_TaskSubSharpenFast(TaskFuncParams tfp)
{
    MP_FactorRows<SubSharpen, false>(tfp);
}

int MP_calcPixelSubSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, -1, kGeometryBlock);
    c.work = destination;
    c.amount[0] = params->p[0][0];
    c.amount[1] = params->p[1][0];
    c.luminance =
        static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 2));
    if (!c.luminance) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskSubSharpenFast, MP_TaskSubSharpenFast, MP_TaskSubSharpen,
                               MP_TaskSubSharpen};
    // The plane must be complete before a row reads its neighbours; if its pass returns false, no
    // row task starts.
    const bool done = MP_RunSinglePass(MP_TaskLuminance16, tfp, height) &&
                      MP_RunRowRounds(tasks, params->geometry_needed != 0, tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
