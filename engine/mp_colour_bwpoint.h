#pragma once

#include "engine/mp_task.h"

#include <cstdint>

struct Params;

// Stretches every sample between `lummin` (black) and `lummax` (white) of the record through a
// 65,536-entry table in the engine's scratch block; the identity when lummax <= lummin. No layer
// method, opacity or local adjustments. Source and destination may be one buffer. MP_SUCCESS,
// MP_OUTOFMEMORY without the scratch block (destination untouched), MP_ABORTED on abort.
int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
// The same stretch at half strength: (v + table[v]) >> 1.
int MP_HalfWeighedBWPoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int sourceBpp, int destinationBpp, Params* params);

// Table task: entries [y_start, y_end) of the 16-bit table in task_data from lummin and lummax.
void MP_TaskBWPointLUT(TaskFuncParams tfp);
