#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Blur along circles about the picture's centre, as if the camera turned about its axis: each
// pixel becomes the mean of n = trunc(p[0][0] x 200 x preview scale) samples on an arc of its
// own circle, starting at the pixel and turning by p[1][0] (0.5 none, 0 and 1 opposite ways);
// layer block 2, geometry block 3. Works through the scratch buffer, so source and destination
// may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY without the scratch buffer and MP_ABORTED when the
// abort switch stopped it, both with the destination untouched.
int MP_calcPixelRadialBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The row task (generic only: every pixel goes through the blend).
void MP_TaskRadialBlur(TaskFuncParams tfp);
