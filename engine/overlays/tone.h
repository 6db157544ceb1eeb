#pragma once

#include <cstdint>

struct Params;

// Tones the picture with the colours of a tone texture (RGB48, slots 140..171), turned and zoomed
// by p[2][0], its hue and saturation shifted by p[3][0] and p[4][0], laid over the picture's
// brightness with strength p[1][0], pulled toward middle grey in the shadows (p[5][0]) and lights
// (p[6][0]); the curve in block 7 over the source brightness weighs the toned colour per pixel.
// Layer block 8, geometry block 9. The rows write the destination directly (one buffer may be
// source and destination). MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of RGB48 or no
// memory for the turned texture or its turn, the destination untouched; MP_ABORTED when the abort
// switch stopped it.
int MP_calcPixelStructureTone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
