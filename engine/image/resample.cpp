#include "engine/image/resample.h"

#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/task.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_RESAMPLE_WIDE 1
// GCC 12's AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it
// when they are inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace
{
using u16 = std::uint16_t;

struct Region
{
    float dstW, dstH, dstRow, srcW, srcH, x0, y0, x1, y1;
    const u16* src;
    u16* dst;
    int channels = 3;

    bool Valid() const { return src && dst && dstW > 0.0f && dstH > 0.0f; }
    int Width() const { return static_cast<int>(dstW); }
    int Height() const { return static_cast<int>(dstH); }
    std::size_t DstRowSamples() const
    {
        return static_cast<std::size_t>(static_cast<int>(dstRow)) * channels;
    }
    std::size_t SrcRowSamples() const { return static_cast<std::size_t>(static_cast<int>(srcW)) * channels; }
};

template <class T> std::unique_ptr<T[]> Allocate(std::size_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// Runs rows [0, rows) on the calling thread or over `stripes` stripes of the engine's tasks, each
// with its own scratch slot.
template <class Plan> void RunRows(const Plan& plan, int stripes, bool threaded)
{
    const int rows = plan.g.Height();
    if (!threaded)
    {
        plan.Rows(0, rows, 0);
        return;
    }
    TaskFuncParams tfp;
    tfp.task_data = const_cast<Plan*>(&plan);
    MP_RunStripesOf(
        [](TaskFuncParams t)
        {
            const Plan& p = *static_cast<const Plan*>(t.task_data);
            p.Rows(t.y_start, t.y_end, t.stripe);
        },
        tfp, 0, rows, stripes);
}

// Stripes, and so scratch slots, for the result rows of g.
int Stripes(const Region& g, bool threaded)
{
    return threaded ? MP_StripeCount(g.Height()) : 1;
}

int Copy(const Region& g)
{
    if (!g.Valid()) return MP_SUCCESS;
    const int w = g.Width();
    const int h = g.Height();
    const std::size_t srcRow = g.SrcRowSamples();
    const u16* from = g.src + static_cast<std::size_t>(static_cast<int>(g.y0)) * srcRow +
                      static_cast<std::size_t>(static_cast<int>(g.x0)) * 3;
    for (int r = 0; r < h; ++r)
        std::memcpy(g.dst + r * g.DstRowSamples(), from + r * srcRow, static_cast<std::size_t>(w) * 6);
    return MP_SUCCESS;
}

// Bilinear: 14-bit weights, first down the columns, then across.
struct BilinearColumn
{
    int left;
    int right;
    int weight;
};

// The wide builds blend into 16-bit samples: with both row weights in 0..16384 and summing to 16384
// a blend lies in 0..65535. They keep it less 32768 as a signed number, the form in which the
// multiply-add of signed 16-bit pairs takes it; adding 32768 x 16384 back to such a sum of two
// products gives the sum of the unbiased ones, all within 31 bits, so every result is the same
// integer as the plain build's.
enum class BilinearBuild
{
    Plain,
    AVX2,
    AVX512,
};

// Samples a wide column step may read past the last blended one.
constexpr int kWindowSamples = 64;
// Result samples per AVX-512 column step.
constexpr int kStepSamples = 16;

// The AVX-512 column steps of a result row, one cache line each: for each run of kStepSamples result
// samples, the positions of their left and right blended samples in the step's window, interleaved,
// and the weight of each right sample (the left one's is 16384 less it). The windows start at `base`.
struct alignas(64) BilinearStep
{
    std::uint8_t at[2 * kStepSamples]; // left, right, left, right, ...
    std::uint16_t weight[kStepSamples]; // of the right sample
};

struct BilinearSteps
{
    std::unique_ptr<int[]> base;
    std::unique_ptr<BilinearStep[]> lanes;
    int count = 0;
};

// Fills the steps of w result pixels of C channels, allocated for them; false when a step's samples
// do not fit one window (with the source span at most twice the result's, they always do).
template <int C> bool FillBilinearSteps(const BilinearColumn* columns, int w, int lo, BilinearSteps& steps)
{
    const int total = w * C;
    for (int k = 0; k < steps.count; ++k)
    {
        const int first = k * kStepSamples;
        const int last = std::min(total, first + kStepSamples);
        int from = (columns[first / C].left - lo) * C + first % C;
        int to = from;
        for (int s = first; s < last; ++s)
        {
            const BilinearColumn& c = columns[s / C];
            from = std::min({from, (c.left - lo) * C + s % C, (c.right - lo) * C + s % C});
            to = std::max({to, (c.left - lo) * C + s % C, (c.right - lo) * C + s % C});
        }
        if (to - from >= kWindowSamples) return false;
        steps.base[k] = from;
        BilinearStep& step = steps.lanes[k];
        step = BilinearStep{};
        for (int s = first; s < last; ++s)
        {
            const BilinearColumn& c = columns[s / C];
            const int m = s - first;
            step.at[2 * m] = static_cast<std::uint8_t>((c.left - lo) * C + s % C - from);
            step.at[2 * m + 1] = static_cast<std::uint8_t>((c.right - lo) * C + s % C - from);
            step.weight[m] = static_cast<std::uint16_t>(c.weight);
        }
    }
    return true;
}

#if defined(MP_RESAMPLE_WIDE)
constexpr int kAheadBytes = 4096;

// out[s] = ((wy * b[s] + (16384 - wy) * t[s]) >> 14) - 32768 for n samples.
MP_AVX512_TARGET void BlendRowsAVX512(const u16* t, const u16* b, int n, int wy, std::int16_t* out)
{
    const __m512i flip = _mm512_set1_epi16(static_cast<short>(0x8000));
    const __m512i weights = _mm512_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(wy) << 16) |
                                                               static_cast<std::uint32_t>(16384 - wy)));
    for (int s = 0; s < n; s += 32)
    {
        const __mmask32 m = n - s >= 32 ? ~__mmask32(0) : (__mmask32(1) << (n - s)) - 1;
        _mm_prefetch(reinterpret_cast<const char*>(t + s) + kAheadBytes, _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(b + s) + kAheadBytes, _MM_HINT_T0);
        const __m512i tv = _mm512_xor_si512(_mm512_maskz_loadu_epi16(m, t + s), flip);
        const __m512i bv = _mm512_xor_si512(_mm512_maskz_loadu_epi16(m, b + s), flip);
        const __m512i low = _mm512_srai_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(tv, bv), weights), 14);
        const __m512i high = _mm512_srai_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(tv, bv), weights), 14);
        _mm512_mask_storeu_epi16(out + s, m, _mm512_packs_epi32(low, high));
    }
}

