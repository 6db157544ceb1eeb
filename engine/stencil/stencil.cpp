#include "engine/stencil/stencil.h"

#include "engine/colour/bwpoint.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/image/measure.h"
#include "engine/image/resample.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <QMutexLocker>

namespace
{
constexpr int kMaxTasks = 32;
constexpr int kMaxRayPoints = 32;

// What the search hands its tasks; one search runs at a time (the engine's rule).
struct SearchBlock
{
    int width = 0;
    int height = 0;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float radius = 0.0f;
    const std::uint16_t* image = nullptr;
    const std::uint8_t* mask = nullptr;
};

struct TaskResult
{
    float x = -1.0f;
    float y = -1.0f;
    float error = FLT_MAX;
};

TaskResult g_results[kMaxTasks];

// Pixel coordinates of a relative position; far-off positions are clamped so the integer stays
// defined (they lie outside the image either way).
int PixelOf(float relative, int size)
{
    const double v = std::trunc(static_cast<double>(size) * static_cast<double>(relative));
    if (!(v > -1e9)) return -1000000000;
    return v > 1e9 ? 1000000000 : static_cast<int>(v);
}

int TruncRadius(float r)
{
    if (!(r > 0.0f)) return 0;
    return r > 1e9f ? 1000000000 : static_cast<int>(r);
}

struct Ray
{
    int dx0 = 0;
    int dy0 = 0;
    int dxLast = 0;
    int dyLast = 0;
    int offset[kMaxRayPoints] = {}; // point j's sample offset from point 0 (0 for point 0)
};

bool Inside(int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x < w && y < h;
}

const std::uint8_t* Direction(const std::uint16_t* p)
{
    return MP_GetStencilDistanceEntry((p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11));
}

int PointCost(const std::uint16_t* a, const std::uint16_t* b)
{
    const std::uint8_t* da = Direction(a);
    const std::uint8_t* db = Direction(b);
    return std::abs(int(a[0]) - int(b[0])) + std::abs(int(a[1]) - int(b[1])) +
           std::abs(int(a[2]) - int(b[2])) +
           256 * (std::abs(int(da[0]) - int(db[0])) + std::abs(int(da[1]) - int(db[1])) +
                  std::abs(int(da[2]) - int(db[2])));
}
} // namespace

int MP_CreateCircleMask(float x, float y, float radius, int width, int height, std::uint8_t* mask)
{
    if (!mask) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return 0;
    float e = radius * static_cast<float>(std::min(width, height));
    const int n = TruncRadius(e);
    if (e <= 0.0f) e = 0.001f;
    const float e2 = e * e;
    const int cx = PixelOf(x, width);
    const int cy = PixelOf(y, height);
    // Only the rows and columns inside the image are visited; the rule per pixel is unchanged.
    const long long i0 = std::max<long long>(-n, -static_cast<long long>(cy));
    const long long i1 = std::min<long long>(n, static_cast<long long>(height) - 1 - cy);
    const long long j0 = std::max<long long>(-n, -static_cast<long long>(cx));
    const long long j1 = std::min<long long>(n, static_cast<long long>(width) - 1 - cx);
    for (long long i = i0; i <= i1; ++i)
    {
        const float limit = e2 - static_cast<float>(i * i);
        std::uint8_t* row = mask + static_cast<std::size_t>(cy + i) * width;
        for (long long j = j0; j <= j1; ++j)
            if (static_cast<float>(j * j) < limit) row[cx + j] = 1;
    }
    return 0;
}

