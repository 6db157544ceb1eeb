/*
 * Changes a 16-bit mask in three ways: moving values towards a target under the brush footprint,
 * smoothing them under it, and flood filling a region. The brush entry points pack their arguments
 * in a PaintBlock, PaintPass clips the footprint to the mask, and a stripe task works on the rows
 * that remain. Smoothing reads from a scratch copy taken just before. The fill goes through a byte
 * map in fixed order: build it from the mask, spread through it with two swapped lists, then write
 * the marked pixels back.
 */
#include "engine/painter/maskpaint.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/painter/brush.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int kSide = MP_BRUSH_SIDE;
constexpr int kCentre = MP_BRUSH_CENTRE;

// Carries one brush commit to the stripe tasks. x and y give the mask position of the footprint's
// centre cell and may lie outside the mask; Window fills firstColumn and endColumn, so tasks have
// to start through PaintPass.
struct PaintBlock
{
    int x = 0, y = 0, width = 0, height = 0;
    std::uint16_t* mask = nullptr;
    const std::uint16_t* footprint = nullptr;
    const std::uint16_t* copy = nullptr; // smoothing only
    int target = 0;
    int direction = 1;
    int firstColumn = 0, endColumn = 0;
    int box = 4;
};

// Footprint rows [first, end) and columns that fall on the mask; false when none.
bool Window(PaintBlock& b, int& firstRow, int& endRow)
{
    // Cell c lies over mask column x + c - kCentre, and asking for 0 <= column < width gives both
    // limits; rows work the same way. With x = 3 the first usable column is kCentre - 3. A brush
    // far outside leaves end <= first.
    firstRow = std::max(0, kCentre - b.y);
    endRow = std::min(kSide, b.height - b.y + kCentre);
    b.firstColumn = std::max(0, kCentre - b.x);
    b.endColumn = std::min(kSide, b.width - b.x + kCentre);
    return endRow > firstRow && b.endColumn > b.firstColumn;
}

std::uint16_t* MaskAt(const PaintBlock& b, int c, int r)
{
    return b.mask + static_cast<std::size_t>(b.y + r - kCentre) * b.width + (b.x + c - kCentre);
}

void TaskPaint(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const PaintBlock*>(tfp.task_data);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        const std::uint16_t* weights = b.footprint + static_cast<std::size_t>(r) * kSide;
        std::uint16_t* m = MaskAt(b, 0, r);
        for (int c = b.firstColumn; c < b.endColumn; ++c)
        {
            const int v = m[c];
            // Values at or past the target are left alone, so a clip does not pull them back:
            // raising with limit 30000 moves 10000 but keeps 40000.
            if (b.direction > 0 ? v >= b.target : v <= b.target) continue;
            // The shift keeps f at 8191 or less, so one pass covers just under half the distance
            // and the products stay within int. From 0 towards 65535 at full weight, the first
            // pass gives 32763 and the second 49146.
            const int f = weights[c] >> 3;
            m[c] = static_cast<std::uint16_t>(((16384 - f) * v + b.target * f) >> 14);
        }
    }
}

// Neighbours are read from copy while only mask is written, so neither the pixel order nor the
// split into stripes affects the result.
void TaskSmooth(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const PaintBlock*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(b.width);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        const std::uint16_t* weights = b.footprint + static_cast<std::size_t>(r) * kSide;
        const int my = b.y + r - kCentre;
        // The box is cut at the mask's edges and the sum divided by the cells really read, so
        // borders are not pulled towards 0. In a corner, half-size 4 reads 5 x 5 = 25 cells
        // instead of 81.
        const int y0 = std::max(0, my - b.box), y1 = std::min(b.height - 1, my + b.box);
        for (int c = b.firstColumn; c < b.endColumn; ++c)
        {
            // A weight of 7 or less becomes f = 0 and would leave the value unchanged, so the
            // costly box sum is skipped.
            if (weights[c] <= 7) continue;
            const int mx = b.x + c - kCentre;
            const int x0 = std::max(0, mx - b.box), x1 = std::min(b.width - 1, mx + b.box);
            std::uint32_t sum = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    sum += b.copy[yy * w + xx];
            const std::uint32_t mean = sum / static_cast<std::uint32_t>((y1 - y0 + 1) * (x1 - x0 + 1));
            const std::uint32_t f = weights[c] >> 3;
            std::uint16_t& v = b.mask[my * w + mx];
            v = static_cast<std::uint16_t>((mean * f + (16384 - f) * v) >> 14);
        }
    }
}

// The stripes get the address of the caller's block, which must outlive them. Window has to run
// first because it writes the column limits into that block.
void PaintPass(MP_TaskFunc task, PaintBlock& block)
{
    int firstRow = 0, endRow = 0;
    if (!Window(block, firstRow, endRow)) return;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripesOf(task, tfp, firstRow, endRow - firstRow, MP_UI_GetThreadCount());
}

