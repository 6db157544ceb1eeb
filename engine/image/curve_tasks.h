#pragma once

#include "engine/core/task.h"

// Table tasks that heads of several families share. Each fills the entries [y_start, y_end) of
// its table; the head splits 0..65535 over the engine threads and waits before any row reads it.

// MP_FloatLUT[i] = b * ln(1 + i / 65535)^p, p and b in k[0] and k[1] of the run's
// MP_ColourContext; with b = 1 / ln(2)^p the curve rises from 0 to 1.
void MP_TaskFillLogPowerLUT(TaskFuncParams tfp);

// MP_CurveLUT from the six-point curve of block 1, 2, 3 or 6 of the run's Params (x at the even,
// y at the odd places; the first and last x are not read), clamped to 0..1. They read nothing of
// the per-call block.
void MP_TaskFillGradationLUT1(TaskFuncParams tfp);
void MP_TaskFillGradationLUT2(TaskFuncParams tfp);
void MP_TaskFillGradationLUT3(TaskFuncParams tfp);
void MP_TaskFillGradationLUT6(TaskFuncParams tfp);
