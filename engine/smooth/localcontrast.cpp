#include "engine/smooth/localcontrast.h"

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_minmax.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/grey16.h"
#include "engine/masks/detailmap.h"
#include "engine/smooth/soft.h"
#include "engine/tonemap/blend.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__x86_64__)
#include "engine/colour/frame_avx2.h"
#define VELORIN_LOCALCONTRAST_AVX2 1
#else
#define VELORIN_LOCALCONTRAST_AVX2 0
#endif

namespace
{
constexpr int kMaxRadius = 500; // the row tables end at offset 500
constexpr double kUnit = 0.000015259022;
// The pre-filter bits that write channel weights; without one the weight image stays unwritten.
constexpr int kPreFilterPowerBits = 0xf00;

// What the row tasks read besides the frame's context.
struct LocalContrastContext : MP_TaskContext
{
    const std::uint16_t* mask = nullptr;
    int loopstep = 1;
    int reach = 0; // the largest row half-width used
    float strength = 0.0f;
};

inline const LocalContrastContext& Context(const TaskFuncParams& tfp)
{
    return static_cast<const LocalContrastContext&>(MP_HeadContext(tfp));
}

// Sums of the neighbourhood of (x, y): Σw and ΣL w with w the radial times the range weight.
// `Edge` columns may reach past the picture: they are raised by whole steps into it and cut at
// its right end, or wrap in panorama mode; rows never wrap.
template <bool Edge>
inline void Sums(const LocalContrastContext& c, const Params* p, int x, int y, bool wrap, float& sw,
                 float& sl)
{
    const int w = c.width, h = c.height, r = c.radius, step = c.loopstep;
    const std::uint16_t* plane = c.luminance;
    const int l0 = plane[static_cast<std::size_t>(y) * w + x];
    const float* range = MP_RangeWeightLUT + (65535 - l0); // range[Ln] is the weight of Ln - L0
    int dy = -r;
    if (wrap)
        dy = y - r < 0 ? -y : -r;
    else if (y + dy < 0)
        dy += (-(y + dy) + step - 1) / step * step;
    const int lastRow = y + r >= h - 1 ? h - 1 - y : r;
    float sumW = 0.0f, sumL = 0.0f;
    for (; dy <= lastRow; dy += step)
    {
        int hw = p->lx[MP_MAX_KERNEL_HEIGHT + dy];
        hw = hw < 0 ? 0 : (hw > kMaxRadius ? kMaxRadius : hw);
        const std::uint16_t* row = plane + static_cast<std::size_t>(y + dy) * w;
        const float* radial = &MP_RadialWeightTable[(dy + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                                    MP_RADIAL_WEIGHT_RADIUS];
        auto add = [&](int dx, int col)
        {
            const int ln = row[col];
            const float weight = radial[dx] * range[ln];
            sumW += weight;
            sumL += static_cast<float>(ln) * weight;
        };
        if (!Edge)
        {
            for (int dx = -hw; dx <= hw; dx += step)
                add(dx, x + dx);
        }
        else if (wrap)
        {
            for (int dx = -hw; dx <= hw; dx += step)
            {
                int col = (x + dx) % w;
                add(dx, col < 0 ? col + w : col);
            }
        }
        else
        {
            int dx = -hw;
            if (x + dx < 0) dx += (-(x + dx) + step - 1) / step * step;
            const int last = x + hw >= w - 1 ? w - 1 - x : hw;
            for (; dx <= last; dx += step)
                add(dx, x + dx);
        }
    }
    sw = sumW;
    sl = sumL;
}

// The fast pixel from its sums.
inline void FastFromSums(const LocalContrastContext& c, std::size_t i, float sw, float sl)
{
    const std::uint16_t* in = c.source + 3 * i;
    std::uint16_t* out = c.work + 3 * i;
    const int m = c.mask[i];
    const int l0 = c.luminance[i];
    const float lc = static_cast<float>(l0);
    const float mean = sl / sw;
    // A neighbourhood without weight gives 0 / 0: no difference, rather than a NaN cast to int.
    const float d = std::isnan(mean) ? 0.0f : lc - mean;
    const int level = static_cast<int>(d);
    const float f = MP_ContrastShapeLUT[(level < 0 ? -level : level) & 0xffff] * c.amount[0];
    const float l1 = mean <= lc ? lc + f : lc - f;
    const float ratio = static_cast<float>(l1 / (l0 + 65.536));
    const float v = static_cast<float>(MP_CurveLUT[l0] * m * kUnit);
    float a = v * ratio + (1.0f - v);
    if (a < 0.0f) a = 0.0f;
    // Clipped after the mix: a channel the ratio pushes past full scale is mixed unclipped. (A
    // degenerate curve from a record can give NaN: it stores 0.)
    for (int k = 0; k < 3; ++k)
        out[k] = MP_ClampToSample(static_cast<float>(in[k]) * a);
}

inline bool Masked(const LocalContrastContext& c, std::size_t i)
{
    if (c.mask[i] > 255) return false;
    const std::uint16_t* in = c.source + 3 * i;
    std::uint16_t* out = c.work + 3 * i;
    out[0] = in[0], out[1] = in[1], out[2] = in[2];
    return true;
}

template <bool Edge>
inline void FastPixel(const LocalContrastContext& c, const Params* p, int x, int y, bool wrap)
{
    const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
    if (Masked(c, i)) return;
    float sw, sl;
    Sums<Edge>(c, p, x, y, wrap, sw, sl);
    FastFromSums(c, i, sw, sl);
}

#if VELORIN_LOCALCONTRAST_AVX2
// The sums of the eight pixels x .. x + 7 of row y at once, lane by lane in the order of Sums<Edge>
// (without the panorama wrap) and with its operations, so that each lane holds its sums bit for
// bit. Edge: a lane whose column lies outside the picture adds a weight of 0, which leaves its
// non-negative sums as they are.
template <bool Edge>
__attribute__((target("avx2"))) void SumsEight(const LocalContrastContext& c, const Params* p, int x, int y,
                                               float* sw, float* sl)
{
    const int w = c.width, h = c.height, r = c.radius, step = c.loopstep;
    const std::uint16_t* plane = c.luminance;
    const std::uint16_t* centre = plane + static_cast<std::size_t>(y) * w + x;
    // range[Ln] of lane i is the weight of Ln - L0(i).
    const float* range[8];
    for (int i = 0; i < 8; ++i)
        range[i] = MP_RangeWeightLUT + (65535 - centre[i]);
    int dy = -r;
    if (y + dy < 0) dy += (-(y + dy) + step - 1) / step * step;
    const int lastRow = y + r >= h - 1 ? h - 1 - y : r;
    __m256 sumW = _mm256_setzero_ps(), sumL = sumW;
    for (; dy <= lastRow; dy += step)
    {
        int hw = p->lx[MP_MAX_KERNEL_HEIGHT + dy];
        hw = hw < 0 ? 0 : (hw > kMaxRadius ? kMaxRadius : hw);
        const std::uint16_t* row = plane + static_cast<std::size_t>(y + dy) * w;
        const float* radial = &MP_RadialWeightTable[(dy + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                                    MP_RADIAL_WEIGHT_RADIUS];
        int dx = -hw, last = hw;
        if constexpr (Edge)
        {
            // The steps any lane takes: from the first in the picture for the last lane to the last
            // in it for the first lane.
            if (x + 7 + dx < 0) dx += (-(x + 7 + dx) + step - 1) / step * step;
            last = x + hw >= w - 1 ? w - 1 - x : hw;
        }
        for (; dx <= last; dx += step)
        {
            __m256 weights, lv;
            if constexpr (Edge)
            {
                alignas(32) float wl[8], ll[8];
                for (int i = 0; i < 8; ++i)
                {
                    const int col = x + i + dx;
                    const bool inside = col >= 0 && col < w;
                    const int v = inside ? row[col] : 0;
                    wl[i] = inside ? range[i][v] : 0.0f;
                    ll[i] = static_cast<float>(v);
                }
                weights = _mm256_load_ps(wl);
                lv = _mm256_load_ps(ll);
            }
            else
            {
                const std::uint16_t* ln = row + x + dx;
                // Scalar loads: a gather is slower here.
                weights = _mm256_setr_ps(range[0][ln[0]], range[1][ln[1]], range[2][ln[2]], range[3][ln[3]],
                                         range[4][ln[4]], range[5][ln[5]], range[6][ln[6]], range[7][ln[7]]);
                lv = _mm256_cvtepi32_ps(
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ln))));
            }
            const __m256 weight = _mm256_mul_ps(_mm256_set1_ps(radial[dx]), weights);
            sumW = _mm256_add_ps(sumW, weight);
            sumL = _mm256_add_ps(sumL, _mm256_mul_ps(lv, weight));
        }
    }
    _mm256_storeu_ps(sw, sumW);
    _mm256_storeu_ps(sl, sumL);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// FastFromSums' factor a of the eight pixels i .. i + 7 at once, lane by lane with its operations
// in its order, so that each lane's factor is FastFromSums' bit for bit.
__attribute__((target("avx2"))) void FactorsEight(const LocalContrastContext& c, std::size_t i,
                                                  const float* sw, const float* sl, float* factors)
{
    const __m256i l0 =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c.luminance + i)));
    const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c.mask + i)));
    const __m256 lc = _mm256_cvtepi32_ps(l0);
    const __m256 mean = _mm256_div_ps(_mm256_loadu_ps(sl), _mm256_loadu_ps(sw));
    const __m256 d = _mm256_sub_ps(lc, mean);
    alignas(32) std::int32_t level[8], lum[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(level),
                       _mm256_and_si256(_mm256_abs_epi32(_mm256_cvttps_epi32(d)), _mm256_set1_epi32(0xffff)));
    _mm256_store_si256(reinterpret_cast<__m256i*>(lum), l0);
    const float* shape = MP_ContrastShapeLUT;
    const float* curve = MP_CurveLUT;
    const __m256 f =
        _mm256_mul_ps(_mm256_setr_ps(shape[level[0]], shape[level[1]], shape[level[2]], shape[level[3]],
                                     shape[level[4]], shape[level[5]], shape[level[6]], shape[level[7]]),
                      _mm256_set1_ps(c.amount[0]));
    const __m256 l1 =
        _mm256_blendv_ps(_mm256_sub_ps(lc, f), _mm256_add_ps(lc, f), _mm256_cmp_ps(mean, lc, _CMP_LE_OQ));
    // In double, as the scalar expression promotes: l1 / (l0 + 65.536) and curve x m x kUnit.
    const __m256d bias = _mm256_set1_pd(65.536), unit = _mm256_set1_pd(kUnit);
    const __m128 ratioLo =
        _mm256_cvtpd_ps(_mm256_div_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(l1)),
                                      _mm256_add_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(l0)), bias)));
    const __m128 ratioHi = _mm256_cvtpd_ps(
        _mm256_div_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(l1, 1)),
                      _mm256_add_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(l0, 1)), bias)));
    const __m256 ratio = _mm256_set_m128(ratioHi, ratioLo);
    const __m256 cm =
        _mm256_mul_ps(_mm256_setr_ps(curve[lum[0]], curve[lum[1]], curve[lum[2]], curve[lum[3]],
                                     curve[lum[4]], curve[lum[5]], curve[lum[6]], curve[lum[7]]),
                      _mm256_cvtepi32_ps(m));
    const __m128 vLo = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(cm)), unit));
    const __m128 vHi = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(cm, 1)), unit));
    const __m256 v = _mm256_set_m128(vHi, vLo);
    const __m256 a = _mm256_add_ps(_mm256_mul_ps(v, ratio), _mm256_sub_ps(_mm256_set1_ps(1.0f), v));
    const __m256 zero = _mm256_setzero_ps();
    _mm256_storeu_ps(factors, _mm256_blendv_ps(a, zero, _mm256_cmp_ps(a, zero, _CMP_LT_OQ)));
}

