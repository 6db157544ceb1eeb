/*
 * Gives each pixel a glow from the radially weighted mean luminance around it.
 * MP_calcPixelImageBloom reserves its memory and sets up the shared context, then hands the phases
 * to MP_RunSmoothPhases: the luminance image and the tables have to exist before the pixel tasks
 * read them. The pixel tasks gather a Bloom::Sums per pixel, either by the scalar walk or four
 * pixels at a time, and both routes end in GenericFrom, so the colour arithmetic exists once.
 * Results collect in the scratch block and reach the destination through MP_CopyBackResult.
 */
#include "engine/smooth/bloom.h"

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/image/measure.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/localcontrast.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#define VELORIN_BLOOM_AVX2 1
#else
#define VELORIN_BLOOM_AVX2 0
#endif

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;

// The bloom of a pixel: b_c = g_c m (1 - r + q C0_c) from the neighbourhood's mean luminance m,
// squared and mixed in by A, then by the curve. False when the walk finds no neighbour.
struct Bloom : MP_SmoothFastFromGeneric<Bloom>
{
    // The window's sums: the count, the radial weights and the weighted luminances.
    struct Sums
    {
        int n = 0;
        double sw = 0.0, sl = 0.0;
    };

    static bool GenericFrom(const MP_SmoothContext& c, const Params*, int x, int y, const Sums& s, MP_RGBf c0,
                            MP_RGBf* out)
    {
        // The weight sum is tested as well as the count, because neighbours that all weigh 0 would
        // otherwise lead to a division by 0.
        if (s.n == 0 || !(s.sw > 0.0)) return false;
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        const float m = static_cast<float>(s.sl / s.sw / 65535.0);
        const float l0 = static_cast<float>(D) * MP_SAMPLE_UNIT;
        const float r = MP_SqrtTable[D];
        // The small addend keeps the quotient finite for a black pixel. For a channel equal to l0
        // the bracket below stays close to 1 whatever r is: with l0 = 0.25, q times the channel is
        // r x 0.25 / 0.251, about 0.996 r. Channels above l0 therefore get more bloom, those below
        // it less.
        const float q = r / (l0 + 0.001f);
        const float a = c.strength;
        const float v = MP_SharedCurveTable[D];
        const float in[3] = {c0.r, c0.g, c0.b};
        float o[3];
        for (int k = 0; k < 3; ++k)
        {
            const float b = c.tint[k] * m * (1.0f - r + q * in[k]);
            // With a = 0.5, b = 0.6 and a channel of 0.4 this is 0.5 x 1.7 x 0.36 + 0.5 x 0.4 =
            // 0.506. The curve value v then decides how much of it replaces the source: 0 keeps
            // the channel, 1 takes e whole.
            const float e = a * 1.7f * b * b + (1.0f - a) * in[k];
            o[k] = v * e + (1.0f - v) * in[k];
        }
        *out = {o[0], o[1], o[2]};
        return true;
    }

    static void FastFrom(const MP_SmoothContext& c, const Params* p, int x, int y, const Sums& s,
                         const std::uint16_t* in, std::uint16_t* out)
    {
        MP_RGBf e;
        if (GenericFrom(c, p, x, y, s, MP_LoadSamples(in), &e))
            MP_StoreSamples(out, e);
        else
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params* p, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        Sums s;
        MP_WalkNeighbourhood<Interior>(
            c.area, x, y,
            [&](int ky, int kx, int col)
            {
                // The weight follows the offset (ky, kx), while the sample is read at col, the
                // column the walk has resolved; in a panorama that need not be x + kx.
                const double w = MP_RadialWeight(ky, kx);
                ++s.n;
                s.sw += w;
                s.sl += w * c.luminance[static_cast<std::size_t>(y + ky) * c.width + col];
            });
        return GenericFrom(c, p, x, y, s, c0, out);
    }
};

