#pragma once

#include "engine/mp_geometry.h"
#include "engine/mp_layer.h"
#include "engine/mp_params.h"
#include "engine/mp_task.h"

#include <cstddef>
#include <cstdint>

// The frame of the global pixel operations: a process-wide block with the images and the layer
// settings of the run, a generic row task (local adjustments, layer method and opacity) and a
// fast one that computes the effect alone.
struct MP_PixelFrame
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* dest = nullptr;
    int layertype = 0;
    float layeropa = 1.0f;
    int geometryBlock = 0;
};

// Generic rows [y_start, y_end): per pixel c = samples / 65535; g = the geometry opacity of the
// frame's block when local adjustments are active, else 1. g <= 0 keeps the source pixel exactly.
// Otherwise the effect colour e = effect(c) is mixed by the layer method and opacity, then towards
// the source by g, and stored as trunc(value * 65535).
template <class Effect>
void MP_FrameRowsGeneral(const TaskFuncParams& tfp, const MP_PixelFrame& f, Effect&& effect)
{
    const float k = 1.0f / 65535.0f;
    const bool geometry = tfp.params->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
            const std::uint16_t s0 = f.source[i], s1 = f.source[i + 1], s2 = f.source[i + 2];
            const float g =
                geometry ? MP_GeometryOpacity(x, y, f.width, f.height, f.geometryBlock, tfp.params) : 1.0f;
            if (g <= 0.0f)
            {
                f.dest[i] = s0;
                f.dest[i + 1] = s1;
                f.dest[i + 2] = s2;
                continue;
            }
            const MP_RGBf c = {s0 * k, s1 * k, s2 * k};
            MP_RGBf r = MP_LayerMethodOpacity(c, effect(c, x, y), f.layertype, f.layeropa);
            if (g < 1.0f) r = MP_LerpRGB(c, r, g);
            f.dest[i] = static_cast<std::uint16_t>(r.r * 65535.0f);
            f.dest[i + 1] = static_cast<std::uint16_t>(r.g * 65535.0f);
            f.dest[i + 2] = static_cast<std::uint16_t>(r.b * 65535.0f);
        }
}

// A value 0..1 stored as a sample: clamped, then the integer part of value * 65535.
inline std::uint16_t MP_UnitToSample(float v)
{
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint16_t>(v * 65535.0f);
}
