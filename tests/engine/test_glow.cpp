// The glow heads: the field, the streak walks of Kirlian, Fire and Smoke, the colour paths of the
// soft and fluid Kirlian, their finishes, the caller's source kept, and the same bytes at any
// thread count.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/smooth/glow.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
struct GlowHead
{
    const char* name;
    Head head;
    int layerBlock;
};
const GlowHead kHeads[] = {{"Kirlian", MP_calcPixelKirlian, 8},
                           {"Fire", MP_calcPixelFire, 8},
                           {"Smoke", MP_calcPixelSmoke, 8},
                           {"SoftKirlian", MP_calcPixelSoftKirlian, 3},
                           {"FluidKirlian", MP_calcPixelFluidKirlian, 3}};

// A record at preview scale 0.04 (field radius 1, small pre-pass radii) with the field's disc
// rows and sliders that make every head show.
std::unique_ptr<Params> GlowRecord(const GlowHead& h, float psf = 0.04f)
{
    auto p = Record(h.layerBlock);
    p->previewscalingfactor = psf;
    MP_CalcDiscKernel(std::max(1, static_cast<int>(25.0f * psf)), p.get());
    const std::string n = h.name;
    if (h.layerBlock == 8)
    {
        p->p[0][0] = 0.2f, p->p[1][0] = 0.5f, p->p[2][0] = 0.6f, p->p[3][0] = 0.6f;
        p->p[4][0] = 0.3f, p->p[5][0] = 0.7f, p->p[6][0] = 0.4f;
        p->p[7][2] = 1.0f, p->p[7][3] = 0.6f, p->p[7][4] = 0.1f;
        if (n == "Kirlian") p->p[3][0] = 1.0f;
    }
    else
    {
        p->p[0][0] = 0.2f, p->p[1][0] = 1.0f, p->p[2][0] = 0.9f;
    }
    return p;
}

// An edge picture: dark left, bright right, with a bright spot, so every head has contrasts.
Image Edges(int w, int h)
{
    Image img = Uniform(w, h, 8000, 9000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(50000 + 4000 * c);
    for (int c = 0; c < 3; ++c)
        img[PixelAt(w, w / 4, h / 2) + c] = 60000;
    return img;
}

Image RunGlow(const GlowHead& h, const Image& src, int w, int ht, Params* p, int threads = 3)
{
    Engine(threads);
    Image out(src.size(), 7);
    EXPECT_EQ(h.head(w, ht, src.data(), out.data(), 6, 6, p), MP_SUCCESS) << h.name;
    return out;
}

// A walk context over a w x h field at 32767 (no gradient, no contrast) with one start pixel.
struct WalkFixture
{
    int w, h;
    Image field, colour;
    std::vector<std::int64_t> deposits;
    std::vector<std::int16_t> noise;
    MP_GlowContext c;
    WalkFixture(int w_, int h_)
        : w(w_), h(h_), field(Uniform(w_, h_, 32767, 32767, 32767)), colour(Uniform(w_, h_, 65535, 32767, 0)),
          deposits(static_cast<std::size_t>(w_) * h_ * 3, 0), noise(static_cast<std::size_t>(w_) * h_ * 2, 1)
    {
        c.width = c.imageWidth = w;
        c.height = c.imageHeight = h;
        c.decay = 1.0f;
        c.startWeight = 0.01f;
        c.source = colour.data();
        c.field = field.data();
        c.noiseField = noise.data();
        c.deposits = deposits.data();
    }
    void Start(int x, int y, std::uint16_t c0, std::uint16_t c2)
    {
        field[PixelAt(w, x, y)] = c0;
        field[PixelAt(w, x, y) + 1] = 65535;
        field[PixelAt(w, x, y) + 2] = c2;
    }
    double At(int x, int y, int ch) const
    {
        return static_cast<double>(deposits[PixelAt(w, x, y) + ch]) / 4294967296.0;
    }
    void Walk(MP_TaskFunc task, int rows)
    {
        auto p = Record(8);
        TaskFuncParams tfp;
        tfp.params = p.get();
        tfp.task_data = &c;
        tfp.y_start = 0;
        tfp.y_end = rows;
        tfp.int_arg1 = 0;
        tfp.int_arg2 = 1;
        task(tfp);
    }
};
} // namespace

