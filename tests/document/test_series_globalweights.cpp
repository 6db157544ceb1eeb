// Overall fusion weight presets of a series with a dark, a master and a bright exposure.
#include "document/exposure.h"
#include "document/globalweights.h"

#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
// Wide enough for a ramp with steps of 2700 that still fits 16 bits: 23 × 2700 = 62100.
constexpr int kW = 24, kH = 16;

// Fills just the preview and its sizes, as the weights are worked out without a full image. The
// mean is a share of 65535, rounded: 0.2 becomes 13107.
std::unique_ptr<CExposure> FlatExposure(float mean, bool master)
{
    auto e = std::make_unique<CExposure>();
    e->m_iPreviewWidth = kW;
    e->m_iPreviewHeight = kH;
    e->m_pPreviewImage = new uint16_t[static_cast<std::size_t>(kW) * kH * 3];
    std::fill_n(e->m_pPreviewImage, kW * kH * 3, static_cast<uint16_t>(mean * 65535.0f + 0.5f));
    e->m_bMaster = master;
    return e;
}

TEST(GlobalHDRWeights, PresetTableForOneMaster)
{
    // This vector owns the exposures; series below merely borrows their pointers, so it must not
    // outlive them.
    std::vector<std::unique_ptr<CExposure>> owned;
    owned.push_back(FlatExposure(0.2f, false));
    owned.push_back(FlatExposure(0.5f, true));
    owned.push_back(FlatExposure(0.8f, false));
    std::vector<CExposure*> series = {owned[0].get(), owned[1].get(), owned[2].get()};

    // preset, weights of the dark, master and bright exposure
    const std::vector<std::pair<int, std::array<float, 3>>> table = {
        {1, {0.5f, 0.5f, 0.5f}},       {2, {0.5528f, 0.6838f, 0.3675f}},
        {3, {1.0f, 1.0f, 1.0f}}, // flat images agree everywhere
        {4, {0.9401f, 1.0f, 0.9401f}}, {5, {0.5613f, 1.0f, 0.5613f}},
        {6, {1.0f, 0.5714f, 0.1429f}}, {7, {0.6325f, 1.0f, 0.6325f}},
        {8, {0.1778f, 0.8411f, 1.0f}},
    };
    // An unusual value set on purpose, so the check after the loop can tell whether the presets
    // leave the setting as they found it.
    MP_UI_SetAlignMTBSize(6);
    for (const auto& [preset, weights] : table)
    {
        // No expected weight is negative, so a weight the preset failed to write stands out.
        for (CExposure* e : series)
            e->m_fGlobalWeight = -1.0f;
        CalcGlobalHDRWeights(series, kW, kH, preset);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(series[i]->m_fGlobalWeight, weights[i], 2e-3)
                << "preset " << preset << " exposure " << i;
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6) << "the MTB size is restored";
    MP_UI_SetAlignMTBSize(4);

    // The values just outside the presets 1 to 8, and a negative one. Equality is exact because
    // the old weight must stay, not be computed again.
    for (int untouched : {0, 9, -1})
    {
        for (CExposure* e : series)
            e->m_fGlobalWeight = 0.3f;
        CalcGlobalHDRWeights(series, kW, kH, untouched);
        for (CExposure* e : series)
            EXPECT_EQ(e->m_fGlobalWeight, 0.3f) << untouched;
    }
}

TEST(GlobalHDRWeights, CongruenceFallsForAnImageThatDisagreesWithTheMaster)
{
    auto master = FlatExposure(0.5f, true);
    auto other = FlatExposure(0.5f, false);
    // Master: a left-to-right ramp; the other: the same ramp mirrored.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
            {
                master->m_pPreviewImage[(y * kW + x) * 3 + c] = static_cast<uint16_t>(x * 2700);
                other->m_pPreviewImage[(y * kW + x) * 3 + c] = static_cast<uint16_t>((kW - 1 - x) * 2700);
            }
    std::vector<CExposure*> series = {master.get(), other.get()};
    // Preset 3 gave every flat image the weight 1. Here the ramps run against each other, 0
    // against 62100 in the first column, so the other exposure must fall below 0.5 while the
    // master fully agrees with itself.
    CalcGlobalHDRWeights(series, kW, kH, 3);
    EXPECT_EQ(master->m_fGlobalWeight, 1.0f);
    EXPECT_LT(other->m_fGlobalWeight, 0.5f);
}
} // namespace
