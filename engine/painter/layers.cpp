/*
 * Applies the standard layers of the painter to a rectangle of the destination, pixel by pixel and
 * in place, so each layer works on the result of the one before and the order of calls matters. An
 * exported function names a per-pixel function as a template argument of Run, which checks the
 * slot and fills the job; TaskLayer then turns mask and intensity into the weights of a Pixel and
 * calls the function. Some layers also read the reference image, others a prepared plane, which
 * the caller must have ready before the call.
 */
#include "engine/painter/layers.h"

#include "engine/core/engine.h"
#include "engine/painter/stack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr float kInv = 1.0f / 65535.0f;

// One pixel of a layer: the destination pixel, the mask value m (never 0 unless the layer visits
// every pixel) and the pixel's index.
struct Pixel
{
    std::uint16_t* c;
    std::int64_t mk; // m x k
    // Blend weight in 1/16384 units: a full mask with k 16384 gives 16383, so 16384 - w stays
    // positive.
    int w;           // (m x k) >> 16
    float a;         // ((m x k) >> 14) / 65535
    std::size_t index;
};

using PixelFunc = void (*)(const SPLayerJob&, const Pixel&);

std::uint16_t Clamp16(int v)
{
    return static_cast<std::uint16_t>(std::clamp(v, 0, 65535));
}

std::uint16_t Store(float v)
{
    return static_cast<std::uint16_t>(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}

// The layer function is a template argument, so the inner loop calls it directly rather than
// through a stored pointer.
template <PixelFunc F, bool EveryPixel> void TaskLayer(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const SPLayerJob*>(tfp.task_data);
    const std::size_t width = static_cast<std::size_t>(job.params->imageWidth);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const int m = MP_SPMaskAt(job, x, y);
            // At mask 0 most layers have nothing to do; a layer that must also change unmasked
            // pixels sets EveryPixel.
            if (!EveryPixel && m == 0) continue;
            const std::size_t index = y * width + x;
            const std::int64_t mk = static_cast<std::int64_t>(m) * job.k;
            const Pixel px{job.params->destination + index * 3, mk, static_cast<int>(mk >> 16),
                           static_cast<float>(mk >> 14) / 65535.0f, index};
            F(job, px);
        }
}

template <PixelFunc F, bool EveryPixel = false>
void Run(const SPEffectParams* params, int slot, int left, int top, int right, int bottom,
         const int* columnMap, const int* rowMap, const std::uint16_t* plane = nullptr,
         float strengthFactor = 1.0f)
{
    // slot is range-checked before it indexes the mask array. A slot without a mask does nothing,
    // even for an EveryPixel layer.
    if (!params || !params->destination || slot < 0 || slot >= SP_STANDARD_LAYERS ||
        !params->standardMask[slot])
        return;
    SPLayerJob job;
    job.params = params;
    job.mask = params->standardMask[slot];
    // strengthFactor weakens a layer through k alone: intensity 1 with factor 0.75 gives k 12288,
    // which scales both w and a.
    job.k = static_cast<int>(params->standardIntensity[slot] * strengthFactor * 16384.0f);
    job.columnMap = columnMap;
    job.rowMap = rowMap;
    job.plane = plane;
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunSPLayerRows(TaskLayer<F, EveryPixel>, tfp, left, top, right, bottom);
}

void OriginalBlend(const SPLayerJob& job, const Pixel& px)
{
    // Below 65536 the weight w is 0 and the blend would return the pixel unchanged.
    if (px.mk <= 65535) return;
    const std::uint16_t* ref = job.params->reference + px.index * 3;
    for (int i = 0; i < 3; ++i)
        px.c[i] = static_cast<std::uint16_t>((ref[i] * px.w + px.c[i] * (16384 - px.w)) >> 14);
}

void ExposeNeg(const SPLayerJob&, const Pixel& px)
{
    for (int i = 0; i < 3; ++i)
    {
        const float c = px.c[i] * kInv;
        // The fourth power darkens midtones most visibly: 0.5 falls to about 0.062 at full
        // strength, and to about 0.28 at half.
        const float d = 0.999f * c;
        px.c[i] = Store(px.a * (d * d * d * d) + (1.0f - px.a) * c);
    }
}

