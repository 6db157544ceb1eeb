#pragma once

// The position picker's canvas and the small drawing routines behind it. They draw into RGB48 canvases
// (three 16-bit samples per pixel; rowLength pixels per row where a routine takes one, else width) on
// the calling thread. The canvas itself lives in the engine's scratch block, so the picker's preview is
// drawn under the engine lock.

#include <cstdint>

// The curve of the spline mode, c[i] at i / 255, clamped to 0..1; written by the spline preview.
extern float MP_PickerCurveTable[256];

// Paints the picker: background or image, then the overlay of the mode whose flag is set, and turns it
// into width × height display pixels. values holds the mode's fractions 0..1 of the canvas (position
// x, y; line x1, y1, x2, y2; triangle three points; spline six points x, y interleaved with y counted
// upward; colour x, y, red, green, blue). 0 when drawn; MP_ZEROPOINTER before drawing when the
// destination or the values are missing, a size is not positive or the scratch block cannot be had.
int MP_UI_RenderPositionPickerPreview(int imageWidth, int imageHeight, const std::uint16_t* image, int width,
                                      int height, std::uint32_t* destination, const float* values,
                                      int backgroundRed, int backgroundGreen, int backgroundBlue,
                                      bool fillBackground, bool drawImage, bool positionMode, bool lineMode,
                                      bool triangleMode, bool splineMode, bool colourMode, int markerStyle,
                                      int curveColour, bool showDiagonal);

// A handle of 2 halfSize + 1 pixels without its corners around (x, y), kept one pixel off the canvas
// edge: a dark rim around white. The blended form mixes it in at the opacity 0..1.
void MP_DrawPickerHandle(int x, int y, int width, int height, int rowLength, int halfSize, std::uint16_t* canvas);
void MP_DrawPickerHandleBlended(int x, int y, int width, int height, int rowLength, int halfSize,
                                std::uint16_t* canvas, float opacity);

// Dotted grid lines cutting the canvas into divisions × divisions fields; the outer lines light grey,
// the inner ones lightening what lies below them.
void MP_DrawPickerGrid(std::uint16_t* canvas, int width, int height, int rowLength, int divisions);

// The spline of six points (x, y interleaved, y upward) over a grid of 5 divisions, in the curve colour
// (1 or 5 red, 2 or 6 green, 3 or 7 blue, otherwise grey), with its six handles at half opacity.
// MP_ZEROPOINTER for a missing canvas or points, else 0.
int MP_DrawPickerSplineCurve(std::uint16_t* canvas, int width, int height, int rowLength, const float* points,
                             int curveColour);

// Lines of single pixels, blended at the opacity 0..1, or of 3 × 3 squares; a line shorter than one
// pixel plots nothing. MP_ZEROPOINTER for a missing canvas, else 0.
int MP_DrawLineRGB48(std::uint16_t* canvas, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue);
int MP_DrawLineRGB48Blended(std::uint16_t* canvas, int width, int height, float x0, float y0, float x1, float y1,
                            int red, int green, int blue, float opacity);
int MP_DrawThickLineRGB48(std::uint16_t* canvas, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue);
