/*
 * Builds the weight map of a brush stamp around an image position, letting edges in the picture
 * hold the paint back. The steps depend on their order: copy the surroundings, smooth them,
 * measure edges on the smoothed copy, then spread weight from the centre by rays (mode 1) or by a
 * flood fill (mode 2), and last soften the result. The planes and the attenuation table live in
 * the one static g_brush and are reused from call to call, so two shapes must not be built at the
 * same time.
 */
#include "engine/painter/brush.h"

#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/boxblur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int kSide = MP_BRUSH_SIDE;
constexpr int kCentre = MP_BRUSH_CENTRE;
constexpr std::size_t kPixels = static_cast<std::size_t>(kSide) * kSide;
constexpr int kQueue = 11311;
constexpr int kMaxGenerations = 1999396;

struct Buffers
{
    std::uint16_t* footprint = nullptr;
    std::uint16_t* area = nullptr;      // RGB48 copy around the position
    std::uint16_t* temporary = nullptr; // the copy's blur
    std::uint16_t* edges = nullptr;
    std::uint8_t* disc = nullptr;
    std::uint16_t* queue[2][2] = {}; // [generation][column, row]
    // Indexed by how far an edge value lies above the threshold; gives what a ray loses there.
    std::uint16_t attenuation[65536] = {};
    // The factor computed later is never negative, so -1 makes the first call fill the table.
    float attenuationFactor = -1.0f;
};

Buffers g_brush;

bool Allocate()
{
    // The footprint stands for the whole set: a failed allocation frees and clears everything, so
    // a non-null pointer here means that every plane exists.
    if (g_brush.footprint) return true;
    // Zeroed because MP_UI_GetBrushShapeBuffer can hand it out before a shape has been made.
    g_brush.footprint = static_cast<std::uint16_t*>(std::calloc(kPixels, 2));
    g_brush.area = static_cast<std::uint16_t*>(std::malloc(kPixels * 6));
    g_brush.temporary = static_cast<std::uint16_t*>(std::malloc(kPixels * 6));
    g_brush.edges = static_cast<std::uint16_t*>(std::malloc(kPixels * 2));
    g_brush.disc = static_cast<std::uint8_t*>(std::malloc(kPixels));
    bool ok = g_brush.footprint && g_brush.area && g_brush.temporary && g_brush.edges && g_brush.disc;
    // The allocation stands before the && so that every list is still assigned after an earlier
    // failure.
    for (auto& generation : g_brush.queue)
        for (auto*& list : generation)
            ok = (list = static_cast<std::uint16_t*>(std::malloc(kQueue * 2))) != nullptr && ok;
    if (!ok) MP_FreeBrushBuffers();
    return ok;
}

struct ShapeBlock
{
    int x = 0, y = 0, width = 0, height = 0;
    const std::uint16_t* image = nullptr;
    int rho = 1;
    int radius = 1;
    // One above the largest edge value, so at 65536 no pixel counts as an edge.
    int threshold = 65536;
    std::int64_t weight = 0; // trunc(opacity 16384)
    int rays = 0;
};

void TaskCopyArea(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const ShapeBlock*>(tfp.task_data);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        // The brush centre falls on (x, y); past the image border the nearest edge pixel is
        // repeated, which adds no false edge there.
        const int sy = std::clamp(b.y + r - kCentre, 0, b.height - 1);
        const std::uint16_t* row = b.image + static_cast<std::size_t>(sy) * b.width * 3;
        std::uint16_t* out = g_brush.area + static_cast<std::size_t>(r) * kSide * 3;
        for (int c = 0; c < kSide; ++c)
        {
            const int sx = std::clamp(b.x + c - kCentre, 0, b.width - 1);
            std::memcpy(out + 3 * c, row + 3 * sx, 6);
        }
    }
}

// Repeats the plane's border, because TaskEdges looks up to two pixels away.
const std::uint16_t* AreaAt(int c, int r)
{
    r = std::clamp(r, 0, kSide - 1);
    c = std::clamp(c, 0, kSide - 1);
    return g_brush.area + (static_cast<std::size_t>(r) * kSide + c) * 3;
}

int Difference(const std::uint16_t* a, const std::uint16_t* b, int firstChannel)
{
    int d = 0;
    for (int k = firstChannel; k < 3; ++k)
        d = std::max(d, std::abs(static_cast<int>(a[k]) - static_cast<int>(b[k])));
    return d;
}

