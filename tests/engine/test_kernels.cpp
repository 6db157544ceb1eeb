/*
 * Checks the kernel helpers against worked values: the row half-widths of a disc, the step that
 * thins a kernel walk, the block count of an operation and the offsets left at an image edge. The
 * tests set their inputs in a zero-filled Params from FreshParams and read back either the return
 * value or the lx rows and lx_max written into that record. MP_PrepareKernelWalk has to come
 * before MP_KernelWalkRange, which takes its result.
 */
#include "engine/core/kernels.h"
#include "engine/core/params.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::unique_ptr<Params> FreshParams()
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    return p;
}

// Half-widths of rows -r..r.
std::vector<int> Rows(const Params& p, int r)
{
    // The centre row sits at lx[MP_MAX_KERNEL_HEIGHT], so row ky is found at that index plus ky.
    std::vector<int> rows;
    for (int ky = -r; ky <= r; ++ky)
        rows.push_back(p.lx[MP_MAX_KERNEL_HEIGHT + ky]);
    return rows;
}
} // namespace

TEST(DiscKernel, RowHalfWidthsFollowTheExponent)
{
    struct Case
    {
        int radius;
        float exponent;
        std::vector<int> rows;
        int max;
    };
    const Case cases[] = {
        {0, 1.0f, {1}, 1},
        {2, 1.0f, {1, 1, 3, 1, 1}, 3},
        {5, 1.0f, {1, 3, 5, 5, 5, 5, 5, 5, 5, 3, 1}, 5},
        {5, 0.5f, {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1}, 5},
        {5, 2.0f, {1, 1, 1, 3, 5, 5, 5, 3, 1, 1, 1}, 5},
    };
    for (const Case& c : cases)
    {
        auto p = FreshParams();
        p->kernel_exponent = c.exponent;
        // A stale value in every row shows whether the call clears the rows beyond the radius.
        for (auto& v : p->lx)
            v = 77;
        MP_CalcDiscKernel(c.radius, p.get());
        EXPECT_EQ(Rows(*p, c.radius), c.rows) << "radius " << c.radius << " exponent " << c.exponent;
        EXPECT_EQ(p->lx_max, c.max);
        // Rows outside the window are cleared.
        EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT + c.radius + 1], 0);
        EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT - c.radius - 1], 0);
    }
}

// One record serves all calls, so each must overwrite the rows of the one before. Radius 500 still
// reaches both lx[0] and lx[2 * MP_MAX_KERNEL_HEIGHT].
TEST(DiscKernel, RadiusLimits)
{
    auto p = FreshParams();
    p->kernel_exponent = 1.0f;
    MP_CalcDiscKernel(10, p.get());
    EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT], 11);
    EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT + 1], 9);
    EXPECT_EQ(p->lx_max, 11);

    MP_CalcDiscKernel(500, p.get());
    EXPECT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT], 501);
    EXPECT_EQ(p->lx[0], 1);
    EXPECT_EQ(p->lx[2 * MP_MAX_KERNEL_HEIGHT], 1);
    EXPECT_EQ(p->lx_max, 501);

    for (int r : {501, -3})
    {
        MP_CalcDiscKernel(r, p.get());
        for (short v : p->lx)
            ASSERT_EQ(v, 0) << "radius " << r;
        // A radius of 501 leaves lx_max at 501 although every row is 0, so lx_max alone does not
        // tell an empty kernel.
        EXPECT_EQ(p->lx_max, r > 0 ? 501 : 0);
    }
}

TEST(LoopStep, AddsKernelShareAndNeverDividesByZero)
{
    auto p = FreshParams();
    p->cpu_loopstep_mulitplier = 16.0f;
    // 2 + 40 / 16 = 4.5 is cut to 4, and so is 2 + 42 / 16 = 4.625.
    EXPECT_EQ(MP_calcLoopstep(2, 40, p.get()), 4);
    EXPECT_EQ(MP_calcLoopstep(2, 42, p.get()), 4);
    // A low sample rate makes the multiplier fall below 1.
    for (float m : {0.0f, 0.4f, -2.0f})
    {
        p->cpu_loopstep_mulitplier = m;
        // Multipliers below 1 count as 1: 2 + 40 / 1 = 42.
        EXPECT_EQ(MP_calcLoopstep(2, 40, p.get()), 42) << m;
    }
}

TEST(BlockCount, ByOperationAndQuality)
{
    struct Case
    {
        const char* name;
        float quality;
        int expected;
    };
    // The whole name must match: the last entry extends a known name by one letter and gets 0.
    const Case cases[] = {
        {"MP_calcPixelHDSharpen", 0.5f, 16},    {"MP_calcPixelHDSharpen", 0.0f, 64},
        {"MP_calcPixelDeNoiseHD", 0.3f, 32},    {"MP_calcPixelDeNoiseLumHD", 0.7f, 8},
        {"MP_calcPixelHDLumSharpen", 1.0f, 4},  {"MP_calcPixelDeNoiseUHD", 0.0f, 4},
        {"MP_calcPixelUHDLumSharpen", 1.0f, 4}, {"MP_calcPixelDeNoiseU2HD", 0.3f, 8},
        {"MP_calcPixelDeNoiseU2HD", 0.2f, 16},  {"MP_calcPixelDeNoise", 0.2f, 16},
        {"MP_calcPixelSharpen", 0.5f, 0},       {"MP_calcPixelDeNoiseHDX", 0.5f, 0},
    };
    for (const Case& c : cases)
    {
        auto p = FreshParams();
        p->p[1][0] = c.quality;
        EXPECT_EQ(MP_DeNoiseHDBlockCount(c.name, p.get()), c.expected) << c.name << " " << c.quality;
    }
}

TEST(KernelWalk, StepSizeAndEdgeLimits)
{
    auto p = FreshParams();
    p->cpu_loopstep_mulitplier = 16.0f;
    const MP_KernelWalk a = MP_PrepareKernelWalk(2, 40, p.get());
    EXPECT_EQ(a.step, 4);
    EXPECT_EQ(a.kernelsize, 40);
    const MP_KernelWalk b = MP_PrepareKernelWalk(2, 42, p.get());
    EXPECT_EQ(b.step, 4);
    // The size is cut to a multiple of the step: 42 / 4 = 10 whole steps, hence 40.
    EXPECT_EQ(b.kernelsize, 40);
    p->cpu_loopstep_mulitplier = 1.0f;
    // A kernel size of 0 is raised to 1.
    EXPECT_EQ(MP_PrepareKernelWalk(1, 0, p.get()).kernelsize, 1);

    struct Case
    {
        int pos, size, first, last;
    };
    // Kernel size 40, step 4 on an axis of 100 samples.
    const Case cases[] = {
        {50, 100, -40, 40}, {5, 100, -4, 40}, {0, 100, 0, 40}, {90, 100, -40, 9}, {99, 100, -40, 0}};
    for (const Case& c : cases)
    {
        int first = 0, last = 0;
        // At position 5 the first offset is -4, the lowest of -40, -36, ... that stays inside the
        // image. The last offset is only a bound: at position 90 it is 99 - 90 = 9, off the step
        // grid.
        MP_KernelWalkRange(b, b.kernelsize, c.pos, c.size, &first, &last);
        EXPECT_EQ(first, c.first) << c.pos;
        EXPECT_EQ(last, c.last) << c.pos;
        EXPECT_EQ((first + 40) % 4, 0) << "first offset stays on the step grid";
    }
}
