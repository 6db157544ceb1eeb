#pragma once

#include <cstdint>

struct Params;

// Saturation by closeness to eight reference hues: p[0][0] .. p[7][0] for red, orange, yellow,
// green, cyan, blue, magenta and pink (0.5 neutral); layer block 8, local adjustments of block 9.
// Pointwise, progress every 4th round; MP_SUCCESS, or MP_ABORTED when the abort switch stopped
// them. Source and destination may be one buffer.

// Changes the saturation only.
int MP_calcPixelColorPalette(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
// Changes the saturation and, the other way, the value: a hue made more saturated gets darker.
int MP_calcPixelColorSpectrum(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
