#include "engine/smooth/sharpen.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cstdint>
#include <initializer_list>

#if defined(__x86_64__)
#include "engine/colour/frame_avx2.h"
#define VELORIN_SHARPEN_AVX2 1
#else
#define VELORIN_SHARPEN_AVX2 0
#endif

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;
constexpr float kUnit = 65537.0f / 4294967296.0f;

struct Sharpen
{
    // u g + (1 - u) per channel, written as the two terms so that u = 0 and g = 1 keep the colour.
    static float Factor(const MP_TaskContext& c, int x, int y, bool wrap)
    {
        const MP_Window3x3 w = MP_LuminanceWindow3x3(c.luminance, c.width, c.height, x, y, wrap);
        const int v = w.centre;
        float g = 1.0f;
        if (w.max > w.min && v > 0)
        {
            const float b = c.amount[0];
            float k = static_cast<float>(static_cast<std::int64_t>(w.max - w.min) * 327685) / 1073741824.0f;
            if (k > 1.0f) k = 1.0f;
            // The stretched luminance (v - mn / 2) / (0.5 + (mx - mn) / 2) over the centre's.
            const float stretched = static_cast<float>(v - (w.min >> 1));
            const float span =
                static_cast<float>((w.max >> 1) - (w.min >> 1) + 32768) * static_cast<float>(v) * kUnit;
            const float r = stretched / span;
            g = (1.0f - b) + b * ((1.0f - k) + k * r);
        }
        const float u = MP_SharedCurveTable[v];
        return u * g + (1.0f - u);
    }
    static void Fast(const MP_TaskContext&, const std::uint16_t* in, std::uint16_t* out, float f)
    {
        const MP_RGBf c = MP_LoadSamples(in);
        MP_StoreSamples(out, {c.r * f, c.g * f, c.b * f});
    }
};

#if VELORIN_SHARPEN_AVX2
// Sharpen::Factor of the eight pixels x .. x + 7 of a row whose windows lie inside the picture's
// columns (rows up, mid, down of the luminance plane), lane by lane with its operations in its
// order, so that each lane's factor is the scalar one bit for bit.
MP_AVX2_TARGET __m256 FactorsEight(const MP_TaskContext& c, const std::uint16_t* up, const std::uint16_t* mid,
                                   const std::uint16_t* down, int x)
{
    const auto at = [x](const std::uint16_t* row, int dx)
    { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + dx)); };
    __m128i mn = at(mid, 0), mx = mn;
    for (const std::uint16_t* row : {up, mid, down})
        for (int dx = -1; dx <= 1; ++dx)
        {
            const __m128i l = at(row, dx);
            mn = _mm_min_epu16(mn, l);
            mx = _mm_max_epu16(mx, l);
        }
    const __m256i v = _mm256_cvtepu16_epi32(at(mid, 0));
    const __m256i lo = _mm256_cvtepu16_epi32(mn), hi = _mm256_cvtepu16_epi32(mx);
    const __m256 vf = _mm256_cvtepi32_ps(v);
    const __m256 one = _mm256_set1_ps(1.0f);
    // The spread times 327685 is exact in double: rounded once to float, as from the 64-bit integer.
    const __m256i spread = _mm256_sub_epi32(hi, lo);
    const __m256d factor = _mm256_set1_pd(327685.0);
    const __m128 kLo =
        _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(spread)), factor));
    const __m128 kHi =
        _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(spread, 1)), factor));
    __m256 k = _mm256_div_ps(_mm256_set_m128(kHi, kLo), _mm256_set1_ps(1073741824.0f));
    k = _mm256_blendv_ps(k, one, _mm256_cmp_ps(k, one, _CMP_GT_OQ));
    const __m256i halfLo = _mm256_srli_epi32(lo, 1), halfHi = _mm256_srli_epi32(hi, 1);
    const __m256 stretched = _mm256_cvtepi32_ps(_mm256_sub_epi32(v, halfLo));
    const __m256 span =
        _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_sub_epi32(halfHi, halfLo),
                                                                        _mm256_set1_epi32(32768))),
                                    vf),
                      _mm256_set1_ps(kUnit));
    const __m256 r = _mm256_div_ps(stretched, span);
    const __m256 b = _mm256_set1_ps(c.amount[0]);
    const __m256 stretchedG = _mm256_add_ps(
        _mm256_sub_ps(one, b), _mm256_mul_ps(b, _mm256_add_ps(_mm256_sub_ps(one, k), _mm256_mul_ps(k, r))));
    const __m256i stretches =
        _mm256_andnot_si256(_mm256_cmpeq_epi32(v, _mm256_setzero_si256()), _mm256_cmpgt_epi32(hi, lo));
    const __m256 g = _mm256_blendv_ps(one, stretchedG, _mm256_castsi256_ps(stretches));
    alignas(32) std::int32_t level[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(level), v);
    const float* curve = MP_SharedCurveTable;
    const __m256 u = _mm256_setr_ps(curve[level[0]], curve[level[1]], curve[level[2]], curve[level[3]],
                                    curve[level[4]], curve[level[5]], curve[level[6]], curve[level[7]]);
    return _mm256_add_ps(_mm256_mul_ps(u, g), _mm256_sub_ps(one, u));
}

// The fast rows: the first and last column alone (their windows are clamped or wrap), the
// columns between eight at a time, the few left over alone.
MP_AVX2_TARGET void FastRowsEight(const TaskFuncParams& tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const int w = c.width;
    const auto alone = [&](int x, int y)
    {
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
        Sharpen::Fast(c, c.source + i, c.work + i, Sharpen::Factor(c, x, y, wrap));
    };
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        int rows[3];
        MP_Rows3x3(y, c.height, rows);
        const auto row = [&](int r) { return c.luminance + static_cast<std::size_t>(rows[r]) * w; };
        int x = 0;
        if (w > 0) alone(x++, y);
        for (; x + 8 < w; x += 8)
        {
            const __m256 f = FactorsEight(c, row(0), row(1), row(2), x);
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
            for (int part = 0; part < 3; ++part)
                MP_StoreSamplesEight(c.work + i + 8 * part,
                                     _mm256_mul_ps(MP_LoadSamplesEight(c.source + i + 8 * part),
                                                   MP_PixelValuesToSamples(f, part)));
        }
        for (; x < w; ++x)
            alone(x, y);
    }
}
#endif
} // namespace

void MP_TaskSharpen(TaskFuncParams tfp)
{
    MP_FactorRows<Sharpen, true>(tfp);
}

void MP_TaskSharpenFast(TaskFuncParams tfp)
{
#if VELORIN_SHARPEN_AVX2
    if (MP_UseAVX2()) return FastRowsEight(tfp);
#endif
    MP_FactorRows<Sharpen, false>(tfp);
}

int MP_calcPixelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.amount[0] = params->p[0][0];
    c.work = destination;
    c.luminance = static_cast<std::uint16_t*>(MP_GetScratchBuffer(
        static_cast<std::uint64_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 2));
    if (!c.luminance) return MP_OUTOFMEMORY;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskSharpenFast, MP_TaskSharpenFast, MP_TaskSharpen, MP_TaskSharpen};
    // Every output pixel depends on the source and the finished luminance only, so the rows may
    // go straight into the destination even when it is the source.
    const bool done = MP_RunSinglePass(MP_TaskLuminance16, tfp, height) &&
                      MP_RunTablePhase(MP_TaskFillGradationLUT1, tfp) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8);
    return done ? MP_SUCCESS : MP_ABORTED;
}
