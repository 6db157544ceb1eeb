#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// The lit relief of the wax painting and the plastic foil: the luminance is read as a height
// field, its slope within the disc rows of the record (`lx`) turned into a surface normal and lit
// from (p[2][0] - 0.5, p[2][1] - 0.5, 0.1). Radius r = trunc(p[0][0] 50 previewscalingfactor
// unit_kernel_multiplier), held to 1..500 (the weight tables and the disc rows end there); light
// exponent e = 2 p[1][0] + 0.001; layer block 3, geometry block 4. A row half-width is held to
// the radius and, in panorama mode, to the width. MP_SUCCESS; MP_OUTOFMEMORY (destination
// untouched) without the scratch block or the panorama column table; MP_ABORTED when the abort
// switch stopped the run. Source and destination may be one buffer.

// Every pixel multiplied by (e / 2 + 1) |cos|^e of the angle between normal and light, at most
// 65535. Region, brush and polygon painting call it directly with their own record.
int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
// Every channel raised to the gloss (e / 2 + 1) |cos|^e where that is brighter.
int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// The per-call block of both heads.
struct MP_ReliefContext : MP_TaskContext
{
    const int* wrap = nullptr; // panorama column table (MP_WrapColumns), or null
    float* relief = nullptr;   // the float luminance image, width x height
    float light[3] = {};
    float exponent = 1.0f;
};

// The weight tables of offsets -r..r (r held to 1..500), entry d + 500:
// MP_DistanceWeightTable w(d) = sign(d) r / (|d| + 1), MP_AbsDistanceWeightTable |w(d)|.
void MP_FillDistanceWeights(int r);

// The float luminance image of an MP_ReliefContext for rows [y_start, y_end).
void MP_TaskWaxLuminance(TaskFuncParams tfp);
// The row tasks: fast (layer method 0, opacity 1, no local adjustments) and with the blend step.
void MP_TaskWaxPaintFast(TaskFuncParams tfp);
void MP_TaskWaxPaintBlend(TaskFuncParams tfp);
void MP_TaskPlasticsFast(TaskFuncParams tfp);
void MP_TaskPlasticsGeneric(TaskFuncParams tfp);
