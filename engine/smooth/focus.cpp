/*
 * Keeps the picture sharp around a chosen centre and blurs it increasingly outwards, by mixing
 * each pixel with a mean of its neighbourhood weighted by distance and by luminance difference.
 * The head derives lens distance and kernel, takes the buffers, and runs the luminance and
 * range-table phases before the rows. Where AVX2 is available the rows gather the sums of four
 * neighbouring pixels at once and pass them to the From variants; otherwise each pixel walks its
 * own window. Results go to the scratch buffer and are copied back last.
 */
#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/neighbour.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(__x86_64__)
#include "engine/colour/frame_avx2.h"

#include <immintrin.h>
// Only says that the vector code is compiled in; the tasks still ask the processor at run time
// before using it.
#define VELORIN_FOCUS_AVX2 1
#else
#define VELORIN_FOCUS_AVX2 0
#endif

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
// Context values: the centre and the squared lens distance m^2.
constexpr int kCentreX = 0;
constexpr int kCentreY = 1;
constexpr int kLensSquared = 2;

// Gathering the sums is kept apart from using them, so that Generic and Fast, which walk the
// window themselves, share MeanFrom, Effect and Finish with the variants that receive ready sums.
struct Focus
{
    // The window's sums: the count, the weight and the weighted colour.
    struct Sums
    {
        int n = 0;
        float sw = 0.0f, s[3] = {};
    };

    // The weighted mean colour from the sums; false without a sample.
    static bool MeanFrom(const Sums& t, float mean[3])
    {
        // Written as a negated comparison so that a NaN weight is rejected together with zero.
        if (t.n == 0 || !(t.sw > 0.0f)) return false;
        for (int k = 0; k < 3; ++k)
            mean[k] = t.s[k] / t.sw;
        return true;
    }

    // The range- and radially weighted mean colour on the 16-bit scale; false without a sample.
    template <bool Interior> static bool Mean(const MP_SmoothContext& c, int x, int y, float mean[3])
    {
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        // Indexed by a signed difference: a darker neighbour reaches entries before the pointer, a
        // brighter one entries after it.
        const float* range = MP_SignedRange();
        Sums t;
        MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                       [&](int ky, int kx, int col)
                                       {
                                           const std::size_t j =
                                               static_cast<std::size_t>(y + ky) * c.width + col;
                                           const float w =
                                               MP_RadialWeight(ky, kx) * range[c.luminance[j] - D];
                                           const std::uint16_t* px = c.source + 3 * j;
                                           ++t.n;
                                           t.sw += w;
                                           t.s[0] += w * px[0];
                                           t.s[1] += w * px[1];
                                           t.s[2] += w * px[2];
                                       });
        return MeanFrom(t, mean);
    }

    // cos^4 of the angle a lens at distance m sees (x, y) under, distances in shorter sides.
    static float Alpha(const MP_SmoothContext& c, int x, int y)
    {
        // Dividing by the shorter side makes the sharp zone a circle in pixels whatever the
        // picture's proportions. At 3000 x 2000 with the centre at 0.5, the right edge is 0.5 x
        // 1.5 = 0.75 away.
        const float m0 = static_cast<float>(c.width < c.height ? c.width : c.height);
        const float dx = (static_cast<float>(x) * (1.0f / static_cast<float>(c.width)) - c.amount[kCentreX]) *
                         (static_cast<float>(c.width) / m0);
        const float dy =
            (static_cast<float>(y) * (1.0f / static_cast<float>(c.height)) - c.amount[kCentreY]) *
            (static_cast<float>(c.height) / m0);
        const float m2 = c.amount[kLensSquared];
        // m2 / d2 is the squared cosine, and its square the fourth power. At the centre d2 equals
        // m2 and the result is 1, the untouched pixel; with m = 1 and a distance of 0.75 it is 1 /
        // 1.5625^2, about 0.41.
        const float d2 = dx * dx + dy * dy + m2;
        return m2 * m2 / (d2 * d2);
    }

    // The effect colour from the window's mean (on the 16-bit scale).
    static MP_RGBf Effect(const MP_SmoothContext& c, int x, int y, MP_RGBf c0, const float avg[3])
    {
        // c0 is a fraction while the mean is on the 16-bit scale, hence the unit factor on the
        // mean alone.
        const float a = Alpha(c, x, y);
        return {a * c0.r + (1.0f - a) * avg[0] * MP_SAMPLE_UNIT,
                a * c0.g + (1.0f - a) * avg[1] * MP_SAMPLE_UNIT,
                a * c0.b + (1.0f - a) * avg[2] * MP_SAMPLE_UNIT};
    }

    // Mixes directly on the 16-bit scale, which saves the fast rows the conversion to fractions
    // and back. Without a mean the source pixel is copied, and avg, then unset, is not read.
    static void Finish(const MP_SmoothContext& c, int x, int y, bool found, const float avg[3],
                       const std::uint16_t* in, std::uint16_t* out)
    {
        if (!found)
        {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
        const float a = Alpha(c, x, y);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_ClampToSample(a * static_cast<float>(in[k]) + (1.0f - a) * avg[k]);
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        float avg[3];
        // On false *out stays unwritten, so the caller must not use it.
        if (!Mean<Interior>(c, x, y, avg)) return false;
        *out = Effect(c, x, y, c0, avg);
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        float avg[3];
        const bool found = Mean<Interior>(c, x, y, avg);
        Finish(c, x, y, found, avg, in, out);
    }

    // The same as Generic, with the sums already gathered by SumsFour.
    static bool GenericFrom(const MP_SmoothContext& c, const Params*, int x, int y, const Sums& t, MP_RGBf c0,
                            MP_RGBf* out)
    {
        float avg[3];
        if (!MeanFrom(t, avg)) return false;
        *out = Effect(c, x, y, c0, avg);
        return true;
    }

    static void FastFrom(const MP_SmoothContext& c, const Params*, int x, int y, const Sums& t,
                         const std::uint16_t* in, std::uint16_t* out)
    {
        float avg[3];
        const bool found = MeanFrom(t, avg);
        Finish(c, x, y, found, avg, in, out);
    }
};

