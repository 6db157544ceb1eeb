#pragma once

#include <cstdint>

struct Params;

// The stretch of MP_calcPixelbwpoint between `lummin` and `lummax` at half strength: every sample
// v becomes (v + stretched v) >> 1. Source and destination may be one buffer. MP_SUCCESS,
// MP_OUTOFMEMORY without its table (destination untouched), MP_ABORTED on abort.
int MP_HalfWeighedBWPoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