void Log(const char* line)
{
    if (MP_UI_GetVerbose()) std::printf("%s", line);
}

// The generation lists of the fill: (column, row) pairs that grow when a generation outgrows them.
struct PairList
{
    int* pairs = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;

    bool Reserve(std::size_t n)
    {
        pairs = static_cast<int*>(std::malloc(n * 2 * sizeof(int)));
        capacity = pairs ? n : 0;
        return pairs != nullptr;
    }
    bool Push(int c, int r)
    {
        if (size == capacity)
        {
            // capacity * 4 ints are twice the present number of pairs, so Reserve must have set a
            // capacity above zero. When realloc fails, the old block stays valid and owned, and
            // the stored pairs remain usable.
            auto* grown = static_cast<int*>(std::realloc(pairs, capacity * 4 * sizeof(int)));
            if (!grown) return false;
            pairs = grown;
            capacity *= 2;
        }
        pairs[2 * size] = c;
        pairs[2 * size + 1] = r;
        ++size;
        return true;
    }
    void Release()
    {
        std::free(pairs);
        pairs = nullptr;
        size = capacity = 0;
    }
    ~PairList() { Release(); }
};

// Map cells hold 0 for open, 1 for wall and 2 for filled. The map has a frame one cell wide, so
// its rows are width + 2 long and mask pixel (x, y) sits at (x + 1, y + 1).
struct FillMapBlock
{
    std::uint16_t* mask = nullptr;
    std::uint8_t* map = nullptr;
    int width = 0;
    int phi = 0;
    bool finish = false;
};

void TaskFillMap(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const FillMapBlock*>(tfp.task_data);
    const std::size_t w = static_cast<std::size_t>(b.width);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        std::uint16_t* m = b.mask + y * w;
        std::uint8_t* map = b.map + (y + 1) * (w + 2) + 1;
        for (std::size_t x = 0; x < w; ++x)
            if (b.finish)
            {
                if (map[x] == 2) m[x] = static_cast<std::uint16_t>(b.phi);
            }
            else
                map[x] = m[x] >= b.phi ? 1 : 0;
    }
}

} // namespace

void MP_MT_PaintMaskWithBrush(int x, int y, int width, int height, std::uint16_t* mask, int target,
                              int direction)
{
    const std::uint16_t* footprint = MP_UI_GetBrushShapeBuffer();
    if (!mask || !footprint || width < 1 || height < 1) return;
    PaintBlock block;
    block.x = x;
    block.y = y;
    block.width = width;
    block.height = height;
    block.mask = mask;
    block.footprint = footprint;
    block.target = target;
    block.direction = direction;
    PaintPass(TaskPaint, block);
    PaintPass(TaskPaint, block);
}

void MP_UI_PaintMaskAdd(int x, int y, int width, int height, std::uint16_t* mask)
{
    MP_MT_PaintMaskWithBrush(x, y, width, height, mask, 65535, 1);
}

void MP_UI_PaintMaskSubtract(int x, int y, int width, int height, std::uint16_t* mask)
{
    MP_MT_PaintMaskWithBrush(x, y, width, height, mask, 0, -1);
}

void MP_UI_PaintMaskAddClip(int x, int y, int width, int height, std::uint16_t* mask, int limit)
{
    MP_MT_PaintMaskWithBrush(x, y, width, height, mask, limit, 1);
}

void MP_UI_PaintMaskSubtractClip(int x, int y, int width, int height, std::uint16_t* mask, int limit)
{
    MP_MT_PaintMaskWithBrush(x, y, width, height, mask, limit, -1);
}

int MP_GetSmoothBrushKernel(int width, int height)
{
    const double megapixels = static_cast<double>(width) * static_cast<double>(height) / 1e6;
    return megapixels < 8.0 ? 4 : megapixels < 33.0 ? 5 : 6;
}

void MP_UI_PaintMaskSmooth(int x, int y, int width, int height, std::uint16_t* mask)
{
    const std::uint16_t* footprint = MP_UI_GetBrushShapeBuffer();
    if (!mask || !footprint || width < 1 || height < 1) return;
    const int d = MP_GetSmoothBrushKernel(width, height);
    const std::size_t w = static_cast<std::size_t>(width);
    auto* copy = static_cast<std::uint16_t*>(MP_GetScratchBuffer(w * static_cast<std::size_t>(height) * 2));
    if (!copy) return;
    // Adds the box half-size to the brush's centre distance, so boxes around the outermost cells
    // also find copied values. The copy keeps the mask's layout, though only this part of it is
    // filled.
    const int reach = d + kCentre;
    const int x0 = std::max(0, x - reach), x1 = std::min(width - 1, x + reach);
    const int y0 = std::max(0, y - reach), y1 = std::min(height - 1, y + reach);
    if (x1 < x0 || y1 < y0) return;
    for (int r = y0; r <= y1; ++r)
        std::memcpy(copy + r * w + x0, mask + r * w + x0, static_cast<std::size_t>(x1 - x0 + 1) * 2);
    PaintBlock block;
    block.x = x;
    block.y = y;
    block.width = width;
    block.height = height;
    block.mask = mask;
    block.footprint = footprint;
    block.copy = copy;
    block.box = d;
    PaintPass(TaskSmooth, block);
}

