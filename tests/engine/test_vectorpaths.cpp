// The AVX2 and the plain build of each vectorised point loop give the same bytes.
#include "engine/colour/bwstretch.h"
#include "engine/core/simd.h"
#include "engine/image/boxblur.h"
#include "engine/image/colorspace.h"
#include "engine/image/curves.h"
#include "engine/image/display_wide.h"
#include "engine/tonemap/gradation.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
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
// the table: every level, and ranges that stretch hard, clip, are empty or not numbers. The small
// pictures give stripes of less than one block and of a block and 31 samples of scalar tail.
TEST_F(VectorPaths, BlackWhitePointStretch)
{
    Image ramp(3 * 21846);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::uint16_t>(std::min<std::size_t>(i, 65535));
    const struct
    {
        Image image;
        int width, height;
    } sources[] = {
        {ramp, 21846, 1}, {EdgeNoise(), kWidth, kHeight}, {Noise(21, 3, 7), 21, 3}, {Noise(3, 2, 9), 3, 2}};
    const float nan = std::nanf("");
    const float ranges[][2] = {{0.05f, 0.9f},         {0.0f, 1.0f},   {-0.2f, 1.3f},  {0.3f, 0.30001f},
                               {0.2f, 0.2f + 1e-38f}, {0.9f, 0.1f},   {0.5f, 0.5f},   {nan, 0.9f},
                               {0.1f, INFINITY},      {1.5f, 2.0f},   {-3.0f, -2.0f}, {0.0f, 1e-38f},
                               {-1e-39f, 2e-39f},     {-1e30f, 1e30f}};
    for (const auto& range : ranges)
        for (const auto& src : sources)
        {
            // No layer block: the stretch reads only its range and the weights.
            auto p = Record(0);
            p->p[0][1] = 0.0f;
            p->lummin = range[0];
            p->lummax = range[1];
            const auto [wide, plain] = BothPaths<Image>(
                [&] { return ApplyHead(MP_calcPixelbwpoint, src.image, src.width, src.height, p.get()); });
            EXPECT_TRUE(wide == plain) << range[0] << " .. " << range[1] << ", " << src.width << " wide";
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

// The integer box blur's rows go through rings whose scaling and vertical sums have AVX2 and AVX-512
// builds; the AVX-512 one sums the middle of each row sixteen pixels at a time. The image is tall
// enough for several ring stripes at 3 threads; its width leaves a tail after the last full vector
// in both passes.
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

    // Row middles of no, one and several sixteen-pixel groups with every remainder next to them, a
    // row wider than one chunk of raw sums, radius 0 and radii up to past the width, in place and
    // out of place; the greys blur three samples per pixel as one channel.
    const int widths[] = {1, 2, 17, 29, 46, 139, 601};
    for (int w : widths)
        for (int radius : {0, 1, 5, 17, 700})
            for (int threads : {1, 3})
                for (bool rgb : {true, false})
                    for (bool inPlace : {false, true})
                    {
                        const int cw = rgb ? w : 3 * w;
                        const Image pixels = Noise(w, h, 5 + w);
                        Engine(threads);
                        const auto [wide, plain] = BothPaths<Image>(
                            [&]
                            {
                                Image out = inPlace ? pixels : Image(pixels.size(), 0);
                                Image tmp(pixels.size());
                                const std::uint16_t* from = inPlace ? out.data() : pixels.data();
                                const int rc =
                                    rgb ? MP_MT_BoxBlurRGB48(radius, 1, cw, h, from, out.data(), 0, 0)
                                        : MP_MT_BlurUnsignedShortBufferTmp(radius, 1, cw, h, from, out.data(),
                                                                           0, 0, tmp.data());
                                EXPECT_EQ(rc, 0);
                                return out;
                            });
                        EXPECT_EQ(wide, plain)
                            << "width " << w << ", radius " << radius << ", " << threads << " threads"
                            << (rgb ? ", RGB48" : ", grey") << (inPlace ? ", in place" : "");
                    }

    // A result above 16 MB goes past the caches in whole lines, between partial lines at each end of
    // the rows (the odd width moves the rows' alignment).
    const int bigWidth = 1501, bigHeight = 1867;
    const Image big = Noise(bigWidth, bigHeight, 3);
    for (int threads : {1, 3})
        for (bool inPlace : {false, true})
        {
            Engine(threads);
            const auto [wide, plain] = BothPaths<Image>(
                [&]
                {
                    Image out = inPlace ? big : Image(big.size(), 0);
                    EXPECT_EQ(MP_MT_BoxBlurRGB48(5, 1, bigWidth, bigHeight, inPlace ? out.data() : big.data(),
                                                 out.data(), 0, 0),
                              0);
                    return out;
                });
            EXPECT_TRUE(wide == plain) << threads << " threads" << (inPlace ? ", in place" : "");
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

namespace
{
// A picture whose three channels each hold every 16-bit level once: red rising, green falling,
// blue in a scattered order.
Image EveryLevel()
{
    Image img(3 * 65536);
    for (std::uint32_t v = 0; v < 65536; ++v)
    {
        img[3 * v] = static_cast<std::uint16_t>(v);
        img[3 * v + 1] = static_cast<std::uint16_t>(65535 - v);
        img[3 * v + 2] = static_cast<std::uint16_t>(v * 40503u);
    }
    return img;
}

template <typename Level> std::vector<std::uint32_t> DisplayWords(const Image& img, const Level& level)
{
    std::vector<std::uint32_t> words(img.size() / 3);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = 0xFF000000u | level(img[3 * i]) << 16 | level(img[3 * i + 1]) << 8 | level(img[3 * i + 2]);
    return words;
}

std::vector<std::uint8_t> GammaBytes(float gamma)
{
    std::vector<std::uint8_t> table(65536);
    for (int v = 0; v < 65536; ++v)
        table[static_cast<std::size_t>(v)] =
            static_cast<std::uint8_t>((MP_DisplayGammaLevel(v, gamma) >> 8) & 255);
    return table;
}
} // namespace

// One to one, every level of every channel shows the high byte of its gamma level, for gammas
// whose tables take the byte lookups (few steps per high byte) and for steep ones that take the
// step search, on the wide and on the plain path.
TEST_F(VectorPaths, DisplayGammaEveryLevel)
{
    const Image src = EveryLevel();
    for (float gamma : {1.0f, 1.8f, 2.2f, 2.6f, 3.5f, 0.45f, 6.0f, 9.99f, 0.01f})
    {
        MP_UI_SetGamma(gamma);
        const std::vector<std::uint8_t> table = GammaBytes(gamma);
        MP_DisplaySteps steps;
        ASSERT_TRUE(MP_BuildDisplaySteps(table.data(), steps)) << gamma;
        const bool byteLookups = gamma >= 1.0f && gamma <= 3.5f;
        EXPECT_EQ(steps.blockSteps <= kMaxBlockSteps, byteLookups) << gamma;

        const auto expect = DisplayWords(src, [&](std::uint16_t v) { return std::uint32_t{table[v]}; });
        const auto [wide, plain] = BothPaths<std::vector<std::uint32_t>>(
            [&]
            {
                std::vector<std::uint32_t> out(65536);
                MP_ScaleToDisplay(256, 256, 256, 256, 0, 0, 0, 256, 256, src.data(), out.data(), 1);
                return out;
            });
        EXPECT_TRUE(wide == expect) << "wide path, gamma " << gamma;
        EXPECT_TRUE(plain == expect) << "plain path, gamma " << gamma;
    }
}

// Rows of every width around the 16, 32 and 64 pixel blocks of the wide path, starting two pixels
// into the source row: the same words as the plain path, and nothing written past the row.
TEST_F(VectorPaths, DisplayGammaRowWidths)
{
    MP_UI_SetGamma(2.2f);
    constexpr int rows = 3, pad = 5, x0 = 2;
    for (int w : {1, 15, 16, 17, 31, 32, 33, 47, 48, 63, 64, 65, 96, 127, 128, 129, 200})
    {
        const int srcW = w + x0;
        const Image src = Noise(srcW, rows, static_cast<unsigned>(w));
        const auto [wide, plain] = BothPaths<std::vector<std::uint32_t>>(
            [&]
            {
                std::vector<std::uint32_t> out(static_cast<std::size_t>(w + pad) * rows, 0x12345678u);
                MP_ScaleToDisplay(static_cast<float>(w), rows, static_cast<float>(w + pad),
                                  static_cast<float>(srcW), 0, x0, 0, static_cast<float>(x0 + w), rows,
                                  src.data(), out.data(), 1);
                return out;
            });
        EXPECT_EQ(wide, plain) << "width " << w;
        for (int y = 0; y < rows; ++y)
            for (int x = w; x < w + pad; ++x)
                EXPECT_EQ(wide[static_cast<std::size_t>(y * (w + pad) + x)], 0x12345678u)
                    << "width " << w << " wrote past its row";
    }
}

// Tables no gamma gives: outputs that start above 0 and end below 255, jumps of several levels
// inside one high byte (just within the byte lookups, and just beyond them), and a table that
// falls somewhere, which the wide path must not take.
TEST(DisplayWide, TablesOfEveryShape)
{
    const auto make = [](auto f)
    {
        std::vector<std::uint8_t> table(65536);
        for (int v = 0; v < 65536; ++v)
            table[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(f(v));
        return table;
    };
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> table;
        int blockSteps;
    } cases[] = {
        {"offset and cap", make([](int v) { return std::min(200, 7 + v / 300); }), 1},
        {"jumps of four",
         make([](int v) { return std::min(250, (v >> 10) * 4 + ((v & 1023) >= 700 ? 4 : 0)); }), 4},
        {"jumps of five, offset",
         make([](int v) { return std::min(250, 3 + (v >> 10) * 5 + ((v & 1023) >= 700 ? 5 : 0)); }), 5},
        {"flat", make([](int) { return 90; }), 0},
    };
    const Image src = EveryLevel();
    for (const auto& c : cases)
    {
        MP_DisplaySteps steps;
        ASSERT_TRUE(MP_BuildDisplaySteps(c.table.data(), steps)) << c.name;
        EXPECT_EQ(steps.blockSteps, c.blockSteps) << c.name;
        if (!MP_DisplayWideRuns()) continue;
        std::vector<std::uint32_t> out(65536);
        MP_DisplayRowWide(src.data(), out.data(), 65536, steps);
        EXPECT_TRUE(out == DisplayWords(src, [&](std::uint16_t v) { return std::uint32_t{c.table[v]}; }))
            << c.name;
    }

    std::vector<std::uint8_t> falling = make([](int v) { return v >> 8; });
    falling[40000] = 10;
    MP_DisplaySteps steps;
    EXPECT_FALSE(MP_BuildDisplaySteps(falling.data(), steps));
}

// The gradation gain runs whole blocks of 32 pixels through its own AVX-512 kernel and the rest
// through the compiled loop. Every sample value in every channel, gains that clip, vanish, turn
// negative or are not finite, and weights that wrap the table index or leave the int range must give
// the plain loop's bytes, for every count around the block size, in place and out of place, with its
// stores through the caches and streamed past them.
TEST_F(VectorPaths, GradationGainBlocks)
{
    std::vector<float> gain(65536);
    for (std::size_t i = 0; i < gain.size(); ++i)
        gain[i] = 0.25f + static_cast<float>(i * 2654435761u >> 20) / 1024.0f; // 0.25 .. 4.25
    const float special[] = {0.0f,
                             -0.0f,
                             -1.5f,
                             -3.0e9f,
                             1.0e30f,
                             std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(),
                             65536.0f};
    for (std::size_t i = 0; i < gain.size(); i += 97)
        gain[i] = special[(i / 97) % 8];

    const Image all = EveryLevel();
    const Image edge = EdgeNoise();

    const struct
    {
        const char* name;
        float weights[3];
    } cases[] = {
        {"luminance weights", {0.299f, 0.587f, 0.114f}},
        {"weights past 1 wrap the index", {0.9f, 0.8f, 0.7f}},
        {"negative weights", {-0.4f, 1.1f, -0.05f}},
        {"sums beyond the int range", {40000.0f, 0.5f, 0.25f}},
    };
    auto p = Record(1);
    for (const auto& c : cases)
    {
        p->lumr = c.weights[0];
        p->lumg = c.weights[1];
        p->lumb = c.weights[2];
        // The result starts `shift` samples into its buffer, so that the blocks start at other
        // places of a cache line.
        const auto apply =
            [&](const Image& src, std::size_t n, bool inPlace, std::size_t shift, bool streamed)
        {
            Image out(3 * n + 3 + shift, 7);
            std::uint16_t* d = out.data() + shift;
            if (inPlace) std::copy_n(src.begin(), 3 * n, d);
            MP_ApplyGradationGain(inPlace ? d : src.data(), d, n, gain.data(), p.get(), streamed);
            return Image(d, d + 3 * n + 1);
        };
        // The streamed stores of the kernel write the same bytes as its cached ones.
        for (const auto& [inPlace, streamed] :
             {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}, std::pair{true, true}})
        {
            const std::string what =
                std::string(c.name) + (inPlace ? ", in place" : "") + (streamed ? ", streamed" : "");
            const auto [wide, plain] =
                BothPaths<Image>([&] { return apply(all, 65536, inPlace, 0, streamed); });
            EXPECT_EQ(wide, plain) << what << ", all sample values";
            EXPECT_EQ(wide[3 * 65536], 7) << what << ": wrote past the end";
            for (std::size_t shift : {0, 1, 5})
                for (std::size_t n : {1, 31, 32, 33, 63, 64, 65, 95, 96, 97, 127, 128, 129, 160, 3 * kWidth})
                {
                    const auto [w, pl] =
                        BothPaths<Image>([&] { return apply(edge, n, inPlace, shift, streamed); });
                    EXPECT_EQ(w, pl) << what << ", " << n << " pixels, shift " << shift;
                    EXPECT_EQ(w[3 * n], 7)
                        << what << ", " << n << " pixels, shift " << shift << ": wrote past the end";
                }
        }
    }
}
