/*
 * Draws glowing streaks, flames, smoke and flowing smears by letting particles walk through a
 * vector field derived from luminance differences. A head builds the field, lets parallel tasks
 * walk it in rounds, and then blends the outcome with the caller's source into the destination.
 * The walks either add weighted light to shared integer cells, which are turned into floats
 * afterwards, or average the picture along their path. All phases talk through one MP_GlowContext
 * whose pointers and sizes are set anew between them, so a task is only right with the fields its
 * head assigned just before. The shared scratch block also changes its content from phase to
 * phase, which makes the order of the steps binding. Fire, smoke and the fluid variant walk
 * transposed data, where pixel (x, y) lies at x * height + y.
 */
#include "engine/smooth/glow.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/boxblur.h"
#include "engine/smooth/bilateral.h"
#include "engine/smooth/localcontrast.h"
#include "engine/tonemap/blend.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr float K = 0.000015259022f; // 1 / 65535
// Fixed-point walks hold positions and velocities as trunc(v * 32767); a pixel is the value >> 15.
constexpr int FIXED = 32767;
// Pictures with both sides below this walk in integers. Larger ones take the float branches, which
// scale the field themselves.
constexpr int FIXED_LIMIT = 32767;
// Deposits are summed as integers of this scale: atomic, order-free and exact.
constexpr double DEPOSIT_SCALE = 4294967296.0;

// Both comparisons are false for NaN, which therefore becomes 0.
float Clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The neutral input 0.5 becomes trunc(32767.5) = 32767. That is why the walkers subtract 32767
// from a channel to get a signed offset.
std::uint16_t Field(float t)
{
    return static_cast<std::uint16_t>(65535.0f * Clamp01(t));
}

// trunc(v) for values that may lie far outside int: held to the int64 range a walk can use.
std::int64_t Trunc64(double v)
{
    // The negated comparison also catches NaN, which becomes 0. Converting a NaN or an
    // out-of-range double to an integer directly would be undefined behaviour.
    if (!(v > -1e15)) return v != v ? 0 : -1000000000000000LL;
    return v < 1e15 ? static_cast<std::int64_t>(v) : 1000000000000000LL;
}

std::int64_t Fixed(float value)
{
    return Trunc64(static_cast<double>(value) * DEPOSIT_SCALE);
}

// The deposits of one walk: consecutive steps on one cell are summed here (as the same integers)
// and added to the shared cells once, when the walk moves on or ends.
template <int N> struct Deposits
{
    std::int64_t* base;
    // Null means nothing is pending, so a walk that never deposited flushes nothing.
    std::int64_t* cell = nullptr;
    std::int64_t sum[N] = {};
    explicit Deposits(std::int64_t* b) : base(b) {}
    // Delivers the last pending cell however the walk ends, be it by `break`, `continue` or
    // running out of steps.
    ~Deposits() { Flush(); }
    void Flush()
    {
        if (!cell) return;
        // Relaxed ordering is enough: additions commute, and the cells are read only after the
        // walk tasks have been waited for.
        for (int k = 0; k < N; ++k)
            std::atomic_ref<std::int64_t>(cell[k]).fetch_add(sum[k], std::memory_order_relaxed);
        cell = nullptr;
    }
    void Add(std::size_t index, const float (&v)[N])
    {
        // The N channels of a cell lie side by side, so index 10 with N = 3 starts at integer 30.
        std::int64_t* at = base + N * index;
        if (at != cell)
        {
            // The old cell must be written out before `cell` and the sums are taken over for the
            // new one. A slow walk that stays on one pixel for many steps thus costs a single
            // round of atomic additions.
            Flush();
            cell = at;
            for (int k = 0; k < N; ++k)
                sum[k] = 0;
        }
        for (int k = 0; k < N; ++k)
            sum[k] += Fixed(v[k]);
    }
};

// Steps from w0 by the decay until the weight falls below 0.0001, at most `cap`.
int MaxLength(float w0, float d, int cap)
{
    // A start of 0.0003 with decay 0.5 gives 2 steps: 0.0003 and 0.00015 pass, 0.000075 does not.
    // The cap ends the loop when the decay is 1 or more and the weight never falls.
    int m = 0;
    float w = w0;
    while (w >= 0.0001f && m < cap)
    {
        w *= d;
        ++m;
    }
    return m;
}