void MP_UI_FillMaskAtPos(int x, int y, int width, int height, std::uint16_t* mask, int opacity)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", x,
                  y, width, height, static_cast<int>(reinterpret_cast<std::uintptr_t>(mask)), opacity);
    Log(line);
    // Only the low 16 bits count, and phi stops at 0: opacity 65535 gives 65343, opacity 100 gives
    // 0. At 0 every pixel is a wall, so the fill does not leave the seed.
    const int phi = std::max(0, (opacity & 0xFFFF) - 192);
    if (!mask || width < 1 || height < 1 || x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t w2 = static_cast<std::size_t>(width) + 2;
    auto* map = static_cast<std::uint8_t*>(MP_GetScratchBuffer(w2 * (static_cast<std::size_t>(height) + 2)));
    PairList lists[2];
    const std::size_t room = 4 * (static_cast<std::size_t>(width) + height + 1);
    if (!map || !lists[0].Reserve(room) || !lists[1].Reserve(room))
    {
        Log("Free Memory..... 0.0000 ms \r\n");
        return;
    }

    double start = MP_GetTimerCount();
    FillMapBlock block;
    block.mask = mask;
    block.map = map;
    block.width = width;
    block.phi = phi;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripesOf(TaskFillMap, tfp, 0, height, MP_UI_GetThreadCount());
    // The frame is marked as wall, which lets the spread step to a neighbour without a bounds
    // test.
    std::memset(map, 1, w2);
    std::memset(map + (static_cast<std::size_t>(height) + 1) * w2, 1, w2);
    for (int r = 1; r <= height; ++r)
        map[r * w2] = map[r * w2 + w2 - 1] = 1;
    std::snprintf(line, sizeof line, "Prepare Buffer.. %10.4f ms \r\n", MP_GetElapsedMs(start));
    Log(line);

    start = MP_GetTimerCount();
    // Map coordinates (one-pixel frame) from here on.
    mask[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint16_t>(phi);
    map[(y + 1) * w2 + x + 1] = 2;
    lists[0].Push(x + 1, y + 1);
    int current = 0;
    long long generations = 0;
    std::size_t largest = 1;
    // Each generation holds at least one newly marked pixel, so there cannot be more generations
    // than pixels; the limit is a backstop.
    const long long limit = static_cast<long long>(width) * height;
    bool ok = true;
    while (ok && lists[current].size > 0 && generations < limit)
    {
        PairList& now = lists[current];
        PairList& next = lists[1 - current];
        next.size = 0;
        const auto take = [&](int c, int r)
        {
            // A cell is marked once it is queued, so it enters the lists at most once. If Push
            // fails, ok ends the loops with this cell unmarked, and the cells marked earlier are
            // still written back.
            std::uint8_t& m = map[r * w2 + c];
            if (m != 0) return false;
            if (!next.Push(c, r)) return ok = false;
            m = 2;
            return true;
        };
        for (std::size_t i = 0; ok && i < now.size; ++i)
        {
            const int c = now.pairs[2 * i], r = now.pairs[2 * i + 1];
            take(c, r - 1);
            take(c, r + 1);
            // The loop condition does the work: take claims cells to the left until a wall, a
            // filled cell or a failure stops it. Claimed cells are queued too, so the cells above
            // and below them are tried in the next generation.
            for (int l = c - 1; ok && take(l, r); --l)
            {
            }
            for (int rr = c + 1; ok && take(rr, r); ++rr)
            {
            }
        }
        largest = std::max(largest, next.size);
        current = 1 - current;
        ++generations;
    }
    std::snprintf(line, sizeof line, "Flood fill...... %10.4f ms - Iterations: %lld  MaxAm: %zu\r\n",
                  MP_GetElapsedMs(start), generations, largest);
    Log(line);

    start = MP_GetTimerCount();
    // tfp still points at block, so this flag turns the same task from building the map to writing
    // phi where a cell is 2.
    block.finish = true;
    MP_RunStripesOf(TaskFillMap, tfp, 0, height, MP_UI_GetThreadCount());
    std::snprintf(line, sizeof line, "Finalize Buffer. %10.4f ms \r\n", MP_GetElapsedMs(start));
    Log(line);
    start = MP_GetTimerCount();
    lists[0].Release();
    lists[1].Release();
    std::snprintf(line, sizeof line, "Free Memory..... %10.4f ms \r\n", MP_GetElapsedMs(start));
    Log(line);
}
