/*
 * Draws the Mandelbrot set over an image of 16-bit RGB samples. MP_calcPixelMandelbrot turns the
 * parameters into the process-wide g_block, picks a row task and hands out stripes of rows in
 * rounds, waiting after each round. Both tasks derive the same View from g_block and colour points
 * with PointColour; the generic one also mixes the result with the source by layer method, opacity
 * and local weight. The tasks read g_block without a lock, so it must stay unchanged until the
 * last round has finished.
 */
#include "engine/mp_mandelbrot.h"

#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layer.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_task.h"

#include <cmath>
#include <cstddef>

namespace
{
// Preparation and the per-pixel opacity lookup must both use this block index.
constexpr int kGeometryBlock = 6;

struct MandelbrotBlock
{
    int sizex;
    int sizey;
    const std::uint16_t* source;
    std::uint16_t* dest;
    int iterations;
    float zoom;
    float phase;
    float cx;
    float cy;
    MP_RGBf colour;
    int layertype;
    float layeropa;
};
MandelbrotBlock g_block;

struct View
{
    float x0, dx, y0, dy;
    MP_RGBf colour;
};

// The window is 3.3 / zoom wide and 2.6 / zoom high around the centre: cx = -0.65 at zoom 1 spans
// -2.3 to 1.0. Both steps are derived separately, so the window fills the image whatever its
// aspect ratio.
View MakeView(const MandelbrotBlock& b)
{
    View v;
    v.x0 = b.cx - 1.65f / b.zoom;
    v.dx = (b.cx + 1.65f / b.zoom - v.x0) / static_cast<float>(b.sizex);
    v.y0 = b.cy - 1.3f / b.zoom;
    v.dy = (b.cy + 1.3f / b.zoom - v.y0) / static_cast<float>(b.sizey);
    // Scales the brightest channel to 1. Since the caller adds 0.001 to each channel, a black
    // setting becomes white rather than a division by zero.
    float m = MP_MaxF(MP_MaxF(b.colour.r, b.colour.g), b.colour.b);
    if (m <= 0.0f) m = 0.001f;
    v.colour = {b.colour.r / m, b.colour.g / m, b.colour.b / m};
    return v;
}

// Escape-time colour of point (cr, ci); black inside the set.
MP_RGBf PointColour(float cr, float ci, const View& v, int n, float phase)
{
    float zr = 0.0f, zi = 0.0f, zr2 = 0.0f, zi2 = 0.0f;
    float sr = 1.0f, si = 1.0f;
    int u = 0, period = 1;
    for (int j = 0;;)
    {
        // Negated so that a NaN also counts as escaped instead of iterating on.
        if (!(zr2 + zi2 < 4.0f))
        {
            // Brightness runs down and up again every 512 steps, because 512 / 256 = 2. At phase
            // 0, j = 64 gives t = 0.25 and brightness 0.75; j = 384 gives t = 1.5, folded to 0.5.
            float t = static_cast<float>(std::fmod(static_cast<float>(phase + j * 0.00390625f), 2.0f));
            if (t > 1.0f) t = 2.0f - t;
            const float a = 1.0f - t;
            return {a * v.colour.r, a * v.colour.g, a * v.colour.b};
        }
        const float nr = zr2 - zi2 + cr;
        const float ni = ci + zi * (zr + zr);
        zr2 = nr * nr;
        zi2 = ni * ni;
        // Points that settle into a cycle are inside; the period of the check grows.
        if (std::fabs(nr - sr) < 1e-8f && std::fabs(ni - si) < 1e-8f) return {0.0f, 0.0f, 0.0f};
        // The reference point is renewed after steps 1, 3, 6, 10 and so on. Each span is one step
        // longer than the last, so it eventually covers the length of a cycle that one fixed span
        // would miss.
        if (++u == period)
        {
            sr = nr;
            si = ni;
            u = 0;
            ++period;
        }
        // The limit comes before the next escape test, so with n = 16 a point is coloured only if
        // it has escaped by step 15.
        if (++j >= n) return {0.0f, 0.0f, 0.0f};
        zr = nr;
        zi = ni;
    }
}

// Snaps the row nearest the real axis to it. With ci exactly 0, zi stays 0 and the thin part of
// the set along the negative axis is not lost to rounding.
float RowImaginary(const View& v, int y)
{
    float ci = v.y0 + v.dy * static_cast<float>(y);
    // The real axis is hit exactly.
    if (std::fabs(ci) < v.dy * 0.5f) ci = 0.0f;
    return ci;
}

// Truncates, so 0.5 becomes 32767. The value must already be in 0..1; PointColour and the clamp in
// MP_LayerMethodOpacity see to that.
std::uint16_t ToSample(float v)
{
    return static_cast<std::uint16_t>(static_cast<int>(v * 65535.0f));
}

// Stores the effect colour alone and never reads the source, so it serves only when no mixing is
// needed.
void MP_TaskMandelbrotFast(TaskFuncParams tfp)
{
    const MandelbrotBlock& b = g_block;
    const View v = MakeView(b);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ci = RowImaginary(v, y);
        std::uint16_t* out = b.dest + static_cast<std::size_t>(y) * b.sizex * 3;
        for (int x = 0; x < b.sizex; ++x)
        {
            const MP_RGBf c = PointColour(v.x0 + v.dx * static_cast<float>(x), ci, v, b.iterations, b.phase);
            out[3 * x] = ToSample(c.r);
            out[3 * x + 1] = ToSample(c.g);
            out[3 * x + 2] = ToSample(c.b);
        }
    }
}

