// HDR weight maps and focus-stacking maps, run by their effect keys: the neutral controls, the
// kernel-size-1 routines, uniform images, the thresholds, the box blur, memory failures and the
// independence of the thread count.
#include "engine/core/workbuffers.h"
#include "engine/hdr/focus.h"
#include "test_tm_support.h"

#include <cmath>
#include <string>

using namespace TmTest;

namespace
{
using Map = std::vector<std::uint16_t>;

const char* const kWeightKeys[] = {
    "MP_calcPixelHDRaverage",       "MP_calcPixelFastHDRentropy",    "MP_calcPixelFastHDRmaxentropy",
    "MP_calcPixelFastHDRabsdist",   "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelFastHDRdistance",  "MP_calcPixelHDRlinear",         "MP_calcPixelHDRdetail",
    "MP_calcPixelHDRrgbdetail",     "MP_calcPixelHDRlumrgb",         "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",         "MP_calcPixelHDRlumentropy",
};
const char* const kSharpnessKeys[] = {
    "MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackmce",        "MP_calcPixelHDRfocusstackmse",
    "MP_calcPixelHDRfocusstackvar",        "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
    "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb",
};

std::vector<std::string> AllMapKeys()
{
    std::vector<std::string> keys(std::begin(kWeightKeys), std::end(kWeightKeys));
    keys.insert(keys.end(), std::begin(kSharpnessKeys), std::end(kSharpnessKeys));
    return keys;
}

// Neutral weight, day/night 0.5, exponent 1 and a kernel slider giving k = trunc(50 size).
std::unique_ptr<Params> MapRecord(float size, float weight = 0.5f)
{
    auto p = Record(9);
    p->p[0][0] = size;
    p->p[1][0] = 0.5f;
    p->p[2][0] = weight;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 1.0f;
    MP_CalcDiscKernel(std::max(1, static_cast<int>(size * 50.0f)), p.get());
    return p;
}

// The map of `key` on a w x h image (the destination starts at 7); a failing run fails the test.
Map RunMap(const std::string& key, const Image& src, int w, int h, Params* p)
{
    Map out(static_cast<std::size_t>(w) * h, 7);
    EXPECT_EQ(MP_RunPixelOperation(key.c_str(), w, h, src.data(), out.data(), 6, 2, p, -1, 0.0f, 1.0f),
              MP_SUCCESS)
        << key;
    return out;
}

bool AllEqual(const Map& m, std::uint16_t v)
{
    return std::all_of(m.begin(), m.end(), [v](std::uint16_t x) { return x == v; });
}

class HDRMaps : public ::testing::Test
{
protected:
    void SetUp() override { Engine(4); }
};
} // namespace

TEST_F(HDRMaps, EveryMapKeyHasItsHead)
{
    for (const std::string& key : AllMapKeys())
        EXPECT_NE(MP_FindEffectHead(key.c_str()), nullptr) << key;
    EXPECT_NE(MP_FindEffectHead("MP_calcPixelHDRlinBlurHorVer"), nullptr);
}

TEST_F(HDRMaps, ZeroExposureWeightGivesNoWeightEverywhere)
{
    const Image src = Noise(19, 13, 5);
    for (const float size : {0.0f, 0.1f})
    {
        auto p = MapRecord(size, 0.0f);
        for (const std::string& key : AllMapKeys())
            EXPECT_TRUE(AllEqual(RunMap(key, src, 19, 13, p.get()), 1)) << key << " size " << size;
    }
}

TEST_F(HDRMaps, AverageWritesTheWeightSliderAlone)
{
    const Image src = Noise(5, 4, 2);
    for (const auto& [weight, expected] : {std::pair{1.0f, 65535}, {0.5f, 32768}, {0.0f, 1}, {3.0f, 65535}})
    {
        auto p = MapRecord(0.2f, weight);
        EXPECT_TRUE(AllEqual(RunMap("MP_calcPixelHDRaverage", src, 5, 4, p.get()), expected)) << weight;
    }
}