// The samples of the eight pixels i .. i + 7 times their factors, clipped after the mix as
// FastFromSums clips; a masked pixel keeps its source.
MP_AVX2_TARGET void ScaledEight(const LocalContrastContext& c, std::size_t i, const float* factors)
{
    const __m256 a = _mm256_loadu_ps(factors);
    const __m256 computed = _mm256_castsi256_ps(_mm256_cmpgt_epi32(
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c.mask + i))),
        _mm256_set1_epi32(255)));
    for (int part = 0; part < 3; ++part)
    {
        const std::uint16_t* in = c.source + 3 * i + 8 * part;
        const __m256i samples = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
        const __m256i scaled = MP_ClampToSamplesEight(
            _mm256_mul_ps(_mm256_cvtepi32_ps(samples), MP_PixelValuesToSamples(a, part)));
        MP_PackSamplesEight(c.work + 3 * i + 8 * part,
                            _mm256_blendv_epi8(samples, scaled,
                                               _mm256_castps_si256(MP_PixelValuesToSamples(computed, part))));
    }
}

// The fast pixels x .. x + 7 of row y, all in one of the column zones.
template <bool Edge> void EightPixels(const LocalContrastContext& c, const Params* p, int x, int y)
{
    const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
    bool any = false;
    for (int k = 0; k < 8; ++k)
        any = !Masked(c, i + k) || any;
    if (!any) return;
    float sw[8], sl[8], a[8];
    SumsEight<Edge>(c, p, x, y, sw, sl);
    FactorsEight(c, i, sw, sl, a);
    ScaledEight(c, i, a);
}

