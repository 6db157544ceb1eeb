#pragma once

struct Params;

// Questions about an effect answered from its key, with the dispatcher's matching rule: a row
// matches when its key begins with the given name; where several rows match, the last one's
// answer holds (the activity test: any matching row whose condition holds makes it inactive).
// A name that matches no row gets the default answer given with each function.

// 1 when a run with these parameters would change the image, 0 when they are neutral (default 1).
int MP_IsEffectActive(const char* name, const Params* params);
// Neighbourhood radius in pixels before the quality multiplier (default 500).
int MP_EffectMargin(const char* name, const Params* params);
// Parameter block holding the effect's six-point gradation curve, -1 for none.
int MP_EffectCurveBlock(const char* name);
// Parameter block whose geometry sets give `geometry_needed`, -1 for none.
int MP_EffectPointsBlock(const char* name);
// 1 when the effect must run on the CPU, 0 when it may run on an OpenCL device (default 0).
unsigned int MP_EffectForceCPU(const char* name);
// 1 when the effect must run on the whole image at once, never in stripes.
int MP_EffectNeedsWholeImage(const char* name);
int MP_IsMaskEffect(const char* name);
int MP_IsToneMappingEffect(const char* name);
// 1 for the effects that take the image as it was before the look as their source.
int MP_IsOriginalBlendEffect(const char* name);
// Weight of the sample rate for this effect (default 1.0).
float MP_EffectWorkFactor(const char* name);

// The force-CPU flags kept in kernel.ini, by their ini key ("forceCPU_MP_loaded" is the start
// counter, the others "forceCPU_" + effect key). All start at 0. Unknown keys read 0 and are
// not stored.
constexpr int MP_FORCECPU_FLAG_COUNT = 15;
const char* MP_ForceCPUFlagKey(int index); // ini key of flag 0..14 in file order, else nullptr
unsigned int MP_GetForceCPUFlag(const char* iniKey);
void MP_SetForceCPUFlag(const char* iniKey, unsigned int value);
