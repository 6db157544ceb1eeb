#pragma once

#include <cstdint>

struct Params;

// The early home computer's screen: the picture cut into blocks 2d pixels wide and d tall
// (d = trunc(float(9 p[0][0] + 1) + 0.05), the slider held to 0..1, so 1..10), each painted in the
// entry of the 16-colour palette nearest to its mean colour (ties keep the lower entry). Blocks
// of the last column and row average only their pixels inside the picture. Runs on the calling
// thread; layer block 1, geometry block 2; source and destination may be one buffer. MP_SUCCESS,
// or MP_ABORTED (destination untouched) when the abort switch is set.
int MP_calcPixelC64(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                    int sourceBpp, int destinationBpp, Params* params);

// The palette's 8-bit levels (R, G, B), in the order it is searched.
extern const std::uint8_t MP_C64Palette[16][3];
