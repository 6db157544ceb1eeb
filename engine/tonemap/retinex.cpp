/*
 * Builds a multi-scale Retinex image and mixes it with the source. Head allocates the buffers,
 * fills the intensity table, calls Core and mixes only if Core succeeds. Core makes a plane per
 * channel, or a single luminance plane, blurs it with a recursive Gauss filter at growing widths,
 * adds up the logarithms and then restores and normalises the colours. Tasks take their inputs
 * from the file-wide blocks g_RecursiveGaussBlock, g_run and g_mix, which are rewritten between
 * phases. Each phase must therefore finish before the next begins, and two runs must not overlap.
 */
#include "engine/tonemap/retinex.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/blend.h"
#include "engine/tonemap/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

// Describes the pass that MP_TaskRecursiveGauss is to run; MP_RecursiveGaussPlane rewrites it
// between the row and the column pass.
MP_RecursiveGaussBlock g_RecursiveGaussBlock;

void MP_RecursiveGaussCoefficients(GaussCoefficients* c, float sigma)
{
    // q sets the filter width and has a fit for each range of sigma; sigma = 2 gives about 1.153.
    // The constant is the middle formula's value at 0.5, so smaller sigmas all blur like 0.5.
    double q;
    if (sigma >= 2.5f)
        q = 0.98711 * sigma - 0.96330;
    else if (sigma >= 0.5f)
        q = 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
    else
        q = 0.1147705;
    const double q2 = q * q, q3 = q2 * q;
    const float b0 = static_cast<float>(1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3);
    const float b1 = static_cast<float>(2.44413 * q + 2.85619 * q2 + 1.26661 * q3);
    const float b2 = static_cast<float>(-(1.4281 * q2 + 1.26661 * q3));
    const float b3 = static_cast<float>(0.422205 * q3);
    c->b0 = b0;
    c->b1 = b1;
    c->b2 = b2;
    c->b3 = b3;
    // Makes the filter's gain 1: on a constant line the input share B and the feedback share (b1 +
    // b2 + b3) / b0 add up to the same constant.
    c->B = 1.0f - (b1 + b2 + b3) / b0;
}

// Filters one line forwards and then the result backwards, which makes the response symmetric.
// forward needs n + 3 floats for the three entries before the line, backward n + 3 for the three
// after it. The output is written only at the end, so it may be the input line itself.
void MP_RecursiveGaussLineStrided(const float* input, float* output, float* forward, float* backward, int n,
                                  int stride, const GaussCoefficients& c)
{
    // An empty line has no input[0] and no w[n - 1] to start from.
    if (n < 1) return;
    const std::size_t s = static_cast<std::size_t>(stride);
    float* w = forward + 3; // w[-3..-1] are the boundary entries
    // Continues the line beyond its start with its first value, so the edge is not darkened and a
    // constant line comes out unchanged.
    w[-1] = w[-2] = w[-3] = input[0];
    for (int j = 0; j < n; ++j)
        w[j] = c.B * input[j * s] + (c.b1 * w[j - 1] + c.b2 * w[j - 2] + c.b3 * w[j - 3]) / c.b0;
    float* y = backward;
    // The backward run starts in the same way, from the last forward value.
    y[n] = y[n + 1] = y[n + 2] = w[n - 1];
    for (int j = n - 1; j >= 0; --j)
        y[j] = c.B * w[j] + (c.b1 * y[j + 1] + c.b2 * y[j + 2] + c.b3 * y[j + 3]) / c.b0;
    for (int j = 0; j < n; ++j)
        output[j * s] = y[j];
}

void MP_RecursiveGaussLine(const float* input, float* output, float* forward, float* backward, int n,
                           const GaussCoefficients& c)
{
    MP_RecursiveGaussLineStrided(input, output, forward, backward, n, 1, c);
}

void MP_TaskRecursiveGauss(TaskFuncParams tfp)
{
    const MP_RecursiveGaussBlock& b = g_RecursiveGaussBlock;
    for (int line = tfp.y_start; line < tfp.y_end; ++line)
    {
        const std::size_t start = static_cast<std::size_t>(line) * b.lineDistance;
        if (b.step == 1)
            MP_RecursiveGaussLine(b.input + start, b.output + start, tfp.float_arg1, tfp.float_arg2, b.length,
                                  b.coefficients);
        else
            MP_RecursiveGaussLineStrided(b.input + start, b.output + start, tfp.float_arg1, tfp.float_arg2,
                                         b.length, b.step, b.coefficients);
    }
}

