/*
 * Relights a picture for another hour or season. The daytime path reduces its slider to a gamma,
 * an exposure exponent and three cast factors in DaytimeContext; the table task turns the
 * exponents and the relight curve into the shared MP_SharedPowerTable, MP_IntLUT and MP_IntLUT2,
 * from which Relight computes a pixel. The context must therefore be complete before the tables
 * are filled, and the tables before any row is worked. The season path has no pixel code of its
 * own: it interpolates seasonal settings and chains three other heads over one temporary image.
 */
#include "engine/overlays/relight.h"

#include "engine/colour/lightshadow.h"
#include "engine/colour/mix.h"
#include "engine/colour/palette.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/measure.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// One value per hour plus a 25th, so that Between can read entry i + 1 at hour 23. In both hourly
// tables the 25th equals the first, so the end of the day meets its beginning without a jump.
constexpr float kBrightness[25] = {0.0f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                   0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                   0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f,  0.0f};
// Fractions that MP_DaytimeAt maps with x 15500 + 1000: the 0.3538 of noon becomes about 6484, the
// 0.25 of midnight 4875.
constexpr float kTemperature[25] = {0.25f, 0.25f, 0.26f,   0.28f,   0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f,   0.26f,   0.25f, 0.25f, 0.25f};

// The seasonal tables in the order A, C, J, E, I, G, B, D (colour palette p[0]..p[7]), F (colour
// temperature) and H (light and shadow).
constexpr float kSeasons[10][5] = {{0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f},
                                   {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},   {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},
                                   {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},  {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
                                   {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},
                                   {0.28f, 0.4f, 0.5f, 0.39f, 0.28f}, {0.1f, 0.45f, 0.5f, 0.25f, 0.1f}};

// amount[0] gamma g, [1] exposure exponent e; the white's cast factors and weights as integers.
struct DaytimeContext : MP_TaskContext
{
    std::int64_t cast[3] = {};
    std::int64_t weight[3] = {};
};

// Exposure comes first, because the curve weight s is looked up at the luminance of the corrected
// colour. Cast and then gamma make the relit value, which s mixes with the corrected one.
inline void Relight(const DaytimeContext& c, const std::uint16_t* in, std::int64_t out[3])
{
    std::int64_t corrected[3];
    for (int ch = 0; ch < 3; ++ch)
        corrected[ch] = static_cast<std::int64_t>(MP_SharedPowerTable[in[ch]]);
    const int l = MP_LevelIndex(
        (corrected[0] * c.weight[0] + corrected[1] * c.weight[1] + corrected[2] * c.weight[2]) >> 14);
    const std::int64_t s = MP_IntLUT2[l];
    for (int ch = 0; ch < 3; ++ch)
    {
        const int v = MP_LevelIndex((c.cast[ch] * corrected[ch]) >> 14);
        // The weights add up to 32767 but the shift divides by 32768, so results land slightly
        // low: 65535 on both sides gives 65533.
        out[ch] = (MP_IntLUT[v] * s + corrected[ch] * (32767 - s)) >> 15;
    }
}

struct Daytime
{
    static MP_RGBf Effect(const MP_TaskContext& base, const Params*, int x, int y, bool, MP_RGBf)
    {
        const DaytimeContext& c = static_cast<const DaytimeContext&>(base);
        std::int64_t out[3];
        Relight(c, c.source + (static_cast<std::size_t>(y) * c.width + x) * 3, out);
        return {out[0] * MP_SAMPLE_UNIT, out[1] * MP_SAMPLE_UNIT, out[2] * MP_SAMPLE_UNIT};
    }
    static void Fast(const MP_TaskContext& base, const Params*, int, int, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        std::int64_t v[3];
        Relight(static_cast<const DaytimeContext&>(base), in, v);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(v[ch], 0, 65535));
    }
};

float Between(const float* table, int i, float f)
{
    return table[i] * (1.0f - f) + table[i + 1] * f;
}

void CopyBlock(float* to, const float* from)
{
    std::memcpy(to, from, sizeof(float) * MP_MAX_PARAMETERSETS);
}
} // namespace

// The factor 0.9999 keeps the hour below 24: a full slider gives about 23.9976, hence table entry
// 23.
float MP_DaytimeHour(float day)
{
    return static_cast<float>(static_cast<double>(MP_UnitSlider(day)) * 24.0 * 0.9999);
}

void MP_TaskFillDaytimeLUTs(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const float* k = tfp.params->p[1];
    const double g = c.amount[0], e = c.amount[1];
    for (int n = tfp.y_start; n < tfp.y_end; ++n)
    {
        const float x = static_cast<float>(n) / 65535.0f;
        // Block 1 holds six points as x, y pairs, handed over as all x first, then all y. Without
        // the clamp a spline swinging past 1 would make 32767 - s negative in Relight.
        const float w = std::clamp(
            MP_SplineEval(x, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11], 1),
            0.0f, 1.0f);
        MP_IntLUT2[n] = static_cast<std::int32_t>(w * 32767.0f);
        MP_IntLUT[n] = static_cast<std::int32_t>(std::pow(static_cast<double>(x), g) * 65535.0);
        MP_SharedPowerTable[n] = static_cast<float>(std::pow(static_cast<double>(x), e) * 65535.0);
    }
}

