#pragma once

#include <cstdint>

struct Params;

// Four pointwise colour heads with blend mode, opacity and local adjustments; all give
// MP_SUCCESS, or MP_ABORTED when the abort switch stopped them, and report progress every 8th
// round. Source and destination may be one buffer.

// Inverts every sample; layer block 0, local adjustments of block 1.
int MP_calcPixelNegative(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
// The luminance toned with the colour of block 1 (p[1][2..4]) in the share the curve of block 0
// gives at that luminance; layer block 2, local adjustments of block 3.
int MP_calcPixelSepia(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params);
// A power curve per channel, exponent (1 - p[c][0]) * 1.99 + 0.005; layer block 3, local
// adjustments of block 4.
int MP_calcPixelGammaColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
// Per channel c a gamma 1.5 - p[2c][0] followed by a logistic S-curve of steepness
// 3 p[2c+1][0] + 1 that keeps 0 and 1 in place; layer block 6, local adjustments of block 7.
int MP_calcPixelSigmoidColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
