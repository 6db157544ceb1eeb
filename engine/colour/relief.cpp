/*
 * Lights the picture as if its luminance were a height field. Each entry point gets its buffers,
 * fills g_relief, the luminance plane and the odd weight tables, and then runs SoftRelief or
 * Reflector over the rows. For each pixel Slope sums weighted height differences around it, and
 * the effect turns the angle between that slope and the light into shading or added colour. The
 * settings and weights are file-wide, so they must be complete before the rows start and serve one
 * effect at a time.
 */
#include "engine/colour/relief.h"

#include "engine/colour/frame.h"
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
// Odd kernel weights W(i) and |W(i)| at entry i + 500.
float g_weights[2 * MP_NEIGHBOURHOOD_MAX_RADIUS + 1];
// The divisors in Slope come from these, because odd weights cancel out when summed over both
// sides.
float g_absWeights[2 * MP_NEIGHBOURHOOD_MAX_RADIUS + 1];

// Written by the entry point and only read while the rows run. The plane and the wrap table are
// borrowed for one run, so each entry point sets them again.
struct ReliefRun
{
    MP_Neighbourhood area;
    // Neighbours are read from this plane and not from the picture, so rows already written cannot
    // disturb later slopes.
    const float* luminance = nullptr; // the height field
    float light[3] = {};
    float lightLength = 1.0f;
    float gain = 1.0f;     // slope scale
    float exponent = 1.0f; // of the light
    float colour[3] = {};  // tint or reflector colour
    float strength = 0.0f; // of the tint
};
ReliefRun g_relief;

float Lum(const Params* p, MP_RGBf c)
{
    return c.r * p->lumr + c.g * p->lumg + c.b * p->lumb;
}

// The slope (gx, gy) at (x, y) of the height field around lum0: odd weights over the columns and
// over the rows; a sum without weights stays as it is.
void Slope(const MP_ColourContext& c, int x, int y, float lum0, float* gx, float* gy)
{
    const ReliefRun& r = g_relief;
    const float* w = g_weights + MP_NEIGHBOURHOOD_MAX_RADIUS;
    const float* aw = g_absWeights + MP_NEIGHBOURHOOD_MAX_RADIUS;
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    // kx picks the weight while col picks the sample, because with wrapped columns col need not be
    // x + kx.
    MP_WalkNeighbourhood(r.area, x, y,
                         [&](int ky, int kx, int col)
                         {
                             // Centre minus neighbour makes (gx, gy, 1) the surface normal,
                             // leaning towards the darker side. Heights 0.6, 0.5, 0.4 from left to
                             // right give gx = 0.1 times the gain for k = 1.
                             const float d = lum0 - r.luminance[static_cast<std::size_t>(y + ky) * c.width + col];
                             sx += w[kx] * d;
                             ax += aw[kx];
                             sy += w[ky] * d;
                             ay += aw[ky];
                         });
    *gx = ax > 0.0f ? sx * r.gain / ax : sx;
    *gy = ay > 0.0f ? sy * r.gain / ay : sy;
}

// v + tint scaled to a luminance of s lum(from), plus base (1 - s).
MP_RGBf Tint(const Params* p, MP_RGBf from, MP_RGBf base)
{
    const ReliefRun& r = g_relief;
    MP_RGBf v{from.r + r.colour[0], from.g + r.colour[1], from.b + r.colour[2]};
    const float len = std::sqrt(v.r * v.r + v.g * v.g + v.b * v.b);
    // 0.57735 is 1 / sqrt(3), the grey direction, used when both the pixel and the tint are black.
    v = len > 0.0f ? MP_RGBf{v.r / len, v.g / len, v.b / len} : MP_RGBf{0.57735f, 0.57735f, 0.57735f};
    // Gives the tinted part the share strength of the luminance of from: 0.4 at strength 0.25
    // gives about 0.1, and base adds the rest. The 0.001 keeps the divisor above zero for a black
    // v.
    const float a = r.strength * Lum(p, from) / (Lum(p, v) + 0.001f);
    const float k = 1.0f - r.strength;
    return {v.r * a + base.r * k, v.g * a + base.g * k, v.b * a + base.b * k};
}

MP_RGBf Clamp(MP_RGBf c)
{
    auto one = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
    return {one(c.r), one(c.g), one(c.b)};
}

