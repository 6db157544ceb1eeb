#pragma once

#include <cstdint>

struct Params;

// Conversion to grey and the colour filter in front of the lens. Both are pointwise, give
// MP_SUCCESS, or MP_ABORTED when the abort switch stopped them, and report progress every 4th
// round. Source and destination may be one buffer.

// Grey by hue: p[0][0] .. p[5][0] weigh the hue anchors red, yellow, green, cyan, blue and magenta
// by 2 * slider (0.5 neutral); a grey pixel keeps its channel mean, a saturated one gets its mean
// times the weight of its hue. Layer block 6, local adjustments of block 7.
int MP_calcPixelGreyscale(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// Each pixel rescaled to its brightness through a filter colour: p[0][0] the hue on the colour wheel
// (once around over 0..1), p[1][0] the strength (0.25 the pure wheel colour), p[2][0] the amount of
// grey (1 gives the filtered brightness in all channels). Layer block 3, local adjustments of block 4.
int MP_calcPixelColorFilter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
