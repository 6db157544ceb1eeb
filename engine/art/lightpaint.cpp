/*
 * Lets the edges of a picture glow like drawn light. MP_calcPixelLightPaint first has the edge
 * task write the source, scaled by edge strength, to one buffer. It then adds this buffer to a
 * second one again and again with falling weight, blurring it further between the additions. The
 * last task mixes the gathered glow with the source and writes the result over the glow buffer.
 * The phases share both buffers and must run in this order, and the destination is written only by
 * the copy at the very end.
 */
#include "engine/art/lightpaint.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int kLayerBlock = 5;
constexpr int kGeometryBlock = 6;

// Context casts the head context back to this type, so the tasks here must be started with one.
// The weight is set anew before each glow pass.
struct LightContext : MP_TaskContext
{
    std::uint16_t* edges = nullptr; // E
    std::uint16_t* glow = nullptr;  // A
    float threshold = 0.0f;         // u
    float weight = 0.0f;            // the running pass's weight
    float gain = 0.0f;
    float grey = 0.0f;  // q
    float share = 0.0f; // a_s
};

const LightContext& Context(const TaskFuncParams& tfp)
{
    return static_cast<const LightContext&>(MP_HeadContext(tfp));
}

// The grey of each pixel of row y: float(float((R + G + B) k) / 3).
void GreyRow(const LightContext& c, int y, float* out)
{
    const std::uint16_t* in = c.source + static_cast<std::size_t>(y) * c.width * 3;
    for (int x = 0; x < c.width; ++x, in += 3)
        out[x] = static_cast<float>(in[0] + in[1] + in[2]) * MP_SAMPLE_UNIT / 3.0f;
}

// The buffers come from malloc, so they must go back through free and not delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<std::uint16_t, FreeDeleter>;
} // namespace

void MP_TaskEdgeLight_LightPaint(TaskFuncParams tfp)
{
    const LightContext& c = Context(tfp);
    const int w = c.width;
    std::vector<float> rows(static_cast<std::size_t>(w) * 3);
    float* up = rows.data();
    float* mid = up + w;
    float* down = mid + w;
    const float u = c.threshold;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Outside rows and columns repeat the border pixel, so the picture's frame does not count
        // as an edge. Every row recomputes its three grey rows, which keeps tasks independent of
        // each other.
        GreyRow(c, y > 0 ? y - 1 : 0, up);
        GreyRow(c, y, mid);
        GreyRow(c, y + 1 < c.height ? y + 1 : c.height - 1, down);
        const std::size_t row = static_cast<std::size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x)
        {
            const int x0 = x > 0 ? x - 1 : 0, x1 = x + 1 < w ? x + 1 : w - 1;
            const float a = up[x0], b = up[x1], cc = down[x0], d = down[x1];
            const float l = mid[x0], r = mid[x1], t = up[x], m = down[x];
            // Each side weighs 1 + 3 + 1 = 5, so a flat area gives 0 and a clean vertical step of
            // 0.2 in grey gives a magnitude of 1, already full strength.
            const float gx = (a + 3.0f * l + cc) - (b + 3.0f * r + d);
            const float gy = (a + 3.0f * t + b) - (cc + 3.0f * m + d);
            const float mag = std::sqrt(gx * gx + gy * gy);
            // Strengths up to u vanish and the rest is spread over 0..1: with u = 0.2 a magnitude
            // of 0.6 gives 0.4 / 0.8 = 0.5.
            float e = (mag - u) / (1.0f - u);
            e = e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
            const std::uint16_t* in = c.source + row + 3 * static_cast<std::size_t>(x);
            std::uint16_t* out = c.edges + row + 3 * static_cast<std::size_t>(x);
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<std::uint16_t>(static_cast<float>(in[k]) * e);
        }
    }
}

void MP_TaskAddGlow_LightPaint(TaskFuncParams tfp)
{
    const LightContext& c = Context(tfp);
    const float w = c.weight;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    // Held to the sample range after each addition, so a channel that has reached the top stays
    // there through the later passes.
    for (std::size_t i = first; i < last; ++i)
        c.glow[i] = MP_ClampToSample(w * static_cast<float>(c.edges[i]) + static_cast<float>(c.glow[i]));
}

