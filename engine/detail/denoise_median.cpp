/*
 * Blends each sample towards the median of its own channel in the 3 x 3 neighbourhood.
 * MP_calcPixelDeNoiseMedian fills the curve table, runs the row tasks into a separate work image
 * and copies that to the destination only once all rounds have finished. The separate image is
 * needed because Medians goes on reading source neighbours while other rows are being written.
 * FastRows applies strength and curve on the sample scale; GenericRows works on the 0 to 1 scale
 * and adds local adjustments, layer method and opacity.
 */
#include "engine/detail/denoise_median.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstring>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

// Without a branch: on noisy pictures the order of two samples is a coin toss.
inline void Sort2(std::uint16_t& a, std::uint16_t& b)
{
    // lo is kept aside so that the line for b still reads the old a. Afterwards a <= b holds,
    // equal values included.
    const std::uint16_t lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

// The three channel medians of the neighbourhood of (x, y).
inline void Medians(const MP_TaskContext& c, int x, int y, bool wrap, std::uint16_t med[3])
{
    int rows[3], cols[3];
    MP_Rows3x3(y, c.height, rows);
    MP_Columns3x3(x, c.width, wrap, cols);
    for (int ch = 0; ch < 3; ++ch)
    {
        // At a clamped border the edge row or column enters more than once, so there are nine
        // values to sort even there.
        std::uint16_t v[9];
        for (int j = 0; j < 3; ++j)
        {
            const std::uint16_t* row = c.source + static_cast<std::size_t>(rows[j]) * c.width * 3;
            for (int i = 0; i < 3; ++i)
                v[3 * j + i] = row[3 * static_cast<std::size_t>(cols[i]) + ch];
        }
        med[ch] = MP_Median9(v);
    }
}

template <bool Wrap> void FastRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const float s = c.amount[0];
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const float rgb[3] = {static_cast<float>(c.source[i]), static_cast<float>(c.source[i + 1]),
                                  static_cast<float>(c.source[i + 2])};
            const float v = MP_CurveLUT[MP_LevelOf(p->lumr * rgb[0] + p->lumg * rgb[1] + p->lumb * rgb[2])];
            std::uint16_t med[3];
            Medians(c, x, y, Wrap, med);
            for (int ch = 0; ch < 3; ++ch)
            {
                const float m = s * med[ch] + (1.0f - s) * rgb[ch];
                // With s = 0.5, a sample of 1000 and a median of 3000, m is 2000; a curve value of
                // 0.25 then gives 0.75 x 1000 + 0.25 x 2000 = 1250. Curve values of 1 and above
                // take m as it is, so the blend never overshoots it.
                c.work[i + ch] = MP_ClampToSample(v >= 1.0f ? m : (1.0f - v) * rgb[ch] + v * m);
            }
        }
}

template <bool Wrap> void GenericRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const float s = c.amount[0];
    const bool local = p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf c0 = MP_LoadSamples(c.source + i);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, kGeometryBlock, p) : 1.0f;
            // Tested before the medians to save their cost. The pixel must still be written,
            // because the whole work image replaces the destination.
            if (g <= 0.0f)
            {
                MP_StoreSamples(c.work + i, c0);
                continue;
            }
            std::uint16_t med[3];
            Medians(c, x, y, Wrap, med);
            // The medians are raw 16-bit samples while c0 is already scaled, so only the median
            // terms carry MP_SAMPLE_UNIT.
            MP_RGBf m = {MP_SAMPLE_UNIT * (s * med[0]) + (1.0f - s) * c0.r,
                         MP_SAMPLE_UNIT * (s * med[1]) + (1.0f - s) * c0.g,
                         MP_SAMPLE_UNIT * (s * med[2]) + (1.0f - s) * c0.b};
            const float lum = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
            const float v = MP_CurveLUT[MP_LevelOf(lum * 65535.0f)];
            if (v < 1.0f) m = MP_LerpRGB(c0, m, v);
            MP_StoreSamples(c.work + i, MP_BlendWithWeight(c0, m, g, c.layerMethod, c.opacity));
        }
}
} // namespace

std::uint16_t MP_Median9(std::uint16_t v[9])
{
    // The first nine swaps sort each of the triples 0-2, 3-5 and 6-8 in ascending order. For 9 1
    // 5, 3 8 2, 7 4 6 they leave 1 5 9, 2 3 8, 4 6 7.
    Sort2(v[1], v[2]);
    Sort2(v[4], v[5]);
    Sort2(v[7], v[8]);
    Sort2(v[0], v[1]);
    Sort2(v[3], v[4]);
    Sort2(v[6], v[7]);
    Sort2(v[1], v[2]);
    Sort2(v[4], v[5]);
    Sort2(v[7], v[8]);
    // The next seven swaps work across the triples: v[6] receives the largest of the three minima,
    // v[4] the median of the three middles and v[2] the smallest of the three maxima. In the
    // example these are 4, 5 and 7.
    Sort2(v[0], v[3]);
    Sort2(v[5], v[8]);
    Sort2(v[4], v[7]);
    Sort2(v[3], v[6]);
    Sort2(v[1], v[4]);
    Sort2(v[2], v[5]);
    Sort2(v[4], v[7]);
    // The median of those three is the median of all nine, here 5. The argument order matters,
    // since the first argument receives the smaller value: the swaps end with v[6] <= v[4] <=
    // v[2].
    Sort2(v[4], v[2]);
    Sort2(v[6], v[4]);
    Sort2(v[4], v[2]);
    return v[4];
}

void MP_TaskDeNoiseMedian(TaskFuncParams tfp)
{
    GenericRows<false>(tfp);
}
void MP_TaskDeNoiseMedianWrap(TaskFuncParams tfp)
{
    GenericRows<true>(tfp);
}
void MP_TaskDeNoiseMedianFast(TaskFuncParams tfp)
{
    FastRows<false>(tfp);
}
void MP_TaskDeNoiseMedianFastWrap(TaskFuncParams tfp)
{
    FastRows<true>(tfp);
}

int MP_calcPixelDeNoiseMedian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.radius = 1;
    c.amount[0] = params->p[0][0];
    // Samples are RGB48 whatever pixel size the caller names.
    const MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    c.work = work.image;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // The slots go fast, fast wrapped, generic, generic wrapped; a swapped pair would still
    // compile, as the tasks share one signature.
    const MP_RowVariants tasks{MP_TaskDeNoiseMedianFast, MP_TaskDeNoiseMedianFastWrap, MP_TaskDeNoiseMedian,
                               MP_TaskDeNoiseMedianWrap};
    // The row rounds read the curve table, so they start only after its phase has succeeded.
    const bool done = MP_RunTablePhase(MP_TaskFillGradationLUT1, tfp) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8);
    if (done) MP_CopyBytes(destination, c.work, static_cast<std::size_t>(width) * height * 6);
    return done ? MP_SUCCESS : MP_ABORTED;
}
