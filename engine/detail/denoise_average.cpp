/*
 * Reduces noise by mixing each pixel with the average of its 3x3 window, in a full form and a
 * lighter one. The full form weighs the neighbours' luminance differences through a table, so that
 * a pixel unlike its surroundings keeps more of itself; on x86-64 its fast rows can handle eight
 * pixels at a time. The lighter form derives its weights by arithmetic and needs no table. Both
 * read neighbours from the source while writing, so they work into the shared scratch block, and
 * the result is copied to the destination at the end.
 */
#include "engine/detail/denoise_average.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__x86_64__)
#include "engine/colour/frame_avx2.h"
// Says that the eight-pixel code is compiled in; MP_UseAVX2 still decides at run time whether it
// is used.
#define VELORIN_DENOISE_AVERAGE_AVX2 1
#else
#define VELORIN_DENOISE_AVERAGE_AVX2 0
#endif

namespace
{
constexpr int kAverageLayer = 2;
constexpr int kAverageGeometry = 3;
constexpr int kSubGeometry = 2;

// Integer luminance weights trunc(w * scale), held to a range whose products stay in 64 bits.
struct LumWeights
{
    std::int64_t r, g, b;
    // The weights are cut to integers, so luminances from Of can lie slightly below the float
    // ones: weights adding up to 16383 turn white into 65531, not 65535.
    LumWeights(const Params* p, float scale)
        : r(MP_SliderInt(p->lumr * scale, -65536, 65536)), g(MP_SliderInt(p->lumg * scale, -65536, 65536)),
          b(MP_SliderInt(p->lumb * scale, -65536, 65536))
    {
    }
    std::int64_t Of(const std::uint16_t* px) const { return (r * px[0] + g * px[1] + b * px[2]) >> 14; }
};

// The per-pixel operation that MP_PointRows is instantiated with. Effect returns the colour so
// that it can still be blended, while Fast stores it at once.
struct Average
{
    // The de-noised colour of (x, y) before any blend, on the 0..1 scale.
    static MP_RGBf Value(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        const LumWeights w(p, 16383.0f);
        // The centre's luminance is computed in float from the 0..1 colour, unlike the
        // neighbours', which come from the integer weights. The bounds keep the conversion to int
        // defined.
        const int lc =
            MP_SliderInt(65535.0f * (p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b), -(1 << 30), 1 << 30);
        int rows[3], cols[3];
        MP_Rows3x3(y, c.height, rows);
        MP_Columns3x3(x, c.width, wrap, cols);
        float weight = 0.0f;
        std::int64_t sum[3] = {};
        for (int j = 0; j < 3; ++j)
        {
            const std::uint16_t* row = c.source + static_cast<std::size_t>(rows[j]) * c.width * 3;
            for (int i = 0; i < 3; ++i)
            {
                const std::uint16_t* px = row + 3 * static_cast<std::size_t>(cols[i]);
                sum[0] += px[0];
                sum[1] += px[1];
                sum[2] += px[2];
                // The centre's sample is already in the sums at this point. Its weight has to be
                // skipped explicitly because its float and integer luminances can differ slightly,
                // which would give a table value above 0.
                if (j == 1 && i == 1) continue; // the centre weighs 0
                // The table grows with the difference, so unlike neighbours raise the weight. The
                // mask keeps the index within the table's 65536 entries.
                weight += MP_WorkLUT[std::llabs(lc - w.Of(px)) & 0xffff];
            }
        }
        // The share of the pixel that is kept. Eight neighbours weighing 0.5 each give 4 / 9 =
        // 0.444, so the result is 0.444 of the centre and 0.556 of the window's mean. In a flat
        // area it is near 0 and the mean takes over.
        const float a = static_cast<float>(weight * 0.11111111);
        // The constant is 1 / (9 * 65535): it turns the sum of nine samples into a mean on the
        // 0..1 scale in one step with the remaining share.
        const float b = static_cast<float>((1.0f - a) * 1.6954469e-6);
        const MP_RGBf e = {static_cast<float>(sum[0]) * b + c0.r * a,
                           static_cast<float>(sum[1]) * b + c0.g * a,
                           static_cast<float>(sum[2]) * b + c0.b * a};
        // The curve at the centre's luminance decides how much of the de-noised colour is used; at
        // 0 the pixel stays as it was.
        const float v = MP_CurveLUT[lc & 0xffff];
        return {v * e.r + (1.0f - v) * c0.r, v * e.g + (1.0f - v) * c0.g, v * e.b + (1.0f - v) * c0.b};
    }
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        return Value(c, p, x, y, wrap, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Value(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

#if VELORIN_DENOISE_AVERAGE_AVX2
// Average::Value of the eight pixels x .. x + 7 of a row whose windows lie inside the picture's
// columns, lane by lane with its operations in its order, so that each lane is the scalar pixel
// bit for bit. rows: the window's source rows; of: their luminances w.Of. A sample sum of nine
// fits 32 bits, and so does every w.Of and its difference to the centre's level.
MP_AVX2_TARGET void AverageEight(const Params* p, const std::uint16_t* const rows[3],
                                 const std::int32_t* const of[3], int x, std::uint16_t* out)
{
    const std::uint16_t* in = rows[1] + 3 * static_cast<std::size_t>(x);
    alignas(32) float r[8], g[8], b[8];
    for (int k = 0; k < 8; ++k)
    {
        r[k] = in[3 * k] * MP_SAMPLE_UNIT;
        g[k] = in[3 * k + 1] * MP_SAMPLE_UNIT;
        b[k] = in[3 * k + 2] * MP_SAMPLE_UNIT;
    }
    // Multiplications and additions are grouped as in the scalar expression, since float sums
    // depend on their order.
    const __m256 level =
        _mm256_mul_ps(_mm256_set1_ps(65535.0f),
                      _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p->lumr), _mm256_load_ps(r)),
                                                  _mm256_mul_ps(_mm256_set1_ps(p->lumg), _mm256_load_ps(g))),
                                    _mm256_mul_ps(_mm256_set1_ps(p->lumb), _mm256_load_ps(b))));
    // MP_SliderInt(level, -2^30, 2^30): the low end for anything not above it (NaN too).
    const __m256i inner = _mm256_blendv_epi8(
        _mm256_set1_epi32(1 << 30), _mm256_cvttps_epi32(level),
        _mm256_castps_si256(_mm256_cmp_ps(level, _mm256_set1_ps(1073741824.0f), _CMP_LT_OQ)));
    // The conversion gives the lowest int for NaN and for values an int cannot hold, so the two
    // blends replace those lanes with the bounds. NaN fails both comparisons and ends at the low
    // bound, because this blend comes last.
    const __m256i lc = _mm256_blendv_epi8(
        _mm256_set1_epi32(-(1 << 30)), inner,
        _mm256_castps_si256(_mm256_cmp_ps(level, _mm256_set1_ps(-1073741824.0f), _CMP_GT_OQ)));

