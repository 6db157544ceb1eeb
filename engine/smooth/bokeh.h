#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The out-of-focus blur of a lens, in which every bright point spreads into the shape of the
// aperture. Both heads work on a copy reduced to 30..50 % per side (p[5][0]), gather every
// reduced pixel from an aperture-shaped neighbourhood taken from a texture slot (p[0][0]) of size
// p[1][0] turned by p[2][0], and enlarge the result bilinearly; p[4][0] sets the blur's colour
// (0.5 as it is, 0 grey); layer block 6, geometry block 7 (prepared for the reduced and then for
// the full size from one saved copy, so the record describes the full size again afterwards).
// MP_SUCCESS; MP_OUTOFMEMORY when the slot is empty or a buffer cannot be had, MP_ABORTED when
// the abort switch stopped it, both with the destination untouched. A picture whose reduced copy
// would have no pixel comes back unchanged. Source and destination may be one buffer.
//
// Slots 68..99; bright pixels weighted by Y^(2 p[3][0]).
int MP_calcPixelBokehBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);
// Slots 660..677; the blur (weights Y^(8 p[3][0])) added as light onto a darkened copy of the
// picture, by the amount p[3][0] (0 gives the source back).
int MP_calcPixelBokehLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// The aperture mask of a turned texture (tw x th RGB48): texel (x, y) is the high byte of the
// green sample of texel (tw - 1 - x, th - 1 - y); per mask row the first and the last column
// whose value is above 8 (tw and 0 when there is none).
void MP_BokehApertureExtents(const std::uint16_t* transformed, std::uint8_t* mask, int* left, int* right,
                             int tw, int th);

// Table tasks: BokehBlur's weight curve; BokehLight's weight, light and base curves.
void MP_TaskFillBokehBlurLUT(TaskFuncParams tfp);
void MP_TaskFillBokehLightLUT(TaskFuncParams tfp);
// Rows of the reduced picture into the weighted colour records (R, G, B, weight).
void MP_TaskBokehPrepare(TaskFuncParams tfp);
// The gather over the reduced picture with local adjustments, and BokehLight's one without; the
// final passes over the full picture. Column-interleaved: int_arg1 the first column, int_arg2
// the column step.
void MP_TaskBokehGather(TaskFuncParams tfp);
void MP_TaskBokehGatherFast(TaskFuncParams tfp);
void MP_TaskBokehBlurFinal(TaskFuncParams tfp);
void MP_TaskBokehLightFinal(TaskFuncParams tfp);
void MP_TaskBokehLightFinalFast(TaskFuncParams tfp);
