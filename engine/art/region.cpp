/*
 * Splits a picture into connected regions of similar colour or grey and paints each region in its
 * mean colour. A head allocates the buffers, marks the pixels unlabelled and fills the shared
 * growth state; SeedScan then walks outwards from the centre and starts a region at each pixel
 * still free. The growth functions write region numbers into the label map, RegionStatistics sums
 * the source over them, and the row tasks divide sums by counts. This order is fixed, because each
 * stage reads what the one before it wrote. The Oelbild head also builds a grey map before the
 * scan and runs a wax pass over the finished means.
 */
#include "engine/art/region.h"

#include "engine/art/relief.h"
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// The growth state of the running seed scan (one effect runs at a time).
struct GrowthState
{
    int width = 0;
    int height = 0;
    std::int32_t* labels = nullptr;
    const std::uint16_t* source = nullptr; // Painting: RGB48
    const std::uint16_t* grey = nullptr;   // Oelbild
    // The label the Oelbild growth writes; the Painting growth gets its label as an argument
    // instead.
    int region = 0;
    // Painting: the seed's RGB, with which the whole region is compared.
    int seed[3] = {};
    int tolerance = 0; // Oelbild K
    int limit = 1;     // Oelbild D
};
// The pointers borrow the running head's buffers and stay set after it returns, so the growth
// functions may run only during a head's scan, and not from two threads at once.
GrowthState g_growth;

// Column x wrapped once around the width; false for a row outside the image.
bool WrapOnce(int& x, int y)
{
    // One correction is enough because growth moves one column at a time: in a picture 100 wide,
    // -1 becomes 99 and 100 becomes 0. x is changed even when the row makes the result false.
    if (x < 0)
        x += g_growth.width;
    else if (x >= g_growth.width)
        x -= g_growth.width;
    return y >= 0 && y < g_growth.height && x >= 0 && x < g_growth.width;
}

std::int32_t& LabelAt(int x, int y)
{
    // Returns a reference, used both to test and to set a label. There is no bounds check, so the
    // position must already be inside the picture.
    return g_growth.labels[static_cast<std::size_t>(y) * g_growth.width + x];
}

// trunc(L) without leaving the int range for a tolerance slider far outside 0..1.
int ToleranceLevel(float l)
{
    // Samples differ by at most 65535, so the cap of 131072 accepts the same pixels as a larger
    // tolerance would.
    return l < 131072.0f ? static_cast<int>(l) : 131072;
}

// Depth-first flood fill with its own stack: the depth limit can reach 1000000, too deep for
// recursion. A frame remembers its next neighbour, so the walk resumes there once a child is
// finished. Depth counts the steps along the path taken, not the shortest way to the seed.
template <bool Wrap> void PaintingGrow(int x0, int y0, int label, int depth, int limit, float tolerance)
{
    struct Frame
    {
        int x, y, depth;
        float tolerance;
        int next; // 0: not entered yet, 1..4: the next neighbour to visit
    };
    static constexpr int kDx[4] = {0, -1, 1, 0};
    static constexpr int kDy[4] = {-1, 0, 0, 1};
    std::vector<Frame> stack;
    stack.push_back({x0, y0, depth, tolerance, 0});
    while (!stack.empty())
    {
        Frame& f = stack.back();
        if (f.next == 0)
        {
            // Without wrapping, the position is not tested here: SeedScan starts at a free pixel
            // inside the picture, and children are tested before they are pushed. A pushed child
            // is handled at once, so its label cannot change in between.
            bool joins = true;
            if (Wrap) joins = WrapOnce(f.x, f.y) && LabelAt(f.x, f.y) == -1;
            joins = joins && f.depth < limit;
            if (joins)
            {
                const int t = ToleranceLevel(f.tolerance);
                const std::uint16_t* px =
                    g_growth.source + (static_cast<std::size_t>(f.y) * g_growth.width + f.x) * 3;
                // All three channels are compared with the seed, not with the previous pixel, so a
                // region cannot drift along a gradient.
                for (int c = 0; c < 3; ++c)
                    joins = joins && std::abs(g_growth.seed[c] - static_cast<int>(px[c])) <= t;
            }
            if (!joins)
            {
                // A rejected pixel keeps label -1, so another path may still reach it, or it
                // becomes a seed later.
                stack.pop_back();
                continue;
            }
            // The label is set before the neighbours are visited; otherwise they would lead back
            // to this pixel.
            LabelAt(f.x, f.y) = label;
            f.next = 1;
        }
        bool pushed = false;
        while (f.next <= 4 && !pushed)
        {
            const int k = f.next - 1;
            ++f.next;
            int nx = f.x + kDx[k];
            const int ny = f.y + kDy[k];
            if (Wrap)
            {
                if (!WrapOnce(nx, ny)) continue;
            }
            else if (nx < 0 || ny < 0 || nx >= g_growth.width || ny >= g_growth.height)
                continue;
            if (LabelAt(nx, ny) != -1) continue;
            // The tolerance shrinks by 0.2 percent per step, so distant pixels must match more
            // closely: 1000 at the seed is about 818 after 100 steps.
            const Frame child{nx, ny, f.depth + 1, f.tolerance * 0.998f, 0};
            stack.push_back(child); // f is invalid from here
            pushed = true;
        }
        if (!pushed) stack.pop_back();
    }
}

