/*
 * Mixes each pixel with a mean of its surroundings in which neighbours count more the further
 * their luminance lies from the pixel's own, so contrasting detail spreads and flat areas stay
 * put. The head builds the window weights and takes its buffers, then runs the luminance and table
 * phases before the rows that depend on them. Rows read neighbours from the source and write to
 * the scratch buffer, which is copied to the destination at the end.
 */
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/neighbour.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
constexpr int kMaxRadius = 20;
// 1 / 65535 as a float: turns 16-bit differences and sums into fractions.
constexpr float kUnit = 65537.0f / 4294967296.0f;

// The window K(dy, dx) of radius r' (row-major, 2 r' + 1 wide) and the panorama column table (null
// when the switch is off), both made by the head before any task starts so that a failure is seen.
struct DopplerContext : MP_SmoothContext
{
    const float* window = nullptr;
    const int* wrap = nullptr;
};

struct Doppler
{
    // The average of the pixel's window weighted by |Ln - E|; the source pixel when nothing weighs.
    template <bool Interior>
    static void Average(const DopplerContext& c, int x, int y, int E, MP_RGBf s, float avg[3])
    {
        const int r = c.radius;
        const int span = 2 * r + 1;
        // Rows are clipped in both variants; Interior only promises that the window's columns lie
        // inside the picture.
        const int y1 = y - r > 0 ? y - r : 0;
        const int y2 = y + r < c.height - 1 ? y + r : c.height - 1;
        int x1 = x - r, x2 = x + r;
        if (!Interior && !c.wrap)
        {
            x1 = x1 > 0 ? x1 : 0;
            x2 = x2 < c.width - 1 ? x2 : c.width - 1;
        }
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        for (int yy = y1; yy <= y2; ++yy)
        {
            // Points at the middle of the window row, so k[xx - x] is valid for offsets -r..r.
            // Clipped rows keep their true offset: with r = 3 and y = 1 the first row read is
            // window row 2.
            const float* k = c.window + (yy - y + r) * span + r;
            const std::size_t row = static_cast<std::size_t>(yy) * c.width;
            for (int xx = x1; xx <= x2; ++xx)
            {
                int col = xx;
                // The table serves columns from -width up to 2 width - 1. A window reaching
                // further in a narrow picture takes the double remainder, which also brings
                // negatives into range: width 10 turns -13 into 7.
                if (!Interior && c.wrap)
                    col = xx >= -c.width && xx < 2 * c.width ? c.wrap[xx + c.width]
                                                             : (xx % c.width + c.width) % c.width;
                const std::size_t j = row + col;
                // Under equal K, differences of 100 and 300 contribute a quarter and three
                // quarters of the mean; a neighbour of luminance E contributes nothing.
                const float w = static_cast<float>(std::abs(c.luminance[j] - E)) * k[xx - x];
                const std::uint16_t* px = c.source + 3 * j;
                sw += w;
                sr += w * px[0];
                sg += w * px[1];
                sb += w * px[2];
            }
        }
        // The sum is zero in a window of uniform luminance, where a division would give NaN. The
        // scale inside K cancels here, so kUnit only brings the colour to fractions.
        if (sw > 0.0f)
        {
            avg[0] = sr * kUnit / sw;
            avg[1] = sg * kUnit / sw;
            avg[2] = sb * kUnit / sw;
        }
        else
            avg[0] = s.r, avg[1] = s.g, avg[2] = s.b;
    }

    template <bool Interior>
    static bool Generic(const MP_SmoothContext& base, const Params* p, int x, int y, MP_RGBf s, MP_RGBf* out)
    {
        // Valid only because the head passes a DopplerContext to these tasks.
        const auto& c = static_cast<const DopplerContext&>(base);
        const int E = static_cast<int>(65535.0f * (p->lumr * s.r + p->lumg * s.g + p->lumb * s.b));
        float avg[3];
        Average<Interior>(c, x, y, E, s, avg);
        // The curve decides the share of the mean by the pixel's own luminance: 1 takes the mean,
        // 0 keeps the source. The mask holds the index within 0..65535.
        const float a = MP_SharedCurveTable[E & 65535];
        *out = {a * avg[0] + (1.0f - a) * s.r, a * avg[1] + (1.0f - a) * s.g, a * avg[2] + (1.0f - a) * s.b};
        return true;
    }

    template <bool Interior>
    static void Fast(const MP_SmoothContext& c, const Params* p, int x, int y, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_RGBf e;
        // The result can be ignored, since Generic always sets e and returns true.
        Generic<Interior>(c, p, x, y, MP_LoadSamples(in), &e);
        out[0] = MP_ClampToSample(e.r * 65535.0f);
        out[1] = MP_ClampToSample(e.g * 65535.0f);
        out[2] = MP_ClampToSample(e.b * 65535.0f);
    }
};
} // namespace

void MP_TaskDoppler(TaskFuncParams tfp)
{
    MP_SmoothRows<Doppler, true>(tfp);
}

void MP_TaskDopplerFast(TaskFuncParams tfp)
{
    MP_SmoothRows<Doppler, false>(tfp);
}

int MP_calcPixelDoppler(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    DopplerContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // Slider 0 gives radius 1 and slider 1 gives 10; the upper limit acts only on larger values.
    const int r = MP_SliderInt(9.0f * params->p[0][0] + 1.01f, 1, kMaxRadius);
    // Negative or NaN input becomes 0, because a negative base with a fractional exponent would
    // make the power NaN.
    const float shape = params->p[1][0] > 0.0f ? params->p[1][0] : 0.0f;
    const float sigma = static_cast<float>(r) * (0.5f * shape + 0.5f);
    const float q = std::pow(shape, 0.75f);
    // sigma is at least r / 2 and r at least 1, so the divisor cannot be zero.
    const float inverse = 1.0f / (sigma * sigma);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);

    // Every buffer before the first task: a failure leaves the destination as it was.
    const int span = 2 * r + 1;
    std::unique_ptr<float[]> window(new (std::nothrow) float[static_cast<std::size_t>(span) * span]);
    MP_SmoothBuffers buffers;
    if (!window || !buffers.Take(width, height, true)) return MP_OUTOFMEMORY;
    c.luminance = buffers.luminance.get();
    c.work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!c.work) return MP_OUTOFMEMORY;
    // q blends a flat window with a bell: shape 0 weighs every offset alike, shape 1 gives
    // exp(-d^2 / r^2), about 0.37 at distance r.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            window[(dy + r) * span + dx + r] =
                (q * std::exp(-static_cast<float>(dx * dx + dy * dy) * inverse) + (1.0f - q)) * kUnit;
    // The context only borrows these buffers; their owners live in this function until the phases
    // have returned.
    c.window = window.get();
    c.wrap = buffers.wrap.get();
    c.radius = r;
    c.reach = r;

    MP_SmoothPhases phases{MP_TaskLuminance16,
                           MP_TaskFillGradationLUT2,
                           {MP_TaskDopplerFast, MP_TaskDopplerFast, MP_TaskDoppler, MP_TaskDoppler},
                           0.0f,
                           r > 4 ? 4 : 8,
                           false};
    phases.rowsPerThread = 16;
    return MP_CopyBackResult(MP_RunSmoothPhases(c, params, phases), c.work, destination, width, height);
}
