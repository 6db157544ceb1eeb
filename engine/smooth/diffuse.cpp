#include "engine/smooth/diffuse.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{
// The mean intensity of a pixel from its three 16-bit samples: a little below (R + G + B) / (3 x
// 65535), so that white gives 0.9999.
constexpr float kMeanScale = 5.0858321e-6f;

// The first share of the running operation's progress range, for a phase that reports as if it
// had the whole range.
class ProgressShare
{
public:
    explicit ProgressShare(float share) : m_span(g_OperationProgressSpan)
    {
        g_OperationProgressSpan = m_span * share;
    }
    ~ProgressShare() { g_OperationProgressSpan = m_span; }
    ProgressShare(const ProgressShare&) = delete;
    ProgressShare& operator=(const ProgressShare&) = delete;

private:
    float m_span;
};

// One serial diffusion pass over the destination.
struct Diffusion
{
    int width = 0;
    int height = 0;
    std::uint16_t* picture = nullptr; // the destination: read as it came in, then overwritten
    std::uint16_t* work = nullptr;    // collects the diffused error
    float levels = 65535.0f;
    float errorScale = 128.0f; // the error's bits: 128 (7 bits) or 512 (9 bits)
    int layerMethod = 0;
    float opacity = 1.0f;
    int geometryBlock = 0;
};

// Floyd-Steinberg in raster order, not serpentine. Each channel quantises to trunc(w L) / L; its
// error trunc(errorScale (w - q)), never negative, goes to the right (7), bottom-left (3), bottom
// (5) and bottom-right (1) neighbours that exist, as (e weight(n, k) f) >> 11 with the work sample
// held to 65535. weight(n, k) is read before anything at n is written. A pixel outside the local
// adjustments keeps its input and diffuses nothing.
template <class Weight> void DiffuseRows(const Diffusion& d, const Params* params, Weight weight)
{
    const bool local = params->geometry_needed != 0;
    const float step = 1.0f / d.levels;
    const std::size_t row = static_cast<std::size_t>(d.width) * 3;
    for (int y = 0; y < d.height; ++y)
    {
        for (int x = 0; x < d.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * row + 3 * static_cast<std::size_t>(x);
            const float a =
                local ? MP_GeometryOpacity(x, y, d.width, d.height, d.geometryBlock, params) : 1.0f;
            if (a <= 0.0f) continue;
            float q[3];
            int e[3];
            for (int k = 0; k < 3; ++k)
            {
                const float w = static_cast<float>(d.work[i + k]) * MP_SAMPLE_UNIT;
                q[k] = static_cast<float>(static_cast<int>(w * d.levels)) * step;
                const int err = static_cast<int>(d.errorScale * (w - q[k]));
                e[k] = err > 0 ? err : 0;
            }
            const auto spread = [&](std::size_t n, int f)
            {
                for (int k = 0; k < 3; ++k)
                {
                    const int v = d.work[n + k] + ((e[k] * weight(n, k) * f) >> 11);
                    d.work[n + k] = static_cast<std::uint16_t>(v < 65535 ? v : 65535);
                }
            };
            const bool right = x + 1 < d.width;
            if (right) spread(i + 3, 7);
            if (y + 1 < d.height)
            {
                if (x >= 1) spread(i + row - 3, 3);
                spread(i + row, 5);
                if (right) spread(i + row + 3, 1);
            }
            const MP_RGBf orig = MP_LoadSamples(d.picture + i);
            MP_RGBf r = MP_LayerMethodOpacity(orig, {q[0], q[1], q[2]}, d.layerMethod, d.opacity);
            if (a < 1.0f) r = MP_LerpRGB(orig, r, a);
            MP_StoreSamples(d.picture + i, r);
        }
        if (y % 1024 == 0)
            MP_ReportOperationProgress(0.7f + 0.3f * static_cast<float>(y) / static_cast<float>(d.height));
    }
}

// The layer method and opacity of a layer block.
void ReadLayer(Diffusion& d, const Params* params, int block)
{
    MP_TaskContext layer;
    MP_ReadLayerBlock(layer, params, block);
    d.layerMethod = layer.layerMethod;
    d.opacity = layer.opacity;
}

// The sample step of the ring of radius U: 1 up to the 7 x 7 block, then 8 samples along a side.
int RingStep(int U)
{
    int V = 1;
    for (int from = 4; from <= 512; from *= 2)
        if (U >= from) V = from / 2;
    return V;
}
} // namespace

