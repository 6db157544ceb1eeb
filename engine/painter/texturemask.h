#pragma once

#include <cstdint>

struct SPEffectParams;

// Texture masks of the painter's stack: a texture slot laid over the painted area as a lit relief.

// Gradient planes 1 and 2 of `plane` (32768 = flat) from the blurred luminance in plane 0, for the
// work area enlarged by `margin`.
void MP_CalcGradientFromLuminanceMap(const SPEffectParams* params, std::uint16_t* plane, int left, int top,
                                     int right, int bottom, int margin, float factor);

// The specular table and the three gamma tables of texture mask `index`.
void MP_CalcSPTexturePhongTable(const SPEffectParams* params, int index);
const float* MP_SPSpecularTable();
const float* MP_SPGammaTable(int channel);

// The UV map of texture mask `index`'s slot (grey in byte 1, gradients + 128 in bytes 0 and 2), in
// the engine's scratch buffer; null when that cannot be had. A slot without an 8-bit RGB texture
// gives the buffer unfilled.
std::uint8_t* MP_CalcSPTextureUVMap(const SPEffectParams* params, int index);

// The perspective ramps of texture mask `index` (one entry per image column and row).
void MP_CalcSPPerspectiveRamps(float* columnRamp, float* rowRamp, int width, int height,
                               const SPEffectParams* params, int index);

// The number of samples a quality takes (1, 5, 9, 13, 21); other qualities take one.
int MP_SPTextureSampleCount(int quality);

void MP_CalcSPEffects_TextureMask(const SPEffectParams* params, int index, int left, int top, int right,
                                  int bottom, int width, int height, const int* columnMap, const int* rowMap,
                                  const std::uint16_t* plane, const std::uint8_t* uvMap);
