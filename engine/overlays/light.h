#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Coloured light from a light texture (slots 110..139, RGB48): a window of half the texture placed by
// p[4] and stretched over the picture, its hue turned by p[2] and its saturation moved by p[3], added
// with strength p[1] where the curve of block 5 over the source brightness allows; layer block 6,
// geometry block 7. The result is then stretched by the automatic black and white point, which
// leaves the caller's record cleared but for p[0][0] (layer method), p[0][1] (opacity in percent),
// p[1] (the local adjustments) and the result's luminance range in lummin and lummax.
// MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of RGB48 or no scratch block (the
// destination and the record untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelStructureLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);

// A double exposure: a window of a picture from slots 280..291 (8-bit RGB), its saturation moved by
// p[3] and its contrast set by p[2], mixed in with strength p[1] where the curve of block 5 allows;
// window p[4], layer block 6, geometry block 7. Slot 280 first takes a copy of the photograph scaled
// to the slot's size, which it keeps. MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of
// 8-bit RGB, no scratch block or no memory for the copy (destination and slot untouched);
// MP_ABORTED when the abort switch stopped it.
int MP_calcPixelStructureDouble(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);

// The curve table (MP_SharedCurveTable) from the six-point curve of block 5 over [y_start, y_end).
void MP_TaskFillGradationLUT5(TaskFuncParams tfp);