void MP_TaskRemoveArtifactsSmooth(TaskFuncParams tfp)
{
    const MP_ArtifactsContext& c = *static_cast<const MP_ArtifactsContext*>(tfp.task_data);
    int radius[10], step[10], rings = 0;
    for (int U = 0; rings <= c.depth && U <= (1 << c.depth) && U < c.width; U = 2 * U + 1)
    {
        radius[rings] = U;
        step[rings] = RingStep(U);
        ++rings;
    }
    const int* columns = c.columns + 2 * static_cast<std::size_t>(c.width);
    const std::size_t row = static_cast<std::size_t>(c.width) * 3;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * row + 3 * static_cast<std::size_t>(x);
            const std::uint16_t* centre = c.picture + i;
            const float mc = static_cast<float>(centre[0] + centre[1] + centre[2]) * kMeanScale;
            float P = 0.0f, I = 0.0f, J = 0.0f, K = 0.0f, S = 0.0f;
            int O = 0;
            for (int j = 0; j < rings; ++j)
            {
                const int U = radius[j], V = step[j];
                int X = 0, Y = 0, Z = 0;
                for (int dy = -U; dy <= U; dy += V)
                {
                    int ry = y + dy;
                    ry = ry < 0 ? 0 : (ry >= c.height ? c.height - 1 : ry);
                    const std::uint16_t* r = c.picture + static_cast<std::size_t>(ry) * row;
                    for (int dx = -U; dx <= U; dx += V)
                    {
                        const std::uint16_t* s = r + columns[x + dx];
                        X += s[0];
                        Y += s[1];
                        Z += s[2];
                        const float dm = static_cast<float>(s[0] + s[1] + s[2]) * kMeanScale - mc;
                        P += dm * dm;
                    }
                }
                const int side = 2 * U / V + 1;
                const int count = side * side;
                O += count;
                I += static_cast<float>(X) * c.ringWeight[j] / static_cast<float>(count);
                J += static_cast<float>(Y) * c.ringWeight[j] / static_cast<float>(count);
                K += static_cast<float>(Z) * c.ringWeight[j] / static_cast<float>(count);
                S += c.ringWeight[j];
            }
            const float v = P / static_cast<float>(O);
            const std::size_t p = static_cast<std::size_t>(y) * c.width + x;
            c.flatness[p] = MP_ClampToSample((1.0f - v) * 65535.0f);
            const float t = MP_MinF(1.0f, 1.5f * std::sqrt(v));
            const float smooth[3] = {I / S, J / S, K / S};
            for (int k = 0; k < 3; ++k)
                c.work[i + k] = MP_ClampToSample(t * static_cast<float>(centre[k]) + (1.0f - t) * smooth[k]);
        }
}

int MP_calcPixelRemoveArtifacts(int width, int height, const std::uint16_t*, std::uint16_t* destination, int,
                                int, Params* params)
{
    if (!destination || !params) return MP_ZEROPOINTER;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const float g = 1.0f + 8.0f * (1.0f - MP_UnitSlider(params->p[0][0]));
    MP_ArtifactsContext c;
    c.depth = MP_SliderInt(8.0f * MP_UnitSlider(params->p[1][0]) + 1.0f, 1, 9);
    Diffusion d;
    d.levels = (1.0f - std::pow(MP_UnitSlider(params->p[2][0]), 0.001f)) * 65521.0f + 14.0f;
    d.errorScale = 128.0f;
    d.geometryBlock = 4;
    ReadLayer(d, params, 3);
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    // Every buffer, the column table included, before anything is written: a failure leaves the
    // destination as it came, and no row of the work image is left unwritten for the diffusion.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<std::uint16_t[]> work(new (std::nothrow) std::uint16_t[pixels * 3]);
    std::unique_ptr<std::uint16_t[]> flatness(new (std::nothrow) std::uint16_t[pixels]);
    std::unique_ptr<int[]> columns(new (std::nothrow) int[static_cast<std::size_t>(width) * 5]);
    if (!work || !flatness || !columns) return MP_OUTOFMEMORY;
    for (int j = 0; j < 5 * width; ++j)
    {
        const int x = j - 2 * width;
        columns[static_cast<std::size_t>(j)] = 3 * (x < 0 ? 0 : (x > width - 1 ? width - 1 : x));
    }
    for (int j = 0; j <= c.depth; ++j)
        c.ringWeight[j] = std::pow(1.0f - static_cast<float>(j) / static_cast<float>(2 * c.depth + 1), g);
    c.width = width;
    c.height = height;
    c.picture = destination;
    c.columns = columns.get();
    c.work = work.get();
    c.flatness = flatness.get();
    MP_PrepareGeometrySets(width, height, d.geometryBlock, params);

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    {
        const ProgressShare smoothing(0.7f);
        const MP_TaskFunc task = MP_TaskRemoveArtifactsSmooth;
        if (!MP_RunRowRounds({task, task, task, task}, false, tfp, width, height, 1)) return MP_ABORTED;
    }
    d.width = width;
    d.height = height;
    d.picture = destination;
    d.work = work.get();
    const std::uint16_t* flat = flatness.get();
    DiffuseRows(d, params, [flat](std::size_t n, int) { return static_cast<int>(flat[n / 3]); });
    return MP_SUCCESS;
}

int MP_calcPixelDitherFS(int width, int height, const std::uint16_t*, std::uint16_t* destination, int, int,
                         Params* params)
{
    if (!destination || !params) return MP_ZEROPOINTER;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    Diffusion d;
    d.levels = (1.0f - std::pow(MP_UnitSlider(params->p[0][0]), 0.001f)) * 65503.0f + 32.0f;
    d.errorScale = 512.0f;
    d.geometryBlock = 2;
    ReadLayer(d, params, 1);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!work) return MP_OUTOFMEMORY;
    MP_PrepareGeometrySets(width, height, d.geometryBlock, params);
    if (pixels == 0) return MP_SUCCESS;
    std::memcpy(work, destination, static_cast<std::size_t>(pixels) * 6);
    d.width = width;
    d.height = height;
    d.picture = destination;
    d.work = work;
    // A neighbour's share grows with its own input value, read before it is written.
    DiffuseRows(d, params,
                [destination](std::size_t n, int k) { return static_cast<int>(destination[n + k]); });
    return MP_SUCCESS;
}
