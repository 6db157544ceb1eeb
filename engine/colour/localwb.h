#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Local white balance: pulls every pixel against the cast of its neighbourhood, the mean colour
// weighted by distance and by luminance likeness. Radius p[0][0] (up to 500 pixels), strength
// p[1][0]; layer block 2, local adjustments of block 3. MP_SUCCESS, MP_OUTOFMEMORY (no scratch
// block, luminance plane or panorama column table; the destination is untouched) or MP_ABORTED
// (the destination is untouched).
int MP_calcPixelLocalWhitebalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int sourceBpp, int destinationBpp, Params* params);

// Shared float table: (i / 65535)^2; reciprocal table Q[d] = Q[-d] = 1 / (d / 65535 + 0.001).
void MP_TaskLocalWhitebalanceLUT(TaskFuncParams tfp);
void MP_TaskLocalWhitebalanceGeneric(TaskFuncParams tfp);
void MP_TaskLocalWhitebalanceFast(TaskFuncParams tfp);
