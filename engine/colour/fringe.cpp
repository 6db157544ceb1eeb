/*
 * Pulls each pixel towards its luminance grey by a weighted mean of the colour differences around
 * it. The head function sets the radius, the scratch planes and g_fringe, then passes the
 * luminance, table and row tasks to MP_RunDiscHead. Both row variants get their share from Amount,
 * which reads g_fringe and g_reciprocal; these are shared, so runs must not overlap.
 */
#include "engine/colour/fringe.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <cstdlib>
#include <memory>

namespace
{
// Q[d] at entry d + 65535 for the signed luminance difference d.
float g_reciprocal[2 * 65535 + 1];

struct FringeRun
{
    MP_Neighbourhood area;
    float strength = 0.0f;
    const std::uint16_t* luminance = nullptr;
};
FringeRun g_fringe;

// How far the pixel at `in` (its samples c0) moves towards grey, 0..1, and its luminance.
float Amount(const MP_ColourContext& c, const std::uint16_t* in, const int (&c0)[3], int* l0Out)
{
    int x, y;
    MP_PixelPosition(c.source, in, c.width, &x, &y);
    const FringeRun& f = g_fringe;
    const int w = c.width;
    const int l0 = f.luminance[static_cast<std::size_t>(y) * w + x];
    const float* q = g_reciprocal + 65535;
    float sw = 0.0f, swd = 0.0f;
    MP_WalkNeighbourhood(f.area, x, y,
                         [&](int ky, int kx, int col)
                         {
                             // Here ky is an offset but col is a finished column, since the wrap
                             // table can carry it round a panorama's edge.
                             const std::size_t i = static_cast<std::size_t>(y + ky) * w + col;
                             // Equal luminance weighs 1 / 0.05 = 20, the largest difference 1 /
                             // 1.05, about 0.95, before the radial weight.
                             const float weight = q[f.luminance[i] - l0] * MP_RadialWeight(ky, kx);
                             const std::uint16_t* px = c.source + 3 * i;
                             const int d = std::abs(px[0] - c0[0]) + std::abs(px[1] - c0[1]) + std::abs(px[2] - c0[2]);
                             swd += weight * static_cast<float>(d);
                             sw += weight;
                         });
    *l0Out = l0;
    // The mean sum of three channel differences becomes a 0..1 average, and the first 0.02 has no
    // effect. A mean sum of 19661 gives 0.1, less 0.02 is 0.08, and strength 5 makes it 0.4.
    const float t = (swd * (0.3333f / 65535.0f) / sw - 0.02f) * f.strength;
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

struct ChromaticAberration
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        // Rebuilt from the floats; in serves only to find the pixel's position.
        const int c0[3] = {MP_UnitToSample(s.r), MP_UnitToSample(s.g), MP_UnitToSample(s.b)};
        int l0;
        const float t = Amount(c, in, c0, &l0);
        const float grey = static_cast<float>(l0) * MP_SAMPLE_UNIT * t;
        return {s.r * (1.0f - t) + grey, s.g * (1.0f - t) + grey, s.b * (1.0f - t) + grey};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const int c0[3] = {in[0], in[1], in[2]};
        int l0;
        const float t = Amount(c, in, c0, &l0);
        const float grey = static_cast<float>(l0) * t;
        for (int k = 0; k < 3; ++k)
            out[k] = MP_ClampToSample(static_cast<float>(c0[k]) * (1.0f - t) + grey);
    }
};
} // namespace

void MP_TaskChromaticAberrationLUT(TaskFuncParams tfp)
{
    MP_FillSignedReciprocal(g_reciprocal, tfp.y_start, tfp.y_end, 0.05f);
}

void MP_TaskChromaticAberrationGeneric(TaskFuncParams tfp)
{
    MP_ColourGenericTask<ChromaticAberration>(tfp);
}

void MP_TaskChromaticAberrationFast(TaskFuncParams tfp)
{
    MP_ColourFastTask<ChromaticAberration>(tfp);
}

int MP_calcPixelChromaticAberration(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, Params* params)
{
    int k = MP_NeighbourhoodRadius(params->p[0][0] * 30.0f * params->previewscalingfactor *
                                   params->unit_kernel_multiplier);
    // Also keeps the division by k * k below from meeting zero.
    if (k < 1) k = 1;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);

    // The luminance plane, then the output picture; both before the first task.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 8));
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode()) wrap = MP_WrapColumns(width);
    if (!scratch || (MP_UI_GetPanoramaMode() && !wrap)) return MP_OUTOFMEMORY;
    std::uint16_t* luminance = scratch;
    // Of the 8 bytes per pixel, luminance takes 2 and the RGB output 6.
    std::uint16_t* output = scratch + pixels;

    // Rows read neighbours from the source, so they write to scratch; writing in place would feed
    // changed pixels into later sums.
    MP_ColourRun run(width, height, source, output, params, 2, 3);
    // The area holds a bare pointer, so wrap must live until the row tasks end.
    g_fringe.area = {width, height, k, 1, wrap.get(), false, params};
    g_fringe.strength = params->p[1][0] * 20.0f;
    g_fringe.luminance = luminance;
    return MP_RunDiscHead(run, MP_TaskLuminance16_PencilPaint, luminance, k,
                          65535.0f / (static_cast<float>(k) * static_cast<float>(k)), MP_TaskChromaticAberrationLUT,
                          MP_TaskChromaticAberrationFast, MP_TaskChromaticAberrationGeneric, destination);
}
