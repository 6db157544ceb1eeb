/*
 * Two exposure changes built on a table phase followed by a row phase. The synthetic one tabulates
 * a gain over luminance and applies it to all three channels of a pixel, then shifts them by an
 * offset; the re-exposure tabulates finished samples, so its rows are plain lookups. In both, the
 * context constants must be set before the table task runs.
 */
#include "engine/colour/exposure.h"

#include "engine/colour/bwstretch.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Context constants of the synthetic exposure.
constexpr int kExponent = 0;
constexpr int kOffset = 1;

void TaskSynthExposeLUT(TaskFuncParams tfp)
{
    // One is taken off because the entry is a gain: a grey of level L times L^(e-1) gives L^e.
    // When brightening the power is negative and entry 0 is infinite.
    const double power = static_cast<double>(MP_ColourTaskContext(tfp).k[kExponent] - 1.0f);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_FloatLUT[i] = static_cast<float>(std::pow(i * static_cast<double>(MP_SAMPLE_UNIT), power));
}

// The gain of a pixel from its luminance, lifted by 0.001 so that black never reads entry 0.
float Gain(const Params* p, MP_RGBf s)
{
    const float l = p->lumr * s.r + p->lumg * s.g + p->lumb * s.b + 0.001f;
    const float scaled = l * 65535.0f;
    // The lift can carry a white pixel past the last entry, so the index is held inside the table.
    const int index = scaled > 0.0f ? (scaled < 65535.0f ? static_cast<int>(scaled) : 65535) : 0;
    return MP_FloatLUT[index];
}

template <bool Brighten> void TaskSynthExpose(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const float offset = c.k[kOffset];
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const MP_RGBf s = MP_LoadSamples(c.source + i);
        const float g = Gain(tfp.params, s);
        const float v[3] = {s.r, s.g, s.b};
        // One bound per direction is enough: brightening only adds to non-negative values, while
        // darkening has gains of at most 1 and can only fall below zero.
        for (int ch = 0; ch < 3; ++ch)
            c.dest[i + ch] = MP_UnitToSample(Brighten ? MP_MinF(1.0f, v[ch] * g + offset)
                                                      : MP_MaxF(0.0f, v[ch] * g - offset));
    }
}

void TaskReExposeLUT(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const float x = c.k[0];
    // Here the constant is the whole exponent, as the table holds output samples and not gains.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        c.table[i] = MP_UnitToSample(MP_Pow(static_cast<float>(i) * MP_SAMPLE_UNIT, x));
}

} // namespace

int MP_calcPixelSyntheticExposePicture(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, Params* params)
{
    const float v = params->p[0][0];
    const bool brighten = v > 0.5f;
    const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    MP_ColourRun run(width, height, source, destination, params, -1, -1);
    // At 0.75, d is 0.5, giving exponent 0.5 and offset 0.25; at 0.25 the exponent is 2 and the
    // offset 0.0625.
    run.context.k[kExponent] = brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
    run.context.k[kOffset] = (brighten ? 0.5f : 0.125f) * d;
    if (!run.Table(TaskSynthExposeLUT)) return MP_ABORTED;
    MP_TaskFunc rows = brighten ? TaskSynthExpose<true> : TaskSynthExpose<false>;
    return run.Rows(rows, rows, 0);
}

int MP_calcPixelReExposePicture(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    // Equal settings give 1 and change nothing. A higher b lowers the power and brightens;
    // settings up to 1 keep both bases at 0.5 or more, so the division stays finite.
    const float x = MP_Pow(1.0f - b + 0.5f, 1.3f) * (1.0f / MP_Pow(1.0f - a + 0.5f, 1.3f));
    auto* table = static_cast<std::uint16_t*>(std::malloc(65536 * sizeof(std::uint16_t)));
    if (!table) return MP_OUTOFMEMORY;
    MP_ColourRun run(width, height, source, destination, params, -1, -1);
    run.context.k[0] = x;
    run.context.table = table;
    // The rows are the same pure table lookup as the black and white points.
    const int result =
        run.Table(TaskReExposeLUT) ? run.Rows(MP_TaskApplyBWPointLUT, MP_TaskApplyBWPointLUT, 0) : MP_ABORTED;
    // Reached after an abort too, so the table is released on both paths.
    std::free(table);
    return result;
}
