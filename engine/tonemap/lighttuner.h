#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Relights the image as if its luminance were a relief: per pixel two Gaussian-weighted mean
// differences over the disc rows of radius ks = trunc(p[0][0] * 50 * previewscalingfactor *
// unit_kernel_multiplier) (1..499) form a normal, and (1 + E / 2) |cos|^E of its angle to the light
// (p[2][0], p[2][1]; E = 2 p[1][0] + 0.001) scales the colour. Layer block 3, local adjustments of
// block 4. MP_SUCCESS, MP_OUTOFMEMORY without the luminance plane (or the panorama column table),
// or MP_ABORTED.
int MP_calcPixelLightTuner(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The largest radius the weight tables (offsets -500..499) hold.
constexpr int MP_LIGHTTUNER_MAX_RADIUS = 499;

void MP_TaskLuminanceFloat_LightTuner(TaskFuncParams tfp);
void MP_TaskLightTuner(TaskFuncParams tfp);
void MP_TaskLightTunerFast(TaskFuncParams tfp);
