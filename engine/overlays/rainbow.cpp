/*
 * Draws a rainbow and a water reflection over a picture. Both heads check their pointers, take a
 * copy of the source as work image, turn the sliders into a context and start tasks that share it.
 * The context therefore has to be complete before the tasks run. MP_CopyBackResult is the one step
 * here that is handed the destination, together with whether the run finished. The bow also takes
 * its brightness profile from the global MP_SharedPowerTable.
 */
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/frame.h"
#include "engine/overlays/nature.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float kPi = 3.1415927f;

// The spectrum across the bow from its inner to its outer edge, in 256ths.
constexpr unsigned char kSpectrum[23][3] = {
    {0, 0, 0},     {135, 2, 127}, {125, 6, 182}, {69, 21, 228}, {18, 57, 244}, {8, 118, 249},
    {4, 183, 238}, {5, 229, 203}, {9, 248, 143}, {27, 253, 78}, {70, 254, 31}, {135, 254, 10},
    {196, 252, 5}, {235, 247, 4}, {250, 234, 4}, {253, 209, 4}, {254, 172, 5}, {254, 126, 11},
    {253, 83, 19}, {253, 49, 25}, {250, 26, 21}, {176, 12, 12}, {0, 0, 0},
};

// The ring lies between the radii r1 and r2, in pixels, round (cx, cy). B sets how narrow it is; C
// and D cut the arc at its two ends, in half turns.
struct BowContext : MP_TaskContext
{
    float cx = 0.0f, cy = 0.0f;
    float r1 = 0.0f, r2 = 0.0f;
    float B = 0.0f, C = 0.0f, D = 0.0f;
    float brightness = 0.0f;
};

// The bow's light added to the source pixel, on the 16-bit scale and capped; the source where the
// bow does not reach.
void BowPixel(const BowContext& c, int x, int y, const std::uint16_t* in, std::uint16_t* out)
{
    // Copied first, so that the early returns below leave the source pixel in place.
    std::memcpy(out, in, 6);
    const float dx = c.cx - static_cast<float>(x), dy = c.cy - static_cast<float>(y);
    const float d2 = dx * dx + dy * dy;
    if (!(c.r1 * c.r1 < d2 && d2 < c.r2 * c.r2)) return;
    // The angle in half turns: 0 left of the centre, 0.5 straight above it, 1 to the right. Points
    // below the centre are negative and fail the test against C while C is 0 or more.
    const float F = std::atan2(dy, dx) / kPi;
    if (!(c.C <= F && F <= 1.0f - c.D)) return;
    // The position across the band: r1 / r2 equals B / (2 - B), so t is 0 at the inner radius and
    // 1 at the outer one.
    const float t = ((std::sqrt(d2) / c.r2) * (2.0f - c.B) - c.B) / (2.0f - 2.0f * c.B);
    const float k = (std::cos(F * 5.39f * kPi) + std::sin(F * 6.35f * kPi)) * 0.03f + 1.0f;
    // An exponent between 0.94 and 1.06 that varies along the arc shifts the colours slightly.
    // Bending each half away from 0.5 keeps 0, 0.5 and 1 fixed and never gives pow a negative
    // base.
    const float u = t > 0.5f ? std::pow(2.0f * (t - 0.5f), k) * 0.5f + 0.5f
                             : 0.5f - std::pow(2.0f * (0.5f - t), k) * 0.5f;
    const float L = 22.0f * u;
    // The table index peaks at 65535 in the middle of the band (L = 11) and falls to 0 at both
    // edges.
    float I = MP_SharedPowerTable[MP_LevelOf((1.0f - std::fabs(L - 11.0f) / 11.0f) * 65535.0f)];
    // Both ends of the arc fade over a tenth of a half turn: with C = 0.2 the light rises from
    // nothing at F = 0.2 to full at 0.3.
    if (F < c.C + 0.1f) I *= std::pow((F - c.C) * 10.0f, 0.75f);
    if (F > 0.9f - c.D) I *= std::pow(1.0f - (F - (0.9f - c.D)) * 10.0f, 0.75f);
    const int j = std::clamp(MP_SliderInt(L, -1, 23), 0, 22);
    const float r = L - static_cast<float>(j);
    const int j1 = std::min(j + 1, 22);
    const float V = ((std::sin(F * 7.31f * kPi) + std::cos(F * 5.73f * kPi)) * 0.5f * 0.29f + 0.3f) * I;
    for (int ch = 0; ch < 3; ++ch)
    {
        float col = (kSpectrum[j][ch] * (1.0f - r) + kSpectrum[j1][ch] * r) / 256.0f;
        col = 0.5f * V + (1.0f - V) * col;
        const float add =
            static_cast<float>(MP_SliderInt(col * I * c.brightness * 65535.0f, -(1 << 20), 1 << 20));
        out[ch] = MP_ClampToSample(static_cast<float>(in[ch]) + add);
    }
}

struct BowPoint
{
    static MP_RGBf Effect(const MP_TaskContext& tc, const Params*, int x, int y, bool, MP_RGBf)
    {
        // The sum is taken on the source's own samples, as the plain variant takes it.
        const std::uint16_t* in = tc.source + (static_cast<std::size_t>(y) * tc.width + x) * 3;
        std::uint16_t out[3];
        BowPixel(static_cast<const BowContext&>(tc), x, y, in, out);
        return MP_LoadSamples(out);
    }
    static void Fast(const MP_TaskContext& tc, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        BowPixel(static_cast<const BowContext&>(tc), x, y, in, out);
    }
};
} // namespace

