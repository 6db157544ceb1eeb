/*
 * Scatters a picture by passes that replace each pixel with one drawn at random up to 3 pixels
 * away in x and y, mixed with its own colour if asked. Passes alternate between two work images
 * and run as fixed stripes, each with its own seed, so the pattern does not depend on task
 * scheduling. The seeds come from a generator restarted on each call and advanced by the video
 * frame. The finished picture, blended where the head needs it, is copied to the destination last.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/geometry/remaps.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
constexpr int kStripes = 16;
// 0 stands twice to fill the eight places of a 3-bit draw, so it comes up in 2 of 8 cases and the
// offsets average 0.
constexpr int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

// What the pass tasks read: the pass's images, the mix and the seeds the head drew for the pass.
struct DissolveBlock
{
    int width = 0;
    int height = 0;
    const std::uint16_t* in = nullptr;
    std::uint16_t* out = nullptr;
    int k = 0; // weight of the undisplaced colour, out of 256
    std::uint32_t seeds[kStripes] = {};
};

// Fixed stripes: stripe s ends at trunc((s + 1) height / 16); empty stripes start nothing.
void RunStripes(MP_TaskFunc task, TaskFuncParams tfp, int height)
{
    int start = 0;
    for (int s = 0; s < kStripes; ++s)
    {
        const int end = std::min(
            height, static_cast<int>(static_cast<float>(s + 1) * static_cast<float>(height) * 0.0625f));
        // A skipped stripe still uses up its number: at height 5 stripes 0 to 2 are empty, and row
        // 0 runs as stripe 3 with seed 3.
        if (end <= start) continue;
        tfp.y_start = start;
        tfp.y_end = end;
        tfp.int_arg1 = s;
        tfp.stripe = s;
        MP_StartTask(task, tfp);
        start = end;
    }
    // The next pass reads this one's output and replaces the seeds, so no task may still be
    // running.
    MP_WaitForAllTasks();
}

// Two 15-bit draws of the engine generator as one seed.
int DrawSeed()
{
    // Separate statements fix the order of the two draws; the largest result, 32767 * 65536 +
    // 32767, still fits an int.
    const int r1 = MP_Random() & 0x7FFF;
    const int r2 = MP_Random() & 0x7FFF;
    return r1 * 65536 + r2;
}
} // namespace

void MP_TaskDissolvePass(TaskFuncParams tfp)
{
    const auto& d = *static_cast<const DissolveBlock*>(tfp.task_data);
    std::uint32_t state = d.seeds[tfp.int_arg1 & (kStripes - 1)];
    const int k = d.k;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        std::uint16_t* out = d.out + static_cast<std::size_t>(y) * d.width * 3;
        const std::uint16_t* own = d.in + static_cast<std::size_t>(y) * d.width * 3;
        for (int x = 0; x < d.width; ++x)
        {
            // Each pixel takes two steps, dx before dy, from bits 16 to 18, because the low bits
            // of such a generator repeat quickly. A state of 0 becomes 2531011, whose bits pick
            // entry 6, so dx is 2.
            state = state * 214013u + 2531011u;
            const int dx = kOffsets[(state >> 16) & 7];
            state = state * 214013u + 2531011u;
            const int dy = kOffsets[(state >> 16) & 7];
            const int px = std::clamp(x + dx, 0, d.width - 1), py = std::clamp(y + dy, 0, d.height - 1);
            const std::uint16_t* q = d.in + (static_cast<std::size_t>(py) * d.width + px) * 3;
            // With k 64, which a slider at 1 gives, a drawn 1000 and an own 2000 make (192000 +
            // 128000) >> 8 = 1250.
            for (int ch = 0; ch < 3; ++ch)
                out[3 * x + ch] =
                    k == 0 ? q[ch]
                           : static_cast<std::uint16_t>((q[ch] * (256 - k) + k * own[3 * x + ch]) >> 8);
        }
    }
}

int MP_DissolveAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      Params* params, float videoTime)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    // A slider below 0 would give no pass and leave the result unwritten: one pass at least.
    const int passes = MP_SliderInt(p[0][0] * 49.0f * params->previewscalingfactor + 1.0f, 1, 1000);
    const int skip = MP_SliderInt(p[1][0] * 100.0f, 0, 100000);
    DissolveBlock block;
    block.width = width;
    block.height = height;
    block.k = MP_SliderInt(p[2][0] * 0.25f * 256.0f, 0, 256);
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);

    MP_WorkImage a(width, height), b(width, height);
    if (!a.image || !b.image) return MP_OUTOFMEMORY;

    // The fixed start makes equal settings at the same frame repeat their pattern; 2 seconds at 25
    // frames a second reseed it 50 times.
    MP_SetRandomSeed(0x12345678);
    const float frames = std::isfinite(videoTime) ? MP_GetVideoFrameRate() * videoTime : 0.0f;
    const int advances = MP_SliderInt(frames, 0, 1 << 24);
    for (int i = 0; i < advances; ++i)
        MP_SetRandomSeed(DrawSeed());

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &block;
    for (int i = 0; i < passes; ++i)
    {
        // All 16 seeds are drawn, even for empty stripes, so the main generator advances equally
        // at every height.
        for (int j = 0; j < kStripes; ++j)
        {
            int seed = DrawSeed();
            MP_SetRandomSeedAt(j, seed);
            for (int s = 0; s < skip; ++s)
            {
                const int s1 = MP_RandomAt(j) & 0x7FFF;
                const int s2 = MP_RandomAt(j) & 0x7FFF;
                seed = s1 * 65536 + s2;
                MP_SetRandomSeedAt(j, seed);
            }
            block.seeds[j] = static_cast<std::uint32_t>(seed);
        }
        // Pass 0 goes from source to b, pass 1 from b to a, pass 2 from a to b. Input and output
        // must differ, since a pixel may be drawn from rows that another stripe is working on.
        block.in = i == 0 ? source : (i % 2 ? b.image : a.image);
        block.out = i % 2 ? a.image : b.image;
        RunStripes(MP_TaskDissolvePass, tfp, height);
        if (MP_UI_GetAbort()) return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes));
    }

    // The last pass's output, and the other image, free for the finish: the destination is written
    // only once the whole picture is there.
    std::uint16_t* result = passes % 2 ? b.image : a.image;
    std::uint16_t* spare = passes % 2 ? a.image : b.image;
    TaskFuncParams finish = MP_PrepareHeadTasks(c, params);
    if (MP_HeadIsGeneric(c, params))
    {
        c.effect = result;
        c.work = spare;
        RunStripes(MP_TaskLayerGeometryBlend4_Aging, finish, height);
        if (MP_UI_GetAbort()) return MP_ABORTED;
        result = spare;
    }
    // Three 16-bit samples make 6 bytes a pixel; an abort before this point leaves the destination
    // untouched.
    std::memcpy(destination, result, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
    MP_ReportRangeEnd();
    return MP_SUCCESS;
}

int MP_calcPixelDissolve(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    return MP_DissolveAtTime(width, height, source, destination, params, MP_GetVideoTime());
}
