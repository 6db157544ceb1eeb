/*
 * Smooths a picture where its local colour resembles a target colour. Both entry points go through
 * RunColourSmooth, which turns the parameters into a context, takes the buffers and describes the
 * phases: luminance, tables, then rows. For each pixel the row tasks sum the neighbourhood with
 * Walk, let Match rate the summed colour against the target, and blend in Result. The lookup
 * tables are shared globals, so they must hold this run's values before a row reads them. Results
 * collect in a scratch buffer, because neighbours are still being read from the source.
 */
#include "engine/colour/frame.h"
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/neighbour.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
// Context values: the detail exponent e and the unit vector of the target colour.
constexpr int kExponent = 0;
constexpr int kTarget = 1;

// The walk's sums: Sw, SC per channel (16-bit samples) and SQ = sum w Q[|Ln - D|].
struct Sums
{
    int n = 0;
    double w = 0.0, c[3] = {}, q = 0.0;
};

template <bool Interior> Sums Walk(const MP_SmoothContext& c, int x, int y)
{
    // Needs the luminance plane of the earlier phase; the range weight and the detail term are
    // both measured from this centre value.
    const int D = c.luminance[static_cast<std::size_t>(y) * c.width + x];
    const float* range = MP_SignedRange();
    Sums s;
    MP_WalkNeighbourhood<Interior>(c.area, x, y,
                                   [&](int ky, int kx, int col)
                                   {
                                       // col is already an absolute column, so kx serves the
                                       // distance weight alone; y + ky is used as it comes and
                                       // must lie inside the picture.
                                       const std::size_t j = static_cast<std::size_t>(y + ky) * c.width + col;
                                       const int d = c.luminance[j] - D;
                                       // d may be negative, so range has to point at the middle of
                                       // its table, at the entry for difference 0.
                                       const double w = MP_RadialWeight(ky, kx) * range[d];
                                       const std::uint16_t* px = c.source + 3 * j;
                                       ++s.n;
                                       s.w += w;
                                       s.c[0] += w * px[0];
                                       s.c[1] += w * px[1];
                                       s.c[2] += w * px[2];
                                       s.q += w * MP_SharedPowerTable[d < 0 ? -d : d];
                                   });
    return s;
}

// The colour match u = H[i]: how closely the direction of the weighted colour sums follows the
// target's. The sky key's fast task rounds i as (3 - delta) 21845.
template <bool SkyRounding> float Match(const MP_SmoothContext& c, const Sums& s)
{
    // The 0.001 offsets keep an all-black sum from giving a zero-length vector; it then counts as
    // neutral grey.
    float na[3];
    MP_NormalizeVec3(na, static_cast<float>(s.c[0]) + 0.001f, static_cast<float>(s.c[1]) + 0.001f,
                     static_cast<float>(s.c[2]) + 0.001f);
    const float* nt = c.amount + kTarget;
    const float delta = std::fabs(nt[0] - na[0]) + std::fabs(nt[1] - na[1]) + std::fabs(nt[2] - na[2]);
    // Equal directions give delta 0 and the top index 65535. A delta of 0.3 gives about 0.9 x
    // 65535, and the 24th-power curve turns that into u = 0.08, so the match falls off steeply.
    const float i = SkyRounding ? (3.0f - delta) * 21845.0f : (1.0f - 0.33333f * delta) * 65535.0f;
    return MP_SharedCurveTable[MP_ClampToSample(i)];
}

// E = A (1 - T) + C0 T, then C0 (1 - u) + E u; `unit` scales the 16-bit mean to C0's scale.
MP_RGBf Result(const Sums& s, MP_RGBf c0, float u, float unit)
{
    // Divides by s.w, so callers must rule out NoNeighbour first.
    const float t = static_cast<float>(s.q / s.w);
    const float a[3] = {static_cast<float>(s.c[0] / s.w) * unit, static_cast<float>(s.c[1] / s.w) * unit,
                        static_cast<float>(s.c[2] / s.w) * unit};
    const float in[3] = {c0.r, c0.g, c0.b};
    float o[3];
    for (int k = 0; k < 3; ++k)
    {
        // With mean 100, input 200, t = 0.2 and u = 0.5, e is 120 and the output 160.
        const float e = a[k] * (1.0f - t) + in[k] * t;
        o[k] = in[k] * (1.0f - u) + e * u;
    }
    return {o[0], o[1], o[2]};
}

