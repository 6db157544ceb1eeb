#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Lateral chromatic aberration: each colour channel scaled radially about a centre by its own
// small factor (green p[0][0], blue p[1][0], red p[2][0], 0.5 neutral); centre p[4][0..1] as
// fractions of the size, layer block 5, geometry block 6. Samples that fall outside the picture
// give 0 in their channel. Works through the scratch buffer, so source and destination may be
// one buffer. MP_SUCCESS; MP_OUTOFMEMORY without the scratch buffer and MP_ABORTED when the abort
// switch stopped it, both with the destination untouched.
int MP_calcPixelChromaticZoom(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// Row tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskChromaticZoom(TaskFuncParams tfp);
void MP_TaskChromaticZoomFast(TaskFuncParams tfp);
