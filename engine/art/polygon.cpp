/*
 * Builds a mosaic of flat polygons whose corners cling to the edges of the picture. The head
 * derives an edge map from the source, places grid points on it, joins them into triangles and
 * rasterises these into one label per pixel. From there the labels carry the geometry: they decide
 * which pixels share a mean, which colour fills them and where borders run. Luminance, lines and
 * relief are then applied to the work image in that order. The destination is written only in the
 * last step, so an earlier abort leaves it untouched.
 */
#include "engine/art/polygon.h"

#include "engine/art/relief.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// A grid from MP_PolygonGridSize has at most 200 by 200 cells, which makes 201 * 201 = 40401
// points and 80000 triangles, both below the limits. The tables are indexed by label, and a label
// can be as high as the last triangle number, so kTableSize has to stay above kMaxTriangles.
constexpr int kMaxPoints = 44000;
constexpr int kMaxTriangles = 87998;
constexpr int kTableSize = 88000;
constexpr int kLayerBlock = 8;
constexpr int kGeometryBlock = 9;

// The downcast holds only if the head put an MP_PolygonContext behind tfp; the tasks that use it
// cannot run on a plain MP_TaskContext.
const MP_PolygonContext& Polygon(const TaskFuncParams& tfp)
{
    return static_cast<const MP_PolygonContext&>(MP_HeadContext(tfp));
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// trunc(v) of a value known to lie within a few image sizes.
int Trunc(double v)
{
    return MP_SliderInt(static_cast<float>(v), -(1 << 30), 1 << 30);
}

// The per-channel sums of the source under `labels` and the means of labels 0 .. last.
void CellColours(const std::uint16_t* source, const std::int32_t* labels, std::size_t pixels, int last,
                 float* sums, std::uint16_t* means)
{
    // Four floats per label: three channel sums and the pixel count. No label in the map may
    // exceed last, or the sums are written past the cleared part.
    std::fill(sums, sums + 4 * static_cast<std::size_t>(last + 1), 0.0f);
    for (std::size_t i = 0; i < pixels; ++i)
    {
        float* s = sums + 4 * static_cast<std::size_t>(labels[i]);
        s[0] += static_cast<float>(source[3 * i]);
        s[1] += static_cast<float>(source[3 * i + 1]);
        s[2] += static_cast<float>(source[3 * i + 2]);
        s[3] += 1.0f;
    }
    for (int k = 0; k <= last; ++k)
    {
        const float* s = sums + 4 * static_cast<std::size_t>(k);
        // A label without pixels gets a black mean instead of a division by zero.
        const float q = s[3] > 0.0f ? 1.0f / s[3] : 0.0f;
        for (int c = 0; c < 3; ++c)
            means[3 * k + c] = static_cast<std::uint16_t>(s[c] * q);
    }
}

// Greedy merge in label order: a label whose mean lies within T of an earlier unmerged label's in
// every channel takes that label.
void MergeCells(int last, int t, const std::uint16_t* means, std::int32_t* map)
{
    for (int i = 0; i <= last; ++i)
        map[i] = i;
    // Comparison is with the mean of the label that takes over, not with a running mean, and
    // merged labels are skipped, so merges do not chain. With t = 4096 and grey means 10000, 13000
    // and 16000, the second joins the first, but the third is 6000 away from it and stays alone.
    // Position plays no part: cells far apart merge too. The map is one level deep, so a single
    // lookup resolves a label. The cost grows with the square of the label count.
    for (int i = 0; i <= last; ++i)
    {
        if (map[i] != i) continue;
        const std::uint16_t* a = means + 3 * i;
        for (int k = i + 1; k <= last; ++k)
        {
            if (map[k] != k) continue;
            const std::uint16_t* b = means + 3 * k;
            if (std::abs(a[0] - b[0]) < t && std::abs(a[1] - b[1]) < t && std::abs(a[2] - b[2]) < t)
                map[k] = i;
        }
    }
}

// The buffers of one run, all taken before the first stage.
struct PolygonBuffers
{
    MP_WorkImage work;
    std::unique_ptr<float[]> plane;
    std::unique_ptr<std::int32_t[]> labels;
    std::unique_ptr<std::uint16_t[]> edge;
    std::unique_ptr<float[]> points;
    std::unique_ptr<std::int32_t[]> triangles;
    std::unique_ptr<std::int32_t[]> map;
    std::unique_ptr<float[]> sums;
    std::unique_ptr<std::uint16_t[]> means;
    std::unique_ptr<Params> copy;

    // The allocations return null instead of throwing, and complete() finds that afterwards. The
    // arrays start uninitialised, so every stage has to write its output before the next one reads
    // it. Both sizes must be positive, which the head checks first.
    PolygonBuffers(int width, int height, const Params& params) : work(width, height)
    {
        const std::size_t n = static_cast<std::size_t>(width) * height;
        plane.reset(new (std::nothrow) float[n]);
        labels.reset(new (std::nothrow) std::int32_t[n]);
        edge.reset(new (std::nothrow) std::uint16_t[n]);
        points.reset(new (std::nothrow) float[2 * kMaxPoints]);
        triangles.reset(new (std::nothrow) std::int32_t[3 * kTableSize]);
        map.reset(new (std::nothrow) std::int32_t[kTableSize]);
        sums.reset(new (std::nothrow) float[4 * kTableSize]);
        means.reset(new (std::nothrow) std::uint16_t[3 * kTableSize]);
        copy.reset(new (std::nothrow) Params(params));
    }
    bool complete() const
    {
        return work.image && plane && labels && edge && points && triangles && map && sums && means && copy;
    }
    // Keeps the work image and also the Params copy, which the relief still needs. The context
    // goes on holding the freed addresses, so no task that reads labels, means, plane or edge map
    // may run after this call.
    void releaseAllButWork()
    {
        plane.reset();
        labels.reset();
        edge.reset();
        points.reset();
        triangles.reset();
        map.reset();
        sums.reset();
        means.reset();
    }
};
} // namespace

