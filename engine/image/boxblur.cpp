#include "engine/image/boxblur.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/task.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_BOXBLUR_AVX2 1
// GCC 12's AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it
// when they are inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace
{
constexpr int kBadSize = -99;
constexpr std::size_t kAddressableBytes = std::size_t{1} << 47;
// Results of at least this many bytes go past the caches (see VerticalRingUnsignedAVX512).
constexpr std::size_t kStreamBytes = std::size_t{16} << 20;

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<void, FreeDeleter>;

// Sample kinds: what a stored element means.
struct Signed16
{
    using T = std::uint16_t;
    static int Read(T v) { return static_cast<std::int16_t>(v); }
};
struct Unsigned16
{
    using T = std::uint16_t;
    static int Read(T v) { return v; }
};
struct Float32
{
    using T = float;
    static float Read(float v) { return v; }
};

// The arguments of one pass, read by its tasks.
struct PassData
{
    int w = 0;
    int h = 0;
    int r = 0;
    const void* in = nullptr;
    void* out = nullptr;
    void* sums = nullptr;
    int sumSlots = 1;          // rows of column sums at sums, one per row stripe
    void* rings = nullptr;     // the ring passes' blocks, one per stripe
    int ringStripes = 0;       // stripes of a pass through rings; 0: a temporary image or the in-place rounds
    int ringRows = 0;          // rows per ring
    std::size_t ringSlot = 0;  // bytes per stripe's block: its ring, then its column sums
    void* halo = nullptr;      // in place over several stripes: each stripe's outside rows, see HaloTask
    std::size_t haloSlot = 0;  // bytes per stripe's halo: r rows above its band, then r rows below
    int columnStripes = 0;     // in place without rings: stripes of the row and the column round
    std::int32_t factor = 0; // 65536 / (2r + 1) for integer passes
    float scale = 0.0f;      // the float members' normalisation
};

// Integer output: the window sum scaled by 65536 / (2r + 1) in two shifted steps; the low 16 bits are kept.
struct IntNorm
{
    std::int32_t factor;
    explicit IntNorm(const PassData& d) : factor(d.factor) {}
    template <class A> std::uint16_t H(A s) const
    {
        if constexpr (std::is_same_v<A, std::int32_t>)
        {
            // (s >> 8) * factor never exceeds 65535 * 256 in magnitude, below 2^24, so the product is
            // exact in single precision; the float multiply vectorizes where a 32-bit one does not.
            const float product = static_cast<float>(s >> 8) * static_cast<float>(factor);
            return static_cast<std::uint16_t>(static_cast<std::int32_t>(product) >> 8);
        }
        else
            return static_cast<std::uint16_t>(((s >> 8) * factor) >> 8);
    }
    template <class A> std::uint16_t V(A s) const { return H(s); }
};
// One float channel: the mean in both directions, not below 0 after the vertical one.
struct MeanNorm
{
    float scale;
    explicit MeanNorm(const PassData& d) : scale(d.scale) {}
    float H(float s) const { return s * scale; }
    float V(float s) const
    {
        const float v = s * scale;
        return v < 0.0f ? 0.0f : v;
    }
};
// Three float channels: plain sums across, both divisions at once down the columns.
struct SumNorm
{
    float scale;
    explicit SumNorm(const PassData& d) : scale(d.scale) {}
    float H(float s) const { return s; }
    float V(float s) const { return s * scale; }
};

template <int Stride, int Mask, class F> inline void ForChannels(F&& f)
{
    if constexpr (Mask & 1) f(0);
    if constexpr (Stride > 1 && (Mask & 2)) f(1);
    if constexpr (Stride > 2 && (Mask & 4)) f(2);
}

// A ring row's element: a horizontal result as Kind reads it.
using RingCell = std::int32_t;

// Four 32-bit lanes, and four samples from p widened to them as Kind reads them.
typedef std::int32_t V4 __attribute__((vector_size(16)));
typedef std::uint16_t V4u16 __attribute__((vector_size(8)));
typedef std::int16_t V4s16 __attribute__((vector_size(8)));
template <class Kind> inline V4 Load4(const std::uint16_t* p)
{
#if defined(__SSE2__)
    // One 8-byte load widened in place; the generic conversion below loads it twice.
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    if constexpr (std::is_same_v<Kind, Signed16>)
        return reinterpret_cast<V4>(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16));
    else
        return reinterpret_cast<V4>(_mm_unpacklo_epi16(v, _mm_setzero_si128()));
#else
    using V = std::conditional_t<std::is_same_v<Kind, Signed16>, V4s16, V4u16>;
    V v;
    std::memcpy(&v, p, sizeof(v));
    return __builtin_convertvector(v, V4);
#endif
}

#if defined(MP_BOXBLUR_AVX2)
// IntNorm on eight 32-bit unsigned-sample sums at once: the same float product and truncation as
// the scalar form, so the same bytes; no fused multiply-add is involved.
MP_AVX2_TARGET inline __m256i NormUnsigned8(__m256i s, __m256 factor)
{
    const __m256 product = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srai_epi32(s, 8)), factor);
    return _mm256_and_si256(_mm256_srai_epi32(_mm256_cvttps_epi32(product), 8), _mm256_set1_epi32(0xffff));
}

// A horizontal chunk of raw sums scaled into ring cells, eight at a time; returns how many it did.
MP_AVX2_TARGET int PutRingUnsignedAVX2(const std::int32_t* raw, std::int32_t* o, int n, std::int32_t factor)
{
    const __m256 f = _mm256_set1_ps(static_cast<float>(factor));
    int k = 0;
    for (; k + 8 <= n; k += 8)
    {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + k), NormUnsigned8(s, f));
    }
    return k;
}

// Vertical step over the samples [0, n) of ring rows: writes the scaled sums, then moves them by
// add - sub, sixteen samples at a time; returns how many it did.
MP_AVX2_TARGET int VerticalRingUnsignedAVX2(std::int32_t* sums, const std::int32_t* add,
                                            const std::int32_t* sub, std::uint16_t* o, int n,
                                            std::int32_t factor)
{
    const __m256 f = _mm256_set1_ps(static_cast<float>(factor));
    int k = 0;
    for (; k + 16 <= n; k += 16)
    {
        __m256i* sp = reinterpret_cast<__m256i*>(sums + k);
        const __m256i s0 = _mm256_loadu_si256(sp);
        const __m256i s1 = _mm256_loadu_si256(sp + 1);
        // packus works within 128-bit lanes; the permute puts the sixteen samples back in order.
        const __m256i packed =
            _mm256_permute4x64_epi64(_mm256_packus_epi32(NormUnsigned8(s0, f), NormUnsigned8(s1, f)), 0xd8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + k), packed);
        const __m256i* ap = reinterpret_cast<const __m256i*>(add + k);
        const __m256i* bp = reinterpret_cast<const __m256i*>(sub + k);
        _mm256_storeu_si256(
            sp, _mm256_add_epi32(s0, _mm256_sub_epi32(_mm256_loadu_si256(ap), _mm256_loadu_si256(bp))));
        _mm256_storeu_si256(sp + 1, _mm256_add_epi32(s1, _mm256_sub_epi32(_mm256_loadu_si256(ap + 1),
                                                                          _mm256_loadu_si256(bp + 1))));
    }
    return k;
}

// IntNorm on sixteen sums of unsigned samples, as NormUnsigned8 does it on eight. The product of the
// shifted sum and the factor stays below 2^24, where the float multiply of the scalar form is exact:
// the integer multiply gives the same product in one step. The sums are never negative, so the
// result is below 65536 without a mask.
MP_AVX512_TARGET inline __m512i NormUnsigned16(__m512i s, __m512i factor)
{
    return _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_srai_epi32(s, 8), factor), 8);
}