// The fast rows in strips of columns, each over all the task's rows (the window's rows of a strip
// stay in the cache from one row to the next), eight pixels of a column zone at a time.
void FastRowsEight(const TaskFuncParams& tfp)
{
    const LocalContrastContext& c = Context(tfp);
    const Params* p = tfp.params;
    const int w = c.width;
    const int z1 = c.reach < w ? c.reach : w;
    const int z2 = w - c.reach - 1 > z1 ? w - c.reach - 1 : z1;
    constexpr int kStrip = 128;
    for (int first = 0; first < w; first += kStrip)
    {
        const int last = first + kStrip < w ? first + kStrip : w;
        const int begin = z1 < first ? first : (z1 > last ? last : z1);
        const int end = z2 < begin ? begin : (z2 > last ? last : z2);
        for (int y = tfp.y_start; y < tfp.y_end; ++y)
        {
            int x = first;
            for (; x + 8 <= begin; x += 8)
                EightPixels<true>(c, p, x, y);
            for (; x < begin; ++x)
                FastPixel<true>(c, p, x, y, false);
            for (; x + 8 <= end; x += 8)
                EightPixels<false>(c, p, x, y);
            for (; x < end; ++x)
                FastPixel<false>(c, p, x, y, false);
            for (; x + 8 <= last; x += 8)
                EightPixels<true>(c, p, x, y);
            for (; x < last; ++x)
                FastPixel<true>(c, p, x, y, false);
        }
    }
}
#endif

