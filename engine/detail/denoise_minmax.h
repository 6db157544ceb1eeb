#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Min/max de-noise: every pixel scaled as a whole towards the mean luminance of its 3 x 3
// neighbourhood, fading out where the neighbourhood's luminance range is large. Strength p[0][0],
// curve block 1, layer block 2, local adjustments of block 3. Writes the destination directly;
// source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer for the
// luminance plane; destination untouched) or MP_ABORTED.
int MP_calcPixelDeNoiseMinMax(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);

// The luminance plane of what MP_calcPixelDeNoiseMinMax would write, without the image: each
// pixel's result weighed as MP_TaskLuminance16 weighs it, with the luminance weights of
// `weighting`. Same results and memory as the head, the destination replaced by the plane. A
// caller with a free block of width x height samples may give it as the pass's own plane in place
// of the shared scratch block.
int MP_DeNoiseMinMaxLuminance(int width, int height, const std::uint16_t* source, std::uint16_t* luminance,
                              Params* params, const Params* weighting, std::uint16_t* scratch = nullptr);

// MP_CurveLUT from block 1 and MP_WorkLUT[i] = 0.111111 / (i + 0.001) over [y_start, y_end).
void MP_TaskFillDeNoiseMinMaxLUTs(TaskFuncParams tfp);
void MP_TaskDeNoiseMinMax(TaskFuncParams tfp);
void MP_TaskDeNoiseMinMaxFast(TaskFuncParams tfp);

// The range gain (1 - a^4) 10 + 1 and the mix a^0.25 of the min/max step of amount a.
struct MP_MinMaxGains
{
    float gain;
    float mix;
};
MP_MinMaxGains MP_MinMaxStepGains(float a);

// The pixel factor of the min/max step on the 3 x 3 luminance window w: 1 for a black centre or a
// flat window, else 1 - mix + mix (c + q (1 - c)) with c = min(1, range x gain) and q the ratio of
// the window mean to the centre; then faded by the curve value v.
float MP_MinMaxStepFactor(const MP_Window3x3& w, MP_MinMaxGains g, float q, float v);
