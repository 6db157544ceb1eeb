#pragma once

#include "engine/core/layer.h"

#include <cstdint>

// Sampling of RGB48 (three 16-bit samples per pixel) and RGB24 images at fractional positions.
// Coordinates are in pixels (x column, y row); pixel (i, j) lies exactly at (i, j). Weights are
// 14-bit fixed point; results are on the 16-bit scale (an 8-bit sample v counts as v * 256) or,
// for float results, that value / 65535. The "Table" and "Row" members take their weights from
// the engine's sampler curve (MP_UI_CalcZoomTable).

struct MP_FloatPair
{
    float first;
    float second;
};

struct MP_RGB16
{
    std::uint16_t r;
    std::uint16_t g;
    std::uint16_t b;
};

// Five running sums: R, G, B of the first texture, R and B of the second.
struct MP_TextureSums
{
    int v[5];
};

// Precomputed column positions of one output of a row: sample offsets of the two columns,
// weight of the second (sampler curve) and whether the position lies inside the row.
struct MP_LineRecord
{
    int offset0;
    int offset1;
    int weight;
    int valid;
};

using MP_RGB48Image = const std::uint16_t*;
using MP_RGB24Image = const std::uint8_t*;

// Nearest neighbour.
void MP_SampleRGB48Nearest(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b);
void MP_SampleRGB48NearestClamp(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b);
void MP_SampleRGB24Nearest(float x, float y, int w, int h, MP_RGB24Image img, int* r, int* g, int* b);
MP_RGBf MP_SampleRGB48WrapFloat(float x, float y, int w, int h, MP_RGB48Image img);

// Bilinear, clamped to the image.
void MP_SampleRGB48Bilinear14(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b);
void MP_SampleRGB48BilinearInt(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b);
void MP_SampleRGB48BilinearInt2(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b);
void MP_SampleRGB48BilinearShort(float x, float y, int w, int h, MP_RGB48Image img, std::uint16_t* r,
                                 std::uint16_t* g, std::uint16_t* b);
MP_RGBf MP_SampleRGB48BilinearFloat(float x, float y, int w, int h, MP_RGB48Image img);
float MP_SampleRedBilinear(float x, float y, int w, int h, MP_RGB48Image img);
float MP_SampleGreenBilinear(float x, float y, int w, int h, MP_RGB48Image img);
float MP_SampleBlueBilinear(float x, float y, int w, int h, MP_RGB48Image img);
void MP_SampleRGB48BilinearPair(float x, float y, int w, int h, MP_RGB48Image img, std::uint16_t* r,
                                std::uint16_t* g);
int MP_SampleGrey8Bilinear2(float x, float y, int w, int h, MP_RGB48Image img);
MP_RGBf MP_SampleRGB24BilinearFloat(float x, float y, int w, int h, MP_RGB24Image img);
MP_FloatPair MP_SampleRGB24Bilinear(float x, float y, int w, int h, MP_RGB24Image img);
int MP_SampleGrey8Bilinear(float x, float y, int w, int h, MP_RGB24Image img);

// Bilinear, wrapped around the image.
MP_RGBf MP_SampleRGB48WrapBilinearFloat(float x, float y, int w, int h, MP_RGB48Image img);
void MP_SampleRGB48WrapBilinearInt(float x, float y, int w, int h, MP_RGB48Image img, int* r, int* g, int* b);
float MP_SampleGrey16WrapBilinear(float x, float y, int w, int h, MP_RGB48Image img);
MP_RGBf MP_SampleRGB24WrapBilinearFloat(float x, float y, int w, int h, MP_RGB24Image img);
float MP_SampleGrey8WrapBilinear(float x, float y, int w, int h, MP_RGB24Image img);
int MP_SampleGrey8WrapBilinearInt(float x, float y, int w, int h, MP_RGB24Image img);

// Two RGB24 textures of one size, tiled; adds R, G, B of the first and R, B of the second.
void MP_SampleTextureTiled(float x, float y, int w, int h, MP_RGB24Image first, MP_RGB24Image second,
                           MP_TextureSums* sums);

// Bilinear with the sampler curve.
MP_RGB16 MP_SampleRGB48BilinearTable(float x, float y, int w, int h, MP_RGB48Image img);
// Resamples row y into w outputs at positions xs, xs + dx, ...
void MP_SampleRGB48BilinearRow(float xs, float dx, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out);
// As above; outputs whose position lies outside the row are left unwritten.
void MP_SampleRGB48BilinearRow2(float xs, float dx, float y, int w, int h, MP_RGB48Image img, MP_RGB16* out);
// Precomputes the column records of positions xs, xs + dx, ... for a row of width w.
void MP_SampleRGB48BilinearLine(float xs, float dx, int w, MP_LineRecord* records);
// Resamples row y with precomputed records; every record must be valid.
void MP_SampleRGB48BilinearRowSplit(float unused1, float unused2, float y, int w, int h, MP_RGB48Image img,
                                    MP_RGB16* out, const MP_LineRecord* records);
// As above; outputs of invalid records are left unwritten.
void MP_SampleRGB48BilinearRowSplit2(float unused1, float unused2, float y, int w, int h, MP_RGB48Image img,
                                     MP_RGB16* out, const MP_LineRecord* records);
