#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Overlays of a picture from the texture slots (8-bit RGB), chosen by p[0][0] and mixed in by
// m = p[1][0]; layer block 2, geometry block 3. The flag (slots 360..391) is stretched over the
// picture and cross-faded, m t + (1 - m) c; the motifs (420..429, and 480..497 for the second set)
// keep their aspect, cover the picture centred and multiply it, m t c + (1 - m) c. Rows go into
// the scratch block and are copied back, so source and destination may be one buffer.
// MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, a slot not of 8-bit RGB pixels or without the
// scratch block (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelFlags(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelHWMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);

// The row tasks: fast (layer method 0, opacity 1, no local adjustments) and with the blend step.
void MP_TaskFlagsFast(TaskFuncParams tfp);
void MP_TaskFlagsBlend(TaskFuncParams tfp);
void MP_TaskMotivFast(TaskFuncParams tfp);
void MP_TaskMotivBlend(TaskFuncParams tfp);
