// The AVX2 and the plain build of each vectorised point loop give the same bytes.
#include "engine/mp_boxblur.h"
#include "engine/mp_bwpoint.h"
#include "engine/mp_colorspace.h"
#include "engine/mp_curves.h"
#include "engine/mp_simd.h"
#include "engine/mp_tm_gradation.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
// Wider than two blocks of the widest loop, with an odd tail, so every loop runs its vector body,
// its block remainder and its scalar tail.
constexpr int kWidth = 139;
constexpr int kHeight = 3;

// Noise with the extremes mixed in: whole black and white pixels, single 0 and 65535 samples
// and levels at the clipping view's borders.
Image EdgeNoise()
{
    Image img = Noise(kWidth, kHeight, 48);
    const std::uint16_t special[] = {0, 65535, 8191, 8192, 57343, 57344, 256, 255};
    for (std::size_t i = 0; i < img.size(); i += 7)
        img[i] = special[(i / 7) % 8];
    for (int x : {0, 1, kWidth - 1, kWidth + 5})
        std::fill_n(img.begin() + 3 * x, 3, x % 2 ? 65535 : 0);
    return img;
}

class VectorPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MP_CpuHasAVX2()) GTEST_SKIP() << "no AVX2 on this CPU";
        Engine(3);
    }
    void TearDown() override
    {
        MP_ForcePlainLoops(false);
        MP_SetSettingDefaults();
    }

    // The result of `run` with the widest loops and with the plain ones. On a CPU with AVX-512 the
    // AVX2 loops must give the widest ones' bytes as well.
    template <typename Result> static std::pair<Result, Result> BothPaths(const std::function<Result()>& run)
    {
        MP_ForcePlainLoops(false);
        EXPECT_TRUE(MP_UseAVX2());
        Result wide = run();
        if (MP_CpuHasAVX512())
        {
            EXPECT_TRUE(MP_UseAVX512());
            MP_LimitLoopBuild(MP_LoopBuild::AVX2);
            EXPECT_TRUE(MP_UseAVX2());
            EXPECT_FALSE(MP_UseAVX512());
            EXPECT_TRUE(run() == wide) << "the AVX2 and the AVX-512 loops differ";
        }
        MP_ForcePlainLoops(true);
        EXPECT_FALSE(MP_UseAVX2());
        Result plain = run();
        MP_ForcePlainLoops(false);
        return {wide, plain};
    }
};

TEST_F(VectorPaths, ColourSpaceConversion)
{
    const Image src = EdgeNoise();
    const struct
    {
        const char* name;
        float a[9];
        float b[9];
    } cases[] = {
        {"sRGB round trip",
         {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f,
          0.7141733f},
         {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f, 0.033454f, 0.0719453f, -0.2289914f,
          1.405243f}},
        // Clips below 0 and above 65535, and shifts negative sums.
        {"clipping both ends",
         {-1.5f, 2.0f, 0.3f, 0, 3.0f, -0.7f, 0.25f, 0, -2.0f},
         {1, 0, 0, -0.5f, 1.5f, 0, 0, 0.3f, 1}},
        // The largest row sums that still stay in 32 bits.
        {"near 32 bits", {31.0f, 0, 0, 0, 31.0f, 0, 0, 0, 31.0f}, {0.25f, 0, 0, 0, -0.25f, 0, 0, 0, 0.25f}},
    };
    for (const auto& c : cases)
    {
        auto p = Record(1);
        std::copy(c.a, c.a + 9, p->p[3]);
        std::copy(c.b, c.b + 9, p->p[4]);
        const auto [wide, plain] = BothPaths<Image>(
            [&] { return ApplyHead(MP_calcPixelColorSpaceConversion, src, kWidth, kHeight, p.get()); });
        EXPECT_EQ(wide, plain) << c.name;
        EXPECT_NE(wide, src) << c.name;
    }
}

// The wide builds compute the black/white point stretch per sample, the plain one looks it up in
// the table: every level, and ranges that stretch hard, clip, are empty or not numbers.
TEST_F(VectorPaths, BlackWhitePointStretch)
{
    Image ramp(3 * 21846);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::uint16_t>(std::min<std::size_t>(i, 65535));
    const Image levels = ramp;
    const Image noise = EdgeNoise();
    const float nan = std::nanf("");
    const float ranges[][2] = {{0.05f, 0.9f},    {0.0f, 1.0f},          {-0.2f, 1.3f},
                               {0.3f, 0.30001f}, {0.2f, 0.2f + 1e-38f}, {0.9f, 0.1f},
                               {0.5f, 0.5f},     {nan, 0.9f},           {0.1f, INFINITY}};
    for (const auto& range : ranges)
        for (const Image* src : {&levels, &noise})
        {
            const int w = src == &levels ? 21846 : kWidth, h = src == &levels ? 1 : kHeight;
            auto p = Record(-1);
            p->lummin = range[0];
            p->lummax = range[1];
            const auto [wide, plain] =
                BothPaths<Image>([&] { return ApplyHead(MP_calcPixelbwpoint, *src, w, h, p.get()); });
            EXPECT_TRUE(wide == plain)
                << range[0] << " .. " << range[1] << (src == &levels ? ", levels" : "");
        }
}

