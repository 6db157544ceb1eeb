#pragma once

#include "engine/mp_task.h"

#include <cstdint>

struct Params;

// The detail map of the Grey16 mask family: how much structure the 3 x 3 neighbourhood of each
// luminance value holds, shaped by the detail power table.

// Entries of the detail power table: trunc(65535 (i / 2^19)^e).
constexpr int MP_DETAIL_POWER_SIZE = 1 << 19;
extern std::int32_t MP_DetailPowerLUT[MP_DETAIL_POWER_SIZE];

// output := table[trunc((g + (1 - g) x) 2^19)] with x the weighted variance of the luminance
// around each pixel (weights 1 2 1 / 2 4 2 / 1 2 1 over 65535^2 times their sum), g the small
// offset of the curve a; then the brightness lift by d and, for a negative sign, 65535 - value.
// With `rebuild` the table is built for a new curve value a (exponent 0.8 - 0.799 sqrt(0.99 a));
// the same value does not build it again. Rows are cut into `tasks` stripes. Nothing when the
// luminance or the output is missing.
void MP_MT_CalcDetailMap(float a, float d, float sign, int rebuild, int tasks, int width, int height,
                         const std::uint16_t* luminance, std::uint16_t* output, Params* params);

// Entries [y_start, y_end) of the table with the exponent in *tfp.float_arg1.
void MP_TaskFillDetailPowerLUT(TaskFuncParams tfp);
// Rows [y_start, y_end) of the map (the call's record in tfp.task_data).
void MP_TaskDetailMap(TaskFuncParams tfp);
