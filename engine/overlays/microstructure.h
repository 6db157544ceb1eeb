#pragma once

#include <cstdint>

struct Params;

// Fine surface structure added to the brightness (the V of hue, saturation and value): seven 8-bit
// textures from slot 1000 + trunc(p[0][0] x 55 + 0.05) on, for grey, red, yellow, green, cyan, blue
// and magenta pixels, each sampled at three scales; gain p[1], amplitudes p[2]..p[8] (scaled by the
// preview factor), weighed by the pixel's saturation, hue, brightness and local detail. Layer block 9,
// geometry block 10. MP_SUCCESS; MP_OUTOFMEMORY when one of the seven slots is empty or not 8-bit RGB
// or there is no scratch block (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelAddMicroStructure(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);

// The weights of the six colour textures (red, yellow, green, cyan, blue, magenta) at a hue in degrees.
void MP_MicroStructureHueWeights(float hue, float weights[6]);
