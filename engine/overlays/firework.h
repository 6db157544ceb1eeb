#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// A firework burst from slots 720..737 (8-bit RGB), its sparks scattered by a seeded displacement
// map (spread p[6]), sized by p[1], turned by p[2], placed at p[7], recoloured by p[4] and p[5] and
// added with strength p[3] in three passes: sharp, then over a narrow and a wider band blur of the
// placed light. Layer block 8 (its method acts on the first pass only), geometry block 9.
// MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of 8-bit RGB, no scratch block or no memory
// for its buffers, the turn or a blur; MP_ABORTED when the abort switch stopped it. The destination
// is written only at the end. Progress 0.25, 0.5, 0.75 and 1.0.
int MP_calcPixelStructureFirework(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);

// The displacement map of spread S (held to 0..1000) for a texture of tw x th: three words per
// texel, words 0 and 1 = 0x4000 plus a signed offset, drawn in texel order from the engine's
// generator seeded for S. `map` holds tw x th x 3 words.
void MP_FireworkDisplacement(int spread, int tw, int th, std::uint16_t* map);

void MP_TaskPlaceFireworkTexture(TaskFuncParams tfp);
void MP_TaskFireworkLightHueSaturation(TaskFuncParams tfp);
void MP_TaskFireworkLightFinish9(TaskFuncParams tfp);
