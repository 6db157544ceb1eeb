/*
 * Applies brightness, contrast and gamma to each pixel on its own, weighted by a curve over the
 * pixel's luminance. The head turns the three sliders into an offset, a contrast factor and a
 * power, has the tables filled, and then runs the rows that look them up. As no neighbour is read,
 * the rows write straight to the destination.
 */
#include "engine/detail/basictools.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/detail/denoise_tables.h"
#include "engine/tonemap/blend.h"

#include <cstddef>

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;

inline float Tone(float c, float f, float offset, float contrast)
{
    const float c1 = 0.5f + ((c + f * offset) - 0.5f) * contrast;
    float c2 = f * c1 + (1.0f - f) * c;
    c2 = c2 > 0.0f ? c2 : 0.0f; // also takes NaN to 0
    // With both bounds applied, the table index below stays within 0..65535.
    c2 = c2 < 1.0f ? c2 : 1.0f;
    return f * MP_WorkLUT[static_cast<int>(c2 * 65535.0f)] + (1.0f - f) * c;
}

template <bool Generic> void Rows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const float offset = c.amount[0], contrast = c.amount[1];
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf s = MP_LoadSamples(c.source + i);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, kGeometryBlock, p) : 1.0f;
            // Outside the local area the source is copied, because the destination may be another
            // buffer.
            if (g <= 0.0f)
            {
                MP_StoreSamples(c.work + i, s);
                continue;
            }
            const float lum = p->lumg * s.g + p->lumr * s.r + p->lumb * s.b;
            // One weight per pixel, taken from its luminance, serves all three channels.
            const float f = MP_CurveLUT[MP_LevelOf(lum * 65535.0f)];
            const MP_RGBf e = {Tone(s.r, f, offset, contrast), Tone(s.g, f, offset, contrast),
                               Tone(s.b, f, offset, contrast)};
            MP_StoreSamples(c.work + i, Generic ? MP_BlendWithWeight(s, e, g, c.layerMethod, c.opacity) : e);
        }
}
} // namespace

void MP_TaskBasicTools(TaskFuncParams tfp)
{
    Rows<true>(tfp);
}

void MP_TaskBasicToolsFast(TaskFuncParams tfp)
{
    Rows<false>(tfp);
}

int MP_calcPixelBasicTools(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // Slider 0.5 gives offset 0 and contrast 1; the ends give -1 and 1 for the offset, 0 and 2 for
    // the contrast.
    c.amount[0] = static_cast<float>((params->p[0][0] - 0.5) * 2.0);
    c.amount[1] = static_cast<float>(2.0 * params->p[1][0]);
    const float e0 = static_cast<float>((1.0 - params->p[2][0]) * 1.99 + 0.005);
    // Slider 0.5 gives a power of 1. Above 1 the value is squared to widen that side: slider 0
    // gives 1.995 squared, about 3.98, while slider 1 gives 0.005.
    c.power = e0 < 1.0f ? e0 : e0 * e0;
    c.work = destination;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskBasicToolsFast, MP_TaskBasicToolsFast, MP_TaskBasicTools,
                               MP_TaskBasicTools};
    // Both table phases must finish before the rows read MP_WorkLUT and MP_CurveLUT.
    const bool done = MP_RunTablePhase(MP_TaskFillPowerLUT, tfp) &&
                      MP_RunTablePhase(MP_TaskFillGradationLUT3, tfp) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
