#pragma once

#include <cstdint>

// The brush footprint of the selective painter: 16-bit weights over a 1414 x 1414 square centred on
// the pointer (centre at column and row 707), which can stop at the photograph's colour edges.

constexpr int MP_BRUSH_SIDE = 1414;
constexpr int MP_BRUSH_CENTRE = 707;

// mode 1 casts rays from the centre (a cone weakened by every edge it crosses), mode 2 fills from the
// centre (a dome that stops at edges); other modes leave the footprint as it was. x, y: the position
// in the RGB48 image; size: the brush diameter over 1414 (radius trunc(size 705)); opacity, edge
// detection and softness 0..1. MP_OUTOFMEMORY when the brush buffers cannot be had, MP_ZEROPOINTER
// without an image, else 0.
int MP_UI_CreateBrushShape(int mode, int x, int y, int width, int height, const std::uint16_t* image,
                           float size, float opacity, float edgeDetection, float softness);

// The footprint (1414 x 1414 weights), allocated with the other brush buffers on first use; null when
// they cannot be had.
std::uint16_t* MP_UI_GetBrushShapeBuffer();

// Releases the brush buffers (engine exit).
void MP_FreeBrushBuffers();
