#pragma once

#include <cstdint>

struct Params;

// Toning with a colour and warming or cooling; pointwise, layer block 2, local adjustments of
// block 3, progress every 8th round; MP_SUCCESS, or MP_ABORTED when the abort switch stopped
// them. Source and destination may be one buffer.

// Colour mix: each pixel mixed with a grey of its luminance tinted by the colour of block 1
// (p[1][2..4]; all zero counts as neutral grey) by the strength p[0][0].
int MP_calcPixelColorMix(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);
// Colour temperature: one power curve per channel from the slider p[0][0] (1000 + 13500 p kelvin,
// 0.35385185 neutral), applied in the share the masking curve of block 1 gives at the luminance.
int MP_calcPixelColorTemperature(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);

// The exponents of red, green and blue for a temperature slider, each within 0..4.
void MP_ColorTemperatureExponents(float slider, float (&exponents)[3]);
