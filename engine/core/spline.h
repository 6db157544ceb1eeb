#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The engine's shared curve table, filled by an effect's table tasks before its row tasks read it.
extern float MP_CurveLUT[65536];

// The six-point tone-curve spline (natural cubic). The first and last abscissae are always
// -0.01 and 1.01, so x1 and x6 are not read; y1 and y6 act as the values at the ends.
float MP_SplineEval(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                    float y3, float y4, float y5, float y6, int clamp);
// table[i] = the spline at i / 65535 clamped to 0..1, for start <= i < end.
void MP_SplineToLUT(int start, int end, float* table, float x1, float x2, float x3, float x4, float x5,
                    float x6, float y1, float y2, float y3, float y4, float y5, float y6);
// The same for a curve block of the record: x at block[0], [2] ... [10], y at block[1] ... [11].
void MP_CurveBlockToLUT(int start, int end, float* table, const float* block);
// Writes the segment coefficients into params->a, b, c, d and xp (entries 1..6 used).
void MP_SplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                           float y3, float y4, float y5, float y6, Params* params);

// Task record of MP_TaskMaskBlend (handed in TaskFuncParams::task_data).
struct MP_MaskBlendBlock
{
    int width = 0;
    int height = 0;
    std::uint16_t* image = nullptr;       // RGB48, changed in place
    const std::uint16_t* mask = nullptr;  // 16-bit per pixel
    const std::uint16_t* value = nullptr; // 16-bit per pixel, index into MP_CurveLUT
    int strength = 0;                     // 0..16384
    int geometryBlock = 0;
    Params* params = nullptr;
};

// Mixes the grey level mask * MP_CurveLUT[value] into the image by the strength (rows of a stripe),
// weighted by the geometry opacity when the record has geometry sets.
void MP_TaskMaskBlend(TaskFuncParams tfp);
