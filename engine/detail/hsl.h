#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// HSV shifts of hue, saturation and value (p[0][0], p[1][0], p[2][0], 0.5 neutral each; the hue
// by up to 180 degrees either way), weighted per luminance by the curve of block 3; layer block 4,
// local adjustments of block 5. Grey pixels come back with green and blue 0.001 below red (the
// conversion gives grey a small saturation). Source and destination may be one buffer.
// MP_SUCCESS, or MP_ABORTED.
int MP_calcPixelHSL(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                    int sourcePixelBytes, int pixelBytes, Params* params);

// The same shifts for colours near the reference colour p[4][2..4] only: each pixel's share falls
// off with its hue distance from the reference (none beyond (1 - tau) x 360 degrees, tau =
// pow(p[3][0], 0.1) x 0.4 + 0.55) and its differences in saturation and value. Layer block 5,
// local adjustments of block 6. Results as above.
int MP_calcPixelAdjustHSL(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourcePixelBytes, int pixelBytes, Params* params);

// Row tasks over [y_start, y_end): generic (layer method, opacity, local adjustments) and fast.
void MP_TaskHSL(TaskFuncParams tfp);
void MP_TaskHSLFast(TaskFuncParams tfp);
void MP_TaskAdjustHSL(TaskFuncParams tfp);
void MP_TaskAdjustHSLFast(TaskFuncParams tfp);
