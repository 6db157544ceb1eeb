/*
 * Multiplies each pixel by one factor that pulls its luminance towards the 3 x 3 mean, the less so
 * the wider the luminances around it spread. Run prepares the luminance plane, then the curve and
 * reciprocal tables, and only then starts the row tasks, which read all of them. Neighbours come
 * from the plane alone, so pixels can be written over the source. One entry point writes the
 * filtered picture, the other only its luminance, eight columns at a time where AVX2 is present;
 * that path repeats the arithmetic of MP_MinMaxStepFactor, so the two must change together.
 */
#include "engine/detail/denoise_minmax.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include "engine/colour/frame_avx2.h"
#define VELORIN_MINMAX_AVX2 1
#else
#define VELORIN_MINMAX_AVX2 0
#endif

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

// One factor for all three channels keeps their ratios, apart from rounding and clipping.
struct MinMax
{
    // The factor that scales all three channels of (x, y).
    static float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
    {
        const MP_Window3x3 w = MP_LuminanceWindow3x3(c.luminance, c.width, c.height, x, y, wrap);
        // The work table holds a ninth of the reciprocal of its index, so the product is mean over
        // centre: a centre of 1000 with a sum of 18000 gives about 2.
        return MP_MinMaxStepFactor(w, {c.amount[1], c.amount[2]},
                                   MP_WorkLUT[w.centre] * static_cast<float>(w.sum), MP_CurveLUT[w.centre]);
    }
    static void Fast(const MP_TaskContext&, const std::uint16_t* in, std::uint16_t* out, float f)
    {
        const std::uint16_t r = in[0], g = in[1], b = in[2];
        out[0] = MP_ClampToSample(r * f);
        out[1] = MP_ClampToSample(g * f);
        out[2] = MP_ClampToSample(b * f);
    }
};

// The luminance variant's context: where the luminances go and their 14-bit channel weights.
struct LuminanceContext : MP_TaskContext
{
    std::uint16_t* plane = nullptr;
    MP_Luminance16Weights weights;
};

// The pixel as the head's rows write it, weighed into the plane as MP_TaskLuminance16 weighs it.
template <bool Generic> void LuminanceRows(TaskFuncParams tfp)
{
    // The cast holds because these tasks are started only from MP_DeNoiseMinMaxLuminance, whose
    // context is a LuminanceContext and goes through Run by reference, so it is not sliced.
    const auto& c = static_cast<const LuminanceContext&>(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        for (int x = 0; x < c.width; ++x)
        {
            std::uint16_t px[3];
            MP_PointPixel<MP_FactorPoint<MinMax>, Generic>(c, p, x, y, wrap, local, c.source + 3 * (row + x),
                                                           px);
            c.plane[row + x] = MP_Luminance16(c.weights, px);
        }
    }
}

void TaskLuminance(TaskFuncParams tfp)
{
    LuminanceRows<true>(tfp);
}