// Unlike the Painting growth, this one compares a pixel with the one it was reached from, so a
// region can follow a slow gradient. It visits the darkest neighbours first. For a seed the
// reference is its own grey, which makes the first difference 0.
template <bool Wrap> void OelbildGrow(int x0, int y0, int depth, int reference)
{
    struct Candidate
    {
        int x, y, grey;
    };
    struct Frame
    {
        int x, y, depth, reference;
        int next; // -1: not entered yet, else the next candidate
        int count;
        Candidate candidates[8];
    };
    static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    const int w = g_growth.width, h = g_growth.height;
    std::vector<Frame> stack;
    stack.push_back({x0, y0, depth, reference, -1, 0, {}});
    while (!stack.empty())
    {
        Frame& f = stack.back();
        if (f.next < 0)
        {
            bool inside = Wrap ? WrapOnce(f.x, f.y) : f.x >= 0 && f.y >= 0 && f.x < w && f.y < h;
            // The label is tested again because a candidate that was free when its parent listed
            // it may have been taken while an earlier candidate grew.
            if (!inside || f.depth >= g_growth.limit || LabelAt(f.x, f.y) != -1)
            {
                stack.pop_back();
                continue;
            }
            const int v = g_growth.grey[static_cast<std::size_t>(f.y) * w + f.x];
            // The allowance falls by one level per step: with K = 50 a difference of 40 still
            // passes at depth 10, and from depth 51 on it is negative and nothing joins. Growth
            // can thus end before the depth limit.
            if (std::abs(f.reference - v) > g_growth.tolerance - f.depth)
            {
                stack.pop_back();
                continue;
            }
            LabelAt(f.x, f.y) = g_growth.region;
            f.reference = v; // the children compare with this pixel
            f.count = 0;
            // The free neighbours are listed once, at most eight, which is the size of the array.
            for (int k = 0; k < 8; ++k)
            {
                int nx = f.x + kDx[k];
                const int ny = f.y + kDy[k];
                if (ny < 0 || ny >= h) continue;
                if (Wrap)
                    nx = nx < 0 ? nx + w : (nx >= w ? nx - w : nx);
                else if (nx < 0 || nx >= w)
                    continue;
                if (LabelAt(nx, ny) != -1) continue;
                f.candidates[f.count++] = {nx, ny, g_growth.grey[static_cast<std::size_t>(ny) * w + nx]};
            }
            // A stable sort keeps neighbours of equal grey in table order, so the region shapes
            // are reproducible.
            std::stable_sort(f.candidates, f.candidates + f.count,
                             [](const Candidate& a, const Candidate& b) { return a.grey < b.grey; });
            f.next = 0;
        }
        if (f.next >= f.count)
        {
            stack.pop_back();
            continue;
        }
        // Candidate and child are copies, since push_back may move the stack and leave f dangling.
        const Candidate c = f.candidates[f.next++];
        const Frame child{c.x, c.y, f.depth + 1, f.reference, -1, 0, {}};
        stack.push_back(child);
    }
}

// D = trunc(float(s^2) (float(r^1.2) 1000) + 1), r held to 0..1.
int DepthLimit(const Params* p, float r)
{
    // The clamp keeps pow away from negative bases. With s = 1, r = 0.5 gives 435.3 + 1, so D =
    // 436; with s = 0.5 it is 109. r = 0 gives 1, which admits the seed alone.
    r = r > 0.0f ? (r < 1.0f ? r : 1.0f) : 0.0f;
    const float s = p->previewscalingfactor;
    const float s2 = s * s;
    const double d = static_cast<double>(s2) * (static_cast<double>(std::pow(r, 1.2f)) * 1000.0) + 1.0;
    return d < 1.0 ? 1 : (d > 1.0e6 ? 1000000 : static_cast<int>(d));
}