// Gives each pixel inside the circle of radius rho the largest channel difference to its twelve
// neighbours: the eight around it and one two steps away in each direction. Outside the circle it
// writes 65535, the strongest edge.
void TaskEdges(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const ShapeBlock*>(tfp.task_data);
    for (int r = tfp.y_start; r < tfp.y_end; ++r)
    {
        std::uint16_t* out = g_brush.edges + static_cast<std::size_t>(r) * kSide;
        const int dy = r - kCentre;
        // Half the circle's width in this row: rho = 10 and dy = 6 give 8. Rows beyond the circle
        // get 0, which still leaves the centre column to be measured.
        const int half = std::abs(dy) > b.rho
                             ? 0
                             : static_cast<int>(std::sqrt(static_cast<double>(b.rho * b.rho - dy * dy)));
        for (int c = 0; c < kSide; ++c)
        {
            if (c < kCentre - half || c > kCentre + half)
            {
                out[c] = 65535;
                continue;
            }
            const std::uint16_t* p = AreaAt(c, r);
            int g = 0;
            for (int dc : {-2, -1, 1, 2})
                g = std::max(g, Difference(p, AreaAt(c + dc, r), 0));
            for (int dc = -1; dc <= 1; ++dc)
            {
                g = std::max(g, Difference(p, AreaAt(c + dc, r - 1), 0));
                g = std::max(g, Difference(p, AreaAt(c + dc, r + 1), 0));
            }
            g = std::max(g, Difference(p, AreaAt(c, r + 2), 0));
            // Of the pixel two rows up only green and blue count.
            g = std::max(g, Difference(p, AreaAt(c, r - 2), 1));
            out[c] = static_cast<std::uint16_t>(g);
        }
    }
}

void RaiseTo(std::uint16_t* at, std::uint16_t value)
{
    // Neighbouring rays may meet on one pixel: the larger weight must win whatever the order.
    std::atomic_ref<std::uint16_t> cell(*at);
    std::uint16_t old = cell.load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop ends as soon as the stored weight is large
    // enough, whoever wrote it.
    while (old < value && !cell.compare_exchange_weak(old, value, std::memory_order_relaxed))
    {
    }
}

// Walks rays from the centre, one pixel length a step, with s as the strength left. The task's
// range counts rays, not rows, so different tasks do write to the same pixels and have to go
// through RaiseTo.
void TaskRays(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const ShapeBlock*>(tfp.task_data);
    const std::int64_t step65536 = 65536;
    for (int k = tfp.y_start; k < tfp.y_end; ++k)
    {
        const float phi = 6.2831855f * static_cast<float>(k) / static_cast<float>(b.rays);
        const int vx = -static_cast<int>(std::sin(phi) * static_cast<float>(b.radius));
        const int vy = -static_cast<int>(std::cos(phi) * static_cast<float>(b.radius));
        const float length = std::sqrt(static_cast<float>(vx * vx + vy * vy));
        // Truncation can turn both parts to 0 at a small radius; such a ray has no direction and
        // would divide by zero.
        if (length <= 0.0f) continue;
        const std::int64_t sx = static_cast<std::int64_t>(static_cast<float>(vx) / length * 65536.0f);
        const std::int64_t sy = static_cast<std::int64_t>(static_cast<float>(vy) / length * 65536.0f);
        // Uses up the strength over the ray's length: at length 100 each step takes 655 of 65535,
        // so s runs out after about 100 steps.
        const std::int64_t fall = static_cast<std::int64_t>(65536.0f / length);
        // Positions are 16.16 fixed point and start in the middle of the centre pixel.
        std::int64_t px = static_cast<std::int64_t>(kCentre) * step65536 + step65536 / 2;
        std::int64_t py = static_cast<std::int64_t>(kCentre) * step65536 + step65536 / 2;
        std::int64_t s = 65535;
        while (s > 0)
        {
            const int c = static_cast<int>(px >> 16), r = static_cast<int>(py >> 16);
            // Stops one pixel before the border, since the stamp below also writes the four direct
            // neighbours.
            if (c < 1 || r < 1 || c >= kSide - 1 || r >= kSide - 1) break;
            // Opacity 0.5 is weight 8192 and gives 32767 at full strength; the cap keeps an
            // opacity above 1 from wrapping round.
            const auto w = static_cast<std::uint16_t>(std::min<std::int64_t>(65535, (b.weight * s) >> 14));
            std::uint16_t* at = g_brush.footprint + static_cast<std::size_t>(r) * kSide + c;
            RaiseTo(at, w);
            RaiseTo(at - 1, w);
            RaiseTo(at + 1, w);
            RaiseTo(at - kSide, w);
            RaiseTo(at + kSide, w);
            const int g = g_brush.edges[static_cast<std::size_t>(r) * kSide + c];
            // The loss stays with the ray, so everything behind an edge is weaker too, and a
            // strong edge ends the ray.
            if (g > b.threshold) s -= g_brush.attenuation[g - b.threshold];
            s -= fall;
            px += sx;
            py += sy;
        }
    }
}

