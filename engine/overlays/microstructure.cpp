/*
 * Modulates the brightness of each pixel with seven wrapped textures and leaves hue and saturation
 * to pass through the conversion. ReadMicro and TakeTextures fill a MicroContext, and
 * Micro::Colour then measures local contrast in the source, picks textures by hue and saturation
 * and adds their centred sum to V. The context is only read while rows are painted. Results gather
 * in a scratch block, which is copied to the destination once the whole run has succeeded.
 */
#include "engine/overlays/microstructure.h"

#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/frame.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kTextures = 7;
// The three factors of a row differ, so the wrapped layers of one texture repeat at different
// periods.
constexpr float kScales[kTextures][3] = {{1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f},
                                         {1.03f, 0.47f, 2.63f}, {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f},
                                         {1.13f, 0.61f, 3.07f}};

// The seven textures and where each is read: G, Hs the texture steps per pixel, K, M the offsets.
struct MicroContext : MP_OverlayContext
{
    const std::uint8_t* textures[kTextures] = {};
    int tw[kTextures] = {};
    int th[kTextures] = {};
    float G[kTextures] = {}, Hs[kTextures] = {}, K[kTextures] = {}, M[kTextures] = {};
    float gain = 0.0f;
    float amplitude[kTextures] = {};
};

// The three scales of texture n summed and centred.
float Structure(const MicroContext& c, int n, int x, int y)
{
    int sum = 0;
    for (float s : kScales[n])
        sum += MP_SampleGrey8WrapBilinearInt(static_cast<float>(x) * c.G[n] * s - c.K[n],
                                             static_cast<float>(y) * c.Hs[n] * s - c.M[n], c.tw[n], c.th[n],
                                             c.textures[n]);
    // 98304 is 3 x 32768: three samples at that middle level cancel to 0, and others brighten or
    // darken.
    return static_cast<float>(sum - 98304);
}

float Grey(const std::uint16_t* px)
{
    return (px[0] * MP_SAMPLE_UNIT + px[1] * MP_SAMPLE_UNIT + px[2] * MP_SAMPLE_UNIT) * 0.333333f;
}

struct Micro
{
    static MP_RGBf Colour(const MP_OverlayContext& base, const Params*, int x, int y, bool, MP_RGBf S)
    {
        const MicroContext& c = static_cast<const MicroContext&>(base);
        int rows[3], cols[3];
        MP_Rows3x3(y, c.height, rows);
        MP_Columns3x3(x, c.width, false, cols);
        const float g = Grey(c.source + (static_cast<std::size_t>(y) * c.width + x) * 3);
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (j != 1 || i != 1)
                {
                    const float d =
                        Grey(c.source + (static_cast<std::size_t>(rows[j]) * c.width + cols[i]) * 3) - g;
                    sum += d * d;
                }
        // Root mean square of the eight differences from the centre.
        const float detail = std::sqrt(sum * 0.125f);
        // Peaks at detail 0.5 and is 0 at both 0 and 1, so a perfectly flat area gets no
        // structure: detail 0.02 gives 0.2, detail 0.25 about 0.71.
        const float q = std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - detail)));
        float hue = 0.0f, sat = 0.0f, v = 0.0f;
        MP_RGBToHSV(S.r, S.g, S.b, &hue, &sat, &v);
        float change = 0.0f;
        // With either factor at 0 the change would be multiplied away below, so the texture reads
        // are skipped.
        if (q > 0.0f && v > 0.0f)
        {
            // The grey texture fades quickly as colour appears: saturation 0.1 leaves a weight of
            // about 0.25, while the coloured ones already have about 0.32.
            change = Structure(c, 0, x, y) * (1.0f - std::pow(sat, 0.125f)) * c.gain * c.amplitude[0];
            float weights[6];
            MP_MicroStructureHueWeights(hue * 360.0f, weights);
            const float coloured = std::sqrt(sat) * c.gain;
            for (int n = 1; n < kTextures; ++n)
                if (weights[n - 1] >= 0.001f)
                    change += Structure(c, n, x, y) * weights[n - 1] * coloured * c.amplitude[n];
        }
        const float v1 = v + change * std::sqrt(v) * q / 65535.0f;
        // Larger changes are held back more: a step of 0.04 becomes 0.032, one of 0.25 becomes
        // 0.125.
        const float e = std::sqrt(std::fabs(v1 - v));
        const float v2 = MP_ClampF((1.0f - e) * v1 + e * v, 0.0f, 1.0f);
        MP_RGBf E;
        MP_HSVToRGB(hue, sat, v2, &E.r, &E.g, &E.b);
        return {MP_ClampF(E.r, 0.0f, 1.0f), MP_ClampF(E.g, 0.0f, 1.0f), MP_ClampF(E.b, 0.0f, 1.0f)};
    }
};

