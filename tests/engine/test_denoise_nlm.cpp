#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/detail/nlm_sharpen.h"
#include "test_nlm_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace TmTest;
using namespace NLMTest;

namespace
{
struct Member
{
    const char* name;
    Head head;
    int curveBlock;
};
const Member kMembers[] = {
    {"LumHD", MP_calcPixelDeNoiseLumHD, 2},     {"LumUHD", MP_calcPixelDeNoiseLumUHD, 2},
    {"LumU2HD", MP_calcPixelDeNoiseLumU2HD, 2}, {"LumIterHD", MP_calcPixelDeNoiseLumIterHD, 3},
    {"HD", MP_calcPixelDeNoiseHD, 2},           {"UHD", MP_calcPixelDeNoiseUHD, 2},
    {"U2HD", MP_calcPixelDeNoiseU2HD, 2},
};

// The members' quality slider, search radius and patch radius run against the plain reference
// (q 0 gives K 1 and L 1, q 9 K 2 and L 10 or 20, the U2HD slider at 1 L 50),
// with the border clipping on every side and a curve that takes half the effect.
TEST(DeNoiseNLM, MembersMatchAPlainReference)
{
    Engine(3);
    const int w = 29, h = 23;
    const Image src = NoisyGradient(w, h, 2500.0, 5);
    const struct
    {
        const char* name;
        Head head;
        float quality;
        int K, L;
        bool perChannel;
        float curve;
        double amount = 0.0; // the sharpening members' push
    } cases[] = {
        {"LumHD q0", MP_calcPixelDeNoiseLumHD, 0.0f, 1, 1, false, 1.0f},
        {"LumHD q9", MP_calcPixelDeNoiseLumHD, 1.0f, 2, 10, false, 1.0f},
        {"LumHD q3 half curve", MP_calcPixelDeNoiseLumHD, 3.0f / 9, 2, 4, false, 0.5f},
        {"LumIterHD q9", MP_calcPixelDeNoiseLumIterHD, 1.0f, 1, 10, false, 1.0f},
        {"LumUHD q0", MP_calcPixelDeNoiseLumUHD, 0.0f, 2, 11, false, 1.0f},
        {"LumU2HD L3", MP_calcPixelDeNoiseLumU2HD, 2.0f / 49, 2, 3, false, 1.0f},
        {"HD q0", MP_calcPixelDeNoiseHD, 0.0f, 1, 1, true, 1.0f},
        {"HD q7", MP_calcPixelDeNoiseHD, 7.0f / 9, 2, 8, true, 1.0f},
        {"UHD q1", MP_calcPixelDeNoiseUHD, 1.0f / 9, 2, 12, true, 1.0f},
        {"U2HD L40 searches 20", MP_calcPixelDeNoiseU2HD, 39.0f / 49, 2, 20, true, 1.0f},
        // The sharpening members push the pixel away from the same mean: 1.2 times for luminance,
        // once per channel.
        {"HDLumSharpen q0", MP_calcPixelHDLumSharpen, 0.0f, 1, 1, false, 1.0f, 1.2},
        {"HDLumSharpen q9", MP_calcPixelHDLumSharpen, 1.0f, 2, 10, false, 1.0f, 1.2},
        {"HDLumSharpen q3 half curve", MP_calcPixelHDLumSharpen, 3.0f / 9, 2, 4, false, 0.5f, 1.2},
        {"UHDLumSharpen q9", MP_calcPixelUHDLumSharpen, 1.0f, 2, 20, false, 1.0f, 1.2},
        {"U2HDLumSharpen L50", MP_calcPixelU2HDLumSharpen, 1.0f, 2, 50, false, 1.0f, 1.2},
        {"HDSharpen q0", MP_calcPixelHDSharpen, 0.0f, 1, 1, true, 1.0f, 1.0},
        {"HDSharpen q7 half curve", MP_calcPixelHDSharpen, 7.0f / 9, 2, 8, true, 0.5f, 1.0},
    };
    for (const auto& c : cases)
    {
        const bool iter = c.head == MP_calcPixelDeNoiseLumIterHD;
        auto p = NLMRecord(0.5f, c.quality, iter ? 3 : 2, c.curve);
        const float h2 = 0.25f * (c.perChannel ? 0.27f : 0.09f) + 0.000001f;
        const Image expected = Reference(src, w, h, c.K, c.L, c.K, h2, c.perChannel, c.curve, c.amount);
        // The push doubles the float rounding of the mean.
        EXPECT_LE(MaxDifference(RunHead(c.head, src, w, h, p.get()), expected), c.amount > 0.0 ? 2 : 1)
            << c.name;
        EXPECT_GT(MaxDifference(expected, src), 500) << c.name;
    }
}

// The radius-3 row tasks, which no quality table reaches, compare the diamond without its tips.
TEST(DeNoiseNLM, RadiusThreePatchLeavesOutTheTips)
{
    const int w = 26, h = 21;
    const Image src = NoisyGradient(w, h, 2500.0, 9);
    auto p = NLMRecord(0.5f, 0.0f);
    const Image expected = Reference(src, w, h, 3, 4, 2, 0.25f * 0.09f + 0.000001f, false, 1.0f);
    for (bool generic : {false, true})
    {
        Engine(generic ? 2 : 5);
        if (generic) p->p[3][1] = 99.999f;
        Image out(src.size());
        ASSERT_EQ(MP_DeNoiseLumNLM(w, h, src.data(), out.data(), p.get(), {3, 4, 2, 3, 4, false}),
                  MP_SUCCESS);
        EXPECT_LE(MaxDifference(out, expected), 1) << "generic " << generic;
    }
}

// Every member at quality 0, 5 and 9: a noisy gradient gains, a flat picture and a single pixel
// come back as they were (up to the truncation of the float copy).
TEST(DeNoiseNLM, MembersDenoiseAndKeepFlatPictures)
{
    Engine(4);
    const int w = 40, h = 32;
    Image clean;
    const Image noisy = NoisyGradient(w, h, 2000.0, 3, &clean);
    const Image flat = Uniform(w, h, 21000, 33000, 47000);
    const Image one = Uniform(1, 1, 123, 40000, 65535);
    for (const Member& m : kMembers)
        for (float quality : {0.0f, 5.0f / 9, 1.0f})
        {
            auto p = NLMRecord(0.5f, quality, m.curveBlock);
            const Image out = RunHead(m.head, noisy, w, h, p.get());
            EXPECT_GT(Psnr(out, clean), Psnr(noisy, clean) + 3.0) << m.name << " quality " << quality;
            EXPECT_LE(MaxDifference(RunHead(m.head, flat, w, h, p.get()), flat), 1) << m.name;
            EXPECT_LE(MaxDifference(RunHead(m.head, one, 1, 1, p.get()), one), 1) << m.name;
        }
}

// At strength 0 the weight table is 1 for patch distances below 1 / 65535 and 0 above: noise of
// a few levels is still averaged, noise of thousands is left alone.
TEST(DeNoiseNLM, StrengthZeroAveragesOnlyNearlyEqualPatches)
{
    Engine(2);
    const int w = 30, h = 24;
    const Image coarse = NoisyGradient(w, h, 6000.0, 11);
    Image fine = Uniform(w, h, 30000, 30000, 30000);
    std::mt19937 gen(4);
    for (auto& s : fine)
        s = static_cast<std::uint16_t>(s - 20 + static_cast<int>(gen() % 41));
    for (const Member& m : {kMembers[0], kMembers[4]})
    {
        auto p = NLMRecord(0.0f, 5.0f / 9, m.curveBlock);
        EXPECT_LE(MaxDifference(RunHead(m.head, coarse, w, h, p.get()), coarse), 1) << m.name;
        const Image out = RunHead(m.head, fine, w, h, p.get());
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(ChannelError(out, c, 30000.0), 0.4 * ChannelError(fine, c, 30000.0)) << m.name;
    }
}

// Per channel a candidate that matches in green and not in red adds to the green mean only.
TEST(DeNoiseNLM, ChannelsWeighOnTheirOwn)
{
    Engine(3);
    const int w = 36, h = 30;
    Image src = Uniform(w, h, 30000, 30000, 30000);
    std::mt19937 gen(8);
    std::normal_distribution<double> red(0.0, 6000.0), green(0.0, 300.0);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        src[i] = static_cast<std::uint16_t>(std::clamp(30000.0 + red(gen), 0.0, 65535.0));
        src[i + 1] = static_cast<std::uint16_t>(30000.0 + green(gen));
    }
    const Image out = RunHead(MP_calcPixelDeNoiseHD, src, w, h, NLMRecord(0.1f, 5.0f / 9).get());
    EXPECT_GT(ChannelError(out, 0, 30000.0), 0.9 * ChannelError(src, 0, 30000.0));
    EXPECT_LT(ChannelError(out, 1, 30000.0), 0.5 * ChannelError(src, 1, 30000.0));
}

