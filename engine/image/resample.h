#pragma once

#include <cstdint>

// Resampling of a rectangle (x0, y0)-(x1, y1) of an RGB48 image (srcWidth pixels per row) into an
// RGB48 result of dstWidth x dstHeight with dstRowLength pixels per row. The entry points pick a
// row copy when the sizes match, bilinear interpolation when either axis shrinks by less than half,
// and an area average otherwise. Null buffers and empty sizes write nothing and return 0;
// MP_OUTOFMEMORY means the working tables could not be allocated and nothing was written.
int MP_ScaleImage(float dstWidth, float dstHeight, float dstRowLength, float srcWidth, float srcHeight,
                  float x0, float y0, float x1, float y1, const std::uint16_t* src, std::uint16_t* dst);
int MP_MT_ScaleImage(float dstWidth, float dstHeight, float dstRowLength, float srcWidth, float srcHeight,
                     float x0, float y0, float x1, float y1, const std::uint16_t* src, std::uint16_t* dst);

// The methods themselves; the MP_MT_ forms split the result rows over the engine's tasks and give
// the same results.
int MP_CopyRegionRGB48(float dstWidth, float dstHeight, float dstRowLength, float srcWidth, float srcHeight,
                       float x0, float y0, float x1, float y1, const std::uint16_t* src, std::uint16_t* dst);
int MP_ScaleRegionBilinear(float dstWidth, float dstHeight, float dstRowLength, float srcWidth,
                           float srcHeight, float x0, float y0, float x1, float y1, const std::uint16_t* src,
                           std::uint16_t* dst);
int MP_ScaleRegionAreaAverage(float dstWidth, float dstHeight, float dstRowLength, float srcWidth,
                              float srcHeight, float x0, float y0, float x1, float y1,
                              const std::uint16_t* src, std::uint16_t* dst);
int MP_MT_ScaleRegionBilinear(float dstWidth, float dstHeight, float dstRowLength, float srcWidth,
                              float srcHeight, float x0, float y0, float x1, float y1,
                              const std::uint16_t* src, std::uint16_t* dst);
int MP_MT_ScaleRegionAreaAverage(float dstWidth, float dstHeight, float dstRowLength, float srcWidth,
                                 float srcHeight, float x0, float y0, float x1, float y1,
                                 const std::uint16_t* src, std::uint16_t* dst);

// Bilinear resampling of a single-channel 16-bit buffer with the same 14-bit weights, over the
// engine's tasks; strides and widths count samples.
int MP_MT_ScaleRegionGrey16(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                            float x0, float y0, float x1, float y1, const std::uint16_t* source,
                            std::uint16_t* destination);

