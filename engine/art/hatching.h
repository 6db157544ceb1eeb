#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Pen hatching: N - 1 short slanted strokes, N = trunc((H + W) 250 (0.99 p[0][0] + 0.01)), in
// batches of up to 65,536, each placed by the engine generator (fixed seed), coloured by the
// picture under its middle, fading in over 80 % of its length and out over the rest, two pixels
// wide. Stroke length p[1][0], slant p[2][0] (0.5 vertical, 0 and 1 two columns per row), strength
// p[3][0], layer block 4, geometry block 5. The strokes are drawn on a copy of the source in the
// scratch buffer, which the blend of block 5 (or a copy) brings to the destination; source and
// destination may be one buffer, and a separate source stays as it was. Every batch is drawn in
// four stripes and then one pass for the strokes that cross them, whatever the thread count.
// MP_SUCCESS; MP_OUTOFMEMORY (destination untouched) without the scratch buffer; MP_ABORTED when
// the abort switch stopped the run.
int MP_calcPixelHatching(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// The end of the batch that starts at stroke `first` of N: first + 65536 when that is below N,
// else N - 1 (so strokes 0 .. N - 2 are generated).
int MP_HatchingBatchEnd(int first, int count);

// One stroke on an RGB48 canvas: starting at column x, row y, L2 = float(2 len) long, slant sigma
// columns per row, opacity alpha. Its colour is the canvas pixel under its middle at this moment.
void MP_DrawHatchStroke(std::uint16_t* canvas, int width, int height, float x, float y, float alpha,
                        float len, float sigma);

// The stroke task: the strokes of the batch still pending whose rows u .. u + trunc(2 len) lie in
// [y_start, y_end), drawn in index order.
void MP_TaskHatchStrokes_Hatching(TaskFuncParams tfp);
