#pragma once

// The glow heads: light or colour flowing out of the contrasts of a picture. All five build the
// glow field (RGB48: horizontal gradient, relative local contrast, vertical gradient, each 0.5 for
// none) from a float luminance plane, blur its gradient channels and walk from the pixels along
// it. Kirlian, Fire and Smoke trace streaks that deposit light or density; SoftKirlian and
// FluidKirlian average the source colours along paths. Fire, Smoke and FluidKirlian walk on
// transposed images (pixel (x, y) at index x H + y), where the upward movement runs along memory
// rows. Streak deposits are 64-bit fixed-point atomic additions, so the sum does not depend on
// the order of the tasks and every thread count gives the same bytes.
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when a buffer cannot be had (destination and source
// untouched); MP_ABORTED when the abort switch stopped the run (destination untouched). The
// caller's source is never written. Source and destination may be one buffer.

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The largest field radius: the distance-weight tables and the kernel rows end there.
constexpr int MP_GLOW_MAX_RADIUS = 500;

// What the glow tasks read through TaskFuncParams::task_data.
struct MP_GlowContext
{
    int width = 0; // the walk's sizes (transposed for the transposed walks)
    int height = 0;
    int radius = 1;
    float decay = 1.0f;
    float startWeight = 0.0f;
    float curl = 0.0f;      // Kirlian: curl; Fire: field gain; Soft/Fluid: flow gain
    float strength = 0.0f;  // finish strength
    float direction = 0.0f; // Kirlian: direction scale; Fire, Smoke: wind
    float noise = 0.0f;
    int pathLength = 1;
    float target[3] = {};
    float opacity = 1.0f;
    int layerMethod = 0;
    int geometryBlock = 0;
    int imageWidth = 0; // the untransposed sizes (geometry and lengths)
    int imageHeight = 0;
    const std::uint16_t* source = nullptr; // colour source
    const std::uint16_t* second = nullptr; // Kirlian finish: the smoothed image; Fire: the caller's source
    std::uint16_t* output = nullptr;
    std::uint16_t* field = nullptr;
    const std::int16_t* noiseField = nullptr;
    float* luminance = nullptr;
    std::int64_t* deposits = nullptr; // fixed-point accumulation of the streaks
    float* accumulation = nullptr;    // float RGB (or plane) after normalisation; path image
    const float* halo = nullptr;      // Fire: the blurred accumulation
    const float* motion = nullptr;    // Smoke: four floats per transposed pixel
};

// The glow field of the rows [y_start, y_end) from the context's source and luminance plane.
void MP_TaskGlowGradientField(TaskFuncParams tfp);

// Fills MP_DistanceWeightTable and MP_AbsDistanceWeightTable for |d| <= r (r held to 1..500).
void MP_FillDistanceWeightTables(int r);

void MP_TaskKirlianStreaks(TaskFuncParams tfp);
void MP_TaskKirlianFinish(TaskFuncParams tfp);
void MP_TaskKirlianFinishFast(TaskFuncParams tfp);
void MP_TaskFireStreaks(TaskFuncParams tfp);
void MP_TaskFireFinish(TaskFuncParams tfp);
void MP_TaskFireFinishFast(TaskFuncParams tfp);
void MP_TaskSmokeStreaks(TaskFuncParams tfp);
void MP_TaskSmokeFinish(TaskFuncParams tfp);
void MP_TaskScaleGlowField(TaskFuncParams tfp);
void MP_TaskScaleGlowFieldFluid(TaskFuncParams tfp);
void MP_TaskSoftKirlianPaths(TaskFuncParams tfp);
void MP_TaskFluidKirlianPaths(TaskFuncParams tfp);
void MP_TaskSoftKirlianFinish(TaskFuncParams tfp);
void MP_TaskFluidKirlianFinish(TaskFuncParams tfp);
// output(row x, column y) = source(column x, row y) for the source rows [y_start, y_end), and back.
void MP_TaskTransposeRGB48(TaskFuncParams tfp);
void MP_TaskUntransposeRGB48(TaskFuncParams tfp);

// Kirlian: p0 smoothing and field blur, p1 streak length, p2 glow amount, p3 base strength,
// p4 direction, p5 curl, p6 noise, p7 target colour (2..4), layer block 8, local adjustments 9.
int MP_calcPixelKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourcePixelBytes, int pixelBytes, Params* params);
// Fire: p0 field blur, p1 flame length, p2 glow amount, p3 glow strength, p4 wind, p5 field gain,
// p7 target colour, layer block 8, local adjustments 9 (weighting the flame length). The halo
// builds on the first pass's result.
int MP_calcPixelFire(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     int sourcePixelBytes, int pixelBytes, Params* params);
// Smoke: p0 blur, p2 amount, p3 wind, p4 gradient push, p5 turbulence, p6 variation, p7 smoke
// colour, layer block 8, local adjustments 9 (weighting the smoke length).
int MP_calcPixelSmoke(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourcePixelBytes, int pixelBytes, Params* params);
// Soft and fluid Kirlian: p0 field blur, p1 path length, p2 flow strength (0.5 none), layer block 3,
// local adjustments 4.
int MP_calcPixelSoftKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourcePixelBytes, int pixelBytes, Params* params);
int MP_calcPixelFluidKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourcePixelBytes, int pixelBytes, Params* params);
