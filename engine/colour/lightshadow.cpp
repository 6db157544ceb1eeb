/*
 * Two tone operations follow one pattern: the light curve goes into MP_FloatLUT and the shadow
 * curve into MP_CurveLUT, then a pixel function run over the rows blends the looked-up values by
 * luminance. Both tables are shared globals, so they must be complete before the rows start. The
 * first operation is compiled with or without highlight limit and black clip, and can take its
 * luminance weights per pixel from a pre-filter buffer. The second rescales the curve values so
 * that the channel sum is kept.
 */
#include "engine/colour/lightshadow.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/image/curve_tasks.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace
{
// Context constants of the light and shadow heads.
constexpr int kLimit = 0;
constexpr int kClip = 1;
constexpr int kLightExp = 2;
constexpr int kShadowExp = 3;
constexpr int kScale = 4; // 65535 when the tables hold sample units (fast rows), else 1

// Reads both exponents and the scale from the context, so all three must be set before the table
// phase. The shadow base is x * 0.999 + 0.001, so entry 0 raises 0.001 and not zero to its
// exponent.
void TaskLightShadowLUT(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const float scale = c.k[kScale];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float x = static_cast<float>(i) * MP_SAMPLE_UNIT;
        MP_FloatLUT[i] = MP_ClampF(MP_Pow(x, c.k[kLightExp]), 0.0f, 1.0f) * scale;
        MP_CurveLUT[i] = MP_ClampF(MP_Pow(x * 0.999f + 0.001f, c.k[kShadowExp]), 0.0f, 1.0f) * scale;
    }
}

// The luminance of a pixel (channels in the tables' unit `scale`) in 0..1: from the record's
// weights, or from the pre-filter's 15-bit channel weights kept in the context's table.
inline float Luminance(const MP_ColourContext& c, const float (&v)[3], std::size_t sample, float scale)
{
    const Params* p = c.params;
    if (c.table)
    {
        // The weights are interleaved like the picture, three per pixel, so the sample offset of a
        // pixel in the source is also the offset of its weights.
        const std::uint16_t* w = c.table + sample;
        return (v[0] * (w[0] / 32767.0f) + v[1] * (w[1] / 32767.0f) + v[2] * (w[2] / 32767.0f)) / scale;
    }
    return (v[0] * p->lumr + v[1] * p->lumg + v[2] * p->lumb) / scale;
}

// One pixel in the tables' unit: highlight limit and black clip (when Limit), then the light
// curve weighted by L^2 and the shadow curve weighted by (1 - L) / 2.
template <bool Limit>
inline void Bend(const MP_ColourContext& c, float (&v)[3], std::size_t sample, float scale)
{
    // Taken once, before limit and clip: both curve shares below follow the luminance the pixel
    // came in with, not the limited one.
    const float l = Luminance(c, v, sample, scale);
    if (Limit)
    {
        if (l > c.k[kLimit])
        {
            // One factor for all channels keeps their ratios: l = 0.9 against a limit of 0.75
            // gives f = 0.833 and a luminance of 0.75.
            const float f = c.k[kLimit] / l;
            for (float& x : v)
                x *= f;
        }
        // A clipped pixel is not finished here; its zeros still pass through both curves below.
        if (l < c.k[kClip])
            for (float& x : v)
                x = 0.0f;
    }
    // Factor from the channel unit to a table index: 1 for sample units, 65535 for the 0..1 scale.
    const float toIndex = 65535.0f / scale;
    // At l = 0.5 both shares are 0.25. At l = 1 the light curve has full share and the shadow
    // curve none; at l = 0 the light curve has none and the shadow curve half.
    const float q = l * l;
    const float h = (1.0f - l) * 0.5f;
    for (float& x : v)
    {
        const float t = q * MP_FloatLUT[MP_ClampToSample(x * toIndex)] + (1.0f - q) * x;
        // The shadow curve is looked up at t, the result of the light curve, so the two bends are
        // chained and their order matters.
        x = h * MP_CurveLUT[MP_ClampToSample(t * toIndex)] + (1.0f - h) * t;
    }
}

// The pixel functions for the two kinds of rows. Each passes Bend the unit of its channels, which
// must equal the k[kScale] the tables were filled with. The input pointer must lie inside
// c.source, since its offset selects the pre-filter weights.
template <bool Limit> struct LightShadow
{
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        float v[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        Bend<Limit>(c, v, static_cast<std::size_t>(in - c.source), 65535.0f);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = MP_ClampToSample(v[ch]);
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        float v[3] = {s.r, s.g, s.b};
        Bend<Limit>(c, v, static_cast<std::size_t>(in - c.source), 1.0f);
        return {v[0], v[1], v[2]};
    }
};

