/*
 * Checks the six-point tone curve and the mask blend that reads a curve table.
 * MP_SplineCoefficients leaves knots and cubic coefficients in a Params, MP_SplineEval gives one
 * value, and MP_SplineToLUT fills a range of a table whose entry i must equal the evaluation at i
 * / 65535. The blend tests call MP_TaskMaskBlend directly, on the calling thread, with a block
 * filled by hand; the curve reaches it through the global MP_CurveLUT and the geometry through
 * Params.
 */
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
const float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kY[6] = {0.0f, 0.1f, 0.5f, 0.6f, 0.9f, 1.0f};

// Clamping is on by default, which is the form the table entries are compared with; the tests that
// look past the ends pass 0.
float Eval(float x, const float* xs, const float* ys, int clamp = 1)
{
    return MP_SplineEval(x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4],
                         ys[5], clamp);
}
} // namespace

TEST(ToneCurveSpline, CoefficientsOfAKnownCurve)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    MP_SplineCoefficients(kX[0], kX[1], kX[2], kX[3], kX[4], kX[5], kY[0], kY[1], kY[2], kY[3], kY[4], kY[5],
                          p.get());
    // The given ends 0 and 1 become -0.01 and 1.01, so x = 0 and x = 1 both lie inside the curve;
    // xp[0] is an extra entry before the first knot.
    const float xp[7] = {-0.02f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(p->xp[i], xp[i]) << i;
    // Segment 1 starts at xp[1] = -0.01 with value 0 and is 0.21 long: -0.0758 * 0.21 + 12.52 *
    // 0.21^3 is about 0.1, the second ordinate. Its negative starting slope takes the curve below
    // 0 near x = 0.
    EXPECT_NEAR(p->b[1], -0.0758f, 5e-4f);
    EXPECT_NEAR(p->c[2], 7.886f, 5e-3f);
    EXPECT_NEAR(p->d[1], 12.52f, 5e-3f);
    EXPECT_FLOAT_EQ(p->a[6], 1.0f);
    EXPECT_EQ(p->b[6], 0.0f);
    EXPECT_EQ(p->c[6], 0.0f);
    EXPECT_EQ(p->d[6], 0.0f);
    EXPECT_EQ(p->a[0], 0.0f);
}

TEST(ToneCurveSpline, TableAndEvaluationAgree)
{
    std::vector<float> table(65536, -5.0f);
    MP_SplineToLUT(0, 65536, table.data(), kX[0], kX[1], kX[2], kX[3], kX[4], kX[5], kY[0], kY[1], kY[2],
                   kY[3], kY[4], kY[5]);
    EXPECT_EQ(table[0], 0.0f); // the curve dips below 0 there
    // x = 1 is still 0.01 short of the last knot, so the last entry stays just under 1.
    EXPECT_NEAR(table[65535], 0.99913f, 2e-5f);
    for (int i : {1000, 20000, 32768, 50000})
        EXPECT_FLOAT_EQ(table[i], Eval(static_cast<float>(i) / 65535.0f, kX, kY)) << i;

    // A range fill touches only its range.
    std::vector<float> part(65536, -5.0f);
    MP_SplineToLUT(100, 200, part.data(), kX[0], kX[1], kX[2], kX[3], kX[4], kX[5], kY[0], kY[1], kY[2],
                   kY[3], kY[4], kY[5]);
    EXPECT_EQ(part[99], -5.0f);
    EXPECT_EQ(part[100], table[100]);
    EXPECT_EQ(part[199], table[199]);
    EXPECT_EQ(part[200], -5.0f);
}

TEST(ToneCurveSpline, EndsAndFlatCurves)
{
    // The outer abscissae are fixed, whatever is given.
    const float moved[6] = {0.3f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f};
    for (float x : {0.0f, 0.1f, 0.5f, 0.95f})
        EXPECT_EQ(Eval(x, moved, kY), Eval(x, kX, kY)) << x;
    EXPECT_FLOAT_EQ(Eval(1.01f, kX, kY, 0), 1.0f);
    EXPECT_FLOAT_EQ(Eval(7.0f, kX, kY, 0), 1.0f);

    const float flat[6] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    for (float x : {-4.0f, 0.5f, 9.0f})
        EXPECT_EQ(Eval(x, kX, flat, 0), 0.3f);
}

