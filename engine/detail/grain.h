#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The grain heads. All write the destination directly (source and destination may be one
// buffer), run on the CPU only and seed the engine generator with 0x12345678 (plus one reseeding
// step per video frame), so a run repeats. Results: MP_SUCCESS, MP_OUTOFMEMORY when a plane, the
// scratch buffer or the grain texture is missing (destination untouched), MP_ABORTED.

// Film grain: a hashed white-noise plane blurred to the grain size, added to R, G and B alike.
// Amount p[0][0], size p[1][0], curve block 2, layer block 3, local adjustments of block 4.
int MP_calcPixelAddGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourcePixelBytes, int pixelBytes, Params* params);

// Fractal grain: octaves of uniform noise, coarse to fine, enlarged and summed. Amount p[0][0],
// variation p[1][0], octaves p[2][0], curve block 3, layer block 4, local adjustments of block 5.
int MP_calcPixelFractalGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelFractalHSVGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelFractalHSLGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                int sourcePixelBytes, int pixelBytes, Params* params);

// Analog grain: seven layers of stretched copies of a grain texture (slots 900..917 by p[0][0]).
// Amount p[1][0], size p[2][0], variation p[3][0], curve block 4, channel weights in p[5][2..4]
// (red, green, blue; the values a colour control writes), layer block 6, local adjustments of
// block 7. The layers live in the engine scratch buffer.
int MP_calcPixelAnalogGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelAnalogHSVGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelAnalogHSLGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);

// Table tasks: MP_WorkLUT from the head's curve block and MP_IntLUT = trunc(MP_WorkLUT x 16384).
void MP_TaskFillAddGrainLUTs(TaskFuncParams tfp);
void MP_TaskFillFractalGrainLUTs(TaskFuncParams tfp);
void MP_TaskFillAnalogGrainLUTs(TaskFuncParams tfp);

// The film grain's noise of pixel (x, y) for amplitude A and seed: a value in -A .. A - 1 that
// depends on the position and the seed only.
int MP_AddGrainNoise(int x, int y, int amplitude, std::uint32_t seed);
