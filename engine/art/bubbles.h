#pragma once

#include <cstdint>

struct Params;

// Bubble sprites from the texture slots 40..45 (RGB48, all of slot 40's size) scattered around the
// centre p[4] by the engine generator with a fixed seed, so the same sliders give the same bubbles.
// Count trunc(float(0.99 p[0][0] + 0.01) 1000), size 0.99 p[1][0] + 0.01, brightness
// trunc(p[2][0] 16383), spread p[3][0] (half of it for air bubbles); layer block 5, geometry
// block 6. Air bubbles drift upwards first and add only the sprite's bright texels as grey; soap
// bubbles are twice as large, upside down and add the sprite's colour. The drawing goes onto a copy
// of the source in the scratch block, which the final blend delivers to the destination. A missing
// sprite (or one of another size or depth) draws nothing. MP_SUCCESS; MP_OUTOFMEMORY without the
// scratch block, MP_ABORTED when the abort switch stopped it (destination untouched either way).
int MP_calcPixelAirBubbles(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelSoapBubbles(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);

// A grid of shaded spheres on black: cells of u = trunc(g + 0.05) pixels, g = p[0][0] min(w, h)
// 0.05 + 3, each with a sphere whose radius grows with the cell's mean brightness. p[1][0] mixes
// the picture (1) with the cell's mean colour (0), p[2] moves the light; layer block 3, geometry
// block 4. Runs on the calling thread; the effect image is the scratch block. MP_SUCCESS;
// MP_OUTOFMEMORY without the scratch block or the height buffer (destination untouched).
int MP_calcPixelBubble(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int sourceBpp, int destinationBpp, Params* params);

// What the two drawing routines of the sphere grid read.
struct MP_BubbleGridDraw
{
    float mix = 1.0f;                 // a: share of the picture against the cell's mean
    float light[3] = {0.0f, 0.0f, 1.0f};
    float radius = 3.0f;              // g
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* effect = nullptr;  // cleared to black
    float* heights = nullptr;         // one per pixel, cleared to 0
    int cell = 3;                     // u
};
// Layer method 0, full opacity, no geometry sets.
void MP_DrawBubbleGrid(const MP_BubbleGridDraw& d);
// The general case: each sphere pixel blended over the source by layer method, opacity and the
// weight of geometry block 4 of `params`; pixels outside every sphere blended with black.
void MP_DrawBubbleGridBlend(const MP_BubbleGridDraw& d, int layerMethod, float opacity, const Params* params);
