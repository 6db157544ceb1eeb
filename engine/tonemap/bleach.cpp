/*
 * Computes two kinds of look on 16-bit RGB images: a luminance gain with desaturation, and a mix
 * of grey and colour steered by the distance to a key colour. An entry point first writes its
 * settings into a block shared by its tasks, then fills MP_EffectTableA and MP_EffectTableB, and
 * then runs a row task that reads both. The fast row task is taken when neither a layer blend nor
 * local weights are needed, the general one otherwise. Because the blocks and tables are shared,
 * two runs must not overlap, and the order block, tables, rows has to stay.
 */
#include "engine/tonemap/bleach.h"

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/pixelframe.h"
#include "engine/core/spline.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>

namespace
{
// Settings of the current run, written before its tasks start and only read by them.
struct BleachBlock
{
    MP_PixelFrame frame;
    float curve[6]; // heights of the S-curve at 0, 0.2, ..., 1
    float keep;     // v = 1 - desaturation
};
BleachBlock g_bleach;

struct SinCityBlock
{
    MP_PixelFrame frame;
    float key[3];
    float power;
    float scale;
};
SinCityBlock g_sincity;

// The mask keeps the index inside the 65536 table entries; a value past the end wraps round
// instead of stopping at the last entry, so 65540 becomes 4.
int Index16(float v)
{
    return static_cast<int>(v) & 0xFFFF;
}

// The bleach result of one pixel; `full` is the channels' full scale (65535 or 1), `index` the
// luminance index into the tables.
MP_RGBf Bleach(MP_RGBf c, float full, int index, const Params* p)
{
    // Table A holds output divided by input, so one factor moves all three channels along the
    // curve and their ratios stay, as long as no channel reaches full scale.
    const float k = MP_EffectTableA[index];
    const auto boost = [&](float v)
    {
        const float b = v * k;
        return b < full ? b : full;
    };
    const MP_RGBf boosted = {boost(c.r), boost(c.g), boost(c.b)};
    const float v = g_bleach.keep;
    const float grey = (1.0f - v) * (p->lumr * boosted.r + p->lumg * boosted.g + p->lumb * boosted.b);
    const float u = MP_EffectTableB[index];
    const auto mix = [&](float x, float xb) { return x * (1.0f - u) + u * (v * xb + grey); };
    // First the boosted channel is pulled toward its grey, then the weight u mixes that with the
    // untouched input. With keep 0.7, boosted 0.8, luminance 0.5, u 0.5 and input 0.6: 0.7 * 0.8 +
    // 0.3 * 0.5 = 0.71, then 0.5 * 0.6 + 0.5 * 0.71 = 0.655.
    return {mix(c.r, boosted.r), mix(c.g, boosted.g), mix(c.b, boosted.b)};
}

// Works out a grey and a coloured version of the pixel and mixes them by the difference in colour
// direction from the key. The key must already be normalised; channels are expected in 0..1, as
// they index the tables.
template <bool Inverse> MP_RGBf KeyColour(MP_RGBf c, const float (&key)[3], const Params* p)
{
    const float l = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    const float grey = MP_EffectTableA[Index16(l * 65535.0f)];
    float unit[3];
    // The small offset gives black a direction too, the neutral one, instead of a division by zero
    // length.
    MP_NormalizeVec3(unit, c.r + 0.001f, c.g + 0.001f, c.b + 0.001f);
    // Mean absolute difference of the two directions: 0 for the key colour itself, about 0.67
    // between pure red and pure green. Brightness hardly counts, since both sides are normalised.
    const float d =
        (std::fabs(key[0] - unit[0]) + std::fabs(key[1] - unit[1]) + std::fabs(key[2] - unit[2])) * 0.333333f;
    const float t[3] = {MP_EffectTableB[Index16(c.r * 65535.0f)], MP_EffectTableB[Index16(c.g * 65535.0f)],
                        MP_EffectTableB[Index16(c.b * 65535.0f)]};
    const float s = t[0] + t[1] + t[2];
    // The cubic curve of table B spreads the channels apart, and f brings their sum back to that
    // of the input. For (1, 0.5, 0.5) the table gives about (1, 0.2, 0.2), f is 2 / 1.4 = 1.43,
    // and the result (1.43, 0.29, 0.29) is then limited to 1. Black has s = 0 and takes factor 1.
    const float f = s > 0.0f ? (c.r + c.g + c.b) / s : 1.0f;
    const auto limit = [](float v) { return v < 1.0f ? v : 1.0f; };
    const MP_RGBf coloured = {limit(t[0] * f), limit(t[1] * f), limit(t[2] * f)};
    float q;
    if (!Inverse)
    {
        // Three squarings make (1 - d) to the eighth power, a steep fall: at d = 0.1 the colour
        // share is already down to 0.43.
        q = 1.0f - d;
        q *= q;
        q *= q;
        q *= q;
    }
    else
    {
        // Distances up to 1/6 count as the key colour itself; beyond that the grey share falls
        // with the fourth power, so d = 0.67 gives a = 0.6 and q = 0.026.
        const float a = std::fmax(0.0f, 1.2f * d - 0.2f);
        q = 1.0f - a;
        q *= q;
        q *= q;
    }
    const float wg = Inverse ? q : 1.0f - q; // share of the grey curve
    const float wc = 1.0f - wg;
    return {wg * grey + wc * coloured.r, wg * grey + wc * coloured.g, wg * grey + wc * coloured.b};
}

template <bool Inverse> void SinCityRowsGeneral(TaskFuncParams tfp)
{
    float key[3];
    // The key takes the same 0.001 offset as the pixels, so that a pixel equal to the key gets
    // distance 0.
    MP_NormalizeVec3(key, g_sincity.key[0] + 0.001f, g_sincity.key[1] + 0.001f, g_sincity.key[2] + 0.001f);
    const Params* p = tfp.params;
    MP_FrameRowsGeneral(tfp, g_sincity.frame,
                        [&](MP_RGBf c, int, int) { return KeyColour<Inverse>(c, key, p); });
}

template <bool Inverse> void SinCityRowsFast(TaskFuncParams tfp)
{
    float key[3];
    MP_NormalizeVec3(key, g_sincity.key[0] + 0.001f, g_sincity.key[1] + 0.001f, g_sincity.key[2] + 0.001f);
    const MP_PixelFrame& f = g_sincity.frame;
    const float k = 1.0f / 65535.0f;
    // The row offset is widened before multiplying, so that large images do not overflow an int.
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * f.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * f.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        // The whole pixel is read and computed before its first sample is written, so source and
        // destination may be the same buffer.
        const MP_RGBf e =
            KeyColour<Inverse>({f.source[i] * k, f.source[i + 1] * k, f.source[i + 2] * k}, key, tfp.params);
        f.dest[i] = MP_UnitToSample(e.r);
        f.dest[i + 1] = MP_UnitToSample(e.g);
        f.dest[i + 2] = MP_UnitToSample(e.b);
    }
}

int RunSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
               MP_TaskFunc general, MP_TaskFunc fast)
{
    MP_PrepareGeometrySets(width, height, 3, params);
    const int layertype = static_cast<int>(params->p[2][0]);
    const float layeropa = static_cast<float>(params->p[2][1] * 0.01);
    // The table function is log(1 + x) cubed, which reaches log(2) cubed at x = 1. Dividing by
    // that makes the last entry 1; the power below and this cube must change together.
    const auto cube = static_cast<float>(std::pow(std::log(2.0), 3.0));
    // Has to be complete before the table task starts, which reads power and scale from it. The
    // last frame value names the same geometry block that was prepared above.
    g_sincity = {{width, height, source, destination, layertype, layeropa, 3},
                 {params->p[1][2], params->p[1][3], params->p[1][4]},
                 3.0f,
                 1.0f / cube};
    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunStripes(MP_TaskFillSinCityLUTs, tfp, 0, 65536);
    MP_RunBands(MP_NeedsEffectBlend(layertype, layeropa, params) ? general : fast, tfp, height, 8);
    return MP_RunResult();
}
} // namespace

// Fills entries y_start to y_end of both tables; the range counts table entries here, not rows.
// The S-curve is written first and then divided by its own input, which turns heights into gains:
// a height of 0.04 at tone 0.2 becomes the gain 0.2.
void MP_TaskFillBleachBypassLUTs(TaskFuncParams tfp)
{
    const float* h = g_bleach.curve;
    MP_SplineToLUT(tfp.y_start, tfp.y_end, MP_EffectTableA, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, h[0], h[1],
                   h[2], h[3], h[4], h[5]);
    // Entry 0 is divided like entry 1.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_EffectTableA[i] /= static_cast<float>(i > 0 ? i : 1) / 65535.0f;
    // The weight curve is stored as six x, y pairs, so even places are positions and odd ones
    // heights.
    const float* w = tfp.params->p[2];
    MP_SplineToLUT(tfp.y_start, tfp.y_end, MP_EffectTableB, w[0], w[2], w[4], w[6], w[8], w[10], w[1], w[3],
                   w[5], w[7], w[9], w[11]);
}

