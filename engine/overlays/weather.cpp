/*
 * Draws rain streaks or snowflakes into a work image made from the source, then copies that to the
 * destination, with a layer and geometry blend in between when the settings ask for it. Both heads
 * first fill a table of random drops or flakes from a fixed seed, then let tasks draw from it.
 * They keep tasks off each other's pixels in different ways: rain sorts its drops into column
 * bands drawn in waves, snow gives each task its own rows. The tables belong to the head and are
 * borrowed by the tasks through the context.
 */
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/nature.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
// The finish of a head that drew into its work image: the image blended with the untouched source.
void TaskWeatherFinish5(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 5);
}
void TaskWeatherFinish4(TaskFuncParams tfp)
{
    MP_TaskLayerGeometryBlend(tfp, 4);
}

// ---- Rain ----

struct RainContext : MP_TaskContext
{
    int count = 0;
    const float* column = nullptr;
    const float* opacity = nullptr;
    const float* length = nullptr;
    const int* band = nullptr;
    float slant = 0.0f;
};

// Moves a pixel toward the grey 52428 by a / 16384: black with a = 8192 becomes 26214, while a
// pixel brighter than 52428 gets darker. With a in 0..16384 the sum stays below 65535 x 16384,
// which fits an int.
void Lighten(std::uint16_t* px, int a)
{
    for (int ch = 0; ch < 3; ++ch)
        px[ch] = static_cast<std::uint16_t>((px[ch] * (16384 - a) + 52428 * a) >> 14);
}

int Weight(float v)
{
    // The bounds keep 16384 - a in Lighten from going negative.
    return MP_SliderInt(v * 16384.0f, 0, 16384);
}

// Draws the drops of the band in the task's first integer, in index order.
void TaskRainBand(TaskFuncParams tfp)
{
    const RainContext& c = static_cast<const RainContext&>(MP_HeadContext(tfp));
    const int w = c.width, h = c.height;
    const float fw = static_cast<float>(w);
    for (int i = 0; i < c.count; ++i)
    {
        // Every task of a wave walks the whole table and picks out its own band.
        if (c.band[i] != tfp.int_arg1) continue;
        // Spreads the starting rows evenly by index: drop 500 of 1000 starts halfway down. The
        // product is formed in 64 bits because i x h can outgrow an int.
        const int first = MP_Wrap(static_cast<long long>(i) * h / c.count, h);
        const int steps = MP_SliderInt(c.length[i], 1, 1 << 24);
        for (int s = 0; s < steps; ++s)
        {
            const int row = MP_Wrap(static_cast<long long>(first) + s, h);
            float pos = std::fmod(c.column[i] + static_cast<float>(s) * c.slant, fw);
            if (pos < 0.0f) pos += fw;
            // Adding fw to a tiny negative value can round to fw itself, which would be one column
            // too far; the negated test catches a NaN as well.
            if (!(pos < fw)) pos = 0.0f;
            const float F = static_cast<float>(s) / c.length[i];
            // The streak brightens over its first 80 percent and fades over the rest: H is 0.5 at
            // F = 0.4, 1 at 0.8 and 0.5 again at 0.9.
            const float H = F < 0.8f ? F * 1.25f : 1.0f - (F - 0.8f) * 5.0f;
            const int K = static_cast<int>(pos);
            const float r = pos - static_cast<float>(K);
            std::uint16_t* line = c.work + static_cast<std::size_t>(row) * w * 3;
            // The weight is split between two neighbouring columns for a smooth slant: pos 10.25
            // gives 75 percent to column 10 and 25 percent to column 11. The right neighbour of
            // the last column is column 0.
            Lighten(line + static_cast<std::size_t>(K) * 3, Weight(c.opacity[i] * (1.0f - r) * H));
            Lighten(line + static_cast<std::size_t>(K + 1 < w ? K + 1 : 0) * 3, Weight(c.opacity[i] * r * H));
        }
    }
}

