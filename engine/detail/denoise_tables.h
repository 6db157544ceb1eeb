#pragma once

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/engine.h"

#include <cstdint>

// Engine-wide tables of the noise, sharpening, grain and smoothing heads. Each belongs to the
// head that filled it until the next head refills it; none keeps meaning between runs.

// The running head's float table of 65,536 entries (weights, power and grain curves). It is the
// colour heads' work table: one head runs at a time.
inline constexpr auto& MP_WorkLUT = MP_FloatLUT;

// 65,536 ints each: a curve as 14-bit weights or a power table on the 0..65535 scale.
extern std::int32_t MP_IntLUT[65536];
extern std::int32_t MP_IntLUT2[65536];

// Indexed by a signed luminance difference d (-65535..65535) at [d + 65535].
constexpr int MP_RANGE_LUT_SIZE = 2 * 65535 + 1;
extern float MP_RangeWeightLUT[MP_RANGE_LUT_SIZE];
extern float MP_RangePowerLUT[MP_RANGE_LUT_SIZE];

extern float MP_ContrastShapeLUT[65536];

// The colour contrast's shaping curve s x^(1 + 4x) of a channel's distance x from its mean.
extern float MP_ContrastCurveLUT[65536];

// Indexed by a signed distance -500..500 at [d + 500].
constexpr int MP_DISTANCE_TABLE_SIZE = 1001;
extern float MP_DistanceWeightTable[MP_DISTANCE_TABLE_SIZE];
extern float MP_AbsDistanceWeightTable[MP_DISTANCE_TABLE_SIZE];

// The kernel sharpeners' gain share per detail value.
extern float MP_SqrtMixLUT[65536];

// The largest sharpening kernel radius and the divisor of the similarity grid step; set by
// MP_InitEngine and written by nothing else.
inline constexpr auto& MP_MAX_SH_KERNELSIZE = MP_KernelSharpenMaxRadius;
inline constexpr auto& MP_SH_GRID_DIVISOR = MP_KernelSharpenDivisor;