// Owns a malloc block and reports failure through null `data` instead of throwing. The content
// starts uninitialised, so users that sum into it clear it first.
struct Buffer
{
    void* data = nullptr;
    // At least one byte is requested, so a null pointer always means that memory ran out and never
    // that the size was 0.
    explicit Buffer(std::size_t bytes) : data(std::malloc(bytes ? bytes : 1)) {}
    ~Buffer() { std::free(data); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    void Release()
    {
        std::free(data);
        // Cleared so that the destructor frees null, which does nothing, after an early release.
        data = nullptr;
    }
    template <class T> T* As() const { return static_cast<T*>(data); }
};

std::size_t Pixels(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// The fixed-point deposits turned into floats in the same block (each float lands on bytes whose
// integer was read already), then scaled so that the largest value equals q.
float* NormaliseDeposits(std::int64_t* deposits, std::size_t count, float q)
{
    // Float i covers bytes 4i to 4i + 3 and integer i starts at byte 8i, so going upwards never
    // overwrites an integer still to be read. Going downwards would. Afterwards the block no
    // longer holds valid deposits.
    float* out = reinterpret_cast<float*>(deposits);
    float largest = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        std::int64_t v;
        std::memcpy(&v, deposits + i, sizeof v);
        const float f = static_cast<float>(static_cast<double>(v) / DEPOSIT_SCALE);
        std::memcpy(out + i, &f, sizeof f);
        largest = f > largest ? f : largest;
    }
    // With q = 0 the values keep their absolute size, which smoke relies on. An untouched field
    // has largest 0 and is left at zero instead of being divided by it. Otherwise a largest value
    // of 8 with q = 2 scales everything by 0.25.
    if (q > 0.0f && largest > 0.0f)
    {
        const float s = q / largest;
        for (std::size_t i = 0; i < count; ++i)
            out[i] *= s;
    }
    return out;
}

// The progress split around a pre-pass: the pre-pass reports over the first tenth, the rest of
// the head over the remaining nine tenths.
struct PrePassProgress
{
    // The three globals are captured when the object is made, so it must exist before Before()
    // changes them. A start of 0 and a span of 100 give the pre-pass 0 to 10 and the rest 10 to
    // 100.
    float start = g_OperationProgressStart;
    float span = g_OperationProgressSpan;
    int step = g_OperationProgressStep;
    void Before() const { g_OperationProgressSpan = span * 0.1f; }
    void After() const
    {
        // The pre-pass may have moved the step counter, so it is put back before the remaining
        // span is opened.
        g_OperationProgressStep = step;
        g_OperationProgressStart = start + span * 0.1f;
        g_OperationProgressSpan = span * 0.9f;
    }
};

void FlatPrePassBlocks(Params* copy)
{
    // Six (position, value) pairs with the value 1 throughout. They go into the private copy of
    // the record, so the caller's own blocks keep their content.
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(copy->p[2], flat, sizeof flat);
    MP_PlainBlocks(copy, 3, 4);
}

int FieldRadius(const Params* p)
{
    const int r = MP_KernelRadius(p->unit_kernel_multiplier * p->previewscalingfactor * 25.0f);
    // At least 1, so the gradient window holds neighbours and not just the centre, whose distance
    // weight is 0.
    return r < 1 ? 1 : r;
}

int BlurRadius(const Params* p, float slider)
{
    return MP_KernelRadius(std::sqrt(p->previewscalingfactor) * slider * 25.0f);
}

void TargetColour(const Params* p, float out[3], bool normalise)
{
    const float r = p->p[7][2], g = p->p[7][3], b = p->p[7][4];
    float s = 1.0f;
    if (normalise)
    {
        const float n2 = r * r + g * g + b * b;
        // The floor on the squared length keeps black from dividing by zero: its factor is finite
        // and black stays black. White (1, 1, 1) becomes about 0.577 per channel.
        s = 1.0f / std::sqrt(n2 > 0.001f ? n2 : 0.001f);
    }
    out[0] = r * s;
    out[1] = g * s;
    out[2] = b * s;
}

const MP_GlowContext& Ctx(const TaskFuncParams& tfp)
{
    return *static_cast<const MP_GlowContext*>(tfp.task_data);
}

// The tasks get the address of the context, not a copy. It has to outlive them, and changes made
// to it afterwards show in the next pass started with the same parameters.
TaskFuncParams Tasks(MP_GlowContext& c, Params* params)
{
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    return tfp;
}

// Walk rounds: max(1, trunc(rows / (div T))) rounds over the rows; every task of a round gets all
// its rows and the columns first, first + step ... (first = mult i, step = mult T), waited for and
// reported as end / rows. False on abort.
bool RunWalkRounds(MP_TaskFunc task, TaskFuncParams tfp, int rows, int div, int mult)
{
    const int threads = MP_UI_GetThreadCount();
    const int rounds = MP_RowRoundCount(rows, div);
    int start = 0;
    for (int r = 0; r < rounds; ++r)
    {
        const double e = static_cast<double>(r + 1) / rounds * rows;
        // The last round ends exactly at `rows` whatever the rounding did before. 100 rows in 3
        // rounds end at 33, 66 and 100.
        const int end = r == rounds - 1 ? rows : (e < rows ? static_cast<int>(e) : rows);
        if (end > start)
        {
            tfp.y_start = start;
            tfp.y_end = end;
            for (int i = 0; i < threads; ++i)
            {
                // With 4 threads and mult = 2 the tasks start at columns 0, 2, 4 and 6 and all
                // step by 8. No two of them start a particle on the same pixel, though their walks
                // may cross on shared cells.
                tfp.int_arg1 = mult * i;
                tfp.int_arg2 = mult * threads;
                MP_StartTask(task, tfp);
            }
            // The wait comes before the range moves on, so the progress reported covers finished
            // rows and an abort never leaves a task running on buffers the head is about to free.
            MP_WaitForAllTasks();
            if (MP_UI_GetAbort()) return false;
            MP_ReportOperationProgress(static_cast<float>(end) / static_cast<float>(rows));
            start = end;
        }
    }
    return !MP_UI_GetAbort();
}

bool Pass(MP_TaskFunc task, TaskFuncParams tfp, int rows)
{
    return MP_RunSinglePass(task, tfp, rows);
}

// The luminance plane of `image`, the distance weights and the field task in the rounds of the
// row phase, then five blur passes of radius rb over the gradient channels. False on abort.
bool BuildField(MP_GlowContext& c, Params* params, const std::uint16_t* image, float* plane,
                std::uint16_t* field, int rb)
{
    MP_RunLuminance(MP_TaskLuminanceFloat, c.imageWidth, c.imageHeight, image, plane, params);
    if (MP_UI_GetAbort()) return false;
    // Needs c.radius, which the head must have set beforehand, and has to precede the field task,
    // which reads the tables.
    MP_FillDistanceWeightTables(c.radius);
    c.width = c.imageWidth;
    c.height = c.imageHeight;
    c.source = image;
    c.luminance = plane;
    c.output = field;
    const MP_RowVariants rows{MP_TaskGlowGradientField, MP_TaskGlowGradientField, MP_TaskGlowGradientField,
                              MP_TaskGlowGradientField};
    if (!MP_RunRowRounds(rows, false, Tasks(c, params), c.width, c.height, 0)) return false;
    // The total size 5 * rb spread over 5 passes leaves rb for one pass. The blur works in place
    // and skips the middle channel, so streak lengths still follow the sharp luminance
    // differences.
    if (rb > 0) MP_MT_BoxBlurRedBlue(5 * rb, 5, c.width, c.height, field, field, 6, 6);
    return !MP_UI_GetAbort();
}

// Transposes an RGB48 image of the context's image size into `out`.
void Transpose(MP_GlowContext& c, Params* params, const std::uint16_t* in, std::uint16_t* out)
{
    // A copy of the context is redirected, so the sizes, source and output the head has set stay
    // as they are.
    MP_GlowContext t = c;
    t.width = c.imageWidth;
    t.height = c.imageHeight;
    t.source = in;
    t.output = out;
    Pass(MP_TaskTransposeRGB48, Tasks(t, params), t.height);
}

// The field transposed through a temporary copy; false (field as it was) without memory for it.
bool TransposeField(MP_GlowContext& c, Params* params, std::uint16_t* field)
{
    const std::size_t bytes = Pixels(c.imageWidth, c.imageHeight) * 6;
    Buffer copy(bytes);
    if (!copy.data) return false;
    std::memcpy(copy.data, field, bytes);
    Transpose(c, params, copy.As<std::uint16_t>(), field);
    return true;
}

// The pre-pass of Fire and Smoke: local contrast on a record copy into `base`.
int LocalContrastBase(int width, int height, const std::uint16_t* source, std::uint16_t* base, int a, int b,
                      Params* params)
{
    // The pre-pass works on its own record, so the size, strength and curve blocks overwritten
    // here never reach the caller's parameters.
    auto copy = std::make_unique<Params>(*params);
    copy->p[0][0] = 0.2f;
    copy->p[1][0] = 0.0f;
    FlatPrePassBlocks(copy.get());
    // The factor 0.2 repeats the slider written into p[0][0] above; the kernel and the slider have
    // to be changed together.
    MP_CalcDiscKernel(
        MP_KernelRadius(0.2f * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier),
        copy.get());
    const PrePassProgress progress;
    progress.Before();
    const int r = MP_calcPixelLocalContrast(width, height, source, base, a, b, copy.get());
    // Restored before the result is looked at, so the progress split is undone for a failed
    // pre-pass as well.
    progress.After();
    return r;
}

void ReadLayer(MP_GlowContext& c, const Params* p, int layer, int geometry)
{
    c.layerMethod = MP_SliderInt(p->p[layer][0], 0, 1 << 16);
    // The slider is a percentage: 80 becomes 0.8.
    c.opacity = p->p[layer][1] * 0.01f;
    c.geometryBlock = geometry;
}

MP_RGBf Pixel(const std::uint16_t* image, std::size_t i)
{
    return MP_LoadSamples(image + 3 * i);
}

MP_RGBf Floats(const float* a, std::size_t i)
{
    return {a[3 * i], a[3 * i + 1], a[3 * i + 2]};
}

void Store(std::uint16_t* out, std::size_t i, MP_RGBf v)
{
    MP_StoreSamples(out + 3 * i, v);
}
} // namespace

void MP_FillDistanceWeightTables(int r)
{
    // Positions run from 500 - r to 500 + r, and the clamp bounds that span. The tables are global
    // and hold one radius at a time, so two runs with different radii must not overlap.
    r = r < 1 ? 1 : (r > MP_GLOW_MAX_RADIUS ? MP_GLOW_MAX_RADIUS : r);
    for (int d = -r; d <= r; ++d)
    {
        // The weight falls with distance and carries the side as its sign. For r = 4, d = 1 gives
        // 2, d = -1 gives -2 and d = 3 gives 1; the centre counts nothing.
        const float w = d == 0 ? 0.0f : (d > 0 ? 1.0f : -1.0f) * static_cast<float>(r) / (std::abs(d) + 1.0f);
        MP_DistanceWeightTable[d + 500] = w;
        MP_AbsDistanceWeightTable[d + 500] = std::fabs(w);
    }
}

