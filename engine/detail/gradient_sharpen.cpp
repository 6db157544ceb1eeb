/*
 * Measures a gradient mask from a float luminance plane, runs local contrast over the whole image
 * into a buffer, then mixes that buffer into the source by mask and strength. Both heads go
 * through one routine and differ only in a flag and a mask task. The phases share one context and
 * must keep their order, since each reads what the one before it left there. The caller's record
 * is rewritten for local contrast and has to be restored before the blend reads its own blocks
 * from it.
 */
#include "engine/detail/gradient_sharpen.h"

#include "engine/art/relief.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/gradient_tasks.h"
#include "engine/smooth/localcontrast.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 5;
constexpr int kGeometryBlock = 6;

// What sets the two heads apart: `soften` picks the direction of the sensitivity and the local
// contrast strength, `mask` is the row task that writes the mask.
struct Variant
{
    bool soften;
    MP_TaskFunc mask;
};

// Returns an empty pointer on failure instead of throwing. The elements are not initialised, so a
// phase must write them before another reads them.
template <class T> std::unique_ptr<T[]> Allocate(std::size_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// True when the record's disc rows end at R: the caller filled them for this radius.
bool DiscPreparedFor(const Params* p, int r)
{
    // Row R must be filled and row R + 1 empty: a record prepared for radius 6 is refused for R =
    // 4 because its row 5 is not zero. At the largest radius there is no further row to look at.
    if (p->lx[MP_MAX_KERNEL_HEIGHT + r] <= 0) return false;
    return r >= MP_MAX_KERNEL_HEIGHT || p->lx[MP_MAX_KERNEL_HEIGHT + r + 1] == 0;
}

float Strength(const Params* p)
{
    const float k = p->p[2][0];
    // Held to 0..1; written so that a NaN also ends up as 0.
    return k > 0.0f ? (k < 1.0f ? k : 1.0f) : 0.0f;
}

// The record as local contrast reads it: the smallest radius, the highest (sharpen) or lowest
// (soften) strength, no layer method, the masking curve of block 4 and no local adjustments.
void LocalContrastRecord(Params* p, bool soften)
{
    float curve[MP_MAX_PARAMETERSETS];
    std::memcpy(curve, p->p[4], sizeof curve);
    p->p[0][0] = 0.1f;
    const double disc = static_cast<double>(p->previewscalingfactor) * 50.00000074505806 *
                        static_cast<double>(p->unit_kernel_multiplier);
    // The disc rows must match the radius slider just set; with both scales at 1 the radius is 50.
    MP_CalcDiscKernel(MP_KernelRadius(static_cast<float>(disc)), p);
    p->p[1][0] = soften ? 0.0f : 1.0f;
    p->p[3][0] = 0.0f;
    p->p[3][1] = 100.0f;
    std::memcpy(p->p[2], curve, sizeof curve);
    std::fill(std::begin(p->p[4]), std::end(p->p[4]), 0.0f);
}

int RunGradient(const Variant& v, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                int a, int b, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params* p = params;
    const int r = MP_GradientDiscRadius(p);
    // Sharpening reads the slider backwards. At 0.5 both heads get (0.5 x 0.75)^2 x 4 + 0.001 =
    // 0.5635; over a slider of 0..1 the exponent spans 0.001 to 2.251.
    const float sensitivity = v.soften ? p->p[1][0] : 1.0f - p->p[1][0];
    const float e = static_cast<float>(std::pow(sensitivity * 0.75, 2.0)) * 4.0f + 0.001f;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto plane = Allocate<float>(pixels);
    auto mask = Allocate<std::uint16_t>(pixels);
    auto contrast = Allocate<std::uint16_t>(pixels * 3);
    // Taken before anything changes the record; it is what the caller gets back after local
    // contrast.
    auto saved = std::unique_ptr<Params>(new (std::nothrow) Params(*params));
    if (!plane || !mask || !contrast || !saved) return MP_OUTOFMEMORY;

    MP_GradientContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.radius = r;
    c.power = e;
    c.plane = plane.get();
    c.luminance = mask.get();
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    if (!MP_RunTablePhase(MP_TaskFillPowerLUT_Polygonize, tfp)) return MP_ABORTED;
    if (!MP_RunSinglePass(MP_TaskLuminanceFloat_Gradient, tfp, height)) return MP_ABORTED;
    // Needed by the mask rows, which must also be done before local contrast, a head of its own,
    // can refill shared tables.
    MP_FillDistanceWeights(r);

    // Rows the caller did not prepare for R come from a disc of R in a copy of the record.
    std::unique_ptr<Params> disc;
    if (!DiscPreparedFor(p, r))
    {
        disc.reset(new (std::nothrow) Params(*params));
        if (!disc) return MP_OUTOFMEMORY;
        MP_CalcDiscKernel(r, disc.get());
        // The mask rows now take their disc from the copy, leaving the caller's `lx` alone.
        tfp.params = disc.get();
    }
    // The mask reports over the first half of the range, local contrast over the second.
    g_OperationProgressSpan *= 0.5f;
    const MP_RowVariants maskRows{v.mask, v.mask, v.mask, v.mask};
    if (!MP_RunRowRounds(maskRows, false, tfp, width, height, 1)) return MP_ABORTED;
    g_OperationProgressStart += g_OperationProgressSpan;
    plane.reset();
    // From here `tfp.params` may point at the freed copy, so no task may run on `tfp` until it is
    // set back to the caller's record below.
    disc.reset();

    LocalContrastRecord(params, v.soften);
    const int lc = MP_calcPixelLocalContrast(width, height, source, contrast.get(), a, b, params);
    // Restored before the result is checked, so a failed or aborted local contrast leaves the
    // record as it was too.
    std::memcpy(params, saved.get(), sizeof(Params));
    if (lc != MP_SUCCESS) return lc;

    // Needs the restored record, and comes after local contrast because that ran as a head with
    // settings of its own.
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    c.amount[0] = Strength(params);
    c.effect = contrast.get();
    c.work = destination;
    tfp.params = params;
    const MP_RowVariants blend{MP_TaskGradientBlendFast, MP_TaskGradientBlendFast, MP_TaskGradientBlend,
                               MP_TaskGradientBlend};
    return MP_RunRowRounds(blend, MP_HeadIsGeneric(c, params), tfp, width, height, 0) ? MP_SUCCESS
                                                                                        : MP_ABORTED;
}
} // namespace

