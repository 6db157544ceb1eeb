/*
 * Shifts a pixel's saturation, and with Spectrum set also its value, by how closely its colour
 * points towards eight reference hues. RunPalette has to put the strengths into the run's context
 * before it starts the run with Palette's per-pixel methods. Colour sums the strengths, weighted
 * by similarity, into one amount w and rebuilds the pixel from its hue and the shifted saturation
 * and value. Both entry points share this path and differ in the template flag.
 */
#include "engine/colour/palette.h"

#include "engine/colour/frame.h"
#include "engine/core/params.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace
{
struct Reference
{
    float c[3];
    int exponent; // sharpens the similarity
};

void Normalize(float (&v)[3])
{
    const float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (float& x : v)
        x /= n;
}

// The reference hues as unit vectors, made once.
const std::array<Reference, 8> kHues = []
{
    // Entry k is paired with strength k in Colour, so this order has to match p[0][0] to p[7][0].
    std::array<Reference, 8> h = {{{{1.0f, 0.01f, 0.01f}, 4},
                                   {{1.0f, 0.5f, 0.01f}, 12},
                                   {{1.0f, 1.0f, 0.01f}, 12},
                                   {{0.01f, 1.0f, 0.01f}, 3},
                                   {{0.01f, 1.0f, 1.0f}, 7},
                                   {{0.01f, 0.01f, 1.0f}, 2},
                                   {{1.0f, 0.01f, 1.0f}, 12},
                                   {{1.0f, 0.05f, 0.5f}, 12}}};
    for (Reference& r : h)
        Normalize(r.c);
    return h;
}();

float Limited(float v)
{
    return v > 1.0f ? 1.0f : (v < 0.001f ? 0.001f : v);
}

// The strengths 2 p - 1 in k[0..7].
template <bool Spectrum> struct Palette
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        // The offset gives black the direction of grey instead of dividing zero by zero in
        // Normalize.
        float n[3] = {s.r + 0.001f, s.g + 0.001f, s.b + 0.001f};
        Normalize(n);
        float w = 0.0f;
        for (int k = 0; k < 8; ++k)
        {
            const float* P = kHues[k].c;
            // Equal directions give 1; two different pure axes are 2 apart and give about 0.33.
            const float sim =
                1.0f - 0.3333f * (std::fabs(n[0] - P[0]) + std::fabs(n[1] - P[1]) + std::fabs(n[2] - P[2]));
            float power = sim;
            // Raises sim to the exponent: 0.9 becomes 0.81 with blue's 2 but 0.28 with orange's
            // 12, a much narrower reach.
            for (int e = 1; e < kHues[k].exponent; ++e)
                power *= sim;
            w += power * c.k[k];
        }
        const float V = s.r > s.g ? (s.r > s.b ? s.r : s.b) : (s.g > s.b ? s.g : s.b);
        float H = 0.0f, S = 0.0f;
        MP_HueSaturation(s.r, s.g, s.b, &H, &S);
        // The root lets w act strongly on pale colours yet vanishes for grey: S 0.25 and w 0.5
        // give 0.25 + 0.5 * 0.5 = 0.5.
        const float S1 = Limited(S + std::sqrt(S) * w);
        const float V1 = Spectrum ? Limited(V - 0.5f * w) : V;
        const float h = H / 60.0f;
        const float i = std::floor(h);
        const float f = h - i;
        // For H 90, V1 0.8 and S1 0.5, sector 1 with f 0.5 returns (0.6, 0.8, 0.4).
        const float p = V1 * (1.0f - S1), q = V1 * (1.0f - S1 * f), t = V1 * (1.0f - S1 * (1.0f - f));
        switch (static_cast<int>(i))
        {
        case 0:
            return {V1, t, p};
        case 1:
            return {q, V1, p};
        case 2:
            return {p, V1, t};
        case 3:
            return {p, q, V1};
        case 4:
            return {t, p, V1};
        case 5:
            return {V1, p, q};
        default:
            return s; // a hue of 360 after the wrap
        }
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

template <bool Spectrum>
int RunPalette(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 8, 9);
    for (int k = 0; k < 8; ++k)
        run.context.k[k] = 2.0f * params->p[k][0] - 1.0f;
    return run.Run<Palette<Spectrum>>(nullptr, 4);
}
} // namespace

int MP_calcPixelColorPalette(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    return RunPalette<false>(width, height, source, destination, params);
}

int MP_calcPixelColorSpectrum(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return RunPalette<true>(width, height, source, destination, params);
}
