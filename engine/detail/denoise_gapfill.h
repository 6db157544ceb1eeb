#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Gap-fill de-noise: where the largest luminance difference between a pixel and its 3 x 3
// neighbours lies inside a band (above min(t / 4, 0.02), below t), the pixel takes a mix of the
// neighbourhood's median and mean (mean share b). Upper threshold t = p[0][0]; passes
// trunc(p[1][0] x 9 + 0.1) + 1 (1 to 10), each on the previous one's result with the band and the
// mean share narrowed by (n - i) / n; b = p[2][0]; curve block 3, layer block 4, local adjustments
// of block 5, applied in a separate finish pass. Rows are clamped, columns wrap in panorama mode.
// Source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY (scratch buffer or second
// image missing; destination untouched) or MP_ABORTED.
int MP_calcPixelDeNoiseGapfill(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);

// One pass over [y_start, y_end): masked by the local adjustments or not, columns clamped or wrapped.
void MP_TaskDeNoiseGapfill(TaskFuncParams tfp);
void MP_TaskDeNoiseGapfillWrap(TaskFuncParams tfp);
void MP_TaskDeNoiseGapfillFast(TaskFuncParams tfp);
void MP_TaskDeNoiseGapfillFastWrap(TaskFuncParams tfp);
// The finish: source and last pass output by layer method, opacity and the local adjustments of
// block 5, into the destination.
void MP_TaskLayerGeometryBlend5_DeNoiseGapfill(TaskFuncParams tfp);
