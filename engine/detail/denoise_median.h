#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Median de-noise: every sample blended with the median of its 3 x 3 neighbourhood (channel by
// channel) by the strength p[0][0], shaped by the curve of block 1 over the luminance; layer
// block 2, local adjustments of block 3. Rows are clamped, columns wrap in panorama mode.
// Source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY (destination untouched)
// or MP_ABORTED (destination untouched).
int MP_calcPixelDeNoiseMedian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);

// Row tasks over [y_start, y_end): generic and fast, with clamped or wrapped columns.
void MP_TaskDeNoiseMedian(TaskFuncParams tfp);
void MP_TaskDeNoiseMedianWrap(TaskFuncParams tfp);
void MP_TaskDeNoiseMedianFast(TaskFuncParams tfp);
void MP_TaskDeNoiseMedianFastWrap(TaskFuncParams tfp);

// The fifth smallest of nine values by the fixed compare-and-swap network; v is reordered.
std::uint16_t MP_Median9(std::uint16_t v[9]);
