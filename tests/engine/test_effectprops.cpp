/*
 * Checks the engine's per-effect tables and rules: margins, blocks, CPU forcing, work factors,
 * classes and whether given settings have an effect. Sliders builds the settings to ask with;
 * Histogram puts one question to every dispatcher key and tallies the answers. The tallies catch a
 * lost or reclassified key, while the tests by name fix thresholds, rounding and unknown names.
 * The CPU flags live in the engine and not in a Params, so they outlast the test that sets them.
 */
#include "engine/core/dispatcher.h"
#include "engine/core/effectprops.h"
#include "engine/core/params.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// Puts the n-th value into the first component of the n-th setting: {0, 0.25f} sets p[1][0] to
// 0.25. The caller fills further components itself, and the list must not exceed the number of
// settings.
std::unique_ptr<Params> Sliders(std::initializer_list<float> values)
{
    auto p = std::make_unique<Params>();
    int k = 0;
    for (float v : values)
        p->p[k++][0] = v;
    return p;
}

// How many of the effect keys give each answer.
template <typename F> std::map<double, int> Histogram(F answer)
{
    // The double key lets int, unsigned and bool answers share one map. An answer no key gives has
    // no entry, so at() throws and fails the test.
    std::map<double, int> counts;
    for (int row = 0; row < MP_EFFECT_KEY_COUNT; ++row)
        ++counts[answer(MP_EffectKey(row))];
    return counts;
}
} // namespace

TEST(EffectProperties, EveryKeyHasItsAnswerInEachTable)
{
    auto p = Sliders({});
    p->previewscalingfactor = 1.0f;
    const auto margins = Histogram([&](const char* k) { return MP_EffectMargin(k, p.get()); });
    EXPECT_EQ(margins.at(0), 170 + 1 + 1 + 1 + 31 + 1 + 35); // fixed 0 and every s0 formula at s0 = 0
    EXPECT_EQ(margins.at(1), 25);
    EXPECT_EQ(margins.at(2), 3);
    EXPECT_EQ(margins.at(5), 2);
    EXPECT_EQ(margins.at(10), 3);
    EXPECT_EQ(margins.at(25), 4 + 8);
    EXPECT_EQ(margins.at(50), 1);
    EXPECT_EQ(margins.at(80), 10 + 1);
    EXPECT_EQ(margins.at(100), 3 + 2);
    EXPECT_EQ(margins.at(256), 2);
    EXPECT_EQ(margins.at(500), 2 + 11);

    // Comparing the whole map also catches an unexpected block. Its counts add up to 317, one per
    // key, as do those of the other full maps, so a new key changes them all.
    EXPECT_EQ(Histogram(MP_EffectCurveBlock),
              (std::map<double, int>{{-1, 227}, {0, 5}, {1, 10}, {2, 38}, {3, 10}, {4, 2}, {5, 18}, {7, 7}}));
    // 34 keys without a row; the eleven "3d" rows are no dispatcher keys.
    EXPECT_EQ(Histogram(MP_EffectPointsBlock), (std::map<double, int>{{-1, 34},
                                                                      {1, 3},
                                                                      {2, 16},
                                                                      {3, 38},
                                                                      {4, 73},
                                                                      {5, 52},
                                                                      {6, 29},
                                                                      {7, 41},
                                                                      {8, 10},
                                                                      {9, 19},
                                                                      {10, 2}}));
    EXPECT_EQ(Histogram(MP_EffectForceCPU), (std::map<double, int>{{0, 19}, {1, 298}}));
    EXPECT_EQ(Histogram(MP_EffectNeedsWholeImage).at(1), 56);
    EXPECT_EQ(Histogram(MP_IsMaskEffect).at(1), 20);
    EXPECT_EQ(Histogram(MP_IsToneMappingEffect).at(1), 14);
    EXPECT_EQ(Histogram(MP_IsOriginalBlendEffect).at(1), 2);
    // Compared inside the lambda because 0.9f widened to the map's double key differs from 0.9, so
    // at(0.9) would find nothing.
    EXPECT_EQ(Histogram([](const char* k) { return MP_EffectWorkFactor(k) == 0.9f; }).at(1), 10);
}

