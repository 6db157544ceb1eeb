/*
 * Lights a picture as if its luminance were a height field, then uses the result to scale each
 * pixel or as a floor under its channels. Both heads end in RunRelief, which fills the context,
 * the luminance image, the distance weights and the power table, and starts the row tasks last.
 * For each pixel a row task gets the slopes from Sums, and WaxFactor or Gloss turns them into one
 * table lookup. Neighbours are read from the luminance image alone, so writing over the source
 * does not disturb later pixels. The weights and the power table live outside the context and hold
 * the latest fill.
 */
#include "engine/art/relief.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"

#include <cmath>
#include <cstddef>
#include <memory>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

// The cast is unchecked: task_data must still point at the run's MP_ReliefContext, so
// MP_TaskWaxLuminance calls this before it puts its own job there.
const MP_ReliefContext& Relief(const TaskFuncParams& tfp)
{
    return *static_cast<const MP_ReliefContext*>(tfp.task_data);
}

// The weighted slope sums around (x, y) with centre luminance l0. Rows are cut at the top and
// bottom; columns at the sides, or wrapped in panorama mode.
struct SlopeSums
{
    // sx and sy add signed weight times difference, wx and wy the absolute weights of the same
    // neighbours, so sx / wx stays a weighted mean where the picture's edge cuts the disc.
    float sx = 0.0f, wx = 0.0f, sy = 0.0f, wy = 0.0f;
};

// perNeighbourY: Sy takes w(j) d neighbour by neighbour instead of w(j) times the row's sum.
SlopeSums Sums(const MP_ReliefContext& c, const Params* p, int x, int y, float l0, bool perNeighbourY)
{
    const float* w = MP_DistanceWeightTable + MP_MAX_KERNEL_HEIGHT;
    const float* aw = MP_AbsDistanceWeightTable + MP_MAX_KERNEL_HEIGHT;
    const int r = c.radius;
    // For y = 0, r = 5 and height 100 this gives ky = 0..5: rows above the picture are left out,
    // not mirrored.
    const int ky1 = -r > -y ? -r : -y;
    const int ky2 = r < c.height - 1 - y ? r : c.height - 1 - y;
    SlopeSums s;
    for (int ky = ky1; ky <= ky2; ++ky)
    {
        // The half-width may not pass r: the weights are filled for -r..r only, and a wider row
        // would pick up entries of an earlier fill.
        int h = p->lx[MP_MAX_KERNEL_HEIGHT + ky];
        h = h < 0 ? 0 : (h > r ? r : h);
        const float* row = c.relief + static_cast<std::size_t>(y + ky) * c.width;
        const float wy = w[ky];
        float rowSum = 0.0f;
        int kx1, kx2;
        if (c.wrap)
        {
            // With h at most the width, the index width + x + kx stays within 0..3 width - 1. In a
            // narrow picture one column can count more than once.
            if (h > c.width) h = c.width;
            kx1 = -h;
            kx2 = h;
            const int* col = c.wrap + c.width + x;
            for (int kx = kx1; kx <= kx2; ++kx)
            {
                const float d = l0 - row[col[kx]];
                s.sx += w[kx] * d;
                s.wx += aw[kx];
                if (perNeighbourY)
                    s.sy += wy * d;
                else
                    rowSum += d;
            }
        }
        else
        {
            kx1 = -h > -x ? -h : -x;
            kx2 = h < c.width - 1 - x ? h : c.width - 1 - x;
            for (int kx = kx1; kx <= kx2; ++kx)
            {
                const float d = l0 - row[x + kx];
                s.sx += w[kx] * d;
                s.wx += aw[kx];
                rowSum += d;
            }
            // Without a column table the row sum is used whatever the caller asked for. wrap is
            // the same for every row, so clearing the flag here cannot affect a wrapped row.
            perNeighbourY = false;
        }
        if (!perNeighbourY) s.sy += wy * rowSum;
        // The neighbour count times |w(ky)| matches what wx gathers one by one. The centre row
        // adds 0 to both sy and wy, as w(0) is 0.
        s.wy += static_cast<float>(kx2 - kx1 + 1) * aw[ky];
    }
    return s;
}

