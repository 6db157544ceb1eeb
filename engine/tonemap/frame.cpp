/*
 * Runs a local tone-mapping effect over a 16-bit RGB picture and supplies the steps its row tasks
 * share. MP_TMRunHead settles radius and buffers, fills luminance, weights and tables, then starts
 * one of the effect's three row tasks in bands. Those tasks get their arguments through the global
 * g_TMTaskParams and the tables, so both must be filled before a band starts, and two runs cannot
 * overlap. For a computed pixel the tone compression comes first, then the effect formula, then
 * MP_TMFinishPixel, which stores the samples or queues them in an MP_TMGeneralBlock for layer
 * blending.
 */
#include "engine/tonemap/frame.h"

#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cstring>
#include <new>
#include <vector>

TMTaskParams g_TMTaskParams;
float MP_TMRangeLUT[65536];
float MP_TMSqrtLUT[65536];
float MP_TMIntensityLUT[65536];
float MP_TMEffectLUT[65536];

namespace
{
// Arguments of the luminance task, handed over through g_lum because the task itself receives only
// a row range.
struct LuminanceBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* luminance;
    const std::uint16_t* prefilter;
    // Channel weights in 14-bit fixed point, 16384 standing for 1.0. They are 64-bit so the
    // products with 16-bit samples are summed without overflow.
    std::int64_t wr, wg, wb;
};
LuminanceBlock g_lum;

// Rows are independent: a stripe writes only the luminance of its own rows, so stripes need no
// locking.
void MP_TaskTMLuminance(TaskFuncParams tfp)
{
    const LuminanceBlock& b = g_lum;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Both conditions must hold; a caller that passes null gets the record's weights even
        // while the pre-filter flags are set.
        const bool weighted = b.prefilter && MP_UI_GetPreFilterFlags() > 0;
        const std::size_t first = static_cast<std::size_t>(y) * b.width;
        for (std::size_t p = first; p < first + b.width; ++p)
        {
            const std::uint16_t* s = b.source + 3 * p;
            std::int64_t l;
            if (weighted)
            {
                const std::uint16_t* q = b.prefilter + 3 * p;
                // The pixel's weights add up to 32767 while the shift divides by 32768, so white
                // comes out slightly low: 65535 * 32767 >> 15 = 65533.
                l = (static_cast<std::int64_t>(q[0]) * s[0] + static_cast<std::int64_t>(q[1]) * s[1] +
                     static_cast<std::int64_t>(q[2]) * s[2]) >>
                    15;
            }
            else
                l = (b.wr * s[0] + b.wg * s[1] + b.wb * s[2]) >> 14;
            // As long as the weights are not negative and sum to at most 1.0, the value already
            // fits 16 bits and the mask changes nothing.
            b.luminance[p] = static_cast<std::uint16_t>(l & 0xFFFF);
        }
    }
}
} // namespace

void MP_TMLuminanceBuffer(int width, int height, const std::uint16_t* source, std::uint16_t* luminance,
                          const std::uint16_t* prefilter, const Params* params)
{
    // The conversion truncates: a weight of 0.3 becomes 4915 (from 4915.2), so the three integers
    // may sum to a little less than 16384.
    g_lum = {width,
             source,
             luminance,
             prefilter,
             static_cast<std::int64_t>(params->lumr * 16384.0f),
             static_cast<std::int64_t>(params->lumg * 16384.0f),
             static_cast<std::int64_t>(params->lumb * 16384.0f)};
    TaskFuncParams tfp;
    MP_RunStripes(MP_TaskTMLuminance, tfp, 0, height);
}

void MP_TMFillRadialWeights(int kernelsize, float radialfactor)
{
    g_TMTaskParams.kernelsize = kernelsize;
    g_TMTaskParams.radialfactor = radialfactor;
    MP_FillRadialWeights(kernelsize, radialfactor);
}

