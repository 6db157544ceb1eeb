#include "engine/core/kernels.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"

#include <cmath>
#include <cstring>

void MP_CalcDiscKernel(int r, Params* params)
{
    for (auto& v : params->lx)
        v = 0;
    if (r > MP_MAX_KERNEL_HEIGHT)
    {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    if (r < 0)
    {
        params->lx_max = 0;
        return;
    }
    const float k = params->kernel_exponent;
    const float q = 1.0f / static_cast<float>(r > 1 ? r : 1);
    const float inner = 2.0f / k;
    const float outer = k / 2.0f;
    int maxHalf = 0;
    for (int i = 0; i <= r; ++i)
    {
        const float base = 1.0f - std::pow(static_cast<float>(i) * q, inner);
        const float w = std::pow(base, outer) * static_cast<float>(r);
        int h = static_cast<int>(w);
        // Odd half-widths keep the window symmetric about its centre column.
        if (h % 2 == 0) h += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = static_cast<short>(h);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = static_cast<short>(h);
        if (h > maxHalf) maxHalf = h;
    }
    params->lx_max = static_cast<short>(maxHalf);
}

int MP_calcLoopstep(int loopstep, int kernelsize, const Params* params)
{
    // A multiplier below 1 would divide by zero; such a run walks with the base stride.
    int divisor = static_cast<int>(params->cpu_loopstep_mulitplier);
    if (divisor < 1) divisor = 1;
    return loopstep + kernelsize / divisor;
}

namespace
{
bool Matches(const char* key, const char* name, std::size_t length)
{
    return std::strncmp(key, name, length) == 0;
}

bool MatchesAny(const char* const* keys, int count, const char* name, std::size_t length)
{
    for (int i = 0; i < count; ++i)
        if (Matches(keys[i], name, length)) return true;
    return false;
}
} // namespace

int MP_DeNoiseHDBlockCount(const char* name, const Params* params)
{
    if (!name) return 0;
    static const char* const kHD[] = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD",
                                      "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelHDSharpen",
                                      "MP_calcPixelHDLumSharpen"};
    static const char* const kUHD[] = {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD",
                                       "MP_calcPixelUHDLumSharpen"};
    static const char* const kU2HD[] = {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD",
                                        "MP_calcPixelU2HDLumSharpen"};
    const std::size_t length = std::strlen(name);
    const float quality = params->p[1][0];
    const int q = static_cast<int>(quality * 9.0f + 0.1f);

    int result = 0;
    if (MatchesAny(kHD, 5, name, length))
    {
        if (q <= 1)
            result = 64;
        else if (q <= 3)
            result = 32;
        else if (q <= 5)
            result = 16;
        else if (q <= 7)
            result = 8;
        else
            result = 4;
    }
    if (MatchesAny(kUHD, 3, name, length)) result = 4;
    if (MatchesAny(kU2HD, 3, name, length))
        return static_cast<int>(quality * 49.0f + 1.0f + 0.001f) < 15 ? 16 : 8;
    return result;
}

MP_KernelWalk MP_PrepareKernelWalk(int loopstep, int kernelsize, const Params* params)
{
    MP_KernelWalk walk;
    walk.step = MP_calcLoopstep(loopstep, kernelsize, params);
    if (walk.step < 1) walk.step = 1;
    walk.kernelsize = kernelsize - kernelsize % walk.step;
    if (walk.kernelsize < 1) walk.kernelsize = 1;
    return walk;
}

void MP_KernelWalkRange(const MP_KernelWalk& walk, int half, int pos, int size, int* first, int* last)
{
    int a = -half;
    while (pos + a < 0)
        a += walk.step;
    int b = half;
    if (pos + b >= size - 1) b = size - 1 - pos;
    *first = a;
    *last = b;
}
