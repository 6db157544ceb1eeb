/*
 * Blurs each pixel along the line towards a chosen centre, adds a glow and mixes the result with
 * the source by a luminance curve. The head stores centre, length and glow in the context, each
 * row task derives a Streak from them once, and Warp::Colour does the work per pixel for both the
 * fast and the blended rows. Since a pixel reads source pixels elsewhere, rows go to a scratch
 * image that is copied to the destination at the end. The curve table has to be filled before the
 * rows start.
 */
#include "engine/art/warp.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLayer = 4;
constexpr int kGeometry = 5;

// The derived values in the context.
enum Slot
{
    kCentreX,
    kCentreY,
    kLength, // 500 p[0][0] + 1
    kGlow,
};

// What a task derives once: the centre held inside the picture, the sample count per pixel of
// distance and the step base.
struct Streak
{
    float xc, yc, q, a0;
    explicit Streak(const MP_TaskContext& c)
    {
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // A centre outside the picture (a preset out of 0..1) would walk the samples out of it.
        xc = c.amount[kCentreX] >= w ? w - 1.0f : c.amount[kCentreX];
        yc = c.amount[kCentreY] >= h ? h - 1.0f : c.amount[kCentreY];
        // Written so that a NaN centre becomes 0 as well, since a comparison with NaN is false.
        xc = xc > 0.0f ? xc : 0.0f;
        yc = yc > 0.0f ? yc : 0.0f;
        // At most 501: a longer streak would step past the centre and out of the picture.
        const float L = static_cast<float>(MP_SliderInt(c.amount[kLength], 1, 501));
        const float D = std::sqrt(h * h + w * w);
        // D is the picture's diagonal, so a pixel at distance d takes about L d / D samples, at
        // most L.
        q = L / D;
        a0 = L * 0.003f;
    }
};

struct Warp
{
    static MP_RGBf Colour(const MP_TaskContext& c, const Streak& s, const Params* p, int x, int y, MP_RGBf c0)
    {
        const float l = p->lumg * c0.g + p->lumr * c0.r + p->lumb * c0.b;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float d = std::sqrt((s.xc - fx) * (s.xc - fx) + (s.yc - fy) * (s.yc - fy));
        // Close to the centre the count would be 0. Holding it at 1 leaves the pixel's own sample
        // and avoids dividing by 0.
        int n = static_cast<int>(d * s.q);
        n = n > 1 ? n : 1;
        // Each step covers the share a of the remaining distance. For L = 251, D = 5000 and d =
        // 1000, n is 50 and a about 0.015, so the 49 steps end some 52% of the way to the centre.
        // The loop runs only for n of 2 or more, where a is at most about 0.75, so a step does not
        // pass the centre.
        const float a = s.a0 / static_cast<float>(n);
        const std::uint16_t* px = c.source + (static_cast<std::size_t>(y) * c.width + x) * 3;
        std::int64_t sum[3] = {px[0], px[1], px[2]};
        float xs = fx, ys = fy;
        for (int i = 1; i < n; ++i)
        {
            ys = ys + a * (s.yc - ys);
            xs = xs + a * (s.xc - xs);
            // The position stays between the pixel and the held centre, so truncating it gives a
            // valid row and column.
            const std::uint16_t* q =
                c.source +
                (static_cast<std::size_t>(static_cast<int>(ys)) * c.width + static_cast<int>(xs)) * 3;
            sum[0] += q[0];
            sum[1] += q[1];
            sum[2] += q[2];
        }
        const float f = MP_SAMPLE_UNIT / static_cast<float>(n);
        const float g = c.amount[kGlow];
        // The weight depends on the pixel's own luminance, not the blurred one. Where the curve is
        // 0 the source colour stays.
        const float w = MP_SharedPowerTable[MP_LevelOf(l * 65535.0f)];
        auto channel = [&](std::int64_t total, float v)
        {
            const float m = static_cast<float>(total) * f;
            // With m = v = 0.5 the glow is about 0.35, darker than the blur; with both at 0.8 it
            // is about 0.9, brighter. The cap at 1 matters for the brightest pixels.
            float glow = (m * m + v * v) * 0.707f;
            glow = glow < 1.0f ? glow : 1.0f;
            const float e = g * glow + (1.0f - g) * m;
            return w * e + (1.0f - w) * v;
        };
        return {channel(sum[0], c0.r), channel(sum[1], c0.g), channel(sum[2], c0.b)};
    }
};

template <bool Generic> void WarpRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    if constexpr (Generic)
    {
        const Streak s(c);
        MP_BlendEffectRows(c, tfp.params, tfp.y_start, tfp.y_end,
                           [&s](const MP_TaskContext& cc, const Params* p, int x, int y, MP_RGBf c0)
                           { return Warp::Colour(cc, s, p, x, y, c0); });
    }
    else
    {
        const Streak s(c);
        for (int y = tfp.y_start; y < tfp.y_end; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
                MP_StoreSamples(c.work + i,
                                Warp::Colour(c, s, tfp.params, x, y, MP_LoadSamples(c.source + i)));
            }
    }
}
} // namespace

void MP_TaskFillGradationLUT3_Warp(TaskFuncParams tfp)
{
    // Other effects fill this same table with their own curves, so it has to be written anew for
    // every run.
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedPowerTable, tfp.params->p[3]);
}

void MP_TaskWarpFast(TaskFuncParams tfp)
{
    WarpRows<false>(tfp);
}

void MP_TaskWarpBlend(TaskFuncParams tfp)
{
    WarpRows<true>(tfp);
}

int MP_calcPixelWarp(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayer, kGeometry);
    // At slider 0 the length is 1, which gives n = 1 everywhere: no blur, though glow and curve
    // still apply.
    c.amount[kLength] = params->p[0][0] * 500.0f + 1.0f;
    c.amount[kGlow] = params->p[1][0];
    c.amount[kCentreX] = params->p[2][0] * static_cast<float>(width);
    c.amount[kCentreY] = params->p[2][1] * static_cast<float>(height);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    // Six bytes hold three 16-bit samples. A failed allocation returns before anything is written
    // to the destination.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    const MP_RowVariants tasks{MP_TaskWarpFast, MP_TaskWarpFast, MP_TaskWarpBlend, MP_TaskWarpBlend};
    const int result =
        MP_RunRowHead(c, params, tasks, 1, MP_TaskFillGradationLUT3_Warp, MP_TaskFillGradationLUT3_Warp);
    return MP_CopyBackResult(result == MP_SUCCESS, scratch, destination, width, height);
}
