#pragma once

#include <cstdint>

struct Params;

// Partial histogram equalisation: the four inner points of a gradation curve move from the
// diagonal towards the measured luminance distribution by the strength p[0][0]. Layer block 1 and
// local adjustments of block 2 go to the gradation curve. The caller's record is left as it was.
int MP_calcPixelHistogramEqualize(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);
// Haze removal of strength p[0][0]: weighted black and white point, light/shadow step and local
// contrast. Layer block 1, local adjustments of block 2.
int MP_calcPixelReduceFog(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// Evens out flat areas near the luminance of the reference colour p[3][2..4]: amount p[0][0],
// smoothing and window p[1][0], gamma control p[2][0]. Layer block 4, local adjustments of block 5.
int MP_calcPixelFlattenLuminance(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);

// The curve points (x0, y0, ..., x5, y5) of the equalisation for strength s and the image.
void MP_HistogramEqualizeCurve(int width, int height, const std::uint16_t* source, const Params* params,
                               float strength, float points[12]);
// The luminance window weights (0..16384) of the flattening, kept as engine state until the next run.
void MP_FillLuminanceWindowLUT(float reference, float amount, float window);
const std::int32_t* MP_LuminanceWindowLUT();
