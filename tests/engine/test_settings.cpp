/*
 * Checks the engine's settings through their setters and getters: fallbacks, limits, defaults,
 * values derived from others, the random sequence and the abort flag. All of this is global state,
 * so the fixture resets it before each test, and within a test the order of calls matters, since
 * later expectations build on what earlier setters left. The last test clears its flags by hand
 * after each case.
 */
#include "engine/core/defs.h"
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <cmath>

class EngineSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_SetSettingDefaults();
        MP_UI_SetVerbose(0);
        // With no memory in any of the four modes, results do not depend on the devices of the
        // machine; a test makes a mode available by giving it a size.
        for (int m = 0; m < 4; ++m)
            MP_UI_SetMaxMemAllocSize(m, 0.0);
    }
};

TEST_F(EngineSettings, CalcModeFallsBackToAvailableModes)
{
    // Nothing but the CPU mode can be had yet, so the request falls back to it.
    MP_UI_SetCalcMode(1);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    // Once this mode has memory, requests 3 and 0 both end there.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    MP_UI_SetCalcMode(0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    // The mode is requested again after the size changed, as the fallback is expected from the
    // request.
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 2e9);
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    // The size in bytes is divided by 12e6, about 89.5 for 2^30 bytes.
    EXPECT_NEAR(MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU), 1073741824.0 / 12e6, 1e-9);
}

TEST_F(EngineSettings, LuminanceWeightsAreNormalised)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    // The weights are divided by their sum, 4 here.
    MP_UI_SetLuminanceWeights(1, 1, 2);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // A sum of 0 must not lead to a division; the weights stay 0. The getter also accepts a null
    // pointer for a weight that is not wanted.
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(EngineSettings, ClampsAndDefaults)
{
    struct Case
    {
        void (*set)(float);
        float (*get)();
        float in;
        float out;
    };
    // Each row sets a value outside the range and expects the nearest limit, such as 9.99 for a
    // gamma of 12.
    const Case cases[] = {
        {MP_UI_SetGamma, MP_UI_GetGamma, 0.0f, 0.01f},
        {MP_UI_SetGamma, MP_UI_GetGamma, 12.0f, 9.99f},
        {MP_UI_SetPreviewSize, MP_UI_GetPreviewSize, 0.05f, 0.1f},
        {MP_UI_SetSeriesScaling, MP_UI_GetSeriesScaling, 1.5f, 1.0f},
        {MP_UI_SetSeriesScaling, MP_UI_GetSeriesScaling, -0.5f, 0.0f},
        {MP_UI_SetMergeParameter, MP_UI_GetMergeParameter, 40.0f, 31.0f},
    };
    for (const Case& c : cases)
    {
        c.set(c.in);
        EXPECT_FLOAT_EQ(c.get(), c.out) << c.in;
    }
    MP_UI_SetCompressionLevel(9);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    MP_UI_SetCompressionLevel(-1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
    MP_UI_SetTM3dStrength(-3);
    EXPECT_EQ(MP_UI_GetTM3dStrength(), 0);

    // Sizes 3, 0 and 7 are replaced by 4 rather than moved to the nearest limit, while 2 and 6
    // below are kept.
    for (int size : {3, 0, 7})
    {
        MP_UI_SetAlignMTBSize(size);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    }
    for (int size : {2, 6})
    {
        MP_UI_SetAlignMTBSize(size);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), size);
    }

    // Several settings now differ from their defaults, such as gamma 9.99 and compression level 0,
    // so this shows that the reset overwrites them.
    MP_SetSettingDefaults();
    EXPECT_FLOAT_EQ(MP_UI_GetQuality(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetLoopstep(), 1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2E);
    // The default thread count may vary with the machine, so only the lower bound is checked.
    EXPECT_GE(MP_UI_GetThreadCount(), 1);

    int i0 = -1;
    // The array starts uninitialised; the call must fill all twelve values before they are read.
    float f[12];
    MP_GetIterativeTMSettings(&i0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10],
                              &f[11]);
    EXPECT_EQ(i0, 4);
    EXPECT_EQ(f[0], 3.0f);
    EXPECT_EQ(f[1], 1.0f);
    for (int k = 2; k < 12; ++k)
        EXPECT_EQ(f[k], 0.0f);
}

