#pragma once

#include <cstdint>

struct SPEffectParams;

// Colour filters and composite masks of the painter's stack.

// Colour filter `index` with its hue (degrees) and saturation: brightens what resembles the hue and
// darkens the rest, keeping the colour.
void MP_CalcSPEffects_ColorFilter(const SPEffectParams* params, int index, int left, int top, int right,
                                  int bottom, const int* columnMap, const int* rowMap, float hue,
                                  float saturation);

// Fills the composite tone table (MP_IntLUT2) from composite `index`'s luminance.
void MP_CalcSPCompositeTable(const SPEffectParams* params, int index);

// Pastes composite `index` through its mask; the tone table must be filled for it.
void MP_CalcSPEffects_CompositeMask(const SPEffectParams* params, int index, int left, int top, int right,
                                    int bottom, const int* columnMap, const int* rowMap);

// The composites' tone step on 16-bit values; contrast and saturation factors in 1/1024 units
// (1024 and 0 leave the colour alone).
void MP_AdjustContrastSaturation16(int r, int g, int b, int contrast, int saturation, int* outR, int* outG,
                                   int* outB);
