#include "engine/geometry/enhance.h"

#include "engine/colour/neighbourhood.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#if defined(__x86_64__)
#include <immintrin.h>
#define VELORIN_ENHANCE_AVX2 1
#else
#define VELORIN_ENHANCE_AVX2 0
#endif

namespace
{
// The difference tables, indexed by the luminance difference + 65535, as pairs: range weight and
// signed shaping side by side, so that a walk reads both of a sample with one load.
float g_Tables[2 * (2 * 65535 + 1)];

inline float RangeAt(int index)
{
    return g_Tables[2 * index];
}
inline float ShapeAt(int index)
{
    return g_Tables[2 * index + 1];
}

enum class Kind
{
    Detail,
    Colour,
    Artwork,
};

// amount[0] detail or strength, [1] micro-detail, [2] shaping exponent; the disc; the target colour.
struct EnhanceContext : MP_TaskContext
{
    Kind kind = Kind::Detail;
    int k = 1;
    int s = 1;
    int reach = 0; // the widest disc row's half-width
    int lx[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
    float target[3] = {};
};

const EnhanceContext& Of(const MP_TaskContext& c)
{
    return static_cast<const EnhanceContext&>(c);
}

void TaskEnhanceTables(TaskFuncParams tfp)
{
    const EnhanceContext& c = Of(MP_HeadContext(tfp));
    if (c.kind == Kind::Detail)
        MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedCurveTable, tfp.params->p[3]);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float x = static_cast<float>(i) / 65535.0f;
        const float f = c.kind == Kind::Detail ? std::sqrt(x) : std::pow(x, c.amount[2]);
        g_Tables[2 * (65535 + i)] = g_Tables[2 * (65535 - i)] = 1.0f / (x + 0.001f);
        g_Tables[2 * (65535 + i) + 1] = i == 0 ? 0.0f : -f;
        g_Tables[2 * (65535 - i) + 1] = i == 0 ? 0.0f : f;
        if (c.kind == Kind::Colour) MP_SharedThirdTable[i] = std::pow(x, 24.0f);
    }
}

// Walks the disc round (x, y) in loop steps, rows and columns clipped to the picture (columns wrap
// in a panorama), calling visit(L1, spatial weight) for each sample.
template <class Visit> void WalkDisc(const EnhanceContext& c, int x, int y, bool wrap, Visit visit)
{
    int dy = -c.k;
    while (y + dy < 0)
        dy += c.s;
    for (; dy <= c.k && y + dy < c.height; dy += c.s)
    {
        const std::uint16_t* row = c.luminance + static_cast<std::size_t>(y + dy) * c.width;
        const int half = c.lx[MP_MAX_KERNEL_HEIGHT + dy];
        int dx = -half;
        if (!wrap)
            while (x + dx < 0)
                dx += c.s;
        for (; dx <= half; dx += c.s)
        {
            int col = x + dx;
            if (wrap)
                col = ((col % c.width) + c.width) % c.width;
            else if (col >= c.width)
                break;
            visit(static_cast<int>(row[col]), MP_RadialWeight(dy, dx));
        }
    }
}

inline float Length(MP_RGBf C)
{
    return std::sqrt(C.r * C.r + C.g * C.g + C.b * C.b);
}

// The painterly enhancer's local level from its walk round the pixel's own: rounded, not
// truncated: the float sums of a flat area land a hair below its level, and one level off would
// turn the flat area's shaping (near 1 for a small exponent) into a darkening.
inline int LocalLevel(float A, float Q)
{
    return static_cast<int>(std::lround(static_cast<double>(A) / static_cast<double>(Q)));
}

// The painterly pixel from the shaping sums of its walk round the local level.
inline MP_RGBf Shaped(float S, float N, MP_RGBf C)
{
    const float F = 1.0f + S / N;
    return {C.r * F, C.g * F, C.b * F};
}

// How near C is to the colour enhancer's target: 0 or less leaves C as it is; 1 for the others.
inline float Nearness(const EnhanceContext& c, MP_RGBf C)
{
    if (c.kind != Kind::Colour) return 1.0f;
    const float n = Length(C) + 0.001f;
    const float delta = (std::fabs(c.target[0] - C.r / n) + std::fabs(c.target[1] - C.g / n) +
                         std::fabs(c.target[2] - C.b / n)) /
                        3.0f;
    return (MP_SharedThirdTable[MP_UnitLevelIndex(1.0f - delta)] - 0.1f) / 0.9f;
}

