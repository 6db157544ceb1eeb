#pragma once

#include <cstdint>

struct Params;

// Non-local-means sharpening: an unsharp mask whose blurred image is the non-local-means estimate
// of the de-noise family, c0 + A (c0 - estimate), held to the sample range. Block 0 strength
// (h = 0.09 p^2 for the luminance members, 0.27 p^2 per channel, at full preview scale), block 1
// quality, block 2 the curve of how much sharpening reaches each luminance, block 3 layer, block 4
// local adjustments. The luminance members compare luminance patches and push by A = 1.2 (HD:
// patch radius 1 or 2, search 1..10; UHD: 2 and 11..20; U2HD: 2 and the quality 1..50 itself);
// the per-channel member compares and pushes each channel with A = 1. Source and destination may
// be one buffer. MP_SUCCESS; MP_OUTOFMEMORY with the destination untouched; MP_ABORTED.
int MP_calcPixelHDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelU2HDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelHDSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourcePixelBytes, int pixelBytes, Params* params);
