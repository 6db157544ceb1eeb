#include "engine/geometry/enhance.h"

#include "engine/colour/neighbourhood.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
// The difference tables, indexed by the luminance difference + 65535: range weight and signed shaping.
float g_Range[2 * 65535 + 1];
float g_Shape[2 * 65535 + 1];

enum class Kind
{
    Detail,
    Colour,
    Artwork,
};

// amount[0] detail or strength, [1] micro-detail, [2] shaping exponent; the disc; the target colour.
struct EnhanceContext : MP_TaskContext
{
    Kind kind = Kind::Detail;
    int k = 1;
    int s = 1;
    int lx[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
    float target[3] = {};
};

const EnhanceContext& Of(const MP_TaskContext& c)
{
    return static_cast<const EnhanceContext&>(c);
}

void TaskEnhanceTables(TaskFuncParams tfp)
{
    const EnhanceContext& c = Of(MP_HeadContext(tfp));
    if (c.kind == Kind::Detail)
        MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedCurveTable, tfp.params->p[3]);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float x = static_cast<float>(i) / 65535.0f;
        const float f = c.kind == Kind::Detail ? std::sqrt(x) : std::pow(x, c.amount[2]);
        g_Range[65535 + i] = g_Range[65535 - i] = 1.0f / (x + 0.001f);
        g_Shape[65535 + i] = i == 0 ? 0.0f : -f;
        g_Shape[65535 - i] = i == 0 ? 0.0f : f;
        if (c.kind == Kind::Colour) MP_SharedThirdTable[i] = std::pow(x, 24.0f);
    }
}

// Walks the disc round (x, y) in loop steps, rows and columns clipped to the picture (columns wrap
// in a panorama), calling visit(L1, spatial weight) for each sample.
template <class Visit> void WalkDisc(const EnhanceContext& c, int x, int y, bool wrap, Visit visit)
{
    int dy = -c.k;
    while (y + dy < 0)
        dy += c.s;
    for (; dy <= c.k && y + dy < c.height; dy += c.s)
    {
        const std::uint16_t* row = c.luminance + static_cast<std::size_t>(y + dy) * c.width;
        const int half = c.lx[MP_MAX_KERNEL_HEIGHT + dy];
        int dx = -half;
        if (!wrap)
            while (x + dx < 0)
                dx += c.s;
        for (; dx <= half; dx += c.s)
        {
            int col = x + dx;
            if (wrap)
                col = ((col % c.width) + c.width) % c.width;
            else if (col >= c.width)
                break;
            visit(static_cast<int>(row[col]), MP_RadialWeight(dy, dx));
        }
    }
}

inline float Length(MP_RGBf C)
{
    return std::sqrt(C.r * C.r + C.g * C.g + C.b * C.b);
}

MP_RGBf EnhancePixel(const EnhanceContext& c, int x, int y, bool wrap, MP_RGBf C)
{
    const int L0 = c.luminance[static_cast<std::size_t>(y) * c.width + x];
    float F = 1.0f;
    if (c.kind == Kind::Artwork)
    {
        float A = 0.0f, Q = 0.0f;
        WalkDisc(c, x, y, wrap,
                 [&](int L1, float w)
                 {
                     const float q = w * g_Range[65535 + L1 - L0];
                     A += static_cast<float>(L1) * q;
                     Q += q;
                 });
        // Rounded, not truncated: the float sums of a flat area land a hair below its level, and one
        // level off would turn the flat area's shaping (near 1 for a small exponent) into a darkening.
        const int a = static_cast<int>(std::lround(static_cast<double>(A) / static_cast<double>(Q)));
        float S = 0.0f, N = 0.0f;
        WalkDisc(c, x, y, wrap,
                 [&](int L1, float w)
                 {
                     const float q = w * g_Range[65535 + L1 - a];
                     S += g_Shape[65535 + L1 - a] * q;
                     N += q;
                 });
        F = 1.0f + S / N;
        return {C.r * F, C.g * F, C.b * F};
    }
    float t = 1.0f;
    if (c.kind == Kind::Colour)
    {
        const float n = Length(C) + 0.001f;
        const float delta = (std::fabs(c.target[0] - C.r / n) + std::fabs(c.target[1] - C.g / n) +
                             std::fabs(c.target[2] - C.b / n)) /
                            3.0f;
        t = (MP_SharedThirdTable[MP_UnitLevelIndex(1.0f - delta)] - 0.1f) / 0.9f;
        if (!(t > 0.0f)) return C;
    }
    float D = 0.0f, W = c.kind == Kind::Colour ? 0.0001f : 0.0f;
    WalkDisc(c, x, y, wrap,
             [&](int L1, float w)
             {
                 const float q = w * g_Range[65535 + L1 - L0];
                 D += g_Shape[65535 + L1 - L0] * q;
                 W += q;
             });
    const float d = D / W;
    const float detail = c.amount[0], micro = c.amount[1];
    const float norm = Length(C) + 0.001f;
    if (c.kind == Kind::Colour)
    {
        const float m = t * ((1.0f - micro) * (1.0f + d) + micro * (1.0f + 5.0f * d / norm)) + (1.0f - t);
        return {C.r * m, C.g * m, C.b * m};
    }
    F = (1.0f - detail) + detail * (micro * (1.0f + 5.0f * d / norm) + (1.0f - micro) * (1.0f + 1.3f * d));
    const float v = MP_SharedCurveTable[L0];
    const float g = v * F + (1.0f - v);
    return {C.r * g, C.g * g, C.b * g};
}

