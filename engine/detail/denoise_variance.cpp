/*
 * Runs two de-noise heads: one passes the image to the shared bilateral runner, the other takes
 * that result and refines it in repeated min/max steps. The iterative head works in buffers of its
 * own, so the destination is first written by its finish. Its shared context is re-pointed between
 * phases: each pass derives luminance from the latest result, steps into a second image and copies
 * that back. The table phase has to follow the pre-pass, because shared tables belong to whichever
 * head filled them last.
 */
#include "engine/detail/denoise_variance.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/detail/denoise_minmax.h"
#include "engine/image/curve_tasks.h"
#include "engine/smooth/bilateral.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{
// The 3 and 4 are the layer and local-adjustment blocks, the same pair the iterative head makes
// plain for its pre-pass. The first two row slots hold the fast task, the last two the generic
// one.
const MP_BilateralSpec kVariance{
    50.0f,
    true,
    true,
    false,
    3,
    4,
    MP_TaskFillDeNoiseVarianceLUTs,
    {MP_TaskDeNoiseVarianceFast, MP_TaskDeNoiseVarianceFast, MP_TaskDeNoiseVariance, MP_TaskDeNoiseVariance}};

// The min/max step with q computed from the centre directly.
struct IterativeStep
{
    static float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
    {
        const MP_Window3x3 w = MP_LuminanceWindow3x3(c.luminance, c.width, c.height, x, y, wrap);
        // Mean over centre: a sum of 9000 gives about 1 for a centre of 1000 and about 2 for a
        // centre of 500. The 0.001 keeps a black centre from dividing by zero.
        const float q = static_cast<float>(w.sum * 0.111111 / (w.centre + 0.001));
        return MP_MinMaxStepFactor(w, {c.amount[1], c.amount[2]}, q, MP_CurveLUT[w.centre & 0xffff]);
    }
    // One factor for all three channels keeps their ratios, except where a channel is clamped.
    static void Fast(const MP_TaskContext&, const std::uint16_t* in, std::uint16_t* out, float f)
    {
        const std::uint16_t r = in[0], g = in[1], b = in[2];
        out[0] = MP_ClampToSample(r * f);
        out[1] = MP_ClampToSample(g * f);
        out[2] = MP_ClampToSample(b * f);
    }
};

constexpr int kIterativeLayerBlock = 4;
constexpr int kIterativeGeometryBlock = 5;
} // namespace

void MP_TaskDeNoiseVariance(TaskFuncParams tfp)
{
    MP_TaskImageSmooth(tfp);
}

void MP_TaskDeNoiseVarianceFast(TaskFuncParams tfp)
{
    MP_TaskImageSmoothFast(tfp);
}

void MP_TaskDeNoiseIterativeStep(TaskFuncParams tfp)
{
    MP_FactorRows<IterativeStep, false>(tfp);
}

void MP_TaskLayerGeometryBlend5_DeNoiseIterative(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, kIterativeGeometryBlock);
}

int MP_calcPixelDeNoiseVariance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    MP_SmoothContext c;
    // Maps a slider of 0..1 to 0.001..1, so the power does not reach zero.
    c.power = params->p[1][0] * 0.999f + 0.001f;
    return MP_RunBilateralHead(kVariance, c, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseIterative(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // A slider of 0.5 gives 5.5, hence 5 passes.
    const int passes = MP_SliderInt(params->p[1][0] * 9.0f + 1.0f, 1, 10);
    const float t = params->p[2][0];
    const float amount = t * 0.99f;

    // The pre-pass: smoothing t, the curve of block 3, no blend and no local adjustments.
    std::unique_ptr<Params> prepass(new (std::nothrow) Params(*params));
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Seven samples per pixel: three each for the images a and b, one for the luminance plane.
    std::unique_ptr<std::uint16_t[]> buffer(new (std::nothrow) std::uint16_t[pixels * 7]);
    if (!prepass || !buffer) return MP_OUTOFMEMORY;
    std::uint16_t* a = buffer.get();
    std::uint16_t* b = a + pixels * 3;
    std::uint16_t* plane = b + pixels * 3;
    // The variance head reads its smoothing from block 1 and its curve from block 2, so both move
    // down one block in the copy; the caller's record stays as it is.
    prepass->p[1][0] = t;
    std::memcpy(prepass->p[2], params->p[3], sizeof(prepass->p[2]));
    MP_PlainBlocks(prepass.get(), 3, 4);

    // The pre-pass reports over the first half of the range, the passes over the second.
    g_OperationProgressSpan *= 0.5f;
    const int pre =
        MP_calcPixelDeNoiseVariance(width, height, source, a, sourcePixelBytes, pixelBytes, prepass.get());
    if (pre != MP_SUCCESS) return pre;
    g_OperationProgressStart += g_OperationProgressSpan;

    MP_TaskContext c;
    MP_BeginHead(c, width, height, a, params, kIterativeLayerBlock, kIterativeGeometryBlock);
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillGradationLUT3, tfp)) return MP_ABORTED;
    const MP_RowVariants step{MP_TaskDeNoiseIterativeStep, MP_TaskDeNoiseIterativeStep,
                              MP_TaskDeNoiseIterativeStep, MP_TaskDeNoiseIterativeStep};
    for (int j = 0; j < passes; ++j)
    {
        c.source = a;
        c.luminance = plane;
        if (!MP_RunSinglePass(MP_TaskLuminance16, tfp, height)) return MP_ABORTED;
        // Falls linearly but does not reach zero: with amount 0.99 and 5 passes it runs 0.99,
        // 0.792, 0.594, 0.396, 0.198.
        const float aj = amount - amount * static_cast<float>(j) / static_cast<float>(passes);
        const MP_MinMaxGains g = MP_MinMaxStepGains(aj);
        c.amount[0] = aj;
        c.amount[1] = g.gain;
        c.amount[2] = g.mix;
        c.work = b;
        if (!MP_RunRowRounds(step, false, tfp, width, height, 0)) return MP_ABORTED;
        // Three 16-bit channels make 6 bytes per pixel. After the copy, a holds the latest result
        // again for the next pass and the finish.
        std::memcpy(a, b, pixels * 6);
        MP_ReportOperationProgress(static_cast<float>(j + 1) / static_cast<float>(passes));
    }

    // Always, whatever the layer method: it also brings the result to the destination.
    c.source = source;
    // The finish blends against the original pixels, not the pre-pass output the context started
    // with.
    c.effect = a;
    c.work = destination;
    return MP_RunFinishRounds(MP_TaskLayerGeometryBlend5_DeNoiseIterative, tfp, width, height, 0)
               ? MP_SUCCESS
               : MP_ABORTED;
}
