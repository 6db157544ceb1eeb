/*
 * Recolours an image by looking up a pixel's luminance in gain tables and multiplying its channels
 * by what it finds there. The entry points turn curve points from the record into tables in a
 * scratch buffer, put the image, layer settings and tables into a shared block, and start band
 * tasks that only read that block. A fast task writes its result straight to the destination; a
 * general one goes through MP_FrameRowsGeneral when layer or local adjustments call for a blend.
 * The tables must be complete before the bands start, since the tasks use whatever the entries
 * hold.
 */
#include "engine/tonemap/colorgradation.h"

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/pixelframe.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curves.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kLevels = 65536;
constexpr float kUnit = 1.0f / 65535.0f;

// --- colour gradation ---------------------------------------------------------------------

struct GradationBlock
{
    MP_PixelFrame frame;
    const float* gain; // red, green, blue tables of kLevels each
};
// Filled by RunColorGradation before its bands start and read by all of them, so it must not
// change until MP_RunBands has returned.
GradationBlock g_colour;

void TaskColorGradationFast(TaskFuncParams tfp)
{
    const GradationBlock& b = g_colour;
    const Params* p = tfp.params;
    const float* gr = b.gain;
    const float* gg = b.gain + kLevels;
    const float* gb = b.gain + 2 * kLevels;
    // Widening before the product keeps large frames from overflowing int: 30000 x 30000 pixels
    // already make 2.7 billion samples.
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.frame.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.frame.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const float r = b.frame.source[i], g = b.frame.source[i + 1], bl = b.frame.source[i + 2];
        // The three tables share this one index, so a channel's gain depends on the whole pixel
        // and not on that channel alone. The mask keeps the index within the 65,536 entries.
        const int index = static_cast<int>(p->lumr * r + p->lumg * g + p->lumb * bl) & 0xFFFF;
        // Gains above 1 can push a sample past 16 bits, and converting such a float to uint16_t is
        // undefined. 50000 at gain 1.5 makes 75000 and is stored as 65535.
        const auto limit = [](float v) { return v < 65535.0f ? v : 65535.0f; };
        b.frame.dest[i] = static_cast<std::uint16_t>(limit(r * gr[index]));
        b.frame.dest[i + 1] = static_cast<std::uint16_t>(limit(g * gg[index]));
        b.frame.dest[i + 2] = static_cast<std::uint16_t>(limit(bl * gb[index]));
    }
}

void TaskColorGradationGeneral(TaskFuncParams tfp)
{
    const GradationBlock& b = g_colour;
    const Params* p = tfp.params;
    MP_FrameRowsGeneral(tfp, b.frame,
                        [&](MP_RGBf c, int, int)
                        {
                            const float l = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
                            const int index = static_cast<int>(l * 65535.0f) & 0xFFFF;
                            const auto limit = [](float v) { return v < 1.0f ? v : 1.0f; };
                            return MP_RGBf{limit(c.r * b.gain[index]), limit(c.g * b.gain[kLevels + index]),
                                           limit(c.b * b.gain[2 * kLevels + index])};
                        });
}

int RunColorGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      Params* params)
{
    const int layertype = static_cast<int>(params->p[3][0]);
    // Opacity is held in percent: 40 becomes 0.4.
    const float layeropa = static_cast<float>(params->p[3][1] * 0.01);
    auto* gain = static_cast<float*>(MP_GetScratchBuffer(3 * kLevels * sizeof(float)));
    if (!gain) return MP_OUTOFMEMORY;
    MP_PrepareGeometrySets(width, height, 4, params);

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = gain;
    // Here the task range counts table levels, not rows. A stripe fills the same slice of all
    // three tables, so separate stripes never write the same entry.
    MP_RunStripes(MP_TaskFillColorGradationLUTs, tfp, 0, kLevels);

    // The 4 is the block of the local adjustments and has to match the one given to
    // MP_PrepareGeometrySets.
    g_colour = {{width, height, source, destination, layertype, layeropa, 4}, gain};
    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    MP_RunBands(general ? TaskColorGradationGeneral : TaskColorGradationFast, tfp, height, 8);
    return MP_RunResult();
}

// --- luminance bands ----------------------------------------------------------------------

struct BandBlock
{
    MP_PixelFrame frame;
    const float* gain;
    const std::uint16_t* weights; // per-pixel weights (15-bit) or null: the record's weights
};
BandBlock g_bands;

float BandLuminance(const BandBlock& b, MP_RGBf c, std::size_t i, const Params* p)
{
    // `i` is the index of the pixel's red sample and addresses the weights too, because both
    // buffers hold three values per pixel. A weight of 32767 counts as 1, so 16384 is about 0.5.
    if (!b.weights) return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    const double k = 1.0 / 32767.0;
    return c.r * static_cast<float>(b.weights[i] * k) + c.g * static_cast<float>(b.weights[i + 1] * k) +
           c.b * static_cast<float>(b.weights[i + 2] * k);
}