// The same with AVX2, and a scalar tail.
MP_AVX2_TARGET void BlendRowsAVX2(const u16* t, const u16* b, int n, int wy, std::int16_t* out)
{
    const __m256i flip = _mm256_set1_epi16(static_cast<short>(0x8000));
    const __m256i weights = _mm256_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(wy) << 16) |
                                                               static_cast<std::uint32_t>(16384 - wy)));
    int s = 0;
    for (; s + 16 <= n; s += 16)
    {
        _mm_prefetch(reinterpret_cast<const char*>(t + s) + kAheadBytes, _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(b + s) + kAheadBytes, _MM_HINT_T0);
        const __m256i tv = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + s)), flip);
        const __m256i bv = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + s)), flip);
        const __m256i low = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(tv, bv), weights), 14);
        const __m256i high = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(tv, bv), weights), 14);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + s), _mm256_packs_epi32(low, high));
    }
    const std::uint32_t wt = static_cast<std::uint32_t>(16384 - wy);
    for (; s < n; ++s)
        out[s] = static_cast<std::int16_t>(
            static_cast<std::int32_t>((static_cast<std::uint32_t>(wy) * b[s] + wt * t[s]) >> 14) - 32768);
}

// One result row from its blended samples: for RGB one pixel per multiply-add, the fourth lane
// spilling into the next pixel, written after it.
template <int C>
MP_AVX2_TARGET void PickColumnsAVX2(const std::int16_t* blended, const BilinearColumn* columns, int w, int lo,
                                    u16* o)
{
    int j = 0;
    if constexpr (C == 3)
    {
        const __m128i back = _mm_set1_epi32(1 << 29);
        for (; j + 1 < w; ++j)
        {
            const BilinearColumn c = columns[j];
            const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blended + (c.left - lo) * C));
            const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blended + (c.right - lo) * C));
            const __m128i weights = _mm_set1_epi32(static_cast<int>(
                (static_cast<std::uint32_t>(c.weight) << 16) | static_cast<std::uint32_t>(16384 - c.weight)));
            const __m128i v =
                _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights), back), 14);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o + j * C), _mm_packus_epi32(v, v));
        }
    }
    for (; j < w; ++j)
    {
        const BilinearColumn c = columns[j];
        const std::int16_t* pa = blended + (c.left - lo) * C;
        const std::int16_t* pb = blended + (c.right - lo) * C;
        for (int ch = 0; ch < C; ++ch)
            o[j * C + ch] = static_cast<u16>(
                (c.weight * (pb[ch] + 32768) + (16384 - c.weight) * (pa[ch] + 32768)) >> 14);
    }
}