// Widths rise with the square of the index, from 2 to 2 + H / 2. For H = 100 and five scales they
// are 2, 5.125, 14.5, 30.125 and 52. The spread is at least 1, so a single scale gives 2 and not 0
// / 0.
void MP_RetinexScales(float* sigmas, int count, int H)
{
    const float spread = static_cast<float>(std::max(1, count - 1));
    for (int i = 0; i < count; ++i)
    {
        const float f = static_cast<float>(i) / spread;
        sigmas[i] = 2.0f + (static_cast<float>(H) / 2.0f) * f * f;
    }
}

// A twentieth of the longer side, held to 20..250: 4000 x 3000 gives 200, and images up to 400
// give 20.
int MP_RetinexScaleRange(int width, int height)
{
    return std::clamp(std::max(width, height) / 20, 20, 250);
}

namespace
{
// Also the size of the sigma array in Core, which clamps N to it.
constexpr int kMaxScales = 5;

// Everything one core run shares with its tasks.
struct RetinexRun
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* result = nullptr;
    const std::uint16_t* prefilter = nullptr;
    float* acc = nullptr; // three floats per pixel
    // U holds the plane being blurred, V the intermediate result between the row and column
    // passes.
    float* U = nullptr;
    float* V = nullptr;
    // The entry of each acc triple being summed; the luminance form uses 2 for its only plane.
    int channel = 0;
    int scale = 0;
    int N = 1;
    float low = 0.0f;
    float range = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    bool weighted = false;
};
RetinexRun g_run;

// Fixes both the size of the line buffers and the number of parts in RunParts. The two must agree
// during a run, or a part would get a buffer pair beyond the allocation.
int Tasks()
{
    return std::clamp(MP_UI_GetThreadCount(), 1, 32);
}

// Items 0..n - 1 in Tasks() parts, part u from trunc(n u / T) to trunc(n (u + 1) / T); part u gets
// line buffer pair u.
void RunParts(MP_TaskFunc task, int n, float* lines = nullptr, std::size_t lineSize = 0)
{
    // Example: n = 10 in 4 parts gives 0..2, 2..5, 5..7 and 7..10, each end exclusive. The 64-bit
    // product matters because n can be a pixel count.
    const int T = Tasks();
    for (int u = 0; u < T; ++u)
    {
        TaskFuncParams tfp;
        tfp.y_start = static_cast<int>(static_cast<std::int64_t>(n) * u / T);
        tfp.y_end = std::min(n, static_cast<int>(static_cast<std::int64_t>(n) * (u + 1) / T));
        // With fewer items than parts some ranges are empty and start no task.
        if (tfp.y_end <= tfp.y_start) continue;
        if (lines)
        {
            // Each part has its own forward and backward buffer, since parts may run at the same
            // time.
            tfp.float_arg1 = lines + 2 * lineSize * u;
            tfp.float_arg2 = tfp.float_arg1 + lineSize;
        }
        MP_StartTask(task, tfp);
    }
    // The wait makes each call a barrier: callers change the shared blocks right after it.
    MP_WaitForAllTasks();
}

// Maps samples 0..65535 to 1..257, so black becomes 1, whose logarithm is 0. The range handed in
// counts pixels, not rows.
void TaskChannelPlane(TaskFuncParams tfp)
{
    const RetinexRun& r = g_run;
    for (int p = tfp.y_start; p < tfp.y_end; ++p)
        r.U[p] = static_cast<float>(r.source[3 * static_cast<std::size_t>(p) + r.channel]) / 256.0f + 1.0f;
}

