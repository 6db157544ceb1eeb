#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// One six-point curve per channel (blocks 0, 1, 2 in the layout of the gradation curve), each
// indexed by the pixel's luminance (record weights) and applied as a gain to its own channel.
// Layer block 3, local adjustments of block 4. Source and destination may be one buffer.
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ABORTED.
int MP_calcPixelColorGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
// The same with the 36 curve values entered on a square-root scale (squared on a private copy:
// the caller's record is left as it was).
int MP_calcPixelLogColorGradation(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);
// Luminance bands: a natural spline through (0, 0), (k / 9, p[k-1][0]) for k = 1..8 and (1, 1)
// applied as a gain. Layer block 8, local adjustments of block 9.
int MP_calcPixelAdjustLuminance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);

// Table task: entries [y_start, y_end) of the three gain tables (red, green, blue one after the
// other in task_data) from blocks 0, 1, 2 of the record.
void MP_TaskFillColorGradationLUTs(TaskFuncParams tfp);
