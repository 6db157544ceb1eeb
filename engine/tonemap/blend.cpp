/*
 * Provides the common frame in which image effects run: it cuts the picture into rounds of rows or
 * columns, hands them to tasks, and blends an effect with its source by layer method, opacity and
 * local weights. An effect usually fills a context, has its task parameters and geometry prepared,
 * builds a table if it needs one, and then runs its rows in the fast or generic variant. Rounds
 * follow one another: the tasks of one have ended before the next begins, before progress is
 * reported and before control returns to the caller. The abort switch is tested between these
 * steps, and an aborted run can leave its output partly written.
 */
#include "engine/tonemap/blend.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// One task fills all four variants, so neither the generic flag nor the panorama mode changes what
// runs. The caller's x_end passes through as the width; x_start becomes 0.
void MP_RunBands(MP_TaskFunc task, TaskFuncParams tfp, int height, int every)
{
    MP_RunRowRounds({task, task, task, task}, false, tfp, tfp.x_end, height, every);
}

namespace
{
// The samples of n pixels as floats, first in their own order, then apart by channel: both loops
// vectorise, a loop over pixels that reads every third sample does not.
void LoadBlock(const std::uint16_t* in, MP_LayerBlock& block, int n)
{
    float samples[3 * MP_LAYER_BLOCK];
    for (int k = 0; k < 3 * n; ++k)
        samples[k] = in[k] * MP_SAMPLE_UNIT;
    for (int k = 0; k < n; ++k)
    {
        block.r[k] = samples[3 * k];
        block.g[k] = samples[3 * k + 1];
        block.b[k] = samples[3 * k + 2];
    }
}

// The way back: colours put together pixel by pixel, then each sample trunc(v * 65535) held to 0..65535.
void StoreBlock(const float (&colours)[3 * MP_LAYER_BLOCK], std::uint16_t* out, int n)
{
    for (int k = 0; k < 3 * n; ++k)
        out[k] = MP_UnitToSample(colours[k]);
}

// The blend step over rows [y0, y1): source and effect by layer method and opacity, mixed back
// towards the source by the local weight of geometry block G (a weight of 0 keeps the source).
// Each row goes in blocks through the method's own block function: both blocks are read before
// any sample of theirs is written, so the images may alias.
void BlendRows(const std::uint16_t* source, const std::uint16_t* effect, std::uint16_t* dest, int width,
               int height, int y0, int y1, int G, int method, float opacity, const Params* params)
{
    // Without params the local weights count as 1 everywhere.
    const bool geometry = params && params->geometry_needed != 0;
    const MP_LayerBlockFunc blend = MP_LayerBlockFunction(method);
    MP_LayerBlock base, mixed;
    float weight[MP_LAYER_BLOCK];
    float colours[3 * MP_LAYER_BLOCK];
    for (int y = y0; y < y1; ++y)
        for (int x0 = 0; x0 < width; x0 += MP_LAYER_BLOCK)
        {
            const int n = width - x0 < MP_LAYER_BLOCK ? width - x0 : MP_LAYER_BLOCK;
            const std::size_t i0 = (static_cast<std::size_t>(y) * width + x0) * 3;
            LoadBlock(source + i0, base, n);
            LoadBlock(effect + i0, mixed, n);
            // The result is expected in mixed, while base is read again below as the source and so
            // has to survive the call.
            blend(base, mixed, n, opacity);
            if (geometry)
                for (int k = 0; k < n; ++k)
                    weight[k] = MP_GeometryOpacity(x0 + k, y, width, height, G, params);
            for (int k = 0; k < n; ++k)
            {
                const float w = geometry ? weight[k] : 1.0f;
                const MP_RGBf s{base.r[k], base.g[k], base.b[k]};
                const MP_RGBf c{mixed.r[k], mixed.g[k], mixed.b[k]};
                // Weights at or beyond the ends take source or effect directly, with no rounding
                // from an interpolation.
                const MP_RGBf v = w > 0.0f ? (w < 1.0f ? MP_LerpRGB(s, c, w) : c) : s;
                colours[3 * k] = v.r;
                colours[3 * k + 1] = v.g;
                colours[3 * k + 2] = v.b;
            }
            StoreBlock(colours, dest + i0, n);
        }
}
} // namespace

void MP_TaskBlendWithLocalWeights(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MP_BlendEffectBlock*>(tfp.task_data);
    BlendRows(b.source, b.effect, b.dest, b.width, b.height, tfp.y_start, tfp.y_end, b.geometryBlock,
              b.layertype, b.layeropa, tfp.params);
}