bool NoNeighbour(const Sums& s)
{
    // The negated comparison also catches a NaN weight sum.
    return s.n == 0 || !(s.w > 0.0);
}

template <bool SkyRounding> struct ColourSmooth
{
    template <bool Interior>
    static bool Generic(const MP_SmoothContext& c, const Params*, int x, int y, MP_RGBf c0, MP_RGBf* out)
    {
        const Sums s = Walk<Interior>(c, x, y);
        // On false, *out is left unwritten and the caller has to deal with the pixel.
        if (NoNeighbour(s)) return false;
        *out = Result(s, c0, Match<false>(c, s), MP_SAMPLE_UNIT);
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params*, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const Sums s = Walk<Interior>(c, x, y);
        if (NoNeighbour(s))
        {
            // The scratch buffer has no earlier picture in it, so a pixel without neighbours must
            // still be written, here with its input.
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
        const MP_RGBf c0{static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        const MP_RGBf r = Result(s, c0, Match<SkyRounding>(c, s), 1.0f);
        out[0] = MP_ClampToSample(r.r);
        out[1] = MP_ClampToSample(r.g);
        out[2] = MP_ClampToSample(r.b);
    }
};

int RunColourSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                    Params* params, MP_TaskFunc fast)
{
    MP_SmoothContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // Maps the slider's 0..1 to an exponent of 0.002..2, never 0. For a luminance difference of
    // 0.1, exponent 0.002 gives 0.995 and keeps the input, while 2 gives 0.01 and lets the mean
    // through.
    c.amount[kExponent] = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    MP_NormalizeVec3(c.amount + kTarget, params->p[2][2] + 0.001f, params->p[2][3] + 0.001f,
                     params->p[2][4] + 0.001f);
    const MP_SmoothKernel kernel =
        MP_SmoothKernelEngineRule(MP_SmoothKernelRadius(params->p[0][0], 500.0f, params), params);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    MP_SmoothBuffers buffers;
    if (!buffers.Take(width, height, true)) return MP_OUTOFMEMORY;
    c.luminance = buffers.luminance.get();
    // Six bytes per pixel: three 16-bit samples. The count is 64-bit, and a negative side counts
    // as 0.
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!c.work) return MP_OUTOFMEMORY;
    MP_SetSmoothNeighbourhood(c, kernel, buffers.wrap.get(), params);

    const float k = static_cast<float>(kernel.radius);
    // The last two row tasks are the same for both heads; only the fast one differs. The scale
    // takes 2 k k, the squared distance of the square's corner, to 65535: for k = 10 it is
    // 327.675.
    const MP_SmoothPhases phases{MP_TaskLuminance16,
                                 MP_TaskFillColorSmoothLUTs,
                                 {fast, fast, MP_TaskColorSmooth, MP_TaskColorSmooth},
                                 65535.0f / (2.0f * k * k),
                                 1,
                                 false};
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
} // namespace

void MP_TaskFillColorSmoothLUTs(TaskFuncParams tfp)
{
    // The row range of the task serves as a range of table indices here.
    const double e = MP_SmoothTaskContext(tfp).amount[kExponent];
    MP_FillSignedReciprocal(MP_SignedRangeTable, tfp.y_start, tfp.y_end, 0.05f);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const double v = i * (1.0 / 65535.0);
        MP_SharedPowerTable[i] = i == 0 ? 0.0f : static_cast<float>(std::pow(v, e));
        MP_SharedCurveTable[i] = static_cast<float>(std::pow(v, 24.0));
    }
}

void MP_TaskColorSmooth(TaskFuncParams tfp)
{
    MP_SmoothRows<ColourSmooth<false>, true>(tfp);
}

void MP_TaskColorSmoothFast(TaskFuncParams tfp)
{
    MP_SmoothRows<ColourSmooth<false>, false>(tfp);
}

void MP_TaskSkySmoothFast(TaskFuncParams tfp)
{
    MP_SmoothRows<ColourSmooth<true>, false>(tfp);
}

int MP_calcPixelColorSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    return RunColourSmooth(width, height, source, destination, params, MP_TaskColorSmoothFast);
}

int MP_calcPixelSkySmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return RunColourSmooth(width, height, source, destination, params, MP_TaskSkySmoothFast);
}
