#include "engine/art/overlay.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cstdint>

namespace
{
constexpr int kLayer = 2;
constexpr int kGeometry = 3;

struct OverlayContext : MP_TaskContext
{
    const std::uint8_t* texture = nullptr;
    int texW = 0;
    int texH = 0;
    float mix = 0.0f;
    float zoom = 1.0f;
};

const OverlayContext& Overlay(const MP_TaskContext& c)
{
    return static_cast<const OverlayContext&>(c);
}

// The flag stretched over the picture, cross-faded with it.
struct Flag
{
    static MP_RGBf Effect(const MP_TaskContext& cc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const OverlayContext& c = Overlay(cc);
        const float tx = static_cast<float>(x) *
                         (c.zoom * (1.0f / static_cast<float>(c.width)) * static_cast<float>(c.texW));
        const float ty = static_cast<float>(y) *
                         (c.zoom * (1.0f / static_cast<float>(c.height)) * static_cast<float>(c.texH));
        const MP_RGBf t = MP_SampleRGB24WrapBilinearFloat(tx, ty, c.texW, c.texH, c.texture);
        const float m = c.mix;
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
        const OverlayContext& c = Overlay(cc);
        const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
        const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
        const float a = W / H, at = tw / th;
        const float sx = a >= at ? 1.0f : a / at;
        const float sy = a >= at ? at / a : 1.0f;
        const float tx = (0.5f + (static_cast<float>(x) / W - 0.5f) * sx) * tw;
        const float ty = (0.5f + (static_cast<float>(y) / H - 0.5f) * sy) * th;
        const MP_RGBf t = MP_SampleRGB24WrapBilinearFloat(tx, ty, c.texW, c.texH, c.texture);
        const float m = c.mix;
        auto channel = [m](float tc, float v)
        {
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

// The one routine of the three heads: the slot of the family, its texture, the scratch rows.
int OverlayHead(int base, int count, const MP_RowVariants& tasks, int width, int height,
                const std::uint16_t* source, std::uint16_t* destination, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    OverlayContext c;
    MP_BeginHead(c, width, height, source, params, kLayer, kGeometry);
    const int slot = MP_TextureSlot(base, params->p[0][0], count);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    c.mix = params->p[1][0];
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    // The sampler reads three bytes a texel: a slot of another pixel form would be misread.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != 3 || !scratch) return MP_OUTOFMEMORY;
    c.texture = static_cast<const std::uint8_t*>(texture.data);
    c.texW = texture.width;
    c.texH = texture.height;
    c.work = scratch;
    const int result = MP_RunRowHead(c, params, tasks, 4);
    return MP_CopyBackResult(result == MP_SUCCESS, scratch, destination, width, height);
}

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
    return OverlayHead(360, 31, kFlagTasks, width, height, source, destination, params);
}

int MP_calcPixelMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    return OverlayHead(420, 9, kMotifTasks, width, height, source, destination, params);
}

int MP_calcPixelHWMotiv(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return OverlayHead(480, 17, kMotifTasks, width, height, source, destination, params);
}
