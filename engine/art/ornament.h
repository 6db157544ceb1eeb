#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// A symmetric line ornament in the colour p[7][2..4] over the picture: sine curves of six
// repeatable random frequencies (seed 0x87654321, advanced trunc(p[6][0] 10000) + 1 times), drawn
// trunc(p[3][0] 39 + 1.1) times (1..40) as chains of soft round stamps into a 16-bit mask, each
// stamp mirrored about both centre lines and the diagonal; the mask mixes the colour in. Length
// p[0][0] (at most 100,000 points), width p[1][0], size p[2][0], frequency p[4][0], decay p[5][0];
// layer block 8, geometry block 9. MP_SUCCESS; MP_OUTOFMEMORY without the mask or the point tables,
// MP_ABORTED when the abort switch stopped it (destination untouched either way).
int MP_calcPixelOrnament(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// The stamps of points [y_start, y_end) of every repetition into the mask, by atomic maximum.
void MP_TaskOrnamentCurve(TaskFuncParams tfp);
// Columns [x_start, x_end), every row: the colour mixed in by the mask, with the blend step
// (generic) or as (source (16384 - w) + colour w) >> 14, w = mask >> 2 (fast).
void MP_TaskOrnamentColour(TaskFuncParams tfp);
void MP_TaskOrnamentColourFast(TaskFuncParams tfp);
