#include "engine/mp_colour_rgbtransform.h"

#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_tm_blend.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace
{
constexpr int kLayerBlock = 9;
constexpr int kGeometryBlock = 10;

struct TransformBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* target;
    float black[3];
    float factor[3];
    float gamma[3];
};
TransformBlock g_rgb;

void TaskTransform(TaskFuncParams tfp)
{
    const float k = 1.0f / 65535.0f;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * g_rgb.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * g_rgb.width;
    for (std::size_t p = first; p < last; ++p)
        for (int c = 0; c < 3; ++c)
        {
            float v = (g_rgb.source[3 * p + c] * k - g_rgb.black[c]) * g_rgb.factor[c];
            v = MP_ClampF(v, 0.0f, 1.0f);
            g_rgb.target[3 * p + c] = static_cast<std::uint16_t>(std::pow(v, g_rgb.gamma[c]) * 65535.0f);
        }
}
} // namespace

int MP_calcPixelRGBTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    for (int c = 0; c < 3; ++c)
    {
        float black = 0.999f * params->p[3 * c][0];
        const float white = 0.999f * params->p[3 * c + 2][0] + 0.001f;
        const float g = 1.0f - 2.0f * params->p[3 * c + 1][0];
        g_rgb.gamma[c] = 1.0f + MP_SignF(g) * 0.99f * std::pow(std::fabs(g), 1.5f);
        if (white < black) black = white - 0.001f;
        const float lowered = 0.975f * black;
        g_rgb.black[c] = lowered;
        g_rgb.factor[c] = 1.0f / (white - lowered);
    }
    const int layertype = static_cast<int>(params->p[kLayerBlock][0]);
    const float layeropa = params->p[kLayerBlock][1] * 0.01f;

    // The work image holds RGB48 pixels whatever pixel size the caller passes.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6;
    auto* work = static_cast<std::uint16_t*>(std::malloc(bytes));
    if (!work)
    {
        MP_ReportOperationProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const bool blend = MP_NeedsEffectBlend(layertype, layeropa, params);
    g_rgb.width = width;
    g_rgb.source = source;
    g_rgb.target = blend ? work : destination;
    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunBands(TaskTransform, tfp, height, 8);
    if (blend)
    {
        MP_BlendEffect({width, height, source, work, destination, layertype, layeropa, kGeometryBlock},
                       params, false);
    }
    MP_ReportOperationProgress(1.0f);
    std::free(work);
    return MP_RunResult();
}