void MP_TaskGlowGradientField(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    const Params* p = tfp.params;
    const int W = c.width, H = c.height, R = c.radius;
    const float* dw = MP_DistanceWeightTable + 500;
    const float* adw = MP_AbsDistanceWeightTable + 500;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // The window is clipped to the picture: at y = 2 with R = 5 it begins 2 rows up instead of
        // 5. Row and column 0 of the window always remain, so n is at least 1.
        const int k1 = -R > -y ? -R : -y;
        const int k2 = R < H - 1 - y ? R : H - 1 - y;
        for (int x = 0; x < W; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            const std::uint16_t* s = c.source + 3 * i;
            const float v = p->lumr * (s[0] * K) + p->lumg * (s[1] * K) + p->lumb * (s[2] * K);
            float sh = 0.0f, ah = 0.0f, sv = 0.0f, av = 0.0f, all = 0.0f;
            int n = 0;
            for (int k = k1; k <= k2; ++k)
            {
                int h = p->lx[MP_MAX_KERNEL_HEIGHT + k];
                // The half width of the disc in this row comes from the kernel in the record. The
                // clamp keeps j within the distance tables.
                h = h < 0 ? 0 : (h > MP_GLOW_MAX_RADIUS ? MP_GLOW_MAX_RADIUS : h);
                const int j1 = -h > -x ? -h : -x;
                const int j2 = h < W - 1 - x ? h : W - 1 - x;
                const float* row = c.luminance + static_cast<std::size_t>(y + k) * W + x;
                float dk = 0.0f;
                for (int j = j1; j <= j2; ++j)
                {
                    // Centre minus neighbour: a darker neighbour on the right gives a positive
                    // horizontal sum, so the vector points from light towards dark.
                    const float d = v - row[j];
                    sh += d * dw[j];
                    ah += adw[j];
                    dk += d;
                }
                const int nk = j2 - j1 + 1;
                // All pixels of a window row share one vertical distance, so the row sum is
                // weighted once here instead of per pixel.
                sv += dk * dw[k];
                av += static_cast<float>(nk) * adw[k];
                all += dk;
                n += nk;
            }
            // A window of a single column has no horizontal weight at all, and the test avoids
            // dividing by zero.
            const float gh = ah > 0.0f ? sh * 10.0f / ah : sh;
            const float gv = av > 0.0f ? sv * 10.0f / av : sv;
            const float m = 1.0f / static_cast<float>(n);
            std::uint16_t* out = c.output + 3 * i;
            out[0] = Field(gh + 0.5f);
            // The mean difference relative to the pixel's own luminance, with 0.001 guarding
            // black. A pixel of 0.5 in surroundings averaging 0.25 gives 0.25 / 0.501 x 0.5 + 0.5,
            // about 0.75. The walks take their length from how far this lies from 0.5.
            out[1] = Field(m * (all / (v + 0.001f)) * 0.5f + 0.5f);
            out[2] = Field(gv + 0.5f);
        }
    }
}

// ---- Kirlian -------------------------------------------------------------------------------

void MP_TaskKirlianStreaks(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    const int W = c.width, H = c.height;
    // A weight that starts below the threshold gives M = 0 and with it no streaks at all.
    // Otherwise M bounds the length to the steps that still add visible light.
    const int M = c.startWeight < 0.0001f ? 0 : MaxLength(c.startWeight, c.decay, 5000);
    const float Z = 0.5f * std::sqrt(std::sqrt(static_cast<float>(W) * static_cast<float>(H)));
    const bool fixed = W < FIXED_LIMIT && H < FIXED_LIMIT;
    const bool curl = std::fabs(c.curl) >= 0.001f, noise = c.noise >= 0.001f;
    // Scaled in advance so that the product with a noise sample, shifted right by 14, is a
    // velocity in walk units. For c.noise = 0.02 this is 163, and a sample of 32767 adds 5341021
    // >> 14 = 325, about a hundredth of a pixel per step.
    const std::int64_t noiseQ = Trunc64(c.noise / 65535.0f * 16383.0f * 32767.0f);
    const std::int64_t curlQ = Trunc64(c.curl / 65535.0f * 16383.0f * 32767.0f);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < W; x += tfp.int_arg2)
        {
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            const std::uint16_t* f = c.field + 3 * i;
            // The 0.005 is a dead zone: a flat area, whose channel lies at 32767, comes out
            // negative and starts no streak. Z ties the length to the fourth root of the picture
            // area, 15.8 for 1000 x 1000.
            float l = (std::fabs(f[1] * K - 0.5f) * 2.0f - 0.005f) * Z * 5000.0f;
            if (!(l >= 1.0f)) continue;
            l = l < static_cast<float>(M) ? l : static_cast<float>(M);
            const int n = static_cast<int>(l);
            // With M = 0 the length is now 0, and this test stops it before 1 / l is taken.
            if (n <= 0) continue;
            MP_RGBf col = Pixel(c.source, i);
            const float inv = 1.0f / l;
            // The change per step that carries the pixel's colour to the target colour over l
            // steps.
            const MP_RGBf dc{(c.target[0] - col.r) * inv, (c.target[1] - col.g) * inv,
                             (c.target[2] - col.b) * inv};
            const float vx = (f[0] * K - 0.5f) * c.direction, vy = (f[2] * K - 0.5f) * c.direction;
            float w = c.startWeight;
            Deposits<3> out(c.deposits);
            // Each call also moves the weight and colour one step on, so it must be called exactly
            // once per step.
            const auto deposit = [&](std::size_t cell)
            {
                out.Add(cell, {w * col.r, w * col.g, w * col.b});
                w *= c.decay;
                col = {col.r + dc.r, col.g + dc.g, col.b + dc.b};
            };
            if (fixed)
            {
                std::int64_t px = static_cast<std::int64_t>(x) * FIXED,
                             py = static_cast<std::int64_t>(y) * FIXED;
                std::int64_t qx = Trunc64(vx * 32767.0f), qy = Trunc64(vy * 32767.0f);
                const auto inside = [&](std::int64_t ax, std::int64_t ay)
                { return ax >= 0 && ay >= 0 && (ax >> 15) < W && (ay >> 15) < H; };
                // Without curl or noise the path is a straight line, so if its first and last
                // points are inside the rectangle, all points between them are too.
                if (!curl && !noise && inside(px + (n - 1) * qx, py + (n - 1) * qy))
                {
                    // A straight streak inside the picture: no bounds checks on its way.
                    for (int s = 0; s < n; ++s, px += qx, py += qy)
                        deposit(static_cast<std::size_t>(py >> 15) * W + static_cast<std::size_t>(px >> 15));
                    continue;
                }
                for (int s = 0; s < n; ++s)
                {
                    if (!inside(px, py)) break;
                    const std::size_t cell =
                        static_cast<std::size_t>(py >> 15) * W + static_cast<std::size_t>(px >> 15);
                    if (noise)
                    {
                        // The noise at the current cell bends the velocity before the position
                        // moves, so it takes effect from the next cell on.
                        qx += static_cast<std::int32_t>(noiseQ * c.noiseField[2 * cell]) >> 14;
                        qy += static_cast<std::int32_t>(noiseQ * c.noiseField[2 * cell + 1]) >> 14;
                    }
                    if (curl)
                    {
                        qx += static_cast<std::int32_t>(curlQ * (c.field[3 * cell] - 32767)) >> 14;
                        qy += static_cast<std::int32_t>(curlQ * (c.field[3 * cell + 2] - 32767)) >> 14;
                    }
                    deposit(cell);
                    px += qx;
                    py += qy;
                }
                continue;
            }
            // The same walk in pixel units for large pictures. It leaves out the shortcut for
            // straight streaks and checks the bounds at every step.
            float fx = static_cast<float>(x), fy = static_cast<float>(y), ux = vx, uy = vy;
            for (int s = 0; s < n; ++s)
            {
                if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(W) && fy < static_cast<float>(H)))
                    break;
                const std::size_t cell = static_cast<std::size_t>(fy) * W + static_cast<std::size_t>(fx);
                if (noise)
                {
                    ux += c.noiseField[2 * cell] * (c.noise / 65535.0f);
                    uy += c.noiseField[2 * cell + 1] * (c.noise / 65535.0f);
                }
                if (curl)
                {
                    ux += (c.field[3 * cell] - 32767) * (c.curl / 65535.0f);
                    uy += (c.field[3 * cell + 2] - 32767) * (c.curl / 65535.0f);
                }
                deposit(cell);
                fx += ux;
                fy += uy;
            }
        }
}