int RainBand(float column, float length, int w)
{
    const int E = MP_SliderInt(column, -(1 << 29), 1 << 29);
    const int D = MP_SliderInt(length, 0, 1 << 28);
    const int L = E - D - 1, R = E + D + 1;
    const int q = w / 4, half = w / 2;
    if (L >= 0 && R < q) return 0;
    if (L >= q && R < 2 * q) return 1;
    if (L >= 2 * q && R < 3 * q) return 2;
    if (L >= 3 * q && R < w) return 3;
    if (L >= 0 && R < half) return 10;
    if (L >= half && R < w) return 11;
    return -1;
}

// ---- Snow ----

constexpr int kFlakeFields = 12;
constexpr int kFlakesPerLayer = 40000;
// The sheet is cut into 64-pixel cells: eight columns of shapes at 0..511, one more column at
// 512..575 that is multiplied with them, and ten rows, the last ending at 639.
constexpr int kSheetWidth = 576;
constexpr int kSheetHeight = 640;

struct SnowContext : MP_TaskContext
{
    // Records of kFlakeFields ints: [0] the size class and sheet row, [1] to [3] shape columns,
    // [4] to [6] rows in the column at 512, [7] to [9] weights with 16384 as 1, [10] and [11] the
    // left column and top row in the image.
    const int* flakes = nullptr;
    int count = 0; // records in all ten layers
    const std::uint16_t* sheet = nullptr;
    int sheetWidth = 0;
};

void TaskSnow(TaskFuncParams tfp)
{
    const SnowContext& c = static_cast<const SnowContext&>(MP_HeadContext(tfp));
    const int w = c.width, h = c.height;
    const auto green = [&c](int col, int row)
    { return static_cast<int>(c.sheet[(static_cast<std::size_t>(row) * c.sheetWidth + col) * 3 + 1]); };
    // Each task goes through all flakes but writes only rows inside its own range, so no two tasks
    // share a pixel and flakes that overlap are added in the same order for any thread count.
    for (int n = 0; n < c.count; ++n)
    {
        const int* f = c.flakes + static_cast<std::size_t>(n) * kFlakeFields;
        const int cls = f[0];
        // A higher class draws less of the cell's rim: class 0 covers all 64 pixels, class 5 the
        // 34 from 15 to 48, class 9 the 10 from 27 to 36.
        const int m = std::min(31, cls * 3);
        for (int b = m; b < 64 - m; ++b)
        {
            const int row = MP_Wrap(static_cast<long long>(f[11]) + b, h);
            if (row < tfp.y_start || row >= tfp.y_end) continue;
            std::uint16_t* line = c.work + static_cast<std::size_t>(row) * w * 3;
            for (int a = m; a < 64 - m; ++a)
            {
                std::int64_t P = 0;
                for (int k = 0; k < 3; ++k)
                {
                    const int S = green(64 * f[1 + k] + a, 64 * cls + b);
                    const int M = green(512 + a, 64 * f[4 + k] + b);
                    // Halving both samples keeps their product within an int: 32767 x 32767 is
                    // just under 2^30. Two full samples give 65532, which the weight then scales.
                    P += (static_cast<std::int64_t>(f[7 + k]) * (((S / 2) * (M / 2)) >> 14)) >> 14;
                }
                std::uint16_t* px =
                    line + static_cast<std::size_t>(MP_Wrap(static_cast<long long>(f[10]) + a, w)) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(px[ch] + P, 0, 65535));
            }
        }
    }
}

