/*
 * Spreads the colour of bright, saturated pixels over their surroundings, which breaks the picture
 * into dabs. One task gives each source pixel a key, a blur smooths the key map, and 1 to 50
 * passes then mix into each inner pixel the colour found at the highest key among itself and its
 * eight neighbours. The keys are not rebuilt between passes, so colour keeps flowing from the same
 * peaks, one pixel further each time. The passes alternate between two private buffers; the
 * destination is written only after the last one.
 */
#include "engine/art/rank.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;
constexpr int kMaxPasses = 50;

// The neighbours in the order they are looked at: the pixel itself first, then row by row.
constexpr int kDx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
} // namespace

// Slider 1 at scale 1 gives 49 + 1 = 50 passes; at scale 0.5 the square leaves 0.25 * 49 + 1 =
// 13.25, so 13. The head relies on the lower bound of 1: its effect buffer holds nothing until a
// pass has run.
int MP_PointilizePasses(const Params* params)
{
    const float s = params->previewscalingfactor;
    return MP_SliderInt(static_cast<float>(s * s) * (params->p[0][0] * 49.0f) + 1.0f, 1, kMaxPasses);
}

void MP_TaskPointilizeKey(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    // Kept in 64 bits because a weight at its bound of 65536 times a sample of 65535 no longer
    // fits into 32.
    const std::int64_t wr = MP_SliderInt(p->lumr * 16384.0f, -65536, 65536);
    const std::int64_t wg = MP_SliderInt(p->lumg * 16384.0f, -65536, 65536);
    const std::int64_t wb = MP_SliderInt(p->lumb * 16384.0f, -65536, 65536);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        for (int x = 0; x < c.width; ++x, in += 3)
        {
            const int hi = in[0] > in[1] ? (in[0] > in[2] ? in[0] : in[2]) : (in[1] > in[2] ? in[1] : in[2]);
            const int lo = in[0] < in[1] ? (in[0] < in[2] ? in[0] : in[2]) : (in[1] < in[2] ? in[1] : in[2]);
            // The weights carry 14 bits and the shift takes 15, so the key is half the luminance
            // plus half the spread between the largest and smallest channel. With lumr = 0.25 pure
            // red gets 8191 + 32767 = 40958, while white stays near 32767 if the weights sum to 1.
            const std::int64_t key = ((wr * in[0] + wg * in[1] + wb * in[2]) >> 15) + ((hi - lo) >> 1);
            c.luminance[row + x] = static_cast<std::uint16_t>(key);
        }
    }
}

void MP_TaskPointilizeSpread(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const int own = static_cast<int>(c.amount[1]);
    const int other = 256 - own;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * c.width + x;
            const std::uint16_t* in = c.source + 3 * i;
            std::uint16_t* out = c.work + 3 * i;
            // Border pixels lack some neighbours, so they are copied; the next pass reads them as
            // part of its source.
            if (x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1)
            {
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            std::size_t winner = i;
            int best = c.luminance[i];
            for (int k = 1; k < 9; ++k)
            {
                const std::size_t j = static_cast<std::size_t>(y + kDy[k]) * c.width + (x + kDx[k]);
                // Strictly greater: on a tie the pixel keeps itself, otherwise the neighbour met
                // first wins, so areas of equal key do not drift.
                if (c.luminance[j] > best)
                {
                    best = c.luminance[j];
                    winner = j;
                }
            }
            const std::uint16_t* w = c.source + 3 * winner;
            // The two weights add up to 256, so a pixel that is its own winner comes out unchanged
            // after any number of passes.
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<std::uint16_t>((other * w[k] + own * in[k]) >> 8);
        }
}

int MP_calcPixelPointilize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    const int passes = MP_PointilizePasses(params);
    // The share is held to the slider's range: above it the mix would weigh the winner negatively.
    float share = params->p[1][0];
    share = share > 0.0f ? (share < 1.0f ? share : 1.0f) : 0.0f;
    const auto v = static_cast<float>(static_cast<float>(std::pow(share, 0.9f)) * 0.98f);
    c.amount[0] = v;
    // Share 1 gives trunc(0.98 * 256) = 250, which leaves the winner 6 parts of 256, so the spread
    // never stops entirely. Share 0 replaces the pixel by the winner outright.
    c.amount[1] = static_cast<float>(static_cast<int>(v * 256.0f));

    const std::size_t pixels = static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0);
    std::unique_ptr<std::uint16_t[]> key(new (std::nothrow) std::uint16_t[pixels ? pixels : 1]);
    std::unique_ptr<std::uint16_t[]> a(new (std::nothrow) std::uint16_t[pixels ? pixels * 3 : 1]);
    std::unique_ptr<std::uint16_t[]> b(new (std::nothrow) std::uint16_t[pixels ? pixels * 3 : 1]);
    if (!key || !a || !b) return MP_OUTOFMEMORY;
    c.luminance = key.get();

    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunSinglePass(MP_TaskPointilizeKey, tfp, height)) return MP_ABORTED;
    // Without a work buffer for the smoothing the key map stays as it is.
    if (pixels) MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, key.get(), key.get(), 0, 2);
    if (MP_UI_GetAbort()) return MP_ABORTED;

    std::uint16_t* effect = b.get();
    for (int i = 0; i < passes; ++i)
    {
        // Pass 0 goes from the caller's source to b, pass 1 from b to a, pass 2 from a to b. The
        // tasks see c through tfp, so both pointers must be set before each run; effect ends on
        // the buffer written last.
        c.source = i == 0 ? source : (i % 2 ? b.get() : a.get());
        c.work = effect = i % 2 ? a.get() : b.get();
        if (!MP_RunSinglePass(MP_TaskPointilizeSpread, tfp, height)) return MP_ABORTED;
        if (i % 8 == 0)
            MP_ReportOperationProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes));
    }

    if (MP_HeadIsGeneric(c, params))
    {
        // After the passes c.source may point at an intermediate buffer, so the original picture
        // is put back for the blend.
        c.source = source;
        c.effect = effect;
        c.work = destination;
        if (!MP_RunSinglePass(MP_TaskLayerGeometryBlend3_Pointilize, tfp, height)) return MP_ABORTED;
    }
    else if (pixels)
        std::memcpy(destination, effect, pixels * 6);
    MP_ReportRangeEnd();
    return MP_SUCCESS;
}
