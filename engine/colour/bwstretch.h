#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Stretches every sample between the black point `lummin` and the white point `lummax` (0..1)
// through one 65536-entry table; a range of zero or less leaves the picture unchanged.
// MP_OUTOFMEMORY when the table cannot be had (the destination is then untouched), MP_ABORTED
// when the abort switch stopped it (rows not reached keep what they held).
int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);

// Table task of the black-and-white-point heads: entries [y_start, y_end) of the 16-bit table of
// the run's MP_ColourContext, stretched between `lummin` and `lummax` of the run's record (the
// identity for a range of zero or less).
void MP_TaskBWPointLUT(TaskFuncParams tfp);
// Row task: every sample s of the rows becomes table[s].
void MP_TaskApplyBWPointLUT(TaskFuncParams tfp);
