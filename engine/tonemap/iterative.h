#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The iterative automatic tone mapping: several gentle passes of a local tone-mapping core, each
// followed by a soft local-contrast step whose radius grows from pass to pass, then one mix with
// the source through the intensity curve, the layer method and the local adjustments.

// The core of one pass: every tone-compressed colour times a gain of the bilateral local mean,
// 1 where the surround has the luminance s' = 0.999 p[1] + 0.001. Works in the caller's luminance
// and pre-filter buffers and reports no progress; source and destination may be one buffer.
// MP_SUCCESS, MP_OUTOFMEMORY when a buffer is missing, MP_ABORTED.
int MP_IterativeTMCore(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                       int b, Params* params, std::uint16_t* luminance, std::uint16_t* prefilter);

// The soft steps of the passes: (width, height, unused, image changed in place, a, b, params,
// luminance, prefilter, scratch) -> MP_SUCCESS or a failure: the soft detail and soft contrast
// steps of the smoothing family, replaceable so that a test can watch what the passes hand them.
using MP_SoftIterStep = int (*)(int width, int height, const std::uint16_t* unused, std::uint16_t* image,
                                int a, int b, Params* params, std::uint16_t* luminance,
                                std::uint16_t* prefilter, std::uint16_t* scratch);
// Install a step; the previous one is returned (nullptr restores the family's own).
MP_SoftIterStep MP_SetSoftDetailIter(MP_SoftIterStep step);
MP_SoftIterStep MP_SetSoftContrastIter(MP_SoftIterStep step);

// Mixes the work image back towards the source by the block-5 curve of the source's luminance;
// nothing when every curve value is above 0.999.
void MP_IterativeTMIntensityBlend(int width, int height, const std::uint16_t* source, std::uint16_t* work,
                                  const Params* params);

// Row task: the layer-method and opacity mix of source and the effect image (task_data) into the
// destination, weighted by the local adjustments of block 7, with the sizes, images and layer of
// the tone-mapping task block.
void MP_TaskBlendWithLocalWeightsCross(TaskFuncParams tfp);

// The passes with the contrast (soft detail) or brilliance (soft contrast) switch. The destination
// is written once, at the end. MP_SUCCESS, MP_OUTOFMEMORY, MP_ABORTED or a pass's failure, the
// destination untouched on every failure.
int MP_IterativeToneMapping(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int a, int b, Params* params, bool brilliance);
int MP_calcPixelTMitercontrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelTMiterbrillance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);
