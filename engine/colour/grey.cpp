#include "engine/colour/grey.h"

#include "engine/colour/frame.h"
#include "engine/core/params.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
struct Greyscale
{
    // Anchor weights in k[0..5]; the grey of a pixel on any scale (raw samples or 0..1).
    static float Grey(const MP_ColourContext& c, float r, float g, float b)
    {
        const float m = (r + g + b) * 0.3333f;
        float hue, sat;
        MP_HueSaturation(r, g, b, &hue, &sat);
        // A hue that rounds up to 360 belongs to the last sector.
        int sector = static_cast<int>(hue / 60.0f);
        if (sector > 5) sector = 5;
        const float lo = 60.0f * static_cast<float>(sector);
        const float a0 = c.k[sector], a1 = c.k[sector == 5 ? 0 : sector + 1];
        const float h = (a0 * (lo + 60.0f - hue) + a1 * (hue - lo)) * 0.016666668f;
        return (sat * h + (1.0f - sat)) * m;
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        const float g = Grey(c, s.r, s.g, s.b);
        return {g, g, g};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const std::uint16_t g = MP_ClampToSample(Grey(c, in[0], in[1], in[2]));
        out[0] = out[1] = out[2] = g;
    }
};

// Filter colours of the wheel's six anchors, red to magenta.
constexpr float kWheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

struct ColorFilter
{
    // Filter colour in k[0..2], its normaliser in k[3], the colour share q in k[4].
    static MP_RGBf Filter(const MP_ColourContext& c, float r, float g, float b, float full)
    {
        const float* f = c.k;
        const float l = std::min((f[0] * r + f[1] * g + f[2] * b) * f[3], full);
        float m = (r + g + b) * 0.33333f;
        if (m < 0.001f) m = 0.001f;
        const float q = f[4], ratio = l / m, grey = l * (1.0f - q);
        return {std::clamp(r * ratio * q + grey, 0.0f, full), std::clamp(g * ratio * q + grey, 0.0f, full),
                std::clamp(b * ratio * q + grey, 0.0f, full)};
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        return Filter(c, s.r, s.g, s.b, 1.0f);
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const MP_RGBf v = Filter(c, in[0], in[1], in[2], 65535.0f);
        out[0] = MP_ClampToSample(v.r);
        out[1] = MP_ClampToSample(v.g);
        out[2] = MP_ClampToSample(v.b);
    }
};
} // namespace

int MP_calcPixelGreyscale(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 6, 7);
    for (int a = 0; a < 6; ++a)
        run.context.k[a] = 2.0f * params->p[a][0];
    return run.Run<Greyscale>(nullptr, 4);
}

int MP_calcPixelColorFilter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 3, 4);
    // The two anchors around the hue. A hue below 0 (presets hold such values) or above 1 goes on
    // round the wheel instead of reading outside it.
    float u = 6.0f * params->p[0][0];
    if (!std::isfinite(u)) u = 0.0f;
    const double turn = std::floor(static_cast<double>(u));
    const float f = static_cast<float>(u - turn);
    int i = static_cast<int>(std::fmod(turn, 6.0));
    if (i < 0) i += 6;
    const float* A = kWheel[i];
    const float* B = kWheel[(i + 1) % 6];
    const float o = 4.0f * params->p[1][0];
    const float t = (1.0f - o) / 2.0f;
    float n = 0.0f;
    for (int ch = 0; ch < 3; ++ch)
    {
        run.context.k[ch] = t + o * (f * B[ch] + (1.0f - f) * A[ch]);
        n += run.context.k[ch];
    }
    run.context.k[3] = n > 0.0f ? 1.0f / n : 1.0f;
    run.context.k[4] = 1.0f - params->p[2][0];
    return run.Run<ColorFilter>(nullptr, 4);
}
