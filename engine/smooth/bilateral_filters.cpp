/*
 * Smooths 16-bit RGB pictures by averaging over a disc of neighbours, in four variants, and
 * supplies the kernel, buffer and phase helpers they run on. RunHead turns a constant HeadSpec
 * into a context, a kernel and buffers, then hands them to MP_RunSmoothPhases. That function fills
 * the luminance plane, the radial weights and the lookup tables before the rows start, because the
 * pixel functions read all of these without further checks. The tables are shared globals, so
 * their contents belong to the run that filled them last. Pixel functions come in pairs: Generic
 * works on unit-scale colours and reports an empty window, while Fast goes from samples to
 * samples.
 */
#include "engine/smooth/bilateral_filters.h"

#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

// The product is formed in float and turned into a whole radius by MP_NeighbourhoodRadius. With
// both multipliers at 1, slider 0.5 and factor 50 pass 25.
int MP_SmoothKernelRadius(float slider, float factor, const Params* params)
{
    return MP_NeighbourhoodRadius(slider * factor * params->previewscalingfactor *
                                  params->unit_kernel_multiplier);
}

bool MP_HasAVX2()
{
#if defined(__x86_64__)
    // The static local asks the processor once, on the first call; later calls return the stored
    // answer, and C++ makes this initialisation thread-safe.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

MP_SmoothKernel MP_SmoothKernelEngineRule(int k0, const Params* params)
{
    // The walk may return another radius than k0, so radius and step must be taken from it
    // together.
    const MP_KernelWalk walk = MP_PrepareKernelWalk(params->loopstep, k0, params);
    return {walk.kernelsize, walk.step};
}

// Rounds the radius down to a multiple of the step, with 1 as the floor: radius 10 with step 4
// gives 8, radius 3 with step 4 gives 0 and is raised to 1. The step must not be 0, since the
// remainder divides by it.
MP_SmoothKernel MP_SmoothKernelFixedStep(int k0, int step)
{
    const int k = k0 - k0 % step;
    return {k < 1 ? 1 : k, step};
}

// Small radii use the radius itself as step, because rounding to multiples of 4 would reduce 1 to
// 3 to nothing. From 4 on the step stays 4: 7 becomes radius 4, 11 becomes radius 8.
MP_SmoothKernel MP_SmoothKernelColourRule(int k0)
{
    if (k0 < 1) return {1, 1};
    if (k0 <= 3) return {k0, k0};
    return MP_SmoothKernelFixedStep(k0, 4);
}

// Allocates what the run needs beyond the scratch buffer and returns false on the first failure.
// Outside panorama mode wrap is left as it was, and luminance is left alone when the caller keeps
// its plane elsewhere.
bool MP_SmoothBuffers::Take(int width, int height, bool luminanceImage)
{
    // The cast comes before the multiplication so that the product is formed in size_t, not int. A
    // negative side counts as 0.
    const std::size_t pixels = static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0);
    if (MP_UI_GetPanoramaMode() && width > 0)
    {
        wrap = MP_WrapColumns(width);
        if (!wrap) return false;
    }
    if (luminanceImage)
    {
        // The nothrow form makes a failed allocation a null pointer that the next line can report,
        // instead of an exception.
        luminance.reset(new (std::nothrow) std::uint16_t[pixels > 0 ? pixels : 1]);
        if (!luminance) return false;
    }
    return true;
}

// Needs width and height already set in the context. The reach is computed from the area, so the
// area has to be complete first. The wrap table must stay alive until the row tasks have ended.
void MP_SetSmoothNeighbourhood(MP_SmoothContext& c, MP_SmoothKernel kernel, const int* wrap,
                               const Params* params)
{
    c.radius = kernel.radius;
    c.area = {c.width, c.height, kernel.radius, kernel.step, wrap, false, params};
    c.reach = MP_NeighbourhoodReach(c.area);
}

