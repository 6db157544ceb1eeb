/*
 * Draws one curve per repetition as a table of points, prints the points as soft round stamps into
 * a 16-bit mask, then mixes a colour into the picture through that mask. MP_calcPixelOrnament owns
 * the context and the point tables and runs the phases strictly in turn: positions, thinning of
 * the points, stamping, colouring. Tasks reach the context through task_data and only read its
 * fields; the head changes them between phases. Stamping is the phase in which tasks write the
 * same samples, hence the atomics on the mask.
 */
#include "engine/art/ornament.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
constexpr int kLayer = 8;
constexpr int kGeometry = 9;
constexpr int kMaxPoints = 100000;
constexpr int kMaxRepetitions = 40;
constexpr float kPi = 3.1415927f;
constexpr float kDrift = 0.00002f;

// Stamp height by squared distance, scaled so that 65535 is the rim; indexing by the square spares
// Stamp a root per pixel. Entries stay within 0..65535, so narrowing them to a mask sample loses
// nothing.
int g_profile[65536];

struct OrnamentContext
{
    int width = 0;
    int height = 0;
    int points = 0;
    int repetitions = 0;
    // The repetition count before truncation, 1.1 to 40.1, so r / m stays below 1.
    float m = 1.0f;
    float f = 0.0f;
    // Angle per point for the six sines of each repetition; ax and ay are its extents as fractions
    // of width and height.
    float w[kMaxRepetitions][6] = {};
    float ax[kMaxRepetitions] = {};
    float ay[kMaxRepetitions] = {};
    const float* radius = nullptr;
    const float* fade = nullptr;
    // Positions per repetition and point; NaN where the point lies within half a pixel of the last
    // stamp of its repetition and is not stamped.
    float* px = nullptr;
    float* py = nullptr;
    std::uint16_t* mask = nullptr;
    // Colour phase.
    const std::uint16_t* source = nullptr;
    std::uint16_t* dest = nullptr;
    float colour[3] = {};
    int layerMethod = 0;
    float opacity = 1.0f;
};

const OrnamentContext& Ornament(const TaskFuncParams& tfp)
{
    return *static_cast<const OrnamentContext*>(tfp.task_data);
}

inline float Sine(float v)
{
    return static_cast<float>(std::sin(static_cast<double>(v)));
}

// Positions of points [y_start, y_end) of every repetition.
void TaskOrnamentPositions(TaskFuncParams tfp)
{
    const OrnamentContext& c = Ornament(tfp);
    for (int r = 0; r < c.repetitions; ++r)
    {
        const float* w = c.w[r];
        // Each repetition owns c.points consecutive entries, so tasks with separate point ranges
        // never write the same one.
        float* px = c.px + static_cast<std::size_t>(r) * c.points;
        float* py = c.py + static_cast<std::size_t>(r) * c.points;
        for (int k = tfp.y_start; k < tfp.y_end; ++k)
        {
            const float kf = static_cast<float>(k);
            const float sx = static_cast<float>(0.4 * Sine(w[0] * kf) + 0.2 * Sine(w[2] * kf) +
                                                0.1 * Sine(w[4] * kf) + kDrift * kf);
            const float sy =
                static_cast<float>(0.2 * Sine(w[3] * kf) + 0.4 * Sine(w[1] * kf) + 0.1 * Sine(w[5] * kf));
            // Coordinates are measured from sample (0, 0), not from the picture's centre, and may
            // be negative. Fade acts on the height alone.
            px[k] = (c.ax[r] * sx) * static_cast<float>(c.width);
            py[k] = ((c.ay[r] * sy) * c.fade[k]) * static_cast<float>(c.height);
        }
    }
}

// Other tasks raise samples meanwhile: every look at one goes through an atomic too.
inline std::uint16_t Peek(std::uint16_t& sample)
{
    return std::atomic_ref<std::uint16_t>(sample).load(std::memory_order_relaxed);
}

// The largest value wins, also when two tasks meet at a sample.
inline void RaiseTo(std::uint16_t& sample, std::uint16_t value)
{
    std::atomic_ref<std::uint16_t> a(sample);
    std::uint16_t old = a.load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop ends either when value is stored or when another
    // task has put something at least as large there.
    while (old < value && !a.compare_exchange_weak(old, value, std::memory_order_relaxed))
    {
    }
}

