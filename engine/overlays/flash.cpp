/*
 * Draws a branching lightning flash and adds it to a picture. A random walk lays overlapping discs
 * into a float light buffer and calls itself for branches. The light is added to the picture
 * sharp, then blurred in place and added again as an aura, after which an optional layer finish
 * runs and the result is copied out. The sharp add must come before the blur, which overwrites the
 * light. The walk uses a global depth counter and the engine's random generator, so the order of
 * draws decides the shape and two walks must not overlap.
 */
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/overlays/nature.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace
{
// Streak calls active at once; only meaningful while the streaks are drawn.
int g_flashDepth = 0;
// Caps how deeply streak calls nest, and with that the stack they use. At the limit a streak goes
// on but starts no branch.
constexpr int kFlashDepthLimit = 300;

// Points at buffers it does not own. base is the source for the first add and the work image
// itself for the second.
struct FlashContext : MP_TaskContext
{
    const float* light = nullptr;
    const std::uint16_t* base = nullptr; // what the light is added to
    float gain = 1.0f;
};

// out = min(1, base / 65535 + gain x light) per channel, into the work image.
void TaskFlashAdd(TaskFuncParams tfp)
{
    const FlashContext& c = static_cast<const FlashContext&>(MP_HeadContext(tfp));
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < end; ++i)
    {
        // Each sample is read before the same index is written, so base and work may be one
        // buffer. Light is unbounded here: base 0.5 plus light 0.7 is held to 1.
        float out = c.base[i] * MP_SAMPLE_UNIT + c.gain * c.light[i];
        if (out > 1.0f) out = 1.0f;
        c.work[i] = MP_UnitToSample(out);
    }
}

// The layer-only finish: the layer method and opacity without local weights.
void TaskFlashFinish(TaskFuncParams tfp)
{
    // Local weights are not needed at this stage because MP_FlashDrawStreak has already used them
    // to shrink the discs.
    const FlashContext& c = static_cast<const FlashContext&>(MP_HeadContext(tfp));
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            MP_StoreSamples(c.work + i,
                            MP_LayerMethodOpacity(MP_LoadSamples(c.source + i), MP_LoadSamples(c.work + i),
                                                  c.layerMethod, c.opacity));
        }
}

bool RunRows(MP_TaskFunc task, TaskFuncParams tfp, int width, int height)
{
    return MP_RunRowRounds({task, task, task, task}, false, tfp, width, height, 0);
}

void LogStep(double started, const char* what)
{
    std::printf("%8.2f ms %s\r\n", MP_GetElapsedMs(started), what);
    std::fflush(stdout);
}

// A pixel coordinate of the walker: trunc(v), held where the conversion is defined.
int PixelOf(float v)
{
    return MP_SliderInt(v, -(1 << 30), 1 << 30);
}

void DrawDisc(float* light, int col, int row, float r, float X, const float colour[3], int width, int height)
{
    const int Y = MP_SliderInt(r, 0, 1 << 20);
    // The box is clipped to the picture; a disc wholly outside leaves the loops empty.
    const int i0 = row - Y > 0 ? row - Y : 0;
    const int i1 = row + Y < height - 1 ? row + Y : height - 1;
    const int j0 = col - Y > 0 ? col - Y : 0;
    const int j1 = col + Y < width - 1 ? col + Y : width - 1;
    const float r2 = r * r;
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
        {
            const float di = static_cast<float>(i - row), dj = static_cast<float>(j - col);
            const float q = (di * di + dj * dj) / r2;
            // Also drops the NaN that a zero radius gives at the centre.
            if (!(q < 1.0f)) continue;
            // The falloff is (1 - q) to the fourth power. With r = 4, a pixel 2 away has q = 0.25
            // and gets about 0.32 of the centre's light.
            float s = 1.0f - q;
            s = s * s;
            s = s * s;
            float* px = light + (static_cast<std::size_t>(i) * width + j) * 3;
            for (int k = 0; k < 3; ++k)
                px[k] += X * colour[k] * s;
        }
}
} // namespace