void TaskLuminancePlane(TaskFuncParams tfp)
{
    const RetinexRun& r = g_run;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < r.width; ++x)
        {
            const std::size_t p = static_cast<std::size_t>(y) * r.width + x;
            const std::uint16_t* c = r.source + 3 * p;
            float l;
            // With pre-filter data, its three samples per pixel serve as the channel weights, in
            // units of 1/32767, instead of the global luminance weights.
            if (r.weighted)
            {
                const std::uint16_t* w = r.prefilter + 3 * p;
                l = (static_cast<float>(w[0]) * c[0] + static_cast<float>(w[1]) * c[1] +
                     static_cast<float>(w[2]) * c[2]) /
                    32767.0f;
            }
            else
                l = r.lumr * c[0] + r.lumg * c[1] + r.lumb * c[2];
            r.U[p] = l / 256.0f + 1.0f;
        }
}

void TaskAccumulate(TaskFuncParams tfp)
{
    const RetinexRun& r = g_run;
    for (int p = tfp.y_start; p < tfp.y_end; ++p)
    {
        float& a = r.acc[3 * static_cast<std::size_t>(p) + r.channel];
        // The logarithm is taken after the blur, so this sums logs of local means. Scale 0 stores
        // instead of adding, so the scratch block needs no clearing.
        const float l = std::log(r.U[p]);
        a = r.scale == 0 ? l : a + l;
    }
}

// (ln(c + 1) - mean log of the blurred plane) x (ln(128 (c + 1)) - ln(c0 + c1 + c2 + 3)); the
// luminance form reads its one mean from channel 2 before overwriting it.
template <bool Lum> void TaskRestore(TaskFuncParams tfp)
{
    const RetinexRun& r = g_run;
    const float n = static_cast<float>(r.N);
    for (int p = tfp.y_start; p < tfp.y_end; ++p)
    {
        const std::uint16_t* c = r.source + 3 * static_cast<std::size_t>(p);
        float* a = r.acc + 3 * static_cast<std::size_t>(p);
        // The 3 matches the 1 added to each channel. For a grey pixel the second factor below is
        // then ln(128 / 3), about 3.75, at any brightness; a channel above its share gets more,
        // one below it less.
        const float sum = std::log(static_cast<float>(c[0]) + c[1] + c[2] + 3.0f);
        const float t = a[2] / n;
        for (int k = 0; k < 3; ++k)
        {
            const float ck = static_cast<float>(c[k]) + 1.0f;
            a[k] = (std::log(ck) - (Lum ? t : a[k] / n)) * (std::log(128.0f * ck) - sum);
        }
    }
}

void TaskNormalise(TaskFuncParams tfp)
{
    const RetinexRun& r = g_run;
    for (std::size_t i = 3 * static_cast<std::size_t>(tfp.y_start);
         i < 3 * static_cast<std::size_t>(tfp.y_end); ++i)
    {
        // Maps low to 0 and low + range to 65535; values outside are clamped before the cast.
        const float v = (r.acc[i] - r.low) * 65535.0f / r.range;
        r.result[i] = v < 0.0f ? 0 : (v > 65535.0f ? 65535 : static_cast<std::uint16_t>(v));
    }
}

// The work memory of a core run; the accumulator is the engine scratch block.
struct Work
{
    struct Free
    {
        void operator()(float* p) const { std::free(p); }
    };
    using Floats = std::unique_ptr<float[], Free>;
    // Taken with malloc and so released with free, also when Take stops halfway. acc is left out
    // because the engine owns that block.
    Floats U, V, lines;
    float* acc = nullptr;
    bool Take(int width, int height)
    {
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        const auto floats = [](std::size_t n)
        { return Floats(static_cast<float*>(std::malloc(n * sizeof(float)))); };
        U = floats(pixels);
        V = floats(pixels);
        lines = floats(MP_RecursiveGaussLineFloats(width, height));
        if (!U || !V || !lines) return false;
        acc =
            static_cast<float*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(pixels) * 3 * sizeof(float)));
        return acc != nullptr;
    }
};

} // namespace

// Two buffers of the longest line plus three boundary entries, for each part: 100 x 50 in 4 parts
// needs 2 * 103 * 4 = 824 floats. MP_RecursiveGaussPlane computes the same line size.
std::size_t MP_RecursiveGaussLineFloats(int width, int height)
{
    return 2 * (static_cast<std::size_t>(std::max(width, height)) + 3) * static_cast<std::size_t>(Tasks());
}

