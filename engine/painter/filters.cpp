/*
 * Changes the destination image in place inside a rectangle, weighted per pixel by a mask and an
 * intensity. A colour filter turns its hue into three channel weights and scales each pixel by one
 * common gain. A composite maps each photograph pixel back into a second picture, samples it,
 * adjusts its tone and blends it in. The tone curve lives in the shared table MP_IntLUT2, which
 * holds one composite's curve at a time, so MP_CalcSPCompositeTable has to run for an index before
 * MP_CalcSPEffects_CompositeMask pastes that index.
 */
#include "engine/painter/filters.h"

#include "engine/core/layer.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/detail/denoise_tables.h"
#include "engine/painter/stack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr float kInv = 1.0f / 65535.0f;

// Red, green and blue weights of the hues 0, 60, ... 300 degrees.
constexpr float kHueTable[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                   {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

struct FilterJob
{
    SPLayerJob layer;
    float weight[3];
};

void TaskColorFilter(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const FilterJob*>(tfp.task_data);
    const SPLayerJob& l = job.layer;
    const std::size_t width = static_cast<std::size_t>(l.params->imageWidth);
    const float wr = job.weight[0], wg = job.weight[1], wb = job.weight[2];
    const float sum = wr + wg + wb;
    // Strong saturation makes some weights negative, so the sum is checked before it divides.
    const float divisor = sum > 0.0f ? sum : 1.0f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const int m = MP_SPMaskAt(l, x, y);
            if (m == 0) continue;
            std::uint16_t* c = l.params->destination + (y * width + x) * 3;
            // Strength 0..1: a mask of 65535 with k 16384 (intensity 1) gives exactly 1.
            const float t = static_cast<float>((static_cast<std::int64_t>(m) * l.k) >> 14) / 65535.0f;
            const float r = c[0], g = c[1], b = c[2];
            const float a = (wr * r + wg * g + wb * b) / divisor;
            const float mean = (r + g + b) * 0.33333f;
            // One gain for all three channels keeps their ratios until one clips. With red weights
            // (1, 0.1, 0.1) and t 1, pixel (20000, 0, 0) has a = 16667 and mean 6667, so gain 2.5;
            // (0, 0, 20000) gets 0.25. The outer max stops negative weights from giving a negative
            // gain, the inner one stops a black pixel from dividing by zero.
            const float gain = std::max(0.0f, 1.0f - t + std::min(a, 65535.0f) * t / std::max(mean, 0.001f));
            for (int i = 0; i < 3; ++i)
                c[i] = static_cast<std::uint16_t>(std::min(65535.0f, static_cast<float>(c[i]) * gain));
        }
}

struct TableJob
{
    float power;
};

// y_start and y_end are table indices here, not image rows.
void TaskCompositeTable(TaskFuncParams tfp)
{
    const double p = static_cast<const TableJob*>(tfp.task_data)->power;
    for (int a = tfp.y_start; a < tfp.y_end; ++a)
        MP_IntLUT2[a] = static_cast<std::int32_t>(std::pow(a / 65535.0, p) * 65535.0);
}

struct CompositeJob
{
    SPLayerJob layer;
    int index;
    float sx, sy, shiftX, shiftY;
    int contrast, saturation;
    int method;
};

// Layered is fixed for the whole run, so the choice between plain and layered blending costs
// nothing per pixel.
template <bool Layered> void TaskComposite(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const CompositeJob*>(tfp.task_data);
    const SPLayerJob& l = job.layer;
    const SPEffectParams& p = *l.params;
    const std::size_t width = static_cast<std::size_t>(p.imageWidth);
    const int mw = p.maskWidth, mh = p.maskHeight;
    const std::uint16_t* image = p.compositeImage[job.index];
    const bool tiling = p.compositeTiling[job.index] != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Scaling is about the centre: without a shift, the middle of the photograph reads the
        // middle of the picture at any zoom. v depends on the row alone, so it is worked out once
        // per row.
        const float v = (0.5f + (static_cast<float>(y) / static_cast<float>(p.imageHeight) - 0.5f) * job.sy -
                         job.shiftY) *
                        static_cast<float>(mh);
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const int m = MP_SPMaskAt(l, x, y);
            if (m == 0) continue;
            const float u =
                (0.5f + (static_cast<float>(x) / static_cast<float>(p.imageWidth) - 0.5f) * job.sx -
                 job.shiftX) *
                static_cast<float>(mw);
            int r = 0, g = 0, b = 0;
            if (tiling)
                MP_SampleRGB48WrapBilinearInt(u, v, mw, mh, image, &r, &g, &b);
            else
            {
                // Outside the picture the photograph stays as it is. Written as a negated range,
                // the test also skips NaN coordinates.
                if (!(u >= 0.0f && v >= 0.0f && u <= static_cast<float>(mw - 1) &&
                      v <= static_cast<float>(mh - 1)))
                    continue;
                MP_SampleRGB48BilinearInt(u, v, mw, mh, image, &r, &g, &b);
            }
            MP_AdjustContrastSaturation16(r, g, b, job.contrast, job.saturation, &r, &g, &b);
            const int tone[3] = {MP_IntLUT2[r & 0xFFFF], MP_IntLUT2[g & 0xFFFF], MP_IntLUT2[b & 0xFFFF]};
            // At full mask and k 16384, w is 16383 and e is 0. The weights add up to 16383, so the
            // sums below fit in an int.
            const int w = static_cast<int>((static_cast<std::int64_t>(m) * l.k) >> 16);
            const int e = 16383 - w;
            std::uint16_t* c = p.destination + (y * width + x) * 3;
            if (!Layered)
            {
                for (int i = 0; i < 3; ++i)
                    c[i] = static_cast<std::uint16_t>((w * tone[i] + e * c[i]) >> 14);
                continue;
            }
            const MP_RGBf base{c[0] * kInv, c[1] * kInv, c[2] * kInv};
            const MP_RGBf effect{tone[0] * kInv, tone[1] * kInv, tone[2] * kInv};
            const MP_RGBf mixed = MP_LayerMethod(base, effect, job.method);
            const float out[3] = {mixed.r, mixed.g, mixed.b};
            const float in[3] = {base.r, base.g, base.b};
            for (int i = 0; i < 3; ++i)
            {
                // A layer method may leave 0..1, so its result is clamped before it becomes a
                // 16-bit value.
                const int layered = static_cast<int>(std::clamp(out[i], 0.0f, 1.0f) * 65535.0f);
                c[i] =
                    static_cast<std::uint16_t>((w * layered + static_cast<int>(in[i] * 65535.0f) * e) >> 14);
            }
        }
    }
}

} // namespace

