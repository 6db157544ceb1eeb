#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Variance de-noise: the image smoothing's pixels over a disc of radius
// max(1, trunc(p[0][0] x 50 x previewscalingfactor x unit_kernel_multiplier)) walked at every
// pixel, with the range power C = p[1][0] x 0.999 + 0.001; curve block 2, layer block 3, local
// adjustments of block 4. MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ABORTED.
int MP_calcPixelDeNoiseVariance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                Params* params);

// Iterative de-noise: the variance de-noise with radius p[0][0] and smoothing t = p[2][0] (curve
// block 3, no blend), then n = trunc(p[1][0] x 9 + 1) (1..10) min/max steps of falling amounts
// A (1 - j / n), A = 0.99 t, and always the finish with layer block 4 and the local adjustments
// of block 5. Source and destination may be one buffer.
int MP_calcPixelDeNoiseIterative(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params);

void MP_TaskDeNoiseVariance(TaskFuncParams tfp);
void MP_TaskDeNoiseVarianceFast(TaskFuncParams tfp);
// The min/max step with the context's amount from its source (work image A) into its work image.
void MP_TaskDeNoiseIterativeStep(TaskFuncParams tfp);
// The finish: the head's source and its effect image into the destination, local adjustments of block 5.
void MP_TaskLayerGeometryBlend5_DeNoiseIterative(TaskFuncParams tfp);
