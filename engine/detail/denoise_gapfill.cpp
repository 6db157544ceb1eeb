/*
 * Smooths pixels whose largest luminance step to a neighbour is moderate, and leaves flat areas
 * and strong edges as they are. MP_calcPixelDeNoiseGapfill fills the curve table, then gives the
 * shared task context a new input, output and pair of amounts before each pass; the row tasks are
 * thin instantiations of PassRows, which reads all of these from the context. Each pass must write
 * a complete picture, copied pixels included, because its output is the next pass's input. The
 * last output is either copied to the destination or blended there with the source.
 */
#include "engine/detail/denoise_gapfill.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_median.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;

// Masked only skips pixels of zero opacity. Partial opacity is left to the finish, so that it does
// not compound over the passes.
template <bool Masked, bool Wrap> void PassRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const float upper = c.amount[0], share = c.amount[1];
    // The lower edge is a quarter of the upper one but at most 0.02: an upper of 0.04 gives 0.01,
    // an upper of 0.2 gives 0.02 and not 0.05.
    const float lower = 0.25f * upper < 0.02f ? 0.25f * upper : 0.02f;
    const float meanWeight = static_cast<float>(share * 0.000015259022 * 0.11111111);
    // Weights with 14 fractional bits, so 0.5 becomes 8192; the shift by 14 below brings the
    // neighbours' weighted sums back to the sample scale.
    const std::int64_t wr = MP_SliderInt(p->lumr * 16384.0f, -65536, 65536);
    const std::int64_t wg = MP_SliderInt(p->lumg * 16384.0f, -65536, 65536);
    const std::int64_t wb = MP_SliderInt(p->lumb * 16384.0f, -65536, 65536);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        int rows[3];
        MP_Rows3x3(y, c.height, rows);
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf c0 = MP_LoadSamples(c.source + i);
            if constexpr (Masked)
                if (MP_GeometryOpacity(x, y, c.width, c.height, kGeometryBlock, p) <= 0.0f)
                {
                    MP_StoreSamples(c.work + i, c0);
                    continue;
                }
            const std::int64_t lc = MP_SliderInt(
                65535.0f * (p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b), -(1 << 30), 1 << 30);
            int cols[3];
            MP_Columns3x3(x, c.width, Wrap, cols);
            const std::uint16_t* px[9];
            std::int64_t largest = 0, sum[3] = {};
            for (int j = 0; j < 3; ++j)
            {
                const std::uint16_t* row = c.source + static_cast<std::size_t>(rows[j]) * c.width * 3;
                for (int k = 0; k < 3; ++k)
                {
                    const std::uint16_t* s = px[3 * j + k] = row + 3 * static_cast<std::size_t>(cols[k]);
                    const std::int64_t d = std::llabs(((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) - lc);
                    // The largest step decides, not the average, so one outlying neighbour is
                    // enough to put the pixel inside or above the band.
                    largest = d > largest ? d : largest;
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            }
            const float d = static_cast<float>(largest * 0.000015259022);
            // Written as a negation so that a NaN threshold also copies the pixel. An upper
            // threshold of 0 makes the band empty, as d < 0 cannot hold, and the pass becomes a
            // plain copy.
            if (!(lower <= d && d < upper))
            {
                MP_StoreSamples(c.work + i, c0);
                continue;
            }
            // Only pixels inside the band pay for the medians.
            const float v = MP_CurveLUT[lc & 0xffff];
            float out[3];
            const float base[3] = {c0.r, c0.g, c0.b};
            for (int ch = 0; ch < 3; ++ch)
            {
                std::uint16_t nine[9];
                for (int k = 0; k < 9; ++k)
                    nine[k] = px[k][ch];
                const int m = MP_Median9(nine);
                // With a share of 0.25, a median of 30000 and a mean of 40000, e stands for 0.75 x
                // 30000 + 0.25 x 40000 = 32500, scaled to 0 to 1.
                const float e = static_cast<float>(m * (1.0f - share) * 0.000015259022 +
                                                   static_cast<float>(sum[ch]) * meanWeight);
                out[ch] = v * e + (1.0f - v) * base[ch];
            }
            MP_StoreSamples(c.work + i, {out[0], out[1], out[2]});
        }
    }
}

