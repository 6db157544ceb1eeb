/*
 * Covers the picture with many short slanted strokes that each take their colour from the canvas
 * as it stands when they are drawn. MP_calcPixelHatching copies the source to a scratch canvas and
 * works through the strokes batch by batch: FillBatch writes the global stroke tables, four stripe
 * tasks draw the strokes that fit inside one stripe, and a last single task draws the rest. Each
 * step waits for the one before, because the tables and the canvas are shared. Only after the last
 * batch does the canvas reach the destination, blended or copied.
 */
#include "engine/art/hatching.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;
constexpr int kBatch = 65536;
constexpr int kPending = 0xFFFF;
// The drawing stripes of a batch: fixed, so the order of overlapping strokes (and with it the
// picture) is the same for every thread count.
constexpr int kStripes = 4;

// The stroke tables of the running batch (one head runs at a time).
float g_x[kBatch];
float g_y[kBatch];
float g_alpha[kBatch];
float g_len[kBatch];
// Holds kPending until a task takes the stroke, then 0. The single task after the stripes finds by
// it the strokes that no stripe could take whole.
int g_flag[kBatch];

// The stroke task casts the head context down to this type, so task_data must point to a
// HatchContext whenever that task is started.
struct HatchContext : MP_TaskContext
{
    std::uint16_t* canvas = nullptr;
    float sigma = 0.0f;
    int strokes = 0; // in the batch
};

int ClampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// 16383 q, held to 0..16383 so that a strength far outside its slider cannot overflow the mix.
int Weight(float q)
{
    const float w = 16383.0f * q;
    return w > 0.0f ? (w < 16383.0f ? static_cast<int>(w) : 16383) : 0;
}

// Needs c within 0..16383, which Weight guarantees. The largest sum is then 65535 * 16383 =
// 1073659905, which still fits an int.
void Mix(std::uint16_t* px, const std::uint16_t* colour, int c)
{
    for (int k = 0; k < 3; ++k)
        px[k] = static_cast<std::uint16_t>((colour[k] * c + px[k] * (16383 - c)) >> 14);
}

// Derived per batch on the head's thread: three draws per stroke, in this order.
void FillBatch(int n, float W, float H, float m, float strength)
{
    constexpr float kUnit = 1.0f / 32768.0f;
    for (int k = 0; k < n; ++k)
    {
        const int r1 = MP_Random() & 0x7FFF;
        g_x[k] = (static_cast<float>(r1) * kUnit * 1.2f - 0.1f) * W;
        // Strokes run evenly down from 0.2 H above the picture to almost 0.2 H below it, so y
        // rises with k and lower strokes are drawn over higher ones within a task. The divisor n +
        // 1 is never zero.
        g_y[k] = (static_cast<float>(k) / static_cast<float>(n + 1) * 1.4f - 0.2f) * H;
        const int r2 = MP_Random() & 0x7FFF;
        g_alpha[k] = static_cast<float>(r2) * kUnit * 0.4f * strength;
        const int r3 = MP_Random() & 0x7FFF;
        const float len = (static_cast<float>(r3) * kUnit * 0.5f + 0.5f) * m;
        // MP_DrawHatchStroke divides by twice this length, so it must not come near zero.
        g_len[k] = len < 1.0f ? 1.0f : len;
        g_flag[k] = kPending;
    }
}
} // namespace

int MP_HatchingBatchEnd(int first, int count)
{
    // For N = 100000 the batches end at 65536 and 99999. The sum is formed in 64 bits because
    // first + kBatch can pass the int range for a very large N.
    return static_cast<std::int64_t>(first) + kBatch < count ? first + kBatch : count - 1;
}

void MP_DrawHatchStroke(std::uint16_t* canvas, int width, int height, float x, float y, float alpha,
                        float len, float sigma)
{
    const float l2 = 2.0f * len;
    const int u = static_cast<int>(y);
    const int a = static_cast<int>(l2);
    const float i2 = 1.0f / l2;
    const int cx = ClampInt(static_cast<int>(x + l2 * sigma * 0.5f), 0, width - 1);
    const int cy = ClampInt(static_cast<int>(y + 0.5f * l2), 0, height - 1);
    std::uint16_t colour[3];
    // Copied out before the loop, because the stroke paints over its own middle and would
    // otherwise change its colour on the way down.
    std::memcpy(colour, canvas + (static_cast<std::size_t>(cy) * width + cx) * 3, sizeof colour);
    // The last image row receives no stroke pixels.
    const int last = u + a < height - 1 ? u + a : height - 1;
    float px = x;
    for (int y1 = u, ts = 0; y1 < last; ++y1, ++ts, px = px + sigma)
    {
        // Skipped rather than started later: ts and px still advance, so a stroke that begins
        // above the picture enters it at the right column and stage of its fade.
        if (y1 < 0) continue;
        // This also keeps the cast to int in range, and xi then lies within 0..width - 1.
        if (!(px > -1.0f && px < static_cast<float>(width))) continue;
        const int xi = static_cast<int>(px);
        const float t = static_cast<float>(ts) * i2;
        // Rises from 0 to 1 at t = 0.8 and falls back to 0 at t = 1: t = 0.4 and t = 0.9 both give
        // 0.5.
        const float env = t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f;
        const float w0 = 1.0f - (px - static_cast<float>(xi));
        const float q0 = alpha * w0 * env;
        std::uint16_t* row = canvas + static_cast<std::size_t>(y1) * width * 3;
        Mix(row + 3 * xi, colour, Weight(q0));
        if (xi + 1 < width)
        {
            const float q1 = env * (alpha * (1.0f - q0));
            Mix(row + 3 * (xi + 1), colour, Weight(q1));
        }
    }
}