struct TableBlock
{
    float factor = 0.0f;
};

void TaskAttenuation(TaskFuncParams tfp)
{
    const float e = static_cast<const TableBlock*>(tfp.task_data)->factor;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // Here e is the factor taken from the edge setting, not the setting itself. At e = 0 every
        // entry is 0; at e = 1 the exponent 0.75 lifts small excesses and the last entry is 65535.
        const float v = e * 65535.0f * std::pow(static_cast<float>(i) / 65535.0f, 1.0f - e / 4.0f);
        g_brush.attenuation[i] = static_cast<std::uint16_t>(std::min(65535.0f, v));
    }
}

// Spreads from the centre to direct neighbours, one generation at a time, and stops at the disc's
// rim and at edges. A region behind an edge is still filled if a way round it lies inside the
// disc.
void Fill(int radius2, float opacity, int threshold)
{
    std::uint8_t* disc = g_brush.disc;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
        {
            const int dr = r - kCentre, dc = c - kCentre;
            // Marks: 1 is outside the radius, 0 free, 2 already reached.
            disc[static_cast<std::size_t>(r) * kSide + c] = radius2 - dr * dr < dc * dc ? 1 : 0;
        }
    const std::size_t centre = static_cast<std::size_t>(kCentre) * kSide + kCentre;
    // The centre is painted whatever its edge value, so the fill has a place to start.
    g_brush.footprint[centre] = static_cast<std::uint16_t>(opacity * 65535.0f);
    disc[centre] = 2;
    int current = 0, count = 1;
    g_brush.queue[0][0][0] = kCentre;
    g_brush.queue[0][1][0] = kCentre;
    static constexpr int moves[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}}; // up, left, right, down
    for (int generation = 0; count > 0 && generation < kMaxGenerations; ++generation)
    {
        const int next = 1 - current;
        int added = 0;
        for (int i = 0; i < count; ++i)
        {
            const int c0 = g_brush.queue[current][0][i], r0 = g_brush.queue[current][1][i];
            for (const auto& m : moves)
            {
                const int c = c0 + m[0], r = r0 + m[1];
                if (c < 0 || r < 0 || c >= kSide || r >= kSide) continue;
                const std::size_t at = static_cast<std::size_t>(r) * kSide + c;
                // A pixel refused because the queue is full stays unmarked, so a later neighbour
                // can still reach it.
                if (disc[at] != 0 || g_brush.edges[at] >= threshold || added >= kQueue) continue;
                disc[at] = 2;
                const int dx = c - kCentre, dy = r - kCentre;
                // Falls with the squared distance: radius 100 and distance 50 give 7500 / 10000 =
                // 0.75 of the opacity. The disc test has ruled out negative values; opacity must
                // not exceed 1 for the result to fit 16 bits.
                g_brush.footprint[at] =
                    static_cast<std::uint16_t>(static_cast<float>(radius2 - dx * dx - dy * dy) * opacity *
                                               65535.0f / static_cast<float>(radius2));
                g_brush.queue[next][0][added] = static_cast<std::uint16_t>(c);
                g_brush.queue[next][1][added] = static_cast<std::uint16_t>(r);
                ++added;
            }
        }
        current = next;
        count = added;
    }
}

} // namespace

// The buffer stays owned here and is valid until MP_FreeBrushBuffers; null means that memory ran
// out.
std::uint16_t* MP_UI_GetBrushShapeBuffer()
{
    return Allocate() ? g_brush.footprint : nullptr;
}

