#include "engine/image/curves.h"

#include "engine/core/defs.h"
#include "engine/core/pool.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/core/sinelut.h"
#include "engine/core/task.h"
#include "engine/image/display_wide.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

void MP_CubicSpline(float xStart, float xEnd, int count, float* table, int n, const float* xs,
                    const float* ys)
{
    if (!table || !xs || !ys || n < 2 || count < 0) return;
    const float* x = xs;
    const float* a = ys;
    std::vector<float> h(n), alpha(n), l(n), mu(n), z(n), b(n), c(n), d(n);
    for (int i = 0; i < n - 1; ++i)
        h[i] = x[i + 1] - x[i];
    for (int i = 1; i < n - 1; ++i)
        alpha[i] =
            3.0f * (h[i - 1] * a[i + 1] - (x[i + 1] - x[i - 1]) * a[i] + h[i] * a[i - 1]) / (h[i - 1] * h[i]);
    l[0] = 1.0f;
    mu[0] = 0.0f;
    z[0] = 0.0f;
    for (int i = 1; i < n - 1; ++i)
    {
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        mu[i] = h[i] * (1.0f / l[i]);
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) * (1.0f / l[i]);
    }
    l[n - 1] = 1.0f;
    z[n - 1] = 0.0f;
    c[n - 1] = 0.0f;
    for (int j = n - 2; j >= 0; --j)
    {
        c[j] = z[j] - mu[j] * c[j + 1];
        if (h[j] == 0.0f) h[j] = 0.001f;
        b[j] = (a[j + 1] - a[j]) * (1.0f / h[j]) - (2.0f * c[j] + c[j + 1]) * h[j] * 0.333333f;
        d[j] = (1.0f / h[j]) * (c[j + 1] - c[j]) * 0.333333f;
    }
    // b, c and d of the last point stay 0, so a position at or past it yields its y.
    const float step = (xEnd - xStart) * (1.0f / static_cast<float>(count));
    float pos = xStart;
    int j = 0;
    for (int k = 0; k <= count; ++k)
    {
        while (j < n - 1 && pos >= x[j + 1])
            ++j;
        const float t = pos - x[j];
        const float value = ((d[j] * t + c[j]) * t + b[j]) * t + a[j];
        table[k] = value < 0.0f ? 0.0f : value;
        pos = pos + step;
    }
}

namespace
{
struct CopyData
{
    const std::uint16_t* src;
    std::uint16_t* dst;
    std::size_t rowSamples;
};

void CopyRows(TaskFuncParams tfp)
{
    const auto* d = static_cast<const CopyData*>(tfp.task_data);
    const std::size_t from = tfp.y_start * d->rowSamples;
    const std::size_t rows = static_cast<std::size_t>(tfp.y_end - tfp.y_start);
    std::memcpy(d->dst + from, d->src + from, rows * d->rowSamples * sizeof(std::uint16_t));
}
} // namespace

int MP_CopyRGB48TaskCount(int width, int height)
{
    int tasks = std::max(1, MP_UI_GetThreadCount());
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // More tasks than that cost more to start than they save on a small image.
    if (tasks > 8 && pixels < 250000)
        tasks = 8;
    else if (tasks > 12 && pixels < 500000)
        tasks = 12;
    else if (tasks > 16 && pixels < 1000000)
        tasks = 16;
    return tasks;
}

void MP_MT_CopyRGB48(const std::uint16_t* source, std::uint16_t* destination, int width, int height)
{
    if (!source || !destination || width <= 0 || height <= 0 || source == destination) return;
    CopyData data{source, destination, static_cast<std::size_t>(width) * 3};
    TaskFuncParams tfp;
    tfp.task_data = &data;
    MP_RunStripesOf(CopyRows, tfp, 0, height, MP_CopyRGB48TaskCount(width, height));
}

namespace
{
struct RadialData
{
    int w;
    int h;
    const std::uint16_t* src;
    std::uint16_t* out;
    float theta0;
    float tau;
    float k;
    float cx;
    float cy;
    bool wrap;
};

void RadialRows(TaskFuncParams tfp)
{
    const auto* d = static_cast<const RadialData*>(tfp.task_data);
    const float* sine = MP_GetSineLUT();
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        std::uint16_t* o = d->out + static_cast<std::size_t>(y) * d->w * 3;
        const float dy = static_cast<float>(y) - d->cy;
        for (int x = 0; x < d->w; ++x, o += 3)
        {
            const float dx = static_cast<float>(x) - d->cx;
            const float r = std::sqrt(dx * dx + dy * dy) * d->k;
            const float theta = std::atan2(dy, dx) + d->theta0 + r * d->tau;
            const int i = static_cast<int>(theta * 10430.378f) & 0xFFFF;
            const float xs = d->cx - r * sine[i];
            const float ys = d->cy + r * sine[(i + 16384) & 0xFFFF];
            MP_RGBf c{0.0f, 0.0f, 0.0f};
            if (d->wrap)
                c = MP_SampleRGB48WrapBilinearFloat(xs, ys, d->w, d->h, d->src);
            else if (xs >= 0.0f && xs < static_cast<float>(d->w) && ys >= 0.0f &&
                     ys < static_cast<float>(d->h))
                c = MP_SampleRGB48BilinearFloat(xs, ys, d->w, d->h, d->src);
            o[0] = static_cast<std::uint16_t>(static_cast<int>(c.r * 65535.0f));
            o[1] = static_cast<std::uint16_t>(static_cast<int>(c.g * 65535.0f));
            o[2] = static_cast<std::uint16_t>(static_cast<int>(c.b * 65535.0f));
        }
    }
}
} // namespace