void MP_TaskHatchStrokes_Hatching(TaskFuncParams tfp)
{
    const auto& c = static_cast<const HatchContext&>(MP_HeadContext(tfp));
    const int s = tfp.y_start, e = tfp.y_end;
    // Every task walks the whole batch and picks out the strokes that lie inside its own rows.
    // Both the rows painted and the row the colour is read from then belong to that stripe, so the
    // four stripe tasks can share the canvas without locks.
    for (int k = 0; k < c.strokes; ++k)
    {
        const int u = static_cast<int>(g_y[k]);
        const int a = static_cast<int>(static_cast<float>(2.0f * g_len[k]));
        // The rows first: only the one task whose stripe holds the stroke reads or writes its mark.
        if (u < s || static_cast<std::int64_t>(u) + a >= e || g_flag[k] != kPending) continue;
        g_flag[k] = 0;
        if (u < c.height && static_cast<std::int64_t>(u) + a >= 0)
            MP_DrawHatchStroke(c.canvas, c.width, c.height, g_x[k], g_y[k], g_alpha[k], g_len[k], c.sigma);
    }
}

int MP_calcPixelHatching(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params* p = params;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float g = p->p[0][0] * 0.99f + 0.01f;
    const double n = (static_cast<double>(H) + W) * 250.0 * g;
    // The count is the slider's; only a preset far outside it is held to the int range.
    const int count = n > 0.0 ? (n < 2147483647.0 ? static_cast<int>(n) : 2147483647) : 0;
    // At H = 1000, full length slider and scale 1, m is about 63. A stroke spans twice its len, so
    // strokes are then roughly 63 to 126 rows long.
    const float m = static_cast<float>(std::sqrt(p->previewscalingfactor)) *
                    (static_cast<float>(std::pow(H, 0.6f)) * (p->p[1][0] * 0.99f + 0.01f));
    const float sigma = (p->p[2][0] - 0.5f) * 4.0f;

    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6;
    auto* canvas = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!canvas) return MP_OUTOFMEMORY;
    std::memcpy(canvas, source, bytes);

    HatchContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.canvas = canvas;
    c.sigma = sigma;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;

    // Seeded once, before the loop. Seeding for each batch would give all full batches the same
    // strokes, drawn on top of each other.
    MP_SetRandomSeed(0x12345678);
    for (int first = 0; first < count; first += kBatch)
    {
        const int end = MP_HatchingBatchEnd(first, count);
        c.strokes = end > first ? end - first : 0;
        FillBatch(c.strokes, W, H, m, p->p[3][0]);
        for (int j = 0; j < kStripes; ++j)
        {
            tfp.y_start =
                std::max(0, static_cast<int>(static_cast<float>(j) * H / static_cast<float>(kStripes)));
            tfp.y_end = std::min(
                height, static_cast<int>(static_cast<float>(j + 1) * H / static_cast<float>(kStripes)));
            if (tfp.y_end > tfp.y_start) MP_StartTask(MP_TaskHatchStrokes_Hatching, tfp);
        }
        MP_WaitForAllTasks();
        // Wider than the picture on both sides, so that strokes starting above it or ending below
        // it are taken too, along with those crossing a stripe border.
        tfp.y_start = -height;
        tfp.y_end = 2 * height;
        MP_StartTask(MP_TaskHatchStrokes_Hatching, tfp);
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort()) return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(first) / static_cast<float>(count));
        // Stops before the loop's own addition could overflow first.
        if (first > 2147483647 - kBatch) break;
    }

    tfp = MP_PrepareHeadTasks(c, params);
    if (MP_HeadIsGeneric(c, params))
    {
        c.effect = canvas;
        c.work = destination;
        if (!MP_RunFinishRounds(MP_TaskLayerGeometryBlend5_Hatching, tfp, width, height, 8))
            return MP_ABORTED;
        return MP_SUCCESS;
    }
    std::memcpy(destination, canvas, bytes);
    return MP_RunResult();
}
