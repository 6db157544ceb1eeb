#pragma once

// Creative heads that pick or weigh the neighbours of a pixel by rank or comparison: the adaptive
// black-and-white threshold, the disc-majority oil painting and the pointillist dots. All take
// (width, height, source, destination, bpp, bpp, Params*) and return MP_SUCCESS, MP_OUTOFMEMORY
// (destination untouched) or MP_ABORTED (the abort switch stopped the run); source and destination
// may be one buffer.

#include "engine/colour/neighbourhood.h"
#include "engine/core/params.h"
#include "engine/core/task.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

// The disc of a head sampled every step-th row and column, with the half-widths of the record's
// disc rows (`lx`) as the runner filled them. Outside panorama mode the first row and column are
// raised by whole steps into the picture; in panorama mode (`wrap` the column table) the rows start
// at the top row when the disc reaches above it and every column wraps around the width.
inline MP_Neighbourhood MP_RankDisc(int width, int height, MP_SmoothKernel kernel, const int* wrap,
                                    const Params* params)
{
    MP_Neighbourhood n;
    n.width = width;
    n.height = height;
    n.radius = kernel.radius;
    n.step = kernel.step;
    n.wrap = wrap;
    n.alignRows = false;
    n.params = params;
    n.halfLimit = MP_MAX_KERNEL_HEIGHT + 1;
    n.wrapModulo = true;
    return n;
}

// The per-call block of the rank heads.
struct MP_RankContext : MP_TaskContext
{
    MP_Neighbourhood disc;
    std::uint16_t* cells = nullptr; // BlackWhite: 8-bit luminance, one 16-bit cell per pixel
    float percentile = 0.0f;        // BlackWhite: q
};

// Black and white by the percentile of the 8-bit luminance in a disc: radius p[0][0] (factor 500),
// percentile p[1][0], curve block 2 (how strongly each tone turns), layer block 3, geometry block 4.
int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
// ((wR R + wG G + wB B) >> 14) >> 8 into the context's cells.
void MP_TaskLuminance8_BlackWhite(TaskFuncParams tfp);
void MP_TaskBlackWhiteFast(TaskFuncParams tfp);
void MP_TaskBlackWhiteGeneric(TaskFuncParams tfp);
// The threshold of a histogram of n samples at percentile q: m / 256, m the number of bins from 0
// up to the one where the running sum first exceeds trunc(n q); 1 when it never does (q >= 1), so
// that everything below full luminance turns black; 0 for a negative q.
float MP_BlackWhiteThreshold(const int* bins, int n, float q);

// The mean colour of the disc where most samples are darker (channel sums) than the pixel or most
// are not; the pixel's own colour where the disc is mixed. Radius p[0][0] (factor 500), layer block
// 1, geometry block 2.
int MP_calcPixelOilpaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
void MP_TaskOilpaint_Oilpaint(TaskFuncParams tfp);
void MP_TaskOilpaintBlend_Oilpaint(TaskFuncParams tfp);

// Colours flow from the maxima of a smoothed key map (half luminance plus half channel spread) pass
// after pass. Passes trunc(previewscalingfactor^2 p[0][0] 49 + 1), held to 1..50; own-colour share
// p[1][0] (held to 0..1); layer block 2, geometry block 3.
int MP_calcPixelPointilize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
// The key map (context's luminance plane) from the context's source.
void MP_TaskPointilizeKey(TaskFuncParams tfp);
// One pass from the context's source into its work image; N = amount[1].
void MP_TaskPointilizeSpread(TaskFuncParams tfp);
// The number of passes of a record.
int MP_PointilizePasses(const Params* params);
