#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/neighbour.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
// Context values: the centre and the squared lens distance m^2.
constexpr int kCentreX = 0;
constexpr int kCentreY = 1;
constexpr int kLensSquared = 2;

struct Focus
{
    // The range- and radially weighted mean colour on the 16-bit scale; false without a sample.
    template <bool Interior> static bool Mean(const MP_SmoothContext& c, int x, int y, float mean[3])
    {
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        const float* range = MP_SignedRange();
        int n = 0;
        float sw = 0.0f, s[3] = {};
        MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                       [&](int ky, int kx, int col)
                                       {
                                           const std::size_t j =
                                               static_cast<std::size_t>(y + ky) * c.width + col;
                                           const float w =
                                               MP_RadialWeight(ky, kx) * range[c.luminance[j] - D];
                                           const std::uint16_t* px = c.source + 3 * j;
                                           ++n;
                                           sw += w;
                                           s[0] += w * px[0];
                                           s[1] += w * px[1];
                                           s[2] += w * px[2];
                                       });
        if (n == 0 || !(sw > 0.0f)) return false;
        for (int k = 0; k < 3; ++k)
            mean[k] = s[k] / sw;
        return true;
    }

    // cos^4 of the angle a lens at distance m sees (x, y) under, distances in shorter sides.
    static float Alpha(const MP_SmoothContext& c, int x, int y)
    {
        const float m0 = static_cast<float>(c.width < c.height ? c.width : c.height);
        const float dx = (static_cast<float>(x) * (1.0f / static_cast<float>(c.width)) - c.amount[kCentreX]) *
                         (static_cast<float>(c.width) / m0);
        const float dy =
            (static_cast<float>(y) * (1.0f / static_cast<float>(c.height)) - c.amount[kCentreY]) *
            (static_cast<float>(c.height) / m0);
        const float m2 = c.amount[kLensSquared];
        const float d2 = dx * dx + dy * dy + m2;
        return m2 * m2 / (d2 * d2);
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        float avg[3];
        if (!Mean<Interior>(c, x, y, avg)) return false;
        const float a = Alpha(c, x, y);
        *out = {a * c0.r + (1.0f - a) * avg[0] * MP_SAMPLE_UNIT,
                a * c0.g + (1.0f - a) * avg[1] * MP_SAMPLE_UNIT,
                a * c0.b + (1.0f - a) * avg[2] * MP_SAMPLE_UNIT};
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        float avg[3];
        if (!Mean<Interior>(c, x, y, avg))
        {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
        const float a = Alpha(c, x, y);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_ClampToSample(a * static_cast<float>(in[k]) + (1.0f - a) * avg[k]);
    }
};
} // namespace

void MP_TaskFillFocusRangeLUT(TaskFuncParams tfp)
{
    MP_FillSignedReciprocal(MP_SignedRangeTable, tfp.y_start, tfp.y_end, 0.25f);
}

void MP_TaskFocus(TaskFuncParams tfp)
{
    MP_SmoothRows<Focus, true>(tfp);
}

void MP_TaskFocusFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Focus, false>(tfp);
}

int MP_calcPixelFocus(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    MP_SmoothContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const float zone = 1.0f - params->p[1][0];
    const float v = std::pow(zone > 0.0f ? zone : 0.0f, 0.33f) * 1.99f;
    const float m = 2.0f - std::fabs(v);
    c.amount[kCentreX] = params->p[2][0];
    c.amount[kCentreY] = params->p[2][1];
    c.amount[kLensSquared] = m * m;
    const MP_SmoothKernel kernel =
        MP_SmoothKernelEngineRule(MP_SmoothKernelRadius(params->p[0][0], 500.0f, params), params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, true)) return MP_OUTOFMEMORY;
    c.luminance = buffers.luminance.get();
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!c.work) return MP_OUTOFMEMORY;
    // Focus never wraps: no column table, rows on the loop-step grid at the top edge.
    MP_SetSmoothNeighbourhood(c, kernel, nullptr, params);

    const float k = static_cast<float>(kernel.radius);
    const MP_SmoothPhases phases{MP_TaskLuminance16,
                                 MP_TaskFillFocusRangeLUT,
                                 {MP_TaskFocusFast, MP_TaskFocusFast, MP_TaskFocus, MP_TaskFocus},
                                 65535.0f / (2.0f * k * k),
                                 1,
                                 false};
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