// Runs the phases in their fixed order and returns false as soon as one is stopped. The caller
// must then treat the work image as incomplete.
bool MP_RunSmoothPhases(MP_SmoothContext& c, Params* params, const MP_SmoothPhases& phases)
{
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunSinglePass(phases.luminance, tfp, c.height)) return false;
    // A scale of 0 means the rows use no radial weights. Filling them reports no status, so the
    // abort switch is asked separately here.
    if (phases.radialScale > 0.0f)
    {
        MP_FillRadialWeights(c.radius, phases.radialScale);
        if (MP_UI_GetAbort()) return false;
    }
    if (!MP_RunTablePhase(phases.table, tfp)) return false;
    const bool generic = MP_HeadIsGeneric(c, params);
    // Column rounds take one row function, chosen here, while row rounds receive the whole set of
    // variants and the generic flag.
    if (phases.columnStrips)
        return MP_RunColumnRounds(generic ? phases.rows.generic : phases.rows.fast, tfp, c.width, c.height,
                                  phases.progressEvery, MP_ColumnSplit::Strips);
    return MP_RunRowRounds(phases.rows, generic, tfp, c.width, c.height, phases.progressEvery,
                           phases.rowsPerThread);
}

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

// Works on either scale, since it is a plain weighted sum: unit colours give a unit luminance,
// 16-bit samples a 16-bit one.
float Luminance(const Params* p, float r, float g, float b)
{
    return p->lumr * r + p->lumg * g + p->lumb * b;
}

// The sums of a walk, in double precision: on a uniform neighbourhood the mean colour then comes
// out as the colour itself, so a flat picture passes unchanged.
struct Sums
{
    int n = 0;
    double w = 0.0, r = 0.0, g = 0.0, b = 0.0, d = 0.0;
};

// Radial weight times range weight of the signed range table; with `detail` also the weighted
// luminance differences. The colours are the 16-bit samples.
template <bool Interior, bool Detail> Sums WeighNeighbours(const MP_SmoothContext& c, int x, int y, int D)
{
    // Both levels lie in 0..65535, so the index ln - D runs from -65535 to 65535 and the pointer
    // must accept negative indices.
    const float* range = MP_SignedRange();
    Sums s;
    MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                   [&](int ky, int kx, int col)
                                   {
                                       // The walk supplies the column to read as col; kx serves as
                                       // the offset for the radial weight. Rebuilding the column
                                       // from x + kx would bypass the walk's own column handling.
                                       const std::size_t j = static_cast<std::size_t>(y + ky) * c.width + col;
                                       const int ln = c.luminance[j];
                                       const double w = MP_RadialWeight(ky, kx) * range[ln - D];
                                       const std::uint16_t* px = c.source + 3 * j;
                                       ++s.n;
                                       s.w += w;
                                       s.r += w * px[0];
                                       s.g += w * px[1];
                                       s.b += w * px[2];
                                       if constexpr (Detail) s.d += w * std::abs(D - ln);
                                   });
    return s;
}

void Copy(const std::uint16_t* in, std::uint16_t* out)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// Must be asked before Mean or Mix, which divide by the weight sum. The negated comparison also
// catches a NaN sum, which a test for w <= 0 would let through.
bool NoNeighbour(const Sums& s)
{
    return s.n == 0 || !(s.w > 0.0);
}

// The weighted mean colour SC / Sw, times `unit` (1: on the 16-bit scale).
MP_RGBf Mean(const Sums& s, float unit)
{
    return {static_cast<float>(s.r / s.w) * unit, static_cast<float>(s.g / s.w) * unit,
            static_cast<float>(s.b / s.w) * unit};
}

// The three samples on the 16-bit scale as floats.
MP_RGBf Samples(const std::uint16_t* in)
{
    return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
}

// Limits the top only; a negative channel passes through.
MP_RGBf AtMostOne(MP_RGBf e)
{
    return {e.r < 1.0f ? e.r : 1.0f, e.g < 1.0f ? e.g : 1.0f, e.b < 1.0f ? e.b : 1.0f};
}

// C0 (1 - v) + E v per channel.
MP_RGBf ByCurve(MP_RGBf c0, MP_RGBf e, float v)
{
    return {c0.r * (1.0f - v) + e.r * v, c0.g * (1.0f - v) + e.g * v, c0.b * (1.0f - v) + e.b * v};
}

