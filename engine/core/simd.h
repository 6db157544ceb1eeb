#pragma once

#include <cstddef>
#include <cstdint>

// Run-time choice between the AVX-512, the AVX2 and the plain build of a point loop. All builds come
// from one loop body, compiled for each; without fused multiply-add and with the build's
// -ffp-contract=off they compute the same bytes, the wide ones just do more samples per instruction.

// Whether the CPU executes AVX2, and AVX-512 (foundation, byte/word, double/quad word and vector
// length extensions).
bool MP_CpuHasAVX2();
bool MP_CpuHasAVX512();
// Whether the AVX2 (AVX-512) builds run: the CPU has the extension and no narrower build is forced.
bool MP_UseAVX2();
bool MP_UseAVX512();
// The widest build a point loop may take (for tests that compare the builds of a loop); Widest lets
// the CPU decide.
enum class MP_LoopBuild
{
    Plain,
    AVX2,
    Widest,
};
void MP_LimitLoopBuild(MP_LoopBuild widest);
// Forces the plain builds on, or lets the CPU decide.
void MP_ForcePlainLoops(bool on);

#define MP_AVX2_TARGET __attribute__((target("avx2")))
#define MP_AVX512_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl")))

// The builds of Loop::Run (which must be declared MP_LOOP_BODY so that each build compiles its own
// copy of it) and the run-time choice between them.
template <class Loop> struct MP_PointLoop
{
    template <class... Args> static void Plain(Args... args) { Loop::Run(args...); }
    template <class... Args> MP_AVX2_TARGET static void AVX2(Args... args) { Loop::Run(args...); }
    template <class... Args> MP_AVX512_TARGET static void AVX512(Args... args) { Loop::Run(args...); }
    template <class... Args> static void Run(Args... args)
    {
        if (MP_UseAVX512())
            AVX512(args...);
        else if (MP_UseAVX2())
            AVX2(args...);
        else
            Plain(args...);
    }
};

#define MP_LOOP_BODY [[gnu::always_inline]] static inline

// dst[i] = table[src[i]] for n samples; dst may be src.
void MP_LookupSamples(const std::uint16_t* src, std::uint16_t* dst, std::size_t n,
                      const std::uint16_t* table);

// The same for RGB48 pixels with one 65536-entry table per channel (red, green, blue in that order
// from `tables`), n pixels.
void MP_LookupPixels(const std::uint16_t* src, std::uint16_t* dst, std::size_t n,
                     const std::uint16_t* tables);