template <bool Edge>
inline void GenericPixel(const LocalContrastContext& c, const Params* p, int x, int y, bool wrap, int block)
{
    const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
    const MP_RGBf c0 = MP_LoadSamples(c.source + 3 * i);
    std::uint16_t* out = c.work + 3 * i;
    float g = 1.0f;
    if (p->geometry_needed != 0)
    {
        g = MP_GeometryOpacity(x, y, c.width, c.height, block, p);
        if (g <= 0.0f)
        {
            MP_StoreSamples(out, c0);
            return;
        }
    }
    MP_RGBf e = c0;
    const int m = c.mask[i];
    if (m > 255)
    {
        float sw, sl;
        Sums<Edge>(c, p, x, y, wrap, sw, sl);
        const int lc = c.luminance[i];
        const float l0 = static_cast<float>(lc * kUnit);
        const float inv = 1.0f / sw;
        const float mean = static_cast<float>(sl * kUnit * inv);
        // A neighbourhood without weight gives 0 / 0: no difference, rather than a NaN cast to int.
        const float d = std::isnan(mean) ? 0.0f : l0 - mean;
        const float f = MP_ContrastShapeLUT[static_cast<int>(std::fabs(d) * 65535.0f) & 0xffff];
        const float s = c.strength;
        const float l1 = d >= 0.0f ? l0 + s * f : l0 - s * f;
        const float ratio = static_cast<float>(l1 / (l0 + 0.001));
        const float v = static_cast<float>(MP_CurveLUT[lc] * m * kUnit);
        auto channel = [&](float c0c)
        {
            float ec = c0c * ratio;
            ec = ec < 0.0f ? 0.0f : (ec > 1.0f ? 1.0f : ec);
            return ec * v + c0c * (1.0f - v);
        };
        e = {channel(c0.r), channel(c0.g), channel(c0.b)};
    }
    MP_StoreSamples(out, MP_BlendWithWeight(c0, e, g, c.layerMethod, c.opacity));
}

