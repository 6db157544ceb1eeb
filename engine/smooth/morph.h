#pragma once

// Soft grey-level morphology on colour pictures: in every pass each pixel moves towards the
// Gaussian-weighted mean colour of the darker (Erode) or brighter (Dilate) pixels of its 3 x 3
// window, as far as the gradation curve at its luminance and the pass amount let it. Passes
// 10 p[0][0] + 1 (the slider held to 0..1, so at most 11, the last of the fractional rest), weight
// fall-off 0.98 p[1][0] + 0.5, curve block 2, layer block 3, geometry block 4. MP_SUCCESS;
// MP_OUTOFMEMORY (destination untouched) without the luminance, work, scratch or panorama column
// buffers; MP_ABORTED when the abort switch stopped the run. Source and destination may be one
// buffer.

#include "engine/core/params.h"
#include "engine/core/task.h"

#include <cstdint>

int MP_calcPixelErode(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelDilate(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int sourceBpp, int destinationBpp, Params* params);

// One pass from the context's source (the work image) into its work (the scratch block).
void MP_TaskErode(TaskFuncParams tfp);
void MP_TaskDilate(TaskFuncParams tfp);

// The pass amounts of a record: min(1, max(0, A0 - i)) for i = 0 .. N, A0 = 10 p[0][0] held to
// 0..10 and N = trunc(A0). Gives N + 1.
int MP_MorphologyPasses(const Params* params, float amounts[11]);