// One result row from its blended samples, kStepSamples per step.
MP_AVX512_TARGET void PickColumnsAVX512(const std::int16_t* blended, const BilinearSteps& steps, int total,
                                        u16* o)
{
    const __m512i back = _mm512_set1_epi32(1 << 29);
    const __m512i whole = _mm512_set1_epi32(16384);
    const int count = steps.count;
    const int* base = steps.base.get();
    const BilinearStep* lanes = steps.lanes.get();
    for (int k = 0; k < count; ++k)
    {
        __builtin_prefetch(reinterpret_cast<const char*>(o + k * kStepSamples) + kAheadBytes, 1);
        const std::int16_t* window = blended + base[k];
        const __m512i at = _mm512_cvtepu8_epi16(_mm256_load_si256(reinterpret_cast<const __m256i*>(lanes[k].at)));
        const __m512i right =
            _mm512_cvtepu16_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(lanes[k].weight)));
        // (16384 - w) in the low half of each lane, w in the high one.
        const __m512i weights = _mm512_or_si512(_mm512_slli_epi32(right, 16), _mm512_sub_epi32(whole, right));
        const __m512i pairs =
            _mm512_permutex2var_epi16(_mm512_loadu_si512(window), at, _mm512_loadu_si512(window + 32));
        const __m512i sums = _mm512_add_epi32(_mm512_madd_epi16(pairs, weights), back);
        const __m256i v = _mm512_cvtepi32_epi16(_mm512_srli_epi32(sums, 14));
        const int left = total - k * kStepSamples;
        if (left >= kStepSamples)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + k * kStepSamples), v);
        else
            _mm256_mask_storeu_epi16(o + k * kStepSamples, (__mmask16(1) << left) - 1, v);
    }
}
#endif

