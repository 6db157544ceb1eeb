#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Brightness p[0][0], contrast p[1][0] and gamma p[2][0] (0.5 neutral each) in one pass, each
// channel alike, weighted per luminance by the curve of block 3; layer block 4, local adjustments
// of block 5. Writes the destination directly; source and destination may be one buffer.
// MP_SUCCESS, or MP_ABORTED (destination untouched when the switch was set at the start).
int MP_calcPixelBasicTools(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourcePixelBytes, int pixelBytes, Params* params);

void MP_TaskBasicTools(TaskFuncParams tfp);
void MP_TaskBasicToolsFast(TaskFuncParams tfp);
