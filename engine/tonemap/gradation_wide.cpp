#include "engine/tonemap/gradation_wide.h"

#include "engine/core/simd.h"

#include <immintrin.h>
#include <x86intrin.h> // _m_prefetchw

// GCC 12's AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it
// when they are inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// 32 pixels are three 512-bit vectors of 32 samples each. Word permutes split them into channel
// vectors of 16 pixels (one sample in the low half of each 32-bit lane) and put them back; everything
// in between is one float operation per step of the plain loop, in its order and without fused
// multiply-add. A chunk of blocks goes in two passes with the table lookups between them: first the
// levels, then the scaled samples.
namespace
{
constexpr std::size_t kBlock = 32;
// Pixels whose table lookups go together between the two vector passes.
constexpr std::size_t kChunk = 4 * kBlock;
// How far ahead source and destination are asked into the cache, in samples: the lookups hold the
// loop up long enough that the hardware's own prefetch falls behind, and stores into lines not yet
// in the cache would wait for them. A prefetch past the end does no harm.
constexpr std::size_t kAhead = 8 * 3 * kBlock;

// The gains of n levels. Single loads: a gather instruction took longer here and held the vector
// work up, while these loads run beside it. The empty statement hides each
// value from the compiler, which would otherwise make a gather of the loop.
MP_AVX512_TARGET inline void LookUp(const std::int32_t* level, float* k, std::size_t n, const float* gain)
{
#pragma GCC unroll 16
    for (std::size_t j = 0; j < n; ++j)
    {
        float v = gain[level[j]];
        asm("" : "+v"(v));
        k[j] = v;
    }
}

using Words = std::uint16_t[32];

struct Permutes
{
    Words split[3][2]; // channel, half: the channel's sample of pixel 16 * half + k at word 2k
    Words evens;       // blue of pixels 0..31 from the low words of the two halves' lanes
    Words join0;       // words 0..31 of the block from red/green of pixels 0..15 and blue
    Words join1;       // words 32..63 from red/green of pixels 0..15 and blue ...
    Words join1High;   // ... then red/green of pixels 16..31 over their places
    Words join2;       // words 64..95 from red/green of pixels 16..31 and blue
    __mmask32 join1HighMask;
};

constexpr Permutes MakePermutes()
{
    Permutes p{};
    for (int c = 0; c < 3; ++c)
        for (int h = 0; h < 2; ++h)
            // Half 0 reads from vectors 0 and 1, half 1 from vectors 1 and 2 (32 samples further on).
            for (int k = 0; k < 32; ++k)
                p.split[c][h][k] = k % 2 ? 0 : static_cast<std::uint16_t>(3 * (16 * h + k / 2) + c - 32 * h);
    for (int k = 0; k < 32; ++k)
        p.evens[k] = static_cast<std::uint16_t>(2 * k);
    // Red and green of pixel j sit at words 2j, 2j + 1 of their half's vector (the first source);
    // blue at word j of the second source (index 32 + j).
    const auto join = [](Words& w, int word0, int half)
    {
        for (int k = 0; k < 32; ++k)
        {
            const int j = (word0 + k) / 3, c = (word0 + k) % 3;
            w[k] = static_cast<std::uint16_t>(c == 2 ? 32 + j : (2 * (j - 16 * half) + c) & 63);
        }
    };
    join(p.join0, 0, 0);
    join(p.join1, 32, 0);
    join(p.join1High, 32, 1);
    join(p.join2, 64, 1);
    for (int k = 0; k < 32; ++k)
        if ((32 + k) % 3 != 2 && (32 + k) / 3 >= 16) p.join1HighMask |= __mmask32{1} << k;
    return p;
}

alignas(64) constexpr Permutes kPerm = MakePermutes();

MP_AVX512_TARGET inline __m512i Load(const Words& w)
{
    return _mm512_load_si512(w);
}

MP_AVX512_TARGET inline __m512 Channel(__m512i a, __m512i idx, __m512i b)
{
    return _mm512_cvtepi32_ps(_mm512_maskz_permutex2var_epi16(0x55555555u, a, idx, b));
}

// The sample times the gain, held below 65535 (a NaN product gives 65535, as in the plain loop: the
// comparison is false), truncated to int. Only the low 16 bits are used afterwards.
MP_AVX512_TARGET inline __m512i Scaled(__m512 v, __m512 k, __m512 top)
{
    return _mm512_cvttps_epi32(_mm512_min_ps(_mm512_mul_ps(v, k), top));
}
} // namespace

// Prefetch for writing where the CPU has it (every one with AVX-512 does); elsewhere a no-op.
#define MP_WIDE_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl,prfchw")))