// The cells of mask m from p (the others 0): 32-bit ones as they are, stored samples widened.
template <class Cell> MP_AVX512_TARGET inline __m512i LoadCells16(const Cell* p, __mmask16 m)
{
    if constexpr (std::is_same_v<Cell, std::int32_t>)
        return _mm512_maskz_loadu_epi32(m, p);
    else
        return _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(m, p));
}

// The vertical step on the samples of mask m among sixteen: moves their sums by add - sub and
// returns the sums from before scaled, as samples.
template <class Cell>
MP_AVX512_TARGET inline __m256i VerticalStep16(std::int32_t* sums, const Cell* add, const Cell* sub,
                                               __m512i f, __mmask16 m)
{
    const __m512i s = _mm512_maskz_loadu_epi32(m, sums);
    _mm512_mask_storeu_epi32(sums, m,
                             _mm512_add_epi32(s, _mm512_sub_epi32(LoadCells16(add, m), LoadCells16(sub, m))));
    // The scaled sums are below 65536: the narrowing keeps them whole.
    return _mm512_cvtepi32_epi16(NormUnsigned16(s, f));
}

// VerticalRingUnsignedAVX2 sixteen samples at a time over all n samples, on rows of ring cells or of
// samples. With stream the whole cache lines of o are written past the caches: a result that large
// is not read again soon, and its lines need not be fetched before they are written.
template <class Cell>
MP_AVX512_TARGET int VerticalRingUnsignedAVX512(std::int32_t* sums, const Cell* add, const Cell* sub,
                                                std::uint16_t* o, int n, std::int32_t factor, bool stream)
{
    const __m512i f = _mm512_set1_epi32(factor);
    constexpr __mmask16 kAll = 0xffff;
    auto part = [](int count) { return static_cast<__mmask16>((1u << count) - 1); };
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(o);
    int k = 0;
    if (stream && at % 2 == 0)
    {
        const int head = std::min(n, static_cast<int>((64 - at % 64) % 64 / 2));
        for (; k < head; k += 16)
        {
            const __mmask16 m = part(std::min(16, head - k));
            _mm256_mask_storeu_epi16(o + k, m, VerticalStep16(sums + k, add + k, sub + k, f, m));
        }
        k = head;
        for (; k + 32 <= n; k += 32)
        {
            const __m256i low = VerticalStep16(sums + k, add + k, sub + k, f, kAll);
            const __m256i high = VerticalStep16(sums + k + 16, add + k + 16, sub + k + 16, f, kAll);
            _mm512_stream_si512(reinterpret_cast<__m512i*>(o + k),
                                _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1));
        }
        // The streamed lines are in order before anything that follows, such as the task's end.
        _mm_sfence();
    }
    for (; k + 16 <= n; k += 16)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + k),
                            VerticalStep16(sums + k, add + k, sub + k, f, kAll));
    if (k < n)
    {
        const __mmask16 m = part(n - k);
        _mm256_mask_storeu_epi16(o + k, m, VerticalStep16(sums + k, add + k, sub + k, f, m));
    }
    return n;
}

// The middle of a ring row, where no window index is clamped, sixteen pixels (Stride vectors of
// sixteen samples, a group) at a time from pixel j while j + 16 <= end. Every vector takes the
// window's moves x[j + r] - x[j - 1 - r] and sums them along its lanes of one channel (steps of
// Stride, 2 Stride, ... lanes); the vectors of a group then take the last sums of each channel from
// the one before, and the group the running sums of its channels. Those move from group to group
// by one addition, so the loop carries no longer chain. Integer sums are exact, so the order of the
// additions changes nothing. The sums go to o scaled, as ring cells or samples, without a round
// through memory. s holds the sums of pixel j - 1 and gets those of the last pixel done; returns the
// pixel after it.
template <int Stride, class Cell>
MP_AVX512_TARGET int ScanRingUnsignedAVX512(const std::uint16_t* x, Cell* o, int j, int end, int r,
                                            std::int32_t factor, std::int32_t* s)
{
    static_assert(16 % Stride == 1 || Stride == 1, "a vector's last lanes must hold every channel once");
    const __m512i f = _mm512_set1_epi32(factor);
    const __m512i zero = _mm512_setzero_si512();
    // turn[v]: lane i takes lane turn[v][i], the permutation that turns a vector laid out like a
    // group's first one (lane i holds channel i % Stride) into one laid out like its vector v; turn[1]
    // takes the last lane of each channel from the vector before.
    alignas(64) std::int32_t turn[Stride + 1][16];
    for (int i = 0; i < 16; ++i)
        turn[0][i] = i;
    for (int v = 1; v <= Stride; ++v)
        for (int i = 0; i < 16; ++i)
            turn[v][i] = turn[v - 1][16 - Stride + i % Stride];
    __m512i turns[Stride + 1];
    for (int v = 0; v <= Stride; ++v)
        turns[v] = _mm512_load_si512(turn[v]);
    // The running sums of the channels, laid out like a group's first vector.
    alignas(64) std::int32_t lanes[16];
    for (int i = 0; i < 16; ++i)
        lanes[i] = s[i % Stride];
    __m512i sums = _mm512_load_si512(lanes);
    const std::ptrdiff_t ahead = static_cast<std::ptrdiff_t>(r) * Stride;
    const std::ptrdiff_t behind = static_cast<std::ptrdiff_t>(r + 1) * Stride;
    for (; j + 16 <= end; j += 16)
    {
        const std::uint16_t* p = x + static_cast<std::ptrdiff_t>(j) * Stride;
        Cell* q = o + static_cast<std::ptrdiff_t>(j) * Stride;
        __m512i e[Stride];
        for (int v = 0; v < Stride; ++v)
        {
            const std::uint16_t* pv = p + 16 * v;
            const __m512i in =
                _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pv + ahead)));
            const __m512i gone =
                _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pv - behind)));
            __m512i d = _mm512_sub_epi32(in, gone);
            d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 16 - Stride));
            d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 16 - 2 * Stride));
            d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 16 - 4 * Stride));
            if constexpr (8 * Stride < 16)
                d = _mm512_add_epi32(d, _mm512_alignr_epi32(d, zero, 16 - 8 * Stride));
            // The moves since the group's start.
            e[v] = v == 0 ? d : _mm512_add_epi32(d, _mm512_permutexvar_epi32(turns[1], e[v - 1]));
        }
        for (int v = 0; v < Stride; ++v)
        {
            const __m512i cells = NormUnsigned16(
                _mm512_add_epi32(e[v], v == 0 ? sums : _mm512_permutexvar_epi32(turns[v], sums)), f);
            if constexpr (std::is_same_v<Cell, std::int32_t>)
                _mm512_storeu_si512(q + 16 * v, cells);
            else
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(q + 16 * v), _mm512_cvtepi32_epi16(cells));
        }
        sums = _mm512_add_epi32(sums, _mm512_permutexvar_epi32(turns[1], e[Stride - 1]));
    }
    _mm512_store_si512(lanes, sums);
    for (int c = 0; c < Stride; ++c)
        s[c] = lanes[c];
    return j;
}
#endif

// Whether the AVX2 loops above serve a pass: unsigned samples, all channels, 32-bit sums, IntNorm.
template <class Kind, class Acc, int Stride, int Mask, class Norm>
constexpr bool kWideRing =
#if defined(MP_BOXBLUR_AVX2)
    std::is_same_v<Kind, Unsigned16>&& std::is_same_v<Acc, std::int32_t>&& Mask == (1 << Stride) - 1 &&
    std::is_same_v<Norm, IntNorm>;
