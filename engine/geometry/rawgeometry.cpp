/*
 * Undoes lens distortion, perspective, rotation, trapezoids, stretch, aspect and shift of a RAW
 * picture by computing for each output pixel where it lies in the source. RawMapping holds the
 * derived constants and the whole chain of steps; a RawBlock shares it with the row tasks,
 * together with the buffers and the miss counters. RunBlocks deals the rows out to the threads for
 * two purposes: AutoFit repeats the border task to find a zoom without black edges, then the
 * drawing task fills the scratch buffer. The zoom must be set before a run starts, as the tasks
 * read it while they work.
 */
#include "engine/geometry/rawgeometry.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/geometry/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace
{
constexpr float kTwoPi = 6.2831854820251465f;
// Also the length of the miss counters, so the stripe count has to stay within it.
constexpr int kMaxStripes = 64;

// The derived values of one run; zoom is the candidate of the auto-fit or the final zoom.
struct RawMapping
{
    int width = 0, height = 0;
    float W = 0, H = 0, n = 0;
    bool lens = false, pincushion = false;
    float k = 10, a = 1;
    float v = 0, u = 0, turn = 0, zoom = 1, alpha = 0, shiftX = 0, shiftY = 0, cx = 0, cy = 0;
    float t[4] = {};

    RawMapping(int w, int h, const Params* params) : width(w), height(h)
    {
        const auto& p = params->p;
        W = static_cast<float>(w);
        H = static_cast<float>(h);
        // Scales lens distances by the shorter side, which makes the distortion independent of the
        // picture's size.
        n = 1.0f / std::min(W, H);
        lens = p[0][0] != 0.5f;
        pincushion = p[0][0] > 0.5f;
        const float b = 2.0f * std::fabs(p[0][0] - 0.5f);
        // Runs from 10 near the neutral slider to 0.5 at either end; at exactly 0.5 the lens step
        // is left out altogether.
        k = 10.0f - 9.5f * std::pow(b, 0.125f);
        const float b2 = b * b, g = 0.4f * (b2 * b2) + 1.0f;
        a = p[0][0] <= 0.5f ? 1.0f / g : g;
        // Dividing by the height keeps the argument of the logarithm in Map between 0.5 and 1.5
        // for distances up to one picture height and a slider from 0 to 1.
        v = (p[1][0] - 0.5f) / H;
        u = (p[2][0] - 0.5f) / W;
        // Three quarters of a turn is the neutral angle, because Map rebuilds the point as (-sin,
        // cos): at 270 degrees more, that pair equals (cos, sin) of the original angle. A slider
        // at 1 takes off 1/18 of a turn, which is 20 degrees.
        turn = (0.75f - (p[3][0] - 0.5f) / 9.0f) * kTwoPi;
        alpha = 0.4f * (p[5][0] - 0.5f);
        shiftX = 0.4f * (p[6][0] - 0.5f) * W;
        shiftY = 0.4f * (p[6][1] - 0.5f) * H;
        cx = p[7][0] * W;
        cy = p[7][1] * H;
        for (int i = 0; i < 4; ++i)
            t[i] = 2.0f * (0.5f - p[9][i]);
    }

    // The source position of output pixel (x, y); false when it lies outside (black).
    bool Map(int xi, int yi, float* xs, float* ys) const
    {
        // The steps run in a fixed order, each on the result of the one before, so swapping two of
        // them changes the picture for the same sliders.
        const float x = static_cast<float>(xi), y = static_cast<float>(yi);
        float x1 = x, y1 = y;
        if (lens)
        {
            const float dx = (x - cx) * n, dy = (y - cy) * n;
            const float D = std::sqrt(dx * dx + dy * dy + k * k);
            const float f = (pincushion ? k / D : D / k) * a;
            x1 = W / 2.0f + f * (x - W / 2.0f);
            y1 = H / 2.0f + f * (y - H / 2.0f);
        }
        // The logarithm is 0 in the optical centre's row and has opposite signs above and below
        // it, so one side is magnified and the other reduced. With v * (y1 - cy) = 0.25, L1 is
        // about 0.22 and the point moves to 78 % of its distance from the centre.
        const float L1 = std::log(1.0f + (y1 - cy) * v);
        const float x2 = x1 - L1 * (x1 - cx), y2 = y1 - L1 * (y1 - cy);
        const float L2 = std::log(1.0f + (x2 - cx) * u);
        const float ex = x2 - L2 * (x2 - cx) - cx, ey = (y2 - cy) * (1.0f - L2);
        // The 0.9995 draws points slightly inward, so rounding doesn't push the border out at
        // neutral settings: in a 4000-pixel row with the centre at 2000, column 3999 maps to about
        // 3998.
        const float rho = std::sqrt(ex * ex + ey * ey) * 0.9995f / zoom;
        const float theta = std::atan2(ey, ex) + turn;
        const float x3 = cx - std::sin(theta) * rho, y3 = cy + std::cos(theta) * rho;
        float x4 = x3, y4 = y3;
        if (t[0] != 0.0f)
        {
            const float q = y3 / H;
            float M;
            if (t[0] < 0.0f)
            {
                const float m = -t[0];
                // Keeps top and bottom in place and moves the rows between: with m = 1 the middle
                // row, q = 0.5, goes to a third of the height. The positive branch mirrors this
                // and sends it to two thirds.
                y4 = H * (m * (2.0f / (2.0f - q) - 1.0f)) + y3 * (1.0f - m);
                // M is the margin cut from both sides, widest in the top row: with m = 1 that row
                // shows the middle half of the source, while the bottom row keeps its full width.
                // A positive t[0] narrows the bottom instead.
                M = (1.0f - y4 / H) * m * W / 4.0f;
            }
            else
            {
                y4 = H * t[0] * (1.0f - (2.0f / (1.0f + q) - 1.0f)) + y3 * (1.0f - t[0]);
                M = t[0] * W / 4.0f * y4 / H;
            }
            x4 = M + (W - 2.0f * M) * x3 / W;
        }
        float x5 = x4, y5 = y4;
        if (t[1] != 0.0f)
        {
            // The same step with the axes exchanged, working on the result of the first trapezoid.
            float M;
            if (t[1] < 0.0f)
            {
                const float m = -t[1];
                x5 = W * (m * (2.0f / (2.0f - x4 / W) - 1.0f)) + x4 * (1.0f - m);
                M = (1.0f - x5 / W) * m * H / 4.0f;
            }
            else
            {
                x5 = W * t[1] * (1.0f - (2.0f / (1.0f + x4 / W) - 1.0f)) + x4 * (1.0f - t[1]);
                M = t[1] * H / 4.0f * x5 / W;
            }
            y5 = M + (H - 2.0f * M) * y4 / H;
        }
        float y6 = y5, x6 = x5;
        // A negative value holds the bottom edge and a positive one the top edge: t[2] = -1
        // spreads the lower half of the height over the picture, 1 the upper half. t[3] does the
        // same for the columns.
        if (t[2] < 0.0f)
            y6 = H - (1.0f + t[2] * 0.5f) * (H - y5);
        else if (t[2] > 0.0f)
            y6 = y5 * (1.0f - t[2] * 0.5f);
        if (t[3] < 0.0f)
            x6 = W - (1.0f + t[3] * 0.5f) * (W - x5);
        else if (t[3] > 0.0f)
            x6 = x5 * (1.0f - t[3] * 0.5f);
        *xs = cx + (x6 - cx) / (1.0f + alpha) - shiftX;
        *ys = cy + (1.0f + alpha) * (y6 - cy) - shiftY;
        return MP_RemapInside(*xs, *ys, W - 1.0f, H - 1.0f);
    }
};

struct RawBlock
{
    RawMapping map;
    const std::uint16_t* source = nullptr;
    std::uint16_t* out = nullptr;
    // One counter for each stripe, so tasks running at the same time don't write to the same one.
    int misses[kMaxStripes] = {};
};

// The row-stripe scheme with at most 64 stripes a block; after each block `afterBlock(end)` may
// stop the run (false). False when the abort switch kept a stripe from starting.
template <class After> bool RunBlocks(MP_TaskFunc task, RawBlock& block, Params* params, After afterBlock)
{
    const int h = block.map.height;
    const int stripes = std::clamp(MP_UI_GetThreadCount(), 1, kMaxStripes);
    // With 8 stripes and 3000 rows this gives 5 blocks. Between blocks the run can be aborted,
    // report progress or end early.
    const int blocks =
        std::max(1, static_cast<int>(static_cast<float>(h) / static_cast<float>(stripes * 64)));
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &block;
    int start = 0;
    for (int i = 0; i < blocks; ++i)
    {
        for (int j = 1; j <= stripes; ++j)
        {
            const int end = MP_RoundStripeEnd(h, blocks, stripes, i, j);
            // In a low picture, rounding can leave a stripe without rows.
            if (end <= start) continue;
            tfp.y_start = start;
            tfp.y_end = end;
            tfp.stripe = j - 1;
            MP_StartTask(task, tfp);
            start = end;
        }
        // Needed before the counters are read, and before the caller changes the zoom for the next
        // round.
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort()) return false;
        // Leaves the loop but still returns true: an early end wanted by the caller is not an
        // abort.
        if (!afterBlock(start)) break;
    }
    return true;
}

