#include "engine/masks/detailmap.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/image/grey16.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#define VELORIN_DETAILMAP_AVX2 1
#else
#define VELORIN_DETAILMAP_AVX2 0
#endif

std::int32_t MP_DetailPowerLUT[MP_DETAIL_POWER_SIZE];

namespace
{
// The curve value of the last complete build; -1 before the first, so it always builds.
float g_builtFor = -1.0f;

struct DetailMapBlock
{
    int width = 0;
    int height = 0;
    const std::uint16_t* luminance = nullptr;
    std::uint16_t* output = nullptr;
    float offset = 0.0f; // g
    float lift = 0.0f;   // d
    bool invert = false;
    bool wrap = false;
};

// The table value of the variance measure x.
inline int Lookup(const DetailMapBlock& b, float x)
{
    const float g = b.offset;
    const float f = (g + (1.0f - g) * x) * static_cast<float>(MP_DETAIL_POWER_SIZE);
    // A curve value outside 0..1 moves the offset; the index stays in the table (NaN gives 0).
    const int index = f < static_cast<float>(MP_DETAIL_POWER_SIZE) ? (f > 0.0f ? static_cast<int>(f) : 0)
                                                                   : MP_DETAIL_POWER_SIZE - 1;
    return MP_DetailPowerLUT[index];
}

// The table value of one pixel from the neighbours at rows[] x cols[] (-1: not there).
inline int Detail(const DetailMapBlock& b, const int (&rows)[3], const int (&cols)[3])
{
    float values[9], weights[9];
    int n = 0;
    float sum = 0.0f, weightSum = 0.0f;
    for (int j = 0; j < 3; ++j)
    {
        if (rows[j] < 0) continue;
        const std::uint16_t* row = b.luminance + static_cast<std::size_t>(rows[j]) * b.width;
        for (int i = 0; i < 3; ++i)
        {
            if (cols[i] < 0) continue;
            values[n] = row[cols[i]];
            weights[n] = static_cast<float>((j == 1 ? 2 : 1) * (i == 1 ? 2 : 1));
            sum += values[n];
            weightSum += weights[n];
            ++n;
        }
    }
    const float mean = sum / static_cast<float>(n);
    float deviation = 0.0f;
    for (int k = 0; k < n; ++k)
        deviation += weights[k] * (mean - values[k]) * (mean - values[k]);
    return Lookup(b, deviation / (65535.0f * 65535.0f * weightSum));
}

// The same for an inner column, where all nine neighbours are there (weights summing to 16).
inline int InnerDetail(const DetailMapBlock& b, const int (&rows)[3], int x)
{
    float v[9];
    for (int j = 0; j < 3; ++j)
    {
        const std::uint16_t* row = b.luminance + static_cast<std::size_t>(rows[j]) * b.width + x - 1;
        v[3 * j] = row[0], v[3 * j + 1] = row[1], v[3 * j + 2] = row[2];
    }
    float sum = 0.0f;
    for (float value : v)
        sum += value;
    const float mean = sum / 9.0f;
    static constexpr float kWeights[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    float deviation = 0.0f;
    for (int k = 0; k < 9; ++k)
        deviation += kWeights[k] * (mean - v[k]) * (mean - v[k]);
    return Lookup(b, deviation / (65535.0f * 65535.0f * 16.0f));
}
#if VELORIN_DETAILMAP_AVX2
// InnerDetail's variance measures of the eight inner columns x .. x + 7 at once, lane by lane with
// its operations in its order, so that each lane's measure is InnerDetail's bit for bit.
__attribute__((target("avx2"))) void InnerMeasuresEight(const DetailMapBlock& b, const int (&rows)[3], int x,
                                                        float* measures)
{
    __m256 v[9];
    for (int j = 0; j < 3; ++j)
    {
        const std::uint16_t* row = b.luminance + static_cast<std::size_t>(rows[j]) * b.width + x - 1;
        for (int i = 0; i < 3; ++i)
            v[3 * j + i] = _mm256_cvtepi32_ps(
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i))));
    }
    __m256 sum = _mm256_setzero_ps();
    for (const __m256& value : v)
        sum = _mm256_add_ps(sum, value);
    const __m256 mean = _mm256_div_ps(sum, _mm256_set1_ps(9.0f));
    static constexpr float kWeights[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    __m256 deviation = _mm256_setzero_ps();
    for (int k = 0; k < 9; ++k)
    {
        const __m256 d = _mm256_sub_ps(mean, v[k]);
        deviation = _mm256_add_ps(deviation, _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(kWeights[k]), d), d));
    }
    _mm256_storeu_ps(measures, _mm256_div_ps(deviation, _mm256_set1_ps(65535.0f * 65535.0f * 16.0f)));
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

void MP_TaskFillDetailPowerLUT(TaskFuncParams tfp)
{
    const float e = *tfp.float_arg1;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float u = static_cast<float>(i) / static_cast<float>(MP_DETAIL_POWER_SIZE);
        MP_DetailPowerLUT[i] = static_cast<std::int32_t>(65535.0f * std::pow(u, e));
    }
}