// A result on the 16-bit scale, held to 0..65535 and truncated.
void StoreLevels(std::uint16_t* out, MP_RGBf r)
{
    out[0] = MP_ClampToSample(r.r);
    out[1] = MP_ClampToSample(r.g);
    out[2] = MP_ClampToSample(r.b);
}

// ColorClouds (Restore) and DeNoiseBanding: the range-weighted mean colour A, the detail
// Z = P[min(32 weighted mean |D - Ln|, 65535)], E = A (1 - Z) + C0 Z; ColorClouds gives E the
// pixel's luminance back. Then C0 (1 - V[D]) + E V[D].
template <bool Restore> struct Clouds
{
    // Takes its centre level from the colour it is given, whereas Fast reads the luminance plane.
    // On false, out is not written and the decision about the pixel is left to the caller.
    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params* p, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const float l0 = Luminance(p, c0.r, c0.g, c0.b);
        const int D = MP_UnitLevelIndex(l0);
        const Sums s = WeighNeighbours<Interior, true>(c, x, y, D);
        if (NoNeighbour(s)) return false;
        const MP_RGBf a = Mean(s, MP_SAMPLE_UNIT);
        MP_RGBf e = Mix(c, s, a, c0);
        if constexpr (Restore)
        {
            // The 0.001 keeps a black mean from dividing by zero. On the unit scale it darkens
            // slightly: luminance 0.5 restored over a mean of 0.5 gives 0.5 / 0.501, about 0.998.
            const float f = l0 / (Luminance(p, e.r, e.g, e.b) + 0.001f);
            e = {e.r * f, e.g * f, e.b * f};
            // The luminance gain can lift a saturated channel above 1, which the plain mix of the
            // other variant does not do by itself.
            e = AtMostOne(e);
        }
        *out = ByCurve(c0, e, MP_SharedCurveTable[D]);
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params* p, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        const Sums s = WeighNeighbours<Interior, true>(c, x, y, D);
        if (NoNeighbour(s)) return Copy(in, out);
        const MP_RGBf c0 = Samples(in);
        const MP_RGBf a = Mean(s, 1.0f);
        MP_RGBf e = Mix(c, s, a, c0);
        if constexpr (Restore)
        {
            // Here both luminances are on the 16-bit scale, so 0.001 hardly matters except when
            // the mean is black.
            const float f = static_cast<float>(D) / (Luminance(p, e.r, e.g, e.b) + 0.001f);
            e = {e.r * f, e.g * f, e.b * f};
        }
        StoreLevels(out, ByCurve(c0, e, MP_SharedCurveTable[D]));
    }

    // Chooses between mean and pixel by local detail. A uniform window has d = 0, reads P[0] = 0
    // and takes the mean entirely. A mean difference of 100 levels reads P[3200]; from 2048 levels
    // on the index stays at 65535, where P is 1 and the pixel is kept.
    static MP_RGBf Mix(const MP_SmoothContext&, const Sums& s, MP_RGBf a, MP_RGBf c0)
    {
        const double t = 32.0 * s.d / s.w;
        // The comparison is made in double before the cast, so a large t cannot overflow the int
        // conversion.
        const float z = MP_SharedPowerTable[t < 65535.0 ? static_cast<int>(t) : 65535];
        return {a.r * (1.0f - z) + c0.r * z, a.g * (1.0f - z) + c0.g * z, a.b * (1.0f - z) + c0.b * z};
    }
};

