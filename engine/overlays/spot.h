#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// A coloured spotlight from slots 740..763 (8-bit RGB): the texture shaped by a power falloff
// (p[4]) onto a 1174 x 1174 canvas, turned there (p[2], 0.625 unturned), placed as a square of
// size p[1] at p[5] and added in the colour p[6][2..4] with strength p[3]; layer block 7,
// geometry block 8. MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of 8-bit RGB, one wider
// or taller than 1099 pixels (the canvas cannot hold it), no scratch block or no memory for the
// canvases or the turn; MP_ABORTED when the abort switch stopped it. The destination is written
// only at the end. Progress 0.4 after the placement, 0.9 after the light, 1.0 at the end.
int MP_calcPixelStructureSpot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// The largest texture side the spot canvas holds.
inline constexpr int MP_SPOT_MAX_TEXTURE = 1099;

// Falloff table: MP_IntLUT[i] = trunc(float((i / 65535)^e) x 65535), e the context's power.
void MP_TaskFillSpotFalloffLUT(TaskFuncParams tfp);
// The plain light task in 15-bit fixed point and the finishing task in floats (geometry block 8).
void MP_TaskSpotLightAdd(TaskFuncParams tfp);
void MP_TaskSpotLightFinish8(TaskFuncParams tfp);