#else
    false;
#endif

// Integer horizontal pass over one row x into out. Integer sums are exact, so the window may move
// by (incoming - outgoing) in one step, which keeps the serial chain to one addition per sample.
// The raw sums of a chunk are scaled afterwards in a loop without dependencies, which the compiler
// vectorizes.
// Out is the sample type, or std::int32_t for the samples as Kind reads them (the rings' rows).
template <class Kind, class Acc, int Stride, int Mask, class Norm, class Out = typename Kind::T>
void HorizontalRowInt(const PassData& d, const typename Kind::T* x, Out* out)
{
    using T = typename Kind::T;
    constexpr int kChunk = 512;
    constexpr bool kAll = Mask == (1 << Stride) - 1;
    const Norm norm(d);
    const int w = d.w;
    const int r = d.r;
    // Left edge [0, a) and right edge [b, w) clamp their indices; the middle [a, b) needs none.
    const int a = std::min(r + 1, w);
    const int b = std::max(a, w - r);
    Acc raw[kChunk * Stride + 1];
    // The window sum before position 0, plus the sample that position 0 subtracts again.
    Acc s[Stride] = {};
    ForChannels<Stride, Mask>(
        [&](int c)
        {
            s[c] = static_cast<Acc>(r + 1) * Kind::Read(x[c]);
            for (int k = 0; k < r; ++k)
                s[c] += Kind::Read(x[k * Stride + c]);
        });
    // Pixels [first, last) in chunks: their raw sums first, then scaled into out.
    auto viaRaw = [&](int first, int last)
    {
        for (int j0 = first; j0 < last; j0 += kChunk)
        {
            const int j1 = std::min(last, j0 + kChunk);
            Acc* base = raw - static_cast<std::ptrdiff_t>(j0) * Stride;
            auto clamped = [&](int from, int to)
            {
                for (int j = from; j < to; ++j)
                {
                    const int in = std::min(j + r, w - 1);
                    const int gone = std::max(j - 1 - r, 0);
                    ForChannels<Stride, Mask>(
                        [&](int c)
                        {
                            s[c] += Kind::Read(x[in * Stride + c]) - Kind::Read(x[gone * Stride + c]);
                            base[j * Stride + c] = s[c];
                        });
                }
            };
            clamped(j0, std::min(j1, a));
            int j = std::max(j0, a);
            if constexpr (Stride == 3 && std::is_same_v<Acc, std::int32_t>)
            {
                // The three sums move together as one vector; its fourth lane carries the next
                // pixel's first sample, which no output reads, and lands in the slack of raw. A pixel
                // whose window reaches the row's last one stays out: its load would pass the row end.
                V4 sv = {s[0], s[1], s[2], 0};
                for (const int end = std::min(j1, w - r - 1); j < end; ++j)
                {
                    sv += Load4<Kind>(x + (j + r) * Stride) - Load4<Kind>(x + (j - 1 - r) * Stride);
                    std::memcpy(base + j * Stride, &sv, sizeof(sv));
                }
                s[0] = sv[0];
                s[1] = sv[1];
                s[2] = sv[2];
            }
            for (; j < std::min(j1, b); ++j)
                ForChannels<Stride, Mask>(
                    [&](int c)
                    {
                        s[c] += Kind::Read(x[(j + r) * Stride + c]) - Kind::Read(x[(j - 1 - r) * Stride + c]);
                        base[j * Stride + c] = s[c];
                    });
            clamped(std::max(j0, b), j1);

            Out* o = out + static_cast<std::size_t>(j0) * Stride;
            const int n = (j1 - j0) * Stride;
            auto put = [&](int k)
            {
                if constexpr (std::is_same_v<Out, T>)
                    o[k] = norm.H(raw[k]);
                else
                    o[k] = Kind::Read(norm.H(raw[k]));
            };
            if constexpr (kAll)
            {
                int k = 0;
#if defined(MP_BOXBLUR_AVX2)
                if constexpr (kWideRing<Kind, Acc, Stride, Mask, Norm> && std::is_same_v<Out, std::int32_t>)
                    if (MP_UseAVX2()) k = PutRingUnsignedAVX2(raw, o, n, norm.factor);
#endif
                for (; k < n; ++k)
                    put(k);
            }
            else
            {
                for (int k = 0; k < n; k += Stride)
                    ForChannels<Stride, Mask>([&](int c) { put(k + c); });
            }
        }
    };
#if defined(MP_BOXBLUR_AVX2)
    if constexpr (kWideRing<Kind, Acc, Stride, Mask, Norm> && (Stride == 1 || Stride == 3))
        if (a < b && MP_UseAVX512() && static_cast<const void*>(x) != static_cast<const void*>(out))
        {
            // The edges through raw, the middle straight into out.
            viaRaw(0, a);
            const int j = ScanRingUnsignedAVX512<Stride>(x, out, a, b, r, norm.factor, s);
            viaRaw(j, w);
            return;
        }
#endif
    viaRaw(0, w);
}

// A sample of a pass's input row: stored samples as Kind reads them, ring rows as they are.
template <class Kind, class V> inline auto ReadAs(V v)
{
    if constexpr (std::is_same_v<V, typename Kind::T>)
        return Kind::Read(v);
    else
        return v;
}

template <class Kind, class Acc, int Stride, int Mask, class Norm>
void HorizontalRowsInt(const PassData& d, int y0, int y1)
{
    using T = typename Kind::T;
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * Stride;
    for (int y = y0; y < y1; ++y)
        HorizontalRowInt<Kind, Acc, Stride, Mask, Norm>(d, static_cast<const T*>(d.in) + y * rowLen,
                                                        static_cast<T*>(d.out) + y * rowLen);
}

// Float horizontal pass over rows [y0, y1): the window sum walks the row with the edge samples
// replicated, adding the incoming sample before and subtracting the outgoing one after each output.
template <class Kind, class Acc, int Stride, int Mask, class Norm>
void HorizontalRows(const PassData& d, int y0, int y1)
{
    using T = typename Kind::T;
    const Norm norm(d);
    const int w = d.w;
    const int r = d.r;
    const std::size_t rowLen = static_cast<std::size_t>(w) * Stride;
    for (int y = y0; y < y1; ++y)
    {
        const T* x = static_cast<const T*>(d.in) + y * rowLen;
        T* out = static_cast<T*>(d.out) + y * rowLen;
        Acc s[Stride] = {};
        ForChannels<Stride, Mask>(
            [&](int c)
            {
                s[c] = static_cast<Acc>(r) * Kind::Read(x[c]);
                for (int k = 0; k < r; ++k)
                    s[c] += Kind::Read(x[k * Stride + c]);
            });
        auto step = [&](int j, int in, int gone)
        {
            ForChannels<Stride, Mask>(
                [&](int c)
                {
                    s[c] += Kind::Read(x[in * Stride + c]);
                    out[j * Stride + c] = norm.H(s[c]);
                    s[c] -= Kind::Read(x[gone * Stride + c]);
                });
        };
        // Three stretches: clamped left edge, an unclamped middle, clamped right edge.
        int j = 0;
        for (; j < r; ++j)
            step(j, std::min(j + r, w - 1), 0);
        for (; j < w - r; ++j)
            step(j, j + r, j - r);
        for (; j < w; ++j)
            step(j, w - 1, std::max(j - r, 0));
    }
}

