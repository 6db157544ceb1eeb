#pragma once

#include <cstdint>

struct Params;

// Local tone mapping by the signed local difference (pixel luminance minus neighbour luminance,
// weighted); the frame's controls. Source and destination may be one buffer. MP_SUCCESS,
// MP_OUTOFMEMORY or MP_ABORTED.

// Divides the luminance by a logistic curve of its base-2 logarithm whose centre the signed
// difference shifts, and applies the quotient as a gain.
int MP_calcPixelTMsigmoid(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// A gain of 1 / (local mean + 0.01) plus a signed power of the signed difference.
int MP_calcPixelTMlummeangrad(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