// One task per engine thread, task j ending at row trunc(j / threads x height).
bool RunThreadRows(MP_TaskFunc task, TaskFuncParams tfp, int height)
{
    const int threads = MP_UI_GetThreadCount();
    int start = 0;
    for (int j = 1; j <= threads; ++j)
    {
        const int end = static_cast<int>(static_cast<double>(j) / threads * height);
        // With more threads than rows some strips are empty; start stays put, so the next strip
        // takes the row. The last one ends exactly at height.
        if (end <= start) continue;
        tfp.y_start = start;
        tfp.y_end = end;
        MP_StartTask(task, tfp);
        start = end;
    }
    // The tasks read a context and a table owned by the caller, so even an aborted run has to
    // finish before returning.
    MP_WaitForAllTasks();
    return !MP_UI_GetAbort();
}
} // namespace

int MP_calcPixelRain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 0);
    if (!work) return MP_OUTOFMEMORY;
    RainContext c;
    MP_BeginHead(c, width, height, source, params, 4, 5);
    c.work = work;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (width < 1 || height < 1) return MP_CopyBackResult(true, work, destination, width, height);

    // Density and length set how many drops are drawn and how long: held to at most 1, so that a
    // preset far above it cannot keep the drawing going for hours.
    const float density = MP_MinF(p.p[0][0], 1.0f) * 0.99f + 0.01f;
    // For 1920 x 1080 this is 1,500 drops at the lowest density and 150,000 at the highest.
    const int N = MP_SliderInt(static_cast<float>(width + height) * 50.0f * density, 0, 1 << 28);
    // The longest drop grows more slowly than the image: at full length a height of 1000 gives
    // about 63 rows. Each drop below takes between half and all of it.
    const float g = (MP_MinF(p.p[1][0], 1.0f) * 0.99f + 0.01f) * std::pow(static_cast<float>(height), 0.6f);
    std::unique_ptr<float[]> column(new (std::nothrow) float[N]);
    std::unique_ptr<float[]> opacity(new (std::nothrow) float[N]);
    std::unique_ptr<float[]> length(new (std::nothrow) float[N]);
    std::unique_ptr<int[]> band(new (std::nothrow) int[N]);
    if (!column || !opacity || !length || !band) return MP_OUTOFMEMORY;

    // The fixed seed makes equal settings give equal rain. Every drop takes three numbers in a
    // fixed order, so one more or one fewer call would change all drops after it.
    MP_SetRandomSeed(0x12345678);
    const float faint = 1.0f - p.p[3][0];
    for (int i = 0; i < N; ++i)
    {
        const int r1 = MP_Random() & 0x7FFF, r2 = MP_Random() & 0x7FFF, r3 = MP_Random() & 0x7FFF;
        column[i] = static_cast<float>(r1) * static_cast<float>(width) / 32768.0f;
        opacity[i] = static_cast<float>(r2) * faint * 0.4f / 32768.0f;
        length[i] = g * (static_cast<float>(r3) / 32768.0f * 0.5f + 0.5f);
        // TaskRainBand divides by the length; this form of the test also replaces a NaN.
        if (!(length[i] >= 1.0f)) length[i] = 1.0f;
        band[i] = RainBand(column[i], length[i], width);
    }
    c.count = N;
    c.column = column.get();
    c.opacity = opacity.get();
    c.length = length.get();
    c.band = band.get();
    // The bands allow a column a row; a steeper slant would let drops drawn together meet.
    c.slant = MP_ClampF((p.p[2][0] - 0.5f) * 2.0f, -1.0f, 1.0f);
    // Drops drawn at the same time never reach each other's columns: four quarters, two halves,
    // then the drops that cross them or wrap round an edge, one by one.
    const int waves[3][4] = {{0, 1, 2, 3}, {10, 11, 0, 0}, {-1, 0, 0, 0}};
    const int sizes[3] = {4, 2, 1};
    for (int wave = 0; wave < 3; ++wave)
    {
        for (int k = 0; k < sizes[wave]; ++k)
        {
            tfp.int_arg1 = waves[wave][k];
            MP_StartTask(TaskRainBand, tfp);
        }
        // Halves cover the same columns as quarters, and the last band can reach any column, so a
        // wave must end before the next begins.
        MP_WaitForAllTasks();
    }
    if (MP_UI_GetAbort()) return MP_ABORTED;
    if (MP_HeadIsGeneric(c, params))
    {
        c.effect = work;
        if (!MP_RunFinishRounds(TaskWeatherFinish5, tfp, width, height, 8)) return MP_ABORTED;
    }
    return MP_CopyBackResult(true, work, destination, width, height);
}

