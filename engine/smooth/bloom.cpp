#include "engine/smooth/bloom.h"

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/image/measure.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/localcontrast.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;

// The bloom of a pixel: b_c = g_c m (1 - r + q C0_c) from the neighbourhood's mean luminance m,
// squared and mixed in by A, then by the curve. False when the walk finds no neighbour.
struct Bloom : MP_SmoothFastFromGeneric<Bloom>
{
    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        double sw = 0.0, sl = 0.0;
        int n = 0;
        MP_WalkNeighbourhood<Interior>(
            c.area, x, y,
            [&](int ky, int kx, int col)
            {
                const double w = MP_RadialWeight(ky, kx);
                ++n;
                sw += w;
                sl += w * c.luminance[static_cast<std::size_t>(y + ky) * c.width + col];
            });
        if (n == 0 || !(sw > 0.0)) return false;
        const float m = static_cast<float>(sl / sw / 65535.0);
        const float l0 = static_cast<float>(D) * MP_SAMPLE_UNIT;
        const float r = MP_SqrtTable[D];
        const float q = r / (l0 + 0.001f);
        const float a = c.strength;
        const float v = MP_SharedCurveTable[D];
        const float in[3] = {c0.r, c0.g, c0.b};
        float o[3];
        for (int k = 0; k < 3; ++k)
        {
            const float b = c.tint[k] * m * (1.0f - r + q * in[k]);
            const float e = a * 1.7f * b * b + (1.0f - a) * in[k];
            o[k] = v * e + (1.0f - v) * in[k];
        }
        *out = {o[0], o[1], o[2]};
        return true;
    }
};

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
} // namespace

void MP_TaskAdaptiveLuminance16_ImageBloom(TaskFuncParams tfp)
{
    MP_TaskAdaptiveLuminance16_LocalContrast(tfp);
}

void MP_ImageBloomTint(float slider, float gains[3])
{
    float t[3];
    MP_ColorTemperatureToRGB(slider * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float mean = (t[0] + t[1] + t[2]) * 0.33333f;
    for (int k = 0; k < 3; ++k)
        gains[k] = 1.0f + mean - t[k];
}

void MP_TaskImageBloom(TaskFuncParams tfp)
{
    MP_SmoothRows<Bloom, true>(tfp);
}

void MP_TaskImageBloomFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Bloom, false>(tfp);
}

int MP_calcPixelImageBloom(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    MP_SmoothContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.strength = params->p[1][0] * 0.5f;
    const MP_SmoothKernel kernel =
        MP_SmoothKernelEngineRule(MP_SmoothKernelRadius(params->p[0][0], 500.0f, params), params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, false)) return MP_OUTOFMEMORY;
    auto* block = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 8));
    std::unique_ptr<std::uint16_t, FreeDeleter> weights(
        static_cast<std::uint16_t*>(std::malloc(pixels > 0 ? pixels * 6 : 6)));
    if (!block || !weights) return MP_OUTOFMEMORY;
    c.work = block;
    c.luminance = block + pixels * 3;
    c.weights = weights.get();
    if (MP_UI_GetPreFilterFlags() > 0)
        MP_PreFilterSource(params->p[0][0], source, weights.get(), width, height, 6, 6);
    MP_SetSmoothNeighbourhood(c, kernel, buffers.wrap.get(), params);
    MP_ImageBloomTint(params->p[2][0], c.tint);

    const float k = static_cast<float>(kernel.radius);
    const MP_SmoothPhases phases{
        MP_TaskAdaptiveLuminance16_ImageBloom,
        MP_TaskFillGradationLUT3,
        {MP_TaskImageBloomFast, MP_TaskImageBloomFast, MP_TaskImageBloom, MP_TaskImageBloom},
        1.0f / (k * k),
        1,
        false};
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
