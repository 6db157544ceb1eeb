#pragma once

// Display conversion and thumbnails: 16-bit RGB images (three samples per pixel, rows packed) turned
// into 32-bit display pixels 0xAARRGGBB or packed 8-bit RGB. A display channel is the high byte of
// its 16-bit sample. The MP_MT_ routines split their rows over the engine's worker threads and hold
// the engine lock while they run.

#include <cstdint>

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

// Nothing happens for a null pointer or a size that is not positive.
void MP_MT_RGB48ToARGB32(int width, int height, const std::uint16_t* source, std::uint32_t* destination);
// Source rows are sourceRowLength pixels apart; sourceRows is not used.
void MP_MT_RGB48ToRGB24(int width, int height, int sourceRowLength, int sourceRows,
                        const std::uint16_t* source, std::uint8_t* destination);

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