void MP_PolygonGridSize(int width, int height, float polygonCount, int* cols, int* rows)
{
    const float p = polygonCount > 0.0f ? (polygonCount < 1.0f ? polygonCount : 1.0f) : 0.0f;
    // For 6000 by 4000 and a slider of 0.5, n = trunc(0.25 * 195 + 5) = 53, which gives 53 columns
    // and trunc(4000 / 6000 * 53) = 35 rows. The floor of 1 below keeps the divisors in
    // MP_PolygonPoints above zero on very narrow pictures.
    const int n = static_cast<int>(p * p * 195.0f + 5.0f);
    const double longer = std::max(width, height);
    *cols = std::max(1, static_cast<int>(width / longer * n));
    *rows = std::max(1, static_cast<int>(height / longer * n));
}

int MP_PolygonPoints(int width, int height, int cols, int rows, const std::uint16_t* edge, float* points)
{
    // The seed is fixed, so the same picture and grid give the same points on every run.
    MP_SetRandomSeed(0x12345678);
    const double w1 = width - 1, h1 = height - 1;
    // Jitter reaches up to 40% of a cell: width 1001 with 50 columns has cells of 20 pixels, so jx
    // = 8 and a point moves at most 7 either way. The minimum of 1 keeps the remainder below from
    // dividing by zero.
    const int jx = std::max(1, Trunc(w1 / cols * 0.4));
    const int jy = std::max(1, Trunc(h1 / rows * 0.4));
    int count = 0;
    for (int gy = 0; gy <= rows; ++gy)
        for (int gx = 0; gx <= cols; ++gx)
        {
            // The search window spans 0.49 cells to each side, half open, so windows of
            // neighbouring points never overlap. In the same example point 10 searches columns 190
            // to 208 and point 11 starts at 210.
            int xs = Trunc(w1 * ((gx - 0.49) / cols)), xe = Trunc(w1 * ((gx + 0.49) / cols));
            int ys = Trunc(h1 * ((gy - 0.49) / rows)), ye = Trunc(h1 * ((gy + 0.49) / rows));
            // Outer points get a window one pixel thick on the border, and the jitter below skips
            // that axis. They can slide along the border but not leave it, so the mosaic reaches
            // the picture's sides.
            if (gx == 0) xs = 0, xe = 1;
            if (gx == cols) xs = width - 1, xe = width;
            if (gy == 0) ys = 0, ye = 1;
            if (gy == rows) ys = height - 1, ye = height;
            const int xb = Clamp(Trunc(w1 * (static_cast<double>(gx) / cols)), 0, width - 1);
            const int yb = Clamp(Trunc(h1 * (static_cast<double>(gy) / rows)), 0, height - 1);
            // The bar to beat is the edge at the unjittered grid position. Only a strictly
            // stronger pixel replaces the jittered place, so flat regions keep their irregular
            // look.
            int best = edge[static_cast<std::size_t>(yb) * width + xb];
            int x = xb, y = yb;
            // The draws depend on the grid position alone, not on the edges found, so the jitter
            // of one point does not change with the picture content around another.
            if (gx != 0 && gx != cols) x = (MP_Random() & 1) ? xb + MP_Random() % jx : xb - MP_Random() % jx;
            if (gy != 0 && gy != rows) y = (MP_Random() & 1) ? yb + MP_Random() % jy : yb - MP_Random() % jy;
            x = Clamp(x, 0, width - 1);
            y = Clamp(y, 0, height - 1);
            xs = Clamp(xs, 0, width);
            xe = Clamp(xe, 0, width);
            ys = Clamp(ys, 0, height);
            ye = Clamp(ye, 0, height);
            for (int sy = ys; sy < ye; ++sy)
                for (int sx = xs; sx < xe; ++sx)
                {
                    const int e = edge[static_cast<std::size_t>(sy) * width + sx];
                    if (e > best) best = e, x = sx, y = sy;
                }
            if (count < kMaxPoints)
            {
                // A picture one pixel wide or high has no span to divide by: its points sit on the
                // grid fractions.
                points[2 * count] = width > 1 ? static_cast<float>(x / w1) : static_cast<float>(gx) / cols;
                points[2 * count + 1] =
                    height > 1 ? static_cast<float>(y / h1) : static_cast<float>(gy) / rows;
                // Triangles address points by grid position, (cols + 1) per row, so they are right
                // only while no point has been dropped at the limit.
                ++count;
            }
        }
    return count;
}

