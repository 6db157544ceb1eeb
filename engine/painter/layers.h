#pragma once

#include <cstdint>

struct SPEffectParams;

// The fifteen standard layers of the painter's stack. Each changes only destination pixels of the
// work area [left, right) x [top, bottom) whose mask value is not 0 (EffectBlend visits every pixel)
// and reads the slot's mask, active value and intensity of the record.

void MP_CalcSPEffects_OriginalBlend(const SPEffectParams* params, int slot, int left, int top, int right,
                                    int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Expose_Neg(const SPEffectParams* params, int slot, int left, int top, int right,
                                 int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Expose(const SPEffectParams* params, int slot, int left, int top, int right, int bottom,
                             const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_ColorIntensity(const SPEffectParams* params, int slot, int left, int top, int right,
                                     int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_ColorIntensity_Neg(const SPEffectParams* params, int slot, int left, int top, int right,
                                         int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_ColorShift(const SPEffectParams* params, int slot, int left, int top, int right,
                                 int bottom, const int* columnMap, const int* rowMap);
// The plane holds the luminance map of radius 1.
void MP_CalcSPEffects_Sharpen(const SPEffectParams* params, int slot, int left, int top, int right,
                              int bottom, const int* columnMap, const int* rowMap,
                              const std::uint16_t* plane);
// The plane holds a blurred RGB48 copy of the source.
void MP_CalcSPEffects_Blur(const SPEffectParams* params, int slot, int left, int top, int right, int bottom,
                           const int* columnMap, const int* rowMap, const std::uint16_t* plane);
// The plane holds the blurred luminance map.
void MP_CalcSPEffects_Details(const SPEffectParams* params, int slot, int left, int top, int right,
                              int bottom, const int* columnMap, const int* rowMap,
                              const std::uint16_t* plane);
void MP_CalcSPEffects_Details_Neg(const SPEffectParams* params, int slot, int left, int top, int right,
                                  int bottom, const int* columnMap, const int* rowMap,
                                  const std::uint16_t* plane);
void MP_CalcSPEffects_Contrast(const SPEffectParams* params, int slot, int left, int top, int right,
                               int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Contrast_Neg(const SPEffectParams* params, int slot, int left, int top, int right,
                                   int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Redeyes(const SPEffectParams* params, int slot, int left, int top, int right,
                              int bottom, const int* columnMap, const int* rowMap);
void MP_CalcSPEffects_Beauty(const SPEffectParams* params, int slot, int left, int top, int right, int bottom,
                             const int* columnMap, const int* rowMap, const std::uint16_t* plane);
void MP_CalcSPEffects_EffectBlend(const SPEffectParams* params, int slot, int left, int top, int right,
                                  int bottom, const int* columnMap, const int* rowMap);
