#pragma once

#include "engine/core/layer.h"

struct Params;

// Local adjustments (geometry sets) on the CPU. A head prepares the sets of its geometry
// block once per run; its row tasks then read the opacity of each pixel. The tables are
// process-wide: one effect prepares geometry at a time.

// Converts the sets of block k (on a copy: the block keeps the values as given, so the same record
// prepares alike every time), renders their falloff tables and builds the distance tables and row
// lists. Sets `geometry_needed` to the number of active sets; returns it
// (0: none, and then the effect applies everywhere). When the tables cannot be allocated the
// geometry is skipped: `geometry_needed` becomes 0 and the effect applies with opacity 1.
int MP_PrepareGeometrySets(int width, int height, int k, Params* params);

// Geometry opacity 0..1 of pixel (x, y) from the last preparation.
float MP_GeometryOpacity(int x, int y, int width, int height, int k, const Params* params);

// t × b + (1 − t) × a per channel (inline: the blend loops call it per pixel).
inline MP_RGBf MP_LerpRGB(MP_RGBf a, MP_RGBf b, float t)
{
    const float u = 1.0f - t;
    return {t * b.r + u * a.r, t * b.g + u * a.g, t * b.b + u * a.b};
}

// Grows the distance tables and row lists to the image size; false when that fails (the
// tables are then released).
bool MP_AllocGeometryTables(int width, int height);
void MP_FreeGeometryTables();

// Number of falloff tables rendered since start (lets a caller see that unchanged sets are
// not rendered again).
long MP_GeometryFalloffRenders();