namespace
{
MP_RGBf KirlianEffect(const MP_GlowContext& c, std::size_t i)
{
    const MP_RGBf a = Floats(c.accumulation, i), s = Pixel(c.second, i);
    const auto one = [&](float av, float sv)
    {
        // The smoothed picture is added to the light and the sum capped at 1.
        const float v = av + c.strength * sv;
        return v < 1.0f ? v : 1.0f;
    };
    return {one(a.r, s.r), one(a.g, s.g), one(a.b, s.b)};
}

// The generic finish: the effect colour of pixel (x, y) blended with the source pixel by the layer
// method, opacity and local adjustments of the context's geometry block.
template <class E> void GenericFinish(TaskFuncParams tfp, E&& effect)
{
    const MP_GlowContext& c = Ctx(tfp);
    const Params* p = tfp.params;
    // Without local adjustments the weight is 1 everywhere and the geometry call is saved.
    const bool local = p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            const MP_RGBf c0 = Pixel(c.source, i);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
            // Outside the local adjustments the source pixel is copied and the effect is not
            // computed at all.
            if (g <= 0.0f)
            {
                Store(c.output, i, c0);
                continue;
            }
            Store(c.output, i, MP_BlendWithWeight(c0, effect(c, x, y, i, c0), g, c.layerMethod, c.opacity));
        }
}

// Finish without local adjustments: the effect blended by layer method and opacity.
template <class E> void LayerFinish(TaskFuncParams tfp, E&& effect)
{
    // Meant for effects whose walks have already shortened their paths by the local adjustments,
    // as fire, smoke and soft Kirlian do.
    const MP_GlowContext& c = Ctx(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            const MP_RGBf c0 = Pixel(c.source, i);
            Store(c.output, i, MP_LayerMethodOpacity(c0, effect(c, x, y, i, c0), c.layerMethod, c.opacity));
        }
}
} // namespace

void MP_TaskKirlianFinishFast(TaskFuncParams tfp)
{
    // Overwrites the pixel with the effect and never looks at the source, which is right only for
    // layer method 0 at full opacity without local adjustments. The head tests exactly that.
    const MP_GlowContext& c = Ctx(tfp);
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * c.width; i < last; ++i)
        Store(c.output, i, KirlianEffect(c, i));
}

void MP_TaskKirlianFinish(TaskFuncParams tfp)
{
    GenericFinish(tfp, [](const MP_GlowContext& c, int, int, std::size_t i, MP_RGBf)
                  { return KirlianEffect(c, i); });
}

int MP_calcPixelKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                        int b, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const float psf = params->previewscalingfactor, sq = std::sqrt(psf);
    const std::size_t pixels = Pixels(width, height);
    // The smoothed copy serves three times: as the picture the field is built from, as the colour
    // source of the streaks, and as the part added back in the finish. It therefore lives until
    // the head returns.
    Buffer smoothed(pixels * 6);
    if (!smoothed.data) return MP_OUTOFMEMORY;
    {
        auto copy = std::make_unique<Params>(*params);
        copy->p[0][0] = 0.1f;
        copy->p[1][0] = params->p[0][0];
        FlatPrePassBlocks(copy.get());
        MP_CalcDiscKernel(MP_KernelRadius(0.1f * 500.0f * psf * params->unit_kernel_multiplier), copy.get());
        const PrePassProgress progress;
        progress.Before();
        const int r =
            MP_calcPixelImageSmooth(width, height, source, smoothed.As<std::uint16_t>(), a, b, copy.get());
        progress.After();
        if (r != MP_SUCCESS) return r;
    }
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
    // 24 bytes per pixel are three 64-bit sums, one per colour channel.
    Buffer field(pixels * 6), deposits(pixels * 24);
    if (!plane || !field.data || !deposits.data) return MP_OUTOFMEMORY;
    MP_PrepareGeometrySets(width, height, 9, params);

    MP_GlowContext c;
    c.imageWidth = width;
    c.imageHeight = height;
    c.radius = FieldRadius(params);
    if (!BuildField(c, params, smoothed.As<std::uint16_t>(), plane, field.As<std::uint16_t>(),
                    BlurRadius(params, params->p[0][0])))
        return MP_ABORTED;

    // The noise field takes the luminance plane's place: the same for every run.
    auto* noise = static_cast<std::int16_t*>(MP_GetScratchBuffer(pixels * 4));
    if (!noise) return MP_OUTOFMEMORY;
    MP_SetRandomSeed(0x12345678);
    // Two values per pixel, one for each axis. 2r - 32767 with r from 0 to 32767 yields the odd
    // numbers from -32767 to 32767, evenly spread around zero.
    for (std::size_t i = 0; i < 2 * pixels; ++i)
        noise[i] = static_cast<std::int16_t>(2 * (MP_Random() & 0x7fff) - 32767);

    // The direction slider becomes e = 1 at 0, 0 at 0.5 and -1 at 1, so it can turn the streaks
    // round. At 0.5 the starting velocity and the curl are both zero.
    const float p1 = params->p[1][0], p2 = params->p[2][0], e = 1.0f - 2.0f * params->p[4][0];
    // With both the slider and the preview scale at 1 the decay is 0.999 and the start weight
    // below is 0.013 for p2 = 1. The scale enters both, so that a reduced preview has shorter
    // streaks with stronger deposits.
    c.decay = 0.989f + 0.01f * std::sqrt(p1) * sq;
    c.startWeight = p2 / sq * 2.0f * 0.006f + 0.001f;
    c.direction = 5.0f * e;
    c.curl = -(e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f)) * (2.0f * params->p[5][0] - 1.0f) * 0.05f;
    c.noise = params->p[6][0] * 0.02f;
    TargetColour(params, c.target, true);
    c.source = smoothed.As<std::uint16_t>();
    c.field = field.As<std::uint16_t>();
    c.noiseField = noise;
    c.deposits = deposits.As<std::int64_t>();
    // The block came from malloc and the walks only add to it.
    std::memset(deposits.data, 0, pixels * 24);
    if (!RunWalkRounds(MP_TaskKirlianStreaks, Tasks(c, params), height, 2, 1)) return MP_ABORTED;
    // Nothing reads the field after the walk. c.field is left pointing at freed memory from here
    // on.
    field.Release();
    // The largest deposit is brought to this value: 12 x 1 x 2 + 0.25 = 24.25 for p2 = 1 at full
    // scale.
    c.accumulation = NormaliseDeposits(c.deposits, pixels * 3, 12.0f * p2 * p2 * (psf + 1.0f) + 0.25f);

    if (MP_UI_GetAbort()) return MP_ABORTED;

    ReadLayer(c, params, 8, 9);
    c.width = width;
    c.height = height;
    // The walk took its colours from the smoothed copy; the blend needs the caller's picture, so
    // the two change places here.
    c.source = source;
    c.second = smoothed.As<std::uint16_t>();
    c.output = destination;
    c.strength = params->p[3][0];
    const bool fast = params->geometry_needed == 0 && c.layerMethod <= 0 && c.opacity >= 1.0f;
    Pass(fast ? MP_TaskKirlianFinishFast : MP_TaskKirlianFinish, Tasks(c, params), height);
    return MP_SUCCESS;
}

// ---- Fire ------------------------------------------------------------------------------------

void MP_TaskScaleGlowField(TaskFuncParams tfp)
{
    // Multiplies the signed offsets of both gradient channels by c.curl and stores them in walk
    // units. An offset of 10010 at c.curl = 0.1 becomes trunc(500.49) = 500, stored as 32769 +
    // 500. It works in place and must run once per field, and only for the integer walks, since
    // the float branches apply the same factor themselves.
    const MP_GlowContext& c = Ctx(tfp);
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * c.width; i < last; ++i)
        for (int ch : {0, 2})
        {
            const float v = static_cast<float>(c.field[3 * i + ch] - 32767);
            c.field[3 * i + ch] =
                static_cast<std::uint16_t>((32769 - Trunc64(c.curl * K * v * -32767.0f)) & 0xffff);
        }
}