TEST_F(EngineSettings, EdgeProtection)
{
    MP_UI_SetEdgeProtection(0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetEdgeProtectMul(), 0.5f);
    // For 0.5 the exponent is 1 - 0.7 * 0.758, about 0.47, while the multiplier is the setting
    // itself.
    EXPECT_FLOAT_EQ(MP_UI_GetEdgeProtectExp(), static_cast<float>(1.0 - 0.7 * std::pow(0.5, 0.4)));
}

TEST_F(EngineSettings, AlignQualityPresets)
{
    // The call returns one number and sets the MP_align_ globals, so these must be read before the
    // next preset replaces them.
    EXPECT_EQ(MP_UI_SetAlignQuality(7), 100);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.1f);
    EXPECT_EQ(MP_align_passes, 5);
    EXPECT_EQ(MP_UI_SetAlignQuality(4), 200);
    EXPECT_EQ(MP_align_rotate_anglesteps, 25);
    EXPECT_EQ(MP_align_zoom_abtastrate, 200);
    EXPECT_EQ(MP_align_rotate_centerabtastrate, 200);
    EXPECT_EQ(MP_UI_SetAlignQuality(0), 80);
    EXPECT_FLOAT_EQ(MP_align_zoom_percent, 0.08f);
    EXPECT_EQ(MP_align_scroll_abtastrate, 37);
}

