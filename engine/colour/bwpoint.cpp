#include "engine/colour/bwpoint.h"

#include "engine/colour/bwstretch.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/simd.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <immintrin.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

// GCC 12's AVX-512 intrinsics pass an undefined vector as the unused merge source and warn about it
// when they are inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace
{
constexpr int kLevels = 65536;
constexpr std::size_t kTableBytes = kLevels * sizeof(std::uint16_t);

// Level i stretched by the factor f from `black` on.
[[gnu::always_inline]] inline std::uint16_t Stretched(int i, float black, float f)
{
    const double k = 1.0 / 65535.0;
    float v = static_cast<float>((i * k - black) * f);
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint16_t>(v * 65535.0f);
}

// Entries [begin, end) stretched from `black` to `white`; an empty or inverted range gives the
// identity, or with `unitFactorWhenEmpty` the factor 1 from the black point on.
void FillStretch(std::uint16_t* table, int begin, int end, float black, float white, bool unitFactorWhenEmpty)
{
    const float d = white - black;
    const bool empty = !(d > 0.0f);
    const float f = empty ? 1.0f : 1.0f / d;
    for (int i = begin; i < end; ++i)
        table[i] = empty && !unitFactorWhenEmpty ? static_cast<std::uint16_t>(i) : Stretched(i, black, f);
}

// The stretch of FillStretch computed for each sample. Vectorised, its arithmetic costs less than
// the two loads per sample of the table (the sample and its entry); the plain build looks up.
struct StretchSamples
{
    MP_LOOP_BODY void Run(const std::uint16_t* src, std::uint16_t* dst, std::size_t n, float black, float f)
    {
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = Stretched(src[i], black, f);
    }
};

// StretchSamples by hand for AVX-512, 32 samples a step: the compiler's own build of it spends a
// third more time than this one. Each operation is the plain one on 8 or 16 lanes in its order: the
// level as double times k, minus the black point, times f, rounded to float, clamped (max with 0,
// then min with 1; the caller's finite range never gives a NaN, where the two would differ), times
// 65535 and truncated. Plain stores: streaming ones were slower here.
struct StretchConstants
{
    __m512d k, black, f;
    __m512 zero, one, top;
};

MP_AVX512_TARGET inline __m256 Stretch8(const StretchConstants& c, __m256i levels)
{
    return _mm512_cvtpd_ps(
        _mm512_mul_pd(_mm512_sub_pd(_mm512_mul_pd(_mm512_cvtepi32_pd(levels), c.k), c.black), c.f));
}

MP_AVX512_TARGET inline __m256i Stretch16(const StretchConstants& c, __m256i samples)
{
    const __m512i levels = _mm512_cvtepu16_epi32(samples);
    __m512 v = _mm512_insertf32x8(_mm512_castps256_ps512(Stretch8(c, _mm512_castsi512_si256(levels))),
                                  Stretch8(c, _mm512_extracti64x4_epi64(levels, 1)), 1);
    v = _mm512_min_ps(_mm512_max_ps(v, c.zero), c.one);
    return _mm512_cvtepi32_epi16(_mm512_cvttps_epi32(_mm512_mul_ps(v, c.top)));
}

MP_AVX512_TARGET void StretchSamplesAVX512(const std::uint16_t* src, std::uint16_t* dst, std::size_t n,
                                           float black, float f)
{
    const StretchConstants c{_mm512_set1_pd(1.0 / 65535.0), _mm512_set1_pd(black), _mm512_set1_pd(f),
                             _mm512_setzero_ps(),           _mm512_set1_ps(1.0f),  _mm512_set1_ps(65535.0f)};
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32)
    {
        const __m512i x = _mm512_loadu_si512(src + i);
        const __m512i out =
            _mm512_inserti64x4(_mm512_castsi256_si512(Stretch16(c, _mm512_castsi512_si256(x))),
                               Stretch16(c, _mm512_extracti64x4_epi64(x, 1)), 1);
        _mm512_storeu_si512(dst + i, out);
    }
    for (; i < n; ++i)
        dst[i] = Stretched(src[i], black, f);
}

// The black/white point rows: the table filled from the record's range, or the same stretch
// computed per sample where the wide builds run and the range gives finite numbers throughout
// (every sample then goes through the same operations as its table entry).
void TaskApplyStretch(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    const float black = tfp.params->lummin, white = tfp.params->lummax;
    const float d = white - black;
    const float f = 1.0f / d;
    const bool computed = d > 0.0f && std::isfinite(black) && std::isfinite(white) && std::isfinite(f);
    if (computed && MP_UseAVX512())
        StretchSamplesAVX512(c.source + first, c.dest + first, last - first, black, f);
    else if (computed && MP_UseAVX2())
        MP_PointLoop<StretchSamples>::AVX2(c.source + first, c.dest + first, last - first, black, f);
    else
        MP_LookupSamples(c.source + first, c.dest + first, last - first, c.table);
}

// The three channel tables of the per-channel head lie one after the other.
void TaskRGBPointLUT(TaskFuncParams tfp)
{
    FillStretch(MP_ColourTaskContext(tfp).table, tfp.y_start, tfp.y_end, tfp.params->lummin,
                tfp.params->lummax, true);
}