// RunRelief sets light[2] to 0.1, so the length is about 0.1 or more and can be divided by.
float LightLength(const MP_ReliefContext& c)
{
    return std::sqrt(c.light[0] * c.light[0] + c.light[1] * c.light[1] + c.light[2] * c.light[2]);
}

// The shading factor S[trunc(|cos| 65535)] of the wax relief.
float WaxFactor(const MP_ReliefContext& c, const Params* p, int x, int y, float l0)
{
    const SlopeSums s = Sums(c, p, x, y, l0, true);
    // Ten times the mean slope. If luminance rises by 0.01 per column and r = 1, the weights are
    // -0.5 and 0.5, a row of half-width 1 adds -0.01 to sx and 1 to wx, and gx is -0.1. When wx is
    // 0, sx is 0 too, and the test avoids 0 / 0.
    const float gx = s.wx > 0.0f ? s.sx * (10.0f / s.wx) : s.sx;
    const float gy = s.wy > 0.0f ? s.sy * (10.0f / s.wy) : s.sy;
    // The normal is (gx, gy, 1). On a flat area the cosine is 0.1 / LightLength, which is 1 when
    // both light sliders are at 0.5.
    const float cosine = (c.light[0] * gx + c.light[1] * gy + c.light[2]) /
                         (std::sqrt(gx * gx + gy * gy + 1.0f) * LightLength(c));
    // The absolute value lights a slope facing away like one facing the light and keeps the table
    // index from going negative.
    return MP_SharedPowerTable[MP_UnitLevelIndex(std::fabs(cosine))];
}

// The gloss G(|trunc(K 65535)|) of the plastic foil.
float Gloss(const MP_ReliefContext& c, const Params* p, int x, int y)
{
    const float l0 = c.relief[static_cast<std::size_t>(y) * c.width + x];
    const SlopeSums s = Sums(c, p, x, y, l0, false);
    // Multiplies before dividing, where WaxFactor divides first. The last bit can differ, so
    // sharing one form could change the output of an effect.
    const float gx = s.wx > 0.0f ? s.sx * 10.0f / s.wx : s.sx;
    const float gy = s.wy > 0.0f ? s.sy * 10.0f / s.wy : s.sy;
    const float k = (c.light[2] + gy * c.light[1] + gx * c.light[0]) /
                    (std::sqrt(gx * gx + gy * gy + 1.0f) * LightLength(c));
    return MP_SharedPowerTable[MP_UnitLevelIndex(std::fabs(k))];
}

// The blend step of a relief row task: the effect colour of (x, y) from its source colour, mixed
// by layer method, opacity and local weight; a pixel without local weight keeps its source.
template <class Effect> void BlendRows(TaskFuncParams tfp, Effect effect)
{
    MP_BlendEffectRows(Relief(tfp), tfp.params, tfp.y_start, tfp.y_end, effect);
}

using RowTask = void (*)(TaskFuncParams);

// The head of both reliefs.
int RunRelief(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
              RowTask fast, RowTask generic)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_ReliefContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const float scale =
        params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // A slider of 0.2 with both factors at 1 gives radius 10. With a preview factor of 0.05 the
    // product 0.5 truncates to 0 and is raised to 1, as radius 0 would leave no neighbour to take
    // a slope from.
    c.radius = MP_KernelRadius(scale);
    if (c.radius < 1) c.radius = 1;
    c.exponent = params->p[1][0] * 2.0f + 0.001f;
    // Sliders at 0.5 put the light straight above; at 0 or 1 the sideways part is 0.5 against a
    // height of 0.1, a very flat light.
    c.light[0] = params->p[2][0] - 0.5f;
    c.light[1] = params->p[2][1] - 0.5f;
    c.light[2] = 0.1f;

    // Every buffer before the first task: a failure leaves the destination as it was.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    // Four bytes hold one float per pixel. The product is formed in 64 bits, and a negative size
    // counts as 0.
    c.relief = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode() && width > 0)
    {
        wrap = MP_WrapColumns(width);
        if (!wrap) return MP_OUTOFMEMORY;
    }
    if (!c.relief) return MP_OUTOFMEMORY;
    c.wrap = wrap.get();
    c.work = destination;

    // The tasks work through pointers to c and to the column table, both owned by this call, so
    // the passes have to end before it returns.
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunSinglePass(MP_TaskWaxLuminance, tfp, height)) return MP_ABORTED;
    MP_FillDistanceWeights(c.radius);
    tfp.float_arg1 = &c.exponent;
    if (!MP_RunTablePhase(MP_TaskFillPowerCurveLUT, tfp)) return MP_ABORTED;
    const MP_RowVariants rows{fast, fast, generic, generic};
    return MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, width, height, 1) ? MP_SUCCESS
                                                                                     : MP_ABORTED;
}
} // namespace