TEST_F(VectorPaths, GradationCurve)
{
    const Image src = EdgeNoise();
    const struct
    {
        const char* name;
        float y[6];
        float weights[3];
    } cases[] = {
        {"lifting curve", {0.0f, 0.35f, 0.6f, 0.75f, 0.9f, 1.0f}, {0.3f, 0.59f, 0.11f}},
        // Gains far above 1 clip at 65535; weights summing past 1 wrap the table index.
        {"steep curve, heavy weights", {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {0.9f, 0.8f, 0.7f}},
    };
    for (const auto& c : cases)
    {
        auto p = Record(1);
        Curve(p.get(), 0, c.y);
        p->lumr = c.weights[0];
        p->lumg = c.weights[1];
        p->lumb = c.weights[2];
        const auto [wide, plain] = BothPaths<Image>(
            [&] { return ApplyHead(MP_calcPixelGradationLagrange, src, kWidth, kHeight, p.get()); });
        EXPECT_EQ(wide, plain) << c.name;
        EXPECT_NE(wide, src) << c.name;
    }
}

TEST_F(VectorPaths, DisplayConversion)
{
    const Image src = EdgeNoise();
    const struct
    {
        const char* name;
        int clipping;
        int gamma;
        float x1; // source width shown across the view
    } cases[] = {
        {"plain, one to one", 0, 0, kWidth},     {"gamma, one to one", 0, 1, kWidth},
        {"clipping, one to one", 1, 0, kWidth},  {"plain, reduced", 0, 0, kWidth - 0.5f},
        {"gamma, reduced", 0, 1, kWidth - 0.5f}, {"clipping, reduced", 1, 0, kWidth - 0.5f},
    };
    const int w = 101;
    for (const auto& c : cases)
    {
        MP_UI_SetShowClipping(c.clipping);
        MP_UI_SetGamma(1.8f);
        const auto [wide, plain] = BothPaths<std::vector<std::uint32_t>>(
            [&]
            {
                std::vector<std::uint32_t> out(static_cast<std::size_t>(kWidth) * kHeight, 0);
                const float dw = c.x1 == kWidth ? kWidth : w;
                MP_ScaleToDisplay(dw, kHeight, dw, kWidth, 0, 0, 0, c.x1, kHeight, src.data(), out.data(),
                                  c.gamma);
                return out;
            });
        EXPECT_EQ(wide, plain) << c.name;
    }
}

// The integer box blur's rows go through rings whose scaling and vertical sums have an AVX2 build.
// The image is tall enough for several ring stripes at 3 threads; its width leaves a tail after the
// last full vector in both passes.
TEST_F(VectorPaths, BoxBlurRings)
{
    constexpr int h = 97;
    Image src = Noise(kWidth, h, 11);
    for (std::size_t i = 0; i < src.size(); i += 5)
        src[i] = i % 2 ? 65535 : 0;
    const struct
    {
        const char* name;
        int threads;
        int radius;
        int passes;
        bool rgb;
    } cases[] = {
        {"RGB48, 1 thread", 1, 5, 1, true},   {"RGB48, 3 threads", 3, 2, 1, true},
        {"RGB48, two passes", 1, 6, 2, true}, {"grey, 1 thread", 1, 5, 1, false},
        {"grey, 3 threads", 3, 3, 1, false},
    };
    for (const auto& c : cases)
    {
        Engine(c.threads);
        const auto [wide, plain] = BothPaths<Image>(
            [&]
            {
                Image out(src.size(), 0);
                Image tmp(src.size());
                const int rc =
                    c.rgb ? MP_MT_BoxBlurRGB48(c.radius, c.passes, kWidth, h, src.data(), out.data(), 0, 0)
                          : MP_MT_BlurUnsignedShortBufferTmp(c.radius, c.passes, 3 * kWidth, h, src.data(),
                                                             out.data(), 0, 0, tmp.data());
                EXPECT_EQ(rc, 0) << c.name;
                return out;
            });
        EXPECT_EQ(wide, plain) << c.name;
        EXPECT_NE(wide, src) << c.name;
    }
}
} // namespace

// The table lookups store samples in pairs and run whole lines before a scalar tail: every length
// around those steps, in place and out of place, gives what one lookup per sample gives.
TEST(TableLookups, PairsAndTailsMatchOneLookupPerSample)
{
    std::vector<std::uint16_t> tables(3 * 65536);
    for (std::size_t i = 0; i < tables.size(); ++i)
        tables[i] = static_cast<std::uint16_t>(i * 40503u >> 3);
    const Image source = EdgeNoise();
    for (std::size_t n : {0, 1, 2, 31, 32, 33, 63, 64, 65, 97, 139})
    {
        std::vector<std::uint16_t> expectSamples(n), expectPixels(3 * n);
        for (std::size_t i = 0; i < n; ++i)
            expectSamples[i] = tables[source[i]];
        for (std::size_t i = 0; i < 3 * n; ++i)
            expectPixels[i] = tables[(i % 3) * 65536 + source[i]];

        std::vector<std::uint16_t> out(3 * n + 1, 7);
        MP_LookupSamples(source.data(), out.data(), n, tables.data());
        EXPECT_TRUE(std::equal(expectSamples.begin(), expectSamples.end(), out.begin())) << n;
        EXPECT_EQ(out[n], 7) << "wrote past the end, n = " << n;
        std::vector<std::uint16_t> inPlace(source.begin(), source.begin() + n);
        MP_LookupSamples(inPlace.data(), inPlace.data(), n, tables.data());
        EXPECT_EQ(inPlace, expectSamples) << n;

        std::fill(out.begin(), out.end(), 7);
        MP_LookupPixels(source.data(), out.data(), n, tables.data());
        EXPECT_TRUE(std::equal(expectPixels.begin(), expectPixels.end(), out.begin())) << n;
        EXPECT_EQ(out[3 * n], 7) << "wrote past the end, n = " << n;
        std::vector<std::uint16_t> pixelsInPlace(source.begin(), source.begin() + 3 * n);
        MP_LookupPixels(pixelsInPlace.data(), pixelsInPlace.data(), n, tables.data());
        EXPECT_EQ(pixelsInPlace, expectPixels) << n;
    }
}
