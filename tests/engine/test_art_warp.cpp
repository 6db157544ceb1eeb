// Warp streaks: the centre pixel, no streaks at the shortest length, the centre at the corner, the
// neutral curve, black under the glow, the direction of the smear and the device twin.
#include "engine/art/warp.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_pocl.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace TmTest;

namespace
{
// Length, glow, centre and a flat curve at `curve`.
std::unique_ptr<Params> Warp(float length, float glow, float cx, float cy, float curve = 1.0f)
{
    auto p = Record(4);
    p->p[0][0] = length;
    p->p[1][0] = glow;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    Curve(p.get(), 3, {curve, curve, curve, curve, curve, curve});
    return p;
}

int PixelDifference(const Image& a, const Image& b, int w, int x, int y)
{
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d = std::max(d, std::abs(a[PixelAt(w, x, y) + c] - b[PixelAt(w, x, y) + c]));
    return d;
}
} // namespace

// Without glow and with the curve at 1 the effect is the streak's mean. The pixel on the centre
// takes itself only; at the shortest length every pixel does, so nothing moves; a curve at 0 keeps
// the picture whatever the streaks and glow.
TEST(Warp, NeutralCasesKeepThePicture)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Noise(w, h, 5);
    const struct
    {
        const char* name;
        float length, glow, curve;
    } cases[] = {{"shortest streak", 0.0f, 0.0f, 1.0f}, {"curve at 0", 1.0f, 1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_LE(
            MaxDifference(
                ApplyHead(MP_calcPixelWarp, src, w, h, Warp(c.length, 0.0f, 0.5f, 0.5f, c.curve).get()), src),
            1)
            << c.name;

    // Centre (1, 1) is the bottom-right pixel: it keeps itself while the far corner is smeared.
    const Image corner = ApplyHead(MP_calcPixelWarp, src, w, h, Warp(1.0f, 0.0f, 1.0f, 1.0f).get());
    EXPECT_LE(PixelDifference(corner, src, w, w - 1, h - 1), 1);
    EXPECT_GT(PixelDifference(corner, src, w, 0, 0), 1000);
    const Image middle = ApplyHead(MP_calcPixelWarp, src, w, h, Warp(1.0f, 0.0f, 0.5f, 0.5f).get());
    EXPECT_GT(PixelDifference(middle, src, w, w - 1, h - 1), 1000);
}

TEST(Warp, BlackStaysBlackUnderFullGlow)
{
    Engine(3);
    const int w = 20, h = 16;
    const Image black(static_cast<std::size_t>(w) * h * 3, 0);
    EXPECT_EQ(ApplyHead(MP_calcPixelWarp, black, w, h, Warp(0.8f, 1.0f, 0.3f, 0.7f).get()), black);
}

// A ramp rising to the right with the centre on the left edge: every streak reaches towards
// darker pixels, the more the farther it starts; the centre column keeps itself.
TEST(Warp, StreaksReachTowardsTheCentre)
{
    Engine(3);
    const int w = 60, h = 9;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(1000 + 1000 * x);
    const Image out = ApplyHead(MP_calcPixelWarp, src, w, h, Warp(1.0f, 0.0f, 0.0f, 0.5f).get());
    const int y = 4;
    EXPECT_LE(PixelDifference(out, src, w, 0, y), 1);
    int previous = 0;
    for (int x = 10; x < w; x += 10)
    {
        const int drop = src[PixelAt(w, x, y)] - out[PixelAt(w, x, y)];
        EXPECT_GT(drop, previous) << x;
        previous = drop;
    }
}

// The device twin against the CPU head through the OpenCL manager. The kernel sums the colours
// as floats and takes the curve from the spline coefficients instead of the sampled table: each
// moves a result by well under a level, so they agree within 2, also with a blend mode.
TEST(Warp, KernelFollowsTheHead)
{
    OpenCLManager& m = PoclManager();
    const int w = 48, h = 36;
    Image src = Picture(w, h);
    const int force = MP_UI_GetCalcForceMode();
    MP_UI_SetVerbose(0);
    for (int layer : {0, 3})
    {
        Engine(3);
        auto p = Warp(0.7f, 0.4f, 0.3f, 0.6f);
        Curve(p.get(), 3, {1.0f, 0.9f, 0.6f, 0.8f, 1.0f, 0.7f});
        p->p[4][0] = static_cast<float>(layer);
        Image cpu(src.size()), gpu(src.size());
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        auto q = std::make_unique<Params>(*p);
        ASSERT_EQ(m.CalcPixel("MP_calcPixelWarp", w, h, src.data(), cpu.data(), 6, 6, q.get(), -1, 0.0f, 1.0f,
                              true, true),
                  0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        ASSERT_EQ(m.CalcPixel("MP_calcPixelWarp", w, h, src.data(), gpu.data(), 6, 6, p.get(), -1, 0.0f, 1.0f,
                              true, true),
                  0);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        EXPECT_LE(MaxDifference(cpu, gpu), 2) << "layer " << layer;
        EXPECT_GT(MaxDifference(cpu, src), 1000);
    }
    MP_UI_SetCalcForceMode(force);
}