// Blends source and effect of the context into its work image. Source and effect are only read, so
// they keep their content unless work shares their buffer.
void MP_TaskLayerGeometryBlend(TaskFuncParams tfp, int G)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    BlendRows(c.source, c.effect, c.work, c.width, c.height, tfp.y_start, tfp.y_end, G, c.layerMethod,
              c.opacity, tfp.params);
}

// A task function has no room for a block number, so this and the following wrappers each fix the
// geometry block for one effect.
void MP_TaskLayerGeometryBlend3_Pointilize(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 3);
}
void MP_TaskLayerGeometryBlend4_Halftone(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 4);
}
void MP_TaskLayerGeometryBlend4_Aging(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 4);
}
void MP_TaskLayerGeometryBlend5_Hatching(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 5);
}
void MP_TaskLayerGeometryBlend6_SoapBubbles(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 6);
}
void MP_TaskLayerGeometryBlend7_PolarLight(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 7);
}
void MP_TaskLayerGeometryBlend8_Paintbrush(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 8);
}
void MP_TaskLayerGeometryBlend9_Polygonize(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 9);
}

// Runs a single task as generic rows, with the same function in all variants, so the panorama mode
// has no influence on it.
bool MP_RunFinishRounds(MP_TaskFunc finish, TaskFuncParams tfp, int width, int height, int every)
{
    return MP_RunRowRounds({finish, finish, finish, finish}, true, tfp, width, height, every);
}

// After an aborted or incomplete run the scratch image is not copied, so this step leaves the
// destination as it was. The 6 is three 16-bit samples per pixel; nothing is copied when both
// pointers are the same.
int MP_CopyBackResult(bool done, const std::uint16_t* scratch, std::uint16_t* destination, int width,
                      int height)
{
    if (!done || MP_UI_GetAbort()) return MP_ABORTED;
    if (scratch != destination && width > 0 && height > 0)
        MP_CopyBytes(destination, scratch, static_cast<std::size_t>(width) * height * 6);
    return MP_SUCCESS;
}

int MP_KernelRadius(float v)
{
    return MP_SliderInt(v, 0, MP_MAX_KERNEL_HEIGHT);
}

// The 0.05 lifts products that float rounding left just below a whole number. With count 10,
// slider 0.3 gives 3.05 and so slot base + 3. The upper bound is count itself, so base + count can
// be returned as well.
int MP_TextureSlot(int base, float slider, int count)
{
    return base + MP_SliderInt(slider * static_cast<float>(count) + 0.05f, 0, count);
}

MP_HeadTexture MP_TextureOf(int slot)
{
    MP_HeadTexture t;
    t.width = MP_GetTextureWidth(slot);
    t.height = MP_GetTextureHeight(slot);
    // The data pointer is fetched only for a texture with a real size; otherwise the field keeps
    // its initial value.
    if (t.width > 0 && t.height > 0) t.data = MP_GetTextureData(slot);
    return t;
}

// Brings the generator into a repeatable state: first seed, then the discarded draws, then the
// reseedings. A change in the number or order of draws changes the picture for the same seed.
void MP_SeedHeadRandom(int seed, int advances, int discards)
{
    MP_SetRandomSeed(seed);
    for (int i = 0; i < discards; ++i)
        MP_Random();
    for (int i = 0; i < advances; ++i)
    {
        const int high = MP_Random() & 0x7FFF;
        const int low = MP_Random() & 0x7FFF;
        // Two 15-bit draws form the new seed, with bit 15 left clear: high 1 and low 2 give 65538.
        // The largest value, 0x7FFF7FFF, still fits a positive int. The draws stand in separate
        // statements so that their order is fixed.
        MP_SetRandomSeed((high << 16) + low);
    }
}

// Maps columns -margin to width + margin - 1 to valid ones, so filters can read past the edges
// without a test. The table needs width + 2 * margin entries and is read at x + margin; a width
// below 1 leaves it untouched.
void MP_FillColumnTable(int* table, int width, int margin, bool wrap)
{
    if (width < 1) return;
    for (int x = -margin; x < width + margin; ++x)
    {
        // For width 4 and margin 2, wrapping gives 2 3 0 1 2 3 0 1 and holding the edge gives 0 0
        // 0 1 2 3 3 3. The second modulo is needed because % keeps the sign: -1 % 4 is -1, and
        // adding 4 makes it 3.
        table[x + margin] = wrap ? ((x % width) + width) % width : (x < 0 ? 0 : (x >= width ? width - 1 : x));
    }
}

