#pragma once

#include <cstdint>

// Natural cubic spline through n >= 2 control points (x strictly increasing), sampled at count + 1
// positions from xStart in steps of (xEnd - xStart) / count into table; negative values become 0.
// A position at or past the last control point takes the last point's y.
void MP_CubicSpline(float xStart, float xEnd, int count, float* table, int n, const float* xs,
                    const float* ys);

// Copies an RGB48 image with row stripes over the engine's tasks; small images use fewer tasks.
void MP_MT_CopyRGB48(const std::uint16_t* source, std::uint16_t* destination, int width, int height);
// The number of tasks MP_MT_CopyRGB48 uses for an image of that size.
int MP_CopyRGB48TaskCount(int width, int height);

// Rotates (angle as a fraction of a turn, 0.5 keeps the orientation), twists (0.5: none) and zooms
// (0: scale 1) an RGB48 image about (centreX, centreY), fractions of the size. Without wrap, points
// outside the image are black. Source and destination may be one buffer. 0, or -1 without memory.
int MP_MT_RadialTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          float angle, float twist, float zoom, float centreX, float centreY, int wrap);

// Converts a rectangle of an RGB48 image (srcStride pixels per row) into 0xAARRGGBB words
// (dstStride per row) by nearest-neighbour steps: the clipping view while the engine's clipping
// switch is on, else through the display gamma when applyGamma is set, else the plain high bytes.
// Rows run in stripes over the engine's thread count.
void MP_ScaleToDisplay(float dstWidth, float dstHeight, float dstStride, float srcStride, float notRead,
                       float x0, float y0, float x1, float y1, const std::uint16_t* source,
                       std::uint32_t* destination, int applyGamma);
// One 16-bit level of the gamma view (its high byte is drawn): what the conversion's table holds.
int MP_DisplayGammaLevel(int v, float gamma);
