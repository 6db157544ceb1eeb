// The frame of the smoothing and creative heads: rounds of 16 rows, column-interleaved rounds, the
// finish task, texture slots, seeding, column tables, the gradation table of block 2, the plain
// luminance and the engine state they rely on.
#include "engine/core/defs.h"
#include "engine/core/effectprops.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace TmTest;

namespace
{
std::vector<std::atomic<int>>* g_visits = nullptr;
int g_width = 0;

void CountRows(TaskFuncParams tfp)
{
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        ++(*g_visits)[y];
}

// Counts every pixel of a column-interleaved task.
void CountPixels(TaskFuncParams tfp)
{
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = tfp.int_arg1; x < g_width; x += tfp.int_arg2)
            ++(*g_visits)[static_cast<std::size_t>(y) * g_width + x];
}
} // namespace

TEST(EffectFrame, RoundsOfSixteenRowsAndColumnRoundsVisitEverythingOnce)
{
    for (int threads : {1, 3, 8})
        for (int height : {1, 2, 5, 450})
        {
            Engine(threads);
            std::vector<std::atomic<int>> rows(height);
            g_visits = &rows;
            ASSERT_TRUE(
                MP_RunRowRounds({CountRows, CountRows, CountRows, CountRows}, false, {}, 3, height, 0, 16));
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(rows[y].load(), 1) << threads << " threads, height " << height << ", row " << y;

            g_width = 5; // fewer columns than threads
            std::vector<std::atomic<int>> pixels(static_cast<std::size_t>(height) * g_width);
            g_visits = &pixels;
            ASSERT_TRUE(MP_RunColumnRounds(CountPixels, {}, g_width, height, 0));
            for (std::size_t i = 0; i < pixels.size(); ++i)
                ASSERT_EQ(pixels[i].load(), 1) << threads << " threads, height " << height << ", pixel " << i;
        }
    g_visits = nullptr;
    Engine(1);
    EXPECT_EQ(MP_RowRoundCount(450, 16), 28);
    EXPECT_EQ(MP_RowRoundCount(450, 64), 7);
    EXPECT_EQ(MP_RowRoundCount(3, 64), 1);
}

// The finish task blends by its own geometry block; at opacity 0 the source comes back through
// the float path (a step lower at most); a head stopped by the abort switch copies nothing back.
TEST(EffectFrame, FinishTaskAndCopyBack)
{
    Engine(3);
    const int w = 16, h = 9;
    const Image src = Picture(w, h);
    const Image effect = Noise(w, h, 7);
    auto p = Record(6);
    MP_TaskContext c;
    c.width = w;
    c.height = h;
    c.source = src.data();
    c.effect = effect.data();
    Image out(src.size());
    c.work = out.data();
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;

    c.opacity = 0.0f;
    ASSERT_TRUE(MP_RunFinishRounds(MP_TaskLayerGeometryBlend7_PolarLight, tfp, w, h, 0));
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << i;

    // A set in block 7 covering the left half: the entry of block 7 keeps the right half, the
    // entry of block 4 (no sets) takes the effect everywhere.
    c.opacity = 1.0f;
    MP_GeometrySets(p.get(), 7)[0] = {1.0f, 0.25f, 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f};
    MP_PrepareGeometrySets(w, h, 7, p.get());
    ASSERT_NE(p->geometry_needed, 0);
    ASSERT_TRUE(MP_RunFinishRounds(MP_TaskLayerGeometryBlend7_PolarLight, tfp, w, h, 0));
    const std::size_t right = (4 * w + w - 1) * 3, left = (4 * w) * 3;
    EXPECT_LE(std::abs(out[right] - src[right]), 1);
    EXPECT_LE(std::abs(out[left] - effect[left]), 1);
    MP_PrepareGeometrySets(w, h, 4, p.get());
    ASSERT_TRUE(MP_RunFinishRounds(MP_TaskLayerGeometryBlend4_Aging, tfp, w, h, 0));
    EXPECT_LE(MaxDifference(out, effect), 1);

    Image dest(src.size(), 3);
    EXPECT_EQ(MP_CopyBackResult(true, effect.data(), dest.data(), w, h), MP_SUCCESS);
    EXPECT_EQ(dest, effect);
    Image stale(src.size(), 3);
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_CopyBackResult(true, effect.data(), stale.data(), w, h), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(MP_CopyBackResult(false, effect.data(), stale.data(), w, h), MP_ABORTED);
    EXPECT_EQ(stale, Image(src.size(), 3));
}