// The auto-fit search; false in *aborted when the abort switch stopped it.
float AutoFit(RawBlock& block, Params* params, bool* aborted)
{
    // A search by halving steps: a fit is recorded and a smaller zoom tried next, a miss leads to
    // a larger one. If 5.01 fits, 0.01 follows, and after a miss there 2.51.
    float candidate = 5.01f, step = 5.0f, result = 5.01f;
    *aborted = false;
    for (int round = 0; round < 20; ++round)
    {
        block.map.zoom = candidate;
        // A count left from the last round would stop that stripe at once and pass for a miss.
        std::fill(std::begin(block.misses), std::end(block.misses), 0);
        bool missed = false;
        const bool ran = RunBlocks(MP_TaskRAWGeometryBorder, block, params,
                                   [&](int)
                                   {
                                       for (int m : block.misses)
                                           missed = missed || m > 0;
                                       return !missed;
                                   });
        if (!ran)
        {
            *aborted = true;
            return result;
        }
        if (missed)
            candidate += step;
        else
        {
            result = candidate;
            candidate -= step;
        }
        step /= 2.0f;
    }
    return result;
}
} // namespace

void MP_TaskRAWGeometry(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const RawBlock*>(tfp.task_data);
    const RawMapping& m = b.map;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        std::uint16_t* out = b.out + static_cast<std::size_t>(y) * m.width * 3;
        for (int x = 0; x < m.width; ++x)
        {
            float xs, ys;
            if (m.Map(x, y, &xs, &ys))
                MP_StoreSamples(out + 3 * x,
                                MP_SampleRGB48BilinearFloat(xs, ys, m.width, m.height, b.source));
            else
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 0;
        }
    }
}

