/*
 * Smooths noise by scaling each pixel's three channels with one factor, which pulls its luminance
 * towards the mean of its 3x3 window and holds back where the window's contrast is high. The head
 * first writes a luminance plane into the shared scratch block, then fills the tables, then runs
 * the rows, which need both. Neighbours are read from that plane and the source just at the pixel
 * itself, so the rows can write straight to the destination.
 */
#include "engine/denoise/mp_denoise_minmax.h"

#include "engine/denoise/mp_denoise_tables.h"
#include "engine/mp_colour_frame.h"
#include "engine/mp_curve_tasks.h"
#include "engine/mp_defs.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_spline.h"
#include "engine/mp_tm_blend.h"
#include "engine/mp_workbuffers.h"

#include <cmath>
#include <cstddef>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

// The factor that scales all three channels of (x, y).
inline float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
{
    const float gain = c.amount[1], mix = c.amount[2];
    int rows[3], cols[3];
    MP_Rows3x3(y, c.height, rows);
    MP_Columns3x3(x, c.width, wrap, cols);
    const int lc = c.luminance[static_cast<std::size_t>(y) * c.width + x];
    int mn = 65535, mx = 0, sum = 0;
    for (int j = 0; j < 3; ++j)
    {
        const std::uint16_t* row = c.luminance + static_cast<std::size_t>(rows[j]) * c.width;
        for (int i = 0; i < 3; ++i)
        {
            const int l = row[cols[i]];
            mn = l < mn ? l : mn;
            mx = l > mx ? l : mx;
            sum += l;
        }
    }
    float b = 1.0f;
    // Black has no usable ratio to its mean (its table entry is about 111), and in a flat window
    // the mean equals the centre, so both keep b at 1.
    if (lc != 0 && mx != mn)
    {
        float range = static_cast<float>((mx - mn) * 0.000015259022 * gain);
        if (range > 1.0f) range = 1.0f;
        // MP_WorkLUT holds about 1 / (9 * level), so this product is the window's mean divided by
        // the centre, without a division per pixel.
        const float q = MP_WorkLUT[lc] * static_cast<float>(sum);
        b = 1.0f - mix + mix * (range + q * (1.0f - range));
    }
    const float v = MP_CurveLUT[lc];
    return b * v + (1.0f - v);
}

// The generic form adds local opacity and layer blending; the fast form stores the scaled samples
// directly.
template <bool Generic> void Rows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            if constexpr (Generic)
            {
                const MP_RGBf c0 = MP_LoadSamples(c.source + i);
                const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, kGeometryBlock, p) : 1.0f;
                // The pixel is still written, since the destination may be a different buffer from
                // the source.
                if (g <= 0.0f)
                {
                    MP_StoreSamples(c.work + i, c0);
                    continue;
                }
                const float f = Factor(c, x, y, wrap);
                const MP_RGBf e = {c0.r * f, c0.g * f, c0.b * f};
                MP_StoreSamples(c.work + i, MP_BlendWithWeight(c0, e, g, c.layerMethod, c.opacity));
            }
            else
            {
                const float f = Factor(c, x, y, wrap);
                const std::uint16_t r = c.source[i], gr = c.source[i + 1], b = c.source[i + 2];
                c.work[i] = MP_ClampToSample(r * f);
                c.work[i + 1] = MP_ClampToSample(gr * f);
                c.work[i + 2] = MP_ClampToSample(b * f);
            }
        }
    }
}
} // namespace

void MP_TaskFillDeNoiseMinMaxLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT1(tfp);
    // The task's range counts table entries here, not picture rows. The 0.001 keeps entry 0
    // finite.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_WorkLUT[i] = static_cast<float>(0.111111 / (i + 0.001));
}

void MP_TaskDeNoiseMinMax(TaskFuncParams tfp)
{
    Rows<true>(tfp);
}

void MP_TaskDeNoiseMinMaxFast(TaskFuncParams tfp)
{
    Rows<false>(tfp);
}

int MP_calcPixelDeNoiseMinMax(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // Turns the slider into gain and mix. At 0 the mix is 0 and the factor stays 1; at 1, a is
    // 0.99, the gain about 1.39 and the mix about 0.997. The gain falls as the slider rises, so
    // more window contrast is needed before a pixel is spared.
    const float a = static_cast<float>(std::pow(params->p[0][0], 0.25f)) * 0.99f;
    const float a2 = a * a;
    c.amount[0] = a;
    c.amount[1] = (1.0f - a2 * a2) * 10.0f + 1.0f;
    c.amount[2] = std::pow(a, 0.25f);
    c.work = destination;
    // Two bytes per pixel. The block is shared, so nothing may request a larger one while the rows
    // run.
    c.luminance =
        static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 2));
    if (!c.luminance) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    const MP_RowVariants tasks{MP_TaskDeNoiseMinMaxFast, MP_TaskDeNoiseMinMaxFast, MP_TaskDeNoiseMinMax,
                               MP_TaskDeNoiseMinMax};
    // The && chain keeps the order and stops at the first phase that does not finish. Rows already
    // written to the destination stay there.
    const bool done = MP_RunSinglePass(MP_TaskLuminance16, tfp, height) &&
                      MP_RunTablePhase(MP_TaskFillDeNoiseMinMaxLUTs, tfp) &&
                      MP_RunRowRounds(tasks, generic, tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
