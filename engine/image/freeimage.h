#pragma once

#include <cstdint>

// FreeImage's own bitmap handle; the full FreeImage header stays out of the engine's users.
struct FIBITMAP;

// Conversions between FreeImage bitmaps (scanline 0 is the bottom row) and the engine's
// top-down images: engine row r is scanline height - 1 - r. Width and height are those of the
// bitmap and of the engine buffer alike; pitch is FreeImage_GetPitch of the bitmap.

// A 48-bit RGB bitmap into an RGB48 image, copied unchanged.
void MP_MT_FreeImageRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                                 std::uint16_t* destination);

// A 24- or 32-bit standard bitmap (blue, green, red, alpha bytes) into an RGB48 image; each byte
// becomes the high byte of its sample, alpha is dropped. The pitch is not used.
void MP_MT_FreeImageBGR8ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                                std::uint16_t* destination);

// A 96-bit float RGB bitmap into an RGB48 image, mapping the measured range with a gamma that
// grows with the range. Changes the bitmap: negative, NaN and minus-infinite values become 0,
// plus-infinite values the largest finite value. Prints the measured range.
void MP_MT_FreeImageFloatToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                                 std::uint16_t* destination);
// The same for float bitmaps of 1 (grey), 3 (RGB) or 4 (RGBA, alpha dropped) channels; the range
// is measured over the colour channels. Other channel counts write nothing.
void MP_MT_FreeImageFloatsToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, int channels,
                                  std::uint16_t* destination);
// The gamma offset of a measured float range: ln(ln(range) + 1) above a range of 1, else 0. The
// exponent of the mapping is 1 / (gamma + offset).
float MP_FloatRangeExponentOffset(float range);

// An RGB48 image into a 96-bit float RGB bitmap of the same size: pow(v / 65535, gamma).
void MP_MT_RGB48ToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const std::uint16_t* source);

// A float RGB buffer (top row first) into a 96-bit float RGB bitmap: pow(v, gamma).
void MP_MT_FloatToFreeImageFloat(int width, int height, FIBITMAP* bitmap, const float* source);
