#pragma once

// The canvases of the crop window, the geometry painter and the sequence player, drawn from packed
// RGB48 images into 32-bit display pixels 0xAARRGGBB (alpha 0xFF, rows packed). The routines hold the
// engine lock while they run; those that start tasks split their rows over the engine's worker threads.

#include <cstdint>

// The image fitted into the canvas with everything outside the crop rectangle (fractions 0..1 of the
// image) dimmed to grey. Returns 1 and writes the image's rectangle in the canvas as fractions of the
// canvas into each non-null output; when bandLeft, bandTop and bandRight are all given it only computes
// them and draws nothing. Returns 0 with -1 in each non-null output when the destination or the image
// is missing or a size is not positive.
int MP_UI_DrawCropView(int width, int height, std::uint32_t* destination, int imageWidth, int imageHeight,
                       const std::uint16_t* image, float cropLeft, float cropTop, float cropRight,
                       float cropBottom, float* bandLeft, float* bandTop, float* bandRight, float* bandBottom);

// The image fitted into the canvas with the opacity of the geometry sets (up to 256 floats, the first
// parameter block) overlaid at the given opacity: without sets at full brightness, with sets at half
// brightness rising towards grey 127 where they cover. Returns 1 after drawing; 0 without drawing when
// a buffer is missing, a size is not positive or an engine calculation runs.
int MP_MT_DrawGeometryView(int width, int height, std::uint32_t* destination, int imageWidth, int imageHeight,
                           const std::uint16_t* image, const float* geometrySets, int geometryFloats,
                           float opacity);

// One frame of the sequence player: the cross-fade at position 0..1 from image A to image B (whole
// images only unless blendImages), each pixel scaled by its displayed weight as far as weightBlend
// 0..1 asks. Mode 1 is the player's; other modes leave the destination as it is. MP_ZEROPOINTER when
// any pointer is missing, before anything is written; MP_SUCCESS otherwise.
int MP_MT_DrawSequenceFrame(int imageWidth, int imageHeight, const std::uint16_t* imageA,
                            const std::uint16_t* weightsA, const std::int16_t* correctionsA,
                            const std::uint16_t* imageB, const std::uint16_t* weightsB,
                            const std::int16_t* correctionsB, int width, int height, std::uint32_t* destination,
                            float position, float weightBlend, int mode, bool blendImages);

// The film strip: thumbnails of the images spread evenly along the strip (neighbours blended when
// blend is set), with sprocket holes along both edges. MP_ZEROPOINTER, before anything is allocated or
// written, when a pointer is missing, there is no image, a size is not positive or a thumbnail would
// be narrower than one pixel; MP_OUTOFMEMORY, with the destination untouched, when the work buffers
// cannot be had.
int MP_UI_DrawSequenceStrip(int imageWidth, int imageHeight, int width, int height, int imageCount,
                            const std::uint16_t* const* images, std::uint32_t* destination, bool blend);
