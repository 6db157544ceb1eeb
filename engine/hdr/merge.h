#pragma once

#include <cstdint>

struct FIBITMAP;

// One exposure handed to the 32-bit merge. The caller zero-fills the record and sets what it needs.
struct SHDRMergeData
{
    int width;
    int height;
    const std::uint16_t* image;        // RGB48
    const std::uint16_t* weightMap;    // one value per pixel
    const std::int16_t* correctionMap; // one value per pixel
    int synthetic;
    float globalWeight;
    float averageLuminance;
    const std::uint16_t* masterImage; // RGB48, not read by the merge
    std::uint16_t* outputImage;       // not read by the merge
    std::uint16_t* outputMap;         // not read by the merge
    float reserved[8];                // room for further fields, cleared by the caller
    float scale;
    float sigmoid;    // relative value of the dynamics slider
    FIBITMAP* bitmap; // FreeImage RGBF target of the same size
};

// Fills rows first .. end - 1 of the record's RGBF bitmap with the exposure's image weighted by its
// maps, stretched so that the smallest pixel mean becomes 0 and the largest 1, and raised to the
// merge gamma. Returns MP_SUCCESS; MP_ZEROPOINTER without a bitmap, MP_NORESOLUTION when the bitmap
// is not an RGBF bitmap of the record's size or the rows are outside it, MP_OUTOFMEMORY when the row
// buffers cannot be had (the bitmap is untouched then). When every pixel has the same mean there
// is nothing to stretch: the values keep their 0..1 scale and only the gamma is applied.
int MP_MergeHDR(const SHDRMergeData* data, int firstRow, int endRow, int progressStep);

// The sigmoid of the dynamics slider value x (0..1): steepness p, horizontal shift q and the
// curve's values at the left and right end.
void MP_SigmoidParameters(float x, float* p, float* q, float* low, float* high);

// Draws the sigmoid of x with its grid into a canvas of 32-bit ARGB pixels (stride in pixels):
// 0, or MP_ZEROPOINTER for a null canvas. A canvas one pixel wide gets the background only.
int MP_DrawHDRWeightCurve(std::uint32_t* canvas, int width, int height, int stride, float x);
