#pragma once

#include "engine/colour/frame.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/task.h"
#include "engine/image/curve_tasks.h"

#include <cstdint>

struct Params;

// Row split shared by the tone heads: n = max(1, trunc(height / (64 * threads))) bands, each cut
// into thread-count stripes and waited for. With `every` > 0, progress of the running operation is
// reported after bands 0, every, 2 * every, ... as the end row of the band over the height.
void MP_RunBands(MP_TaskFunc task, TaskFuncParams tfp, int height, int every);

// The final blend of an effect image with its source (read through TaskFuncParams::task_data).
struct MP_BlendEffectBlock
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    const std::uint16_t* effect = nullptr;
    std::uint16_t* dest = nullptr;
    int layertype = 0;
    float layeropa = 1.0f;
    int geometryBlock = 0; // prepared by the head before the blend
};

// The final blend of an effect picture with its base, shared by every head and chain that blends
// afterwards. Per pixel: the layer method and opacity, then the local adjustments of the block (a
// weight of 0 keeps the base); each sample trunc(value * 65535). Base, effect and destination
// may alias.
void MP_TaskBlendWithLocalWeights(TaskFuncParams tfp);
// Layer method 0 without local adjustments: (q * effect + (16384 - q) * source) >> 14,
// q = trunc(opacity * 16384).
void MP_TaskBlendEffectFast(TaskFuncParams tfp);

// Runs the blend over the bands without progress reports.
void MP_BlendEffect(const MP_BlendEffectBlock& block, Params* params, bool fast);

// True when a head blends its effect with the source: layer method above 0, opacity below 1 or
// active local adjustments.
bool MP_NeedsEffectBlend(int layertype, float layeropa, const Params* params);

// The work image of a composite head: width x height RGB48 samples, freed with the object; null
// when the allocation failed.
struct MP_WorkImage
{
    std::uint16_t* image;
    MP_WorkImage(int width, int height);
    ~MP_WorkImage();
    MP_WorkImage(const MP_WorkImage&) = delete;
    MP_WorkImage& operator=(const MP_WorkImage&) = delete;
};

// Plain layer (method 0, opacity 100) in block `layer` and no local adjustments in block
// `geometry` of a record copy that a composite hands to the head it calls.
void MP_PlainBlocks(Params* copy, int layer, int geometry);

// The end of a composite head: prepares the local adjustments of `geometryBlock`, then blends the
// effect image with the source by the layer method and opacity of `layerBlock` (and the local
// adjustments), or copies the effect image when neither applies. The effect image may be the
// source or the destination.
int MP_FinishEffect(int width, int height, const std::uint16_t* source, const std::uint16_t* effect,
                    std::uint16_t* destination, Params* params, int layerBlock, int geometryBlock);

// How a chained head treats its image arguments.
enum class MP_StepImages
{
    SourceToDestination, // reads the source, writes the destination (they may be one buffer)
    InPlace,             // works on the destination only and never reads the source
};

// Runs the head of `key` from the effect table with the composite's record copy and passes its
// result on. A key without a head leaves its step out (the dispatcher says so on the console): the
// input is carried into the output (an in-place head's output stays as it is) and the step succeeds.
int MP_RunToneStep(const char* key, MP_StepImages kind, int width, int height, const std::uint16_t* input,
                   std::uint16_t* output, int a, int b, Params* copy);

// MP_ABORTED when the abort switch is set (rows may be missing), else MP_SUCCESS.
int MP_RunResult();

// ---- The head frame of the noise, sharpening, grain and smoothing effects ----

// What one head call hands its tasks through TaskFuncParams::task_data: the one per-call block
// layout of every family (sizex, sizey, source, dest, effect, layertype and layeropa are width,
// height, source, work, effect, layerMethod and opacity here). Every call has its own, so a head
// that runs another head as a step keeps its values across that call.
struct MP_TaskContext
{
    int width = 0;
    int height = 0;
    int radius = 0;
    float amount[8] = {}; // the head's derived values, named in its file
    float power = 1.0f;   // exponent of MP_TaskFillPowerLUT
    float opacity = 1.0f; // 0..1
    int layerMethod = 0;
    int geometryBlock = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* work = nullptr;         // where row tasks write
    const std::uint16_t* effect = nullptr; // a finished effect a finish task blends
    std::uint16_t* luminance = nullptr;    // Grey16 plane
    // The pre-filter's channel weights (three 15-bit words per pixel), or none.
    const std::uint16_t* weights = nullptr;
};

inline const MP_TaskContext& MP_HeadContext(const TaskFuncParams& tfp)
{
    return *static_cast<const MP_TaskContext*>(tfp.task_data);
}

