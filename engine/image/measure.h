#pragma once

#include <cstdint>

// Whole-image measurements of RGB48 images (three unsigned 16-bit samples per pixel, rows packed,
// top row first). Luminances use the engine's luminance weights and lie in 0..1. Sizes are passed
// as floats and truncated. A measurement without any sample answers a neutral value (documented
// per function) instead of dividing by zero.

// Estimate from every 4th pixel of every 4th row, divided by the number of whole 4 x 4 blocks
// (by the number of samples when the image has no whole block); 0 without pixels.
float MP_UI_GetAverageLuminance(float width, float height, const std::uint16_t* image);
// Exact mean over every pixel; 0 for a null or empty image.
float MP_UI_GetMeanLuminance(float width, float height, const std::uint16_t* image);
// The exact mean with its rows split over the engine's tasks; the same for every thread count.
float MP_MT_GetMeanLuminance(float width, float height, const std::uint16_t* image);
// Mean weighted by sqrt(1 - 2|0.5 - L|): black and white count nothing, mid grey counts fully.
float MP_GetMidtoneWeightedLuminance(float width, float height, const std::uint16_t* image);
// Smallest and largest pixel luminance; 0 and 1 without pixels. Null outputs are skipped.
void MP_GetLuminanceRange(float width, float height, const std::uint16_t* image, float* min, float* max);

// Average colour of the border bands of a 0xAARRGGBB picture; mid grey (128) without a sample.
void MP_UI_CalcThumbnailColorStats(int width, int height, const std::uint32_t* pixels, unsigned char* r,
                                   unsigned char* g, unsigned char* b);

// Linear (squared) white point of a colour temperature in Kelvin.
void MP_ColorTemperatureToRGB(float kelvin, float* r, float* g, float* b);
// Grey-world white value from every 4th pixel of every 4th row; 1, 1, 1 without a sample.
void MP_GetWhiteValueFromPicture(float width, float height, const std::uint16_t* image, float* r, float* g,
                                 float* b);
// kelvin < 0: the squared white value of the picture; otherwise the colour temperature's white point.
void MP_UI_CalcWhitePoint(float kelvin, float width, float height, const std::uint16_t* image, float* r,
                          float* g, float* b);

// In-place mirrors over the engine's tasks.
void MP_MT_MirrorHorizontal(std::uint16_t* image, int width, int height);
void MP_MT_MirrorVertical(std::uint16_t* image, int width, int height);

// Luminance-weighted mean of every pixel, 0..1 and clamped, taken from a 16-bit luminance histogram
// built in stripes over the engine's tasks (the same for every thread count); 0 for a null or empty
// image and when the histogram table cannot be allocated.
float MP_MT_LuminanceHistogram(float width, float height, const std::uint16_t* image);
