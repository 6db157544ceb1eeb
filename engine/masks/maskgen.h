#pragma once

#include <cstdint>

struct Params;

// Mask generators: each measures one property of the source, shapes it into work mask 2 and
// intersects it into work mask 1, so that the operations after it act only where the mask is
// full. The destination changes only when the overlay slider shows the mask. Results: 0,
// MP_OUTOFMEMORY when the luminance buffer cannot be had, MP_ZEROPOINTER when a work mask is
// missing (checked first: nothing changes).

// Colour distance to the target p[5][2..4]: p[0] curve, p[1] blur, p[2] brightness, p[3] invert,
// p[4] overlay.
int MP_calcPixelMaskColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int unused, int bytesPerPixel, Params* params);
// The luminance through the curve in p[4]: p[0] blur, p[1] brightness, p[2] invert, p[3] overlay.
int MP_calcPixelMaskGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int unused, int bytesPerPixel, Params* params);
// Skin and grass likelihoods: p[0] tolerance, p[1] blur, p[2] invert, p[3] overlay.
int MP_calcPixelMaskSkin(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int unused, int bytesPerPixel, Params* params);
int MP_calcPixelMaskGrass(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int unused, int bytesPerPixel, Params* params);
