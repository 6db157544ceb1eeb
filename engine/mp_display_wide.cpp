#include "engine/mp_display_wide.h"

#include "engine/mp_simd.h"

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
    return true;
}

namespace
{
#define MP_WIDE_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi")))
#define MP_WIDE_INLINE [[gnu::always_inline]] MP_WIDE_TARGET inline

// Byte indices that gather the outputs of pixels 0..15 (16..31) from the low bytes of the sample
// words (red, green, blue each pixel) into display words; the alpha bytes are 0xFF.
struct PackIndex
{
    alignas(64) std::uint8_t low[64];
    alignas(64) std::uint8_t high[64];
};

constexpr PackIndex MakePackIndex()
{
    PackIndex pi{};
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c)
        {
            // Blue is the lowest byte of a display word, red the third.
            pi.low[4 * i + 2 - c] = static_cast<std::uint8_t>(2 * (3 * i + c));
            pi.high[4 * i + 2 - c] = static_cast<std::uint8_t>(2 * (3 * (16 + i) + c - 32));
            pi.low[4 * i + 3] = pi.high[4 * i + 3] = 0xFF;
        }
    return pi;
}

constexpr PackIndex kPack = MakePackIndex();
constexpr __mmask64 kColourBytes = 0x7777777777777777ull;

// The search tree in registers: depths 0..4 in one vector (node n at word n), depth 5 in one,
// depth 6 in two and depth 7 in four, each addressed by the low bits of the node number.
struct Tree
{
    __m512i root, upper, d5, d6a, d6b, d7a, d7b, d7c, d7d;
    __m512i two, three, one, bit6, offset, top, packLow, packHigh;
};

MP_WIDE_INLINE Tree LoadTree(const MP_DisplaySteps& s)
{
    Tree t;
    t.root = _mm512_set1_epi16(static_cast<short>(s.heap[1]));
    t.upper = _mm512_load_si512(s.heap + 0);
    t.d5 = _mm512_load_si512(s.heap + 32);
    t.d6a = _mm512_load_si512(s.heap + 64);
    t.d6b = _mm512_load_si512(s.heap + 96);
    t.d7a = _mm512_load_si512(s.heap + 128);
    t.d7b = _mm512_load_si512(s.heap + 160);
    t.d7c = _mm512_load_si512(s.heap + 192);
    t.d7d = _mm512_load_si512(s.heap + 224);
    t.two = _mm512_set1_epi16(2);
    t.three = _mm512_set1_epi16(3);
    t.one = _mm512_set1_epi16(1);
    t.bit6 = _mm512_set1_epi16(64);
    // After depth 7 the node is 256 + the number of steps at or below the level.
    t.offset = _mm512_set1_epi16(static_cast<short>(s.base - 256));
    t.top = _mm512_set1_epi16(static_cast<short>(s.top));
    t.packLow = _mm512_load_si512(kPack.low);
    t.packHigh = _mm512_load_si512(kPack.high);
    return t;
}

// One step down: to the right child where the level reaches the node's step.
MP_WIDE_INLINE __m512i Descend(__m512i node, __m512i level, __m512i step, __m512i one)
{
    const __mmask32 right = _mm512_cmpge_epu16_mask(level, step);
    node = _mm512_add_epi16(node, node);
    return _mm512_mask_add_epi16(node, right, node, one);
}

// The table's output for V vectors of 32 levels each. The searches of the vectors are independent
// chains of dependent steps; going down all of them a depth at a time lets the core overlap them.
template <int V> MP_WIDE_INLINE void Output(__m512i (&level)[V], const Tree& t)
{
    __m512i node[V];
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v)
        node[v] = _mm512_mask_blend_epi16(_mm512_cmpge_epu16_mask(level[v], t.root), t.two, t.three);
#pragma GCC unroll 8
    for (int d = 1; d < 5; ++d)
#pragma GCC unroll 8
        for (int v = 0; v < V; ++v)
            node[v] = Descend(node[v], level[v], _mm512_permutexvar_epi16(node[v], t.upper), t.one);
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v)
        node[v] = Descend(node[v], level[v], _mm512_permutexvar_epi16(node[v], t.d5), t.one);
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v)
        node[v] = Descend(node[v], level[v], _mm512_permutex2var_epi16(t.d6a, node[v], t.d6b), t.one);
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v)
    {
        const __m512i low = _mm512_permutex2var_epi16(t.d7a, node[v], t.d7b);
        const __m512i high = _mm512_permutex2var_epi16(t.d7c, node[v], t.d7d);
        const __mmask32 upperHalf = _mm512_test_epi16_mask(node[v], t.bit6);
        node[v] = Descend(node[v], level[v], _mm512_mask_blend_epi16(upperHalf, low, high), t.one);
    }
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v)
        level[v] = _mm512_min_epu16(_mm512_add_epi16(node[v], t.offset), t.top);
}

// The first k of 32 (16) lanes.
MP_WIDE_INLINE __mmask32 Lanes32(int k)
{
    return k >= 32 ? ~__mmask32{0} : k <= 0 ? __mmask32{0} : static_cast<__mmask32>((1u << k) - 1u);
}

MP_WIDE_INLINE __mmask16 Lanes16(int k)
{
    return static_cast<__mmask16>(Lanes32(std::min(k, 16)));
}

// Packs the outputs of 32 pixels (96 samples in the source order, one per word, in three vectors)
// into display words and stores the first `count` of them. Alpha comes from the index, whose bytes
// for it are 0xFF and are kept by the mask.
MP_WIDE_INLINE void Store(const __m512i (&out)[3], std::uint32_t* o, const Tree& t, int count)
{
    const __m512i low = _mm512_mask2_permutex2var_epi8(out[0], t.packLow, kColourBytes, out[1]);
    const __m512i high = _mm512_mask2_permutex2var_epi8(out[1], t.packHigh, kColourBytes, out[2]);
    if (count == 32)
    {
        _mm512_storeu_si512(o, low);
        _mm512_storeu_si512(o + 16, high);
    }
    else
    {
        _mm512_mask_storeu_epi32(o, Lanes16(count), low);
        _mm512_mask_storeu_epi32(o + 16, Lanes16(count - 16), high);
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

MP_WIDE_TARGET void MP_DisplayRowWide(const std::uint16_t* source, std::uint32_t* destination, int n,
                                      const MP_DisplaySteps& steps)
{
    const Tree t = LoadTree(steps);
    int i = 0;
    for (; i + 64 <= n; i += 64)
    {
        const std::uint16_t* p = source + static_cast<std::ptrdiff_t>(i) * 3;
        __m512i v[6];
#pragma GCC unroll 6
        for (int k = 0; k < 6; ++k)
            v[k] = _mm512_loadu_si512(p + 32 * k);
        Output(v, t);
        Store({v[0], v[1], v[2]}, destination + i, t, 32);
        Store({v[3], v[4], v[5]}, destination + i + 32, t, 32);
    }
    for (; i < n; i += 32)
    {
        // The last pixels through masked loads, which leave the memory behind the row alone.
        const std::uint16_t* p = source + static_cast<std::ptrdiff_t>(i) * 3;
        const int samples = (n - i) * 3;
        __m512i v[3];
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k)
            v[k] = _mm512_maskz_loadu_epi16(Lanes32(samples - 32 * k), p + 32 * k);
        Output(v, t);
        Store(v, destination + i, t, std::min(n - i, 32));
    }
}
