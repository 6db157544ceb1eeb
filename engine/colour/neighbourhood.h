#pragma once

#include "engine/core/params.h"
#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

// What the colour heads that read a neighbourhood share: luminance planes, the kernel size
// held to what the tables hold, the panorama column table and the walk over a disc of rows.

// The largest neighbourhood radius: the radial weight table and the kernel rows end there.
constexpr int MP_NEIGHBOURHOOD_MAX_RADIUS = 500;

// trunc(v) held to 0..500; a slider outside 0..1 or scaled by the preview and unit multipliers
// must not reach past the tables (a NaN gives 0).
inline int MP_NeighbourhoodRadius(float v)
{
    if (!(v > 0.0f)) return 0;
    return v < static_cast<float>(MP_NEIGHBOURHOOD_MAX_RADIUS) ? static_cast<int>(v)
                                                               : MP_NEIGHBOURHOOD_MAX_RADIUS;
}

// What the float and half-scale luminance tasks read through TaskFuncParams::task_data (weights
// from tfp.params).
struct MP_LuminanceJob
{
    int width = 0;
    const std::uint16_t* source = nullptr;
    void* plane = nullptr; // 16-bit samples or floats, one per pixel
};

// The 16-bit luminance plane of MP_TaskLuminance16 (tonemap/blend.h) under the name the fringe and
// pencil heads use; both read an MP_TaskContext.
void MP_TaskLuminance16_PencilPaint(TaskFuncParams tfp);
// Half scale: (trunc(lumr 16384) R + trunc(lumg 16384) G + trunc(lumb 16384) B) >> 15, held to 32767.
void MP_TaskLuminanceHalf16(TaskFuncParams tfp);
// Float plane: the same sum >> 14, times 1 / 65535.
void MP_TaskLuminanceFloat(TaskFuncParams tfp);
// MP_TaskLuminance16 or its twin over every row into `plane`, waited for.
void MP_RunLuminancePlane(MP_TaskFunc task, int width, int height, const std::uint16_t* source,
                          std::uint16_t* plane, Params* params);
// A task of MP_LuminanceJob over every row, waited for.
void MP_RunLuminance(MP_TaskFunc task, int width, int height, const std::uint16_t* source, void* plane,
                     Params* params);

class MP_ColourRun;

// The engine-wide signed range table R+-[d], d = -65535..65535 at entry d + 65535: the weight of a
// neighbour by its luminance difference to the centre. The running head fills it in its table phase.
extern float MP_SignedRangeTable[2 * 65535 + 1];
inline const float* MP_SignedRange()
{
    return MP_SignedRangeTable + 65535;
}

// Q[d] = Q[-d] = 1 / (d / 65535 + epsilon) for d in [begin, end), entry d at table[d + 65535].
void MP_FillSignedReciprocal(float* table, int begin, int end, float epsilon);

// The phases of a head over a disc after its buffers: local adjustments, the 16-bit luminance
// plane, the radial weights of radius r and scale k, the table phase, the rows in rounds (into
// run.context.dest) and the copy of those rows to the destination. MP_SUCCESS, or MP_ABORTED with
// the destination untouched.
int MP_RunDiscHead(MP_ColourRun& run, MP_TaskFunc luminance, std::uint16_t* plane, int r, float k,
                   MP_TaskFunc table, MP_TaskFunc fast, MP_TaskFunc generic, std::uint16_t* destination);

// Column table of the panorama wrap: entry x + width holds x mod width for x in -width .. 2 width - 1.
// Null when it cannot be allocated; allocated by the head before any task starts.
std::unique_ptr<int[]> MP_WrapColumns(int width);

// A neighbourhood of rows -radius..radius with the kernel row half widths `lx` of the record,
// visited every step-th row and column.
struct MP_Neighbourhood
{
    int width = 0;
    int height = 0;
    int radius = 1;
    int step = 1;
    const int* wrap = nullptr; // panorama mode: the column table, else null
    bool alignRows = true;     // panorama mode: rows on the step grid too (else from max(-r, -y))
    const Params* params = nullptr;
    // Row half-widths are held to this (0: to the radius); odd half-widths of the disc rows may
    // reach one beyond the radius, and no table reaches beyond 500.
    int halfLimit = 0;
    // Panorama mode: every column of -h..h wraps modulo the width, however many widths it spans
    // (else the columns are held to -width..width).
    bool wrapModulo = false;
};

// The half-width the walk of `n` takes in row ky.
inline int MP_NeighbourhoodHalf(const MP_Neighbourhood& n, int ky)
{
    const int limit = n.halfLimit > 0 ? n.halfLimit : n.radius;
    const int h = n.params->lx[ky + MP_MAX_KERNEL_HEIGHT];
    return h < 0 ? 0 : (h > limit ? limit : h);
}