int MP_GradientDiscRadius(const Params* p)
{
    const int r = MP_KernelRadius(p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
    // A small slider can truncate to 0, as 0.01 x 50 = 0.5 does at scale 1; the disc still needs a
    // radius of 1.
    return r < 1 ? 1 : r;
}

void MP_TaskGradientBlend(TaskFuncParams tfp)
{
    MP_BlendEffectRows(MP_HeadContext(tfp), tfp.params, tfp.y_start, tfp.y_end,
                       [](const MP_TaskContext& c, const Params*, int x, int y, MP_RGBf c0)
                       {
                           const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
                           // The constant is 1 / 65535, so a mask of 32768 at strength 0.5 gives a
                           // share of about 0.25. The effect sample gets the same scaling below,
                           // as c0 is already on the 0..1 scale.
                           const float u = static_cast<float>(c.luminance[i] * 0.000015259022 * c.amount[0]);
                           const std::uint16_t* lc = c.effect + 3 * i;
                           auto mix = [u](std::uint16_t e, float s)
                           { return static_cast<float>(u * e * 0.000015259022 + (1.0f - u) * s); };
                           return MP_RGBf{mix(lc[0], c0.r), mix(lc[1], c0.g), mix(lc[2], c0.b)};
                       });
}

void MP_TaskGradientBlendFast(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    // Strength as a 14-bit weight: 0.5 becomes 8192.
    const std::int64_t k = static_cast<std::int64_t>(c.amount[0] * 16384.0f);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            // The mask drops to 14 bits, so w is at most 16383 of 16384: at full mask and
            // strength, an effect of 65535 over a source of 0 gives 65531. The two weights add up
            // to 0x4000, which keeps the result between both samples without a clamp.
            const std::int64_t w = ((c.luminance[i] >> 2) * k) >> 14;
            for (int ch = 0; ch < 3; ++ch)
                c.work[3 * i + ch] = static_cast<std::uint16_t>(
                    (c.effect[3 * i + ch] * w + c.source[3 * i + ch] * (0x4000 - w)) >> 14);
        }
}

int MP_calcPixelGradientHDSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int a, int b, Params* params)
{
    return RunGradient({false, MP_TaskGradientStrength}, width, height, source, destination, a, b, params);
}

// Pairs the inverted mask with the flag, so the sensitivity slider is read forwards here and local
// contrast runs at strength 0.
int MP_calcPixelGradientSoften(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int a, int b, Params* params)
{
    return RunGradient({true, MP_TaskGradientStrengthInverted}, width, height, source, destination, a, b,
                       params);
}