// Vertical pass over the pixel columns [x0, x1) and rows [i0, i1), with one running sum per column
// and channel in sums (indexed by sample); rowOf(k) gives input row k, asked for in rising order
// apart from rows already given. Float sums only ever start at row 0, in the order of additions
// that fixes their rounding; integer sums are exact and may start at any row.
template <class Kind, class Acc, int Stride, int Mask, class Norm, class RowOf>
void VerticalBlock(const PassData& d, int x0, int x1, int i0, int i1, Acc* sums, RowOf&& rowOf)
{
    using T = typename Kind::T;
    const Norm norm(d);
    const int h = d.h;
    const int r = d.r;
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * Stride;
    T* out = static_cast<T*>(d.out);
    constexpr bool kAll = Mask == (1 << Stride) - 1;
    const int s0 = x0 * Stride;
    const int s1 = x1 * Stride;
    auto each = [&](auto&& f)
    {
        if constexpr (kAll)
        {
            for (int s = s0; s < s1; ++s)
                f(s);
        }
        else
        {
            for (int p = x0; p < x1; ++p)
                ForChannels<Stride, Mask>([&](int c) { f(p * Stride + c); });
        }
    };
    auto addRow = [&](int k) { each([&, row = rowOf(k)](int s) { sums[s] += ReadAs<Kind>(row[s]); }); };

    // Start sum: the window rows i0 - r .. i0 + r, indices outside the buffer taken as its first or
    // last row (at i0 = 0: r times row 0, then rows 0..r).
    const int below = std::max(0, r - i0);
    const int above = std::max(0, i0 + r - (h - 1));
    // (Float sums keep the product even at 0 below, for the sign of a zero sum.)
    if (below > 0 || !std::is_integral_v<Acc>)
        each([&, first = rowOf(0)](int s) { sums[s] = static_cast<Acc>(below) * ReadAs<Kind>(first[s]); });
    else
        each([&](int s) { sums[s] = 0; });
    for (int k = std::max(0, i0 - r); k <= std::min(h - 1, i0 + r); ++k)
        addRow(k);
    if (above > 0)
    {
        if constexpr (std::is_integral_v<Acc>)
        {
            const auto* last = rowOf(h - 1);
            each([&](int s) { sums[s] += static_cast<Acc>(above) * ReadAs<Kind>(last[s]); });
        }
        else
        {
            for (int k = 0; k < above; ++k)
                addRow(h - 1);
        }
    }

    [[maybe_unused]] const bool wide = MP_UseAVX2();
    [[maybe_unused]] const bool wider = MP_UseAVX512();
    [[maybe_unused]] const bool stream = static_cast<std::size_t>(h) * rowLen * sizeof(T) >= kStreamBytes;
    for (int i = i0; i < i1; ++i)
    {
        T* o = out + i * rowLen;
        if (i + 1 == i1)
        {
            each([&](int s) { o[s] = norm.V(sums[s]); });
            break;
        }
        const auto* add = rowOf(std::min(i + r + 1, h - 1));
        const auto* sub = rowOf(std::max(i - r, 0));
#if defined(MP_BOXBLUR_AVX2)
        using Cell = std::remove_cv_t<std::remove_pointer_t<decltype(add)>>;
        if constexpr (kWideRing<Kind, Acc, Stride, Mask, Norm> &&
                      (std::is_same_v<Cell, RingCell> || std::is_same_v<Cell, T>))
            if (wider || (wide && std::is_same_v<Cell, RingCell>))
            {
                int done = 0;
                if (wider)
                    done = VerticalRingUnsignedAVX512(sums + s0, add + s0, sub + s0, o + s0, s1 - s0,
                                                      norm.factor, stream);
                else if constexpr (std::is_same_v<Cell, RingCell>)
                    done =
                        VerticalRingUnsignedAVX2(sums + s0, add + s0, sub + s0, o + s0, s1 - s0, norm.factor);
                for (int s = s0 + done; s < s1; ++s)
                {
                    o[s] = norm.V(sums[s]);
                    sums[s] += ReadAs<Kind>(add[s]) - ReadAs<Kind>(sub[s]);
                }
                continue;
            }
#endif
        each(
            [&](int s)
            {
                o[s] = norm.V(sums[s]);
                sums[s] += ReadAs<Kind>(add[s]) - ReadAs<Kind>(sub[s]);
            });
    }
}

// Input rows of a pass straight from its input image.
template <class T> auto ImageRows(const PassData& d, int stride)
{
    return [in = static_cast<const T*>(d.in), rowLen = static_cast<std::size_t>(d.w) * stride](int k)
    { return in + k * rowLen; };
}