int MP_PolygonTriangles(int cols, int rows, std::int32_t* triangles)
{
    int count = 0;
    for (int gy = 0; gy < rows; ++gy)
        for (int gx = 0; gx < cols && count < kMaxTriangles; ++gx)
        {
            // h is the cell's upper left point and t the one below it, in the row order of
            // MP_PolygonPoints. With cols = 3, the first cell of the second row has h = 4 and t =
            // 8 and gives the triangles 4, 5, 8 and 5, 9, 8. The pair is stored together, which is
            // what lets the rasteriser join the two as k / 2.
            const int h = gy * (cols + 1) + gx, t = (gy + 1) * (cols + 1) + gx;
            const std::int32_t pair[6] = {h, h + 1, t, h + 1, t + 1, t};
            std::copy(pair, pair + 6, triangles + 3 * count);
            count += 2;
        }
    return count;
}

int MP_PolygonRasterise(int width, int height, const float* points, const std::int32_t* triangles, int count,
                        bool quadrilaterals, std::int32_t* labels)
{
    std::fill(labels, labels + static_cast<std::size_t>(width) * height, 0);
    int last = -1;
    for (int k = 0; k < count; ++k)
    {
        const int label = quadrilaterals ? k / 2 : k;
        int xi[3], yi[3];
        for (int v = 0; v < 3; ++v)
        {
            const float* pt = points + 2 * triangles[3 * k + v];
            // The fractions refer to width - 1 but are scaled by width here, so a point at 1 lands
            // on width, the exclusive end of a span, and the last column and row can be filled.
            xi[v] = Trunc(static_cast<double>(pt[0] * static_cast<float>(width)));
            yi[v] = Trunc(static_cast<double>(pt[1] * static_cast<float>(height)));
        }
        const int ymin = Clamp(std::min({yi[0], yi[1], yi[2]}), 0, height);
        const int ymax = Clamp(std::max({yi[0], yi[1], yi[2]}), 0, height);
        for (int y = ymin; y < ymax; ++y)
        {
            // Start values that leave the span empty if no edge crosses the row.
            int lo = 100000000, hi = -100000000;
            for (int e = 0; e < 3; ++e)
            {
                const int i = e, j = (e + 1) % 3;
                // Horizontal edges are skipped since their slope would divide by zero; the two
                // others supply the same ends. For corners (0,0), (10,0), (0,10), row 5 meets the
                // slanted edge at 10 - 5 = 5 and the vertical one at 0, so pixels 0 to 4 are
                // filled. Where triangles overlap, the later one wins.
                if (yi[i] == yi[j] || y < std::min(yi[i], yi[j]) || y > std::max(yi[i], yi[j])) continue;
                const float s = static_cast<float>(xi[j] - xi[i]) / static_cast<float>(yi[j] - yi[i]);
                const int x = Trunc(static_cast<float>(xi[i]) + static_cast<float>(y - yi[i]) * s);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            lo = std::max(lo, 0);
            hi = std::min(hi, width);
            if (lo < hi)
                std::fill(labels + static_cast<std::size_t>(y) * width + lo,
                          labels + static_cast<std::size_t>(y) * width + hi, label);
        }
        // Counted even if the triangle covered no pixel, so tables sized by the result have an
        // entry for it.
        last = std::max(last, label);
    }
    return last;
}

void MP_TaskFillCellColors(TaskFuncParams tfp)
{
    const MP_PolygonContext& c = Polygon(tfp);
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * c.width; i < end; ++i)
        std::memcpy(c.work + 3 * i, c.means + 3 * static_cast<std::size_t>(c.labels[i]), 6);
}