void MP_StencilScoreTask(TaskFuncParams tfp)
{
    const auto* block = static_cast<const SearchBlock*>(tfp.task_data);
    const int task = std::clamp(tfp.int_arg1, 0, kMaxTasks - 1);
    const int tasks = std::max(1, tfp.int_arg2);
    TaskResult& result = g_results[task];
    result = TaskResult{};
    if (!block || !block->image || !block->mask) return;

    const MP_StencilQuality q = MP_GetStencilQuality();
    const int circle = std::clamp(q.circle, 2, kMaxRayPoints);
    const int W = block->width;
    const int H = block->height;
    const float Rp = static_cast<float>(std::min(W, H)) * block->radius;
    const float inner = q.factorInner * Rp;
    const float outer = q.factorOuter * Rp;
    const float pi = 3.14159265f;
    float Nf = static_cast<float>(std::min(W, H)) * block->radius * 2.0f * pi * q.factorRays;
    if (!(Nf > 1.0f)) Nf = 1.0f;
    if (Nf > 1e7f) return; // no image has room for such a ring
    const int N = static_cast<int>(Nf);

    std::vector<Ray> rays;
    try
    {
        rays.resize(static_cast<std::size_t>(N));
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    const float step = 1.0f / static_cast<float>(circle - 1);
    for (int k = 0; k < N; ++k)
    {
        const double phi = 2.0 * pi * k / Nf;
        Ray& ray = rays[k];
        for (int j = 0; j < circle; ++j)
        {
            const float G =
                step * (static_cast<float>(circle - 1 - j) * outer + static_cast<float>(j) * inner);
            const int dx = static_cast<int>(G * std::sin(phi));
            const int dy = static_cast<int>(G * std::cos(phi));
            if (j == 0)
            {
                ray.dx0 = dx;
                ray.dy0 = dy;
            }
            ray.offset[j] = 3 * ((dx - ray.dx0) + W * (dy - ray.dy0));
            ray.dxLast = dx;
            ray.dyLast = dy;
        }
    }

    float best = static_cast<float>(circle) * Nf * 3.0f * 65535.0f;
    int bestX = -1;
    int bestY = -1;
    int bestSamples = 0;
    const int Rpi = TruncRadius(Rp);
    const int tx = PixelOf(block->targetX, W);
    const int ty = PixelOf(block->targetY, H);
    const std::uint16_t* image = block->image;

    // Rays that stay inside the image around the target; the others never count.
    std::vector<int> usable;
    usable.reserve(rays.size());
    for (int k = 0; k < N; ++k)
        if (Inside(tx + rays[k].dx0, ty + rays[k].dy0, W, H) &&
            Inside(tx + rays[k].dxLast, ty + rays[k].dyLast, W, H))
            usable.push_back(k);

    const int rowEnd = std::min(tfp.y_end, H);
    for (int row = std::max(0, tfp.y_start); row < rowEnd; ++row)
    {
        if (Rpi > row || row + Rpi >= H) continue;
        for (int col = task; col < W; col += tasks)
        {
            if (Rpi > col || col + Rpi >= W) continue;
            if (block->mask[static_cast<std::size_t>(row) * W + col]) continue;
            float sum = 0.0f;
            int samples = 0;
            bool abandoned = false;
            for (int k : usable)
            {
                const Ray& ray = rays[k];
                if (!Inside(col + ray.dx0, row + ray.dy0, W, H)) continue;
                const std::uint16_t* t =
                    image + 3 * (static_cast<std::ptrdiff_t>(ty + ray.dy0) * W + (tx + ray.dx0));
                const std::uint16_t* c =
                    image + 3 * (static_cast<std::ptrdiff_t>(row + ray.dy0) * W + (col + ray.dx0));
                int raySum = 0;
                for (int j = 0; j < circle; ++j)
                    raySum += PointCost(t + ray.offset[j], c + ray.offset[j]);
                sum += static_cast<float>(raySum);
                samples += circle;
                if (!(sum < best))
                {
                    abandoned = true;
                    break;
                }
            }
            if (abandoned || !(sum < best)) continue;
            best = sum;
            bestX = col;
            bestY = row;
            bestSamples = samples;
        }
    }
    if (bestX < 0) return;
    result.x = static_cast<float>(bestX) / static_cast<float>(W);
    result.y = static_cast<float>(bestY) / static_cast<float>(H);
    // A centre compared on no ray at all matched nothing measurable: no error, not a division by 0.
    result.error = bestSamples > 0 ? best / 65535.0f / 3.0f / static_cast<float>(bestSamples) : 0.0f;
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const std::uint16_t* image,
                            float* sourceX, float* sourceY)
{
    const double start = MP_GetTimerCount();
    float chosenError = -1.0f;
    auto log = [&]
    {
        std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                    MP_GetElapsedMs(start), static_cast<double>(radius[index]),
                    static_cast<double>(chosenError), MP_GetStencilQuality().circle);
        std::fflush(stdout);
    };
    if (!targetX || !targetY || !radius || !sourceX || !sourceY || !image || index < 0 || index >= count)
    {
        if (radius && index >= 0 && index < count) log();
        return MP_ZEROPOINTER;
    }
    auto fail = [&](int code)
    {
        *sourceX = -1.0f;
        *sourceY = -1.0f;
        log();
        return code;
    };
    if (!(targetX[index] >= 0.0f && targetX[index] <= 1.0f && targetY[index] >= 0.0f &&
          targetY[index] <= 1.0f) ||
        width < 1 || height < 1)
        return fail(-3);

    const int tasks = std::clamp(MP_UI_GetThreadCount(), 1, kMaxTasks);
    float sw = static_cast<float>(width);
    float sh = static_cast<float>(height);
    if (scale < 1.0f)
    {
        const float limit = static_cast<float>(width) * static_cast<float>(height) * (0.75f * scale + 0.25f);
        while (sw * sh > limit && sw >= 2.0f && sh >= 2.0f)
        {
            sw = sw * 0.99f;
            sh = sh * 0.99f;
        }
    }
    const int W = std::max(1, static_cast<int>(sw));
    const int H = std::max(1, static_cast<int>(sh));
    const std::size_t pixels = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    std::unique_ptr<std::uint16_t[]> search(new (std::nothrow) std::uint16_t[pixels * 3]);
    std::unique_ptr<std::uint8_t[]> mask(new (std::nothrow) std::uint8_t[pixels]);
    if (!search || !mask) return fail(MP_OUTOFMEMORY);
    if (W == width && H == height)
        std::memcpy(search.get(), image, pixels * 3 * sizeof(std::uint16_t));
    else if (MP_MT_ScaleImage(sw, sh, static_cast<float>(W), static_cast<float>(width),
                              static_cast<float>(height), 0, 0, static_cast<float>(width),
                              static_cast<float>(height), image, search.get()) != 0)
        return fail(MP_OUTOFMEMORY);

    std::memset(mask.get(), 0, pixels);
    const float gap = radius[index] + 1.0f / static_cast<float>(std::min(width, height));
    for (int k = 0; k < count; ++k)
        MP_CreateCircleMask(targetX[k], targetY[k], radius[k] + gap, W, H, mask.get());

    SearchBlock block;
    block.width = W;
    block.height = H;
    block.targetX = targetX[index];
    block.targetY = targetY[index];
    block.radius = radius[index];
    block.image = search.get();
    block.mask = mask.get();
    for (int t = 0; t < tasks; ++t)
    {
        TaskFuncParams tfp;
        tfp.y_start = 0;
        tfp.y_end = height;
        tfp.int_arg1 = t;
        tfp.int_arg2 = tasks;
        tfp.task_data = &block;
        g_results[t] = TaskResult{};
        MP_StartTask(MP_StencilScoreTask, tfp);
    }
    MP_WaitForAllTasks();

    TaskResult chosen = g_results[0];
    for (int t = 1; t < tasks; ++t)
        if (g_results[t].error < chosen.error) chosen = g_results[t];
    if (chosen.x >= 0.0f && chosen.y >= 0.0f) chosenError = chosen.error;
    *sourceX = chosen.x;
    *sourceY = chosen.y;
    log();
    return chosen.x < 0.0f || chosen.y < 0.0f ? -3 : 0;
}

