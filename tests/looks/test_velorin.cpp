/*
 * Runs the Velorin look on a tiny picture through a recording runner and checks which operations
 * it requests, in which order and with which parameter values. A Moods object carries the slider
 * positions into RunVelorin; RunKeys clears the log, does one run and returns the operation keys,
 * after which Call gives the details of that same run. The look fills one parameter record that
 * keeps its values from operation to operation, so many checks concern what earlier operations
 * left behind. Abort, slider and batch flags are global, and the tests that set them put them back
 * to 0 afterwards.
 */
#include "look_recorder.h"

#include "looks/lookassistants.h"
#include "looks/postprocessing.h"

#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using Keys = std::vector<std::string>;

// Base of the expected colour temperature values: the season slider is checked as an offset from
// it, downwards below the centre and upwards above it.
constexpr float T = 0.353851854801178f;

// Indexes Moods::v. SliderCount must stay last, because it sizes that array.
enum SliderIndex
{
    Season,
    Dream,
    Cool,
    Happyness,
    Secret,
    Focus,
    Sadness,
    Age,
    SmartSky,
    SmartOrganics,
    SmartSkin,
    SmartContrast,
    SliderCount
};

// One position per slider. A test names just the sliders it moves, and the rest stay neutral.
struct Moods
{
    std::array<float, SliderCount> v;
    // 0.5 is the neutral position, where a slider's chain doesn't run at all.
    Moods() { v.fill(0.5f); }
    // Returns the object itself so that calls can be chained on a temporary, as in
    // Moods().Set(SmartOrganics, 0.0f).Set(Season, 0.0f).
    Moods& Set(SliderIndex i, float value)
    {
        v[i] = value;
        return *this;
    }
};

// Builds a new look object for each run, so no member state passes from one run to the next. The
// picture is changed in place, and its size is given for both pairs of dimensions.
void RunVelorin(const Moods& m, std::uint16_t* buffer, int width, int height, bool thumbnail = false)
{
    CPostProcessing look;
    look.ProcessVelorin(width, height, thumbnail, buffer, width, height, m.v[Season], m.v[Dream], m.v[Cool],
                        m.v[Happyness], m.v[Secret], m.v[Focus], m.v[Sadness], m.v[Age], m.v[SmartSky],
                        m.v[SmartOrganics], m.v[SmartSkin], m.v[SmartContrast]);
}

class VelorinStep : public ::testing::Test
{
protected:
    // Clears just the calls and the progress. Buffer counters, the effect, the forced failures and
    // the picture itself carry over into a second run within one test, so a test that needs them
    // fresh must reset them.
    Keys RunKeys(const Moods& m)
    {
        runner.calls.clear();
        runner.progress.clear();
        RunVelorin(m, pixels.data(), kWidth, kHeight);
        return runner.Keys();
    }

    // A bad index throws through at() instead of reading past the log. The reference points into
    // the log that the next RunKeys clears, so copy the calls when comparing two runs.
    const RecordingRunner::Call& Call(std::size_t i) const { return runner.calls.at(i); }

    static constexpr int kWidth = 8;
    static constexpr int kHeight = 4;
    RecordingRunner runner;
    // Three samples per pixel, 8 * 4 * 3 = 96 in all, at one uniform value so that a change to a
    // sample is easy to detect.
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(kWidth * kHeight * 3, 20000);
};

// Compares the leading values only and says nothing about those behind them; where the rest
// matters, a test checks it separately.
void ExpectBlock(const float* block, std::vector<float> expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(block[i], expected[i]) << "value " << i;
}

// Expects six points stored as x, y pairs with x fixed at 0, 0.2, 0.4, 0.6, 0.8 and 1. For
// example, y[1] is compared with block[3]. The vector must hold six values, since the loop doesn't
// look at its size.
void ExpectCurve(const float* block, std::vector<float> y)
{
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_FLOAT_EQ(block[2 * i], 0.2f * static_cast<float>(i)) << "x" << i;
        EXPECT_FLOAT_EQ(block[2 * i + 1], y[i]) << "y" << i;
    }
}

