#pragma once

#include <cstdint>

struct Params;

// The colour harmonic: gives a picture the colour mood of one of thirty reference pictures in the
// texture slots 950..979 (slot 950 + trunc(p[0][0] 29 + 0.05), held to that range). A 17 x 17 x 17
// colour cube is built from the reference, refined by amount p[1][0], brightness p[2][0], contrast
// p[3][0], saturation p[4][0], blue-tone protection p[5][0] and skin protection p[6][0], and
// applied to the picture; layer block 7, local adjustments of block 8. Source and destination may
// be one buffer. MP_SUCCESS; MP_ZEROPOINTER when the slot holds no RGB48 reference; MP_OUTOFMEMORY
// without its tables or work image; MP_ABORTED on abort. The destination is untouched on failure.
int MP_calcPixelColorHarmonic(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// The largest grid the cube builder takes.
constexpr int MP_HARMONIC_MAX_GRID = 64;

// Fills the n x n x n cube `table` (three floats per entry, entry i + n j + n^2 k for the grid
// colour (i, j, k) / (n - 1)) from an RGB48 reference of width x height pixels: each channel's tone
// curve is pulled 40 % towards the reference's quantiles and bent by a gamma from its median, and
// each grid colour keeps as much of its saturation as the reference shows around its hue.
// MP_SUCCESS; MP_ZEROPOINTER for no reference, an empty one or n outside 2..MP_HARMONIC_MAX_GRID;
// MP_OUTOFMEMORY without its histograms (the table is then untouched).
int MP_BuildHarmonicLUT(const std::uint16_t* reference, int width, int height, float* table, int n);