template <int C> struct Bilinear
{
    Region g;
    float sy = 0.0f;
    int hs = 0;
    const BilinearColumn* columns = nullptr;
    int lo = 0; // first and last source column any result reads
    int hi = 0;
    bool blendRows = false; // blend whole source rows once per result row, then pick columns from them
    bool weightsIn14Bits = false; // every column weight in 0..16384
    std::int32_t* scratch = nullptr;
    std::size_t slotLen = 0;
    // The wide builds: their own 16-bit scratch rows and column steps. Rows whose weights leave
    // 0..16384 take the unblended path.
    BilinearBuild build = BilinearBuild::Plain;
    std::int16_t* wideScratch = nullptr;
    const BilinearSteps* steps = nullptr;

    void Rows(int i0, int i1, int slot) const
    {
        const int w = g.Width();
        const std::size_t srcRow = g.SrcRowSamples();
        std::int32_t* blended = scratch + slot * slotLen;
        for (int i = i0; i < i1; ++i)
        {
            const float y = g.y0 + sy * static_cast<float>(i);
            const int yi = static_cast<int>(y);
            const int top = std::clamp(yi, 0, hs - 1);
            const int bottom = std::clamp(top + 1, 0, hs - 1);
            const std::int32_t wy = static_cast<std::int32_t>(16384.0f * (y - static_cast<float>(yi)));
            const std::int32_t wt = 16384 - wy;
            const u16* t = g.src + top * srcRow;
            const u16* b = g.src + bottom * srcRow;
            u16* o = g.dst + i * g.DstRowSamples();
#if defined(MP_RESAMPLE_WIDE)
            if (build != BilinearBuild::Plain && wy >= 0 && wt >= 0)
            {
                std::int16_t* wideBlended = wideScratch + slot * slotLen;
                if (build == BilinearBuild::AVX512)
                {
                    BlendRowsAVX512(t + lo * C, b + lo * C, (hi - lo + 1) * C, wy, wideBlended);
                    PickColumnsAVX512(wideBlended, *steps, w * C, o);
                }
                else
                {
                    BlendRowsAVX2(t + lo * C, b + lo * C, (hi - lo + 1) * C, wy, wideBlended);
                    PickColumnsAVX2<C>(wideBlended, columns, w, lo, o);
                }
                continue;
            }
#endif
            if (blendRows)
            {
                const int s0 = lo * C;
                const int n = (hi - lo + 1) * C;
                if (wy >= 0 && wt >= 0)
                {
                    // Both weights and samples fit 16 bits unsigned and the sum stays below 2^31,
                    // so 16 x 16 -> 32-bit products give the same sums; those the compiler
                    // vectorizes.
                    const std::uint16_t wy16 = static_cast<std::uint16_t>(wy);
                    const std::uint16_t wt16 = static_cast<std::uint16_t>(wt);
                    const u16* tb = b + s0;
                    const u16* tt = t + s0;
                    int s = 0;
#if defined(__SSE2__)
                    // Eight samples at a time: the low and high halves of the 16 x 16-bit products
                    // interleave into the 32-bit ones.
                    const __m128i vy = _mm_set1_epi16(static_cast<short>(wy16));
                    const __m128i vt = _mm_set1_epi16(static_cast<short>(wt16));
                    for (; s + 8 <= n; s += 8)
                    {
                        const __m128i bb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tb + s));
                        const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tt + s));
                        const __m128i bl = _mm_mullo_epi16(bb, vy), bh = _mm_mulhi_epu16(bb, vy);
                        const __m128i tl = _mm_mullo_epi16(tv, vt), th = _mm_mulhi_epu16(tv, vt);
                        const __m128i lo = _mm_add_epi32(_mm_unpacklo_epi16(bl, bh), _mm_unpacklo_epi16(tl, th));
                        const __m128i hi = _mm_add_epi32(_mm_unpackhi_epi16(bl, bh), _mm_unpackhi_epi16(tl, th));
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + s), _mm_srli_epi32(lo, 14));
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + s + 4), _mm_srli_epi32(hi, 14));
                    }
#endif
                    for (; s < n; ++s)
                        blended[s] = static_cast<std::int32_t>((static_cast<std::uint32_t>(wy16) * tb[s] +
                                                                static_cast<std::uint32_t>(wt16) * tt[s]) >>
                                                               14);
                }
                else
                    for (int s = 0; s < n; ++s)
                        blended[s] = (wy * b[s0 + s] + wt * t[s0 + s]) >> 14;
                int j = 0;
