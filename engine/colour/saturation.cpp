#include "engine/colour/saturation.h"

#include "engine/colour/frame.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/image/curve_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// The channels lifted off 0 and kept below 1, so that the logarithm table never reads its ends.
MP_RGBf Lifted(MP_RGBf s)
{
    return {0.001f + 0.999f * s.r, 0.001f + 0.999f * s.g, 0.001f + 0.999f * s.b};
}

float MaskAt(const Params& p, MP_RGBf c)
{
    return MP_CurveLUT[MP_UnitLevelIndex(p.lumr * c.r + p.lumg * c.g + p.lumb * c.b)];
}

// The saturated colour of the table, scaled back to the channel sum of c, mixed with c by the mask.
MP_RGBf Saturated(const Params& p, MP_RGBf c)
{
    const float t[3] = {MP_FloatLUT[MP_UnitLevelIndex(c.r)], MP_FloatLUT[MP_UnitLevelIndex(c.g)],
                        MP_FloatLUT[MP_UnitLevelIndex(c.b)]};
    const float sum = t[0] + t[1] + t[2];
    const float k = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
    const float m = MaskAt(p, c);
    return {m * std::min(1.0f, t[0] * k) + (1.0f - m) * c.r, m * std::min(1.0f, t[1] * k) + (1.0f - m) * c.g,
            m * std::min(1.0f, t[2] * k) + (1.0f - m) * c.b};
}

struct Intensity
{
    // Blends over the lifted channels rather than the source.
    static MP_RGBf Base(MP_RGBf s) { return Lifted(s); }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        return Saturated(*c.params, Lifted(s));
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

struct Vibrance
{
    // The raw amount in k[0].
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        const MP_RGBf l = Lifted(s);
        float hue, sat;
        MP_HueSaturation(l.r, l.g, l.b, &hue, &sat);
        const float a = c.k[0];
        float w;
        if (a >= 0.5f)
        {
            // Orange (30°) and saturated pixels are spared; the blues opposite get the full weight.
            const float d = hue < 30.0f ? hue + 150.0f : std::fabs(210.0f - hue);
            w = 1.0f - (sat + std::sqrt(d / 180.0f)) / 2.0f;
        }
        else
            w = 1.0f - (0.6f * sat * sat + 0.4f * a);
        const MP_RGBf n = Saturated(*c.params, l);
        return {l.r + w * (n.r - l.r), l.g + w * (n.g - l.g), l.b + w * (n.b - l.b)};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

// The frame's source is the current image (the destination); the unedited one is `second`.
struct OriginalBlend
{
    // The amount 2 a - 1 in k[0].
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf cur, const std::uint16_t* in)
    {
        const MP_RGBf org = MP_LoadSamples(c.second + (in - c.source));
        const float d = MaskAt(*c.params, cur) * c.k[0];
        return {cur.r + d * (org.r - cur.r), cur.g + d * (org.g - cur.g), cur.b + d * (org.b - cur.b)};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const Params& p = *c.params;
        const std::uint16_t* org = c.second + (in - c.source);
        const float l = p.lumr * in[0] + p.lumg * in[1] + p.lumb * in[2];
        const float d = MP_CurveLUT[MP_ClampToSample(l)] * c.k[0];
        for (int ch = 0; ch < 3; ++ch)
        {
            const float cur = in[ch];
            out[ch] = MP_ClampToSample(cur + d * (static_cast<float>(org[ch]) - cur));
        }
    }
};

// The intensity and vibrance heads: the curve table of the amount, the mask, then the rows.
template <class E> int RunSaturation(MP_ColourRun& run, const Params* params, float rowConstant)
{
    const float e = MP_ColorIntensityExponent(params->p[0][0]);
    run.context.k[0] = e;
    run.context.k[1] = 1.0f / std::pow(std::log(2.0f), e);
    run.PrepareGeometry();
    if (!run.Table(MP_TaskFillLogPowerLUT) || !run.Table(MP_TaskFillGradationLUT1)) return MP_ABORTED;
    run.context.k[0] = rowConstant;
    return run.Rows<E>(8);
}
} // namespace

float MP_ColorIntensityExponent(float a)
{
    return a < 0.5f ? 2.5f * a : 10.0f * (a - 0.375f);
}

int MP_calcPixelColorIntensity(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    return RunSaturation<Intensity>(run, params, 0.0f);
}

int MP_calcPixelColorVibrance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    return RunSaturation<Vibrance>(run, params, params->p[0][0]);
}

int MP_calcPixelOriginalBlend(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_ColourRun run(width, height, destination, destination, params, 2, 3);
    run.context.second = source;
    run.context.k[0] = 2.0f * params->p[0][0] - 1.0f;
    return run.Run<OriginalBlend>(MP_TaskFillGradationLUT1, 8);
}