TEST_F(EngineSettings, LimitImageSizeKeepsDivisorForSmallPictures)
{
    int w = 0, h = 0;
    // Both sides are divided by the same number, here 2.
    MP_UI_LimitImageSize(40000, 1000, &w, &h);
    EXPECT_EQ(w, 20000);
    EXPECT_EQ(h, 500);
    EXPECT_EQ(MP_UI_GetImageSizeDivisor(), 2);
    // A picture that needs no reduction leaves the divisor of the previous one in place, so the
    // divisor alone does not tell whether this picture was reduced.
    MP_UI_LimitImageSize(400, 300, &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(MP_UI_GetImageSizeDivisor(), 2);
    // Half of 70000 is still 35000; the divisor becomes 4 and the sides 17500 and 2500.
    MP_UI_LimitImageSize(70000, 10000, &w, &h);
    EXPECT_EQ(w, 17500);
    EXPECT_EQ(h, 2500);
    EXPECT_EQ(MP_UI_GetImageSizeDivisor(), 4);
}

TEST_F(EngineSettings, FitToMegapixels)
{
    float w = 0, h = 0, f = 0;
    // The factor is the root of 1/12, about 0.2887, and the width 1154.7 is cut to 1154. The
    // height 865 is what 1154 * 3/4 = 865.5 truncates to; scaling 3000 directly would give 866.
    MP_UI_FitToMegapixels(4000, 3000, 1.0f, &w, &h, &f);
    EXPECT_EQ(w, 1154.0f);
    EXPECT_EQ(h, 865.0f);
    EXPECT_NEAR(MP_UI_GetSeriesScaling(), 0.2886f, 0.0001f);
    // 12 megapixels is the picture's own size, so the factor is 1. The last pointer may be null,
    // and the series scaling is still updated.
    MP_UI_FitToMegapixels(4000, 3000, 12.0f, &w, &h, nullptr);
    EXPECT_EQ(w, 4000.0f);
    EXPECT_EQ(h, 3000.0f);
    EXPECT_EQ(MP_UI_GetSeriesScaling(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetFitFactor(4000, 3000, 1000, 750), 0.25f);
}

TEST_F(EngineSettings, RandomSequenceIsFixed)
{
    // Each draw sets the state to state * 214013 + 2531011 and returns bits 16 to 30: seed 1 gives
    // 2745024, and shifted by 16 that is 41.
    MP_SetRandomSeed(1);
    EXPECT_EQ(MP_Random(), 41);
    EXPECT_EQ(MP_Random(), 18467);
    EXPECT_EQ(MP_Random(), 6334);
    MP_SetRandomSeed(1);
    // Advancing makes the next draw, 41, the new seed, so the following number is computed from 41
    // and is 172.
    MP_AdvanceRandomSeed();
    EXPECT_EQ(MP_Random(), (41 * 214013 + 2531011) >> 16 & 0x7FFF);

    // Each index has its own state: two draws at 3 leave the sequence at 4 at its start.
    MP_SetRandomSeedAt(3, 1);
    MP_SetRandomSeedAt(4, 1);
    EXPECT_EQ(MP_RandomAt(3), 41);
    EXPECT_EQ(MP_RandomAt(3), 18467);
    EXPECT_EQ(MP_RandomAt(4), 41);
}

TEST_F(EngineSettings, InterfaceColours)
{
    MP_UI_SetCurveColor(0x5F5F5F);
    EXPECT_EQ(MP_UI_GetCurveColor(3), 0xFFFFFF);
    // Each channel is scaled by itself and truncated: 0x5F is 95, so one and a half times gives
    // 142 (0x8E) and half gives 47 (0x2F).
    EXPECT_EQ(MP_UI_GetCurveColor(2), 0x8E8E8E);
    EXPECT_EQ(MP_UI_GetCurveColor(0), 0x2F2F2F);
    EXPECT_EQ(MP_UI_GetCurveColor(1), 0x5F5F5F);
    MP_UI_SetBackgroundColor(0x2E2E2E);
    EXPECT_EQ(MP_UI_GetScaledBackgroundColor(100), 0x353535);
    // A large scale ends at white, with no channel carrying into the next.
    EXPECT_EQ(MP_UI_GetScaledBackgroundColor(1000), 0xFFFFFF);
    // 70 parts of 0xFF8528 and 30 of the background are mixed per channel with integer division:
    // 192, 106 and 41, or 0xC06A29.
    EXPECT_EQ(MP_UI_GetAccentBlendColor(), ((0xFF * 70 + 0x2E * 30) / 100) << 16 |
                                               ((0x85 * 70 + 0x2E * 30) / 100) << 8 |
                                               ((0x28 * 70 + 0x2E * 30) / 100));
}

// The program's end asks the calculation under way to stop and every one that begins after it; a
// calculation that was over before the end is not asked, so no abort lingers into what follows it
// (the writer's steps skip their work under an abort).
TEST_F(EngineSettings, TheEndStopsTheCalculationUnderWayAndEveryLaterOne)
{
    const struct
    {
        const char* when;
        bool runningAtTheEnd;
        bool startsAfter;
        int abort;
    } cases[] = {
        {"under way", true, false, 1},
        {"begins after the end", false, true, 1},
        {"over before the end", false, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.when);
        // Abort is cleared first, so a 1 read below can only come from the end or from the start
        // after it.
        MP_UI_SetAbort(0);
        MP_UI_SetCalculationRunning(c.runningAtTheEnd ? 1 : 0);
        MP_UI_SetEnding(1);
        // Starting a calculation while the end is set is what raises the abort in the second case.
        if (c.startsAfter) MP_UI_SetCalculationRunning(1);
        EXPECT_EQ(MP_UI_GetAbort(), c.abort);
        EXPECT_EQ(MP_UI_GetEnding(), 1);
        // The end is withdrawn before the other flags, and abort is cleared last, because a flag
        // left at 1 would stop calculations in the tests that follow.
        MP_UI_SetEnding(0);
        MP_UI_SetCalculationRunning(0);
        MP_UI_SetAbort(0);
    }
}
