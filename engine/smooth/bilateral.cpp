#include "engine/smooth/bilateral.h"

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__x86_64__)
#include "engine/colour/frame_avx2.h"

#include <immintrin.h>
#define VELORIN_SMOOTH_AVX2 1
#else
#define VELORIN_SMOOTH_AVX2 0
#endif

namespace
{
const float* RangeWeight()
{
    return MP_RangeWeightLUT + 65535;
}
const float* RangePower()
{
    return MP_RangePowerLUT + 65535;
}

// The weighted sums of a window. Double accumulators: on a uniform window the mean then comes out
// as the colour itself, so a flat picture passes unchanged.
struct Sums
{
    int n = 0;
    double w = 0.0, r = 0.0, g = 0.0, b = 0.0, p = 0.0, l = 0.0;

    bool Empty() const { return n == 0 || !(w > 0.0); }
    // The weighted mean colour on the 16-bit scale.
    MP_RGBf Mean() const
    {
        return {static_cast<float>(r / w), static_cast<float>(g / w), static_cast<float>(b / w)};
    }
    float Ratio(double s) const { return static_cast<float>(s / w); }
};

enum SumKind
{
    Colours = 1,
    Powers = 2,
    Luminances = 4,
};

// A member whose plane holds only the rows one round reads: `c.luminance` starts at row
// `firstRow`, filled before each round from the source (which the rows leave as it was).
struct BandedLuminance : MP_SmoothContext
{
    std::size_t firstSample = 0; // firstRow x width
};

// The luminance of sample j from the whole plane or (Banded) from the round's rows.
template <bool Banded> int LuminanceAt(const MP_SmoothContext& c, std::size_t j)
{
    if constexpr (Banded)
        return c.luminance[j - static_cast<const BandedLuminance&>(c).firstSample];
    else
        return c.luminance[j];
}

// The band's rows [y_start, y_end) of the luminance plane (as MP_TaskLuminance16 writes them).
void TaskBandLuminance(TaskFuncParams tfp)
{
    const auto& c = static_cast<const BandedLuminance&>(MP_HeadContext(tfp));
    const MP_Luminance16Weights w = MP_Luminance16WeightsOf(tfp.params);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        std::uint16_t* out = c.luminance + (row - c.firstSample);
        for (int x = 0; x < c.width; ++x, in += 3)
            out[x] = MP_Luminance16(w, in);
    }
}

// The work image of a head writing in place in bands holds rows [c.workFirstRow, done): those
// before keepFrom go to the picture, the others to the start of the band.
void PassRows(MP_SmoothContext& c, std::uint16_t* picture, int done, int keepFrom)
{
    const std::size_t row = static_cast<std::size_t>(c.width) * 3;
    const int from = c.workFirstRow;
    keepFrom = std::clamp(keepFrom, from, done);
    if (keepFrom == from) return;
    std::memcpy(picture + from * row, c.work, static_cast<std::size_t>(keepFrom - from) * row * 2);
    if (done > keepFrom)
        std::memmove(c.work, c.work + static_cast<std::size_t>(keepFrom - from) * row,
                     static_cast<std::size_t>(done - keepFrom) * row * 2);
    c.workFirstRow = keepFrom;
}

// The rows a round reads: its own and `reach` above and below, held to the picture. With a
// picture (in place, in bands) the rows done that no round from here on reads go there first.
struct Band
{
    BandedLuminance* context;
    TaskFuncParams tfp;
    int reach;
    std::uint16_t* picture = nullptr;
};
bool FillBand(void* data, int first, int end)
{
    Band& band = *static_cast<Band*>(data);
    BandedLuminance& c = *band.context;
    if (band.picture) PassRows(c, band.picture, first, first - band.reach);
    const int lo = std::max(0, first - band.reach);
    const int hi = std::min(c.height, end + band.reach);
    c.firstSample = static_cast<std::size_t>(lo) * c.width;
    if (hi > lo) MP_RunStripes(TaskBandLuminance, band.tfp, lo, hi - lo);
    return !MP_UI_GetAbort();
}

