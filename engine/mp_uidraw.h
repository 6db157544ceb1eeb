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
