#include "engine/core/simd.h"

#include <atomic>
#include <bit>
#include <cstring>

namespace
{
std::atomic<MP_LoopBuild> g_widest{MP_LoopBuild::Widest};
} // namespace

bool MP_CpuHasAVX2()
{
    static const bool has = []
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

bool MP_CpuHasAVX512()
{
    static const bool has = []
    {
        __builtin_cpu_init();
        return MP_CpuHasAVX2() && __builtin_cpu_supports("avx512f") != 0 &&
               __builtin_cpu_supports("avx512bw") != 0 && __builtin_cpu_supports("avx512dq") != 0 &&
               __builtin_cpu_supports("avx512vl") != 0;
    }();
    return has;
}

bool MP_UseAVX2()
{
    return g_widest.load(std::memory_order_relaxed) != MP_LoopBuild::Plain && MP_CpuHasAVX2();
}

bool MP_UseAVX512()
{
    return g_widest.load(std::memory_order_relaxed) == MP_LoopBuild::Widest && MP_CpuHasAVX512();
}

void MP_LimitLoopBuild(MP_LoopBuild widest)
{
    g_widest.store(widest, std::memory_order_relaxed);
}

void MP_ForcePlainLoops(bool on)
{
    MP_LimitLoopBuild(on ? MP_LoopBuild::Plain : MP_LoopBuild::Widest);
}

// Table lookups are bound by the loads, two per sample (the sample and its entry). They cannot be
// vectorised with profit (gathers are slower here), so the loops stay scalar: the compiler's own
// vectorisation of them inserts samples one by one into vectors and is slower still. Two entries go
// out in one 32-bit store, and the stream is prefetched a few lines ahead so the loads of the next
// lines do not wait on memory.
static_assert(std::endian::native == std::endian::little, "pairs of samples are stored as one word");

namespace
{
constexpr std::size_t kAheadBytes = 2048;

[[gnu::always_inline]] inline void StorePair(std::uint16_t* dst, std::uint16_t a, std::uint16_t b)
{
    const std::uint32_t pair = a | static_cast<std::uint32_t>(b) << 16;
    std::memcpy(dst, &pair, sizeof(pair));
}

[[gnu::always_inline]] inline void Prefetch(const std::uint16_t* src, std::uint16_t* dst, std::size_t at)
{
    __builtin_prefetch(reinterpret_cast<const char*>(src + at) + kAheadBytes);
    __builtin_prefetch(reinterpret_cast<char*>(dst + at) + kAheadBytes, 1);
}
} // namespace

__attribute__((optimize("no-tree-vectorize"))) void
MP_LookupSamples(const std::uint16_t* src, std::uint16_t* dst, std::size_t n, const std::uint16_t* table)
{
    constexpr std::size_t kLine = 32; // samples per 64-byte line
    std::size_t i = 0;
    for (; i + kLine <= n; i += kLine)
    {
        Prefetch(src, dst, i);
        for (std::size_t k = i; k < i + kLine; k += 2)
            StorePair(dst + k, table[src[k]], table[src[k + 1]]);
    }
    for (; i < n; ++i)
        dst[i] = table[src[i]];
}

__attribute__((optimize("no-tree-vectorize"))) void
MP_LookupPixels(const std::uint16_t* src, std::uint16_t* dst, std::size_t n, const std::uint16_t* tables)
{
    const std::uint16_t* tr = tables;
    const std::uint16_t* tg = tables + 65536;
    const std::uint16_t* tb = tables + 2 * 65536;
    constexpr std::size_t kLinePixels = 32; // three 64-byte lines
    std::size_t p = 0;
    for (; p + kLinePixels <= n; p += kLinePixels)
    {
        const std::size_t first = 3 * p;
        for (std::size_t line = 0; line < 3; ++line)
            Prefetch(src, dst, first + 32 * line);
        for (std::size_t k = first; k < first + 3 * kLinePixels; k += 6)
        {
            StorePair(dst + k, tr[src[k]], tg[src[k + 1]]);
            StorePair(dst + k + 2, tb[src[k + 2]], tr[src[k + 3]]);
            StorePair(dst + k + 4, tg[src[k + 4]], tb[src[k + 5]]);
        }
    }
    for (; p < n; ++p)
    {
        dst[3 * p] = tr[src[3 * p]];
        dst[3 * p + 1] = tg[src[3 * p + 1]];
        dst[3 * p + 2] = tb[src[3 * p + 2]];
    }
}
