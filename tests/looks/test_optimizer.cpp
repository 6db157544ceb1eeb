/*
 * Checks the automatic optimizer of a look, made of a denoise step reported as progress step 12
 * and a main step reported as 13. A fake dock supplies the switches, offsets, opacity and type,
 * and receives the estimates; a recording runner supplies the measured values and collects the
 * operations and progress. RunBoth calls the two steps in that order. The slider, preview and
 * batch flags belong to the engine and not to the look, so they outlive a test and are reset
 * around each one.
 */
#include "look_recorder.h"

#include "looks/postprocessing.h"

#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using Keys = std::vector<std::string>;

class OptimizerSteps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A flag left set by an earlier test would silently suppress operations or estimates here.
        MP_UI_SetSliderPressed(0);
        MP_UI_SetCreatingPreviews(0);
        MP_UI_SetBatchMode(0);
    }
    void TearDown() override { MP_UI_SetSliderPressed(0); }

    // Aspects are only switched on, so calls add up within a test.
    void Enable(std::initializer_list<ILookAssistants::Aspect> aspects)
    {
        for (auto aspect : aspects)
            dock.enabled[aspect] = true;
    }

    Keys RunBoth()
    {
        runner.calls.clear();
        runner.progress.clear();
        look.OptimizerDeNoise(kSize, kSize, pixels.data(), kSize, kSize);
        look.Optimizer(kSize, kSize, pixels.data(), kSize, kSize);
        return runner.Keys();
    }

    // Returns the first call with this key. If there is none, the test is marked as failed and the
    // first recorded call stands in, so at least one call must have been recorded.
    const RecordingRunner::Call& Call(const char* key) const
    {
        for (const auto& call : runner.calls)
            if (call.key == key) return call;
        ADD_FAILURE() << key << " not run";
        return runner.calls.front();
    }

    static constexpr int kSize = 64;
    RecordingRunner runner;
    FakeAssistants dock;
    CPostProcessing look;
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(kSize * kSize * 3, 30000);
};

} // namespace

TEST_F(OptimizerSteps, EverySwitchOffRunsNothingAndEndsProgress)
{
    EXPECT_TRUE(RunBoth().empty());
    // Both steps report completion even with nothing to do, so the progress display does not stay
    // open.
    EXPECT_EQ(runner.progress, (std::vector<std::pair<int, float>>{{12, 1.0f}, {13, 1.0f}}));
    EXPECT_TRUE(dock.estimates.empty());
}

TEST_F(OptimizerSteps, AllAspectsRunInOrderWithProgressShares)
{
    Enable({ILookAssistants::DeNoise, ILookAssistants::Gamma, ILookAssistants::Contrast,
            ILookAssistants::Color, ILookAssistants::Sharpen});
    EXPECT_EQ(RunBoth(),
              (Keys{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds", "MP_calcPixelautomaticbwpoint",
                    "MP_calcPixelBasicTools", "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance",
                    "MP_calcPixelMaskHDLumSharpen"}));
    EXPECT_EQ(Call("MP_calcPixelDeNoiseLumHD").step, 12);
    EXPECT_EQ(Call("MP_calcPixelautomaticbwpoint").step, -1);
    // Shares of Z = 1.0: gamma 0.1, contrast 0.2, colour 0.1, sharpen 0.6.
    EXPECT_FLOAT_EQ(Call("MP_calcPixelLocalContrast").start, 0.1f);
    // Each operation starts where the shares before it end: contrast at 0.1, colour at 0.1 + 0.2 =
    // 0.3, sharpen at 0.4, and 0.4 + 0.6 completes the step.
    EXPECT_FLOAT_EQ(Call("MP_calcPixelLocalContrast").span, 0.2f);
    EXPECT_FLOAT_EQ(Call("MP_calcPixelColorVibrance").start, 0.3f);
    EXPECT_FLOAT_EQ(Call("MP_calcPixelMaskHDLumSharpen").start, 0.4f);
    EXPECT_FLOAT_EQ(Call("MP_calcPixelMaskHDLumSharpen").span, 0.6f);
    // The luminance range measured for gamma stays for the later operations.
    EXPECT_FLOAT_EQ(Call("MP_calcPixelMaskHDLumSharpen").params.lummax, 0.9f);
    EXPECT_EQ(dock.estimates.size(), 5u);

    // DeNoise: n 0.2, g 0.5, f 1 → a = sqrt(0.2), b = 0.5^0.25 a, e = b^1.05, v = e².
    const float a = std::sqrt(0.2f);
    // In numbers: a ≈ 0.447, b ≈ 0.376, e ≈ 0.358. The dock is told e, while the operation
    // receives its square, about 0.128.
    const float e = std::pow(std::pow(std::pow(0.5f, 0.25f) * a, 2.1f), 0.5f);
    EXPECT_NEAR(dock.estimates[ILookAssistants::DeNoise], e, 1e-5);
    EXPECT_NEAR(Call("MP_calcPixelDeNoiseLumHD").params.p[0][0], e * e, 1e-5);
    for (const auto& call : runner.calls)
        EXPECT_TRUE(call.upload && call.download) << call.key;
}

TEST_F(OptimizerSteps, OnlySharpenCoversTheWholeProgressAndWaitsForSliderRelease)
{
    Enable({ILookAssistants::Sharpen});
    dock.opacity = 0.5f;
    ASSERT_EQ(RunBoth(), Keys{"MP_calcPixelMaskHDLumSharpen"});
    const auto& sharpen = runner.calls[0];
    EXPECT_EQ(sharpen.start, 0.0f);
    // Shares are divided by the sum of the enabled ones, so sharpen alone gets 0.6 / 0.6 = 1.
    EXPECT_FLOAT_EQ(sharpen.span, 1.0f);
    EXPECT_FLOAT_EQ(sharpen.params.p[7][3], 0.5f); // curve y = W
    EXPECT_EQ(sharpen.params.p[8][1], 100.0f);
    EXPECT_EQ(sharpen.params.lummin, 0.0f); // gamma off: no range measured

    // While a slider is held the sharpening is skipped, yet the step still reports its end.
    MP_UI_SetSliderPressed(1);
    EXPECT_TRUE(RunBoth().empty());
    EXPECT_EQ(runner.progress.back(), (std::pair<int, float>{13, 1.0f}));
}