void MP_TaskRestoreCellLuminance(TaskFuncParams tfp)
{
    const MP_PolygonContext& c = Polygon(tfp);
    const Params* p = tfp.params;
    const float b = c.amount[0];
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * c.width; i < end; ++i)
    {
        const std::uint16_t* s = c.source + 3 * i;
        std::uint16_t* w = c.work + 3 * i;
        const float ls = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
        float lw = p->lumr * w[0] + p->lumg * w[1] + p->lumb * w[2];
        // Taken before lw is replaced below, so the blend uses the real luminance. With ls =
        // 30000, lw = 20000 and b = 0.5, mix is 25000 and each channel is scaled by 1.25, which
        // keeps the channel ratios unless one is cut at 65535.
        const float mix = b * ls + (1.0f - b) * lw;
        // Avoids dividing by zero; a black cell stays black, as its channels are 0 whatever the
        // factor.
        if (!(lw > 0.0f)) lw = 0.001f;
        const float f = mix / lw;
        for (int k = 0; k < 3; ++k)
        {
            const float v = static_cast<float>(w[k]) * f;
            w[k] = v < 65535.0f ? (v > 0.0f ? static_cast<std::uint16_t>(v) : 0) : 65535;
        }
    }
}

void MP_TaskDrawCellEdges(TaskFuncParams tfp)
{
    const MP_PolygonContext& c = Polygon(tfp);
    // The opacity is held to 0..1 so that the mix stays within the sample range.
    const float a = c.amount[0] < 1.0f ? c.amount[0] : 1.0f;
    const int keep = static_cast<int>((1.0f - a) * 16384.0f), line = 16384 - keep;
    int colour[3];
    for (int k = 0; k < 3; ++k)
        colour[k] = MP_UnitToSample(c.lineColour[k]);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::int32_t* row = c.labels + static_cast<std::size_t>(y) * c.width;
        // Outside the picture the pixel's own row or column stands in, so the picture's rim draws
        // no line. Reading rows above and below is fine across bands because this task only reads
        // labels and writes its own work pixels.
        const std::int32_t* up = c.labels + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * c.width;
        const std::int32_t* down =
            c.labels + static_cast<std::size_t>(y + 1 < c.height ? y + 1 : y) * c.width;
        for (int x = 0; x < c.width; ++x)
        {
            const int l = row[x];
            const int left = row[x > 0 ? x - 1 : 0], right = row[x + 1 < c.width ? x + 1 : x];
            // Pixels on both sides of a boundary differ from each other, so a line is usually two
            // pixels thick. Diagonal neighbours do not count.
            if (l == up[x] && l == down[x] && l == left && l == right) continue;
            std::uint16_t* w = c.work + 3 * (static_cast<std::size_t>(y) * c.width + x);
            for (int k = 0; k < 3; ++k)
                w[k] = static_cast<std::uint16_t>((w[k] * keep + colour[k] * line) >> 14);
        }
    }
}

