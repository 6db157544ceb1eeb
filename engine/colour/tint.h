#pragma once

#include <cstdint>

struct Params;

// Two small pointwise heads; progress every 8th round; MP_SUCCESS, or MP_ABORTED when the abort
// switch stopped them. Source and destination may be one buffer.

// Lifts each pixel towards white by the amount p[0][0] in the share the curve of block 1 gives at
// its luminance. Layer block 2, local adjustments of block 3.
int MP_calcPixelColorTint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// Pulls the red of pixels whose red exceeds (1 - p[0][0]) * 5 times the mean of green and blue
// towards that mean; green and blue stay. Layer block 1, local adjustments of block 2.
int MP_calcPixelRedEyes(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
