/*
 * Tints a picture with one colour, or warms and cools it with one power curve per channel. Both
 * heads turn their sliders into context constants first, then let MP_ColourRun apply a pixel
 * function that looks at no neighbours. The temperature head also needs four shared tables filled
 * before its rows: three channel powers and the masking curve.
 */
#include "engine/colour/mix.h"

#include "engine/colour/balance.h"
#include "engine/colour/frame.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// The tinted grey and the rest of the pixel are added without clamping. The formula is linear in
// s, so it works in whatever unit s has.
struct ColorMix
{
    // Colour in k[0..2], o in k[3], 1 - t in k[4].
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        const Params& p = *c.params;
        const float v = c.k[3] * (p.lumr * s.r + p.lumg * s.g + p.lumb * s.b);
        return {c.k[0] * v + c.k[4] * s.r, c.k[1] * v + c.k[4] * s.g, c.k[2] * v + c.k[4] * s.b};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

// Powers of the channels in MP_FloatLUT (red), MP_CurveLUT (green) and MP_FloatLUT3 (blue), read at
// the samples; the share of the masking curve in MP_FloatLUT4.
struct Temperature
{
    // The powers are looked up at the source samples, while s supplies the unchanged part. A
    // masking share of 0 returns s and a share of 1 the pure curve values.
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        const Params& p = *c.params;
        const float u = MP_FloatLUT4[MP_UnitLevelIndex(p.lumr * s.r + p.lumg * s.g + p.lumb * s.b)];
        return {u * MP_FloatLUT[in[0]] + (1.0f - u) * s.r, u * MP_CurveLUT[in[1]] + (1.0f - u) * s.g,
                u * MP_FloatLUT3[in[2]] + (1.0f - u) * s.b};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

void TaskTemperatureCurveLUT(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_FloatLUT4, tfp.params->p[1]);
}
} // namespace

int MP_calcPixelColorMix(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    const float t = params->p[0][0];
    float C[3] = {params->p[1][2], params->p[1][3], params->p[1][4]};
    // Written as a negated test so that a NaN colour falls back to neutral grey too.
    if (!(C[0] * C[0] + C[1] * C[1] + C[2] * C[2] > 0.0f)) C[0] = C[1] = C[2] = 0.57734996f;
    for (int ch = 0; ch < 3; ++ch)
        run.context.k[ch] = C[ch];
    // Dividing by the luminance of the colour makes the tinted grey about as bright as the pixel,
    // so a colour twice as strong gives nearly the same result. The 0.001 keeps the divisor above
    // zero for very dark colours. With neutral grey, weights that sum to 1 and t = 1, the grey is
    // 0.57735 / 0.57835 = 0.998 of the luminance.
    run.context.k[3] = t / (params->lumr * C[0] + params->lumg * C[1] + params->lumb * C[2] + 0.001f);
    run.context.k[4] = 1.0f - t;
    return run.Run<ColorMix>(nullptr, 8);
}

// Slider 0 gives about 1.525, 1.0 and 0.525: red falls and blue rises, which cools. Slider 1 gives
// about 0.54, 0.83 and 1.31, which warms. At neutral m is 0 and all exponents are 1. The clamp
// holds the result for sliders outside 0..1.
void MP_ColorTemperatureExponents(float T, float (&e)[3])
{
    constexpr double kNeutral = 0.353851852;
    constexpr float kNeutralF = 0.35385185f;
    constexpr float kRest = 0.646148145f;
    float x0, x1, x2;
    if (T < kNeutral)
    {
        const float m = kNeutralF - T;
        x0 = 1.0f - 0.3f * m / kNeutralF;
        x1 = 1.0f + 0.4f * m / kNeutralF;
        x2 = 1.0f + 0.05f * m / kNeutralF;
    }
    else
    {
        const float m = T - kNeutralF;
        x0 = 1.0f + 0.6f * m / kRest;
        x1 = 1.0f - 0.7f * m / kRest;
        x2 = 1.0f - 0.12f * m / kRest;
    }
    const float d0 = std::fabs(1.0f - x0), d1 = std::fabs(1.0f - x1), d2 = std::fabs(1.0f - x2);
    e[0] = std::clamp(x1 - (d2 - d0) / 2.0f, 0.0f, 4.0f);
    e[1] = std::clamp(x2 - (d1 - d0) / 2.0f, 0.0f, 4.0f);
    e[2] = std::clamp(x0 - (d1 - d2) / 2.0f, 0.0f, 4.0f);
}

int MP_calcPixelColorTemperature(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    float e[3];
    MP_ColorTemperatureExponents(params->p[0][0], e);
    // The channel power task reads its exponents from the context, so they are stored before Run.
    for (int ch = 0; ch < 3; ++ch)
        run.context.k[ch] = e[ch];
    return run.Run<Temperature>(TaskTemperatureCurveLUT, 8, MP_TaskFillChannelPowerLUTs);
}