void MP_TaskDetailMap(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const DetailMapBlock*>(tfp.task_data);
    const int w = b.width, h = b.height;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Inner columns repeat the pixel's own row where the picture ends; the edge columns use
        // only the neighbours that exist.
        const int clamped[3] = {y > 0 ? y - 1 : y, y, y + 1 < h ? y + 1 : y};
        const int existing[3] = {y > 0 ? y - 1 : -1, y, y + 1 < h ? y + 1 : -1};
        const std::size_t row = static_cast<std::size_t>(y) * w;
        int x = 0;
#if VELORIN_DETAILMAP_AVX2
        if (HasAvx2() && w > 2)
        {
            // The first column is an edge; eight inner columns at a time from the second on.
            const auto store = [&](int at, int value)
            {
                int v = MP_Grey16Lift(value, b.lift, b.luminance[row + at]);
                if (b.invert) v = 65535 - v;
                b.output[row + at] = static_cast<std::uint16_t>(v);
            };
            const int left[3] = {b.wrap ? w - 1 : -1, 0, 1};
            store(0, Detail(b, existing, left));
            for (x = 1; x + 8 <= w - 1; x += 8)
            {
                float measures[8];
                InnerMeasuresEight(b, clamped, x, measures);
                for (int k = 0; k < 8; ++k)
                    store(x + k, Lookup(b, measures[k]));
            }
        }
#endif
        for (; x < w; ++x)
        {
            const bool edge = x == 0 || x == w - 1;
            int cols[3] = {x - 1, x, x + 1};
            if (edge)
            {
                // A picture one pixel wide has no other column to wrap to.
                const bool wrap = b.wrap && w > 1;
                if (x == 0) cols[0] = wrap ? w - 1 : -1;
                if (x == w - 1) cols[2] = wrap ? 0 : -1;
            }
            const int luminance = b.luminance[row + x];
            int v = MP_Grey16Lift(edge ? Detail(b, existing, cols) : InnerDetail(b, clamped, x), b.lift,
                                  luminance);
            if (b.invert) v = 65535 - v;
            b.output[row + x] = static_cast<std::uint16_t>(v);
        }
    }
}

void MP_MT_CalcDetailMap(float a, float d, float sign, int rebuild, int tasks, int width, int height,
                         const std::uint16_t* luminance, std::uint16_t* output, Params*)
{
    if (!luminance || !output || width < 1 || height < 1) return;
    if (rebuild && a != g_builtFor)
    {
        // The exponent of a curve value outside 0..1 (a record from a file) is that of the nearer end.
        const float held = a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
        float e = 0.8f - 0.799f * std::sqrt(0.99f * held);
        TaskFuncParams table;
        table.float_arg1 = &e;
        MP_RunStripes(MP_TaskFillDetailPowerLUT, table, 0, MP_DETAIL_POWER_SIZE);
        // A build the abort switch cut short is not remembered.
        g_builtFor = MP_UI_GetAbort() ? -1.0f : a;
    }
    DetailMapBlock block;
    block.width = width;
    block.height = height;
    block.luminance = luminance;
    block.output = output;
    block.offset = ((1.0f - a) * 0.99f + 0.01f) * 0.0001f;
    block.lift = d;
    block.invert = sign < 0.0f;
    block.wrap = MP_UI_GetPanoramaMode() != 0;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripesOf(MP_TaskDetailMap, tfp, 0, height, tasks);
}

MP_DetailMaskSliders MP_ReadDetailMaskSliders(const Params* params)
{
    MP_DetailMaskSliders s;
    s.detailPower = params->p[2][0];
    s.blur = static_cast<float>(params->p[3][0] * 50.0 * params->previewscalingfactor);
    const float b = params->p[4][0] - 0.5f;
    const float square = (2.0f * std::fabs(b)) * (2.0f * std::fabs(b));
    s.brightness = b > 0.0f ? square : (b < 0.0f ? -square : 0.0f);
    s.invert = MP_SliderInt(static_cast<float>(params->p[5][0] + 0.4), 0, 1);
    s.overlay = MP_SliderInt(params->p[6][0] * 16384.0f, 0, 16384);
    return s;
}

void MP_ShapeDetailMask(float a, float d, float sign, float blur, int invert, int tasks, int width,
                        int height, const std::uint16_t* luminance, std::uint16_t* mask, Params* params)
{
    MP_MT_CalcDetailMap(a, d, sign, 1, tasks, width, height, luminance, mask, params);
    if (blur >= 0.001f)
    {
        MP_MT_StretchGrey16(mask, width, height, params);
        MP_MT_BlurGrey16(mask, width, height, blur);
    }
    MP_MT_StretchGrey16(mask, width, height, params);
    MP_MT_InvertGrey16(mask, width, height, invert, params);
}

bool MP_OverlayDetailMask(int amount, int width, int height, std::uint16_t* image, const std::uint16_t* mask,
                          const std::uint16_t* luminance, int geometryBlock, Params* params)
{
    if (amount <= 2) return true;
    MP_MaskBlendBlock show;
    show.width = width;
    show.height = height;
    show.image = image;
    show.mask = mask;
    show.value = luminance;
    show.strength = amount;
    show.geometryBlock = geometryBlock;
    show.params = params;
    TaskFuncParams blend;
    blend.params = params;
    blend.task_data = &show;
    return MP_RunSinglePass(MP_TaskMaskBlend, blend, height);
}
