#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Posterisation: every pixel's colour scaled by the band table at its 14-bit luminance, so that
// its luminance drops to the start of its band. Band width s = (0.3 - 0.3 p[0][0]) 0.99 + 0.005,
// held to 0.005..0.302; layer block 1, geometry block 2. Pointwise, so source and destination may
// be one buffer. MP_SUCCESS, or MP_ABORTED when the abort switch stopped it.
int MP_calcPixelPosterize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// Pop art: t x t shrunken copies of the picture, t = trunc(9.01 p[0][0] + 1) held to 1..10, each
// tile o (row by row) turned in hue by (o a - 0.4) 360 + H0 degrees, a = 0.8 (10 p[3][0] + 1) / t^2,
// H0 = (p[1][0] - 0.5) 360, its saturation moved by 2 p[2][0] - 1, then posterised with the band
// width (0.5 - 0.5 p[4][0]) 0.99 + 0.005 held to 0.005..0.5. Layer block 5, geometry block 6. Rows
// go into the scratch block and are copied back, so source and destination may be one buffer.
// MP_SUCCESS; MP_OUTOFMEMORY without the scratch block (destination untouched); MP_ABORTED when the
// abort switch stopped it.
int MP_calcPixelPopart(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int sourceBpp, int destinationBpp, Params* params);

// The band table B in the shared power table for the entries [y_start, y_end): B[0] = 0, else with
// v = i / 65535 the ratio of the start of v's band (width s, the context's power) to v, mapped into
// 0.005..0.995.
void MP_TaskFillPosterizeLUT(TaskFuncParams tfp);

// The row tasks: fast (layer method 0, opacity 1, no local adjustments) and with the blend step.
void MP_TaskPosterizeFast(TaskFuncParams tfp);
void MP_TaskPosterizeBlend(TaskFuncParams tfp);
void MP_TaskPopartFast(TaskFuncParams tfp);
void MP_TaskPopartBlend(TaskFuncParams tfp);

// The tile number of pop art pixel (x, y) in a width x height picture cut into t x t tiles:
// tx + t ty, tx the count of m in 1..9 with t x >= m width (ty likewise along the height).
int MP_PopartTile(int x, int y, int width, int height, int t);