template <bool Limit>
int RunLightShadow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                   Params* params, std::uint16_t* preFilter)
{
    MP_ColourRun run(width, height, source, destination, params, 4, 5);
    // Slider 0.5 gives 0.5 * 1.9 + 0.05 = 1, a straight curve; sliders 0 and 1 give 1.95 and 0.05.
    // The lights use the square, so slider 0 means an exponent of 3.8025 for them against 1.95 for
    // the shadows.
    const float g = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    run.context.k[kLimit] = 0.5f * params->p[0][0] + 0.5f;
    run.context.k[kClip] = 0.5f * params->p[1][0];
    run.context.k[kLightExp] = g * g;
    run.context.k[kShadowExp] = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    if (preFilter)
    {
        MP_PreFilterSource(0.25f, source, preFilter, width, height, 6, 6);
        run.context.table = preFilter;
    }
    run.PrepareGeometry();
    // Asked after PrepareGeometry and stored before the table phase, because the table task
    // multiplies by it.
    run.context.k[kScale] = run.Generic() ? 1.0f : 65535.0f;
    if (!run.Table(TaskLightShadowLUT)) return MP_ABORTED;
    return run.Rows<LightShadow<Limit>>(8);
}

float ColourExponent(float v)
{
    float a = v * 0.99f + 0.01f;
    if (a < 0.5f) a *= 0.25f;
    if (a >= 0.5f) a -= 0.375f;
    return 10.0f * a;
}

struct ColorLightShadow
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        const Params* p = c.params;
        // Fixed-point luminance of the source samples, with 16384 standing for a weight of 1.
        const int y =
            (in[0] * static_cast<int>(p->lumr * 16384.0f) + in[1] * static_cast<int>(p->lumg * 16384.0f) +
             in[2] * static_cast<int>(p->lumb * 16384.0f)) >>
            14;
        const float yf = static_cast<float>(y) / 65535.0f;
        const bool dark = y < 32767;
        // The share grows with the distance from middle grey: 0 at yf = 0.5, 0.5 at 0.25 or 0.75,
        // and 1 at black or white. The change of table at the middle therefore leaves no visible
        // step.
        const float w = dark ? (0.5f - yf) * 2.0f : (yf - 0.5f) * 2.0f;
        const float* curve = dark ? MP_CurveLUT : MP_FloatLUT;
        const float l[3] = {curve[in[0]], curve[in[1]], curve[in[2]]};
        const float sum = l[0] + l[1] + l[2];
        // Scales the curve values to the channel sum of s, so the blend keeps that sum for every
        // w. The unit of the tables cancels out as well. When all three entries are zero, 1 avoids
        // the division.
        const float ratio = sum > 0.0f ? (s.r + s.g + s.b) / sum : 1.0f;
        return {s.r * (1.0f - w) + w * ratio * l[0], s.g * (1.0f - w) + w * ratio * l[1],
                s.b * (1.0f - w) + w * ratio * l[2]};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};
} // namespace

int MP_calcPixelLightShadow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    // Stays null without pre-filter flags, which makes Luminance use the weights of the record.
    // Otherwise this function owns the buffer and frees it after success and abort alike.
    std::uint16_t* preFilter = nullptr;
    if (MP_UI_GetPreFilterFlags() != 0)
    {
        preFilter = static_cast<std::uint16_t*>(
            std::malloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6));
        if (!preFilter) return MP_OUTOFMEMORY;
        // Flags without a weight pass leave the buffer as it is: start from the plain weights so
        // that no pixel reads undefined memory.
        const std::uint16_t plain[3] = {MP_ClampToSample(params->lumr * 32767.0f),
                                        MP_ClampToSample(params->lumg * 32767.0f),
                                        MP_ClampToSample(params->lumb * 32767.0f)};
        const std::size_t samples = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
        for (std::size_t i = 0; i < samples; ++i)
            preFilter[i] = plain[i % 3];
    }
    const int result = RunLightShadow<true>(width, height, source, destination, params, preFilter);
    std::free(preFilter);
    return result;
}

// The buffer remains the caller's: it is neither preset nor freed here, and it is ignored when no
// pre-filter flag is set.
int MP_LightShadowForIterTM(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params, const void* extra, std::uint16_t* preFilter)
{
    if (!extra || !preFilter) return MP_ZEROPOINTER;
    return RunLightShadow<false>(width, height, source, destination, params,
                                 MP_UI_GetPreFilterFlags() != 0 ? preFilter : nullptr);
}

int MP_calcPixelColorLightShadow(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    run.PrepareGeometry();
    // The shared log-power task fills the float table: the shadow curve first, moved to the curve
    // table, then the light curve.
    for (int block : {1, 0})
    {
        const float power = ColourExponent(params->p[block][0]);
        run.context.k[0] = power;
        // Normalises the curve: ln(1 + x)^power times this factor is 1 at x = 1.
        run.context.k[1] = 1.0f / MP_Pow(std::log(2.0f), power);
        if (!run.Table(MP_TaskFillLogPowerLUT)) return MP_ABORTED;
        // The next pass overwrites MP_FloatLUT, so the shadow curve has to be moved out first.
        if (block == 1) std::memcpy(MP_CurveLUT, MP_FloatLUT, sizeof(MP_CurveLUT));
    }
    return run.Rows<ColorLightShadow>(8);
}
