#pragma once

#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

// The frame shared by the local tone-mapping operators: a 16-bit luminance image, for every
// pixel an edge-preserving mean of the luminance around it and the mean absolute difference (the
// local contrast), the effect's formula, then a fixed chain of after-steps.

// The arguments of the running head for its tasks; one local tone-mapping run at a time.
struct TMTaskParams
{
    int width = 0;
    int height = 0;
    int kernelsize = 1;
    int loopstep = 1;
    float radialfactor = 1.0f;
    float strength = 0.0f;
    float microdetail = 0.0f;
    float detail = 0.0f;
    float licomp = 0.0f;
    float layeropa = 1.0f;
    int layertype = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* dest = nullptr;
    std::uint16_t* luminance = nullptr; // one sample per pixel
    std::uint16_t* prefilter = nullptr; // per-pixel channel weights adding up to 32767
    bool usePrefilter = false;
    bool panorama = false;
    const int* wrap = nullptr; // panorama: column of index x + width for x in -width..2 width - 1
};
extern TMTaskParams g_TMTaskParams;

// Tables over 65,536 entries (entry i for i / 65535), refilled by every run.
extern float MP_TMRangeLUT[65536];     // 1 / (i / 65535 + 0.001)
extern float MP_TMSqrtLUT[65536];      // sqrt(i / 65535)
extern float MP_TMIntensityLUT[65536]; // intensity curve of block 5, clamped to 0..1
// The running effect's own table (log-mean gains, signed powers, ...); holds what the last
// effect that filled it wrote.
extern float MP_TMEffectLUT[65536];

// The engine's 1/65535 for samples, luminances and table indices.
constexpr double MP_TM_INV65535 = 65537.0 / 4294967296.0;
inline float MP_TMUnit(int v)
{
    return static_cast<float>(v * MP_TM_INV65535);
}

// Fills `luminance` from the source: (wR R + wG G + wB B) >> 14 with 14-bit weights of the record,
// or with the pixel's pre-filter weights (>> 15) when the pre-filter is on.
void MP_TMLuminanceBuffer(int width, int height, const std::uint16_t* source, std::uint16_t* luminance,
                          const std::uint16_t* prefilter, const Params* params);
// Rows -K..K of the radial weight table; K and f are kept in g_TMTaskParams.
void MP_TMFillRadialWeights(int kernelsize, float radialfactor);
// Blends every channel towards the power table by how far lum0 lies in the compressed highlights.
MP_RGBf MP_TMToneCompressLUT(MP_RGBf c, float lum0, float licomp);
// Brightness damping followed by dark compression.
MP_RGBf MP_TMDampAndDarkCompress(MP_RGBf c0b, MP_RGBf ce, float lumr, float lumg, float lumb, float damp,
                                 float lum0);
// The six-point curve of block k (x at even, y at odd positions) over entries [start, end).
void MP_TMFillCurve(int start, int end, float* table, const Params* params, int k = 5);
// Range, square-root and intensity tables over entries [y_start, y_end).
void MP_TaskTMStandardLUT(TaskFuncParams tfp);

// Hands a sample to a visitor that takes (weight, l1, |l0 - l1|) or also the sample's pixel index.
template <class Visit> inline void MP_TMVisit(Visit& visit, float w, int l1, int d, std::size_t index)
{
    if constexpr (std::is_invocable_v<Visit&, float, int, int, std::size_t>)
        visit(w, l1, d, index);
    else
        visit(w, l1, d);
}

// The neighbourhood of pixel (x, y) on the step grid of the kernel shape `lx`: calls
// visit(weight, l1, |l0 - l1| [, pixel index]) for every sample, weight = radial weight x range
// weight.
template <class Visit> void MP_TMWalk(int x, int y, int l0, const Params* params, Visit&& visit)
{
    const TMTaskParams& t = g_TMTaskParams;
    const MP_KernelWalk walk{t.loopstep, t.kernelsize};
    int ky1, ky2;
    if (t.panorama)
    {
        ky1 = y - t.kernelsize < 0 ? -y : -t.kernelsize;
        ky2 = y + t.kernelsize >= t.height - 1 ? t.height - 1 - y : t.kernelsize;
    }
    else
        MP_KernelWalkRange(walk, t.kernelsize, y, t.height, &ky1, &ky2);
    for (int ky = ky1; ky <= ky2; ky += walk.step)
    {
        // The table holds columns -K..K only, and the wrap table one image width either side.
        int h = params->lx[ky + MP_MAX_KERNEL_HEIGHT];
        h = h < 0 ? 0 : (h > t.kernelsize ? t.kernelsize : h);
        const std::size_t first = static_cast<std::size_t>(y + ky) * t.width;
        const std::uint16_t* row = t.luminance + first;
        int kx1, kx2;
        if (t.panorama)
        {
            if (h > t.width) h = t.width;
            kx1 = -h;
            kx2 = h;
        }
        else
            MP_KernelWalkRange(walk, h, x, t.width, &kx1, &kx2);
        for (int kx = kx1; kx <= kx2; kx += walk.step)
        {
            const int col = t.panorama ? t.wrap[x + kx + t.width] : x + kx;
            const int l1 = row[col];
            int d = l0 - l1;
            d = d < 0 ? -d : d;
            if (d > 65535) d = 65535;
            MP_TMVisit(visit, MP_RadialWeight(ky, kx) * MP_TMRangeLUT[d], l1, d, first + col);
        }
    }
}