int Wrap(int i, int n)
{
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// Wrapped passes (single channel, calling thread): the buffer is a torus.
template <class Kind, class Acc> void WrappedHorizontal(const PassData& d)
{
    using T = typename Kind::T;
    const IntNorm norm(d);
    const int w = d.w;
    const int r = d.r;
    for (int y = 0; y < d.h; ++y)
    {
        const T* x = static_cast<const T*>(d.in) + static_cast<std::size_t>(y) * w;
        T* out = static_cast<T*>(d.out) + static_cast<std::size_t>(y) * w;
        Acc s = 0;
        for (int k = -r; k < r; ++k)
            s += Kind::Read(x[Wrap(k, w)]);
        int in = Wrap(r, w);
        int gone = Wrap(-r, w);
        for (int j = 0; j < w; ++j)
        {
            s += Kind::Read(x[in]);
            out[j] = norm.H(s);
            s -= Kind::Read(x[gone]);
            if (++in == w) in = 0;
            if (++gone == w) gone = 0;
        }
    }
}

template <class Kind, class Acc> void WrappedVertical(const PassData& d)
{
    using T = typename Kind::T;
    const IntNorm norm(d);
    const int w = d.w;
    const int h = d.h;
    const int r = d.r;
    const T* y = static_cast<const T*>(d.in);
    T* out = static_cast<T*>(d.out);
    Acc* sums = static_cast<Acc*>(d.sums);
    std::fill(sums, sums + w, Acc(0));
    for (int k = -r; k <= r; ++k)
    {
        const T* row = y + static_cast<std::size_t>(Wrap(k, h)) * w;
        for (int c = 0; c < w; ++c)
            sums[c] += Kind::Read(row[c]);
    }
    int in = Wrap(r + 1, h);
    int gone = Wrap(-r, h);
    for (int i = 0; i < h; ++i)
    {
        const T* add = y + static_cast<std::size_t>(in) * w;
        const T* sub = y + static_cast<std::size_t>(gone) * w;
        T* o = out + static_cast<std::size_t>(i) * w;
        for (int c = 0; c < w; ++c)
        {
            o[c] = norm.V(sums[c]);
            sums[c] += Kind::Read(add[c]) - Kind::Read(sub[c]);
        }
        if (++in == h) in = 0;
        if (++gone == h) gone = 0;
    }
}

template <class Kind, class Acc, int Stride, int Mask, class Norm> void HorizontalTask(TaskFuncParams tfp)
{
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    if constexpr (std::is_integral_v<Acc>)
        HorizontalRowsInt<Kind, Acc, Stride, Mask, Norm>(d, tfp.y_start, tfp.y_end);
    else
        HorizontalRows<Kind, Acc, Stride, Mask, Norm>(d, tfp.y_start, tfp.y_end);
}

// Column stripes: every task keeps the sums of its own columns and walks all rows once.
template <class Kind, class Acc, int Stride, int Mask, class Norm> void VerticalTask(TaskFuncParams tfp)
{
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    VerticalBlock<Kind, Acc, Stride, Mask, Norm>(d, tfp.y_start, tfp.y_end, 0, d.h, static_cast<Acc*>(d.sums),
                                                 ImageRows<typename Kind::T>(d, Stride));
}

// Row stripes: every task reads and writes whole rows, which the memory streams far better than
// the short column pieces, at the price of starting its own sums over one window of rows.
template <class Kind, class Acc, int Stride, int Mask, class Norm> void VerticalRowTask(TaskFuncParams tfp)
{
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    Acc* sums = static_cast<Acc*>(d.sums) + static_cast<std::size_t>(tfp.stripe) * d.w * Stride;
    VerticalBlock<Kind, Acc, Stride, Mask, Norm>(d, 0, d.w, tfp.y_start, tfp.y_end, sums,
                                                 ImageRows<typename Kind::T>(d, Stride));
}

// Per stripe whether its halo holds its rows: one byte each after the stripes' halo slots.
inline unsigned char* HaloFilled(const PassData& d)
{
    return static_cast<unsigned char*>(d.halo) + static_cast<std::size_t>(d.ringStripes) * d.haloSlot;
}

// The round before an in-place ring pass over several stripes: every stripe keeps the input rows
// its vertical window reads outside its band, rows [y0 - r, y0) and [y1, y1 + r) as far as they
// exist, before any stripe writes its result rows over them.
template <class T, int Stride> void HaloTask(TaskFuncParams tfp)
{
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * Stride;
    const T* in = static_cast<const T*>(d.in);
    T* halo = reinterpret_cast<T*>(static_cast<char*>(d.halo) + tfp.stripe * d.haloSlot);
    const int y0 = tfp.y_start;
    const int y1 = tfp.y_end;
    const int top = std::max(0, y0 - d.r);
    std::memcpy(halo + static_cast<std::size_t>(top - (y0 - d.r)) * rowLen, in + top * rowLen,
                static_cast<std::size_t>(y0 - top) * rowLen * sizeof(T));
    const int bottom = std::min(d.h, y1 + d.r);
    if (bottom > y1)
        std::memcpy(halo + static_cast<std::size_t>(d.r) * rowLen, in + y1 * rowLen,
                    static_cast<std::size_t>(bottom - y1) * rowLen * sizeof(T));
    HaloFilled(d)[tfp.stripe] = 1;
}

// Both directions of an integer pass over a stripe of result rows, without a temporary image: the
// horizontal results of the rows the vertical window needs go to the stripe's ring of d.ringRows
// rows (row k in slot k mod ringRows) as the window reaches them, kept as the samples read back
// (RingCell), which spares the vertical loop widening them. The input rows read lie below every
// row written so far, so a single stripe may blur in place; several stripes in place read their
// neighbours' rows from the halos HaloTask kept.
template <class Kind, class Acc, int Stride, int Mask, class Norm, class Cell = RingCell>
void RingTask(TaskFuncParams tfp)
{
    using T = typename Kind::T;
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * Stride;
    char* block = static_cast<char*>(d.rings) + static_cast<std::size_t>(tfp.stripe) * d.ringSlot;
    Cell* ring = reinterpret_cast<Cell*>(block);
    Acc* sums = reinterpret_cast<Acc*>(block + d.ringSlot - rowLen * sizeof(Acc));
    const T* in = static_cast<const T*>(d.in);
    const int m = d.ringRows;
    const int y0 = tfp.y_start;
    const int y1 = tfp.y_end;
    const T* halo = nullptr;
    if (d.halo)
    {
        // A stripe whose halo round did not run (aborted in between) cannot tell its neighbours'
        // rows any more: it leaves its rows as they are.
        if (!HaloFilled(d)[tfp.stripe]) return;
        halo = reinterpret_cast<const T*>(static_cast<const char*>(d.halo) + tfp.stripe * d.haloSlot);
    }
    // Input row k: from the halo where it lies outside the band (other stripes may have written it).
    auto source = [&](int k) -> const T*
    {
        if (!halo || (k >= y0 && k < y1)) return in + k * rowLen;
        return halo + static_cast<std::size_t>(k < y0 ? k - (y0 - d.r) : d.r + (k - y1)) * rowLen;
    };
    int done = std::max(0, y0 - d.r) - 1; // the last row in the ring
    auto rowOf = [&](int k) -> const Cell*
    {
        while (done < k)
        {
            ++done;
            HorizontalRowInt<Kind, Acc, Stride, Mask, Norm>(d, source(done), ring + (done % m) * rowLen);
        }
        return ring + (k % m) * rowLen;
    };
    VerticalBlock<Kind, Acc, Stride, Mask, Norm>(d, 0, d.w, tfp.y_start, tfp.y_end, sums, rowOf);
}

// Pixel columns per block of the in-place vertical round below: its ring stays in the cache.
constexpr int kColumnBlock = 64;
// Rows the in-place vertical round prefetches ahead of the one it copies.
constexpr int kColumnAhead = 8;

// In place where the rings would not fit, first round: every row blurred across through its
// stripe's row buffer and copied back (only the channels of the mask), since a row's later
// windows still read samples before the ones already written.
template <class Kind, class Acc, int Stride, int Mask, class Norm> void RowInPlaceTask(TaskFuncParams tfp)
{
    using T = typename Kind::T;
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * Stride;
    T* row =
        reinterpret_cast<T*>(static_cast<char*>(d.rings) + static_cast<std::size_t>(tfp.stripe) * d.ringSlot);
    T* image = static_cast<T*>(d.out);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        T* x = image + y * rowLen;
        HorizontalRowInt<Kind, Acc, Stride, Mask, Norm>(d, x, row);
        if constexpr (Mask == (1 << Stride) - 1)
            std::memcpy(x, row, rowLen * sizeof(T));
        else
            for (std::size_t p = 0; p < rowLen; p += Stride)
                ForChannels<Stride, Mask>([&](int c) { x[p + c] = row[p + c]; });
    }
}

// Second round: the columns of a stripe in blocks of kColumnBlock pixels, each block's input rows
// kept in a ring of d.ringRows rows as the window reaches them, before the block's result rows
// overwrite them (a row enters the ring before any row at or below it is written).
template <class Kind, class Acc, int Stride, int Mask, class Norm> void ColumnInPlaceTask(TaskFuncParams tfp)
{
    using T = typename Kind::T;
    const auto& d = *static_cast<const PassData*>(tfp.task_data);
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * Stride;
    char* block = static_cast<char*>(d.rings) + static_cast<std::size_t>(tfp.stripe) * d.ringSlot;
    T* ring = reinterpret_cast<T*>(block);
    Acc* sums = reinterpret_cast<Acc*>(block + d.ringSlot - kColumnBlock * Stride * sizeof(Acc));
    T* image = static_cast<T*>(d.out);
    const int m = d.ringRows;
    for (int x0 = tfp.y_start; x0 < tfp.y_end; x0 += kColumnBlock)
    {
        const int x1 = std::min(tfp.y_end, x0 + kColumnBlock);
        const std::size_t n = static_cast<std::size_t>(x1 - x0) * Stride;
        const T* from = image + static_cast<std::size_t>(x0) * Stride;
        // The block as an image of its own: results from its first column on, rows of n ring samples.
        PassData local = d;
        local.out = image + static_cast<std::size_t>(x0) * Stride;
        int done = -1;
        const std::size_t bytes = n * sizeof(T);
        auto rowOf = [&](int k) -> const T*
        {
            while (done < k)
            {
                ++done;
                // The block's rows lie a whole image row apart, further than the hardware
                // prefetchers follow: the rows a few steps ahead are asked for here.
                if (done + kColumnAhead < d.h)
                {
                    const char* ahead = reinterpret_cast<const char*>(from + (done + kColumnAhead) * rowLen);
                    for (std::size_t b = 0; b < bytes; b += 64)
                        __builtin_prefetch(ahead + b);
                }
                std::memcpy(ring + (done % m) * n, from + done * rowLen, bytes);
            }
            return ring + (k % m) * n;
        };
        VerticalBlock<Kind, Acc, Stride, Mask, Norm>(local, 0, x1 - x0, 0, d.h, sums, rowOf);
    }
}

