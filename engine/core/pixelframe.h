#pragma once

#include "engine/colour/frame.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>

// The frame of the global tone operations: a process-wide block with the images and the layer
// settings of the run and the generic row loop (local adjustments, layer method and opacity) of
// effects that also need the pixel's position. The blend itself is the colour heads' one.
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
            const MP_RGBf c = MP_LoadSamples(f.source + i);
            MP_StoreSamples(f.dest + i, MP_BlendWithWeight(c, effect(c, x, y), g, f.layertype, f.layeropa));
        }
}
