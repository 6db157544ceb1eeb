/*
 * Mixes a texture into a picture pixel by pixel, either stretched and cross-faded or fitted and
 * multiplied. Each head picks a range of texture slots and a set of row tasks and hands them to
 * MP_OverlayHead, together with ReadMix to put the settings into the context. The row tasks run
 * Flag or Motif through MP_PointRows, and these read settings, sizes and texels back from that
 * context.
 */
#include "engine/art/overlay.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/overlays/frame.h"

#include <cstdint>

namespace
{
constexpr int kLayer = 2;

// value[0]: the mix m = p[1][0]; value[1]: the zoom of the flag.
void ReadMix(MP_OverlayContext& c, const Params* params)
{
    c.value[0] = params->p[1][0];
    // Only Flag reads the zoom; at 1 the texture spans the picture exactly once.
    c.value[1] = 1.0f;
}

const std::uint8_t* Texels(const MP_OverlayContext& c)
{
    return static_cast<const std::uint8_t*>(c.texture);
}

// The flag stretched over the picture, cross-faded with it.
struct Flag
{
    static MP_RGBf Effect(const MP_TaskContext& cc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const MP_OverlayContext& c = MP_OverlayOf(cc);
        const float zoom = c.value[1];
        // Column x lands at the fraction x / width of the texture. In a picture 1000 wide with a
        // texture 500 wide, x = 999 gives 499.5, so at zoom 1 the position stays below texW.
        const float tx = static_cast<float>(x) *
                         (zoom * (1.0f / static_cast<float>(c.width)) * static_cast<float>(c.texW));
        const float ty = static_cast<float>(y) *
                         (zoom * (1.0f / static_cast<float>(c.height)) * static_cast<float>(c.texH));
        const MP_RGBf t = MP_SampleRGB24WrapBilinearFloat(tx, ty, c.texW, c.texH, Texels(c));
        const float m = c.value[0];
        return {m * t.r + (1.0f - m) * c0.r, m * t.g + (1.0f - m) * c0.g, m * t.b + (1.0f - m) * c0.b};
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// The motif fitted to cover the picture with its aspect kept, centred, multiplied into it.
struct Motif
{
    static MP_RGBf Effect(const MP_TaskContext& cc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const MP_OverlayContext& c = MP_OverlayOf(cc);
        const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
        const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
        const float a = W / H, at = tw / th;
        // One factor is 1 and the other at most 1, so the position never leaves the texture. A
        // 1500 x 1000 picture (a = 1.5) with a square motif gets sx = 1 and sy = 0.667: the full
        // width is used, and a sixth of the motif is cut off at the top and at the bottom.
        const float sx = a >= at ? 1.0f : a / at;
        const float sy = a >= at ? at / a : 1.0f;
        const float tx = (0.5f + (static_cast<float>(x) / W - 0.5f) * sx) * tw;
        const float ty = (0.5f + (static_cast<float>(y) / H - 0.5f) * sy) * th;
        const MP_RGBf t = MP_SampleRGB24WrapBilinearFloat(tx, ty, c.texW, c.texH, Texels(c));
        const float m = c.value[0];
        auto channel = [m](float tc, float v)
        {
            // A white texel leaves the picture alone, a black one scales it by 1 - m. Texel 0.5 on
            // 0.8 with m = 0.5 gives 0.6.
            const float product = tc * v;
            return m * product + (1.0f - m) * v;
        };
        return {channel(t.r, c0.r), channel(t.g, c0.g), channel(t.b, c0.b)};
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// Both effects ignore the bool they are passed, so one task can fill both entries of a pair.
const MP_RowVariants kFlagTasks{MP_TaskFlagsFast, MP_TaskFlagsFast, MP_TaskFlagsBlend, MP_TaskFlagsBlend};
const MP_RowVariants kMotifTasks{MP_TaskMotivFast, MP_TaskMotivFast, MP_TaskMotivBlend, MP_TaskMotivBlend};
} // namespace

void MP_TaskFlagsFast(TaskFuncParams tfp)
{
    MP_PointRows<Flag, false>(tfp);
}

void MP_TaskFlagsBlend(TaskFuncParams tfp)
{
    MP_PointRows<Flag, true>(tfp);
}

void MP_TaskMotivFast(TaskFuncParams tfp)
{
    MP_PointRows<Motif, false>(tfp);
}

void MP_TaskMotivBlend(TaskFuncParams tfp)
{
    MP_PointRows<Motif, true>(tfp);
}

int MP_calcPixelFlags(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    // 31 is the highest slot offset, not a count: slots 360 to 391 are 32 textures.
    return MP_OverlayHead(MP_OverlaySpecOf(360, 31, kLayer, kFlagTasks), width, height, source, destination,
                          params, ReadMix);
}

int MP_calcPixelMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    return MP_OverlayHead(MP_OverlaySpecOf(420, 9, kLayer, kMotifTasks), width, height, source, destination,
                          params, ReadMix);
}

int MP_calcPixelHWMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    // Differs from MP_calcPixelMotiv in the slot range alone; the row tasks are shared.
    return MP_OverlayHead(MP_OverlaySpecOf(480, 17, kLayer, kMotifTasks), width, height, source, destination,
                          params, ReadMix);
}