// Integers derived from sliders (radii, counts, slots, indices, layer methods) pass here before
// truncation: a value far outside its range, or NaN, would otherwise be undefined to convert.
// Gives trunc(v) held to lo..hi; NaN gives lo. Inline: table lookups call it for every pixel.
inline int MP_SliderInt(float v, int lo, int hi)
{
    if (!(v > static_cast<float>(lo))) return lo;
    if (!(v < static_cast<float>(hi))) return hi;
    return static_cast<int>(v);
}
// A slider that sets a level count, block size or raster step, held to 0..1 (NaN gives 0): a preset
// far outside the range could otherwise make a divisor zero or a loop step 0.
inline float MP_UnitSlider(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The layer method trunc(p[block][0]) and the opacity p[block][1] * 0.01 of a layer block into
// the context.
void MP_ReadLayerBlock(MP_TaskContext& context, const Params* params, int block);

// The start of a head: the context's size and source, its layer block (-1: none, no layer method
// and full opacity) and geometry block.
void MP_BeginHead(MP_TaskContext& context, int width, int height, const std::uint16_t* source,
                  const Params* params, int layerBlock, int geometryBlock);
// After the work buffers: prepares the local adjustments of the context's geometry block and
// gives the task block that hands the context to the tasks.
TaskFuncParams MP_PrepareHeadTasks(MP_TaskContext& context, Params* params);

// The four row tasks of a head; a head without panorama variants repeats its plain ones.
struct MP_RowVariants
{
    MP_TaskFunc fast;
    MP_TaskFunc fastWrap;
    MP_TaskFunc generic;
    MP_TaskFunc genericWrap;
};

// True when a head runs its generic variant: layer method above 0, opacity below 1 or local
// adjustments prepared for the record.
bool MP_HeadIsGeneric(const MP_TaskContext& context, const Params* params);

// Table phase: [0, 65536) cut into one slice per engine thread, waited for. False when the abort
// switch kept a slice from being filled: nothing may read the table then.
bool MP_RunTablePhase(MP_TaskFunc task, TaskFuncParams tfp);

// A pass without rounds over rows 0..height (a luminance plane before the rows); false on abort.
bool MP_RunSinglePass(MP_TaskFunc task, TaskFuncParams tfp, int height);

// End row of stripe j (1..stripes) of round r (0..rounds - 1) of the row phase; the last stripe
// of the last round ends at the height whatever the rounding.
int MP_RoundStripeEnd(int height, int rounds, int stripes, int r, int j);

// Row phase: max(1, trunc(height / (rowsPerThread T))) rounds of T stripes, each round waited
// for. With more than one thread a stripe goes in up to MP_STRIPES_PER_THREAD parts of at least
// MP_MIN_STRIPE_ROWS rows, which free threads take on. Before each stripe the column words are set to 0 and
// the width and the variant is chosen (generic or fast, the wrap form while the panorama switch is on).
// Progress after rounds 0, every, 2 every ... (every 0: none). False when the abort switch kept rows from
// being written: the work image is then incomplete and must not reach the destination.
bool MP_RunRowRounds(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width, int height,
                     int every, int rowsPerThread = 64);
// Called before a round's tasks start with the round's rows [first, end); false stops the phase
// as the abort switch does. Lets a head prepare what a round reads in a block of a few rows.
struct MP_RoundPrologue
{
    bool (*call)(void* data, int first, int end) = nullptr;
    void* data = nullptr;
};
bool MP_RunRowRounds(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width, int height,
                     int every, int rowsPerThread, MP_RoundPrologue prologue);
// The most rows one round of the row phase takes.
int MP_LargestRoundRows(int height, int rowsPerThread);

// The phases of a head whose context is filled (work image included): prepares its local
// adjustments, fills a table with `fastTable` or `genericTable` for the variant it runs (null: no
// table phase), then the row rounds with progress after rounds 0, every, 2 every ... MP_SUCCESS,
// or MP_ABORTED when the abort switch stopped it.
int MP_RunRowHead(MP_TaskContext& context, Params* params, const MP_RowVariants& tasks, int every,
                  MP_TaskFunc fastTable = nullptr, MP_TaskFunc genericTable = nullptr);

// The number of row rounds of a head: max(1, trunc(height / (threads x rowsPerThread))).
int MP_RowRoundCount(int height, int rowsPerThread);

// How the rounds of MP_RunColumnRounds share a round's columns among its T tasks.
enum class MP_ColumnSplit
{
    Interleaved, // task k the columns k, k + T, k + 2T ...
    Strips,      // task j the columns trunc(j W / T) .. trunc((j + 1) W / T) - 1
};

// Column rounds: the rounds of the row phase, but the T tasks of a round all get the round's rows
// and share its columns. A task walks x = int_arg1, int_arg1 + int_arg2 ... below x_end
// (interleaved: int_arg1 = k, int_arg2 = T; strips: x_start, step 1). Tasks without a column are
// not started. Progress and abort as the row phase.
bool MP_RunColumnRounds(MP_TaskFunc task, TaskFuncParams tfp, int width, int height, int every,
                        MP_ColumnSplit split = MP_ColumnSplit::Interleaved);

// The report a head sends after its last round: the whole range of the running operation.
void MP_ReportRangeEnd();

// The rows and columns of the 3 x 3 neighbourhood of (x, y): rows clamped to the image, columns
// clamped or, with `wrap`, taken from the opposite edge (an image one pixel wide repeats it).
inline void MP_Rows3x3(int y, int height, int rows[3])
{
    rows[0] = y > 0 ? y - 1 : 0;
    rows[1] = y;
    rows[2] = y + 1 < height ? y + 1 : height - 1;
}
inline void MP_Columns3x3(int x, int width, bool wrap, int cols[3])
{
    cols[0] = x > 0 ? x - 1 : (wrap ? width - 1 : 0);
    cols[1] = x;
    cols[2] = x + 1 < width ? x + 1 : (wrap ? 0 : width - 1);
}

// A luminance on the 0..65535 scale as a table index: trunc(v) & 0xffff, with v held to a range
// whose truncation is defined.
inline int MP_LevelOf(float v)
{
    return MP_SliderInt(v, -(1 << 30), 1 << 30) & 0xffff;
}

// MP_WorkLUT[i] = float(pow(i * 0.000015259022, power)) with the context's power.
void MP_TaskFillPowerLUT(TaskFuncParams tfp);
// The context's luminance plane from its source for rows [y_start, y_end):
// (wr R + wg G + wb B) >> 14 with 14-bit weights of the record's lumr, lumg, lumb.
void MP_TaskLuminance16(TaskFuncParams tfp);
// Those weights of a record, and one pixel's luminance by them: heads that keep no plane weigh
// their pixels on the fly to the same values.
struct MP_Luminance16Weights
{
    std::int64_t r = 0, g = 0, b = 0;
};
MP_Luminance16Weights MP_Luminance16WeightsOf(const Params* params);
inline std::uint16_t MP_Luminance16(const MP_Luminance16Weights& w, const std::uint16_t* px)
{
    return static_cast<std::uint16_t>((w.r * px[0] + w.g * px[1] + w.b * px[2]) >> 14);
}

// ---- The effect head frame of the smoothing and creative families ----

// The three engine-wide tables of 65,536 floats (entry i for the level i / 65535). The running
// head fills the ones it uses in its table phase and reads them only during its own call. The
// gradation tasks fill the curve table; the power, curve, posterize and sine tasks the power table.
inline constexpr auto& MP_SharedCurveTable = MP_CurveLUT;
inline constexpr auto& MP_SharedPowerTable = MP_FloatLUT;
inline constexpr auto& MP_SharedThirdTable = MP_FloatLUT3;

// A kernel radius derived from sliders: trunc(v) held to 0..500 (NaN gives 0), so a preset with
// a slider far outside its range cannot reach past the 1,001 kernel rows or the weight tables.
int MP_KernelRadius(float v);

// The slot of a texture family chosen by a slider: base + trunc(slider x count + 0.05), the index
// held to 0..count so that a slider outside 0..1 stays within its own family.
int MP_TextureSlot(int base, float slider, int count);

// A texture slot as a head reads it; null data for an empty slot.
struct MP_HeadTexture
{
    const void* data = nullptr;
    int width = 0;
    int height = 0;
};
// The pixels and size of a slot; data null when the slot is empty or has no size.
MP_HeadTexture MP_TextureOf(int slot);

// Seeds the engine generator with a head's fixed value, draws and drops `discards` values, then
// advances it `advances` times, each step seed = ((MP_Random() & 0x7FFF) << 16) + (MP_Random() & 0x7FFF).
void MP_SeedHeadRandom(int seed, int advances, int discards = 0);

// The per-task table of columns for x = -margin .. width + margin - 1 at entry x + margin: wrapped
// around the width when `wrap` (however far), else held to the image. width + 2 margin entries.
void MP_FillColumnTable(int* table, int width, int margin, bool wrap);

// The 3 x 3 luminance window of (x, y): smallest and largest value and their sum.
struct MP_Window3x3
{
    int centre;
    int min;
    int max;
    int sum;
};
inline MP_Window3x3 MP_LuminanceWindow3x3(const std::uint16_t* luminance, int width, int height, int x, int y,
                                          bool wrap)
{
    int rows[3], cols[3];
    MP_Rows3x3(y, height, rows);
    MP_Columns3x3(x, width, wrap, cols);
    MP_Window3x3 w{luminance[static_cast<std::size_t>(y) * width + x], 65535, 0, 0};
    for (int j = 0; j < 3; ++j)
    {
        const std::uint16_t* row = luminance + static_cast<std::size_t>(rows[j]) * width;
        for (int i = 0; i < 3; ++i)
        {
            const int l = row[cols[i]];
            w.min = l < w.min ? l : w.min;
            w.max = l > w.max ? l : w.max;
            w.sum += l;
        }
    }
    return w;
}

// One pixel of MP_PointRows from `in` into `out` (they may be one pixel); `local`: the generic
// variant weighs the record's local adjustments.
template <class H, bool Generic>
inline void MP_PointPixel(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, bool local,
                          const std::uint16_t* in, std::uint16_t* out)
{
    if constexpr (Generic)
    {
        const MP_RGBf c0 = MP_LoadSamples(in);
        const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
        if (g <= 0.0f)
        {
            MP_StoreSamples(out, c0);
            return;
        }
        MP_StoreSamples(out,
                        MP_BlendWithWeight(c0, H::Effect(c, p, x, y, wrap, c0), g, c.layerMethod, c.opacity));
    }
    else
        H::Fast(c, p, x, y, wrap, in, out);
}

// Rows of a pointwise head whose output pixel depends on its input pixel and its position:
// H::Effect(context, params, x, y, wrap, c0) gives the generic variant's effect colour, which is
// blended with the source by the context's layer method, opacity and local adjustments (a pixel
// without local weight keeps the source and computes nothing); H::Fast(context, params, x, y, wrap,
// in, out) writes the fast variant's pixel. Reads `source`, writes `work` (they may be one buffer).
template <class H, bool Generic> void MP_PointRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            MP_PointPixel<H, Generic>(c, p, x, y, wrap, local, c.source + i, c.work + i);
        }
}