// Passes from the picture's pass setting: 1 to 10, whatever the slider holds.
int PassCount(float q)
{
    // A setting of 0.5 gives 4.6, cut to 4, so 5 passes. The 0.1 keeps a product that rounding
    // left just below a whole number from losing a pass. The range is tested before the cast, so
    // out-of-range values and NaN never reach it.
    const double n = static_cast<double>(q * 9.0f) + 0.1;
    return (n >= 9.0 ? 9 : (n > 0.0 ? static_cast<int>(n) : 0)) + 1;
}
} // namespace

void MP_TaskDeNoiseGapfill(TaskFuncParams tfp)
{
    PassRows<true, false>(tfp);
}
void MP_TaskDeNoiseGapfillWrap(TaskFuncParams tfp)
{
    PassRows<true, true>(tfp);
}
void MP_TaskDeNoiseGapfillFast(TaskFuncParams tfp)
{
    PassRows<false, false>(tfp);
}
void MP_TaskDeNoiseGapfillFastWrap(TaskFuncParams tfp)
{
    PassRows<false, true>(tfp);
}
void MP_TaskLayerGeometryBlend5_DeNoiseGapfill(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, kGeometryBlock);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.radius = 1;
    const float t = params->p[0][0], b = params->p[2][0];
    const int n = PassCount(params->p[1][0]);
    // Samples are RGB48 whatever pixel size the caller names.
    auto* scratch =
        static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 6));
    const MP_WorkImage second(width, height);
    // Both images are required even when a single pass would use only the scratch buffer.
    if (!scratch || !second.image) return MP_OUTOFMEMORY;

    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillGradationLUT3, tfp)) return MP_ABORTED;
    // The passes alternate between the two images, so none reads what it writes and the
    // source is never written.
    const MP_RowVariants masked{MP_TaskDeNoiseGapfill, MP_TaskDeNoiseGapfillWrap, MP_TaskDeNoiseGapfill,
                                MP_TaskDeNoiseGapfillWrap};
    // Fast and generic slots hold the same tasks: masking depends on geometry_needed alone, and
    // layer settings wait for the finish.
    const MP_RowVariants plain{MP_TaskDeNoiseGapfillFast, MP_TaskDeNoiseGapfillFastWrap,
                               MP_TaskDeNoiseGapfillFast, MP_TaskDeNoiseGapfillFastWrap};
    const std::uint16_t* input = source;
    std::uint16_t* output = nullptr;
    for (int i = 0; i < n; ++i)
    {
        output = i % 2 == 0 ? scratch : second.image;
        c.source = input;
        c.work = output;
        // With t = 0.04 and n = 4 the upper threshold runs 0.04, 0.03, 0.02, 0.01, so later passes
        // touch ever smaller steps. tfp was prepared before the loop, so the tasks must find these
        // changes through c.
        c.amount[0] = static_cast<float>(n - i) * t / static_cast<float>(n);
        c.amount[1] = static_cast<float>(n - i) * b / static_cast<float>(n);
        if (!MP_RunRowRounds(params->geometry_needed != 0 ? masked : plain, false, tfp, width, height, 0))
            return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(i + 1) / static_cast<float>(n));
        input = output;
    }
    if (!MP_HeadIsGeneric(c, params)) return MP_CopyBackResult(true, output, destination, width, height);
    // The loop left c.source at the last pass's input; the blend needs the untouched picture
    // again.
    c.source = source;
    c.effect = output;
    c.work = destination;
    return MP_RunFinishRounds(MP_TaskLayerGeometryBlend5_DeNoiseGapfill, tfp, width, height, 0) ? MP_SUCCESS
                                                                                                : MP_ABORTED;
}