// Walks the square rings around the centre and grows a region at every unlabelled ring pixel.
// `seed(x, y, m)` grows region m; `progress(b, A)` reports after ring b when b mod 511 = 0.
template <class Seed, class Progress> int SeedScan(int width, int height, Seed seed, Progress progress)
{
    const int cx = width >> 1, cy = height >> 1;
    // Half the longer side plus one reaches the farthest edge: 6 x 4 has its centre at column 3
    // and needs rings 0 to 3 to include column 0.
    const int a = (std::max(width, height) >> 1) + 1;
    int m = 0;
    for (int b = 0; b < a; ++b)
    {
        const int y0 = std::max(0, cy - b), y1 = std::min(cy + b, height - 1);
        const int x0 = std::max(0, cx - b), x1 = std::min(cx + b, width - 1);
        for (int y = y0; y <= y1; ++y)
        {
            // The top and bottom rows are walked pixel by pixel; rows between them have just the
            // two ends, 2b apart. The lower bound of 1 keeps the step from being 0 in ring 0.
            const int step = (y == y0 || y == y1) ? 1 : std::max(1, 2 * b);
            // The distance test drops pixels that clipping brought in: once the ring's top lies
            // above the picture, row 0 is scanned in its place although it is not on the ring.
            for (int x = x0; x <= x1; x += step)
                if (LabelAt(x, y) == -1 && std::max(std::abs(cx - x), std::abs(cy - y)) == b) seed(x, y, m++);
        }
        if (b % 511 == 0) progress(b, a);
    }
    return m;
}

// The region sums and counts in row order, each sum rounded to a float after every addition.
void RegionStatistics(const std::uint16_t* source, const std::int32_t* labels, std::size_t pixels,
                      int regions, float* sums, std::int32_t* counts)
{
    std::fill(sums, sums + static_cast<std::size_t>(regions) * 3, 0.0f);
    std::fill(counts, counts + regions, 0);
    for (std::size_t i = 0; i < pixels; ++i)
    {
        // The label is used as an index without a check, so the scan must have finished; -1 would
        // become a huge index.
        const std::size_t m = static_cast<std::size_t>(labels[i]);
        for (int c = 0; c < 3; ++c)
            sums[3 * m + c] += static_cast<float>(source[3 * i + c]);
        ++counts[m];
    }
}

// An unchecked downcast, valid because the heads here pass an MP_RegionContext to their tasks.
const MP_RegionContext& Region(const MP_TaskContext& c)
{
    return static_cast<const MP_RegionContext&>(c);
}

// The colour depends on the position alone; the incoming pixel is ignored. Effect returns the mean
// on a scale of 0 to 1 for blending, Fast writes it as 16-bit samples. Counts are at least 1,
// since a region contains its seed.
struct RegionMean
{
    static MP_RGBf Effect(const MP_TaskContext& tc, const Params*, int x, int y, bool, MP_RGBf)
    {
        const MP_RegionContext& c = Region(tc);
        const std::size_t m = static_cast<std::size_t>(c.labels[static_cast<std::size_t>(y) * c.width + x]);
        const float q = (1.0f / 65535.0f) / static_cast<float>(c.counts[m]);
        return {c.sums[3 * m] * q, c.sums[3 * m + 1] * q, c.sums[3 * m + 2] * q};
    }
    static void Fast(const MP_TaskContext& tc, const Params*, int x, int y, bool, const std::uint16_t*,
                     std::uint16_t* out)
    {
        const MP_RegionContext& c = Region(tc);
        const std::size_t m = static_cast<std::size_t>(c.labels[static_cast<std::size_t>(y) * c.width + x]);
        const float f = 1.0f / static_cast<float>(c.counts[m]);
        // The mean is truncated, not rounded: a sum of 200 over 3 pixels gives 66.
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<std::uint16_t>(c.sums[3 * m + k] * f);
    }
};

// The buffers of one run; null members when an allocation failed.
struct RegionBuffers
{
    std::unique_ptr<std::int32_t[]> labels;
    std::unique_ptr<std::int32_t[]> counts;
    std::unique_ptr<std::uint16_t[]> grey;
    float* sums = nullptr;

