#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Darkens (amount p[0][0] below 0.5) or lightens (above) the picture by a power of the cosine
// under which a lens sees each pixel, with hardness p[1][0], shape p[2][0] (1 follows the frame,
// 0 a circle), centre p[3][0], p[3][1] and a tint p[4][2..4] for the darkened zone (equal
// elements: none); layer block 5, geometry block 6. Pointwise, so source and destination may be
// one buffer. MP_SUCCESS, or MP_ABORTED when the abort switch stopped it (destination partly
// written).
int MP_calcPixelVignette(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// A gamma whose exponent changes with the distance from the centre: centre brightness p[0][0],
// edge brightness p[1][0] (0.5 both neutral), shape p[2][0], centre p[3][0], p[3][1]; layer
// block 4, geometry block 5. Pointwise; results as the vignette.
int MP_calcPixelCenterLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);

// The fall-off table (the shared power table) for the context's exponent, entries [y_start, y_end).
void MP_TaskFillVignetteLUT(TaskFuncParams tfp);
// Row tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskVignette(TaskFuncParams tfp);
void MP_TaskVignetteFast(TaskFuncParams tfp);
void MP_TaskCenterLight(TaskFuncParams tfp);
void MP_TaskCenterLightFast(TaskFuncParams tfp);
