/*
 * Reserves the storage the heads share; being static, it starts out all zero and holds nothing
 * useful until a head fills it.
 */
#include "engine/detail/denoise_tables.h"

std::int32_t MP_IntLUT[65536];
std::int32_t MP_IntLUT2[65536];
float MP_RangeWeightLUT[MP_RANGE_LUT_SIZE];
float MP_RangePowerLUT[MP_RANGE_LUT_SIZE];
float MP_ContrastShapeLUT[65536];
float MP_ContrastCurveLUT[65536];
float MP_DistanceWeightTable[MP_DISTANCE_TABLE_SIZE];
float MP_AbsDistanceWeightTable[MP_DISTANCE_TABLE_SIZE];
float MP_SqrtMixLUT[65536];
