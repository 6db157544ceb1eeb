#pragma once

#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

struct Params;

// Chalk drawing on a coloured board. The picture is de-noised (min/max) into a working image;
// every edge pixel (3 x 3 neighbour differences through the response table of exponent
// (1 - sqrt p[1][0]) 0.65 + 0.25) stamps a paraboloid dab of chalk, the chalk is broken up by the
// tiled texture of slot 510 + trunc(3 p[0][0] + 0.05) (8-bit RGB; slots 511 and 512 at 0.4 times
// the scale), normalised, and laid in the picture's whitened colour (whitening p[3][0]) over the
// board: (1 - a) board + a source, a = p[4][0], board colour p[5][2..4]. Fineness p[2][0] shrinks
// the dabs and refines the texture; layer block 6, geometry block 7. Source and destination may be
// one buffer. MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, a slot not of 8-bit RGB texels or a
// missing buffer; the de-noise's failure as it returned it; MP_ABORTED when the abort switch
// stopped it. The destination is untouched whenever the result is not MP_SUCCESS.
int MP_calcPixelChalkPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// What the passes of one call read. `source` is the caller's picture (the board shows it), `work`
// the working image (the de-noised picture, then the chalk picture), `power` the response exponent.
struct MP_ChalkContext : MP_TaskContext
{
    int whitening = 0;         // w16, 0..16384
    float fineness = 0.0f;     // p[2][0] held to 0..1
    float textureScale = 2.0f; // s: texture widths over the longer side
    const std::uint8_t* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    float share = 0.0f;              // a
    float board[3] = {};             // board colour on the 16-bit scale
    std::uint16_t* colour = nullptr; // chalk colour per pixel (RGB48)
    std::uint16_t* edges = nullptr;  // edge map
    std::uint16_t* mask = nullptr;   // chalk mask
};

// The working image's whitened colour, with its largest channel at full scale, into `colour`.
void MP_TaskChalkColour_ChalkPaint(TaskFuncParams tfp);
// The shared power table: max(0, i^e - 0.2) / 0.8 on the 16-bit scale.
void MP_TaskFillChalkLUT(TaskFuncParams tfp);
// Edge strength of the working image through the table into the edge map.
void MP_TaskChalkEdges_ChalkPaint(TaskFuncParams tfp);
// The dabs of the task's rows into the mask, each sample raised to the dab's value by an atomic
// maximum (dabs reach into the rows of other tasks).
void MP_TaskChalkCones_ChalkPaint(TaskFuncParams tfp);
// The mask times the tiled texture, in place.
void MP_TaskChalkTexture_ChalkPaint(TaskFuncParams tfp);
// Chalk colour over the board mix by the mask, into the working image.
void MP_TaskChalkComposite_ChalkPaint(TaskFuncParams tfp);