// w = radial weight x range weight of Ln - centre for every sample of the window of (x, y).
template <bool Interior, int Kind, bool Banded = false>
Sums Weigh(const MP_SmoothContext& c, int x, int y, int centre)
{
    const float* range = RangeWeight();
    const float* power = RangePower();
    Sums s;
    MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                   [&](int ky, int kx, int col)
                                   {
                                       const std::size_t j = static_cast<std::size_t>(y + ky) * c.width + col;
                                       const int ln = LuminanceAt<Banded>(c, j);
                                       const int d = ln - centre;
                                       const float wf = MP_RadialWeight(ky, kx) * range[d];
                                       const double w = wf;
                                       ++s.n;
                                       s.w += w;
                                       if constexpr ((Kind & Colours) != 0)
                                       {
                                           const std::uint16_t* px = c.source + 3 * j;
                                           s.r += w * px[0];
                                           s.g += w * px[1];
                                           s.b += w * px[2];
                                       }
                                       if constexpr ((Kind & Powers) != 0) s.p += power[d] * w;
                                       if constexpr ((Kind & Luminances) != 0) s.l += w * ln;
                                   });
    return s;
}

template <bool Banded = false> int Plane(const MP_SmoothContext& c, int x, int y)
{
    return LuminanceAt<Banded>(c, static_cast<std::size_t>(y) * c.width + x);
}

MP_RGBf Samples(const std::uint16_t* in)
{
    return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
}

void Copy(const std::uint16_t* in, std::uint16_t* out)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

MP_RGBf Scaled(MP_RGBf a, float f)
{
    return {a.r * f, a.g * f, a.b * f};
}

// K e + (1 - K) c0 per channel.
MP_RGBf ByCurve(MP_RGBf c0, MP_RGBf e, float k)
{
    return {k * e.r + (1.0f - k) * c0.r, k * e.g + (1.0f - k) * c0.g, k * e.b + (1.0f - k) * c0.b};
}

float Clamp(float v, float hi)
{
    return v < 0.0f ? 0.0f : (v > hi ? hi : v);
}

// Image smoothing and the variance de-noise: e = v c0 + (1 - v) mean with v the weighted mean of
// the range powers, then by the curve at the plane value.
using WindowSums = Sums;

template <bool Banded> struct SmoothOf
{
    using Sums = WindowSums;

    static bool GenericFrom(const Sums& s, int l0, MP_RGBf c0, MP_RGBf* out)
    {
        if (s.Empty()) return false;
        const float v = s.Ratio(s.p);
        const MP_RGBf mean = Scaled(s.Mean(), MP_SAMPLE_UNIT);
        const MP_RGBf e = {v * c0.r + (1.0f - v) * mean.r, v * c0.g + (1.0f - v) * mean.g,
                           v * c0.b + (1.0f - v) * mean.b};
        *out = ByCurve(c0, e, MP_CurveLUT[l0]);
        return true;
    }

    static void FastFrom(const Sums& s, int l0, const std::uint16_t* in, std::uint16_t* out)
    {
        if (s.Empty()) return Copy(in, out);
        const float k = MP_CurveLUT[l0];
        const float v = s.Ratio(s.p);
        const float a = k * v + (1.0f - k);
        const float b = k * (1.0f - v);
        const MP_RGBf mean = s.Mean();
        out[0] = MP_ClampToSample(in[0] * a + b * mean.r);
        out[1] = MP_ClampToSample(in[1] * a + b * mean.g);
        out[2] = MP_ClampToSample(in[2] * a + b * mean.b);
    }

    static bool GenericFrom(const MP_SmoothContext& c, const Params*, int x, int y, const Sums& s, MP_RGBf c0,
                            MP_RGBf* out)
    {
        return GenericFrom(s, Plane<Banded>(c, x, y), c0, out);
    }

    static void FastFrom(const MP_SmoothContext& c, const Params*, int x, int y, const Sums& s,
                         const std::uint16_t* in, std::uint16_t* out)
    {
        FastFrom(s, Plane<Banded>(c, x, y), in, out);
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const int l0 = Plane<Banded>(c, x, y);
        return GenericFrom(Weigh<Interior, Colours | Powers, Banded>(c, x, y, l0), l0, c0, out);
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int l0 = Plane<Banded>(c, x, y);
        FastFrom(Weigh<Interior, Colours | Powers, Banded>(c, x, y, l0), l0, in, out);
    }
};
using Smooth = SmoothOf<false>;