void MP_TaskScaleGlowFieldFluid(TaskFuncParams tfp)
{
    // Like the plain scaling, but with the horizontal part doubled and 0.15 taken from the
    // vertical one. A neutral vertical offset is stored as 32769 - 4915 = 27854, a steady pull
    // towards smaller y. The float branch of KirlianPath has the same two constants and must
    // change with them.
    const MP_GlowContext& c = Ctx(tfp);
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * c.width; i < last; ++i)
    {
        std::uint16_t* f = c.field + 3 * i;
        const float h = c.curl * K * static_cast<float>(f[0] - 32767);
        const float v = c.curl * K * static_cast<float>(f[2] - 32767);
        f[0] = static_cast<std::uint16_t>((32769 - Trunc64(2.0f * h * -32767.0f)) & 0xffff);
        f[2] = static_cast<std::uint16_t>((32769 - Trunc64((v - 0.15f) * -32767.0f)) & 0xffff);
    }
}

void MP_TaskFireStreaks(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    const Params* p = tfp.params;
    // The task's rows are picture columns here. W and H are the sizes of the upright picture,
    // while the field, source and deposits are indexed as x * H + y.
    const int W = c.imageWidth, H = c.imageHeight;
    const int M = c.startWeight < 0.0001f ? 0 : MaxLength(c.startWeight, c.decay, W);
    const float Z = std::sqrt(std::sqrt(static_cast<float>(W) * static_cast<float>(H)));
    const bool fixed = W < FIXED_LIMIT && H < FIXED_LIMIT, local = p->geometry_needed != 0;
    const float gain = c.curl * K;
    for (int x = tfp.y_start; x < tfp.y_end; ++x)
        for (int y = tfp.int_arg1; y < H; y += tfp.int_arg2)
        {
            const std::size_t i = static_cast<std::size_t>(x) * H + y;
            const std::uint16_t* f = c.field + 3 * i;
            // The local adjustments act on the length of a streak: an opacity of 0.5 halves it
            // before the cap, and 0 suppresses it.
            const float g = local ? MP_GeometryOpacity(x, y, W, H, c.geometryBlock, p) : 1.0f;
            float l = (std::fabs(f[1] * K - 0.5f) * 2.0f - 0.005f) * Z * static_cast<float>(W) * g;
            if (!(l >= 1.0f)) continue;
            l = l < static_cast<float>(M) ? l : static_cast<float>(M);
            const int n = static_cast<int>(l);
            if (n <= 0) continue;
            MP_RGBf col = Pixel(c.source, i);
            const float inv = 1.0f / l;
            const MP_RGBf dc{(c.target[0] - col.r) * inv, (c.target[1] - col.g) * inv,
                             (c.target[2] - col.b) * inv};
            const float vx = (f[0] * K - 0.5f) + c.direction;
            float w = c.startWeight;
            Deposits<3> out(c.deposits);
            const auto deposit = [&](std::size_t cell) { out.Add(cell, {w * col.r, w * col.g, w * col.b}); };
            const auto next = [&]
            {
                w *= c.decay;
                col = {col.r + dc.r, col.g + dc.g, col.b + dc.b};
            };
            if (fixed)
            {
                std::int64_t px = static_cast<std::int64_t>(x) * FIXED,
                             py = static_cast<std::int64_t>(y) * FIXED;
                // -26213 is trunc(-0.8 x 32767), the same upward start of 0.8 pixels per step that
                // the float walk below uses.
                std::int64_t qx = Trunc64(vx * 32767.0f), qy = -26213;
                for (int s = 0; s < n; ++s)
                {
                    if (px < 0 || py < 0 || (px >> 15) >= W || (py >> 15) >= H) break;
                    const std::size_t cell =
                        static_cast<std::size_t>(px >> 15) * H + static_cast<std::size_t>(py >> 15);
                    deposit(cell);
                    // The field was scaled to walk units beforehand, so its offset is added
                    // without a factor. The velocity accumulates, which bends the flame more the
                    // longer it travels.
                    qx += c.field[3 * cell] - 32767;
                    qy += c.field[3 * cell + 2] - 32767;
                    px += qx;
                    py += qy;
                    next();
                }
                continue;
            }
            float fx = static_cast<float>(x), fy = static_cast<float>(y), ux = vx, uy = -0.8f;
            for (int s = 0; s < n; ++s)
            {
                if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(W) && fy < static_cast<float>(H)))
                    break;
                const std::size_t cell = static_cast<std::size_t>(fx) * H + static_cast<std::size_t>(fy);
                deposit(cell);
                // The unscaled field is used here, and `gain` supplies the factor the scaling pass
                // would have put in.
                ux += (c.field[3 * cell] - 32767) * gain;
                uy += (c.field[3 * cell + 2] - 32767) * gain;
                fx += ux;
                fy += uy;
                next();
            }
        }
}

namespace
{
// c + G M with G = strength x deposits and M = (sum G + 1) / (sum c + 1).
MP_RGBf FireGlow(MP_RGBf c, MP_RGBf a, float strength)
{
    const MP_RGBf g{strength * a.r, strength * a.g, strength * a.b};
    // The ratio favours the glow on dark pixels. A grey of 0.2 with a glow of 0.1 per channel has
    // m = 1.3 / 1.6 = 0.8125 and ends at 0.28125.
    const float m = (g.r + g.g + g.b + 1.0f) / (c.r + c.g + c.b + 1.0f);
    return {c.r + g.r * m, c.g + g.g * m, c.b + g.b * m};
}

MP_RGBf Clamped(MP_RGBf v)
{
    return {Clamp01(v.r), Clamp01(v.g), Clamp01(v.b)};
}

MP_RGBf FireEffect(const MP_GlowContext& c, int x, int y, MP_RGBf c0)
{
    // The deposits keep the transposed layout of the walk, so they are looked up by column
    // although the finish goes along rows.
    const std::size_t t = static_cast<std::size_t>(x) * c.height + y;
    const MP_RGBf e = FireGlow(c0, Floats(c.accumulation, t), c.strength);
    // The halo spreads the blurred deposits over the first pass's result.
    return c.halo ? FireGlow(Clamped(e), Floats(c.halo, t), c.noise) : e;
}
} // namespace

void MP_TaskFireFinishFast(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            Store(c.output, i, Clamped(FireEffect(c, x, y, Pixel(c.source, i))));
        }
}

void MP_TaskFireFinish(TaskFuncParams tfp)
{
    LayerFinish(tfp, [](const MP_GlowContext& c, int x, int y, std::size_t, MP_RGBf c0)
                { return FireEffect(c, x, y, c0); });
}

namespace
{
// The part Fire and Smoke share: the local contrast base, the luminance plane, the field (blurred
// when `blurField`), and the buffers a walk needs. Holds what it allocated until the head returns.
struct RisingHead
{
    int width, height;
    std::size_t pixels;
    Buffer field;
    Buffer deposits;
    // The head has to check this before it touches the buffers or the context, because the
    // constructor can stop at several points.
    int result = MP_SUCCESS;
    MP_GlowContext c;

    RisingHead(int w, int h, const std::uint16_t* source, int a, int b, Params* params,
               std::size_t depositBytes, bool blurField)
        : width(w), height(h), pixels(Pixels(w, h)), field(0), deposits(0)
    {
        // The member buffers were made with size 0 and hold one byte each. They are freed here so
        // that the assignments further down do not lose those blocks.
        field.Release();
        deposits.Release();
        // Lives only as long as the constructor. c.source still points at it afterwards and has to
        // be set again before a task reads it.
        Buffer base(pixels * 6);
        if (!base.data)
        {
            result = MP_OUTOFMEMORY;
            return;
        }
        result = LocalContrastBase(w, h, source, base.As<std::uint16_t>(), a, b, params);
        if (result != MP_SUCCESS) return;
        auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
        field.data = std::malloc(pixels * 6);
        deposits.data = std::malloc(depositBytes);
        if (!plane || !field.data || !deposits.data)
        {
            result = MP_OUTOFMEMORY;
            return;
        }
        MP_PrepareGeometrySets(w, h, 9, params);
        c.imageWidth = w;
        c.imageHeight = h;
        c.radius = FieldRadius(params);
        if (!BuildField(c, params, base.As<std::uint16_t>(), plane, field.As<std::uint16_t>(),
                        blurField ? BlurRadius(params, params->p[0][0]) : 0))
            result = MP_ABORTED;
    }
};
} // namespace

