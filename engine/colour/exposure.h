#pragma once

#include <cstdint>

struct Params;

// A brighter (p[0][0] above 0.5) or darker exposure simulated with a luminance-dependent gain and
// an offset; 0.5 passes the picture through unchanged but for the float round trip. MP_SUCCESS,
// or MP_ABORTED when the abort switch stopped it.
int MP_calcPixelSyntheticExposePicture(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                       Params* params);

// Moves the picture from exposure setting a = p[0][0] to b = p[1][0] (both 0..1) by the power
// x = (1.5 - b)^1.3 / (1.5 - a)^1.3 on every sample. MP_SUCCESS, MP_OUTOFMEMORY without its table
// (destination untouched), or MP_ABORTED.
int MP_calcPixelReExposePicture(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);
