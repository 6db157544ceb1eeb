#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The tone heads of the creative family. Each is pointwise (a pixel depends on itself and its
// place), so source and destination may be one buffer; each gives MP_SUCCESS, or MP_ABORTED when
// the abort switch stopped it.

// Colour solarisation: each pixel scaled so that its largest channel follows a triangle wave of
// k lum, k = 5 p[0][0] + 0.999; black and luminance 0 stay. Layer block 1, geometry block 2.
int MP_calcPixelColorSolarize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
void MP_TaskColorSolarizeFast(TaskFuncParams tfp);
void MP_TaskColorSolarizeGeneric(TaskFuncParams tfp);

// Under-water look: red, then green, then blue fade with the depth t = 0.2 y / height + p[0][0] by
// 14-bit weights per row. Layer block 1, geometry block 2.
int MP_calcPixelUnderWater(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
void MP_TaskUnderWater(TaskFuncParams tfp);
void MP_TaskUnderWaterFast(TaskFuncParams tfp);
// The red, green and blue weights (of 16384) of row y of a picture `height` rows high at depth s.
void MP_UnderWaterWeights(int y, int height, float s, int weights[3]);

// Border: a frame in the colour p[2][2..4], f = 0.32 p[1][0] + 0.001 of the longer side thick on
// every side, its inner edge hard for p[0][0] = 0 or softened with the exponent
// u = 0.25 p[0][0] + 0.1 (rounded inner corners). Layer block 3, geometry block 4.
int MP_calcPixelBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int sourceBpp, int destinationBpp, Params* params);
// The shared power table: (i / 65535)^u for the entries [y_start, y_end), u the context's power.
void MP_TaskFillPowerLUT_Border(TaskFuncParams tfp);
void MP_TaskBorderFast(TaskFuncParams tfp);
void MP_TaskBorderGeneric(TaskFuncParams tfp);