void Stamp(const OrnamentContext& c, float x, float y, float rho)
{
    const float rho2 = rho * rho;
    // The first point has radius 0, since sin(0) is 0, and would divide by zero below; the negated
    // test also turns away NaN.
    if (!(rho2 > 0.0f)) return;
    const float scale = 65535.0f / rho2;
    const int W = c.width, H = c.height;
    const int side = std::max(W, H);
    const int b = MP_SliderInt(rho + 0.5f, 0, side);
    // Far positions are held just out of reach. With side 1000 they stop at 2002, and as b is at
    // most 1000 the box starts at 1002, past the last index 999, so nothing is drawn; at -2002 the
    // box ends at -1002.
    const int xi = MP_SliderInt(x, -2 * side - 2, 2 * side + 2);
    const int yi = MP_SliderInt(y, -2 * side - 2, 2 * side + 2);
    // The loops run to the longer side because each (X, Y) is used twice, once as column and row
    // and once swapped. The bounds tests below drop the reading that falls outside a picture that
    // is not square.
    const int yEnd = std::min(yi + b, side - 1), xEnd = std::min(xi + b, side - 1);
    for (int Y = std::max(0, yi - b); Y <= yEnd; ++Y)
    {
        const float dy2 = (static_cast<float>(Y) - y) * (static_cast<float>(Y) - y);
        if (!(dy2 < rho2)) continue;
        for (int X = std::max(0, xi - b); X <= xEnd; ++X)
        {
            const float d2 = dy2 + (static_cast<float>(X) - x) * (static_cast<float>(X) - x);
            if (!(d2 < rho2)) continue;
            const auto value =
                static_cast<std::uint16_t>(g_profile[std::min(MP_SliderInt(d2 * scale, 0, 65535), 65535)]);
            auto at = [&](int col, int row) -> std::uint16_t& { return c.mask[static_cast<std::size_t>(row) * W + col]; };
            // One look stands for four samples: whoever raises a sample raises its mirror images
            // to the same value too, so the four agree once all tasks are done.
            if (X < W && Y < H && Peek(at(X, Y)) < value)
            {
                RaiseTo(at(X, Y), value);
                RaiseTo(at(W - 1 - X, Y), value);
                RaiseTo(at(X, H - 1 - Y), value);
                RaiseTo(at(W - 1 - X, H - 1 - Y), value);
            }
            if (X < H && Y < W && Peek(at(Y, X)) < value)
            {
                RaiseTo(at(Y, X), value);
                RaiseTo(at(W - 1 - Y, X), value);
                RaiseTo(at(Y, H - 1 - X), value);
                RaiseTo(at(W - 1 - Y, H - 1 - X), value);
            }
        }
    }
}
} // namespace

void MP_TaskOrnamentCurve(TaskFuncParams tfp)
{
    const OrnamentContext& c = Ornament(tfp);
    for (int r = 0; r < c.repetitions; ++r)
    {
        const float* px = c.px + static_cast<std::size_t>(r) * c.points;
        const float* py = c.py + static_cast<std::size_t>(r) * c.points;
        // A thinned point is marked in px alone; its py still holds an ordinary number.
        for (int k = tfp.y_start; k < tfp.y_end; ++k)
            if (!std::isnan(px[k])) Stamp(c, px[k], py[k], c.radius[k]);
    }
}

void MP_TaskOrnamentColourFast(TaskFuncParams tfp)
{
    const OrnamentContext& c = Ornament(tfp);
    int colour[3];
    for (int k = 0; k < 3; ++k)
        colour[k] = MP_UnitToSample(c.colour[k]);
    for (int y = 0; y < c.height; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(y) * c.width + x;
            // The weight is 0..16383, so even a full mask leaves 1/16384 of the source: source 0
            // under colour 65535 becomes 65531.
            const std::int64_t w = c.mask[at] >> 2;
            for (int k = 0; k < 3; ++k)
                c.dest[at * 3 + k] =
                    static_cast<std::uint16_t>((c.source[at * 3 + k] * (16384 - w) + colour[k] * w) >> 14);
        }
}

