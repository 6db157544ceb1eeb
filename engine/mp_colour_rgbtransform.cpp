#include "engine/mp_colour_rgbtransform.h"

#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_simd.h"
#include "engine/mp_tm_blend.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 9;
constexpr int kGeometryBlock = 10;
constexpr std::size_t kTablePixels = 65536;

struct TransformBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* target;
    float black[3];
    float factor[3];
    float gamma[3];
    std::uint16_t* table; // three 65536-entry level tables, or nullptr for the direct path
};
TransformBlock g_rgb;

// One level of channel c: the table and the direct path both come from here, so they agree.
inline std::uint16_t Level(std::uint16_t s, int c)
{
    const float k = 1.0f / 65535.0f;
    float v = (s * k - g_rgb.black[c]) * g_rgb.factor[c];
    v = MP_ClampF(v, 0.0f, 1.0f);
    // The power of the clamped ends is known: 1 to any power is 1, and 0 to a positive power is 0.
    if (v == 1.0f) return 65535;
    if (v == 0.0f && g_rgb.gamma[c] > 0.0f) return 0;
    return static_cast<std::uint16_t>(std::pow(v, g_rgb.gamma[c]) * 65535.0f);
}

void TaskFillTable(TaskFuncParams tfp)
{
    for (int c = 0; c < 3; ++c)
        for (int s = tfp.y_start; s < tfp.y_end; ++s)
            g_rgb.table[c * 65536 + s] = Level(static_cast<std::uint16_t>(s), c);
}

void TaskTransform(TaskFuncParams tfp)
{
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * g_rgb.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * g_rgb.width;
    const std::uint16_t* src = g_rgb.source;
    std::uint16_t* dst = g_rgb.target;
    if (const std::uint16_t* t = g_rgb.table)
    {
        MP_LookupPixels(src + 3 * first, dst + 3 * first, last - first, t);
        return;
    }
    for (std::size_t p = first; p < last; ++p)
        for (int c = 0; c < 3; ++c)
            dst[3 * p + c] = Level(src[3 * p + c], c);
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

    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const bool blend = MP_NeedsEffectBlend(layertype, layeropa, params);
    // The work image holds RGB48 pixels whatever pixel size the caller passes; without a blend the
    // levels go straight into the destination and no work image is needed.
    std::uint16_t* work = nullptr;
    if (blend)
    {
        work = static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(width) * height * 6));
        if (!work)
        {
            MP_ReportOperationProgress(1.0f);
            return MP_OUTOFMEMORY;
        }
    }
    // From a table's worth of samples on, three level tables cost less than a power per sample;
    // the bytes are the same either way.
    std::unique_ptr<std::uint16_t[]> table;
    if (static_cast<std::size_t>(width) * height >= kTablePixels)
        table.reset(new (std::nothrow) std::uint16_t[3 * 65536]);
    g_rgb.table = table.get();
    TaskFuncParams tfp;
    tfp.params = params;
    if (g_rgb.table) MP_RunStripes(TaskFillTable, tfp, 0, 65536);
    g_rgb.width = width;
    g_rgb.source = source;
    g_rgb.target = blend ? work : destination;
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
