#pragma once

#include <cstdint>

// The alignment passes: each moves one exposure (RGB48, aligned in place) so that its blurred level
// bitmap agrees better with a reference bitmap (the blurred level bitmap of the master, radius 2),
// and keeps the change only when the agreement improved enough.
//
// Common arguments: slot is the engine task slot of the calling job (0..31, -1 = calling thread);
// data is a work area of 8 × width × height bytes (level bitmap, scratch bitmap, RGB48 work image)
// or null to let the pass allocate its own; bufferA must not be null but is not read. scoreAfter must
// not be null (the pass may read it back); it is written only when the pass reaches verification.
//
// Result codes: 0 a correction was applied; -1 no memory or no reference; -2 bufferA or the image
// is null; -3 too little luminance spread; -4 no alignment needed; -5 no candidate or no improvement
// large enough. With the engine's abort switch set a pass returns -5 and leaves the image unchanged.

enum EAlignResult
{
    eAlign_Applied = 0,
    eAlign_NoMemory = -1,
    eAlign_NullPointer = -2,
    eAlign_TooLittleInformation = -3,
    eAlign_NotNeeded = -4,
    eAlign_NoImprovement = -5,
};

// Translation. Sets the rectangle to (0, 0, width, height) on entry; a kept shift (dx, dy) is
// subtracted from all four values. value1 is not read; value2 scales the search radius.
int MP_AlignScroll(int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image, int width,
                   int height, float value1, float value2, float* scoreBefore, float* scoreAfter, int* left,
                   int* top, int* right, int* bottom, const std::uint8_t* reference);

// Rotation and scaling. interpolation > 0 interpolates the resampling; value1, unused and value3 are
// not read. A kept correction overwrites the rectangle (the scale pass only for a scale above 1).
int MP_AlignRotate(int variant, int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image,
                   int width, int height, int interpolation, float value1, float unused, float value3,
                   float* scoreBefore, float* scoreAfter, int* left, int* top, int* right, int* bottom,
                   const std::uint8_t* reference);
int MP_AlignZoom(int variant, int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image,
                 int width, int height, int interpolation, float value1, float unused, float value3,
                 float* scoreBefore, float* scoreAfter, int* left, int* top, int* right, int* bottom,
                 const std::uint8_t* reference);

// Local mesh correction: value1 sizes the patches, value2 the search radius, count is the target cell
// size of the control grid in pixels and value3 the acceptance share of a local match.
int MP_AlignDetail(int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image, int width,
                   int height, int interpolation, float value1, float value2, int count, float value3,
                   float* scoreBefore, float* scoreAfter, const std::uint8_t* reference);
// The fine variant: MP_AlignDetail with value1 = 0, value2 = 0, count = 10 and value3 = 0.9.
int MP_AlignMikro(int slot, std::uint8_t* data, const void* bufferA, std::uint16_t* image, int width,
                  int height, int interpolation, float* scoreBefore, float* scoreAfter,
                  const std::uint8_t* reference);

// The scales the scale search tries about one centre for a direction (0 both, +1 only below 1, -1
// only above 1), in the order they are tried: the coarse steps about 1, or with fine set the fine
// steps about s0. A direction also holds for the fine steps.
int MP_AlignZoomScales(int direction, bool fine, float s0, float* scales, int capacity);

// The equalisation slider (slider 1 of MP_GammaCurveRGB48 with slider 0 = 0.5) that brings the
// midtone-weighted luminance of the image from current to target, searched by halving steps; 0.5
// when no round came closer than current. rounds (may be null) receives the number of rounds (at
// most 7).
float MP_FindExposureGamma(int width, int height, float current, float target, const std::uint16_t* image,
                           int* rounds);
// Brings image 1 (width × height) and image 2 (width2 × height2) from the current level to the
// target one; the search runs on a quarter-size copy of image 2. unused is not read.
void MP_MatchExposureGamma(int width, int height, int width2, int height2, float current, float target,
                           std::uint16_t* image1, const void* unused, std::uint16_t* image2);