namespace
{
template <bool Stream>
MP_WIDE_TARGET std::size_t GainBlocks(const std::uint16_t* src, std::uint16_t* dst, std::size_t pixels,
                                      const float* gain, float lr, float lg, float lb)
{
    const __m512i split[3][2] = {{Load(kPerm.split[0][0]), Load(kPerm.split[0][1])},
                                 {Load(kPerm.split[1][0]), Load(kPerm.split[1][1])},
                                 {Load(kPerm.split[2][0]), Load(kPerm.split[2][1])}};
    const __m512i evens = Load(kPerm.evens), join0 = Load(kPerm.join0), join1 = Load(kPerm.join1),
                  join1High = Load(kPerm.join1High), join2 = Load(kPerm.join2);
    const __m512 vr = _mm512_set1_ps(lr), vg = _mm512_set1_ps(lg), vb = _mm512_set1_ps(lb);
    const __m512 top = _mm512_set1_ps(65535.0f);
    const __m512i low = _mm512_set1_epi32(0xFFFF);
    // The channels of block n as floats, from the three vectors that hold it.
    const auto channels = [&](std::size_t n, __m512(&c)[3][2]) MP_WIDE_TARGET
    {
        const std::uint16_t* s = src + 3 * kBlock * n;
        const __m512i a0 = _mm512_loadu_si512(s);
        const __m512i a1 = _mm512_loadu_si512(s + 32);
        const __m512i a2 = _mm512_loadu_si512(s + 64);
        for (int h = 0; h < 2; ++h)
            for (int ch = 0; ch < 3; ++ch)
                c[ch][h] = Channel(h ? a1 : a0, split[ch][h], h ? a2 : a1);
    };
    alignas(64) std::int32_t level[kChunk];
    alignas(64) float k[kChunk];
    // The channels of the chunk between the passes: kept, not split from the samples a second time.
    __m512 kept[kChunk / kBlock][3][2];
    const std::size_t blocks = pixels / kBlock;
    for (std::size_t first = 0; first < blocks; first += kChunk / kBlock)
    {
        const std::size_t count = blocks - first < kChunk / kBlock ? blocks - first : kChunk / kBlock;
        // The levels of the chunk, then their gains, then the scaled samples.
        for (std::size_t b = 0; b < count; ++b)
        {
            const std::size_t at = 3 * kBlock * (first + b) + kAhead;
            for (int line = 0; line < 3; ++line)
            {
                _mm_prefetch(reinterpret_cast<const char*>(src + at + 32 * line), _MM_HINT_T0);
                if constexpr (!Stream) _m_prefetchw(dst + at + 32 * line);
            }
            __m512(&c)[3][2] = kept[b];
            channels(first + b, c);
            for (int h = 0; h < 2; ++h)
            {
                const __m512 l =
                    _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(vr, c[0][h]), _mm512_mul_ps(vg, c[1][h])),
                                  _mm512_mul_ps(vb, c[2][h]));
                _mm512_store_si512(level + kBlock * b + 16 * h,
                                   _mm512_and_si512(_mm512_cvttps_epi32(l), low));
            }
        }
        LookUp(level, k, count * kBlock, gain);
        for (std::size_t b = 0; b < count; ++b)
        {
            const __m512(&c)[3][2] = kept[b];
            __m512i out[3][2];
            for (int h = 0; h < 2; ++h)
            {
                const __m512 gainOf = _mm512_load_ps(k + kBlock * b + 16 * h);
                for (int ch = 0; ch < 3; ++ch)
                    out[ch][h] = Scaled(c[ch][h], gainOf, top);
            }
            // Red in the low, green in the high word of each lane; blue of all 32 pixels in one vector.
            std::uint16_t* d = dst + 3 * kBlock * (first + b);
            const __m512i rg0 =
                _mm512_mask_blend_epi16(0xAAAAAAAAu, out[0][0], _mm512_slli_epi32(out[1][0], 16));
            const __m512i rg1 =
                _mm512_mask_blend_epi16(0xAAAAAAAAu, out[0][1], _mm512_slli_epi32(out[1][1], 16));
            const __m512i bl = _mm512_permutex2var_epi16(out[2][0], evens, out[2][1]);
            const __m512i o1 = _mm512_permutex2var_epi16(rg0, join1, bl);
            const __m512i v0 = _mm512_permutex2var_epi16(rg0, join0, bl);
            const __m512i v1 = _mm512_mask_permutexvar_epi16(o1, kPerm.join1HighMask, join1High, rg1);
            const __m512i v2 = _mm512_permutex2var_epi16(rg1, join2, bl);
            if constexpr (Stream)
            {
                _mm512_stream_si512(reinterpret_cast<__m512i*>(d), v0);
                _mm512_stream_si512(reinterpret_cast<__m512i*>(d + 32), v1);
                _mm512_stream_si512(reinterpret_cast<__m512i*>(d + 64), v2);
            }
            else
            {
                _mm512_storeu_si512(d, v0);
                _mm512_storeu_si512(d + 32, v1);
                _mm512_storeu_si512(d + 64, v2);
            }
        }
    }
    // Streamed stores are weakly ordered: they are made visible before the caller's barrier hands
    // the picture on.
    if constexpr (Stream) _mm_sfence();
    return blocks * kBlock;
}
} // namespace

MP_WIDE_TARGET std::size_t MP_GradationGainBlocksAVX512(const std::uint16_t* src, std::uint16_t* dst,
                                                        std::size_t pixels, const float* gain, float lr,
                                                        float lg, float lb, bool stream)
{
    // Streaming needs whole aligned lines; a block is three of them once its start is aligned.
    if (stream && reinterpret_cast<std::uintptr_t>(dst) % 64 == 0)
        return GainBlocks<true>(src, dst, pixels, gain, lr, lg, lb);
    return GainBlocks<false>(src, dst, pixels, gain, lr, lg, lb);
}