#if VELORIN_BLOOM_AVX2
// The sums of the four interior pixels x .. x + 3 of row y at once, lane by lane in the order of
// the walk and with its operations, so that each lane holds its own walk's sums bit for bit; the
// radial weights are the same for every lane.
__attribute__((target("avx2"))) void BloomSumsFour(const MP_SmoothContext& c, int x, int y, Bloom::Sums* out)
{
    const MP_Neighbourhood& n = c.area;
    int ky1, ky2;
    // The rows depend on y alone and the half-widths on ky alone, so four neighbours in one row
    // share the count and the weight sum. There is no border or wrap handling here: the caller
    // must pass interior pixels.
    MP_NeighbourhoodRows(n, y, ky1, ky2);
    int count = 0;
    double sw = 0.0;
    __m256d sl = _mm256_setzero_pd();
    for (int ky = ky1; ky <= ky2; ky += n.step)
    {
        const int h = MP_NeighbourhoodHalf(n, ky);
        const std::uint16_t* lum = c.luminance + static_cast<std::size_t>(y + ky) * c.width + x;
        // Points at the middle of the weight row, so that the negative offsets kx index it
        // directly.
        const float* radial = &MP_RadialWeightTable[(ky + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                                    MP_RADIAL_WEIGHT_RADIUS];
        for (int kx = -h; kx <= h; kx += n.step)
        {
            const double w = radial[kx];
            ++count;
            sw += w;
            // Loads exactly four 16-bit luminances, one for each of the pixels x .. x + 3 at
            // offset kx, and widens them to doubles.
            const __m256d l = _mm256_cvtepi32_pd(
                _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lum + kx))));
            // Multiply and add stay separate steps: a fused operation rounds once instead of twice
            // and could change the last bits against the scalar walk.
            sl = _mm256_add_pd(sl, _mm256_mul_pd(_mm256_set1_pd(w), l));
        }
    }
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, sl);
    for (int i = 0; i < 4; ++i)
        out[i] = {count, sw, lanes[i]};
}
#endif

// The weight image comes from malloc, so it has to go back through free rather than delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
} // namespace

void MP_TaskAdaptiveLuminance16_ImageBloom(TaskFuncParams tfp)
{
    MP_TaskAdaptiveLuminance16_LocalContrast(tfp);
}

void MP_ImageBloomTint(float slider, float gains[3])
{
    float t[3];
    MP_ColorTemperatureToRGB(slider * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float mean = (t[0] + t[1] + t[2]) * 0.33333f;
    // A channel below the mean gets a gain above 1. Temperature colours of 1.0, 0.7 and 0.4 have a
    // mean of about 0.7 and give gains of about 0.7, 1.0 and 1.3.
    for (int k = 0; k < 3; ++k)
        gains[k] = 1.0f + mean - t[k];
}

void MP_TaskImageBloom(TaskFuncParams tfp)
{
#if VELORIN_BLOOM_AVX2
    // The group size 4 must match the number of Sums that BloomSumsFour writes.
    if (MP_HasAVX2()) return MP_SmoothRowsGrouped<Bloom, true, 4>(tfp, BloomSumsFour);
#endif
    MP_SmoothRows<Bloom, true>(tfp);
}

void MP_TaskImageBloomFast(TaskFuncParams tfp)
{
#if VELORIN_BLOOM_AVX2
    if (MP_HasAVX2()) return MP_SmoothRowsGrouped<Bloom, false, 4>(tfp, BloomSumsFour);
#endif
    MP_SmoothRows<Bloom, false>(tfp);
}

int MP_calcPixelImageBloom(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    MP_SmoothContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.strength = params->p[1][0] * 0.5f;
    const MP_SmoothKernel kernel =
        MP_SmoothKernelEngineRule(MP_SmoothKernelRadius(params->p[0][0], 500.0f, params), params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    // No luminance image is requested, since it lives in the scratch block below.
    if (!buffers.Take(width, height, false)) return MP_OUTOFMEMORY;
    // Eight bytes per pixel: three 16-bit samples of the work image, followed by one luminance
    // sample. For 100 pixels the luminance begins at sample 300 of the 400.
    auto* block = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 8));
    // Only the pre-filter writes and reads the weight image: without it the picture's copy is saved.
    const bool preFilter = MP_UI_GetPreFilterFlags() > 0;
    // At least 6 bytes are requested, so that a null pointer means failure even for an empty
    // picture.
    std::unique_ptr<std::uint16_t, FreeDeleter> weights(
        preFilter ? static_cast<std::uint16_t*>(std::malloc(pixels > 0 ? pixels * 6 : 6)) : nullptr);
    if (!block || (preFilter && !weights)) return MP_OUTOFMEMORY;
    c.work = block;
    c.luminance = block + pixels * 3;
    c.weights = weights.get();
    // Has to run before the phases, whose luminance task reads these weights.
    if (preFilter) MP_PreFilterSource(params->p[0][0], source, weights.get(), width, height, 6, 6);
    MP_SetSmoothNeighbourhood(c, kernel, buffers.wrap.get(), params);
    MP_ImageBloomTint(params->p[2][0], c.tint);

    // The kernel rule keeps the radius at 1 or more, so the scale 1 / k² below is finite.
    const float k = static_cast<float>(kernel.radius);
    const MP_SmoothPhases phases{
        MP_TaskAdaptiveLuminance16_ImageBloom,
        MP_TaskFillGradationLUT3,
        {MP_TaskImageBloomFast, MP_TaskImageBloomFast, MP_TaskImageBloom, MP_TaskImageBloom},
        1.0f / (k * k),
        1,
        false};
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
