#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Run-time choice between the AVX2 build of a point loop and its plain build. Both builds come from
// one loop body, compiled twice; without fused multiply-add and with the build's -ffp-contract=off
// they compute the same bytes, the wide one just does more samples per instruction.

// Whether the CPU executes AVX2.
bool MP_CpuHasAVX2();
// Whether the AVX2 builds run: the CPU has AVX2 and the plain builds are not forced.
bool MP_UseAVX2();
// Forces the plain builds on (for tests that compare both builds of a loop) or lets the CPU decide.
void MP_ForcePlainLoops(bool on);

#define MP_AVX2_TARGET __attribute__((target("avx2")))

// The two builds of Loop::Run (which must be declared MP_LOOP_BODY so that each build compiles its
// own copy of it) and the run-time choice between them.
template <class Loop> struct MP_PointLoop
{
    template <class... Args> static void Plain(Args... args) { Loop::Run(args...); }
    template <class... Args> MP_AVX2_TARGET static void AVX2(Args... args) { Loop::Run(args...); }
    template <class... Args> static void Run(Args... args)
    {
        if (MP_UseAVX2())
            AVX2(args...);
        else
            Plain(args...);
    }
};

#define MP_LOOP_BODY [[gnu::always_inline]] static inline

// dst[i] = table[src[i]] for n samples. Lookups cannot be vectorised with profit, but reading a block
// of them before writing it keeps the loads from waiting on the stores; dst may be src.
inline void MP_LookupSamples(const std::uint16_t* src, std::uint16_t* dst, std::size_t n,
                             const std::uint16_t* table)
{
    constexpr std::size_t kBlock = 16;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
    {
        std::uint16_t block[kBlock];
        for (std::size_t k = 0; k < kBlock; ++k)
            block[k] = table[src[i + k]];
        std::memcpy(dst + i, block, sizeof(block));
    }
    for (; i < n; ++i)
        dst[i] = table[src[i]];
}

// The same for RGB48 pixels with one 65536-entry table per channel (red, green, blue in that order
// from `tables`), n pixels.
inline void MP_LookupPixels(const std::uint16_t* src, std::uint16_t* dst, std::size_t n,
                            const std::uint16_t* tables)
{
    constexpr std::size_t kBlock = 16;
    const std::uint16_t* tr = tables;
    const std::uint16_t* tg = tables + 65536;
    const std::uint16_t* tb = tables + 2 * 65536;
    std::size_t p = 0;
    for (; p + kBlock <= n; p += kBlock)
    {
        std::uint16_t block[3 * kBlock];
        const std::uint16_t* s = src + 3 * p;
        for (std::size_t k = 0; k < kBlock; ++k)
        {
            block[3 * k] = tr[s[3 * k]];
            block[3 * k + 1] = tg[s[3 * k + 1]];
            block[3 * k + 2] = tb[s[3 * k + 2]];
        }
        std::memcpy(dst + 3 * p, block, sizeof(block));
    }
    for (; p < n; ++p)
    {
        dst[3 * p] = tr[src[3 * p]];
        dst[3 * p + 1] = tg[src[3 * p + 1]];
        dst[3 * p + 2] = tb[src[3 * p + 2]];
    }
}