void TaskAdjustLuminanceFast(TaskFuncParams tfp)
{
    const BandBlock& b = g_bands;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.frame.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.frame.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const MP_RGBf c = {b.frame.source[i] * kUnit, b.frame.source[i + 1] * kUnit,
                           b.frame.source[i + 2] * kUnit};
        // One gain for all three channels keeps their ratios until one clips: (0.2, 0.4, 0.6) at
        // gain 1.5 becomes (0.3, 0.6, 0.9).
        const float gain = b.gain[static_cast<int>(BandLuminance(b, c, i, tfp.params) * 65535.0f) & 0xFFFF];
        const auto out = [&](float v)
        {
            const float e = v * gain;
            return static_cast<std::uint16_t>((e < 1.0f ? e : 1.0f) * 65535.0f);
        };
        b.frame.dest[i] = out(c.r);
        b.frame.dest[i + 1] = out(c.g);
        b.frame.dest[i + 2] = out(c.b);
    }
}

void TaskAdjustLuminanceGeneral(TaskFuncParams tfp)
{
    const BandBlock& b = g_bands;
    MP_FrameRowsGeneral(tfp, b.frame,
                        [&](MP_RGBf c, int x, int y)
                        {
                            // The callback gets coordinates only, so the sample index that
                            // BandLuminance needs for the weights is rebuilt here.
                            const std::size_t i = (static_cast<std::size_t>(y) * b.frame.width + x) * 3;
                            const float l = BandLuminance(b, c, i, tfp.params);
                            const float gain = b.gain[static_cast<int>(l * 65535.0f) & 0xFFFF];
                            const auto limit = [](float v) { return v < 1.0f ? v : 1.0f; };
                            return MP_RGBf{limit(c.r * gain), limit(c.g * gain), limit(c.b * gain)};
                        });
}
} // namespace

void MP_TaskFillColorGradationLUTs(TaskFuncParams tfp)
{
    auto* tables = static_cast<float*>(tfp.task_data);
    for (int k = 0; k < 3; ++k)
    {
        const float* p = tfp.params->p[k];
        float* table = tables + k * kLevels;
        // The record stores the points as x, y pairs, while the spline takes the six x values
        // first and then the six y values.
        MP_SplineToLUT(tfp.y_start, tfp.y_end, table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5],
                       p[7], p[9], p[11]);
        for (int i = tfp.y_start; i < tfp.y_end; ++i)
        {
            // Dividing the curve by its input turns it into a gain: a height of 0.6 at input 0.5
            // gives 1.2. Level 0 would divide by zero, so its gain is 0 and a pixel whose
            // luminance truncates to 0 comes out black.
            const float reciprocal = i == 0 ? 0.0f : 1.0f / (static_cast<float>(i) * kUnit);
            table[i] = i == 0 ? 0.0f : table[i] * reciprocal;
        }
    }
}

int MP_calcPixelColorGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return RunColorGradation(width, height, source, destination, params);
}

int MP_calcPixelLogColorGradation(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, Params* params)
{
    // Squaring in the caller's record would make the next run with it differ.
    auto copy = std::make_unique<Params>(*params);
    // Both x and y of a point are squared, so 0.5 becomes 0.25 while 0 and 1 stay put. The layer
    // and local blocks are not touched.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 12; ++i)
            copy->p[k][i] *= copy->p[k][i];
    return RunColorGradation(width, height, source, destination, copy.get());
}

int MP_calcPixelAdjustLuminance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int a, int b, Params* params)
{
    const float xs[10] = {0.0f,       0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f,
                          0.5555556f, 0.6666667f,  0.7777778f,  0.8888889f,  1.0f};
    float ys[10] = {0.0f};
    // Only the inner heights come from the record; the ends are pinned. Heights of k / 9 lie on
    // the diagonal and leave the image practically unchanged.
    for (int k = 1; k <= 8; ++k)
        ys[k] = params->p[k - 1][0];
    ys[9] = 1.0f;
    const int layertype = static_cast<int>(params->p[8][0]);
    const float layeropa = static_cast<float>(params->p[8][1] * 0.01);

    auto* gain = static_cast<float*>(MP_GetScratchBuffer(kLevels * sizeof(float)));
    MP_WorkImage weights(width, height);
    if (!gain || !weights.image) return MP_OUTOFMEMORY;
    const bool prefilter = MP_UI_GetPreFilterFlags() > 0;
    // Without pre-filter flags the weight image stays unused and the block gets null, which sends
    // BandLuminance to the record's weights.
    if (prefilter) MP_PreFilterSource(0.25f, source, weights.image, width, height, a, b);
    MP_PrepareGeometrySets(width, height, 9, params);

    MP_CubicSpline(0.0f, 1.0f, kLevels - 1, gain, 10, xs, ys);
    // The spline heights are turned into gains in place: band 3 raised to 0.5 at input 1/3 gives
    // 1.5. Level 0 is set apart to avoid the division by zero.
    gain[0] = 0.0f;
    for (int i = 1; i < kLevels; ++i)
        gain[i] = gain[i] / (static_cast<float>(i) * kUnit);

    // The block only borrows these buffers. `weights` is local to this call, so its pointer has no
    // use after the bands have finished.
    g_bands = {{width, height, source, destination, layertype, layeropa, 9},
               gain,
               prefilter ? weights.image : nullptr};
    TaskFuncParams tfp;
    tfp.params = params;
    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    MP_RunBands(general ? TaskAdjustLuminanceGeneral : TaskAdjustLuminanceFast, tfp, height, 8);
    return MP_RunResult();
}
