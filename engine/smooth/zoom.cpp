#include "engine/smooth/zoom.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 5;
constexpr int kGeometryBlock = 6;

// Context slots.
enum Slot
{
    kZoomRed,
    kZoomGreen,
    kZoomBlue,
    kCentreX,
    kCentreY,
    kDiagonal,
    kInverseScale,
};

float ChannelZoom(float s)
{
    const float d = s - 0.5f;
    return MP_SignF(d) * d * d * 2.0f * 0.05f;
}

// One channel sampled at the pixel's position scaled by zoom z about the centre; 0 outside.
float ZoomedChannel(const MP_TaskContext& c, float (*sample)(float, float, int, int, MP_RGB48Image), float z,
                    float dx, float dy, float r)
{
    const float a = z * r + 1.0f;
    const float px = c.amount[kCentreX] + dx * a * c.amount[kInverseScale];
    const float py = c.amount[kCentreY] + c.amount[kInverseScale] * (dy * a);
    // Strict upper bounds: a sampler would clamp a position on the border into the last column.
    if (!(px >= 0.0f && px < static_cast<float>(c.width) && py >= 0.0f && py < static_cast<float>(c.height)))
        return 0.0f;
    return sample(px, py, c.width, c.height, c.source);
}

MP_RGBf Zoomed(const MP_TaskContext& c, int x, int y)
{
    const float dx = static_cast<float>(x) - c.amount[kCentreX];
    const float dy = static_cast<float>(y) - c.amount[kCentreY];
    const float r = std::sqrt(dx * dx + dy * dy) / c.amount[kDiagonal];
    return {ZoomedChannel(c, MP_SampleRedBilinear, c.amount[kZoomRed], dx, dy, r),
            ZoomedChannel(c, MP_SampleGreenBilinear, c.amount[kZoomGreen], dx, dy, r),
            ZoomedChannel(c, MP_SampleBlueBilinear, c.amount[kZoomBlue], dx, dy, r)};
}

struct ChromaticZoom
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        return Zoomed(c, x, y);
    }
    static void Fast(const MP_TaskContext& c, const Params*, int x, int y, bool, const std::uint16_t*,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, Zoomed(c, x, y));
    }
};
} // namespace

void MP_TaskChromaticZoom(TaskFuncParams tfp)
{
    MP_PointRows<ChromaticZoom, true>(tfp);
}

void MP_TaskChromaticZoomFast(TaskFuncParams tfp)
{
    MP_PointRows<ChromaticZoom, false>(tfp);
}

int MP_calcPixelChromaticZoom(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const float sliders[3] = {params->p[2][0], params->p[0][0], params->p[1][0]}; // red, green, blue
    float largest = 0.0f;
    for (int k = 0; k < 3; ++k)
    {
        const float s = sliders[k];
        c.amount[kZoomRed + k] = ChannelZoom(s);
        const float m = (2.0f * (s - 0.5f)) * (2.0f * (s - 0.5f));
        if (s > 0.5f && m > largest) largest = m;
    }
    const float g = 1.0f + 0.015f * largest;
    c.amount[kInverseScale] = 1.0f / g;
    c.amount[kCentreX] = params->p[4][0] * static_cast<float>(width);
    c.amount[kCentreY] = params->p[4][1] * static_cast<float>(height);
    c.amount[kDiagonal] = std::sqrt(static_cast<float>(width) * static_cast<float>(width) +
                                    static_cast<float>(height) * static_cast<float>(height));
    std::uint16_t* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(
        static_cast<std::uint64_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskChromaticZoomFast, MP_TaskChromaticZoomFast, MP_TaskChromaticZoom,
                               MP_TaskChromaticZoom};
    const bool done = MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8);
    return MP_CopyBackResult(done, scratch, destination, width, height);
}