// DeNoiseColor: the mean colour A weighted by R+-[Ln - D], brought to the pixel's luminance and
// mixed with the pixel by the strength.
struct ColourDenoise
{
    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params* p, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        // The centre level comes from the plane and not from c0, so range weights and target
        // luminance both follow the plane even if c0 differs from it.
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        const Sums s = WeighNeighbours<Interior, false>(c, x, y, D);
        if (NoNeighbour(s)) return false;
        const MP_RGBf a = Mean(s, MP_SAMPLE_UNIT);
        // The factor carries the mean colour to the pixel's luminance: level 32768 is about 0.5,
        // and over a mean of luminance 0.25 it gives 0.5 / 0.251, about 1.99.
        const float f = static_cast<float>(D) * MP_SAMPLE_UNIT / (Luminance(p, a.r, a.g, a.b) + 0.001f);
        *out = ByCurve(c0, AtMostOne(Mix(c, a, f, c0)), MP_SharedCurveTable[D]);
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params* p, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        const Sums s = WeighNeighbours<Interior, false>(c, x, y, D);
        if (NoNeighbour(s)) return Copy(in, out);
        const MP_RGBf c0 = Samples(in);
        const MP_RGBf a = Mean(s, 1.0f);
        const float f = static_cast<float>(D) / (Luminance(p, a.r, a.g, a.b) + 0.001f);
        const MP_RGBf e = Mix(c, a, f, c0);
        StoreLevels(out, ByCurve(c0, e, MP_SharedCurveTable[D]));
    }

    // The luminance factor applies to the mean colour alone. Strength 0 therefore returns c0
    // unchanged, and strength 1 the rescaled mean.
    static MP_RGBf Mix(const MP_SmoothContext& c, MP_RGBf a, float f, MP_RGBf c0)
    {
        const float st = c.strength, keep = 1.0f - c.strength;
        return {a.r * f * st + c0.r * keep, a.g * f * st + c0.g * keep, a.b * f * st + c0.b * keep};
    }
};

// DeNoiseFlatten: every neighbour weighs 1; J = P[min(16 mean |D - Ln|, 65535)] and the factor
// J + a / (L0 + 0.001) (1 - J) towards the mean luminance a, by the curve.
struct Flatten
{
    // The factor of the pixel; false without a neighbour.
    template <bool Interior>
    static bool Factor(const MP_SmoothContext& c, int x, int y, int D, float l0, float* f)
    {
        int n = 0;
        // The sums are 64-bit integers because 32769 samples of level 65535 already exceed a
        // 32-bit int.
        std::int64_t sd = 0, sl = 0;
        MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                       [&](int ky, int, int col)
                                       {
                                           const int ln =
                                               c.luminance[static_cast<std::size_t>(y + ky) * c.width + col];
                                           ++n;
                                           sd += std::abs(D - ln);
                                           sl += ln;
                                       });
        if (n == 0) return false;
        // The index reaches its end at a mean difference of 4096 levels; 500 levels read P[8000].
        const double t = 16.0 * static_cast<double>(sd) / n;
        const float j = MP_SharedPowerTable[t < 65535.0 ? static_cast<int>(t) : 65535];
        const float a = static_cast<float>(static_cast<double>(sl) / n / 65535.0);
        // With j = 1 the factor is 1 and detail stays; with j = 0 the pixel moves to the mean
        // luminance. For j = 0.5, a = 0.6 and l0 = 0.4 it is 0.5 + 0.6 / 0.401 x 0.5, about 1.25.
        const float g = j + a / (l0 + 0.001f) * (1.0f - j);
        // The curve fades the factor towards 1, so a level whose curve value is 0 is left
        // unchanged.
        const float v = MP_SharedCurveTable[D];
        *f = 1.0f - v + v * g;
        return true;
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params* p, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        // One factor multiplies all three channels, which keeps their ratios. The result is not
        // limited here and may exceed 1.
        const float l0 = Luminance(p, c0.r, c0.g, c0.b);
        float f;
        if (!Factor<Interior>(c, x, y, MP_UnitLevelIndex(l0), l0, &f)) return false;
        *out = {c0.r * f, c0.g * f, c0.b * f};
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
        float f;
        // Factor expects the luminance on the unit scale next to the integer level, hence the
        // conversion.
        if (!Factor<Interior>(c, x, y, D, static_cast<float>(D) * MP_SAMPLE_UNIT, &f)) return Copy(in, out);
        for (int k = 0; k < 3; ++k)
            out[k] = MP_ClampToSample(static_cast<float>(in[k]) * f);
    }
};

