#include "engine/colour/rgbtransform.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/simd.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#if defined(__x86_64__)
#include <immintrin.h>
#define MP_LEVELS_WIDE 1
// GCC 12's AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it
// when they are inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace
{
constexpr int kLayerBlock = 9;
constexpr int kGeometryBlock = 10;
constexpr std::size_t kTablePixels = 65536;

struct TransformBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* target;
    float black[3];
    float factor[3];
    float gamma[3];
    std::uint16_t* table; // three 65536-entry level tables, or nullptr for the direct path
};
TransformBlock g_rgb;

// The level tables, kept for the settings they were built for: a look runs the transform again
// whenever an operator before it changes, mostly with the same levels, and each rebuild costs up
// to 196,608 powers.
struct KeptTables
{
    std::uint16_t entries[3 * 65536];
    float black[3];
    float factor[3];
    float gamma[3];
    bool ready = false;

    bool BuiltFor(const TransformBlock& b) const
    {
        for (int c = 0; c < 3; ++c)
            if (!(black[c] == b.black[c] && factor[c] == b.factor[c] && gamma[c] == b.gamma[c])) return false;
        return ready;
    }
    void Remember(const TransformBlock& b)
    {
        for (int c = 0; c < 3; ++c)
        {
            black[c] = b.black[c];
            factor[c] = b.factor[c];
            gamma[c] = b.gamma[c];
        }
        ready = true;
    }
};
KeptTables g_kept;

// One level of channel c: the table and the direct path both come from here, so they agree.
inline std::uint16_t Level(std::uint16_t s, int c)
{
    const float k = 1.0f / 65535.0f;
    float v = (s * k - g_rgb.black[c]) * g_rgb.factor[c];
    v = MP_ClampF(v, 0.0f, 1.0f);
    // The power of the clamped ends is known: 1 to any power is 1, and 0 to a positive power is 0.
    if (v == 1.0f) return 65535;
    if (v == 0.0f && g_rgb.gamma[c] > 0.0f) return 0;
    // The middle level at its default gives the power 1, which leaves v as it is.
    if (g_rgb.gamma[c] == 1.0f) return static_cast<std::uint16_t>(v * 65535.0f);
    return static_cast<std::uint16_t>(std::pow(v, g_rgb.gamma[c]) * 65535.0f);
}

void TaskFillTable(TaskFuncParams tfp)
{
    for (int c = 0; c < 3; ++c)
        for (int s = tfp.y_start; s < tfp.y_end; ++s)
            g_rgb.table[c * 65536 + s] = Level(static_cast<std::uint16_t>(s), c);
}

#if defined(MP_LEVELS_WIDE)
// With every middle level at its default all three channels are a plain stretch, computed here for
// 32 pixels at a time by the operations of Level in their order: the level as float times k, minus
// the black point, times the factor, clamped as MP_ClampF clamps, times 65535 and truncated. That
// runs at the speed of a copy; a table lookup per sample costs about twice as much. (Stretching
// some channels and looking up the others was slower than looking up all three.) Pixels after the
// last whole block take the tables, which hold the same stretch.
constexpr int kBlockPixels = 32;
constexpr int kHalves = 3 * kBlockPixels / 16; // 16 lanes of 32-bit floats each

// Each sixteen lanes' black points and factors, by the channel of each lane.
struct StretchLanes
{
    alignas(64) float black[kHalves][16];
    alignas(64) float factor[kHalves][16];
};

MP_AVX512_TARGET inline __m256i StretchHalf(__m256i samples, __m512 black, __m512 factor)
{
    const __m512 k = _mm512_set1_ps(1.0f / 65535.0f);
    const __m512 zero = _mm512_setzero_ps();
    const __m512 one = _mm512_set1_ps(1.0f);
    __m512 v = _mm512_mul_ps(_mm512_sub_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(samples)), k),
                                           black),
                             factor);
    // MP_ClampF: 0 where 0 > v, else 1 where 1 < v, else v (a NaN stays a NaN).
    v = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(zero, v, _CMP_GT_OQ), v, zero);
    v = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(one, v, _CMP_LT_OQ), v, one);
    return _mm512_cvtepi32_epi16(_mm512_cvttps_epi32(_mm512_mul_ps(v, _mm512_set1_ps(65535.0f))));
}

