/*
 * Builds a blurred copy of an RGB48 picture and lays it over the original, either directly as a
 * soft focus or screened over a darkened version as an aura. An entry checks its arguments and
 * obtains the blurred buffer, then fills a task context in which `effect` is that buffer and
 * `work` the destination. The blur has to finish before the row tasks start, since they read
 * `effect`, and since the destination may be the source itself. The aura goes on working on the
 * destination afterwards: it rewrites the parameter record, measures the luminance range and
 * stretches the result between its black and white points.
 */
#include "engine/smooth/gauss.h"

#include "engine/colour/bwpoint.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/boxblur.h"
#include "engine/image/measure.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kSmoothPasses = 4;

// The factors are widened before they are multiplied: 40000 x 40000 x 3 is 4.8e9 samples, which
// would not fit an int.
std::size_t Samples(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

// The blurred copy of a plain head, freed with the object; null when it cannot be had.
std::unique_ptr<std::uint16_t[]> BlurredCopy(int width, int height)
{
    return std::unique_ptr<std::uint16_t[]>(new (std::nothrow) std::uint16_t[Samples(width, height)]);
}

// A blur that failed leaves its output unwritten: the head must not blend it in.
int BlurResult(int r)
{
    // The abort switch is asked first, so a blur that was stopped half way is reported as an abort
    // whatever code it returned. Every other failure becomes MP_OUTOFMEMORY.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return r == MP_SUCCESS ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// Maps 0..65535 to 0..1. The product is formed in double and then narrowed, so 65535 gives exactly
// 1.0f and a full sample leaves nothing of 1 - b in the screen.
float Unit(std::uint16_t s)
{
    return static_cast<float>(s * 0.000015259022);
}

// Screen of the blurred sample b over the darkened sample e, taken a of the way from e.
float AuraValue(float e, float b, float a)
{
    // With e = 0.25 and b = 0.5 the screen is 1 - 0.5 x 0.75 = 0.625. An amount of 1 returns that,
    // an amount of 2 overshoots to 0.25 + 2 x 0.375 = 1.0, hence the clamp. A NaN fails the first
    // comparison and becomes 0.
    const float screen = 1.0f - (1.0f - b) * (1.0f - e);
    const float out = e + a * (screen - e);
    return out > 0.0f ? (out < 1.0f ? out : 1.0f) : 0.0f;
}

// Expects pointers and sizes already checked by its callers. `blurred` stays the caller's
// property, and a null `temporary` selects the blur variant that takes no buffer from outside.
int RunAura(int passes, int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
            int b, Params* params, std::uint16_t* blurred, void* temporary)
{
    const Params* p = params;
    const int size = MP_GaussBlurSize(p->p[0][0], width, height);
    // The stretch at the end runs under the local adjustments as the user set them, before the
    // geometry preparation converts the block in place.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, p->p[4], sizeof geometry);

    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);
    c.radius = size;
    c.amount[0] = p->p[1][0];
    c.power = static_cast<float>(p->p[2][0] * 3.0f + 1.0f);
    c.effect = blurred;
    c.work = destination;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // Both aura row tasks read their darkened values from MP_WorkLUT, so the table has to be
    // complete before the row rounds start.
    if (!MP_RunTablePhase(MP_TaskFillPowerLUT, tfp)) return MP_ABORTED;
    const int blur = temporary ? MP_MT_BoxBlurRGB48Tmp(size, passes, width, height, source, blurred, 6, 6, temporary)
                               : MP_MT_BoxBlurRGB48(size, passes, width, height, source, blurred, 6, 6);
    // Leaving here comes before the first write to the destination and before the record is
    // rewritten for the stretch.
    if (const int r = BlurResult(blur); r != MP_SUCCESS) return r;
    const MP_RowVariants rows{MP_TaskGaussAuraFast, MP_TaskGaussAuraFast, MP_TaskGaussAura, MP_TaskGaussAura};
    if (!MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, width, height, 4)) return MP_ABORTED;

    // The clearing also wipes p[4], which is why the local adjustments were saved at the top. It
    // has to come before the two writes below, or it would erase them too.
    for (auto& block : params->p)
        std::fill(std::begin(block), std::end(block), 0.0f);
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    // Measures the finished aura in the destination, not the source, so it must follow the row
    // rounds. The stretch then works in place on the same buffer.
    MP_GetLuminanceRange(static_cast<float>(width), static_cast<float>(height), destination, &params->lummin,
                         &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, a, b, params);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
} // namespace

