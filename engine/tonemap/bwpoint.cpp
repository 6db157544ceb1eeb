/*
 * Finds a black and a white level from the distribution of a picture's samples and hands them to a
 * stretch routine through the parameter record. Run counts the samples in parallel tasks, merges
 * the counts and has MP_WeighedBWLevels turn them into the two levels. The stretch then writes
 * either straight to the destination or to a temporary picture that is blended with the source.
 * Both entry points share this path and differ only in the stretch routine they pass.
 */
#include "engine/tonemap/bwpoint.h"

#include "engine/colour/bwpoint.h"
#include "engine/colour/bwstretch.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kLayerBlock = 1;
constexpr int kGeometryBlock = 2;
constexpr int kHistogramTasks = 8;
constexpr int kLevels = 65536;

struct HistogramBlock
{
    int width;
    const std::uint16_t* source;
    std::uint32_t* tables; // kHistogramTasks partial tables of kLevels counts
};
// Set by Run before its tasks start and read by all of them, so two runs must not overlap while
// counting.
HistogramBlock g_hist;

// The tables come uncleared from malloc, so a task clears its own even when its row range is
// empty. All three channels count into one table, hence the sample total of width * height * 3 in
// Run.
void TaskChannelHistogram(TaskFuncParams tfp)
{
    std::uint32_t* table = g_hist.tables + static_cast<std::size_t>(tfp.int_arg1) * kLevels;
    std::memset(table, 0, kLevels * sizeof(std::uint32_t));
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * g_hist.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * g_hist.width * 3;
    for (std::size_t i = first; i < last; ++i)
        ++table[g_hist.source[i]];
}

using Stretcher = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

int Run(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a, int b,
        Params* params, Stretcher stretch)
{
    const int layertype = static_cast<int>(params->p[kLayerBlock][0]);
    const float layeropa = static_cast<float>(params->p[kLayerBlock][1] * 0.01);

    auto* tables = static_cast<std::uint32_t*>(
        std::malloc(static_cast<std::size_t>(kHistogramTasks) * kLevels * sizeof(std::uint32_t)));
    if (!tables) return MP_OUTOFMEMORY;

    // Eight private tables whatever the thread count, so no count is shared between threads.
    g_hist = {width, source, tables};
    TaskFuncParams tfp;
    tfp.params = params;
    int start = 0;
    for (int i = 0; i < kHistogramTasks; ++i)
    {
        // Height 100 gives the ends 12, 25, 37, 50, 62, 75, 87, 100. Under 8 rows some slices are
        // empty; the last one still ends at height, as 8 * 0.125 is exactly 1.
        int end = static_cast<int>((i + 1) * 0.125 * height);
        if (end > height) end = height;
        tfp.int_arg1 = i;
        tfp.y_start = start;
        tfp.y_end = end;
        MP_StartTask(TaskChannelHistogram, tfp);
        start = end;
    }
    MP_WaitForAllTasks();
    // Tables of tasks that never started hold no counts.
    if (MP_UI_GetAbort())
    {
        std::free(tables);
        return MP_ABORTED;
    }
    for (int i = 1; i < kHistogramTasks; ++i)
        for (int k = 0; k < kLevels; ++k)
            tables[k] += tables[static_cast<std::size_t>(i) * kLevels + k];

    float black = 0.0f, white = 1.0f;
    MP_WeighedBWLevels(tables, static_cast<std::uint64_t>(width) * height * 3, params->p[0][0], &black, &white);
    MP_ReportOperationProgress(0.5f);

    // Must precede the blend decision and the geometry_needed test below, which depend on the
    // local adjustments.
    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    params->lummin = black;
    params->lummax = white;

    int result = MP_SUCCESS;
    std::uint16_t* temporary = nullptr;
    if (MP_NeedsEffectBlend(layertype, layeropa, params))
    {
        // The blend still needs the source, which a direct stretch would overwrite when source and
        // destination are one buffer.
        temporary = static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(width) * height * 6));
        if (!temporary)
            result = MP_OUTOFMEMORY;
        else
        {
            result = stretch(width, height, source, temporary, a, b, params);
            if (result == MP_SUCCESS)
            {
                MP_BlendEffect(
                    {width, height, source, temporary, destination, layertype, layeropa, kGeometryBlock},
                    params, params->geometry_needed == 0 && layertype == 0);
                result = MP_RunResult();
            }
        }
    }
    else
        result = stretch(width, height, source, destination, a, b, params);
    // Catches an abort during the direct stretch; an earlier error code is kept.
    if (result == MP_SUCCESS) result = MP_RunResult();

    MP_ReportOperationProgress(1.0f);
    std::free(tables);
    std::free(temporary);
    return result;
}
} // namespace

void MP_WeighedBWLevels(const std::uint32_t* histogram, std::uint64_t samples, double spread, float* black,
                        float* white)
{
    // Spread 0.2 gives t = 0.01005, so black may leave about 1% of the samples at or below it,
    // while white is sought above a share of 0.9975.
    float t = static_cast<float>(0.25 * std::pow(spread, 2.0) + 0.00005);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float invN = 1.0f / static_cast<float>(samples);
    *black = 0.0f;
    *white = 1.0f;
    bool whiteFound = false;
    std::uint64_t cum = 0;
    for (int k = 0; k < kLevels; ++k)
    {
        cum += histogram[k];
        const float f = static_cast<float>(cum) * invN;
        // Black moves up through empty levels too: with all samples at level 1000 it ends at 999 /
        // 65535 and white at 1000 / 65535. If level 0 alone exceeds t, black stays 0.
        if (f <= t) *black = static_cast<float>(k) / 65535.0f;
        if (!whiteFound && f > 1.0f - t / 4.0f)
        {
            *white = static_cast<float>(k) / 65535.0f;
            whiteFound = true;
        }
    }
}

int MP_calcPixelWeighedBW(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    return Run(width, height, source, destination, a, b, params, MP_calcPixelbwpoint);
}

int MP_calcPixelHalfWeighedBW(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int a, int b, Params* params)
{
    return Run(width, height, source, destination, a, b, params, MP_HalfWeighedBWPoint);
}
