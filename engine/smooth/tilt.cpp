/*
 * Fades an effect in with distance from a straight line across the picture: a disc blur with a
 * colour curve, a tint, or a gamma change. An entry point puts the line and its own settings into
 * a context, which the row tasks read back through the task parameters. The blur looks at
 * neighbouring pixels, so it writes to a scratch buffer that is copied back at the end, while tint
 * and gamma work pixel by pixel straight into the destination. Blur and gamma look their curves up
 * in tables that outlive a single call, so these must be filled for the current settings before
 * any row runs, and two runs with different settings must not overlap.
 */
#include "engine/smooth/tilt.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr float kUnit = 65537.0f / 4294967296.0f;

// Context slots: the line (shared by the three heads), then each head's own values.
enum Slot
{
    kP1x,
    kP1y,
    kDx,
    kDy,
    kLength2,
    kRamp = 5,      // tilt colour: 2 x p[0][0]
    kKeep = 6,      // tilt colour: luminance keeping
    // Shares index 5 with kRamp. That works because each head fills a context of its own, so a new
    // slot need only avoid the line's five and those of its own head.
    kFalloff = 5,   // tilt gamma: (f + 1) / 2
};

// The line through P1 and P2 from four elements of a block. Coinciding points leave a length of
// 0.001, so every pixel then measures its distance to P1.
void SetLine(MP_TaskContext& c, const Params* p, int block)
{
    c.amount[kP1x] = p->p[block][0];
    c.amount[kP1y] = p->p[block][1];
    c.amount[kDx] = p->p[block][2] - p->p[block][0];
    c.amount[kDy] = p->p[block][3] - p->p[block][1];
    const float l2 = c.amount[kDx] * c.amount[kDx] + c.amount[kDy] * c.amount[kDy];
    c.amount[kLength2] = l2 > 0.0f ? l2 : 0.001f;
}

// The distance of the normalised point (u, v) from the line.
float DistanceOf(const MP_TaskContext& c, float u, float v)
{
    const float dx = c.amount[kDx], dy = c.amount[kDy];
    // lambda is the position of the foot of the perpendicular along P1 to P2. It is not limited to
    // 0..1, so the line runs on past both points. With P1 (0, 0.5) and P2 (1, 0.5), the point
    // (0.3, 0.8) gives lambda 0.3 and distance 0.3. Both axes are fractions of the picture, so on
    // a wide picture the same distance covers more pixels across than down.
    const float lambda = ((u - c.amount[kP1x]) * dx + (v - c.amount[kP1y]) * dy) / c.amount[kLength2];
    const float ex = u - (c.amount[kP1x] + lambda * dx);
    const float ey = v - (c.amount[kP1y] + lambda * dy);
    return std::sqrt(ex * ex + ey * ey);
}

float PositionDistance(const MP_TaskContext& c, int x, int y)
{
    return DistanceOf(c, static_cast<float>(x) * (1.0f / static_cast<float>(c.width)),
                      static_cast<float>(y) * (1.0f / static_cast<float>(c.height)));
}

// The fast rows of the pointwise tilt heads, whose u grows by 1 / width per pixel along a row.
template <class H> void AccumulatedRows(TaskFuncParams tfp)
{
    // u is a running sum here, whereas PositionDistance multiplies x afresh, so rounding can make
    // the two paths differ slightly towards the end of a long row.
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const float du = 1.0f / static_cast<float>(c.width);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const float v = static_cast<float>(y) * (1.0f / static_cast<float>(c.height));
        float u = 0.0f;
        for (int x = 0; x < c.width; ++x, u += du)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            H::FastAt(c, tfp.params, DistanceOf(c, u, v), c.source + i, c.work + i);
        }
    }
}

// ---- Tilt shift ----

constexpr int kShiftLayer = 4;
constexpr int kShiftGeometry = 5;

