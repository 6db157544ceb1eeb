/*
 * Three tone heads that set up a private parameter record and pass pictures through other heads
 * found by name. The equalisation measures a luminance histogram and hands the resulting curve to
 * the gradation head; fog removal chains up to three steps in a work image. The flattening
 * prepares a smoothed picture the same way, then mixes it with the source in its own row tasks.
 * Those tasks take their input from g_flat and g_windowLUT, shared by the whole process, so two
 * flattening runs must not overlap.
 */
#include "engine/tonemap/equalize.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// Weight per 16-bit mean level, 0 to 16384, where 16384 stands for 1.
std::int32_t g_windowLUT[65536];

// Taking the array by reference fixes its length at 12 and keeps sizeof at the full array; for a
// pointer it would be the pointer's size.
void SetCurve(Params* c, int block, const float (&points)[12])
{
    std::memcpy(c->p[block], points, sizeof(points));
}

// --- flattening tasks ---------------------------------------------------------------------

struct FlattenBlock
{
    int width;
    int height;
    const std::uint16_t* source;
    // Smoothed picture on entry to TaskFlattenLuminance, which replaces it with the result sample
    // by sample.
    std::uint16_t* work;
    // 65535 where the surroundings are even, 0 where they vary strongly.
    std::uint16_t* flatness;
    std::uint16_t* mean;
    const std::uint16_t* gamma; // trunc(float((e / 65535)^gamma) * 65535) per work sample e
};
// Borrows the buffers of the running head, so it must be set before the tasks start and not be
// used after that head returns.
FlattenBlock g_flat;

void TaskFlatnessMaps(TaskFuncParams tfp)
{
    const FlattenBlock& b = g_flat;
    const auto level = [&](int x, int y)
    {
        const std::uint16_t* px = b.source + (static_cast<std::size_t>(y) * b.width + x) * 3;
        return int{px[0]} + int{px[1]} + int{px[2]};
    };
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < b.width; ++x)
        {
            const int c = level(x, y);
            std::int64_t sum = 0;
            int count = 0;
            // The 7 x 7 window is cut off at the picture's edges and count follows: 49 pixels
            // inside, 16 in the corner of a picture at least 4 pixels wide and high.
            for (int wy = std::max(0, y - 3); wy <= std::min(b.height - 1, y + 3); ++wy)
                for (int wx = std::max(0, x - 3); wx <= std::min(b.width - 1, x + 3); ++wx)
                {
                    sum += std::abs(level(wx, wy) - c);
                    ++count;
                }
            const float d = static_cast<float>(sum / 3) / static_cast<float>(count) * (1.0f / 65535.0f);
            // A mean difference up to 0.025 counts as fully flat, and from 0.26875 on flatness is
            // 0. In between, d = 0.1 gives z = 0.077, twice its root is 0.555 and flat is about
            // 0.445.
            const float z = MP_ClampF((d - 0.025f) / 0.975f, 0.0f, 1.0f);
            const float flat = 1.0f - MP_ClampF(2.0f * std::sqrt(z), 0.0f, 1.0f);
            const std::size_t i = static_cast<std::size_t>(y) * b.width + x;
            b.flatness[i] = static_cast<std::uint16_t>(flat * 65535.0f);
            b.mean[i] = static_cast<std::uint16_t>(c / 3);
        }
}

void TaskFlattenLuminance(TaskFuncParams tfp)
{
    const FlattenBlock& b = g_flat;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < b.width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * b.width + x;
            const int wl = g_windowLUT[b.mean[i]];
            // Brings 0..65535 to 0..16383, the 14-bit scale of the mix below.
            const int wf = b.flatness[i] >> 2;
            for (int c = 0; c < 3; ++c)
            {
                const int s = b.source[3 * i + c];
                const int q = b.gamma[b.work[3 * i + c]];
                // Flatness first mixes source and gamma-corrected sample, then the window mixes
                // that with the source again. With s = 20000, q = 24000, wf = 8192 and wl = 4096,
                // inner is 22000 and the result 20500. The two weights add up to 16384, so the
                // sums stay below 2^31.
                const int inner = ((16384 - wf) * s + wf * q) >> 14;
                b.work[3 * i + c] = static_cast<std::uint16_t>(((16384 - wl) * s + wl * inner) >> 14);
            }
        }
}
} // namespace

