/*
 * Paints a picture with textured brush strokes, pass by pass from large to small. For a pass the
 * head sets the half-size, refills the shared jitter table and starts one task per stripe, then
 * waits before changing either. A task walks the same stroke grid as the others but writes the
 * canvas rows of its own stripe. Stroke colours come from the source and not from the canvas, so
 * earlier strokes show through by blending alone. The finished canvas is then blended or copied to
 * the destination.
 */
#include "engine/art/brush.h"

#include "engine/art/relief.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/grey16.h"
#include "engine/masks/detailmap.h"
#include "engine/smooth/localcontrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 7;
constexpr int kGeometryBlock = 8;
constexpr int kJitterSize = 65536;
// A half-size far beyond any picture (a preset's stroke size far outside 0..1) keeps the grid
// arithmetic within int.
constexpr int kMaxHalf = 1 << 24;

// The jitter table of the running pass (one head runs at a time).
int g_jitter[kJitterSize];

// Valid only for tasks started by the two heads below, whose context is an MP_BrushContext; the
// cast itself checks nothing.
const MP_BrushContext& Brush(const TaskFuncParams& tfp)
{
    return static_cast<const MP_BrushContext&>(MP_HeadContext(tfp));
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// The grid hash of a stroke, in extended precision so that the entry does not depend on the task.
int GridHash(int gx, int gy)
{
    const long double a = static_cast<long double>(gx) * static_cast<long double>(0.1415926f) * 17.0L;
    const long double b = static_cast<long double>(gy) * static_cast<long double>(0.71281826f) * 31.0L;
    // The mask also brings negative sums, from grid points left of or above the picture, into
    // 0..65535, the exact range of the jitter table.
    return static_cast<int>(static_cast<long long>(a + b) & 0xFFFF);
}

// Paints the strokes that touch rows [y_start, y_end). Strokes are visited in the same grid order
// in every stripe, so overlaps come out alike on both sides of a stripe border.
template <bool Aqua> void StrokeRows(TaskFuncParams tfp)
{
    const MP_BrushContext& c = Brush(tfp);
    const int s = tfp.y_start, e = tfp.y_end;
    const int W = c.width, H = c.height, C = c.half;
    // The stripe number picks a private slice of width + height entries, so tasks running side by
    // side do not overwrite each other's texel maps.
    int* col = c.maps + static_cast<std::size_t>(tfp.int_arg1) * (static_cast<std::size_t>(W) + H);
    int* row = col + W;
    // Texels per picture pixel: with C = 50 and a texture 200 wide the factor is 2, so the pixel
    // 30 columns into the stroke reads texel column 60.
    const float xs = (1.0f / static_cast<float>(2 * C)) * static_cast<float>(c.texW);
    const float ys = (1.0f / static_cast<float>(2 * C)) * static_cast<float>(c.texH);
    // Aqua strokes lie half a half-size apart and overlap heavily; the others sit edge to edge
    // before the jitter. Aqua needs C of at least 2, or the step would be 0 and the grid walk
    // would not end.
    const int step = Aqua ? C / 2 : 2 * C;
    const std::int64_t k16 = c.k16;
    for (int gy = -C; gy < H + C; gy += step)
    {
        // A stroke of this grid row covers rows gy - 2C .. gy + 2C at most.
        if (gy + 2 * C < s || gy - 2 * C > e) continue;
        for (int gx = -C; gx < W + C; gx += step)
        {
            if (Aqua)
            {
                // The grid starts outside the picture, so the point is clamped to the nearest
                // pixel. The test uses the grid point before the jitter moves it.
                const int d =
                    c.detail[static_cast<std::size_t>(Clamp(gy, 0, H - 1)) * W + Clamp(gx, 0, W - 1)];
                if (d < c.lo || d >= c.hi) continue;
            }
            const int h = GridHash(gx, gy);
            // Row and column shifts come from opposite ends of the table, so one hash gives two
            // different entries and both indices stay in range.
            const int cx = gx + c.jitter[h], cy = gy + c.jitter[65535 - h];
            const int y0 = std::max(0, cy - C), y1 = std::min(cy + C, H);
            const int x0 = std::max(0, cx - C), x1 = std::min(cx + C, W);
            if (y1 < s || y0 > e || y0 >= y1 || x0 >= x1) continue;
            for (int y = y0; y < y1; ++y)
                row[y] = std::min(c.texH - 1, static_cast<int>(static_cast<float>(y - cy + C) * ys));
            for (int x = x0; x < x1; ++x)
                col[x] = std::min(c.texW - 1, static_cast<int>(static_cast<float>(x - cx + C) * xs));

            // The colour over the whole stroke, so every stripe it spans finds the same one. 64-bit
            // sums keep a stroke of any size exact.
            std::int64_t sum[3] = {0, 0, 0};
            std::int64_t n = 0;
            for (int y = y0; y < y1; ++y)
            {
                const std::uint16_t* trow = c.texture + static_cast<std::size_t>(row[y]) * c.texW * 3;
                const std::uint16_t* srow = c.source + static_cast<std::size_t>(y) * W * 3;
                for (int x = x0; x < x1; ++x)
                {
                    // Uses the same coverage test as the painting loop below, so the mean is taken
                    // over just the pixels that the stroke can colour.
                    if ((trow[col[x] * 3 + 1] >> 8) < 4) continue;
                    const std::uint16_t* px = srow + 3 * x;
                    sum[0] += px[0] >> 3;
                    sum[1] += px[1] >> 3;
                    sum[2] += px[2] >> 3;
                    ++n;
                }
            }
            // A small stroke may hit no covered texel at all; skipping it also avoids the division
            // by zero below.
            if (n == 0) continue;
            // The mean is scaled back by 8 to undo the shift in the sums, and multiplied by the
            // take-over here once instead of at each pixel.
            std::int64_t S[3];
            for (int k = 0; k < 3; ++k)
                S[k] = ((sum[k] / n) << 3) * k16;

            // Only the part inside the stripe is written, while the maps and the mean above cover
            // the full height of the stroke.
            const int ya = std::max(y0, s), yb = std::min(y1, e);
            for (int y = ya; y < yb; ++y)
            {
                const std::uint16_t* trow = c.texture + static_cast<std::size_t>(row[y]) * c.texW * 3;
                std::uint16_t* out = c.canvas + static_cast<std::size_t>(y) * W * 3;
                for (int x = x0; x < x1; ++x)
                {
                    const std::int64_t a = trow[col[x] * 3 + 1] >> 8;
                    if (a < 4) continue;
                    std::uint16_t* px = out + 3 * x;
                    for (int k = 0; k < 3; ++k)
                    {
                        const std::int64_t v = px[k];
                        // First the take-over, then the coverage: v = 40000, a mean of 20000 and
                        // k16 = 8192 give m = 30000, and a = 128 then stores 35000. Coverage ends
                        // at 255 of 256, so a trace of the old value remains.
                        const std::int64_t m = (v * (16384 - k16) + S[k]) >> 14;
                        px[k] = static_cast<std::uint16_t>((m * a + v * (256 - a)) >> 8);
                    }
                }
            }
        }
    }
}

// The buffers of one call; members null when an allocation failed.
struct BrushBuffers
{
    std::unique_ptr<std::uint16_t[]> canvas;
    std::unique_ptr<int[]> maps;
    std::unique_ptr<std::uint16_t[]> luminance;
    std::unique_ptr<std::uint16_t[]> detail;

    // Allocations that fail leave null pointers instead of throwing; complete() must be asked with
    // the same flag before any use.
    BrushBuffers(int width, int height, bool aqua)
    {
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        // StrokePass numbers its stripes by the same thread count, so that count must not grow
        // between this allocation and the passes.
        const std::size_t stripes = static_cast<std::size_t>(MP_UI_GetThreadCount());
        canvas.reset(new (std::nothrow) std::uint16_t[pixels * 3]);
        // Every stripe gets its maps before the first pass: a stroke task never runs without them.
        maps.reset(new (std::nothrow) int[stripes * (static_cast<std::size_t>(width) + height)]);
        if (aqua)
        {
            luminance.reset(new (std::nothrow) std::uint16_t[pixels]);
            detail.reset(new (std::nothrow) std::uint16_t[pixels]);
        }
    }
    bool complete(bool aqua) const { return canvas && maps && (!aqua || (luminance && detail)); }
};

// The brush texture of a slot: RGB48 texels, or no data.
MP_HeadTexture BrushTexture(int slot)
{
    MP_HeadTexture t = MP_TextureOf(slot);
    // Clearing the pointer makes a texture of another depth look like an empty slot, so the heads
    // need just one test.
    if (MP_GetTextureBytesPerPixel(slot) != 6) t.data = nullptr;
    return t;
}

// The part of the stroke context both heads share.
void BeginBrush(MP_BrushContext& c, int width, int height, const std::uint16_t* source, Params* params,
                const BrushBuffers& b, const MP_HeadTexture& texture, int k16)
{
    // The context borrows its pointers; the buffers must outlive the last stroke pass and the
    // output step.
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.canvas = b.canvas.get();
    c.maps = b.maps.get();
    c.texture = static_cast<const std::uint16_t*>(texture.data);
    c.texW = texture.width;
    c.texH = texture.height;
    c.jitter = g_jitter;
    c.k16 = k16;
}

// One round of T stripes of the stroke task, stripe j ending at trunc((j + 1) / T H); waited for.
void StrokePass(MP_TaskFunc task, TaskFuncParams tfp, int height)
{
    const int T = MP_UI_GetThreadCount();
    const double H = static_cast<float>(height);
    int start = 0;
    for (int j = 0; j < T; ++j)
    {
        // With 3 threads and 100 rows the stripes end at 33, 66 and 100. The last end is set to
        // the height outright, so rounding cannot drop a row.
        const double end = static_cast<double>(j + 1) / T * H;
        const int e = j == T - 1 || end >= height ? height : static_cast<int>(end);
        // With more threads than rows some stripes come out empty; they are skipped and the next
        // one starts at the same row.
        if (e <= start) continue;
        tfp.y_start = start;
        tfp.y_end = e;
        tfp.int_arg1 = j;
        MP_StartTask(task, tfp);
        start = e;
    }
    // The caller changes the half-size and the jitter table right after this, so no task may still
    // be reading them.
    MP_WaitForAllTasks();
}

// The output step of both heads: the blend of block 8 when it changes anything, else the canvas.
bool BrushOutput(MP_BrushContext& c, Params* params, TaskFuncParams tfp, std::uint16_t* destination)
{
    if (MP_HeadIsGeneric(c, params))
    {
        c.effect = c.canvas;
        c.work = destination;
        return MP_RunFinishRounds(MP_TaskLayerGeometryBlend8_Paintbrush, tfp, c.width, c.height, 0);
    }
    std::memcpy(destination, c.canvas, static_cast<std::size_t>(c.width) * c.height * 6);
    return true;
}
} // namespace