// The disc average of the source around (x, y) with radius n and loop step s over the engine's
// kernel rows; false when no sample falls inside (a step beyond the row widths at a border).
bool DiscAverage(const MP_TaskContext& c, const Params* p, int x, int y, int n, int s, MP_RGBf* avg)
{
    // Rows above the picture are skipped in whole steps instead of being clamped to the edge,
    // which keeps the sampling grid in place. With y = 3, n = 8 and s = 4, y1 goes -8, -4, 0, and
    // rows 3, 7 and 11 are read.
    int y1 = -n;
    while (y + y1 < 0)
        y1 += s;
    const int y2 = y + n >= c.height - 1 ? c.height - 1 - y : n;
    // 64 bits are needed for large discs: 32769 white samples already exceed a signed 32-bit sum.
    std::int64_t sum[3] = {0, 0, 0};
    int count = 0;
    for (int ky = y1; ky <= y2; ky += s)
    {
        // Half width of the disc at this row, with the table's centre at MP_MAX_KERNEL_HEIGHT. The
        // column grid starts at -h, so it can be offset from row to row. At x = 0 with h = 1 and s
        // = 4, x1 moves from -1 to 3, past x2 = 1, and the row adds nothing.
        int h = p->lx[MP_MAX_KERNEL_HEIGHT + ky];
        h = h < 0 ? 0 : (h > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : h);
        int x1 = -h;
        while (x + x1 < 0)
            x1 += s;
        const int x2 = x + h >= c.width - 1 ? c.width - 1 - x : h;
        const std::uint16_t* row = c.source + static_cast<std::size_t>(y + ky) * c.width * 3;
        for (int kx = x1; kx <= x2; kx += s)
        {
            const std::uint16_t* q = row + static_cast<std::size_t>(x + kx) * 3;
            sum[0] += q[0];
            sum[1] += q[1];
            sum[2] += q[2];
            ++count;
        }
    }
    if (count == 0) return false;
    // One factor both divides by the sample count and brings the sum to the 0..1 scale.
    const float k = kUnit / static_cast<float>(count);
    *avg = {static_cast<float>(sum[0]) * k, static_cast<float>(sum[1]) * k, static_cast<float>(sum[2]) * k};
    return true;
}

// One pixel of the tilt shift: the blur weighted by the distance, then the colour curve T that
// keeps the channel sum.
MP_RGBf TiltShiftPixel(const MP_TaskContext& c, const Params* p, int x, int y, int step, MP_RGBf c0)
{
    // The weight reaches its maximum at a distance of half the picture. Distance 0.25 gives X =
    // 0.5, and with a table exponent of 2 f is about 0.25. The mix below is applied three times in
    // a row, so the pixel keeps (1 - f)^3 of its own colour: f = 0.5 leaves 0.125.
    float X = 2.0f * PositionDistance(c, x, y);
    X = X < 1.0f ? X : 1.0f;
    const float f = MP_SharedCurveTable[MP_UnitLevelIndex(X)];
    MP_RGBf col = c0;
    MP_RGBf avg;
    // An empty sample set keeps the pixel's own colour rather than averaging to black.
    if (f > 0.025f && DiscAverage(c, p, x, y, c.radius, step, &avg))
        for (int i = 0; i < 3; ++i)
            col = {f * avg.r + (1.0f - f) * col.r, f * avg.g + (1.0f - f) * col.g, f * avg.b + (1.0f - f) * col.b};
    // The curve is applied to each channel, then all three are scaled by s1 / s2 to bring back the
    // sum taken here. A black result has s2 = 0 and uses ratio 1. Where the cap at 1 takes effect,
    // the sum ends up lower than s1.
    const float s1 = col.r + col.g + col.b;
    const float tr = MP_SharedPowerTable[MP_UnitLevelIndex(col.r)];
    const float tg = MP_SharedPowerTable[MP_UnitLevelIndex(col.g)];
    const float tb = MP_SharedPowerTable[MP_UnitLevelIndex(col.b)];
    const float s2 = tr + tg + tb;
    const float ratio = s2 > 0.0f ? s1 / s2 : 1.0f;
    auto top = [](float v) { return v < 1.0f ? v : 1.0f; };
    return {top(tr * ratio), top(tg * ratio), top(tb * ratio)};
}

template <bool Generic> void TiltShiftRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    // Without a geometry the opacity is 1, but the generic rows still blend by the layer method
    // and opacity.
    const bool local = Generic && p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf c0 = MP_LoadSamples(c.source + i);
            if constexpr (Generic)
            {
                const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
                if (g <= 0.0f)
                {
                    // The whole scratch picture is copied back, so a pixel outside the geometry
                    // must still be written, with its own colour.
                    MP_StoreSamples(c.work + i, c0);
                    continue;
                }
                MP_StoreSamples(c.work + i, MP_BlendWithWeight(c0, TiltShiftPixel(c, p, x, y, tfp.int_arg1, c0), g,
                                                               c.layerMethod, c.opacity));
            }
            else
                MP_StoreSamples(c.work + i, TiltShiftPixel(c, p, x, y, tfp.int_arg1, c0));
        }
}

// ---- Tilt colour ----

constexpr int kColorLayer = 4;
constexpr int kColorGeometry = 5;

