/*
 * Runs repeated 3 x 3 passes that pull each pixel's colour toward the weighted mean of its darker
 * or brighter neighbours. Each pass reads the work image and a luminance plane made from it and
 * writes the scratch block, which is copied back as the input of the next pass. The destination is
 * written only after the last pass, either by a plain copy or by finish rounds that still read the
 * original source. The curve table has to be filled before the first pass, since it sets how far a
 * pixel may move.
 */
#include "engine/smooth/morph.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
constexpr int kMaxPasses = 11;
// The morphology rounds give each thread 16 rows, a quarter of the usual.
constexpr int kRowsPerThread = 16;

// The per-call block: the 3 x 3 weights (row-major, dy then dx) and, in panorama mode, the column
// table of x = -width .. 2 width - 1 at entry x + width. amount[0] is the pass amount.
struct MorphContext : MP_TaskContext
{
    // Points at nine floats on RunMorphology's stack, so it is valid only while that call runs.
    const float* weights = nullptr;
    // Null while panorama mode is off; columns beyond the picture's sides are then skipped.
    const int* wrap = nullptr;
};

// Reads source and luminance and writes only work, so threads can share neighbouring rows as long
// as the two images are separate buffers.
template <bool Dilate> void MorphRows(TaskFuncParams tfp)
{
    // The downcast needs a context built as a MorphContext, as in RunMorphology; a plain
    // MP_TaskContext has no weights or column table.
    const auto& c = static_cast<const MorphContext&>(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    const float a = c.amount[0];
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const float own[3] = {static_cast<float>(c.source[i]), static_cast<float>(c.source[i + 1]),
                                  static_cast<float>(c.source[i + 2])};
            // Held to 0..65535 because v0 is also the index into the curve table below.
            const int v0 = MP_SliderInt(p->lumr * own[0] + p->lumg * own[1] + p->lumb * own[2], 0, 65535);
            float sw = 0.0f, sc[3] = {0.0f, 0.0f, 0.0f};
            for (int dy = -1; dy <= 1; ++dy)
            {
                const int yy = y + dy;
                if (yy < 0 || yy >= c.height) continue;
                for (int dx = -1; dx <= 1; ++dx)
                {
                    int xx = x + dx;
                    // The offset makes x = -1 a valid index: at width 100 it reads entry 99. Rows
                    // have no such table, so the top and bottom edges just use fewer neighbours.
                    if (c.wrap)
                        xx = c.wrap[xx + c.width];
                    else if (xx < 0 || xx >= c.width)
                        continue;
                    const std::size_t j = static_cast<std::size_t>(yy) * c.width + xx;
                    const int l = c.luminance[j];
                    // The comparison is strict, so a neighbour of equal luminance adds nothing.
                    if (Dilate ? !(l > v0) : !(l < v0)) continue;
                    const float w = c.weights[(dy + 1) * 3 + dx + 1];
                    sw += w;
                    for (int k = 0; k < 3; ++k)
                        sc[k] += w * static_cast<float>(c.source[3 * j + k]);
                }
            }
            // Without a darker or brighter neighbour sw stays 0 and the division below would fail,
            // so the pixel is copied.
            if (sw > 0.0f)
            {
                const float u = MP_SharedCurveTable[v0];
                // sc / sw is the mean colour, so f * sc is that mean times u. With own 1000, mean
                // 3000, u 0.5 and a 0.5 the curve step gives 2000 and the pass amount brings the
                // result to 1500.
                const float f = u / sw;
                for (int k = 0; k < 3; ++k)
                    c.work[i + k] =
                        MP_ClampToSample(a * (f * sc[k] + (1.0f - u) * own[k]) + (1.0f - a) * own[k]);
            }
            else
                for (int k = 0; k < 3; ++k)
                    c.work[i + k] = c.source[i + k];
        }
}

void FinishBlock4(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, kGeometryBlock);
}

