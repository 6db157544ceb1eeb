/*
 * Turns six curve points into five cubic segments and delivers them as a single value, a
 * 65536-entry table or raw coefficients in Params. Solve finds the coefficients and Evaluate reads
 * them, so the spline entry points differ only in what they do with the result. MP_TaskMaskBlend
 * solves nothing: it reads MP_CurveLUT, which must be filled before its rows run.
 */
#include "engine/core/spline.h"

#include "engine/core/geometry.h"
#include "engine/core/params.h"

#include <cmath>
#include <cstddef>

float MP_CurveLUT[65536];

namespace
{
// Segment i starts at xp[i] and is a + b*t + c*t^2 + d*t^3 with t = x - xp[i]; evaluation never
// picks entry 0.
struct Spline
{
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
};

// Inner abscissae closer than this are pushed apart: a zero segment length has no curve.
constexpr float kMinGap = 0.001f;

Spline Solve(float x2, float x3, float x4, float x5, const float (&y)[7])
{
    Spline s{};
    s.xp[0] = -0.02f;
    s.xp[1] = -0.01f;
    s.xp[2] = x2;
    s.xp[3] = x3;
    s.xp[4] = x4;
    s.xp[5] = x5;
    s.xp[6] = 1.01f;
    // Going upwards keeps the knots ascending after each push: x2 = x3 = 0.5 becomes 0.5 and
    // 0.501. The negated test also catches NaN, and the last knot can move past 1.01.
    for (int i = 2; i <= 6; ++i)
        if (!(s.xp[i] >= s.xp[i - 1] + kMinGap)) s.xp[i] = s.xp[i - 1] + kMinGap;
    for (int i = 1; i <= 6; ++i)
        s.a[i] = y[i];

    float t[6];
    for (int i = 1; i <= 5; ++i)
        t[i] = s.xp[i + 1] - s.xp[i];
    float alpha[6] = {};
    // Three times the change of slope at knot i, the right-hand side of the tridiagonal system for
    // c.
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (s.a[i + 1] * t[i - 1] - s.a[i] * (s.xp[i + 1] - s.xp[i - 1]) + s.a[i - 1] * t[i]) /
                   (t[i] * t[i - 1]);
    float l[6] = {};
    float u[6] = {};
    float z[6] = {};
    // Row 1 leaves u and z at zero, so c[1] comes out 0 like c[6]: no curvature at either end.
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i)
    {
        l[i] = 2.0f * (s.xp[i + 1] - s.xp[i - 1]) - t[i - 1] * u[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        u[i] = t[i] / l[i];
        z[i] = (alpha[i] - t[i - 1] * z[i - 1]) / l[i];
    }
    s.c[6] = 0.0f;
    for (int j = 5; j >= 1; --j)
    {
        s.c[j] = z[j] - u[j] * s.c[j + 1];
        if (t[j] == 0.0f) t[j] = 0.001f;
        s.b[j] = (s.a[j + 1] - s.a[j]) / t[j] - t[j] * (s.c[j + 1] + 2.0f * s.c[j]) / 3.0f;
        s.d[j] = (s.c[j + 1] - s.c[j]) / (3.0f * t[j]);
    }
    return s;
}

float Evaluate(float x, const float* a, const float* b, const float* c, const float* d, const float* xp)
{
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= xp[i]) idx = i;
    // Below xp[2] segment 1 serves, even left of its start. From xp[6] on, b, c and d are zero, so
    // the curve stays flat at y6.
    const float t = x - xp[idx];
    return ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
}

float Evaluate(float x, const Spline& s)
{
    return Evaluate(x, s.a, s.b, s.c, s.d, s.xp);
}

// NaN (a spline overflowed by far points from a project or curve file) counts as black.
float Clamp01(float v)
{
    return !(v >= 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
}
} // namespace

float MP_SplineEval(float x, float, float x2, float x3, float x4, float x5, float, float y1, float y2,
                    float y3, float y4, float y5, float y6, int clamp)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    const Spline s = Solve(x2, x3, x4, x5, {0.0f, y1, y2, y3, y4, y5, y6});
    const float v = Evaluate(x, s);
    return clamp ? Clamp01(v) : v;
}

void MP_SplineToLUT(int start, int end, float* table, float, float x2, float x3, float x4, float x5, float,
                    float y1, float y2, float y3, float y4, float y5, float y6)
{
    const Spline s = Solve(x2, x3, x4, x5, {0.0f, y1, y2, y3, y4, y5, y6});
    if (start < 0) start = 0;
    if (end > 65536) end = 65536;
    for (int i = start; i < end; ++i)
        table[i] = Clamp01(Evaluate(static_cast<float>(i) / 65535.0f, s));
}

void MP_SplineCoefficients(float, float x2, float x3, float x4, float x5, float, float y1, float y2, float y3,
                           float y4, float y5, float y6, Params* params)
{
    const Spline s = Solve(x2, x3, x4, x5, {0.0f, y1, y2, y3, y4, y5, y6});
    for (int i = 0; i < 7; ++i)
    {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.xp[i];
    }
}

void MP_TaskMaskBlend(TaskFuncParams tfp)
{
    const auto* blk = static_cast<const MP_MaskBlendBlock*>(tfp.task_data);
    const int w = blk->width;
    const int c = blk->strength;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            float o = 1.0f;
            if (blk->params->geometry_needed)
            {
                o = MP_GeometryOpacity(x, y, w, blk->height, blk->geometryBlock, blk->params);
                if (o <= 0.0f) continue;
            }
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            // Full mask and curve give 65535 * 16383 >> 14 = 65531; the product still fits a
            // 32-bit int.
            const int grey = (blk->mask[i] * static_cast<int>(MP_CurveLUT[blk->value[i]] * 16383.0f)) >> 14;
            std::uint16_t* px = blk->image + i * 3;
            for (int ch = 0; ch < 3; ++ch)
            {
                // With strength in 0..16384 the sum stays below 2^31; strength 8192 mixes 1000 and
                // 3000 to 2000.
                const int v = ((16384 - c) * px[ch] + c * grey) >> 14;
                const float mixed =
                    65535.0f * (o * static_cast<float>(v) / 65535.0f + (1.0f - o) * px[ch] / 65535.0f);
                px[ch] = static_cast<std::uint16_t>(std::lround(mixed));
            }
        }
}

void MP_CurveBlockToLUT(int start, int end, float* table, const float* c)
{
    // The block interleaves x and y, so even entries go to the abscissae and odd ones to the
    // values.
    MP_SplineToLUT(start, end, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                   c[11]);
}