// The full 3 x 3 neighbourhood, centre included; border columns wrap in panorama mode and are
// clamped otherwise (also for an image one pixel wide).
template <class Visit> void MP_TMWalk3x3(int x, int y, int l0, Visit&& visit)
{
    const TMTaskParams& t = g_TMTaskParams;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < t.height ? y + 1 : t.height - 1};
    const int left = x > 0 ? x - 1 : (t.panorama ? t.width - 1 : 0);
    const int right = x + 1 < t.width ? x + 1 : (t.panorama ? 0 : t.width - 1);
    const int cols[3] = {left, x, right};
    const float direct = MP_RadialWeight(-1, 0), corner = MP_RadialWeight(-1, -1);
    for (int j = 0; j < 3; ++j)
    {
        const std::size_t first = static_cast<std::size_t>(rows[j]) * t.width;
        const std::uint16_t* row = t.luminance + first;
        for (int i = 0; i < 3; ++i)
        {
            if (i == 1 && j == 1)
            {
                MP_TMVisit(visit, MP_RadialWeight(0, 0) * MP_TMRangeLUT[0], l0, 0, first + x);
                continue;
            }
            const int l1 = row[cols[i]];
            const int d = l0 > l1 ? l0 - l1 : l1 - l0;
            MP_TMVisit(visit, (i == 1 || j == 1 ? direct : corner) * MP_TMRangeLUT[d], l1, d,
                       first + cols[i]);
        }
    }
}

// Weighted sums of the samples: the local mean (lumsum) and contrast (lumdist), both in 0..1.
struct MP_TMSums
{
    float w = 0.0f;
    float wl = 0.0f;
    float wd = 0.0f;
    void Add(float weight, int l1, int d)
    {
        w += weight;
        wl += weight * static_cast<float>(l1);
        wd += weight * static_cast<float>(d);
    }
    float Mean() const { return wl * (1.0f / w) * static_cast<float>(MP_TM_INV65535); }
    float Contrast() const { return wd * (1.0f / w) * static_cast<float>(MP_TM_INV65535); }
};

enum class MP_TMVariant
{
    General,
    Fast,
    Cross3x3,
};

// The general variant's last step for the pixels of a row task: the layer method and opacity of the
// run over a block of pixels at once (the method chosen once), then the mix towards the source by each
// pixel's local weight op (below 1 only) and the stored samples trunc(v * 65535).
class MP_TMGeneralBlock
{
public:
    MP_TMGeneralBlock();
    ~MP_TMGeneralBlock() { Flush(); }
    MP_TMGeneralBlock(const MP_TMGeneralBlock&) = delete;
    MP_TMGeneralBlock& operator=(const MP_TMGeneralBlock&) = delete;

    // Pixel `out` with source colour c0 and colour r; blended and stored when the block is full or flushed.
    void Add(std::uint16_t* out, MP_RGBf c0, MP_RGBf r, float op)
    {
        m_out[m_n] = out;
        m_op[m_n] = op;
        m_base.r[m_n] = c0.r, m_base.g[m_n] = c0.g, m_base.b[m_n] = c0.b;
        m_colour.r[m_n] = r.r, m_colour.g[m_n] = r.g, m_colour.b[m_n] = r.b;
        if (++m_n == MP_LAYER_BLOCK) Flush();
    }
    void Flush();

private:
    MP_LayerBlockFunc m_blend;
    float m_opacity;
    int m_n = 0;
    MP_LayerBlock m_base;
    MP_LayerBlock m_colour;
    float m_op[MP_LAYER_BLOCK];
    std::uint16_t* m_out[MP_LAYER_BLOCK];
};

// Steps after the effect formula: damping and dark compression, edge protection, the intensity
// curve (table index sIndex), then the variant's clamp, or for the general variant its layer blend
// through `general`; stores the samples (the general variant's when its block is blended).
void MP_TMFinishPixel(std::uint16_t* out, MP_RGBf c0, MP_RGBf c0b, MP_RGBf ce, float lum0, float lumdist,
                      int sIndex, float op, MP_TMVariant variant, const Params* params,
                      MP_TMGeneralBlock& general);

// Which of the head's buffers is the engine scratch block; the others come from the heap.
enum class MP_TMScratch
{
    Prefilter,
    Luminance,
    Result, // the effect reads neighbour colours: rows go to the scratch block, copied at the end
};

