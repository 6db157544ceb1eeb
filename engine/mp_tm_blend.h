#pragma once

#include "engine/mp_task.h"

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
// result on. A head not built yet prints "<key> -> not built" and leaves its step out: the input
// is carried into the output (an in-place head's output stays as it is) and the step succeeds.
int MP_RunToneStep(const char* key, MP_StepImages kind, int width, int height, const std::uint16_t* input,
                   std::uint16_t* output, int a, int b, Params* copy);

// MP_ABORTED when the abort switch is set (rows may be missing), else MP_SUCCESS.
int MP_RunResult();

// ---- The head frame of the noise, sharpening, grain and smoothing effects ----

// What one head call hands its tasks through TaskFuncParams::task_data. Every call has its own,
// so a head that runs another head as a step keeps its values across that call.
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
// Gives trunc(v) held to lo..hi; NaN gives lo.
int MP_SliderInt(float v, int lo, int hi);

// The layer method trunc(p[block][0]) and the opacity p[block][1] * 0.01 of a layer block into
// the context.
void MP_ReadLayerBlock(MP_TaskContext& context, const Params* params, int block);

// The start of a head: the context's size and source, its layer block and geometry block.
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

// Row phase: max(1, trunc(height / (64 T))) rounds of T stripes, each round waited for. Before
// each stripe the column words are set to 0 and the width and the variant is chosen (generic or
// fast, the wrap form while the panorama switch is on). Progress after rounds 0, every,
// 2 every ... (every 0: none). False when the abort switch kept rows from being written: the work
// image is then incomplete and must not reach the destination.
bool MP_RunRowRounds(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width, int height,
                     int every);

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

// MP_CurveLUT from the curve of block 3 of the record (entries [y_start, y_end)).
void MP_TaskFillGradationLUT3(TaskFuncParams tfp);
// MP_WorkLUT[i] = float(pow(i * 0.000015259022, power)) with the context's power.
void MP_TaskFillPowerLUT(TaskFuncParams tfp);
// The context's luminance plane from its source for rows [y_start, y_end):
// (wr R + wg G + wb B) >> 14 with 14-bit weights of the record's lumr, lumg, lumb.
void MP_TaskLuminance16(TaskFuncParams tfp);
