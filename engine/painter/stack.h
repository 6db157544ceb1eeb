#pragma once

#include "engine/core/task.h"

#include <cstdint>

// The selective painter's effect stack: everything painted in the painter, applied in one call.
// Standard layers, colour filters, composite masks and texture masks each carry their own 16-bit mask
// (0 no effect, 65535 full effect), read through column and row maps so that any mask size fits the
// image.

constexpr int SP_STANDARD_LAYERS = 15;
constexpr int SP_COLOR_FILTERS = 8;
constexpr int SP_COMPOSITES = 4;
constexpr int SP_TEXTURE_MASKS = 16;

// Group flags of MP_UI_CalcSPEffects.
constexpr int SP_GROUP_STANDARD = 1;
constexpr int SP_GROUP_COLORFILTER = 2;
constexpr int SP_GROUP_COMPOSITE = 4;
constexpr int SP_GROUP_TEXTURE = 8;

// The painter fills this record and keeps it; the look run copies it by value. Masks and composite
// images have the mask size, the three RGB48 images the image size.
struct SPEffectParams
{
    std::int32_t workCentreX = -1; // mask column of the work area's centre; negative: the whole image
    std::int32_t workCentreY = -1;
    float brushSize = 0.0f; // 0..1; the work area reaches trunc(size x 707) mask pixels to each side
    std::int32_t imageWidth = 0;
    std::int32_t imageHeight = 0;
    const std::uint16_t* reference = nullptr; // the series image before the look
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr; // may be the source
    std::int32_t maskWidth = 0;
    std::int32_t maskHeight = 0;

    // Standard layers, index = slot (a layer runs when its mask is set, active is 1, intensity > 0).
    const std::uint16_t* standardMask[SP_STANDARD_LAYERS] = {};
    std::int32_t standardActive[SP_STANDARD_LAYERS] = {};
    float standardIntensity[SP_STANDARD_LAYERS] = {};
    std::int32_t standardReserved[SP_STANDARD_LAYERS] = {};

    const std::uint16_t* colorFilterMask[SP_COLOR_FILTERS] = {};
    std::int32_t colorFilterActive[SP_COLOR_FILTERS] = {};
    float colorFilterIntensity[SP_COLOR_FILTERS] = {};

    const std::uint16_t* compositeMask[SP_COMPOSITES] = {};
    const std::uint16_t* compositeImage[SP_COMPOSITES] = {}; // RGB48 at the mask size
    std::int32_t compositeActive[SP_COMPOSITES] = {};
    float compositeIntensity[SP_COMPOSITES] = {};
    float compositeZoom[SP_COMPOSITES] = {};    // 0.5..1.5
    float compositeScrollH[SP_COMPOSITES] = {}; // -1..1
    float compositeScrollV[SP_COMPOSITES] = {};
    std::int32_t compositeTiling[SP_COMPOSITES] = {};
    float compositeLuminance[SP_COMPOSITES] = {}; // 0.1..1.9
    float compositeContrast[SP_COMPOSITES] = {};  // 0..1
    float compositeSaturation[SP_COMPOSITES] = {};
    std::int32_t compositeAutoAspect[SP_COMPOSITES] = {};
    float compositeAspect[SP_COMPOSITES] = {}; // 0.1..1.9
    std::int32_t compositeOriginalWidth[SP_COMPOSITES] = {};
    std::int32_t compositeOriginalHeight[SP_COMPOSITES] = {};
    std::int32_t compositeLayerMethod[SP_COMPOSITES] = {}; // 0: plain mix

    const std::uint16_t* textureMask[SP_TEXTURE_MASKS] = {};
    std::int32_t textureActive[SP_TEXTURE_MASKS] = {};
    float textureIntensity[SP_TEXTURE_MASKS] = {};
    std::int32_t textureSlot[SP_TEXTURE_MASKS] = {};    // 0..1279, other values skip the mask
    std::int32_t textureQuality[SP_TEXTURE_MASKS] = {}; // 0..4
    std::int32_t textureReserved[SP_TEXTURE_MASKS] = {};
    float textureScale[SP_TEXTURE_MASKS] = {};  // 1..20
    float textureScaleH[SP_TEXTURE_MASKS] = {}; // -1..1
    float textureScaleV[SP_TEXTURE_MASKS] = {};
    float texturePerspectiveH[SP_TEXTURE_MASKS] = {};
    float texturePerspectiveV[SP_TEXTURE_MASKS] = {};
    float textureOffsetH[SP_TEXTURE_MASKS] = {};
    float textureOffsetV[SP_TEXTURE_MASKS] = {};
    float textureLuminance[SP_TEXTURE_MASKS] = {}; // 0..2
    float textureContrast[SP_TEXTURE_MASKS] = {};  // -1..1
    float textureGammaR[SP_TEXTURE_MASKS] = {};    // 0..1
    float textureGammaG[SP_TEXTURE_MASKS] = {};
    float textureGammaB[SP_TEXTURE_MASKS] = {};
    float textureColorSource[SP_TEXTURE_MASKS] = {}; // 0..1
    float textureSpecularity[SP_TEXTURE_MASKS] = {}; // 1..256
    float textureStructure[SP_TEXTURE_MASKS] = {};   // 0..2
    float textureDistortH[SP_TEXTURE_MASKS] = {};    // -1..1
    float textureDistortV[SP_TEXTURE_MASKS] = {};
    std::int32_t textureLayerMethod[SP_TEXTURE_MASKS] = {};
};

// Applies the groups of `flags` (SP_GROUP_*; other bits are ignored) to the work area. MP_SUCCESS,
// MP_ZEROPOINTER for a null record or image (nothing changed), MP_OUTOFMEMORY when the maps or the
// work plane cannot be had (nothing changed). While the engine's log switch is on every step prints
// its time.
int MP_UI_CalcSPEffects(const SPEffectParams* params, int flags);

// The work area of a call in image pixels, [left, right) x [top, bottom).
struct SPWorkArea
{
    int left = 0, top = 0, right = 0, bottom = 0;
};
SPWorkArea MP_CalcSPWorkArea(const SPEffectParams& params);

// The layer row split: rows [top, bottom) cut into 3 x threads tasks, started and waited for; each
// task gets x_start/x_end = left/right and its rows in y_start/y_end.
void MP_RunSPLayerRows(MP_TaskFunc func, TaskFuncParams tfp, int left, int top, int right, int bottom);

// Writes the luminance (R + G + B) x 5461 >> 14 of every destination pixel of the work area enlarged
// by `radius` (clamped to the image) into the first image-sized plane of `plane`.
void MP_CalcSPLuminanceMap(const SPEffectParams* params, std::uint16_t* plane, int left, int top, int right,
                           int bottom, int radius);

// What a layer task works with: the record, the layer's mask and strength, the area and the maps.
struct SPLayerJob
{
    const SPEffectParams* params = nullptr;
    const std::uint16_t* mask = nullptr;
    int k = 0; // trunc(intensity x 16384)
    const int* columnMap = nullptr;
    const int* rowMap = nullptr;
    const std::uint16_t* plane = nullptr;
    const void* extra = nullptr;
};

// The mask value that image pixel (x, y) reads.
inline int MP_SPMaskAt(const SPLayerJob& job, int x, int y)
{
    return job
        .mask[static_cast<std::size_t>(job.rowMap[y]) * static_cast<std::size_t>(job.params->maskWidth) +
              static_cast<std::size_t>(job.columnMap[x])];
}