// What the heads differ in: their three row tasks, the strength derived from p[1][0], the
// radial factor (flat 1 / K^2 or Gaussian 65535 / (2 K^2)), the table tasks (run one after the
// other; the standard one when none is given) and the scratch block's use.
struct MP_TMEffect
{
    MP_TaskFunc general;
    MP_TaskFunc fast;
    MP_TaskFunc cross3x3;
    float (*strength)(float s);
    bool gaussian;
    MP_TaskFunc lut = nullptr;
    MP_TaskFunc lut2 = nullptr;
    MP_TMScratch scratch = MP_TMScratch::Prefilter;
};

// s' = s + 0.001, the strength of most local operators.
inline float MP_TMStrength(float s)
{
    return s + 0.001f;
}

// An operator with that strength whose luminance buffer is the scratch block.
inline MP_TMEffect MP_TMOperator(MP_TaskFunc general, MP_TaskFunc fast, MP_TaskFunc cross3x3, bool gaussian,
                                 MP_TaskFunc lut = nullptr)
{
    return {general, fast, cross3x3, MP_TMStrength, gaussian, lut, nullptr, MP_TMScratch::Luminance};
}

// Buffers a caller owns and lends to a run: the luminance image and the pre-filter weights.
struct MP_TMBuffers
{
    std::uint16_t* luminance = nullptr;
    std::uint16_t* prefilter = nullptr;
};

// The head steps of the frame: kernel radius and step, buffers, luminance, tables, variant
// choice and the row bands with progress. MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or
// MP_ABORTED. With `lent` buffers the run allocates nothing and reports no progress; a missing one
// gives MP_OUTOFMEMORY.
int MP_TMRunHead(const MP_TMEffect& effect, int width, int height, const std::uint16_t* source,
                 std::uint16_t* destination, int a, int b, Params* params,
                 const MP_TMBuffers* lent = nullptr);

// Row task of an effect formula F in one variant. F provides:
//   static constexpr bool kCentreFromColour: the general and fast variants take lum0 from the
//     pixel's colour instead of the luminance buffer;
//   struct Sums, constructed from the variant, with Add(weight, l1, d, l0, index), Mean() and
//     Contrast();
//   static MP_RGBf Effect(const Sums&, MP_RGBf c0b, float lum0, int l0, MP_TMVariant) -> ce;
//   static int CurveIndex(int l0, float lum0, MP_TMVariant) -> the intensity-table index.
template <class F, MP_TMVariant Variant> void MP_TMRowTask(TaskFuncParams tfp);

template <class F, MP_TMVariant Variant> void MP_TMRowTask(TaskFuncParams tfp)
{
    const TMTaskParams& t = g_TMTaskParams;
    const Params* params = tfp.params;
    const bool geometry = Variant == MP_TMVariant::General && params->geometry_needed != 0;
    const bool fromColour = F::kCentreFromColour && Variant != MP_TMVariant::Cross3x3;
    const float kw = 1.0f / 32767.0f;
    MP_TMGeneralBlock general; // blends what is left in it when the task ends
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < t.width; ++x)
        {
            const std::size_t p = static_cast<std::size_t>(y) * t.width + x;
            const std::size_t i = 3 * p;
            const MP_RGBf c0 = {MP_TMUnit(t.source[i]), MP_TMUnit(t.source[i + 1]),
                                MP_TMUnit(t.source[i + 2])};
            float op = 1.0f;
            if (geometry)
            {
                op = MP_GeometryOpacity(x, y, t.width, t.height, 7, params);
                if (op <= 0.0f)
                {
                    t.dest[i] = static_cast<std::uint16_t>(c0.r * 65535.0f);
                    t.dest[i + 1] = static_cast<std::uint16_t>(c0.g * 65535.0f);
                    t.dest[i + 2] = static_cast<std::uint16_t>(c0.b * 65535.0f);
                    continue;
                }
            }
            float lum0;
            int l0;
            if (fromColour)
            {
                if (t.usePrefilter)
                {
                    const std::uint16_t* q = t.prefilter + i;
                    lum0 = c0.r * (q[0] * kw) + c0.g * (q[1] * kw) + c0.b * (q[2] * kw);
                }
                else
                    lum0 = c0.r * params->lumr + c0.g * params->lumg + c0.b * params->lumb;
                l0 = static_cast<int>(lum0 * 65535.0f);
            }
            else
            {
                l0 = t.luminance[p];
                lum0 = MP_TMUnit(l0);
            }
            typename F::Sums sums(Variant);
            const auto add = [&sums, l0](float w, int l1, int d, std::size_t index)
            { sums.Add(w, l1, d, l0, index); };
            if constexpr (Variant == MP_TMVariant::Cross3x3)
                MP_TMWalk3x3(x, y, l0, add);
            else
                MP_TMWalk(x, y, l0, params, add);
            const float lumdist = sums.Contrast();
            const MP_RGBf c0b = MP_TMToneCompressLUT(c0, lum0, t.licomp);
            const MP_RGBf ce = F::Effect(sums, c0b, lum0, l0, Variant);
            MP_TMFinishPixel(t.dest + i, c0, c0b, ce, lum0, lumdist, F::CurveIndex(l0, lum0, Variant), op,
                             Variant, params, general);
        }
}