// Each row in three column zones: only the outer ones can reach past the picture's edges.
template <class Pixel> void Rows(const TaskFuncParams& tfp, Pixel pixel)
{
    const LocalContrastContext& c = Context(tfp);
    const int w = c.width;
    const int z1 = c.reach < w ? c.reach : w;
    const int z2 = w - c.reach - 1 > z1 ? w - c.reach - 1 : z1;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        for (int x = 0; x < z1; ++x)
            pixel(std::true_type{}, x, y, wrap);
        for (int x = z1; x < z2; ++x)
            pixel(std::false_type{}, x, y, wrap);
        for (int x = z2; x < w; ++x)
            pixel(std::true_type{}, x, y, wrap);
    }
}

void GenericRows(TaskFuncParams tfp, int block)
{
    const LocalContrastContext& c = Context(tfp);
    Rows(tfp, [&](auto edge, int x, int y, bool wrap)
         { GenericPixel<decltype(edge)::value>(c, tfp.params, x, y, wrap, block); });
}

// The shaping power in extended precision, as the device's per-pixel power is sampled. It depends
// on nothing else, and the power in long double is slow: the table phases compute it slice by
// slice until one has filled it whole, the later ones copy it.
float g_ContrastShapes[65536];
std::atomic<bool> g_ContrastShapesKept{false};
std::atomic<int> g_ContrastShapesFilled{0};

void FillTables(const TaskFuncParams& tfp, int curveBlock)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_CurveLUT, tfp.params->p[curveBlock]);
    float* range = MP_RangeWeightLUT + 65535;
    const bool kept = g_ContrastShapesKept.load(std::memory_order_acquire);
    int filled = 0;
    for (int i = tfp.y_start; i < tfp.y_end && i < 65536; ++i)
    {
        if (!kept)
        {
            const long double q = static_cast<long double>(i) * 0.000015259022L;
            g_ContrastShapes[i] = static_cast<float>(std::pow(q, 1.0L + 4.0L * q));
            ++filled;
        }
        MP_ContrastShapeLUT[i] = g_ContrastShapes[i];
        range[i] = range[-i] = static_cast<float>(1.0 / (i * kUnit + 0.01));
    }
    g_ContrastShapesFilled += filled;
}

// The table phase of a head, which keeps the shaping powers once a phase has filled them whole.
bool RunTables(MP_TaskFunc table, const TaskFuncParams& tfp)
{
    const bool kept = g_ContrastShapesKept.load(std::memory_order_acquire);
    if (!kept) g_ContrastShapesFilled = 0;
    if (!MP_RunTablePhase(table, tfp)) return false;
    if (!kept && g_ContrastShapesFilled == 65536) g_ContrastShapesKept.store(true, std::memory_order_release);
    return true;
}

// What differs between the heads and the buffer-borrowing entry.
struct Setup
{
    bool masked = false;
    bool reports = true;
    MP_TaskFunc table = nullptr;
    MP_TaskFunc generic = nullptr;
    int geometryBlock = 4;
    int layerBlock = 3;
    float maskBlur = 0.0f;
    MP_DetailMaskSliders mask; // masked head only
};

struct Buffers
{
    std::uint16_t* mask = nullptr;
    std::uint16_t* weights = nullptr;
    std::uint16_t* denoised = nullptr;
    bool freeDenoised = false; // released as soon as its luminance is taken
    // The head's own mask is allocated only once the de-noised copy is gone: the two are never
    // needed at the same time, and nothing is written to the destination before it.
    bool allocateMask = false;
    bool maskInPicture = false; // the last third of the destination holds it; not freed
};

// The de-noised copy's record: strength 0.5, a flat curve at 1, plain layer, no local adjustments.
void DeNoiseRecord(Params* copy)
{
    copy->p[0][0] = 0.5f;
    for (int i = 0; i < 6; ++i)
    {
        copy->p[1][2 * i] = 0.2f * static_cast<float>(i);
        copy->p[1][2 * i + 1] = 1.0f;
    }
    copy->p[2][0] = 0.0f;
    copy->p[2][1] = 100.0f;
    std::memset(copy->p[3], 0, sizeof(copy->p[3]));
}

