/*
 * Decides whether AVX2 loops run, from a CPU test and a switch.
 */
#include "engine/mp_simd.h"

#include <atomic>

namespace
{
std::atomic<bool> g_forcePlain{false};
} // namespace

bool MP_CpuHasAVX2()
{
    // The static local runs the test once, even with concurrent first calls.
    static const bool has = []
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

bool MP_UseAVX2()
{
    return !g_forcePlain.load(std::memory_order_relaxed) && MP_CpuHasAVX2();
}

void MP_ForcePlainLoops(bool on)
{
    g_forcePlain.store(on, std::memory_order_relaxed);
}
