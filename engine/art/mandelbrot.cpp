/*
 * Draws the Mandelbrot set by escape time, one picture row after another. The entry function turns
 * the sliders into the values of the context's amount array, and each row task derives its own
 * View from them, so the tasks share only data they read. The fast task writes the computed colour
 * alone, while the generic one loads the source pixel first and blends by the local weight, the
 * layer method and the opacity. Results go straight into the destination, without a scratch image
 * between.
 */
#include "engine/art/mandelbrot.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>

namespace
{
constexpr int kLayerBlock = 5;
constexpr int kGeometryBlock = 6;

// The per-call values in the context's amount: iteration limit, zoom, colour phase, centre and
// the colour.
enum Amount
{
    kIterations,
    kZoom,
    kPhase,
    kCentreX,
    kCentreY,
    kRed,
    kGreen,
    kBlue
};

struct View
{
    // Plane coordinates of column 0 and row 0, and the step from one pixel to the next.
    float x0, dx, y0, dy;
    MP_RGBf colour;
};

// The view spans 3.3 / zoom by 2.6 / zoom whatever the picture's proportions, so the two steps may
// differ. With zoom 1, centre -0.65 and a width of 3300, x0 is -2.3 and dx is 0.001.
View MakeView(const MP_TaskContext& c)
{
    const float* a = c.amount;
    const float zoom = a[kZoom], cx = a[kCentreX], cy = a[kCentreY];
    View v;
    v.x0 = cx - 1.65f / zoom;
    v.dx = (cx + 1.65f / zoom - v.x0) / static_cast<float>(c.width);
    v.y0 = cy - 1.3f / zoom;
    v.dy = (cy + 1.3f / zoom - v.y0) / static_cast<float>(c.height);
    // Dividing by the greatest channel makes it 1 and keeps the hue: (0.2, 0.4, 0.8) becomes
    // (0.25, 0.5, 1). The floor keeps the divisor above zero.
    float m = MP_MaxF(MP_MaxF(a[kRed], a[kGreen]), a[kBlue]);
    if (m <= 0.0f) m = 0.001f;
    v.colour = {a[kRed] / m, a[kGreen] / m, a[kBlue] / m};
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
        if (!(zr2 + zi2 < 4.0f))
        {
            // The step count moves the shade by 1/256 per step, folded at 1 so that it runs up and
            // down without a jump. With phase 0, j = 64 gives t = 0.25 and brightness 0.75; j =
            // 384 gives 1.5, folded to 0.5.
            float t = static_cast<float>(std::fmod(static_cast<float>(phase + j * 0.00390625f), 2.0f));
            if (t > 1.0f) t = 2.0f - t;
            const float a = 1.0f - t;
            return {a * v.colour.r, a * v.colour.g, a * v.colour.b};
        }
        // One step of z = z * z + c. It reuses the squares of the escape test, and zr and zi must
        // keep their old values until both new parts are computed.
        const float nr = zr2 - zi2 + cr;
        const float ni = ci + zi * (zr + zr);
        zr2 = nr * nr;
        zi2 = ni * ni;
        // Points that settle into a cycle are inside; the period of the check grows.
        if (std::fabs(nr - sr) < 1e-8f && std::fabs(ni - si) < 1e-8f) return {0.0f, 0.0f, 0.0f};
        // The reference point is renewed after a span that is one step longer each time, so longer
        // cycles are caught too and inner points need not run to the limit.
        if (++u == period)
        {
            sr = nr;
            si = ni;
            u = 0;
            ++period;
        }
        // The limit is tested before the new point's escape test: with n = 16, a point that first
        // leaves on step 16 is still black.
        if (++j >= n) return {0.0f, 0.0f, 0.0f};
        zr = nr;
        zi = ni;
    }
}

float RowImaginary(const View& v, int y)
{
    float ci = v.y0 + v.dy * static_cast<float>(y);
    // The real axis is hit exactly.
    if (std::fabs(ci) < v.dy * 0.5f) ci = 0.0f;
    return ci;
}

MP_RGBf EffectAt(const MP_TaskContext& c, const View& v, int x, float ci)
{
    return PointColour(v.x0 + v.dx * static_cast<float>(x), ci, v, static_cast<int>(c.amount[kIterations]),
                       c.amount[kPhase]);
}
} // namespace

void MP_TaskMandelbrotFast(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const View v = MakeView(c);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ci = RowImaginary(v, y);
        std::uint16_t* out = c.work + static_cast<std::size_t>(y) * c.width * 3;
        for (int x = 0; x < c.width; ++x)
            MP_StoreSamples(out + 3 * static_cast<std::size_t>(x), EffectAt(c, v, x, ci));
    }
}

void MP_TaskMandelbrot(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const View v = MakeView(c);
    const bool local = tfp.params->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float ci = RowImaginary(v, y);
        const std::size_t row = static_cast<std::size_t>(y) * c.width * 3;
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = row + 3 * static_cast<std::size_t>(x);
            const MP_RGBf c0 = MP_LoadSamples(c.source + i);
            // A weight of zero keeps the source pixel and skips the iteration loop, the costly
            // part.
            const float g =
                local ? MP_GeometryOpacity(x, y, c.width, c.height, kGeometryBlock, tfp.params) : 1.0f;
            MP_StoreSamples(
                c.work + i,
                g > 0.0f ? MP_BlendWithWeight(c0, EffectAt(c, v, x, ci), g, c.layerMethod, c.opacity) : c0);
        }
    }
}

int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.work = destination;
    // The limit is held to its 16..10,000 so that a preset cannot ask for millions per pixel.
    c.amount[kIterations] =
        static_cast<float>(MP_SliderInt(static_cast<float>(params->p[0][0] * 9984.0 + 16.0), 16, 10000));
    // Slider 0 gives zoom 1, 0.5 gives 50.5 and 1 gives 100.
    c.amount[kZoom] = static_cast<float>((params->p[1][0] * 9900.0 + 100.0) / 100.0);
    c.amount[kPhase] = static_cast<float>(params->p[2][0] * 2.0);
    c.amount[kCentreX] = static_cast<float>(params->p[3][0] * 3.3 - 2.3);
    c.amount[kCentreY] = static_cast<float>(params->p[3][1] * 2.6 - 1.3);
    // The small offset turns an all-zero colour into equal channels, which MakeView scales to
    // white.
    c.amount[kRed] = params->p[4][2] + 0.001f;
    c.amount[kGreen] = params->p[4][3] + 0.001f;
    c.amount[kBlue] = params->p[4][4] + 0.001f;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants tasks{MP_TaskMandelbrotFast, MP_TaskMandelbrotFast, MP_TaskMandelbrot,
                               MP_TaskMandelbrot};
    return MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 1) ? MP_SUCCESS
                                                                                      : MP_ABORTED;
}