void MP_CalcSPEffects_ColorFilter(const SPEffectParams* params, int index, int left, int top, int right,
                                  int bottom, const int* columnMap, const int* rowMap, float hue,
                                  float saturation)
{
    if (!params || !params->destination || index < 0 || index >= SP_COLOR_FILTERS ||
        !params->colorFilterMask[index])
        return;
    // Hue 90 gives e 1.5: halfway between table rows 1 and 2, so weights (0.55, 1, 0.1) before
    // saturation. Hue 360 wraps round to row 0.
    const float e = hue / 360.0f * 6.0f;
    const int n = static_cast<int>(e);
    const float f = e - std::floor(e);
    const int n0 = ((n % 6) + 6) % 6, n1 = (n0 + 1) % 6;
    // Saturation 0 gives three weights of 0.5, a plain mean that leaves the pixel nearly
    // unchanged; 0.25 gives the table weights themselves, and more pushes beyond them.
    const float m = 4.0f * saturation;
    FilterJob job;
    for (int i = 0; i < 3; ++i)
        job.weight[i] = (1.0f - m) * 0.5f + m * ((1.0f - f) * kHueTable[n0][i] + f * kHueTable[n1][i]);
    job.layer.params = params;
    job.layer.mask = params->colorFilterMask[index];
    job.layer.k = static_cast<int>(params->colorFilterIntensity[index] * 16384.0f);
    job.layer.columnMap = columnMap;
    job.layer.rowMap = rowMap;
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunSPLayerRows(TaskColorFilter, tfp, left, top, right, bottom);
}

void MP_CalcSPCompositeTable(const SPEffectParams* params, int index)
{
    if (!params || index < 0 || index >= SP_COMPOSITES) return;
    // Luminance 1 gives power 1, a nearly straight curve. 0.5 gives b 1.5 and power 2.25, which
    // darkens; 1.5 gives b 0.5 and power 0.625, which brightens.
    const float b = 2.0f - params->compositeLuminance[index];
    TableJob job{b > 1.0f ? b * b : (b - 1.0f) * 0.75f + 1.0f};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    const int t = std::max(1, MP_UI_GetThreadCount());
    int start = 0;
    for (int i = 1; i <= t; ++i)
    {
        // The last end is exactly 65536, so no entry is missed: 3 threads get the ends 21845,
        // 43690 and 65536.
        const int end = std::min(65536, static_cast<int>(static_cast<std::int64_t>(i) * 65536 / t));
        if (end <= start) continue;
        tfp.y_start = start;
        tfp.y_end = end;
        MP_StartTask(TaskCompositeTable, tfp);
        start = end;
    }
    // The tasks read job from this stack frame, and the pasting needs the finished table.
    MP_WaitForAllTasks();
}