// Rows (or columns) [0, count) over the engine's tasks, in `stripes` stripes where given, or on the
// calling thread.
void Run(MP_TaskFunc func, PassData& d, int count, bool threaded, int stripes = 0)
{
    TaskFuncParams tfp;
    tfp.task_data = &d;
    if (threaded)
    {
        if (stripes > 0)
            MP_RunStripesOf(func, tfp, 0, count, stripes);
        else
            MP_RunStripes(func, tfp, 0, count);
        return;
    }
    tfp.y_start = 0;
    tfp.y_end = count;
    func(tfp);
}

enum class Edges
{
    Replicated,
    Wrapped
};

enum Directions
{
    kHorizontal = 1,
    kVertical = 2
};

// Rows of column sums to allocate for h rows: one per row stripe, so each has its own.
int SumSlots(int h, bool threaded)
{
    return threaded ? MP_StripeCount(h) : 1;
}

// 32-bit window sums hold every integer window below 32768 samples; wider ones need 64 bits.
bool NeedsWideSums(int r)
{
    return 2 * static_cast<std::int64_t>(r) + 1 >= 32768;
}

// Row stripes for the vertical pass while the extra start windows stay a small part of the work.
bool RowStripesPay(const PassData& d)
{
    const std::int64_t n = d.sumSlots;
    return n > 1 && (2 * static_cast<std::int64_t>(d.r) + 2) * n * 4 <= d.h;
}

// Stripes for an integer pass through rings (RingTask), 0 where it goes through a temporary image
// instead. Every stripe repeats the horizontal sums of the 2r + 1 rows around its first row, so
// stripes stay at least four times that high; with fewer stripes than threads the temporary image
// serves better. (In place, several stripes also need halos; Blur::Run weighs those.)
int RingStripes(int r, int h, bool threaded)
{
    if (!threaded || MP_UI_GetThreadCount() <= 1) return 1;
    const std::int64_t fit = h / (4 * (2 * static_cast<std::int64_t>(r) + 2));
    const int n = static_cast<int>(std::min<std::int64_t>(MP_StripeCount(h), fit));
    return n < MP_UI_GetThreadCount() ? 0 : n;
}

// Bytes of one stripe's halo (HaloTask): r input rows on either side, cache-line aligned.
std::size_t HaloSlotBytes(int r, int w, int stride, std::size_t sampleBytes)
{
    const std::size_t bytes = 2 * static_cast<std::size_t>(r) * w * stride * sampleBytes;
    return (bytes + 63) / 64 * 64;
}

// Rows per ring: the vertical window with the row entering it, at most the image.
int RingRows(int r, int h)
{
    return static_cast<int>(std::min<std::int64_t>(2 * static_cast<std::int64_t>(r) + 2, h));
}

// Bytes of one stripe's ring block: its rows, then one row of column sums, cache-line aligned.
template <class Acc> std::size_t RingSlotBytes(int r, int w, int h, int stride)
{
    const std::size_t rowLen = static_cast<std::size_t>(w) * stride;
    const std::size_t bytes =
        static_cast<std::size_t>(RingRows(r, h)) * rowLen * sizeof(RingCell) + rowLen * sizeof(Acc);
    return (bytes + 63) / 64 * 64;
}

// Bytes of one stripe's block for the in-place rounds: a row, or a column block's ring and sums.
std::size_t ColumnSlotBytes(int r, int w, int h, int stride, std::size_t sampleBytes)
{
    const std::size_t row = static_cast<std::size_t>(w) * stride * sampleBytes;
    const std::size_t ring = static_cast<std::size_t>(RingRows(r, h)) * kColumnBlock * stride * sampleBytes +
                             kColumnBlock * stride * sizeof(std::int64_t);
    return (std::max(row, ring) + 63) / 64 * 64;
}

template <class Kind, int Stride, int Mask, class Norm, class Acc>
void RunDirections(PassData& d, const void* hIn, void* hOut, const void* vIn, void* vOut, int dirs,
                   Edges edges, bool threaded)
{
    if constexpr (std::is_integral_v<Acc>)
        if (dirs == (kHorizontal | kVertical) && edges == Edges::Replicated && d.columnStripes > 0)
        {
            d.in = hIn;
            d.out = vOut;
            d.ringRows = RingRows(d.r, d.h);
            d.ringSlot = ColumnSlotBytes(d.r, d.w, d.h, Stride, sizeof(typename Kind::T));
            Run(&RowInPlaceTask<Kind, Acc, Stride, Mask, Norm>, d, d.h, threaded, d.columnStripes);
            Run(&ColumnInPlaceTask<Kind, Acc, Stride, Mask, Norm>, d, d.w, threaded, d.columnStripes);
            return;
        }
    if constexpr (std::is_integral_v<Acc>)
        if (dirs == (kHorizontal | kVertical) && edges == Edges::Replicated && d.ringStripes > 0)
        {
            d.in = hIn;
            d.out = vOut;
            d.ringRows = RingRows(d.r, d.h);
            d.ringSlot = RingSlotBytes<Acc>(d.r, d.w, d.h, Stride);
            if (d.halo)
            {
                d.haloSlot = HaloSlotBytes(d.r, d.w, Stride, sizeof(typename Kind::T));
                std::memset(HaloFilled(d), 0, static_cast<std::size_t>(d.ringStripes));
                Run(&HaloTask<typename Kind::T, Stride>, d, d.h, threaded, d.ringStripes);
            }
            // The AVX-512 loops widen samples for free: their rings keep the samples, half the bytes.
            if (kWideRing<Kind, Acc, Stride, Mask, Norm> && MP_UseAVX512())
                Run(&RingTask<Kind, Acc, Stride, Mask, Norm, typename Kind::T>, d, d.h, threaded,
                    d.ringStripes);
            else
                Run(&RingTask<Kind, Acc, Stride, Mask, Norm>, d, d.h, threaded, d.ringStripes);
            return;
        }
    if (dirs & kHorizontal)
    {
        d.in = hIn;
        d.out = hOut;
        if (edges == Edges::Wrapped)
        {
            if constexpr (std::is_integral_v<Acc>) WrappedHorizontal<Kind, Acc>(d);
        }
        else
            Run(&HorizontalTask<Kind, Acc, Stride, Mask, Norm>, d, d.h, threaded);
    }
    if (dirs & kVertical)
    {
        d.in = vIn;
        d.out = vOut;
        if (edges == Edges::Wrapped)
        {
            if constexpr (std::is_integral_v<Acc>) WrappedVertical<Kind, Acc>(d);
        }
        else if (std::is_integral_v<Acc> && threaded && RowStripesPay(d))
            Run(&VerticalRowTask<Kind, Acc, Stride, Mask, Norm>, d, d.h, threaded, d.sumSlots);
        else
            Run(&VerticalTask<Kind, Acc, Stride, Mask, Norm>, d, d.w, threaded);
    }
}

