#pragma once

#include <cstdint>

// The colour of the colour wheel at (x, y), both 0..1 across the wheel's square: white in the
// centre, fully saturated at half radius, black at and beyond the rim; red at the top, hues
// running clockwise. Channels 0..1.
void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b);

// The wheel drawn into width × height display pixels (rows rowLength apart): in colour, or as its
// luminance with the given channel weights. MP_ZEROPOINTER for a null destination.
int MP_UI_DrawColorWheel(std::uint32_t* destination, int width, int height, int rowLength);
int MP_UI_DrawLuminanceWheel(std::uint32_t* destination, int width, int height, int rowLength,
                             float weightRed, float weightGreen, float weightBlue);

// The wheel position whose colour lies nearest to the given one (channels 0..1): a search on a
// 64 × 64 grid refined in steps of 1/256 around the best grid point.
void MP_UI_FindColorWheelPos(float red, float green, float blue, float* x, float* y);