void MP_TaskMandelbrot(TaskFuncParams tfp)
{
    const MandelbrotBlock& b = g_block;
    const View v = MakeView(b);
    const float k = 1.0f / 65535.0f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ci = RowImaginary(v, y);
        const std::size_t row = static_cast<std::size_t>(y) * b.sizex * 3;
        for (int x = 0; x < b.sizex; ++x)
        {
            const std::uint16_t* in = b.source + row + 3 * x;
            std::uint16_t* out = b.dest + row + 3 * x;
            const MP_RGBf c0 = {in[0] * k, in[1] * k, in[2] * k};
            float g = 1.0f;
            MP_RGBf r = c0;
            if (tfp.params->geometry_needed)
                g = MP_GeometryOpacity(x, y, b.sizex, b.sizey, kGeometryBlock, tfp.params);
            // A weight of zero skips the iteration, by far the most costly part of a pixel.
            if (g > 0.0f)
            {
                const MP_RGBf ce =
                    PointColour(v.x0 + v.dx * static_cast<float>(x), ci, v, b.iterations, b.phase);
                r = MP_LayerMethodOpacity(c0, ce, b.layertype, b.layeropa);
                if (g < 1.0f) r = MP_LerpRGB(c0, r, g);
            }
            out[0] = ToSample(r.r);
            out[1] = ToSample(r.g);
            out[2] = ToSample(r.b);
        }
    }
}
} // namespace

int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params || width < 1 || height < 1) return MP_ZEROPOINTER;
    const float* p0 = params->p[0];
    g_block.sizex = width;
    g_block.sizey = height;
    g_block.source = source;
    g_block.dest = destination;
    // For parameters in 0..1 this gives 16 to 10000 iterations, and the zoom below runs from 1 to
    // 100; 0.5 means 5008 iterations and zoom 50.5.
    g_block.iterations = static_cast<int>(p0[0] * 9984.0 + 16.0);
    g_block.zoom = static_cast<float>((params->p[1][0] * 9900.0 + 100.0) / 100.0);
    g_block.phase = static_cast<float>(params->p[2][0] * 2.0);
    g_block.cx = static_cast<float>(params->p[3][0] * 3.3 - 2.3);
    g_block.cy = static_cast<float>(params->p[3][1] * 2.6 - 1.3);
    g_block.colour = {params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f};
    g_block.layertype = static_cast<int>(params->p[5][0]);
    g_block.layeropa = params->p[5][1] * 0.01f;

    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const bool generic = g_block.layertype > 0 || g_block.layeropa < 1.0f || params->geometry_needed != 0;
    const MP_TaskFunc task = generic ? MP_TaskMandelbrot : MP_TaskMandelbrotFast;

    // Row rounds of T stripes, top to bottom, with progress after every round.
    const int threads = MP_UI_GetThreadCount();
    const float h = static_cast<float>(height);
    // Aims at 64 rows or more per stripe: 4000 rows on 8 threads give 4000 / 512, so 7 rounds.
    int rounds = static_cast<int>(h / static_cast<float>(threads * 64));
    if (rounds < 1) rounds = 1;
    const float rf = static_cast<float>(rounds);
    TaskFuncParams tfp;
    tfp.params = params;
    int start = 0;
    for (int i = 0; i < rounds; ++i)
    {
        int end = start;
        for (int j = 0; j < threads; ++j)
        {
            // Each end is computed from the full height, not added to the previous end, so
            // truncation does not pile up.
            end = static_cast<int>((j + 1) * static_cast<double>(h) / (threads * static_cast<double>(rf)) +
                                   (i / static_cast<double>(rf)) * static_cast<double>(h));
            // The last stripe is pinned to the height so that rounding cannot drop the bottom row.
            if (end > height || (i == rounds - 1 && j == threads - 1)) end = height;
            // Small images give empty stripes: 4 rows on 8 threads have ends 0, 1, 1, 2, 2, 3, 3,
            // 4, and only four tasks start.
            if (end > start)
            {
                tfp.y_start = start;
                tfp.y_end = end;
                MP_StartTask(task, tfp);
                start = end;
            }
        }
        MP_WaitForAllTasks();
        MP_ReportOperationProgress(static_cast<float>(end) / h);
    }
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
