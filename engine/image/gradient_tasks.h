#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

// The edge-strength tasks shared by the polygon mosaic and the gradient sharpening heads.

// Their per-call block: `source` (RGB48), `radius` r, `power` (the power table's exponent), the
// float luminance image and the Grey16 edge-strength image in `luminance`.
struct MP_GradientContext : MP_TaskContext
{
    float* plane = nullptr; // float luminance, width x height
};

// Entries [y_start, y_end) of the shared power table: MP_TaskFillPowerLUT under the name the
// polygon mosaic and the gradient heads run it by.
void MP_TaskFillPowerLUT_Polygonize(TaskFuncParams tfp);
// The float luminance ((trunc(lumr 16384) R + trunc(lumg 16384) G + trunc(lumb 16384) B) >> 14)
// / 65535 of rows [y_start, y_end) into `plane`.
void MP_TaskLuminanceFloat_Gradient(TaskFuncParams tfp);
// Edge strength of rows [y_start, y_end) into `luminance`: the luminance differences centre -
// neighbour over the disc rows of the record (`lx`, half-widths held to r, cut at the image
// edges), weighted by the signed distance table along x and along y, each sum times 5 over its
// sum of absolute weights; |gx| + |gy| held to 1 goes through the shared power table, times
// 65535. The centre luminance is taken from the plane too, so a flat area has no slope even where
// the disc is cut; the distance tables must hold r (MP_FillDistanceWeights).
void MP_TaskGradientStrength(TaskFuncParams tfp);
// The same with 65535 (1 - table value): strong where the picture is flat.
void MP_TaskGradientStrengthInverted(TaskFuncParams tfp);
