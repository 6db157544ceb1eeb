#pragma once

#include "engine/core/task.h"
#include "engine/stencil/tables.h"

#include <cstdint>

// The clone stencil: a circle of the image (the target) covered with an equally large circle of the
// same image (the source), blended with a soft edge. Positions are relative (x of the width, y of
// the height); a radius is relative to the shorter side. Images are RGB48, rows packed, top first.

// Sets the disc of relative centre (x, y) and relative radius to 1 in mask (width × height bytes).
// 0, or MP_ZEROPOINTER without a mask.
int MP_CreateCircleMask(float x, float y, float radius, int width, int height, std::uint8_t* mask);

// Finds for stencil number index the source centre whose surrounding rays look most like the rays
// around its target, keeping the source circle off every stencil's target circle. scale below 1
// searches a shrunken copy. 0 found, MP_OUTOFMEMORY, MP_ZEROPOINTER (outputs untouched) or -3 no
// position (outputs -1, -1).
int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const std::uint16_t* image,
                            float* sourceX, float* sourceY);

// One task of the search: scores the centres of columns task, task + n, ... (int_arg1 = task index,
// int_arg2 = task count) in rows y_start..y_end and writes the task's result slot.
void MP_StencilScoreTask(TaskFuncParams tfp);

// Copies every stencil whose target and source centres lie in 0..1, in index order; destination
// and source may be the same buffer (later stencils then see earlier ones).
void MP_ApplyStencils(int count, const float* targetX, const float* targetY, const float* radius,
                      const float* sourceX, const float* sourceY, int width, int height,
                      std::uint16_t* destination, const std::uint16_t* source);

// Blends one source circle onto its target circle, the centre whole, fading to nothing at the rim.
// 0, or MP_ZEROPOINTER when an image is missing.
int MP_StencilCopyCircle(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                         int height, std::uint16_t* destination, const std::uint16_t* source);

// The painter's variation view: a picture of local pixel variation in which dust and scratches stand
// out. destination must already hold the image (it may be the source buffer); intensity 0..1 steers
// the curve and how much of the picture is replaced. Runs under the engine lock. 0, MP_ZEROPOINTER
// without an image or MP_OUTOFMEMORY without the grey buffer.
int MP_StencilVariationView(float intensity, int width, int height, const std::uint16_t* source,
                            std::uint16_t* destination);

// The curve exponent (1.6 at intensity 0 down to 0.6 at 1) and the share of the variation picture out
// of 256 (245 up to 256) for an intensity, clamped into 0..1.
struct MP_StencilVariationShape
{
    float exponent;
    int blend;
};
MP_StencilVariationShape MP_GetStencilVariationShape(float intensity);

// The three parallel steps of the view, each over [y_start, y_end) of its range: grey of the source
// by rows, the curve table by entries, the blend of the variation into the destination by rows.
void MP_StencilGreyTask(TaskFuncParams tfp);
void MP_StencilCurveTask(TaskFuncParams tfp);
void MP_StencilVariationTask(TaskFuncParams tfp);
