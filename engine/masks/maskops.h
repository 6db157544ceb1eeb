#pragma once

#include <cstdint>

// Whole-mask operations on 16-bit masks.

// Each pass replaces every value by the median of its 3 x 3 neighbourhood (border rows and
// columns repeated). 0 success, MP_ZEROPOINTER no mask, MP_NORESOLUTION a size below 1,
// MP_OUTOFMEMORY no work copy.
int MP_MT_CalcGrey16Median3x3(int passes, int width, int height, std::uint16_t* mask);

// Sets every value of the mask to `value`, on the engine's stripes; the whole mask is filled even
// while the abort switch is on.
void MP_MT_FillGrey16(std::uint16_t* mask, int width, int height, std::uint16_t value);

// Erode and dilate: each pass replaces a value c by the mean of c (weight 1) and those of its 3 x 3
// neighbours below c (erode) or above c (dilate), edge neighbours weighing 16 and corners 8; a
// value without such neighbours stays. Results as for the median.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, std::uint16_t* mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, std::uint16_t* mask);

// destination := source (kind 0), max (1), min (2) or |destination - source| (3); other kinds do
// nothing. 0, MP_ZEROPOINTER or MP_NORESOLUTION.
int MP_MT_CalcSPGrey16PasteBoolean(int kind, int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination);

// Box blur in place whose kernel follows the mask's size (light: 2 passes of max(m / 210, 6); strong:
// 3 of max(m / 70, 18); m the longer side). MP_NORESOLUTION, MP_ZEROPOINTER or 0.
int MP_UI_SmoothGrey16Mask(int strong, int width, int height, std::uint16_t* mask);

// Draws the mask rectangle [left, right) x [top, bottom) into the 32-bit ARGB output (row length
// outputWidth, the rectangle's corner at its origin) through a display table of the high byte: grey
// v to the power gamma, as alpha too in alpha mode, else opaque; tinted by red, green, blue
// (0..255). Pixels beyond the output are left out.
void MP_MT_RenderMaskOverlay(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                             int outputWidth, int outputHeight, const std::uint16_t* mask,
                             std::uint32_t* output, int alphaMode, float gamma, int red, int green, int blue);

// value x min(1, sqrt(width x height / 24,000,000)): a size set for a 24-megapixel picture, scaled to
// a smaller one.
float MP_UI_ScaleToImageArea(float value, int width, int height);
