#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Cube mosaic: a staggered grid of blocks of half size c = e + 1 + 2 s (cube size
// s = trunc(7 p[0][0] + 1), spacing e = trunc(8 p[2][0] + 0.05)), each filled with the cube sprite
// of band s - 1 of texture slot 3 (RGB48, 64 rows a band), coloured by the source mixed with the
// block's mean colour by p[1][0]; then mixed into the picture by the curve of block 3 at each
// pixel's brightness. Layer block 4, geometry block 5. MP_SUCCESS; MP_OUTOFMEMORY when slot 3 is
// empty, not RGB48 or smaller than the band and block it reads, or without the scratch block
// (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelCubify(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int sourceBpp, int destinationBpp, Params* params);

// The mix rows: with the blend step and fast (layer method 0, opacity 1, no local adjustments).
void MP_TaskCubifyMix(TaskFuncParams tfp);
void MP_TaskCubifyMixFast(TaskFuncParams tfp);
