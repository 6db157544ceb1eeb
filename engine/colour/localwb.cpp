/*
 * Weakens the colour cast around each pixel by comparing the channels of a weighted neighbourhood
 * mean. The head sizes the disc, allocates its buffers and publishes them in g_wb, then
 * MP_RunDiscHead fills the luminance plane and the tables before the rows call Balance. Rows read
 * neighbours from the source, so they write to a scratch picture that is copied to the destination
 * only once all rows are done.
 */
#include "engine/colour/localwb.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace
{
// Q[d] at entry d + 65535 for the signed luminance difference d.
float g_reciprocal[2 * 65535 + 1];

// What the row tasks need beyond the colour context. It is written before the tasks start and only
// read by them. The pointers are borrowed from buffers of the head and are valid only during its
// call, so each run sets them anew.
struct WhitebalanceRun
{
    MP_Neighbourhood area;
    float strength = 0.0f;
    const std::uint16_t* luminance = nullptr;
};
WhitebalanceRun g_wb;

// The effect colour of the pixel `in` (s as floats). The fast variant reads the mean in sample
// units, the generic one on the 0..1 scale.
template <bool Fast> MP_RGBf Balance(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
{
    int x, y;
    // The position is recovered from the pointer, so `in` must point into c.source.
    MP_PixelPosition(c.source, in, c.width, &x, &y);
    const WhitebalanceRun& b = g_wb;
    const int w = c.width;
    const int l0 = b.luminance[static_cast<std::size_t>(y) * w + x];
    const float* q = g_reciprocal + 65535;
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    MP_WalkNeighbourhood(b.area, x, y,
                         [&](int ky, int kx, int col)
                         {
                             const std::size_t i = static_cast<std::size_t>(y + ky) * w + col;
                             // The reciprocal favours neighbours of like luminance: an equal one
                             // weighs 1 / 0.001 = 1000, one that differs by a tenth of the range
                             // about 9.9. The difference may be negative, hence the pointer to the
                             // middle of the table.
                             const float weight = MP_RadialWeight(ky, kx) * q[b.luminance[i] - l0];
                             const std::uint16_t* px = c.source + 3 * i;
                             sw += weight;
                             sr += weight * px[0];
                             sg += weight * px[1];
                             sb += weight * px[2];
                         });
    float a[3];
    const float sums[3] = {sr, sg, sb};
    // The table squares the mean. Both variants reach the same level, one from sample units and
    // one from 0..1.
    for (int k = 0; k < 3; ++k)
        a[k] = Fast ? MP_FloatLUT[MP_ClampToSample(sums[k] / sw)]
                    : MP_FloatLUT[MP_UnitLevelIndex(sums[k] * (1.0f / (65535.0f * sw)))];
    float mx = a[0] > a[1] ? a[0] : a[1];
    mx = mx > a[2] ? mx : a[2];
    // The strongest channel becomes 1. A black neighbourhood has no maximum to divide by and gives
    // zeros, which leave the pixel unchanged below.
    for (float& v : a)
        v = mx > 0.0f ? v / mx : v * mx;
    // A grey mean gives a = 1, 1, 1 and v of about 2, so each factor is about 1. A reddish 1,
    // 0.25, 0.25 gives v = 1.5: red is scaled towards 0.5^2 = 0.25, green and blue towards 1.25^2
    // = 1.5625. At strength 0.45 the factors are about 0.66 and 1.25.
    const float v = 1.0f + (a[0] + a[1] + a[2]) * 0.33333f;
    const float keep = 1.0f - b.strength;
    auto channel = [&](float value, float ac) { return value * (keep + b.strength * (v - ac) * (v - ac)); };
    return {channel(s.r, a[0]), channel(s.g, a[1]), channel(s.b, a[2])};
}

struct LocalWhitebalance
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        return Balance<false>(c, s, in);
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Balance<true>(c, MP_LoadSamples(in), in));
    }
};
} // namespace

void MP_TaskLocalWhitebalanceLUT(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float u = static_cast<float>(i) / 65535.0f;
        MP_FloatLUT[i] = u * u;
    }
    // Each level fills its own entry and the mirrored one, so stripes over separate level ranges
    // never write the same entry.
    MP_FillSignedReciprocal(g_reciprocal, tfp.y_start, tfp.y_end, 0.001f);
}

void MP_TaskLocalWhitebalanceGeneric(TaskFuncParams tfp)
{
    MP_ColourGenericTask<LocalWhitebalance>(tfp);
}

void MP_TaskLocalWhitebalanceFast(TaskFuncParams tfp)
{
    MP_ColourFastTask<LocalWhitebalance>(tfp);
}

int MP_calcPixelLocalWhitebalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, Params* params)
{
    // A slider of 0.1 at a preview scale of 0.5 and a unit multiplier of 1 gives 25 pixels. The
    // walk may adjust this, so everything below uses r and not r0.
    const int r0 = MP_NeighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                                          params->unit_kernel_multiplier);
    const MP_KernelWalk walk = MP_PrepareKernelWalk(params->loopstep, r0, params);
    const int r = walk.kernelsize;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);

    // Every buffer before the first task: a failure leaves the destination as it was.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    std::unique_ptr<std::uint16_t[]> luminance(new (std::nothrow) std::uint16_t[pixels]);
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode()) wrap = MP_WrapColumns(width);
    // A null wrap is a failure only in panorama mode; otherwise it tells the walk to stop at the
    // picture edges.
    if (!scratch || !luminance || (MP_UI_GetPanoramaMode() && !wrap)) return MP_OUTOFMEMORY;

    MP_ColourRun run(width, height, source, scratch, params, 2, 3);
    // The false turns off row alignment: in panorama mode the rows start at max(-r, -y) instead of
    // on the step grid.
    g_wb.area = {width, height, r, walk.step, wrap.get(), false, params};
    g_wb.strength = 0.45f * params->p[1][0];
    g_wb.luminance = luminance.get();
    const float rr = static_cast<float>(r) * static_cast<float>(r);
    return MP_RunDiscHead(run, MP_TaskLuminance16, luminance.get(), r, 65535.0f / (2.0f * rr),
                          MP_TaskLocalWhitebalanceLUT, MP_TaskLocalWhitebalanceFast, MP_TaskLocalWhitebalanceGeneric,
                          destination);
}