// P[i] = float(pow(i / 65535, e))^Power, P[0] = 0.
template <int Power> void FillPowerTable(int begin, int end, float e)
{
    // Each call writes just its own range of entries, so the table can be filled in separate
    // pieces.
    for (int i = begin; i < end; ++i)
    {
        const float q = static_cast<float>(std::pow(i * (1.0 / 65535.0), static_cast<double>(e)));
        MP_SharedPowerTable[i] = i == 0 ? 0.0f : (Power == 2 ? q * q : q);
    }
}

// The constant settings that make RunHead behave as one particular filter. The instances below are
// initialised by position, so the field order matters.
struct HeadSpec
{
    float factor; // radius factor M
    bool colourRule;
    bool flatten; // luminance in the scratch buffer, rows straight into the destination, no radial weights
    MP_TaskFunc table;
    MP_RowVariants rows;
    int every;
    bool strips;
};

// Returns MP_OUTOFMEMORY before any task has run, so the destination is still intact in that case.
int RunHead(const HeadSpec& spec, int width, int height, const std::uint16_t* source,
            std::uint16_t* destination, Params* params)
{
    MP_SmoothContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.strength = params->p[1][0];
    const int k0 = MP_SmoothKernelRadius(params->p[0][0], spec.factor, params);
    const MP_SmoothKernel kernel =
        spec.colourRule ? MP_SmoothKernelColourRule(k0) : MP_SmoothKernelEngineRule(k0, params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, !spec.flatten)) return MP_OUTOFMEMORY;
    if (spec.flatten)
    {
        // Two bytes per pixel hold one 16-bit luminance; the work image below needs six for three
        // samples.
        c.luminance = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 2));
        c.work = destination;
    }
    else
    {
        c.luminance = buffers.luminance.get();
        c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    }
    if (!c.luminance || !c.work) return MP_OUTOFMEMORY;
    MP_SetSmoothNeighbourhood(c, kernel, buffers.wrap.get(), params);

    const float k = static_cast<float>(kernel.radius);
    // The radial scale is 65535 divided by 2k², the squared distance of the corner offset (k, k):
    // radius 10 gives 327.675. The 0 for flatten makes MP_RunSmoothPhases skip that phase.
    MP_SmoothPhases phases{MP_TaskLuminance16, spec.table,
                           spec.rows,          spec.flatten ? 0.0f : 65535.0f / (2.0f * k * k),
                           spec.every,         spec.strips};
    const bool done = MP_RunSmoothPhases(c, params, phases);
    // Flatten reads only the pixel it writes and the finished luminance, so it writes in place.
    if (spec.flatten) return done && !MP_UI_GetAbort() ? MP_SUCCESS : MP_ABORTED;
    // These filters read neighbouring colours from the source while rows are being written, so the
    // rows go to a separate work image and reach the destination at this point.
    return MP_CopyBackResult(done, c.work, destination, width, height);
}
} // namespace

// Exponents run from 0.05 to 2 for strengths 0 to 1 and are doubled in effect by the squaring. A
// higher exponent lowers P and lets more of the mean colour in: for P[3200], strength 0 gives
// about 0.74 and strength 1 practically 0.
void MP_TaskColorCloudsLUT(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    MP_FillSignedReciprocal(MP_SignedRangeTable, tfp.y_start, tfp.y_end, 0.01f);
    FillPowerTable<2>(tfp.y_start, tfp.y_end, 0.05f + 1.95f * MP_SmoothTaskContext(tfp).strength);
}

// The same scheme without squaring and with exponents up to 1.5, so it smooths less: P[3200] at
// strength 1 is about 0.011.
void MP_TaskDeNoiseBandingLUT(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    MP_FillSignedReciprocal(MP_SignedRangeTable, tfp.y_start, tfp.y_end, 0.01f);
    FillPowerTable<1>(tfp.y_start, tfp.y_end, 0.05f + 1.45f * MP_SmoothTaskContext(tfp).strength);
}

// Fills no power table, because this filter applies its strength directly in the colour mix.
void MP_TaskDeNoiseColorLUT(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    MP_FillSignedReciprocal(MP_SignedRangeTable, tfp.y_start, tfp.y_end, 0.001f);
}

