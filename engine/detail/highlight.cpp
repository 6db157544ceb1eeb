/*
 * Tames bright picture areas in two ways. The recover head works on a scratch copy: four times it
 * measures luminance, blurs it into a mask and pulls channels towards their squares under that
 * mask, and only then writes the destination. The protect head applies a log-power curve and a
 * darkening factor per pixel, repeated up to ten times. Both rely on the engine's shared lookup
 * tables, filled before any row task runs, and on a task context whose pointers are changed only
 * between rounds.
 */
#include "engine/detail/highlight.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/engine.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/boxblur.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
// Context slots.
constexpr int kStrength = 0; // HighlightRecover: k; HighlightProtect: kappa
constexpr int kExponent = 1; // HighlightRecover: m

// Mixes a curve result for bright pixels with a slightly darkened original for dark ones, one
// pixel at a time.
struct Protect
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int, int, bool, MP_RGBf c0)
    {
        const float r = c0.r, g = c0.g, b = c0.b;
        const float Y = p->lumg * g + p->lumr * r + p->lumb * b;
        // Written as a negated range test so that NaN also returns the pixel unchanged. It also
        // rules out the division by zero in S * n3 / Y.
        if (!(Y > 0.0f && Y < 1.0f)) return c0;
        const float dR = 1.0f - r, dG = 1.0f - g, dB = 1.0f - b;
        const float M = dG + dR + dB;
        // White whose luminance weights add up to just below 1 has no distance from white to
        // weigh the channels by: it stays.
        if (!(M > 0.0f)) return c0;
        const float kappa = c.amount[kStrength];
        const float n3 = Y * kappa * Y * Y;
        // The mean of the channels, weighted by their distance from white, so the channels nearest
        // to clipping count least.
        const float S = (dG / M) * g + (dR / M) * r + (dB / M) * b;
        // Equals 1 - n3 x (1 - S / Y). For the pixel (1, 0.5, 0.5) with weights 0.25, 0.5, 0.25
        // and kappa 1, Y is 0.625, S is 0.5 and n3 is about 0.244, so a is about 0.951.
        const float a = S * n3 / Y + (1.0f - n3);
        const float lr = MP_WorkLUT[MP_UnitLevelIndex(r)], lg = MP_WorkLUT[MP_UnitLevelIndex(g)],
                    lb = MP_WorkLUT[MP_UnitLevelIndex(b)];
        const float curveSum = lr + lg + lb;
        // Rescales the curve output so that the three channels keep their original sum, unless the
        // limit in bend cuts one. A sum of 0 from the table would divide by zero, so it uses 1.
        const float V = curveSum > 0.0f ? (r + g + b) / curveSum : 1.0f;
        // The cube favours highlights: at Y = 0.5 the curve counts for one eighth, at Y = 0.9 for
        // about 0.73.
        const float q = Y * Y * Y;
        const auto bend = [&](float l, float ch)
        {
            float lv = l * V;
            lv = lv < 1.0f ? lv : 1.0f;
            return lv * q + (a * ch) * (1.0f - q);
        };
        return {bend(lr, r), bend(lg, g), bend(lb, b)};
    }
};

// The planes come from calloc, so they must be released with free and not with delete[].
struct PlaneDeleter
{
    void operator()(std::uint16_t* p) const { std::free(p); }
};
using Plane = std::unique_ptr<std::uint16_t[], PlaneDeleter>;
// Yields a null plane when the allocation fails; the caller has to test it.
Plane ZeroedPlane(int width, int height, int samples)
{
    return Plane(static_cast<std::uint16_t*>(
        std::calloc(static_cast<std::size_t>(width) * height * samples, sizeof(std::uint16_t))));
}
} // namespace

void MP_TaskFillHighlightRecoverLUTs(TaskFuncParams tfp)
{
    const double m = MP_HeadContext(tfp).amount[kExponent];
    // Two curves over the 16-bit levels: MP_IntLUT shapes the luminance mask with exponent m,
    // MP_IntLUT2 holds the square that channels are pulled towards. Level 32768 has the square
    // 16384.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const double u = i * 0.000015259022;
        MP_IntLUT[i] = static_cast<std::int32_t>(static_cast<float>(std::pow(u, m)) * 65535.0f);
        MP_IntLUT2[i] = static_cast<std::int32_t>(static_cast<float>(std::pow(u, 2.0)) * 65535.0f);
    }
}