void MP_HistogramEqualizeCurve(int width, int height, const std::uint16_t* source, const Params* params,
                               float strength, float points[12])
{
    // 14-bit weights and the shift by 16 below bring a 16-bit sample to a bin: weight 1 turns
    // 65535 into bin 16382.
    const int wr = static_cast<int>(params->lumr * 16383.0f);
    const int wg = static_cast<int>(params->lumg * 16383.0f);
    const int wb = static_cast<int>(params->lumb * 16383.0f);
    std::vector<std::int64_t> bins(16384, 0);
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
        {
            const std::uint16_t* px = source + (static_cast<std::size_t>(y) * width + x) * 3;
            std::int64_t bin =
                (std::int64_t{px[0]} * wr + std::int64_t{px[1]} * wg + std::int64_t{px[2]} * wb) >> 16;
            // Weights summing above 1 would index past the last bin.
            bin = bin < 0 ? 0 : (bin > 16383 ? 16383 : bin);
            ++bins[static_cast<std::size_t>(bin)];
        }
    // The running sum starts with bin 10 and ends at 16374, so levels nearer to black or white do
    // not weigh in. From here on bins[k] is the number of samples from bin 10 up to k.
    for (int k = 11; k <= 16374; ++k)
        bins[k] += bins[k - 1];
    const std::int64_t total = bins[16374];
    // Without a counted level inside the range the distribution is undefined: keep the diagonal.
    const auto share = [&](int k, float diagonal)
    { return total > 0 ? static_cast<float>(bins[k]) / static_cast<float>(total) : diagonal; };
    const float s = strength;
    // The indices are 0.2, 0.4, 0.6 and 0.8 of 16384. If half of the counted pixels lie at or
    // below bin 6553, strength 1 moves the second inner point from 0.4 to 0.4 + 0.7 * 0.1 = 0.47.
    const float values[12] = {0.0f, 0.0f,
                              0.2f, 0.2f - 0.35f * s * (0.2f - share(3276, 0.2f)),
                              0.4f, 0.4f - 0.7f * s * (0.4f - share(6553, 0.4f)),
                              0.6f, 0.6f - 0.7f * s * (0.6f - share(9830, 0.6f)),
                              0.8f, 0.8f - 0.35f * s * (0.8f - share(13107, 0.8f)),
                              1.0f, 1.0f};
    std::memcpy(points, values, sizeof(values));
}

int MP_calcPixelHistogramEqualize(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int a, int b, Params* params)
{
    // A private copy: writing the curve into the caller's block 0 would make the next run of the
    // same look read its strength from the curve.
    auto c = std::make_unique<Params>(*params);
    float curve[12];
    MP_HistogramEqualizeCurve(width, height, source, params, params->p[0][0], curve);
    SetCurve(c.get(), 0, curve);
    c->p[1][0] = std::trunc(c->p[1][0]);
    return MP_RunToneStep("MP_calcPixelGradationLagrange", MP_StepImages::SourceToDestination, width, height,
                          source, destination, a, b, c.get());
}

