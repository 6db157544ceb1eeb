/*
 * Scales each pixel's colour by a factor taken from the mean luminance and the local contrast
 * around it. The row tasks collect both from the luminance plane, compress the tone of the pixel,
 * apply the factor and pass the result to the shared finishing step. The head only describes the
 * effect, and MP_TMRunHead does the rest. Settings and buffers reach the tasks through
 * g_TMTaskParams, so they and the lookup tables must be ready before a row task starts.
 */
#include "engine/mp_tm_fattal.h"

#include "engine/mp_geometry.h"
#include "engine/mp_tm_frame.h"

#include <cmath>

namespace
{
constexpr int kGeometryBlock = 7;

// The offset keeps the strength above zero at slider 0, because both attenuation formulas divide
// by it.
float Strength(float s)
{
    return s + 0.001f;
}

// (1 - s) + s * o with o = (lumsum / s)^(lumdist + 0.05) * s / lumsum.
MP_RGBf Attenuate(MP_RGBf c0b, float lumsum, float lumdist, float s)
{
    // A mean of 0 skips the division and leaves 1 - s. A mean equal to s gives a factor of 1. With
    // s = 0.5, mean 0.25 and contrast 0.45, o is 0.5^0.5 * 2 = 1.414 and the factor 1.207, so dark
    // surroundings brighten the pixel.
    float a = 1.0f - s;
    if (lumsum > 0.0f)
    {
        const float o =
            static_cast<float>(std::pow(static_cast<double>(lumsum * (1.0f / s)), lumdist + 0.05)) *
            (s / lumsum);
        a = s * o + (1.0f - s);
    }
    return {a * c0b.r, a * c0b.g, a * c0b.b};
}

// The same factor written as (1 - s) + s * (lumsum / s)^(lumdist - 0.95).
MP_RGBf Attenuate3x3(MP_RGBf c0b, float lumsum, float lumdist, float s)
{
    // Equal to the other form in exact arithmetic, but rounded differently, so exchanging the two
    // can change stored samples.
    float a = 1.0f - s;
    if (lumsum > 0.0f) a += s * static_cast<float>(std::pow(static_cast<double>(lumsum / s), lumdist - 0.95));
    return {a * c0b.r, a * c0b.g, a * c0b.b};
}

template <MP_TMVariant Variant> void TaskNeighbourhood(TaskFuncParams tfp)
{
    const TMTaskParams& t = g_TMTaskParams;
    const Params* params = tfp.params;
    // Constant false in the fast variant, which therefore does no geometry work per pixel.
    const bool geometry = Variant == MP_TMVariant::General && params->geometry_needed != 0;
    const float kw = 1.0f / 32767.0f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < t.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * t.width + x) * 3;
            const MP_RGBf c0 = {MP_TMUnit(t.source[i]), MP_TMUnit(t.source[i + 1]),
                                MP_TMUnit(t.source[i + 2])};
            float op = 1.0f;
            if (geometry)
            {
                op = MP_GeometryOpacity(x, y, t.width, t.height, kGeometryBlock, params);
                // A weight of 0 keeps the source colour, so the costly neighbourhood walk is
                // skipped.
                if (op <= 0.0f)
                {
                    t.dest[i] = static_cast<std::uint16_t>(c0.r * 65535.0f);
                    t.dest[i + 1] = static_cast<std::uint16_t>(c0.g * 65535.0f);
                    t.dest[i + 2] = static_cast<std::uint16_t>(c0.b * 65535.0f);
                    continue;
                }
            }
            // The centre luminance is recomputed in float from the pixel's colour.
            float lum0;
            if (t.usePrefilter)
            {
                // The three weights of a pixel add up to 32767, so kw brings their sum to 1.
                const std::uint16_t* q = t.prefilter + i;
                lum0 = c0.r * (q[0] * kw) + c0.g * (q[1] * kw) + c0.b * (q[2] * kw);
            }
            else
                lum0 = c0.r * params->lumr + c0.g * params->lumg + c0.b * params->lumb;
            // Back to the 16-bit scale, truncated (0.5 gives 32767), for the differences in the
            // walk and as the index of the intensity table.
            const int l0 = static_cast<int>(lum0 * 65535.0f);
            MP_TMSums sums;
            MP_TMWalk(x, y, l0, params, [&sums](float w, int l1, int d) { sums.Add(w, l1, d); });
            const float lumdist = sums.Contrast();
            const MP_RGBf c0b = MP_TMToneCompressLUT(c0, lum0, t.licomp);
            // The factor is applied to the tone-compressed colour, while the original c0 and lum0
            // still go to the finishing step.
            const MP_RGBf ce = Attenuate(c0b, sums.Mean(), lumdist, t.strength);
            MP_TMFinishPixel(t.dest + i, c0, c0b, ce, lum0, lumdist, l0, op, Variant, params);
        }
}

void MP_TaskTMfattal3x3(TaskFuncParams tfp)
{
    const TMTaskParams& t = g_TMTaskParams;
    const Params* params = tfp.params;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < t.width; ++x)
        {
            const std::size_t p = static_cast<std::size_t>(y) * t.width + x;
            const std::size_t i = 3 * p;
            const MP_RGBf c0 = {MP_TMUnit(t.source[i]), MP_TMUnit(t.source[i + 1]),
                                MP_TMUnit(t.source[i + 2])};
            // Takes the centre from the luminance plane instead of recomputing it. Neighbours come
            // from that plane too, so writing dest does not disturb later pixels even when it is
            // the source buffer.
            const int l0 = t.luminance[p];
            const float lum0 = MP_TMUnit(l0);
            MP_TMSums sums;
            MP_TMWalk3x3(x, y, l0, [&sums](float w, int l1, int d) { sums.Add(w, l1, d); });
            const float lumdist = sums.Contrast();
            const MP_RGBf c0b = MP_TMToneCompressLUT(c0, lum0, t.licomp);
            const MP_RGBf ce = Attenuate3x3(c0b, sums.Mean(), lumdist, t.strength);
            MP_TMFinishPixel(t.dest + i, c0, c0b, ce, lum0, lumdist, l0, 1.0f, MP_TMVariant::Cross3x3,
                             params);
        }
}

void MP_TaskTMfattalGeneral(TaskFuncParams tfp)
{
    TaskNeighbourhood<MP_TMVariant::General>(tfp);
}

void MP_TaskTMfattalFast(TaskFuncParams tfp)
{
    TaskNeighbourhood<MP_TMVariant::Fast>(tfp);
}
} // namespace

int MP_calcPixelTMfattal(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int a, int b, Params* params)
{
    // The final false selects the flat radial factor 1 / K^2 instead of the Gaussian one.
    static const MP_TMEffect effect = {MP_TaskTMfattalGeneral, MP_TaskTMfattalFast, MP_TaskTMfattal3x3,
                                       Strength, false};
    return MP_TMRunHead(effect, width, height, source, destination, a, b, params);
}
