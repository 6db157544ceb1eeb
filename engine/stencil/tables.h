#pragma once

#include <cstdint>

// Quality parameters of the stencil matching: circle size and three factors.
struct MP_StencilQuality
{
    int circle;
    float factorInner;
    float factorOuter;
    float factorRays;
};

// Levels 0 (also negative and 100) to 4; any other level leaves the parameters as they are.
void MP_SetStencilQuality(int q);
MP_StencilQuality MP_GetStencilQuality();

// Colour-direction table of 32 x 32 x 32 entries of three components, indexed by
// (R >> 11) * 1024 + (G >> 11) * 32 + (B >> 11).
void MP_InitStencilDistanceTable();
const std::uint8_t* MP_GetStencilDistanceEntry(int index);