void MP_FillDistanceWeights(int r)
{
    r = r < 1 ? 1 : (r > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : r);
    float* w = MP_DistanceWeightTable + MP_MAX_KERNEL_HEIGHT;
    float* aw = MP_AbsDistanceWeightTable + MP_MAX_KERNEL_HEIGHT;
    w[0] = aw[0] = 0.0f;
    for (int d = 1; d <= r; ++d)
    {
        // For r = 4 the weights at distance 1, 2, 3 and 4 are 2, 1.33, 1 and 0.8. The factor r
        // cancels when a sum is divided by wx or wy.
        const float v = static_cast<float>(r) / static_cast<float>(d + 1);
        w[d] = v;
        w[-d] = -v;
        aw[d] = aw[-d] = v;
    }
}

void MP_TaskWaxLuminance(TaskFuncParams tfp)
{
    const MP_ReliefContext& c = Relief(tfp);
    // tfp is this call's own copy, so swapping task_data leaves the other tasks' context in place.
    // The job is on the stack and is used only until the call below returns.
    MP_LuminanceJob job{c.width, c.source, c.relief};
    tfp.task_data = &job;
    MP_TaskLuminanceFloat(tfp);
}

void MP_TaskWaxPaintFast(TaskFuncParams tfp)
{
    const MP_ReliefContext& c = Relief(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            const float f = WaxFactor(c, tfp.params, x, y, c.relief[i]);
            for (int k = 0; k < 3; ++k)
            {
                const float v = static_cast<float>(c.source[3 * i + k]) * f;
                // The factor can exceed 1: 40000 times 1.8 is 72000, too large for 16 bits, so it
                // becomes 65535. Smaller values are truncated.
                c.work[3 * i + k] = v < 65535.0f ? static_cast<std::uint16_t>(v) : 65535;
            }
        }
}

void MP_TaskWaxPaintBlend(TaskFuncParams tfp)
{
    BlendRows(tfp,
              [](const MP_ReliefContext& c, const Params* p, int x, int y, MP_RGBf c0)
              {
                  // The centre luminance comes from the colour handed in, the neighbours from
                  // c.relief. Both must be on the same scale, because the slope is their
                  // difference.
                  const float l0 = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
                  const float f = WaxFactor(c, p, x, y, l0);
                  return MP_RGBf{c0.r * f, c0.g * f, c0.b * f};
              });
}

void MP_TaskPlasticsFast(TaskFuncParams tfp)
{
    const MP_ReliefContext& c = Relief(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const float m = Gloss(c, tfp.params, x, y);
            const MP_RGBf s = MP_LoadSamples(c.source + i);
            // A gloss of 0.6 turns (0.2, 0.7, 0.5) into (0.6, 0.7, 0.6), so strong highlights move
            // towards grey.
            MP_StoreSamples(c.work + i, {MP_MaxF(s.r, m), MP_MaxF(s.g, m), MP_MaxF(s.b, m)});
        }
}

void MP_TaskPlasticsGeneric(TaskFuncParams tfp)
{
    BlendRows(tfp,
              [](const MP_ReliefContext& c, const Params* p, int x, int y, MP_RGBf c0)
              {
                  const float m = Gloss(c, p, x, y);
                  return MP_RGBf{MP_MaxF(c0.r, m), MP_MaxF(c0.g, m), MP_MaxF(c0.b, m)};
              });
}

int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    return RunRelief(width, height, source, destination, params, MP_TaskWaxPaintFast, MP_TaskWaxPaintBlend);
}

int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    return RunRelief(width, height, source, destination, params, MP_TaskPlasticsFast, MP_TaskPlasticsGeneric);
}