// Walks one streak from (x, y) with heading (dx, dy), laying a disc at each step. c is the disc
// radius, d the energy that sets brightness and ends the walk, e the energy lost per step, b the
// wobble, f the chance of a branch and g its growth per step. Since c stays fixed, the walk ends
// only when d falls below 0.001, so e must be large enough to change d.
void MP_FlashDrawStreak(float* light, int mainFlag, float b, float c, float d, float e, float f, float g,
                        float x, float y, float dx, float dy, float red, float green, float blue, int width,
                        int height, const Params* params)
{
    // Paired with the decrement at the end; a return added between them would leave the count too
    // high.
    ++g_flashDepth;
    const float M = d, dx0 = dx, dy0 = dy, f0 = f;
    const float colour[3] = {red, green, blue};
    const bool local = params->geometry_needed != 0;
    while (c > 0.0f && d >= 0.001f)
    {
        const int col = PixelOf(x), row = PixelOf(y);
        float v = 1.0f;
        if (local && col >= 0 && col < width && row >= 0 && row < height)
            v = MP_GeometryOpacity(col, row, width, height, 9, params);
        const float r = c * v;
        float X = d;
        // Fades in the main streak over its first 5 per cent of energy. With M = 1, d = 1 gives 0,
        // d = 0.98 gives 0.392 and d = 0.95 gives the full value.
        if (mainFlag && d > 0.95f * M) X = d * (M - d) / (0.05f * M);
        const int Y = MP_SliderInt(r, 0, 1 << 20);
        // A streak that is thin by itself is still drawn, but a thicker one shrunk below one pixel
        // by the local weight is skipped.
        if (Y >= 1 || c < 1.0f) DrawDisc(light, col, row, r, X, colour, width, height);

        x += dx;
        y += dy;
        // The wobble eases from full at d = 1 to half as the energy runs out.
        const float a = 0.5f * d + 0.5f;
        float u = static_cast<float>((MP_Random() & 0x7FFF) - 0x4000) / 16384.0f;
        // Keeps 7/8 of the jolted heading and pulls 1/8 back to the starting one, so the streak
        // wanders without losing its direction. With dx = dx0 = 0.5 and a, b and u all 1, the new
        // dx is 0.875 + 0.0625 = 0.9375.
        dx = 0.875f * (dx + u * 0.5f * a * b) + 0.125f * dx0;
        u = static_cast<float>((MP_Random() & 0x7FFF) - 0x4000) / 16384.0f;
        dy = 0.875f * (dy + u * 0.5f * a * b) + 0.125f * dy0;
        d -= e;
        f += g;
        if (g_flashDepth < kFlashDepthLimit)
        {
            const int t = MP_Random() & 0x7FFF;
            // The chance is per step: f = 0.07 accepts draws below 2293 of 32,768, about 7 per
            // cent.
            if (t < MP_SliderInt(f * 32767.0f, -(1 << 30), 1 << 30))
            {
                // A branch keeps between 0.5 and 0.75 of the radius and energy, so branches of
                // branches die out.
                const float w = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f * 0.25f + 0.5f;
                // The branch starts with this streak's initial chance f0 and a heading halfway
                // back to the initial one. It is drawn to its end before this walk resumes, and
                // uses up random draws on the way.
                MP_FlashDrawStreak(light, 0, b, c * w, d * w, 0.001f, f0, g, x, y, (dx + dx0) / 2.0f,
                                   (dy + dy0) / 2.0f, red, green, blue, width, height, params);
            }
        }
    }
    --g_flashDepth;
}

