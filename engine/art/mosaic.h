#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Mosaics: the picture cut into blocks of tile size max(5, trunc(side f)); each block replaced by
// the tile of a store that differs least from it (sum of |dR| + |dG| + |dB|, each row's sum shifted
// right by 8, the first of equal tiles), recoloured towards the block's mean colour by the
// adaptation p[2][0]. Layer block 3, geometry block 4; the mosaic is blended by the finish task or,
// without layer method, opacity and local adjustments, copied. MP_SUCCESS; MP_OUTOFMEMORY when a
// work buffer cannot be had (destination untouched); MP_ABORTED when the abort switch stopped it.
//
// The photo mosaic's store holds the picture cut into n x n rectangles (n = trunc(9 p[1][0] + 1.009)
// held to 1..10), each in five tone powers and four orientations; f = 0.008 + 0.022 (1 - p[0][0]).
int MP_calcPixelFotoMosaik(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
// The theme mosaic's store holds the 36 cells of the theme in texture slot 540 + trunc(2 p[0][0] +
// 0.05) (RGB48) in five tone powers; f = 0.004 + 0.026 (1 - p[1][0]). MP_OUTOFMEMORY also for an
// empty slot, one not of RGB48 pixels or with cells under one pixel (a theme under 6 pixels).
int MP_calcPixelThemeMosaik(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);

// Scales the rectangle (sw x0, sh y0)-(sw x1, sh y1) of a source of sw x sh pixels into the scratch
// tile (tw x th) and appends its variants to the store at tile `count` on: for the powers 0.25,
// 0.5, 1, 2, 4 the tile as it is and, with `orientations`, upside down, mirrored and turned. Gives
// the new count (count + 20 or count + 5), or -1 when the scaler could not run.
int MP_AddMosaicTiles(int count, int tw, int th, int sw, int sh, float x0, float y0, float x1, float y1,
                      int stride, const std::uint16_t* source, std::uint16_t* scratchTile,
                      std::uint16_t* store, bool orientations);

// A tile of tw x th pixels copied with the tone power q: each sample v becomes
// trunc(float(pow(v / 65535, q)) x 65535); as it is, rows reversed, each row reversed, or both.
void MP_PowerCopyTile(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q);
void MP_PowerCopyTileFlipV(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q);
void MP_PowerCopyTileMirrorH(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q);
void MP_PowerCopyTileRotate180(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th,
                               float q);

// The matching of one tile row: the tile height rows from y_start (fewer at the bottom edge).
void MP_TaskMosaicTiles(TaskFuncParams tfp);

// The grid divisions of the photo mosaic's slider p[1][0].
int MP_MosaicDivisions(float slider);
