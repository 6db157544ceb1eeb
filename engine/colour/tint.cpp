/*
 * Runs two pointwise heads that differ only in their pixel formula. Each sets its constants in the
 * run's context and hands a formula type to the shared runner, which works from either of two
 * versions: Colour on floats in 0..1 or Fast on 16-bit samples. The tint also has a task that
 * fills MP_FloatLUT from its curve, and both of its formulas read that table.
 */
#include "engine/colour/tint.h"

#include "engine/colour/frame.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"

#include <cstdint>

namespace
{
// The tint curve in MP_FloatLUT; the amount in k[0], the luminance weights in 14-bit fixed point
// in k[1..3].
struct Tint
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        const Params& p = *c.params;
        const float a = c.k[0];
        const float m = MP_FloatLUT[MP_UnitLevelIndex(s.g * p.lumg + s.r * p.lumr + s.b * p.lumb)];
        return {s.r * (1.0f - m) + m * (s.r * (1.0f - a) + a), s.g * (1.0f - m) + m * (s.g * (1.0f - a) + a),
                s.b * (1.0f - m) + m * (s.b * (1.0f - a) + a)};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const std::int64_t y =
            (in[0] * static_cast<std::int64_t>(c.k[1]) + in[1] * static_cast<std::int64_t>(c.k[2]) +
             in[2] * static_cast<std::int64_t>(c.k[3])) >>
            14;
        const float m = MP_FloatLUT[MP_LevelIndex(y)];
        const float a = c.k[0];
        const float o = (a * 65535.0f) * m;
        // The blend of Colour multiplied out, so that offset and factor serve all three channels:
        // with a = 0.5 and m = 1 a sample of 0 gets o = 32767.5 and q = 0.5, half way to white.
        const float q = m * (1.0f - a) + (1.0f - m);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = MP_ClampToSample(o + static_cast<float>(in[ch]) * q);
    }
};

void TaskTintCurveLUT(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_FloatLUT, tfp.params->p[1]);
}

// The threshold in k[0]. Works alike on raw samples and on 0..1; only the floor of the mean
// (0.001) is on the scale of the values.
struct RedEyes
{
    static float Red(const MP_ColourContext& c, float r, float g, float b)
    {
        const float half = (g + b) * 0.5f;
        const float mean = half > 0.0f ? half : 0.001f;
        const float ratio = r / mean;
        if (!(ratio > c.k[0])) return r;
        // The pull grows from 0 at the threshold to full at 4/3 above it. Threshold 2.5 with r =
        // 0.9 and g = b = 0.3 gives ratio 3 and h = 0.375, so red becomes 0.675.
        float h = (ratio - c.k[0]) * 0.75f;
        if (h > 1.0f) h = 1.0f;
        return (1.0f - h) * r + h * half;
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        return {Red(c, s.r, s.g, s.b), s.g, s.b};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        // Red is computed before anything is written, since in and out may be the same pixel.
        const float r = Red(c, in[0], in[1], in[2]);
        out[1] = in[1];
        out[2] = in[2];
        out[0] = MP_ClampToSample(r);
    }
};
} // namespace

int MP_calcPixelColorTint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    run.context.k[0] = params->p[0][0];
    const float w[3] = {params->lumr, params->lumg, params->lumb};
    for (int ch = 0; ch < 3; ++ch)
        run.context.k[1 + ch] = static_cast<float>(static_cast<int>(w[ch] * 16384.0f));
    return run.Run<Tint>(TaskTintCurveLUT, 8);
}

int MP_calcPixelRedEyes(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 1, 2);
    // Slider 0.5 gives a threshold of 2.5; at slider 1 it is 0 and red above 0 is always pulled.
    run.context.k[0] = (1.0f - params->p[0][0]) * 5.0f;
    return run.Run<RedEyes>(nullptr, 8);
}