void MP_TaskBrushStrokes_Paintbrush(TaskFuncParams tfp)
{
    StrokeRows<false>(tfp);
}

void MP_TaskBrushStrokes_AquaPaintbrush(TaskFuncParams tfp)
{
    StrokeRows<true>(tfp);
}

void MP_AquaDetailWindow(int pass, int passes, float b5, int* lo, int* hi)
{
    // For pass 0 of 4 with b5 = 1 the span is 1, giving -16383 to 32767: windows of neighbouring
    // passes overlap. The last one ends above 65535 for a positive b5, so the top level is not
    // lost to the open end.
    const double span = static_cast<double>(static_cast<float>(passes)) * 0.25 * b5;
    *lo = static_cast<int>((pass - span) / passes * 65535.0);
    *hi = static_cast<int>((pass + 1 + span) / passes * 65535.0);
}

int MP_calcPixelPaintbrush(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int sourceBpp, int destinationBpp, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params* p = params;
    const MP_HeadTexture texture = BrushTexture(MP_TextureSlot(440, p->p[0][0], 31));
    // A setting of 0.5 gives 47.5 + 5, cut to 52 passes.
    const int passes = MP_SliderInt(p->p[1][0] * 95.0f + 5.0f, 5, 100);
    // The preview scale goes into the stroke size, so a reduced preview gets proportionally
    // smaller strokes.
    const float g = p->p[2][0] * p->previewscalingfactor;
    const int k16 = MP_SliderInt(p->p[3][0] * 16384.0f, 0, 16384);
    const int advances = MP_SliderInt(p->p[4][0] * 1000.0f, 0, 1 << 20);
    const float wax = p->p[5][0];

    BrushBuffers b(width, height, false);
    if (!texture.data || !b.complete(false)) return MP_OUTOFMEMORY;
    // The wax pass takes the caller's record with the geometry block as it was before the
    // preparation below rewrites it.
    auto copy = std::make_unique<Params>(*params);

    MP_BrushContext c;
    BeginBrush(c, width, height, source, params, b, texture, k16);
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // The canvas starts as the source, so places that no stroke covers keep the picture.
    std::memcpy(c.canvas, source, static_cast<std::size_t>(width) * height * 6);
    // The seed is fixed, so equal settings repeat the same strokes; the advance count selects
    // another arrangement.
    MP_SeedHeadRandom(0x12345678, advances);

    for (int i = 0; i < passes; ++i)
    {
        // Sizes shrink in even steps towards a fifth of the first: with 5 passes the factors are
        // 1, 0.84, 0.68, 0.52 and 0.36.
        const double shrink = 1.0 - static_cast<double>(static_cast<float>(i) / static_cast<float>(passes)) *
                                        static_cast<double>(0.8f);
        const double half = shrink * (static_cast<double>(texture.width) * g * 3.0);
        // The minimum of 1 keeps the remainder below from dividing by zero and the grid step
        // positive.
        c.half = half < 1.0 ? 1 : (half > kMaxHalf ? kMaxHalf : static_cast<int>(half));
        for (int& j : g_jitter)
            j = MP_Random() % (2 * c.half) - c.half;
        StrokePass(MP_TaskBrushStrokes_Paintbrush, tfp, height);
        // Leaving before the output step keeps the destination as it was.
        if (MP_UI_GetAbort()) return MP_ABORTED;
        if (i % 4 == 0)
            MP_ReportOperationProgress(0.9f * static_cast<float>(i + 1) / static_cast<float>(passes));
    }
    if (!BrushOutput(c, params, tfp, destination)) return MP_ABORTED;

    if (wax > 0.01f)
    {
        Params* w = copy.get();
        // The wax pass gets the painting's geometry block as its block 4, so both effects cover
        // the same region. It reads the finished destination and writes back into it.
        std::copy(std::begin(w->p[8]), std::end(w->p[8]), w->p[4]);
        w->p[0][0] = 0.1f;
        w->p[1][0] = 0.5f;
        w->p[2][0] = p->p[6][0];
        w->p[2][1] = p->p[6][1];
        w->p[3][0] = 0.0f;
        w->p[3][1] = wax * 100.0f;
        // Its result is not the painting's: a relief without its buffers leaves the strokes.
        MP_calcPixelWaxPaint(width, height, destination, destination, sourceBpp, destinationBpp, w);
    }
    return MP_RunResult();
}

