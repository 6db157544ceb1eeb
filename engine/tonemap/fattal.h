#pragma once

#include <cstdint>

struct Params;

// Local tone mapping by the attenuation of gradient-domain compression: each tone-compressed
// pixel is scaled by a factor from the bilateral local mean and contrast around it. Radius p[0],
// strength p[1], light compression p[2], intensity curve p[5], layer block 6, local adjustments of
// block 7. Source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY or MP_ABORTED.
int MP_calcPixelTMfattal(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