// A plain mix in whole numbers by opacity alone; layer method and local weights play no part.
// Opacity becomes a share of 16384, so 0.5 gives 8192 and samples 100 and 50 mix to 75.
void MP_TaskBlendEffectFast(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const MP_BlendEffectBlock*>(tfp.task_data);
    int q = static_cast<int>(b.layeropa * 16384.0f);
    if (q < 0) q = 0;
    if (q > 16384) q = 16384;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.width * 3;
    // The shares add up to 16384, so the sum stays within 65535 * 16384, which fits an int. Full
    // opacity returns the effect sample exactly.
    for (std::size_t i = first; i < last; ++i)
        b.dest[i] = static_cast<std::uint16_t>((q * b.effect[i] + (16384 - q) * b.source[i]) >> 14);
}

// The block is passed by address, which is sound because the rounds wait for their tasks before
// this returns; a temporary will do. The cast merely fits the untyped task pointer, as both tasks
// read the block as const. An interval of 0 means no progress reports.
void MP_BlendEffect(const MP_BlendEffectBlock& block, Params* params, bool fast)
{
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = const_cast<MP_BlendEffectBlock*>(&block);
    MP_RunBands(fast ? MP_TaskBlendEffectFast : MP_TaskBlendWithLocalWeights, tfp, block.height, 0);
}

// False just for method 0 at full opacity without local adjustments, where blending would give the
// effect itself. params must not be null.
bool MP_NeedsEffectBlend(int layertype, float layeropa, const Params* params)
{
    return layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;
}

