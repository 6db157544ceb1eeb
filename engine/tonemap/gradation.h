#pragma once

#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>

struct Params;

// Tone curve through six points (block 0: x at even, y at odd positions; the first and last x
// are fixed at -0.01 and 1.01) applied to each pixel's luminance as a gain on all three channels.
// Layer block 1, local adjustments of block 2. Source and destination may be one buffer.
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ABORTED.
int MP_calcPixelGradationLagrange(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);
// The same with the twelve curve values entered on a square-root scale (squared before use, on a
// private copy: the caller's record is left as it was).
int MP_calcPixelLogGradationLagrange(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                     Params* params);

// Gain-table task: entries [y_start, y_end) of the float table in task_data from block 0 of the
// record: curve(i / 65535) / (i / 65535), entry 0 holding 0.
void MP_TaskFillGradationLUT(TaskFuncParams tfp);

// The fast rows of the gradation curve over `pixels` pixels: each scaled by the gain table entry
// of its luminance (the record's weights), as the head does without layer, local adjustments and
// pre-filter. Source and destination may be one buffer. `streamed` writes the result past the caches
// where the CPU's wide kernel runs (the same bytes; for results far larger than the caches).
void MP_ApplyGradationGain(const std::uint16_t* source, std::uint16_t* destination, std::size_t pixels,
                           const float* gain, const Params* params, bool streamed = false);