#if defined(__SSE2__)
                if constexpr (C == 3)
                    if (wy >= 0 && wt >= 0 && weightsIn14Bits)
                    {
                        // Blended samples lie in 0..65535 here: moved down by 32768 they pair with
                        // their weights as 16-bit numbers, and one multiply-add gives the sum less
                        // 32768 x 16384. A pixel's fourth lane spills into the next pixel, written
                        // after it; the last pixel stays out.
                        const __m128i half = _mm_set1_epi32(32768);
                        const __m128i back = _mm_set1_epi32(1 << 29);
                        const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
                        for (; j + 1 < w; ++j)
                        {
                            const BilinearColumn c = columns[j];
                            const __m128i a = _mm_loadu_si128(
                                reinterpret_cast<const __m128i*>(blended + (c.left - lo) * C));
                            const __m128i bb = _mm_loadu_si128(
                                reinterpret_cast<const __m128i*>(blended + (c.right - lo) * C));
                            const __m128i ab = _mm_packs_epi32(_mm_sub_epi32(a, half), _mm_sub_epi32(bb, half));
                            const __m128i pairs = _mm_unpacklo_epi16(ab, _mm_srli_si128(ab, 8));
                            const __m128i weights = _mm_set1_epi32(static_cast<int>(
                                (static_cast<std::uint32_t>(c.weight) << 16) | static_cast<std::uint32_t>(16384 - c.weight)));
                            const __m128i v =
                                _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, weights), back), 14);
                            const __m128i packed = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(v, half), v), flip);
                            _mm_storel_epi64(reinterpret_cast<__m128i*>(o + j * C), packed);
                        }
                    }
#endif
                for (; j < w; ++j)
                {
                    const BilinearColumn c = columns[j];
                    const std::int32_t* pa = blended + (c.left - lo) * C;
                    const std::int32_t* pb = blended + (c.right - lo) * C;
                    for (int ch = 0; ch < C; ++ch)
                        o[j * C + ch] =
                            static_cast<u16>((c.weight * pb[ch] + (16384 - c.weight) * pa[ch]) >> 14);
                }
            }
            else
            {
                for (int j = 0; j < w; ++j)
                {
                    const BilinearColumn c = columns[j];
                    const int l = c.left * C;
                    const int r = c.right * C;
                    for (int ch = 0; ch < C; ++ch)
                    {
                        const std::int32_t a = (wy * b[l + ch] + wt * t[l + ch]) >> 14;
                        const std::int32_t v = (wy * b[r + ch] + wt * t[r + ch]) >> 14;
                        o[j * C + ch] = static_cast<u16>((c.weight * v + (16384 - c.weight) * a) >> 14);
                    }
                }
            }
        }
    }
};

template <int C> int ScaleBilinear(const Region& g, bool threaded)
{
    if (!g.Valid()) return MP_SUCCESS;
    const int w = g.Width();
    const int ws = static_cast<int>(g.srcW);
    const float sx = (g.x1 - g.x0) / g.dstW;
    // Every table is taken before any task starts, so a failure writes nothing at all.
    auto columns = Allocate<BilinearColumn>(static_cast<std::size_t>(std::max(w, 1)));
    if (!columns) return MP_OUTOFMEMORY;
    int lo = ws;
    int hi = 0;
    for (int j = 0; j < w; ++j)
    {
        const float x = g.x0 + sx * static_cast<float>(j);
        const int xi = static_cast<int>(x);
        const int left = std::clamp(xi, 0, ws - 1);
        const int right = std::clamp(left + 1, 0, ws - 1);
        columns[j] = {left, right, static_cast<int>(16384.0f * (x - static_cast<float>(xi)))};
        lo = std::min(lo, left);
        hi = std::max(hi, right);
    }
    Bilinear<C> plan;
    plan.g = g;
    plan.sy = (g.y1 - g.y0) / g.dstH;
    plan.hs = static_cast<int>(g.srcH);
    plan.columns = columns.get();
    plan.lo = lo;
    plan.hi = std::max(hi, lo);
    // Blending whole rows pays off while the result does not skip most source columns.
    plan.blendRows = w > 0 && hi - lo + 1 <= 2 * w;
    plan.weightsIn14Bits = std::all_of(columns.get(), columns.get() + w,
                                       [](const BilinearColumn& c) { return c.weight >= 0 && c.weight <= 16384; });
    const int stripes = Stripes(g, threaded);
    std::unique_ptr<std::int32_t[]> scratch;
    std::unique_ptr<std::int16_t[]> wideScratch;
    BilinearSteps steps;
#if defined(MP_RESAMPLE_WIDE)
    if (plan.blendRows && plan.weightsIn14Bits && MP_UseAVX2())
    {
        const std::size_t blendedLen = static_cast<std::size_t>(plan.hi - plan.lo + 1) * C;
        wideScratch = Allocate<std::int16_t>((blendedLen + kWindowSamples) * stripes);
        if (!wideScratch) return MP_OUTOFMEMORY;
        plan.build = BilinearBuild::AVX2;
        plan.blendRows = false;
        plan.slotLen = blendedLen + kWindowSamples;
        plan.wideScratch = wideScratch.get();
        // The last windows reach past the blended samples into these.
        for (int k = 0; k < stripes; ++k)
            std::fill_n(plan.wideScratch + k * plan.slotLen + blendedLen, kWindowSamples, std::int16_t(0));
        if (MP_UseAVX512())
        {
            steps.count = (w * C + kStepSamples - 1) / kStepSamples;
            steps.base = Allocate<int>(static_cast<std::size_t>(steps.count));
            steps.lanes = Allocate<BilinearStep>(static_cast<std::size_t>(steps.count));
            if (!steps.base || !steps.lanes) return MP_OUTOFMEMORY;
            // Should a step not fit its window, the AVX2 build serves the result.
            if (FillBilinearSteps<C>(columns.get(), w, lo, steps))
            {
                plan.build = BilinearBuild::AVX512;
                plan.steps = &steps;
            }
        }
    }
#endif
    if (plan.blendRows)
    {
        // One sample more per slot: the vector column step reads a lane past the last pixel.
        plan.slotLen = static_cast<std::size_t>(plan.hi - plan.lo + 1) * C + 1;
        scratch = Allocate<std::int32_t>(plan.slotLen * stripes);
        if (!scratch) return MP_OUTOFMEMORY;
        for (int k = 1; k <= stripes; ++k)
            scratch[k * plan.slotLen - 1] = 0;
        plan.scratch = scratch.get();
    }
    RunRows(plan, stripes, threaded);
    return MP_SUCCESS;
}