// No range table is needed, as neighbours count equally. The exponent runs from 0.01 to 1.5; near
// 0 it brings P close to 1 except at P[0], so low strength leaves textured areas nearly unchanged.
void MP_TaskDeNoiseFlattenLUT(TaskFuncParams tfp)
{
    MP_TaskFillGradationLUT2(tfp);
    FillPowerTable<1>(tfp.y_start, tfp.y_end, 0.01f + 1.49f * MP_SmoothTaskContext(tfp).strength);
}

// The second template argument separates the generic row task (true) from the fast one (false);
// the tasks below follow the same pattern.
void MP_TaskColorClouds(TaskFuncParams tfp)
{
    MP_SmoothRows<Clouds<true>, true>(tfp);
}
void MP_TaskColorCloudsFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Clouds<true>, false>(tfp);
}
// Shares the pixel code of ColorClouds but leaves out the return to the pixel's own luminance.
void MP_TaskDeNoiseBanding(TaskFuncParams tfp)
{
    MP_SmoothRows<Clouds<false>, true>(tfp);
}
void MP_TaskDeNoiseBandingFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Clouds<false>, false>(tfp);
}
void MP_TaskDeNoiseColor(TaskFuncParams tfp)
{
    MP_SmoothRows<ColourDenoise, true>(tfp);
}
void MP_TaskDeNoiseColorFast(TaskFuncParams tfp)
{
    MP_SmoothRows<ColourDenoise, false>(tfp);
}
void MP_TaskDeNoiseFlatten(TaskFuncParams tfp)
{
    MP_SmoothRows<Flatten, true>(tfp);
}
void MP_TaskDeNoiseFlattenFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Flatten, false>(tfp);
}

namespace
{
// Radius factor, DeNoiseColor's kernel rule, DeNoiseFlatten's buffers, table task, pixel tasks,
// progress period and column strips of each head.
const HeadSpec kColorClouds{
    500.0f,
    false,
    false,
    MP_TaskColorCloudsLUT,
    {MP_TaskColorCloudsFast, MP_TaskColorCloudsFast, MP_TaskColorClouds, MP_TaskColorClouds},
    1,
    false};
// Differs from kColorClouds in its table and row tasks alone.
const HeadSpec kBanding{
    500.0f,
    false,
    false,
    MP_TaskDeNoiseBandingLUT,
    {MP_TaskDeNoiseBandingFast, MP_TaskDeNoiseBandingFast, MP_TaskDeNoiseBanding, MP_TaskDeNoiseBanding},
    1,
    false};
// The only head with the colour kernel rule and column strips. Slider 1 gives a product of about
// 16.7 before the multipliers.
const HeadSpec kColour{
    50.0f / 3.0f,
    true,
    false,
    MP_TaskDeNoiseColorLUT,
    {MP_TaskDeNoiseColorFast, MP_TaskDeNoiseColorFast, MP_TaskDeNoiseColor, MP_TaskDeNoiseColor},
    4,
    true};
// The flatten flag moves the luminance plane to the scratch buffer and lets rows write straight
// into the destination.
const HeadSpec kFlatten{
    50.0f,
    false,
    true,
    MP_TaskDeNoiseFlattenLUT,
    {MP_TaskDeNoiseFlattenFast, MP_TaskDeNoiseFlattenFast, MP_TaskDeNoiseFlatten, MP_TaskDeNoiseFlatten},
    1,
    false};
} // namespace

// The two unnamed byte sizes are ignored here and in the three functions below; pixels are read as
// three packed 16-bit samples.
int MP_calcPixelColorClouds(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return RunHead(kColorClouds, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseBanding(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return RunHead(kBanding, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    return RunHead(kColour, width, height, source, destination, params);
}

// Rows finished before an abort remain in the destination, so MP_ABORTED from this filter does not
// mean an untouched picture.
int MP_calcPixelDeNoiseFlatten(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return RunHead(kFlatten, width, height, source, destination, params);
}
