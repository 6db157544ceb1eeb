#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Local contrast: each pixel's luminance is pushed away from an edge-preserving mean of its
// neighbourhood and its colour scaled by the new over the old luminance. The luminances come from
// a copy cleaned by the min/max de-noise, and a detail mask of them keeps flat areas as they are.
//
// Blocks: p[0] radius (r0 = trunc(p[0][0] 500 previewscalingfactor unit_kernel_multiplier),
// held to 500), p[1] strength (0.25 is none), p[2] curve over the centre luminance, p[3] layer,
// p[4] local adjustments. Writes the destination directly; source and destination may be one
// buffer. The de-noised copy exists only while the pre-filter flags are set (the pre-filter reads
// it); otherwise the de-noise pass writes its luminances straight into the plane. MP_SUCCESS;
// MP_OUTOFMEMORY when the mask, the de-noised copy or the luminance plane cannot be had or the
// de-noise pass runs out of memory (destination untouched); MP_ABORTED.
// Leaves the progress context's start raised by half its span and the span halved.
int MP_calcPixelLocalContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);

// The same effect with a mask the user shapes: p[2] detail power, p[3] mask blur, p[4] mask
// brightness, p[5] inversion (from 0.6), p[6] overlay amount of the mask as grey, p[7] curve,
// p[8] layer, p[9] local adjustments. Results as above.
int MP_calcPixelMaskLocalContrast(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                  Params* params);

// The effect on the caller's buffers, without progress reports: mask (Grey16), weights (RGB48-
// sized pre-filter image, or null for none) and denoised (RGB48), each width x height. Only the
// luminance plane is allocated. MP_OUTOFMEMORY without doing anything when mask or denoised is
// null, or when the plane cannot be had; otherwise as the head.
int MP_LocalContrastIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourcePixelBytes, int pixelBytes, Params* params, std::uint16_t* mask,
                         std::uint16_t* weights, std::uint16_t* denoised);

// s of the strength slider p: 1.5 ((p - 0.25) / 0.75)^0.75 times 5 above 0.25, (p - 0.25) 5 below.
float MP_LocalContrastStrength(float p);

// The radius and step of a run: r0 from the slider held to 0..500, the step of the record's
// loopstep and cpu_loopstep_mulitplier for r0, and r = r0 lowered to a multiple of the step
// (at least 1).
struct MP_LocalContrastRadius
{
    int r0;
    int loopstep;
    int r;
};
MP_LocalContrastRadius MP_LocalContrastRadiusOf(const Params* params);

// Row tasks (MP_TaskContext of the run): generic with the geometry of block 4 (9 for the masked
// head), and fast. Each wraps columns while the panorama switch is on.
void MP_TaskLocalContrast(TaskFuncParams tfp);
void MP_TaskMaskLocalContrast(TaskFuncParams tfp);
void MP_TaskLocalContrastFast(TaskFuncParams tfp);

// Table slices [y_start, y_end) of 0..65536: MP_CurveLUT from block 2 (7 for the masked head),
// MP_ContrastShapeLUT[u] = q^(1 + 4q) with q = u / 65535, and MP_RangeWeightLUT[+-i] =
// 1 / (i / 65535 + 0.01).
void MP_TaskFillLocalContrastLUTs(TaskFuncParams tfp);
void MP_TaskFillMaskLocalContrastLUTs(TaskFuncParams tfp);

// The Grey16 luminance of the context's source into its luminance plane for rows
// [y_start, y_end): (w0 R + w1 G + w2 B) >> 15 with the channel weights of the context's weight
// image while the pre-filter flags are above 0, else the record's 14-bit luminance weights.
void MP_TaskAdaptiveLuminance16_LocalContrast(TaskFuncParams tfp);