struct SoftRelief
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        int x, y;
        MP_PixelPosition(c.source, in, c.width, &x, &y);
        const ReliefRun& r = g_relief;
        float gx, gy;
        // The centre height is the pixel's own luminance while its neighbours come from the
        // smoothed plane, so fine detail still counts as slope.
        Slope(c, x, y, Lum(c.params, s), &gx, &gy);
        // Cosine between the normal (gx, gy, 1) and the light. A flat area under a centred light
        // gives 0.1 / 0.1 = 1.
        const float cosine = (gx * r.light[0] + gy * r.light[1] + r.light[2]) /
                             (std::sqrt(gx * gx + gy * gy + 1.0f) * r.lightLength);
        // The absolute value shades slopes facing away from the light like those facing it.
        const float f = MP_FloatLUT[MP_UnitLevelIndex(std::fabs(cosine))];
        const MP_RGBf shaded{s.r * f, s.g * f, s.b * f};
        // The second pass starts from the tinted result and so leans further towards the tint,
        // while the untinted share stays at 1 - strength.
        return Clamp(Tint(c.params, Tint(c.params, shaded, shaded), shaded));
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

struct Reflector
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t* in)
    {
        int x, y;
        MP_PixelPosition(c.source, in, c.width, &x, &y);
        const ReliefRun& r = g_relief;
        const float lum0 = r.luminance[static_cast<std::size_t>(y) * c.width + x];
        float gx, gy;
        Slope(c, x, y, lum0, &gx, &gy);
        // The normal is (gx, gy, 0.125) here, and 0.015625 is 0.125 squared. A slope of 0.125 thus
        // tilts it by 45 degrees instead of about 7.
        const float cosine = (gx * r.light[0] + gy * r.light[1] + 0.125f * r.light[2]) /
                             (std::sqrt(gx * gx + gy * gy + 0.015625f) * r.lightLength);
        // With the exponent 4.001 the second factor is about 3, so a cosine of 1 gives 3 and one
        // of 0.5 only about 0.19.
        const float a = std::pow(std::fabs(cosine), r.exponent) * (r.exponent * 0.5f + 1.0f);
        const float amount = r.lightLength * a * (lum0 * 0.95f);
        // Dividing by the largest component makes the hue of the reflector colour count and not
        // its brightness: amount 0.3 with (0.5, 0.25, 0) adds about (0.3, 0.15, 0). A black colour
        // adds nothing.
        const float k = amount / (std::max({r.colour[0], r.colour[1], r.colour[2]}) + 0.001f);
        return {s.r + k * r.colour[0], s.g + k * r.colour[1], s.b + k * r.colour[2]};
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Colour(c, MP_LoadSamples(in), in));
    }
};

void TaskHalfScaleToFloat(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const MP_LuminanceJob*>(tfp.task_data);
    // This job's source is a plane with one sample per pixel, in which 32768 stands for 1.0.
    const auto* half = reinterpret_cast<const std::uint16_t*>(job.source);
    auto* plane = static_cast<float*>(job.plane);
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * job.width;
    for (std::size_t i = static_cast<std::size_t>(tfp.y_start) * job.width; i < last; ++i)
        plane[i] = static_cast<float>(half[i]) * (1.0f / 32768.0f);
}

// The kernel tables for offsets -k..k from W(i) of a positive i (W(-i) = -W(i), W(0) = 0).
template <class F> void FillWeights(int k, F weight)
{
    float* w = g_weights + MP_NEIGHBOURHOOD_MAX_RADIUS;
    float* aw = g_absWeights + MP_NEIGHBOURHOOD_MAX_RADIUS;
    // Entries beyond k keep the values of an earlier run, so the walk must stay within the same k.
    w[0] = aw[0] = 0.0f;
    for (int i = 1; i <= k; ++i)
    {
        const float v = weight(static_cast<float>(i));
        w[i] = v;
        w[-i] = -v;
        aw[i] = aw[-i] = std::fabs(v);
    }
}

// Both callers pass a positive z, which keeps lightLength, a divisor in both effects, above zero.
void SetLight(float x, float y, float z)
{
    g_relief.light[0] = x;
    g_relief.light[1] = y;
    g_relief.light[2] = z;
    g_relief.lightLength = std::sqrt(x * x + y * y + z * z);
}
} // namespace