// Table A takes the grey curve from six x, y pairs, table B the cubed logarithm that spreads the
// channels of the coloured version.
void MP_TaskFillSinCityLUTs(TaskFuncParams tfp)
{
    const float* g = tfp.params->p[0];
    MP_SplineToLUT(tfp.y_start, tfp.y_end, MP_EffectTableA, g[0], g[2], g[4], g[6], g[8], g[10], g[1], g[3],
                   g[5], g[7], g[9], g[11]);
    const double power = g_sincity.power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float l = std::log(1.0f + static_cast<float>(i) / 65535.0f);
        MP_EffectTableB[i] = g_sincity.scale * static_cast<float>(std::pow(static_cast<double>(l), power));
    }
}

void MP_TaskBleachBypassFast(TaskFuncParams tfp)
{
    const MP_PixelFrame& f = g_bleach.frame;
    const Params* p = tfp.params;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * f.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * f.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const MP_RGBf c = {static_cast<float>(f.source[i]), static_cast<float>(f.source[i + 1]),
                           static_cast<float>(f.source[i + 2])};
        // Luminance weights summing above 1 would index past the tables.
        int index = static_cast<int>(p->lumr * c.r + p->lumg * c.g + p->lumb * c.b);
        index = index < 0 ? 0 : (index > 65535 ? 65535 : index);
        // Works in sample units, so full scale is 65535 and the luminance is already the table
        // index; the gain and the weight do not depend on the scale.
        const MP_RGBf e = Bleach(c, 65535.0f, index, p);
        // A desaturation outside 0..1 can lead outside the sample range.
        const auto store = [](float v)
        { return static_cast<std::uint16_t>(v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v)); };
        f.dest[i] = store(e.r);
        f.dest[i + 1] = store(e.g);
        f.dest[i + 2] = store(e.b);
    }
}

void MP_TaskBleachBypass(TaskFuncParams tfp)
{
    const Params* p = tfp.params;
    MP_FrameRowsGeneral(tfp, g_bleach.frame,
                        [&](MP_RGBf c, int, int)
                        {
                            const float l = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
                            // Here channels run over 0..1, so the luminance has to be scaled up to
                            // reach the same table entry as in the fast task.
                            return Bleach(c, 1.0f, Index16(l * 65535.0f), p);
                        });
}

void MP_TaskSinCity(TaskFuncParams tfp)
{
    SinCityRowsGeneral<false>(tfp);
}

void MP_TaskSinCityFast(TaskFuncParams tfp)
{
    SinCityRowsFast<false>(tfp);
}

void MP_TaskInvSinCity(TaskFuncParams tfp)
{
    SinCityRowsGeneral<true>(tfp);
}

void MP_TaskInvSinCityFast(TaskFuncParams tfp)
{
    SinCityRowsFast<true>(tfp);
}

int MP_calcPixelBleachBypass(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    // Strength 0 gives exponent 1 and a straight line, hence gain 1. Strength 1 gives exponent 2:
    // the points at 0.2 and 0.4 drop to 0.04 and 0.16, and their mirror images at 0.8 and 0.6 rise
    // to 0.96 and 0.84.
    const float e = params->p[0][0] + 1.0f;
    const float a = MP_Pow(0.2f, e), c = MP_Pow(0.4f, e);
    MP_PrepareGeometrySets(width, height, 4, params);
    const int layertype = static_cast<int>(params->p[3][0]);
    const float layeropa = static_cast<float>(params->p[3][1] * 0.01);
    g_bleach = {{width, height, source, destination, layertype, layeropa, 4},
                {0.0f, a, c, 1.0f - c, 1.0f - a, 1.0f},
                1.0f - params->p[1][0]};
    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunStripes(MP_TaskFillBleachBypassLUTs, tfp, 0, 65536);
    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    MP_RunBands(general ? MP_TaskBleachBypass : MP_TaskBleachBypassFast, tfp, height, 4);
    return MP_RunResult();
}

int MP_calcPixelSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return RunSinCity(width, height, source, destination, params, MP_TaskSinCity, MP_TaskSinCityFast);
}

int MP_calcPixelInvSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    return RunSinCity(width, height, source, destination, params, MP_TaskInvSinCity, MP_TaskInvSinCityFast);
}
