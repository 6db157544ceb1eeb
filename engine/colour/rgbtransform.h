#pragma once

#include <cstdint>

struct Params;

// Levels per channel c (R, G, B): black p[3c][0], midtone p[3c+1][0] (0.5 neutral, higher
// brightens), white p[3c+2][0]; layer block 9, local adjustments of block 10. Source and
// destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY without the work image that a blend
// needs (destination untouched), MP_ABORTED on abort.
int MP_calcPixelRGBTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
