#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Pencil and comic drawing: lines where the 16-bit luminance varies within the disc rows of the
// record (`lx`), the difference of a neighbour to the centre weighted by the table
// P[d] = (|d| / 65535)^(power + 0.001). Rows are cut at the top and bottom; columns at the sides,
// or wrapped in panorama mode (a half-width held to the radius and to the width). MP_SUCCESS;
// MP_OUTOFMEMORY (destination untouched) without a buffer; MP_ABORTED when the abort switch
// stopped the run. Source and destination may be one buffer.

// Grey lines on white paper (PencilPaint) or lines in the pixel's colour (ColorPencilPaint),
// mixed into the picture by the gradation curve of block 2 at the pixel's luminance. Line
// hardness p[0][0], strength p[1][0], layer block 3, geometry block 4; radius
// max(2, trunc(25 previewscalingfactor unit_kernel_multiplier)).
int MP_calcPixelPencilPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params);
// Areas in a solarised mean colour of every second pixel of the disc, lines in the colour
// p[4][2..4], posterised by luminance. Radius p[0][0] (factor 50), line hardness p[1][0], solarise
// p[2][0], posterise p[3][0], layer block 5, geometry block 6.
int MP_calcPixelComicPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The per-call block of the three heads.
struct MP_PencilContext : MP_TaskContext
{
    const int* wrap = nullptr; // panorama column table (MP_WrapColumns), or null
    float hardness = 0.0f;     // the power of P
    float strength = 1.0f;     // the exponent of E (pencil)
    float solarise = 1.0f;     // f of Z (comic)
    float posterise = 0.1f;    // the step of Q (comic)
    float line[3] = {};        // the comic line colour
};

// Table tasks: P, E (shared power table) and the curve of block 2 V (shared curve table); P, the
// log table G (shared curve table), the solarise table Z (shared power table) and the posterise
// table Q (third shared table).
void MP_TaskFillPencilLUTs(TaskFuncParams tfp);
void MP_TaskFillComicLUTs(TaskFuncParams tfp);

// The row tasks: fast (layer method 0, opacity 1, no local adjustments) and with the blend step.
void MP_TaskPencil_PencilPaint(TaskFuncParams tfp);
void MP_TaskPencil_ColorPencilPaint(TaskFuncParams tfp);
void MP_TaskComic_ComicPaint(TaskFuncParams tfp);
void MP_TaskPencilBlend_PencilPaint(TaskFuncParams tfp);
void MP_TaskPencilBlend_ColorPencilPaint(TaskFuncParams tfp);
void MP_TaskComicBlend_ComicPaint(TaskFuncParams tfp);