#if VELORIN_FOCUS_AVX2
// The sums of the four interior pixels x .. x + 3 of row y at once, lane by lane in the order of
// the walk and with Mean's operations, so that each lane holds Mean's sums bit for bit.
__attribute__((target("avx2"))) void SumsFour(const MP_SmoothContext& c, int x, int y, Focus::Sums* out)
{
    const MP_Neighbourhood& n = c.area;
    // Moves down in whole steps instead of clamping to row 0, so the rows stay on the grid of the
    // kernel. With radius 7, step 3 and y = 5, ky1 goes from -7 to -4 and the first row read is 1.
    int ky1 = -n.radius;
    while (y + ky1 < 0)
        ky1 += n.step;
    const int ky2 = n.radius < n.height - 1 - y ? n.radius : n.height - 1 - y;
    const float* range = MP_SignedRange();
    const std::uint16_t* centre = c.luminance + static_cast<std::size_t>(y) * c.width + x;
    const int d0 = centre[0], d1 = centre[1], d2 = centre[2], d3 = centre[3];
    __m128 sw = _mm_setzero_ps(), sr = sw, sg = sw, sb = sw;
    int count = 0;
    for (int ky = ky1; ky <= ky2; ky += n.step)
    {
        // The half width depends on the row. No column is checked against the borders, so x - h to
        // x + 3 + h must lie inside the picture, which is what interior means for the group.
        const int h = MP_NeighbourhoodHalf(n, ky);
        const std::size_t row = static_cast<std::size_t>(y + ky) * c.width + x;
        const std::uint16_t* lum = c.luminance + row;
        const std::uint16_t* px = c.source + 3 * row;
        // Shifted to the middle of the table row so that negative kx index it directly; |ky| must
        // not exceed MP_RADIAL_WEIGHT_RADIUS.
        const float* radial = &MP_RadialWeightTable[(ky + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                                    MP_RADIAL_WEIGHT_RADIUS];
        for (int kx = -h; kx <= h; kx += n.step)
        {
            const std::uint16_t* l = lum + kx;
            // Scalar loads: a gather of four is slower here.
            const __m128 w =
                _mm_mul_ps(_mm_set1_ps(radial[kx]), _mm_setr_ps(range[l[0] - d0], range[l[1] - d1],
                                                                range[l[2] - d2], range[l[3] - d3]));
            // One count serves all four pixels because they walk the same offsets.
            ++count;
            sw = _mm_add_ps(sw, w);
            __m128i red, green, blue;
            MP_SplitRGB48Four(px + 3 * kx, red, green, blue);
            // Multiplication and addition stay separate: a fused operation would round once
            // instead of twice and break the equality with Mean.
            sr = _mm_add_ps(sr, _mm_mul_ps(w, _mm_cvtepi32_ps(red)));
            sg = _mm_add_ps(sg, _mm_mul_ps(w, _mm_cvtepi32_ps(green)));
            sb = _mm_add_ps(sb, _mm_mul_ps(w, _mm_cvtepi32_ps(blue)));
        }
    }
    // _mm_store_ps requires 16-byte alignment.
    alignas(16) float lanes[4][4];
    _mm_store_ps(lanes[0], sw);
    _mm_store_ps(lanes[1], sr);
    _mm_store_ps(lanes[2], sg);
    _mm_store_ps(lanes[3], sb);
    // Turns the layout round, from one register per sum to one Sums per pixel.
    for (int i = 0; i < 4; ++i)
        out[i] = {count, lanes[0][i], {lanes[1][i], lanes[2][i], lanes[3][i]}};
}

#endif
} // namespace