void Expose(const SPLayerJob&, const Pixel& px)
{
    for (int i = 0; i < 3; ++i)
    {
        const float c = px.c[i] * kInv;
        // The 0.001 offset makes black read entry 65 rather than entry 0.
        const float lifted = MP_QuadRootTable[static_cast<int>(65535.0f * (0.001f + 0.999f * c)) & 0xFFFF];
        px.c[i] = Store(px.a * lifted + (1.0f - px.a) * c);
    }
}

void ColorIntensity(const SPLayerJob&, const Pixel& px)
{
    const int o = (px.c[0] + px.c[1] + px.c[2]) / 3;
    // Pushes each channel away from the mean by up to about three times its distance: with o 20000
    // and w 8192, 30000 becomes 40000. o is taken before the loop, since the loop overwrites the
    // channels, and the result can leave the 16-bit range, hence the clamp.
    for (int i = 0; i < 3; ++i)
        px.c[i] = Clamp16(px.c[i] + (((px.c[i] - o) * px.w) >> 14) * 2);
}

void ColorIntensityNeg(const SPLayerJob&, const Pixel& px)
{
    const int o = (px.c[0] + px.c[1] + px.c[2]) / 3;
    // A weighted mean of two 16-bit values stays in range, so no clamp is needed.
    for (int i = 0; i < 3; ++i)
        px.c[i] = static_cast<std::uint16_t>((o * px.w + (16384 - px.w) * px.c[i]) >> 14);
}

void ColorShift(const SPLayerJob& job, const Pixel& px)
{
    if (px.mk < 65536) return;
    const std::uint16_t* ref = job.params->reference + px.index * 3;
    const float f = static_cast<float>(px.mk >> 16) * 4.0f / 65535.0f;
    // Scales the reference colour to the brightness of the pixel. Pixel (10000, 10000, 10000) with
    // reference (40000, 10000, 10000) gives a ratio of 0.5 and, near full strength, about (20000,
    // 5000, 5000): same sum, new colour. It must come before the loop, which changes px.c; the
    // 0.001 keeps a black reference from dividing by zero.
    const float v = f * (0.001f + static_cast<float>(px.c[0] + px.c[1] + px.c[2])) /
                    (0.001f + static_cast<float>(ref[0] + ref[1] + ref[2]));
    for (int i = 0; i < 3; ++i)
        px.c[i] = static_cast<std::uint16_t>(std::clamp(
            static_cast<float>(px.c[i]) * (1.0f - f) + static_cast<float>(ref[i]) * v, 0.0f, 65535.0f));
}