// The weight sum's start: the colour enhancer's keeps an empty walk from dividing by 0.
inline float WeightStart(const EnhanceContext& c)
{
    return c.kind == Kind::Colour ? 0.0001f : 0.0f;
}

// The detail and colour enhancers' pixel from the shaping sums D, W of its walk.
inline MP_RGBf Detailed(const EnhanceContext& c, int L0, float t, float D, float W, MP_RGBf C)
{
    const float d = D / W;
    const float detail = c.amount[0], micro = c.amount[1];
    const float norm = Length(C) + 0.001f;
    if (c.kind == Kind::Colour)
    {
        const float m = t * ((1.0f - micro) * (1.0f + d) + micro * (1.0f + 5.0f * d / norm)) + (1.0f - t);
        return {C.r * m, C.g * m, C.b * m};
    }
    const float F =
        (1.0f - detail) + detail * (micro * (1.0f + 5.0f * d / norm) + (1.0f - micro) * (1.0f + 1.3f * d));
    const float v = MP_SharedCurveTable[L0];
    const float g = v * F + (1.0f - v);
    return {C.r * g, C.g * g, C.b * g};
}

// The shaping sums round the level `centre`: Σ shape(L1 - centre) q and Σ q, q the spatial times
// the range weight, the second from `start`.
inline void ShapeSums(const EnhanceContext& c, int x, int y, bool wrap, int centre, float start, float& S,
                      float& N)
{
    float s = 0.0f, n = start;
    WalkDisc(c, x, y, wrap,
             [&](int L1, float w)
             {
                 const float q = w * RangeAt(65535 + L1 - centre);
                 s += ShapeAt(65535 + L1 - centre) * q;
                 n += q;
             });
    S = s;
    N = n;
}

MP_RGBf EnhancePixel(const EnhanceContext& c, int x, int y, bool wrap, MP_RGBf C)
{
    const int L0 = c.luminance[static_cast<std::size_t>(y) * c.width + x];
    if (c.kind == Kind::Artwork)
    {
        float A = 0.0f, Q = 0.0f;
        WalkDisc(c, x, y, wrap,
                 [&](int L1, float w)
                 {
                     const float q = w * RangeAt(65535 + L1 - L0);
                     A += static_cast<float>(L1) * q;
                     Q += q;
                 });
        float S, N;
        ShapeSums(c, x, y, wrap, LocalLevel(A, Q), 0.0f, S, N);
        return Shaped(S, N, C);
    }
    const float t = Nearness(c, C);
    if (!(t > 0.0f)) return C;
    float D, W;
    ShapeSums(c, x, y, wrap, L0, WeightStart(c), D, W);
    return Detailed(c, L0, t, D, W, C);
}

struct Enhance
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool wrap, MP_RGBf c0)
    {
        return EnhancePixel(Of(c), x, y, wrap, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params*, int x, int y, bool wrap, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, EnhancePixel(Of(c), x, y, wrap, MP_LoadSamples(in)));
    }
};