int MP_StencilCopyCircle(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                         int height, std::uint16_t* destination, const std::uint16_t* source)
{
    if (!destination || !source) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return 0;
    float R = radius * static_cast<float>(std::min(width, height));
    const int n = std::min(TruncRadius(R), std::max(width, height));
    if (R <= 0.0f) R = 0.001f;
    const float R2 = R * R;
    const float invR = 1.0f / R;
    const float invR2 = invR * invR;
    const int tx = PixelOf(targetX, width);
    const int ty = PixelOf(targetY, height);
    const int sx = PixelOf(sourceX, width);
    const int sy = PixelOf(sourceY, height);
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
        {
            const long long ax = static_cast<long long>(tx) + j, ay = static_cast<long long>(ty) + i;
            const long long bx = static_cast<long long>(sx) + j, by = static_cast<long long>(sy) + i;
            if (ax < 0 || ay < 0 || ax >= width || ay >= height || bx < 0 || by < 0 || bx >= width ||
                by >= height)
                continue;
            const float d = static_cast<float>(i * i + j * j);
            if (!(d < R2)) continue;
            const float f = d * invR2;
            const int C = static_cast<int>(4096.0f * (1.0f - f * f));
            std::uint16_t* t = destination + 3 * (ay * width + ax);
            const std::uint16_t* s = source + 3 * (by * width + bx);
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<std::uint16_t>((int(s[c]) * C + int(t[c]) * (4096 - C)) >> 12);
        }
    return 0;
}

void MP_ApplyStencils(int count, const float* targetX, const float* targetY, const float* radius,
                      const float* sourceX, const float* sourceY, int width, int height,
                      std::uint16_t* destination, const std::uint16_t* source)
{
    if (!targetX || !targetY || !radius || !sourceX || !sourceY || count <= 0) return;
    auto unit = [](float v) { return v >= 0.0f && v <= 1.0f; };
    for (int k = 0; k < count; ++k)
        if (unit(targetX[k]) && unit(targetY[k]) && unit(sourceX[k]) && unit(sourceY[k]))
            MP_StencilCopyCircle(targetX[k], targetY[k], radius[k], sourceX[k], sourceY[k], width, height,
                                 destination, source);
}

namespace
{
// What the variation view hands its tasks; one view runs at a time (the engine lock).
struct VariationBlock
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
    std::uint16_t* grey = nullptr;
    float exponent = 1.0f;
    int blend = 256;
    float* curve = nullptr;
};