int MP_RunResult()
{
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

void MP_ReadLayerBlock(MP_TaskContext& context, const Params* params, int block)
{
    // Methods above the known ones blend as none; any such value stays one.
    context.layerMethod = MP_SliderInt(params->p[block][0], 0, 1 << 16);
    // A percentage becomes a fraction. The product is formed in double, where 100 gives exactly 1,
    // so the test for opacity below 1 does not fire at full opacity.
    context.opacity = static_cast<float>(params->p[block][1] * 0.01);
}

void MP_BeginHead(MP_TaskContext& context, int width, int height, const std::uint16_t* source,
                  const Params* params, int layerBlock, int geometryBlock)
{
    context.width = width;
    context.height = height;
    context.source = source;
    context.geometryBlock = geometryBlock;
    // A negative layerBlock means no layer settings: method and opacity keep what the context
    // already holds.
    if (layerBlock >= 0) MP_ReadLayerBlock(context, params, layerBlock);
}

// The context needs its size and geometry block first, as MP_BeginHead sets them. The returned
// parameters point to the context, which must therefore outlive the tasks started with them.
TaskFuncParams MP_PrepareHeadTasks(MP_TaskContext& context, Params* params)
{
    MP_PrepareGeometrySets(context.width, context.height, context.geometryBlock, params);
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &context;
    return tfp;
}

bool MP_HeadIsGeneric(const MP_TaskContext& context, const Params* params)
{
    return MP_NeedsEffectBlend(context.layerMethod, context.opacity, params);
}

bool MP_RunTablePhase(MP_TaskFunc task, TaskFuncParams tfp)
{
    // One slice per thread: table entries cost alike, so more slices would only add task starts.
    MP_RunStripesOf(task, tfp, 0, 65536, MP_UI_GetThreadCount());
    return !MP_UI_GetAbort();
}

// An empty height starts no task and succeeds unless the abort switch is on.
bool MP_RunSinglePass(MP_TaskFunc task, TaskFuncParams tfp, int height)
{
    if (height > 0) MP_RunStripes(task, tfp, 0, height);
    return !MP_UI_GetAbort();
}

// End row, exclusive, of stripe j (counted from 1) in round r (counted from 0). With 100 rows, 3
// rounds and 4 stripes a stripe is 8.33 rows: round 0 ends its stripes at 8, 16, 25 and 33, and
// round 1 ends its first at 41. A stripe starts where the one before ended, so fractions cause
// neither gaps nor overlaps.
int MP_RoundStripeEnd(int height, int rounds, int stripes, int r, int j)
{
    // The last end is given exactly, since a rounded product could lose the bottom row.
    if (r == rounds - 1 && j == stripes) return height;
    const double h = static_cast<float>(height);
    const double n = static_cast<float>(rounds);
    const double end = j * h / (stripes * n) + r * h / n;
    return end < height ? static_cast<int>(end) : height;
}

namespace
{
// The end of round r: waits for its tasks, then reports the progress up to row `end` after rounds
// 0, every, 2 every ... False when the abort switch kept tasks from starting.
bool EndRound(int r, int every, int end, int height)
{
    // The wait comes before the abort test, so that no task still uses the caller's local data
    // when false is returned.
    MP_WaitForAllTasks();
    if (MP_UI_GetAbort()) return false;
    if (every > 0 && r % every == 0)
        MP_ReportOperationProgress(static_cast<float>(end) / static_cast<float>(height));
    return true;
}
} // namespace

// Truncating leaves a round with at least about rowsPerThread rows per thread: 1000 rows with 4
// threads and 64 rows give 1000 / 256 = 3.9, so 3 rounds of 333 or 334 rows. A small picture gets
// one round.
int MP_RowRoundCount(int height, int rowsPerThread)
{
    const int rounds = static_cast<int>(static_cast<float>(height) /
                                        static_cast<float>(MP_UI_GetThreadCount() * rowsPerThread));
    return rounds < 1 ? 1 : rounds;
}

void MP_ReportRangeEnd()
{
    MP_ReportOperationProgress(1.0f);
}

// Gives the tasks of a round the same rows but different columns. In both kinds of split x_start
// is the first column, x_end the limit and int_arg2 the step, so one task loop can serve both.
bool MP_RunColumnRounds(MP_TaskFunc task, TaskFuncParams tfp, int width, int height, int every,
                        MP_ColumnSplit split)
{
    if (height <= 0) return !MP_UI_GetAbort();
    const int stripes = MP_UI_GetThreadCount();
    const int rounds = MP_RowRoundCount(height, 64);
    int start = 0;
    for (int r = 0; r < rounds; ++r)
    {
        const int end = MP_RoundStripeEnd(height, rounds, stripes, r, stripes);
        if (end > start)
        {
            tfp.y_start = start;
            tfp.y_end = end;
            for (int k = 0; k < stripes; ++k)
            {
                if (split == MP_ColumnSplit::Interleaved)
                {
                    // Task k takes columns k, k + stripes, k + 2 * stripes and so on, which
                    // spreads costly areas of the picture over the tasks.
                    tfp.x_start = tfp.int_arg1 = k;
                    tfp.x_end = width;
                    tfp.int_arg2 = stripes;
                }
                else
                {
                    // Neighbouring ranges share their bound, so the columns are covered once:
                    // width 10 in 4 stripes gives 0-2, 2-5, 5-7 and 7-10, ends exclusive. The
                    // 64-bit product keeps k * width from overflowing.
                    tfp.x_start = tfp.int_arg1 =
                        static_cast<int>(static_cast<std::int64_t>(k) * width / stripes);
                    tfp.x_end = static_cast<int>(static_cast<std::int64_t>(k + 1) * width / stripes);
                    tfp.int_arg2 = 1;
                }
                // With fewer columns than threads some ranges are empty and get no task.
                if (tfp.x_start < tfp.x_end) MP_StartTask(task, tfp);
            }
            start = end;
        }
        if (!EndRound(r, every, start, height)) return false;
    }
    return true;
}

bool MP_RunRowRounds(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width, int height,
                     int every, int rowsPerThread)
{
    return MP_RunRowRounds(tasks, generic, tfp, width, height, every, rowsPerThread, {});
}

// The largest number of rows one round of MP_RunRowRounds covers, useful for sizing a buffer that
// is refilled per round. It repeats the same split, so the two must change together and the thread
// count must stay the same in between. For 100 rows, 4 threads and 8 rows per thread, the rounds
// end at 33, 66 and 100, and the answer is 34.
int MP_LargestRoundRows(int height, int rowsPerThread)
{
    if (height <= 0) return 0;
    const int stripes = MP_UI_GetThreadCount();
    const int rounds = MP_RowRoundCount(height, rowsPerThread);
    int start = 0, largest = 0;
    for (int r = 0; r < rounds; ++r)
    {
        const int end = std::max(start, MP_RoundStripeEnd(height, rounds, stripes, r, stripes));
        largest = std::max(largest, end - start);
        start = end;
    }
    return largest;
}

namespace
{
// A round's rows in parts that its tasks take one after another: as many tasks as the round has
// stripes (so no more threads work at once than the thread count says), but a task that is done
// with its part takes the next one left, so that rows that cost more (a mask, a busier part of the
// picture) do not keep one thread working while the others wait at the round's end. Each row is
// made by one call of the head's task whatever the parts.
struct RoundParts
{
    MP_TaskFunc task = nullptr;
    TaskFuncParams tfp;
    std::vector<int> ends; // end row of each part; the first starts at `first`
    int first = 0;
    std::atomic<int> next{0};
};

void TakeParts(TaskFuncParams wrapper)
{
    auto& parts = *static_cast<RoundParts*>(wrapper.task_data);
    // A copy of its own for each worker, since the row range is overwritten for each part.
    TaskFuncParams tfp = parts.tfp;
    const int count = static_cast<int>(parts.ends.size());
    // The atomic step hands a part to exactly one worker. The counter runs past the end, once per
    // worker that finds nothing left, which does no harm as the list is complete before the
    // workers start.
    for (int k = parts.next.fetch_add(1); k < count; k = parts.next.fetch_add(1))
    {
        // The abort switch keeps the parts not yet begun from starting, as it keeps tasks.
        if (MP_UI_GetAbort()) return;
        tfp.y_start = k == 0 ? parts.first : parts.ends[k - 1];
        tfp.y_end = parts.ends[k];
        parts.task(tfp);
    }
}
} // namespace

// Runs the picture in rounds from top to bottom. A round builds its list of parts, starts its
// workers and waits for them. False means the abort switch or the prologue stopped the run, and
// later rows were not made.
bool MP_RunRowRounds(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width, int height,
                     int every, int rowsPerThread, MP_RoundPrologue prologue)
{
    if (height <= 0) return !MP_UI_GetAbort();
    const int stripes = MP_UI_GetThreadCount();
    const int rounds = MP_RowRoundCount(height, rowsPerThread);
    int start = 0;
    for (int r = 0; r < rounds; ++r)
    {
        // The prologue runs on the calling thread while no task of this loop is active, so it can
        // prepare data for rows start up to the given end. Its refusal ends the run before the
        // round starts.
        if (prologue.call &&
            !prologue.call(prologue.data, start,
                           std::max(start, MP_RoundStripeEnd(height, rounds, stripes, r, stripes))))
            return false;
        // Read anew in each round, so the choice between wrapping and plain variants is made per
        // round.
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        RoundParts parts;
        parts.task =
            generic ? (wrap ? tasks.genericWrap : tasks.generic) : (wrap ? tasks.fastWrap : tasks.fast);
        parts.tfp = tfp;
        parts.tfp.x_start = 0;
        parts.tfp.x_end = width;
        parts.first = start;
        int workers = 0;
        for (int j = 1; j <= stripes; ++j)
        {
            const int end = MP_RoundStripeEnd(height, rounds, stripes, r, j);
            // With fewer rows than stripes some stripes are empty; they add neither a part nor a
            // worker.
            if (end <= start) continue;
            ++workers;
            // A stripe is cut further only while its parts keep at least MP_MIN_STRIPE_ROWS rows.
            // With one thread there is nothing to balance, so it stays whole.
            const int n =
                stripes > 1 ? std::clamp((end - start) / MP_MIN_STRIPE_ROWS, 1, MP_STRIPES_PER_THREAD) : 1;
            // The last part ends exactly at the stripe's end: 10 rows in 3 parts end after 3, 6
            // and 10 rows.
            for (int k = 1; k <= n; ++k)
                parts.ends.push_back(start + (end - start) * k / n);
            start = end;
        }
        // The workers find the part list in task_data; the head's own task_data is kept in
        // parts.tfp and reaches its task from there.
        TaskFuncParams wrapper = tfp;
        wrapper.task_data = &parts;
        for (int k = 0; k < workers; ++k)
            MP_StartTask(TakeParts, wrapper);
        // The round's tasks end before `parts` goes out of scope.
        if (!EndRound(r, every, start, height)) return false;
    }
    return true;
}

// The usual course of a row effect: prepare, choose generic or fast, fill the matching table, run
// the rows. A null table function skips that phase, and an abort during the table keeps the rows
// from starting, as they would read unfinished entries.
int MP_RunRowHead(MP_TaskContext& context, Params* params, const MP_RowVariants& tasks, int every,
                  MP_TaskFunc fastTable, MP_TaskFunc genericTable)
{
    const TaskFuncParams tfp = MP_PrepareHeadTasks(context, params);
    const bool generic = MP_HeadIsGeneric(context, params);
    const MP_TaskFunc table = generic ? genericTable : fastTable;
    const bool done = (!table || MP_RunTablePhase(table, tfp)) &&
                      MP_RunRowRounds(tasks, generic, tfp, context.width, context.height, every);
    return done ? MP_SUCCESS : MP_ABORTED;
}

// Fills MP_WorkLUT with x to the power e for x = i / 65535, the factor below being that fraction.
// Exponent 1 gives a straight line; exponent 2 gives about 0.25 at entry 32768.
void MP_TaskFillPowerLUT(TaskFuncParams tfp)
{
    const float e = MP_HeadContext(tfp).power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_WorkLUT[i] = static_cast<float>(std::pow(i * 0.000015259022, static_cast<double>(e)));
}

// Turns the float weights into whole numbers where 16384 stands for 1, so 0.25 becomes 4096. The
// bounds correspond to weights of -4 and 4.
MP_Luminance16Weights MP_Luminance16WeightsOf(const Params* params)
{
    return {MP_SliderInt(params->lumr * 16384.0f, -65536, 65536),
            MP_SliderInt(params->lumg * 16384.0f, -65536, 65536),
            MP_SliderInt(params->lumb * 16384.0f, -65536, 65536)};
}

// Writes one luminance value per pixel at y * width + x, while the source advances by three
// samples. Rows are independent, so any split into row ranges gives the same plane.
void MP_TaskLuminance16(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const MP_Luminance16Weights w = MP_Luminance16WeightsOf(tfp.params);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        std::uint16_t* out = c.luminance + row;
        for (int x = 0; x < c.width; ++x, in += 3)
            out[x] = MP_Luminance16(w, in);
    }
}

