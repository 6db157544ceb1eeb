#pragma once

#include "engine/core/task.h"

#include <cstdint>

class MP_ColourRun;
struct Params;

// Colour balance: one power curve per channel from p[0][0], p[1][0], p[2][0] (0.5 neutral), each
// slider also brightening the other two channels; layer block 3, local adjustments of block 4.
int MP_calcPixelColorBalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
// Channel exchange: red with green by p[0][0], red with blue by p[1][0], green with blue by
// p[2][0] (0 none, 1 a full swap), one after the other; layer block 3, local adjustments of block 4.
int MP_calcPixelColorExchange(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
// Both give MP_SUCCESS, or MP_ABORTED when the abort switch stopped them.

// Table task: (i / 65535)^e per channel into MP_FloatLUT (red), MP_CurveLUT (green) and
// MP_FloatLUT3 (blue), the exponents taken from k[0..2] of the run's MP_ColourContext.
void MP_TaskFillChannelPowerLUTs(TaskFuncParams tfp);

// The three power curves with exponents e[0..2] (red, green, blue) applied to the run's rows in
// rounds with progress every 8th round: the table phase, the variant choice and the rows.
int MP_RunChannelPowerCurves(MP_ColourRun& run, const float (&e)[3]);