int MP_calcPixelReduceFog(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    const float s = params->p[0][0];
    MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    auto c = std::make_unique<Params>(*params);
    g_OperationProgressSpan /= 3.0f;
    const auto run = [&](const char* key, const std::uint16_t* in)
    {
        // The steps share the one record c, so its blocks are filled anew before each call; the
        // result goes to the work image every time.
        return MP_RunToneStep(key, MP_StepImages::SourceToDestination, width, height, in, work.image, a, b,
                              c.get());
    };

    c->p[0][0] = 0.25f * s;
    c->p[1][0] = 0.0f;
    // The root makes weak settings count for more: strength 0.36 gives 60, not 36.
    c->p[1][1] = 100.0f * std::sqrt(s);
    std::memset(c->p[2], 0, sizeof(c->p[2]));
    int r = run("MP_calcPixelWeighedBW", source);
    if (r != MP_SUCCESS) return r;
    g_OperationProgressStart += g_OperationProgressSpan;

    c->p[0][0] = 1.0f;
    c->p[1][0] = 0.0f;
    c->p[2][0] = 0.5f - 0.5f * s;
    c->p[3][0] = 0.5f;
    MP_PlainBlocks(c.get(), 4, 5);
    if ((r = run("MP_calcPixelLightShadow", work.image)) != MP_SUCCESS) return r;
    g_OperationProgressStart += g_OperationProgressSpan;

    // Below this strength local contrast is left out, but the progress still moves on by its
    // share.
    if (s >= 0.001f)
    {
        c->p[0][0] = 0.5f;
        // The radius follows the preview scale: a factor of 0.5 and a multiplier of 1 give 125
        // instead of 250.
        MP_CalcDiscKernel(static_cast<int>(c->previewscalingfactor * 250.0f * c->unit_kernel_multiplier),
                          c.get());
        c->p[1][0] = 0.5f * s + 0.25f;
        // Pairs of x and y: 0 at black and white, 0.5 at 0.2 and 0.8, and 0.8 in the middle tones.
        const float fade[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
        SetCurve(c.get(), 2, fade);
        MP_PlainBlocks(c.get(), 3, 4);
        if ((r = run("MP_calcPixelLocalContrast", work.image)) != MP_SUCCESS) return r;
    }
    g_OperationProgressStart += g_OperationProgressSpan;
    // Uses params because blocks 1 and 2 of c were overwritten by the steps.
    return MP_FinishEffect(width, height, source, work.image, destination, params, 1, 2);
}

void MP_FillLuminanceWindowLUT(float reference, float amount, float window)
{
    const float d = 0.15f * window + 0.1f;
    for (int i = 0; i < 65536; ++i)
    {
        const float delta = MP_ClampF(std::fabs(reference - static_cast<float>(i) / 65535.0f), 0.0f, d);
        const float w = MP_ClampF(std::sqrt(1.0f - delta / d), 0.0f, 1.0f);
        // An amount above 1 from a preset would weigh the source negatively.
        g_windowLUT[i] = MP_ClampI(static_cast<int>(w * 16383.0f * amount), 0, 16384);
    }
}

const std::int32_t* MP_LuminanceWindowLUT()
{
    return g_windowLUT;
}

int MP_calcPixelFlattenLuminance(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int a, int b, Params* params)
{
    const float u = params->p[0][0], v = params->p[1][0];
    // Control 0 gives 1.95, 0.5 gives 1 (no change) and 1 gives 0.05.
    const float gamma = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    const float reference =
        params->lumg * params->p[3][3] + params->lumr * params->p[3][2] + params->lumb * params->p[3][4];
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    MP_WorkImage work(width, height);
    // One buffer for both maps, flatness in the first half and mean in the second. The nothrow
    // form returns null on a shortage, which is checked together with the other buffers.
    std::unique_ptr<std::uint16_t[]> maps(new (std::nothrow) std::uint16_t[2 * pixels]);
    std::unique_ptr<std::uint16_t[]> gammaLUT(new (std::nothrow) std::uint16_t[65536]);
    if (!work.image || !maps || !gammaLUT) return MP_OUTOFMEMORY;

    auto c = std::make_unique<Params>(*params);
    g_OperationProgressSpan *= 0.5f;
    // Height 1 at every point, so the two steps that receive this curve treat all tones alike.
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

    c->p[0][0] = 0.25f - 0.25f * u;
    SetCurve(c.get(), 1, flat);
    MP_PlainBlocks(c.get(), 2, 3);
    int r = MP_RunToneStep("MP_calcPixelColorIntensity", MP_StepImages::SourceToDestination, width, height,
                           source, work.image, a, b, c.get());
    if (r != MP_SUCCESS) return r;
    g_OperationProgressStart += g_OperationProgressSpan;

    c->p[0][0] = v;
    c->p[1][0] = 0.0f;
    SetCurve(c.get(), 2, flat);
    MP_PlainBlocks(c.get(), 3, 4);
    r = MP_RunToneStep("MP_calcPixelSoftDetail", MP_StepImages::InPlace, width, height, work.image,
                       work.image, a, b, c.get());
    if (r != MP_SUCCESS) return r;
    g_OperationProgressStart += g_OperationProgressSpan;

    // A table spares a pow per sample. The ends stay fixed: 0 maps to 0 and 65535 to 65535.
    for (int e = 0; e < 65536; ++e)
    {
        const auto q = static_cast<float>(std::pow(e / 65535.0, static_cast<double>(gamma)));
        gammaLUT[e] = static_cast<std::uint16_t>(q * 65535.0f);
    }
    g_flat = {width, height, source, work.image, maps.get(), maps.get() + pixels, gammaLUT.get()};
    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunBands(TaskFlatnessMaps, tfp, height, 0);
    // Needs the finished flatness map, since a blur reads neighbouring rows, and must itself be
    // done before the mix uses the map as a weight.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, g_flat.flatness, g_flat.flatness, 2,
                                                2) != 0)
        return MP_OUTOFMEMORY;
    MP_FillLuminanceWindowLUT(reference, u, v);
    MP_RunBands(TaskFlattenLuminance, tfp, height, 0);
    // An abort can leave the work image partly mixed, so it must not reach the final blend.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    return MP_FinishEffect(width, height, source, work.image, destination, params, 4, 5);
}