    alignas(32) std::int32_t index[8];
    __m256 weight = _mm256_setzero_ps();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
        {
            if (j == 1 && i == 1) continue; // the centre weighs 0
            // Loads the eight luminances one column to the left, in place or one to the right, so
            // that lane k holds the same neighbour of pixel x + k.
            const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(of[j] + x - 1 + i));
            _mm256_store_si256(
                reinterpret_cast<__m256i*>(index),
                _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(lc, l)), _mm256_set1_epi32(0xffff)));
            const float* t = MP_WorkLUT;
            weight =
                _mm256_add_ps(weight, _mm256_setr_ps(t[index[0]], t[index[1]], t[index[2]], t[index[3]],
                                                     t[index[4]], t[index[5]], t[index[6]], t[index[7]]));
        }
    // The scalar code multiplies by a double constant and rounds to float afterwards. Each half
    // therefore goes through double as well; a float product could differ in the last bit.
    const __m128 aLo = _mm256_cvtpd_ps(
        _mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(weight)), _mm256_set1_pd(0.11111111)));
    const __m128 aHi = _mm256_cvtpd_ps(
        _mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(weight, 1)), _mm256_set1_pd(0.11111111)));
    const __m256 a = _mm256_set_m128(aHi, aLo);
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), a);
    const __m128 bLo = _mm256_cvtpd_ps(
        _mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(rest)), _mm256_set1_pd(1.6954469e-6)));
    const __m128 bHi = _mm256_cvtpd_ps(
        _mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(rest, 1)), _mm256_set1_pd(1.6954469e-6)));
    // Despite its name this holds the scalar code's b, the factor for the window sum, not a mean.
    const __m256 mean = _mm256_set_m128(bHi, bLo);
    // The index array is free again after the weight loop and now holds the centre levels for the
    // curve lookup.
    _mm256_store_si256(reinterpret_cast<__m256i*>(index), _mm256_and_si256(lc, _mm256_set1_epi32(0xffff)));
    const float* curve = MP_CurveLUT;
    const __m256 v = _mm256_setr_ps(curve[index[0]], curve[index[1]], curve[index[2]], curve[index[3]],
                                    curve[index[4]], curve[index[5]], curve[index[6]], curve[index[7]]);

    // The window sums of the 24 samples: the columns' sums over the rows, then three columns.
    alignas(32) std::int32_t column[32];
    // Eight windows span ten columns, or 30 samples. Loads at 0, 8 and 16 cover samples 0..23; the
    // last starts at 22 instead of 24, so that it ends at sample 29 and reads nothing beyond the
    // window. Samples 22 and 23 are simply written twice with the same sums.
    for (const int o : {0, 8, 16, 22})
    {
        __m256i sum = _mm256_setzero_si256();
        for (int j = 0; j < 3; ++j)
            sum = _mm256_add_epi32(sum, _mm256_cvtepu16_epi32(_mm_loadu_si128(
                                            reinterpret_cast<const __m128i*>(rows[j] + 3 * (x - 1) + o))));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(column + o), sum);
    }
    const __m256 one = _mm256_set1_ps(1.0f);
    // The 24 output samples are made in three parts of eight. Part 0 holds pixels 0 and 1 and the
    // red and green of pixel 2, so the per-pixel factors have to be spread over the samples to
    // match.
    for (int part = 0; part < 3; ++part)
    {
        const std::int32_t* sums = column + 8 * part;
        // Offsets 3 and 6 are the same channel one and two columns further on: output sample 0
        // adds the reds of columns x - 1, x and x + 1. The highest entry used is 16 + 6 + 7 = 29.
        const __m256i three =
            _mm256_add_epi32(_mm256_add_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(sums)),
                                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + 3))),
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + 6)));
        const __m256 sum = _mm256_cvtepi32_ps(three);
        const __m256 c0 = MP_LoadSamplesEight(in + 8 * part);
        const __m256 e = _mm256_add_ps(_mm256_mul_ps(sum, MP_PixelValuesToSamples(mean, part)),
                                       _mm256_mul_ps(c0, MP_PixelValuesToSamples(a, part)));
        const __m256 vs = MP_PixelValuesToSamples(v, part);
        MP_StoreSamplesEight(out + 8 * part,
                             _mm256_add_ps(_mm256_mul_ps(vs, e), _mm256_mul_ps(_mm256_sub_ps(one, vs), c0)));
    }
}