int MP_calcPixelFlash(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    const std::uint64_t pixels = MP_NaturePixels(width, height);
    auto* light = static_cast<float*>(MP_GetScratchBuffer(pixels * 12));
    // Allocated only when the scratch buffer was granted, and released on every return path.
    std::unique_ptr<std::uint16_t[]> temporary(light ? new (std::nothrow) std::uint16_t[pixels * 3]
                                                     : nullptr);
    if (!light || !temporary)
    {
        MP_ReportOperationProgress(1.0f);
        return MP_OUTOFMEMORY;
    }

    const float psf = p.previewscalingfactor;
    // Thickness, energy and branching set the cost of every step, the walk's length and how many
    // branches grow: a preset far outside their range would draw for hours, so they are held to it.
    const float c = psf * (15.0f * MP_UnitSlider(p.p[0][0]) + 1.0f);
    const float d0 = MP_UnitSlider(p.p[1][0]);
    const float g = std::pow(MP_UnitSlider(p.p[2][0]), 1.5f) * 0.00007f;
    const float aura = p.p[3][0];
    // A shorter side of 1000 with aura 0.5 and a scaling factor of 1 gives 1000 x 0.45 x 0.5 =
    // 225.
    const int P = MP_SliderInt(
        MP_MinF(static_cast<float>(width), static_cast<float>(height)) * 0.45f * aura * psf, 0, 1 << 24);
    const float b = 2.0f * p.p[4][0];
    const int variants = MP_SliderInt(p.p[5][0] * 1000.0f, 0, 1 << 20);
    // Points a picture or more outside it would make the energy step vanish against the energy.
    const auto corrected = [](float v) { return MP_ClampF(v * 1.04f - 0.02f, -1.0f, 2.0f); };
    // The correction maps 0 to -0.02 and 1 to 1.02, so a flash can start or end just outside the
    // picture.
    const float x0 = corrected(p.p[6][0]), y0 = corrected(p.p[6][1]);
    const float x1 = corrected(p.p[6][2]), y1 = corrected(p.p[6][3]);

    FlashContext ctx;
    MP_BeginHead(ctx, width, height, source, params, 8, 9);
    TaskFuncParams tfp = MP_PrepareHeadTasks(ctx, params);

    double started = MP_GetTimerCount();
    // DrawDisc only adds, so the buffer must start at zero.
    std::memset(light, 0, pixels * 12);
    LogStep(started, "Clear Buffer");
    started = MP_GetTimerCount();

    MP_SeedHeadRandom(0x12345678, variants);
    const float sx = x0 * static_cast<float>(width), sy = y0 * static_cast<float>(height);
    const float ex = x1 * static_cast<float>(width), ey = y1 * static_cast<float>(height);
    const float length = std::sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
    // Points less than a pixel apart give no direction: the flash would start and end in its dark
    // first disc anyway.
    if (length >= 1.0f)
    {
        // Makes each starting step about 0.71 pixel long. For a span of (300, 400) the length is
        // 500 and the step (0.42, 0.57); the energy loss is then 0.001, so full energy lasts about
        // 1000 steps.
        const float scale = 1.0f / (length * std::sqrt(2.0f));
        g_flashDepth = 0;
        MP_FlashDrawStreak(light, 1, b, c, d0, 0.5f / length, 0.0f, g, sx, sy, (ex - sx) * scale,
                           (ey - sy) * scale, p.p[7][2], p.p[7][3], p.p[7][4], width, height, params);
    }
    LogStep(started, "Calc Streaks");
    MP_ReportOperationProgress(0.1f);

    std::uint16_t* temp = temporary.get();
    ctx.light = light;
    ctx.work = temp;
    ctx.base = source;
    ctx.gain = 1.0f;
    started = MP_GetTimerCount();
    if (!RunRows(TaskFlashAdd, tfp, width, height)) return MP_ABORTED;
    LogStep(started, "Add Streaks to Image");
    MP_ReportOperationProgress(0.2f);

    started = MP_GetTimerCount();
    // A P below 5 skips the blur, and the light is then added a second time unsoftened.
    if (P / 5 > 0 && MP_MT_BoxBlurFloat(P, 5, width, height, light, light, 12, 12) != MP_SUCCESS)
    {
        MP_ReportOperationProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    LogStep(started, "gauss-soften Aura");

    started = MP_GetTimerCount();
    // The aura goes on top of the picture that already has the sharp streaks, in place.
    ctx.base = temp;
    ctx.gain = 16.0f * aura;
    if (!RunRows(TaskFlashAdd, tfp, width, height)) return MP_ABORTED;
    LogStep(started, "Add Aura to Image");
    MP_ReportOperationProgress(0.9f);

    // ctx.source is still the untouched picture, which the finish needs as the lower layer.
    if (MP_HeadIsGeneric(ctx, params) && !RunRows(TaskFlashFinish, tfp, width, height)) return MP_ABORTED;
    const int result = MP_CopyBackResult(true, temp, destination, width, height);
    MP_ReportOperationProgress(1.0f);
    return result;
}
