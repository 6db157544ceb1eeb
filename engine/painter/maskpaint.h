#pragma once

#include <cstdint>

// Committing the brush footprint (MP_UI_GetBrushShapeBuffer, centred on x, y) to a 16-bit mask of
// width x height, and filling a connected region. A null mask does nothing.

// Moves every mask value under the footprint that lies on the wrong side of `target` towards it by
// the weight f = footprint >> 3 out of 16384, twice: a full footprint moves a value three quarters of
// the way. direction +1 raises, -1 lowers.
void MP_MT_PaintMaskWithBrush(int x, int y, int width, int height, std::uint16_t* mask, int target,
                              int direction);

void MP_UI_PaintMaskAdd(int x, int y, int width, int height, std::uint16_t* mask);
void MP_UI_PaintMaskSubtract(int x, int y, int width, int height, std::uint16_t* mask);
// Raise only up to, or lower only down to, `limit` (0..65535).
void MP_UI_PaintMaskAddClip(int x, int y, int width, int height, std::uint16_t* mask, int limit);
void MP_UI_PaintMaskSubtractClip(int x, int y, int width, int height, std::uint16_t* mask, int limit);

// Mixes each mask value under a footprint weight above 7 with the mean of its box of half-size
// MP_GetSmoothBrushKernel. Leaves the mask as it was when the scratch copy cannot be had.
void MP_UI_PaintMaskSmooth(int x, int y, int width, int height, std::uint16_t* mask);

// Half-size of the smoothing box: 4 below 8 megapixels, 5 below 33, else 6.
int MP_GetSmoothBrushKernel(int width, int height);

// Raises the 4-connected region of values below phi = (opacity & 0xFFFF) - 192 (at least 0) around
// the seed x, y to phi; values at phi or above are walls. The lists of a generation grow as the
// region needs; when memory runs out the fill stops with what it has reached. A seed outside the
// mask does nothing.
void MP_UI_FillMaskAtPos(int x, int y, int width, int height, std::uint16_t* mask, int opacity);