// The fast rows: the first and last column alone (their windows are clamped or wrap), the
// columns between eight at a time, the few left over alone. Each source row's luminances are
// weighed once per task, in one of three row slots (rows y - 1 .. y + 1 take different ones).
void FastRowsEight(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const int w = c.width;
    std::unique_ptr<std::int32_t[]> slots(new (std::nothrow) std::int32_t[3 * static_cast<std::size_t>(w)]);
    // Without memory for the luminance rows the task falls back to the scalar rows, which need no
    // buffer.
    if (!slots) return MP_PointRows<Average, false>(tfp);
    const LumWeights weights(p, 16383.0f);
    // The source row each slot holds; -1 means none yet.
    int held[3] = {-1, -1, -1};
    // A row's slot is row % 3. Row 5 needs rows 4, 5 and 6 in slots 1, 2 and 0; row 6 then
    // computes just row 7, which replaces row 4. At the picture's edge a clamped row is found in
    // its slot again.
    const auto luminances = [&](int row) -> const std::int32_t*
    {
        std::int32_t* slot = slots.get() + static_cast<std::size_t>(row % 3) * w;
        if (held[row % 3] == row) return slot;
        held[row % 3] = row;
        const std::uint16_t* px = c.source + static_cast<std::size_t>(row) * w * 3;
        for (int x = 0; x < w; ++x, px += 3)
            slot[x] = static_cast<std::int32_t>(weights.Of(px));
        return slot;
    };
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        int index[3];
        MP_Rows3x3(y, c.height, index);
        const std::uint16_t* rows[3];
        const std::int32_t* of[3];
        for (int j = 0; j < 3; ++j)
        {
            rows[j] = c.source + static_cast<std::size_t>(index[j]) * w * 3;
            of[j] = luminances(index[j]);
        }
        const auto alone = [&](int x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
            Average::Fast(c, p, x, y, wrap, c.source + i, c.work + i);
        };
        int x = 0;
        // Column 0 has its left neighbour clamped or wrapped, which AverageEight cannot do.
        if (w > 0) alone(x++);
        // The strict bound leaves the last column to the scalar code. With a width of 20, column 0
        // goes alone, then 1..8 and 9..16 in blocks, then 17, 18 and 19 alone.
        for (; x + 8 < w; x += 8)
            AverageEight(p, rows, of, x, c.work + (static_cast<std::size_t>(y) * w + x) * 3);
        for (; x < w; ++x)
            alone(x);
    }
}
#endif

