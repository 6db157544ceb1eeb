/*
 * Rebuilds a picture from small tiles. Both entry points fix a tile size, fill a store with tone
 * variants of picture or theme cuttings, and hand over to the shared matching phase. There one
 * task per tile row picks the closest tile for each block, recolours it and writes it into a
 * separate mosaic buffer; the tasks only read the store and the source. The store must be complete
 * before the first task starts, and the destination is written by one copy at the very end.
 */
#include "engine/art/mosaic.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/resample.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr int kLayer = 3;
constexpr int kGeometry = 4;
constexpr int kFirstThemeSlot = 540;
// Enough for the largest grid: 10 x 10 rectangles with 5 powers and 4 orientations make 2000
// tiles. More powers or divisions need more room here.
constexpr int kPhotoStoreRoom = 2020;
// Exactly 36 theme cells times 5 powers; this must grow with kPowers.
constexpr int kThemeStoreTiles = 180;
constexpr float kPowers[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// Extends the common context with what the matching needs. The row task casts the context back
// down to this type, so it may only be started with a MosaicContext behind task_data.
struct MosaicContext : MP_TaskContext
{
    const std::uint16_t* store = nullptr;
    int tileW = 0;
    int tileH = 0;
    std::size_t stride = 0; // samples from one tile to the next
    int count = 0;
    // 0 keeps the tile's own colours, 1 takes the block's colour entirely.
    float adapt = 0.0f;
};

// The memory comes from malloc, so it has to go back through free and not delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<std::uint16_t, FreeDeleter>;

// Takes a count of 16-bit samples, not bytes. A zero count or one too large to double without
// overflow gives an empty buffer, as does a failed malloc, so callers need a single test. The
// contents start uninitialised.
Buffer Allocate(std::uint64_t samples)
{
    if (samples == 0 || samples > (~std::uint64_t(0) >> 2)) return Buffer();
    return Buffer(static_cast<std::uint16_t*>(std::malloc(static_cast<std::size_t>(samples) * 2)));
}

// The 65,536 results of one tone power, kept for the powers a store is built with: every sample
// of a tile would otherwise cost a power of its own.
const std::uint16_t* PowerTable(float q)
{
    // Five entries match the five powers of kPowers, so after the first tile no power is computed
    // again. The power -1 marks an empty entry. The cache is static and has no lock: calls must
    // not overlap, which holds here because the store is filled on the calling thread before any
    // row task starts.
    static struct
    {
        float q = -1.0f;
        std::uint16_t table[65536];
    } cache[5];
    static int next = 0;
    for (auto& entry : cache)
        if (entry.q == q) return entry.table;
    auto& entry = cache[next];
    next = (next + 1) % 5;
    // Powers below 1 brighten and powers above 1 darken: the sample 16384 becomes 32767 at 0.5 and
    // 4096 at 2.
    for (int v = 0; v < 65536; ++v)
        entry.table[v] = static_cast<std::uint16_t>(
            static_cast<float>(std::pow(v / 65535.0, static_cast<double>(q))) * 65535.0f);
    entry.q = q;
    return entry.table;
}

// The tile with the power q, its rows and columns walked forward or backward.
void PowerCopy(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q, bool flipRows,
               bool mirrorColumns)
{
    const std::uint16_t* table = PowerTable(q);
    for (int y = 0; y < th; ++y)
    {
        // Reversing both rows and columns gives the half turn. Tile and destination must be
        // different buffers, since a reversed walk would otherwise read samples already
        // overwritten.
        const std::uint16_t* in = tile + static_cast<std::size_t>(flipRows ? th - 1 - y : y) * tw * 3;
        std::uint16_t* out = destination + static_cast<std::size_t>(y) * tw * 3;
        for (int x = 0; x < tw; ++x)
        {
            const std::uint16_t* s = in + static_cast<std::size_t>(mirrorColumns ? tw - 1 - x : x) * 3;
            out[3 * x] = table[s[0]];
            out[3 * x + 1] = table[s[1]];
            out[3 * x + 2] = table[s[2]];
        }
    }
}

// The tile size of a side for the fraction f: at least 5 pixels.
int TileSide(int side, float f)
{
    const float t = static_cast<float>(side) * f;
    // A side of 4000 with f = 0.01 gives 40; a side of 300 gives 3, raised to 5. On a side under 5
    // pixels the tile is larger than the picture, and the row task clips it.
    return t > 5.0f ? MP_SliderInt(t, 5, side > 5 ? side : 5) : 5;
}

// The matching phase, then the finish: the mosaic blended into the destination or copied.
int MatchAndFinish(MosaicContext& c, Params* params, std::uint16_t* mosaic, const std::uint16_t* source,
                   std::uint16_t* destination)
{
    c.work = mosaic;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = static_cast<MP_TaskContext*>(&c);
    const int T = MP_UI_GetThreadCount();
    int started = 0, lastY = 0;
    // One task for each tile row, the last one cut at the bottom edge: height 103 with tiles of 20
    // ends with rows 100 to 102.
    for (int y = 0; y < c.height; y += c.tileH)
    {
        tfp.y_start = y;
        tfp.y_end = y + c.tileH < c.height ? y + c.tileH : c.height;
        MP_StartTask(MP_TaskMosaicTiles, tfp);
        lastY = y;
        // Tasks run in batches of the thread count, and progress is reported between batches.
        if (++started % T == 0)
        {
            MP_WaitForAllTasks();
            MP_ReportOperationProgress(static_cast<float>(lastY) / static_cast<float>(c.height));
        }
    }
    // The last batch may be incomplete, so it is awaited here. No task may still run on return,
    // because the tasks use the context and buffers that the callers release.
    MP_WaitForAllTasks();
    if (MP_UI_GetAbort()) return MP_ABORTED;

    MP_PrepareGeometrySets(c.width, c.height, kGeometry, params);
    c.source = source;
    c.effect = mosaic;
    const std::size_t bytes = static_cast<std::size_t>(c.width) * c.height * 6;
    // Without a layer method, opacity or local adjustment the blend is skipped and the mosaic is
    // copied as it stands.
    if (MP_HeadIsGeneric(c, params))
    {
        // Blended into the mosaic itself (the finish reads and writes only the pixel it is at), so a
        // run stopped on the way leaves the destination as it was.
        c.work = mosaic;
        if (!MP_RunFinishRounds(MP_TaskLayerGeometryBlend4_Halftone, tfp, c.width, c.height, 0))
            return MP_ABORTED;
    }
    std::memcpy(destination, mosaic, bytes);
    MP_ReportRangeEnd();
    return MP_SUCCESS;
}
} // namespace