// Blurs plane in place: rows go from plane to work, then columns from work back to plane. The
// column pass needs all rows finished, which the wait in RunParts provides. lines must have the
// size MP_RecursiveGaussLineFloats gives.
void MP_RecursiveGaussPlane(float* plane, float* work, int width, int height, float sigma, float* lines)
{
    const std::size_t lineSize = static_cast<std::size_t>(std::max(width, height)) + 3;
    MP_RecursiveGaussBlock& b = g_RecursiveGaussBlock;
    MP_RecursiveGaussCoefficients(&b.coefficients, sigma);
    b.input = plane;
    b.output = work;
    b.length = width;
    b.step = 1;
    b.lineDistance = width;
    RunParts(MP_TaskRecursiveGauss, height, lines, lineSize);
    b.input = work;
    b.output = plane;
    b.length = height;
    // Neighbours in a column are one row apart, and adjacent columns one float.
    b.step = width;
    b.lineDistance = 1;
    RunParts(MP_TaskRecursiveGauss, width, lines, lineSize);
}

namespace
{
int Core(bool lum, const std::uint16_t* source, std::uint16_t* result, int width, int height, float d, int N,
         const Params* params, const std::uint16_t* prefilter)
{
    if (width < 1 || height < 1) return MP_SUCCESS;
    // Keeps N within the sigma array and above zero, as TaskRestore divides by it.
    N = std::clamp(N, 1, kMaxScales);
    Work work;
    if (!work.Take(width, height)) return MP_OUTOFMEMORY;
    const int pixels = width * height;
    float sigmas[kMaxScales];
    MP_RetinexScales(sigmas, N, MP_RetinexScaleRange(width, height));

    RetinexRun& r = g_run;
    // Clears what an earlier run left, such as its pre-filter pointer and the weighted flag.
    r = RetinexRun{};
    r.width = width;
    r.height = height;
    r.source = source;
    r.result = result;
    r.acc = work.acc;
    r.U = work.U.get();
    r.V = work.V.get();
    r.N = N;
    if (lum)
    {
        r.prefilter = prefilter;
        // Head fills the pre-filter buffer only under the same flag test; without it the buffer is
        // uninitialised and must not be read.
        r.weighted = prefilter && MP_UI_GetPreFilterFlags() > 0;
        r.lumr = params->lumr;
        r.lumg = params->lumg;
        r.lumb = params->lumb;
        // TaskRestore<true> takes its mean from this entry.
        r.channel = 2;
        RunParts(TaskLuminancePlane, height);
        for (int s = 0; s < N; ++s)
        {
            // Blurs what the previous scale left, not the original plane, so the widths add in
            // squares: sigma 2 followed by 5.125 acts like about 5.5.
            MP_RecursiveGaussPlane(r.U, r.V, width, height, sigmas[s], work.lines.get());
            r.scale = s;
            RunParts(TaskAccumulate, pixels);
            MP_ReportOperationProgress((s + 1) * 0.7f / N);
        }
    }
    else
    {
        int j = 0;
        for (int k = 0; k < 3; ++k)
        {
            r.channel = k;
            // Refills U from the source, because the scales of the previous channel have blurred
            // it.
            RunParts(TaskChannelPlane, pixels);
            for (int s = 0; s < N; ++s)
            {
                MP_RecursiveGaussPlane(r.U, r.V, width, height, sigmas[s], work.lines.get());
                r.scale = s;
                RunParts(TaskAccumulate, pixels);
                MP_ReportOperationProgress(++j * 0.7f / (3 * N));
            }
        }
    }
    MP_ReportOperationProgress(0.7f);
    RunParts(lum ? TaskRestore<true> : TaskRestore<false>, pixels);
    MP_ReportOperationProgress(0.8f);
    // A window centred on 20 and 3 d wide on either side: for d = 1, 17 becomes black and 23
    // white. An evenly lit bright grey reaches about 5.55 * 3.75 = 20.8, a little above the
    // middle. A larger d gives less contrast.
    r.low = 20.0f - 3.0f * d;
    r.range = 6.0f * d;
    // Avoids a division by zero when d is 0.
    if (r.range == 0.0f) r.range = 1.0f;
    RunParts(TaskNormalise, pixels);
    MP_ReportOperationProgress(0.9f);
    return MP_RunResult();
}

// The final mix of Retinex and source through the intensity table (curve x S), the layer method
// and the local adjustments.
struct MixBlock
{
    int width;
    int height;
    const std::uint16_t* source;
    const std::uint16_t* rx;
    std::uint16_t* dest;
    int layertype;
    float layeropa;
};
MixBlock g_mix;
// Carries S to the table task, so Head sets it before the table is filled.
float g_curveStrength = 1.0f;

void TaskCurveTable(TaskFuncParams tfp)
{
    MP_TMFillCurve(tfp.y_start, tfp.y_end, MP_TMIntensityLUT, tfp.params);
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_TMIntensityLUT[i] *= g_curveStrength;
}

std::uint16_t Sample(float v)
{
    // A curve times S outside 0..1 pushes the mix past the sample range: clamp instead of wrapping.
    return v <= 0.0f ? 0 : (v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v));
}