// Compression starts at lum0 = 1 - v and reaches full strength at lum0 = 1. With licomp 0.5, v is
// 0.505 and the start 0.495; lum0 0.7475 then gives k = 0.5, an even mix of channel and power
// table.
MP_RGBf MP_TMToneCompressLUT(MP_RGBf c, float lum0, float licomp)
{
    const float v = 0.99f * licomp + 0.01f;
    const float k = (lum0 - (1.0f - v)) / v;
    // Pixels at or below the start pass unchanged; the negated test also sends a NaN k this way.
    if (!(k > 0.0f)) return c;
    const auto ch = [k](float x)
    { return k * MP_PowerLUT[static_cast<int>(x * 65535.0f) & 0xFFFF] + (1.0f - k) * x; };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

// Mixes base colour and effect with weights keep + take = 1. The effect's share falls with its own
// brightness (damp) and with the sixth power of lum0's distance from mid-grey: at 0.5 g is 0, at
// 0.25 it is 1/64, and at 0 or 1 it is 1, which leaves only the base colour.
MP_RGBf MP_TMDampAndDarkCompress(MP_RGBf c0b, MP_RGBf ce, float lumr, float lumg, float lumb, float damp,
                                 float lum0)
{
    const float f = MP_ClampF(ce.r * lumr + ce.g * lumg + ce.b * lumb, 0.0f, 1.0f);
    const float v = 1.0f - damp * f;
    const float d = MP_Fabs(0.5f - lum0) * 2.0f;
    const float d2 = d * d;
    const float g = d2 * d2 * d2;
    const float keep = g + (1.0f - g) * (1.0f - v);
    const float take = (1.0f - g) * v;
    return {c0b.r * keep + ce.r * take, c0b.g * keep + ce.g * take, c0b.b * keep + ce.b * take};
}

void MP_TaskTMStandardLUT(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float u = MP_TMUnit(i);
        // The 0.001 keeps entry 0 finite: equal luminances weigh 1000, the largest difference
        // about 0.999.
        MP_TMRangeLUT[i] = 1.0f / (u + 0.001f);
        MP_TMSqrtLUT[i] = MP_Sqrt(u);
    }
    MP_TMFillCurve(tfp.y_start, tfp.y_end, MP_TMIntensityLUT, tfp.params);
}

void MP_TMFillCurve(int start, int end, float* table, const Params* params, int k)
{
    const float* c = params->p[k];
    // The record stores x and y alternately, whereas the spline call takes the six x values first
    // and then the six y values.
    MP_SplineToLUT(start, end, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                   c[11]);
}

// Layer method and opacity are read from g_TMTaskParams here, so a block must be constructed after
// the head has published the run's values.
MP_TMGeneralBlock::MP_TMGeneralBlock()
    : m_blend(MP_LayerBlockFunction(g_TMTaskParams.layertype)), m_opacity(g_TMTaskParams.layeropa)
{
}

// The blend leaves its result in m_colour, while m_base still holds the source colour needed for
// the mix by local weight. The destructor also comes here with a partly filled or empty block.
void MP_TMGeneralBlock::Flush()
{
    m_blend(m_base, m_colour, m_n, m_opacity);
    for (int k = 0; k < m_n; ++k)
    {
        const MP_RGBf c0{m_base.r[k], m_base.g[k], m_base.b[k]};
        MP_RGBf r{m_colour.r[k], m_colour.g[k], m_colour.b[k]};
        if (m_op[k] < 1.0f) r = MP_LerpRGB(c0, r, m_op[k]);
        std::uint16_t* out = m_out[k];
        out[0] = static_cast<std::uint16_t>(r.r * 65535.0f);
        out[1] = static_cast<std::uint16_t>(r.g * 65535.0f);
        out[2] = static_cast<std::uint16_t>(r.b * 65535.0f);
    }
    m_n = 0;
}