#if VELORIN_MINMAX_AVX2
// MinMax::Factor of the eight inner pixels x .. x + 7 of row y (columns 1 .. width - 2) at once,
// lane by lane with its operations and precisions, so that each lane's factor is Factor's bit for
// bit; the window's minimum, maximum and sum are integers.
__attribute__((target("avx2"))) void FactorsEight(const MP_TaskContext& c, int x, int y, float* factors)
{
    int rows[3];
    MP_Rows3x3(y, c.height, rows);
    // As an unsigned lane, -1 is 65535, so the first load replaces it as the minimum; 0 does the
    // same for the maximum.
    __m128i lo = _mm_set1_epi16(-1), hi = _mm_setzero_si128();
    __m256i sum = _mm256_setzero_si256();
    for (const int r : rows)
    {
        // Starts one column to the left. The three offsets together load columns x - 1 to x + 8,
        // so the caller must keep x >= 1 and x + 8 <= width - 1.
        const std::uint16_t* row = c.luminance + static_cast<std::size_t>(r) * c.width + x - 1;
        for (int i = 0; i < 3; ++i)
        {
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            lo = _mm_min_epu16(lo, l);
            hi = _mm_max_epu16(hi, l);
            // Nine samples add up to 589815 at most, which fits the 32-bit lane and converts to
            // float exactly.
            sum = _mm256_add_epi32(sum, _mm256_cvtepu16_epi32(l));
        }
    }
    const __m128i centre16 = _mm_loadu_si128(
        reinterpret_cast<const __m128i*>(c.luminance + static_cast<std::size_t>(y) * c.width + x));
    // The centres go through memory because the table entries are picked one by one with plain
    // indexing.
    alignas(32) std::int32_t centre[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(centre), _mm256_cvtepu16_epi32(centre16));
    const float* work = MP_WorkLUT;
    const float* curve = MP_CurveLUT;
    const __m256 q =
        _mm256_mul_ps(_mm256_setr_ps(work[centre[0]], work[centre[1]], work[centre[2]], work[centre[3]],
                                     work[centre[4]], work[centre[5]], work[centre[6]], work[centre[7]]),
                      _mm256_cvtepi32_ps(sum));
    const __m256 v = _mm256_setr_ps(curve[centre[0]], curve[centre[1]], curve[centre[2]], curve[centre[3]],
                                    curve[centre[4]], curve[centre[5]], curve[centre[6]], curve[centre[7]]);
    // range = (max - min) x 0.000015259022 x gain in double, held to 1.
    const __m256i spread = _mm256_sub_epi32(_mm256_cvtepu16_epi32(hi), _mm256_cvtepu16_epi32(lo));
    // The scalar expression runs in double because of its literal and is rounded to float once, at
    // the end. A register holds four doubles, hence the two halves.
    const __m256d unit = _mm256_set1_pd(0.000015259022),
                  gain = _mm256_set1_pd(static_cast<double>(c.amount[1]));
    const __m128 rangeLo = _mm256_cvtpd_ps(
        _mm256_mul_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(spread)), unit), gain));
    const __m128 rangeHi = _mm256_cvtpd_ps(
        _mm256_mul_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(spread, 1)), unit), gain));
    const __m256 one = _mm256_set1_ps(1.0f);
    __m256 range = _mm256_set_m128(rangeHi, rangeLo);
    range = _mm256_blendv_ps(range, one, _mm256_cmp_ps(range, one, _CMP_GT_OQ));
    const __m256 mix = _mm256_set1_ps(c.amount[2]);
    // Keeps the scalar grouping, (1 - mix) first and then the product; regrouping or fusing the
    // steps could change the last bit.
    const __m256 stepped =
        _mm256_add_ps(_mm256_sub_ps(one, mix),
                      _mm256_mul_ps(mix, _mm256_add_ps(range, _mm256_mul_ps(q, _mm256_sub_ps(one, range)))));
    // b stays 1 where the centre is 0 or the window is flat.
    const __m256i flat =
        _mm256_or_si256(_mm256_cmpeq_epi32(_mm256_cvtepu16_epi32(centre16), _mm256_setzero_si256()),
                        _mm256_cmpeq_epi32(spread, _mm256_setzero_si256()));
    // Each mask lane is all ones or all zeros, so its sign bit makes the choice.
    const __m256 b = _mm256_blendv_ps(stepped, one, _mm256_castsi256_ps(flat));
    _mm256_storeu_ps(factors, _mm256_add_ps(_mm256_mul_ps(b, v), _mm256_sub_ps(one, v)));
}

// MinMax::Fast of eight pixels at once: their 24 samples from `in` times the pixels' factors,
// clipped, into `out`.
__attribute__((target("avx2"))) void ScaledEight(const std::uint16_t* in, const float* factors,
                                                 std::uint16_t* out)
{
    const __m256 f = _mm256_loadu_ps(factors);
    // Eight RGB pixels fill three groups of eight samples, and pixels straddle the groups: the
    // first needs the factors of pixels 0 0 0 1 1 1 2 2, the second starts with the last sample of
    // pixel 2.
    for (int part = 0; part < 3; ++part)
    {
        const __m256i samples =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8 * part)));
        MP_PackSamplesEight(out + 8 * part,
                            MP_ClampToSamplesEight(_mm256_mul_ps(_mm256_cvtepi32_ps(samples),
                                                                 MP_PixelValuesToSamples(f, part))));
    }
}

bool HasAvx2()
{
    // Asked once and kept. The check happens at run time because only the functions marked with
    // the target attribute are built for AVX2.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The fast rows with the inner columns eight at a time.
void LuminanceRowsEight(TaskFuncParams tfp)
{
    const auto& c = static_cast<const LuminanceContext&>(MP_HeadContext(tfp));
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const auto store = [&](std::size_t i, float f)
    {
        std::uint16_t px[3];
        MinMax::Fast(c, c.source + 3 * i, px, f);
        c.plane[i] = MP_Luminance16(c.weights, px);
    };
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const auto edge = [&](int x) { store(row + x, MinMax::Factor(c, x, y, wrap)); };
        edge(0);
        int x = 1;
        // At a width of 20, column 0 is done singly, blocks start at 1 and 9, and columns 17 to 19
        // are done singly again. The last column never enters a block, as its right neighbour
        // depends on clamping or wrapping.
        for (; x + 8 <= c.width - 1; x += 8)
        {
            float f[8];
            FactorsEight(c, x, y, f);
            std::uint16_t px[24];
            ScaledEight(c.source + 3 * (row + x), f, px);
            for (int k = 0; k < 8; ++k)
                c.plane[row + x + k] = MP_Luminance16(c.weights, px + 3 * k);
        }
        for (; x < c.width; ++x)
            edge(x);
    }
}
#endif

