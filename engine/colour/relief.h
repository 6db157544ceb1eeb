#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Lighting effects that read the luminance as a height field: its weighted slope around every
// pixel, lit from a chosen direction. Both return MP_SUCCESS, MP_OUTOFMEMORY (a work buffer or the
// panorama column table could not be had; the destination is untouched) or MP_ABORTED.

// Soft relief: shading by the power curve of the angle to the light, then pulled towards the tint
// while keeping the luminance. Size p[0][0], hardness p[1][0], smoothing p[2][0], colour strength
// p[3][0], light p[4][0..1], tint colour block 5, layer block 6, local adjustments of block 7.
int MP_calcPixelSoftRelief(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// Reflector: adds the reflector colour (colour block 1) where the slope faces the light
// p[0][0..1], by the pixel's luminance. Layer block 2, local adjustments of block 3.
int MP_calcPixelAddReflector(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
