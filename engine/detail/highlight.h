#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// Highlight recovery in four passes: each measures the neighbourhood's brightness (the luminance
// raised to the power p[2][0] + 1, box-blurred over a reach set by p[1][0]) and pulls every
// channel towards its square where both pixel and neighbourhood are bright, by the strength
// p[0][0]; a colour-keeping step restores the hue of weakly saturated pixels. Layer block 3, local
// adjustments of block 4. Reads the source (also for the pre-filter) and writes the destination;
// they may be one buffer. Progress after every pass. MP_SUCCESS, MP_OUTOFMEMORY (a plane, the
// scratch buffer or the blur's buffer missing; destination untouched) or MP_ABORTED.
int MP_calcPixelHighlightRecover(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params);

// Highlight protection: every channel bent through a normalised log-power curve whose shape comes
// from p[2][0], most in bright pixels (weight: the cube of the luminance), the colour balance kept
// by a mean weighted by the channels' distance from white, strength p[1][0]; trunc(p[0][0] x 9 +
// 1) passes (1 to 10), the first from the source, the others on the destination. Layer block 3,
// local adjustments of block 4. Source and destination may be one buffer. MP_SUCCESS or
// MP_ABORTED.
int MP_calcPixelHighlightProtect(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                 Params* params);

// MP_IntLUT[i] = trunc(pow(i / 65535, m) x 65535) (m the context's exponent) and MP_IntLUT2[i] the
// same for the square, over [y_start, y_end).
void MP_TaskFillHighlightRecoverLUTs(TaskFuncParams tfp);
// The context's luminance plane from its work image, raised to the power m through MP_IntLUT.
void MP_TaskHighlightLuminance(TaskFuncParams tfp);
// Changes the rows of the work image in place from the blurred plane.
void MP_TaskHighlightRecover(TaskFuncParams tfp);
// The source and the recovered work image by layer method, opacity and the local adjustments of
// block 4, into the destination.
void MP_TaskHighlightRecoverFinish(TaskFuncParams tfp);
// One protection pass with the finish of the layer block and the local adjustments.
void MP_TaskHighlightProtect(TaskFuncParams tfp);