int MP_calcPixelFire(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                     int b, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const std::size_t pixels = Pixels(width, height);
    RisingHead head(width, height, source, a, b, params, pixels * 24, true);
    if (head.result != MP_SUCCESS) return head.result;
    MP_GlowContext& c = head.c;
    const float psf = params->previewscalingfactor, sq = std::sqrt(psf);
    const float p2 = params->p[2][0], p3 = params->p[3][0];
    // The added 0.1 keeps some turbulence even with the slider at 0, where the value is 0.01.
    c.curl = (params->p[5][0] + 0.1f) * 0.1f;
    c.decay = 0.989f + 0.01f * std::sqrt(params->p[1][0]) * sq;
    c.startWeight = p2 / sq * 2.0f * 0.006f + 0.001f;
    // The slider leans the flames: 0 gives -1.5 pixels per step, 0.5 none and 1 gives +1.5.
    c.direction = (2.0f * params->p[4][0] - 1.0f) * 1.5f;
    TargetColour(params, c.target, true);
    c.geometryBlock = 9;
    c.width = width;
    c.height = height;
    c.field = head.field.As<std::uint16_t>();
    // Done before the transposition, while the field still matches c.width and c.height.
    if (width < FIXED_LIMIT && height < FIXED_LIMIT && !Pass(MP_TaskScaleGlowField, Tasks(c, params), height))
        return MP_ABORTED;

    // The walk reads transposed copies; the caller's source is never written. The transposed
    // source takes the luminance plane's place in the scratch block.
    auto* transposed = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!transposed || !TransposeField(c, params, c.field)) return MP_OUTOFMEMORY;
    Transpose(c, params, source, transposed);
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // The sizes now describe the transposed data. imageWidth and imageHeight keep the upright
    // picture, which is what the walk calculates with.
    c.width = height;
    c.height = width;
    c.source = transposed;
    c.deposits = head.deposits.As<std::int64_t>();
    std::memset(c.deposits, 0, pixels * 24);
    // The rows handed out are picture columns, hence `width`, and the starting points within them
    // run along the height.
    if (!RunWalkRounds(MP_TaskFireStreaks, Tasks(c, params), width, 8, 1)) return MP_ABORTED;
    head.field.Release();
    c.accumulation = NormaliseDeposits(c.deposits, pixels * 3, 10.0f * p2 * p2 * (psf + 1.0f) + 0.25f);

    // A picture of 1000 x 1000 at full scale has a halo size of 2000 x 0.2 = 400, spread over five
    // passes.
    const int rh = MP_SliderInt(sq * static_cast<float>(width + height) * 0.2f, 0, 1 << 30);
    Buffer halo(rh > 0 ? pixels * 12 : 0);
    if (rh > 0)
    {
        // Without memory for the blurred copy the halo uses the deposits unblurred.
        if (halo.data)
        {
            std::memcpy(halo.data, c.accumulation, pixels * 12);
            // Height and width are swapped because the deposits are still transposed. The blur
            // works on a copy since the finish needs the sharp deposits as well.
            MP_MT_BoxBlurFloat(rh, 5, height, width, halo.As<float>(), halo.As<float>(), 12, 12);
        }
        c.halo = halo.data ? halo.As<float>() : c.accumulation;
    }
    if (MP_UI_GetAbort()) return MP_ABORTED;
    ReadLayer(c, params, 8, 9);
    c.width = width;
    c.height = height;
    c.source = source;
    c.output = destination;
    // The slider shifts light from the flames to the halo: at 0.5 the flames count 0.75 and the
    // halo 1.0.
    c.strength = 1.0f - p3 * 0.5f;
    c.noise = 2.0f * p3; // the halo's strength
    // Local adjustments are not asked about here, because they already shortened the streaks
    // during the walk.
    const bool fast = c.layerMethod <= 0 && c.opacity >= 1.0f;
    Pass(fast ? MP_TaskFireFinishFast : MP_TaskFireFinish, Tasks(c, params), height);
    return MP_SUCCESS;
}

// ---- Smoke -----------------------------------------------------------------------------------

void MP_TaskSmokeStreaks(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    const Params* p = tfp.params;
    const int W = c.imageWidth, H = c.imageHeight;
    const int M = c.startWeight < 0.0001f ? 0 : MaxLength(c.startWeight, c.decay, W);
    const float Z = std::sqrt(std::sqrt(static_cast<float>(W) * static_cast<float>(H)));
    const bool local = p->geometry_needed != 0;
    // Every second row: the even ones, so the rows that start particles do not depend on where
    // the rounds of this thread count begin.
    for (int x = tfp.y_start + (tfp.y_start & 1); x < tfp.y_end; x += 2)
        for (int y = tfp.int_arg1; y < H; y += tfp.int_arg2)
        {
            const std::size_t i = static_cast<std::size_t>(x) * H + y;
            const std::uint16_t* f = c.field + 3 * i;
            const float g = local ? MP_GeometryOpacity(x, y, W, H, c.geometryBlock, p) : 1.0f;
            // The dead zone is 0.001, so weaker luminance differences give off smoke than give off
            // fire.
            float l = (std::fabs(f[1] * K - 0.5f) * 2.0f - 0.001f) * Z * static_cast<float>(W) * g;
            if (!(l >= 1.0f)) continue;
            l = l < static_cast<float>(M) ? l : static_cast<float>(M);
            const int n = static_cast<int>(l);
            if (n <= 0) continue;
            const float u = 1.0f / l;
            // Particles start at the pixel centre and move upwards by 0.8 pixels per step, leaning
            // with the direction slider.
            float px = x + 0.5f, py = y + 0.5f, vx = (f[0] * K - 0.5f) + c.direction, vy = -0.8f;
            float w = c.startWeight, age = 0.0f;
            Deposits<1> out(c.deposits);
            for (int s = 0; s < n; ++s)
            {
                if (!(px >= 0.0f && py >= 0.0f && px < static_cast<float>(W) && py < static_cast<float>(H)))
                    break;
                const std::size_t j = static_cast<std::size_t>(px) * H + static_cast<std::size_t>(py);
                // The age runs from 0 towards 1 along the walk, so the first deposit is 0 and the
                // smoke gathers away from its origin while the weight decays against it.
                out.Add(j, {age * w});
                const float k = age * age;
                const float* m = c.motion + 4 * j;
                // The turbulence grows with the fourth power of the age and the lift in the next
                // line fades with its square. At age 0.5 the waves count 0.0625 and the lift is
                // 0.75 x 0.008 = 0.006. The factor 0.998 slows the particle a little at each step.
                vx = ((vx + m[0]) + k * (m[2] * k)) * 0.998f;
                vy = ((m[1] + vy) + k * (m[3] * k)) * 0.998f - (1.0f - k) * 0.008f;
                px += vx;
                py += vy;
                w *= c.decay;
                age += u;
            }
        }
}

void MP_TaskSmokeFinish(TaskFuncParams tfp)
{
    LayerFinish(tfp,
                [](const MP_GlowContext& c, int x, int y, std::size_t, MP_RGBf c0)
                {
                    const float d = c.accumulation[static_cast<std::size_t>(x) * c.height + y];
                    // The cover is sqrt(3d): a density of 0.12 hides 60 percent of the pixel
                    // behind the smoke colour, and from one third on it hides all of it.
                    float alpha = d > 0.0f ? 1.0f - std::sqrt(d * 3.0f) : 1.0f;
                    alpha = alpha > 0.0f ? alpha : 0.0f;
                    const float o = 1.0f - alpha;
                    return MP_RGBf{alpha * c0.r + o * c.target[0], alpha * c0.g + o * c.target[1],
                                   alpha * c0.b + o * c.target[2]};
                });
}

