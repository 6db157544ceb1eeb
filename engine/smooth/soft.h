#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// The soft local-contrast family: each head derives a 15-bit guide map from the picture, blurs it
// widely and multiplies every pixel by a gain from the comparison of the pixel with its blurred
// guide, weighted by a gradation curve over the pixel's luminance.
//
// Unlike other heads they work on the image the destination holds and never read the source
// argument: chained callers let one head write a buffer and then run these on it. Results:
// MP_SUCCESS, MP_OUTOFMEMORY when a work buffer cannot be had (the image untouched), MP_ABORTED
// when the abort switch stopped the run.

// Soft local contrast: smoothing p[0][0], strength 8 p[1][0] - 4 (negative inverts the guide),
// curve block 2, layer block 3, geometry block 4.
int MP_calcPixelSoftContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
// Soft detail: smoothing p[0][0], detail 2 p[1][0] - 1, blocks as soft contrast.
int MP_calcPixelSoftDetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The two on the caller's guide map (width x height), weight buffer (3 x width x height) and
// blur temporary (width x height), all left allocated; MP_OUTOFMEMORY when one is missing.
int MP_SoftContrastIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params, std::uint16_t* guide,
                        std::uint16_t* weights, std::uint16_t* temporary);
int MP_SoftDetailIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params, std::uint16_t* guide,
                      std::uint16_t* weights, std::uint16_t* temporary);

// Contour density: the guide says whether a pixel is brighter or darker than its 7 x 7
// neighbourhood. Radius p[0][0], strength 6 p[1][0] - 3, curve block 2, layer 3, geometry 4.
int MP_calcPixelSoftContour(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
// Soft contrast per channel against its own blurred plane: radius p[0][0], strength 2 p[1][0],
// curve block 2, layer 3, geometry 4.
int MP_calcPixelSoftRGBContrast(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);
// Light towards the borders: radius p[0][0], strength 8 p[1][0] - 4, border values 1 - p[2..5][0]
// (left, right, top, bottom), curve block 6, layer 7, geometry 8. The guide lives in the scratch
// block.
int MP_calcPixelSoftBorderlight(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);
// Soft contrast on the inverted luminance, a power tone curve and a screen blend with the pixel:
// strength -2 p[0][0], radius p[1][0], tone p[2][0], curve block 3, layer 4, geometry 5.
int MP_calcPixelLuminanceContrast(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);

// Guide rows of the family (rows [y_start, y_end) of the context's luminance plane, from the image
// in its source field). The luminance guide: 15-bit luminance by the record's weights or, with
// pre-filter weights in the context, by those; inverted when the strength amount[0] is negative.
void MP_TaskSoftLuminance(TaskFuncParams tfp);
// 16384 +- 16383 by the sign of the mean level difference to the 7 x 7 neighbours.
void MP_TaskSoftContourMap(TaskFuncParams tfp);
// The three channel planes at half scale, one after another.
void MP_TaskSoftRGBPlanes(TaskFuncParams tfp);
// The border frame: top and bottom rows, left and right columns, 16384 between.
void MP_TaskSoftBorderMap(TaskFuncParams tfp);

// The final rows of a head whose plane sits in the picture's last third (a head given a picture
// mirror keeps a plane there). Pixel p written overwrites the plane samples [3p - 2N, 3p - 2N + 3)
// of an N-pixel picture, none after p, and a pixel reads its plane sample before it writes. So once
// rows [0, D) are done, rows [D, E) may run side by side when 3E - 2H <= D: about two thirds of the
// rest each time, the last row alone. Progress after every part when `every` > 0; false on abort.
bool MP_RunRowsOverTailPlane(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width,
                             int height, int every);
