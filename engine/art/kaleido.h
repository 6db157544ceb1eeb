#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// A rosette folded around the centre p[4] (fractions of width and height): N - 1 passes,
// N = trunc(13 p[0][0] + 3.051) (3..16), each sampling the previous pass turned by
// -pi/2 - 2 pi / N + 0.37 t (t the video time in seconds), zoomed by pow(p[2][0], 1.8) + 1 and
// twisted by (0.5 - p[1][0]) 0.0007 / previewscalingfactor radians per pixel of distance, keeping
// per channel the brighter of the sample and the pixel. The last pass gets a black-and-white point
// stretch of strength 0.99 p[3][0] + 0.01; layer block 5, geometry block 6. MP_SUCCESS;
// MP_OUTOFMEMORY when a work image cannot be had, MP_ABORTED when the abort switch stopped it
// (destination untouched either way).
int MP_calcPixelKaleidoskop(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
// The same at the given video time.
int MP_KaleidoskopAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         Params* params, float videoTime);

// Entries [y_start, y_end) of the shared power table: float(sin(i s)), s the single-precision
// 2 pi / 65535. (The sine table of the radial operations rounds differently.)
void MP_TaskFillSineLUT_Kaleidoskop(TaskFuncParams tfp);
// One pass over rows [y_start, y_end): the context's source sampled turned, zoomed and twisted,
// the brighter per channel into its work image.
void MP_TaskKaleidoskop(TaskFuncParams tfp);
