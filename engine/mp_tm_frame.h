#pragma once

#include "engine/mp_colour_radial.h"
#include "engine/mp_defs.h"
#include "engine/mp_kernels.h"
#include "engine/mp_layer.h"
#include "engine/mp_params.h"
#include "engine/mp_task.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The frame shared by the local tone-mapping operators: a 16-bit luminance image, for every
// pixel an edge-preserving mean of the luminance around it and the mean absolute difference (the
// local contrast), the effect's formula, then a fixed chain of after-steps.

// The arguments of the running head for its tasks; one local tone-mapping run at a time.
struct TMTaskParams
{
    int width = 0;
    int height = 0;
    int kernelsize = 1;
    int loopstep = 1;
    float radialfactor = 1.0f;
    float strength = 0.0f;
    float microdetail = 0.0f;
    float detail = 0.0f;
    float licomp = 0.0f;
    float layeropa = 1.0f;
    int layertype = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* dest = nullptr;
    std::uint16_t* luminance = nullptr; // one sample per pixel
    std::uint16_t* prefilter = nullptr; // per-pixel channel weights adding up to 32767
    bool usePrefilter = false;
    bool panorama = false;
    const int* wrap = nullptr; // panorama: column of index x + width for x in -width..2 width - 1
};
extern TMTaskParams g_TMTaskParams;

// Tables over 65,536 entries (entry i for i / 65535), refilled by every run.
extern float MP_TMRangeLUT[65536];     // 1 / (i / 65535 + 0.001)
extern float MP_TMSqrtLUT[65536];      // sqrt(i / 65535)
extern float MP_TMIntensityLUT[65536]; // intensity curve of block 5, clamped to 0..1

// The engine's 1/65535 for samples, luminances and table indices.
constexpr double MP_TM_INV65535 = 65537.0 / 4294967296.0;
inline float MP_TMUnit(int v)
{
    return static_cast<float>(v * MP_TM_INV65535);
}

// Fills `luminance` from the source: (wR R + wG G + wB B) >> 14 with 14-bit weights of the record,
// or with the pixel's pre-filter weights (>> 15) when the pre-filter is on.
void MP_TMLuminanceBuffer(int width, int height, const std::uint16_t* source, std::uint16_t* luminance,
                          const std::uint16_t* prefilter, const Params* params);
// Rows -K..K of the radial weight table; K and f are kept in g_TMTaskParams.
void MP_TMFillRadialWeights(int kernelsize, float radialfactor);
// Blends every channel towards the power table by how far lum0 lies in the compressed highlights.
MP_RGBf MP_TMToneCompressLUT(MP_RGBf c, float lum0, float licomp);
// Brightness damping followed by dark compression.
MP_RGBf MP_TMDampAndDarkCompress(MP_RGBf c0b, MP_RGBf ce, float lumr, float lumg, float lumb, float damp,
                                 float lum0);
// Range, square-root and intensity tables over entries [y_start, y_end).
void MP_TaskTMStandardLUT(TaskFuncParams tfp);

// The neighbourhood of pixel (x, y) on the step grid of the kernel shape `lx`: calls
// visit(weight, l1, |l0 - l1|) for every sample, weight = radial weight x range weight.
template <class Visit> void MP_TMWalk(int x, int y, int l0, const Params* params, Visit&& visit)
{
    const TMTaskParams& t = g_TMTaskParams;
    const MP_KernelWalk walk{t.loopstep, t.kernelsize};
    int ky1, ky2;
    if (t.panorama)
    {
        ky1 = y - t.kernelsize < 0 ? -y : -t.kernelsize;
        ky2 = y + t.kernelsize >= t.height - 1 ? t.height - 1 - y : t.kernelsize;
    }
    else
        MP_KernelWalkRange(walk, t.kernelsize, y, t.height, &ky1, &ky2);
    for (int ky = ky1; ky <= ky2; ky += walk.step)
    {
        // The table holds columns -K..K only, and the wrap table one image width either side.
        int h = params->lx[ky + MP_MAX_KERNEL_HEIGHT];
        h = h < 0 ? 0 : (h > t.kernelsize ? t.kernelsize : h);
        const std::uint16_t* row = t.luminance + static_cast<std::size_t>(y + ky) * t.width;
        int kx1, kx2;
        if (t.panorama)
        {
            if (h > t.width) h = t.width;
            kx1 = -h;
            kx2 = h;
        }
        else
            MP_KernelWalkRange(walk, h, x, t.width, &kx1, &kx2);
        for (int kx = kx1; kx <= kx2; kx += walk.step)
        {
            const int l1 = row[t.panorama ? t.wrap[x + kx + t.width] : x + kx];
            int d = l0 - l1;
            d = d < 0 ? -d : d;
            if (d > 65535) d = 65535;
            visit(MP_RadialWeight(ky, kx) * MP_TMRangeLUT[d], l1, d);
        }
    }
}

