#pragma once

#include <cstdint>

struct Params;

// Local tone mapping by the pixel's luminance and the local mean and contrast around it; the frame's
// controls (radius p[0], strength p[1], light compression p[2], intensity curve p[5], layer block 6,
// local adjustments of block 7). Source and destination may be one buffer. MP_SUCCESS,
// MP_OUTOFMEMORY or MP_ABORTED.

// Scales the colour inversely to its luminance and raises it to a power that falls as it brightens.
int MP_calcPixelTMintense(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// Brightens by 0.75 / (luminance + 0.01) and moves the colour towards its unit direction in
// proportion to local mean x contrast.
int MP_calcPixelTMgradlum(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// A gain of 0.75 / (local mean + 0.01) that fades as the local contrast grows.
int MP_calcPixelTMconstgradlum(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
