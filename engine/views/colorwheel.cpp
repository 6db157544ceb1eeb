/*
 * Converts wheel positions to colours, paints the wheel and searches it for a given colour.
 * MP_UI_ColorWheelPosToRGB is the single definition of the wheel: DrawWheel evaluates it for each
 * pixel and the search compares its results, so a found position matches what is drawn. DrawWheel
 * leaves the packing of a pixel to the functor its two callers pass in.
 */
#include "engine/views/colorwheel.h"

#include "engine/core/defs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b)
{
    const float X = 2.0f * (x - 0.5f);
    const float Y = 2.0f * (y - 0.5f);
    const float d = std::sqrt(X * X + Y * Y);
    // The distance from the centre is the saturation, and its complement the value.
    const float v = 1.0f - d;
    if (!(v >= 0.0f)) // outside the wheel, or no position at all
    {
        *r = *g = *b = 0.0f;
        return;
    }
    if (d == 0.0f)
    {
        *r = *g = *b = 1.0f;
        return;
    }
    // Y grows downwards, so the top is -90 degrees; adding 90 puts hue 0 there and makes hues run
    // clockwise.
    float hue = std::atan2(Y, X) * 180.0f / 3.1415927f + 90.0f;
    if (hue < 0.0f) hue += 360.0f;
    // A tiny negative hue plus 360 can round to exactly 360, which must wrap to 0.
    if (hue >= 360.0f) hue -= 360.0f;
    const float s = d;
    const float h6 = hue / 60.0f;
    int sector = static_cast<int>(std::floor(h6));
    const float f = h6 - static_cast<float>(sector);
    sector = ((sector % 6) + 6) % 6;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // At x = 0.75, y = 0.5 the hue is 90, so sector 1 with f = 0.5; s = v = 0.5 then give (0.375,
    // 0.5, 0.25).
    const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    *r = rgb[sector][0];
    *g = rgb[sector][1];
    *b = rgb[sector][2];
}

namespace
{
float Byte(float c)
{
    // Clamped before the callers cast to unsigned, since channel weights may push a sum below 0 or
    // above 1.
    return std::clamp(c * 255.0f, 0.0f, 255.0f);
}

template <typename Pixel>
int DrawWheel(std::uint32_t* destination, int width, int height, int rowLength, Pixel pixel)
{
    if (!destination) return MP_ZEROPOINTER;
    for (int i = 0; i < height; ++i)
    {
        std::uint32_t* row = destination + static_cast<std::int64_t>(i) * rowLength;
        for (int j = 0; j < width; ++j)
        {
            float r, g, b;
            MP_UI_ColorWheelPosToRGB(static_cast<float>(j) / static_cast<float>(width),
                                     static_cast<float>(i) / static_cast<float>(height), &r, &g, &b);
            row[j] = pixel(r, g, b);
        }
    }
    return MP_SUCCESS;
}
} // namespace

int MP_UI_DrawColorWheel(std::uint32_t* destination, int width, int height, int rowLength)
{
    return DrawWheel(destination, width, height, rowLength,
                     [](float r, float g, float b)
                     {
                         return 0xFF000000u | static_cast<std::uint32_t>(Byte(r)) << 16 |
                                static_cast<std::uint32_t>(Byte(g)) << 8 |
                                static_cast<std::uint32_t>(Byte(b));
                     });
}

int MP_UI_DrawLuminanceWheel(std::uint32_t* destination, int width, int height, int rowLength,
                             float weightRed, float weightGreen, float weightBlue)
{
    return DrawWheel(destination, width, height, rowLength,
                     [=](float r, float g, float b)
                     {
                         const auto grey = static_cast<std::uint32_t>(
                             Byte(weightRed * r + weightGreen * g + weightBlue * b));
                         // The factor copies the grey byte into all three channels; at most 255,
                         // it cannot carry.
                         return 0xFF000000u + grey * 0x010101u;
                     });
}

void MP_UI_FindColorWheelPos(float red, float green, float blue, float* x, float* y)
{
    float best = 1e8f;
    int bestColumn = 128, bestRow = 128;
    const auto test = [&](int column, int row)
    {
        float r, g, b;
        MP_UI_ColorWheelPosToRGB(static_cast<float>(column) / 256.0f, static_cast<float>(row) / 256.0f, &r,
                                 &g, &b);
        const float d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        // The strict comparison keeps the first of equal candidates: black yields (0, 0), the
        // first corner tested.
        if (d < best)
        {
            best = d;
            bestColumn = column;
            bestRow = row;
        }
    };
    for (int row = 0; row < 256; row += 4)
        for (int column = 0; column < 256; column += 4)
            test(column, row);
    // Copied because test moves the best point during the refinement, which would shift the loop
    // bounds.
    const int centreColumn = bestColumn, centreRow = bestRow;
    for (int row = std::max(centreRow - 4, 0); row <= std::min(centreRow + 4, 255); ++row)
        for (int column = std::max(centreColumn - 4, 0); column <= std::min(centreColumn + 4, 255); ++column)
            test(column, row);
    if (x) *x = static_cast<float>(bestColumn) / 256.0f;
    if (y) *y = static_cast<float>(bestRow) / 256.0f;
}