TEST(ToneCurveSpline, EqualInnerAbscissaeGiveAFiniteCurve)
{
    // Equal knots leave segments of length zero to divide by; the strictly rising xp checked below
    // shows that they are moved apart.
    const float xs[6] = {0.0f, 0.4f, 0.4f, 0.4f, 0.8f, 1.0f};
    for (int i = 0; i <= 100; ++i)
    {
        const float v = Eval(i / 100.0f, xs, kY, 0);
        ASSERT_TRUE(std::isfinite(v)) << i;
    }
    auto p = std::make_unique<Params>();
    *p = Params{};
    MP_SplineCoefficients(xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], kY[0], kY[1], kY[2], kY[3], kY[4], kY[5],
                          p.get());
    for (int i = 1; i <= 6; ++i)
    {
        EXPECT_TRUE(std::isfinite(p->b[i]) && std::isfinite(p->c[i]) && std::isfinite(p->d[i])) << i;
        EXPECT_GT(p->xp[i], p->xp[i - 1]) << i;
    }
}

TEST(MaskBlend, MixesTheCurveGreyByStrength)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    struct Case
    {
        int strength;
        std::uint16_t mask;
        std::uint16_t expected;
    };
    // Strength 8192 acts as a half weight, and the mask scales the grey, not the weight. With the
    // curve at 1, a full mask gives about (1000 + 65535) / 2, while mask 0 makes the grey 0 and
    // still halves 1000 to 500.
    const Case cases[] = {{0, 65535, 1000}, {8192, 65535, 33265}, {8192, 0, 500}};
    for (const Case& c : cases)
    {
        std::vector<std::uint16_t> image = {1000, 1000, 1000, 1000, 1000, 1000};
        std::vector<std::uint16_t> mask(2, c.mask), value(2, 123);
        MP_CurveLUT[123] = 1.0f;
        MP_MaskBlendBlock blk;
        blk.width = 2;
        blk.height = 1;
        blk.image = image.data();
        blk.mask = mask.data();
        blk.value = value.data();
        blk.strength = c.strength;
        blk.geometryBlock = 6;
        blk.params = p.get();
        TaskFuncParams tfp;
        tfp.y_start = 0;
        tfp.y_end = 1;
        tfp.task_data = &blk;
        MP_TaskMaskBlend(tfp);
        EXPECT_EQ(image, std::vector<std::uint16_t>(6, c.expected)) << c.strength << " " << c.mask;
    }
}

TEST(MaskBlend, GeometryLimitsTheBlend)
{
    const int w = 40, h = 40, block = 6;
    auto p = std::make_unique<Params>();
    *p = Params{};
    MP_GeometrySets(p.get(), block)[0] = {1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    // The set is prepared for this picture size before the task reads it.
    ASSERT_EQ(MP_PrepareGeometrySets(w, h, block, p.get()), 1);

    std::vector<std::uint16_t> image(w * h * 3, 1000), mask(w * h, 0), value(w * h, 0);
    MP_MaskBlendBlock blk;
    blk.width = w;
    blk.height = h;
    blk.image = image.data();
    blk.mask = mask.data();
    blk.value = value.data();
    blk.strength = 8192;
    blk.geometryBlock = block;
    blk.params = p.get();
    TaskFuncParams tfp;
    tfp.y_start = 0;
    tfp.y_end = h;
    tfp.task_data = &blk;
    MP_TaskMaskBlend(tfp);
    EXPECT_EQ(image[(20 * w + 20) * 3], 500); // inside the set
    EXPECT_EQ(image[0], 1000);                // outside: untouched
}