TEST(GlowField, FlatPictureIsNeutralAndAnEdgeTiltsTheGradient)
{
    Engine(3);
    const int w = 12, h = 6;
    auto p = Record(8);
    MP_CalcDiscKernel(2, p.get());
    std::vector<float> plane(static_cast<std::size_t>(w) * h);
    Image field(plane.size() * 3);
    for (const bool edge : {false, true})
    {
        Image src = Uniform(w, h, 30000, 30000, 30000);
        if (edge)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w / 2; ++x)
                    for (int c = 0; c < 3; ++c)
                        src[PixelAt(w, x, y) + c] = 60000; // the left side brighter
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = src[3 * i] / 65535.0f;
        MP_FillDistanceWeightTables(2);
        EXPECT_FLOAT_EQ(MP_DistanceWeightTable[500 + 1], 1.0f);
        EXPECT_FLOAT_EQ(MP_DistanceWeightTable[500 - 2], -2.0f / 3.0f);
        EXPECT_FLOAT_EQ(MP_AbsDistanceWeightTable[500 - 2], 2.0f / 3.0f);
        MP_GlowContext c;
        c.width = w, c.height = h, c.radius = 2;
        c.source = src.data(), c.luminance = plane.data(), c.output = field.data();
        TaskFuncParams tfp;
        tfp.params = p.get();
        tfp.task_data = &c;
        tfp.y_end = h;
        MP_TaskGlowGradientField(tfp);
        const std::size_t left = PixelAt(w, w / 2 - 1, 2), right = PixelAt(w, w / 2, 2);
        if (!edge)
        {
            for (std::size_t i = 0; i < field.size(); ++i)
                EXPECT_EQ(field[i], 32767) << i;
            continue;
        }
        EXPECT_GT(field[left], 32767); // the left side brighter than the right: above 0.5
        EXPECT_GT(field[right], 32767);
        EXPECT_GT(field[left + 1], 32767);  // brighter than its neighbourhood
        EXPECT_LT(field[right + 1], 32767); // darker than its neighbourhood
        EXPECT_EQ(field[left + 2], 32767);  // no vertical gradient
    }
}

TEST(Kirlian, FlatPictureStartsNoStreakAndGivesTheStrengthTimesTheSmoothedPicture)
{
    const int w = 16, h = 12;
    const Image src = Uniform(w, h, 20000, 40000, 50000);
    for (const float s : {1.0f, 0.5f})
    {
        auto p = GlowRecord(kHeads[0]);
        p->p[3][0] = s;
        const Image out = RunGlow(kHeads[0], src, w, h, p.get());
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], std::min(65535.0, static_cast<double>(s) * src[i]), 1.0) << i << " s " << s;
    }
}

