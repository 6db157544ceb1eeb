// The frame of the noise, sharpening and grain heads: rounds and stripes, table slices, the
// variant choice, the shared table tasks and the clamping of slider-derived integers.
#include "engine/core/dispatcher.h"
#include "engine/core/progress.h"
#include "engine/core/spline.h"
#include "engine/detail/denoise_tables.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

using namespace TmTest;

namespace
{
// Points to a vector local to the running test, which sets it before any task starts and clears it
// at the end.
std::vector<std::atomic<int>>* g_rowCounts = nullptr;
// Guards the two lists below, to which tasks append from several threads.
std::mutex g_lock;
std::vector<std::pair<int, int>> g_ranges;
std::vector<char> g_tasks;
std::vector<float> g_reports;

// Both tests that use this task pass the width 17. The counters are atomic because stripes run at
// the same time, and a row handled twice shows as 2.
void CountRows(TaskFuncParams tfp)
{
    EXPECT_EQ(tfp.x_start, 0);
    EXPECT_EQ(tfp.x_end, 17);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        ++(*g_rowCounts)[y];
}

void RecordRange(TaskFuncParams tfp)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_ranges.emplace_back(tfp.y_start, tfp.y_end);
}

// Each letter makes a separate function with the task signature, so the list of tags tells which
// variant was run.
template <char Name> void Tag(TaskFuncParams)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_tasks.push_back(Name);
}
} // namespace

TEST(HeadFrame, EveryRowOnceInRoundsOfSixtyFourRowsPerThread)
{
    g_reports.clear();
    // The sink is a lambda without captures, so the reports have to go to a global list.
    MP_SetProgressSink([](int, float f) { g_reports.push_back(f); });
    for (int threads : {1, 3, 32})
        for (int height : {1, 2, 450, 1000})
        {
            Engine(threads);
            std::vector<std::atomic<int>> counts(height);
            g_rowCounts = &counts;
            g_reports.clear();
            // With start 0 and span 1 the reports are plain fractions of the whole run, so the
            // last has to be 1. The step goes back to -1 after the loops.
            g_OperationProgressStep = 0;
            g_OperationProgressStart = 0.0f;
            g_OperationProgressSpan = 1.0f;
            TaskFuncParams tfp;
            ASSERT_TRUE(
                MP_RunRowRounds({CountRows, CountRows, CountRows, CountRows}, false, tfp, 17, height, 1));
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(counts[y].load(), 1) << "T " << threads << " height " << height << " row " << y;
            // One report per round; below 64 rows per thread a single round.
            const std::size_t rounds = std::max(1, height / (64 * threads));
            EXPECT_EQ(g_reports.size(), rounds) << threads << " " << height;
            ASSERT_FALSE(g_reports.empty());
            EXPECT_FLOAT_EQ(g_reports.back(), 1.0f);
        }
    g_rowCounts = nullptr;
    g_OperationProgressStep = -1;
    MP_SetProgressSink(nullptr);
}

TEST(HeadFrame, StripeEndsFollowTheRoundFormula)
{
    // Height 450 on one thread: seven rounds; the last one ends at the height although the
    // formula falls just short of it in double precision.
    EXPECT_EQ(MP_RoundStripeEnd(450, 7, 1, 6, 1), 450);
    // The first of seven rounds ends at 450 / 7 = 64.3, cut to 64.
    EXPECT_EQ(MP_RoundStripeEnd(450, 7, 1, 0, 1), 64);
    // Height 1 with 32 stripes: only the last stripe has a row.
    EXPECT_EQ(MP_RoundStripeEnd(1, 1, 32, 0, 31), 0);
    EXPECT_EQ(MP_RoundStripeEnd(1, 1, 32, 0, 32), 1);
}

TEST(HeadFrame, TableSlicesCoverAllLevelsOnce)
{
    for (int threads : {1, 3, 8})
    {
        Engine(threads);
        g_ranges.clear();
        ASSERT_TRUE(MP_RunTablePhase(RecordRange, TaskFuncParams{}));
        // Threads finish in any order, so the slices are sorted before checking that each starts
        // where the previous one ended. That rules out gaps and overlaps.
        std::sort(g_ranges.begin(), g_ranges.end());
        ASSERT_EQ(g_ranges.size(), static_cast<std::size_t>(threads));
        int next = 0;
        for (const auto& r : g_ranges)
        {
            EXPECT_EQ(r.first, next);
            next = r.second;
        }
        // Slice ends are exclusive, so 65536 includes the last level, 65535.
        EXPECT_EQ(next, 65536);
    }
}

