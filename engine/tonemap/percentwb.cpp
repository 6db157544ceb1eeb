/*
 * Holds two colour corrections that run alike: a tone curve set by three points of the luminance
 * histogram, and a white balance from a reference colour. Each head stores the frame and its
 * values in a file-wide block and then starts one of two row tasks. The general task passes the
 * effect to the layer and local-weight mix, the fast one writes it straight out through FastRows.
 * The row tasks derive their curve or gains from the block, so it has to be complete before they
 * start.
 */
#include "engine/tonemap/percentwb.h"

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/pixelframe.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
struct PercentBlock
{
    MP_PixelFrame frame;
    // Luminances as fractions of 65536, from MP_PercentBWPoints.
    float black, mid, white;
};
PercentBlock g_percent;

struct WhitebalanceBlock
{
    MP_PixelFrame frame;
    // The reference colour whose cast is to be removed.
    float r, g, b;
};
WhitebalanceBlock g_wb;

// The effect of the percentile curve on one colour (0..1).
struct PercentCurve
{
    // upper and lower are the reciprocal widths of the two middle segments, computed once per
    // task; the 0.001 keeps them finite when two points coincide.
    float B, M, W, upper, lower;
    const Params* p;
    PercentCurve(const PercentBlock& b, const Params* params)
        : B(b.black), M(b.mid), W(b.white), upper(1.0f / (b.white - b.mid + 0.001f)),
          lower(1.0f / (b.mid - b.black + 0.001f)), p(params)
    {
    }
    // Takes the luminance through the curve and scales the channels to match. With B = 0.1, M =
    // 0.4 and W = 0.8 the curve leaves 0 at 0.1, passes 0.5 at 0.4 and nears 1 at 0.8; above W it
    // bends down gently, to 0.98 at l = 1. The tests run from the top, so each branch can rely on
    // l being below the point before it.
    MP_RGBf operator()(MP_RGBf c) const
    {
        const float l = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
        float t;
        if (l >= W)
            t = 1.0f - (l - W) * (l - W) / 2.0f;
        else if (l >= M)
        {
            const float x = 1.0f - (l - M) * upper;
            t = 0.5f + 0.5f * (1.0f - x * x);
        }
        else if (l >= B)
        {
            const float y = (l - B) * lower;
            t = 0.5f * y * y;
        }
        else
            return {0.0f, 0.0f, 0.0f};
        // One factor for all channels keeps their ratios; the 0.001 avoids 0 / 0 for a black pixel
        // when B is 0.
        const float k = t / (l + 0.001f);
        return {c.r * k, c.g * k, c.b * k};
    }
};

// A neutral reference gives gains of 1. For (0.6, 0.5, 0.4) the mean is 0.5 and m = 1.5, so the
// gains are 0.81, 1 and 1.21: the strong channel is lowered and the weak one raised.
MP_RGBf Gains(const WhitebalanceBlock& b, float mean)
{
    const float m = mean + 1.0f;
    return {(m - b.r) * (m - b.r), (m - b.g) * (m - b.g), (m - b.b) * (m - b.b)};
}

template <class Effect> void FastRows(const TaskFuncParams& tfp, const MP_PixelFrame& f, const Effect& effect)
{
    const float k = 1.0f / 65535.0f;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * f.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * f.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        // All three samples are read before any is written, so source and destination may be the
        // same buffer.
        const MP_RGBf e = effect(MP_RGBf{f.source[i] * k, f.source[i + 1] * k, f.source[i + 2] * k});
        f.dest[i] = MP_UnitToSample(e.r);
        f.dest[i + 1] = MP_UnitToSample(e.g);
        f.dest[i + 2] = MP_UnitToSample(e.b);
    }
}
} // namespace

void MP_TaskPercentBWPoint(TaskFuncParams tfp)
{
    const PercentCurve curve(g_percent, tfp.params);
    MP_FrameRowsGeneral(tfp, g_percent.frame, [&](MP_RGBf c, int, int) { return curve(c); });
}

void MP_TaskPercentBWPointFast(TaskFuncParams tfp)
{
    FastRows(tfp, g_percent.frame, PercentCurve(g_percent, tfp.params));
}

void MP_TaskWhitebalance(TaskFuncParams tfp)
{
    const MP_RGBf gain = Gains(g_wb, (g_wb.r + g_wb.g + g_wb.b) / 3.0f);
    MP_FrameRowsGeneral(tfp, g_wb.frame,
                        [&](MP_RGBf c, int, int) {
                            return MP_RGBf{c.r * gain.r, c.g * gain.g, c.b * gain.b};
                        });
}

