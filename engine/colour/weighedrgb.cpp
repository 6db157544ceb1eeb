/*
 * Stretches the three channels one after another into a work image, each between two points taken
 * from its histogram of the source, and then blends that image over the source or copies it to the
 * destination. The destination is first written after all channels are done, so the histograms
 * still see the source when both are one buffer. The channel passes get their settings and the
 * work image through the run's context, while the final blend gets a block of its own.
 */
#include "engine/colour/weighedrgb.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

// Context constants of a channel pass.
constexpr int kChannel = 0;
constexpr int kLow = 1;
constexpr int kFactor = 2;

// One channel of the stretched picture; the other two channels of the work image stay as they are.
void TaskStretchChannel(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const int ch = static_cast<int>(c.k[kChannel]);
    const float low = c.k[kLow];
    const float factor = c.k[kFactor];
    // Starts at this channel's sample in the first row and steps by whole pixels, so bands of rows
    // write separate samples.
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3 + ch;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; i += 3)
        c.table[i] = MP_UnitToSample((c.source[i] * MP_SAMPLE_UNIT - low) * factor);
}

struct Stretch
{
    float low;
    float factor;
};

// The points of one channel from its histogram: the last level whose cumulative share stays at or
// below the clip share is black, the first whose share exceeds 1 - clip is white.
Stretch FindStretch(const std::uint32_t* histogram, float clip, float reciprocal)
{
    float low = 0.0f;
    float high = 1.0f;
    bool highFound = false;
    std::uint64_t cum = 0;
    for (int i = 0; i < 65536; ++i)
    {
        cum += histogram[i];
        const float frac = static_cast<float>(cum) * reciprocal;
        // The share never falls as i rises, so the last assignment wins. With a clip share of
        // 0.0001 and a million pixels, black is the last level with at most about 100 pixels at or
        // below it.
        if (frac <= clip) low = static_cast<float>(i) / 65535.0f;
        if (!highFound && frac > 1.0f - clip)
        {
            high = static_cast<float>(i) / 65535.0f;
            highFound = true;
        }
    }
    const float range = high - low;
    // A channel that is 0 everywhere has both points at 0; factor 1 then keeps it black instead of
    // dividing by zero.
    return {low, range > 0.0f ? 1.0f / range : 1.0f};
}
} // namespace

void MP_TaskWeighedRGB(TaskFuncParams tfp)
{
    // The bands share the caller's block, so the geometry block is set in a copy. The copy lives
    // until the blend called below returns.
    MP_BlendEffectBlock block = *static_cast<const MP_BlendEffectBlock*>(tfp.task_data);
    block.geometryBlock = kGeometryBlock;
    tfp.task_data = &block;
    MP_TaskBlendWithLocalWeights(tfp);
}

int MP_calcPixelWeighedRGB(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    float clip[3];
    for (int c = 0; c < 3; ++c)
        clip[c] = MP_Pow(params->p[c][0], 1.5f) * 0.25f + 0.0001f;

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    MP_WorkImage work(width, height);
    auto* histogram = static_cast<std::uint32_t*>(std::malloc(65536 * sizeof(std::uint32_t)));
    if (!work.image || !histogram)
    {
        std::free(histogram);
        return MP_OUTOFMEMORY;
    }
    MP_ColourRun run(width, height, source, destination, params, kLayerBlock, kGeometryBlock);
    run.context.table = work.image;
    const float reciprocal = 1.0f / static_cast<float>(pixels);
    for (int c = 0; c < 3; ++c)
    {
        // The counts of the previous channel must go, or its pixels would shift this channel's
        // points.
        std::memset(histogram, 0, 65536 * sizeof(std::uint32_t));
        for (std::size_t i = 0; i < pixels; ++i)
            ++histogram[source[3 * i + c]];
        const Stretch s = FindStretch(histogram, clip[c], reciprocal);
        // These constants are overwritten for each channel, so a pass has to be finished before
        // the loop goes on.
        run.context.k[kChannel] = static_cast<float>(c);
        run.context.k[kLow] = s.low;
        run.context.k[kFactor] = s.factor;
        run.Rows(TaskStretchChannel, TaskStretchChannel, 0);
    }
    // Released ahead of the abort test so that both ways out free it.
    std::free(histogram);
    // An incomplete work image must not reach the destination.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_ReportOperationProgress(0.5f);

    run.PrepareGeometry();
    // The generic way blends the work image over the source with mode, opacity and local weights;
    // otherwise the work image is already the result and is copied at six bytes per pixel.
    if (run.Generic())
    {
        MP_BlendEffectBlock block{width,
                                  height,
                                  source,
                                  work.image,
                                  destination,
                                  run.context.blendMode,
                                  run.context.opacity,
                                  kGeometryBlock};
        TaskFuncParams tfp;
        tfp.params = params;
        tfp.task_data = &block;
        MP_RunBands(MP_TaskWeighedRGB, tfp, height, 0);
    }
    else
        std::memcpy(destination, work.image, pixels * 6);
    MP_ReportOperationProgress(1.0f);
    return MP_RunResult();
}
