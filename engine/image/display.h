#pragma once

// Display conversion and thumbnails: 16-bit RGB images (three samples per pixel, rows packed) turned
// into 32-bit display pixels 0xAARRGGBB or packed 8-bit RGB. A display channel is the high byte of
// its 16-bit sample. The MP_MT_ routines split their rows over the engine's worker threads and hold
// the engine lock while they run.

#include <cstddef>
#include <cstdint>

// Sample or pixel offset of (x, y) in rows rowLength apart, in 64 bits.
inline std::size_t MP_PixelIndex(std::int64_t x, std::int64_t y, std::int64_t rowLength)
{
    return static_cast<std::size_t>(y * rowLength + x);
}

// The display pixel of three 8-bit channels.
inline std::uint32_t MP_DisplayPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// A rectangle of whole pixels; empty when right <= left or bottom <= top.
struct MP_PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The largest rectangle with the image's aspect centred in a boxWidth × boxHeight box, in whole
// pixels (sizes in single precision, truncated). Empty when any size is not positive.
MP_PixelRect MP_LetterboxPixels(int boxWidth, int boxHeight, int imageWidth, int imageHeight);

// The interface background colour as an opaque display pixel.
std::uint32_t MP_BackgroundPixel();
// Fills the width × height pixels (rows packed) outside the band with the background colour.
void MP_FillLetterboxMargins(std::uint32_t* destination, int width, int height, const MP_PixelRect& band);

// Nothing happens for a null pointer or a size that is not positive.
void MP_MT_RGB48ToARGB32(int width, int height, const std::uint16_t* source, std::uint32_t* destination);
// Source rows are sourceRowLength pixels apart; sourceRows is not used.
void MP_MT_RGB48ToRGB24(int width, int height, int sourceRowLength, int sourceRows,
                        const std::uint16_t* source, std::uint8_t* destination);
// The same on the calling thread, without the engine's tasks or lock: for threads that are not the
// engine's (texture files read ahead).
void MP_RGB48ToRGB24(int width, int height, int sourceRowLength, const std::uint16_t* source,
                     std::uint8_t* destination);

// The fitted image rectangle as fractions of the box, unrounded; always 1. An image or box without
// area gives the empty rectangle (0, 0, 0, 0).
int MP_UI_CalcLetterboxRectF(int boxWidth, int boxHeight, int imageWidth, int imageHeight, float* left,
                             float* top, float* right, float* bottom);

// A letterboxed thumbnail of a texture slot on the interface background colour; 1 when drawn, 0 without
// touching the destination for a null destination, an empty or unknown slot or a size without area.
int MP_MT_DrawTextureThumbnail(int width, int height, std::uint32_t* destination, unsigned slot);

// Darkens the image around the caption text of the mask (radius 5), inside the crop rectangle only.
// Coordinates are those of the full image; the crop's top-left pixel is mask pixel (0, 0).
void MP_MT_DrawCaptionShadow(std::uint16_t* image, const std::uint16_t* mask, int imageRowLength,
                             int maskWidth, int maskHeight, int textLeft, int textRight, int textTop,
                             int textBottom, int cropLeft, int cropRight, int cropTop, int cropBottom);