// The per-channel row task searches at most 20 pixels far.
TEST(DeNoiseNLM, U2HDAboveQualityTwentyIsQualityTwenty)
{
    Engine(4);
    const int w = 50, h = 45;
    const Image src = NoisyGradient(w, h, 3000.0, 21);
    const Image at20 = RunHead(MP_calcPixelDeNoiseU2HD, src, w, h, NLMRecord(0.6f, 19.0f / 49).get());
    EXPECT_EQ(RunHead(MP_calcPixelDeNoiseU2HD, src, w, h, NLMRecord(0.6f, 34.0f / 49).get()), at20);
    EXPECT_NE(RunHead(MP_calcPixelDeNoiseU2HD, src, w, h, NLMRecord(0.6f, 10.0f / 49).get()), at20);
}

// A local adjustment of weight 1 everywhere selects the generic rows; they give the fast picture.
TEST(DeNoiseNLM, GenericRowsAgreeWithTheFastOnes)
{
    Engine(3);
    const int w = 31, h = 27;
    const Image src = NoisyGradient(w, h, 2500.0, 13);
    for (const Member& m : kMembers)
    {
        auto p = NLMRecord(0.6f, 4.0f / 9, m.curveBlock);
        const Image fast = RunHead(m.head, src, w, h, p.get());
        MP_GeometrySets(p.get(), m.curveBlock + 2)[0] = {1.0f, 5.0f, 5.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
        const Image generic = RunHead(m.head, src, w, h, p.get());
        EXPECT_GT(p->geometry_needed, 0) << m.name;
        EXPECT_LE(MaxDifference(fast, generic), 1) << m.name;
    }
}

std::vector<float>& Reports()
{
    static std::vector<float> reports;
    return reports;
}
void RecordProgress(int step, float fraction)
{
    EXPECT_EQ(step, 7);
    Reports().push_back(fraction);
}

// Reports through the dispatcher, which hands the head offset 0.25 and scale 0.5.
std::vector<float> ProgressOf(const char* key, float quality, int w, int h)
{
    const Image src = NoisyGradient(w, h, 1000.0, 1);
    Image out(src.size());
    Reports().clear();
    MP_SetProgressSink(RecordProgress);
    EXPECT_EQ(MP_RunPixelOperation(key, w, h, src.data(), out.data(), 6, 6, NLMRecord(0.5f, quality).get(), 7,
                                   0.25f, 0.5f),
              MP_SUCCESS);
    MP_SetProgressSink(nullptr);
    return Reports();
}

// Luminance rounds: N0 = max(1, trunc(sqrt(w h) / (64 T))), times max(1, L / 8) for the UHD and
// U2HD members, a report after every one of them; per channel: trunc(h / (16 T)) rounds, reported
// after rounds 0, 4, 8 ... below quality 5.
TEST(DeNoiseNLM, RoundsAndProgress)
{
    const struct
    {
        const char* key;
        float quality;
        int w, h, threads;
        std::vector<float> expected;
    } cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 1.0f, 40, 30, 2, {0.75f}},
        {"MP_calcPixelDeNoiseLumHD", 0.0f, 130, 130, 1, {0.5f, 0.75f}},
        {"MP_calcPixelDeNoiseLumUHD", 4.0f / 9, 20, 20, 2, {0.75f}},
        {"MP_calcPixelDeNoiseLumUHD", 5.0f / 9, 20, 20, 2, {0.5f, 0.75f}},
        {"MP_calcPixelDeNoiseLumUHD", 5.0f / 9, 130, 130, 1, {0.375f, 0.5f, 0.625f, 0.75f}},
        {"MP_calcPixelDeNoiseLumU2HD",
         1.0f,
         12,
         12,
         3,
         {0.25f + 0.5f / 6, 0.25f + 1.0f / 6, 0.5f, 0.25f + 2.0f / 6, 0.25f + 2.5f / 6, 0.75f}},
        {"MP_calcPixelDeNoiseHD",
         4.0f / 9,
         6,
         150,
         1,
         {0.25f + 0.5f * 16 / 150, 0.25f + 0.5f * 83 / 150, 0.75f}},
        {"MP_calcPixelDeNoiseHD", 5.0f / 9, 6, 40, 1, {0.25f + 0.5f * 20 / 40, 0.75f}},
        {"MP_calcPixelDeNoiseU2HD", 3.0f / 49, 6, 64, 1, {0.25f + 0.5f * 16 / 64}},
        // The sharpening members run the same rounds.
        {"MP_calcPixelHDLumSharpen", 1.0f, 40, 30, 2, {0.75f}},
        {"MP_calcPixelUHDLumSharpen", 5.0f / 9, 20, 20, 2, {0.5f, 0.75f}},
        {"MP_calcPixelU2HDLumSharpen", 15.0f / 49, 20, 20, 2, {0.5f, 0.75f}},
        {"MP_calcPixelHDSharpen", 5.0f / 9, 6, 40, 1, {0.25f + 0.5f * 20 / 40, 0.75f}},
        {"MP_calcPixelHDSharpen", 0.0f, 6, 31, 2, {0.75f}},
    };
    for (const auto& c : cases)
    {
        Engine(c.threads);
        const std::vector<float> got = ProgressOf(c.key, c.quality, c.w, c.h);
        ASSERT_EQ(got.size(), c.expected.size()) << c.key << " " << c.w << "x" << c.h;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-6) << c.key << " report " << i;
    }
}

