#pragma once

#include "engine/core/task.h"

// The radial weight table of the neighbourhood filters: 1001 rows of 1001 floats, addressed by
// row and column offsets -500..500 around the centre entry. Process-wide; one effect at a time.
constexpr int MP_RADIAL_WEIGHT_RADIUS = 500;
constexpr int MP_RADIAL_WEIGHT_SIZE = 2 * MP_RADIAL_WEIGHT_RADIUS + 1;
extern float MP_RadialWeightTable[MP_RADIAL_WEIGHT_SIZE * MP_RADIAL_WEIGHT_SIZE];

inline float MP_RadialWeight(int ky, int kx)
{
    return MP_RadialWeightTable[(ky + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE + kx +
                                MP_RADIAL_WEIGHT_RADIUS];
}

// What the fill task reads from TaskFuncParams::task_data: the kernel radius K (0..500) and the
// radial factor f of entry E[min(65535, trunc(f * (kx^2 + ky^2)))], E the exponential table.
struct MP_RadialWeightSpec
{
    int kernelsize;
    float radialfactor;
};

// Fills rows ky in [y_start, y_end) for every kx in -K..K.
void MP_TaskFillRadialWeightTable(TaskFuncParams tfp);

// Fills rows -K..K over the engine threads and waits. K is held to 0..500.
void MP_FillRadialWeights(int kernelsize, float radialfactor);
// Rows -rows..rows, each over the columns -columns..columns (both held to 0..500): disc rows may
// be wider than the radius.
void MP_FillRadialWeights(int rows, int columns, float radialfactor);
