#pragma once

#include <cstdint>

struct MP_LineRecord;
struct Params;

// Building blocks of the exposure alignment: level bitmaps (median threshold bitmaps with 2, 4 or 6
// levels) of RGB48 images, their box average, agreement counts, and the RGB48 copy, shift and
// area-downscale routines that apply a found correction. Images are RGB48 (R, G, B unsigned 16-bit,
// rows packed, top row first); bitmaps are one byte per pixel, rows packed.
//
// A slot >= 0 (0..31) is the task group of the alignment job that calls: the rows are striped over
// the engine's threads in that group. Slot -1 does all rows on the calling thread.

constexpr int MP_ALIGN_SLOTS = 32;

// The engine's luminance weights as integers (weight × 16384, truncated), the form every level
// bitmap uses: Y = (R wR + G wG + B wB) >> 16.
struct MP_IntegerWeights
{
    std::uint32_t r, g, b;
};
MP_IntegerWeights MP_IntegerLuminanceWeights();

// Level bitmap at the engine's MTB size; outputs the low, middle and top percentile luminances as
// fractions of 16383 (each output may be null).
void MP_BuildMTB(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                 float* low, float* middle, float* top);
void MP_BuildMTB2(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                  float* low, float* middle, float* top);
void MP_BuildMTB4(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                  float* low, float* middle, float* top);
void MP_BuildMTB6(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                  float* low, float* middle, float* top);

// destination[p] = table[Y(p)] for rows [firstRow, endRow), Y the 14-bit luminance with the integer
// weights wR, wG, wB (luminance weight × 16384).
void MP_MapLevels8Bit(int slot, const std::uint16_t* source, std::uint8_t* destination, int width, int height,
                      int firstRow, int endRow, int wR, int wG, int wB, const std::uint8_t* table);

// Box average of the bitmap in place over the window [x - r + 1, x + r] in both directions, edges
// repeated; scratch (width × height) receives the horizontal pass. Values must stay small enough that
// 2r × the largest value is below 256 (level bitmaps).
void MP_BoxBlur8Bit(int slot, int radius, int width, int height, std::uint8_t* image, std::uint8_t* scratch);
void MP_BoxBlur8BitGeneric(int radius, int width, int height, std::uint8_t* image, std::uint8_t* scratch);
void MP_BoxBlur8BitRadius2(int slot, int width, int height, std::uint8_t* image, std::uint8_t* scratch);

// Share of equal pixels; 0 when a bitmap is null or the image is empty.
float MP_EqualFraction(const std::uint8_t* a, const std::uint8_t* b, int width, int height);
// The same over the columns and rows that are multiples of 4.
float MP_EqualFractionGrid4(const std::uint8_t* a, const std::uint8_t* b, int width, int height);

// Builds the level bitmap of source into level, blurs it with radius 2 and answers its agreement
// with the reference bitmap.
float MP_MTBMatchScore(int slot, const std::uint8_t* reference, std::uint8_t* scratch, std::uint8_t* level,
                       const std::uint16_t* source, int width, int height);

// Shares of equal pixels of a and b as they are and with b turned by 180 degrees; 0 (outputs
// untouched) when a bitmap is null or the counters cannot be allocated, else 1.
int MP_MT_CompareOrientation8Bit(const std::uint8_t* a, const std::uint8_t* b, int width, int height,
                                 float* asIs, float* turned);

// How many working copies (1..32) of an image of that size fit in the available memory.
int MP_ProbeImageMemory(int width, int height, int bytesPerPixel);
// The same for a given number of available bytes (0 = unknown gives 1).
int MP_ProbeImageMemoryFor(std::uint64_t availableBytes, int width, int height, int bytesPerPixel);

// Copies width × height RGB48 pixels; slot >= 0 copies in stripeCount stripes in that task group.
void MP_CopyRGB48(int stripeCount, int slot, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination);
// Rows [firstRow, endRow) of destination(x, y) = source(clamp(x + dx), clamp(y + dy)).
void MP_ShiftRGB48(int dx, int dy, int width, int height, int firstRow, int endRow,
                   std::uint16_t* destination, const std::uint16_t* source);

// Agreement of the reference with the level bitmap turned by angle (radians) about (cx, cy), on a
// grid of about width / A × height / A samples (A the rotation sampling rate; the centre rate when the
// centre is the image centre). The buffer is not read; the routines run on the calling thread.
// Skip (when MP_align_rotate_singleskip is set): samples outside count as disagreements; with
// bound > 0 the scan stops once the bound can no longer be reached. Full: agreements over the
// samples inside.
float MP_RotationScore(int slot, const void* unused, const std::uint8_t* reference, const std::uint8_t* level,
                       int width, int height, float angle, float cx, float cy, float bound);
float MP_RotationScoreSkip(const std::uint8_t* reference, const std::uint8_t* level, int width, int height,
                           float angle, float cx, float cy, float bound);
float MP_RotationScoreFull(const std::uint8_t* reference, const std::uint8_t* level, int width, int height,
                           float angle, float cx, float cy);

// The source positions (x, y) of the destination corners top left, top right, bottom left and bottom
// right under a turn by angle (radians) about (cx, cy): the corners of MP_WarpQuadRGB48.
void MP_RotationCorners(float angle, float cx, float cy, int width, int height, float* corners);

// Agreement of the reference with the level bitmap scaled by scale about (cx, cy) on the zoom
// sampling grid; spare holds at least width ints (null: one is allocated). With bound > 0 the scan
// stops once the mismatches exceed (1 - bound) of the samples.
float MP_ZoomScore(int* spare, const std::uint8_t* reference, const std::uint8_t* level, int width,
                   int height, float scale, float cx, float cy, float bound);

// Resamples rows [firstRow, endRow) of the destination from the source; corners holds the source
// positions (x, y) of the destination corners top left, top right, bottom left, bottom right.
// interpolation < 1 takes the pixel at the truncated position, >= 1 the sampler-curve bilinear.
// Destination pixels whose position lies outside the source are left as they were.
void MP_WarpQuadRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                      const float* corners, std::uint16_t* destination, const std::uint16_t* source);
// The same for a pure scaling: one source row per destination row (rows outside are left as they
// were). interpolation > 0 interpolates, with the precomputed column records when columns is given
// (MP_SampleRGB48BilinearLine over the destination width).
void MP_ZoomWarpRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                      const float* corners, std::uint16_t* destination, const std::uint16_t* source,
                      const MP_LineRecord* columns);

// Area average of the source rectangle (x0, y0)-(x1, y1) of a signed 16-bit map into the destination
// (destination rows advance by stride pixels); nothing for a null map or a non-positive size.
void MP_DownscaleGrey16Box(int dstWidth, int dstHeight, int dstStride, int srcWidth, int srcHeight, float x0,
                           float y0, float x1, float y1, const std::int16_t* source,
                           std::int16_t* destination);

// Power curve equalising two exposures: exponent ((1.5 - slider1)^1.3) / ((1.5 - slider0)^1.3) with
// slider k = params->p[k][0]; 0, or -1 when the table cannot be allocated. Source may be destination.
int MP_GammaCurveRGB48(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, const Params* params);