struct MixCase
{
    std::uint16_t s, e, m;
    float factor;
    std::uint16_t expected;
};

// w = (trunc(256 f) m) >> 10 and s + (((e - s) w) >> 14), rounding down also below the source,
// held to the sample range.
TEST(DeNoiseNLM, MaskWeightedMix)
{
    const MixCase cases[] = {
        {10000, 20000, 0, 1.75f, 10000},    {10000, 20000, 65535, 1.75f, 27499},
        {20000, 10000, 65535, 1.75f, 2500}, {60000, 65535, 65535, 1.75f, 65535},
        {5000, 0, 65535, 1.75f, 0},         {0, 65535, 65535, 1.0f, 65531},
        {40000, 30000, 32768, 1.0f, 35000},
    };
    const int n = static_cast<int>(std::size(cases));
    Image source, effect, work(3 * n);
    std::vector<std::uint16_t> mask;
    for (const MixCase& c : cases)
    {
        source.insert(source.end(), {c.s, c.s, c.s});
        effect.insert(effect.end(), {c.e, c.e, c.e});
        mask.push_back(c.m);
    }
    MP_NLMContext context;
    context.width = n;
    context.height = 1;
    context.source = source.data();
    context.effect = effect.data();
    context.mask = mask.data();
    context.work = work.data();
    context.mixFactor = 1.75f;
    TaskFuncParams tfp;
    tfp.task_data = &context;
    tfp.y_start = 0;
    tfp.y_end = 1;
    for (float factor : {1.0f, 1.75f})
    {
        context.mixFactor = factor;
        MP_TaskMaskWeightedMix(tfp);
        for (int i = 0; i < n; ++i)
            if (cases[i].factor == factor)
            {
                EXPECT_EQ(work[3 * i], cases[i].expected) << i;
                EXPECT_EQ(work[3 * i + 2], cases[i].expected) << i;
            }
    }
}

