/*
 * Prepares a photograph in one pass over its rows, taking each pixel through smoothing, shadow
 * deepening, white-balance gains and two colour matrices in that order.
 * MP_calcPixelCombinedPrePass derives the constants into a PrePassContext, runs TaskPrePass over
 * the rows and then copies the scratch block to the destination. The task reads the source and
 * writes the scratch block, so a pixel's neighbours are still unprocessed whichever stripe runs
 * first.
 */
#include "engine/geometry/prepass.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>

namespace
{
// amount[0] blend s^0.25, [1] range sensitivity k, [2] shadow strength j, [3..5] the gains; the
// smoothing runs only for s >= 0.
struct PrePassContext : MP_TaskContext
{
    bool smooth = false;
    float M1[9] = {};
    float M2[9] = {};
    // Luminance weights in 14-bit fixed point, for the integer sums over the neighbourhood.
    std::int64_t wr = 0, wg = 0, wb = 0;
};

void Multiply(const float* M, float v[3])
{
    // The three sums are finished before v is overwritten, since each of them needs the old
    // values.
    const float a = M[0] * v[0] + M[1] * v[1] + M[2] * v[2];
    const float b = M[3] * v[0] + M[4] * v[1] + M[5] * v[2];
    const float c = M[6] * v[0] + M[7] * v[1] + M[8] * v[2];
    v[0] = a, v[1] = b, v[2] = c;
}

void TaskPrePass(TaskFuncParams tfp)
{
    const PrePassContext& c = static_cast<const PrePassContext&>(MP_HeadContext(tfp));
    const Params* p = tfp.params;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        for (int x = 0; x < c.width; ++x)
        {
            const std::uint16_t* in = c.source + (static_cast<std::size_t>(y) * c.width + x) * 3;
            float v[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
            if (c.smooth)
            {
                const float Lp = static_cast<float>(static_cast<std::int64_t>(
                    65535.0f * ((v[0] * p->lumr + v[1] * p->lumg + v[2] * p->lumb) / 65535.0f)));
                // Neighbours outside the picture are left out; in a panorama the columns wrap.
                std::int64_t sum = 0, lo = 1 << 30, hi = -(1 << 30), n = 0;
                for (int yy = y - 1; yy <= y + 1; ++yy)
                {
                    if (yy < 0 || yy >= c.height) continue;
                    for (int xx = x - 1; xx <= x + 1; ++xx)
                    {
                        int col = xx;
                        // Adding the width first keeps the remainder from going negative: column
                        // -1 of a 100-column picture becomes 99.
                        if (wrap)
                            col = (xx + c.width) % c.width;
                        else if (xx < 0 || xx >= c.width)
                            continue;
                        const std::uint16_t* t =
                            c.source + (static_cast<std::size_t>(yy) * c.width + col) * 3;
                        const std::int64_t l = (t[0] * c.wr + t[1] * c.wg + t[2] * c.wb) >> 14;
                        sum += l;
                        lo = std::min(lo, l);
                        hi = std::max(hi, l);
                        ++n;
                    }
                }
                // A neighbourhood of one level has nothing to smooth and is passed by. The centre
                // pixel is always counted, so n is at least 1 in the division below.
                if (hi - lo >= 1)
                {
                    // h is the weight of the smoothing and falls as the local range grows, so
                    // edges keep their contrast. With k = 11 it reaches 0 at a range of about 5958
                    // levels.
                    const float h =
                        1.0f - std::min(c.amount[1] * static_cast<float>(hi - lo) / 65535.0f, 1.0f);
                    // Ratio of the neighbourhood's mean luminance to the pixel's own. Scaling the
                    // three channels by the same ratio keeps the hue, and 0.001 avoids a division
                    // by 0 on black.
                    const float q = (static_cast<float>(sum) / static_cast<float>(n) / 65535.0f) /
                                    (Lp / 65535.0f + 0.001f);
                    const float blend = c.amount[0];
                    for (float& X : v)
                        X = blend * (h * q * X + (1.0f - h) * X) + (1.0f - blend) * X;
                }
            }
            const float I = (v[0] * p->lumr + v[1] * p->lumg + v[2] * p->lumb) / 65535.0f;
            if (I < 0.5f)
            {
                // K is 0 at I = 0.5 and 1 at I = 0, so the darkening sets in without a step. At I
                // = 0.25, K is 0.25, and j = 1 leaves about three quarters of the channel.
                const float K = (2.0f * (0.5f - I)) * (2.0f * (0.5f - I));
                const float j = c.amount[2];
                for (float& X : v)
                    X = X * (1.0f - j) + j * (X * (1.0f - K) + I * K);
            }
            for (int ch = 0; ch < 3; ++ch)
                v[ch] *= c.amount[3 + ch];
            Multiply(c.M1, v);
            Multiply(c.M2, v);
            std::uint16_t* out = c.work + (static_cast<std::size_t>(y) * c.width + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = MP_ClampToSample(v[ch]);
        }
    }
}
} // namespace

int MP_calcPixelCombinedPrePass(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    PrePassContext c;
    MP_BeginHead(c, width, height, source, params, -1, 0);
    const float s = p.p[0][0];
    // A negative s must skip the power below, which would give a value that is not a number.
    c.smooth = s >= 0.0f;
    c.amount[0] = c.smooth ? std::pow(s, 0.25f) : 0.0f;
    // Runs from 11 at s = 0 down to 1 at s = 1, so a stronger setting also smooths across larger
    // differences.
    c.amount[1] = (1.0f - s * s * s * s) * 10.0f + 1.0f;
    c.amount[2] = p.p[1][0];
    const float mean = (p.p[2][0] + p.p[2][1] + p.p[2][2]) * 0.33333f;
    // A channel whose white value lies below the mean is raised: whites of 0.9, 1.0 and 0.8 give
    // gains of about 1.0, 0.9 and 1.1.
    for (int ch = 0; ch < 3; ++ch)
        c.amount[3 + ch] = mean + 1.0f - p.p[2][ch];
    // The task applies M1 before M2; the order matters, as matrix products don't commute.
    std::copy_n(p.p[3], 9, c.M1);
    std::copy_n(p.p[4], 9, c.M2);
    c.wr = MP_SliderInt(p.lumr * 16383.0f, -65536, 65536);
    c.wg = MP_SliderInt(p.lumg * 16383.0f, -65536, 65536);
    c.wb = MP_SliderInt(p.lumb * 16383.0f, -65536, 65536);
    // Negative sizes count as 0 before the product, which would otherwise turn into a huge
    // unsigned number.
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    auto* work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
    if (!work) return MP_OUTOFMEMORY;
    c.work = work;
    TaskFuncParams tfp;
    tfp.params = params;
    tfp.task_data = &c;
    const bool done =
        MP_RunRowRounds({TaskPrePass, TaskPrePass, TaskPrePass, TaskPrePass}, false, tfp, width, height, 0);
    return MP_CopyBackResult(done, work, destination, width, height);
}