// Stages after the buffers: de-noise pass, weights, tables, luminance, detail mask, radial
// table, rows and (masked head) the display of the mask.
int Run(const Setup& setup, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
        int sourcePixelBytes, int pixelBytes, Params* params, Buffers& buffers)
{
    // In place with a mirror of the picture (the first operator of a masked look part), the input
    // is read from the mirror and the head's own mask takes the last third of the picture's memory,
    // which the rows overwrite only behind the pixels that read it. The masked head reads its mask
    // again after the rows, so it keeps a block of its own.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::uint16_t* mirror = buffers.allocateMask && !setup.masked && source == destination && pixels > 0
                                      ? MP_PictureMirror(destination, width, height)
                                      : nullptr;
    if (mirror) source = mirror;
    // Once the mask is in the picture, a run that does not finish puts the picture back.
    struct RestorePicture
    {
        std::uint16_t* picture;
        const std::uint16_t* mirror;
        std::size_t bytes;
        bool armed = false;
        // On the calling thread: with the abort switch on, tasks would not start.
        ~RestorePicture()
        {
            if (armed) std::memcpy(picture, mirror, bytes);
        }
    } restorePicture{destination, mirror, pixels * 6};
    const MP_LocalContrastRadius radius = MP_LocalContrastRadiusOf(params);
    LocalContrastContext c;
    MP_BeginHead(c, width, height, source, params, setup.layerBlock, setup.geometryBlock);
    c.radius = radius.r;
    c.loopstep = radius.loopstep;
    c.strength = MP_LocalContrastStrength(params->p[1][0]);
    c.amount[0] = c.strength * 65535.0f;
    c.work = destination;
    const float k = static_cast<float>(65535.0f / (static_cast<float>(radius.r) * (radius.r * 2.0f)));

    std::unique_ptr<Params> copy(new (std::nothrow) Params(*params));
    if (!copy) return MP_OUTOFMEMORY;
    DeNoiseRecord(copy.get());
    // The de-noise pass reports in the first tenth of the range (none for the buffer entry). The
    // span is put back as it was: dividing and multiplying again would let it drift.
    const int step = g_OperationProgressStep;
    const float span = g_OperationProgressSpan;
    if (setup.reports)
        g_OperationProgressSpan = span / 10.0f;
    else
        g_OperationProgressStep = -1;
    struct RestoreStep
    {
        int step;
        ~RestoreStep() { g_OperationProgressStep = step; }
    } restore{step};
    // Without a de-noised copy only its luminances are needed: the de-noise pass writes them into
    // the plane itself, so the copy never exists. With one the plane comes after the pass, when its
    // scratch block is gone.
    using Plane = std::unique_ptr<std::uint16_t, decltype(&std::free)>;
    const auto allocatePlane = [&]
    { return Plane(static_cast<std::uint16_t*>(MP_AllocLarge(pixels * 2)), &std::free); };
    Plane plane(nullptr, &std::free);
    int denoised = MP_OUTOFMEMORY;
    if (buffers.denoised)
        denoised = MP_calcPixelDeNoiseMinMax(width, height, source, buffers.denoised, sourcePixelBytes,
                                             pixelBytes, copy.get());
    else if ((plane = allocatePlane()))
    {
        // With a mirror the picture's memory is free until the rows: the pass's plane goes there.
        restorePicture.armed = mirror != nullptr;
        denoised = MP_DeNoiseMinMaxLuminance(width, height, source, plane.get(), copy.get(), params,
                                             mirror ? destination : nullptr);
    }
    g_OperationProgressSpan = span;
    if (denoised != MP_SUCCESS) return denoised;
    MP_FreeScratchBuffer();

    if (!plane) plane = allocatePlane();
    if (!plane) return MP_OUTOFMEMORY;
    c.luminance = plane.get();

    const int flags = MP_UI_GetPreFilterFlags();
    if (buffers.weights && flags > 0)
        MP_PreFilterSource(params->p[0][0], buffers.denoised, buffers.weights, width, height,
                           sourcePixelBytes, pixelBytes);
    // Flags without a power bit leave the weight image unwritten: the record's weights serve then.
    c.weights = buffers.weights && flags > 0 && (flags & kPreFilterPowerBits) ? buffers.weights : nullptr;

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    if (!RunTables(setup.table, tfp)) return MP_ABORTED;
    if (buffers.denoised)
    {
        c.source = buffers.denoised;
        if (!MP_RunSinglePass(MP_TaskAdaptiveLuminance16_LocalContrast, tfp, height)) return MP_ABORTED;
        c.source = source;
    }
    if (buffers.freeDenoised)
    {
        std::free(buffers.denoised);
        buffers.denoised = nullptr;
    }
    if (setup.reports) MP_ReportOperationProgress(0.2f);
    if (buffers.allocateMask && mirror)
    {
        buffers.mask = destination + 2 * pixels;
        buffers.maskInPicture = true;
        restorePicture.armed = true;
    }
    else if (buffers.allocateMask)
    {
        buffers.mask = static_cast<std::uint16_t*>(MP_AllocLarge(pixels * 2));
        if (!buffers.mask) return MP_OUTOFMEMORY;
    }
    c.mask = buffers.mask;

    const int tasks = MP_UI_GetThreadCount();
    if (setup.masked)
        MP_ShapeDetailMask(setup.mask.detailPower, setup.mask.brightness, 1.0f, setup.maskBlur,
                           setup.mask.invert, tasks, width, height, plane.get(), buffers.mask, params);
    else
        MP_ShapeDetailMask(0.8f, 0.0f, c.strength, setup.maskBlur, 0, tasks, width, height, plane.get(),
                           buffers.mask, params);
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // Every row -r..r over the columns any of them reaches.
    for (int dy = -radius.r; dy <= radius.r; ++dy)
    {
        int hw = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        hw = hw < 0 ? 0 : (hw > kMaxRadius ? kMaxRadius : hw);
        c.reach = hw > c.reach ? hw : c.reach;
    }
    MP_RadialWeightSpec radial{c.reach > radius.r ? c.reach : radius.r, k};
    TaskFuncParams radialTasks;
    radialTasks.task_data = &radial;
    MP_RunStripes(MP_TaskFillRadialWeightTable, radialTasks, -radius.r, 2 * radius.r + 1);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    if (setup.reports) MP_ReportOperationProgress(0.5f);

    MP_PrepareGeometrySets(width, height, setup.geometryBlock, params);
    if (setup.reports)
    {
        // The rows cover the upper half of the head's range; the context stays so afterwards.
        g_OperationProgressStart += g_OperationProgressSpan * 0.5f;
        g_OperationProgressSpan *= 0.5f;
    }
    const MP_RowVariants rows{MP_TaskLocalContrastFast, MP_TaskLocalContrastFast, setup.generic,
                              setup.generic};
    const bool generic = MP_HeadIsGeneric(c, params);
    const int every = setup.reports ? 1 : 0;
    if (!(buffers.maskInPicture ? MP_RunRowsOverTailPlane(rows, generic, tfp, width, height, every)
                                : MP_RunRowRounds(rows, generic, tfp, width, height, every)))
        return MP_ABORTED;
    restorePicture.armed = false;

    if (setup.masked && !MP_OverlayDetailMask(setup.mask.overlay, width, height, destination, buffers.mask,
                                              plane.get(), setup.geometryBlock, params))
        return MP_ABORTED;
    return MP_SUCCESS;
}