int MP_calcPixelRegenbogen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 0);
    if (!work) return MP_OUTOFMEMORY;
    BowContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    c.work = work;
    c.power = 0.85f;
    const float s = p.p[1][0];
    // A width slider of 0.5 gives B = 0.87. The slider range 0..1 keeps B between 0.75 and 0.99,
    // so the division by 2 - 2B in BowPixel stays finite.
    c.B = 1.0f - (0.24f * p.p[2][0] + 0.01f);
    c.C = 0.4f * p.p[3][0];
    c.D = 0.5f - (0.4f * p.p[4][0] + 0.1f);
    c.cx = p.p[5][0] * static_cast<float>(width);
    c.cy = (p.p[5][1] + 0.3f) * static_cast<float>(height);
    const float R0 = static_cast<float>(std::max(width, height)) / 2.0f;
    // The radii lie evenly round 2 x s x R0: with s = 0.5, B = 0.87 and R0 = 1000 the band runs
    // from 870 to 1130 pixels. At s = 0 both are 0 and the strict comparisons in BowPixel let no
    // pixel through.
    c.r1 = 2.0f * s * c.B * R0;
    c.r2 = 2.0f * s * (2.0f - c.B) * R0;
    c.brightness = p.p[0][0];
    const int result =
        MP_RunRowHead(c, params, MP_OverlayVariants<BowPoint>(), 8, MP_TaskFillPowerLUT, MP_TaskFillPowerLUT);
    return MP_CopyBackResult(result == MP_SUCCESS, work, destination, width, height);
}

// ---- Reflection ----

namespace
{
struct MirrorContext : MP_TaskContext
{
    // Beside the horizon, b is the strength of the mirror image, E its vertical scale and f the
    // waviness.
    float v = 0.0f; // horizon row
    float b = 0.0f, E = 1.0f, f = 0.0f;
    float time = 0.0f;
};

// The water pixel of column x in row y >= v at video time t.
MP_RGBf Water(const MirrorContext& c, int x, int y, float t)
{
    const float h = static_cast<float>(c.height);
    // The depth below the horizon in picture heights. It must not be negative because of the
    // square root below, which is why TaskMirror skips the rows above v.
    const float d = (static_cast<float>(y) - c.v) / h;
    // The mirror image fades with depth while the source keeps the share 1 - b. With b = 0.4 the
    // shares add up to 1 at the horizon, but to 0.2 + 0.6 at d = 0.25, so the water darkens
    // downwards.
    const float P = (1.0f - std::sqrt(d)) * c.b;
    const float N = static_cast<float>(y) / h * kPi;
    const float a1 = N * 67.73521f * c.f + 0.89f * t;
    const float a2 = c.f * N * 91.56325f - 1.07f * t;
    // The factor d * d makes the waves vanish at the horizon, where the mirror image joins the sky
    // without a break.
    const float Y = d + 0.3f * c.f * (std::cos(a2) + std::sin(a1)) * d * d;
    // With v = 500, h = 1000, E = 1 and no waves, row 750 mirrors row 250. The clamp holds rows
    // that would fall outside the picture at its edge.
    const float z = MP_ClampF(c.v - h * Y * c.E, 0.0f, h - 1.0f);
    const MP_RGBf m = MP_SampleRGB48BilinearFloat(static_cast<float>(x), z, c.width, c.height, c.source);
    const MP_RGBf s = MP_LoadSamples(c.source + (static_cast<std::size_t>(y) * c.width + x) * 3);
    return {P * m.r + (1.0f - c.b) * s.r, P * m.g + (1.0f - c.b) * s.g, P * m.b + (1.0f - c.b) * s.b};
}

// Columns [x_start, x_end) of rows [y_start, y_end) into the work image, which holds the source.
template <bool Generic> void TaskMirror(TaskFuncParams tfp)
{
    const MirrorContext& c = static_cast<const MirrorContext&>(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    const bool local = Generic && p->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        // The sky above the horizon stays as it is.
        if (static_cast<float>(y) < c.v) continue;
        for (int x = tfp.x_start; x < tfp.x_end; ++x)
        {
            std::uint16_t* out = c.work + (static_cast<std::size_t>(y) * c.width + x) * 3;
            if constexpr (Generic)
            {
                const MP_RGBf c0 = MP_LoadSamples(c.source + (static_cast<std::size_t>(y) * c.width + x) * 3);
                const float g =
                    local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
                // A pixel with no local opacity is not written, since the work image already holds
                // its source value.
                if (g > 0.0f)
                    MP_StoreSamples(
                        out, MP_BlendWithWeight(c0, Water(c, x, y, 0.0f), g, c.layerMethod, c.opacity));
            }
            else
                MP_StoreSamples(out, Water(c, x, y, c.time));
        }
    }
}
} // namespace

int MP_ReflectionAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        Params* params, float videoTime)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 0);
    if (!work) return MP_OUTOFMEMORY;
    MirrorContext c;
    MP_BeginHead(c, width, height, source, params, 4, 5);
    c.work = work;
    c.b = p.p[0][0];
    // A scale slider of 0.25 gives E = 1, a mirror image of natural height; larger values reach
    // further up the picture per water row and so squeeze it.
    c.E = 2.0f * p.p[1][0] + 0.5f;
    c.f = p.p[2][0];
    c.v = p.p[3][1] * static_cast<float>(height);
    c.time = videoTime;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const bool done = MP_RunColumnRounds(MP_HeadIsGeneric(c, params) ? TaskMirror<true> : TaskMirror<false>,
                                         tfp, width, height, 8, MP_ColumnSplit::Strips);
    return MP_CopyBackResult(done, work, destination, width, height);
}

int MP_calcPixelReflection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    return MP_ReflectionAtTime(width, height, source, destination, params, MP_GetVideoTime());
}