MP_WorkImage::MP_WorkImage(int width, int height)
    : image(static_cast<std::uint16_t*>(MP_AllocLarge(static_cast<std::size_t>(width) * height * 6)))
{
}

MP_WorkImage::~MP_WorkImage()
{
    // The object owns the buffer, so pointers taken from image end with it. MP_AllocLarge has to
    // return memory that free accepts.
    std::free(image);
}

// Makes a step neutral within a longer chain: method 0, opacity 100 percent and an all-zero
// geometry block, so that its result is not already mixed with its input. It overwrites the given
// Params, hence a copy is expected.
void MP_PlainBlocks(Params* copy, int layer, int geometry)
{
    copy->p[layer][0] = 0.0f;
    copy->p[layer][1] = 100.0f;
    std::memset(copy->p[geometry], 0, sizeof(copy->p[geometry]));
}

// Last step of an effect that was computed into its own buffer: mixes it with the source into
// destination by the layer and geometry blocks. When no blend is needed the effect is copied over
// unchanged, and that path reports success without asking for the abort switch.
int MP_FinishEffect(int width, int height, const std::uint16_t* source, const std::uint16_t* effect,
                    std::uint16_t* destination, Params* params, int layerBlock, int geometryBlock)
{
    MP_PrepareGeometrySets(width, height, geometryBlock, params);
    const int layertype = MP_SliderInt(params->p[layerBlock][0], 0, 1 << 16);
    const float layeropa = static_cast<float>(params->p[layerBlock][1] * 0.01);
    if (!MP_NeedsEffectBlend(layertype, layeropa, params))
    {
        MP_CopyBytes(destination, effect, static_cast<std::size_t>(width) * height * 6);
        return MP_SUCCESS;
    }
    MP_BlendEffect({width, height, source, effect, destination, layertype, layeropa, geometryBlock}, params,
                   false);
    return MP_RunResult();
}

// Looks up a step by name and runs it with the given settings. If there is none, that is reported
// and the chain goes on with success, so the caller cannot tell from the result that the step was
// left out.
int MP_RunToneStep(const char* key, MP_StepImages kind, int width, int height, const std::uint16_t* input,
                   std::uint16_t* output, int a, int b, Params* copy)
{
    if (MP_EffectHead head = MP_FindEffectHead(key)) return head(width, height, input, output, a, b, copy);
    MP_SayNotBuilt(key);
    // The next step reads output, so the missing step passes its input on unchanged. For other
    // kinds of step, or a shared buffer, nothing is copied.
    if (kind == MP_StepImages::SourceToDestination && input != output)
        MP_CopyBytes(output, input, static_cast<std::size_t>(width) * height * 6);
    return MP_SUCCESS;
}