// Effect takes pixels on the 0..1 scale for the generic rows, FastAt takes raw 16-bit samples for
// AccumulatedRows. Both go through Tinted, so a change to the formula reaches both paths.
struct TiltColor
{
    // The tinted pixel on the scale `one` of its samples (1 or 65535), before any clamp.
    static MP_RGBf Tinted(const MP_TaskContext& c, const Params* p, float d, MP_RGBf s, float one)
    {
        // kRamp already holds 2 x p[0][0], so m is 4 x p[0][0] x d: a setting of 0.5 gives m = 0.5
        // at distance 0.25 and the full tint from 0.5 onwards.
        float m = 2.0f * c.amount[kRamp] * d;
        m = m < 1.0f ? m : 1.0f;
        const float unit = 1.0f / one;
        // Luminance is brought to 0..1 on either sample scale, so that the 0.001 below carries the
        // same weight in both paths.
        const float y0 = (p->lumr * s.r + p->lumg * s.g + p->lumb * s.b) * unit;
        const float tint = m * y0 * one;
        const MP_RGBf n = {p->p[3][2] * tint + s.r * (1.0f - m), p->p[3][3] * tint + s.g * (1.0f - m),
                           p->p[3][4] * tint + s.b * (1.0f - m)};
        const float y1 = (p->lumr * n.r + p->lumg * n.g + p->lumb * n.b) * unit;
        const float g = c.amount[kKeep];
        // Pulls the luminance back towards its value before the tint, by the share g. With g = 1,
        // y0 = 0.5 and y1 = 0.25 the factor is 0.5 / 0.251, about 1.99; with g = 0 it is 1. The
        // 0.001 prevents a division by zero on black.
        const float factor = (1.0f - g) + g * y0 / (y1 + 0.001f);
        return {n.r * factor, n.g * factor, n.b * factor};
    }

    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf c0)
    {
        const MP_RGBf r = Tinted(c, p, PositionDistance(c, x, y), c0, 1.0f);
        auto top = [](float v) { return v < 1.0f ? v : 1.0f; };
        return {top(r.r), top(r.g), top(r.b)};
    }

    static void FastAt(const MP_TaskContext& c, const Params* p, float d, const std::uint16_t* in,
                       std::uint16_t* out)
    {
        // All three samples are read before any is written, so in and out may be the same pixel.
        const MP_RGBf s = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        const MP_RGBf r = Tinted(c, p, d, s, 65535.0f);
        out[0] = MP_ClampToSample(r.r);
        out[1] = MP_ClampToSample(r.g);
        out[2] = MP_ClampToSample(r.b);
    }
};

// ---- Tilt gamma ----

constexpr int kGammaLayer = 3;
constexpr int kGammaGeometry = 4;

// The fast rows' table: G[i] = trunc((max(1, i) / 65535)^gamma x 65535), so black lifts like level 1.
std::uint16_t g_gammaTable[65536];

struct TiltGamma
{
    static float Weight(const MP_TaskContext& c, float d)
    {
        // Raising d * d to kFalloff equals d^(2 x p[1][0] + 1): linear at setting 0, and at 0.5 a
        // distance of 0.5 weighs 0.25. The cap matters because distances above 1 are possible.
        const float w = std::pow(d * d, c.amount[kFalloff]);
        return w < 1.0f ? w : 1.0f;
    }

    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const float w = Weight(c, PositionDistance(c, x, y));
        auto curve = [&](float v) { return v * (1.0f - w) + w * MP_SharedPowerTable[MP_UnitLevelIndex(v)]; };
        return {curve(c0.r), curve(c0.g), curve(c0.b)};
    }

    static void FastAt(const MP_TaskContext& c, const Params*, float d, const std::uint16_t* in, std::uint16_t* out)
    {
        // The weight in 14-bit fixed point. The two shares add up to 16384, so the sum is at most
        // 16384 x 65535, which fits a signed 32-bit int, and a full weight returns the table value
        // exactly.
        const int m = static_cast<int>(Weight(c, d) * 16384.0f);
        for (int k = 0; k < 3; ++k)
        {
            const int v = in[k];
            out[k] = static_cast<std::uint16_t>((m * g_gammaTable[v] + (16384 - m) * v) >> 14);
        }
    }
};
} // namespace

void MP_TaskFillTiltWeightLUT(TaskFuncParams tfp)
{
    // For this task the row range counts table entries, not picture rows.
    const float q = MP_HeadContext(tfp).power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedCurveTable[i] = std::pow(static_cast<float>(i) / 65535.0f, q);
}

void MP_TaskFillTiltGammaLUT(TaskFuncParams tfp)
{
    const double g = MP_HeadContext(tfp).power;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // Level 0 is replaced by 1 before the power. At gamma 0.1 this gives black an entry of
        // about 21600 instead of 0.
        const float v = static_cast<float>(std::pow((i < 1 ? 1 : i) / 65535.0, g)) * 65535.0f;
        g_gammaTable[i] = MP_ClampToSample(v);
    }
}

void MP_TaskTiltShift(TaskFuncParams tfp)
{
    TiltShiftRows<true>(tfp);
}

