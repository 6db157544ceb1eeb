#pragma once

#include <cstdint>

struct Params;

// Scatters dust over the picture: trunc(p[1][0] x 127 + 1) particles (at most 256, the size of
// the position tables), each one of the 16 shapes of a dust texture (RGB48, slots 61..67, a 4 x 4
// grid of 128-pixel cells whose green at 65,000 or more is background) scaled to a square of
// s = trunc(max(W, H) x p[2][0] / 640 x 128) pixels, stamped at positions drawn from the engine's
// generator after its fixed seed and trunc(p[4][0] x 1000) reseeds, offset by p[5]. The
// strength f = 2 p[3][0] - 1 (held to -1..1) darkens from 0 to 1 and brightens below 0. Layer
// block 6, geometry block 7, finished in a pass of its own; no progress. The stamps go onto a copy
// of the source in the scratch block, so the destination's old contents never show and one buffer
// may be source and destination. MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of RGB48
// or no scratch block (destination untouched); MP_ABORTED when the abort switch stopped it
// (destination untouched).
int MP_calcPixelStructureDust(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// The most particles one run stamps.
constexpr int MP_DUST_MAX_PARTICLES = 256;

// The particle positions of a run on a width x height picture: the generator seeded with
// 0x12345678 and reseeded `variation` times, then for each particle x before y, each drawn over
// the side plus the offset (a fraction of the side) and brought back once by the side when it
// lands at or past it. count at most MP_DUST_MAX_PARTICLES.
void MP_DustPositions(int width, int height, int count, int variation, float ox, float oy, int* X, int* Y);