void MP_TMFinishPixel(std::uint16_t* out, MP_RGBf c0, MP_RGBf c0b, MP_RGBf ce, float lum0, float lumdist,
                      int sIndex, float op, MP_TMVariant variant, const Params* params,
                      MP_TMGeneralBlock& general)
{
    const TMTaskParams& t = g_TMTaskParams;
    ce = MP_TMDampAndDarkCompress(c0b, ce, params->lumr, params->lumg, params->lumb, MP_TM_DAMPBRIGHTNESS,
                                  lum0);
    // A multiplier below 0.001 switches edge protection off. Otherwise local contrast times
    // strength picks e from the table: 1 keeps the effect, 0 returns to the tone-compressed
    // colour.
    if (params->tmedgeprotectmul >= 0.001f)
    {
        const float e = MP_EdgeProtectLUT[static_cast<int>(lumdist * t.strength * 65535.0f) & 0xFFFF];
        ce = {e * ce.r + (1.0f - e) * c0b.r, e * ce.g + (1.0f - e) * c0b.g, e * ce.b + (1.0f - e) * c0b.b};
    }
    const float v = MP_TMIntensityLUT[sIndex & 0xFFFF];
    // This variant mixes on the 0..65535 scale and clamps there; mixing in 0..1 like the others
    // could round to different samples.
    if (variant == MP_TMVariant::Cross3x3)
    {
        const float a = 65535.0f * v, b = 65535.0f - 65535.0f * v;
        const float o[3] = {a * ce.r + b * c0.r, a * ce.g + b * c0.g, a * ce.b + b * c0.b};
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<std::uint16_t>(MP_ClampF(o[c], 0.0f, 65535.0f));
        return;
    }
    MP_RGBf r = {v * ce.r + (1.0f - v) * c0.r, v * ce.g + (1.0f - v) * c0.g, v * ce.b + (1.0f - v) * c0.b};
    if (variant == MP_TMVariant::General)
    {
        // Nothing is written yet: out must stay valid until the block is flushed.
        general.Add(out, c0, r, op);
        return;
    }
    r = {MP_ClampF(r.r, 0.0f, 1.0f), MP_ClampF(r.g, 0.0f, 1.0f), MP_ClampF(r.b, 0.0f, 1.0f)};
    out[0] = static_cast<std::uint16_t>(r.r * 65535.0f);
    out[1] = static_cast<std::uint16_t>(r.g * 65535.0f);
    out[2] = static_cast<std::uint16_t>(r.b * 65535.0f);
}

