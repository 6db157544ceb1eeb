#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The geometry remaps: every head maps each output pixel back to a position of its source and takes
// the colour found there. They share one frame: sliders read once into derived values, the
// picture's rows written into the scratch buffer and copied to the destination at the end (source
// and destination may be one buffer), progress after every eighth round (the glass and the waves
// after every fourth), and two task variants: the finishing one blends the mapped colour with the
// source by the layer method, opacity and local adjustments, the plain one writes the sample as it
// is. A position outside the picture gives black unless the member says otherwise; a position that
// is not a number (a preview scale of 0 turns an angle into one) gives black as well.
//
// Every head returns MP_SUCCESS, MP_ZEROPOINTER without a buffer or record, MP_OUTOFMEMORY when
// the scratch buffer (or the glass's texture) cannot be had and MP_ABORTED when the abort switch
// stopped it; the destination is untouched unless MP_SUCCESS.

// Offset: scrolls by (0.5 - p[0][0]) width and (0.5 - p[1][0]) height, wrapping round the edges.
// Layer block 2, geometry 3.
int MP_calcPixelOffset(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int bytesPerPixel, Params* params);
// Trapez: the corners pulled in by a = 2(p[0][0] - 0.5) (rows) and b (columns), scaled by c and d.
// Layer block 4, geometry 5.
int MP_calcPixelTrapez(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int bytesPerPixel, Params* params);
// Mirrors: strength s = 2 p[0][0] - 1 (below 0 the right side onto the left), axis column
// trunc(p[1][0] width) or row trunc(p[1][1] height). Layer block 2, geometry 3.
int MP_calcPixelHorMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int bytesPerPixel, Params* params);
int MP_calcPixelVerMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int bytesPerPixel, Params* params);
// Horizon: turns by (p[0][0] - 0.5) 20 degrees about p[2], magnified by (1 + p[1][0]) / 0.9995.
// Layer block 3, geometry 4.
int MP_calcPixelHorizon(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int bytesPerPixel, Params* params);
// Rotate: turns by 2 pi (0.5 - p[0][0]) about p[3], twisted by (0.5 - p[1][0]) 0.01 /
// previewscalingfactor radians per pixel of distance and magnified by (1 + p[2][0]) / 0.9995.
// Layer block 4, geometry 5.
int MP_calcPixelRotate(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int bytesPerPixel, Params* params);
// AddFrame: shrinks the picture towards p[1] to 0.5 + 0.5 p[0][0] (over 0.9995); black border.
// Layer block 2, geometry 3.
int MP_calcPixelAddFrame(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int bytesPerPixel, Params* params);
// Perspective: tilts about the horizontal (p[0][0]) and vertical (p[1][0]) axis through p[3],
// zoom 1 / (1 + p[2][0]). Layer block 4, geometry 5.
int MP_calcPixelPerspective(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int bytesPerPixel, Params* params);
// Scissor: shears by p[0][0] - 0.5 along rows and 0.5 - p[1][0] along columns about p[3].
int MP_calcPixelScissor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int bytesPerPixel, Params* params);
// Stretch: scales x by 1.5 - p[0][0] and y by 1.5 - p[1][0] about p[3].
int MP_calcPixelStretch(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int bytesPerPixel, Params* params);
// Magnet: pulls (p[0][0] above 0.5) or pushes the ring of radius p[1][0] min(W, H) about p[3].
int MP_calcPixelMagnet(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int bytesPerPixel, Params* params);
// Airbag: bulges the middle about p[2] by the power 1 + 0.5 p[0][0], zoom 1 + p[1][0].
// Layer block 3, geometry 4.
int MP_calcPixelAirbag(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int bytesPerPixel, Params* params);
// Twirl: turns the disc of radius 0.5 min(W, H) (p[0][0] + 0.001) about p[3] more towards its
// middle, (0.5 - p[1][0]) 0.01 / previewscalingfactor; zoom (1 + p[2][0]) / 0.9995.
// Layer block 4, geometry 5.
int MP_calcPixelTwirl(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int bytesPerPixel, Params* params);

// Lens correction: barrel (p[0][0] below 0.5) or pincushion about the lens centre p[1] (relative).
// Layer block 2, geometry 3. Its last column and row are black even when neutral.
int MP_calcPixelLensCorrection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int bytesPerPixel, Params* params);
// Chromatic move: a lens of power 8 (p[0][0] + 0.001)^0.125 with a shift per channel (p[1..3][0])
// about the lens centre p[4]. Layer block 5, geometry 6.
int MP_calcPixelChromaticMove(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int bytesPerPixel, Params* params);

