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