int MP_TMRunHead(const MP_TMEffect& effect, int width, int height, const std::uint16_t* source,
                 std::uint16_t* destination, int a, int b, Params* params, const MP_TMBuffers* lent)
{
    if (width < 1 || height < 1) return MP_SUCCESS;
    // Kernel radius: the product in double precision, truncated once; at most the table's reach.
    const double r = params->p[0][0];
    int k0 = static_cast<int>(static_cast<double>(params->previewscalingfactor) * (r * MP_MAX_TM_KERNELSIZE) *
                              static_cast<double>(params->unit_kernel_multiplier));
    k0 = k0 < 0 ? 0 : (k0 > MP_MAX_TM_KERNELSIZE ? MP_MAX_TM_KERNELSIZE : k0);
    // The walk may differ from the requested radius and step, so everything below uses
    // walk.kernelsize rather than k0.
    const MP_KernelWalk walk = MP_PrepareKernelWalk(params->loopstep, k0, params);

    TMTaskParams t;
    t.width = width;
    t.height = height;
    t.kernelsize = walk.kernelsize;
    t.loopstep = walk.step;
    t.strength = effect.strength(params->p[1][0]);
    t.licomp = params->p[2][0];
    t.detail = params->p[3][0];
    t.microdetail = params->p[4][0];
    t.layertype = static_cast<int>(params->p[6][0]);
    // The record holds opacity in percent: 50 becomes 0.5.
    t.layeropa = static_cast<float>(params->p[6][1] * 0.01);
    t.source = source;
    t.dest = destination;
    t.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_PrepareGeometrySets(width, height, 7, params);

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::uint16_t* luminance = nullptr;
    std::uint16_t* prefilter = nullptr;
    std::uint16_t* result = nullptr;
    // Only heap allocations are noted here, so release() never frees the scratch block or lent
    // buffers.
    void* heap[2] = {nullptr, nullptr};
    if (lent)
    {
        luminance = lent->luminance;
        prefilter = lent->prefilter;
    }
    else
    {
        const auto scratch = [pixels](std::size_t perPixel) {
            return static_cast<std::uint16_t*>(
                MP_GetScratchBuffer(static_cast<std::uint64_t>(pixels) * perPixel));
        };
        const auto fromHeap = [pixels, &heap](int slot, std::size_t perPixel)
        { return static_cast<std::uint16_t*>(heap[slot] = std::malloc(pixels * perPixel)); };
        switch (effect.scratch)
        {
        case MP_TMScratch::Prefilter:
            luminance = fromHeap(0, 2);
            prefilter = scratch(6);
            break;
        case MP_TMScratch::Luminance:
            prefilter = fromHeap(0, 6);
            luminance = scratch(2);
            break;
        case MP_TMScratch::Result:
            luminance = fromHeap(0, 2);
            prefilter = fromHeap(1, 6);
            result = scratch(6);
            // Clearing luminance routes a failed scratch request into the shared out-of-memory
            // exit; heap[0] still holds the pointer, so it is freed.
            if (!result) luminance = nullptr;
            t.dest = result;
            break;
        }
    }
    const auto release = [&heap]()
    {
        std::free(heap[0]);
        std::free(heap[1]);
    };
    std::vector<int> wrap;
    try
    {
        if (t.panorama) wrap.resize(3 * static_cast<std::size_t>(width));
    }
    catch (const std::bad_alloc&)
    {
        // Reuses the same exit when the wrap table cannot be allocated.
        prefilter = nullptr;
    }
    if (!luminance || !prefilter)
    {
        release();
        return MP_OUTOFMEMORY;
    }
    for (std::size_t i = 0; i < wrap.size(); ++i)
        wrap[i] = static_cast<int>(i % width);
    // The table belongs to this call, so t.wrap may be used only while the head is running.
    t.wrap = wrap.data();
    t.luminance = luminance;
    t.prefilter = prefilter;
    t.usePrefilter = MP_UI_GetPreFilterFlags() > 0;
    // Must precede the luminance pass, which reads these weights.
    if (t.usePrefilter) MP_PreFilterSource(static_cast<float>(r), source, prefilter, width, height, a, b);
    g_TMTaskParams = t;

    MP_TMLuminanceBuffer(width, height, source, luminance, t.usePrefilter ? prefilter : nullptr, params);
    // The power and edge tables remember their inputs even when an abort kept them from being
    // built; an aborted run must not leave them claiming to be current.
    if (MP_UI_GetAbort())
    {
        release();
        return MP_ABORTED;
    }
    const float kk = static_cast<float>(t.kernelsize) * static_cast<float>(t.kernelsize);
    MP_TMFillRadialWeights(t.kernelsize, effect.gaussian ? 65535.0f / (2.0f * kk) : 1.0f / kk);
    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunStripes(effect.lut ? effect.lut : MP_TaskTMStandardLUT, tfp, 0, 65536);
    // Starts after the first table task, so it can build on what that one wrote.
    if (effect.lut2) MP_RunStripes(effect.lut2, tfp, 0, 65536);
    MP_BuildPowerLUT(t.licomp);
    MP_BuildEdgeProtectLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

    MP_TaskFunc task = effect.fast;
    // Layer blending takes precedence: even at kernel size 1 the general task runs when a blend is
    // needed.
    if (MP_NeedsEffectBlend(t.layertype, t.layeropa, params))
        task = effect.general;
    else if (t.kernelsize == 1)
        task = effect.cross3x3;
    MP_RunBands(task, tfp, height, lent ? 0 : 1);
    const int done = MP_RunResult();
    // Rows an abort kept from being computed must not reach the picture.
    if (result && done == MP_SUCCESS) std::memcpy(destination, result, pixels * 6);
    release();
    return done;
}
