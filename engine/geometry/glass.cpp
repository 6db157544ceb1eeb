/*
 * Draws a picture as seen through structured glass: a tiled 16-bit texture acts as a normal map
 * that both shifts the sampling position and shades the result. MP_calcPixelGlasStruct checks its
 * input, turns the sliders into the context's amounts and passes two row tasks to the shared remap
 * head. Each task runs a Glass over its rows; the constructor works out the factors that hold for
 * the whole picture, and Colour then does the work for one pixel.
 */
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"
#include "engine/geometry/frame.h"
#include "engine/geometry/remaps.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kSlot = 2;

// amount: 0 scale s, 1 strength g, 2..3 light direction, 4..5 the texture's size; the texture's
// pixels in the context's effect pointer.
struct Glass : MP_RemapBase
{
    const std::uint16_t* texture;
    int tw, th;
    float ux, uy, ox, oy, ax, ay, g2, lx, ly, norm;
    Glass(const MP_TaskContext& context, const Params* params)
        : MP_RemapBase(context, params), texture(context.effect), tw(static_cast<int>(context.amount[4])),
          th(static_cast<int>(context.amount[5]))
    {
        const float s = c.amount[0], g = c.amount[1];
        // Texture pixels per picture pixel, so the picture is s tiles wide: s = 2 with a 512-pixel
        // texture on a 1024-pixel picture gives ux = 1. ox and oy put a tile corner at the
        // picture's centre, so a change of scale grows the pattern from there.
        ux = s * (1.0f / W) * static_cast<float>(tw);
        uy = s * (1.0f / H) * static_cast<float>(th);
        ox = W * 0.5f * ux;
        oy = H * 0.5f * uy;
        ax = g * W * 0.05f;
        ay = g * H * 0.05f;
        g2 = g * g;
        lx = c.amount[2];
        ly = c.amount[3];
        norm = lx * lx + ly * ly + 1.0f;
    }
    MP_RGBf Colour(int x, int y) const
    {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const MP_RGBf t = MP_SampleRGB48WrapBilinearFloat(fx * ux - ox, fy * uy - oy, tw, th, texture);
        // Red and blue carry the two slopes: 0.5 is level, 1.0 gives -2 and 0.0 gives 2.
        const float nx = -(t.r * 4.0f - 2.0f), ny = -(t.b * 4.0f - 2.0f);
        const float v = ny * ly + nx * lx + 1.0f;
        // Cosine between the normal (nx, ny, 1) and the light (lx, ly, 1); norm already holds the
        // light's squared length. A face turned away from the light gives 0.
        const float shade = v > 0.0f ? v / std::sqrt((1.0f + nx * nx + ny * ny) * norm) : 0.0f;
        const MP_RGBf e = MP_SampleRGB48BilinearFloat(fx + (t.r - 0.5f) * ax, fy + (t.b - 0.5f) * ay, c.width,
                                                      c.height, c.source);
        // At g = 0 the factor is 1 and the shifts ax and ay are 0, so the effect vanishes. At g =
        // 1 it runs from 0.5 to 1.5.
        const float f = (shade - 0.5f) * g2 + 1.0f;
        return {e.r * f, e.g * f, e.b * f};
    }
    MP_RGBf Effect(int x, int y) const { return Colour(x, y); }
    void Plain(int x, int y, std::uint16_t* out) const { MP_StoreSamples(out, Colour(x, y)); }
};
} // namespace

void MP_TaskGlasStructBlend(TaskFuncParams tfp)
{
    MP_RemapRows<Glass, true>(tfp);
}
void MP_TaskGlasStruct(TaskFuncParams tfp)
{
    MP_RemapRows<Glass, false>(tfp);
}

int MP_calcPixelGlasStruct(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    bool empty = false;
    const int checked = MP_RemapArguments(width, height, source, destination, params, &empty);
    if (checked != MP_SUCCESS || empty) return checked;
    // The structure is a 16-bit normal map: an 8-bit slot would be read past its end.
    const void* texture = MP_GetTextureData(kSlot);
    const int tw = MP_GetTextureWidth(kSlot), th = MP_GetTextureHeight(kSlot);
    if (!texture || tw <= 0 || th <= 0 || MP_GetTextureBytesPerPixel(kSlot) != 6) return MP_OUTOFMEMORY;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);
    const auto& p = params->p;
    // The added 0.1 keeps a slider at 0 from giving a scale of 0; a slider at 1 gives 2.6 tiles.
    c.amount[0] = p[0][0] * 2.5f + 0.1f;
    c.amount[1] = p[1][0];
    c.amount[2] = p[2][0] - 0.5f;
    c.amount[3] = p[2][1] - 0.5f;
    c.effect = static_cast<const std::uint16_t*>(texture);
    c.amount[4] = static_cast<float>(tw);
    c.amount[5] = static_cast<float>(th);
    return MP_RunRemapHead(c, destination, params, MP_TaskGlasStruct, MP_TaskGlasStructBlend, nullptr, 4);
}
