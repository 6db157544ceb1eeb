#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The geometry correction of a developed RAW image in one inverse mapping: lens distortion
// (p[0][0], 0.5 none), vertical and horizontal perspective (p[1][0], p[2][0]), rotation by
// (p[3][0] - 0.5) 40 degrees, zoom p[4][0] + 1 (or + the auto-fit zoom when trunc(p[8][0]) is
// not 0), aspect p[5][0], shift p[6], optical centre p[7] (fractions of the size), trapezoids
// and stretches p[9][0..3] (0.5 none). Positions outside the source are black. MP_SUCCESS,
// MP_ZEROPOINTER, MP_OUTOFMEMORY without the scratch buffer, MP_ABORTED when the abort switch
// stopped it; the destination is untouched unless MP_SUCCESS.
int MP_calcPixelRAWGeometry(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int bytesPerPixel, Params* params);

// The auto-fit zoom: the smallest of twenty halving candidates from 5.01 (steps 5, 2.5 ...) at
// which no border pixel of the output maps outside the source, zoom slider left out; 5.01 when
// every candidate misses.
float MP_RAWGeometryAutoFit(int width, int height, const Params* params);

// Rows [y_start, y_end) of the mapping into the head's output.
void MP_TaskRAWGeometry(TaskFuncParams tfp);
// The border pixels of rows [y_start, y_end): counts the ones that map outside the source into
// the stripe's counter, and stops at the first.
void MP_TaskRAWGeometryBorder(TaskFuncParams tfp);
