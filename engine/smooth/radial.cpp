#include "engine/smooth/radial.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/sinelut.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;
constexpr float kPi = 3.1415927f;
// One turn of the phase: 65535 x 256 units; radians times this give phase units.
constexpr float kPhasePerRadian = 2670136.0f;

// Context slots.
enum Slot
{
    kCentreX,
    kCentreY,
    kSafeRadius,
};

// The head's context with the phase increment per sample.
struct RadialContext : MP_TaskContext
{
    std::int32_t increment = 0;
};

// The arc mean of pixel (x, y): c.radius samples from the pixel on, the phase advancing by the
// increment per sample; samples off the picture are left out beyond the safe radius.
MP_RGBf Arc(const RadialContext& c, const Params*, int x, int y, MP_RGBf c0)
{
    const int n = c.radius;
    // Without a turn every sample would stand on the pixel itself, but the truncated positions of
    // the table's sine and cosine land about half of them on a neighbour: the pixel is the mean.
    if (c.increment == 0) return c0;
    const float cx = c.amount[kCentreX], cy = c.amount[kCentreY];
    const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
    const float l = std::sqrt(dx * dx + dy * dy);
    const float alpha = std::atan2(dy, dx);
    // A 24-bit phase in 32-bit words: unsigned, so that the additions wrap with defined results.
    std::uint32_t phase =
        static_cast<std::uint32_t>(static_cast<std::int32_t>((alpha - 1.5707964f) * kPhasePerRadian));
    const std::uint32_t increment = static_cast<std::uint32_t>(c.increment);
    const float* sine = MP_GetSineLUT();
    const bool inside = l < c.amount[kSafeRadius];
    std::int64_t sum[3] = {0, 0, 0};
    int count = 0;
    for (int k = 0; k < n; ++k, phase += increment)
    {
        const std::uint32_t idx = (phase >> 8) & 0xFFFF;
        const float s = sine[idx], co = sine[(idx + 16384) & 0xFFFF];
        const int px = static_cast<int>(cx - l * s);
        const int py = static_cast<int>(cy + l * co);
        if (!inside && !(px >= 0 && px < c.width && py >= 0 && py < c.height)) continue;
        const std::uint16_t* q = c.source + (static_cast<std::size_t>(py) * c.width + px) * 3;
        sum[0] += q[0];
        sum[1] += q[1];
        sum[2] += q[2];
        ++count;
    }
    if (count == 0) return c0;
    const float k = MP_SAMPLE_UNIT / static_cast<float>(count);
    return {static_cast<float>(sum[0]) * k, static_cast<float>(sum[1]) * k, static_cast<float>(sum[2]) * k};
}
} // namespace

void MP_TaskRadialBlur(TaskFuncParams tfp)
{
    const auto& c = static_cast<const RadialContext&>(MP_HeadContext(tfp));
    MP_BlendEffectRows(c, tfp.params, tfp.y_start, tfp.y_end, Arc);
}

int MP_calcPixelRadialBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    RadialContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const float scale = params->previewscalingfactor;
    c.radius = MP_SliderInt(params->p[0][0] * 200.0f * scale, 0, 1 << 20);
    const float theta = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * kPi;
    // The increment in phase units, held to the int range (a preview scale of 0 would be infinite).
    const float step = (1.0f / scale) * 0.002f * theta;
    c.increment = MP_SliderInt(kPhasePerRadian * step, -2147483647, 2147483647);
    c.amount[kCentreX] = static_cast<float>(width) * 0.5f;
    c.amount[kCentreY] = static_cast<float>(height) * 0.5f;
    const float w10 = static_cast<float>(width - 10), h10 = static_cast<float>(height - 10);
    c.amount[kSafeRadius] = (w10 < h10 ? w10 : h10) * 0.5f;
    std::uint16_t* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(
        static_cast<std::uint64_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskRadialBlur, MP_TaskRadialBlur, MP_TaskRadialBlur, MP_TaskRadialBlur};
    const bool done =
        MP_RunTablePhase(MP_TaskFillSineLUT, tfp) && MP_RunRowRounds(tasks, true, tfp, width, height, 1);
    return MP_CopyBackResult(done, scratch, destination, width, height);
}
