#pragma once

#include <cstdint>

struct Params;

// Dynamic brightness: intensity p[0][0] (0.5 neutral) and compression p[1][0] build a six-point
// curve that the gradation curve applies, followed by a weighted black and white point at spread
// 0. Layer block 2, local adjustments of block 3 through the final blend. The caller's record is
// only read (apart from the geometry preparation). Without a final blend or pre-filter it needs no
// work image: the destination is then written in one pass at the end, which an abort does not
// stop half-way. MP_SUCCESS, a called head's failure, MP_ABORTED, or MP_OUTOFMEMORY without its
// buffers (destination untouched).
int MP_calcPixelDynamicLuminance(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);
// The same curve applied twice before the black and white point.
int MP_calcPixelDoubleDynamicLuminance(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                       Params* params);
// Automatic colour balance: bisects each channel's midtone of the levels transform until the
// channel median meets the target p[0][0]; p[1][0] is the search depth (5 + trunc(6 d) steps).
int MP_calcPixelAutoRGBTransform(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);

// The six curve points (x0, y0, ..., x5, y5) of dynamic brightness for intensity i, compression c.
void MP_DynamicLuminanceCurve(float intensity, float compression, float points[12]);