// Splits [0, range) into one task per worker thread and waits for all of them.
void RunSplit(MP_TaskFunc func, VariationBlock& block, int range)
{
    const int tasks = std::clamp(MP_UI_GetThreadCount(), 1, std::max(1, range));
    int start = 0;
    for (int k = 0; k < tasks; ++k)
    {
        const int end = std::min(range, static_cast<int>(static_cast<long long>(k + 1) * range / tasks));
        if (end > start)
        {
            TaskFuncParams tfp;
            tfp.y_start = start;
            tfp.y_end = end;
            tfp.task_data = &block;
            MP_StartTask(func, tfp);
        }
        start = std::max(start, end);
    }
    MP_WaitForAllTasks();
}
} // namespace

void MP_StencilGreyTask(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const VariationBlock*>(tfp.task_data);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint16_t* s = b.source + std::size_t(y) * std::size_t(b.width) * 3;
        std::uint16_t* g = b.grey + std::size_t(y) * std::size_t(b.width);
        for (int x = 0; x < b.width; ++x, s += 3)
            g[x] = static_cast<std::uint16_t>((int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 3);
    }
}

void MP_StencilCurveTask(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const VariationBlock*>(tfp.task_data);
    for (int k = tfp.y_start; k < tfp.y_end; ++k)
        b.curve[k] = 65535.0f * std::pow(static_cast<float>(k) / 65535.0f, b.exponent);
}

void MP_StencilVariationTask(TaskFuncParams tfp)
{
    const auto& b = *static_cast<const VariationBlock*>(tfp.task_data);
    const float norm = 8.0f * 32767.0f * 32767.0f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // Neighbours outside the image are taken from the nearest row or column inside.
        const std::uint16_t* rows[3] = {b.grey + std::size_t(std::max(0, y - 1)) * b.width,
                                        b.grey + std::size_t(y) * b.width,
                                        b.grey + std::size_t(std::min(b.height - 1, y + 1)) * b.width};
        std::uint16_t* d = b.destination + std::size_t(y) * std::size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, d += 3)
        {
            const int cols[3] = {std::max(0, x - 1), x, std::min(b.width - 1, x + 1)};
            const float centre = static_cast<float>(rows[1][x]);
            float v = 0.0f;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                {
                    if (i == 1 && j == 1) continue;
                    const float diff = centre - static_cast<float>(rows[i][cols[j]]);
                    v += diff * diff;
                }
            const float m = std::sqrt(v / norm);
            const int k = std::clamp(static_cast<int>(65535.0f * m), 0, 65535);
            const int t = static_cast<int>(b.curve[k]);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint16_t>((int(d[c]) * (256 - b.blend) + t * b.blend) >> 8);
        }
    }
}

MP_StencilVariationShape MP_GetStencilVariationShape(float intensity)
{
    const float f = std::isfinite(intensity) ? std::clamp(intensity, 0.0f, 1.0f) : 0.5f;
    return {2.0f * (0.8f - 0.5f * f), static_cast<int>(256.0 * (0.96 + 0.04 * static_cast<double>(f)))};
}

int MP_StencilVariationView(float intensity, int width, int height, const std::uint16_t* source,
                            std::uint16_t* destination)
{
    if (!source || !destination) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return 0;
    QMutexLocker lock(&MP_EngineMutex());
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::unique_ptr<std::uint16_t[]> grey(new (std::nothrow) std::uint16_t[pixels]);
    std::unique_ptr<float[]> curve(new (std::nothrow) float[65536]);
    if (!grey || !curve) return MP_OUTOFMEMORY;

    VariationBlock block;
    block.width = width;
    block.height = height;
    block.source = source;
    block.destination = destination;
    block.grey = grey.get();
    block.curve = curve.get();
    const MP_StencilVariationShape shape = MP_GetStencilVariationShape(intensity);
    block.exponent = shape.exponent;
    block.blend = shape.blend;

    RunSplit(MP_StencilGreyTask, block, height);
    MP_MT_BlurUnsignedShortBufferKernelSize(6, 2, width, height, grey.get(), grey.get(), 0, 2);
    RunSplit(MP_StencilCurveTask, block, 65536);
    RunSplit(MP_StencilVariationTask, block, height);
    grey.reset();

    // Stretch the result between its own darkest and brightest pixel.
    Params params{};
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.previewscalingfactor = 1.0f;
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    MP_GetLuminanceRange(static_cast<float>(width), static_cast<float>(height), destination, &params.lummin,
                         &params.lummax);
    params.p[0][0] = 0.0f;
    params.p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, &params);
    return 0;
}
