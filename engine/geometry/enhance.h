#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Local detail against an edge-preserving weighted disc of luminances (radius p[0][0] x 500 at
// preview scale, walked in loop steps):
//   Enhance         detail p[1], micro-detail p[2], luminance curve p[3], layer block 4, geometry block 5
//   ColorEnhance    strength p[1], micro-contrast p[2], only near the colour p[3][2..4]; layer 4, geometry 5
//   ArtworkEnhance  contrast against the local mean, strength p[1]; layer block 2, geometry block 3
// Columns wrap round the picture while the panorama switch is on. Progress after every round.
// MP_SUCCESS; MP_OUTOFMEMORY without the luminance plane or the scratch block; MP_ABORTED when the
// abort switch stopped it; the destination is written only at the end.
int MP_calcPixelEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelColorEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelArtworkEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);

// The disc of a record: radius k (1..500, a multiple of the loop step) and the loop step s (at least
// 1; a loop-step multiplier below 1 counts as 1).
struct MP_EnhanceDisc
{
    int radius;
    int step;
};
MP_EnhanceDisc MP_EnhanceDiscOf(const Params* params);