// The tolerance belongs to each effect: Sharpen ignores 0.001 in its first setting, while ColorMix
// already reacts to 0.0005 and BWcorrection to 0.5003 in place of 0.5. The neutral point is not
// always zero either: LightShadow accepts 0.999, 0, 0.499, 0.501 and 0 as inactive.
TEST(EffectProperties, ActivityFollowsTheNeutralSettings)
{
    struct Case
    {
        const char* key;
        std::unique_ptr<Params> params;
        int active;
    };
    Case cases[] = {
        {"MP_calcPixelSharpen", Sliders({0, 0, 0}), 0},
        {"MP_calcPixelSharpen", Sliders({0, 0, 0.002f}), 1},
        {"MP_calcPixelSharpen", Sliders({0.001f, 0, 0}), 0},
        {"MP_calcPixelColorMix", Sliders({0, 0, 0}), 0},
        {"MP_calcPixelColorMix", Sliders({0.0005f, 0, 0}), 1},
        {"MP_calcPixelLightShadow", Sliders({0.999f, 0, 0.499f, 0.501f, 0}), 0},
        {"MP_calcPixelLightShadow", Sliders({0.999f, 0, 0.499f, 0.502f, 0}), 1},
        {"MP_calcPixelColorTemperature", Sliders({0.35385185f, 0, 0}), 0},
        {"MP_calcPixelColorTemperature", Sliders({0.357f, 0, 0}), 1},
        {"MP_calcPixelBWcorrection", Sliders({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0}), 0},
        {"MP_calcPixelBWcorrection", Sliders({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5003f, 0}), 1},
        {"MP_calcPixelLocalContrast", Sliders({0, 0.25f, 0, 0}), 0},
        {"MP_calcPixelSharpen", Sliders({NAN, 0, 0}), 1}, // a NaN never counts as neutral
        {"MP_calcPixelTMfattal", Sliders({}), 1},         // no row: always active
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_IsEffectActive(c.key, c.params.get()), c.active) << c.key << " s0=" << c.params->p[0][0];

    auto curve = Sliders({});
    // Six x, y pairs on the diagonal. The second y is 0.0005 off and still counts as neutral; the
    // 0.002 added later to index 7, the fourth point's y, does not.
    const float points[12] = {0, 0, 0.2f, 0.2005f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    std::copy(points, points + 12, curve->p[0]);
    EXPECT_EQ(MP_IsEffectActive("MP_calcPixelGradationLagrange", curve.get()), 0);
    curve->p[0][7] += 0.002f;
    EXPECT_EQ(MP_IsEffectActive("MP_calcPixelGradationLagrange", curve.get()), 1);

    auto white = Sliders({});
    white->p[0][2] = white->p[0][3] = white->p[0][4] = 0.3f;
    EXPECT_EQ(MP_IsEffectActive("MP_calcPixelWhitebalance", white.get()), 0);
    white->p[0][4] = 0.302f;
    EXPECT_EQ(MP_IsEffectActive("MP_calcPixelWhitebalance", white.get()), 1);

    // A name that begins several keys is inactive when any matching row is neutral.
    EXPECT_EQ(MP_IsEffectActive("MP_calcPixelDeNoise", Sliders({0, 0, 0}).get()), 0);
}

// Margins are cut, not rounded: 3.75 gives 3. The last case shows that the preview scale does not
// enter every formula, since 7.9 * 0.75 = 5.925 would give 5. An unknown name gets 500, which
// known effects return too, so 500 does not tell whether the name was found.
TEST(EffectProperties, MarginsFollowTheirFormulas)
{
    auto p = Sliders({0.113f});
    p->previewscalingfactor = 0.75f;
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelTMfattal", p.get()), 42);
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelDeNoiseColor", p.get()), 1);
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelChromaticAberration", p.get()), 2); // 2.5425
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelPaintbrush", p.get()), 3);          // 3.75
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelGradationLagrange", p.get()), 500);
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelLogGradationLagrange", p.get()), 0);
    EXPECT_EQ(MP_EffectMargin("NoSuchEffect", p.get()), 500);
    p->p[0][0] = 7.9f;
    EXPECT_EQ(MP_EffectMargin("MP_calcPixelHDRlinBlurHorVer", p.get()), 7);
}

TEST(EffectProperties, BlocksClassesAndFactors)
{
    EXPECT_EQ(MP_EffectPointsBlock("MP_calcPixel3drotation"), 9);
    EXPECT_EQ(MP_EffectPointsBlock("MP_calcPixelbwpoint"), -1);
    // The stone overlay's layer method and opacity sit in block 6: its local adjustments in 7.
    EXPECT_EQ(MP_EffectPointsBlock("MP_calcPixelStructureStone"), 7);
    EXPECT_EQ(MP_EffectCurveBlock("MP_calcPixelSepia"), 0);
    EXPECT_EQ(MP_EffectWorkFactor("MP_calcPixelTMsigmoid"), 1.0f);
    EXPECT_EQ(MP_EffectWorkFactor("MP_calcPixelTMmeandiff"), 0.9f);
    EXPECT_EQ(MP_EffectNeedsWholeImage("MP_calcPixelAddFrame"), 0);
    EXPECT_EQ(MP_EffectNeedsWholeImage("MP_calcPixelWarp"), 1);
    // The class cannot be read from the name: this key has Mask in it like MaskSky below.
    EXPECT_EQ(MP_IsMaskEffect("MP_calcPixelMaskLocalContrast"), 0);
    EXPECT_EQ(MP_IsMaskEffect("MP_calcPixelMaskSky"), 1);
    EXPECT_EQ(MP_IsOriginalBlendEffect("MP_calcPixelDeNoiseRecover"), 1);
}

// Some effects have a fixed answer and others follow their flag. The flags keep their last value
// after this test, so a test that depends on one has to set it first.
TEST(EffectProperties, ForceCPUFollowsTheMeasuredFlagsOnlyWhereTheyCount)
{
    EXPECT_EQ(MP_EffectForceCPU("MP_calcPixelTMfattal"), 1u);
    EXPECT_EQ(MP_EffectForceCPU("MP_calcPixelWarp"), 0u);
    EXPECT_EQ(MP_EffectForceCPU("NoSuchEffect"), 0u);

    MP_SetForceCPUFlag("forceCPU_MP_calcPixelDeNoiseLumHD", 1);
    MP_SetForceCPUFlag("forceCPU_MP_calcPixelSharpen", 0);
    EXPECT_EQ(MP_EffectForceCPU("MP_calcPixelDeNoiseLumHD"), 1u);
    EXPECT_EQ(MP_EffectForceCPU("MP_calcPixelSharpen"), 1u); // its flag decides nothing
    MP_SetForceCPUFlag("forceCPU_MP_calcPixelDeNoiseLumHD", 0);
    EXPECT_EQ(MP_EffectForceCPU("MP_calcPixelDeNoiseLumHD"), 0u);

    EXPECT_STREQ(MP_ForceCPUFlagKey(0), "forceCPU_MP_loaded");
    EXPECT_STREQ(MP_ForceCPUFlagKey(14), "forceCPU_MP_calcPixelHDRsatlig");
    EXPECT_EQ(MP_ForceCPUFlagKey(15), nullptr);
    // An unknown key is not stored: the 1 written here reads back as 0.
    MP_SetForceCPUFlag("forceCPU_unknown", 1);
    EXPECT_EQ(MP_GetForceCPUFlag("forceCPU_unknown"), 0u);
}
