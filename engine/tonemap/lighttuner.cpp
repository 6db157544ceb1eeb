/*
 * Shades the picture from its own luminance plane, multiplying each colour by one factor per
 * pixel. The head fills the file-wide block g_lt, then runs the luminance pass and fills the
 * offset weights and the power table, and only then starts a row task, because Factor reads all of
 * them. The general row task hands its colour to the frame's layer and local-weight mix, while the
 * fast one writes scaled samples directly. Since g_lt and the weight tables are shared by the
 * whole file, two runs must not overlap.
 */
#include "engine/tonemap/lighttuner.h"

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/pixelframe.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace
{
// Weights for the offsets -500..499, addressed relative to entry 500.
float g_weights[1000];
// The magnitudes of g_weights. Their sum is the divisor in Factor, so a window cut at the image
// border still gives a mean over the columns it kept.
float g_absWeights[1000];

// The state of one run. The head sets the fields before the first task starts, and the tasks write
// only into the planes they point to.
struct LightTunerBlock
{
    MP_PixelFrame frame;
    int radius;
    float lightx, lighty, lightz;
    float exponent;
    float* luminance;
    const int* wrapped; // panorama: x mod width for x = -width .. 2 width - 1; else null
    int widest;         // the largest half width of the kernel rows
};
LightTunerBlock g_lt;

// The half width of kernel row ky: the runner's disc rows, limited to the weight tables and, in
// panorama mode, to the width (the wrapped-column table covers one width on either side).
int Reach(const Params* p, int ky)
{
    // lx is addressed with the row offset shifted by MP_MAX_KERNEL_HEIGHT, so that rows above the
    // centre (negative ky) have entries too.
    int reach = p->lx[MP_MAX_KERNEL_HEIGHT + ky];
    reach = reach < 0 ? 0 : (reach > MP_LIGHTTUNER_MAX_RADIUS ? MP_LIGHTTUNER_MAX_RADIUS : reach);
    // The wrapped table has 3 * width entries. With a reach of at most width, column 0 goes down
    // to -width and column width - 1 up to 2 * width - 1, exactly its two ends.
    if (g_lt.wrapped && reach > g_lt.frame.width) reach = g_lt.frame.width;
    return reach;
}

// The factor (1 + E / 2) |cos|^E of pixel (x, y). `Interior`: no column of the neighbourhood
// needs limiting or wrapping (the caller checked x against the widest row).
template <bool Interior> float Factor(int x, int y, const Params* p, float lightLength)
{
    const LightTunerBlock& b = g_lt;
    const int w = b.frame.width, h = b.frame.height;
    const float* lum = b.luminance;
    const float l0 = lum[static_cast<std::size_t>(y) * w + x];
    const int ks = b.radius;
    // Rows are cut at the top and bottom and are not wrapped, even in panorama mode. With ks = 5,
    // y = 2 and h = 100 they run from -2 to 5.
    const int firstRow = -ks > -y ? -ks : -y;
    const int lastRow = ks < h - 1 - y ? ks : h - 1 - y;
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = firstRow; ky <= lastRow; ++ky)
    {
        const int reach = Reach(p, ky);
        const float* row = lum + static_cast<std::size_t>(y + ky) * w;
        int first = -reach, last = reach;
        const int* cols = nullptr;
        if (!Interior)
        {
            // Moves the pointer so that cols[kx] is the wrapped column of x + kx, for negative kx
            // as well.
            if (b.wrapped)
                cols = b.wrapped + w + x;
            else
            {
                first = -reach > -x ? -reach : -x;
                last = reach < w - 1 - x ? reach : w - 1 - x;
            }
        }
        float rowSum = 0.0f;
        for (int kx = first; kx <= last; ++kx)
        {
            // Positive where the neighbour is darker than the centre.
            const float d = l0 - row[cols ? cols[kx] : x + kx];
            sx += g_weights[500 + kx] * d;
            ax += g_absWeights[500 + kx];
            rowSum += d;
        }
        // The vertical weight depends on ky alone, so one product with the plain row sum replaces
        // one per column; ay counts the same weight once for each column visited.
        sy += g_weights[500 + ky] * rowSum;
        ay += static_cast<float>(last - first + 1) * g_absWeights[500 + ky];
    }
    // If every weight met was zero, the sum is zero as well and is used as it stands, which avoids
    // 0 / 0.
    const float gx = ax > 0.0f ? sx / ax : sx;
    const float gy = ay > 0.0f ? sy / ay : sy;
    // The cosine between the normal (gx, gy, 1) and the light. On a flat surround both slopes are
    // 0 and it becomes lightz / lightLength, which is 1 when the light is centred (p[2][0] =
    // p[2][1] = 0.5).
    const float cosine =
        (b.lightx * gx + b.lighty * gy + b.lightz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * lightLength);
    // Rounding can lift the cosine a little above 1, so the index is held to the last table entry.
    int index = static_cast<int>(std::fabs(cosine) * 65535.0f);
    index = index > 65535 ? 65535 : index;
    return MP_EffectTableA[index];
}

// Cannot be zero, because the head sets lightz to 0.1; Factor divides by it without a check.
float LightLength()
{
    return std::sqrt(g_lt.lightx * g_lt.lightx + g_lt.lighty * g_lt.lighty + g_lt.lightz * g_lt.lightz);
}
} // namespace