MP_AVX512_TARGET void StretchPixels(const std::uint16_t* src, std::uint16_t* dst, std::size_t n,
                                    const StretchLanes& lanes, const std::uint16_t* tables)
{
    __m512 black[kHalves], factor[kHalves];
    for (int h = 0; h < kHalves; ++h)
    {
        black[h] = _mm512_load_ps(lanes.black[h]);
        factor[h] = _mm512_load_ps(lanes.factor[h]);
    }
    std::size_t p = 0;
    for (; p + kBlockPixels <= n; p += kBlockPixels)
        for (int r = 0; r < 3; ++r)
        {
            const std::size_t at = 3 * p + 32 * r;
            const __m512i x = _mm512_loadu_si512(src + at);
            const __m256i low = StretchHalf(_mm512_castsi512_si256(x), black[2 * r], factor[2 * r]);
            const __m256i high = StretchHalf(_mm512_extracti64x4_epi64(x, 1), black[2 * r + 1], factor[2 * r + 1]);
            _mm512_storeu_si512(dst + at, _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1));
        }
    for (; p < n; ++p)
        for (int c = 0; c < 3; ++c)
            dst[3 * p + c] = tables[c * 65536 + src[3 * p + c]];
}

// Whether the pixels went through the stretch; false leaves them to the table loop.
bool StretchAllChannels(const std::uint16_t* src, std::uint16_t* dst, std::size_t n)
{
    for (int c = 0; c < 3; ++c)
        if (g_rgb.gamma[c] != 1.0f) return false;
    if (!MP_UseAVX512()) return false;
    StretchLanes lanes;
    for (int h = 0; h < kHalves; ++h)
        for (int i = 0; i < 16; ++i)
        {
            const int c = (16 * h + i) % 3;
            lanes.black[h][i] = g_rgb.black[c];
            lanes.factor[h][i] = g_rgb.factor[c];
        }
    StretchPixels(src, dst, n, lanes, g_rgb.table);
    return true;
}
#else
bool StretchAllChannels(const std::uint16_t*, std::uint16_t*, std::size_t)
{
    return false;
}
#endif

void TaskTransform(TaskFuncParams tfp)
{
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * g_rgb.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * g_rgb.width;
    const std::uint16_t* src = g_rgb.source;
    std::uint16_t* dst = g_rgb.target;
    if (const std::uint16_t* t = g_rgb.table)
    {
        if (!StretchAllChannels(src + 3 * first, dst + 3 * first, last - first))
            MP_LookupPixels(src + 3 * first, dst + 3 * first, last - first, t);
        return;
    }
    for (std::size_t p = first; p < last; ++p)
        for (int c = 0; c < 3; ++c)
            dst[3 * p + c] = Level(src[3 * p + c], c);
}
} // namespace

int MP_calcPixelRGBTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    for (int c = 0; c < 3; ++c)
    {
        float black = 0.999f * params->p[3 * c][0];
        const float white = 0.999f * params->p[3 * c + 2][0] + 0.001f;
        const float g = 1.0f - 2.0f * params->p[3 * c + 1][0];
        g_rgb.gamma[c] = 1.0f + MP_SignF(g) * 0.99f * std::pow(std::fabs(g), 1.5f);
        if (white < black) black = white - 0.001f;
        const float lowered = 0.975f * black;
        g_rgb.black[c] = lowered;
        g_rgb.factor[c] = 1.0f / (white - lowered);
    }
    const int layertype = static_cast<int>(params->p[kLayerBlock][0]);
    const float layeropa = params->p[kLayerBlock][1] * 0.01f;

    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const bool blend = MP_NeedsEffectBlend(layertype, layeropa, params);
    // The work image holds RGB48 pixels whatever pixel size the caller passes; without a blend the
    // levels go straight into the destination and no work image is needed.
    std::uint16_t* work = nullptr;
    if (blend)
    {
        work = static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(width) * height * 6));
        if (!work)
        {
            MP_ReportOperationProgress(1.0f);
            return MP_OUTOFMEMORY;
        }
    }
    // From a table's worth of samples on, three level tables cost less than a power per sample;
    // the bytes are the same either way.
    g_rgb.table = nullptr;
    TaskFuncParams tfp;
    tfp.params = params;
    if (static_cast<std::size_t>(width) * height >= kTablePixels)
    {
        g_rgb.table = g_kept.entries;
        if (!g_kept.BuiltFor(g_rgb))
        {
            // Marked stale first: an abort in the fill leaves a table that must not be reused.
            g_kept.ready = false;
            MP_RunStripes(TaskFillTable, tfp, 0, 65536);
            if (MP_RunResult() == MP_SUCCESS) g_kept.Remember(g_rgb);
        }
    }
    g_rgb.width = width;
    g_rgb.source = source;
    g_rgb.target = blend ? work : destination;
    MP_RunBands(TaskTransform, tfp, height, 8);
    if (blend)
    {
        MP_BlendEffect({width, height, source, work, destination, layertype, layeropa, kGeometryBlock},
                       params, false);
    }
    MP_ReportOperationProgress(1.0f);
    std::free(work);
    return MP_RunResult();
}