#if VELORIN_SMOOTH_AVX2
// The sums of the image smoothing (colours and range powers) of the four interior pixels x .. x + 3
// of row y at once, lane by lane in the order of the walk and with Weigh's operations, so that each
// lane holds Weigh's sums bit for bit. `centres` are the four plane values.
__attribute__((target("avx2"))) void WeighSmoothFour(const BandedLuminance& c, int x, int y,
                                                     const int* centres, Sums* out)
{
    const MP_Neighbourhood& n = c.area;
    int ky1, ky2;
    MP_NeighbourhoodRows(n, y, ky1, ky2);
    const float* range = RangeWeight();
    const float* power = RangePower();
    __m256d sw = _mm256_setzero_pd(), sr = sw, sg = sw, sb = sw, sp = sw;
    int count = 0;
    for (int ky = ky1; ky <= ky2; ky += n.step)
    {
        const int h = MP_NeighbourhoodHalf(n, ky);
        const std::size_t row = static_cast<std::size_t>(y + ky) * c.width + x;
        const std::uint16_t* lum = c.luminance + (row - c.firstSample);
        const std::uint16_t* px = c.source + 3 * row;
        const float* radial = &MP_RadialWeightTable[(ky + MP_RADIAL_WEIGHT_RADIUS) * MP_RADIAL_WEIGHT_SIZE +
                                                    MP_RADIAL_WEIGHT_RADIUS];
        for (int kx = -h; kx <= h; kx += n.step)
        {
            // Scalar loads: a gather of four is slower here.
            const int d0 = lum[kx] - centres[0], d1 = lum[kx + 1] - centres[1];
            const int d2 = lum[kx + 2] - centres[2], d3 = lum[kx + 3] - centres[3];
            const __m128 wf =
                _mm_mul_ps(_mm_set1_ps(radial[kx]), _mm_setr_ps(range[d0], range[d1], range[d2], range[d3]));
            const __m256d w = _mm256_cvtps_pd(wf);
            ++count;
            sw = _mm256_add_pd(sw, w);
            __m128i red, green, blue;
            MP_SplitRGB48Four(px + 3 * kx, red, green, blue);
            sr = _mm256_add_pd(sr, _mm256_mul_pd(w, _mm256_cvtepi32_pd(red)));
            sg = _mm256_add_pd(sg, _mm256_mul_pd(w, _mm256_cvtepi32_pd(green)));
            sb = _mm256_add_pd(sb, _mm256_mul_pd(w, _mm256_cvtepi32_pd(blue)));
            const __m128 pw = _mm_setr_ps(power[d0], power[d1], power[d2], power[d3]);
            sp = _mm256_add_pd(sp, _mm256_mul_pd(_mm256_cvtps_pd(pw), w));
        }
    }
    alignas(32) double lanes[5][4];
    _mm256_store_pd(lanes[0], sw);
    _mm256_store_pd(lanes[1], sr);
    _mm256_store_pd(lanes[2], sg);
    _mm256_store_pd(lanes[3], sb);
    _mm256_store_pd(lanes[4], sp);
    for (int i = 0; i < 4; ++i)
    {
        out[i].n = count;
        out[i].w = lanes[0][i];
        out[i].r = lanes[1][i];
        out[i].g = lanes[2][i];
        out[i].b = lanes[3][i];
        out[i].p = lanes[4][i];
    }
}

// The four pixels' sums from their plane values.
void SmoothSumsFour(const MP_SmoothContext& c, int x, int y, Sums* out)
{
    const auto& b = static_cast<const BandedLuminance&>(c);
    int centres[4];
    for (int i = 0; i < 4; ++i)
        centres[i] = Plane<true>(c, x + i, y);
    WeighSmoothFour(b, x, y, centres, out);
}
#endif

// The image smoothing head's own rows, on a band of the plane.
void TaskImageSmoothBanded(TaskFuncParams tfp)
{
#if VELORIN_SMOOTH_AVX2
    if (MP_HasAVX2()) return MP_SmoothRowsGrouped<SmoothOf<true>, true, 4>(tfp, SmoothSumsFour);
#endif
    MP_SmoothRows<SmoothOf<true>, true>(tfp);
}
void TaskImageSmoothBandedFast(TaskFuncParams tfp)
{
#if VELORIN_SMOOTH_AVX2
    if (MP_HasAVX2()) return MP_SmoothRowsGrouped<SmoothOf<true>, false, 4>(tfp, SmoothSumsFour);
#endif
    MP_SmoothRows<SmoothOf<true>, false>(tfp);
}