// True only if the whole block is zero, which shows that nothing from an earlier operation is left
// in it.
bool Cleared(const float* block)
{
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        if (block[i] != 0.0f) return false;
    return true;
}

const std::vector<float> kSky = {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0};

} // namespace

TEST_F(VelorinStep, NeutralSlidersRunOnlyTheFinalCorrectionAndStillReportProgress)
{
    EXPECT_EQ(RunKeys(Moods()), Keys{"MP_calcPixelWeighedBW"});
    const auto& call = Call(0);
    EXPECT_FALSE(call.mask);
    EXPECT_EQ(call.step, -1);
    EXPECT_EQ(call.start, 0.0f);
    EXPECT_EQ(call.span, 0.0f);
    EXPECT_TRUE(call.upload);
    EXPECT_TRUE(call.download);
    ExpectBlock(call.params.p[0], {0});
    ExpectBlock(call.params.p[1], {0, 100});
    EXPECT_TRUE(Cleared(call.params.p[2]));
    EXPECT_EQ(call.params.loopstep, MP_UI_GetLoopstep());
    EXPECT_EQ(call.params.lummin, 0.0f);
    EXPECT_EQ(call.params.lummax, 0.0f);
    EXPECT_EQ(runner.workBufferAllocs, 0);

    // One report per slider, even though no chain ran, then a closing one. The third report, k =
    // 2, is 3 / 12 = 0.25; the twelfth already reaches 1 and the closing one repeats it.
    ASSERT_EQ(runner.progress.size(), 13u);
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_EQ(runner.progress[k].first, 20);
        EXPECT_FLOAT_EQ(runner.progress[k].second, static_cast<float>(k + 1) / 12.0f);
    }
    EXPECT_EQ(runner.progress[12], std::make_pair(20, 1.0f));
}

