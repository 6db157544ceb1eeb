#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Region painting: regions grown from seeds found ring by ring around the centre, every pixel
// given its region's mean colour. The growth runs on the head's thread before the row rounds.
//
// Painting: p[0][0] region size, p[1][0] colour tolerance, layer block 2, geometry block 3.
// Oelbild: p[0][0] and p[3][0..1] go to its wax pass, p[1][0] region size, p[2][0] grey
// tolerance, layer block 4, geometry block 5.
// The region-size sliders are held to 0..1: the depth limit grows with them and bounds the growth
// stack. MP_SUCCESS; MP_OUTOFMEMORY (destination untouched) when a buffer is missing; MP_ABORTED
// when the abort switch stopped the run.
int MP_calcPixelPainting(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelOelbild(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);

// The growth of one region from (x, y) on the state the seed scan set up (image, labels, seed
// colour or grey tolerance, depth limit). Depth-first in the order up, left, right, down
// (Painting) or darkest neighbour first (Oelbild), on an explicit stack, so the depth limit, not
// the thread's stack, bounds it. The Wrap forms continue regions across the left and right edges.
void MP_PaintingGrowRegion(int x, int y, int label, int depth, int limit, float tolerance);
void MP_PaintingGrowRegionWrap(int x, int y, int label, int depth, int limit, float tolerance);
void MP_OelbildGrowRegion(int x, int y, int depth, int reference);
void MP_OelbildGrowRegionWrap(int x, int y, int depth, int reference);

// The per-call block of both heads.
struct MP_RegionContext : MP_TaskContext
{
    const std::int32_t* labels = nullptr;
    const float* sums = nullptr; // R, G, B per region
    const std::int32_t* counts = nullptr;
    std::uint16_t* grey = nullptr; // Oelbild's grey image
};

// Region means: fast (trunc(sum / count) per channel) and with the blend step.
void MP_TaskRegionMean_Painting(TaskFuncParams tfp);
void MP_TaskRegionMeanBlend_Painting(TaskFuncParams tfp);
void MP_TaskRegionMean_Oelbild(TaskFuncParams tfp);
void MP_TaskRegionMeanBlend_Oelbild(TaskFuncParams tfp);
// grey = (R + 2 G + B) >> 2 into the context's grey image.
void MP_TaskGrey121_Oelbild(TaskFuncParams tfp);