// The variant is chosen per stripe: generic or fast, and the wrap form while the panorama switch
// is on.
TEST(HeadFrame, VariantFollowsTheBlendAndThePanoramaSwitch)
{
    // One thread and four rows make a single stripe, so exactly one tag is expected per case.
    Engine(1);
    // The order matters: fast, fast with wrap, generic, generic with wrap.
    const MP_RowVariants tasks{Tag<'f'>, Tag<'F'>, Tag<'g'>, Tag<'G'>};
    const struct
    {
        bool generic;
        int panorama;
        char expected;
    } cases[] = {{false, 0, 'f'}, {false, 1, 'F'}, {true, 0, 'g'}, {true, 1, 'G'}};
    for (const auto& c : cases)
    {
        g_tasks.clear();
        MP_UI_SetPanoramaMode(c.panorama);
        ASSERT_TRUE(MP_RunRowRounds(tasks, c.generic, TaskFuncParams{}, 4, 4, 0));
        EXPECT_EQ(g_tasks, std::vector<char>{c.expected});
    }
    MP_UI_SetPanoramaMode(0);

    auto p = Record(2);
    MP_TaskContext c;
    MP_ReadLayerBlock(c, p.get(), 2);
    EXPECT_FALSE(MP_HeadIsGeneric(c, p.get()));
    p->p[2][1] = 99.0f;
    // The block is read again so that the context holds the changed value before the choice is
    // made.
    MP_ReadLayerBlock(c, p.get(), 2);
    EXPECT_TRUE(MP_HeadIsGeneric(c, p.get()));
}

TEST(HeadFrame, AbortStopsThePhasesAndSaysSo)
{
    Engine(3);
    std::vector<std::atomic<int>> counts(300);
    g_rowCounts = &counts;
    // Set before the phases start, so not a single row may be counted.
    MP_UI_SetAbort(1);
    EXPECT_FALSE(
        MP_RunRowRounds({CountRows, CountRows, CountRows, CountRows}, false, TaskFuncParams{}, 17, 300, 0));
    EXPECT_FALSE(MP_RunTablePhase(RecordRange, TaskFuncParams{}));
    EXPECT_FALSE(MP_RunSinglePass(CountRows, TaskFuncParams{}, 300));
    MP_UI_SetAbort(0);
    for (const auto& n : counts)
        EXPECT_EQ(n.load(), 0);
    g_rowCounts = nullptr;
}

TEST(HeadFrame, SliderIntegersAreClampedBeforeTruncation)
{
    // Converting a float outside the int range is undefined in C++, so the limits must be applied
    // first. NaN ends at the lower limit.
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float v;
        int expected;
    } cases[] = {{2.9f, 2}, {-0.5f, 0},         {1e30f, 100},  {-1e30f, 0}, {inf, 100},
                 {-inf, 0}, {std::nanf(""), 0}, {100.0f, 100}, {0.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_SliderInt(c.v, 0, 100), c.expected) << c.v;
    // Levels wrap instead of saturating: 65536.5 is cut to 65536, whose low 16 bits are 0.
    EXPECT_EQ(MP_LevelOf(65536.5f), 0);
    EXPECT_EQ(MP_LevelOf(1e20f), 0); // held to 2^30, whose low 16 bits are 0
    EXPECT_EQ(MP_LevelOf(300.7f), 300);
}

TEST(HeadFrame, SharedTableTasks)
{
    Engine(3);
    auto p = Record(4);
    // Six equal values make a flat curve, so every table entry can be checked against the same
    // 0.25.
    Curve(p.get(), 3, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
    MP_TaskContext c;
    c.power = 2.0f;
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    ASSERT_TRUE(MP_RunTablePhase(MP_TaskFillGradationLUT3, tfp));
    ASSERT_TRUE(MP_RunTablePhase(MP_TaskFillPowerLUT, tfp));
    for (int i : {0, 1000, 32768, 65535})
    {
        EXPECT_NEAR(MP_CurveLUT[i], 0.25f, 1e-5f) << i;
        // The factor is about 1 / 65535 and maps the top level to 1.
        const double x = i * 0.000015259022;
        EXPECT_FLOAT_EQ(MP_WorkLUT[i], static_cast<float>(x * x)) << i;
    }

    // Luminance with 14-bit weights: 4915, 9666 and 1802 of 16384, shifted right by 14.
    const Image src = {65535, 65535, 65535, 1000, 2000, 3000, 0, 0, 40000};
    // Prefilled with 7, which none of the three expected results equals, so a skipped pixel is
    // noticed.
    std::vector<std::uint16_t> lum(3, 7);
    // The task data points to this same context, so fields set now reach the next pass without a
    // new assignment.
    c.width = 3;
    c.height = 1;
    c.source = src.data();
    c.luminance = lum.data();
    ASSERT_TRUE(MP_RunSinglePass(MP_TaskLuminance16, tfp, 1));
    // The weights add up to 16383, one short of 16384, so white gives 65531 and not 65535. The sum
    // stays below 2^31 and fits an int.
    EXPECT_EQ(lum[0], (4915 * 65535 + 9666 * 65535 + 1802 * 65535) >> 14);
    EXPECT_EQ(lum[1], (4915 * 1000 + 9666 * 2000 + 1802 * 3000) >> 14);
    EXPECT_EQ(lum[2], (1802 * 40000) >> 14);
}

TEST(HeadFrame, EngineConstantsOfTheSharpeners)
{
    Engine(1);
    EXPECT_EQ(MP_MAX_SH_KERNELSIZE, 50);
    EXPECT_EQ(MP_SH_GRID_DIVISOR, 93);
}
