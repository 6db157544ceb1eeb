#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The directional blurs smear the picture along the direction between two points in block 1
// (fractions of the size: first point p[1][0..1], second p[1][2..3]); a tone curve in block 2
// says how strongly each luminance takes part (1 full effect, 0 keeps the pixel); layer block 3,
// geometry block 4. MP_SUCCESS; MP_OUTOFMEMORY without the scratch buffer and MP_ABORTED when the
// abort switch stopped it, both with the destination untouched. Source and destination may be
// one buffer.
//
// Motion blur over a streak a quarter as long as the points' distance, with glow p[0][0].
int MP_calcPixelDirBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
// A horizontal (vertical) box blur of radius an eighth of the points' distance along x (y).
int MP_calcPixelHorBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelVerBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params);
// The reverse of the directional blur: each pixel pushed away from its streak mean by
// |mean - pixel|^0.65, at strength p[0][0].
int MP_calcPixelDirSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params);

// Table tasks: the tone curve of block 2 into the shared power table; DirSharpen's adds the
// power curve (i / 65535)^0.65 in the shared curve table.
void MP_TaskFillDirBlurLUT(TaskFuncParams tfp);
void MP_TaskFillDirSharpenLUT(TaskFuncParams tfp);
// Row tasks: generic (layer method, opacity, local adjustments) and fast.
void MP_TaskDirBlur(TaskFuncParams tfp);
void MP_TaskDirBlurFast(TaskFuncParams tfp);
void MP_TaskAxisBlur(TaskFuncParams tfp);
void MP_TaskAxisBlurFast(TaskFuncParams tfp);
void MP_TaskDirSharpen(TaskFuncParams tfp);