void MP_TaskLightBlend_LightPaint(TaskFuncParams tfp)
{
    const LightContext& c = Context(tfp);
    const Params* p = tfp.params;
    const bool local = p->geometry_needed != 0;
    const int step = tfp.int_arg2 > 0 ? tfp.int_arg2 : 1;
    const float q = c.grey;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < tfp.x_end; x += step)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf n = MP_LoadSamples(c.source + i);
            const float o = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
            if (o <= 0.0f)
            {
                // The glow buffer becomes the finished picture, so a pixel left out by the local
                // adjustment must have its glow replaced by the source.
                MP_StoreSamples(c.glow + i, n);
                continue;
            }
            const MP_RGBf g = MP_LoadSamples(c.glow + i);
            const float M = (g.r + g.g + g.b) * 0.3333f;
            const auto light = [&](float gc, float nc)
            {
                // q = 1 gives a grey glow and q = 0 the glow's own colour. A negative q pushes the
                // channel away from the mean: gc = 0.6 with M = 0.4 and q = -1 becomes -0.4 + 1.2
                // = 0.8.
                const float col = q * M + (1.0f - q) * gc;
                const float L = col * c.gain + nc * c.share;
                const float X = o * L + (1.0f - o) * nc;
                return X < 1.0f ? X : 1.0f;
            };
            const MP_RGBf X{light(g.r, n.r), light(g.g, n.g), light(g.b, n.b)};
            MP_RGBf r = MP_LayerMethodOpacity(n, X, c.layerMethod, c.opacity);
            if (o < 1.0f) r = MP_LerpRGB(n, r, o);
            // Writing in place works because a pixel reads no glow but its own, and reads it
            // before this store.
            MP_StoreSamples(c.glow + i, r);
        }
}

int MP_calcPixelLightPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s = params->previewscalingfactor;
    LightContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // At scale 1 and slider 0.5 the gain is 0.7 * 0.5 * 6 = 2.1; a smaller preview scale gives a
    // larger gain.
    c.gain = (1.0f - s * 0.3f) * params->p[0][0] * 6.0f;
    // The threshold divides by 1 - u: held to its slider range so that the divisor stays positive.
    c.threshold = MP_UnitSlider(params->p[1][0]) * 0.95f;
    c.grey = (1.0f - params->p[2][0]) * 2.0f - 1.0f;
    const int passes = MP_SliderInt(params->p[3][0] * 9.0f + 1.0f, 1, 10);
    c.share = params->p[4][0];

    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6;
    const Buffer edges(static_cast<std::uint16_t*>(std::malloc(bytes)));
    const Buffer glow(static_cast<std::uint16_t*>(std::malloc(bytes)));
    if (!edges || !glow) return MP_OUTOFMEMORY;
    c.edges = edges.get();
    c.glow = glow.get();
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants edgeRows{MP_TaskEdgeLight_LightPaint, MP_TaskEdgeLight_LightPaint,
                                  MP_TaskEdgeLight_LightPaint, MP_TaskEdgeLight_LightPaint};
    if (!MP_RunRowRounds(edgeRows, false, tfp, width, height, 0)) return MP_ABORTED;
    MP_ReportOperationProgress(0.25f);

    // The glow is a running sum, so it has to start from zero.
    std::memset(c.glow, 0, bytes);
    const MP_RowVariants glowRows{MP_TaskAddGlow_LightPaint, MP_TaskAddGlow_LightPaint,
                                  MP_TaskAddGlow_LightPaint, MP_TaskAddGlow_LightPaint};
    const float scale = static_cast<float>(std::pow(static_cast<double>(s), static_cast<double>(0.85f)));
    const int radius = MP_SliderInt(s * 30.0f, 0, 1 << 20);
    // The edges are added first and blurred afterwards: three passes gather the sharp edges, the
    // edges blurred once and the edges blurred twice. No blur follows the last addition, since
    // nothing reads the edge buffer after it.
    for (int i = 0; i < passes; ++i)
    {
        // At scale 1 the weights run 0.30, 0.29, 0.28 and so on down to 0.21 in a tenth pass, so
        // the wider, softer layers count a little less.
        c.weight = scale * (0.3f - 0.01f * static_cast<float>(i));
        if (!MP_RunRowRounds(glowRows, false, tfp, width, height, 0)) return MP_ABORTED;
        // A blur that finds no memory leaves E as it was: the glow then grows without spreading.
        if (i + 1 < passes) MP_MT_BoxBlurRGB48(radius, 2, width, height, c.edges, c.edges, 6, 6);
        MP_ReportOperationProgress(0.25f + 0.5f * static_cast<float>(i + 1) / static_cast<float>(passes));
    }

    if (!MP_RunColumnRounds(MP_TaskLightBlend_LightPaint, tfp, width, height, 0)) return MP_ABORTED;
    MP_ReportRangeEnd();
    // All earlier returns after the buffers are made leave the destination as it was, because this
    // is the first write to it. The source is no longer needed here, so both may be the same
    // buffer.
    return MP_CopyBackResult(true, c.glow, destination, width, height);
}