// Also cleans up after a partial allocation, as free accepts null. Clearing the pointers allows a
// second call and lets Allocate start again.
void MP_FreeBrushBuffers()
{
    std::free(g_brush.footprint);
    std::free(g_brush.area);
    std::free(g_brush.temporary);
    std::free(g_brush.edges);
    std::free(g_brush.disc);
    g_brush.footprint = g_brush.area = g_brush.temporary = g_brush.edges = nullptr;
    g_brush.disc = nullptr;
    for (auto& generation : g_brush.queue)
        for (auto*& list : generation)
        {
            std::free(list);
            list = nullptr;
        }
}

int MP_UI_CreateBrushShape(int mode, int x, int y, int width, int height, const std::uint16_t* image,
                           float size, float opacity, float edgeDetection, float softness)
{
    if (!image || width < 1 || height < 1) return MP_ZEROPOINTER;
    if (!Allocate()) return MP_OUTOFMEMORY;
    const int T = MP_UI_GetThreadCount();
    const int radius = std::max(1, static_cast<int>(size * 705.0f));
    const int radius2 = std::max(1, radius * radius);

    // Below 0.001 edge detection is off: the factor becomes 0 and the threshold 65536.
    const float e = edgeDetection < 0.001f ? 0.0f : edgeDetection;
    const float factor = std::pow(e, 0.166f);
    // A stronger factor lowers the threshold, so fainter edges count: 0.5 gives 8192 + 1034 =
    // 9226, and 1 gives 20. The small exponent above makes low settings act early: 0.0154 already
    // yields a factor of about 0.5.
    const int threshold =
        factor < 0.001f ? 65536
                        : static_cast<int>((1.0f - factor) * 16384.0f + (1.0f - 0.99f * factor) * 2048.0f);
    // The table depends on the factor alone, so its 65536 powers are computed again only when that
    // changes.
    if (factor != g_brush.attenuationFactor)
    {
        g_brush.attenuationFactor = factor;
        TableBlock table{factor};
        TaskFuncParams tfp;
        tfp.task_data = &table;
        MP_RunStripesOf(TaskAttenuation, tfp, 0, 65536, T);
    }

    ShapeBlock block;
    block.x = x;
    block.y = y;
    block.width = width;
    block.height = height;
    block.image = image;
    block.radius = radius;
    block.rho = std::max(1, static_cast<int>(size * 704.0f));
    block.threshold = threshold;
    TaskFuncParams tfp;
    tfp.task_data = &block;
    MP_RunStripesOf(TaskCopyArea, tfp, 0, kSide, T);
    // Smooths only the rows the brush can use. Radius 2 leaves just the centre row; radius 1 would
    // give an empty range, which the test below skips.
    const int firstBlurred = std::max(0, kCentre + 2 - radius);
    const int lastBlurred = std::min(kSide - 1, kCentre - 2 + radius);
    if (radius >= 2 && lastBlurred >= firstBlurred)
    {
        std::uint16_t* rows = g_brush.area + static_cast<std::size_t>(firstBlurred) * kSide * 3;
        MP_MT_BoxBlurRGB48Tmp(4, 1, kSide, lastBlurred - firstBlurred + 1, rows, rows, 6, 6,
                              g_brush.temporary);
    }
    MP_RunStripesOf(TaskEdges, tfp, 0, kSide, T);

    // Any other mode keeps the previous footprint, and the softening below still applies to it.
    if (mode == 1 || mode == 2) std::memset(g_brush.footprint, 0, kPixels * 2);
    if (mode == 2)
    {
        Fill(radius2, opacity, threshold);
    }
    else if (mode == 1)
    {
        block.weight = static_cast<std::int64_t>(opacity * 16384.0f);
        // About one ray for each pixel of the circumference: radius 100 gives 628.
        block.rays = static_cast<int>(static_cast<float>(radius) * 6.2831855f);
        MP_RunStripesOf(TaskRays, tfp, 0, block.rays, T);
    }

    // The blur grows with the brush: softness 0.25 at radius 400 gives 0.125 x 40 = 5. At 0
    // neither branch runs and the footprint stays sharp.
    const int k = static_cast<int>(std::pow(softness, 1.5f) * static_cast<float>(radius) * 0.1f);
    // The edge map is done with: it lends its plane to the blur.
    if (k == 1)
        MP_MT_BlurUnsignedShortBufferKernelSizeTmp(1, 1, kSide, kSide, g_brush.footprint, g_brush.footprint,
                                                   2, 2, g_brush.edges);
    else if (k >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSizeTmp(k, 2, kSide, kSide, g_brush.footprint, g_brush.footprint,
                                                   2, 2, g_brush.edges);
    return MP_SUCCESS;
}