    RegionBuffers(std::size_t pixels, bool withGrey)
    {
        // A failed nothrow allocation leaves null, which complete() reports. An empty picture
        // still gets one element, so null can only mean failure.
        labels.reset(new (std::nothrow) std::int32_t[pixels ? pixels : 1]);
        sums = static_cast<float*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(pixels) * 12));
        counts.reset(new (std::nothrow) std::int32_t[pixels ? pixels : 1]);
        if (withGrey) grey.reset(new (std::nothrow) std::uint16_t[pixels ? pixels : 1]);
    }
    bool complete(bool withGrey) const { return labels && sums && counts && (!withGrey || grey); }
};

// Statistics and the output pass of both heads, once the labels are set.
bool RegionOutput(MP_RegionContext& c, Params* params, TaskFuncParams tfp, const RegionBuffers& b,
                  int regions, const MP_RowVariants& rows)
{
    const std::size_t pixels = static_cast<std::size_t>(c.width) * c.height;
    RegionStatistics(c.source, b.labels.get(), pixels, regions, b.sums, b.counts.get());
    return MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, c.width, c.height, 0);
}
} // namespace

// The start pixel must be inside the picture and unlabelled, because this form tests neither.
void MP_PaintingGrowRegion(int x, int y, int label, int depth, int limit, float tolerance)
{
    PaintingGrow<false>(x, y, label, depth, limit, tolerance);
}

// Here the start pixel is wrapped and tested like the others, and a labelled one is left alone.
void MP_PaintingGrowRegionWrap(int x, int y, int label, int depth, int limit, float tolerance)
{
    PaintingGrow<true>(x, y, label, depth, limit, tolerance);
}

// The label, tolerance and depth limit come from the growth state, so the region number must be
// set there before the call.
void MP_OelbildGrowRegion(int x, int y, int depth, int reference)
{
    OelbildGrow<false>(x, y, depth, reference);
}

void MP_OelbildGrowRegionWrap(int x, int y, int depth, int reference)
{
    OelbildGrow<true>(x, y, depth, reference);
}

void MP_TaskRegionMean_Painting(TaskFuncParams tfp)
{
    MP_PointRows<RegionMean, false>(tfp);
}

void MP_TaskRegionMeanBlend_Painting(TaskFuncParams tfp)
{
    MP_PointRows<RegionMean, true>(tfp);
}

void MP_TaskRegionMean_Oelbild(TaskFuncParams tfp)
{
    MP_PointRows<RegionMean, false>(tfp);
}

void MP_TaskRegionMeanBlend_Oelbild(TaskFuncParams tfp)
{
    MP_PointRows<RegionMean, true>(tfp);
}

void MP_TaskGrey121_Oelbild(TaskFuncParams tfp)
{
    const MP_RegionContext& c = Region(MP_HeadContext(tfp));
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * c.width; i < last; ++i)
    {
        const std::uint16_t* s = c.source + 3 * i;
        // Green counts double. The sum is at most 4 * 65535, so the shifted result fits 16 bits;
        // (100, 200, 50) gives 550 >> 2 = 137.
        c.grey[i] = static_cast<std::uint16_t>((s[0] + (s[1] << 1) + s[2]) >> 2);
    }
}

int MP_calcPixelPainting(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_RegionContext c;
    MP_BeginHead(c, width, height, source, params, 2, 3);
    const int limit = DepthLimit(params, params->p[0][0]);
    // A negative tolerance would keep the seed itself out of its region.
    const float t1 = params->p[1][0] > 0.0f ? params->p[1][0] : 0.0f;
    // A slider value of 0.5 allows a channel difference of about 19660 at the seed.
    const float tolerance = static_cast<float>(t1 * 0.6f) * 65535.0f;

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    RegionBuffers b(pixels, false);
    if (!b.complete(false)) return MP_OUTOFMEMORY;
    // Rows go straight to the destination without a copy.
    c.work = destination;
    c.labels = b.labels.get();
    c.sums = b.sums;
    c.counts = b.counts.get();
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    std::fill(b.labels.get(), b.labels.get() + pixels, -1);

    g_growth = GrowthState{};
    g_growth.width = width;
    g_growth.height = height;
    g_growth.labels = b.labels.get();
    g_growth.source = source;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    // The scan runs seed by seed on the calling thread: an earlier region takes pixels from later
    // ones, so the order shapes the result.
    const int regions = SeedScan(
        width, height,
        [&](int x, int y, int m)
        {
            const std::uint16_t* px = source + (static_cast<std::size_t>(y) * width + x) * 3;
            for (int k = 0; k < 3; ++k)
                g_growth.seed[k] = px[k];
            (wrap ? MP_PaintingGrowRegionWrap : MP_PaintingGrowRegion)(x, y, m, 0, limit, tolerance);
        },
        [](int ring, int rings) { MP_ReportOperationProgress(static_cast<float>(ring) / rings); });

    const MP_RowVariants rows{MP_TaskRegionMean_Painting, MP_TaskRegionMean_Painting,
                              MP_TaskRegionMeanBlend_Painting, MP_TaskRegionMeanBlend_Painting};
    return RegionOutput(c, params, tfp, b, regions, rows) ? MP_SUCCESS : MP_ABORTED;
}

