#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Chromatic aberration reduction: every pixel moves towards its own luminance grey by how much its
// colour differs from neighbours of similar luminance (kernel size trunc(30 p[0][0]) scaled, at
// least 1, at most 500; strength 20 p[1][0]). Layer block 2, local adjustments of block 3.
// MP_SUCCESS, MP_OUTOFMEMORY (no scratch block or panorama column table; the destination is
// untouched) or MP_ABORTED (the destination is untouched).
int MP_calcPixelChromaticAberration(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                    Params* params);

// Reciprocal table Q[d] = Q[-d] = 1 / (d / 65535 + 0.05), its own beside the white balance's.
void MP_TaskChromaticAberrationLUT(TaskFuncParams tfp);
void MP_TaskChromaticAberrationGeneric(TaskFuncParams tfp);
void MP_TaskChromaticAberrationFast(TaskFuncParams tfp);
