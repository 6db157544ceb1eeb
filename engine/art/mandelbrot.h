#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Renders the Mandelbrot set over the picture (sliders in blocks 0 to 4, layer block 5,
// geometry block 6). RGB48 images; source and destination may be one buffer. MP_SUCCESS, or
// MP_ABORTED when the abort switch stopped it (rows not reached keep what they held).
int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The row tasks: generic (layer method, opacity, local adjustments of block 6) and fast.
void MP_TaskMandelbrot(TaskFuncParams tfp);
void MP_TaskMandelbrotFast(TaskFuncParams tfp);
