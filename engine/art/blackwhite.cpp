/*
 * Turns a picture into black and white by comparing the luminance of a pixel with a percentile of
 * its neighbourhood. The head sets up the disc and buffers, one pass fills an 8-bit luminance
 * plane, another fills the curve table, and the row tasks then build a histogram per pixel from
 * that plane. The plane must be complete before the row tasks start, because a neighbourhood
 * reaches into rows that other tasks filled.
 */
#include "engine/art/rank.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;

// The cast is unchecked: it holds because the head below starts these tasks with an
// MP_RankContext.
const MP_RankContext& Rank(const MP_TaskContext& c)
{
    return static_cast<const MP_RankContext&>(c);
}

// The black-or-white colour of (x, y) mixed by the curve at the pixel's luminance.
MP_RGBf Effect(const MP_RankContext& c, const Params* p, int x, int y, MP_RGBf s)
{
    const float lum = p->lumr * s.r + p->lumg * s.g + p->lumb * s.b;
    // The histogram is rebuilt from nothing for the pixel at hand, so the cost grows with the area
    // of the disc.
    int bins[256] = {};
    int n = 0;
    MP_WalkNeighbourhood(c.disc, x, y,
                         [&](int ky, int, int column)
                         {
                             // The walk gives a row offset but a finished column, so y is added
                             // and x is not. The mask keeps the index within the 256 bins.
                             ++bins[c.cells[static_cast<std::size_t>(y + ky) * c.width + column] & 0xff];
                             ++n;
                         });
    // The threshold is the upper edge of a bin, so a flat area goes black: cells at 127 give 128 /
    // 256 = 0.5, and its pixels lie just below that.
    const float target = lum >= MP_BlackWhiteThreshold(bins, n, c.percentile) ? 1.0f : 0.0f;
    // The curve value q is the share of black or white: 0 keeps the source colour, 1 replaces it.
    const float q = MP_SharedCurveTable[MP_LevelOf(lum * 65535.0f)];
    const float keep = 1.0f - q;
    return {q * target + keep * s.r, q * target + keep * s.g, q * target + keep * s.b};
}

struct BlackWhite
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf c0)
    {
        // The leading :: reaches the free function above; a bare Effect would find this member
        // instead.
        return ::Effect(Rank(c), p, x, y, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        MP_StoreSamples(out, ::Effect(Rank(c), p, x, y, MP_LoadSamples(in)));
    }
};
} // namespace

float MP_BlackWhiteThreshold(const int* bins, int n, float q)
{
    // trunc(n q), held to a range whose truncation is defined; a NaN percentile counts as 0.
    const int k = MP_SliderInt(static_cast<float>(n) * q, -1, 1 << 30);
    // With bins[2] = 3, bins[10] = 5 and q = 0.5, k is 4; the sum passes it at bin 10, giving 11 /
    // 256.
    if (k < 0) return 0.0f;
    int sum = 0;
    for (int m = 0; m < 256; ++m)
    {
        sum += bins[m];
        if (sum > k) return static_cast<float>(m + 1) / 256.0f;
    }
    // Reached when the sum never exceeds k: for q of 1 or more, and for an empty neighbourhood.
    return 1.0f;
}

void MP_TaskLuminance8_BlackWhite(TaskFuncParams tfp)
{
    const MP_RankContext& c = Rank(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    // Weights in 14-bit fixed point, 0.25 becoming 4096. The sums need 64 bits because weights at
    // the limit of 65536 times 65535 pass the 32-bit range.
    const std::int64_t wr = MP_SliderInt(p->lumr * 16384.0f, -65536, 65536);
    const std::int64_t wg = MP_SliderInt(p->lumg * 16384.0f, -65536, 65536);
    const std::int64_t wb = MP_SliderInt(p->lumb * 16384.0f, -65536, 65536);
    std::uint16_t* cells = c.cells;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        for (int x = 0; x < c.width; ++x, in += 3)
        {
            const auto l = static_cast<std::uint16_t>((wr * in[0] + wg * in[1] + wb * in[2]) >> 14);
            cells[row + x] = static_cast<std::uint16_t>(l >> 8);
        }
    }
}

void MP_TaskBlackWhiteFast(TaskFuncParams tfp)
{
    MP_PointRows<BlackWhite, false>(tfp);
}

void MP_TaskBlackWhiteGeneric(TaskFuncParams tfp)
{
    MP_PointRows<BlackWhite, true>(tfp);
}

int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_RankContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const MP_SmoothKernel kernel =
        MP_SmoothKernelEngineRule(MP_SmoothKernelRadius(params->p[0][0], 500.0f, params), params);
    c.percentile = params->p[1][0];

    // Every buffer before the first task: a failure leaves the destination as it was.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    c.cells = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 4));
    // Held at function scope so that the column table lives until the row rounds below are done.
    std::unique_ptr<int[]> wrap;
    if (MP_UI_GetPanoramaMode() && width > 0)
    {
        wrap = MP_WrapColumns(width);
        if (!wrap) return MP_OUTOFMEMORY;
    }
    if (!c.cells) return MP_OUTOFMEMORY;
    c.disc = MP_RankDisc(width, height, kernel, wrap.get(), params);
    c.work = destination;

    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // Both passes finish before the rows start, which read the luminance plane and the curve table
    // they fill.
    if (!MP_RunSinglePass(MP_TaskLuminance8_BlackWhite, tfp, height)) return MP_ABORTED;
    if (!MP_RunTablePhase(MP_TaskFillGradationLUT2, tfp)) return MP_ABORTED;
    const MP_RowVariants rows{MP_TaskBlackWhiteFast, MP_TaskBlackWhiteFast, MP_TaskBlackWhiteGeneric,
                              MP_TaskBlackWhiteGeneric};
    return MP_RunRowRounds(rows, MP_HeadIsGeneric(c, params), tfp, width, height, 4) ? MP_SUCCESS
                                                                                     : MP_ABORTED;
}
