#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Non-local-means de-noise: every pixel becomes the mean of the pixels of a diamond search
// window around it, each weighted by exp(-d^2 / h^2) where d is how much the diamond patch around
// it differs from the patch around the pixel. The luminance members compare luminance and average
// the colour; the RGB members compare and average each channel on its own. Block 0 holds the
// strength (h = 0.09 p^2 for luminance, 0.27 p^2 per channel, at full preview scale), block 1 the
// quality (patch and search radius). A curve over the luminance mixes the result with the pixel;
// layer method, opacity and local adjustments finish it. Rows are written straight into the
// destination from a float copy of the source, so source and destination may be one buffer.
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the float copy or the distance tables cannot be had
// (the destination untouched); MP_ABORTED when the abort switch stopped the run (rows of the
// rounds done before may be written).

// Luminance members: curve block 2, layer block 3, local adjustments of block 4; LumHD with
// patch radius 1 or 2 and search radius 1..10 by quality, LumUHD 2 and 11..20, LumU2HD 2 and the
// quality 1..50 itself. LumIterHD is LumHD with patch radius 1 and every block from 2 on moved up
// by one (block 2 is the look run's pass count).
int MP_calcPixelDeNoiseLumHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelDeNoiseLumU2HD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params);

// Per-channel members: curve block 2, layer block 3, local adjustments of block 4; the quality
// tables as the luminance members', except that the row task searches at most 20 pixels far.
int MP_calcPixelDeNoiseHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelDeNoiseUHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelDeNoiseU2HD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourcePixelBytes, int pixelBytes, Params* params);

// The record of the family, shared by the de-noise and the sharpen heads built on it.
struct MP_NLMContext : MP_TaskContext
{
    float patchShape = 1.0f; // a of the patch weights exp(-(dx^2 + dy^2) / a^2)
    float h = 0.000001f;     // filter strength
    int curveBlock = 2;
    int patchRadius = 1;                 // K
    int searchRadius = 1;                // L
    float* floatImage = nullptr;         // RGBL (4 floats) or RGB (3 floats) per pixel
    const std::uint16_t* mask = nullptr; // Grey16 weight of the mask mix
    float mixFactor = 1.0f;
    // One distance table of (2L + 1)^2 entries per stripe of a round, in stripe order.
    std::int32_t* distanceTables = nullptr;
};

// The luminance machinery with its radii given: the float copy, the tables, the rounds of row
// tasks of patch radius K (1..3; other values start no rows) and search radius L (0..100), rounds
// N0, or N0 * max(1, L / 8) with `moreRoundsForLargeWindows`. Writes `work`, which may be the
// source. The four luminance heads and the masked head run it.
struct MP_NLMLumSetup
{
    int patchRadius;
    int searchRadius;
    int curveBlock;
    int layerBlock;
    int geometryBlock;
    bool moreRoundsForLargeWindows;
    bool sharpen = false;            // the sharpening finish (patch radius 1 or 2 only)
    MP_TaskFunc table = nullptr;     // the table task; MP_TaskFillHDLumWeightLUT when none
};
int MP_DeNoiseLumNLM(int width, int height, const std::uint16_t* source, std::uint16_t* work, Params* params,
                     const MP_NLMLumSetup& setup);

// Table tasks over [y_start, y_end): MP_WorkLUT[i] = exp(-(i / 65535)^2 / h^2) from the context's h,
// and MP_CurveLUT from curve block 2 (...HDWeightLUT) or the context's curve block (...HDLum...).
void MP_TaskFillHDWeightLUT(TaskFuncParams tfp);
void MP_TaskFillHDLumWeightLUT(TaskFuncParams tfp);
// The same with the curve of block 7, for the masked heads.
void MP_TaskFillMaskHDWeightLUT(TaskFuncParams tfp);

// Rows [y_start, y_end) of the context's source into its float image: R, G, B as sample / 65535
// (and L = lumr R + lumg G + lumb B for ...RGBL).
void MP_TaskRGB48ToFloatRGBL(TaskFuncParams tfp);
void MP_TaskRGB48ToFloat(TaskFuncParams tfp);

// Luminance row tasks: rows [y_start, y_end), columns x_start, x_start + S, ... below x_end with
// S in int_arg2; the patch of radius 1 (5 points), 2 (13) or 3 (21, the diamond without its tips).
void MP_TaskNLMDeNoiseLumK1(TaskFuncParams tfp);
void MP_TaskNLMDeNoiseLumK2(TaskFuncParams tfp);
void MP_TaskNLMDeNoiseLumK3(TaskFuncParams tfp);
void MP_TaskNLMDeNoiseLumK1Fast(TaskFuncParams tfp);
void MP_TaskNLMDeNoiseLumK2Fast(TaskFuncParams tfp);
void MP_TaskNLMDeNoiseLumK3Fast(TaskFuncParams tfp);

// Per-channel row tasks over rows [y_start, y_end), every column.
void MP_TaskNLMDeNoiseRGB(TaskFuncParams tfp);
void MP_TaskNLMDeNoiseRGBFast(TaskFuncParams tfp);

// The sharpening row tasks: the same estimate, finished as c0 + A (c0 - estimate) mixed with the
// pixel by the curve and held to 0..1 in both variants; A = 1.2 for luminance, 1 per channel.
void MP_TaskNLMSharpenLumK1(TaskFuncParams tfp);
void MP_TaskNLMSharpenLumK2(TaskFuncParams tfp);
void MP_TaskNLMSharpenLumK1Fast(TaskFuncParams tfp);
void MP_TaskNLMSharpenLumK2Fast(TaskFuncParams tfp);
void MP_TaskNLMSharpenRGB(TaskFuncParams tfp);
void MP_TaskNLMSharpenRGBFast(TaskFuncParams tfp);

// The per-channel machinery with the sharpening finish: the HD quality table, h = 0.27 p^2.
int MP_NLMSharpenRGB(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     Params* params);

// The quality of slider block 1 and the radii K, L of a member (0 HD, 1 UHD, 2 U2HD) at it.
int MP_NLMQualityRadii(const Params* params, int member, int* K, int* L);

// Rows [y_start, y_end): the context's effect image blended into its source by the mask plane,
// w = (trunc(mixFactor * 256) * m) >> 10, out = s + (((e - s) * w) >> 14) held to 0..65535, into
// the work image.
void MP_TaskMaskWeightedMix(TaskFuncParams tfp);
