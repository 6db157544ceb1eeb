/*
 * Keeps one process-wide table that tasks fill in slices, taking their row range as entry indices
 * clamped to the array.
 */
#include "engine/core/sinelut.h"

#include <cmath>

namespace
{
float g_sineLUT[65536];
}

float* MP_GetSineLUT()
{
    return g_sineLUT;
}

void MP_TaskFillSineLUT(TaskFuncParams tfp)
{
    const int start = tfp.y_start < 0 ? 0 : tfp.y_start;
    const int end = tfp.y_end > 65536 ? 65536 : tfp.y_end;
    for (int i = start; i < end; ++i)
        g_sineLUT[i] = static_cast<float>(std::sin(i * 2.0 * 3.1415927 / 65535.0));
}
