#pragma once

// The sample conversions of frame.h for eight samples at once, for the AVX2 rows of the heads
// (each lane gives the scalar function's value bit for bit). x86-64 only.

#include "engine/colour/frame.h"
#include "engine/core/simd.h"

#include <immintrin.h>

#include <cstdint>

// Eight samples from `in` on the 0..1 scale (in x MP_SAMPLE_UNIT).
MP_AVX2_TARGET inline __m256 MP_LoadSamplesEight(const std::uint16_t* in)
{
    const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(MP_SAMPLE_UNIT));
}

// Eight 32-bit samples (0..65535) packed to 16 bits into `out`.
MP_AVX2_TARGET inline void MP_PackSamplesEight(std::uint16_t* out, __m256i samples)
{
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(samples, samples), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
}

// MP_UnitToSample of eight values into `out`: trunc(v x 65535) held to 0..65535, a NaN giving 0.
MP_AVX2_TARGET inline void MP_StoreSamplesEight(std::uint16_t* out, __m256 v)
{
    const __m256i scaled = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
    const __m256i below = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(1.0f), _CMP_LT_OQ));
    const __m256i positive = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ));
    MP_PackSamplesEight(
        out, _mm256_and_si256(positive, _mm256_blendv_epi8(_mm256_set1_epi32(65535), scaled, below)));
}

// MP_ClampToSample of eight values: trunc(v) held to 0..65535, a NaN giving 0.
MP_AVX2_TARGET inline __m256i MP_ClampToSamplesEight(__m256 v)
{
    const __m256i below = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(65535.0f), _CMP_LT_OQ));
    const __m256i positive = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ));
    return _mm256_and_si256(positive,
                            _mm256_blendv_epi8(_mm256_set1_epi32(65535), _mm256_cvttps_epi32(v), below));
}

// Which of eight per-pixel values each of the 24 interleaved samples of eight RGB pixels takes:
// part 0, 1 or 2 of the samples.
MP_AVX2_TARGET inline __m256 MP_PixelValuesToSamples(__m256 perPixel, int part)
{
    const __m256i index = part == 0   ? _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2)
                          : part == 1 ? _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5)
                                      : _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7);
    return _mm256_permutevar8x32_ps(perPixel, index);
}

// The red, green and blue samples of the four RGB48 pixels at `q` as 32-bit lanes (reads the 12
// samples q[0..11] as two overlapping 8-sample loads).
MP_AVX2_TARGET inline void MP_SplitRGB48Four(const std::uint16_t* q, __m128i& red, __m128i& green,
                                             __m128i& blue)
{
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 4));
    // Samples 0..7 (lo) and 4..11 (hi).
    const __m128i redLo = _mm_setr_epi8(0, 1, -1, -1, 6, 7, -1, -1, 12, 13, -1, -1, -1, -1, -1, -1);
    const __m128i redHi = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 11, -1, -1);
    const __m128i greenLo = _mm_setr_epi8(2, 3, -1, -1, 8, 9, -1, -1, 14, 15, -1, -1, -1, -1, -1, -1);
    const __m128i greenHi = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 12, 13, -1, -1);
    const __m128i blueLo = _mm_setr_epi8(4, 5, -1, -1, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i blueHi = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 8, 9, -1, -1, 14, 15, -1, -1);
    red = _mm_or_si128(_mm_shuffle_epi8(lo, redLo), _mm_shuffle_epi8(hi, redHi));
    green = _mm_or_si128(_mm_shuffle_epi8(lo, greenLo), _mm_shuffle_epi8(hi, greenHi));
    blue = _mm_or_si128(_mm_shuffle_epi8(lo, blueLo), _mm_shuffle_epi8(hi, blueHi));
}