int MP_calcPixelPolygonize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params* p = params;
    const float psf = p->previewscalingfactor;
    const int r = std::max(1, MP_KernelRadius(p->p[0][0] * 50.0f * psf * p->unit_kernel_multiplier));
    int cols = 0, rows = 0;
    MP_PolygonGridSize(width, height, p->p[1][0], &cols, &rows);
    // 0 gives trunc(3.01) = 3, triangles; 1 gives 4, quadrilaterals. The extra 0.01 lets a value
    // just short of 1, such as 0.995, count as 1.
    const bool quadrilaterals = MP_SliderInt(p->p[3][0] + 3.01f, 0, 1 << 20) != 3;
    // Line thickness is fixed in pixels, so a half-size preview lowers the opacity to half
    // instead.
    const float alpha = p->p[4][0] * psf;
    const float restore = p->p[5][0];
    // Slider 1 allows a difference of just under 4096 per channel; a result of 0 skips the merge.
    const int tolerance = MP_SliderInt(p->p[6][0] * 16.0f * 256.0f, 0, 1 << 20);

    PolygonBuffers b(width, height, *params);
    if (!b.complete()) return MP_OUTOFMEMORY;

    MP_PolygonContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.radius = r;
    c.power = 0.5f;
    c.plane = b.plane.get();
    // The edge map travels in the context's luminance field; MP_PolygonPoints reads it once the
    // gradient rounds are through.
    c.luminance = b.edge.get();
    c.labels = b.labels.get();
    c.means = b.means.get();
    c.work = b.work.image;
    for (int k = 0; k < 3; ++k)
        c.lineColour[k] = p->p[7][2 + k];
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool generic = MP_HeadIsGeneric(c, params);

    if (!MP_RunTablePhase(MP_TaskFillPowerLUT_Polygonize, tfp)) return MP_ABORTED;
    if (!MP_RunSinglePass(MP_TaskLuminanceFloat_Gradient, tfp, height)) return MP_ABORTED;
    MP_FillDistanceWeights(r);
    const MP_TaskFunc strength = MP_TaskGradientStrength;
    if (!MP_RunRowRounds({strength, strength, strength, strength}, false, tfp, width, height, 0))
        return MP_ABORTED;
    MP_ReportOperationProgress(0.25f);

    MP_PolygonPoints(width, height, cols, rows, b.edge.get(), b.points.get());
    MP_ReportOperationProgress(0.3f);
    const int count = MP_PolygonTriangles(cols, rows, b.triangles.get());
    const int last = MP_PolygonRasterise(width, height, b.points.get(), b.triangles.get(), count,
                                         quadrilaterals, b.labels.get());
    MP_ReportOperationProgress(0.35f);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Pixels that no triangle covers carry label 0, so they count towards that cell's mean and are
    // filled with it.
    CellColours(source, b.labels.get(), pixels, std::max(last, count - 1), b.sums.get(), b.means.get());
    MP_ReportOperationProgress(0.4f);
    if (tolerance >= 1 && last >= 0)
    {
        MergeCells(last, tolerance, b.means.get(), b.map.get());
        for (std::size_t i = 0; i < pixels; ++i)
            b.labels[i] = b.map[b.labels[i]];
        // Means are taken again so that a merged cell shows the average of all its pixels, not the
        // colour of its first label. Labels that were absorbed are now empty. Since the label map
        // itself changed, no border is drawn between merged neighbours.
        CellColours(source, b.labels.get(), pixels, last, b.sums.get(), b.means.get());
    }

    if (!MP_RunSinglePass(MP_TaskFillCellColors, tfp, height)) return MP_ABORTED;
    MP_ReportOperationProgress(0.43f);
    if (restore > 0.0f)
    {
        // amount[0] serves two tasks in turn, so it is set right before each. Luminance comes
        // before the lines, otherwise the line colour would be pulled towards the source as well.
        c.amount[0] = restore;
        const MP_TaskFunc task = MP_TaskRestoreCellLuminance;
        if (!MP_RunRowRounds({task, task, task, task}, false, tfp, width, height, 0)) return MP_ABORTED;
    }
    MP_ReportOperationProgress(0.47f);
    if (alpha > 0.0f)
    {
        c.amount[0] = alpha;
        if (!MP_RunSinglePass(MP_TaskDrawCellEdges, tfp, height)) return MP_ABORTED;
    }
    MP_ReportOperationProgress(0.5f);
    b.releaseAllButWork();

    if (p->p[2][0] > 0.0f)
    {
        // The relief reads its settings from the same p slots with other meanings, so they are
        // rewritten in the private copy and the caller's record stays as it was.
        Params* wax = b.copy.get();
        wax->p[0][0] = 0.25f;
        // 12.5 is 50 times the 0.25 set above, the same factor that r uses for its slider.
        MP_CalcDiscKernel(MP_KernelRadius(psf * 12.5f * p->unit_kernel_multiplier), wax);
        wax->p[1][0] = p->p[2][0];
        wax->p[2][0] = 0.42f;
        wax->p[2][1] = 0.42f;
        wax->p[3][0] = 0.0f;
        wax->p[3][1] = 100.0f;
        // In this effect p[4][0] is the border opacity; clearing the row keeps that value out of
        // the relief.
        std::fill(std::begin(wax->p[4]), std::end(wax->p[4]), 0.0f);
        // Its result is not the mosaic's: a relief without its buffers leaves the flat cells.
        MP_calcPixelWaxPaint(width, height, b.work.image, b.work.image, 6, 6, wax);
        // The relief's result is ignored, so an abort during it has to be asked for here.
        if (MP_UI_GetAbort()) return MP_ABORTED;
    }
    MP_ReportOperationProgress(0.85f);

    if (generic)
    {
        // Only now does c.work leave the work image; the blend takes the finished mosaic as effect
        // and the untouched source.
        c.effect = b.work.image;
        c.work = destination;
        if (!MP_RunFinishRounds(MP_TaskLayerGeometryBlend9_Polygonize, tfp, width, height, 0))
            return MP_ABORTED;
    }
    else
        std::memcpy(destination, b.work.image, pixels * 6);
    MP_ReportRangeEnd();
    return MP_SUCCESS;
}
