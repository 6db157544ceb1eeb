#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Averaging de-noise: every pixel blended with the plain mean of its 3 x 3 neighbourhood, held
// back where the neighbours' luminance differs from the centre's through a power table whose
// exponent is the strength p[0][0]; the curve of block 1 weights the result over the luminance,
// layer block 2, local adjustments of block 3. Rows are clamped, columns wrap in panorama mode.
// Source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer;
// destination untouched) or MP_ABORTED (destination untouched).
int MP_calcPixelDeNoiseAverage(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);

// The lighter form on integer luminance: amount A = p[0][0], luminance share S = p[1][0], local
// adjustments of block 2, no curve and no layer block. Without panorama mode the neighbourhood
// leaves out the columns outside the picture and repeats the edge row; in panorama mode it wraps
// the columns and leaves out the rows outside. Results as above.
int MP_calcPixelSubDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                  Params* params);

// MP_WorkLUT[d] = pow(d / 65535, s + 0.005) over [y_start, y_end), s the context's strength.
void MP_TaskFillDeNoiseAverageWeightLUT(TaskFuncParams tfp);
// Row tasks over [y_start, y_end); each asks the panorama switch itself.
void MP_TaskDeNoiseAverage(TaskFuncParams tfp);
void MP_TaskDeNoiseAverageFast(TaskFuncParams tfp);
void MP_TaskSubDeNoiseAverage(TaskFuncParams tfp);
void MP_TaskSubDeNoiseAverageFast(TaskFuncParams tfp);