// No float copy, or no distance tables: -1 before a row is written.
TEST(DeNoiseNLM, BuffersThatCannotBeHadLeaveTheDestination)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the address sanitizer reserves address space of its own and aborts on a refused allocation";
#endif
    Engine(8);
    const int w = 1200, h = 1000; // a float copy of 19 MB
    const Image src = NoisyGradient(w, h, 1000.0, 2);
    Image out(src.size(), 9);
    auto p = NLMRecord(0.5f, 1.0f);
    MP_FreeScratchBuffer();
    EXPECT_EQ(RunUnderLimit(MP_calcPixelDeNoiseLumHD, src, out, w, h, p.get(), std::size_t(w) * h * 16),
              MP_OUTOFMEMORY);
    MP_FreeScratchBuffer();
    EXPECT_EQ(RunUnderLimit(MP_calcPixelDeNoiseHD, src, out, w, h, p.get(), std::size_t(w) * h * 12),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 9));
    MP_FreeScratchBuffer();

    // The float copy kept from a run before; the eight distance tables of 101 x 101 entries need
    // fresh pages, which the limit refuses.
    const int sw = 60, sh = 50;
    const Image small(src.begin(), src.begin() + sw * sh * 3);
    Image first(small.size());
    ASSERT_EQ(
        MP_calcPixelDeNoiseLumU2HD(sw, sh, small.data(), first.data(), 6, 6, NLMRecord(0.5f, 0.0f).get()),
        MP_SUCCESS);
    Image second(small.size(), 9);
    EXPECT_EQ(RunUnderLimit(MP_calcPixelDeNoiseLumU2HD, small, second, sw, sh, p.get(), 8 * 101 * 101 * 4),
              MP_OUTOFMEMORY);
    EXPECT_EQ(second, Image(small.size(), 9));
    EXPECT_EQ(MP_calcPixelDeNoiseLumU2HD(sw, sh, small.data(), second.data(), 6, 6, p.get()), MP_SUCCESS);
    MP_FreeScratchBuffer();
}