// Channel smoothing: c0 (1 - s_c) + s_c mean_c with the amounts amount[0..2]; an empty window has
// the mean 0.
struct ChannelSmooth
{
    static MP_RGBf Mean(const Sums& s) { return s.Empty() ? MP_RGBf{0.0f, 0.0f, 0.0f} : s.Mean(); }
    static MP_RGBf Mix(const MP_SmoothContext& c, MP_RGBf c0, MP_RGBf mean)
    {
        const float* a = c.amount;
        return {c0.r * (1.0f - a[0]) + a[0] * mean.r, c0.g * (1.0f - a[1]) + a[1] * mean.g,
                c0.b * (1.0f - a[2]) + a[2] * mean.b};
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const Sums s = Weigh<Interior, Colours>(c, x, y, Plane(c, x, y));
        *out = Mix(c, c0, Scaled(Mean(s), MP_SAMPLE_UNIT));
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const Sums s = Weigh<Interior, Colours>(c, x, y, Plane(c, x, y));
        const MP_RGBf r = Mix(c, Samples(in), Mean(s));
        out[0] = MP_ClampToSample(r.r);
        out[1] = MP_ClampToSample(r.g);
        out[2] = MP_ClampToSample(r.b);
    }
};

// Veiling glare: each channel pushed away from its mean by the work table of its distance (on the
// scale `unit`: 1 for normalised samples, 65535 on the 16-bit scale), mixed by the strength and
// held to 0..top.
float Glare(float c0, float mean, float s, float unit, float top)
{
    const float delta = std::fabs(mean - c0) * (65535.0f / unit);
    const int j = delta < 65535.0f ? static_cast<int>(delta) : 65535;
    const float push = unit * MP_WorkLUT[j];
    const float e = c0 < mean ? c0 - push : c0 + push;
    return Clamp(s * e + (1.0f - s) * c0, top);
}

struct VeilingGlare
{
    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const int l0 = Plane(c, x, y);
        const Sums s = Weigh<Interior, Colours>(c, x, y, l0);
        if (s.Empty()) return false;
        const MP_RGBf mean = Scaled(s.Mean(), MP_SAMPLE_UNIT);
        const float st = c.strength;
        const MP_RGBf q = {Glare(c0.r, mean.r, st, 1.0f, 1.0f), Glare(c0.g, mean.g, st, 1.0f, 1.0f),
                           Glare(c0.b, mean.b, st, 1.0f, 1.0f)};
        *out = ByCurve(c0, q, MP_CurveLUT[l0]);
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int l0 = Plane(c, x, y);
        const Sums s = Weigh<Interior, Colours>(c, x, y, l0);
        if (s.Empty()) return Copy(in, out);
        const MP_RGBf mean = s.Mean(), c0 = Samples(in);
        const float st = c.strength;
        const MP_RGBf q = {Glare(c0.r, mean.r, st, 65535.0f, 65535.0f),
                           Glare(c0.g, mean.g, st, 65535.0f, 65535.0f),
                           Glare(c0.b, mean.b, st, 65535.0f, 65535.0f)};
        const MP_RGBf r = ByCurve(c0, q, MP_CurveLUT[l0]);
        out[0] = MP_ClampToSample(r.r);
        out[1] = MP_ClampToSample(r.g);
        out[2] = MP_ClampToSample(r.b);
    }
};

// Local contour: c0 + c0^2 V with V = 20 s B, B the distance of the centre's luminance from the
// window's weighted mean luminance; held to 0..1, then by the curve. Both variants on normalised
// samples.
struct LocalContour
{
    static bool Effect(const MP_SmoothContext& c, const Sums& s, int l0, MP_RGBf c0, MP_RGBf* out)
    {
        if (s.Empty()) return false;
        const float b = std::fabs(l0 * MP_SAMPLE_UNIT - s.Ratio(s.l) * MP_SAMPLE_UNIT);
        const float a = c.strength * 20.0f;
        const float v = 1.0f - (1.0f - b * a);
        const auto lift = [v](float x) { return Clamp(x + x * (x * v), 1.0f); };
        *out = ByCurve(c0, {lift(c0.r), lift(c0.g), lift(c0.b)}, MP_CurveLUT[l0]);
        return true;
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const int l0 = Plane(c, x, y);
        return Effect(c, Weigh<Interior, Luminances>(c, x, y, l0), l0, c0, out);
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int l0 = Plane(c, x, y);
        MP_RGBf e;
        if (!Effect(c, Weigh<Interior, Luminances>(c, x, y, l0), l0, MP_LoadSamples(in), &e))
            return Copy(in, out);
        MP_StoreSamples(out, e);
    }
};