// A head that scales each pixel's three channels by a factor as a pointwise head.
template <class H> struct MP_FactorPoint
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool wrap, MP_RGBf c0)
    {
        const float f = H::Factor(c, x, y, wrap);
        return {c0.r * f, c0.g * f, c0.b * f};
    }
    static void Fast(const MP_TaskContext& c, const Params*, int x, int y, bool wrap, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        H::Fast(c, in, out, H::Factor(c, x, y, wrap));
    }
};

// Rows of a head that scales each pixel's three channels by a factor: H::Factor(context, x, y,
// wrap) gives the factor, H::Fast(context, in, out, f) writes the fast variant's pixel; the
// generic variant blends source x factor by the context's layer method, opacity and local
// adjustments (a pixel without local weight keeps the source). Reads `source`, writes `work`.
template <class H, bool Generic> void MP_FactorRows(TaskFuncParams tfp)
{
    MP_PointRows<MP_FactorPoint<H>, Generic>(tfp);
}

// The finish task: the blend step over rows [y_start, y_end) with the geometry block G. Reads the
// context's source and effect, writes its work image (the destination), by its layer method and
// opacity; a pixel whose local weight is 0 gets the source through the float path. Reads and
// writes only the pixel it is at, so source, effect and destination may be one buffer.
void MP_TaskLayerGeometryBlend(TaskFuncParams tfp, int G);
// The finish task under the names of the heads that run it.
void MP_TaskLayerGeometryBlend3_Pointilize(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend4_Halftone(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend4_Aging(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend5_Hatching(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend6_SoapBubbles(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend7_PolarLight(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend8_Paintbrush(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend9_Polygonize(TaskFuncParams tfp);

// The finish pass of a head with a separate one: its finish task in row rounds with progress
// after rounds 0, every, 2 every ... False on abort.
bool MP_RunFinishRounds(MP_TaskFunc finish, TaskFuncParams tfp, int width, int height, int every);

// The end of a head whose rows went into the scratch buffer: copies width x height pixels back to
// the destination and gives MP_SUCCESS when its phases ran through; a run stopped by the abort
// switch gives MP_ABORTED and leaves the destination as it was (the scratch rows are stale).
int MP_CopyBackResult(bool done, const std::uint16_t* scratch, std::uint16_t* destination, int width,
                      int height);