// A quality slider outside its range keeps to the tables' ends.
TEST(DeNoiseNLM, QualityOutsideTheSliderIsHeldToTheTables)
{
    Engine(2);
    const int w = 24, h = 20;
    const Image src = NoisyGradient(w, h, 2500.0, 17);
    for (const Member& m : {kMembers[0], kMembers[2], kMembers[4]})
    {
        EXPECT_EQ(RunHead(m.head, src, w, h, NLMRecord(0.5f, 7.0f).get()),
                  RunHead(m.head, src, w, h, NLMRecord(0.5f, 1.0f).get()))
            << m.name;
        EXPECT_EQ(RunHead(m.head, src, w, h, NLMRecord(0.5f, -3.0f).get()),
                  RunHead(m.head, src, w, h, NLMRecord(0.5f, 0.0f).get()))
            << m.name;
    }
    // Luminance weights summing to 3 give a black and white checkerboard patch distances of 9: held
    // to the table's last entry, the opposite squares weigh nothing and the board stays (a read past
    // the table is the sanitizer build's to catch).
    Image board(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < board.size(); ++i)
        board[i] = ((i / 3) % w + (i / 3) / w) % 2 ? 65535 : 0;
    auto p = NLMRecord(0.5f, 0.5f);
    p->lumr = p->lumg = p->lumb = 1.0f;
    EXPECT_LE(MaxDifference(RunHead(MP_calcPixelDeNoiseLumHD, board, w, h, p.get()), board), 1);
}
} // namespace
