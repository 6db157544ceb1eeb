#pragma once

// Neighbourhood heads built on the bilateral machinery (smooth/bilateral_filters.h): colour and sky
// smoothing toward a target colour, de-noise recovery of flattened detail, the focus blur and the
// Doppler look. All take (width, height, source, destination, bpp, bpp, Params*) and return
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ABORTED; they write a scratch image and
// copy it back, so source and destination may be one buffer.

#include "engine/core/params.h"
#include "engine/core/task.h"

#include <cstdint>

// Radius p[0][0] (factor 500), detail exponent p[1][0], target colour p[2][2..4], layer block 3,
// geometry block 4. A pixel whose walk finds no neighbour keeps its source colour.
int MP_calcPixelColorSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelSkySmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// R+-[d] = 1 / (|d| / 65535 + 0.05), the power table (|d| / 65535)^e and the colour-match fall-off
// H[i] = (i / 65535)^24 in the shared curve table.
void MP_TaskFillColorSmoothLUTs(TaskFuncParams tfp);
void MP_TaskColorSmooth(TaskFuncParams tfp); // generic task of both keys
void MP_TaskColorSmoothFast(TaskFuncParams tfp);
void MP_TaskSkySmoothFast(TaskFuncParams tfp);

// The picture already in the destination (de-noised) is pulled back toward the source's
// luminance where it shows local structure. Radius p[0][0] (factor 50, loop step 4), strength
// p[1][0], curve block 2, layer block 3, geometry block 4. A pixel without a neighbour keeps the
// destination pixel.
int MP_calcPixelDeNoiseRecover(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
void MP_TaskDeNoiseRecover(TaskFuncParams tfp);
void MP_TaskDeNoiseRecoverFast(TaskFuncParams tfp);

// Edge-preserving blur mixed in by cos^4 of the angle a lens at distance m sees the pixel under.
// Blur radius p[0][0] (factor 500), sharp zone p[1][0], centre p[2][0], p[2][1], layer block 3,
// geometry block 4. Never wraps. A pixel without a neighbour keeps its source colour.
int MP_calcPixelFocus(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params);
// R+-[d] = 1 / (|d| / 65535 + 0.25).
void MP_TaskFillFocusRangeLUT(TaskFuncParams tfp);
void MP_TaskFocus(TaskFuncParams tfp);
void MP_TaskFocusFast(TaskFuncParams tfp);

// Neighbours weigh by how much their luminance differs from the pixel's. Radius p[0][0]
// (r = trunc(9 p + 1.01), 1..10), window shape p[1][0], curve block 2, layer block 3, geometry
// block 4. The window and panorama column tables are made before any task starts.
int MP_calcPixelDoppler(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
void MP_TaskDoppler(TaskFuncParams tfp);
void MP_TaskDopplerFast(TaskFuncParams tfp);