void MP_TaskOrnamentColour(TaskFuncParams tfp)
{
    const OrnamentContext& c = Ornament(tfp);
    const Params* p = tfp.params;
    const bool local = p->geometry_needed != 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            const std::size_t at = static_cast<std::size_t>(y) * c.width + x;
            const MP_RGBf s = MP_LoadSamples(c.source + at * 3);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, kGeometry, p) : 1.0f;
            if (g <= 0.0f)
            {
                // The source must be written even where nothing changes, because the destination
                // may be a different buffer.
                MP_StoreSamples(c.dest + at * 3, s);
                continue;
            }
            const float w = static_cast<float>(c.mask[at]) * (1.0f / 65535.0f);
            const MP_RGBf e{w * c.colour[0] + (1.0f - w) * s.r, w * c.colour[1] + (1.0f - w) * s.g,
                            w * c.colour[2] + (1.0f - w) * s.b};
            MP_StoreSamples(c.dest + at * 3, MP_BlendWithWeight(s, e, g, c.layerMethod, c.opacity));
        }
}

int MP_calcPixelOrnament(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    OrnamentContext c;
    c.width = width;
    c.height = height;
    c.f = p[2][0] * 1.5f;
    // A larger size also asks for more points: with p[0][0] = 1 and p[2][0] = 1, f is 1.5 and v is
    // 75,001.
    const float v = p[0][0] * 50000.0f * c.f + 1.0f;
    // The point tables hold 100,000 points; the repetitions are 1 to 40.
    c.points = MP_SliderInt(v, 1, kMaxPoints);
    const float h = (p[1][0] * 49.0f + 1.0f) * params->previewscalingfactor;
    // A slider at 0 gives 1.1 and one repetition, at 1 it gives 40.1 and forty. The upper bound
    // keeps r inside the fixed arrays of the context.
    c.m = std::clamp(p[3][0] * 39.0f + 1.1f, 1.1f, static_cast<float>(kMaxRepetitions) + 0.1f);
    c.repetitions = MP_SliderInt(c.m, 1, kMaxRepetitions);
    const float K = 2.0f * (2.0f * p[4][0] + 0.05f);
    const float d = p[5][0];
    const int j = MP_SliderInt(p[6][0] * 10000.0f, -1, 1 << 24);

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    c.mask = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 2));
    // These own the memory that the context only points to, so they must outlive every task. At
    // the limits px and py hold 4,000,000 floats each.
    std::vector<float> radius, fade, px, py;
    try
    {
        radius.resize(c.points);
        fade.resize(c.points);
        px.resize(static_cast<std::size_t>(c.points) * c.repetitions);
        py.resize(px.size());
    }
    catch (const std::bad_alloc&)
    {
        return MP_OUTOFMEMORY;
    }
    if (!c.mask) return MP_OUTOFMEMORY;

    // The order of the six draws below decides which frequency gets which number, so an extra draw
    // in between would change the ornament of a given setting. With j = -1 the base seed stands
    // alone.
    MP_SetRandomSeed(static_cast<int>(0x87654321u));
    if (j >= 0) MP_SeedHeadRandom(static_cast<int>(0x87654321u), j + 1);
    MP_PrepareGeometrySets(width, height, kGeometry, params);
    // Stamps only ever raise samples, so whatever the scratch buffer held before has to be
    // cleared.
    std::memset(c.mask, 0, pixels * 2);
    const float spread[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f},
                                {1.5f, 0.5f},   {2.0f, 1.0f},   {2.0f, 1.0f}};
    // Each factor lies between spread[i][1] and the sum of both spread values, times K: 0.25 to 1
    // for the first pair, 1 to 3 for the last.
    float F[6];
    for (int i = 0; i < 6; ++i)
        F[i] = K * (static_cast<float>(MP_Random() & 32767) / 32767.0f * spread[i][0] + spread[i][1]);

    // Taken from v, not from c.points. If v were 200,000, the 100,000 points would end just under
    // u = 0.5, where the line is at its widest, instead of tapering out.
    const float step = 1.0f / v;
    for (int k = 0; k < c.points; ++k)
    {
        const float u = static_cast<float>(k) * step;
        // u stays below 1, so the sine is not negative and the root is defined. The radius grows
        // from 0 to h at u = 0.5 and shrinks again.
        radius[k] = h * static_cast<float>(std::sqrt(Sine(u * kPi)));
        // With d = 1 the height is already halved at u = 0.0625, whose fourth root is 0.5; with d
        // = 0 it is not reduced.
        fade[k] = (1.0f - static_cast<float>(std::pow(u, 0.25f))) * d + (1.0f - d);
    }
    // The height is sqrt(1 - distance / radius). Halfway out the squared ratio is 0.25, so q is
    // 16383 and the entry about 46,340.
    for (int q = 0; q < 65536; ++q)
        g_profile[q] = static_cast<int>(
            static_cast<float>(std::sqrt(1.0f - static_cast<float>(std::sqrt(q * (1.0f / 65535.0f))))) * 65535.0f);
    for (int r = 0; r < c.repetitions; ++r)
    {
        // Later repetitions are larger and wavier: of forty, the first has s = 1 and a = 0.5 f,
        // the last about s = 21.8 and a = 1.47 f.
        const float rm = static_cast<float>(r) / c.m;
        const float s = (0.5f * static_cast<float>(r) + 1.9f) * rm + 1.0f;
        const float a = (rm + 0.5f) * c.f;
        c.ax[r] = 0.5f * a;
        c.ay[r] = 0.25f * a;
        for (int i = 0; i < 6; ++i)
            c.w[r][i] = kPi * kDrift * s * F[i];
    }
    c.radius = radius.data();
    c.fade = fade.data();
    c.px = px.data();
    c.py = py.data();

    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    MP_RunStripes(TaskOrnamentPositions, tfp, 0, c.points);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // Which points are stamped depends on the chain of earlier stamps of the repetition; decided
    // here once, so that every split of the points among tasks stamps the same ones.
    const float skipped = std::numeric_limits<float>::quiet_NaN();
    for (int r = 0; r < c.repetitions; ++r)
    {
        // Starting far away keeps the first point. Distance counts from the last point kept, not
        // the last one seen, so small steps add up: at 0.2 pixels per point, points 0, 3 and 6 are
        // kept.
        float lastX = -100000000.0f, lastY = -100000000.0f;
        float* x = c.px + static_cast<std::size_t>(r) * c.points;
        float* y = c.py + static_cast<std::size_t>(r) * c.points;
        for (int k = 0; k < c.points; ++k)
            if (std::fabs(x[k] - lastX) > 0.5f || std::fabs(y[k] - lastY) > 0.5f)
            {
                lastX = x[k];
                lastY = y[k];
            }
            else
                x[k] = skipped;
    }

    const int T = MP_UI_GetThreadCount();
    const int n = c.points;
    for (int q = 0; q < 4; ++q)
    {
        for (int t = 0; t < T; ++t)
        {
            // Start and end use the same formula, so neighbouring stripes meet without gap or
            // overlap: 1,000 points and two tasks give 0..125 and 125..250 in the first round.
            tfp.y_start = static_cast<int>(q * 0.25 * n + static_cast<double>(n) * t / (4.0 * T));
            tfp.y_end = std::min(n, static_cast<int>(q * 0.25 * n + static_cast<double>(n) * (t + 1) / (4.0 * T)));
            if (tfp.y_end > tfp.y_start) MP_StartTask(MP_TaskOrnamentCurve, tfp);
        }
        // The wait has to precede the return below, since tasks still use the context and tables
        // of this call.
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort()) return MP_ABORTED;
        MP_ReportOperationProgress(static_cast<float>(q + 1) * 0.25f);
    }

    // No abort test follows from here, so the destination is either untouched or completely
    // coloured.
    c.source = source;
    c.dest = destination;
    c.colour[0] = p[7][2];
    c.colour[1] = p[7][3];
    c.colour[2] = p[7][4];
    c.layerMethod = MP_SliderInt(p[kLayer][0], 0, 1 << 16);
    c.opacity = p[kLayer][1] * 0.01f;
    const MP_TaskFunc colour =
        MP_NeedsEffectBlend(c.layerMethod, c.opacity, params) ? MP_TaskOrnamentColour : MP_TaskOrnamentColourFast;
    // Column stripes: the rows of a column never meet another task's, so source and destination may
    // be one buffer.
    const int Q = std::max(1, height / (T * 64));
    int from = 0;
    for (int i = 0; i < Q; ++i)
    {
        for (int t = 0; t < T; ++t)
        {
            const int to = std::min(width, static_cast<int>(static_cast<double>(t + 1) * width / (T * Q) +
                                                            static_cast<double>(i) / Q * width));
            // The start carries over from stripe to stripe and round to round, so rounding neither
            // skips a column nor colours it twice; the last stripe is pinned to the width.
            tfp.x_start = from;
            tfp.x_end = i == Q - 1 && t == T - 1 ? width : to;
            if (tfp.x_end > tfp.x_start) MP_StartTask(colour, tfp);
            from = std::max(from, tfp.x_end);
        }
        MP_WaitForAllTasks();
    }
    return MP_SUCCESS;
}