void MP_PowerCopyTile(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q)
{
    PowerCopy(tile, destination, tw, th, q, false, false);
}

void MP_PowerCopyTileFlipV(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q)
{
    PowerCopy(tile, destination, tw, th, q, true, false);
}

void MP_PowerCopyTileMirrorH(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q)
{
    PowerCopy(tile, destination, tw, th, q, false, true);
}

void MP_PowerCopyTileRotate180(const std::uint16_t* tile, std::uint16_t* destination, int tw, int th, float q)
{
    PowerCopy(tile, destination, tw, th, q, true, true);
}

int MP_AddMosaicTiles(int count, int tw, int th, int sw, int sh, float x0, float y0, float x1, float y1,
                      int stride, const std::uint16_t* source, std::uint16_t* scratchTile,
                      std::uint16_t* store, bool orientations)
{
    const float w = static_cast<float>(sw), h = static_cast<float>(sh);
    // The rectangle is scaled once, and every variant is then made from the scratch tile.
    if (MP_MT_ScaleImage(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw), w, h, w * x0,
                         h * y0, w * x1, h * y1, source, scratchTile) != 0)
        return -1;
    // The product is formed in size_t because it can pass the int range: tile 1999 with 600 x 600
    // pixels starts beyond sample 2,100,000,000.
    auto at = [&](int k) { return store + static_cast<std::size_t>(k) * static_cast<std::size_t>(stride); };
    // The variants of one power lie together. With orientations, a rectangle starting at tile 40
    // has its unchanged copy (power 1, upright) at tile 48. The order matters, since matching
    // prefers the earlier of equal tiles.
    for (float q : kPowers)
    {
        MP_PowerCopyTile(scratchTile, at(count++), tw, th, q);
        if (!orientations) continue;
        MP_PowerCopyTileFlipV(scratchTile, at(count++), tw, th, q);
        MP_PowerCopyTileMirrorH(scratchTile, at(count++), tw, th, q);
        MP_PowerCopyTileRotate180(scratchTile, at(count++), tw, th, q);
    }
    return count;
}

