#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Turns the hue of six ranges (red, yellow, green, cyan, blue, magenta: sliders p[0..5][0], 0.5
// neutral, 0 and 1 half a turn) measured on the squared channels; layer block 6, geometry block 7.
// Pointwise, so source and destination may be one buffer. MP_SUCCESS, or MP_ABORTED when the
// abort switch stopped it.
int MP_calcPixelHueShift(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// Brightens (slider above 0.5) or darkens the colours of the same six ranges, saturated colours
// more than pale ones; blocks and results as the hue shift.
int MP_calcPixelHueExpose(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// The hue shift's four tables (powers 0.1, 0.6, 0.8 and the square root), entries [y_start, y_end).
void MP_TaskFillHueShiftLUTs(TaskFuncParams tfp);
// Row tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskHueShift(TaskFuncParams tfp);
void MP_TaskHueShiftFast(TaskFuncParams tfp);
void MP_TaskHueExpose(TaskFuncParams tfp);
void MP_TaskHueExposeFast(TaskFuncParams tfp);