int MP_calcPixelSoftRelief(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, Params* params)
{
    const float scale = params->previewscalingfactor * params->unit_kernel_multiplier;
    // A radius of 0 would leave only the zero centre weight and so no slope at all.
    const int k = std::max(1, MP_NeighbourhoodRadius(params->p[0][0] * 50.0f * scale));
    // Scales with the longer side: 3000 pixels give 1 at p 0 and 76 at p 1. Small pictures can
    // reach 0, which skips the blur.
    const int smoothing = static_cast<int>(static_cast<float>(std::max(width, height)) *
                                           (params->p[2][0] * 0.05f + 0.001f) * 0.5f);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);

    auto* luminance = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
    std::unique_ptr<std::uint16_t[]> half(new (std::nothrow) std::uint16_t[pixels]);
    // The blur takes its settings from a Params block, so it gets one of its own and the caller's
    // stays unchanged.
    auto blur = std::unique_ptr<Params>(new (std::nothrow) Params{});
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode()) wrap = MP_WrapColumns(width);
    if (!luminance || !half || !blur || (MP_UI_GetPanoramaMode() && !wrap)) return MP_OUTOFMEMORY;

    MP_ColourRun run(width, height, source, destination, params, 6, 7);
    ReliefRun& r = g_relief;
    r.area = {width, height, k, 1, wrap.get(), false, params};
    r.luminance = luminance;
    // A position of 0.5 puts the light straight above; 0 or 1 moves it 0.475 sideways against a
    // height of 0.1, almost level with the surface.
    SetLight((params->p[4][0] - 0.5f) * 0.95f, (params->p[4][1] - 0.5f) * 0.95f, 0.1f);
    r.gain = 40.0f;
    // At p 0 the exponent 0.001 makes the shading nearly flat; at p 1 it is 1.501.
    r.exponent = params->p[1][0] * 1.5f + 0.001f;
    for (int i = 0; i < 3; ++i)
        r.colour[i] = params->p[5][2 + i];
    r.strength = params->p[3][0];
    run.PrepareGeometry();

    MP_RunLuminance(MP_TaskLuminanceHalf16, width, height, source, half.get(), params);
    if (smoothing >= 1)
    {
        blur->p[0][0] = static_cast<float>(2 * smoothing);
        blur->p[1][0] = 2.0f;
        if (MP_BoxBlurGrey16WrapByParams(width, height, half.get(), half.get(), 0, 2, blur.get()) != 0)
            return MP_OUTOFMEMORY;
    }
    MP_RunLuminance(TaskHalfScaleToFloat, width, height, half.get(), luminance, params);
    const float fk = static_cast<float>(k);
    // Weights fall off slowly with distance, for k = 4 as 2, 1.33, 1, 0.8. The common factor k
    // cancels in Slope's division.
    FillWeights(k, [fk](float i) { return fk / (i + 1.0f); });
    TaskFuncParams tfp;
    tfp.params = params;
    // The fill reads the exponent through this pointer, so r.exponent has to be set before the
    // stripes run.
    tfp.float_arg1 = &r.exponent;
    MP_RunStripes(MP_TaskFillPowerCurveLUT, tfp, 0, 65536);
    // An abort may leave the curve table partly filled, so no row may be shaded from it.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return run.Rows<SoftRelief>(1);
}

int MP_calcPixelAddReflector(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    const int k = std::max(
        1, MP_NeighbourhoodRadius(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier));
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);

    auto* luminance = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode()) wrap = MP_WrapColumns(width);
    if (!luminance || (MP_UI_GetPanoramaMode() && !wrap)) return MP_OUTOFMEMORY;

    MP_ColourRun run(width, height, source, destination, params, 2, 3);
    ReliefRun& r = g_relief;
    r.area = {width, height, k, 1, wrap.get(), false, params};
    r.luminance = luminance;
    // The light's length also scales the added amount in Reflector: 0.15 when centred, about 0.38
    // in a corner.
    SetLight((params->p[0][0] - 0.5f) * 0.5f, (params->p[0][1] - 0.5f) * 0.5f, 0.15f);
    r.gain = 1.0f;
    r.exponent = 4.001f;
    for (int i = 0; i < 3; ++i)
        r.colour[i] = params->p[1][2 + i];
    run.PrepareGeometry();

    MP_RunLuminance(MP_TaskLuminanceFloat, width, height, source, luminance, params);
    const float kk = static_cast<float>(k) * static_cast<float>(k);
    // A Gaussian that falls to 0.37 of its peak at the edge i = k; the divisor is common to all
    // weights and cancels in Slope.
    FillWeights(k, [kk](float i) { return std::exp(-(i * i) / kk) / (3.1415927f * kk); });
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return run.Rows<Reflector>(1);
}
