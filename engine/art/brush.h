#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Brush painting: in R passes from large to small strokes, brush textures stamped on a square grid,
// each stroke centre shifted by the pass's jitter table and painted in the mean source colour
// under the brush. The coverage of a texel is the high byte of its green sample; below 4 it is
// outside the brush. Layer block 7, geometry block 8 (finished by the blend of block 8). The
// brush slots hold RGB48 texels. MP_SUCCESS; MP_OUTOFMEMORY (destination untouched) for an empty
// slot, a slot of another pixel form or a missing buffer; MP_ABORTED when the abort switch stopped
// the run. Source and destination may be one buffer; the picture does not depend on the thread
// count.

// Strokes over a copy of the source: texture p[0][0] (slots 440..471), passes p[1][0] (5..100),
// stroke size p[2][0] previewscalingfactor, colour take-over p[3][0], generator advance
// p[4][0] 1000, then above a wax amount p[5][0] of 0.01 the wax relief in place with the light
// direction p[6][0..1] at opacity p[5][0] 100.
int MP_calcPixelPaintbrush(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);
// Strokes on white paper where the stretched detail map of the source lies in each pass's window:
// texture p[0][0] (slots 770..785), passes p[1][0] (2..21), colour take-over p[2][0], detail
// strength p[3][0], size fall-off p[4][0], window width p[5][0], generator advance p[6][0] 1000.
int MP_calcPixelAquaPaintbrush(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);

// The per-call block of both heads.
struct MP_BrushContext : MP_TaskContext
{
    std::uint16_t* canvas = nullptr;
    const std::uint16_t* texture = nullptr;
    int texW = 0;
    int texH = 0;
    int half = 1; // the brush half-size C of the pass
    const int* jitter = nullptr;
    int k16 = 0;                           // trunc(colour take-over 16384)
    const std::uint16_t* detail = nullptr; // AquaPaintbrush
    int lo = 0;                            // detail window [lo, hi) of the pass
    int hi = 0;
    int* maps = nullptr; // per stripe: width column entries, then height row entries
};

// The detail window of pass i of R: span = R 0.25 b5, lo = trunc((i - span) / R 65535),
// hi = trunc((i + 1 + span) / R 65535).
void MP_AquaDetailWindow(int pass, int passes, float b5, int* lo, int* hi);

// Stroke rows [y_start, y_end) into the canvas; stripe int_arg1 owns its part of the maps.
void MP_TaskBrushStrokes_Paintbrush(TaskFuncParams tfp);
void MP_TaskBrushStrokes_AquaPaintbrush(TaskFuncParams tfp);