void MP_TaskTiltShiftFast(TaskFuncParams tfp)
{
    TiltShiftRows<false>(tfp);
}

void MP_TaskTiltColor(TaskFuncParams tfp)
{
    MP_PointRows<TiltColor, true>(tfp);
}

void MP_TaskTiltColorFast(TaskFuncParams tfp)
{
    AccumulatedRows<TiltColor>(tfp);
}

void MP_TaskTiltGamma(TaskFuncParams tfp)
{
    MP_PointRows<TiltGamma, true>(tfp);
}

void MP_TaskTiltGammaFast(TaskFuncParams tfp)
{
    AccumulatedRows<TiltGamma>(tfp);
}

int MP_calcPixelTiltShift(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kShiftLayer, kShiftGeometry);
    SetLine(c, params, 3);
    // The radius is held to the kernel rows the engine prepares, whatever the slider says.
    int n = MP_KernelRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                            params->unit_kernel_multiplier);
    int step = MP_calcLoopstep(params->loopstep, n, params);
    step = step < 1 ? 1 : step;
    // Makes the radius a multiple of the step: 10 with step 4 becomes 8, so the row grid from -n
    // passes through the pixel's own row. A radius below the step would drop to 0 and is raised to
    // 1.
    n -= n % step;
    c.radius = n < 1 ? 1 : n;
    // The added 0.001 keeps the exponent above zero at slider 0. pow(0, 0) is 1, which would give
    // pixels on the line the full blur.
    c.power = params->p[1][0] * 3.99f + 0.001f;
    float e = params->p[2][0];
    // Two slopes that meet at 0.125 for slider 0.5, giving finer control in the lower half. After
    // the factor of 10, sliders 0, 0.4, 0.5 and 1 give exponents 0, 1, 1.25 and 6.25.
    e = e < 0.5f ? e * 0.25f : e - 0.375f;
    e *= 10.0f;
    // Six bytes hold the three 16-bit samples of a pixel. The product is formed in 64 bits, and a
    // negative size counts as 0.
    std::uint16_t* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(
        static_cast<std::uint64_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    tfp.int_arg1 = step;
    // The colour curve's table is the shared log-power one, which reads a colour-head block.
    MP_ColourContext curve;
    curve.k[0] = e;
    curve.k[1] = 1.0f / std::pow(std::log(2.0f), e);
    // A copy, so that only the curve fill sees the colour block; the weight fill and the rows
    // still need the head's context from tfp.
    TaskFuncParams curveTasks = tfp;
    curveTasks.task_data = &curve;
    const MP_RowVariants tasks{MP_TaskTiltShiftFast, MP_TaskTiltShiftFast, MP_TaskTiltShift, MP_TaskTiltShift};
    // The && chain fixes the order: both tables are complete before the first row, and a fill that
    // reports false skips what follows.
    const bool done = MP_RunTablePhase(MP_TaskFillTiltWeightLUT, tfp) &&
                      MP_RunTablePhase(MP_TaskFillLogPowerLUT, curveTasks) &&
                      MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 1);
    return MP_CopyBackResult(done, scratch, destination, width, height);
}

int MP_calcPixelTiltColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kColorLayer, kColorGeometry);
    // Each pixel depends only on itself and its position, so the rows can write straight to the
    // destination.
    c.work = destination;
    SetLine(c, params, 2);
    c.amount[kRamp] = 2.0f * params->p[0][0];
    c.amount[kKeep] = params->p[1][0];
    const MP_RowVariants tasks{MP_TaskTiltColorFast, MP_TaskTiltColorFast, MP_TaskTiltColor, MP_TaskTiltColor};
    return MP_RunRowHead(c, params, tasks, 8);
}

int MP_calcPixelTiltGamma(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kGammaLayer, kGammaGeometry);
    c.work = destination;
    SetLine(c, params, 2);
    float gamma = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    // The slider gives 1 at 0.5 and 0.1 at 1. Cubing stretches only the darkening side, from 1.9
    // to about 6.86 at slider 0, and joins without a jump because 1 cubed is 1.
    if (gamma > 1.0f) gamma = gamma * gamma * gamma;
    c.power = gamma;
    c.amount[kFalloff] = (2.0f * params->p[1][0] + 1.0f) / 2.0f;
    const MP_RowVariants tasks{MP_TaskTiltGammaFast, MP_TaskTiltGammaFast, MP_TaskTiltGamma, MP_TaskTiltGamma};
    // The fast rows read g_gammaTable and the generic rows MP_SharedPowerTable, so both fills are
    // passed along; a change to the curve has to be made in both.
    return MP_RunRowHead(c, params, tasks, 8, MP_TaskFillTiltGammaLUT, MP_TaskFillPowerLUT);
}