void MP_TaskHighlightLuminance(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    // Weights per pixel have 15 fractional bits and the global ones 14, hence the different shifts
    // below.
    const bool weighted = MP_UI_GetPreFilterFlags() > 0 && c.weights;
    const std::int64_t wr = MP_SliderInt(p->lumr * 16384.0f, -65536, 65536);
    const std::int64_t wg = MP_SliderInt(p->lumg * 16384.0f, -65536, 65536);
    const std::int64_t wb = MP_SliderInt(p->lumb * 16384.0f, -65536, 65536);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(y) * c.width + x;
            // Reads the working copy, so each pass measures the result of the one before.
            const std::uint16_t* px = c.work + 3 * at;
            std::int64_t level;
            if (weighted)
            {
                const std::uint16_t* w = c.weights + 3 * at;
                level =
                    (std::int64_t{w[0]} * px[0] + std::int64_t{w[1]} * px[1] + std::int64_t{w[2]} * px[2]) >>
                    15;
            }
            else
                level = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
            c.luminance[at] = static_cast<std::uint16_t>(MP_IntLUT[MP_LevelIndex(level)]);
        }
}

void MP_TaskHighlightRecover(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const std::int64_t k16 = MP_SliderInt(c.amount[kStrength] * 16384.0f, -(1 << 20), 1 << 20);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(y) * c.width + x;
            std::uint16_t* px = c.work + 3 * at;
            // The blurred mask times the strength, with 14 fractional bits: a mask of 65535 at
            // strength 1 gives 16383, almost full effect.
            const std::int64_t a = (std::int64_t{c.luminance[at]} * k16) >> 16;
            const int R = px[0], G = px[1], B = px[2];
            // A second weight from the pixel's own brightness, with green counted twice, so dark
            // pixels under a bright mask change less.
            const std::int64_t o = static_cast<std::int64_t>(MP_SqrtTable[(R + 2 * G + B) >> 2] * 16384.0f);
            std::int64_t next[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                const std::int64_t v = px[ch];
                // With v = 32768 and a = 16383 the result is 16385, close to the square 16384; a =
                // 0 leaves v as it is.
                const std::int64_t towardsSquare = (a * MP_IntLUT2[v] + (0x4000 - a) * v) >> 14;
                next[ch] = ((0x4000 - o) * v + o * towardsSquare) >> 14;
            }
            // Colour keeping: grey pixels keep their channel ratios at the new mean brightness,
            // saturated ones keep the new channels.
            float mu = static_cast<float>((R + G + B) * 0.3333);
            // Keeps the ratio below from dividing by zero on black pixels.
            mu = mu > 0.001f ? mu : 0.001f;
            const float mu2 = static_cast<float>((next[0] + next[1] + next[2]) * 0.3333);
            std::int64_t hi = next[0], lo = next[0];
            for (int ch = 1; ch < 3; ++ch)
            {
                hi = next[ch] > hi ? next[ch] : hi;
                lo = next[ch] < lo ? next[ch] : lo;
            }
            // Saturation of the new colour: channels between 30000 and 40000 give sqrt(0.25) =
            // 0.5, an even mix. The divisor of at least 1 covers black.
            const float sigma = std::sqrt(static_cast<float>(hi - lo) / static_cast<float>(hi > 1 ? hi : 1));
            for (int ch = 0; ch < 3; ++ch)
            {
                // The channel is overwritten just below, but mu was taken from all three
                // beforehand, so the order of channels does not matter.
                const float ratio = static_cast<float>(px[ch]) / mu;
                px[ch] =
                    MP_ClampToSample((1.0f - sigma) * ratio * mu2 + sigma * static_cast<float>(next[ch]));
            }
        }
}

void MP_TaskHighlightRecoverFinish(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, kGeometryBlock);
}

void MP_TaskHighlightProtect(TaskFuncParams tfp)
{
    MP_PointRows<Protect, true>(tfp);
}