// The lens model of a lens-correction slider: strength C, lens distance L = 10 - C, the sign of
// slider - 0.5 and the overall factor t.
struct MP_LensModel
{
    float strength;
    float distance;
    float sign;
    float factor;
};
MP_LensModel MP_LensModelOf(float slider);

// Dissolve: trunc(49 p[0][0] previewscalingfactor + 1) passes (at least one) that give every pixel
// the colour of a random neighbour up to 3 pixels away, mixed with its own by trunc(64 p[2][0]) / 256;
// p[1][0] picks another pattern. Follows the video time. Layer block 3, geometry 4. Works on two
// images of its own (MP_OUTOFMEMORY when they cannot be had), not the scratch buffer.
int MP_calcPixelDissolve(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int bytesPerPixel, Params* params);
// The same at the given video time (seconds).
int MP_DissolveAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      Params* params, float videoTime);

// Glass structure: texture slot 2 (RGB48) tiled p[0][0] 2.5 + 0.1 times as a normal map that
// bends and shades the picture by the strength p[1][0], lit from p[2]. MP_OUTOFMEMORY when the
// slot is empty or not RGB48. Layer block 3, geometry 4.
int MP_calcPixelGlasStruct(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int bytesPerPixel, Params* params);

// Wave distortion: crossed waves of frequencies p[0..1][0] and amplitudes p[2..3][0], zoom
// 1 / (p[4][0] + 1) and caustic shine by the curve p[5] over the luminance; moves with the video
// time and the record's anim_count. Layer block 6, geometry 7.
int MP_calcPixelWaveDistort(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int bytesPerPixel, Params* params);
// The same at the given video time (seconds).
int MP_WaveDistortAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         Params* params, float videoTime);

// The table tasks: entries [y_start, y_end) of the running head's table.
// Airbag: MP_SharedPowerTable[i] = (2i / 65535)^e / z.
void MP_TaskFillAirbagLUT(TaskFuncParams tfp);
// Waves: the shine curve into the curve table, sin and cos of 2 pi i / 65535 into the power and
// third tables.
void MP_TaskFillWaveDistortLUTs(TaskFuncParams tfp);

// The row tasks of the heads, finishing (…Blend) and plain.
void MP_TaskOffsetBlend(TaskFuncParams tfp);
void MP_TaskOffset(TaskFuncParams tfp);
void MP_TaskTrapezBlend(TaskFuncParams tfp);
void MP_TaskTrapez(TaskFuncParams tfp);
void MP_TaskHorMirrorBlend(TaskFuncParams tfp);
void MP_TaskHorMirror(TaskFuncParams tfp);
void MP_TaskVerMirrorBlend(TaskFuncParams tfp);
void MP_TaskVerMirror(TaskFuncParams tfp);
void MP_TaskHorizonBlend(TaskFuncParams tfp);
void MP_TaskHorizon(TaskFuncParams tfp);
void MP_TaskRotateBlend(TaskFuncParams tfp);
void MP_TaskRotate(TaskFuncParams tfp);
void MP_TaskAddFrameBlend(TaskFuncParams tfp);
void MP_TaskAddFrame(TaskFuncParams tfp);
void MP_TaskPerspectiveBlend(TaskFuncParams tfp);
void MP_TaskPerspective(TaskFuncParams tfp);
void MP_TaskScissorBlend(TaskFuncParams tfp);
void MP_TaskScissor(TaskFuncParams tfp);
void MP_TaskStretchBlend(TaskFuncParams tfp);
void MP_TaskStretch(TaskFuncParams tfp);
void MP_TaskMagnetBlend(TaskFuncParams tfp);
void MP_TaskMagnet(TaskFuncParams tfp);
void MP_TaskAirbagBlend(TaskFuncParams tfp);
void MP_TaskAirbag(TaskFuncParams tfp);
void MP_TaskTwirlBlend(TaskFuncParams tfp);
void MP_TaskTwirl(TaskFuncParams tfp);
void MP_TaskLensCorrectionBlend(TaskFuncParams tfp);
void MP_TaskLensCorrection(TaskFuncParams tfp);
void MP_TaskChromaticMoveBlend(TaskFuncParams tfp);
void MP_TaskChromaticMove(TaskFuncParams tfp);
void MP_TaskDissolvePass(TaskFuncParams tfp);
void MP_TaskGlasStructBlend(TaskFuncParams tfp);
void MP_TaskGlasStruct(TaskFuncParams tfp);
void MP_TaskWaveDistortBlend(TaskFuncParams tfp);
void MP_TaskWaveDistort(TaskFuncParams tfp);
