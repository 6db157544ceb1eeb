#include "engine/detail/denoise_average.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int kAverageLayer = 2;
constexpr int kAverageGeometry = 3;
constexpr int kSubGeometry = 2;

// Integer luminance weights trunc(w * scale), held to a range whose products stay in 64 bits.
struct LumWeights
{
    std::int64_t r, g, b;
    LumWeights(const Params* p, float scale)
        : r(MP_SliderInt(p->lumr * scale, -65536, 65536)), g(MP_SliderInt(p->lumg * scale, -65536, 65536)),
          b(MP_SliderInt(p->lumb * scale, -65536, 65536))
    {
    }
    std::int64_t Of(const std::uint16_t* px) const { return (r * px[0] + g * px[1] + b * px[2]) >> 14; }
};

struct Average
{
    // The de-noised colour of (x, y) before any blend, on the 0..1 scale.
    static MP_RGBf Value(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        const LumWeights w(p, 16383.0f);
        const int lc =
            MP_SliderInt(65535.0f * (p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b), -(1 << 30), 1 << 30);
        int rows[3], cols[3];
        MP_Rows3x3(y, c.height, rows);
        MP_Columns3x3(x, c.width, wrap, cols);
        float weight = 0.0f;
        std::int64_t sum[3] = {};
        for (int j = 0; j < 3; ++j)
        {
            const std::uint16_t* row = c.source + static_cast<std::size_t>(rows[j]) * c.width * 3;
            for (int i = 0; i < 3; ++i)
            {
                const std::uint16_t* px = row + 3 * static_cast<std::size_t>(cols[i]);
                sum[0] += px[0];
                sum[1] += px[1];
                sum[2] += px[2];
                if (j == 1 && i == 1) continue; // the centre weighs 0
                weight += MP_WorkLUT[std::llabs(lc - w.Of(px)) & 0xffff];
            }
        }
        const float a = static_cast<float>(weight * 0.11111111);
        const float b = static_cast<float>((1.0f - a) * 1.6954469e-6);
        const MP_RGBf e = {static_cast<float>(sum[0]) * b + c0.r * a,
                           static_cast<float>(sum[1]) * b + c0.g * a,
                           static_cast<float>(sum[2]) * b + c0.b * a};
        const float v = MP_CurveLUT[lc & 0xffff];
        return {v * e.r + (1.0f - v) * c0.r, v * e.g + (1.0f - v) * c0.g, v * e.b + (1.0f - v) * c0.b};
    }
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        return Value(c, p, x, y, wrap, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Value(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// The lighter form. Sums are 64-bit: a luminance weight times a sum of nine white samples
// (16383 x 9 x 65535) does not fit 32 bits.
template <bool Local> void SubRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const float A = c.amount[0], S = c.amount[1];
    const LumWeights w(p, 16383.0f);
    const std::int64_t e = MP_SliderInt(S * 16384.0f, -(1 << 20), 1 << 20);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Panorama mode wraps the columns and leaves out the rows outside; otherwise the rows
        // are clamped and the columns outside are left out.
        int rows[3], nrows = 0;
        if (wrap)
        {
            for (int yy = y - 1; yy <= y + 1; ++yy)
                if (yy >= 0 && yy < c.height) rows[nrows++] = yy;
        }
        else
        {
            MP_Rows3x3(y, c.height, rows);
            nrows = 3;
        }
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const std::uint16_t* centre = c.source + i;
            float g = 1.0f;
            if constexpr (Local)
            {
                g = MP_GeometryOpacity(x, y, c.width, c.height, kSubGeometry, p);
                if (g <= 0.0f)
                {
                    for (int ch = 0; ch < 3; ++ch)
                        c.work[i + ch] = centre[ch];
                    continue;
                }
            }
            int cols[3], ncols = 0;
            if (wrap)
            {
                MP_Columns3x3(x, c.width, true, cols);
                ncols = 3;
            }
            else
                for (int xx = x - 1; xx <= x + 1; ++xx)
                    if (xx >= 0 && xx < c.width) cols[ncols++] = xx;
            std::int64_t sum[3] = {};
            for (int j = 0; j < nrows; ++j)
            {
                const std::uint16_t* row = c.source + static_cast<std::size_t>(rows[j]) * c.width * 3;
                for (int k = 0; k < ncols; ++k)
                {
                    const std::uint16_t* px = row + 3 * static_cast<std::size_t>(cols[k]);
                    sum[0] += px[0];
                    sum[1] += px[1];
                    sum[2] += px[2];
                }
            }
            const int n = nrows * ncols;
            const std::int64_t lc = w.Of(centre);
            const std::int64_t lm = ((w.r * sum[0] + w.g * sum[1] + w.b * sum[2]) / n) >> 14;
            const std::int64_t lb = ((16384 - e) * lc + e * lm) >> 14;
            const std::int64_t d = std::llabs(lc - lb / n);
            const float q = 1.0f / static_cast<float>(n);
            const float r = static_cast<float>(static_cast<double>(d) * q * 0.000015259022);
            const float wm = A * (1.0f - r) * q * S;
            const float wc = (1.0f - A) + A * (r + (1.0f - r) * (1.0f - S));
            for (int ch = 0; ch < 3; ++ch)
            {
                float v = static_cast<float>(sum[ch]) * wm + static_cast<float>(centre[ch]) * wc;
                if constexpr (Local)
                    if (g < 1.0f) v = static_cast<float>(centre[ch]) * (1.0f - g) + g * v;
                c.work[i + ch] = MP_ClampToSample(v);
            }
        }
    }
}
} // namespace

