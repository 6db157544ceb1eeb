#pragma once

#include "engine/core/task.h"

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

// The sliders of a mask the user shapes (blocks 2 to 6 of the masked heads): the detail power,
// the blur size p[3] 50 previewscalingfactor, the brightness sign(p[4] - 0.5) (2 |p[4] - 0.5|)^2,
// the inversion (from p[5] 0.6 up) and the overlay amount trunc(p[6] 16384).
struct MP_DetailMaskSliders
{
    float detailPower = 0.8f;
    float blur = 0.0f;
    float brightness = 0.0f;
    int invert = 0;
    int overlay = 0;
};
MP_DetailMaskSliders MP_ReadDetailMaskSliders(const Params* params);

// The detail map of the luminance (curve a, brightness d, sign) into mask, then, for a blur of
// 0.001 or more, a stretch and the blur; a stretch; and the inversion when invert is not 0.
void MP_ShapeDetailMask(float a, float d, float sign, float blur, int invert, int tasks, int width, int height,
                        const std::uint16_t* luminance, std::uint16_t* mask, Params* params);

// The mask shown as grey over image (RGB48, in place): mask * MP_CurveLUT[luminance] mixed in by
// amount / 16384 and the local weight of the geometry block. Nothing for an amount up to 2. False
// when the abort switch stopped it.
bool MP_OverlayDetailMask(int amount, int width, int height, std::uint16_t* image, const std::uint16_t* mask,
                          const std::uint16_t* luminance, int geometryBlock, Params* params);
