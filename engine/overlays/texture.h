#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Cloth (fabric slots 4..10) and Crack (crack slots 11..17), 8-bit RGB textures tiled from the
// image centre: v = p[1][0] x 5 + 1 copies span the shorter side. The texture's green channel g
// displaces the source by (2g - 1) u along the diagonal (u = p[3][0] x 20 x preview scale, clamped
// at the image edges) and shades it by g x 1.8 t + (1 - t), t = p[2][0]. Layer block 4, geometry
// block 5. MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of 8-bit RGB or without the
// scratch block (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelStructureCloth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelStructureCrack(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);

// Their row tasks: the plain variant and the one with the layer-and-geometry finish.
void MP_TaskStructureCloth(TaskFuncParams tfp);
void MP_TaskLayerGeometryBlend5_Cloth(TaskFuncParams tfp);
