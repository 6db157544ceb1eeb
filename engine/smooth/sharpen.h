#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Sharpens by stretching each pixel's luminance within the range of its 3 x 3 neighbourhood:
// strength p[0][0], curve over the luminance in block 1, layer block 2, geometry block 3. Source
// and destination may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY without a scratch buffer for the
// luminance (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);

// The row tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskSharpen(TaskFuncParams tfp);
void MP_TaskSharpenFast(TaskFuncParams tfp);
