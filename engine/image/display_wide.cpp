#include "engine/image/display_wide.h"

#include "engine/core/simd.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstddef>

bool MP_BuildDisplaySteps(const std::uint8_t* table, MP_DisplaySteps& steps)
{
    for (int v = 1; v < 65536; ++v)
        if (table[v] < table[v - 1]) return false;
    steps.base = table[0];
    steps.top = table[65535];

    // first[k]: the first level whose output reaches base + k.
    std::array<std::uint16_t, 256> first;
    first.fill(65535);
    int k = 1;
    for (int v = 0; v < 65536 && k < 256; ++v)
        for (; k < 256 && steps.base + k <= table[v]; ++k)
            first[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    steps.heap[0] = 0;
    for (int d = 0; d < 8; ++d)
        for (int n = 1 << d; n < 2 << d; ++n)
            steps.heap[n] = first[static_cast<std::size_t>(((n - (1 << d)) * 2 + 1) << (7 - d))];

    steps.blockSteps = 0;
    std::fill_n(&steps.blockStep[0][0], kMaxBlockSteps * 256, std::uint8_t{0});
    for (int h = 0; h < 256; ++h)
    {
        const std::uint8_t* block = table + h * 256;
        steps.blockEnd[h] = block[255];
        int count = 0;
        for (int l = 1; l < 256; ++l)
            for (int up = block[l] - block[l - 1]; up > 0; --up, ++count)
                if (count < kMaxBlockSteps) steps.blockStep[count][h] = static_cast<std::uint8_t>(l);
        steps.blockSteps = std::max(steps.blockSteps, count);
    }
    return true;
}

namespace
{
#define MP_WIDE_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi")))
#define MP_WIDE_INLINE [[gnu::always_inline]] MP_WIDE_TARGET inline

// Byte indices into pairs of vectors: the low and the high bytes of 64 sample words, and the
// outputs of 16 pixels (red, green, blue each, one byte per sample) placed in display words,
// quarter q of 64 pixels from the output vectors q / 2 and q / 2 + 1. Alpha bytes hold 0xFF and
// are kept by the mask kColourBytes.
struct ByteIndex
{
    alignas(64) std::uint8_t low[64];
    alignas(64) std::uint8_t high[64];
    alignas(64) std::uint8_t pack[4][64];
};

constexpr ByteIndex MakeByteIndex()
{
    ByteIndex bi{};
    for (int k = 0; k < 64; ++k)
    {
        bi.low[k] = static_cast<std::uint8_t>(2 * k);
        bi.high[k] = static_cast<std::uint8_t>(2 * k + 1);
    }
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i < 16; ++i)
        {
            // Blue is the lowest byte of a display word, red the third.
            for (int c = 0; c < 3; ++c)
                bi.pack[q][4 * i + 2 - c] = static_cast<std::uint8_t>(3 * (16 * q + i) + c - (q / 2) * 64);
            bi.pack[q][4 * i + 3] = 0xFF;
        }
    return bi;
}

constexpr ByteIndex kIndex = MakeByteIndex();
constexpr __mmask64 kColourBytes = 0x7777777777777777ull;

// The first k of 32 (16) lanes.
MP_WIDE_INLINE __mmask32 Lanes32(int k)
{
    return k >= 32 ? ~__mmask32{0} : k <= 0 ? __mmask32{0} : static_cast<__mmask32>((1u << k) - 1u);
}

MP_WIDE_INLINE __mmask16 Lanes16(int k)
{
    return static_cast<__mmask16>(Lanes32(std::min(k, 16)));
}

MP_WIDE_INLINE __m512i Bytes(__m512i a, const std::uint8_t* index, __m512i b)
{
    return _mm512_permutex2var_epi8(a, _mm512_load_si512(index), b);
}

// The binary search over the steps, for any non-decreasing table. The tree lies in registers:
// depths 0..4 in one vector (node n at word n), depth 5 in one, depth 6 in two and depth 7 in
// four, each addressed by the low bits of the node number.
struct Search
{
    __m512i root, upper, d5, d6a, d6b, d7a, d7b, d7c, d7d;
    __m512i two, three, one, bit6, offset, top;

    MP_WIDE_INLINE explicit Search(const MP_DisplaySteps& s)
        : root(_mm512_set1_epi16(static_cast<short>(s.heap[1]))), upper(_mm512_load_si512(s.heap)),
          d5(_mm512_load_si512(s.heap + 32)), d6a(_mm512_load_si512(s.heap + 64)),
          d6b(_mm512_load_si512(s.heap + 96)), d7a(_mm512_load_si512(s.heap + 128)),
          d7b(_mm512_load_si512(s.heap + 160)), d7c(_mm512_load_si512(s.heap + 192)),
          d7d(_mm512_load_si512(s.heap + 224)), two(_mm512_set1_epi16(2)), three(_mm512_set1_epi16(3)),
          one(_mm512_set1_epi16(1)), bit6(_mm512_set1_epi16(64)),
          // After depth 7 the node is 256 + the number of steps at or below the level.
          offset(_mm512_set1_epi16(static_cast<short>(s.base - 256))),
          top(_mm512_set1_epi16(static_cast<short>(s.top)))
    {
    }

    // One step down: to the right child where the level reaches the node's step.
    MP_WIDE_INLINE __m512i Descend(__m512i node, __m512i level, __m512i step) const
    {
        const __mmask32 right = _mm512_cmpge_epu16_mask(level, step);
        node = _mm512_add_epi16(node, node);
        return _mm512_mask_add_epi16(node, right, node, one);
    }

    // The searches of the six vectors are independent chains of dependent steps; going down all of
    // them a depth at a time lets the core overlap them.
    MP_WIDE_INLINE void Output(__m512i (&level)[6], __m512i (&out)[3]) const
    {
        __m512i node[6];
#pragma GCC unroll 6
        for (int v = 0; v < 6; ++v)
            node[v] = _mm512_mask_blend_epi16(_mm512_cmpge_epu16_mask(level[v], root), two, three);
#pragma GCC unroll 4
        for (int d = 1; d < 5; ++d)
#pragma GCC unroll 6
            for (int v = 0; v < 6; ++v)
                node[v] = Descend(node[v], level[v], _mm512_permutexvar_epi16(node[v], upper));
#pragma GCC unroll 6
        for (int v = 0; v < 6; ++v)
            node[v] = Descend(node[v], level[v], _mm512_permutexvar_epi16(node[v], d5));
#pragma GCC unroll 6
        for (int v = 0; v < 6; ++v)
            node[v] = Descend(node[v], level[v], _mm512_permutex2var_epi16(d6a, node[v], d6b));
#pragma GCC unroll 6
        for (int v = 0; v < 6; ++v)
        {
            const __m512i low = _mm512_permutex2var_epi16(d7a, node[v], d7b);
            const __m512i high = _mm512_permutex2var_epi16(d7c, node[v], d7d);
            const __mmask32 upperHalf = _mm512_test_epi16_mask(node[v], bit6);
            node[v] = Descend(node[v], level[v], _mm512_mask_blend_epi16(upperHalf, low, high));
        }
#pragma GCC unroll 6
        for (int v = 0; v < 6; ++v)
            node[v] = _mm512_min_epu16(_mm512_add_epi16(node[v], offset), top);
#pragma GCC unroll 3
        for (int g = 0; g < 3; ++g)
            out[g] = Bytes(node[2 * g], kIndex.low, node[2 * g + 1]);
    }
};

// The block tables for at most K steps per block: each a lookup of 256 bytes by the high byte.
template <int K> struct Blocks
{
    struct Table
    {
        __m512i q[4];
        MP_WIDE_INLINE void Load(const std::uint8_t* t)
        {
#pragma GCC unroll 4
            for (int k = 0; k < 4; ++k)
                q[k] = _mm512_load_si512(t + 64 * k);
        }
        MP_WIDE_INLINE __m512i At(__m512i h, __mmask64 upperHalf) const
        {
            return _mm512_mask_blend_epi8(upperHalf, _mm512_permutex2var_epi8(q[0], h, q[1]),
                                          _mm512_permutex2var_epi8(q[2], h, q[3]));
        }
    };
    Table end;
    Table step[K > 0 ? K : 1];
    __m512i one;

    MP_WIDE_INLINE explicit Blocks(const MP_DisplaySteps& s) : one(_mm512_set1_epi8(1))
    {
        end.Load(s.blockEnd);
#pragma GCC unroll 4
        for (int j = 0; j < K; ++j)
            step[j].Load(s.blockStep[j]);
    }

    MP_WIDE_INLINE void Output(__m512i (&level)[6], __m512i (&out)[3]) const
    {
#pragma GCC unroll 3
        for (int g = 0; g < 3; ++g)
        {
            const __m512i high = Bytes(level[2 * g], kIndex.high, level[2 * g + 1]);
            const __m512i low = Bytes(level[2 * g], kIndex.low, level[2 * g + 1]);
            const __mmask64 upperHalf = _mm512_movepi8_mask(high);
            __m512i o = end.At(high, upperHalf);
#pragma GCC unroll 4
            for (int j = 0; j < K; ++j)
            {
                const __mmask64 above = _mm512_cmpgt_epu8_mask(step[j].At(high, upperHalf), low);
                o = _mm512_mask_sub_epi8(o, above, o, one);
            }
            out[g] = o;
        }
    }
};

// Runs n pixels, 64 at a time; the last ones through masked loads and stores, which leave the
// memory behind the row alone.
template <class Levels>
MP_WIDE_TARGET void Rows(const std::uint16_t* source, std::uint32_t* destination, int n,
                         const MP_DisplaySteps& steps)
{
    const Levels levels(steps);
    for (int i = 0; i < n; i += 64)
    {
        const std::uint16_t* p = source + static_cast<std::ptrdiff_t>(i) * 3;
        std::uint32_t* o = destination + i;
        const int count = std::min(n - i, 64);
        __m512i v[6];
#pragma GCC unroll 6
        for (int k = 0; k < 6; ++k)
            v[k] = count == 64 ? _mm512_loadu_si512(p + 32 * k)
                               : _mm512_maskz_loadu_epi16(Lanes32(3 * count - 32 * k), p + 32 * k);
        __m512i out[3];
        levels.Output(v, out);
#pragma GCC unroll 4
        for (int q = 0; q < 4; ++q)
        {
            const __m512i words = _mm512_mask2_permutex2var_epi8(
                out[q / 2], _mm512_load_si512(kIndex.pack[q]), kColourBytes, out[q / 2 + 1]);
            if (count == 64)
                _mm512_storeu_si512(o + 16 * q, words);
            else
                _mm512_mask_storeu_epi32(o + 16 * q, Lanes16(count - 16 * q), words);
        }
    }
}
} // namespace

bool MP_DisplayWideRuns()
{
    static const bool vbmi = []
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512vbmi") != 0;
    }();
    return vbmi && MP_UseAVX512();
}

void MP_DisplayRowWide(const std::uint16_t* source, std::uint32_t* destination, int n,
                       const MP_DisplaySteps& steps)
{
    static_assert(kMaxBlockSteps == 4, "one block kernel per step count");
    switch (steps.blockSteps)
    {
    case 0:
        Rows<Blocks<0>>(source, destination, n, steps);
        break;
    case 1:
        Rows<Blocks<1>>(source, destination, n, steps);
        break;
    case 2:
        Rows<Blocks<2>>(source, destination, n, steps);
        break;
    case 3:
        Rows<Blocks<3>>(source, destination, n, steps);
        break;
    case 4:
        Rows<Blocks<4>>(source, destination, n, steps);
        break;
    default:
        Rows<Search>(source, destination, n, steps);
        break;
    }
}
