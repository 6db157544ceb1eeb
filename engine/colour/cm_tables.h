#pragma once

#include <cstdint>

// Hue, saturation and value (each x 65535) of the 128 x 128 x 128 colours (r/127, g/127, b/127),
// entry r * 16384 + g * 128 + b; built once at engine start.
void MP_CM_InitRGBToHSVTable();
const std::uint16_t* MP_CM_GetRGBToHSVEntry(int index);