// The full 3 x 3 neighbourhood, centre included; border columns wrap in panorama mode and are
// clamped otherwise (also for an image one pixel wide).
template <class Visit> void MP_TMWalk3x3(int x, int y, int l0, Visit&& visit)
{
    const TMTaskParams& t = g_TMTaskParams;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < t.height ? y + 1 : t.height - 1};
    const int left = x > 0 ? x - 1 : (t.panorama ? t.width - 1 : 0);
    const int right = x + 1 < t.width ? x + 1 : (t.panorama ? 0 : t.width - 1);
    const int cols[3] = {left, x, right};
    const float direct = MP_RadialWeight(-1, 0), corner = MP_RadialWeight(-1, -1);
    for (int j = 0; j < 3; ++j)
    {
        const std::uint16_t* row = t.luminance + static_cast<std::size_t>(rows[j]) * t.width;
        for (int i = 0; i < 3; ++i)
        {
            if (i == 1 && j == 1)
            {
                visit(MP_RadialWeight(0, 0) * MP_TMRangeLUT[0], l0, 0);
                continue;
            }
            const int l1 = row[cols[i]];
            const int d = l0 > l1 ? l0 - l1 : l1 - l0;
            visit((i == 1 || j == 1 ? direct : corner) * MP_TMRangeLUT[d], l1, d);
        }
    }
}

// Weighted sums of the samples: the local mean (lumsum) and contrast (lumdist), both in 0..1.
struct MP_TMSums
{
    float w = 0.0f;
    float wl = 0.0f;
    float wd = 0.0f;
    void Add(float weight, int l1, int d)
    {
        w += weight;
        wl += weight * static_cast<float>(l1);
        wd += weight * static_cast<float>(d);
    }
    float Mean() const { return wl * (1.0f / w) * static_cast<float>(MP_TM_INV65535); }
    float Contrast() const { return wd * (1.0f / w) * static_cast<float>(MP_TM_INV65535); }
};

enum class MP_TMVariant
{
    General,
    Fast,
    Cross3x3,
};

// Steps after the effect formula: damping and dark compression, edge protection, the intensity
// curve (table index sIndex), then the variant's layer blend or clamp; returns the stored samples.
void MP_TMFinishPixel(std::uint16_t* out, MP_RGBf c0, MP_RGBf c0b, MP_RGBf ce, float lum0, float lumdist,
                      int sIndex, float op, MP_TMVariant variant, const Params* params);

// What the heads differ in: their three row tasks, the strength derived from p[1][0] and the
// radial factor (flat 1 / K^2 or Gaussian 65535 / (2 K^2)).
struct MP_TMEffect
{
    MP_TaskFunc general;
    MP_TaskFunc fast;
    MP_TaskFunc cross3x3;
    float (*strength)(float s);
    bool gaussian;
};

// The head steps of the frame: kernel radius and step, buffers, luminance, tables, variant
// choice and the row bands with progress. MP_SUCCESS, MP_OUTOFMEMORY (destination untouched) or
// MP_ABORTED.
int MP_TMRunHead(const MP_TMEffect& effect, int width, int height, const std::uint16_t* source,
                 std::uint16_t* destination, int a, int b, Params* params);