void Sharpen(const SPLayerJob& job, const Pixel& px)
{
    const int width = job.params->imageWidth, height = job.params->imageHeight;
    const int x = static_cast<int>(px.index % static_cast<std::size_t>(width));
    const int y = static_cast<int>(px.index / static_cast<std::size_t>(width));
    // The neighbourhood comes from the plane, not from the destination, so pixels already
    // sharpened, here or in another task, do not feed into their neighbours. At the border the
    // edge pixels are repeated.
    int lowest = 65535, highest = 0;
    for (int dy = -1; dy <= 1; ++dy)
    {
        const int yy = std::clamp(y + dy, 0, height - 1);
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int v = job.plane[static_cast<std::size_t>(yy) * width + std::clamp(x + dx, 0, width - 1)];
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    // A flat neighbourhood has nothing to sharpen.
    if (lowest >= highest) return;
    const int centre = job.plane[px.index];
    if (centre == 0)
    {
        // The gain's divisor vanishes at a black centre; its limit is black.
        px.c[0] = px.c[1] = px.c[2] = 0;
        return;
    }
    // Grows with the local range and reaches its cap of 1.5 at a range of about 3277, so faint
    // noise is sharpened less than real edges.
    const float j = std::min(1.5f, static_cast<float>(highest - lowest) * 30.0f / 65535.0f);
    const float divisor = static_cast<float>((highest >> 1) - (lowest >> 1) + 32768) * centre / 65535.0f;
    // Values above their surroundings gain, those below lose. With lowest 20000, highest 40000 and
    // full strength, a centre of 40000 gives k 1.22 and a centre of 20000 gives 0.65. One k serves
    // all three channels, which keeps their ratios unless Store clips one.
    const float k =
        (j * (static_cast<float>(centre - (lowest >> 1)) / divisor) + (1.0f - j)) * px.a + (1.0f - px.a);
    for (int i = 0; i < 3; ++i)
    {
        const float c = px.c[i] * kInv;
        const float s = k * c;
        // Adds half of the change again: k 1.22 ends as a factor of about 1.34.
        px.c[i] = Store(s + (s - c) * 0.5f);
    }
}

void Blur(const SPLayerJob& job, const Pixel& px)
{
    // This plane holds three samples per pixel, unlike the single-sample planes of Sharpen,
    // Details and Smoothing.
    const std::uint16_t* blurred = job.plane + px.index * 3;
    for (int i = 0; i < 3; ++i)
        px.c[i] = static_cast<std::uint16_t>((px.c[i] * (16384 - px.w) + blurred[i] * px.w) >> 14);
}

// Gain G of the pixel, then the colour-keeping ratio.
void KeepColour(const Pixel& px, float r, float g, float b, float m, float gain)
{
    const float r1 = std::clamp(r * gain, 0.0f, 1.0f);
    const float g1 = std::clamp(g * gain, 0.0f, 1.0f);
    const float b1 = std::clamp(b * gain, 0.0f, 1.0f);
    // The gain is clipped per channel first, then its effect on the mean is applied to the
    // unclipped colour, so clipping lowers the overall gain instead of shifting the hue at this
    // step. (0.6, 0.3, 0.3) with gain 2 gets q 1.83.
    const float q = (r1 + g1 + b1) * 0.33333f / (m + 0.001f);
    px.c[0] = Store(r * q);
    px.c[1] = Store(g * q);
    px.c[2] = Store(b * q);
}

void Details(const SPLayerJob& job, const Pixel& px)
{
    const float l = job.plane[px.index] * kInv;
    // A floor of one 16-bit step keeps the mean above zero.
    const float r = std::max(px.c[0] * kInv, kInv);
    const float g = std::max(px.c[1] * kInv, kInv);
    const float b = std::max(px.c[2] * kInv, kInv);
    const float m = 0.33333f * (r + g + b);
    const float s = px.a;
    const float d = 1.0f / (0.001f + l);
    const float g1 = 1.0f - s + s * m * d;
    // m * d compares the pixel with its plane value, and at full strength gain2 is the cube of
    // that ratio: m 0.6 over l 0.5 gives about 1.72, so differences from the plane grow.
    const float gain2 = g1 * (1.0f - s + s * d * m * g1);
    // t is 1 at mid-grey and 0 at black and white, which leaves the extremes alone; h then weakens
    // large changes. For the example above t is 0.96, h is 0.6 and the final gain about 1.41.
    const float t = 1.0f - 4.0f * (0.5f - m) * (0.5f - m);
    const float h = 1.0f - std::fabs(m - std::min(1.0f, m * gain2));
    KeepColour(px, r, g, b, m, (1.0f - t) + t * ((1.0f - h) + h * gain2));
}

// Details_Neg and Beauty: the strength comes from the job's k, already scaled by 0.75 or 0.5.
void Smoothing(const SPLayerJob& job, const Pixel& px)
{
    const float l = job.plane[px.index] * kInv;
    const float r = std::max(px.c[0] * kInv, kInv);
    const float g = std::max(px.c[1] * kInv, kInv);
    const float b = std::max(px.c[2] * kInv, kInv);
    const float m = 0.333333f * (r + g + b);
    const float s = px.a;
    const float t = 1.0f - 2.0f * std::fabs(0.5f - m);
    const float d = 1.0f / (0.001f + l);
    // The reverse of Details: a pixel brighter than its plane value gets a gain below 1. With s
    // 0.5, m 0.6 and l 0.5, g1 is 0.90 and the final gain about 0.89. A negative gain ends at 0 in
    // the clamp of KeepColour.
    const float g1 = 1.0f + s - s * d * m;
    KeepColour(px, r, g, b, m, (1.0f - t) + t * g1 * (1.0f + s - s * d * m * g1));
}

void Contrast(const SPLayerJob&, const Pixel& px)
{
    // Stretches around 32767 by up to nearly 2: with w 8192 the factor is 1.5 and 40000 becomes
    // 43616.
    for (int i = 0; i < 3; ++i)
        px.c[i] = Clamp16((((px.c[i] - 32767) * (16384 + px.w)) >> 14) + 32767);
}

void ContrastNeg(const SPLayerJob&, const Pixel& px)
{
    // The factor falls towards 0, so full strength brings every channel close to 32767.
    for (int i = 0; i < 3; ++i)
        px.c[i] = Clamp16((((px.c[i] - 32767) * (16384 - px.w)) >> 14) + 32767);
}

void Redeyes(const SPLayerJob&, const Pixel& px)
{
    const float r = px.c[0] * kInv;
    float o = (px.c[1] * kInv + px.c[2] * kInv) * 0.5f;
    if (!(o > 0.0f)) o = 0.001f;
    const float t = r / o;
    float h = r;
    if (t > 0.5000001f)
    {
        // Red moves towards the mean of green and blue, and reaches it once r is about 1.83 times
        // that mean. (0.8, 0.4, 0.4) has t 2, so u is 1 and red drops to 0.4.
        const float u = std::min(1.0f, (t - 0.5000001f) * 0.75f);
        h = r * (1.0f - u) + o * u;
    }
    h = std::clamp(h, 0.0f, 1.0f);
    px.c[0] = static_cast<std::uint16_t>(
        (px.w * static_cast<int>(h * 65535.0f) + static_cast<int>(r * 65535.0f) * (16384 - px.w)) >> 14);
}

void EffectBlend(const SPLayerJob& job, const Pixel& px)
{
    // At full weight the pixel keeps the effects as they are.
    if (px.mk >= static_cast<std::int64_t>(16383) * 65536) return;
    const std::uint16_t* ref = job.params->reference + px.index * 3;
    // The weights run opposite to OriginalBlend: w belongs to the current result, so weight 0
    // restores the reference.
    for (int i = 0; i < 3; ++i)
        px.c[i] = static_cast<std::uint16_t>((ref[i] * (16384 - px.w) + px.c[i] * px.w) >> 14);
}

} // namespace

