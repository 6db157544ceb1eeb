#pragma once

#include <cstdint>

// Mixes the processed image with the unprocessed source by an opacity in 13-bit fixed point
// (8192 = 1.0): 0 gives the source, 1 the processed image, 2 doubles the change. The opacity
// is held to 0..2 and every sample to 0..65535. The result replaces `image`.
void MP_MT_BlendRGB48(const std::uint16_t* source, std::uint16_t* image, int width, int height,
                      float opacity);

// Adds an RGB48 image sample by sample into a 32-bit accumulator of the same layout; returns 0.
int MP_MT_AccumulateRGB48(int width, int height, std::int32_t* accumulator, const std::uint16_t* image);
