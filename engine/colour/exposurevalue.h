#pragma once

#include <cstdint>

struct Params;

// A change of exposure: exposure p[0][0] and fine exposure p[1][0] (a tenth as strong), both
// neutral at 0.5, give a gain and a power per sample; a darkened picture then has a share of each
// value stretched between its darkest and brightest pixel. Layer block 2, local adjustments of
// block 3. Source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY without its float
// picture (destination untouched), MP_ABORTED on abort.
int MP_calcPixelExposureValue(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
