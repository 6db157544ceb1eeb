#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Image bloom: every pixel gets the mean luminance of its disc, shaped by its own colour, tinted
// with the complement of a colour temperature, squared and mixed into the picture. Radius p[0][0]
// (factor 500), strength p[1][0] (A = p[1][0] / 2), temperature p[2][0] (1,000 .. 16,500 K), curve
// block 3, layer block 4, geometry block 5. The disc rows of the record must be filled. MP_SUCCESS;
// MP_OUTOFMEMORY (destination untouched) without the scratch block, the pre-filter weight image or
// the panorama table; MP_ABORTED when the abort switch stopped the run. Source and destination
// may be one buffer.
int MP_calcPixelImageBloom(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The luminance image of an MP_TaskContext (width, source, weights, luminance) for rows
// [y_start, y_end): with the pre-filter flags at 0 or below the 14-bit weighted luminance of
// MP_TaskLuminance16, above 0 (R wR + G wG + B wB) >> 15 with the pixel's own pre-filter weights,
// so that its dominant channels count more. The local contrast heads' task under the name of the
// bloom and the kernel sharpeners.
void MP_TaskAdaptiveLuminance16_ImageBloom(TaskFuncParams tfp);

// The tint gains g_c = 1 + (tR + tG + tB) x 0.33333 - t_c of the temperature colour of the
// slider (T = slider x 15500 + 1000 kelvin).
void MP_ImageBloomTint(float slider, float gains[3]);

// The pixel tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskImageBloom(TaskFuncParams tfp);
void MP_TaskImageBloomFast(TaskFuncParams tfp);