int RunMorphology(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                  Params* params, MP_TaskFunc pass)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MorphContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    float amounts[kMaxPasses];
    const int passes = MP_MorphologyPasses(params, amounts);
    const float kappa = 0.98f * params->p[1][0] + 0.5f;
    float weights[9];
    // With p[1][0] at 0 kappa is 0.5, giving 1 at the centre, 0.61 at the sides and 0.37 at the
    // corners before scaling. The common factor, about 1 / 65535, cancels when sc is divided by
    // sw.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            weights[(dy + 1) * 3 + dx + 1] =
                std::exp(-static_cast<float>(dx * dx + dy * dy) * kappa) * (65537.0f / 4294967296.0f);

    // Every buffer before the first task, the panorama column table included: a failure leaves
    // the destination as it was.
    const std::size_t pixels = static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0);
    const std::size_t bytes = pixels * 6;
    std::unique_ptr<std::uint16_t[]> luminance(new (std::nothrow) std::uint16_t[pixels ? pixels : 1]);
    std::unique_ptr<std::uint16_t[]> work(new (std::nothrow) std::uint16_t[pixels ? pixels * 3 : 1]);
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode() && width > 0)
    {
        wrap = MP_WrapColumns(width);
        if (!wrap) return MP_OUTOFMEMORY;
    }
    if (!luminance || !work) return MP_OUTOFMEMORY;
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!scratch) return MP_OUTOFMEMORY;
    c.weights = weights;
    c.wrap = wrap.get();
    c.luminance = luminance.get();

    // The tasks reach c through tfp, so the later changes to its source, work and amount take
    // effect without preparing again.
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillGradationLUT2, tfp)) return MP_ABORTED;
    if (bytes) std::memcpy(work.get(), source, bytes);
    c.source = work.get();
    c.work = scratch;
    // All four variants are the same function, because layer and geometry are left to the finish
    // rounds.
    const MP_RowVariants rows{pass, pass, pass, pass};
    for (int i = 0; i < passes; ++i)
    {
        // Has to be redone in each pass: the neighbours' luminances must come from the same work
        // image as v0.
        if (!MP_RunSinglePass(MP_TaskLuminance16, tfp, height)) return MP_ABORTED;
        c.amount[0] = amounts[i];
        if (!MP_RunRowRounds(rows, false, tfp, width, height, 0, kRowsPerThread)) return MP_ABORTED;
        // Skipped after the last pass, whose result is taken from scratch directly.
        if (i + 1 < passes && bytes) std::memcpy(work.get(), scratch, bytes);
        MP_ReportOperationProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
    }

    if (!MP_HeadIsGeneric(c, params)) return MP_CopyBackResult(true, scratch, destination, width, height);
    // The finish needs the original picture beside the effect, so source leaves the work image
    // here.
    c.source = source;
    c.effect = scratch;
    c.work = destination;
    return MP_RunFinishRounds(FinishBlock4, tfp, width, height, 0) ? MP_SUCCESS : MP_ABORTED;
}
} // namespace

int MP_MorphologyPasses(const Params* params, float amounts[11])
{
    // A preset far above the slider's range would otherwise run for ages; NaN counts as 0.
    float a0 = 10.0f * params->p[0][0];
    a0 = a0 > 0.0f ? (a0 < 10.0f ? a0 : 10.0f) : 0.0f;
    const int n = static_cast<int>(a0);
    for (int i = 0; i <= n; ++i)
    {
        // A slider of 0.25 gives a0 = 2.5 and n = 2, hence amounts 1, 1 and 0.5. A whole a0 such
        // as 3 ends with a pass of amount 0, which mixes in nothing.
        const float a = a0 - static_cast<float>(i);
        amounts[i] = a < 1.0f ? (a > 0.0f ? a : 0.0f) : 1.0f;
    }
    return n + 1;
}

void MP_TaskErode(TaskFuncParams tfp)
{
    MorphRows<false>(tfp);
}

void MP_TaskDilate(TaskFuncParams tfp)
{
    MorphRows<true>(tfp);
}

int MP_calcPixelErode(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    return RunMorphology(width, height, source, destination, params, MP_TaskErode);
}

int MP_calcPixelDilate(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    return RunMorphology(width, height, source, destination, params, MP_TaskDilate);
}