void MP_TaskWhitebalanceFast(TaskFuncParams tfp)
{
    const MP_RGBf gain = Gains(g_wb, (g_wb.r + g_wb.g + g_wb.b) * 0.33333f);
    FastRows(tfp, g_wb.frame, [&](MP_RGBf c) { return MP_RGBf{c.r * gain.r, c.g * gain.g, c.b * gain.b}; });
}

void MP_PercentBWPoints(int width, int height, const std::uint16_t* source, const Params* params,
                        float* black, float* mid, float* white)
{
    const float sB = params->p[0][0], sM = params->p[1][0], sW = params->p[2][0];
    // For strengths in 0..1 the fractions lie in 0..0.33, 0.335..0.665 and 0.67..1. They therefore
    // rise, and so do the points found on the cumulative histogram, which the curve's branches
    // depend on.
    const float tB = 0.33f * (sB * sB * sB * sB);
    const float tM = 0.335f + 0.33f * (1.0f - sM);
    const float tW = 0.67f + 0.33f * static_cast<float>(std::pow(static_cast<double>(sW), 0.25));
    // Fixed-point weights, removed by the shift of 14 below. If they add up to 16383, a white of
    // 65535 lands in bin 65531.
    const std::uint32_t wr = static_cast<std::uint32_t>(params->lumr * 16383.0f);
    const std::uint32_t wg = static_cast<std::uint32_t>(params->lumg * 16383.0f);
    const std::uint32_t wb = static_cast<std::uint32_t>(params->lumb * 16383.0f);

    std::vector<std::uint32_t> counts(65536, 0);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < pixels; ++i)
    {
        const std::uint16_t* px = source + 3 * i;
        const std::uint64_t bin =
            (std::uint64_t{px[0]} * wr + std::uint64_t{px[1]} * wg + std::uint64_t{px[2]} * wb) >> 14;
        // Weights summing above 1 would count past the last bin.
        ++counts[bin > 65535 ? 65535 : bin];
    }
    // Turns the counts into running totals: entry k becomes the number of pixels at or below bin
    // k.
    for (int k = 0; k < 65535; ++k)
        counts[k + 1] += counts[k];

    const float n = static_cast<float>(pixels);
    const auto threshold = [&](float t) { return static_cast<std::uint32_t>(n * t); };
    const std::uint32_t thresholds[3] = {threshold(tB), threshold(tM), threshold(tW)};
    // -1 marks a point not yet found, so each keeps the first bin that reaches its threshold. A
    // threshold of 0, as with p[0][0] = 0, is met at bin 0.
    int points[3] = {-1, -1, -1};
    for (int k = 0; k < 65536; ++k)
        for (int j = 0; j < 3; ++j)
            if (points[j] < 0 && counts[k] >= thresholds[j]) points[j] = k;
    // Used when a threshold is above the pixel count, for example through a strength above 1 or
    // the rounding of n to float.
    const int fallback[3] = {0, 32767, 65535};
    for (int j = 0; j < 3; ++j)
        if (points[j] < 0) points[j] = fallback[j];
    *black = static_cast<float>(points[0]) / 65536.0f;
    *mid = static_cast<float>(points[1]) / 65536.0f;
    *white = static_cast<float>(points[2]) / 65536.0f;
}

int MP_calcPixelpercentbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    const int layertype = static_cast<int>(params->p[3][0]);
    const float layeropa = static_cast<float>(params->p[3][1] * 0.01);
    MP_PrepareGeometrySets(width, height, 4, params);
    float black, mid, white;
    // Reads the whole source before any row is written, so the points come from the unchanged
    // picture even when both buffers are one.
    MP_PercentBWPoints(width, height, source, params, &black, &mid, &white);
    g_percent = {{width, height, source, destination, layertype, layeropa, 4}, black, mid, white};
    TaskFuncParams tfp;
    tfp.params = params;
    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    MP_RunStripes(general ? MP_TaskPercentBWPoint : MP_TaskPercentBWPointFast, tfp, 0, height);
    return MP_RunResult();
}

int MP_calcPixelWhitebalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    const int layertype = static_cast<int>(params->p[1][0]);
    const float layeropa = static_cast<float>(params->p[1][1] * 0.01);
    MP_PrepareGeometrySets(width, height, 2, params);
    // The 2 names the same local-adjustment block that was prepared in the line above.
    g_wb = {{width, height, source, destination, layertype, layeropa, 2},
            params->p[0][2],
            params->p[0][3],
            params->p[0][4]};
    TaskFuncParams tfp;
    tfp.params = params;
    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    MP_RunBands(general ? MP_TaskWhitebalance : MP_TaskWhitebalanceFast, tfp, height, 8);
    return MP_RunResult();
}