int MP_MT_RadialTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          float angle, float twist, float zoom, float centreX, float centreY, int wrap)
{
    if (!source || !destination || width <= 0 || height <= 0) return MP_SUCCESS;
    const std::size_t samples = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    std::unique_ptr<std::uint16_t[]> tmp(new (std::nothrow) std::uint16_t[samples]);
    if (!tmp) return MP_OUTOFMEMORY;
    TaskFuncParams tfp;
    MP_RunStripes(MP_TaskFillSineLUT, tfp, 0, 65536);

    RadialData d;
    d.w = width;
    d.h = height;
    d.src = source;
    d.out = tmp.get();
    d.theta0 = (angle - 0.75f) * 2.0f * 3.1415927f;
    d.tau = (1.0f - twist - 0.5f) * 0.01f;
    d.k = 0.9995f / (zoom + 1.0f);
    d.cx = static_cast<float>(width) * centreX;
    d.cy = static_cast<float>(height) * centreY;
    d.wrap = wrap != 0;
    tfp.task_data = &d;
    MP_RunStripes(RadialRows, tfp, 0, height);
    std::memcpy(destination, tmp.get(), samples * sizeof(std::uint16_t));
    return MP_SUCCESS;
}

namespace
{
// The display gamma table, kept for the gamma it was built for: rebuilding it means 65536 powers,
// far more than a small view costs to draw. It holds only the drawn high byte of each level, so it
// stays in the first-level cache. The mutex guards it against a second caller.
std::mutex g_gammaMutex;
std::uint8_t g_gammaTable[65536];
float g_gammaOf = 0.0f;
bool g_gammaReady = false;
// The table's steps for the wide one-to-one rows, valid when the table does not decrease.
MP_DisplaySteps g_gammaSteps;
bool g_gammaStepsValid = false;

// The power in single precision, the scaling in double: a multiple of 256 whose float quotient
// lies just below the true one stays one short of it (256 gives 255), as the display expects.
int GammaLevel(int v, float g)
{
    return static_cast<int>(static_cast<double>(std::pow(static_cast<float>(v) / 65535.0f, g)) * 65535.0);
}

const std::uint8_t* GammaTable(float g)
{
    if (!g_gammaReady || g_gammaOf != g)
    {
        for (int v = 0; v < 65536; ++v)
            g_gammaTable[v] = static_cast<std::uint8_t>((GammaLevel(v, g) >> 8) & 255);
        g_gammaStepsValid = MP_BuildDisplaySteps(g_gammaTable, g_gammaSteps);
        g_gammaOf = g;
        g_gammaReady = true;
    }
    return g_gammaTable;
}

struct DisplayJob
{
    int w;
    int fx0;
    int dx;
    float y0;
    float ystep;
    std::size_t dstRow;
    std::size_t srcRow;
    const std::uint16_t* source;
    std::uint32_t* destination;
    bool clipping;
    const std::uint8_t* gamma;    // nullptr: plain high bytes
    const MP_DisplaySteps* steps; // the gamma table's steps, or nullptr where it decreases
};

enum class DisplayView
{
    Clipping,
    Gamma,
    Plain
};

// One row of w words from the source row, pixel j at position (fx0 + j dx) >> 14. The view is
// chosen once per row, and the clipping colours are selected without branches.
template <DisplayView View> struct DisplayRow
{
    MP_LOOP_BODY void Run(const std::uint16_t* row, std::uint32_t* o, int w, int fx0, int dx,
                          const std::uint8_t* gamma)
    {
        for (int j = 0; j < w; ++j)
        {
            const std::uint16_t* p = row + static_cast<std::ptrdiff_t>((fx0 + j * dx) >> 14) * 3;
            std::uint32_t r, g, b;
            if constexpr (View == DisplayView::Clipping)
            {
                const std::uint32_t lum = (static_cast<std::uint32_t>(p[0]) + 2u * p[1] + p[2]) >> 2;
                const bool high = lum >= 57344, low = lum < 8192;
                const std::uint32_t mid = lum >> 8;
                r = high ? 255u : (low ? lum >> 5 : mid);
                g = high ? 2047u - (lum >> 5) : (low ? 0u : mid);
                b = high ? 0u : (low ? 255u : mid);
            }
            else if constexpr (View == DisplayView::Gamma)
            {
                // Three table loads per pixel keep the loop busy; the next source lines are asked
                // for ahead so the loads do not also wait on memory.
                if ((j & 15) == 0)
                    __builtin_prefetch(row + static_cast<std::ptrdiff_t>((fx0 + (j + 256) * dx) >> 14) * 3);
                r = gamma[p[0]];
                g = gamma[p[1]];
                b = gamma[p[2]];
            }
            else
            {
                r = p[0] >> 8u;
                g = p[1] >> 8u;
                b = p[2] >> 8u;
            }
            o[j] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
};

template <DisplayView View> void DisplayRowsOf(const DisplayJob& d, int i0, int i1)
{
    // One to one the source pixels of a row lie side by side: the gamma view takes them 32 at a time.
    const bool wide = View == DisplayView::Gamma && d.steps && d.dx == 1 << 14 && MP_DisplayWideRuns();
    for (int i = i0; i < i1; ++i)
    {
        const float sy = static_cast<float>(i) * d.ystep + d.y0;
        const std::uint16_t* row = d.source + static_cast<std::size_t>(static_cast<int>(sy)) * d.srcRow;
        if (wide)
            MP_DisplayRowWide(row + static_cast<std::ptrdiff_t>(d.fx0 >> 14) * 3,
                              d.destination + i * d.dstRow, d.w, *d.steps);
        else
            MP_PointLoop<DisplayRow<View>>::Run(row, d.destination + i * d.dstRow, d.w, d.fx0, d.dx, d.gamma);
    }
}

void DisplayRows(const DisplayJob& d, int i0, int i1)
{
    if (d.clipping)
        DisplayRowsOf<DisplayView::Clipping>(d, i0, i1);
    else if (d.gamma)
        DisplayRowsOf<DisplayView::Gamma>(d, i0, i1);
    else
        DisplayRowsOf<DisplayView::Plain>(d, i0, i1);
}

// Runs rows [0, rows) in stripes over the engine's thread count. The window draws while an
// operation may hold the engine's task lists and abort switch, so the stripes run as jobs of
// their own on the shared pool and ignore the switch.
template <typename Rows> void RunDisplayStripes(int rows, std::size_t pixels, const Rows& work)
{
    const int n = pixels < 16384 ? 1 : std::clamp(MP_UI_GetThreadCount(), 1, rows);
    QVarLengthArray<MP_PoolJob<void>, 64> jobs;
    for (int k = 1; k < n; ++k)
    {
        const int a = MP_StripeEnd(0, rows, k, n), b = MP_StripeEnd(0, rows, k + 1, n);
        jobs.append(MP_StartOnPool([&work, a, b] { work(a, b); }));
    }
    work(0, MP_StripeEnd(0, rows, 1, n));
    for (const MP_PoolJob<void>& job : jobs)
        job.waitForFinished();
}
} // namespace

void MP_ScaleToDisplay(float dstWidth, float dstHeight, float dstStride, float srcStride, float, float x0,
                       float y0, float x1, float y1, const std::uint16_t* source, std::uint32_t* destination,
                       int applyGamma)
{
    if (!source || !destination || !(dstWidth > 0.0f) || !(dstHeight > 0.0f)) return;
    DisplayJob d;
    d.w = static_cast<int>(dstWidth);
    const int h = static_cast<int>(dstHeight);
    if (d.w <= 0 || h <= 0) return;
    const float xstep = (x1 - x0) / dstWidth;
    d.ystep = (y1 - y0) / dstHeight;
    d.y0 = y0;
    d.fx0 = static_cast<int>(x0 * 16384.0f);
    d.dx = static_cast<int>(xstep * 16384.0f);
    d.dstRow = static_cast<std::size_t>(static_cast<int>(dstStride));
    d.srcRow = static_cast<std::size_t>(static_cast<int>(srcStride)) * 3;
    d.source = source;
    d.destination = destination;
    d.clipping = MP_UI_GetShowClipping() != 0;
    d.gamma = nullptr;
    d.steps = nullptr;

    std::unique_lock<std::mutex> lock(g_gammaMutex, std::defer_lock);
    if (!d.clipping && applyGamma != 0)
    {
        lock.lock();
        d.gamma = GammaTable(MP_UI_GetGamma());
        d.steps = g_gammaStepsValid ? &g_gammaSteps : nullptr;
    }
    RunDisplayStripes(h, static_cast<std::size_t>(d.w) * h, [&d](int i0, int i1) { DisplayRows(d, i0, i1); });
}

int MP_DisplayGammaLevel(int v, float gamma)
{
    return GammaLevel(v, gamma);
}
