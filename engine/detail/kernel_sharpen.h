#pragma once

#include "engine/core/task.h"

#include <cstdint>
#include <vector>

struct Params;

// Kernel sharpeners: heads whose sharpening kernel is measured from the picture itself.
//
// MP_calcPixelKernelSharpen works over a list of scales from a large radius down to 1. Per scale
// it measures on a sparse grid how similar the luminance (or its detail map) is to itself under
// every offset of the window, shapes that into integer weights and scales each pixel by the gain
// of its luminance against the weighted mean around it. Blocks: p[0] radius, p[1] kernel mix and
// shape, p[2] amount, p[3] scale ratio, p[4] coverage, p[5] protection, p[6] gain mix, p[7] layer,
// p[8] local adjustments. The RGB member runs the same per channel. Every scale works on the
// picture the previous one left in the destination, for one buffer and for two alike.
//
// MP_calcPixelGradientSharpen: an unsharp mask whose neighbourhood follows the blurred luminance
// gradient. p[0] radius, p[1] amount, p[2] blur size, p[3] protection, p[4] detail weighting,
// p[5] colour preservation, p[6] layer, p[7] local adjustments.
//
// MP_calcPixelLocalKernelSharpen: per pixel and channel a kernel of patch similarities. p[0]
// radius, p[1] amount, p[2] protection, p[3] gain mix, p[4] layer, p[5] local adjustments.
//
// MP_SUCCESS; MP_OUTOFMEMORY with the destination untouched (also for a null image); MP_ABORTED
// when the abort switch stopped the run (the kernel heads leave the scales already run).
int MP_calcPixelKernelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelKernelRGBSharpen(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params);
int MP_calcPixelGradientSharpen(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                Params* params);
int MP_calcPixelLocalKernelSharpen(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                   Params* params);

// The radii of the scale list before the cut to the image: from R0 = 49 p0 psf + 1 (held to
// 1..50) on, r = trunc(f), f = f q with q = 0.6 p3 + 0.2 (held below 1), until f falls below 1.4.
std::vector<int> MP_KernelSharpenScales(float p0, float previewScaling, float p3);

// The factor K a kernel pass scales a pixel of plane value L0 by, from the kernel sums S and W,
// the gain share g, amount a and protection c: the gain F = (1 - g) + g (1 - a (S / (W (L0 + 1)) - 1)),
// held back by P = (1 - c) + c J^16 with J = 1 - |L0 / 65535 (F - 1)| (at least 0); K >= 0.
float MP_KernelSharpenFactor(float S, float W, int L0, float g, float a, float c);

// The window radius of the local kernel head: trunc(psf 49 p0 + 1.05) held to 1..50.
int MP_LocalKernelSharpenRadius(float p0, float previewScaling);

// Tasks of the family (the family's own context in TaskFuncParams::task_data).
// Float-kernel rows dy = y_start .. y_end (both included, signed offsets).
void MP_TaskCalcSharpenKernel(TaskFuncParams tfp);
// Pass rows [y_start, y_end): stripe int_arg1 of int_arg2 takes columns (generic) or 8-column
// blocks (fast) interleaved.
void MP_TaskKernelSharpen(TaskFuncParams tfp);
void MP_TaskKernelSharpenFast(TaskFuncParams tfp);
void MP_TaskKernelRGBSharpen(TaskFuncParams tfp);
void MP_TaskKernelRGBSharpenFast(TaskFuncParams tfp);
void MP_TaskLocalKernelSharpen(TaskFuncParams tfp);
// Sample `channel` of the context's source for rows [y_start, y_end) into its luminance plane.
void MP_TaskExtractChannel16(TaskFuncParams tfp);
// MP_SqrtMixLUT[i] = (1 - x) + x sqrt(i / 65535) for i in [y_start, y_end).
void MP_TaskFillSqrtMixLUT(TaskFuncParams tfp);
// Layer method, opacity and local adjustments of the destination against the source copy.
void MP_TaskKernelSharpenFinish(TaskFuncParams tfp);
// Gradient sharpening rows [y_start, y_end) into the work image.
void MP_TaskGradientSharpen(TaskFuncParams tfp);
void MP_TaskGradientSharpenFast(TaskFuncParams tfp);