// The lighter form. Sums are 64-bit: a luminance weight times a sum of nine white samples
// (16383 x 9 x 65535) does not fit 32 bits.
template <bool Local> void SubRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const float A = c.amount[0], S = c.amount[1];
    const LumWeights w(p, 16383.0f);
    // The share S in units of 1 / 16384, to match the shift by 14 below.
    const std::int64_t e = MP_SliderInt(S * 16384.0f, -(1 << 20), 1 << 20);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Panorama mode wraps the columns and leaves out the rows outside; otherwise the rows
        // are clamped and the columns outside are left out.
        int rows[3], nrows = 0;
        if (wrap)
        {
            for (int yy = y - 1; yy <= y + 1; ++yy)
                if (yy >= 0 && yy < c.height) rows[nrows++] = yy;
        }
        else
        {
            MP_Rows3x3(y, c.height, rows);
            nrows = 3;
        }
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const std::uint16_t* centre = c.source + i;
            float g = 1.0f;
            if constexpr (Local)
            {
                g = MP_GeometryOpacity(x, y, c.width, c.height, kSubGeometry, p);
                if (g <= 0.0f)
                {
                    // The scratch block holds old content, so an untouched pixel must be copied
                    // too, or that content would reach the destination.
                    for (int ch = 0; ch < 3; ++ch)
                        c.work[i + ch] = centre[ch];
                    continue;
                }
            }
            int cols[3], ncols = 0;
            if (wrap)
            {
                MP_Columns3x3(x, c.width, true, cols);
                ncols = 3;
            }
            else
                for (int xx = x - 1; xx <= x + 1; ++xx)
                    if (xx >= 0 && xx < c.width) cols[ncols++] = xx;
            std::int64_t sum[3] = {};
            for (int j = 0; j < nrows; ++j)
            {
                const std::uint16_t* row = c.source + static_cast<std::size_t>(rows[j]) * c.width * 3;
                for (int k = 0; k < ncols; ++k)
                {
                    const std::uint16_t* px = row + 3 * static_cast<std::size_t>(cols[k]);
                    sum[0] += px[0];
                    sum[1] += px[1];
                    sum[2] += px[2];
                }
            }
            // The number of samples actually summed, so the means stay right at the edges. A
            // corner gives 6 in both modes: three rows with one repeated by two columns, or in
            // panorama mode two rows by three columns.
            const int n = nrows * ncols;
            const std::int64_t lc = w.Of(centre);
            // Dividing the weighted sum before the shift gives the window's mean luminance on the
            // 16-bit scale.
            const std::int64_t lm = ((w.r * sum[0] + w.g * sum[1] + w.b * sum[2]) / n) >> 14;
            // Moves from the centre's luminance towards the mean by the share S: with S = 0.5, e
            // is 8192, and 20000 against a mean of 24000 gives 22000.
            const std::int64_t lb = ((16384 - e) * lc + e * lm) >> 14;
            const std::int64_t d = std::llabs(lc - lb / n);
            const float q = 1.0f / static_cast<float>(n);
            const float r = static_cast<float>(static_cast<double>(d) * q * 0.000015259022);
            // The weights are built so that n * wm + wc = 1, which leaves a flat area's brightness
            // unchanged. With A = 0.8, S = 0.5, r = 0 and n = 9, wm is 0.0444 and wc is 0.6, and 9
            // * 0.0444 + 0.6 = 1. A larger r shifts weight to the centre.
            const float wm = A * (1.0f - r) * q * S;
            const float wc = (1.0f - A) + A * (r + (1.0f - r) * (1.0f - S));
            for (int ch = 0; ch < 3; ++ch)
            {
                float v = static_cast<float>(sum[ch]) * wm + static_cast<float>(centre[ch]) * wc;
                // At partial local opacity the result is mixed with the unchanged centre before
                // rounding, so rounding happens once.
                if constexpr (Local)
                    if (g < 1.0f) v = static_cast<float>(centre[ch]) * (1.0f - g) + g * v;
                c.work[i + ch] = MP_ClampToSample(v);
            }
        }
    }
}
} // namespace

