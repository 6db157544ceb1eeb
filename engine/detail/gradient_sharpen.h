#pragma once

// Local contrast steered by the luminance gradient. GradientHDSharpen measures how strongly the
// luminance changes over a disc around each pixel (an edge mask), runs local contrast at its
// highest strength and blends that in by the mask: edges sharper, flat areas as they are.
// GradientSoften uses the inverted mask and local contrast at its lowest strength: flat areas
// smoother, edges as they are.
//
// Blocks: p[0] disc radius R = trunc(p[0][0] x 50 x previewscalingfactor x unit_kernel_multiplier)
// (1..500), p[1] mask sensitivity, p[2] blend strength, p[4] the masking curve handed to local
// contrast, p[5] layer, p[6] local adjustments; p[3] is not read. The disc rows come from the
// record's `lx` when the caller prepared them for R, else from a disc of R the head builds for
// itself. Local contrast runs on the caller's record, changed for the call and restored whole
// afterwards (blocks, `lx` and all).
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had or local contrast runs out of
// memory (destination untouched, record as it was); MP_ABORTED. Source and destination may be
// one buffer.

#include "engine/core/task.h"

#include <cstdint>

struct Params;

int MP_calcPixelGradientHDSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelGradientSoften(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);

// The disc radius R of a record, held to 1..500.
int MP_GradientDiscRadius(const Params* params);

// Blend rows (MP_GradientContext of the run: `luminance` the mask, `effect` the local-contrast
// image, amount[0] the strength): generic (layer block 5, local adjustments of block 6) and fast.
void MP_TaskGradientBlend(TaskFuncParams tfp);
void MP_TaskGradientBlendFast(TaskFuncParams tfp);