TEST(Kirlian, WithoutDirectionEveryDepositLandsUpLeftOfTheStart)
{
    WalkFixture f(8, 6);
    f.Start(4, 3, 65535, 65535); // a gradient, but a direction scale of 0
    f.c.direction = 0.0f;
    f.Walk(MP_TaskKirlianStreaks, 6);
    // 5000 steps at w0 = 0.01 (decay 1) on (3, 2): the colour fades to the target 0.
    EXPECT_GT(f.At(3, 2, 0), 1.0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            if (x != 3 || y != 2)
            {
                EXPECT_EQ(f.At(x, y, 0), 0.0) << x << "," << y;
            }
}

TEST(Kirlian, AStreakLeavingThePictureEndsAndItsColourFadesToTheTarget)
{
    WalkFixture f(10, 4);
    f.c.direction = 2.0f;
    f.c.startWeight = 0.5f;
    f.c.decay = 0.99f;           // 848 steps before the weight falls below 0.0001
    f.Start(5, 2, 65535, 32767); // vx = 0.5 x 2 = 1 pixel per step to the right
    f.Walk(MP_TaskKirlianStreaks, 4);
    // Fixed point: the first deposit is at x - 1, one pixel per step, until the right edge.
    for (int x = 4; x < 10; ++x)
        EXPECT_GT(f.At(x, 1, 0), 0.0) << x;
    EXPECT_EQ(f.At(3, 1, 0), 0.0);
    double total = 0.0;
    for (std::size_t i = 0; i < f.deposits.size(); i += 3)
        total += static_cast<double>(f.deposits[i]) / 4294967296.0;
    double expected = 0.0; // six deposits fading towards the target 0 over 848 steps, then out
    for (int s = 0; s < 6; ++s)
        expected += 0.5 * std::pow(0.99, s) * (1.0 - s / 848.0);
    EXPECT_NEAR(total, expected, 1e-4);

    // Target black: the colour falls step by step (the streak runs its full length leftwards).
    WalkFixture b(6000, 1);
    b.c.direction = -2.0f;
    b.c.startWeight = 0.5f;
    b.Start(5999, 0, 65535, 32767); // 5000 steps (the most), from x = 5998 to 999
    b.Walk(MP_TaskKirlianStreaks, 1);
    EXPECT_NEAR(b.At(5998, 0, 0), 0.5, 1e-3);
    EXPECT_LT(b.At(2000, 0, 0), b.At(4000, 0, 0));
    EXPECT_LT(b.At(999, 0, 0), 0.001);
    EXPECT_GT(b.At(999, 0, 0), 0.0);
    EXPECT_EQ(b.At(998, 0, 0), 0.0);
}

TEST(Kirlian, StraightAndCheckedStreaksMakeTheSameDeposits)
{
    // A curl too small to take part (|curl| < 0.001) keeps the straight walk without checks; a
    // noise of 0.001 takes part but adds nothing at noise values of 1.
    WalkFixture straight(20, 20), checked(20, 20);
    for (WalkFixture* f : {&straight, &checked})
    {
        f->c.direction = 5.0f;
        f->c.decay = 0.95f;
        f->Start(3, 4, 40000, 45000);
        f->noise.assign(f->noise.size(), 1);
    }
    checked.c.noise = 0.001f;
    straight.Walk(MP_TaskKirlianStreaks, 20);
    checked.Walk(MP_TaskKirlianStreaks, 20);
    EXPECT_EQ(straight.deposits, checked.deposits);
}

TEST(Kirlian, OneRowAndOneColumnPicturesRun)
{
    for (const auto& [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{1, 1}})
        for (const GlowHead& g : kHeads)
        {
            const Image src = Picture(w, h);
            auto p = GlowRecord(g);
            RunGlow(g, src, w, h, p.get());
        }
}

TEST(Fire, FlatPictureGivesTheSourceThroughTheLayerMethod)
{
    const int w = 14, h = 10;
    const Image src = Uniform(w, h, 10000, 30000, 50000);
    for (const GlowHead& g : kHeads)
        for (const float opacity : {100.0f, 40.0f})
        {
            auto p = GlowRecord(g);
            p->p[g.layerBlock][1] = opacity;
            if (std::string(g.name) == "Kirlian") continue; // its flat result is the smoothed picture
            const Image out = RunGlow(g, src, w, h, p.get());
            EXPECT_LE(MaxDifference(out, src), 1) << g.name << " opacity " << opacity;
        }
}

TEST(Fire, TheCallersSourceStaysAsItWasAlsoWhenMemoryRunsOut)
{
    const int w = 20, h = 16;
    const Image src = Edges(w, h);
    for (const char* n : {"Fire", "FluidKirlian"})
    {
        const GlowHead& g = std::string(n) == "Fire" ? kHeads[1] : kHeads[4];
        Image copy = src;
        auto p = GlowRecord(g);
        Engine(3);
        Image out(src.size(), 7);
        ASSERT_EQ(g.head(w, h, copy.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(copy, src) << n;
        EXPECT_NE(out, src) << n;
        // Room for the luminance plane, not for the transposed source that takes its place.
        MP_FreeScratchBuffer();
        MP_SetScratchBufferLimit(static_cast<std::uint64_t>(w) * h * 6 - 1);
        Image untouched(src.size(), 7);
        EXPECT_EQ(g.head(w, h, copy.data(), untouched.data(), 6, 6, GlowRecord(g).get()), MP_OUTOFMEMORY)
            << n;
        EXPECT_EQ(copy, src) << n;
        EXPECT_EQ(untouched, Image(src.size(), 7)) << n;
        MP_SetScratchBufferLimit(static_cast<std::uint64_t>(w) * h * 6); // just enough
        EXPECT_EQ(g.head(w, h, copy.data(), untouched.data(), 6, 6, GlowRecord(g).get()), MP_SUCCESS) << n;
        MP_SetScratchBufferLimit(~std::uint64_t(0));
        EXPECT_EQ(untouched, out) << n;
    }
}

TEST(Fire, HaloBuildsOnTheFirstPassAndASmallPictureHasOnlyTheFirst)
{
    const GlowHead& g = kHeads[1];
    const int w = 30, h = 24;
    const Image src = Edges(w, h);
    const auto with = [&](float strength, float psf)
    {
        auto p = GlowRecord(g, psf);
        p->p[3][0] = strength;
        return RunGlow(g, src, w, h, p.get());
    };
    // psf 0.04: rh = trunc(0.2 x 54 x 0.2) = 2; psf 0.003: rh = 0.
    EXPECT_NE(with(2.0f, 0.04f), src);                    // first pass off (1 - 2 / 2), the halo alone shows
    EXPECT_LE(MaxDifference(with(2.0f, 0.003f), src), 1); // no halo: strength 0 is the source
    const Image first = with(0.0f, 0.04f);                // halo strength 0: the first pass stays
    EXPECT_GT(MaxDifference(first, src), 1000);
}

TEST(Fire, ZeroLocalWeightStartsNoFlameThere)
{
    const GlowHead& g = kHeads[1];
    const int w = 40, h = 20;
    const Image src = Edges(w, h);
    auto p = GlowRecord(g);
    p->p[4][0] = 0.5f; // no wind
    // An additive local adjustment on the left quarter only: the edge in the middle starts nothing.
    MP_GeometrySets(p.get(), 9)[0] = {1.0f, 0.05f, 0.5f, 1.0f, 0.0f, 1.0f, 0.1f, 0.5f};
    EXPECT_LE(MaxDifference(RunGlow(g, src, w, h, p.get()), src), 1);
    auto all = GlowRecord(g);
    all->p[4][0] = 0.5f;
    EXPECT_GT(MaxDifference(RunGlow(g, src, w, h, all.get()), src), 1000);
}

TEST(Fire, TheLastWalkReportIsTheEndOfTheRange)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    for (const GlowHead& g : kHeads)
        for (const auto& [w, h] : {std::pair{40, 7}, std::pair{7, 40}})
        {
            Engine(1);
            reports.clear();
            const Image src = Edges(w, h);
            Image out(src.size());
            MP_RunPixelOperation((std::string("MP_calcPixel") + g.name).c_str(), w, h, src.data(), out.data(),
                                 6, 6, GlowRecord(g).get(), 1, 0.2f, 0.5f);
            ASSERT_FALSE(reports.empty()) << g.name;
            EXPECT_FLOAT_EQ(reports.back(), 0.7f) << g.name << " " << w << "x" << h;
        }
    MP_SetProgressSink(nullptr);
}

TEST(Smoke, NoTurbulenceMakesTheVariationIrrelevantElseItChangesTheSmoke)
{
    const GlowHead& g = kHeads[2];
    const int w = 40, h = 30;
    const Image src = Edges(w, h);
    const auto smoke = [&](float turbulence, float variation)
    {
        auto p = GlowRecord(g);
        p->p[2][0] = 1.0f;
        p->p[5][0] = turbulence;
        p->p[6][0] = variation;
        return RunGlow(g, src, w, h, p.get());
    };
    const Image calm = smoke(-0.1f, 0.3f);
    EXPECT_NE(calm, src);
    EXPECT_EQ(smoke(-0.1f, 0.7f), calm);
    const Image a = smoke(1.0f, 0.3f);
    EXPECT_EQ(smoke(1.0f, 0.3f), a);
    EXPECT_NE(smoke(1.0f, 0.31f), a);
}

TEST(Smoke, ADensityOfAThirdGivesTheSmokeColour)
{
    Engine(3);
    const int w = 4, h = 1;
    const Image src = Uniform(w, h, 10000, 20000, 30000);
    std::vector<float> density = {0.0f, 1.0f / 12.0f, 1.0f / 3.0f, 2.0f}; // at x H + y, H = 1
    Image out(src.size());
    MP_GlowContext c;
    c.width = w, c.height = h, c.opacity = 1.0f;
    c.target[0] = 1.0f, c.target[1] = 0.5f, c.target[2] = 0.0f;
    c.source = src.data(), c.output = out.data(), c.accumulation = density.data();
    auto p = Record(8);
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    tfp.y_end = h;
    MP_TaskSmokeFinish(tfp);
    EXPECT_EQ(out[0], 10000);
    EXPECT_NEAR(out[3], 0.5 * 10000 + 0.5 * 65535, 2); // alpha = 1 - sqrt(0.25) = 0.5
    for (int x : {2, 3})
    {
        EXPECT_EQ(out[3 * x], 65535);
        EXPECT_NEAR(out[3 * x + 1], 32767, 1);
        EXPECT_EQ(out[3 * x + 2], 0);
    }
}

TEST(SoftKirlian, WithoutFlowTheFieldIsTheFixedDriftAndFluidRises)
{
    Engine(3);
    const int w = 5, h = 3;
    Image field = Picture(w, h);
    MP_GlowContext c;
    c.width = w, c.height = h, c.curl = 0.0f, c.field = field.data();
    auto p = Record(3);
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    tfp.y_end = h;
    Image fluid = field;
    MP_TaskScaleGlowField(tfp);
    c.field = fluid.data();
    MP_TaskScaleGlowFieldFluid(tfp);
    for (std::size_t i = 0; i < field.size(); i += 3)
    {
        EXPECT_EQ(field[i], 32769);
        EXPECT_EQ(field[i + 2], 32769);
        EXPECT_EQ(fluid[i], 32769);
        EXPECT_EQ(fluid[i + 2], 32769 - 4915); // 0.15 pixel per step per step upwards
    }

    // Rows of distinct colours, brighter downwards: at g = 0 the soft paths drift down by
    // n^2 / 32767 pixels (at least 128 steps to leave a pixel's centre), the fluid ones rise.
    const int W = 6, H = 12;
    Image rows(static_cast<std::size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch)
                rows[PixelAt(W, x, y) + ch] = static_cast<std::uint16_t>(4000 * y + 1000);
    const auto run = [&](const GlowHead& g, float length)
    {
        auto q = GlowRecord(g, 1.0f);
        q->p[0][0] = 0.0f; // no field blur
        q->p[1][0] = length;
        q->p[2][0] = 0.5f;
        return RunGlow(g, rows, W, H, q.get());
    };
    EXPECT_LE(MaxDifference(run(kHeads[3], 1.2f), rows), 1); // 120 steps stay on the pixel
    const Image soft = run(kHeads[3], 3.0f);
    EXPECT_GT(soft[PixelAt(W, 2, 4)], rows[PixelAt(W, 2, 4)] + 500);
    const Image fluid2 = run(kHeads[4], 0.2f);
    EXPECT_LT(fluid2[PixelAt(W, 2, 8)], rows[PixelAt(W, 2, 8)] - 500);
    EXPECT_EQ(fluid2[PixelAt(W, 2, 0)], rows[PixelAt(W, 2, 0)]); // the top row leaves at once
}

TEST(SoftKirlian, OneSamplePathsGiveTheSourceThroughTheLayerMethod)
{
    for (const auto& [w, h] : {std::pair{20, 14}, std::pair{32768, 1}}) // fixed point and floats
    {
        const Image src = Edges(w, h);
        for (const GlowHead& g : {kHeads[3], kHeads[4]})
            for (const float opacity : {100.0f, 60.0f})
            {
                auto p = GlowRecord(g);
                p->p[1][0] = 0.0f;
                p->p[3][1] = opacity;
                EXPECT_LE(MaxDifference(RunGlow(g, src, w, h, p.get()), src), 1) << g.name << " " << opacity;
            }
    }
}

TEST(Glow, EveryThreadCountGivesTheSameBytes)
{
    // 37 columns: rounds that begin on odd columns at one thread; 32768 columns: the walks in floats.
    for (const auto& [w, h] : {std::pair{37, 70}, std::pair{32768, 4}})
    {
        const Image src = Edges(w, h);
        for (const GlowHead& g : kHeads)
        {
            const Image one = RunGlow(g, src, w, h, GlowRecord(g).get(), 1);
            EXPECT_NE(one, src) << g.name << " " << w;
            for (int threads : {3, 8})
                EXPECT_EQ(RunGlow(g, src, w, h, GlowRecord(g).get(), threads), one)
                    << g.name << " " << w << " threads " << threads;
        }
    }
}

TEST(Glow, AFieldRadiusAbove500IsHeldTo500)
{
    const int w = 8, h = 6;
    const Image src = Edges(w, h);
    auto p = GlowRecord(kHeads[3]);
    p->unit_kernel_multiplier = 1000.0f; // R0 25000
    MP_CalcDiscKernel(500, p.get());
    RunGlow(kHeads[3], src, w, h, p.get());
    EXPECT_FLOAT_EQ(MP_DistanceWeightTable[1000], 500.0f / 501.0f);
}