// Area average: a box of 2hy rows by 2hx columns starting hy rows and hx columns before the start of
// the result pixel's footprint, cut to the image.
struct Area
{
    Region g;
    float sy = 0.0f;
    int hy = 0;
    int hs = 0;
    const int* spans = nullptr; // first and end column per result column
    int lo = 0;
    int hi = 0;
    std::int32_t* scratch = nullptr;
    std::size_t slotLen = 0;

    void Rows(int i0, int i1, int slot) const
    {
        const int w = g.Width();
        const std::size_t srcRow = g.SrcRowSamples();
        std::int32_t* sums = scratch + slot * slotLen;
        const int s0 = lo * 3;
        const int n = (hi - lo) * 3;
        for (int i = i0; i < i1; ++i)
        {
            const int c = static_cast<int>(g.y0) + static_cast<int>(sy * static_cast<float>(i));
            const int r0 = std::max(0, c - hy);
            const int r1 = std::min(hs, c + hy);
            const int boxRows = r1 - r0;
            u16* o = g.dst + i * g.DstRowSamples();
            if (boxRows <= 0 || n <= 0)
            {
                std::fill(o, o + static_cast<std::size_t>(w) * 3, u16(0));
                continue;
            }
            const u16* first = g.src + r0 * srcRow + s0;
            for (int s = 0; s < n; ++s)
                sums[s] = first[s];
            for (int r = r0 + 1; r < r1; ++r)
            {
                const u16* row = g.src + r * srcRow + s0;
                for (int s = 0; s < n; ++s)
                    sums[s] += row[s];
            }
            for (int j = 0; j < w; ++j)
            {
                const int c0 = spans[2 * j];
                const int c1 = spans[2 * j + 1];
                const int count = (c1 - c0) * boxRows;
                if (count <= 0)
                {
                    o[j * 3] = o[j * 3 + 1] = o[j * 3 + 2] = 0;
                    continue;
                }
                std::int64_t acc[3] = {0, 0, 0};
                const std::int32_t* p = sums + (c0 - lo) * 3;
                for (int k = 0; k < c1 - c0; ++k, p += 3)
                {
                    acc[0] += p[0];
                    acc[1] += p[1];
                    acc[2] += p[2];
                }
                const float f = 1.0f / static_cast<float>(count);
                for (int ch = 0; ch < 3; ++ch)
                    o[j * 3 + ch] = static_cast<u16>(static_cast<int>(static_cast<float>(acc[ch]) * f));
            }
        }
    }
};