// The head frame around Run: its own mask, de-noised copy and weight image.
int RunHead(const Setup& setup, int width, int height, const std::uint16_t* source,
            std::uint16_t* destination, int sourcePixelBytes, int pixelBytes, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Buffers buffers;
    buffers.freeDenoised = true;
    buffers.allocateMask = true;
    // Only the pre-filter reads the de-noised image itself; without it the luminances suffice.
    const bool preFilter = MP_UI_GetPreFilterFlags() >= 1;
    if (preFilter)
    {
        buffers.denoised = static_cast<std::uint16_t*>(MP_AllocLarge(pixels * 6));
        buffers.weights = static_cast<std::uint16_t*>(MP_AllocLarge(pixels * 6));
    }
    int result = MP_OUTOFMEMORY;
    if (buffers.denoised || !preFilter)
        result =
            Run(setup, width, height, source, destination, sourcePixelBytes, pixelBytes, params, buffers);
    if (!buffers.maskInPicture) std::free(buffers.mask);
    std::free(buffers.denoised);
    std::free(buffers.weights);
    return result;
}

Setup PlainSetup(const Params* params)
{
    Setup s;
    s.table = MP_TaskFillLocalContrastLUTs;
    s.generic = MP_TaskLocalContrast;
    s.maskBlur = static_cast<float>(params->previewscalingfactor * 20.0);
    return s;
}
} // namespace

