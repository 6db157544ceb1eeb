/*
 * Turns a position into hue from its angle, saturation from its distance to the centre and
 * brightness from one minus that distance, then converts these to RGB by 60-degree sectors.
 */
#include "engine/mp_colorwheel.h"

#include <cmath>

void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b)
{
    const float X = 2.0f * (x - 0.5f);
    const float Y = 2.0f * (y - 0.5f);
    const float d = std::sqrt(X * X + Y * Y);
    const float v = 1.0f - d;
    if (v < 0.0f)
    {
        *r = *g = *b = 0.0f;
        return;
    }
    if (d == 0.0f)
    {
        *r = *g = *b = 1.0f;
        return;
    }
    float hue = std::atan2(Y, X) * 180.0f / 3.1415927f + 90.0f;
    if (hue < 0.0f) hue += 360.0f;
    // Adding 360 to a tiny negative hue can round to exactly 360.
    if (hue >= 360.0f) hue -= 360.0f;
    const float s = d;
    const float h6 = hue / 60.0f;
    int sector = static_cast<int>(std::floor(h6));
    const float f = h6 - static_cast<float>(sector);
    sector = ((sector % 6) + 6) % 6;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // At (0.75, 0.5), d and v are 0.5 and hue is 90: sector 1, f 0.5, giving (0.375, 0.5, 0.25).
    const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    *r = rgb[sector][0];
    *g = rgb[sector][1];
    *b = rgb[sector][2];
}
