#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Converts RGB48 by two 3 × 3 matrices: p[3][0..8] source RGB to XYZ, p[4][0..8] XYZ to the
// target RGB, both in fixed point (steps of 1/1024). MP_SUCCESS, or MP_ABORTED when the abort
// switch stopped it (rows not reached keep what they held).
int MP_calcPixelColorSpaceConversion(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                     Params* params);

// The row task: the two matrices per pixel of the rows [y_start, y_end).
void MP_TaskColorSpaceConversion(TaskFuncParams tfp);