void MP_CalcSPEffects_OriginalBlend(const SPEffectParams* p, int slot, int l, int t, int r, int b,
                                    const int* cm, const int* rm)
{
    Run<OriginalBlend>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_Expose_Neg(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                                 const int* rm)
{
    Run<ExposeNeg>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_Expose(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                             const int* rm)
{
    Run<Expose>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_ColorIntensity(const SPEffectParams* p, int slot, int l, int t, int r, int b,
                                     const int* cm, const int* rm)
{
    Run<ColorIntensity>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_ColorIntensity_Neg(const SPEffectParams* p, int slot, int l, int t, int r, int b,
                                         const int* cm, const int* rm)
{
    Run<ColorIntensityNeg>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_ColorShift(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                                 const int* rm)
{
    if (p && p->reference) Run<ColorShift>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_Sharpen(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                              const int* rm, const std::uint16_t* plane)
{
    if (plane) Run<Sharpen>(p, slot, l, t, r, b, cm, rm, plane);
}
void MP_CalcSPEffects_Blur(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                           const int* rm, const std::uint16_t* plane)
{
    if (plane) Run<Blur>(p, slot, l, t, r, b, cm, rm, plane);
}
void MP_CalcSPEffects_Details(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                              const int* rm, const std::uint16_t* plane)
{
    if (plane) Run<Details>(p, slot, l, t, r, b, cm, rm, plane);
}
void MP_CalcSPEffects_Details_Neg(const SPEffectParams* p, int slot, int l, int t, int r, int b,
                                  const int* cm, const int* rm, const std::uint16_t* plane)
{
    // Shares Smoothing with Beauty; only the strength factor differs.
    if (plane) Run<Smoothing>(p, slot, l, t, r, b, cm, rm, plane, 0.75f);
}
void MP_CalcSPEffects_Contrast(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                               const int* rm)
{
    Run<Contrast>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_Contrast_Neg(const SPEffectParams* p, int slot, int l, int t, int r, int b,
                                   const int* cm, const int* rm)
{
    Run<ContrastNeg>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_Redeyes(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                              const int* rm)
{
    Run<Redeyes>(p, slot, l, t, r, b, cm, rm);
}
void MP_CalcSPEffects_Beauty(const SPEffectParams* p, int slot, int l, int t, int r, int b, const int* cm,
                             const int* rm, const std::uint16_t* plane)
{
    if (plane) Run<Smoothing>(p, slot, l, t, r, b, cm, rm, plane, 0.5f);
}
void MP_CalcSPEffects_EffectBlend(const SPEffectParams* p, int slot, int l, int t, int r, int b,
                                  const int* cm, const int* rm)
{
    // EveryPixel is needed because pixels with mask 0 must be set back to the reference, not
    // skipped.
    if (p && p->reference) Run<EffectBlend, true>(p, slot, l, t, r, b, cm, rm);
}