// A slider of 0.5 on a picture whose shorter side is 1000 gives 0.4061 x 1000 x 0.48 = 194.9,
// truncated to 194. A negative slider makes pow return NaN, which ends as size 0, and huge values
// stop at 2^30.
int MP_GaussBlurSize(float slider, int width, int height)
{
    const float power = static_cast<float>(std::pow(static_cast<double>(slider), 1.3));
    const float m = static_cast<float>(std::min(width, height));
    const long double size = static_cast<long double>(power) * m * static_cast<long double>(0.48);
    // A slider far outside its range (or NaN) must not overflow the conversion.
    if (!(size > 0.0L)) return 0;
    return size < static_cast<long double>(1 << 30) ? static_cast<int>(size) : 1 << 30;
}

void MP_TaskGaussSmoothFinish(TaskFuncParams tfp)
{
    // The callback ignores the source pixel it is handed and returns the blurred one. Layer
    // method, opacity and local adjustments are left to MP_BlendEffectRows.
    MP_BlendEffectRows(MP_HeadContext(tfp), tfp.params, tfp.y_start, tfp.y_end,
                       [](const MP_TaskContext& c, const Params*, int x, int y, MP_RGBf)
                       { return MP_LoadSamples(c.effect + (static_cast<std::size_t>(y) * c.width + x) * 3); });
}

void MP_TaskGaussSmoothCopy(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; ++i)
        c.work[i] = static_cast<std::uint16_t>(Unit(c.effect[i]) * 65535.0f);
}

// The blending variant: the source arrives as unit floats and must be turned back into a table
// index, where the fast task indexes MP_WorkLUT with the raw sample.
void MP_TaskGaussAura(TaskFuncParams tfp)
{
    MP_BlendEffectRows(MP_HeadContext(tfp), tfp.params, tfp.y_start, tfp.y_end,
                       [](const MP_TaskContext& c, const Params*, int x, int y, MP_RGBf c0)
                       {
                           const std::uint16_t* bl = c.effect + (static_cast<std::size_t>(y) * c.width + x) * 3;
                           const float a = c.amount[0];
                           auto value = [&](float s, std::uint16_t blur)
                           { return AuraValue(MP_WorkLUT[MP_UnitLevelIndex(s)], Unit(blur), a); };
                           return MP_RGBf{value(c0.r, bl[0]), value(c0.g, bl[1]), value(c0.b, bl[2])};
                       });
}

// Writes the aura straight to `work` without any blending. Sample i depends on sample i of source
// and blur alone, so source and destination can share a buffer.
void MP_TaskGaussAuraFast(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const float a = c.amount[0];
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; ++i)
        c.work[i] = MP_UnitToSample(AuraValue(MP_WorkLUT[c.source[i]], Unit(c.effect[i]), a));
}

int MP_calcPixelGaussSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int size = MP_GaussBlurSize(params->p[0][0], width, height);
    auto blurred = BlurredCopy(width, height);
    if (!blurred) return MP_OUTOFMEMORY;

    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 1, 2);
    c.radius = size;
    c.effect = blurred.get();
    c.work = destination;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // Runs before anything is written to the destination, so a failure leaves the picture as it
    // was even when both are one buffer.
    const int blur = MP_MT_BoxBlurRGB48(size, kSmoothPasses, width, height, source, blurred.get(), 6, 6);
    if (const int r = BlurResult(blur); r != MP_SUCCESS) return r;
    const MP_RowVariants rows{MP_TaskGaussSmoothCopy, MP_TaskGaussSmoothCopy, MP_TaskGaussSmoothFinish,
                              MP_TaskGaussSmoothFinish};
    return MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, width, height, 1) ? MP_SUCCESS : MP_ABORTED;
}

int MP_calcPixelGaussAura(int passes, int width, int height, const std::uint16_t* source,
                          std::uint16_t* destination, int a, int b, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    auto blurred = BlurredCopy(width, height);
    if (!blurred) return MP_OUTOFMEMORY;
    return RunAura(passes, width, height, source, destination, a, b, params, blurred.get(), nullptr);
}

int MP_GaussAuraBuffered(int passes, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int a, int b, Params* params, std::uint16_t* blurred,
                         void* temporary)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    // Tested before the size, so a missing buffer is reported even for an empty picture, where
    // MP_calcPixelGaussAura would return success.
    if (!blurred || !temporary) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    return RunAura(passes, width, height, source, destination, a, b, params, blurred, temporary);
}

int MP_GaussAuraIter(int passes, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int a, int b, Params* params, std::uint16_t* blurred, void* temporary)
{
    return MP_GaussAuraBuffered(passes, width, height, source, destination, a, b, params, blurred, temporary);
}