void MP_TaskFillDeNoiseAverageWeightLUT(TaskFuncParams tfp)
{
    // The added 0.005 keeps the exponent above 0. At slider 0 nearly every difference then weighs
    // close to 1 and the pixel keeps most of itself; at slider 1 the weight is almost the
    // difference itself, so small differences are smoothed away.
    const double exponent = static_cast<double>(MP_HeadContext(tfp).amount[0]) + 0.005;
    // The range counts table entries, each a luminance difference of 0..65535 brought to 0..1.
    for (int d = tfp.y_start; d < tfp.y_end; ++d)
        MP_WorkLUT[d] = d == 0 ? 0.0f : static_cast<float>(std::pow(d * 0.000015259022, exponent));
}

void MP_TaskDeNoiseAverage(TaskFuncParams tfp)
{
    MP_PointRows<Average, true>(tfp);
}
void MP_TaskDeNoiseAverageFast(TaskFuncParams tfp)
{
#if VELORIN_DENOISE_AVERAGE_AVX2
    // Both paths give the same pixels, so tasks of one run need not agree on which they take.
    if (MP_UseAVX2()) return FastRowsEight(tfp);
#endif
    MP_PointRows<Average, false>(tfp);
}
void MP_TaskSubDeNoiseAverage(TaskFuncParams tfp)
{
    SubRows<true>(tfp);
}
void MP_TaskSubDeNoiseAverageFast(TaskFuncParams tfp)
{
    SubRows<false>(tfp);
}

int MP_calcPixelDeNoiseAverage(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kAverageLayer, kAverageGeometry);
    c.radius = 1;
    c.amount[0] = params->p[0][0];
    // Samples are RGB48 whatever pixel size the caller names.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 6));
    if (!c.work) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskDeNoiseAverageFast, MP_TaskDeNoiseAverageFast, MP_TaskDeNoiseAverage,
                               MP_TaskDeNoiseAverage};
    // The rows look up both tables, so the two table phases have to finish first.
    const bool done = MP_RunTablePhase(MP_TaskFillDeNoiseAverageWeightLUT, tfp) &&
                      MP_RunTablePhase(MP_TaskFillGradationLUT1, tfp) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 4);
    return MP_CopyBackResult(done, c.work, destination, width, height);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_TaskContext c;
    // The -1 stands where the other head names its layer block; SubRows does no layer blending.
    MP_BeginHead(c, width, height, source, params, -1, kSubGeometry);
    c.amount[0] = params->p[0][0];
    c.amount[1] = params->p[1][0];
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 6));
    if (!c.work) return MP_OUTOFMEMORY;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskSubDeNoiseAverageFast, MP_TaskSubDeNoiseAverageFast,
                               MP_TaskSubDeNoiseAverage, MP_TaskSubDeNoiseAverage};
    // Local adjustments alone call for the slower variant here, and no table phase comes first
    // because SubRows reads no table.
    const bool done = MP_RunRowRounds(tasks, params->geometry_needed != 0, tfp, width, height, 8);
    return MP_CopyBackResult(done, c.work, destination, width, height);
}
