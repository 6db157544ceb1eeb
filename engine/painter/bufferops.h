#pragma once

#include <cstdint>

// The pixel loops of the painter's buffer geometry: crop, mirror, flip and the two quarter turns of
// 16-bit buffers with `channels` samples per pixel (1 for masks, 3 for RGB48 images, whose pixels
// move as a whole), and the inversion of a mask. Rows run over the engine's tasks. Each returns
// MP_SUCCESS, or MP_ZEROPOINTER for a missing buffer or a size below 1.

// Copies the target's width x height pixels from (x0, y0) of the source; the caller keeps the
// rectangle inside the source.
int MP_MT_CropBuffer16(int channels, int width, int height, const std::uint16_t* source, int x0, int y0,
                       int targetWidth, int targetHeight, std::uint16_t* target);
// Target of the source's size: column c goes to width - 1 - c.
int MP_MT_MirrorBuffer16(int channels, int width, int height, const std::uint16_t* source,
                         std::uint16_t* target);
// Row r goes to height - 1 - r.
int MP_MT_FlipBuffer16(int channels, int width, int height, const std::uint16_t* source,
                       std::uint16_t* target);
// Counter-clockwise: the target is height wide and width high; (r, c) goes to (width - 1 - c, r).
int MP_MT_RotateLeftBuffer16(int channels, int width, int height, const std::uint16_t* source,
                             std::uint16_t* target);
// Clockwise: (r, c) goes to (c, height - 1 - r).
int MP_MT_RotateRightBuffer16(int channels, int width, int height, const std::uint16_t* source,
                              std::uint16_t* target);
// Every sample v becomes 65535 - v.
int MP_MT_InvertBuffer16(int width, int height, std::uint16_t* mask);
