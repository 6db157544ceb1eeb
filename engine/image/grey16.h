#pragma once

#include <cstdint>

struct Params;

// Multi-threaded functions on 16-bit single-channel masks (65535 = full, rows packed, top row
// first) and their use on RGB48 images. They split rows over the engine's tasks and return when
// every task has finished.

// result := (result * m + unedited * (16384 - m)) >> 14 per channel with m = mask >> 2; nothing
// when a buffer is missing. A full mask keeps 16383/16384 of the result.
void MP_MT_BlendByGrey16Mask(int width, int height, const std::uint16_t* unedited, std::uint16_t* result,
                             const std::uint16_t* mask);

// destination := (R * lr + G * lg + B * lb) >> 14 with the record's luminance weights in 14 bits,
// or the channel weights (15 bits) of the pre-filter image while the pre-filter flags are on.
void MP_MT_CalcGrey16Luminance(const std::uint16_t* source, const std::uint16_t* channelWeights,
                               std::uint16_t* destination, int width, int height, const Params* params);

// In-place box blur of kernel size s: nothing below 1, one pass at 1, two above. The Tmp form
// lends its work buffer (width x height values) to the blur. MP_MT_BlurGrey16 gives MP_SUCCESS or
// the blur's error code (the mask is then unfinished).
int MP_MT_BlurGrey16(std::uint16_t* mask, int width, int height, float size);
void MP_MT_BlurGrey16Tmp(std::uint16_t* mask, int width, int height, float size, std::uint16_t* work);

// Stretches the value range [lo, hi] to 0..65532; a constant mask stays as it is.
void MP_MT_StretchGrey16(std::uint16_t* mask, int width, int height, Params* params);
// mask := 65535 - mask when the flag is not 0.
void MP_MT_InvertGrey16(std::uint16_t* mask, int width, int height, int flag, Params* params);
// first := per-pixel minimum of first and second.
void MP_MT_MinGrey16(std::uint16_t* first, const std::uint16_t* second, int width, int height,
                     Params* params);
// Shows the mask as grey over the image by the 14-bit amount; nothing at 2 or below.
void MP_MT_OverlayGrey16OnRGB48(std::uint16_t* image, const std::uint16_t* mask, int width, int height,
                                int amount, Params* params);

// The brightness lift of the mask generators: d > 0 raises bright areas, d < 0 dark ones; the sum
// is limited to 65535.
int MP_Grey16Lift(int value, float d, int luminance);
