#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The photograph relit at the time of day p[0][0] (0 midnight, 1 the end of the day): exposure
// corrected by its mean luminance, given the hour's colour cast and gamma where the relight curve
// of block 1 (over the corrected luminance) allows; layer block 2, geometry block 3. Progress after
// every eighth round. MP_SUCCESS; MP_OUTOFMEMORY without the scratch block; MP_ABORTED when the
// abort switch stopped it; the destination is written only at the end.
int MP_calcPixelDaytime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
// The same at a time of day given apart from the record (0..1).
int MP_DaytimeAt(float day, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 Params* params);

// The photograph relit at the time of year p[0][0] by the colour palette, colour temperature and
// light-and-shadow heads with seasonal values; layer block 1, geometry block 2. MP_SUCCESS;
// MP_OUTOFMEMORY without memory for its image or when one of the three heads fails; MP_ABORTED when
// the abort switch stopped it. The destination is written only at the end.
int MP_calcPixelYeartime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params);

// The hour of a day slider, as the head reads its tables: float(day x 24 x 0.9999).
float MP_DaytimeHour(float day);

// Table task of Daytime over [y_start, y_end): relight weight, gamma and exposure tables.
void MP_TaskFillDaytimeLUTs(TaskFuncParams tfp);