// One pass of radius r (already limited to w - 1).
template <class Kind, int Stride, int Mask, class Norm>
void RunPass(PassData& d, const void* hIn, void* hOut, const void* vIn, void* vOut, int dirs, Edges edges,
             bool threaded)
{
    const int n = 2 * d.r + 1;
    if constexpr (std::is_same_v<Kind, Float32>)
    {
        const float inv = 1.0f / static_cast<float>(n);
        d.scale = std::is_same_v<Norm, SumNorm> ? inv / static_cast<float>(n) : inv;
        RunDirections<Kind, Stride, Mask, Norm, float>(d, hIn, hOut, vIn, vOut, dirs, edges, threaded);
    }
    else
    {
        d.factor = 65536 / n;
        if (NeedsWideSums(d.r))
            RunDirections<Kind, Stride, Mask, Norm, std::int64_t>(d, hIn, hOut, vIn, vOut, dirs, edges,
                                                                  threaded);
        else
            RunDirections<Kind, Stride, Mask, Norm, std::int32_t>(d, hIn, hOut, vIn, vOut, dirs, edges,
                                                                  threaded);
    }
}

// The radius of each pass: equal parts, or a split of a kernel size where each pass takes
// min(part, remaining) and passes of radius 0 are skipped.
struct Plan
{
    int passes = 0;
    int part = 0;
    bool split = false;
    int kernel = 0;

    static Plan Equal(int radius, int passes)
    {
        Plan p;
        if (passes >= 1)
        {
            p.passes = passes;
            p.part = radius / passes;
        }
        return p;
    }
    static Plan Split(int kernel, int passes, int part)
    {
        Plan p;
        if (passes >= 1 && kernel >= 1)
        {
            p.passes = passes;
            p.part = part;
            p.split = true;
            p.kernel = kernel;
        }
        return p;
    }
    bool Empty() const { return passes < 1 || part < 1; }
};

int ClampToInt(float v)
{
    if (!(v >= 0.0f)) return 0;
    return v >= 2147483520.0f ? 2147483520 : static_cast<int>(v);
}

template <class Kind, int Stride, int Mask, class Norm> struct Blur
{
    using T = typename Kind::T;

    // chain: later passes read the destination. copyWhenEmpty: without a pass, the source is copied.
    static int Run(const Plan& plan, int w, int h, const T* src, T* dst, void* tmp, bool ownTmp, Edges edges,
                   bool threaded, bool chain, bool copyWhenEmpty)
    {
        const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * Stride;
        if (plan.Empty())
        {
            if (copyWhenEmpty && src != dst) std::memcpy(dst, src, count * sizeof(T));
            return MP_SUCCESS;
        }
        // An image beyond what a process can address cannot exist: a failed allocation, as a
        // temporary image of its size would be (the rings alone might still be granted).
        if (count > kAddressableBytes / sizeof(T)) return MP_OUTOFMEMORY;
        // Integer passes with replicated edges go through rings of rows where they can; the others
        // through the temporary image. Every block is taken before any task starts, so a failure
        // cannot leave rows unwritten.
        constexpr bool kRings = !std::is_same_v<Kind, Float32>;
        std::vector<Pass> passes;
        bool needTmp = false;
        std::size_t ringBytes = 0;
        std::size_t haloBytes = 0;
        int remaining = plan.kernel;
        for (int k = 0; k < plan.passes; ++k)
        {
            int r = plan.part;
            if (plan.split)
            {
                r = std::min(plan.part, remaining);
                remaining = std::max(0, remaining - plan.part);
                if (r < 1) continue;
            }
            Pass pass{std::min(r, w - 1), chain && k > 0 ? dst : src, 0, false, 0};
            if (kRings && edges == Edges::Replicated) pass.ringStripes = RingStripes(pass.r, h, threaded);
            // In place over several stripes, each stripe keeps the rows it reads from its
            // neighbours in a halo first; where rings and halos would outweigh the temporary image,
            // the temporary serves.
            const auto ringsAndHalos = [&](int stripes)
            {
                const std::size_t halo =
                    stripes > 1 && pass.in == dst ? HaloSlotBytes(pass.r, w, Stride, sizeof(T)) + 1 : 0;
                return stripes * (RingSlotBytes<std::int64_t>(pass.r, w, h, Stride) + halo);
            };
            // Rings above an eighth of the image give way to the column blocks below, which do many
            // times their work, most of all at a small radius. One stripe per thread instead of
            // several keeps the rings where that takes them to a quarter of the image.
            const int threads = MP_UI_GetThreadCount();
            const bool perThread = pass.ringStripes > threads && threads > 1 &&
                                   ringsAndHalos(pass.ringStripes) > count * sizeof(T) / 8 &&
                                   ringsAndHalos(threads) <= count * sizeof(T) / 4;
            if (perThread) pass.ringStripes = threads;
            const std::size_t rings = pass.ringStripes * RingSlotBytes<std::int64_t>(pass.r, w, h, Stride);
            pass.halo = pass.ringStripes > 1 && pass.in == dst;
            const std::size_t halos =
                pass.halo ? pass.ringStripes * (HaloSlotBytes(pass.r, w, Stride, sizeof(T)) + 1) : 0;
            if (pass.halo && rings + halos >= count * sizeof(T)) pass.ringStripes = 0;
            // In place where no rings serve and no temporary image was given: a row round and a
            // column round with small blocks per stripe, where those stay below the temporary.
            // Rings of a large radius (above an eighth of the image) give way to the column blocks
            // too where those are smaller, so one large blur does not hold most of a plane.
            const bool bulkyRings = pass.ringStripes > 0 && !perThread && rings + halos > count * sizeof(T) / 8;
            if (kRings && edges == Edges::Replicated && (pass.ringStripes == 0 || bulkyRings) &&
                pass.in == dst && ownTmp)
            {
                const int n = std::max(MP_StripeCount(h), MP_StripeCount(w));
                const std::size_t columns = n * ColumnSlotBytes(pass.r, w, h, Stride, sizeof(T));
                if (columns < count * sizeof(T) && (pass.ringStripes == 0 || columns < rings + halos))
                {
                    pass.ringStripes = 0;
                    pass.halo = false;
                    pass.columnStripes = n;
                    ringBytes = std::max(ringBytes, columns);
                }
            }
            if (pass.ringStripes > 0)
            {
                ringBytes = std::max(ringBytes, rings);
                haloBytes = std::max(haloBytes, halos);
            }
            else if (pass.columnStripes == 0)
                needTmp = true;
            passes.push_back(pass);
        }
        Block ownedTmp;
        if (needTmp && ownTmp)
        {
            ownedTmp.reset(std::malloc(count * sizeof(T)));
            tmp = ownedTmp.get();
        }
        if (needTmp && !tmp) return MP_OUTOFMEMORY;
        PassData d;
        d.w = w;
        d.h = h;
        d.sumSlots = SumSlots(h, threaded);
        // Rows of column sums only for passes through the temporary image: rings and column blocks
        // keep their sums in their own blocks (at many threads these rows add up to a plane's tenth).
        Block sums(needTmp ? std::malloc(static_cast<std::size_t>(w) * Stride * sizeof(std::int64_t) * d.sumSlots)
                           : nullptr);
        Block rings(ringBytes > 0 ? std::malloc(ringBytes) : nullptr);
        Block halos(haloBytes > 0 ? std::malloc(haloBytes) : nullptr);
        if ((needTmp && !sums) || (ringBytes > 0 && !rings) || (haloBytes > 0 && !halos)) return MP_OUTOFMEMORY;
        d.sums = sums.get();
        d.rings = rings.get();
        for (const Pass& pass : passes)
        {
            d.r = pass.r;
            d.ringStripes = pass.ringStripes;
            d.columnStripes = pass.columnStripes;
            d.halo = pass.halo && pass.ringStripes > 0 ? halos.get() : nullptr;
            RunPass<Kind, Stride, Mask, Norm>(d, pass.in, tmp, tmp, dst, kHorizontal | kVertical, edges, threaded);
        }
        return MP_SUCCESS;
    }

private:
    struct Pass
    {
        int r;
        const T* in;
        int ringStripes;
        bool halo;         // in place over several ring stripes: a halo round first
        int columnStripes; // in place through a row round and a column round, see ColumnInPlaceTask
    };
};

