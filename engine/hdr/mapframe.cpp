/*
 * Prepares what the map heads have in common and starts their tasks. A head first derives its
 * values from the parameter record, passes the resulting kernel size on to the disc or the spatial
 * table, and then runs its phases. The run helpers report an abort as false, which MP_HDRResult
 * turns into the return code.
 */
#include "engine/hdr/mapframe.h"

#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <new>

MP_HDRMapValues MP_HDRMapDerive(const Params* p)
{
    MP_HDRMapValues v;
    // A slider at 0.5 is neutral with weight 1; at 1.0 the weight is 8.
    v.weight = std::pow(2.0f * p->p[2][0], 3.0f);
    v.dayNight = p->p[3][0];
    v.exponent = p->p[5][0];
    v.power = (1.0f - p->p[1][0]) * 1.99f + 0.001f;
    // A preset may carry any size; the disc rows end at offset 500.
    const int k = MP_KernelRadius(p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
    const MP_KernelWalk walk = MP_PrepareKernelWalk(p->loopstep, k, p);
    v.step = walk.step;
    // The walk may adjust the kernel size to its step, so the size is taken from the walk and not
    // from k.
    v.k = walk.kernelsize;
    return v;
}

// A weight of 0.25 at scale 16384 becomes 4096, which the shift by 14 in the call operator undoes.
MP_HDRLuminance::MP_HDRLuminance(const Params* p, float scale)
    : wr(MP_SliderInt(p->lumr * scale, -65536, 65536)), wg(MP_SliderInt(p->lumg * scale, -65536, 65536)),
      wb(MP_SliderInt(p->lumb * scale, -65536, 65536))
{
}

int MP_HDRLevel(float v)
{
    return MP_SliderInt(v, 0, 65535);
}

MP_HDRDisc MP_HDRMakeDisc(int k, int width, int height, const Params* params)
{
    return {k, width, height, params->lx};
}

void MP_HDRNeighbours4(int x, int y, int width, int height, std::size_t out[4])
{
    const std::size_t row = static_cast<std::size_t>(y) * width;
    out[0] = row + (x > 0 ? x - 1 : 0);
    out[1] = row + (x + 1 < width ? x + 1 : width - 1);
    out[2] = static_cast<std::size_t>(y > 0 ? y - 1 : 0) * width + x;
    out[3] = static_cast<std::size_t>(y + 1 < height ? y + 1 : height - 1) * width + x;
}

bool MP_HDRRunTable(MP_TaskFunc task, TaskFuncParams tfp, int count)
{
    // The runner's outcome is not used here, so the abort switch is queried afterwards.
    MP_RunStripes(task, tfp, 0, count);
    return !MP_UI_GetAbort();
}

bool MP_HDRRunPlane(MP_TaskFunc task, TaskFuncParams tfp, int height)
{
    return MP_RunSinglePass(task, tfp, height);
}

bool MP_HDRRunRows(MP_TaskFunc task, TaskFuncParams tfp, int width, int height)
{
    tfp.x_end = width;
    return MP_RunRowRounds({task, task, task, task}, false, tfp, width, height, 0);
}

MP_HDRSpatial::MP_HDRSpatial(int kernel) : k(kernel)
{
    const int side = 2 * k + 1;
    weights = new (std::nothrow) float[static_cast<std::size_t>(side) * side];
    // The constructor cannot return an error, so callers must check weights before using At.
    if (!weights) return;
    const float k2 = static_cast<float>(k) * static_cast<float>(k);
    for (int ky = -k; ky <= k; ++ky)
        for (int kx = -k; kx <= k; ++kx)
        {
            // Maps the squared distance to a table index: for k = 2 the offset (1, 0) gives 16383.
            // Corners lie beyond k and are held at the last entry, 65535.
            const float r = 65535.0f * static_cast<float>(kx * kx + ky * ky) / k2;
            const int i = r < 65535.0f ? static_cast<int>(r) : 65535;
            weights[(ky + k) * side + kx + k] = MP_ExpTable[i];
        }
}

MP_HDRSpatial::~MP_HDRSpatial()
{
    delete[] weights;
}

int MP_HDRResult(bool done)
{
    return done ? MP_SUCCESS : MP_ABORTED;
}
