#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Neon light: the parts of the picture whose colour points the way of the neon colour glow in it.
// A mask of how close each pixel's colour direction is to the neon colour's, blurred widely, adds
// the neon colour over the picture darkened by a power curve. Glow strength 5 p[0][0], glow
// radius p[1][0], darkening exponent 10 p[2][0]^2 + 1, neon colour p[3][2..4], layer block 4,
// geometry block 5. Source and destination may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY
// without the scratch block for the mask (destination untouched); MP_ABORTED.
int MP_calcPixelNeonLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// Mask rows: 32767 J^4 with J = max(0, 0.6 - E) / 0.6, E the largest channel difference of the
// pixel's and the neon colour's unit vectors; reads the context's source, writes its luminance
// plane.
void MP_TaskNeonLightMask(TaskFuncParams tfp);