// Calls visit(ky, kx, column) for every neighbour of (x, y), the pixel itself included. Rows never
// wrap. Without the wrap table the first row and column are raised by whole steps into the picture
// and the last cut at its edge; with it columns run -h..h (h held to the width) and wrap. Interior:
// the caller knows that no column of x leaves the picture (MP_ForColumnRuns), so the column tests
// and the wrap are skipped.
// The first and last row offsets of the walk round row y: rows never wrap; without the wrap table
// (or with rows aligned to the steps) the first row is raised by whole steps into the picture.
inline void MP_NeighbourhoodRows(const MP_Neighbourhood& n, int y, int& first, int& last)
{
    first = -n.radius;
    if (n.wrap && !n.alignRows)
        first = -n.radius > -y ? -n.radius : -y;
    else
        while (y + first < 0)
            first += n.step;
    last = n.radius < n.height - 1 - y ? n.radius : n.height - 1 - y;
}

template <bool Interior = false, class Visit>
void MP_WalkNeighbourhood(const MP_Neighbourhood& n, int x, int y, Visit&& visit)
{
    int ky1, ky2;
    MP_NeighbourhoodRows(n, y, ky1, ky2);
    for (int ky = ky1; ky <= ky2; ky += n.step)
    {
        const int h = MP_NeighbourhoodHalf(n, ky);
        int kx1 = -h, kx2 = h;
        if constexpr (Interior)
        {
            for (int kx = kx1; kx <= kx2; kx += n.step)
                visit(ky, kx, x + kx);
            continue;
        }
        if (n.wrap && n.wrapModulo)
        {
            for (int kx = kx1; kx <= kx2; kx += n.step)
            {
                const int c = x + kx;
                visit(ky, kx,
                      c >= -n.width && c < 2 * n.width ? n.wrap[c + n.width]
                                                       : (c % n.width + n.width) % n.width);
            }
            continue;
        }
        if (n.wrap)
        {
            if (h > n.width) kx1 = -n.width, kx2 = n.width;
            for (int kx = kx1; kx <= kx2; kx += n.step)
                visit(ky, kx, n.wrap[x + kx + n.width]);
            continue;
        }
        while (x + kx1 < 0)
            kx1 += n.step;
        if (x + kx2 > n.width - 1) kx2 = n.width - 1 - x;
        for (int kx = kx1; kx <= kx2; kx += n.step)
            visit(ky, kx, x + kx);
    }
}

// The largest half-width the walk of `n` reaches (each row's held to the radius, as the walk holds it).
inline int MP_NeighbourhoodReach(const MP_Neighbourhood& n)
{
    int reach = 0;
    for (int ky = -n.radius; ky <= n.radius; ++ky)
    {
        const int held = MP_NeighbourhoodHalf(n, ky);
        reach = held > reach ? held : reach;
    }
    return reach;
}

// The interior run [*begin, *end) of the columns first..last - 1 of a row: reach <= x < width -
// reach - 1 (that bound raised to the run's start when smaller), where no column of the walk can
// leave the picture, held to first..last.
inline void MP_InteriorColumns(int first, int last, int width, int reach, int* begin, int* end)
{
    int b = reach < width ? reach : width;
    int e = width - reach - 1 > b ? width - reach - 1 : b;
    b = b < first ? first : (b > last ? last : b);
    e = e < b ? b : (e > last ? last : e);
    *begin = b;
    *end = e;
}

// The columns first..last - 1 of a row in three runs: the left border x < reach, the interior of
// MP_InteriorColumns and the right border up to width - 1. Calls f(x, std::bool_constant<interior>)
// for every column once; a picture no wider than the reach has border columns only.
template <class F> void MP_ForColumnRuns(int first, int last, int width, int reach, F&& f)
{
    int begin = 0, end = 0;
    MP_InteriorColumns(first, last, width, reach, &begin, &end);
    for (int x = first; x < begin; ++x)
        f(x, std::false_type{});
    for (int x = begin; x < end; ++x)
        f(x, std::true_type{});
    for (int x = end; x < last; ++x)
        f(x, std::false_type{});
}

// The pixel (x, y) of a pointer into an RGB48 picture of the given width.
inline void MP_PixelPosition(const std::uint16_t* picture, const std::uint16_t* pixel, int width, int* x,
                             int* y)
{
    const std::size_t i = static_cast<std::size_t>(pixel - picture) / 3;
    *x = static_cast<int>(i % static_cast<std::size_t>(width));
    *y = static_cast<int>(i / static_cast<std::size_t>(width));
}