using Grey16Signed = Blur<Signed16, 1, 1, IntNorm>;
using Grey16Unsigned = Blur<Unsigned16, 1, 1, IntNorm>;
using RGB48 = Blur<Unsigned16, 3, 7, IntNorm>;
using RedBlue = Blur<Unsigned16, 3, 5, IntNorm>;
using Float1 = Blur<Float32, 1, 1, MeanNorm>;
using Float3 = Blur<Float32, 3, 7, SumNorm>;

bool BadImage(const void* src, const void* dst)
{
    return !src || !dst;
}

Plan EqualFromParams(const Params* params)
{
    const float kernel = params->p[0][0];
    const float passes = params->p[1][0];
    if (!(passes >= 1.0f)) return Plan{};
    Plan p;
    p.passes = ClampToInt(passes);
    p.part = ClampToInt(kernel / passes);
    return p;
}

// The members that blur in place: every pass reads the source; without a pass nothing changes.
template <class B>
int InPlace(const Plan& plan, int w, int h, const typename B::T* src, typename B::T* dst, void* tmp,
            Edges edges, bool threaded)
{
    if (BadImage(src, dst)) return MP_ZEROPOINTER;
    if (plan.Empty() || w < 1 || h < 1) return MP_SUCCESS;
    return B::Run(plan, w, h, src, dst, tmp, tmp == nullptr, edges, threaded, false, false);
}
} // namespace

int MP_BoxBlurGrey16ByParams(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, const Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    return InPlace<Grey16Signed>(EqualFromParams(params), width, height, source, destination, nullptr,
                                 Edges::Replicated, false);
}

int MP_BoxBlurGrey16WrapByParams(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, const Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    return InPlace<Grey16Signed>(EqualFromParams(params), width, height, source, destination, nullptr,
                                 Edges::Wrapped, false);
}

int MP_BoxBlurGrey16WrapPasses(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, const Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    const int kernel = ClampToInt(params->p[0][0]);
    const int passes = ClampToInt(params->p[1][0]);
    const int part = passes < 1 ? 0 : static_cast<int>((static_cast<std::int64_t>(kernel) + 1) / passes);
    return InPlace<Grey16Unsigned>(Plan::Split(kernel, passes, part), width, height, source, destination,
                                   nullptr, Edges::Wrapped, false);
}

int MP_MT_BoxBlurGrey16(int radius, int passes, int width, int height, const std::uint16_t* source,
                        std::uint16_t* destination, int, int)
{
    return InPlace<Grey16Signed>(Plan::Equal(radius, passes), width, height, source, destination, nullptr,
                                 Edges::Replicated, true);
}

int MP_MT_BoxBlurGrey16Tmp(int radius, int passes, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, int, int, void* temporary)
{
    if (!temporary) return MP_OUTOFMEMORY;
    return InPlace<Grey16Signed>(Plan::Equal(radius, passes), width, height, source, destination, temporary,
                                 Edges::Replicated, true);
}

namespace
{
// The kernel size spread over the passes, rounded up.
int KernelSizeBlur(int kernelSize, int passes, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, void* temporary)
{
    const int part = passes < 1 ? 0 : (kernelSize + passes - 1) / passes;
    return InPlace<Grey16Unsigned>(Plan::Split(kernelSize, passes, part), width, height, source, destination,
                                   temporary, Edges::Replicated, true);
}
} // namespace

int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height,
                                            const std::uint16_t* source, std::uint16_t* destination, int, int)
{
    return KernelSizeBlur(kernelSize, passes, width, height, source, destination, nullptr);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeTmp(int kernelSize, int passes, int width, int height,
                                               const std::uint16_t* source, std::uint16_t* destination, int,
                                               int, void* temporary)
{
    if (!temporary) return MP_OUTOFMEMORY;
    return KernelSizeBlur(kernelSize, passes, width, height, source, destination, temporary);
}

int MP_MT_BlurUnsignedShortBufferTmp(int radius, int passes, int width, int height,
                                     const std::uint16_t* source, std::uint16_t* destination, int, int,
                                     void* temporary)
{
    if (!temporary) return MP_OUTOFMEMORY;
    return InPlace<Grey16Unsigned>(Plan::Equal(radius, passes), width, height, source, destination, temporary,
                                   Edges::Replicated, true);
}

int MP_MT_BoxBlurRGB48(int radius, int passes, int width, int height, const std::uint16_t* source,
                       std::uint16_t* destination, int, int)
{
    if (width < 1 || height < 1) return kBadSize;
    if (BadImage(source, destination)) return MP_ZEROPOINTER;
    return RGB48::Run(Plan::Equal(radius, passes), width, height, source, destination, nullptr, true,
                      Edges::Replicated, true, true, true);
}

int MP_MT_BoxBlurRGB48Tmp(int radius, int passes, int width, int height, const std::uint16_t* source,
                          std::uint16_t* destination, int, int, void* temporary)
{
    if (width < 1 || height < 1) return kBadSize;
    if (!temporary) return MP_OUTOFMEMORY;
    if (BadImage(source, destination)) return MP_ZEROPOINTER;
    return RGB48::Run(Plan::Equal(radius, passes), width, height, source, destination, temporary, false,
                      Edges::Replicated, true, true, true);
}

namespace
{
int SingleDirectionRGB48(int radius, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int dirs)
{
    if (width < 1 || height < 1) return kBadSize;
    if (BadImage(source, destination)) return MP_ZEROPOINTER;
    if (radius < 1) return MP_SUCCESS;
    const int slots = SumSlots(height, true);
    Block sums;
    if (dirs & kVertical)
    {
        sums.reset(std::malloc(static_cast<std::size_t>(width) * 3 * sizeof(std::int64_t) * slots));
        if (!sums) return MP_OUTOFMEMORY;
    }
    PassData d;
    d.w = width;
    d.h = height;
    d.r = std::min(radius, width - 1);
    d.sums = sums.get();
    d.sumSlots = slots;
    RunPass<Unsigned16, 3, 7, IntNorm>(d, source, destination, source, destination, dirs, Edges::Replicated,
                                       true);
    return MP_SUCCESS;
}
} // namespace

int MP_MT_HorizontalBoxBlurRGB48(int radius, int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int)
{
    return SingleDirectionRGB48(radius, width, height, source, destination, kHorizontal);
}

int MP_MT_VerticalBoxBlurRGB48(int radius, int width, int height, const std::uint16_t* source,
                               std::uint16_t* destination, int, int)
{
    return SingleDirectionRGB48(radius, width, height, source, destination, kVertical);
}

int MP_MT_BoxBlurRedBlue(int radius, int passes, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int, int)
{
    return InPlace<RedBlue>(Plan::Equal(radius, passes), width, height, source, destination, nullptr,
                            Edges::Replicated, true);
}

int MP_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                    int, int)
{
    return InPlace<Float1>(Plan::Equal(radius, passes), width, height, source, destination, nullptr,
                           Edges::Replicated, false);
}

int MP_MT_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                       int, int)
{
    return InPlace<Float3>(Plan::Equal(radius, passes), width, height, source, destination, nullptr,
                           Edges::Replicated, true);
}