float MP_LocalContrastStrength(float p)
{
    const float s0 = static_cast<float>(p - 0.25);
    if (!(s0 > 0.0f)) return static_cast<float>(s0 * 5.0);
    const float q = static_cast<float>(std::pow(s0 / 0.75, 0.75));
    float s = static_cast<float>(q * 0.75);
    if (s > 0.0f) s = static_cast<float>(s * 2.0);
    return static_cast<float>(s * 5.0);
}

MP_LocalContrastRadius MP_LocalContrastRadiusOf(const Params* params)
{
    const long double v = static_cast<long double>(params->p[0][0]) * 500.0L *
                          static_cast<long double>(params->previewscalingfactor) *
                          static_cast<long double>(params->unit_kernel_multiplier);
    // Above 500 the row tables end; a NaN counts as 0.
    const int r0 =
        v > 0.0L ? (v < static_cast<long double>(kMaxRadius) ? static_cast<int>(v) : kMaxRadius) : 0;
    int step = MP_calcLoopstep(params->loopstep, r0, params);
    if (step < 1) step = 1;
    int r = r0 - r0 % step;
    if (r < 1) r = 1;
    return {r0, step, r};
}

void MP_TaskLocalContrast(TaskFuncParams tfp)
{
    GenericRows(tfp, 4);
}

void MP_TaskMaskLocalContrast(TaskFuncParams tfp)
{
    GenericRows(tfp, 9);
}

void MP_TaskLocalContrastFast(TaskFuncParams tfp)
{
#if VELORIN_LOCALCONTRAST_AVX2
    // The panorama walk wraps its border columns; the plain one has them in the picture.
    if (HasAvx2() && MP_UI_GetPanoramaMode() == 0) return FastRowsEight(tfp);
#endif
    const LocalContrastContext& c = Context(tfp);
    Rows(tfp, [&](auto edge, int x, int y, bool wrap)
         { FastPixel<decltype(edge)::value>(c, tfp.params, x, y, wrap); });
}

void MP_TaskFillLocalContrastLUTs(TaskFuncParams tfp)
{
    FillTables(tfp, 2);
}

void MP_TaskFillMaskLocalContrastLUTs(TaskFuncParams tfp)
{
    FillTables(tfp, 7);
}

void MP_TaskAdaptiveLuminance16_LocalContrast(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    if (!c.weights || MP_UI_GetPreFilterFlags() <= 0)
    {
        MP_TaskLuminance16(tfp);
        return;
    }
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        const std::uint16_t* w = c.weights + row * 3;
        std::uint16_t* out = c.luminance + row;
        for (int x = 0; x < c.width; ++x, in += 3, w += 3)
            out[x] = static_cast<std::uint16_t>((static_cast<std::int32_t>(w[0]) * in[0] +
                                                 static_cast<std::int32_t>(w[1]) * in[1] +
                                                 static_cast<std::int32_t>(w[2]) * in[2]) >>
                                                15);
    }
}

int MP_calcPixelLocalContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourcePixelBytes, int pixelBytes, Params* params)
{
    return RunHead(PlainSetup(params), width, height, source, destination, sourcePixelBytes, pixelBytes,
                   params);
}

int MP_calcPixelMaskLocalContrast(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourcePixelBytes, int pixelBytes,
                                  Params* params)
{
    Setup s;
    s.masked = true;
    s.table = MP_TaskFillMaskLocalContrastLUTs;
    s.generic = MP_TaskMaskLocalContrast;
    s.geometryBlock = 9;
    s.layerBlock = 8;
    s.mask = MP_ReadDetailMaskSliders(params);
    s.maskBlur = s.mask.blur;
    return RunHead(s, width, height, source, destination, sourcePixelBytes, pixelBytes, params);
}

int MP_LocalContrastIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourcePixelBytes, int pixelBytes, Params* params, std::uint16_t* mask,
                         std::uint16_t* weights, std::uint16_t* denoised)
{
    if (!mask || !denoised) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Setup s = PlainSetup(params);
    s.reports = false;
    Buffers buffers{mask, weights, denoised, false};
    return Run(s, width, height, source, destination, sourcePixelBytes, pixelBytes, params, buffers);
}
