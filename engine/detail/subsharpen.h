#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Light sharpener: each pixel's three channels multiplied by one gain from how its luminance
// stands between the smallest and largest luminance of its 3 x 3 window (above 1 where it is
// brighter than its surroundings, below where darker), so the hue stays. Strength p[0][0] (0
// leaves the picture), window weight p[1][0], local adjustments of block 2; no layer block and no
// curve. Columns wrap in panorama mode. Writes the destination directly; source and destination
// may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer for the luminance plane;
// destination untouched) or MP_ABORTED.
int MP_calcPixelSubSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourcePixelBytes, int pixelBytes, Params* params);

// Row tasks over [y_start, y_end), with and without the local adjustments.
void MP_TaskSubSharpen(TaskFuncParams tfp);
void MP_TaskSubSharpenFast(TaskFuncParams tfp);