TEST_F(OptimizerSteps, DeNoiseWaitsForPreviewsAndSliders)
{
    Enable({ILookAssistants::DeNoise});
    MP_UI_SetCreatingPreviews(1);
    EXPECT_TRUE(RunBoth().empty());
    // Cleared again so that the next check shows the slider alone is enough to hold the denoising
    // back.
    MP_UI_SetCreatingPreviews(0);
    MP_UI_SetSliderPressed(1);
    EXPECT_TRUE(RunBoth().empty());
}

TEST_F(OptimizerSteps, OffsetsAreClampedButReportsAreTheEstimate)
{
    Enable({ILookAssistants::Sharpen});
    runner.sharpen = 0.02f; // e = 0.5^0.65
    struct Case
    {
        float offset;
        float used;
    };
    // About 0.637. The offset is added to it and the sum limited to 0 to 1, so 5 gives 1, -5 gives
    // 0 and 0.1 gives about 0.737. The dock still receives 0.637, without the offset.
    const float e = std::pow(0.5f, 0.65f);
    for (const Case& c : {Case{5.0f, 1.0f}, Case{-5.0f, 0.0f}, Case{0.1f, e + 0.1f}})
    {
        dock.offsets[ILookAssistants::Sharpen] = c.offset;
        RunBoth();
        EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], c.used) << c.offset;
        EXPECT_FLOAT_EQ(dock.estimates[ILookAssistants::Sharpen], e);
    }
    MP_UI_SetBatchMode(1);
    // The fake dock keeps earlier reports, so they are removed before checking that batch mode
    // sends none.
    dock.estimates.clear();
    RunBoth();
    EXPECT_TRUE(dock.estimates.empty());
}

TEST_F(OptimizerSteps, GammaChoosesBasicToolsFromHalfUp)
{
    Enable({ILookAssistants::Gamma});
    struct Case
    {
        float brightness; // estimate g; e = 1 − g
        const char* key;
    };
    // t = (0.4 e + 0.3)^0.85 reaches 0.5 at e ≈ 0.3263.
    for (const Case& c : {Case{0.2f, "MP_calcPixelBasicTools"}, Case{0.9f, "MP_calcPixelDynamicLuminance"}})
    {
        // 0.2 gives e = 0.8 and t = 0.62^0.85 ≈ 0.67, which selects the basic tools; 0.9 gives e =
        // 0.1 and t = 0.34^0.85 ≈ 0.40, which selects the dynamic luminance.
        runner.gamma = c.brightness;
        const Keys keys = RunBoth();
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[1], c.key);
        EXPECT_FLOAT_EQ(runner.calls[1].span, 1.0f);
    }
    // Gamma at t exactly 0.5 through the offset: c = (0.5^(1/0.85) − 0.3) / 0.4.
    runner.gamma = 1.0f;
    // An estimate of 1 makes e zero, so the offset alone sets the value. The added 1e-6 keeps
    // float rounding from landing just under the limit.
    dock.offsets[ILookAssistants::Gamma] = (std::pow(0.5f, 1.0f / 0.85f) - 0.3f) / 0.4f + 1e-6f;
    EXPECT_EQ(RunBoth()[1], "MP_calcPixelBasicTools");
}

TEST_F(OptimizerSteps, TypesPickTheirOperations)
{
    Enable({ILookAssistants::Gamma, ILookAssistants::Contrast, ILookAssistants::Color});
    runner.gamma = 0.2f;
    struct Case
    {
        int boxIndex;
        Keys keys;
    };
    const Keys natural = {"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools",
                          "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance"};
    // Box indices -1 and 12 fall back to the list of index 0. Index 1 appends a temperature step,
    // 4 adds light/shadow and soft detail, and 5 puts soft detail in place of local contrast.
    const Case cases[] = {
        {0, natural},
        {-1, natural},
        {12, natural},
        {1,
         {"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools", "MP_calcPixelLocalContrast",
          "MP_calcPixelColorVibrance", "MP_calcPixelColorTemperature"}},
        {4,
         {"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools", "MP_calcPixelLightShadow",
          "MP_calcPixelLocalContrast", "MP_calcPixelSoftDetail", "MP_calcPixelColorVibrance"}},
        {5,
         {"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools", "MP_calcPixelSoftDetail",
          "MP_calcPixelColorVibrance"}},
    };
    for (const Case& c : cases)
    {
        dock.typeIndex = c.boxIndex;
        EXPECT_EQ(RunBoth(), c.keys) << c.boxIndex;
    }

    // Warm (type 11) runs the temperature without progress, cool (type 10) advances it.
    dock.typeIndex = 2;
    RunBoth();
    const auto& warm = runner.calls.back();
    EXPECT_EQ(warm.key, "MP_calcPixelColorTemperature");
    EXPECT_EQ(warm.step, -1);
    // The same constant bounds both directions: warm must lie above it and cool below. The
    // temperature is the last operation of these types, which is why back() finds it.
    EXPECT_GT(warm.params.p[0][0], 0.353851852f);
    dock.typeIndex = 1;
    RunBoth();
    EXPECT_EQ(runner.calls.back().step, 13);
    EXPECT_LT(runner.calls.back().params.p[0][0], 0.353851852f);
}
