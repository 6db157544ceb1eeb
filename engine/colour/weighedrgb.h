#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Stretches each channel between a black and a white point found in its histogram, so that the
// share p[c][0]^1.5 * 0.25 + 0.0001 of the pixels is clipped at either end (c = 0 red, 1 green,
// 2 blue); layer block 3, local adjustments of block 4. Source and destination may be one buffer.
// MP_SUCCESS, MP_OUTOFMEMORY without its work image (destination untouched), MP_ABORTED on abort.
int MP_calcPixelWeighedRGB(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The final blend of the head above (also used by other heads for theirs): task_data is an
// MP_BlendEffectBlock (tonemap/blend.h); the local adjustments are always those of block 4.
void MP_TaskWeighedRGB(TaskFuncParams tfp);
