#pragma once

#include <cstdint>

struct Params;

// Non-local-means de-noise or sharpening confined by a detail mask: the luminance member of the
// HD quality table runs into an effect image, a Grey16 mask is built from the detail of the
// source's luminance, and the effect is blended into the source by the mask with the factor
// p[0] 0.75 + 1, so that strength 1 overshoots the effect by three quarters where the mask is full.
// Blocks: 0 strength, 1 quality, 2 detail sensitivity, 3 mask smoothing, 4 mask brightness,
// 5 inversion (from 0.6), 6 overlay of the mask as grey, 7 curve, 8 layer, 9 local adjustments.
// Source and destination may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be
// had (the destination untouched); MP_ABORTED.
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int sourcePixelBytes, int pixelBytes, Params* params);
