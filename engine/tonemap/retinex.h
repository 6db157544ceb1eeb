#pragma once

#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>

struct Params;

// Multi-scale Retinex with colour restoration, blurred by a recursive Gaussian (Young and van
// Vliet) whose cost does not depend on sigma.

// Coefficients of the recursive Gaussian for one sigma; B + (b1 + b2 + b3) / b0 = 1.
struct GaussCoefficients
{
    float B = 1.0f;
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float b3 = 0.0f;
};

void MP_RecursiveGaussCoefficients(GaussCoefficients* coefficients, float sigma);
// Filters n floats forward then backward; the buffers hold n + 3 floats each. Input and output may
// be one line.
void MP_RecursiveGaussLine(const float* input, float* output, float* forward, float* backward, int n,
                           const GaussCoefficients& coefficients);
// The same on every stride-th float.
void MP_RecursiveGaussLineStrided(const float* input, float* output, float* forward, float* backward, int n,
                                  int stride, const GaussCoefficients& coefficients);

// The task block of one line pass over a plane.
struct MP_RecursiveGaussBlock
{
    const float* input = nullptr;
    float* output = nullptr;
    int length = 0;       // samples per line
    int step = 1;         // between samples of a line: 1 for rows, the width for columns
    int lineDistance = 0; // between the starts of neighbouring lines
    GaussCoefficients coefficients;
};
extern MP_RecursiveGaussBlock g_RecursiveGaussBlock;
// Lines y_start..y_end - 1 of g_RecursiveGaussBlock; the line buffers in float_arg1 and float_arg2.
void MP_TaskRecursiveGauss(TaskFuncParams tfp);

// Floats of line buffers a plane blur needs: a forward and a backward line for each task.
std::size_t MP_RecursiveGaussLineFloats(int width, int height);
// Blurs a width x height plane with one sigma: rows into `work`, columns back into `plane`, each
// pass over the engine's tasks.
void MP_RecursiveGaussPlane(float* plane, float* work, int width, int height, float sigma, float* lines);

// sigma_i = 2 + (H / 2) (i / max(1, N - 1))^2 for i < N.
void MP_RetinexScales(float* sigmas, int count, int H);
// H of an image: a twentieth of its longer side, limited to 20..250.
int MP_RetinexScaleRange(int width, int height);

// The Retinex of each channel (RGB) or of one luminance plane applied to all channels (Lum) into a
// full RGB48 result; d is the normalisation width, N the scale count (limited to 1..5). Progress
// within the running operation's range. MP_SUCCESS; MP_OUTOFMEMORY without work memory and
// MP_ABORTED when the abort switch stopped it, both with the result unwritten or incomplete.
int MP_MultiScaleRetinexRGB(const std::uint16_t* source, std::uint16_t* result, int width, int height,
                            int channels, float d, int N);
int MP_MultiScaleRetinexLum(const std::uint16_t* source, std::uint16_t* result, int width, int height,
                            int channels, float d, int N, const Params* params,
                            const std::uint16_t* prefilter);

// Scales 4 p[0] + 1, curve strength p[1], normalisation width p[2], intensity curve p[5], layer
// block 6, local adjustments of block 7. Source and destination may be one buffer. MP_SUCCESS,
// MP_OUTOFMEMORY or MP_ABORTED, the destination untouched on both failures.
int MP_calcPixelRetinex(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelLumRetinex(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