void TaskLuminanceFast(TaskFuncParams tfp)
{
#if VELORIN_MINMAX_AVX2
    // Up to a width of 2 there are no inner columns, so the plain rows do the work.
    if (HasAvx2() && MP_HeadContext(tfp).width > 2) return LuminanceRowsEight(tfp);
#endif
    LuminanceRows<false>(tfp);
}

// The head's phases with the given rows; `c` set up but for its amounts and luminance plane.
int Run(MP_TaskContext& c, int width, int height, Params* params, const MP_RowVariants& tasks,
        std::uint16_t* scratch = nullptr)
{
    // The fourth root lifts small settings: 0.0625 gives 0.5 x 0.99 = 0.495.
    const float a = static_cast<float>(std::pow(params->p[0][0], 0.25f)) * 0.99f;
    const MP_MinMaxGains g = MP_MinMaxStepGains(a);
    c.amount[0] = a;
    c.amount[1] = g.gain;
    c.amount[2] = g.mix;
    // A caller's own buffer must hold width x height 16-bit values; without one the shared scratch
    // buffer is used.
    c.luminance = scratch ? scratch
                          : static_cast<std::uint16_t*>(
                                MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 2));
    if (!c.luminance) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool generic = MP_HeadIsGeneric(c, params);
    // The plane must be complete before any row is filtered, since a window reaches into the rows
    // above and below and the source may be overwritten meanwhile. A failed phase stops the later
    // ones.
    const bool done = MP_RunSinglePass(MP_TaskLuminance16, tfp, height) &&
                      MP_RunTablePhase(MP_TaskFillDeNoiseMinMaxLUTs, tfp) &&
                      MP_RunRowRounds(tasks, generic, tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
} // namespace

MP_MinMaxGains MP_MinMaxStepGains(float a)
{
    // A setting of 0 gives a gain of 11 and a mix of 0, so b stays 1. A setting of 1 gives a =
    // 0.99, a gain of about 1.39 and a mix of about 0.997. Stronger settings thus mix in more of
    // the mean and need a wider spread before they hold back.
    const float a2 = a * a;
    return {(1.0f - a2 * a2) * 10.0f + 1.0f, std::pow(a, 0.25f)};
}

float MP_MinMaxStepFactor(const MP_Window3x3& w, MP_MinMaxGains g, float q, float v)
{
    float b = 1.0f;
    // With a centre of 0 the table entry is about 111, which would make q meaningless as a ratio;
    // a flat window has nothing to smooth.
    if (w.centre != 0 && w.max != w.min)
    {
        float range = static_cast<float>((w.max - w.min) * 0.000015259022 * g.gain);
        // Beyond 1 the weight 1 - range would turn negative and push the pixel away from the mean.
        if (range > 1.0f) range = 1.0f;
        // A range of 1 keeps the pixel, a range near 0 takes the full ratio q. With range 0.5, q =
        // 2 and mix 1, b is 0.5 + 2 x 0.5 = 1.5; a curve value of 0.5 then returns 1.25.
        b = 1.0f - g.mix + g.mix * (range + q * (1.0f - range));
    }
    return b * v + (1.0f - v);
}

void MP_TaskFillDeNoiseMinMaxLUTs(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT1(tfp);
    // The row range of the task serves as a range of table indices here. The 0.001 keeps entry 0
    // finite.
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_WorkLUT[i] = static_cast<float>(0.111111 / (i + 0.001));
}

void MP_TaskDeNoiseMinMax(TaskFuncParams tfp)
{
    MP_FactorRows<MinMax, true>(tfp);
}

void MP_TaskDeNoiseMinMaxFast(TaskFuncParams tfp)
{
    MP_FactorRows<MinMax, false>(tfp);
}

int MP_calcPixelDeNoiseMinMax(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // Rows go straight into the destination with no work image between, so rows finished before an
    // abort stay written.
    c.work = destination;
    return Run(
        c, width, height, params,
        {MP_TaskDeNoiseMinMaxFast, MP_TaskDeNoiseMinMaxFast, MP_TaskDeNoiseMinMax, MP_TaskDeNoiseMinMax});
}

// params steers the filter, weighting only the channel weights of the resulting luminance. The
// luminance buffer must not be the scratch buffer, whose values neighbouring windows still read.
int MP_DeNoiseMinMaxLuminance(int width, int height, const std::uint16_t* source, std::uint16_t* luminance,
                              Params* params, const Params* weighting, std::uint16_t* scratch)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    LuminanceContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.plane = luminance;
    c.weights = MP_Luminance16WeightsOf(weighting);
    // Wrapped and clamped slots hold the same tasks, because the rows ask for the panorama mode
    // themselves.
    return Run(c, width, height, params, {TaskLuminanceFast, TaskLuminanceFast, TaskLuminance, TaskLuminance},
               scratch);
}