int MP_calcPixelAquaPaintbrush(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params* p = params;
    const MP_HeadTexture texture = BrushTexture(MP_TextureSlot(770, p->p[0][0], 15));
    const int passes = MP_SliderInt(p->p[1][0] * 19.0f + 2.0f, 2, 21);
    // The take-over starts at 0.01, or 163 of 16384, so strokes still leave some colour when the
    // setting is 0.
    const int k16 = MP_SliderInt(static_cast<float>(p->p[2][0] * 0.99f + 0.01f) * 16384.0f, 0, 16384);
    const float detailStrength = p->p[3][0];
    const float e = p->p[4][0] + 1.0f;
    const float b5 = 1.0f - p->p[5][0] * 0.9f;
    const int advances = MP_SliderInt(p->p[6][0] * 1000.0f, 0, 1 << 20);

    BrushBuffers b(width, height, true);
    if (!texture.data || !b.complete(true)) return MP_OUTOFMEMORY;

    MP_BrushContext c;
    BeginBrush(c, width, height, source, params, b, texture, k16);
    c.luminance = b.luminance.get();
    c.detail = b.detail.get();
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);

    // The order is fixed: the detail map is computed from this luminance, then stretched, and the
    // strokes test their windows against the stretched values.
    if (!MP_RunSinglePass(MP_TaskAdaptiveLuminance16_LocalContrast, tfp, height)) return MP_ABORTED;
    MP_MT_CalcDetailMap(detailStrength, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height,
                        b.luminance.get(), b.detail.get(), params);
    MP_MT_StretchGrey16(b.detail.get(), width, height, params);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // All bytes 0xFF make samples of 65535, the white paper that shows wherever no stroke lands.
    std::memset(c.canvas, 0xFF, static_cast<std::size_t>(width) * height * 6);
    MP_SeedHeadRandom(0x12345678, advances);

    const double scale = static_cast<double>(texture.width) * p->previewscalingfactor;
    for (int i = 0; i < passes; ++i)
    {
        const float t = 1.0f - static_cast<float>(i) / static_cast<float>(passes) * 0.99f;
        // The exponent bends the size fall-off: halfway through 10 passes t is 0.505, which stays
        // 0.505 for e = 1 but drops to about 0.255 for e = 2.
        const auto q = static_cast<float>(std::pow(static_cast<double>(t), static_cast<double>(e)));
        const double half = q * scale;
        // The minimum of 2 keeps halfC at 1 or more, which both the remainder below and the grid
        // step of the stroke task divide or advance by.
        c.half = half < 2.0 ? 2 : (half > kMaxHalf ? kMaxHalf : static_cast<int>(half));
        const int halfC = c.half / 2, quarter = c.half / 4;
        for (int& j : g_jitter)
            j = MP_Random() % halfC - quarter;
        MP_AquaDetailWindow(i, passes, b5, &c.lo, &c.hi);
        StrokePass(MP_TaskBrushStrokes_AquaPaintbrush, tfp, height);
        if (MP_UI_GetAbort()) return MP_ABORTED;
        if (i % 4 == 0)
            MP_ReportOperationProgress(0.9f * static_cast<float>(i + 1) / static_cast<float>(passes));
    }
    c.source = source;
    return BrushOutput(c, params, tfp, destination) ? MP_SUCCESS : MP_ABORTED;
}
