#pragma once

// The colour of the colour wheel at (x, y), both 0..1 across the wheel's square: white in the
// centre, fully saturated at half radius, black at and beyond the rim; red at the top, hues
// running clockwise. Channels 0..1.
void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b);