TEST_F(VelorinStep, SeasonAtZeroRunsBothTemperaturePassesAtFullStrength)
{
    EXPECT_EQ(RunKeys(Moods().Set(Season, 0.0f)),
              (Keys{"MP_calcPixelColorTemperature", "MP_calcPixelColorPalette",
                    "MP_calcPixelColorTemperature", "MP_calcPixelSoftDetail", "MP_calcPixelWeighedBW"}));
    // The two temperature passes surround the palette, which writes blocks 0 to 9 of the same
    // record. The second pass therefore has to set its value, curve and blend again and clear
    // block 3, where the palette had put 0.47.
    for (std::size_t i : {0u, 2u})
    {
        EXPECT_FLOAT_EQ(Call(i).params.p[0][0], T - 0.26f);
        ExpectCurve(Call(i).params.p[1], {0, 0.8f, 1, 1, 0.8f, 0});
        ExpectBlock(Call(i).params.p[2], {0, 100});
        EXPECT_TRUE(Cleared(Call(i).params.p[3]));
    }
    const float palette[8] = {0.45f, 0.4f, 0.43f, 0.47f, 0.55f, 0.6f, 0.52f, 0.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(Call(1).params.p[k][0], palette[k]) << "block " << k;
    ExpectBlock(Call(1).params.p[8], {0, 100});
    EXPECT_TRUE(Cleared(Call(1).params.p[9]));
}

// First operation of a chain and one of its values, which scales with the strength.
struct SliderCase
{
    // The slider to move and its position; the others stay at 0.5.
    SliderIndex slider;
    float value;
    const char* firstKey;
    // Block and index address params.p[block][index] of the first recorded operation.
    int block;
    int index;
    float expected;
};

class VelorinSliderTable : public VelorinStep, public ::testing::WithParamInterface<SliderCase>
{
};

TEST_P(VelorinSliderTable, FirstOperationCarriesTheStrengthScaledValue)
{
    const SliderCase& c = GetParam();
    const Keys keys = RunKeys(Moods().Set(c.slider, c.value));
    // Needs at least one operation of the chain besides the final correction; otherwise front and
    // back would be the same entry.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys.front(), c.firstKey);
    EXPECT_EQ(keys.back(), "MP_calcPixelWeighedBW");
    EXPECT_FLOAT_EQ(Call(0).params.p[c.block][c.index], c.expected);
}

// Most rows use an end position, where the strength is full. Season at 0.25 is the one that shows
// the scaling: halfway between the centre and the end, the full offset of 0.26 shrinks to 0.13.
INSTANTIATE_TEST_SUITE_P(
    Chains, VelorinSliderTable,
    ::testing::Values(SliderCase{SmartSky, 0.0f, "MP_calcPixelDynamicLuminance", 0, 0, 0.875f},
                      SliderCase{SmartSky, 1.0f, "MP_calcPixelDynamicLuminance", 0, 0, 0.75f},
                      SliderCase{SmartOrganics, 0.0f, "MP_calcPixelStyleIndianSummer", 2, 0, 1.0f},
                      SliderCase{SmartOrganics, 1.0f, "MP_calcPixelMaskGrass", 0, 0, 0.95f},
                      SliderCase{SmartSkin, 0.0f, "MP_calcPixelMaskSkin", 0, 0, 0.75f},
                      SliderCase{SmartContrast, 1.0f, "MP_calcPixelHistogramEqualize", 0, 0, 0.5f},
                      SliderCase{Season, 0.25f, "MP_calcPixelColorTemperature", 0, 0, T - 0.13f},
                      SliderCase{Season, 1.0f, "MP_calcPixelColorTemperature", 0, 0, T + 0.55f},
                      SliderCase{Dream, 0.0f, "MP_calcPixelLocalContrast", 1, 0, 0.75f},
                      SliderCase{Dream, 1.0f, "MP_calcPixelSoftRGBContrast", 1, 0, 0.5f},
                      SliderCase{Cool, 0.0f, "MP_calcPixelGradationLagrange", 0, 3, 0.08f},
                      SliderCase{Cool, 1.0f, "MP_calcPixelLocalContrast", 1, 0, 0.0f},
                      SliderCase{Happyness, 0.0f, "MP_calcPixelBleachBypass", 1, 0, 0.7f},
                      SliderCase{Happyness, 1.0f, "MP_calcPixelColorVibrance", 0, 0, 0.55f},
                      SliderCase{Secret, 0.0f, "MP_calcPixelLocalContrast", 1, 0, 0.75f},
                      SliderCase{Secret, 1.0f, "MP_calcPixelLocalContrast", 1, 0, 0.0f},
                      SliderCase{Focus, 0.0f, "MP_calcPixelSoftContrast", 1, 0, 0.35f},
                      SliderCase{Focus, 1.0f, "MP_calcPixelDynamicLuminance", 0, 0, 0.75f},
                      SliderCase{Sadness, 0.0f, "MP_calcPixelColorVibrance", 0, 0, 0.25f},
                      SliderCase{Sadness, 1.0f, "MP_calcPixelDynamicLuminance", 0, 0, 0.75f},
                      SliderCase{Age, 0.0f, "MP_calcPixelAging", 0, 0, 0.75f},
                      SliderCase{Age, 1.0f, "MP_calcPixelSoftContrast", 1, 0, 0.3f}));

TEST_F(VelorinStep, ValuesJustOffCentreRunAChainWithAlmostNoStrength)
{
    // There is no dead zone around the centre: a step of 0.0001 is enough to start a chain, and
    // its sign picks which one.
    EXPECT_EQ(RunKeys(Moods().Set(Focus, 0.4999f)).front(), "MP_calcPixelSoftContrast");
    // At full strength this value is 0.35. With straight scaling, 0.4999 is 0.0002 of the way
    // there, so it moves from 0.5 to about 0.49997, inside the tolerance.
    EXPECT_NEAR(Call(0).params.p[1][0], 0.5f, 1e-4f);
    EXPECT_EQ(RunKeys(Moods().Set(Focus, 0.5001f)).front(), "MP_calcPixelDynamicLuminance");
}

TEST_F(VelorinStep, SkyGeometryStaysInItsBlockWhileLaterOperationsWriteOnlyTheBlend)
{
    const Keys keys = RunKeys(Moods().Set(SmartSky, 0.0f));
    // An assertion rather than an expectation, because the checks below pick operations by their
    // position in this list.
    ASSERT_EQ(keys, (Keys{"MP_calcPixelDynamicLuminance", "MP_calcPixelHistogramEqualize",
                          "MP_calcPixelLocalContrast", "MP_calcPixelTiltGamma", "MP_calcPixelWeighedBW"}));
    ExpectBlock(Call(0).params.p[3], kSky);
    // The value right behind the eight of the sky set must still be zero.
    EXPECT_EQ(Call(0).params.p[3][8], 0.0f);
    ExpectBlock(Call(1).params.p[2], kSky);
    // The local contrast's blend block and the final correction still carry the sky set behind
    // their own two values.
    const std::vector<float> blendOverSky = {0, 100, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0};
    ExpectBlock(Call(2).params.p[3], blendOverSky);
    ExpectBlock(Call(4).params.p[3], blendOverSky);
    // The tilt gamma writes values 0 to 3 over the curve the local contrast left in block 2.
    ExpectBlock(Call(3).params.p[2], {0.25f, 1, 0.75f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0});
    EXPECT_TRUE(Cleared(Call(3).params.p[4]));
}

TEST_F(VelorinStep, ValuesCarryAcrossSliders)
{
    // The colour mask's target in block 5 and its blend block 6 are still there when the season's
    // first operation runs.
    RunKeys(Moods().Set(SmartOrganics, 0.0f).Set(Season, 0.0f));
    // Calls 0 to 2 belong to the organics slider, which is processed before the season although
    // its index is higher.
    const auto& temperature = Call(3).params;
    ASSERT_EQ(Call(3).key, "MP_calcPixelColorTemperature");
    EXPECT_FLOAT_EQ(temperature.p[5][2], 43.0f / 255.0f);
    EXPECT_FLOAT_EQ(temperature.p[5][3], 104.0f / 255.0f);
    EXPECT_FLOAT_EQ(temperature.p[5][4], 42.0f / 255.0f);
    EXPECT_FLOAT_EQ(temperature.p[6][1], 100.0f);
}

TEST_F(VelorinStep, MaskedPartRunsBetweenItsMaskAndTheReleaseOfTheWorkBuffers)
{
    EXPECT_EQ(RunKeys(Moods().Set(SmartOrganics, 0.0f)),
              (Keys{"MP_calcPixelStyleIndianSummer", "MP_calcPixelMaskColor", "MP_calcPixelColorMix",
                    "MP_calcPixelWeighedBW"}));
    EXPECT_TRUE(Call(1).mask);
    const Params& mask = Call(1).params;
    // Only the first entry spells out std::pair; it fixes the element type that the remaining
    // braces convert to.
    for (auto [k, v] : {std::pair{0, 0.02f}, {1, 0.1f}, {2, 0.5f}, {3, 0.0f}, {4, 0.0f}})
        EXPECT_FLOAT_EQ(mask.p[k][0], v) << "block " << k;
    EXPECT_FLOAT_EQ(mask.p[5][2], 43.0f / 255.0f);
    EXPECT_FLOAT_EQ(mask.p[5][3], 104.0f / 255.0f);
    EXPECT_FLOAT_EQ(mask.p[5][4], 42.0f / 255.0f);
    ExpectBlock(mask.p[6], {0, 100});
    EXPECT_TRUE(Cleared(mask.p[7]));
    EXPECT_FLOAT_EQ(Call(2).params.p[1][2], 112.0f / 255.0f);
    // The first operation works on the whole picture; only the mask and the colour mix need the
    // buffers, which are taken once and given back by the end of the run.
    EXPECT_EQ(runner.workBufferAllocs, 1);
    EXPECT_EQ(runner.workBufferFrees, 1);
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
}

// The generator reads no work image, so the image is taken after it; with the picture from before
// the part in the work image, the part's heads may write their rows into the picture as they go,
// and the first one, which starts from that picture, finds it vouched for as the picture's mirror.
// An abort during the part leaves the part out as a whole, however far its heads came.
TEST_F(VelorinStep, MaskedPartTakesItsImageAfterTheMaskAndIsLeftOutWhenAborted)
{
    for (const bool abort : {false, true})
    {
        SCOPED_TRACE(abort ? "aborted" : "run through");
        // The run-through pass has changed the picture, so each pass has to start from the same
        // samples again.
        pixels.assign(pixels.size(), 20000);
        runner.effect = [abort](const std::string& key, std::uint16_t* buffer, int w, int h)
        {
            // The part's first operation fills the whole picture; the second, below, gets no
            // further than one row before the abort may strike.
            if (key == "MP_calcPixelLocalContrast") std::fill(buffer, buffer + w * h * 3, 21000);
            if (key != "MP_calcPixelImageSmooth") return;
            std::fill(buffer, buffer + w * 3, 22000); // a first row written
            if (abort) MP_UI_SetAbort(1);
        };
        // The key list is the same in both passes: the abort comes inside the part's last
        // operation, and the final correction is still requested.
        EXPECT_EQ(RunKeys(Moods().Set(SmartSkin, 0.0f)),
                  (Keys{"MP_calcPixelMaskSkin", "MP_calcPixelLocalContrast", "MP_calcPixelImageSmooth",
                        "MP_calcPixelWeighedBW"}));
        // The flag is global and would otherwise stay set for later runs.
        MP_UI_SetAbort(0);
        runner.effect = nullptr;
        EXPECT_FALSE(Call(0).workImage) << "the generator";
        for (std::size_t i : {1u, 2u})
        {
            EXPECT_TRUE(Call(i).workImage) << Call(i).key;
            EXPECT_TRUE(Call(i).restoredByCaller) << Call(i).key;
        }
        EXPECT_FALSE(Call(3).restoredByCaller) << "outside the part";
        EXPECT_TRUE(Call(1).mirrored) << "the part's first operation";
        for (std::size_t i : {0u, 2u, 3u})
            EXPECT_FALSE(Call(i).mirrored) << Call(i).key;
        // Both registrations are tied to this buffer and must have ended with the part, or later
        // work on the same memory would still count as covered.
        EXPECT_EQ(MP_PictureMirror(pixels.data(), kWidth, kHeight), nullptr);
        EXPECT_FALSE(MP_PictureRestoredByCaller(pixels.data(), kWidth, kHeight));
        // The work mask is full (the recorder's generator shapes nothing): run through, the part
        // changes every pixel.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(pixels[i] == 20000, abort) << "sample " << i;
    }
}

TEST_F(VelorinStep, TonalRangePartsAllocateTheirOwnWorkBuffers)
{
    EXPECT_EQ(
        RunKeys(Moods().Set(SmartContrast, 0.0f)),
        (Keys{"MP_calcPixelMaskGradation", "MP_calcPixelSoftDetail", "MP_calcPixelDynamicLuminance",
              "MP_calcPixelDynamicLuminance", "MP_calcPixelMaskGradation", "MP_calcPixelSoftDetail",
              "MP_calcPixelDynamicLuminance", "MP_calcPixelDynamicLuminance", "MP_calcPixelWeighedBW"}));
    // The two masks complement each other: at each point the rising and falling values add up to
    // 1, such as 0.35 and 0.65. The same holds for the 0.15 and 0.85 checked below.
    ExpectCurve(Call(0).params.p[4], {0, 0.1f, 0.35f, 0.65f, 0.9f, 1});
    ExpectCurve(Call(4).params.p[4], {1, 0.9f, 0.65f, 0.35f, 0.1f, 0});
    EXPECT_FLOAT_EQ(Call(2).params.p[0][0], 0.15f);
    EXPECT_FLOAT_EQ(Call(6).params.p[0][0], 0.85f);
    // One set for each of the two parts, and each set is released.
    EXPECT_EQ(runner.workBufferAllocs, 2);
    EXPECT_EQ(runner.workBufferFrees, 2);
}

TEST_F(VelorinStep, MaskedPartWithoutWorkBuffersIsSkippedButLeavesItsValues)
{
    const Moods moods = Moods().Set(SmartOrganics, 0.0f).Set(SmartSkin, 1.0f).Set(Age, 1.0f);
    RunKeys(moods);
    // A copy, because the second run clears the runner's log.
    const std::vector<RecordingRunner::Call> withBuffers = runner.calls;

    runner.workBuffersMissing = true;
    const std::vector<std::uint16_t> before = pixels;
    const Keys keys = RunKeys(moods);
    // Neither mask is requested here: without buffers a part is dropped before its generator runs.
    // Only the operations outside the masked parts remain.
    EXPECT_EQ(keys,
              (Keys{"MP_calcPixelStyleIndianSummer", "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail",
                    "MP_calcPixelDynamicLuminance", "MP_calcPixelColorTemperature",
                    "MP_calcPixelColorVibrance", "MP_calcPixelWeighedBW"}));
    EXPECT_EQ(pixels, before);
    // The operations after the skipped parts see the record they would have seen.
    EXPECT_EQ(std::memcmp(&runner.calls.back().params, &withBuffers.back().params, sizeof(Params)), 0);
    // Both entries are the age slider's soft contrast. With buffers, organics and skin take three
    // calls each, so it comes at index 6; without them only one call precedes it. The byte
    // comparison also covers blocks that this operation doesn't write.
    EXPECT_EQ(std::memcmp(&runner.calls[1].params, &withBuffers[6].params, sizeof(Params)), 0);
}

TEST_F(VelorinStep, PartWhoseMaskFailsRunsNothingAndReleasesTheBuffers)
{
    // Unlike with missing buffers, the generator itself is called here, so its key is recorded and
    // there is a set of buffers to release.
    runner.maskResult = -2;
    EXPECT_EQ(RunKeys(Moods().Set(SmartSkin, 0.0f)), (Keys{"MP_calcPixelMaskSkin", "MP_calcPixelWeighedBW"}));
    EXPECT_EQ(runner.workBufferFrees, 1);
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
}

namespace
{
// Registers itself for its lifetime and counts the undo steps requested. The destructor removes
// the registration, so the global pointer never outlives the object.
struct CountingDock : ILookAssistants
{
    CountingDock() { SetLookAssistants(this); }
    ~CountingDock() override { SetLookAssistants(nullptr); }
    void addVelorinUndoStep() override { ++steps; }
    int steps = 0;
};

// The first three fields set up the run; undo and header are the expected outcome.
struct InteractiveCase
{
    bool thumbnail;
    int sliderPressed;
    int batch;
    bool undo;
    bool header;
};

class VelorinInteractive : public VelorinStep, public ::testing::WithParamInterface<InteractiveCase>
{
};
} // namespace

TEST_P(VelorinInteractive, UndoStepAndHeaderOnlyForInteractiveRuns)
{
    const InteractiveCase& c = GetParam();
    CountingDock dock;
    MP_UI_SetSliderPressed(c.sliderPressed);
    MP_UI_SetBatchMode(c.batch);
    ::testing::internal::CaptureStdout();
    RunVelorin(Moods().Set(Dream, 0.0f), pixels.data(), kWidth, kHeight, c.thumbnail);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Reset before the checks, so that the flags don't reach other tests whatever the outcome.
    MP_UI_SetSliderPressed(0);
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(dock.steps, c.undo ? 1 : 0);
    EXPECT_EQ(out.find("Velorins -----") != std::string::npos, c.header);
    // The chains run the same way in every case.
    EXPECT_EQ(runner.calls.size(), 5u);
}

// An undo step needs all three conditions off. The header follows a different rule: a thumbnail or
// a pressed slider suppresses it, but batch mode still prints it.
INSTANTIATE_TEST_SUITE_P(Runs, VelorinInteractive,
                         ::testing::Values(InteractiveCase{false, 0, 0, true, true},
                                           InteractiveCase{true, 0, 0, false, false},
                                           InteractiveCase{false, 1, 0, false, false},
                                           InteractiveCase{false, 0, 1, false, true}));
