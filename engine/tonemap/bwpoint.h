#pragma once

#include <cstdint>

struct Params;

// Black and white points from the histogram of all samples: the spread p[0][0] sets the clipped
// share t = 0.25 s^2 + 0.00005 at the dark end and t / 4 at the bright end; the points are left in
// `lummin` and `lummax` of the record and the image is stretched between them. Layer block 1,
// local adjustments of block 2. Source and destination may be one buffer.
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or MP_ABORTED.
int MP_calcPixelWeighedBW(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// The same, every sample moved only half-way to its stretched value.
int MP_calcPixelHalfWeighedBW(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// The black and white points (0..1) of a histogram of 65,536 levels counting `samples` samples, at
// spread s as above: the levels where the running share passes t and 1 - t / 4.
void MP_WeighedBWLevels(const std::uint32_t* histogram, std::uint64_t samples, double spread, float* black,
                        float* white);
