#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The error-diffusion heads. Both read the picture from their destination argument and write the
// result there; the source argument is never read. Their diffusion runs on the calling thread in
// raster order (rows top to bottom, each left to right), because every pixel's error changes
// pixels not yet visited. Progress: 0.7 + 0.3 y / height after the rows 0, 1024, 2048 ...
// MP_SUCCESS; MP_OUTOFMEMORY when a work buffer cannot be had (destination untouched);
// MP_ABORTED, destination untouched, when the abort switch is set.

// Smooths flat areas with square rings up to radius 2^d - 1 weighted by (1 - j / (2d + 1))^g,
// then quantises to L levels with Floyd-Steinberg error weighted by the neighbour's flatness.
// g = 1 + 8 (1 - p[0][0]), d = trunc(8 p[1][0] + 1), L = (1 - p[2][0]^0.001) 65521 + 14; the
// sliders are held to 0..1. Layer block 3, geometry block 4.
int MP_calcPixelRemoveArtifacts(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);

// Quantises every channel to L = (1 - p[0][0]^0.001) 65503 + 32 levels (slider held to 0..1) with
// Floyd-Steinberg error, each neighbour's share scaled by its own input value (a quarter of full
// scale takes the classic shares, black takes nothing). Layer block 1, geometry block 2; works in
// the engine's scratch buffer.
int MP_calcPixelDitherFS(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// What the smoothing rows of the artifact removal read and write.
struct MP_ArtifactsContext
{
    int width = 0;
    int height = 0;
    int depth = 1;                          // d: rings 0..d
    float ringWeight[10] = {};              // wt[j] = (1 - j / (2d + 1))^g
    const std::uint16_t* picture = nullptr; // the destination as it came in
    const int* columns = nullptr;           // 5 width entries: 3 clamp(j - 2 width, 0, width - 1)
    std::uint16_t* work = nullptr;          // smoothed picture, RGB48
    std::uint16_t* flatness = nullptr;      // 65535 (1 - local variance) per pixel
};

// The smoothing rows [y_start, y_end) of an MP_ArtifactsContext (task_data): the work image and
// the flatness map of those rows.
void MP_TaskRemoveArtifactsSmooth(TaskFuncParams tfp);