void TaskMixFast(TaskFuncParams tfp)
{
    const MixBlock& m = g_mix;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * m.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * m.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const std::uint16_t* s = m.source + i;
        // The index is the mean of the three source samples, and h the share of the Retinex image.
        const float h =
            MP_TMIntensityLUT[static_cast<int>(static_cast<float>(s[0] + s[1] + s[2]) * 0.33333f) & 0xFFFF];
        const std::uint16_t* x = m.rx + i;
        // With h = 0.25, a Retinex sample of 40000 over a source of 20000 gives 25000.
        for (int k = 0; k < 3; ++k)
            m.dest[i + k] = Sample(h * x[k] + (1.0f - h) * s[k]);
    }
}

// The mix for a layer method, partial opacity or local adjustments; the curve share is applied
// first, the layer method next and the local weight last.
void TaskMixFull(TaskFuncParams tfp)
{
    const MixBlock& m = g_mix;
    const Params* params = tfp.params;
    const bool geometry = params->geometry_needed != 0;
    const MP_LayerBlockFunc blend = MP_LayerBlockFunction(m.layertype);
    // A row goes in blocks: the curve mix per pixel, then the layer method over the block at once.
    MP_LayerBlock base, mixed;
    float weight[MP_LAYER_BLOCK];
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x0 = 0; x0 < m.width; x0 += MP_LAYER_BLOCK)
        {
            // The last block of a row may be shorter.
            const int n = m.width - x0 < MP_LAYER_BLOCK ? m.width - x0 : MP_LAYER_BLOCK;
            const std::size_t i0 = (static_cast<std::size_t>(y) * m.width + x0) * 3;
            for (int j = 0; j < n; ++j)
            {
                const std::size_t i = i0 + 3 * static_cast<std::size_t>(j);
                const std::uint16_t* s = m.source + i;
                weight[j] = geometry ? MP_GeometryOpacity(x0 + j, y, m.width, m.height, 7, params) : 1.0f;
                const MP_RGBf c0 = {MP_TMUnit(s[0]), MP_TMUnit(s[1]), MP_TMUnit(s[2])};
                const MP_RGBf e = {MP_TMUnit(m.rx[i]), MP_TMUnit(m.rx[i + 1]), MP_TMUnit(m.rx[i + 2])};
                const float h =
                    MP_TMIntensityLUT[static_cast<int>(65535.0f * (c0.r + c0.g + c0.b) * 0.33333f) & 0xFFFF];
                // The source colour is kept here because the blend needs it as its base and the
                // local weight fades back to it afterwards.
                base.r[j] = c0.r;
                base.g[j] = c0.g;
                base.b[j] = c0.b;
                mixed.r[j] = h * e.r + (1.0f - h) * c0.r;
                mixed.g[j] = h * e.g + (1.0f - h) * c0.g;
                mixed.b[j] = h * e.b + (1.0f - h) * c0.b;
            }
            blend(base, mixed, n, m.layeropa);
            for (int j = 0; j < n; ++j)
            {
                const std::size_t i = i0 + 3 * static_cast<std::size_t>(j);
                const float g = weight[j];
                if (g <= 0.0f)
                {
                    // Without local weight the source samples pass unchanged.
                    for (int k = 0; k < 3; ++k)
                        m.dest[i + k] = m.source[i + k];
                    continue;
                }
                const MP_RGBf c0 = {base.r[j], base.g[j], base.b[j]};
                MP_RGBf c = {mixed.r[j], mixed.g[j], mixed.b[j]};
                // A weight below 1 moves the layer result back towards the source in proportion.
                if (g > 0.0f) c = MP_LerpRGB(c0, c, g);
                m.dest[i] = Sample(c.r * 65535.0f);
                m.dest[i + 1] = Sample(c.g * 65535.0f);
                m.dest[i + 2] = Sample(c.b * 65535.0f);
            }
        }
}

