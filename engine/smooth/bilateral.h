#pragma once

// The bilateral neighbourhood family: image smoothing and its members that derive channel
// smoothing, veiling glare, local contour and colour contrast from the same weighted sums. Every
// neighbour of a disc weighs its Gaussian distance weight times the range weight of its luminance
// difference to the centre. The variance de-noise runs the image smoothing's pixels on its own
// kernel (engine/detail/denoise_variance.h).

#include "engine/core/task.h"
#include "engine/smooth/bilateral_filters.h"

#include <cstdint>

struct Params;

// How a member finds its kernel and orders its phases.
struct MP_BilateralSpec
{
    float radiusFactor;      // the slider times this (times preview and unit multipliers) is the radius
    bool varianceKernel;     // radius at least 1 walked at every pixel; else the engine's loop step rule
    bool luminanceFirst;     // luminance, radial table, table task; else radial table, table task, luminance
    bool luminanceInScratch; // the plane in the scratch buffer and a fresh work image (else the other way)
    int layerBlock;
    int geometryBlock;
    MP_TaskFunc table;
    MP_RowVariants rows;
    // The plane holds only the rows a round reads, filled before the round (the head's context says
    // where they start).
    bool luminanceBands = false;
};

// Runs a member whose own values (power, strength, channel amounts) the caller has put in `c`.
// MP_SUCCESS; MP_OUTOFMEMORY without its buffers (destination untouched); MP_ABORTED when the abort
// switch stopped it (destination untouched). Source and destination may be one buffer.
int MP_RunBilateralHead(const MP_BilateralSpec& spec, MP_SmoothContext& c, int width, int height,
                        const std::uint16_t* source, std::uint16_t* destination, Params* params);

// Radius p[0][0], smoothing p[1][0] (power (0.999 s + 0.001) x 2), curve block 2, layer block 3,
// local adjustments of block 4. A pixel whose window holds no sample keeps its colour.
int MP_calcPixelImageSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourcePixelBytes, int pixelBytes, Params* params);
// Amounts p[1][0], p[2][0], p[3][0] per channel, no curve, layer block 4, local adjustments of
// block 5. An empty window gives the mean 0.
int MP_calcPixelChannelSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);
// Strength p[1][0]; curve block 2, layer block 3, local adjustments of block 4 (also below).
int MP_calcPixelVeilingGlare(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourcePixelBytes, int pixelBytes, Params* params);
// Strength (p[1][0] - 0.5) x 3.
int MP_calcPixelLocalContour(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourcePixelBytes, int pixelBytes, Params* params);
// Strength (p[1][0] - 0.25) x 8.
int MP_calcPixelColorContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);

// Table tasks over [y_start, y_end) of 0..65535. The range weight table gets entries +i and -i.
// Curve block 2, range weights with 0.05 and the range powers of the context's power.
void MP_TaskFillDeNoiseVarianceLUTs(TaskFuncParams tfp);
void MP_TaskFillChannelSmoothLUT(TaskFuncParams tfp);
void MP_TaskFillVeilingGlareLUTs(TaskFuncParams tfp);
void MP_TaskFillLocalContourLUTs(TaskFuncParams tfp);
void MP_TaskFillColorContrastLUTs(TaskFuncParams tfp);

// Row tasks (generic, fast) over the task's rows.
void MP_TaskImageSmooth(TaskFuncParams tfp);
void MP_TaskImageSmoothFast(TaskFuncParams tfp);
void MP_TaskChannelSmooth(TaskFuncParams tfp);
void MP_TaskChannelSmoothFast(TaskFuncParams tfp);
void MP_TaskVeilingGlare(TaskFuncParams tfp);
void MP_TaskVeilingGlareFast(TaskFuncParams tfp);
void MP_TaskLocalContour(TaskFuncParams tfp);
void MP_TaskLocalContourFast(TaskFuncParams tfp);
void MP_TaskColorContrast(TaskFuncParams tfp);
void MP_TaskColorContrastFast(TaskFuncParams tfp);