void MP_TaskMosaicTiles(TaskFuncParams tfp)
{
    const auto& c = static_cast<const MosaicContext&>(MP_HeadContext(tfp));
    const int y = tfp.y_start;
    // Blocks at the bottom and right edges are compared with, and filled from, only the top left
    // part of a tile; the tile's row offset still uses the full tile width.
    const int rows = y + c.tileH <= c.height ? c.tileH : c.height - y;
    const float a = c.adapt;
    for (int bx = 0; bx < c.width; bx += c.tileW)
    {
        const int w = c.tileW < c.width - bx ? c.tileW : c.width - bx;
        auto pixel = [&](int x, int r)
        { return c.source + (static_cast<std::size_t>(y + r) * c.width + bx + x) * 3; };
        std::int64_t best = 2147483647;
        int chosen = 0;
        for (int k = 0; k < c.count; ++k)
        {
            const std::uint16_t* tile = c.store + static_cast<std::size_t>(k) * c.stride;
            std::int64_t D = 0;
            int r = 0;
            for (; r < rows; ++r)
            {
                const std::uint16_t* img = pixel(0, r);
                const std::uint16_t* t = tile + static_cast<std::size_t>(r) * c.tileW * 3;
                std::int64_t sum = 0;
                for (int i = 0; i < 3 * w; ++i)
                    sum += std::abs(static_cast<int>(img[i]) - static_cast<int>(t[i]));
                // The shift drops each row's remainder before adding: a row sum of 1000 counts as
                // 3, and two rows of 255 count as 0.
                D += sum >> 8;
                // D can only grow, so a tile that has reached the best value is given up. This
                // leaves r below rows even on the last row, which the test after the loop relies
                // on.
                if (D >= best) break;
            }
            if (r == rows && D < best)
            {
                best = D;
                chosen = k;
            }
        }

        std::int64_t sum[3] = {0, 0, 0};
        for (int r = 0; r < rows; ++r)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += pixel(x, r)[ch];
        const float n = static_cast<float>(rows * w > 0 ? rows * w : 1);
        const int mean[3] = {static_cast<int>(static_cast<float>(sum[0]) / n),
                             static_cast<int>(static_cast<float>(sum[1]) / n),
                             static_cast<int>(static_cast<float>(sum[2]) / n)};
        const float k = 1.0f / 65535.0f;
        // Mean brightness of the block from 0 to 1. The floor keeps the division by m finite for a
        // black block.
        float m = static_cast<float>((mean[0] + mean[1] + mean[2]) / 3) * k;
        m = m > 0.001f ? m : 0.001f;
        const std::uint16_t* tile = c.store + static_cast<std::size_t>(chosen) * c.stride;
        for (int r = 0; r < rows; ++r)
        {
            const std::uint16_t* t = tile + static_cast<std::size_t>(r) * c.tileW * 3;
            std::uint16_t* out = c.work + (static_cast<std::size_t>(y + r) * c.width + bx) * 3;
            for (int x = 0; x < w; ++x)
            {
                const std::uint16_t* tp = t + 3 * x;
                const float J = static_cast<float>((tp[0] + tp[1] + tp[2]) / 3) * k;
                for (int ch = 0; ch < 3; ++ch)
                {
                    // The block's colour is scaled by the tile pixel's brightness relative to the
                    // block's. For a mean of (30000, 20000, 10000) and a tile pixel of grey 10000
                    // the ratio is 0.5, giving (15000, 10000, 5000); with a = 0.5 the stored pixel
                    // is (12500, 10000, 7500).
                    float v = static_cast<float>(mean[ch]) * J * (1.0f / m);
                    v = v < 65535.0f ? v : 65535.0f;
                    out[3 * x + ch] = MP_ClampToSample(a * v + static_cast<float>(tp[ch]) * (1.0f - a));
                }
            }
        }
    }
}

int MP_MosaicDivisions(float slider)
{
    // Slider 0 gives 1 division, 0.5 gives 5 (from 5.509) and 1 gives 10.
    return MP_SliderInt((slider + 0.001f) * 9.0f + 1.0f, 1, 10);
}

