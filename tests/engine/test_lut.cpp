#include "engine/core/lut.h"
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
class PreFilter : public ::testing::Test
{
protected:
    void TearDown() override { MP_UI_SetPreFilterFlags(0); }
};
} // namespace

TEST(LookupTables, EdgeProtectionIsRebuiltOnlyForUsableChanges)
{
    MP_BuildEdgeProtectLUT(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[65535], 0.5f);
    MP_BuildEdgeProtectLUT(2.0f, 0.0005f); // too small: the 0.5 table stays
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[65535], 0.5f);
    MP_BuildEdgeProtectLUT(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[65535], 0.75f);
    MP_BuildEdgeProtectLUT(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[65535], 0.5f);
}

TEST(LookupTables, PowerTable)
{
    MP_BuildPowerLUT(0.0f);
    EXPECT_FLOAT_EQ(MP_PowerLUT[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_PowerLUT[32768], std::pow(32768.0f / 65535.0f, 1.001f));
    MP_BuildPowerLUT(1.0f);
    EXPECT_NEAR(MP_PowerLUT[32768], std::pow(32768.0 / 65535.0, 2.0), 1e-6);
}

// A build stopped by the abort switch leaves entries unset: the same inputs must build again.
TEST(LookupTables, AnAbortedBuildIsNotRemembered)
{
    MP_BuildPowerLUT(0.0f);
    MP_BuildEdgeProtectLUT(2.0f, 0.5f);
    MP_UI_SetAbort(1);
    MP_BuildPowerLUT(1.0f);
    MP_BuildEdgeProtectLUT(1.0f, 0.25f);
    MP_UI_SetAbort(0);
    MP_BuildPowerLUT(1.0f);
    MP_BuildEdgeProtectLUT(1.0f, 0.25f);
    EXPECT_NEAR(MP_PowerLUT[32768], std::pow(32768.0 / 65535.0, 2.0), 1e-6);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[65535], 0.75f);
    EXPECT_FLOAT_EQ(MP_EdgeProtectLUT[0], 1.0f);
}

TEST(LookupTables, ContrastTable)
{
    MP_BuildContrastLUT(0.25f);
    EXPECT_EQ(MP_ContrastLUT[0], -16383);
    EXPECT_EQ(MP_ContrastLUT[32768], 0);
    EXPECT_EQ(MP_ContrastLUT[65535], 16383); // 0.5 * (32767/32768)^0.75 * 32767 = 16383.1

    MP_BuildContrastLUT(1.0f);
    for (int i : {0, 8000, 16384})
        EXPECT_EQ(MP_ContrastLUT[i], -32767) << i;
    for (int i : {49152, 60000, 65535})
        EXPECT_EQ(MP_ContrastLUT[i], 32767) << i;
    EXPECT_EQ(MP_ContrastLUT[32768], 0);
}

TEST(BoxBlurRGB48, RadiusOneAveragesWithTheRightNeighbour)
{
    // One row of four pixels, all channels alike: 1000, 3000, 5000, 9000.
    const int w = 4, h = 1;
    std::vector<std::uint16_t> in, out(w * h * 3), work(w * h * 3);
    for (int v : {1000, 3000, 5000, 9000})
        in.insert(in.end(), 3, static_cast<std::uint16_t>(v));
    MP_BoxBlurRGB48Iterated(1, 1, w, h, in.data(), out.data(), work.data());
    auto avg = [](int a, int b) { return (32768 * ((a + b) >> 8)) >> 8; };
    // Horizontal pass then the vertical pass over a single row, which is the same mean again.
    const int expected[4] = {avg(1000, 3000), avg(3000, 5000), avg(5000, 9000), avg(9000, 9000)};
    for (int x = 0; x < w; ++x)
    {
        const int v = expected[x];
        EXPECT_EQ(out[3 * x], avg(v, v)) << x;
        EXPECT_EQ(out[3 * x + 2], avg(v, v)) << x;
    }

    // No work buffer or a radius below the pass count: nothing happens.
    std::vector<std::uint16_t> untouched(w * h * 3, 7);
    MP_BoxBlurRGB48Iterated(1, 1, w, h, in.data(), untouched.data(), nullptr);
    MP_BoxBlurRGB48Iterated(1, 2, w, h, in.data(), untouched.data(), work.data());
    EXPECT_EQ(untouched, std::vector<std::uint16_t>(w * h * 3, 7));
}

