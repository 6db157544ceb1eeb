/*
 * Gives a de-noised picture back some of its earlier brightness, pixel by pixel, and most strongly
 * where the luminance still varies around the pixel. On entry the destination must already hold
 * the de-noised picture and the source the one before it. The head takes its buffers and fills a
 * context, then the phases use the luminance plane and curve table that the row tasks read through
 * Recover::Generic. Rows go to the scratch block, which is copied to the destination at the end.
 */
#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/neighbour.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

// The rows blend onto the picture the destination held (the context's source, whose luminance the
// walk reads); the picture before de-noising is read beside it.
struct RecoverContext : MP_SmoothContext
{
    const std::uint16_t* before = nullptr;
};

struct Recover : MP_SmoothFastFromGeneric<Recover>
{
    template <bool Interior>
    static bool Generic(const MP_SmoothContext& base, const Params* p, int x, int y, MP_RGBf pc, MP_RGBf* out)
    {
        // Valid only because the head that runs these tasks passes a RecoverContext; a plain
        // MP_SmoothContext here would be undefined behaviour.
        const auto& c = static_cast<const RecoverContext&>(base);
        const float h = p->lumr * pc.r + p->lumg * pc.g + p->lumb * pc.b;
        const int D = MP_UnitLevelIndex(h);
        int n = 0;
        double sw = 0.0, sd = 0.0;
        MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                       [&](int ky, int kx, int col)
                                       {
                                           const double w = MP_RadialWeight(ky, kx);
                                           // The row comes as an offset but col as a finished
                                           // column index, so x must not be added again.
                                           const int ln =
                                               c.luminance[static_cast<std::size_t>(y + ky) * c.width + col];
                                           ++n;
                                           sw += w;
                                           sd += w * std::abs(D - ln);
                                       });
        // Without any weight the mean below would divide by zero; *out stays unwritten then.
        if (n == 0 || !(sw > 0.0)) return false;
        // The weighted mean difference saturates at a quarter of full scale: a mean of 8192 gives
        // about 0.5, and 16384 or more gives 1 before the strength.
        float detail = static_cast<float>(4.0 * sd / sw / 65535.0);
        detail = (detail < 1.0f ? detail : 1.0f) * c.strength;
        const MP_RGBf q = MP_LoadSamples(c.before + (static_cast<std::size_t>(y) * c.width + x) * 3);
        const float lq = p->lumr * q.r + p->lumg * q.g + p->lumb * q.b;
        const float ratio = h > 0.0f ? lq / h : lq;
        const float v = MP_SharedCurveTable[D];
        const float in[3] = {pc.r, pc.g, pc.b};
        float o[3];
        for (int k = 0; k < 3; ++k)
        {
            // The channel's own value scales its shift, so dark channels move less: in 0.5, detail
            // 0.5 and ratio 1.2 give j 0.25 and xk 0.525.
            const float j = in[k] * detail;
            float xk = in[k] * (1.0f + j * (ratio - 1.0f));
            xk = xk < 1.0f ? xk : 1.0f;
            o[k] = v * xk + (1.0f - v) * in[k];
        }
        *out = {o[0], o[1], o[2]};
        return true;
    }
};
} // namespace

void MP_TaskDeNoiseRecover(TaskFuncParams tfp)
{
    MP_SmoothRows<Recover, true>(tfp);
}

void MP_TaskDeNoiseRecoverFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Recover, false>(tfp);
}

int MP_calcPixelDeNoiseRecover(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    RecoverContext c;
    // The destination is the context's source here, unlike in the sharpen head.
    MP_BeginHead(c, width, height, destination, params, kLayerBlock, kGeometryBlock);
    c.before = source;
    c.strength = params->p[1][0];
    // The loop step is always 4, whatever the engine's step settings.
    const MP_SmoothKernel kernel =
        MP_SmoothKernelFixedStep(MP_SmoothKernelRadius(params->p[0][0], 50.0f, params), 4);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, true)) return MP_OUTOFMEMORY;
    c.luminance = buffers.luminance.get();
    // Six bytes per pixel: three 16-bit samples.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!c.work) return MP_OUTOFMEMORY;
    MP_SetSmoothNeighbourhood(c, kernel, buffers.wrap.get(), params);

    const float k = static_cast<float>(kernel.radius);
    const MP_SmoothPhases phases{
        MP_TaskLuminance16,
        MP_TaskFillGradationLUT2,
        {MP_TaskDeNoiseRecoverFast, MP_TaskDeNoiseRecoverFast, MP_TaskDeNoiseRecover, MP_TaskDeNoiseRecover},
        65535.0f / (2.0f * k * k),
        1,
        false};
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
