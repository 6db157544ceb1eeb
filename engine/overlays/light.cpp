/*
 * Lays a texture window over the photograph, either as added light or as a double exposure. For
 * both heads RelightSpec describes the slots, texture format and curve-table task to
 * MP_OverlayHead, while a Read function turns sliders into context values and a Colour method
 * computes each pixel. The curve table is shared, so it has to be filled from the current block 5
 * before CurveWeight reads it. The light head then reuses the caller's record for a black and
 * white point pass over its own result.
 */
#include "engine/overlays/light.h"

#include "engine/colour/bwpoint.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/spline.h"
#include "engine/image/measure.h"
#include "engine/image/resample.h"
#include "engine/overlays/frame.h"
#include "engine/overlays/glow.h"

#include <cstring>
#include <memory>
#include <new>

namespace
{
// value[0] strength, [1] hue shift in turns, [2] saturation shift, [3] contrast (Double).
void ReadLight(MP_OverlayContext& c, const Params* p)
{
    // Both shifts are neutral at slider 0.5: the hue runs from -0.5 to 0.5 turns and the
    // saturation from -1 to 1.
    c.value[0] = p->p[1][0];
    c.value[1] = p->p[2][0] - 0.5f;
    c.value[2] = 2.0f * p->p[3][0] - 1.0f;
}

void ReadDouble(MP_OverlayContext& c, const Params* p)
{
    // At full strength a quarter of the photograph still remains in the mix. Contrast is neutral
    // at slider 0.5, and 0 flattens the texture to mid grey.
    c.value[0] = p->p[1][0] * 0.75f;
    c.value[2] = 2.0f * p->p[3][0] - 1.0f;
    c.value[3] = 2.0f * p->p[2][0];
}

// Where pixel (x, y) reads the texture: a window of half its size, placed by the position p[4].
inline float WindowX(const MP_OverlayContext& c, const Params* p, int x)
{
    // Position 0 shows the right half of the texture and 1 the left. With a texture 800 wide and
    // position 0.5, the picture's width spans texels 200 to 600.
    return (0.5f * static_cast<float>(x) / static_cast<float>(c.width) + 0.5f * (1.0f - p->p[4][0])) *
           static_cast<float>(c.texW);
}
inline float WindowY(const MP_OverlayContext& c, const Params* p, int y)
{
    return (0.5f * static_cast<float>(y) / static_cast<float>(c.height) + 0.5f * (1.0f - p->p[4][1])) *
           static_cast<float>(c.texH);
}

// The curve weight of a source pixel at its brightness.
inline float CurveWeight(const Params* p, MP_RGBf S)
{
    return MP_SharedCurveTable[MP_LevelOf(65535.0f * (S.r * p->lumr + S.g * p->lumg + S.b * p->lumb))];
}

struct Light
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params* p, int x, int y, bool, MP_RGBf S)
    {
        const MP_RGBf T = MP_SampleRGB48BilinearFloat(WindowX(c, p, x), WindowY(c, p, y), c.texW, c.texH,
                                                      static_cast<const std::uint16_t*>(c.texture));
        const MP_RGBf U = MP_LightRecolour(T, c.value[1], c.value[2]);
        const float P = CurveWeight(p, S), k = c.value[0];
        auto light = [P, k](float u, float s)
        {
            // This reduces to s + P x k x u, so light is added without dimming the source: s =
            // 0.3, u = 0.5, k = 0.8 and P = 0.5 give 0.5.
            const float e = P * (u * k + s) + (1.0f - P) * s;
            return e < 1.0f ? e : 1.0f;
        };
        return {light(U.r, S.r), light(U.g, S.g), light(U.b, S.b)};
    }
};