TEST_F(HDRMaps, UniformImageGivesNoWeightForDifferenceAndSharpnessMembers)
{
    // All differences vanish; the pyramid averages three maps of 1. A 3 x 3 image reduces to levels
    // of one pixel, which still have a size.
    std::vector<std::string> keys = {"MP_calcPixelHDRlinear", "MP_calcPixelHDRdetail",
                                     "MP_calcPixelHDRrgbdetail", "MP_calcPixelHDRloglinear"};
    keys.insert(keys.end(), std::begin(kSharpnessKeys), std::end(kSharpnessKeys));
    for (const auto& [w, h] : {std::pair{21, 17}, {3, 3}})
        for (const std::uint16_t level : {std::uint16_t(0), std::uint16_t(30000)})
        {
            const Image src = Uniform(w, h, level, level, level);
            for (const float size : {0.0f, 0.1f})
            {
                auto p = MapRecord(size, 1.0f);
                p->p[3][0] = 0.0f;
                for (const std::string& key : keys)
                    EXPECT_TRUE(AllEqual(RunMap(key, src, w, h, p.get()), 1))
                        << key << " " << w << "x" << h << " level " << level << " size " << size;
            }
        }
}

TEST_F(HDRMaps, KernelSizeZeroUsesTheFourNeighbours)
{
    // Linear member at k = 1: J = sum of Tb[L(n) - L] over the four neighbours (clamped),
    // v = min(1, J / 16383 * W (1 - |dn - L / 65535|)), here with exponent 1 and W = 1.
    const int w = 3, h = 3;
    Image src(w * h * 3);
    const std::uint16_t levels[9] = {1000, 9000, 2000, 30000, 20000, 4000, 60000, 500, 40000};
    for (int i = 0; i < 9; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = levels[i];
    auto p = MapRecord(0.0f);
    p->p[1][0] = 0.0f;
    const Map map = RunMap("MP_calcPixelHDRlinear", src, w, h, p.get());

    const float bp = 1.0f * 1.99f + 0.001f;
    auto lum = [&](int i)
    { return static_cast<int>((4914LL * levels[i] + 9665LL * levels[i] + 1802LL * levels[i]) >> 14); };
    auto tb = [&](int d) { return static_cast<int>(65535.0f * std::pow(std::abs(d) / 65535.0f, bp)); };
    for (const auto& [x, y] : {std::pair{1, 1}, {0, 0}, {2, 1}})
    {
        const int c = lum(y * w + x);
        const int nb[4] = {y * w + std::max(0, x - 1), y * w + std::min(w - 1, x + 1),
                           std::max(0, y - 1) * w + x, std::min(h - 1, y + 1) * w + x};
        int j = 0;
        for (const int n : nb)
            j += tb(lum(n) - c);
        const float v = std::min(1.0f, j * (1.0f / 16383.0f) * (1.0f - std::fabs(0.5f - c / 65535.0f)));
        EXPECT_EQ(map[y * w + x], static_cast<std::uint16_t>(v * 65534.0f + 1.0f)) << x << "," << y;
    }
}

TEST_F(HDRMaps, KernelSizeAboveTheDiscTableIsHeldToIt)
{
    // A preset's slider of 100 asks for k = 5000; the disc rows end at 500.
    const Image src = Noise(24, 20, 8);
    auto big = MapRecord(100.0f);
    auto limit = MapRecord(10.0f);
    MP_CalcDiscKernel(500, big.get());
    MP_CalcDiscKernel(500, limit.get());
    for (const char* key : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRsatlig", "MP_calcPixelHDRfocusstacklum"})
        EXPECT_EQ(RunMap(key, src, 24, 20, big.get()), RunMap(key, src, 24, 20, limit.get())) << key;
}

TEST_F(HDRMaps, SharpnessFollowsContrastAndThreshold)
{
    // A vertical edge: sharp next to it, nothing far from it (also at the quarter scale of the
    // pyramid); a higher threshold cuts more.
    const int w = 80, h = 6;
    Image src(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = x < w / 2 ? 5000 : 60000;
    auto p = MapRecord(0.06f, 1.0f);
    for (const char* key : kSharpnessKeys)
    {
        p->p[3][0] = 0.0f;
        const Map open = RunMap(key, src, w, h, p.get());
        p->p[3][0] = 1.0f;
        const Map cut = RunMap(key, src, w, h, p.get());
        EXPECT_GT(open[2 * w + w / 2], 1) << key;
        EXPECT_EQ(open[2 * w + 1], 1) << key;
        for (std::size_t i = 0; i < open.size(); ++i)
            ASSERT_LE(cut[i], open[i]) << key << " at " << i;
    }
}

TEST(FocusThreshold, DependsOnTheSizeOnlyAboveOneMegapixel)
{
    EXPECT_FLOAT_EQ(MP_FocusThreshold(0.135f, 0.08f, 1000, 1000), 0.135f);
    EXPECT_FLOAT_EQ(MP_FocusThreshold(0.135f, 0.08f, 100, 10), 0.135f);
    EXPECT_FLOAT_EQ(MP_FocusThreshold(0.135f, 0.08f, 4000, 1000), 0.135f / std::pow(4.0f, 0.08f));
    EXPECT_FLOAT_EQ(MP_FocusThreshold(0.0f, 0.08f, 4000, 1000), 0.0f);
}

TEST_F(HDRMaps, OneThreadGivesTheSameMapsAsFour)
{
    const Image src = Noise(37, 29, 11);
    Image dark = src;
    for (std::size_t i = 0; i < dark.size(); i += 7)
        dark[i] = dark[i + 1 < dark.size() ? i + 1 : i] = 0; // luminance 0 for the logarithm member
    for (const float size : {0.0f, 0.08f})
    {
        auto p = MapRecord(size, 0.7f);
        p->p[3][0] = 0.2f;
        for (const std::string& key : AllMapKeys())
        {
            const Image& image = key == "MP_calcPixelHDRloglinear" ? dark : src;
            Engine(1);
            const Map one = RunMap(key, image, 37, 29, p.get());
            Engine(4);
            EXPECT_EQ(RunMap(key, image, 37, 29, p.get()), one) << key << " size " << size;
        }
    }
}

TEST_F(HDRMaps, MissingScratchMemoryLeavesTheDestination)
{
    const Image src = Noise(16, 12, 3);
    auto p = MapRecord(0.1f);
    MP_SetScratchBufferLimit(0);
    ASSERT_EQ(MP_GetScratchBuffer(~std::uint64_t(0) >> 2), nullptr); // drops the block held so far
    for (const char* key : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRdetail", "MP_calcPixelHDRfocusstackmse",
                            "MP_calcPixelHDRfocusstackpyramidvar"})
    {
        Map out(16 * 12, 7);
        EXPECT_EQ(MP_FindEffectHead(key)(16, 12, src.data(), out.data(), 6, 2, p.get()), MP_OUTOFMEMORY)
            << key;
        EXPECT_TRUE(AllEqual(out, 7)) << key;
    }
    MP_SetScratchBufferLimit(~std::uint64_t(0));
    // The two members without scratch memory still run.
    EXPECT_TRUE(AllEqual(RunMap("MP_calcPixelHDRaverage", src, 16, 12, p.get()), 32768));
}

namespace
{
// The fixed-point mean of a value and its next neighbour (clamped at the end).
std::uint16_t Pair(int a, int b)
{
    return static_cast<std::uint16_t>((((a + b) >> 8) * (65536 / 2)) >> 8);
}

Map Blur(const Map& src, Map dst, int w, int h, float size, float passes, bool inPlace = false)
{
    auto p = Record(9);
    p->p[0][0] = size;
    p->p[1][0] = passes;
    Map& target = inPlace ? const_cast<Map&>(src) : dst;
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, src.data(), target.data(), 0, 6, p.get()), MP_SUCCESS);
    return target;
}
} // namespace

