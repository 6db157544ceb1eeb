#include "engine/denoise/mp_denoise_nlm.h"
#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_settings.h"
#include "engine/mp_workbuffers.h"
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

namespace
{
constexpr float kUnit = 0.000015259022f;

// A record for the members: strength, quality slider, curve block flat at `curve`, full opacity.
std::unique_ptr<Params> NLMRecord(float strength, float quality, int curveBlock = 2, float curve = 1.0f)
{
    auto p = Record(curveBlock + 1);
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    Curve(p.get(), curveBlock, {curve, curve, curve, curve, curve, curve});
    return p;
}

// A horizontal gradient with Gaussian noise of the given deviation in every channel.
Image NoisyGradient(int w, int h, double sigma, unsigned seed, Image* clean = nullptr)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    Image img(static_cast<std::size_t>(w) * h * 3), ref(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const double base = 20000.0 + 3000.0 * x / w + 6000.0 * c;
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                ref[i] = static_cast<std::uint16_t>(base);
                img[i] = static_cast<std::uint16_t>(std::clamp(base + noise(gen), 0.0, 65535.0));
            }
    if (clean) *clean = ref;
    return img;
}

double Psnr(const Image& a, const Image& b)
{
    double se = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        se += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return 10.0 * std::log10(65535.0 * 65535.0 / (se / a.size()));
}

// Root-mean-square deviation of channel `c` from the value `level`.
double ChannelError(const Image& img, int c, double level)
{
    double se = 0.0;
    for (std::size_t i = c; i < img.size(); i += 3)
        se += (img[i] - level) * (img[i] - level);
    return std::sqrt(se / (img.size() / 3));
}

Image RunHead(Head head, const Image& src, int w, int h, Params* p, int expected = MP_SUCCESS)
{
    Image out(src.size(), 7);
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), expected);
    return out;
}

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

// Non-local means written out plainly in double precision: the clipped diamond patch (cut to
// |dx|, |dy| <= cut) and the diamond window cut at the border as the heads define them; the patch
// distance d is the weighted mean of squared differences of luminance (or of each channel), and a
// candidate weighs exp(-(trunc(65535 d) / 65535)^2 / h^2) as read from the weight table.
Image Reference(const Image& src, int w, int h, int K, int L, int cut, float h2, bool perChannel, float v)
{
    std::vector<float> f(src.size()), lum(src.size() / 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        f[i] = src[i] * kUnit;
    for (std::size_t i = 0; i < lum.size(); ++i)
        lum[i] = 0.3f * f[3 * i] + 0.59f * f[3 * i + 1] + 0.11f * f[3 * i + 2];
    auto value = [&](int x, int y, int c) -> double
    {
        return c < 3 ? f[(static_cast<std::size_t>(y) * w + x) * 3 + c]
                     : lum[static_cast<std::size_t>(y) * w + x];
    };
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int kx0 = std::max(0, x - K) - x, kx1 = std::min(w - 1, x + K) - x;
            const int ky0 = std::max(0, y - K) - y, ky1 = std::min(h - 1, y + K) - y;
            double num[3] = {}, den[3] = {};
            for (int ym = y + std::max(0, y + ky0 - L) - (y + ky0);
                 ym <= y + std::min(h - 1, y + ky1 + L) - (y + ky1); ++ym)
            {
                const int ll = L - std::abs(ym - y);
                for (int xm = x + std::max(0, x + kx0 - ll) - (x + kx0);
                     xm <= x + std::min(w - 1, x + kx1 + ll) - (x + kx1); ++xm)
                    for (int c = 0; c < 3; ++c)
                    {
                        const int channel = perChannel ? c : 3;
                        double sw = 0.0, sd = 0.0;
                        for (int ky = std::max(ky0, -cut); ky <= std::min(ky1, cut); ++ky)
                            for (int kx = std::max({kx0, -cut, -(K - std::abs(ky))});
                                 kx <= std::min({kx1, cut, K - std::abs(ky)}); ++kx)
                            {
                                const double wk = std::exp(-double(kx * kx + ky * ky));
                                const double d =
                                    value(xm + kx, ym + ky, channel) - value(x + kx, y + ky, channel);
                                sw += wk;
                                sd += wk * d * d;
                            }
                        const double index = std::min(65535.0, std::floor(65535.0 * sd / sw));
                        const double t = index * kUnit;
                        const double om = std::exp(-t * t / (double(h2) * h2));
                        num[c] += om * value(xm, ym, c);
                        den[c] += om;
                    }
            }
            for (int c = 0; c < 3; ++c)
            {
                const double ce = value(x, y, c) * (1.0 - v) + v * num[c] / den[c];
                out[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(std::clamp(ce, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

// The members' quality slider, search radius and patch radius run against the plain reference,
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
    };
    for (const auto& c : cases)
    {
        const bool iter = c.head == MP_calcPixelDeNoiseLumIterHD;
        auto p = NLMRecord(0.5f, c.quality, iter ? 3 : 2, c.curve);
        const float h2 = 0.25f * (c.perChannel ? 0.27f : 0.09f) + 0.000001f;
        EXPECT_LE(MaxDifference(RunHead(c.head, src, w, h, p.get()),
                                Reference(src, w, h, c.K, c.L, c.K, h2, c.perChannel, c.curve)),
                  1)
            << c.name;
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

// Runs the head with the address space held to what the process has now. With `block` > 0 the
// free blocks of that size the heap still holds are taken first, so that such a request of the
// head needs fresh pages.
int RunUnderLimit(Head head, const Image& src, Image& out, int w, int h, Params* p, std::size_t block = 0)
{
    rlimit old{};
    EXPECT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes());
    EXPECT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    std::vector<void*> taken;
    while (block > 0 && taken.size() < 100000)
        if (void* b = std::malloc(block))
            taken.push_back(b);
        else
            break;
    const int result = head(w, h, src.data(), out.data(), 6, 6, p);
    for (void* b : taken)
        std::free(b);
    setrlimit(RLIMIT_AS, &old);
    return result;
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
