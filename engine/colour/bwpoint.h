#pragma once

#include <cstdint>

struct Params;

// The stretch of MP_calcPixelbwpoint between `lummin` and `lummax` at half strength: every sample
// v becomes (v + stretched v) >> 1. Source and destination may be one buffer. MP_SUCCESS,
// MP_OUTOFMEMORY without its table (destination untouched), MP_ABORTED on abort.
int MP_HalfWeighedBWPoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// Black point p[0][0] * 0.499 and white point p[1][0] * 0.499 + 0.501, stored into `lummin` and
// `lummax` of the record; layer block 2, local adjustments of block 3. Reports its progress once.
int MP_calcPixelmanualbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
// The stretch between `lummin` and `lummax` as the caller set them; layer block 0, local
// adjustments of block 1.
int MP_calcPixelautomaticbwpoint(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);
// A black and a white point per channel: black p[2c][0] * 0.499, white p[2c+1][0] * 0.499 + 0.501
// for red, green, blue; layer block 6, local adjustments of block 7. Leaves the blue pair in
// `lummin` and `lummax`.
int MP_calcPixelManualRGBpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);

// The three heads above give MP_SUCCESS, MP_OUTOFMEMORY when their table cannot be had (the
// destination is then untouched) or MP_ABORTED when the abort switch stopped them.
