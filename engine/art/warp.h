#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Warp streaks: every pixel smeared along the line towards the centre (p[2][0] width,
// p[2][1] height, held inside the picture) with n = max(1, trunc(d L / D)) samples, d its
// distance to the centre, D the diagonal and L = trunc(500 p[0][0] + 1) held to 1..501; the mean
// brightened by the glow p[1][0] and mixed into the pixel by the curve of block 3 at its
// luminance. Layer block 4, geometry block 5. Rows go into the scratch block and are copied back,
// so source and destination may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY without the scratch
// block (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelWarp(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int sourceBpp, int destinationBpp, Params* params);

// The curve of block 3 into the shared power table for the entries [y_start, y_end); the warp
// and the cube mosaic read it as the weight of a level.
void MP_TaskFillGradationLUT3_Warp(TaskFuncParams tfp);

// The row tasks: fast (layer method 0, opacity 1, no local adjustments) and with the blend step.
void MP_TaskWarpFast(TaskFuncParams tfp);
void MP_TaskWarpBlend(TaskFuncParams tfp);