void ReadMicro(MicroContext& c, const Params* p)
{
    // Negative sliders are raised to 0 first, as a negative base with the power 1.5 would give
    // NaN.
    c.gain = 3.0f * std::pow(std::max(0.0f, p->p[1][0]), 1.5f);
    const float preview = std::sqrt(std::max(0.0f, p->previewscalingfactor));
    for (int n = 0; n < kTextures; ++n)
        c.amplitude[n] = 6.0f * p->p[2 + n][0] * preview;
}

// The six slots after the first: each 8-bit RGB and filled, each read at its own size (a smaller
// one would be read past its end at the first one's).
bool TakeTextures(MicroContext& c, const Params* p)
{
    const int first = MP_TextureSlot(1000, p->p[0][0], 55);
    const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
    // Both axes share F, so a tile covers a square of the picture whatever the texture's
    // proportions. At 3000 x 2000, F is 0.00075; a texture 512 wide advances 0.384 texels per
    // pixel before the scale factors, or 1.5 tiles over the short side.
    const float F = std::max(W, H) / 2000.0f / std::min(W, H);
    for (int n = 0; n < kTextures; ++n)
    {
        const MP_HeadTexture t = MP_TextureOf(first + n);
        if (!t.data || MP_GetTextureBytesPerPixel(first + n) != 3) return false;
        c.textures[n] = static_cast<const std::uint8_t*>(t.data);
        c.tw[n] = t.width;
        c.th[n] = t.height;
        c.G[n] = static_cast<float>(t.width) * F;
        c.Hs[n] = static_cast<float>(t.height) * F;
        c.K[n] = 0.5f * W * c.G[n];
        c.M[n] = 0.5f * H * c.Hs[n];
    }
    return true;
}
} // namespace

void MP_MicroStructureHueWeights(float hue, float weights[6])
{
    // Red sits at both ends of the circle, so it needs two slopes: hue 330 gives 1 - 30 / 55,
    // about 0.45, the same as hue 30. The other five are tents 55 degrees to each side.
    weights[0] = hue < 55.0f ? 1.0f - hue / 55.0f : (hue > 305.0f ? 1.0f - (360.0f - hue) / 55.0f : 0.0f);
    for (int n = 1; n < 6; ++n)
    {
        const float centre = 60.0f * static_cast<float>(n);
        weights[n] =
            hue > centre - 55.0f && hue < centre + 55.0f ? 1.0f - std::fabs(centre - hue) / 55.0f : 0.0f;
    }
}

int MP_calcPixelAddMicroStructure(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MicroContext c;
    // The context needs its width and height before TakeTextures derives the steps and offsets
    // from them.
    MP_BeginHead(c, width, height, source, params, 9, 10);
    ReadMicro(c, params);
    if (!TakeTextures(c, params)) return MP_OUTOFMEMORY;
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!work) return MP_OUTOFMEMORY;
    c.work = work;
    const int result = MP_RunRowHead(c, params, MP_OverlayVariants<MP_UnitOverlay<Micro>>(), 4);
    return result == MP_SUCCESS ? MP_CopyBackResult(true, work, destination, width, height) : result;
}
