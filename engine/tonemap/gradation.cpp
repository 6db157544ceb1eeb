#include "engine/tonemap/gradation.h"

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/gradation_wide.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kCurveBlock = 0;
constexpr int kLayerBlock = 1;
constexpr int kGeometryBlock = 2;
constexpr double kInv65535 = 1.0 / 65535.0;
constexpr double kInv32767 = 1.0 / 32767.0;
// From this size on a result no longer fits the last-level cache of a common CPU, so the fast rows
// write it past the caches: no line is read in only to be overwritten.
constexpr double kStreamBytes = 64.0 * 1024 * 1024;

struct GradationBlock
{
    int width;
    int height;
    const std::uint16_t* source;
    std::uint16_t* dest;
    const float* gain;
    const std::uint16_t* weights; // null: the record's luminance weights
    bool fastReadsWeights;
    bool stream; // the fast rows write past the caches
    int layertype;
    float layeropa;
};
GradationBlock g_grad;

// Luminance of one pixel from its three samples (either scale) and its weights.
float Luminance(float r, float g, float b, std::size_t i, const std::uint16_t* weights, const Params* params)
{
    if (weights)
        return r * static_cast<float>(weights[i] * kInv32767) +
               g * static_cast<float>(weights[i + 1] * kInv32767) +
               b * static_cast<float>(weights[i + 2] * kInv32767);
    return params->lumr * r + params->lumg * g + params->lumb * b;
}

// Pixels [first, last): each scaled by the gain of its luminance, held below 65535. Weights from the
// record go in as constants taken out of the loop; the expression stays the one Luminance() gives.
// Blocks of pixels are split into channel rows first, so every step but the table lookup runs on
// whole vectors.
struct ScaleByGain
{
    MP_LOOP_BODY std::uint16_t Scaled(float v, float k)
    {
        const float o = v * k;
        return static_cast<std::uint16_t>(static_cast<int>(o < 65535.0f ? o : 65535.0f));
    }

    MP_LOOP_BODY void Run(const std::uint16_t* src, std::uint16_t* dst, std::size_t first, std::size_t last,
                          const float* gain, float lr, float lg, float lb)
    {
        constexpr std::size_t kBlock = 64;
        for (std::size_t p = first; p < last; p += kBlock)
        {
            const std::size_t n = last - p < kBlock ? last - p : kBlock;
            const std::uint16_t* s = src + 3 * p;
            std::uint16_t* d = dst + 3 * p;
            float r[kBlock], g[kBlock], b[kBlock], k[kBlock];
            int level[kBlock];
            for (std::size_t j = 0; j < n; ++j)
            {
                r[j] = s[3 * j];
                g[j] = s[3 * j + 1];
                b[j] = s[3 * j + 2];
            }
            for (std::size_t j = 0; j < n; ++j)
                level[j] = static_cast<int>(lr * r[j] + lg * g[j] + lb * b[j]) & 0xFFFF;
            for (std::size_t j = 0; j < n; ++j)
                k[j] = gain[level[j]];
            for (std::size_t j = 0; j < n; ++j)
            {
                d[3 * j] = Scaled(r[j], k[j]);
                d[3 * j + 1] = Scaled(g[j], k[j]);
                d[3 * j + 2] = Scaled(b[j], k[j]);
            }
        }
    }
};

// ScaleByGain over pixels [first, last): whole blocks by the AVX-512 kernel where it runs, which
// de-interleaves the samples better than the compiled builds, the rest by the compiled loop. The
// blocks start where the destination is 64-byte aligned (stores across cache lines cost more):
// 6 * lead = -address (mod 64), and 11 is the inverse of 3 modulo 32.
void ApplyGain(const std::uint16_t* src, std::uint16_t* dst, std::size_t first, std::size_t last,
               const float* gain, float lr, float lg, float lb, bool stream)
{
    if (MP_UseAVX512() && last > first)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(dst + 3 * first);
        std::size_t lead = (64 - address % 64) % 64 / 2 * 11 % 32;
        if (lead > last - first) lead = last - first;
        MP_PointLoop<ScaleByGain>::Run(src, dst, first, first + lead, gain, lr, lg, lb);
        first += lead;
        first += MP_GradationGainBlocksAVX512(src + 3 * first, dst + 3 * first, last - first, gain, lr, lg,
                                              lb, stream);
    }
    MP_PointLoop<ScaleByGain>::Run(src, dst, first, last, gain, lr, lg, lb);
}

void TaskFast(TaskFuncParams tfp)
{
    const GradationBlock& b = g_grad;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.width;
    if (!b.fastReadsWeights || !b.weights)
    {
        const Params* p = tfp.params;
        ApplyGain(b.source, b.dest, first, last, b.gain, p->lumr, p->lumg, p->lumb, b.stream);
        return;
    }
    for (std::size_t i = 3 * first; i < 3 * last; i += 3)
    {
        const float r = b.source[i], g = b.source[i + 1], bl = b.source[i + 2];
        const float gain = b.gain[static_cast<int>(Luminance(r, g, bl, i, b.weights, tfp.params)) & 0xFFFF];
        const float out[3] = {r * gain, g * gain, bl * gain};
        for (int c = 0; c < 3; ++c)
            b.dest[i + c] = static_cast<std::uint16_t>(out[c] < 65535.0f ? out[c] : 65535.0f);
    }
}

