#pragma once

// Chroma balance: strongly saturated colours evened out without changing a pixel's luminance.
// In n iterations each channel is pulled down by its own square (the dominant channel loses most)
// and the colour scaled back to its luminance; the pull shrinks as sqrt(1 - luminance) and pixels
// darker than 1/15 take only part of each step. A closing tone step passes each channel through
// (ln(1 + c) / ln 2)^t and rescales to the channel sum it had before; a curve over the source
// luminance decides how much of the result is used.
//
// Blocks: p[0] strength s = p[0][0] x 0.1, p[1] iterations n = trunc(p[1][0] x 19 + 0.1) + 1,
// p[2] curve, p[3] layer, p[4] local adjustments. MP_SUCCESS; MP_OUTOFMEMORY when the engine's
// scratch buffer cannot be had (destination untouched); MP_ABORTED. Source and destination may
// be one buffer.

#include "engine/core/task.h"

#include <cstdint>

struct Params;

int MP_calcPixelBalanceChroma(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params);

// The iteration count of the slider value.
int MP_BalanceChromaIterations(float slider);
// The tone exponent t of strength s and n iterations.
float MP_BalanceChromaExponent(float s, int n);

// Table slices [y_start, y_end): the tone table (MP_WorkLUT) and the curve of block 2 (MP_CurveLUT).
void MP_TaskFillBalanceChromaLUTs(TaskFuncParams tfp);
// Row tasks: generic (layer block 3, local adjustments of block 4) and fast.
void MP_TaskBalanceChroma(TaskFuncParams tfp);
void MP_TaskBalanceChromaFast(TaskFuncParams tfp);