int MP_calcPixelOelbild(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int sourceBpp, int destinationBpp, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_RegionContext c;
    MP_BeginHead(c, width, height, source, params, 4, 5);
    const int limit = DepthLimit(params, params->p[1][0]);
    // K is in 16-bit grey levels: 0.1 gives 0.004 * 3 * 65535, truncated to 786. At 0 no neighbour
    // passes, since the allowance is already -1 at depth 1, and the regions are single pixels.
    const double k = static_cast<double>(static_cast<float>(params->p[2][0] * 0.04f)) * 3.0 * 65535.0;
    const int tolerance = k > 0.0 ? (k > 1.0e6 ? 1000000 : static_cast<int>(k)) : 0;

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    RegionBuffers b(pixels, true);
    if (!b.complete(true)) return MP_OUTOFMEMORY;
    // The wax pass takes the caller's record with its own blocks, and Oelbild's geometry block as
    // it was before its preparation below rewrites it.
    auto wax = std::make_unique<Params>(*params);
    std::copy(std::begin(params->p[5]), std::end(params->p[5]), wax->p[4]);

    c.work = destination;
    c.labels = b.labels.get();
    c.sums = b.sums;
    c.counts = b.counts.get();
    c.grey = b.grey.get();
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // The grey map must be complete before the scan, which reads it at seeds and at their
    // neighbours in other rows.
    if (!MP_RunSinglePass(MP_TaskGrey121_Oelbild, tfp, height)) return MP_ABORTED;
    std::fill(b.labels.get(), b.labels.get() + pixels, -1);

    g_growth = GrowthState{};
    g_growth.width = width;
    g_growth.height = height;
    g_growth.labels = b.labels.get();
    g_growth.grey = b.grey.get();
    g_growth.tolerance = tolerance;
    g_growth.limit = limit;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const std::uint16_t* grey = b.grey.get();
    const int regions = SeedScan(
        width, height,
        [&](int x, int y, int m)
        {
            g_growth.region = m;
            (wrap ? MP_OelbildGrowRegionWrap
                  : MP_OelbildGrowRegion)(x, y, 0, grey[static_cast<std::size_t>(y) * width + x]);
        },
        [](int ring, int rings) { MP_ReportOperationProgress(0.5f * static_cast<float>(ring) / rings); });

    const MP_RowVariants rows{MP_TaskRegionMean_Oelbild, MP_TaskRegionMean_Oelbild,
                              MP_TaskRegionMeanBlend_Oelbild, MP_TaskRegionMeanBlend_Oelbild};
    if (!RegionOutput(c, params, tfp, b, regions, rows)) return MP_ABORTED;
    MP_ReportOperationProgress(0.75f);

    wax->p[0][0] = params->p[0][0];
    wax->p[1][0] = 0.5f;
    // Maps 0..1 to 0.35..0.65, with 0.5 staying 0.5. The value is read from the caller's record
    // because block 3 of the copy is overwritten next.
    wax->p[2][0] = params->p[3][0] * 0.3f + 0.35f;
    wax->p[2][1] = params->p[3][1] * 0.3f + 0.35f;
    wax->p[3][0] = static_cast<float>(c.layerMethod);
    // The context holds opacity as a fraction, the record as a percentage: 1 becomes 100.
    wax->p[3][1] = c.opacity * 100.0f;
    // Its result is not Oelbild's: a wax pass without its buffers leaves the region means.
    MP_calcPixelWaxPaint(width, height, destination, destination, sourceBpp, destinationBpp, wax.get());
    return MP_RunResult();
}