TEST_F(HDRMaps, BoxBlurOfRadiusOneAveragesWindowsOfTwo)
{
    const int w = 3, h = 2;
    const Map src = {1000, 3000, 9000, 20000, 40000, 60000};
    const Map out = Blur(src, Map(6, 7), w, h, 1.0f, 1.0f);
    Map rows(6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rows[y * w + x] = Pair(src[y * w + x], src[y * w + std::min(w - 1, x + 1)]);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(out[y * w + x], Pair(rows[y * w + x], rows[std::min(h - 1, y + 1) * w + x]))
                << x << "," << y;
}

TEST_F(HDRMaps, BoxBlurPassesCompoundOnlyInPlace)
{
    Map src(8 * 5);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>((i * 7919) % 65536);
    const Map once = Blur(src, Map(src.size()), 8, 5, 2.0f, 1.0f);
    EXPECT_EQ(Blur(src, Map(src.size()), 8, 5, 4.0f, 2.0f), once); // radius 4 / 2, read afresh
    Map inPlace = src;
    Blur(inPlace, Map(), 8, 5, 4.0f, 2.0f, true);
    EXPECT_NE(inPlace, once);
    // No pass or no radius: nothing written.
    EXPECT_TRUE(AllEqual(Blur(src, Map(src.size(), 7), 8, 5, 3.0f, 0.5f), 7));
    EXPECT_TRUE(AllEqual(Blur(src, Map(src.size(), 7), 8, 5, 0.5f, 1.0f), 7));
    // A radius beyond the width, and a line of one pixel, stay inside the image.
    EXPECT_EQ(Blur(Map{500, 1500}, Map(2), 1, 2, 9.0f, 1.0f).size(), 2u);
}