// Colour contrast: each channel set against its mean, base = lambda (1 - F) + F mean, plus or minus
// the contrast curve of the distance, times c0 / (lambda + 0.001), held to 0..1, by the curve.
// The generic variant centres the range weights and the curve on its float luminance, the fast one
// on the plane value.
struct ColorContrast
{
    static bool Effect(const MP_SmoothContext& c, const Sums& s, int centre, float lambda, MP_RGBf c0,
                       MP_RGBf* out)
    {
        if (s.Empty()) return false;
        const float f = c.strength / 7.0f;
        const float inv = 1.0f / (lambda + 0.001f);
        const auto channel = [&](float x, float mean)
        {
            const float dd = x - mean;
            const float base = lambda * (1.0f - f) + f * mean;
            const float shape = MP_ContrastCurveLUT[MP_UnitLevelIndex(std::fabs(dd))];
            return Clamp(x * (dd >= 0.0f ? base + shape : base - shape) * inv, 1.0f);
        };
        const MP_RGBf mean = Scaled(s.Mean(), MP_SAMPLE_UNIT);
        *out = ByCurve(c0, {channel(c0.r, mean.r), channel(c0.g, mean.g), channel(c0.b, mean.b)},
                       MP_CurveLUT[centre]);
        return true;
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params* p, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const float lambda = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
        const int u = MP_UnitLevelIndex(lambda);
        return Effect(c, Weigh<Interior, Colours>(c, x, y, u), u, lambda, c0, out);
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int l0 = Plane(c, x, y);
        MP_RGBf e;
        if (!Effect(c, Weigh<Interior, Colours>(c, x, y, l0), l0, l0 * MP_SAMPLE_UNIT, MP_LoadSamples(in),
                    &e))
            return Copy(in, out);
        MP_StoreSamples(out, e);
    }
};

// trunc(slider x 500 x previewscalingfactor x unit_kernel_multiplier), the product in extended
// precision, held to 0..500 (a NaN gives 0).
int ExtendedRadius(float slider, float factor, const Params* p)
{
    const long double v =
        static_cast<long double>(slider) * factor * p->previewscalingfactor * p->unit_kernel_multiplier;
    if (!(v > 0.0L)) return 0;
    return v < MP_NEIGHBOURHOOD_MAX_RADIUS ? static_cast<int>(v) : MP_NEIGHBOURHOOD_MAX_RADIUS;
}

// A plane of the round's rows only (MP_calcPixelImageSmooth passes a BandedLuminance context).
const MP_BilateralSpec kImageSmooth{
    500.0f,
    false,
    false,
    false,
    3,
    4,
    MP_TaskFillDeNoiseVarianceLUTs,
    {TaskImageSmoothBandedFast, TaskImageSmoothBandedFast, TaskImageSmoothBanded, TaskImageSmoothBanded},
    true};
const MP_BilateralSpec kChannelSmooth{
    500.0f,
    false,
    false,
    false,
    4,
    5,
    MP_TaskFillChannelSmoothLUT,
    {MP_TaskChannelSmoothFast, MP_TaskChannelSmoothFast, MP_TaskChannelSmooth, MP_TaskChannelSmooth}};
const MP_BilateralSpec kVeilingGlare{
    500.0f,
    false,
    true,
    false,
    3,
    4,
    MP_TaskFillVeilingGlareLUTs,
    {MP_TaskVeilingGlareFast, MP_TaskVeilingGlareFast, MP_TaskVeilingGlare, MP_TaskVeilingGlare}};
// Its rows once went straight into the destination, which other stripes still read (and the source
// when both are one buffer): a work image of its own keeps every sample as it was before the call.
const MP_BilateralSpec kLocalContour{
    500.0f,
    false,
    true,
    true,
    3,
    4,
    MP_TaskFillLocalContourLUTs,
    {MP_TaskLocalContourFast, MP_TaskLocalContourFast, MP_TaskLocalContour, MP_TaskLocalContour}};