int ScaleArea(const Region& g, bool threaded)
{
    if (!g.Valid()) return MP_SUCCESS;
    const int w = g.Width();
    const int ws = static_cast<int>(g.srcW);
    const float sx = (g.x1 - g.x0) / g.dstW;
    const int hx = static_cast<int>(sx * 0.5f);
    auto spans = Allocate<int>(2 * static_cast<std::size_t>(std::max(w, 1)));
    if (!spans) return MP_OUTOFMEMORY;
    int lo = ws;
    int hi = 0;
    for (int j = 0; j < w; ++j)
    {
        const int c = static_cast<int>(g.x0) + static_cast<int>(sx * static_cast<float>(j));
        const int c0 = std::max(0, c - hx);
        const int c1 = std::min(ws, c + hx);
        spans[2 * j] = c0;
        spans[2 * j + 1] = c1;
        if (c1 > c0)
        {
            lo = std::min(lo, c0);
            hi = std::max(hi, c1);
        }
    }
    Area plan;
    plan.g = g;
    plan.sy = (g.y1 - g.y0) / g.dstH;
    plan.hy = static_cast<int>(plan.sy * 0.5f);
    plan.hs = static_cast<int>(g.srcH);
    plan.spans = spans.get();
    plan.lo = lo;
    plan.hi = std::max(hi, lo);
    plan.slotLen = static_cast<std::size_t>(plan.hi - plan.lo) * 3;
    const int stripes = Stripes(g, threaded);
    auto scratch = Allocate<std::int32_t>(std::max<std::size_t>(plan.slotLen, 1) * stripes);
    if (!scratch) return MP_OUTOFMEMORY;
    plan.scratch = scratch.get();
    RunRows(plan, stripes, threaded);
    return MP_SUCCESS;
}

int Scale(const Region& g, bool threaded)
{
    if (g.dstW == g.x1 - g.x0 && g.dstH == g.y1 - g.y0) return Copy(g);
    const float fx = (g.x1 - g.x0) / g.dstW;
    const float fy = (g.y1 - g.y0) / g.dstH;
    if (fx < 2.0f || fy < 2.0f) return ScaleBilinear<3>(g, threaded);
    return ScaleArea(g, threaded);
}
} // namespace

#define MP_REGION_ARGS                                                                                       \
    float dstWidth, float dstHeight, float dstRowLength, float srcWidth, float srcHeight, float x0,          \
        float y0, float x1, float y1, const std::uint16_t *src, std::uint16_t *dst
#define MP_REGION                                                                                            \
    Region                                                                                                   \
    {                                                                                                        \
        dstWidth, dstHeight, dstRowLength, srcWidth, srcHeight, x0, y0, x1, y1, src, dst                     \
    }

int MP_ScaleImage(MP_REGION_ARGS)
{
    return Scale(MP_REGION, false);
}
int MP_MT_ScaleImage(MP_REGION_ARGS)
{
    return Scale(MP_REGION, true);
}
int MP_CopyRegionRGB48(MP_REGION_ARGS)
{
    return Copy(MP_REGION);
}
int MP_ScaleRegionBilinear(MP_REGION_ARGS)
{
    return ScaleBilinear<3>(MP_REGION, false);
}
int MP_ScaleRegionAreaAverage(MP_REGION_ARGS)
{
    return ScaleArea(MP_REGION, false);
}
int MP_MT_ScaleRegionBilinear(MP_REGION_ARGS)
{
    return ScaleBilinear<3>(MP_REGION, true);
}
int MP_MT_ScaleRegionAreaAverage(MP_REGION_ARGS)
{
    return ScaleArea(MP_REGION, true);
}

int MP_MT_ScaleRegionGrey16(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                            float x0, float y0, float x1, float y1, const std::uint16_t* source,
                            std::uint16_t* destination)
{
    return ScaleBilinear<1>(
        Region{dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination, 1},
        true);
}

