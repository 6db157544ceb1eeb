#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Bleach bypass: an S-shaped luminance curve of strength p[0][0] applied as a gain, then the colour
// pulled toward its grey by the desaturation p[1][0]; the weight curve of block 2 decides how
// strongly each tone takes part. Layer block 3, local adjustments of block 4. MP_SUCCESS or
// MP_ABORTED.
int MP_calcPixelBleachBypass(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int sourceBpp, int destinationBpp, Params* params);
// Key-colour looks: colours near the key colour p[1][2..4] keep their colour and all others take
// the grey curve of block 0 (the inverse look the other way round). Layer block 2, local
// adjustments of block 3.
int MP_calcPixelSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelInvSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

void MP_TaskFillBleachBypassLUTs(TaskFuncParams tfp);
void MP_TaskFillSinCityLUTs(TaskFuncParams tfp);
void MP_TaskBleachBypass(TaskFuncParams tfp);
void MP_TaskBleachBypassFast(TaskFuncParams tfp);
void MP_TaskSinCity(TaskFuncParams tfp);
void MP_TaskSinCityFast(TaskFuncParams tfp);
void MP_TaskInvSinCity(TaskFuncParams tfp);
void MP_TaskInvSinCityFast(TaskFuncParams tfp);
