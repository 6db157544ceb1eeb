#pragma once

#include "engine/core/defs.h"

#include <cstddef>
#include <cstdint>

// The record every pixel operation receives. The OpenCL kernel source declares the
// identical layout, so the offsets below are part of the device interface.
struct Params
{
    std::int32_t loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    std::int32_t panoramamode;
    std::int32_t geometry_needed;
    std::int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    std::int32_t geometry_addam;
    std::int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    std::int32_t geometry_subam;
    std::int32_t width;
    std::int32_t height;
    std::int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    std::int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    std::int16_t lx_max;
    std::int32_t depthmapwidth;
    std::int32_t depthmapheight;
    // Depth-map reference: nothing reads it; kept as 4 bytes so the record matches the device.
    std::uint32_t depthmap;
};

static_assert(sizeof(Params) == 13760, "Params must be 13,760 bytes");
static_assert(offsetof(Params, loopstep) == 0);
static_assert(offsetof(Params, lumr) == 4);
static_assert(offsetof(Params, lummin) == 16);
static_assert(offsetof(Params, previewscalingfactor) == 24);
static_assert(offsetof(Params, kernel_exponent) == 28);
static_assert(offsetof(Params, anim_count) == 32);
static_assert(offsetof(Params, gpu_loopstep_mulitplier) == 36);
static_assert(offsetof(Params, cpu_loopstep_mulitplier) == 40);
static_assert(offsetof(Params, unit_kernel_multiplier) == 44);
static_assert(offsetof(Params, tmedgeprotectexp) == 48);
static_assert(offsetof(Params, tmedgeprotectmul) == 52);
static_assert(offsetof(Params, panoramamode) == 56);
static_assert(offsetof(Params, geometry_needed) == 60);
static_assert(offsetof(Params, geometry_addidx) == 64);
static_assert(offsetof(Params, geometry_addam) == 192);
static_assert(offsetof(Params, geometry_subidx) == 196);
static_assert(offsetof(Params, geometry_subam) == 324);
static_assert(offsetof(Params, width) == 328);
static_assert(offsetof(Params, height) == 332);
static_assert(offsetof(Params, y_offset) == 336);
static_assert(offsetof(Params, a) == 340);
static_assert(offsetof(Params, b) == 368);
static_assert(offsetof(Params, c) == 396);
static_assert(offsetof(Params, d) == 424);
static_assert(offsetof(Params, xp) == 452);
static_assert(offsetof(Params, p) == 480);
static_assert(offsetof(Params, lx) == 11744);
static_assert(offsetof(Params, lx_max) == 13746);
static_assert(offsetof(Params, depthmapwidth) == 13748);
static_assert(offsetof(Params, depthmapheight) == 13752);
static_assert(offsetof(Params, depthmap) == 13756);

// Byte offset of parameter block k inside the record.
constexpr std::size_t MP_ParamBlockOffset(int k)
{
    return offsetof(Params, p) + static_cast<std::size_t>(k) * MP_MAX_PARAMETERSETS * sizeof(float);
}

// One local adjustment: 8 floats; a parameter block holds 32 of them.
struct GeometrySet
{
    float direction; // 0 unused, 1 additive, 2 subtractive
    float radius_x;
    float radius_y;
    float hardness;
    float shape;
    float opacity;
    float center_x;
    float center_y;
};
static_assert(sizeof(GeometrySet) == 8 * sizeof(float));
static_assert(sizeof(GeometrySet) * MP_MAX_GEOMETRYSETS == MP_MAX_PARAMETERSETS * sizeof(float));

// The geometry sets held in parameter block `block` of the record.
inline GeometrySet* MP_GeometrySets(Params* params, int block)
{
    return reinterpret_cast<GeometrySet*>(params->p[block]);
}
inline const GeometrySet* MP_GeometrySets(const Params* params, int block)
{
    return reinterpret_cast<const GeometrySet*>(params->p[block]);
}
