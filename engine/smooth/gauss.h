#pragma once

// Soft focus and aura over one blurred copy of the picture (the multi-pass box blur, several
// passes of a box approximating a Gaussian).
//
// Blur size of both: trunc(float(p[0][0]^1.3) x min(width, height) x 0.48), the products in
// extended precision; each pass blurs with size / passes (at most width - 1, below 1 none).
//
// GaussSmooth: p[0] size, p[1] layer, p[2] local adjustments; the blurred copy replaces the
// picture through the blend.
// GaussAura: p[0] size, p[1] intensity a (0..2), p[2] darkening (exponent p[2][0] x 3 + 1),
// p[3] layer, p[4] local adjustments. The blurred copy is screened over the darkened picture,
// the result taken a of the way there from the darkened picture, and finally stretched between
// its own black and white points. It rewrites the record for that stretch and leaves it so:
// every block 0, p[0] = (0, 100, ...), p[1] = the former p[4]; lummin and lummax the result's range.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the blurred copy (or the blur's own buffer) cannot be
// had, the destination untouched; MP_ABORTED when the abort switch stopped the run. Source and
// destination may be one buffer.

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The blur size of the record's p[0][0] for a picture of this size.
int MP_GaussBlurSize(float slider, int width, int height);

int MP_calcPixelGaussSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelGaussAura(int passes, int width, int height, const std::uint16_t* source,
                          std::uint16_t* destination, int sourcePixelBytes, int pixelBytes, Params* params);
// The aura on the caller's blurred image and blur temporary (each width x height RGB48):
// allocates nothing; MP_OUTOFMEMORY without doing anything when either is null.
int MP_GaussAuraBuffered(int passes, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int sourcePixelBytes, int pixelBytes, Params* params,
                         std::uint16_t* blurred, void* temporary);
// The same, under the name the iterative tone mapping calls it by.
int MP_GaussAuraIter(int passes, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int sourcePixelBytes, int pixelBytes, Params* params, std::uint16_t* blurred,
                     void* temporary);

// Row tasks (MP_TaskContext of the run; `effect` the blurred copy, amount[0] the intensity).
void MP_TaskGaussSmoothFinish(TaskFuncParams tfp);
void MP_TaskGaussSmoothCopy(TaskFuncParams tfp);
void MP_TaskGaussAura(TaskFuncParams tfp);
void MP_TaskGaussAuraFast(TaskFuncParams tfp);