int MP_calcPixelHighlightRecover(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const float k = params->p[0][0];
    // Grows with the square of the size setting. At setting 1, t is 0.151, and a longer side of
    // 4002 gives 302, doubled to a radius of 604, which is always even.
    const float t = static_cast<float>(params->p[1][0] * params->p[1][0] * 0.15 + 0.001);
    c.amount[kStrength] = k;
    c.amount[kExponent] = params->p[2][0] + 1.0f;
    const float side = static_cast<float>(width > height ? width : height);
    const int radius = MP_SliderInt(static_cast<float>(side * t * 0.5), 0, 1 << 24) * 2;

    const Plane luminance = ZeroedPlane(width, height, 1);
    // Zeroed: flags without a power bit leave the weights unwritten.
    const Plane weights = ZeroedPlane(width, height, 3);
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 6));
    if (!luminance || !weights || !c.work) return MP_OUTOFMEMORY;
    c.luminance = luminance.get();
    c.weights = weights.get();

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillHighlightRecoverLUTs, tfp)) return MP_ABORTED;
    // The picture comes from the source, so two buffers give the in-place result; the pre-filter
    // always sees the unprocessed picture, so its weights serve all four passes.
    MP_CopyBytes(c.work, source, static_cast<std::size_t>(width) * height * 6);
    // Runs once, before the passes. Without flags the weights stay zero, and the luminance task
    // ignores them.
    if (MP_UI_GetPreFilterFlags() > 0)
        MP_PreFilterSource(k, source, weights.get(), width, height, sourcePixelBytes, pixelBytes);

    const MP_TaskFunc lum = MP_TaskHighlightLuminance, recover = MP_TaskHighlightRecover;
    Params blur{};
    blur.p[0][0] = static_cast<float>(radius);
    blur.p[1][0] = 2.0f;
    // The order is fixed: the recover task needs the blurred mask, and the mask needs the picture
    // of the previous pass.
    for (int pass = 0; pass < 4; ++pass)
    {
        if (!MP_RunRowRounds({lum, lum, lum, lum}, false, tfp, width, height, 0)) return MP_ABORTED;
        const int blurred =
            MP_UI_GetPanoramaMode() != 0
                ? MP_BoxBlurGrey16WrapPasses(width, height, c.luminance, c.luminance, 2, 2, &blur)
                : MP_MT_BlurUnsignedShortBufferKernelSize(radius, 2, width, height, c.luminance, c.luminance,
                                                          2, 2);
        // The blur reports failure with one nonzero result; the abort flag tells a user's stop
        // from lack of memory.
        if (blurred != 0) return MP_UI_GetAbort() ? MP_ABORTED : MP_OUTOFMEMORY;
        if (!MP_RunRowRounds({recover, recover, recover, recover}, false, tfp, width, height, 0))
            return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>((pass + 1) * 0.25));
    }
    if (!MP_HeadIsGeneric(c, params)) return MP_CopyBackResult(true, c.work, destination, width, height);
    // The context changes roles for the final blend: the original as source, the processed copy as
    // effect, the destination as target. No task runs at this point, and the destination has not
    // been written before it.
    c.source = source;
    c.effect = c.work;
    c.work = destination;
    return MP_RunFinishRounds(MP_TaskHighlightRecoverFinish, tfp, width, height, 0) ? MP_SUCCESS : MP_ABORTED;
}

int MP_calcPixelHighlightProtect(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const int passes = MP_SliderInt(static_cast<float>(params->p[0][0] * 9.0f + 1.0f), 1, 10);
    c.amount[kStrength] = params->p[1][0];
    // More passes lower the exponent, so repeating the curve does not multiply its effect in full:
    // the root is about 0.97 for one pass and 0.71 for ten.
    const float g = static_cast<float>(
        static_cast<float>(std::sqrt((20 - passes) / 20.0)) * 0.45 * params->p[2][0] + 0.25);
    // The two branches meet at g = 0.5, where both give 0.125; below it the shape changes four
    // times more slowly.
    const float shape = g < 0.5f ? static_cast<float>(g * 0.25) : static_cast<float>(g - 0.375);
    MP_ColourContext curve;
    curve.k[0] = 10.0f * shape;
    // Chosen so that k[1] x (ln 2)^k[0] is 1.
    curve.k[1] = 1.0f / static_cast<float>(std::pow(static_cast<float>(std::log(2.0)), curve.k[0]));

    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    TaskFuncParams curveTasks = tfp;
    // A copy carries the curve's context, so tfp still points at the head's context for the
    // passes.
    curveTasks.task_data = &curve;
    if (!MP_RunTablePhase(MP_TaskFillLogPowerLUT, curveTasks)) return MP_ABORTED;
    // The first pass reads the source, the others build on the destination, as one buffer would.
    c.work = destination;
    const MP_TaskFunc task = MP_TaskHighlightProtect;
    for (int pass = 0; pass < passes; ++pass)
    {
        c.source = pass == 0 ? source : destination;
        if (!MP_RunRowRounds({task, task, task, task}, true, tfp, width, height, 0)) return MP_ABORTED;
    }
    return MP_SUCCESS;
}