struct Enhance
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool wrap, MP_RGBf c0)
    {
        return EnhancePixel(Of(c), x, y, wrap, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params*, int x, int y, bool wrap, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, EnhancePixel(Of(c), x, y, wrap, MP_LoadSamples(in)));
    }
};

int EnhanceHead(Kind kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    auto c = std::make_unique<EnhanceContext>();
    c->kind = kind;
    const bool artwork = kind == Kind::Artwork;
    MP_BeginHead(*c, width, height, source, params, artwork ? 2 : 4, artwork ? 3 : 5);
    const MP_EnhanceDisc disc = MP_EnhanceDiscOf(params);
    c->k = disc.radius;
    c->s = disc.step;
    // Half-widths from the record, held to the radial table.
    int columns = 0;
    for (int dy = -c->k; dy <= c->k; ++dy)
    {
        const int half = std::clamp<int>(p.lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_RADIAL_WEIGHT_RADIUS);
        c->lx[MP_MAX_KERNEL_HEIGHT + dy] = half;
        columns = std::max(columns, half);
    }
    const float k2 = static_cast<float>(c->k) * static_cast<float>(c->k);
    MP_FillRadialWeights(c->k, columns, artwork ? 1.0f / k2 : 65535.0f / (2.0f * k2));
    switch (kind)
    {
    case Kind::Detail:
        c->amount[0] = p.p[1][0];
        c->amount[1] = p.p[2][0];
        break;
    case Kind::Colour:
    {
        c->amount[1] = p.p[2][0];
        c->amount[2] = 1.0f - 0.5f * p.p[1][0];
        float u[3] = {p.p[3][2] + 0.001f, p.p[3][3] + 0.001f, p.p[3][4] + 0.001f};
        const float n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        for (int ch = 0; ch < 3; ++ch)
            c->target[ch] = n > 0.0f ? u[ch] / n : 0.0f;
        break;
    }
    case Kind::Artwork:
        c->amount[2] = 0.5f - 0.5f * p.p[1][0] + 0.001f;
        break;
    }

    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    std::unique_ptr<std::uint16_t[]> luminance(new (std::nothrow) std::uint16_t[pixels == 0 ? 1 : pixels]);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!luminance || !work) return MP_OUTOFMEMORY;
    c->luminance = luminance.get();
    c->work = work;
    MP_RunLuminancePlane(kind == Kind::Detail ? MP_TaskLuminance16 : MP_TaskLuminance16_PencilPaint, width,
                         height, source, luminance.get(), params);
    const MP_RowVariants tasks{MP_PointRows<Enhance, false>, MP_PointRows<Enhance, false>,
                               MP_PointRows<Enhance, true>, MP_PointRows<Enhance, true>};
    const int result = MP_RunRowHead(*c, params, tasks, 1, TaskEnhanceTables, TaskEnhanceTables);
    return result == MP_SUCCESS ? MP_CopyBackResult(true, work, destination, width, height) : result;
}
} // namespace

MP_EnhanceDisc MP_EnhanceDiscOf(const Params* p)
{
    // A radius slider far above 1 would reach past the disc rows and weight tables.
    int k = MP_KernelRadius(p->p[0][0] * 500.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
    const int multiplier = std::max(1, MP_SliderInt(p->cpu_loopstep_mulitplier, 1, 1 << 20));
    const int s = std::max(1, p->loopstep + k / multiplier);
    k -= k % s;
    return {std::max(k, 1), s};
}

int MP_calcPixelEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return EnhanceHead(Kind::Detail, width, height, source, destination, params);
}

int MP_calcPixelColorEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    return EnhanceHead(Kind::Colour, width, height, source, destination, params);
}

int MP_calcPixelArtworkEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return EnhanceHead(Kind::Artwork, width, height, source, destination, params);
}