int MP_calcPixelFotoMosaik(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MosaicContext c;
    MP_BeginHead(c, width, height, source, params, kLayer, kGeometry);
    const float f = 0.008f + 0.022f * (1.0f - params->p[0][0]);
    c.tileW = TileSide(width, f);
    c.tileH = TileSide(height, f);
    c.stride = static_cast<std::size_t>(3) * c.tileW * c.tileH;
    c.adapt = params->p[2][0];
    const int n = MP_MosaicDivisions(params->p[1][0]);
    // Must come before the allocations, where a negative side would turn into a huge unsigned
    // count.
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    Buffer mosaic = Allocate(static_cast<std::uint64_t>(width) * height * 3);
    Buffer store = Allocate(static_cast<std::uint64_t>(c.stride) * kPhotoStoreRoom);
    Buffer scratch = Allocate(c.stride);
    if (!mosaic || !store || !scratch) return MP_OUTOFMEMORY;
    int count = 0;
    // A failed scaling makes count negative, which ends both loops before it could serve as a tile
    // index.
    for (int i = 0; i < n && count >= 0; ++i)
        for (int j = 0; j < n && count >= 0; ++j)
        {
            const float fn = static_cast<float>(n);
            // Corners are passed as fractions of the picture: with n = 4, row 1 and column 2 cover
            // (0.5, 0.25) to (0.75, 0.5).
            count = MP_AddMosaicTiles(count, c.tileW, c.tileH, width, height, static_cast<float>(j) / fn,
                                      static_cast<float>(i) / fn, static_cast<float>(j + 1) / fn,
                                      static_cast<float>(i + 1) / fn, static_cast<int>(c.stride), source,
                                      scratch.get(), store.get(), true);
        }
    if (count < 0) return MP_OUTOFMEMORY;
    // The context only borrows the store; the buffer object here keeps it alive until matching has
    // ended.
    c.store = store.get();
    c.count = count;
    return MatchAndFinish(c, params, mosaic.get(), source, destination);
}

int MP_calcPixelThemeMosaik(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MosaicContext c;
    MP_BeginHead(c, width, height, source, params, kLayer, kGeometry);
    const int slot = MP_TextureSlot(kFirstThemeSlot, params->p[0][0], 2);
    const float f = 0.004f + 0.026f * (1.0f - params->p[1][0]);
    c.tileW = TileSide(width, f);
    c.tileH = TileSide(height, f);
    c.stride = static_cast<std::size_t>(3) * c.tileW * c.tileH;
    c.adapt = params->p[2][0];
    const MP_HeadTexture theme = MP_TextureOf(slot);
    // A theme not of RGB48 pixels would be misread; one under 6 pixels has no cells to cut.
    const int cw = theme.width / 6, ch = theme.height / 6;
    if (!theme.data || MP_GetTextureBytesPerPixel(slot) != 6 || cw < 1 || ch < 1) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    Buffer mosaic = Allocate(static_cast<std::uint64_t>(width) * height * 3);
    Buffer store = Allocate(static_cast<std::uint64_t>(c.stride) * kThemeStoreTiles);
    Buffer cell = Allocate(static_cast<std::uint64_t>(cw) * ch * 3);
    Buffer scratch = Allocate(c.stride);
    if (!mosaic || !store || !cell || !scratch) return MP_OUTOFMEMORY;
    const auto* texels = static_cast<const std::uint16_t*>(theme.data);
    int count = 0;
    for (int r = 0; r < 6 && count >= 0; ++r)
        for (int k = 0; k < 6 && count >= 0; ++k)
        {
            // The cell is copied out row by row because its rows lie a whole theme width apart,
            // while the scaler is given a source exactly cw pixels wide.
            for (int y = 0; y < ch; ++y)
                std::memcpy(cell.get() + static_cast<std::size_t>(y) * cw * 3,
                            texels + (static_cast<std::size_t>(r * ch + y) * theme.width + k * cw) * 3,
                            static_cast<std::size_t>(cw) * 6);
            count =
                MP_AddMosaicTiles(count, c.tileW, c.tileH, cw, ch, 0.0f, 0.0f, 1.0f, 1.0f,
                                  static_cast<int>(c.stride), cell.get(), scratch.get(), store.get(), false);
        }
    if (count < 0) return MP_OUTOFMEMORY;
    c.store = store.get();
    c.count = count;
    return MatchAndFinish(c, params, mosaic.get(), source, destination);
}
