#pragma once

#include <cstdint>

// Colour cubes: N x N x N entries of three floats (R, G, B in 0..1); entry (b, g, r) lies at
// index (b * N + g) * N + r, red varying fastest.

// Applies the cube in place to an RGB48 image (three 16-bit samples per pixel, top row first)
// with trilinear interpolation. A layer method of 1 or more combines the pixel's colour and the
// looked-up colour by that method.
void MP_calcLUTtoImage(int width, int height, int N, const float* cube, int layerMethod,
                       std::uint16_t* image);

// Fills resultCube by running the colour adjustments over every grid colour (ri / N, gi / N, bi / N),
// starting from sourceCube mixed in by p1. p2..p9 (lift, contrast, saturation, shadow gain,
// midtone gain, three channel balances) are neutral at 0.5; p10..p14 (protection of highlights,
// shadows, saturated colours, skin and sky) are off at 0.
void MP_calcLUTtoLUTCalc(int N, const float* sourceCube, float* resultCube, float p1, float p2, float p3,
                         float p4, float p5, float p6, float p7, float p8, float p9, float p10, float p11,
                         float p12, float p13, float p14);