struct OneTable
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf, const std::uint16_t* in)
    {
        return {c.table[in[0]] * MP_SAMPLE_UNIT, c.table[in[1]] * MP_SAMPLE_UNIT,
                c.table[in[2]] * MP_SAMPLE_UNIT};
    }
};

struct ChannelTables
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf, const std::uint16_t* in)
    {
        return {c.table[in[0]] * MP_SAMPLE_UNIT, c.table[kLevels + in[1]] * MP_SAMPLE_UNIT,
                c.table[2 * kLevels + in[2]] * MP_SAMPLE_UNIT};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        const std::uint16_t r = c.table[in[0]], g = c.table[kLevels + in[1]],
                            b = c.table[2 * kLevels + in[2]];
        out[0] = r;
        out[1] = g;
        out[2] = b;
    }
};

// The single-table heads with a layer block: the table from `lummin` and `lummax` as they stand,
// then the rows in one pass.
int StretchWithBlend(MP_ColourRun& run, std::uint16_t* table)
{
    run.context.table = table;
    run.PrepareGeometry();
    if (!run.Table(MP_TaskBWPointLUT)) return MP_ABORTED;
    return run.Rows(TaskApplyStretch, MP_ColourGenericTask<OneTable>, 0);
}

std::uint16_t* ScratchTables(int count)
{
    return static_cast<std::uint16_t*>(MP_GetScratchBuffer(count * kTableBytes));
}

// 65,536 levels as a one-row RGB48 picture of 21,846 pixels (two samples of padding).
constexpr int kRampPixels = 21846;
constexpr std::size_t kRampSamples = 3 * kRampPixels;

const std::uint16_t* Ramp()
{
    static std::uint16_t ramp[kRampSamples];
    static const bool filled = []
    {
        for (std::size_t i = 0; i < kRampSamples; ++i)
            ramp[i] = static_cast<std::uint16_t>(i < kLevels ? i : kLevels - 1);
        return true;
    }();
    (void)filled;
    return ramp;
}

struct HalfStrength
{
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<std::uint16_t>((in[ch] + c.table[in[ch]]) >> 1);
    }
};
} // namespace

void MP_TaskBWPointLUT(TaskFuncParams tfp)
{
    FillStretch(MP_ColourTaskContext(tfp).table, tfp.y_start, tfp.y_end, tfp.params->lummin,
                tfp.params->lummax, false);
}

void MP_TaskApplyBWPointLUT(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    MP_LookupSamples(c.source + first, c.dest + first, last - first, c.table);
}

int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    // A table of its own: the half-strength head passes it the scratch block as the destination.
    std::unique_ptr<std::uint16_t[]> table(new (std::nothrow) std::uint16_t[kLevels]);
    if (!table) return MP_OUTOFMEMORY;
    MP_ColourRun run(width, height, source, destination, params, -1, -1);
    run.context.table = table.get();
    if (!run.Table(MP_TaskBWPointLUT)) return MP_ABORTED;
    return run.Rows(TaskApplyStretch, TaskApplyStretch, 0);
}

int MP_HalfWeighedBWPoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    // The stretch table is the full-strength head applied to every level once.
    auto* table = static_cast<std::uint16_t*>(MP_GetScratchBuffer(kRampSamples * sizeof(std::uint16_t)));
    if (!table) return MP_OUTOFMEMORY;
    const int r = MP_calcPixelbwpoint(kRampPixels, 1, Ramp(), table, a, b, params);
    if (r != MP_SUCCESS) return r;
    MP_ColourRun run(width, height, source, destination, params, -1, -1);
    run.context.table = table;
    return run.Rows(MP_ColourFastTask<HalfStrength>, MP_ColourFastTask<HalfStrength>, 0);
}

int MP_calcPixelmanualbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    const float black = params->p[0][0] * 0.499f;
    const float white = params->p[1][0] * 0.499f + 0.501f;
    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    std::uint16_t* table = ScratchTables(1);
    int result = MP_OUTOFMEMORY;
    if (table)
    {
        params->lummin = black;
        params->lummax = white;
        result = StretchWithBlend(run, table);
    }
    MP_ReportOperationProgress(1.0f);
    return result;
}

int MP_calcPixelautomaticbwpoint(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    std::uint16_t* table = ScratchTables(1);
    if (!table) return MP_OUTOFMEMORY;
    MP_ColourRun run(width, height, source, destination, params, 0, 1);
    return StretchWithBlend(run, table);
}

int MP_calcPixelManualRGBpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    float black[3], white[3];
    for (int c = 0; c < 3; ++c)
    {
        black[c] = params->p[2 * c][0] * 0.499f;
        white[c] = params->p[2 * c + 1][0] * 0.499f + 0.501f;
    }
    std::uint16_t* tables = ScratchTables(3);
    if (!tables) return MP_OUTOFMEMORY;
    MP_ColourRun run(width, height, source, destination, params, 6, 7);
    run.PrepareGeometry();
    // One channel after the other: all three read their points from the same two fields.
    for (int c = 0; c < 3; ++c)
    {
        params->lummin = black[c];
        params->lummax = white[c];
        run.context.table = tables + c * kLevels;
        if (!run.Table(TaskRGBPointLUT)) return MP_ABORTED;
    }
    run.context.table = tables;
    return run.Rows<ChannelTables>(0);
}
