#pragma once

#include "engine/core/task.h"

#include <cstdint>

// Tables over the 16-bit value range that the tone-mapping and HDR heads index by sample value.
extern float MP_EdgeProtectLUT[65536]; // 1 - b * (i / 65535)^g
extern float MP_PowerLUT[65536];       // (i / 65535)^(1.001 + 0.999 s)
extern std::int16_t MP_ContrastLUT[65536];

// General effect tables A and B: any pixel operation may refill them during its own run (entry i
// standing for i / 65535); they hold whatever the last run wrote. They are the colour heads' work
// tables MP_FloatLUT and MP_FloatLUT3 under the names the tone heads use.
extern float (&MP_EffectTableA)[65536];
extern float (&MP_EffectTableB)[65536];

// Table task over entries [y_start, y_end): table A entry i = (1 + p / 2) (i / 65535)^p, the power
// in double precision, with the exponent p read from *tfp.float_arg1 (the calling head's task
// block).
void MP_TaskFillPowerCurveLUT(TaskFuncParams tfp);

// Rebuilt only when (g, b) changed and b >= 0.001. A build the abort switch stopped is not
// remembered: the next call builds again whatever its inputs.
void MP_BuildEdgeProtectLUT(float g, float b);
// Rebuilt only when s changed; an aborted build as above.
void MP_BuildPowerLUT(float s);
// Always rebuilt, with strength s = 2x.
void MP_BuildContrastLUT(float x);

// Writes per-pixel 15-bit channel weights of the RGB48 source into the RGB48 destination and,
// as the engine's pre-filter flags ask, smooths them. The last two arguments are not read.
void MP_PreFilterSource(float x, const std::uint16_t* source, std::uint16_t* destination, int width,
                        int height, int unused1 = 0, int unused2 = 0);
void MP_ReleasePreFilterCache();

// Iterated box blur of RGB48 images: passes of radius radius / passes, each a horizontal pass from
// the input (later the output) into work and a vertical pass from work into the output.
void MP_BoxBlurRGB48Iterated(int radius, int passes, int width, int height, const std::uint16_t* input,
                             std::uint16_t* output, std::uint16_t* work);
