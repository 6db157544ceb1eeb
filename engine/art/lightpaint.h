#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Light painting: the edges of the picture turned into glowing light. An edge image E (the source
// scaled by its 1-3-1 gradient strength above the threshold u = 0.95 p[1][0]), a glow summed from
// E and ever more blurred copies of it (N = trunc(9 p[3][0] + 1) passes, box blurs of radius
// trunc(30 s) / 2 between them, s the preview scale), then per pixel the glow pulled towards grey
// by q = (1 - p[2][0]) 2 - 1, times the gain 6 (1 - 0.3 s) p[0][0], plus p[4][0] times the source;
// layer block 5, geometry block 6 (the local weight enters the light and the blend). Source and
// destination may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY without its two images, MP_ABORTED
// when the abort switch stopped it (destination untouched either way).
int MP_calcPixelLightPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// Source to edge image, edge image added into the glow, source and glow into the glow (the last
// walks the columns int_arg1, int_arg1 + int_arg2 ... of its rows).
void MP_TaskEdgeLight_LightPaint(TaskFuncParams tfp);
void MP_TaskAddGlow_LightPaint(TaskFuncParams tfp);
void MP_TaskLightBlend_LightPaint(TaskFuncParams tfp);