namespace
{
// The six wave frequencies of the turbulence and the motion field they drive.
struct SmokeWaves
{
    float f[6] = {};
    float t = 0.0f;
    float push = 0.0f;
    const float* table = nullptr; // eight floats per integer argument, or null
    float Term(int k, int arg) const
    {
        // Slot 3 of a table row is unused, so the terms from 3 on sit one place higher. This
        // mapping, the switch below and TaskWaveTable have to agree.
        if (table) return table[8 * static_cast<std::size_t>(arg) + (k < 3 ? k : k + 1)];
        switch (k)
        {
        case 0:
            return std::cos(f[1] * arg);
        case 1:
            return std::sin(f[2] * arg);
        case 2:
            return std::sin(f[0] * arg);
        case 3:
            return std::cos(f[3] * arg);
        case 4:
            return std::sin(f[4] * arg);
        default:
            return std::cos(f[5] * arg);
        }
    }
};

struct SmokeMotionJob
{
    const MP_GlowContext* c;
    const SmokeWaves* waves;
    float* motion;
};

void TaskSmokeMotion(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const SmokeMotionJob*>(tfp.task_data);
    const MP_GlowContext& c = *job.c;
    const SmokeWaves& s = *job.waves;
    const int W = c.imageWidth, H = c.imageHeight;
    const float amp = s.t * 1.4f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < W; ++x)
        {
            // Both diagonals stay within the table: p lies in 0..W + H - 2 and q, lifted by H so
            // that it is not negative, in 1..W + H - 1.
            const int p = x + y, q = x - y + H;
            const std::uint16_t* f = c.field + 3 * (static_cast<std::size_t>(y) * W + x);
            // Reads the field in upright order but writes the motion transposed, as the smoke walk
            // expects it. This is why the pass runs before the field itself is transposed.
            float* m = job.motion + 4 * (static_cast<std::size_t>(x) * H + y);
            m[0] = s.push * (f[0] * K - 0.5f);
            m[1] = s.push * (f[2] * K - 0.5f);
            m[2] = (s.Term(0, q) + s.Term(1, q) - s.Term(2, p)) * 0.333f * amp;
            // The constant -0.2 tilts the vertical turbulence upwards on average.
            m[3] = ((s.Term(3, q) + s.Term(4, p) + s.Term(5, p)) * 0.333f - 0.2f) * amp;
        }
}

void TaskWaveTable(TaskFuncParams tfp)
{
    const auto& s = *static_cast<const SmokeWaves*>(tfp.task_data);
    for (int a = tfp.y_start; a < tfp.y_end; ++a)
    {
        float* e = tfp.float_arg1 + 8 * static_cast<std::size_t>(a);
        e[0] = std::cos(s.f[1] * a);
        e[1] = std::sin(s.f[2] * a);
        e[2] = std::sin(s.f[0] * a);
        e[3] = 0.0f;
        e[4] = std::cos(s.f[3] * a);
        e[5] = std::sin(s.f[4] * a);
        e[6] = std::cos(s.f[5] * a);
        e[7] = 0.0f;
    }
}
} // namespace

int MP_calcPixelSmoke(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                      int b, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const std::size_t pixels = Pixels(width, height);
    RisingHead head(width, height, source, a, b, params, pixels * 8, false);
    if (head.result != MP_SUCCESS) return head.result;
    MP_GlowContext& c = head.c;
    // Four floats per pixel in the scratch block, which overwrites the luminance plane. The field
    // was built from that plane already.
    auto* motion = static_cast<float*>(MP_GetScratchBuffer(pixels * 16));
    if (!motion) return MP_OUTOFMEMORY;
    c.field = head.field.As<std::uint16_t>();
    const int rb = BlurRadius(params, params->p[0][0]);
    // The head was told not to blur the field, so the blur takes place here, with the same size
    // and pass count BuildField would have used.
    if (rb > 0) MP_MT_BoxBlurRedBlue(5 * rb, 5, width, height, c.field, c.field, 6, 6);

    SmokeWaves waves;
    waves.t = params->p[5][0] + 0.1f;
    waves.push = (params->p[4][0] + 0.1f) * 0.2f;
    // Dividing by width + height, the range of the wave arguments, gives the same number of waves
    // across a picture of any size.
    const float nu = static_cast<float>(M_PI) / static_cast<float>(width + height) * waves.t;
    MP_SeedHeadRandom(0x12345678, MP_SliderInt(params->p[6][0] * 100.0f + 9.0f, 0, 1 << 20));
    const float factors[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    // The random part lies in 0..1, so a frequency is 1.5 to 2.5 times its factor. The starting
    // seed is a constant, and p[6][0] selects another set of waves.
    for (int k = 0; k < 6; ++k)
        waves.f[k] = (static_cast<float>(MP_Random() % 32767) / 32767.0f + 1.5f) * factors[k] * nu;
    {
        // The waves tabulated once per integer argument; computed per pixel without the table.
        std::unique_ptr<float[]> table(
            new (std::nothrow) float[8 * static_cast<std::size_t>(width + height)]);
        TaskFuncParams t;
        t.params = params;
        t.task_data = &waves;
        t.float_arg1 = table.get();
        if (table) MP_RunStripes(TaskWaveTable, t, 0, width + height);
        // Set only now, so `waves` points at the table after it is filled, or stays null when
        // there was no memory and Term calculates directly.
        waves.table = table.get();
        SmokeMotionJob job{&c, &waves, motion};
        t.task_data = &job;
        MP_RunStripes(TaskSmokeMotion, t, 0, height);
    }
    if (MP_UI_GetAbort()) return MP_ABORTED;
    if (!TransposeField(c, params, c.field)) return MP_OUTOFMEMORY;

    c.decay = 0.989f + 0.01f * std::sqrt(0.5f) * std::sqrt(params->previewscalingfactor);
    // The amount acts squared: a slider of 0.5 gives 0.6, then 0.36, and at full scale a start
    // weight of about 0.0053.
    const float amount = 1.2f * params->p[2][0];
    c.startWeight = amount * amount / std::sqrt(params->previewscalingfactor) * 2.0f * 0.006f + 0.001f;
    c.direction = (2.0f * params->p[3][0] - 1.0f) * 1.5f;
    c.geometryBlock = 9;
    c.width = height;
    c.height = width;
    c.motion = motion;
    c.deposits = head.deposits.As<std::int64_t>();
    std::memset(c.deposits, 0, pixels * 8);
    // With mult = 2 particles start on every second row position only. Together with the task's
    // skipping of odd columns, a quarter of the pixels give off smoke.
    if (!RunWalkRounds(MP_TaskSmokeStreaks, Tasks(c, params), width, 8, 2)) return MP_ABORTED;
    head.field.Release();
    // No rescaling: the finish turns the absolute density into cover, so little smoke has to stay
    // thin.
    c.accumulation = NormaliseDeposits(c.deposits, pixels, 0.0f);
    MP_BoxBlurFloat(2 * rb + 6, 3, height, width, c.accumulation, c.accumulation, 4, 4);
    if (MP_UI_GetAbort()) return MP_ABORTED;

    ReadLayer(c, params, 8, 9);
    // The smoke colour is mixed in as it is, while the light of the streaks uses a colour of unit
    // length.
    TargetColour(params, c.target, false);
    c.width = width;
    c.height = height;
    c.source = source;
    c.output = destination;
    Pass(MP_TaskSmokeFinish, Tasks(c, params), height);
    return MP_SUCCESS;
}

// ---- Soft and fluid Kirlian --------------------------------------------------------------------

void MP_TaskTransposeRGB48(TaskFuncParams tfp)
{
    // Source and output must be different buffers. Tasks on different rows write different columns
    // of the output and so never the same pixel.
    const MP_GlowContext& c = Ctx(tfp);
    const int W = c.width, H = c.height;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < W; ++x)
            std::memcpy(c.output + 3 * (static_cast<std::size_t>(x) * H + y),
                        c.source + 3 * (static_cast<std::size_t>(y) * W + x), 6);
}

