#pragma once

#include "engine/core/task.h"

// The engine's sine table: 65,536 floats, entry i = sin(i * 2 * 3.1415927 / 65535). Operations that
// rotate refill it with MP_TaskFillSineLUT before reading it; no other operation may read it then.
float* MP_GetSineLUT();

// Engine task: fills the entries [y_start, y_end) of the sine table.
void MP_TaskFillSineLUT(TaskFuncParams tfp);
