#pragma once

#include <cstddef>
#include <cstdint>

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

// dst[i] = table[src[i]] for n samples; dst may be src.
void MP_LookupSamples(const std::uint16_t* src, std::uint16_t* dst, std::size_t n, const std::uint16_t* table);

// The same for RGB48 pixels with one 65536-entry table per channel (red, green, blue in that order
// from `tables`), n pixels.
void MP_LookupPixels(const std::uint16_t* src, std::uint16_t* dst, std::size_t n, const std::uint16_t* tables);