int Head(bool lum, int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
         int b, Params* params)
{
    // Strength 0..1 selects one to five scales: 0.5 gives 3.
    const int N = static_cast<int>(4.0f * params->p[0][0] + 1.0f);
    // The luminance form bends its strength upwards: 0.5 becomes about 0.574, while 0 and 1 stay.
    const float S =
        lum ? static_cast<float>(std::pow(static_cast<double>(params->p[1][0]), 0.8)) : params->p[1][0];
    // Half the contrast window in units of 3: 1.25..3.5 for the luminance form, 1..2.5 for RGB,
    // with p[2][0] in 0..1.
    const float d = lum ? 1.25f + 2.25f * params->p[2][0] : 1.0f + 1.5f * params->p[2][0];
    const int layertype = static_cast<int>(params->p[6][0]);
    const float layeropa = static_cast<float>(params->p[6][1] * 0.01);
    if (width < 1 || height < 1) return MP_SUCCESS;

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::uint16_t* prefilter = nullptr;
    if (lum)
    {
        // Six bytes are three 16-bit samples per pixel.
        prefilter = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
        if (!prefilter)
        {
            MP_ReportOperationProgress(1.0f);
            return MP_OUTOFMEMORY;
        }
    }
    // The result is RGB48 whatever the pixel-size arguments say.
    auto* rx = static_cast<std::uint16_t*>(std::malloc(pixels * 6));
    if (!rx)
    {
        std::free(prefilter);
        MP_ReportOperationProgress(1.0f);
        return MP_OUTOFMEMORY;
    }

    g_curveStrength = S;
    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunStripes(TaskCurveTable, tfp, 0, 65536);
    if (lum && MP_UI_GetPreFilterFlags() > 0)
        MP_PreFilterSource(0.25f, source, prefilter, width, height, a, b);
    int result = lum ? MP_MultiScaleRetinexLum(source, rx, width, height, 3, d, N, params, prefilter)
                     : MP_MultiScaleRetinexRGB(source, rx, width, height, 3, d, N);
    // Without its work memory, or stopped, the core leaves RX incomplete: it never reaches the picture.
    if (result == MP_SUCCESS)
    {
        // Block 7 is the one TaskMixFull asks MP_GeometryOpacity for, so it has to be prepared
        // before the rows start.
        MP_PrepareGeometrySets(width, height, 7, params);
        g_mix = {width, height, source, rx, destination, layertype, layeropa};
        MP_RunBands(MP_NeedsEffectBlend(layertype, layeropa, params) ? TaskMixFull : TaskMixFast, tfp, height,
                    0);
        result = MP_RunResult();
    }
    MP_ReportOperationProgress(1.0f);
    // Freed only after the mix, which reads rx through g_mix. In the RGB form prefilter is null,
    // which free accepts.
    std::free(rx);
    std::free(prefilter);
    return result;
}
} // namespace

int MP_MultiScaleRetinexRGB(const std::uint16_t* source, std::uint16_t* result, int width, int height, int,
                            float d, int N)
{
    // Core reads params and the pre-filter only in the luminance form, so null will do here. The
    // unnamed argument is ignored; pixels are three 16-bit samples.
    return Core(false, source, result, width, height, d, N, nullptr, nullptr);
}

int MP_MultiScaleRetinexLum(const std::uint16_t* source, std::uint16_t* result, int width, int height, int,
                            float d, int N, const Params* params, const std::uint16_t* prefilter)
{
    return Core(true, source, result, width, height, d, N, params, prefilter);
}

int MP_calcPixelRetinex(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                        int b, Params* params)
{
    return Head(false, width, height, source, destination, a, b, params);
}

int MP_calcPixelLumRetinex(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int a, int b, Params* params)
{
    return Head(true, width, height, source, destination, a, b, params);
}
