#pragma once

#include <cstdint>

struct Params;

// Local tone mapping by the ratio of a pixel's luminance to the bilateral mean around it, each
// with its own transfer law. Radius p[0], strength p[1], light compression p[2], intensity curve
// p[5], layer block 6, local adjustments of block 7. Source and destination may be one buffer.
// MP_SUCCESS, MP_OUTOFMEMORY or MP_ABORTED (destination untouched when aborted before the rows).

// The hue of the bilateral surround, scaled by the luminance ratio; flat spatial weights.
int MP_calcPixelTMmeandiff(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
// A logarithmic gain of the surround's mean.
int MP_calcPixelTMmeanlog(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// A linear ratio with a signed square-root detail term.
int MP_calcPixelTMmeanlin(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// A power law of the ratio.
int MP_calcPixelTMmeanexp(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