#if VELORIN_ENHANCE_AVX2
// The walk of WalkDisc (without the panorama wrap) for the eight pixels x .. x + 7 of row y at
// once, each lane round its own level centre[i], in the scalar order with the scalar operations,
// so that each lane's sums are the scalar ones bit for bit. Mean: Σ L1 q and Σ q (the painterly
// enhancer's first walk); else the shaping sums of ShapeSums. Edge: a lane whose column lies
// outside the picture adds a weight of 0, which leaves its sums as they are (they are never -0).
template <bool Mean, bool Edge>
MP_AVX2_TARGET void WalkEight(const EnhanceContext& c, int x, int y, const int* centre, float start,
                              float* first, float* second)
{
    const int w = c.width;
    // pairs[i] + 2 L1 is lane i's pair of the difference L1 - centre[i].
    const float* pairs[8];
    for (int i = 0; i < 8; ++i)
        pairs[i] = g_Tables + 2 * (65535 - centre[i]);
    __m256 sumA = _mm256_setzero_ps(), sumB = _mm256_set1_ps(start);
    int dy = -c.k;
    while (y + dy < 0)
        dy += c.s;
    for (; dy <= c.k && y + dy < c.height; dy += c.s)
    {
        const std::uint16_t* row = c.luminance + static_cast<std::size_t>(y + dy) * w;
        const int half = c.lx[MP_MAX_KERNEL_HEIGHT + dy];
        const float* radial = &MP_RadialWeightTable[(dy + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                                    MP_RADIAL_WEIGHT_RADIUS];
        int dx = -half, last = half;
        if constexpr (Edge)
        {
            // The steps any lane takes: from the first in the picture for the last lane to the last
            // in it for the first lane.
            while (x + 7 + dx < 0)
                dx += c.s;
            last = x + half >= w - 1 ? w - 1 - x : half;
        }
        for (; dx <= last; dx += c.s)
        {
            __m128 p01, p23, p45, p67;
            __m256 lv;
            if constexpr (Edge)
            {
                alignas(32) float pl[16], ll[8];
                for (int i = 0; i < 8; ++i)
                {
                    const int col = x + i + dx;
                    const bool inside = col >= 0 && col < w;
                    const int v = inside ? row[col] : 0;
                    pl[2 * i] = inside ? pairs[i][2 * v] : 0.0f;
                    pl[2 * i + 1] = inside ? pairs[i][2 * v + 1] : 0.0f;
                    ll[i] = static_cast<float>(v);
                }
                p01 = _mm_load_ps(pl), p23 = _mm_load_ps(pl + 4), p45 = _mm_load_ps(pl + 8);
                p67 = _mm_load_ps(pl + 12);
                lv = _mm256_load_ps(ll);
            }
            else
            {
                const std::uint16_t* ln = row + x + dx;
                const auto pair = [&](int i)
                { return reinterpret_cast<const double*>(pairs[i] + 2 * ln[i]); };
                const auto two = [&](int i)
                { return _mm_castpd_ps(_mm_loadh_pd(_mm_load_sd(pair(i)), pair(i + 1))); };
                p01 = two(0), p23 = two(2), p45 = two(4), p67 = two(6);
                lv = _mm256_cvtepi32_ps(
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ln))));
            }
            // [r0 s0 r1 s1 | r4 s4 r5 s5] and [r2 s2 r3 s3 | r6 s6 r7 s7] into ranges and shapes.
            const __m256 lo = _mm256_set_m128(p45, p01), hi = _mm256_set_m128(p67, p23);
            const __m256 range = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
            const __m256 q = _mm256_mul_ps(_mm256_set1_ps(radial[dx]), range);
            if constexpr (Mean)
                sumA = _mm256_add_ps(sumA, _mm256_mul_ps(lv, q));
            else
                sumA =
                    _mm256_add_ps(sumA, _mm256_mul_ps(_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1)), q));
            sumB = _mm256_add_ps(sumB, q);
        }
    }
    _mm256_storeu_ps(first, sumA);
    _mm256_storeu_ps(second, sumB);
}

// The fast pixels x .. x + 7 of row y; `edge` when a disc of them reaches past a side.
template <bool Edge> void EightPixels(const EnhanceContext& c, int x, int y)
{
    const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
    const std::uint16_t* in = c.source + 3 * i;
    std::uint16_t* out = c.work + 3 * i;
    int centre[8];
    MP_RGBf C[8];
    for (int k = 0; k < 8; ++k)
    {
        centre[k] = c.luminance[i + k];
        C[k] = MP_LoadSamples(in + 3 * k);
    }
    float first[8], second[8];
    if (c.kind == Kind::Artwork)
    {
        WalkEight<true, Edge>(c, x, y, centre, 0.0f, first, second);
        for (int k = 0; k < 8; ++k)
            centre[k] = LocalLevel(first[k], second[k]);
        WalkEight<false, Edge>(c, x, y, centre, 0.0f, first, second);
        for (int k = 0; k < 8; ++k)
            MP_StoreSamples(out + 3 * k, Shaped(first[k], second[k], C[k]));
        return;
    }
    float t[8];
    bool any = false;
    for (int k = 0; k < 8; ++k)
    {
        t[k] = Nearness(c, C[k]);
        any = t[k] > 0.0f || any;
    }
    if (any) WalkEight<false, Edge>(c, x, y, centre, WeightStart(c), first, second);
    for (int k = 0; k < 8; ++k)
        MP_StoreSamples(out + 3 * k,
                        t[k] > 0.0f ? Detailed(c, centre[k], t[k], first[k], second[k], C[k]) : C[k]);
}