void MP_TaskUntransposeRGB48(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    const int W = c.width, H = c.height;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < W; ++x)
            std::memcpy(c.output + 3 * (static_cast<std::size_t>(y) * W + x),
                        c.source + 3 * (static_cast<std::size_t>(x) * H + y), 6);
}

namespace
{
// The path average of image pixel (x, y); `Transposed` reads and writes at x H + y.
template <bool Fluid> void KirlianPath(const MP_GlowContext& c, const Params* p, int x, int y)
{
    const int W = c.imageWidth, H = c.imageHeight;
    const auto index = [&](std::size_t ix, std::size_t iy) { return Fluid ? ix * H + iy : iy * W + ix; };
    const float w = p->geometry_needed != 0 ? MP_GeometryOpacity(x, y, W, H, 4, p) : 1.0f;
    const int l = MP_SliderInt(static_cast<float>(c.pathLength) * w, 0, 1 << 30);
    // At least one step, so where the local adjustments reduce the length to 0 the average is the
    // source pixel itself.
    const int n = l > 1 ? l : 1;
    std::int64_t sum[3] = {0, 0, 0};
    int count = 0;
    if (W < FIXED_LIMIT && H < FIXED_LIMIT)
    {
        // Starts at the pixel centre with no velocity; the field alone sets the path in motion.
        std::int64_t px = Trunc64((x + 0.5) * FIXED), py = Trunc64((y + 0.5) * FIXED), vx = 0, vy = 0;
        for (int s = 0; s < n; ++s)
        {
            if (px < 0 || py < 0 || (px >> 15) >= W || (py >> 15) >= H) break;
            const std::size_t i =
                index(static_cast<std::size_t>(px >> 15), static_cast<std::size_t>(py >> 15));
            const std::uint16_t* s0 = c.source + 3 * i;
            // Whole samples are summed in 64 bits, so the average loses nothing however long the
            // path is.
            sum[0] += s0[0], sum[1] += s0[1], sum[2] += s0[2];
            ++count;
            vx += c.field[3 * i] - 32767;
            vy += c.field[3 * i + 2] - 32767;
            px += vx;
            py += vy;
        }
    }
    else
    {
        const float gk = c.curl * K;
        float fx = x + 0.5f, fy = y + 0.5f, vx = 0.0f, vy = 0.0f;
        for (int s = 0; s < n; ++s)
        {
            if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(W) && fy < static_cast<float>(H)))
                break;
            const std::size_t i = index(static_cast<std::size_t>(fx), static_cast<std::size_t>(fy));
            const std::uint16_t* s0 = c.source + 3 * i;
            sum[0] += s0[0], sum[1] += s0[1], sum[2] += s0[2];
            ++count;
            // The factors the scaling pass would have stored in the field are applied here
            // instead, including the doubling and the pull of the fluid variant.
            vx += (c.field[3 * i] - 32767) * gk * (Fluid ? 2.0f : 1.0f);
            vy += (c.field[3 * i + 2] - 32767) * gk - (Fluid ? 0.15f : 0.0f);
            fx += vx;
            fy += vy;
        }
    }
    // The average stays on the scale of the samples, 0..65535; PathColour brings it to 0..1 later.
    const float inv = count > 0 ? 1.0f / static_cast<float>(count) : 1.0f;
    float* out = c.accumulation + 3 * index(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
    for (int k = 0; k < 3; ++k)
        out[k] = static_cast<float>(sum[k]) * inv;
}
} // namespace

void MP_TaskSoftKirlianPaths(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < c.imageWidth; x += tfp.int_arg2)
            KirlianPath<false>(c, tfp.params, x, y);
}

void MP_TaskFluidKirlianPaths(TaskFuncParams tfp)
{
    const MP_GlowContext& c = Ctx(tfp);
    // Goes through the picture column by column, so neighbouring starting points lie next to each
    // other in the transposed data.
    for (int x = tfp.y_start; x < tfp.y_end; ++x)
        for (int y = tfp.int_arg1; y < c.imageHeight; y += tfp.int_arg2)
            KirlianPath<true>(c, tfp.params, x, y);
}

namespace
{
MP_RGBf PathColour(const MP_GlowContext& c, std::size_t i)
{
    const MP_RGBf v = Floats(c.accumulation, i);
    return {v.r * K, v.g * K, v.b * K};
}
} // namespace

void MP_TaskSoftKirlianFinish(TaskFuncParams tfp)
{
    LayerFinish(tfp,
                [](const MP_GlowContext& c, int, int, std::size_t i, MP_RGBf) { return PathColour(c, i); });
}

void MP_TaskFluidKirlianFinish(TaskFuncParams tfp)
{
    GenericFinish(tfp, [](const MP_GlowContext& c, int x, int y, std::size_t, MP_RGBf)
                  { return PathColour(c, static_cast<std::size_t>(x) * c.height + y); });
}

namespace
{
template <bool Fluid>
int KirlianPathsHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const std::size_t pixels = Pixels(width, height);
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
    Buffer field(pixels * 6), paths(pixels * 12);
    if (!plane || !field.data || !paths.data) return MP_OUTOFMEMORY;
    MP_PrepareGeometrySets(width, height, 4, params);
    MP_GlowContext c;
    c.imageWidth = width;
    c.imageHeight = height;
    c.radius = FieldRadius(params);
    if (!BuildField(c, params, source, plane, field.As<std::uint16_t>(), BlurRadius(params, params->p[0][0])))
        return MP_ABORTED;
    const float sq = std::sqrt(params->previewscalingfactor);
    // A slider of 0.5 at full scale gives paths of 50 steps, before the local adjustments shorten
    // them.
    c.pathLength = MP_SliderInt(sq * params->p[1][0] * 100.0f, 1, 1 << 30);
    // 0.5 on the slider means no movement, and smaller values reverse the flow.
    c.curl = (params->p[2][0] - 0.5f) * 2.0f;
    c.field = field.As<std::uint16_t>();
    c.width = width;
    c.height = height;
    if (width < FIXED_LIMIT && height < FIXED_LIMIT &&
        !Pass(Fluid ? MP_TaskScaleGlowFieldFluid : MP_TaskScaleGlowField, Tasks(c, params), height))
        return MP_ABORTED;
    c.accumulation = paths.As<float>();
    // The fluid walk mostly moves vertically, which in transposed data means neighbouring memory.
    // The soft variant reads the caller's source and the upright field as they are.
    if constexpr (Fluid)
    {
        // Transposed copies; the caller's source stays as it is. The transposed source takes the
        // luminance plane's place in the scratch block.
        auto* transposed = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
        if (!transposed || !TransposeField(c, params, c.field)) return MP_OUTOFMEMORY;
        Transpose(c, params, source, transposed);
        std::memset(paths.data, 0, pixels * 12);
        c.source = transposed;
        c.width = height;
        c.height = width;
        if (!RunWalkRounds(MP_TaskFluidKirlianPaths, Tasks(c, params), width, 32, 1)) return MP_ABORTED;
    }
    else
    {
        c.source = source;
        if (!RunWalkRounds(MP_TaskSoftKirlianPaths, Tasks(c, params), height, 8, 1)) return MP_ABORTED;
    }
    field.Release();
    ReadLayer(c, params, 3, 4);
    c.width = width;
    // Upright sizes again before the finish. The fluid finish finds its transposed averages
    // through x * c.height + y, so the height must be that of the picture.
    c.height = height;
    c.source = source;
    c.output = destination;
    Pass(Fluid ? MP_TaskFluidKirlianFinish : MP_TaskSoftKirlianFinish, Tasks(c, params), height);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelSoftKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return KirlianPathsHead<false>(width, height, source, destination, params);
}

int MP_calcPixelFluidKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    return KirlianPathsHead<true>(width, height, source, destination, params);
}