const MP_BilateralSpec kColorContrast{
    500.0f,
    false,
    false,
    false,
    3,
    4,
    MP_TaskFillColorContrastLUTs,
    {MP_TaskColorContrastFast, MP_TaskColorContrastFast, MP_TaskColorContrast, MP_TaskColorContrast}};
} // namespace

int MP_RunBilateralHead(const MP_BilateralSpec& spec, MP_SmoothContext& c, int width, int height,
                        const std::uint16_t* source, std::uint16_t* destination, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_BeginHead(c, width, height, source, params, spec.layerBlock, spec.geometryBlock);
    MP_SmoothKernel kernel;
    if (spec.varianceKernel)
    {
        const int r = MP_SmoothKernelRadius(params->p[0][0], spec.radiusFactor, params);
        kernel = {r < 1 ? 1 : r, 1};
    }
    else
        kernel =
            MP_SmoothKernelEngineRule(ExtendedRadius(params->p[0][0], spec.radiusFactor, params), params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, !spec.luminanceInScratch && !spec.luminanceBands)) return MP_OUTOFMEMORY;
    // The band: the largest round's rows and the kernel's rows above and below (at most the picture).
    const int bandRows = std::min(height, MP_LargestRoundRows(height, 64) + 2 * kernel.radius);
    std::unique_ptr<std::uint16_t[]> band(
        spec.luminanceBands ? new (std::nothrow) std::uint16_t[static_cast<std::size_t>(bandRows) * width]
                            : nullptr);
    if (spec.luminanceBands && !band) return MP_OUTOFMEMORY;
    // In place for a caller that puts the picture back after an abort, the rows wait in a band
    // only until no later round reads the source rows they replace: no copy of the whole picture.
    const bool bandedRows = spec.luminanceBands && source == destination &&
                            MP_PictureRestoredByCaller(destination, width, height);
    const int rowBandRows = std::min(height, MP_LargestRoundRows(height, 64) + kernel.radius);
    std::unique_ptr<std::uint16_t[]> rowBand(
        bandedRows ? new (std::nothrow) std::uint16_t[static_cast<std::size_t>(rowBandRows) * width * 3]
                   : nullptr);
    if (bandedRows && !rowBand) return MP_OUTOFMEMORY;
    MP_WorkImage ownWork(spec.luminanceInScratch ? width : 0, spec.luminanceInScratch ? height : 0);
    if (spec.luminanceInScratch)
    {
        c.luminance = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 2));
        c.work = ownWork.image;
    }
    else
    {
        c.luminance = spec.luminanceBands ? band.get() : buffers.luminance.get();
        c.work = bandedRows ? rowBand.get() : static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    }
    if (!c.luminance || !c.work) return MP_OUTOFMEMORY;
    MP_SetSmoothNeighbourhood(c, kernel, buffers.wrap.get(), params);
    c.area.halfLimit = MP_NEIGHBOURHOOD_MAX_RADIUS;
    c.area.wrapModulo = true;
    c.reach = MP_NeighbourhoodReach(c.area);

    // Every column a disc row reaches: odd half-widths may pass the radius by one.
    const int lxMax = params->lx_max;
    int columns = lxMax > kernel.radius ? lxMax : kernel.radius;
    columns = columns > MP_NEIGHBOURHOOD_MAX_RADIUS ? MP_NEIGHBOURHOOD_MAX_RADIUS : columns;
    const float k = static_cast<float>(kernel.radius);
    const float radial = 65535.0f / (k * (2.0f * k));

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // A banded plane is filled round by round.
    const auto luminance = [&]
    { return spec.luminanceBands ? !MP_UI_GetAbort() : MP_RunSinglePass(MP_TaskLuminance16, tfp, height); };
    const auto tables = [&]
    {
        MP_FillRadialWeights(kernel.radius, columns, radial);
        return !MP_UI_GetAbort() && MP_RunTablePhase(spec.table, tfp);
    };
    bool done = spec.luminanceFirst ? luminance() && tables() : tables() && luminance();
    Band bandFill{spec.luminanceBands ? static_cast<BandedLuminance*>(&c) : nullptr, tfp, kernel.radius,
                  bandedRows ? destination : nullptr};
    done = done && MP_RunRowRounds(spec.rows, MP_HeadIsGeneric(c, params), tfp, width, height, 1, 64,
                                   {spec.luminanceBands ? FillBand : nullptr, &bandFill});
    if (!bandedRows) return MP_CopyBackResult(done, c.work, destination, width, height);
    if (!done || MP_UI_GetAbort()) return MP_ABORTED;
    PassRows(c, destination, height, height);
    return MP_SUCCESS;
}

void MP_TaskFillDeNoiseVarianceLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    const double e = MP_HeadContext(tfp).power;
    float* power = MP_RangePowerLUT + 65535;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        power[i] = power[-i] = static_cast<float>(std::pow(i * 0.000015259022, e));
    MP_FillSignedReciprocal(MP_RangeWeightLUT, tfp.y_start, tfp.y_end, 0.05f);
}

void MP_TaskFillChannelSmoothLUT(TaskFuncParams tfp)
{
    MP_FillSignedReciprocal(MP_RangeWeightLUT, tfp.y_start, tfp.y_end, 0.05f);
}

void MP_TaskFillVeilingGlareLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    const double e = 1.0 - MP_SmoothTaskContext(tfp).strength * 0.5;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_WorkLUT[i] = static_cast<float>(std::pow(i * 0.000015259022, e));
    MP_FillSignedReciprocal(MP_RangeWeightLUT, tfp.y_start, tfp.y_end, 0.01f);
}

void MP_TaskFillLocalContourLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    MP_FillSignedReciprocal(MP_RangeWeightLUT, tfp.y_start, tfp.y_end, 0.01f);
}

void MP_TaskFillColorContrastLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    MP_FillSignedReciprocal(MP_RangeWeightLUT, tfp.y_start, tfp.y_end, 0.01f);
    const float s = MP_SmoothTaskContext(tfp).strength;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float x = static_cast<float>(i) * 0.000015259022f;
        MP_ContrastCurveLUT[i] = s * std::pow(x, 1.0f + 4.0f * x);
    }
}

void MP_TaskImageSmooth(TaskFuncParams tfp)
{
    MP_SmoothRows<Smooth, true>(tfp);
}
void MP_TaskImageSmoothFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Smooth, false>(tfp);
}
void MP_TaskChannelSmooth(TaskFuncParams tfp)
{
    MP_SmoothRows<ChannelSmooth, true>(tfp);
}
void MP_TaskChannelSmoothFast(TaskFuncParams tfp)
{
    MP_SmoothRows<ChannelSmooth, false>(tfp);
}
void MP_TaskVeilingGlare(TaskFuncParams tfp)
{
    MP_SmoothRows<VeilingGlare, true>(tfp);
}
void MP_TaskVeilingGlareFast(TaskFuncParams tfp)
{
    MP_SmoothRows<VeilingGlare, false>(tfp);
}
void MP_TaskLocalContour(TaskFuncParams tfp)
{
    MP_SmoothRows<LocalContour, true>(tfp);
}
void MP_TaskLocalContourFast(TaskFuncParams tfp)
{
    MP_SmoothRows<LocalContour, false>(tfp);
}
void MP_TaskColorContrast(TaskFuncParams tfp)
{
    MP_SmoothRows<ColorContrast, true>(tfp);
}
void MP_TaskColorContrastFast(TaskFuncParams tfp)
{
    MP_SmoothRows<ColorContrast, false>(tfp);
}

int MP_calcPixelImageSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    BandedLuminance c;
    c.power = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    return MP_RunBilateralHead(kImageSmooth, c, width, height, source, destination, params);
}

int MP_calcPixelChannelSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_SmoothContext c;
    for (int k = 0; k < 3; ++k)
        c.amount[k] = params->p[1 + k][0];
    return MP_RunBilateralHead(kChannelSmooth, c, width, height, source, destination, params);
}

int MP_calcPixelVeilingGlare(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    MP_SmoothContext c;
    c.strength = params->p[1][0];
    return MP_RunBilateralHead(kVeilingGlare, c, width, height, source, destination, params);
}

int MP_calcPixelLocalContour(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    MP_SmoothContext c;
    c.strength = (params->p[1][0] - 0.5f) * 3.0f;
    return MP_RunBilateralHead(kLocalContour, c, width, height, source, destination, params);
}

int MP_calcPixelColorContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_SmoothContext c;
    c.strength = (params->p[1][0] - 0.25f) * 8.0f;
    return MP_RunBilateralHead(kColorContrast, c, width, height, source, destination, params);
}
