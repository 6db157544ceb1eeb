/*
 * Adds a coloured spot of light, made from a texture, to the picture. The texture goes through the
 * falloff table onto a square canvas, is turned there, placed into a picture-sized layer and then
 * added by SpotRows, either in fixed point or, when layer or geometry settings matter, in floats.
 * MP_LightContext carries the state between these steps, and each step reads what the one before
 * it wrote, so their order is fixed.
 */
#include "engine/overlays/spot.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curves.h"
#include "engine/overlays/glow.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr int kCanvas = 1174;

// The texture through the falloff into the canvas, its last texel 75 pixels from the lower-right corner.
void CopyThroughFalloff(const std::uint8_t* texture, int tw, int th, std::uint16_t* canvas)
{
    for (int r = 0; r < th; ++r)
    {
        const std::uint8_t* in = texture + static_cast<std::size_t>(r) * tw * 3;
        std::uint16_t* out =
            canvas +
            (static_cast<std::size_t>(MP_SPOT_MAX_TEXTURE - th + r) * kCanvas + MP_SPOT_MAX_TEXTURE - tw) * 3;
        // An 8-bit texel becomes a table index by a shift of 8, so 128 reads entry 32768 and 255
        // reads 65280. The falloff table must be filled before this runs. A texture of 1024 pixels
        // lands on 75..1098 and is thereby centred in the canvas.
        for (int i = 0; i < tw * 3; ++i)
            out[i] = static_cast<std::uint16_t>(MP_IntLUT[in[i] << 8]);
    }
}

template <bool Generic> void SpotRows(TaskFuncParams tfp)
{
    const MP_LightContext& c = MP_LightOf(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    // Colours and strength far outside 0..1 are held so that the products stay within 64 bits.
    std::int64_t k[3];
    for (int ch = 0; ch < 3; ++ch)
        k[ch] = MP_SliderInt(c.colour[ch] * 32767.0f, 0, 1 << 20);
    const std::int64_t q = MP_SliderInt(32767.0f * c.intensity, 0, 1 << 20);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const std::uint16_t* s = c.source + i;
            const std::uint16_t* t = c.placed + i;
            std::uint16_t* out = c.work + i;
            if constexpr (Generic)
            {
                const MP_RGBf o = MP_LoadSamples(s);
                const float a = local ? MP_GeometryOpacity(x, y, c.width, c.height, 8, p) : 1.0f;
                // Written as a negated test so that a NaN opacity also keeps the source pixel.
                if (!(a > 0.0f))
                {
                    MP_StoreSamples(out, o);
                    continue;
                }
                const MP_RGBf l = MP_LoadSamples(t);
                const MP_RGBf e{std::min(1.0f, l.r * c.colour[0] * c.intensity + o.r),
                                std::min(1.0f, l.g * c.colour[1] * c.intensity + o.g),
                                std::min(1.0f, l.b * c.colour[2] * c.intensity + o.b)};
                MP_StoreSamples(out, MP_BlendWithWeight(o, e, a, c.layerMethod, c.opacity));
            }
            else
                for (int ch = 0; ch < 3; ++ch)
                {
                    // Colour and strength are 15-bit factors, 32767 for 1.0, each with its own
                    // shift. A light sample of 40000 at full colour and strength adds 39996; over
                    // a source of 30000 that makes 69996, which the clamp brings to 65535.
                    const std::int64_t v = s[ch] + ((((t[ch] * k[ch]) >> 15) * q) >> 15);
                    out[ch] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, 0, 65535));
                }
        }
}
} // namespace

void MP_TaskFillSpotFalloffLUT(TaskFuncParams tfp)
{
    const double e = MP_HeadContext(tfp).power;
    // The exponent must already be in the context. With exponent 4, entry 32768 becomes 4096:
    // middle tones drop sharply while 0 and full scale stay, which narrows the spot.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_IntLUT[i] =
            static_cast<std::int32_t>(static_cast<float>(std::pow(i * (1.0 / 65535.0), e)) * 65535.0f);
}

void MP_TaskSpotLightAdd(TaskFuncParams tfp)
{
    SpotRows<false>(tfp);
}

void MP_TaskSpotLightFinish8(TaskFuncParams tfp)
{
    SpotRows<true>(tfp);
}

int MP_calcPixelStructureSpot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_LightContext c;
    MP_LightCanvas placed, canvas;
    // A texture larger than the canvas's inner square would be copied past its edge.
    const int begun = MP_BeginLight(c, placed, width, height, source, destination, params, 740, 23, 7, 8,
                                    MP_SPOT_MAX_TEXTURE);
    if (begun != MP_SUCCESS) return begun;
    if (!canvas.make(kCanvas, kCanvas)) return MP_OUTOFMEMORY;
    const Params& p = *params;
    std::uint16_t* work = c.work;
    const auto* texels = static_cast<const std::uint8_t*>(c.texture);
    const int tw = c.texW, th = c.texH;
    // The texture's own size is kept in tw and th first, because from here on the context
    // describes the canvas as the image to be placed.
    c.texW = c.texH = kCanvas;
    c.turned = canvas.data.get();
    // Negative sliders are held at 0, since a negative base with a fractional exponent would give
    // NaN. The falloff exponent below runs from 1 at slider 0 to 4 at slider 1.
    c.intensity = static_cast<float>(std::pow(static_cast<double>(std::max(0.0f, p.p[3][0])), 0.8));
    c.power =
        3.0f * static_cast<float>(std::pow(static_cast<double>(std::max(0.0f, p.p[4][0])), 0.75)) + 1.0f;
    for (int ch = 0; ch < 3; ++ch)
        c.colour[ch] = p.p[6][2 + ch];
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    if (!MP_RunTablePhase(MP_TaskFillSpotFalloffLUT, tfp)) return MP_ABORTED;
    CopyThroughFalloff(texels, tw, th, canvas.data.get());
    if (MP_MT_RadialTransform(kCanvas, kCanvas, canvas.data.get(), canvas.data.get(), p.p[2][0] - 0.125f,
                              0.5f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // 587 is half of kCanvas, so this is half the side of the square. For a longer side of 2000
    // and slider 0.33 the factor is 0.9967 and the result about 997 pixels; slider 0 still leaves
    // one percent of the longer side.
    const float half = std::max(w, h) * (p.p[1][0] * 2.99f + 0.01f) / static_cast<float>(kCanvas) * 587.0f;
    int y0c = 0, y1c = 0;
    MP_LightRectangle(c, w * p.p[5][0], h * p.p[5][1], half, half, &y0c, &y1c);
    if (!MP_RunPlacement(MP_TaskPlaceTextureRect, tfp, y0c, y1c)) return MP_ABORTED;
    MP_ReportOperationProgress(0.4f);

    if (!MP_RunLightPass(MP_TaskSpotLightAdd, MP_TaskSpotLightFinish8, generic, tfp, width, height))
        return MP_ABORTED;
    MP_ReportOperationProgress(0.9f);
    const int result = MP_CopyBackResult(true, work, destination, width, height);
    if (result == MP_SUCCESS) MP_ReportOperationProgress(1.0f);
    return result;
}