void MP_CalcSPEffects_CompositeMask(const SPEffectParams* params, int index, int left, int top, int right,
                                    int bottom, const int* columnMap, const int* rowMap)
{
    if (!params || !params->destination || index < 0 || index >= SP_COMPOSITES ||
        !params->compositeMask[index] || !params->compositeImage[index])
        return;
    const SPEffectParams& p = *params;
    const float zoom = p.compositeZoom[index];
    // The fifth power makes the control steep: zoom 1.2 enlarges about 2.49 times.
    const float z = zoom * zoom * zoom * zoom * zoom;
    float alpha;
    // Undoes the stretch of a picture held at mask size. A 100 x 100 original in a 300 x 200 mask
    // gives alpha 1.225; at zoom 1 it then covers about 245 x 245 mask pixels, square again.
    if (p.compositeAutoAspect[index] == 1)
        alpha = std::sqrt(
            (static_cast<float>(std::max(1, p.maskWidth)) / static_cast<float>(std::max(1, p.maskHeight))) /
            (static_cast<float>(std::max(1, p.compositeOriginalWidth[index])) /
             static_cast<float>(std::max(1, p.compositeOriginalHeight[index]))));
    else
    {
        alpha = p.compositeAspect[index];
        alpha = alpha > 1.0f ? alpha * alpha : (alpha < 1.0f ? std::sqrt(alpha) : alpha);
    }
    CompositeJob job;
    job.index = index;
    job.sx = alpha / z;
    job.sy = 1.0f / (z * alpha);
    // Scaling the shift by sx makes scroll independent of zoom: a scroll of 1 moves the picture by
    // half the photograph's width.
    job.shiftX = job.sx * 0.5f * p.compositeScrollH[index];
    job.shiftY = job.sy * 0.5f * p.compositeScrollV[index];
    int c = static_cast<int>(p.compositeContrast[index] * 2048.0f);
    // Compresses the lower half so that 0 still keeps about a fifth of the contrast (204 of 1024).
    // The join is smooth: 1023 becomes 1022.
    if (c < 1024) c = c * 80 / 100 + 204;
    int s = static_cast<int>((p.compositeSaturation[index] - 0.5f) * 2048.0f);
    // Setting 0 gives -1024, full grey, and 0.5 leaves the colour alone; above that the effect is
    // doubled, up to 2048.
    if (s > 0) s *= 2;
    job.contrast = c;
    job.saturation = s;
    job.method = p.compositeLayerMethod[index];
    job.layer.params = params;
    job.layer.mask = p.compositeMask[index];
    job.layer.k = static_cast<int>(p.compositeIntensity[index] * 16384.0f);
    job.layer.columnMap = columnMap;
    job.layer.rowMap = rowMap;
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunSPLayerRows(job.method > 0 ? TaskComposite<true> : TaskComposite<false>, tfp, left, top, right,
                      bottom);
}

void MP_AdjustContrastSaturation16(int r, int g, int b, int contrast, int saturation, int* outR, int* outG,
                                   int* outB)
{
    // q fades the contrast out towards both ends, so black and white stay put. With contrast 2048,
    // v 49152 stretches to 65536, q is 512, and the half-and-half mix gives 57344.
    auto tone = [contrast](int v)
    {
        const int q = (32768 - std::abs(32768 - v)) >> 5;
        return ((((((v - 32768) * contrast) >> 10) + 32768) * q) + (1024 - q) * v) >> 10;
    };
    const int r1 = tone(r), g1 = tone(g), b1 = tone(b);
    // Inputs are taken by value, so a caller may pass the same variables as outputs, as
    // TaskComposite does.
    const int grey = (r1 + g1 + b1) / 3;
    *outR = std::clamp(r1 + (((r1 - grey) * saturation) >> 10), 0, 65535);
    *outG = std::clamp(g1 + (((g1 - grey) * saturation) >> 10), 0, 65535);
    *outB = std::clamp(b1 + (((b1 - grey) * saturation) >> 10), 0, 65535);
}
