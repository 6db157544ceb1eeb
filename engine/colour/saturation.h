#pragma once

#include <cstdint>

struct Params;

// Saturation heads masked by a curve over the luminance, and the blend with the unedited image.
// For all three: p[0][0] the amount, block 1 the masking curve, layer block 2, local adjustments
// of block 3; progress every 8th round; MP_SUCCESS, or MP_ABORTED when the abort switch stopped
// them.

// Colour intensity: each channel through a normalised logarithm-and-power curve whose exponent the
// amount sets (e = 2.5 a below 0.5, 10 (a - 0.375) from 0.5), rescaled to keep the channel sum.
// Source and destination may be one buffer.
int MP_calcPixelColorIntensity(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
// Colour vibrance: the same transform, weighted down for saturated pixels and, when the amount
// raises saturation, for warm hues around orange. Source and destination may be one buffer.
int MP_calcPixelColorVibrance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
// Blend with the unedited image: the source is the unedited image, the destination holds the current
// one and receives cur + mask * (2 a - 1) * (unedited - cur), a = 0.5 neutral.
int MP_calcPixelOriginalBlend(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// The exponent of the logarithm-and-power curve for an amount slider.
float MP_ColorIntensityExponent(float amount);
