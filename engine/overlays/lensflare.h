#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Lens reflections of a light source at p[5]: LensFlare strings twenty discs and rings of fixed
// sizes and tints along the line from the light through the picture centre, LensGlow lays two soft
// elements round the light. Brightness p[0], size p[1], shape p[2] (2 round, less diamond, more
// square), ray count p[3], ray strength p[4], light colour p[6][2..4], layer block 7, geometry
// block 8. The first byte count sizes the copy of the image (at least 6 bytes per pixel).
// MP_SUCCESS; MP_OUTOFMEMORY without the copy; MP_ABORTED when the abort switch stopped it. The
// destination is written only at the end. Progress after every round of the light.
int MP_calcPixelLensFlare(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int copyBpp, int destinationBpp, Params* params);
int MP_calcPixelLensGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int copyBpp, int destinationBpp, Params* params);

// One reflection element: centre at light + position x (picture centre - light), radius
// size x min(width, height) x s, colour factors, shape type 1..5 and ray weight.
struct MP_LensElement
{
    float position;
    float size;
    float red, green, blue;
    int type;
    float rayWeight;
};

// The element tables of the two heads.
inline constexpr int MP_LENSFLARE_ELEMENTS = 20;
inline constexpr int MP_LENSGLOW_ELEMENTS = 2;
extern const MP_LensElement MP_LensFlareElements[MP_LENSFLARE_ELEMENTS];
extern const MP_LensElement MP_LensGlowElements[MP_LENSGLOW_ELEMENTS];

// The shade an element of `type` gives at the weight g (the angular factor times the distance
// falloff), before its colour: rings for types 1 and 3, soft discs for 2 and 5, a thin rim for 4.
float MP_LensShade(int type, float g);