void MP_TaskLuminanceFloat_LightTuner(TaskFuncParams tfp)
{
    const LightTunerBlock& b = g_lt;
    const Params* p = tfp.params;
    // Luminance weights in 14-bit fixed point, truncated: 0.3 becomes 4915. The shift by 14 below
    // undoes the scale, and the 64-bit products leave room for full samples.
    const std::uint32_t wr = static_cast<std::uint32_t>(p->lumr * 16384.0f);
    const std::uint32_t wg = static_cast<std::uint32_t>(p->lumg * 16384.0f);
    const std::uint32_t wb = static_cast<std::uint32_t>(p->lumb * 16384.0f);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.frame.width;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.frame.width;
    for (std::size_t i = first; i < last; ++i)
    {
        const std::uint16_t* px = b.frame.source + 3 * i;
        const std::uint64_t l =
            (std::uint64_t{px[0]} * wr + std::uint64_t{px[1]} * wg + std::uint64_t{px[2]} * wb) >> 14;
        b.luminance[i] = static_cast<float>(l) * (1.0f / 65535.0f);
    }
}

void MP_TaskLightTuner(TaskFuncParams tfp)
{
    const float length = LightLength();
    MP_FrameRowsGeneral(tfp, g_lt.frame,
                        [&](MP_RGBf c, int x, int y)
                        {
                            const float f = Factor<false>(x, y, tfp.params, length);
                            return MP_RGBf{c.r * f, c.g * f, c.b * f};
                        });
}

void MP_TaskLightTunerFast(TaskFuncParams tfp)
{
    const MP_PixelFrame& f = g_lt.frame;
    const float length = LightLength();
    // Left border, interior and right border: only the borders limit or wrap their columns.
    const int border = g_lt.widest;
    // The interior ends one column earlier than it has to; the border path gives the same sum
    // there. With width 100 and widest 10 it covers x = 10..88. An image too narrow for an
    // interior takes the border path throughout.
    const int interiorEnd = f.width - border - 1;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const bool interior = x >= border && x < interiorEnd;
            const float factor =
                interior ? Factor<true>(x, y, tfp.params, length) : Factor<false>(x, y, tfp.params, length);
            const std::size_t i = (static_cast<std::size_t>(y) * f.width + x) * 3;
            for (int c = 0; c < 3; ++c)
            {
                // The factor can exceed 1, so the value is capped before the cast, which is
                // undefined for a float outside the 16-bit range.
                const float v = f.source[i + c] * factor;
                f.dest[i + c] = static_cast<std::uint16_t>(v < 65535.0f ? v : 65535.0f);
            }
        }
}

int MP_calcPixelLightTuner(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    int ks = static_cast<int>(params->p[0][0] * static_cast<float>(MP_MAX_LT_KERNELSIZE) *
                              params->previewscalingfactor * params->unit_kernel_multiplier);
    // At least the disc of radius 1, at most what the weight tables hold.
    ks = ks < 1 ? 1 : (ks > MP_LIGHTTUNER_MAX_RADIUS ? MP_LIGHTTUNER_MAX_RADIUS : ks);
    float exponent = 2.0f * params->p[1][0] + 0.001f;
    const int layertype = static_cast<int>(params->p[3][0]);
    const float layeropa = static_cast<float>(params->p[3][1] * 0.01);

    auto* luminance =
        static_cast<float*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width) * height * 4));
    if (!luminance) return MP_OUTOFMEMORY;
    std::unique_ptr<int[]> wrapped;
    if (MP_UI_GetPanoramaMode())
    {
        wrapped.reset(new (std::nothrow) int[3 * static_cast<std::size_t>(width)]);
        if (!wrapped) return MP_OUTOFMEMORY;
        // The remainder of a negative number is negative in C++, hence the second step: for width
        // 100, x = -1 gives (-1 + 100) % 100 = 99.
        for (int x = -width; x < 2 * width; ++x)
            wrapped[static_cast<std::size_t>(x + width)] = ((x % width) + width) % width;
    }
    MP_PrepareGeometrySets(width, height, 4, params);
    // widest starts at 0 and is raised by the loop below, which has to come after this assignment
    // because Reach reads the frame width and the wrapped table from g_lt.
    g_lt = {{width, height, source, destination, layertype, layeropa, 4},
            ks,
            (params->p[2][0] - 0.5f) * 0.5f,
            (params->p[2][1] - 0.5f) * 0.5f,
            0.1f,
            exponent,
            luminance,
            wrapped.get(),
            0};
    for (int ky = -ks; ky <= ks; ++ky)
        g_lt.widest = std::max(g_lt.widest, Reach(params, ky));

    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunStripes(MP_TaskLuminanceFloat_LightTuner, tfp, 0, height);

    const float c = static_cast<float>(ks) * static_cast<float>(ks);
    const float pi = 3.1415927f;
    // Every offset gets its weight: the disc rows can reach a little past the radius (their
    // widths are made odd), and the kernel weighs those columns by the same formula.
    for (int i = -500; i < 500; ++i)
    {
        const float fi = static_cast<float>(i);
        // At an offset of ks the weight has dropped by the factor e^-1, about 0.37. The common
        // divisor c * pi cancels in Factor, where weighted sums are divided by sums of the same
        // weights.
        const float w = std::exp(-(fi * fi) / c) * MP_SignF(fi) / (c * pi);
        g_weights[500 + i] = w;
        g_absWeights[500 + i] = std::fabs(w);
    }
    // The table task takes its exponent through float_arg1; the pointer is cleared afterwards so
    // that the row tasks do not inherit it.
    tfp.float_arg1 = &exponent;
    MP_RunStripes(MP_TaskFillPowerCurveLUT, tfp, 0, 65536);
    tfp.float_arg1 = nullptr;

    const bool general = MP_NeedsEffectBlend(layertype, layeropa, params);
    MP_RunBands(general ? MP_TaskLightTuner : MP_TaskLightTunerFast, tfp, height, 1);
    return MP_RunResult();
}