int MP_calcPixelSnow(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    const float psf = p.previewscalingfactor;
    const float d = p.p[0][0] * 0.99f + 0.01f;
    const float spread = p.p[1][0] * 0.99f + 0.01f;
    const float e = p.p[2][0];
    // The table holds 40,000 flakes a layer: a preview scale above 1 must not reach past it.
    const int u = MP_SliderInt(d * 40000.0f * psf, 0, kFlakesPerLayer);
    const auto* sheet = static_cast<const std::uint16_t*>(MP_GetTextureData(32));
    const int sw = MP_GetTextureWidth(32), sh = MP_GetTextureHeight(32);
    // The cells are read up to column 575 and row 639 of a 16-bit sheet: any other sheet has no
    // flakes to give.
    const bool flakes = sheet && MP_GetTextureBytesPerPixel(32) == 6 && sw >= kSheetWidth &&
                        sh >= kSheetHeight && width > 0 && height > 0;

    const std::size_t records = flakes ? static_cast<std::size_t>(u) * 10 : 0;
    std::unique_ptr<int[]> table(new (std::nothrow) int[records * kFlakeFields + 1]);
    if (!table) return MP_OUTOFMEMORY;
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 0);
    if (!work) return MP_OUTOFMEMORY;
    SnowContext c;
    MP_BeginHead(c, width, height, source, params, 3, 4);
    c.work = work;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);

    MP_SetRandomSeed(0x12345678);
    if (flakes)
    {
        const float weightScale = e * 5.0659178e-6f;
        int* f = table.get();
        for (int layer = 0; layer < 10; ++layer)
            for (int k = 0; k < u; ++k, f += kFlakeFields)
            {
                const float r0 = static_cast<float>(MP_Random() & 0x7FFF);
                // Layer 0 stays at class 9, the smallest flakes; later layers reach down to larger
                // ones as spread grows. With r0 = 16384, layer 8 and both scales at 1, the class
                // is 9 - 4 = 5. A smaller preview scale keeps flakes small.
                f[0] = std::clamp(9 - MP_SliderInt(r0 * static_cast<float>(layer) * psf / 32768.0f * spread,
                                                   -(1 << 20), 1 << 20),
                                  0, 9);
                for (int j = 1; j <= 3; ++j)
                    f[j] = MP_Random() & 7;
                for (int j = 4; j <= 6; ++j)
                    f[j] = (MP_Random() & 0x7FFF) % 10;
                // At e = 1 the largest weight is about 0.166, or 2720 of 16384, so a flake's three
                // parts together add at most about half of full white.
                for (int j = 7; j <= 9; ++j)
                    f[j] = MP_SliderInt(static_cast<float>(MP_Random() & 0x7FFF) * weightScale * 16384.0f,
                                        -(1 << 24), 1 << 24);
                f[10] = static_cast<int>(static_cast<long long>(MP_Random() & 0x7FFF) * width / 32768);
                f[11] = static_cast<int>(static_cast<long long>(MP_Random() & 0x7FFF) * height / 32768);
            }
        c.flakes = table.get();
        c.count = static_cast<int>(records);
        c.sheet = sheet;
        c.sheetWidth = sw;
        if (!RunThreadRows(TaskSnow, tfp, height)) return MP_ABORTED;
    }
    if (MP_HeadIsGeneric(c, params))
    {
        c.effect = work;
        if (!RunThreadRows(TaskWeatherFinish4, tfp, height)) return MP_ABORTED;
    }
    return MP_CopyBackResult(true, work, destination, width, height);
}
