/*
 * Applies a colour cube to an image, and builds a new cube from an old one through a chain of
 * colour adjustments. Both entry points check their arguments, pack them into a job on the stack
 * and hand it to a stripe runner, which splits the image by rows and the cube by blue slices.
 * Stripes share the job but write separate ranges, so they take no lock. Each adjustment works on
 * the colour left by the one before, so their order shapes the result.
 */
#include "engine/image/colorcube.h"

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace
{
// Clamp to 0..1 that also sends NaN (a negative base under a channel balance, a broken cube)
// to 0, so that no NaN reaches a table or an integer conversion.
float Unit(float v)
{
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

struct ApplyJob
{
    int width;
    int n;
    const float* cube;
    int layerMethod;
    std::uint16_t* image;
};

const float* Entry(const ApplyJob& job, int r, int g, int b)
{
    return job.cube + ((static_cast<std::size_t>(b) * job.n + g) * job.n + r) * 3;
}

float Lerp(float lower, float upper, float f)
{
    return f * upper + (1.0f - f) * lower;
}

void ApplyRows(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const ApplyJob*>(tfp.task_data);
    const int last = job.n - 1;
    const float scale = static_cast<float>(last);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        std::uint16_t* px = job.image + static_cast<std::size_t>(y) * job.width * 3;
        for (int i = 0; i < job.width; ++i, px += 3)
        {
            // Dividing by 65535 keeps each coordinate within 0..1, so the cell indexes need no
            // lower bound. With N = 5 a sample of 24576 becomes about 0.375 and lands near 1.5:
            // entries 1 and 2, half each.
            const MP_RGBf in{px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f};
            const float x = scale * in.r;
            const float yy = scale * in.g;
            const float z = scale * in.b;
            const int xi = static_cast<int>(x);
            const int yi = static_cast<int>(yy);
            const int zi = static_cast<int>(z);
            const int r0 = MP_MinI(xi, last);
            const int g0 = MP_MinI(yi, last);
            const int b0 = MP_MinI(zi, last);
            // A sample of 65535 lands on the last entry, where the upper neighbour would lie
            // outside the cube; held at last, both neighbours coincide and the fraction is 0.
            const int r1 = MP_MinI(r0 + 1, last);
            const int g1 = MP_MinI(g0 + 1, last);
            const int b1 = MP_MinI(b0 + 1, last);
            const float fx = x - xi;
            const float fy = yy - yi;
            const float fz = z - zi;
            float out[3];
            for (int c = 0; c < 3; ++c)
            {
                const float g0b0 = Lerp(Entry(job, r0, g0, b0)[c], Entry(job, r1, g0, b0)[c], fx);
                const float g1b0 = Lerp(Entry(job, r0, g1, b0)[c], Entry(job, r1, g1, b0)[c], fx);
                const float g0b1 = Lerp(Entry(job, r0, g0, b1)[c], Entry(job, r1, g0, b1)[c], fx);
                const float g1b1 = Lerp(Entry(job, r0, g1, b1)[c], Entry(job, r1, g1, b1)[c], fx);
                out[c] = Lerp(Lerp(g0b0, g1b0, fy), Lerp(g0b1, g1b1, fy), fz);
            }
            MP_RGBf result{out[0], out[1], out[2]};
            if (job.layerMethod >= 1) result = MP_LayerMethod(in, result, job.layerMethod);
            // The conversion truncates, and Unit keeps the product within 0..65535 even where the
            // cube or a layer method leaves 0..1.
            px[0] = static_cast<std::uint16_t>(65535.0f * Unit(result.r));
            px[1] = static_cast<std::uint16_t>(65535.0f * Unit(result.g));
            px[2] = static_cast<std::uint16_t>(65535.0f * Unit(result.b));
        }
    }
}

struct CalcJob
{
    int n;
    const float* source;
    float* result;
    float p[15]; // p[1]..p[14]
};

bool Active(const float* p, int i)
{
    // The tolerance skips steps whose value rests at neutral, 0.5 for indexes up to 9 and 0 above:
    // p[4] = 0.5005 counts as off.
    return i <= 9 ? std::fabs(p[i] - 0.5f) > 0.001f : std::fabs(p[i]) > 0.001f;
}

void Towards(float* c, const float* grid, float u)
{
    for (int k = 0; k < 3; ++k)
        c[k] = u * grid[k] + (1.0f - u) * c[k];
}

void CalcSlices(TaskFuncParams tfp)
{
    const auto& job = *static_cast<const CalcJob*>(tfp.task_data);
    const float* p = job.p;
    bool on[15] = {};
    for (int i = 2; i <= 14; ++i)
        on[i] = Active(p, i);
    const bool needHsv = on[2] || on[3] || on[5] || on[6] || on[10] || on[11] || on[12] || on[13] || on[14];
    const float s2 = 2.0f * p[2];
    const float c3 = 2.0f * p[3] - 1.0f;
    float k4 = 2.0f * p[4];
    // Above neutral the saturation factor grows faster: p[4] = 0.75 gives 1.5, then 1.5^2.5 =
    // 2.76. Below it stays linear, down to 0, which leaves grey.
    if (k4 > 1.0f) k4 = std::pow(k4, 2.5f);
    const int n = job.n;

    for (int bi = tfp.y_start; bi < tfp.y_end; ++bi)
        for (int gi = 0; gi < n; ++gi)
            for (int ri = 0; ri < n; ++ri)
            {
                const std::size_t index = ((static_cast<std::size_t>(bi) * n + gi) * n + ri) * 3;
                const float grid[3] = {static_cast<float>(ri) / n, static_cast<float>(gi) / n,
                                       static_cast<float>(bi) / n};
                float h = 0.0f, s = 0.0f, v = 0.0f;
                // The weights below come from the untouched grid colour, so they do not shift as c
                // is adjusted. Saturation and the channel balances do without them.
                if (needHsv) MP_RGBToHSV(grid[0], grid[1], grid[2], &h, &s, &v);
                float c[3];
                for (int k = 0; k < 3; ++k)
                    c[k] = grid[k] + p[1] * (job.source[index + k] - grid[k]);

                if (on[2])
                {
                    if (s2 > 1.0f)
                    {
                        // Lifts towards white, most for bright grid colours: at v = 1 and s2 =
                        // 1.5, w is 0.375 and 0.2 becomes 0.375 + 0.2 * 0.625 = 0.5.
                        const float w = v * (s2 - 1.0f) * 0.75f;
                        for (float& x : c)
                            x = w + x * (1.0f - w);
                    }
                    else
                    {
                        const float w = (1.0f - v * v) * (1.0f - s2);
                        for (float& x : c)
                            x = (1.0f - w) * x;
                    }
                }
                if (on[3])
                {
                    // The root is 1 at v = 0.5 and 0 at v = 0 or 1, so contrast acts most on mid
                    // values and leaves the extremes alone.
                    const float u = std::sqrt(1.0f - 2.0f * std::fabs(v - 0.5f)) * c3;
                    for (float& x : c)
                        x = x + (x - 0.5f) * u;
                }
                if (on[4])
                {
                    const float m = (c[0] + c[1] + c[2]) * 0.333333f;
                    for (float& x : c)
                        x = m + (x - m) * k4;
                }
                if (on[5])
                {
                    // The weight peaks at v = 0.25 with about 0.96; f runs from 0.3 to 1.7 as p[5]
                    // goes from 0 to 1.
                    const float w = v * (1.0f - v) * (1.0f - v) * (1.0f - v) / 0.11f;
                    const float f = (p[5] - 0.5f) * 1.4f + 1.0f;
                    for (float& x : c)
                        x = x * (1.0f + w * (f - 1.0f));
                }
                if (on[6])
                {
                    const float w = v * v * (1.0f - v) / 0.16f;
                    const float f = (p[6] - 0.5f) * 1.2f + 1.0f;
                    for (float& x : c)
                        x = x * (1.0f + w * (f - 1.0f));
                }
                // Channel balance k raises its own channel by 1.5 - p and the other two by 0.5 + p.
                for (int k = 0; k < 3; ++k)
                {
                    // With q = 0.7 the own channel gets exponent 0.8 and the others 1.2, so within
                    // 0..1 it brightens while they darken.
                    const float q = p[7 + k];
                    if (!on[7 + k]) continue;
                    for (int ch = 0; ch < 3; ++ch)
                        c[ch] = std::pow(c[ch], ch == k ? 1.5f - q : 0.5f + q);
                }
                // Protection draws the adjusted colour back to the grid colour, so it has to
                // follow the adjustments; run earlier, they would change the protected colours
                // again.
                if (on[10]) Towards(c, grid, v * p[10]);
                if (on[11]) Towards(c, grid, (1.0f - v) * p[11]);
                if (on[12]) Towards(c, grid, s * p[12]);
                if (on[13]) Towards(c, grid, MP_SkinLikelihood(h, s, v, p[13]) * p[13]);
                if (on[14])
                {
                    // The weight is greatest at hue 0.599 and falls to about 0 at both ends of the
                    // window, 0.119 away. At the centre with s = 0.25 the root is 0.5, so u is
                    // half of p[14].
                    const float u = (h >= 0.48f && h <= 0.718f)
                                        ? p[14] * std::sqrt((1.0f - std::fabs(0.599f - h) / 0.119f) * s)
                                        : 0.0f;
                    Towards(c, grid, u);
                }
                // Clamping waits until here, so steps may pass through values outside 0..1. An
                // entry reads only its own source entry, and before this write, so both cubes may
                // be one buffer.
                for (int k = 0; k < 3; ++k)
                    job.result[index + k] = Unit(c[k]);
            }
}

void PrintTiming(double start, const char* name)
{
    if (MP_UI_GetVerbose()) std::printf("%11.4f ms %s \r\n", MP_GetElapsedMs(start), name);
}
} // namespace

void MP_calcLUTtoImage(int width, int height, int N, const float* cube, int layerMethod, std::uint16_t* image)
{
    if (!cube || !image || N < 1 || width <= 0 || height <= 0) return;
    const double start = MP_GetTimerCount();
    ApplyJob job{width, N, cube, layerMethod, image};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(ApplyRows, tfp, 0, height);
    PrintTiming(start, "MP_calcLUTtoImage");
}

void MP_calcLUTtoLUTCalc(int N, const float* sourceCube, float* resultCube, float p1, float p2, float p3,
                         float p4, float p5, float p6, float p7, float p8, float p9, float p10, float p11,
                         float p12, float p13, float p14)
{
    if (!sourceCube || !resultCube || N < 1) return;
    const double start = MP_GetTimerCount();
    // The leading 0 fills the unused p[0], so that p[i] carries the parameter of the same number.
    CalcJob job{
        N, sourceCube, resultCube, {0.0f, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14}};
    TaskFuncParams tfp;
    tfp.task_data = &job;
    MP_RunStripes(CalcSlices, tfp, 0, N);
    PrintTiming(start, "MP_calcLUTtoLUTCalc");
}