TEST(EffectFrame, TextureSlotsSeedsColumnTablesAndRadii)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float slider;
        int slot;
    } slots[] = {{0.0f, 360}, {1.0f, 391}, {0.5f, 375}, {0.49f, 375}, {-3.0f, 360}, {7.0f, 391}, {nan, 360}};
    for (const auto& s : slots)
        EXPECT_EQ(MP_TextureSlot(360, s.slider, 31), s.slot) << s.slider;
    MP_UI_FreeTexture(1000);
    EXPECT_EQ(MP_TextureOf(1000).data, nullptr);
    EXPECT_EQ(MP_TextureOf(5000).data, nullptr);
    MP_AllocTextureSlot(1000, 4, 2, 6, 0);
    const MP_HeadTexture t = MP_TextureOf(1000);
    EXPECT_NE(t.data, nullptr);
    EXPECT_EQ(t.width, 4);
    EXPECT_EQ(t.height, 2);
    MP_UI_FreeTexture(1000);

    // No advance is the plain seed; each advance reseeds from two draws.
    MP_SetRandomSeed(0x12345678);
    const int plain = MP_Random();
    MP_SetRandomSeed(0x12345678);
    const int a = MP_Random() & 0x7FFF, b = MP_Random() & 0x7FFF;
    MP_SetRandomSeed((a << 16) + b);
    const int advanced = MP_Random();
    MP_SeedHeadRandom(0x12345678, 0);
    EXPECT_EQ(MP_Random(), plain);
    MP_SeedHeadRandom(0x12345678, 1);
    EXPECT_EQ(MP_Random(), advanced);

    int table[3 + 2 * 4];
    MP_FillColumnTable(table, 3, 4, true);
    EXPECT_EQ(std::vector<int>(table, table + 11), (std::vector<int>{2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0}));
    MP_FillColumnTable(table, 3, 4, false);
    EXPECT_EQ(std::vector<int>(table, table + 11), (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2}));

    // A preset slider far outside its range gives a radius the kernel rows can hold.
    auto p = Record(1);
    p->p[0][0] = 1e9f;
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelImageBloom", p.get()), 500);
    p->p[0][0] = nan;
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelImageBloom", p.get()), 0);
    p->p[0][0] = 0.1f;
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelImageBloom", p.get()), 50);
}

// One thread fills all 65,536 entries of the curve of block 2; its outer x values are not read
// and the entries stay within 0..1 however far the values overshoot.
TEST(EffectFrame, GradationOfBlockTwo)
{
    Engine(1);
    auto p = Record(4);
    Curve(p.get(), 2, {0.1f, 0.3f, 0.5f, 0.6f, 0.8f, 0.95f});
    TaskFuncParams tfp;
    tfp.params = p.get();
    std::fill(std::begin(MP_SharedCurveTable), std::end(MP_SharedCurveTable), -1.0f);
    ASSERT_TRUE(MP_RunTablePhase(MP_TaskFillGradationLUT2, tfp));
    std::vector<float> expected(65536);
    MP_CurveBlockToLUT(0, 65536, expected.data(), p->p[2]);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(MP_SharedCurveTable[i], expected[i]) << i;

    const std::vector<float> before(std::begin(MP_CurveLUT), std::end(MP_CurveLUT));
    p->p[2][0] = 0.07f;
    p->p[2][10] = 0.9f;
    Engine(3);
    ASSERT_TRUE(MP_RunTablePhase(MP_TaskFillGradationLUT2, tfp));
    EXPECT_EQ(std::vector<float>(std::begin(MP_CurveLUT), std::end(MP_CurveLUT)), before);

    Curve(p.get(), 2, {-4.0f, 6.0f, -3.0f, 5.0f, -2.0f, 9.0f});
    ASSERT_TRUE(MP_RunTablePhase(MP_TaskFillGradationLUT2, tfp));
    for (float v : MP_CurveLUT)
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
}

// The plain luminance with the engine's weights: truncated 14-bit weights lose a few levels at
// white; negative weights count as 0, so no luminance passes 65535.
TEST(EffectFrame, LuminanceUnderTheEngineWeights)
{
    Engine(2);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    const Image src = {65535, 65535, 65535, 0, 0, 0, 1001, 3000, 7, 65535, 0, 65535};
    const struct
    {
        float r, g, b;
        std::vector<std::uint16_t> expected;
    } cases[] = {
        {0.3333f, 0.3334f, 0.3333f, {65527, 0, 1336, 43679}},
        {1.0f, 0.0f, 0.0f, {65535, 0, 1001, 65535}},
        {0.5f, 0.5f, 0.0f, {65535, 0, 2000, 32767}},
        {2.0f, -1.0f, 0.0f, {65535, 0, 1001, 65535}}, // taken as (1, 0, 0)
    };
    for (const auto& c : cases)
    {
        MP_UI_SetLuminanceWeights(c.r, c.g, c.b);
        auto p = Record(1);
        MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
        MP_TaskContext ctx;
        ctx.width = 2;
        ctx.height = 2;
        ctx.source = src.data();
        std::vector<std::uint16_t> lum(4, 9);
        ctx.luminance = lum.data();
        TaskFuncParams tfp;
        tfp.params = p.get();
        tfp.task_data = &ctx;
        ASSERT_TRUE(MP_RunSinglePass(MP_TaskLuminance16, tfp, 2));
        EXPECT_EQ(lum, c.expected) << c.r << " " << c.g << " " << c.b;
    }
    MP_UI_SetLuminanceWeights(r, g, b);
}