TEST_F(PreFilter, ChannelWeightsUseTheHighestPowerBit)
{
    std::vector<std::uint16_t> src = {65535, 0, 0, 20000, 20000, 20000};
    std::vector<std::uint16_t> dst(6, 1);
    MP_UI_SetPreFilterFlags(0x100);
    MP_PreFilterSource(0.5f, src.data(), dst.data(), 2, 1);
    EXPECT_EQ((std::vector<std::uint16_t>(dst.begin(), dst.begin() + 3)),
              (std::vector<std::uint16_t>{32702, 33, 33}));
    EXPECT_NEAR(dst[3], 10922, 1);

    MP_UI_SetPreFilterFlags(0x200 | 0x800);
    MP_PreFilterSource(0.5f, src.data(), dst.data(), 2, 1);
    const float c = std::pow(1.001f, 4.0f), e = std::pow(0.001f, 4.0f);
    EXPECT_EQ(dst[0], static_cast<int>(std::nearbyint(c * (32767.0f / (c + 2 * e)))));
    EXPECT_EQ(dst[1], 0);

    std::vector<std::uint16_t> kept(6, 1);
    MP_UI_SetPreFilterFlags(0x10); // passes only: no weights, no smoothing
    MP_PreFilterSource(0.5f, src.data(), kept.data(), 2, 1);
    EXPECT_EQ(kept, std::vector<std::uint16_t>(6, 1));
}

TEST_F(PreFilter, SmoothingBlursTheWeights)
{
    // Left half red, right half blue: smoothing mixes the weights across the border.
    const int w = 40, h = 20;
    std::vector<std::uint16_t> src(w * h * 3, 0), dst(w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src[(y * w + x) * 3 + (x < w / 2 ? 0 : 2)] = 65535;
    MP_UI_SetPreFilterFlags(0x100 | 0x8000);
    MP_PreFilterSource(1.0f, src.data(), dst.data(), w, h);
    const std::size_t border = (10 * w + w / 2) * 3;
    EXPECT_GT(dst[border], 5000);
    EXPECT_GT(dst[border + 2], 5000);
    // Far from the border the weights stay pure.
    EXPECT_GT(dst[(10 * w) * 3], 32000);
}

// With an edge amount the smoothing follows the detail map: a checkerboard of bright red and
// dark blue keeps its weights, where plain smoothing mixes them; the flat halves are smoothed
// across their border either way.
TEST_F(PreFilter, EdgeAmountKeepsTheWeightsWhereThePictureHasDetail)
{
    const int w = 60, h = 20;
    std::vector<std::uint16_t> src(w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool red = x < w / 3 ? (x + y) % 2 == 0 : x < 2 * w / 3;
            src[(y * w + x) * 3 + (red ? 0 : 2)] = red ? 65535 : 20000;
        }
    auto run = [&](int flags)
    {
        std::vector<std::uint16_t> dst(src.size(), 0);
        MP_UI_SetPreFilterFlags(flags);
        MP_PreFilterSource(1.0f, src.data(), dst.data(), w, h);
        return dst;
    };
    const std::vector<std::uint16_t> plain = run(0x100 | 0x8000), guided = run(0x100 | 0x8000 | 0x80000);
    const std::size_t check = (10 * w + 5) * 3, border = (10 * w + 2 * w / 3) * 3;
    const int own = (5 + 10) % 2 == 0 ? 0 : 2;
    EXPECT_GT(guided[check + own], 30000);
    EXPECT_LT(plain[check + own], 25000);
    EXPECT_GT(guided[border + 0], 3000);
    EXPECT_GT(guided[border + 2], 3000);
}
