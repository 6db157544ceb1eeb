#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Black, mid and white point as percentiles of the luminance histogram (strengths p[0][0],
// p[1][0], p[2][0]); each pixel's luminance goes through a three-segment quadratic curve and its
// channels are scaled alike. Layer block 3, local adjustments of block 4. Always MP_SUCCESS (or
// MP_ABORTED).
int MP_calcPixelpercentbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
// Removes the cast of the reference colour p[0][2..4]: channel gains (m - reference)^2 with m the
// reference's mean plus 1. Layer block 1, local adjustments of block 2.
int MP_calcPixelWhitebalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);

void MP_TaskPercentBWPoint(TaskFuncParams tfp);
void MP_TaskPercentBWPointFast(TaskFuncParams tfp);
void MP_TaskWhitebalance(TaskFuncParams tfp);
void MP_TaskWhitebalanceFast(TaskFuncParams tfp);

// The three points (fractions 0..1) that the percentile head finds for the image.
void MP_PercentBWPoints(int width, int height, const std::uint16_t* source, const Params* params,
                        float* black, float* mid, float* white);