struct Double
{
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params* p, int x, int y, bool, MP_RGBf S)
    {
        const MP_RGBf T = MP_SampleRGB24BilinearFloat(WindowX(c, p, x), WindowY(c, p, y), c.texW, c.texH,
                                                      static_cast<const std::uint8_t*>(c.texture));
        const MP_RGBf U = MP_LightRecolour(T, 0.0f, c.value[2], false);
        const float P = CurveWeight(p, S), k = c.value[0], contrast = c.value[3];
        auto mix = [P, k, contrast](float u, float s)
        {
            // Contrast turns about 0.5, and the mix is clamped before the curve weight applies.
            // With u = 0.75, contrast 2, k = 0.75 and s = 0.2, m is 0.8; P = 0.5 then gives 0.5.
            float m = k * ((u - 0.5f) * contrast + 0.5f) + (1.0f - k) * s;
            m = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
            return P * m + (1.0f - P) * s;
        };
        return {mix(U.r, S.r), mix(U.g, S.g), mix(U.b, S.b)};
    }
};

// Slot 280 takes the photograph scaled to its size, in its 8-bit form.
bool CopyPhotograph(MP_OverlayContext& c, const Params*, void*)
{
    const std::size_t samples = static_cast<std::size_t>(c.texW) * c.texH * 3;
    // Scaling into a separate block means the slot's texels are overwritten only after both the
    // allocation and the scaling have succeeded.
    std::unique_ptr<std::uint16_t[]> scaled(new (std::nothrow) std::uint16_t[samples]);
    if (!scaled) return false;
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const float tw = static_cast<float>(c.texW), th = static_cast<float>(c.texH);
    if (MP_MT_ScaleImage(tw, th, tw, w, h, 0.0f, 0.0f, w, h, c.source, scaled.get()) != MP_SUCCESS)
        return false;
    auto* texels = static_cast<std::uint8_t*>(const_cast<void*>(c.texture));
    for (std::size_t i = 0; i < samples; ++i)
        texels[i] = static_cast<std::uint8_t>(scaled[i] >> 8);
    return true;
}

MP_OverlaySpec RelightSpec(int base, int count, int bytesPerPixel, const MP_RowVariants& tasks)
{
    MP_OverlaySpec spec = MP_OverlaySpecOf(base, count, 6, tasks, bytesPerPixel);
    spec.table = MP_TaskFillGradationLUT5;
    return spec;
}
} // namespace

void MP_TaskFillGradationLUT5(TaskFuncParams tfp)
{
    // The task's row range counts table entries here, not picture rows.
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedCurveTable, tfp.params->p[5]);
}

int MP_calcPixelStructureLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    float local[MP_MAX_PARAMETERSETS];
    // Block 7 has to be saved now, because the clearing further down wipes it before it can move
    // to block 1.
    std::memcpy(local, params->p[7], sizeof(local));
    const int result = MP_OverlayHead(RelightSpec(110, 29, 6, MP_OverlayVariants<MP_UnitOverlay<Light>>()),
                                      width, height, source, destination, params, ReadLight);
    if (result != MP_SUCCESS) return result;

    // The black and white point runs with Light's layer block and local adjustments in its own blocks.
    const float method = static_cast<float>(MP_SliderInt(params->p[6][0], 0, 1 << 16));
    const float percent = params->p[6][1];
    // Method and opacity are read before this, since blocks 0 to 10 include block 6. Clearing
    // keeps the overlay's sliders from being taken as settings of the next step.
    std::memset(params->p, 0, sizeof(params->p[0]) * 11);
    params->p[0][0] = method;
    params->p[0][1] = percent;
    std::memcpy(params->p[1], local, sizeof(local));
    // The range is measured on the lit result, not the source, and has to be in the record before
    // the black and white point runs.
    MP_GetLuminanceRange(static_cast<float>(width), static_cast<float>(height), destination, &params->lummin,
                         &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, sourceBpp, destinationBpp, params);
    return MP_SUCCESS;
}

int MP_calcPixelStructureDouble(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    const bool own = MP_TextureSlot(280, params->p[0][0], 11) == 280;
    return MP_OverlayHead(RelightSpec(280, 11, 3, MP_OverlayVariants<MP_UnitOverlay<Double>>()), width,
                          height, source, destination, params, ReadDouble,
                          {own ? CopyPhotograph : nullptr, nullptr});
}
