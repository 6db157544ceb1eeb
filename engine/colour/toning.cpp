/*
 * Applies four pointwise colour changes: inversion, sepia toning, a power curve per channel and an
 * S-curve per channel. Each head turns its sliders into constants in the run's context before it
 * starts the run, because the pixel formulas take their settings from there. Sepia also has its
 * curve put into MP_FloatLUT by a task, and the power curves are left to a shared routine that
 * needs only the three exponents.
 */
#include "engine/colour/toning.h"

#include "engine/colour/balance.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"

#include <cmath>
#include <cstdint>

namespace
{
struct Negative
{
    static MP_RGBf Colour(const MP_ColourContext&, MP_RGBf s, const std::uint16_t*)
    {
        return {1.0f - s.r, 1.0f - s.g, 1.0f - s.b};
    }
    static void Fast(const MP_ColourContext&, const std::uint16_t* in, std::uint16_t* out)
    {
        // The difference stays within 0..65535 for every sample, so no clamp is needed.
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<std::uint16_t>(65535 - in[c]);
    }
};

// Sepia constants in the context: tint factors f_R, f_G, f_B.
constexpr int kTint = 0;

void TaskSepiaLUT(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_FloatLUT, tfp.params->p[0]);
}

struct Sepia
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        const Params& p = *c.params;
        const float lum = s.g * p.lumg + s.r * p.lumr + s.b * p.lumb;
        const float w = MP_FloatLUT[MP_UnitLevelIndex(lum)];
        const float* f = c.k + kTint;
        // The curve value w is the share of the toned luminance: 0 keeps the pixel, 1 replaces it
        // completely.
        return {lum * w * f[0] + s.r * (1.0f - w), lum * w * f[1] + s.g * (1.0f - w),
                lum * w * f[2] + s.b * (1.0f - w)};
    }
    // 14-bit fixed point: weights in k[3..5] and factors in k[6..8] as integers.
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const std::int64_t R = in[0], G = in[1], B = in[2];
        const std::int64_t W[3] = {static_cast<std::int64_t>(c.k[3]), static_cast<std::int64_t>(c.k[4]),
                                   static_cast<std::int64_t>(c.k[5])};
        const int L = MP_LevelIndex((R * W[0] + G * W[1] + B * W[2]) >> 14);
        // A curve value of 1 becomes 16384, which makes the share of the original colour, 16384 -
        // M, exactly 0.
        const std::int64_t M = static_cast<std::int64_t>(MP_FloatLUT[L] * 16384.0f);
        const std::int64_t C[3] = {R, G, B};
        for (int ch = 0; ch < 3; ++ch)
        {
            const std::int64_t F = static_cast<std::int64_t>(c.k[6 + ch]);
            // The sums run in 64 bits and are clamped at the end, because a factor above 1 can
            // leave the sample range: level 65535 with factor 1.1 comes to about 72000.
            const std::int64_t v = (((L * F) >> 14) * M + (16384 - M) * C[ch]) >> 14;
            out[ch] = static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
};

struct Sigmoid
{
    // Per channel: gamma k[c], steepness k[3 + c], s0 k[6 + c], s1 k[9 + c].
    static float Curve(const MP_ColourContext& c, int ch, float x)
    {
        const float y = MP_Pow(x, c.k[ch]);
        const float k = c.k[3 + ch];
        const float s = 1.0f / (1.0f + std::exp(-k * (2.0f * y - 1.0f)));
        // Subtracting the curve's value at 0 and dividing by its span maps 0 to 0 and 1 to 1. With
        // gamma 1 the middle 0.5 stays at 0.5 for every steepness.
        return (s - c.k[6 + ch]) / (c.k[9 + ch] - c.k[6 + ch]);
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        return {Curve(c, 0, s.r), Curve(c, 1, s.g), Curve(c, 2, s.b)};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};
} // namespace

int MP_calcPixelNegative(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 0, 1);
    return run.Run<Negative>(nullptr, 8);
}

int MP_calcPixelSepia(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    const float* tone = params->p[1] + 2;
    const float m = (tone[0] + tone[1] + tone[2]) / 3.0f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int c = 0; c < 3; ++c)
    {
        // Taking the mean off and adding 1 makes the three factors average 1, so the tone colour's
        // own brightness drops out: (0.6, 0.5, 0.4) gives 1.1, 1.0 and 0.9.
        const float f = tone[c] - m + 1.0f;
        run.context.k[kTint + c] = f;
        run.context.k[3 + c] = static_cast<float>(static_cast<int>(lum[c] * 16384.0f));
        run.context.k[6 + c] = static_cast<float>(static_cast<int>(f * 16383.0f));
    }
    return run.Run<Sepia>(TaskSepiaLUT, 8);
}

int MP_calcPixelGammaColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    float e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    MP_ColourRun run(width, height, source, destination, params, 3, 4);
    return MP_RunChannelPowerCurves(run, e);
}

int MP_calcPixelSigmoidColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 6, 7);
    for (int c = 0; c < 3; ++c)
    {
        // For sliders in 0..1 the steepness runs from 1 to 4. It must not reach 0, where both end
        // values below would be 0.5 and Curve would divide by zero.
        const float k = 3.0f * params->p[2 * c + 1][0] + 1.0f;
        run.context.k[c] = 1.5f - params->p[2 * c][0];
        run.context.k[3 + c] = k;
        // The logistic at y = 0 and at y = 1, computed once here instead of for each pixel.
        run.context.k[6 + c] = 1.0f / (1.0f + std::exp(k));
        run.context.k[9 + c] = 1.0f / (1.0f + std::exp(-k));
    }
    return run.Run<Sigmoid>(nullptr, 8);
}
