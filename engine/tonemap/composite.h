#pragma once

#include <cstdint>

struct Params;

// Composite global tone operations. Each works on a private copy of the record, chains other
// heads from the effect table with computed settings into a work image, and ends with the blend
// of that image with the source. A failure of a chained head is passed on. Source and destination
// may be one buffer.

// Polarising filter: detail p[0][0], highlights p[1][0], colour p[2][0]; layer block 3, local
// adjustments of block 4. Reports no progress of its own.
int MP_calcPixelPolfilter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// Pastel: amount p[0][0], contrast p[1][0], smoothing p[2][0]; layer block 3, local adjustments
// of block 4.
int MP_calcPixelPastell(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
// Brightness and colour cast of the light end (p[0..3][0]) and the dark end (p[4..7][0]) by curves
// whose points follow the median luminance; 0.5 is neutral. Layer block 8, local adjustments of
// block 9.
int MP_calcPixelBWcorrection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
// Red, green, blue and luminance curves (amounts p[0..3][0]) around the reference colour
// p[6][2..4], outer weight p[4][0], curve plot when p[5][0] >= 0.5; layer block 7, local
// adjustments of block 8.
int MP_calcPixelToneCalibrate(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);

// The six points (x0, y0, ..., x5, y5) of the tone calibration curve for reference value c,
// amount a (-1..1) and outer weight k.
void MP_ToneCalibrateCurve(float c, float a, float k, float points[12]);
