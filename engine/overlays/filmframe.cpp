/*
 * Computes three overlays that each stretch one 8-bit RGB texture over the whole image: a
 * multiplied frame, a projection into a room and a vignette. Each entry point hands MP_OverlayHead
 * a spec with its pixel code and a Read function that turns sliders into c.value. The pixel code
 * takes its settings from c.value, whose indices mean something different for each overlay, so a
 * Read function and its pixel code must change together. The first two work pixel by pixel, while
 * the vignette brings its own row task and a power table that must be filled before the rows run.
 */
#include "engine/overlays/filmframe.h"

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/overlays/frame.h"

#include <cmath>

namespace
{
const std::uint8_t* Texels(const MP_OverlayContext& c)
{
    return static_cast<const std::uint8_t*>(c.texture);
}

// The texture position of image pixel (x, y) when the texture is stretched over the image.
float StretchX(const MP_OverlayContext& c, int x)
{
    // A texture 300 wide over an image 1200 wide puts x = 600 at texture position 150. The width
    // must not be zero.
    return static_cast<float>(x) * static_cast<float>(c.texW) / static_cast<float>(c.width);
}
float StretchY(const MP_OverlayContext& c, int y)
{
    return static_cast<float>(y) * static_cast<float>(c.texH) / static_cast<float>(c.height);
}

// ---- Filmframe: value[0] the amount k as set, [1] held to 0..1 for the plain variant ----
void ReadFilmframe(MP_OverlayContext& c, const Params* p)
{
    c.value[0] = p->p[1][0];
    c.value[1] = MP_UnitSlider(p->p[1][0]);
}

struct Filmframe
{
    // Equals S x (1 - k (1 - T)) per channel: a white texel leaves the picture alone, and a black
    // one at k = 1 turns it black. With T = 0.5, S = 0.8 and k = 0.5 the result is 0.2 + 0.4 =
    // 0.6.
    static MP_RGBf Mix(const MP_OverlayContext& c, int x, int y, MP_RGBf S, float k)
    {
        const MP_RGBf T =
            MP_SampleRGB24BilinearFloat(StretchX(c, x), StretchY(c, y), c.texW, c.texH, Texels(c));
        return {k * (T.r * S.r) + (1.0f - k) * S.r, k * (T.g * S.g) + (1.0f - k) * S.g,
                k * (T.b * S.b) + (1.0f - k) * S.b};
    }
    static MP_RGBf Effect(const MP_TaskContext& cc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const MP_OverlayContext& c = MP_OverlayOf(cc);
        return Mix(c, x, y, c0, c.value[0]);
    }
    // Works straight from samples to samples, with no layer method or local weight. The held k
    // keeps the result between S and T x S.
    static void Fast(const MP_TaskContext& cc, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const MP_OverlayContext& c = MP_OverlayOf(cc);
        MP_StoreSamples(out, Mix(c, x, y, MP_LoadSamples(in), c.value[1]));
    }
};

// ---- Projection: value[0] mix f, [1] depth e, [2] turn q ----
void ReadProjection(MP_OverlayContext& c, const Params* p)
{
    // Sliders in 0..1 give f in 0.1..0.9, so neither the picture nor the room's own light drops
    // out entirely.
    c.value[0] = p->p[1][0] * 0.8f + 0.1f;
    // Slider 0 gives about 0.68 and slider 1 gives 0, so a higher slider brings Z nearer to 1 and
    // shows more of the picture.
    c.value[1] = 1.0f - std::sqrt(0.1f + 0.9f * p->p[2][0]);
    c.value[2] = p->p[3][0];
}

struct Projection
{
    // Ignores the incoming pixel colour, because the picture is read at another position. That
    // read goes to c.source, so c.source must not be overwritten while rows are still being
    // computed.
    static MP_RGBf Colour(const MP_OverlayContext& c, const Params*, int x, int y, bool, MP_RGBf)
    {
        const MP_FloatPair T =
            MP_SampleRGB24Bilinear(StretchX(c, x), StretchY(c, y), c.texW, c.texH, Texels(c));
        const float red = T.first, depth = T.second;
        const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
        // Z scales positions about the image centre. Depth 0 with e = 0 gives Z = 1 and the whole
        // picture; depth 1 gives 0.5, so column 0 reads from i = 0.25 and the picture looks twice
        // as large.
        const float Z = 1.0f / (depth + 1.0f + c.value[1]);
        float j = Z * (static_cast<float>(y) / H - 0.5f) + 0.5f;
        float i = (static_cast<float>(x) / W - 0.5f) * Z + 0.5f;
        // Mirroring both axes is a half turn; the slider acts as a switch at 0.5.
        if (c.value[2] > 0.5f)
        {
            j = 1.0f - j;
            i = 1.0f - i;
        }
        MP_RGBf S{0.0f, 0.0f, 0.0f};
        // Positions outside the picture keep S black, leaving only the room's light. The upper
        // bound is strict because i = 1 would be a full width, past the last column.
        if (i >= 0.0f && i < 1.0f && j >= 0.0f && j < 1.0f)
            S = MP_SampleRGB48BilinearFloat(i * W, j * H, c.width, c.height, c.source);
        const float f = c.value[0];
        const float room = red * (1.0f - f);
        // Deeper parts get darker, from 1 at depth 0 to 0.5 at depth 1. With f = 0.5, S.r = 0.6,
        // red = 0.4 and depth 1, the result is (0.3 + 0.2) x 0.5 = 0.25.
        const float shade = 0.5f + 0.5f * (1.0f - depth);
        return {(f * S.r + room) * shade, (f * S.g + room) * shade, (f * S.b + room) * shade};
    }
};

// ---- Vignette: value[0] strength c, [1] exponent gamma, [2], [3] centre (cx, cy) ----
void ReadVignette(MP_OverlayContext& c, const Params* p)
{
    // Slider 0.5 gives strength 0, a gain of 1 everywhere; above it the vignette darkens, below it
    // brightens.
    c.value[0] = p->p[1][0] * 4.0f - 2.0f;
    c.value[1] = p->p[2][0] + 1.0f;
    c.value[2] = p->p[3][0];
    c.value[3] = p->p[3][1];
}

// The range counts table entries here, not image rows. Entry 65535 is exactly 1, so VignetteGain
// can index by a level in place of calling pow for each pixel.
void TaskVignetteCurve(TaskFuncParams tfp)
{
    const double gamma = MP_OverlayOf(tfp).value[1];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedPowerTable[i] = static_cast<float>(std::pow(i / 65535.0, gamma));
}

// The texture row of image row y: the row's distance from the centre through the power curve,
// the central three quarters of the texture shifted by the centre slider.
float VignetteRow(const MP_OverlayContext& c, int y)
{
    const float b = (static_cast<float>(y) / static_cast<float>(c.height) - 0.5f) * 2.0f;
    const float gamma = c.value[1];
    // The sign is taken off before pow and put back after it, since a negative base with a
    // fractional exponent has no real result. For y at a quarter of the height with gamma = 2, b =
    // -0.5 and r = -0.25; a centre of 0.5 then gives (0.375 x 0.75 + 0.125) = 0.40625 of the
    // texture height.
    const float r = b >= 0.0f ? std::pow(b, gamma) : -std::pow(-b, gamma);
    return ((r * 0.5f + 0.5f) * 0.75f + (1.0f - c.value[3]) * 0.25f) * static_cast<float>(c.texH);
}

// The gain G = 1 - c (1 - V) at column x of a row whose texture row is ty.
float VignetteGain(const MP_OverlayContext& c, int x, float ty)
{
    const float a = (static_cast<float>(x) / static_cast<float>(c.width) - 0.5f) * 2.0f;
    const float E = a >= 0.0f ? MP_SharedPowerTable[MP_LevelOf(a * 65535.0f)]
                              : -MP_SharedPowerTable[MP_LevelOf(-a * 65535.0f)];
    const float tx = static_cast<float>(c.texW) * ((1.0f - c.value[2]) * 0.25f + (E * 0.5f + 0.5f) * 0.75f);
    const float V = static_cast<float>(MP_SampleGrey8Bilinear(tx, ty, c.texW, c.texH, Texels(c))) / 65535.0f;
    // V = 1 leaves the pixel alone for any strength. At V = 0, c = 2 gives -1 and c = -2 gives 3,
    // so callers must clamp the product.
    return 1.0f - c.value[0] * (1.0f - V);
}

// Rows of the vignette: the texture row once per image row, then the plain or finished pixels.
template <bool Generic> void TaskVignetteRows(TaskFuncParams tfp)
{
    const MP_OverlayContext& c = MP_OverlayOf(tfp);
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const bool brightens = c.value[0] < 0.0f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ty = VignetteRow(c, y);
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const std::uint16_t* in = c.source + i;
            std::uint16_t* out = c.work + i;
            if constexpr (Generic)
            {
                const MP_RGBf c0 = MP_LoadSamples(in);
                const float w =
                    local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
                // Outside the local area the gain is not needed, but the pixel must still be
                // written to the work image.
                if (w <= 0.0f)
                {
                    MP_StoreSamples(out, c0);
                    continue;
                }
                const float G = VignetteGain(c, x, ty);
                auto scaled = [G, brightens](float v)
                {
                    const float e = v * G;
                    // The upper clamp is needed only for negative strength: otherwise G is at most
                    // 1 and cannot raise v.
                    return e < 0.0f ? 0.0f : (brightens && e > 1.0f ? 1.0f : e);
                };
                const MP_RGBf e{scaled(c0.r), scaled(c0.g), scaled(c0.b)};
                MP_StoreSamples(out, MP_BlendWithWeight(c0, e, w, c.layerMethod, c.opacity));
            }
            else
            {
                const float G = VignetteGain(c, x, ty);
                for (int k = 0; k < 3; ++k)
                    out[k] = MP_ClampToSample(static_cast<float>(in[k]) * G);
            }
        }
    }
}

} // namespace

int MP_calcPixelStructureFilmframe(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, Params* params)
{
    // The first two numbers are the first slot and the distance to the last, 300 + 29 = 329; the
    // third is the layer block.
    return MP_OverlayHead(MP_OverlaySpecOf(300, 29, 2, MP_OverlayVariants<Filmframe>()), width, height,
                          source, destination, params, ReadFilmframe);
}

int MP_calcPixelStructureProjection(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, Params* params)
{
    return MP_OverlayHead(MP_OverlaySpecOf(340, 5, 4, MP_OverlayVariants<MP_UnitOverlay<Projection>>()),
                          width, height, source, destination, params, ReadProjection);
}

int MP_calcPixelStructureVignette(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, Params* params)
{
    // The first two variants are the plain rows, the last two the ones with layer method, opacity
    // and local weights.
    MP_OverlaySpec spec = MP_OverlaySpecOf(
        240, 20, 4,
        {TaskVignetteRows<false>, TaskVignetteRows<false>, TaskVignetteRows<true>, TaskVignetteRows<true>});
    spec.table = TaskVignetteCurve;
    return MP_OverlayHead(spec, width, height, source, destination, params, ReadVignette);
}