// The fast rows in strips of columns, each over all the task's rows (the disc rows of a strip stay
// in the cache from one row to the next), eight pixels at a time; the last few of a row alone.
void FastRowsEight(const TaskFuncParams& tfp)
{
    const EnhanceContext& c = Of(MP_HeadContext(tfp));
    const int w = c.width;
    constexpr int kStrip = 128;
    for (int first = 0; first < w; first += kStrip)
    {
        const int last = first + kStrip < w ? first + kStrip : w;
        for (int y = tfp.y_start; y < tfp.y_end; ++y)
        {
            int x = first;
            for (; x + 8 <= last; x += 8)
            {
                if (x - c.reach >= 0 && x + 7 + c.reach < w)
                    EightPixels<false>(c, x, y);
                else
                    EightPixels<true>(c, x, y);
            }
            for (; x < last; ++x)
            {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
                Enhance::Fast(c, tfp.params, x, y, false, c.source + i, c.work + i);
            }
        }
    }
}
#endif

void TaskEnhanceFast(TaskFuncParams tfp)
{
#if VELORIN_ENHANCE_AVX2
    // The panorama walk wraps its border columns; the plain one has them in the picture.
    if (MP_UseAVX2() && MP_UI_GetPanoramaMode() == 0) return FastRowsEight(tfp);
#endif
    MP_PointRows<Enhance, false>(tfp);
}

int EnhanceHead(Kind kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    auto c = std::make_unique<EnhanceContext>();
    c->kind = kind;
    const bool artwork = kind == Kind::Artwork;
    MP_BeginHead(*c, width, height, source, params, artwork ? 2 : 4, artwork ? 3 : 5);
    const MP_EnhanceDisc disc = MP_EnhanceDiscOf(params);
    c->k = disc.radius;
    c->s = disc.step;
    // Half-widths from the record, held to the radial table.
    int columns = 0;
    for (int dy = -c->k; dy <= c->k; ++dy)
    {
        const int half = std::clamp<int>(p.lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_RADIAL_WEIGHT_RADIUS);
        c->lx[MP_MAX_KERNEL_HEIGHT + dy] = half;
        columns = std::max(columns, half);
    }
    c->reach = columns;
    const float k2 = static_cast<float>(c->k) * static_cast<float>(c->k);
    MP_FillRadialWeights(c->k, columns, artwork ? 1.0f / k2 : 65535.0f / (2.0f * k2));
    switch (kind)
    {
    case Kind::Detail:
        c->amount[0] = p.p[1][0];
        c->amount[1] = p.p[2][0];
        break;
    case Kind::Colour:
    {
        c->amount[1] = p.p[2][0];
        c->amount[2] = 1.0f - 0.5f * p.p[1][0];
        float u[3] = {p.p[3][2] + 0.001f, p.p[3][3] + 0.001f, p.p[3][4] + 0.001f};
        const float n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        for (int ch = 0; ch < 3; ++ch)
            c->target[ch] = n > 0.0f ? u[ch] / n : 0.0f;
        break;
    }
    case Kind::Artwork:
        c->amount[2] = 0.5f - 0.5f * p.p[1][0] + 0.001f;
        break;
    }

    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    std::unique_ptr<std::uint16_t[]> luminance(new (std::nothrow) std::uint16_t[pixels == 0 ? 1 : pixels]);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!luminance || !work) return MP_OUTOFMEMORY;
    c->luminance = luminance.get();
    c->work = work;
    MP_RunLuminancePlane(kind == Kind::Detail ? MP_TaskLuminance16 : MP_TaskLuminance16_PencilPaint, width,
                         height, source, luminance.get(), params);
    const MP_RowVariants tasks{TaskEnhanceFast, TaskEnhanceFast, MP_PointRows<Enhance, true>,
                               MP_PointRows<Enhance, true>};
    const int result = MP_RunRowHead(*c, params, tasks, 1, TaskEnhanceTables, TaskEnhanceTables);
    return result == MP_SUCCESS ? MP_CopyBackResult(true, work, destination, width, height) : result;
}
} // namespace

MP_EnhanceDisc MP_EnhanceDiscOf(const Params* p)
{
    // A radius slider far above 1 would reach past the disc rows and weight tables.
    int k = MP_KernelRadius(p->p[0][0] * 500.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
    const int multiplier = std::max(1, MP_SliderInt(p->cpu_loopstep_mulitplier, 1, 1 << 20));
    const int s = std::max(1, p->loopstep + k / multiplier);
    k -= k % s;
    return {std::max(k, 1), s};
}

int MP_calcPixelEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return EnhanceHead(Kind::Detail, width, height, source, destination, params);
}

int MP_calcPixelColorEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    return EnhanceHead(Kind::Colour, width, height, source, destination, params);
}

int MP_calcPixelArtworkEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return EnhanceHead(Kind::Artwork, width, height, source, destination, params);
}
