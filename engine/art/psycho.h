#pragma once

#include "engine/core/layer.h"
#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Psychedelic colours: every pixel's hue turned by H0 = (p[0][0] - 0.5) 360 degrees plus
// (l - 0.5) m 360 with m = 10 p[2][0] and l its luminance, its saturation moved by 2 p[1][0] - 1,
// then mixed with the unchanged pixel by the curve of block 3 over the luminance. Layer block 4,
// geometry block 5. Rows go into the scratch block and are copied back, so source and destination
// may be one buffer. MP_SUCCESS; MP_OUTOFMEMORY without the scratch block (destination untouched);
// MP_ABORTED when the abort switch stopped it.
int MP_calcPixelPsycho(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int sourceBpp, int destinationBpp, Params* params);

// The row tasks: fast (layer method 0, opacity 1, no local adjustments) and with the blend step.
void MP_TaskPsychoFast(TaskFuncParams tfp);
void MP_TaskPsychoBlend(TaskFuncParams tfp);

// The HSV round trip of the creative colour heads: hue (degrees) and saturation of c, the hue turned
// by `turn` degrees and brought into 0..360, the saturation moved by `dS` and held to 0.001..1, the
// value max(r, g, b) held to 0..1, and back to RGB. A grey pixel counts a spread of 0.001, so it
// comes back slightly red; black stays black. A turn that is not a number keeps c.
MP_RGBf MP_HsvTurn(MP_RGBf c, float turn, float dS);
