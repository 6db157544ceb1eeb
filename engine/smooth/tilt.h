#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The tilt heads grade the picture by each pixel's distance from the line through two points in
// normalised picture coordinates.
//
// Blur growing with the distance (radius p[0][0], sharpness of the ramp p[1][0]) and a colour
// curve keeping each pixel's channel sum (exponent p[2][0]); line p[3][0..3], layer block 4,
// geometry block 5; reads the engine's disc rows. Works through the scratch buffer, so source and
// destination may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY without the scratch buffer and
// MP_ABORTED when the abort switch stopped it, both with the destination untouched.
int MP_calcPixelTiltShift(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// The colours replaced with the distance by a tint (p[3][2..4]) that follows the luminance: ramp
// p[0][0], luminance keeping p[1][0], line p[2][0..3]; layer block 4, geometry block 5. Pointwise.
int MP_calcPixelTiltColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// A gamma (p[0][0], 0.5 neutral) growing with the distance by the falloff exponent p[1][0]; line
// p[2][0..3], layer block 3, geometry block 4. Pointwise.
int MP_calcPixelTiltGamma(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// The tilt-shift's blur weight table: the shared curve table as (i / 65535)^sharpness.
void MP_TaskFillTiltWeightLUT(TaskFuncParams tfp);
// The tilt gamma's integer table for the fast rows.
void MP_TaskFillTiltGammaLUT(TaskFuncParams tfp);
// Row tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskTiltShift(TaskFuncParams tfp);
void MP_TaskTiltShiftFast(TaskFuncParams tfp);
void MP_TaskTiltColor(TaskFuncParams tfp);
void MP_TaskTiltColorFast(TaskFuncParams tfp);
void MP_TaskTiltGamma(TaskFuncParams tfp);
void MP_TaskTiltGammaFast(TaskFuncParams tfp);