int MP_DaytimeAt(float day, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    DaytimeContext c;
    MP_BeginHead(c, width, height, source, params, 2, 3);
    const float h = MP_DaytimeHour(day);
    const int i = std::min(static_cast<int>(h), 23);
    const float f = h - static_cast<float>(i);
    const float b = Between(kBrightness, i, f);
    // Brightness 0 gives 1.995, squared to about 3.98, a strong darkening at midnight; brightness
    // 1 gives about 1, which leaves the tones alone. Squaring from 1 upward deepens the dark hours
    // without a step, as 1 squared stays 1.
    float g = (1.0f - 0.5f * b) * 1.99f + 0.005f;
    if (g >= 1.0f) g *= g;
    float white[3];
    MP_ColorTemperatureToRGB(Between(kTemperature, i, f) * 15500.0f + 1000.0f, &white[0], &white[1],
                             &white[2]);
    const float a = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), source);
    c.amount[0] = g;
    // A mean luminance of 0.5 gives exponent 1 and changes nothing; 0.3 gives 0.66, which lifts a
    // dark picture, and 0.7 gives 1.34, which lowers a bright one.
    c.amount[1] = (a - 0.5f) * 1.7f + 1.0f;
    const std::int64_t mean = static_cast<std::int64_t>((white[0] + white[1] + white[2]) / 3.0f * 16384.0f);
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    for (int ch = 0; ch < 3; ++ch)
    {
        c.weight[ch] = MP_SliderInt(lum[ch] * 16384.0f, -65536, 65536);
        // In 14-bit fixed point, where 16384 is 1.0. A white of 1.0, 0.8, 0.6 has the mean 0.8 and
        // gives factors of about 0.8, 1.0 and 1.2, so the channel strongest in the white is
        // weakened.
        c.cast[ch] = mean - static_cast<std::int64_t>(white[ch] * 16384.0f) + 16384;
    }
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!work) return MP_OUTOFMEMORY;
    c.work = work;
    const MP_RowVariants tasks{MP_PointRows<Daytime, false>, MP_PointRows<Daytime, false>,
                               MP_PointRows<Daytime, true>, MP_PointRows<Daytime, true>};
    const int result = MP_RunRowHead(c, params, tasks, 8, MP_TaskFillDaytimeLUTs, MP_TaskFillDaytimeLUTs);
    return result == MP_SUCCESS ? MP_CopyBackResult(true, work, destination, width, height) : result;
}

int MP_calcPixelDaytime(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    return MP_DaytimeAt(params->p[0][0], width, height, source, destination, params);
}

// The three heads take their settings from one private copy of the record. It still holds the
// values of the head before, so each step must set its slots anew, and only after the previous
// head has returned.
int MP_calcPixelYeartime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int sourceBpp, int destinationBpp, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    // Four stretches lie between the five columns of kSeasons, whose last column repeats the
    // first, so the year closes on itself. Slider 0.375 gives s = 1.49985, so i = 1 and f =
    // 0.49985, about halfway from the second column to the third.
    const float s = static_cast<float>(static_cast<double>(MP_UnitSlider(params->p[0][0])) * 4.0 * 0.9999);
    const int i = std::min(static_cast<int>(s), 3);
    const float f = s - static_cast<float>(i);
    MP_WorkImage temporary(width, height);
    if (!temporary.image) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<Params>(*params);
    float local[MP_MAX_PARAMETERSETS];
    // Block 2 is set aside because the later steps overwrite it in the copy, while each head gets
    // this geometry in a different block: 9, 3 and 5.
    CopyBlock(local, params->p[2]);

    for (int k = 0; k < 8; ++k)
        copy->p[k][0] = Between(kSeasons[k], i, f);
    copy->p[8][0] = 0.0f;
    copy->p[8][1] = 100.0f;
    CopyBlock(copy->p[9], local);
    int r = MP_calcPixelColorPalette(width, height, source, temporary.image, sourceBpp, destinationBpp,
                                     copy.get());

    copy->p[0][0] = Between(kSeasons[8], i, f);
    for (int k = 0; k < 6; ++k)
    {
        copy->p[1][2 * k] = 0.2f * static_cast<float>(k);
        copy->p[1][2 * k + 1] = 1.0f;
    }
    copy->p[2][0] = 0.0f;
    copy->p[2][1] = 100.0f;
    CopyBlock(copy->p[3], local);
    if (r == MP_SUCCESS)
        r = MP_calcPixelColorTemperature(width, height, temporary.image, temporary.image, sourceBpp,
                                         destinationBpp, copy.get());

    copy->p[0][0] = 1.0f;
    copy->p[1][0] = 0.0f;
    copy->p[2][0] = Between(kSeasons[9], i, f);
    copy->p[3][0] = 0.5f;
    copy->p[4][0] = 0.0f;
    copy->p[4][1] = 100.0f;
    CopyBlock(copy->p[5], local);
    if (r == MP_SUCCESS)
        r = MP_calcPixelLightShadow(width, height, temporary.image, temporary.image, sourceBpp,
                                    destinationBpp, copy.get());
    // A colour step that failed leaves a half-made picture: the destination keeps what it holds.
    if (r != MP_SUCCESS) return MP_UI_GetAbort() ? MP_ABORTED : MP_OUTOFMEMORY;

    // Takes the caller's record, since blocks 1 and 2 of the copy now hold settings of the inner
    // heads.
    r = MP_FinishEffect(width, height, source, temporary.image, temporary.image, params, 1, 2);
    if (r != MP_SUCCESS) return r;
    return MP_CopyBackResult(true, temporary.image, destination, width, height);
}
