#pragma once

#include <cstdint>

struct Params;

// The preparation of a freshly loaded photograph in one pass: luminance smoothing of flat areas
// (strength p[0][0]), shadow deepening (p[1][0]), white-balance gains from the white values
// p[2][0..2] and the two 3 x 3 colour matrices p[3][0..8] and p[4][0..8], row by row. Columns wrap
// round the picture while the panorama switch is on. MP_SUCCESS; MP_OUTOFMEMORY without the scratch
// block; MP_ABORTED when the abort switch stopped it; the destination is written only at the end.
int MP_calcPixelCombinedPrePass(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);