void MP_TaskFillDeNoiseAverageWeightLUT(TaskFuncParams tfp)
{
    const double exponent = static_cast<double>(MP_HeadContext(tfp).amount[0]) + 0.005;
    for (int d = tfp.y_start; d < tfp.y_end; ++d)
        MP_WorkLUT[d] = d == 0 ? 0.0f : static_cast<float>(std::pow(d * 0.000015259022, exponent));
}

void MP_TaskDeNoiseAverage(TaskFuncParams tfp)
{
    MP_PointRows<Average, true>(tfp);
}
void MP_TaskDeNoiseAverageFast(TaskFuncParams tfp)
{
    MP_PointRows<Average, false>(tfp);
}
void MP_TaskSubDeNoiseAverage(TaskFuncParams tfp)
{
    SubRows<true>(tfp);
}
void MP_TaskSubDeNoiseAverageFast(TaskFuncParams tfp)
{
    SubRows<false>(tfp);
}

int MP_calcPixelDeNoiseAverage(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kAverageLayer, kAverageGeometry);
    c.radius = 1;
    c.amount[0] = params->p[0][0];
    // Samples are RGB48 whatever pixel size the caller names.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 6));
    if (!c.work) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskDeNoiseAverageFast, MP_TaskDeNoiseAverageFast, MP_TaskDeNoiseAverage,
                               MP_TaskDeNoiseAverage};
    const bool done = MP_RunTablePhase(MP_TaskFillDeNoiseAverageWeightLUT, tfp) &&
                      MP_RunTablePhase(MP_TaskFillGradationLUT1, tfp) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 4);
    return MP_CopyBackResult(done, c.work, destination, width, height);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, -1, kSubGeometry);
    c.amount[0] = params->p[0][0];
    c.amount[1] = params->p[1][0];
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 6));
    if (!c.work) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskSubDeNoiseAverageFast, MP_TaskSubDeNoiseAverageFast,
                               MP_TaskSubDeNoiseAverage, MP_TaskSubDeNoiseAverage};
    const bool done = MP_RunRowRounds(tasks, params->geometry_needed != 0, tfp, width, height, 8);
    return MP_CopyBackResult(done, c.work, destination, width, height);
}
