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

// MP_ABORTED when the abort switch is set (rows may be missing), else MP_SUCCESS.
int MP_RunResult();
