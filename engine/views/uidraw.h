#pragma once

// Small diagrams and map views drawn into 32-bit display buffers (0xAARRGGBB, rows rowLength
// pixels apart). They run on the calling thread.

#include <cstdint>

// Histogram of a packed RGB48 image with width bins, drawn into width × height pixels with its
// grid. MP_ZEROPOINTER for a null source or destination (the background and the grid are still
// drawn when only the source is missing), MP_OUTOFMEMORY when the counters cannot be allocated.
int MP_UI_DrawHistogram(const std::uint16_t* source, std::uint32_t* destination, int rowLength,
                        int sourceWidth, int sourceHeight, int width, int height, bool showLuminance,
                        bool showRed, bool showGreen, bool showBlue, bool cumulative, int fullGrid);

// A line of single pixels; points outside the buffer are skipped.
int MP_UI_DrawLine(std::uint32_t* destination, int rowLength, int width, int height, float x0, float y0,
                   float x1, float y1, int red, int green, int blue);

// Grey view of the rectangle (x0, y0)-(x1, y1) of a weight map lowered or raised by its correction
// map (through the engine's contrast table), nearest neighbour, into destWidth × destHeight pixels.
void MP_UI_DrawWeightMapRegion(float destWidth, float destHeight, float destRowLength, float sourceRowLength,
                               float sourceHeight, float x0, float y0, float x1, float y1,
                               const std::uint16_t* weights, const std::int16_t* corrections,
                               std::uint32_t* destination);

// The source rectangle (x0, y0)-(x1, y1) of a packed RGB48 image in display pixels, nearest
// neighbour, into destWidth × destHeight pixels whose rows are destRowLength apart.
void MP_UI_DrawRGB48Region(float destWidth, float destHeight, float destRowLength, float sourceRowLength,
                           float sourceHeight, float x0, float y0, float x1, float y1,
                           const std::uint16_t* source, std::uint32_t* destination);

// The shape previews of the options window: a superellipse of the given exponent and a power curve.
int MP_UI_DrawQualityPreview(std::uint32_t* destination, int width, int height, int rowLength,
                             float exponent);
int MP_UI_DrawOptimizePreview(std::uint32_t* destination, int width, int height, int rowLength, float power);

// The colours of lowest..highest kelvin across the bar with a marker at the fraction position; returns
// the temperature at the marker, or -2 for a null destination.
float MP_UI_DrawColorTemperatureBar(std::uint32_t* destination, int width, int height, int rowLength,
                                    float lowest, float highest, float position);

// The field of muted hues (across) fading to grey (down) with a marker at the fractions (markerX,
// markerY); returns the field colour 0xRRGGBB under the marker as it was before the marker was painted,
// or 0x5F5F5F when the destination is null or the marker lies outside the field.
int MP_UI_DrawStyleColorField(std::uint32_t* destination, int width, int height, int rowLength, float markerX,
                              float markerY, bool light);
// The position (fractions) in a width × height field whose colour is nearest to 0xRRGGBB.
void MP_UI_FindStyleColorFieldPos(int width, int height, int colour, bool light, float* x, float* y);

// A magnified grid of columns × rows colour cells (0xAARRGGBB, row by row) into a width × height
// ARGB picture: each cell framed in dark grey, the centre cell in white, the whole grid in white.
// Pixels beyond the whole cells stay as they are; null buffers or no cells draw nothing.
void MP_UI_DrawPixelGrid(int width, int height, int columns, int rows, const std::uint32_t* cellColours,
                         std::uint32_t* out);