void TaskGeneral(TaskFuncParams tfp)
{
    const GradationBlock& b = g_grad;
    const float k = 1.0f / 65535.0f;
    const bool geometry = tfp.params->geometry_needed != 0;
    const MP_LayerBlockFunc blend = MP_LayerBlockFunction(b.layertype);
    const auto limit = [](float v) { return v < 1.0f ? v : 1.0f; };
    // A row goes in blocks: the curve per pixel, then the layer method over the block at once.
    MP_LayerBlock base, effect;
    float weight[MP_LAYER_BLOCK];
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x0 = 0; x0 < b.width; x0 += MP_LAYER_BLOCK)
        {
            const int n = b.width - x0 < MP_LAYER_BLOCK ? b.width - x0 : MP_LAYER_BLOCK;
            const std::size_t i0 = (static_cast<std::size_t>(y) * b.width + x0) * 3;
            for (int j = 0; j < n; ++j)
            {
                const std::size_t i = i0 + 3 * static_cast<std::size_t>(j);
                const MP_RGBf s = {b.source[i] * k, b.source[i + 1] * k, b.source[i + 2] * k};
                const float w =
                    geometry ? MP_GeometryOpacity(x0 + j, y, b.width, b.height, kGeometryBlock, tfp.params)
                             : 1.0f;
                weight[j] = w;
                base.r[j] = effect.r[j] = s.r;
                base.g[j] = effect.g[j] = s.g;
                base.b[j] = effect.b[j] = s.b;
                if (w > 0.0f)
                {
                    const float l = Luminance(s.r, s.g, s.b, i, b.weights, tfp.params);
                    const float gain = b.gain[static_cast<int>(l * 65535.0f) & 0xFFFF];
                    effect.r[j] = limit(s.r * gain);
                    effect.g[j] = limit(s.g * gain);
                    effect.b[j] = limit(s.b * gain);
                }
            }
            blend(base, effect, n, b.layeropa);
            for (int j = 0; j < n; ++j)
            {
                const float w = weight[j];
                const MP_RGBf s = {base.r[j], base.g[j], base.b[j]};
                MP_RGBf r = {effect.r[j], effect.g[j], effect.b[j]};
                if (!(w > 0.0f))
                    r = s;
                else if (w < 1.0f)
                    r = MP_LerpRGB(s, r, w);
                std::uint16_t* out = b.dest + i0 + 3 * static_cast<std::size_t>(j);
                out[0] = static_cast<std::uint16_t>(r.r * 65535.0f);
                out[1] = static_cast<std::uint16_t>(r.g * 65535.0f);
                out[2] = static_cast<std::uint16_t>(r.b * 65535.0f);
            }
        }
}

int Run(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a, int b,
        Params* params, bool logScale)
{
    const int layertype = static_cast<int>(params->p[kLayerBlock][0]);
    const float layeropa = static_cast<float>(params->p[kLayerBlock][1] * 0.01);
    const bool prefilter = MP_UI_GetPreFilterFlags() > 0;

    auto* gain = static_cast<float*>(MP_GetScratchBuffer(65536 * sizeof(float)));
    std::uint16_t* weights = nullptr;
    if (prefilter || logScale)
        weights = static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(width) * height * 6));
    if (!gain || (logScale && !weights))
    {
        std::free(weights);
        return MP_OUTOFMEMORY;
    }
    if (prefilter && weights) MP_PreFilterSource(0.25f, source, weights, width, height, a, b);
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = gain;
    MP_RunStripes(MP_TaskFillGradationLUT, tfp, 0, 65536);

    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    const std::uint16_t* used = prefilter ? weights : nullptr;
    const bool stream = static_cast<double>(width) * height * 6 >= kStreamBytes;
    g_grad = {width, height, source, destination, gain, used, logScale, stream, layertype, layeropa};
    if (general)
        MP_RunBands(TaskGeneral, tfp, height, 8);
    else if (MP_RunSinglePass(TaskFast, tfp, height))
        // The fast rows are bound by memory: one pass of stripes that free threads take on, without
        // a wait after every band, keeps every thread reading.
        MP_ReportRangeEnd();
    std::free(weights);
    return MP_RunResult();
}
} // namespace

void MP_TaskFillGradationLUT(TaskFuncParams tfp)
{
    auto* table = static_cast<float*>(tfp.task_data);
    const float* p = tfp.params->p[kCurveBlock];
    MP_SplineToLUT(tfp.y_start, tfp.y_end, table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7],
                   p[9], p[11]);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        table[i] = i == 0 ? 0.0f : table[i] / static_cast<float>(i * kInv65535);
}

int MP_calcPixelGradationLagrange(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int a, int b, Params* params)
{
    return Run(width, height, source, destination, a, b, params, false);
}

int MP_calcPixelLogGradationLagrange(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int a, int b, Params* params)
{
    // Squaring in the caller's record would make a second run with it differ.
    auto copy = std::make_unique<Params>(*params);
    for (int i = 0; i < 12; ++i)
        copy->p[kCurveBlock][i] *= copy->p[kCurveBlock][i];
    return Run(width, height, source, destination, a, b, copy.get(), true);
}

void MP_ApplyGradationGain(const std::uint16_t* source, std::uint16_t* destination, std::size_t pixels,
                           const float* gain, const Params* params, bool streamed)
{
    ApplyGain(source, destination, 0, pixels, gain, params->lumr, params->lumg, params->lumb, streamed);
}