// The range here is one of table entries, so slices can be filled independently before the rows
// read them.
void MP_TaskFillFocusRangeLUT(TaskFuncParams tfp)
{
    MP_FillSignedReciprocal(MP_SignedRangeTable, tfp.y_start, tfp.y_end, 0.25f);
}

void MP_TaskFocus(TaskFuncParams tfp)
{
#if VELORIN_FOCUS_AVX2
    // The choice affects speed only, as the grouped sums equal those of the single-pixel walk.
    if (MP_HasAVX2()) return MP_SmoothRowsGrouped<Focus, true, 4>(tfp, SumsFour);
#endif
    MP_SmoothRows<Focus, true>(tfp);
}

void MP_TaskFocusFast(TaskFuncParams tfp)
{
#if VELORIN_FOCUS_AVX2
    if (MP_HasAVX2()) return MP_SmoothRowsGrouped<Focus, false, 4>(tfp, SumsFour);
#endif
    MP_SmoothRows<Focus, false>(tfp);
}

int MP_calcPixelFocus(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    MP_SmoothContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const float zone = 1.0f - params->p[1][0];
    // The base is held at 0 or above, since the power of a negative number would be NaN.
    const float v = std::pow(zone > 0.0f ? zone : 0.0f, 0.33f) * 1.99f;
    // Slider 0 gives m = 0.01 and slider 1 gives m = 2. At a distance of 0.5 the first leaves
    // almost nothing of the source pixel, the second about 0.89, so a larger m widens the sharp
    // zone. Within that range m stays above 0, which keeps Alpha from dividing 0 by 0 at the
    // centre.
    const float m = 2.0f - std::fabs(v);
    c.amount[kCentreX] = params->p[2][0];
    c.amount[kCentreY] = params->p[2][1];
    c.amount[kLensSquared] = m * m;
    const MP_SmoothKernel kernel =
        MP_SmoothKernelEngineRule(MP_SmoothKernelRadius(params->p[0][0], 500.0f, params), params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, true)) return MP_OUTOFMEMORY;
    c.luminance = buffers.luminance.get();
    // Rows need a separate target because later pixels still read the unblurred neighbours from
    // the source.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!c.work) return MP_OUTOFMEMORY;
    // Focus never wraps: no column table, rows on the loop-step grid at the top edge.
    MP_SetSmoothNeighbourhood(c, kernel, nullptr, params);

    const float k = static_cast<float>(kernel.radius);
    const MP_SmoothPhases phases{MP_TaskLuminance16,
                                 MP_TaskFillFocusRangeLUT,
                                 {MP_TaskFocusFast, MP_TaskFocusFast, MP_TaskFocus, MP_TaskFocus},
                                 65535.0f / (2.0f * k * k),
                                 1,
                                 false};
    // The buffers lent to the context are released on return, after the phases and the copy have
    // finished with them.
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