void MP_TaskRAWGeometryBorder(TaskFuncParams tfp)
{
    auto& b = *static_cast<RawBlock*>(tfp.task_data);
    const RawMapping& m = b.map;
    // The stripe number picks this task's own counter; the loop ends after the row in which the
    // first miss occurs.
    int& misses = b.misses[tfp.stripe];
    for (int y = tfp.y_start; y < tfp.y_end && misses == 0; ++y)
    {
        const bool edgeRow = y == 0 || y == m.height - 1;
        // Rows between the first and the last need just their two end pixels. The lower bound of 1
        // keeps the inner loop moving in a picture one pixel wide.
        const int step = edgeRow ? 1 : std::max(1, m.width - 1);
        for (int x = 0; x < m.width; x += step)
        {
            float xs, ys;
            if (!m.Map(x, y, &xs, &ys)) ++misses;
        }
    }
}

float MP_RAWGeometryAutoFit(int width, int height, const Params* params)
{
    if (!params || width <= 0 || height <= 0) return 5.01f;
    auto block = std::make_unique<RawBlock>(RawBlock{RawMapping(width, height, params)});
    bool aborted = false;
    // The border task takes what it needs from the block and doesn't touch the parameters. After
    // an abort the result is the best zoom found so far.
    return AutoFit(*block, const_cast<Params*>(params), &aborted);
}

int MP_calcPixelRAWGeometry(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    bool empty = false;
    const int checked = MP_RemapArguments(width, height, source, destination, params, &empty);
    if (checked != MP_SUCCESS || empty) return checked;
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 6u;
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!scratch) return MP_OUTOFMEMORY;
    auto block = std::make_unique<RawBlock>(RawBlock{RawMapping(width, height, params)});
    block->source = source;
    block->out = scratch;
    float fit = 1.0f;
    if (MP_SliderInt(params->p[8][0], -1, 1) != 0)
    {
        bool aborted = false;
        fit = AutoFit(*block, params, &aborted);
        // The destination has not been written at this point, so an abort during the search leaves
        // it as it was.
        if (aborted) return MP_ABORTED;
    }
    // The slider is added after the search, which doesn't include it; at 0 the picture gets
    // exactly the fitted zoom.
    block->map.zoom = params->p[4][0] + fit;
    const float h = static_cast<float>(height);
    const bool done = RunBlocks(MP_TaskRAWGeometry, *block, params,
                                [h](int end)
                                {
                                    MP_ReportOperationProgress(static_cast<float>(end) / h);
                                    return true;
                                });
    return MP_CopyBackResult(done, scratch, destination, width, height);
}
