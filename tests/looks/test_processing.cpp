/*
 * Runs CPostProcessing::Process over small made-up pictures and checks which kernels it calls, in
 * what order and with which parameters, and what ends up in the processing buffer. A test has
 * PrepareProcessingBuffer copy or scale a picture into the buffer, runs the look, and then reads
 * the buffer or the recorder. RunRecorder takes the kernel calls, RunDock supplies slider and
 * button values, and RecordingHost notes what the run asks of the window. The engine switches, the
 * allocator and the buffers are global, so the Processing fixture puts them back after a test.
 */
#include "look_recorder.h"

#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"

#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{

using Image = std::vector<std::uint16_t>;

// Neighbouring samples differ in all three directions, so a shifted row, column or channel shows
// up in a comparison. At 16 x 8 the largest value is 27000, which leaves room for the amounts the
// effects add; wide pictures wrap around at 65536.
Image Gradient(int w, int h)
{
    Image image(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint16_t>(4000 + 900 * x + 500 * y + 3000 * c);
    return image;
}

// Returns a copy, because a later run overwrites the buffer and TearDown frees it. The buffer must
// exist: after a failed preparation the pointer is null and the size is -1.
Image MainBuffer()
{
    int w = 0, h = 0;
    GetProcessingBufferSize(&w, &h);
    const std::uint16_t* p = GetProcessingBuffer();
    return Image(p, p + static_cast<std::size_t>(w) * h * 3);
}

// Each slider value becomes a parameter entry of its own and sits at index 0 of it, so the third
// number in the list is found as p[2][0] in a recorded call.
SPostProcessingOperator Operator(const char* kernel, std::initializer_list<float> sliders = {})
{
    SPostProcessingOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.sName = op.Kernel;
    for (float v : sliders)
    {
        SPostProcessingParameter entry;
        entry.pfValues[0] = v;
        op.Parameters.append(entry);
    }
    return op;
}

// The recorder with the extras a whole run needs: the calls from another source, the engine
// switches seen during each call, and stand-in effects that change the pixels.
class RunRecorder : public RecordingRunner
{
public:
    // The call is recorded before the effect runs, so an effect already finds itself in the list.
    // The two switch lists grow by one per call here and not in CalcPixelFrom, so their indices
    // match those of the calls as long as the run has no blending operator.
    int CalcPixel(const char* key, int w, int h, std::uint16_t* buffer, Params* params, int step, float start,
                  float span, bool upload, bool download) override
    {
        RecordingRunner::CalcPixel(key, w, h, buffer, params, step, start, span, upload, download);
        panorama.push_back(MP_UI_GetPanoramaMode());
        forceMode.push_back(MP_UI_GetCalcForceMode());
        if (effect) effect(key, w, h, buffer);
        return 0;
    }
    int CalcPixelFrom(const char* key, int w, int h, const std::uint16_t* source, std::uint16_t* destination,
                      Params* params, int step, float start, float span, bool upload, bool download) override
    {
        // The base class is named explicitly so that the call is recorded without running the
        // effect: a blending call leaves the destination pixels alone.
        RecordingRunner::CalcPixel(key, w, h, destination, params, step, start, span, upload, download);
        // The pixels are copied here because the run may change or free the source picture before
        // the test looks at it.
        sources.emplace_back(source, source + static_cast<std::size_t>(w) * h * 3);
        return 0;
    }

    // Returns copies in the order of the calls, so the result stays valid when the test clears the
    // recorder for its next run.
    std::vector<Call> Of(const std::string& key) const
    {
        std::vector<Call> found;
        for (const Call& call : calls)
            if (call.key == key) found.push_back(call);
        return found;
    }
    bool Ran(const std::string& key) const { return !Of(key).empty(); }
    bool Reported(int step) const
    {
        return std::any_of(progress.begin(), progress.end(), [&](const auto& p) { return p.first == step; });
    }

    std::vector<int> panorama;
    std::vector<int> forceMode;
    std::vector<Image> sources;
    std::function<void(const std::string&, int, int, std::uint16_t*)> effect;
};

// Every stage of the run switched on.
class RunDock : public FakeAssistants
{
public:
    float intensity() const override { return intensityValue; }
    float moodSlider(Mood) const override { return 0.5f; }
    bool selectivePainterBeforeOptimizer() const override { return painterFirst; }
    bool analogGrainEnabled() const override { return analog; }
    // The grain sliders return values that differ from one another, so a value that lands in the
    // wrong parameter block is noticed.
    float analogGrainIso() const override { return 0.3f; }
    float analogGrainSize() const override { return 0.6f; }
    bool analogGrainFormButton(int index) const override { return index == form; }
    bool analogGrainMaskButton(int index) const override { return masks[index]; }
    float analogGrainRandom() const override { return 0.42f; }
    bool fractalGrainEnabled() const override { return fractal; }
    float fractalGrainIso() const override { return 0.7f; }
    float fractalGrainIterations() const override { return 0.2f; }
    float fractalGrainRandom() const override { return 0.13f; }
    int grainColorMode() const override { return colourMode; }

    // Half is the neutral position at which the intensity blend does nothing; tests that want the
    // blend set another value.
    float intensityValue = 0.5f;
    bool painterFirst = false;
    bool analog = false;
    bool fractal = false;
    int form = 0;
    bool masks[4] = {true, false, false, false};
    int colourMode = 0;
};

class RecordingHost : public ILookHost, public ILookPainters
{
public:
    // Registers the object as both window and painter, and the destructor takes it out again. A
    // test therefore declares it before the run and may have only one at a time.
    RecordingHost()
    {
        SetLookHost(this);
        SetLookPainters(this);
    }
    ~RecordingHost() override
    {
        SetLookHost(nullptr);
        SetLookPainters(nullptr);
    }
    void fitPreviewIfPending() override { ++fits; }
    void enableSaveProject() override { ++saves; }
    // The run gets the new count back, and the main window test below relies on it: the timeline
    // selection is cleared in the third run.
    int incrementRunCounter() override { return ++runs; }
    void clearTimelineSelection() override { ++timelineClears; }
    void updateWindowTitle() override { ++titles; }
    bool hasStatistics() const override { return true; }
    void recordStatistic(const char* counter, int value) override { statistics.emplace_back(counter, value); }
    void refreshPreviewAfterAbort() override { ++refreshes; }
    // Reports 3 x 2 pixels, which matches the 18 samples of the array at three channels each. The
    // size differs from the test pictures on purpose of nothing else than being handed through.
    const std::uint16_t* getSeriesResult(int* width, int* height) override
    {
        *width = 3;
        *height = 2;
        return series;
    }
    void sendProgressMessage(int step, const QString& text, int kind, float fraction) override
    {
        messages.push_back({step, text, kind, fraction});
    }
    int calcSPEffects(const SSelectivePainterRun& run, int flags) override
    {
        painterRuns.push_back(run);
        painterFlags.push_back(flags);
        // Stores how many kernel calls came before the painter. This number equals the index of
        // the next call, so a value not above the optimizer's index means that the painter ran
        // first.
        painterAt.push_back(static_cast<int>(recorder ? recorder->calls.size() : 0));
        return 0;
    }
    int applyStencils(int, int, const std::uint16_t*, std::uint16_t*) override { return ++stencils; }

    struct Message
    {
        int step;
        QString text;
        int kind;
        float fraction;
    };
    int fits = 0, saves = 0, runs = 0, timelineClears = 0, titles = 0, refreshes = 0, stencils = 0;
    std::vector<std::pair<std::string, int>> statistics;
    std::vector<Message> messages;
    std::vector<SSelectivePainterRun> painterRuns;
    std::vector<int> painterFlags;
    std::vector<int> painterAt;
    const RunRecorder* recorder = nullptr;
    std::uint16_t series[18] = {};
};

// Keeps the engine switches a test changes, and the work buffers, from leaking into other tests.
class Processing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_panorama = MP_UI_GetPanoramaMode();
        m_selective = MP_UI_GetSelectivePainterActive();
        m_stencil = MP_UI_GetStencilActive();
        m_prePost = MP_UI_GetFilmTypePrePost();
        m_tm3d = MP_UI_GetTM3dStrength();
        m_multiple = MP_UI_GetToneMappingMultipleMode();
        m_preFilter = MP_UI_GetPreFilterFlags();
    }
    void TearDown() override
    {
        // The normal allocator comes back first, so that a test which ended early with the failing
        // one does not pass it on. The abort flag is then cleared, not restored, since no run is
        // active here.
        SetProcessingAllocator(nullptr);
        FreeProcessingBuffers();
        MP_UI_SetPanoramaMode(m_panorama);
        MP_UI_SetSelectivePainterActive(m_selective);
        MP_UI_SetStencilActive(m_stencil);
        MP_UI_SetFilmTypePrePost(m_prePost);
        MP_UI_SetTM3dStrength(m_tm3d);
        MP_UI_SetToneMappingMultipleMode(m_multiple);
        MP_UI_SetPreFilterFlags(m_preFilter);
        MP_UI_SetAbort(0);
    }

    // Source and target have the same size, so this is a plain copy. A failed assertion leaves
    // this helper and not the test that called it. The source stays in the fixture for later
    // comparison.
    void Prepare(int w, int h, bool thumbnail = false)
    {
        source = Gradient(w, h);
        ASSERT_TRUE(PrepareProcessingBuffer(source.data(), w, h, w, h, thumbnail));
    }

    Image source;

private:
    int m_panorama = 0, m_selective = 0, m_stencil = 0, m_prePost = 0, m_tm3d = 0, m_multiple = 0,
        m_preFilter = 0;
};

void* FailingAllocator(std::size_t)
{
    return nullptr;
}

TEST_F(Processing, PrepareCopiesOrScalesIntoTheBufferOfItsKind)
{
    Prepare(8, 6);
    EXPECT_EQ(MainBuffer(), source);
    // Keeps the address to show that a second preparation of the same size writes into the same
    // memory.
    std::uint16_t* first = GetProcessingBuffer();
    ASSERT_TRUE(PrepareProcessingBuffer(source.data(), 8, 6, 8, 6, false));
    EXPECT_EQ(GetProcessingBuffer(), first) << "a buffer of the same size is reused";

    // A request of another aspect is fitted to the source's: 4 × 4 becomes 4 × 3.
    const Image flat(16 * 12 * 3, 30000);
    // The width of 4 is kept and the height follows the source: 4 * 12 / 16 = 3. The thumbnail
    // flag selects the second buffer, so the main one still measures 8 x 6 afterwards.
    ASSERT_TRUE(PrepareProcessingBuffer(flat.data(), 16, 12, 4, 4, true));
    int w = 0, h = 0;
    GetProcessingBufferSize(&w, &h, true);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    const std::uint16_t* small = GetProcessingBuffer(true);
    EXPECT_TRUE(std::all_of(small, small + 4 * 3 * 3, [](std::uint16_t v) { return v == 30000; }));
    GetProcessingBufferSize(&w, &h);
    EXPECT_EQ(w, 8) << "the main buffer keeps its own size";

    FreeProcessingBuffers();
    EXPECT_EQ(GetProcessingBuffer(), nullptr);
    EXPECT_EQ(GetProcessingBuffer(true), nullptr);
    GetProcessingBufferSize(&w, &h, true);
    EXPECT_EQ(w, 4) << "sizes are not reset";
}

TEST_F(Processing, TheBufferItselfCanBeScaledIntoANewSize)
{
    const Image flat(16 * 12 * 3, 30000);
    ASSERT_TRUE(PrepareProcessingBuffer(flat.data(), 16, 12, 16, 12, false));
    // The old buffer is the source of the new one: it must stay until the new one is filled.
    ASSERT_TRUE(PrepareProcessingBuffer(GetProcessingBuffer(), 16, 12, 8, 6, false));
    const Image scaled = MainBuffer();
    ASSERT_EQ(scaled.size(), 8u * 6 * 3);
    EXPECT_TRUE(std::all_of(scaled.begin(), scaled.end(), [](std::uint16_t v) { return v == 30000; }));
}

TEST_F(Processing, AllocationFailureFailsTheRunAndTellsTheUser)
{
    RunRecorder recorder;
    RecordingHost host;
    Prepare(8, 6);
    // Installed after the first preparation, so the run starts out with a valid buffer. The failed
    // request for another size leaves neither the old nor a new one: the pointer is null and the
    // size is -1 in both directions.
    SetProcessingAllocator(FailingAllocator);
    EXPECT_FALSE(PrepareProcessingBuffer(source.data(), 8, 6, 4, 3, false));
    EXPECT_EQ(GetProcessingBuffer(), nullptr);
    int w = 0, h = 0;
    GetProcessingBufferSize(&w, &h);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, 2);
    EXPECT_EQ(host.messages[0].text,
              QString::fromUtf8("Es steht nicht genug Arbeitsspeicher zur Verfügung."));

    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelBasicTools", {0.8f}));
    // Process is called although the preparation failed. It has to notice the missing buffer
    // itself, before it calls a kernel or tells the window anything.
    look.Process(8, 6, false);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(host.fits, 0) << "a run without its buffer does nothing at all";

    SetProcessingAllocator(nullptr);
    EXPECT_TRUE(PrepareProcessingBuffer(source.data(), 8, 6, 4, 3, false)) << "the program goes on";
}

TEST_F(Processing, ThumbnailRunLeavesOutTheMainRunStages)
{
    MP_UI_SetSelectivePainterActive(1);
    MP_UI_SetStencilActive(1);
    MP_UI_SetFilmTypePrePost(0);
    for (const bool thumbnail : {true, false})
    {
        SCOPED_TRACE(thumbnail ? "thumbnail" : "full");
        RunRecorder recorder;
        RecordingHost host;
        RunDock dock;
        dock.intensityValue = 0.0f;
        dock.analog = dock.fractal = true;
        // Switches on every assistant, so that a stage missing from the thumbnail run was left out
        // because of the run's kind and not because its slider was idle.
        for (bool& on : dock.enabled)
            on = true;
        // The stand-in operator brightens every sample, so an intensity blend would show.
        recorder.effect = [](const std::string& key, int w, int h, std::uint16_t* buffer)
        {
            if (key != "MP_calcPixelPencilPaint") return;
            for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
                buffer[i] = static_cast<std::uint16_t>(buffer[i] + 100);
        };
        Prepare(6, 4, thumbnail);
        CPostProcessing look;
        look.m_vOperators.append(Operator("MP_calcPixelPencilPaint", {0.5f}));
        look.Process(6, 4, thumbnail);

        const bool full = !thumbnail;
        EXPECT_EQ(recorder.Ran("MP_calcPixelDeNoiseLumHD"), full) << "optimizer denoise";
        EXPECT_EQ(recorder.Ran("MP_calcPixelautomaticbwpoint"), full) << "optimizer";
        EXPECT_EQ(recorder.Ran("MP_calcPixelAnalogGrain"), full);
        EXPECT_EQ(recorder.Ran("MP_calcPixelFractalGrain"), full);
        EXPECT_EQ(host.painterRuns.size(), full ? 1u : 0u);
        EXPECT_EQ(host.stencils, 1) << "the stencil runs in every run";
        EXPECT_EQ(host.fits, full ? 1 : 0);
        const std::uint16_t* result = GetProcessingBuffer(thumbnail);
        EXPECT_EQ(result[0], full ? source[0] : source[0] + 100)
            << "intensity 0 blends back in a full run only";
        if (thumbnail)
        {
            // A thumbnail run passes -1 as the step to all its kernels, reports none of the steps
            // checked below and sends no message, so it does not disturb the progress display of a
            // full run.
            for (const auto& call : recorder.calls)
                EXPECT_EQ(call.step, -1) << call.key;
            EXPECT_FALSE(recorder.Reported(5));
            EXPECT_FALSE(recorder.Reported(12));
            EXPECT_FALSE(recorder.Reported(13));
            EXPECT_TRUE(host.messages.empty());
        }
        else
        {
            EXPECT_TRUE(recorder.Reported(12));
            EXPECT_TRUE(recorder.Reported(13));
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, QString("MP_calcPixelPencilPaint"));
        }
    }
}

TEST_F(Processing, GrainKernelsAndValuesFollowTheDock)
{
    struct Case
    {
        int colourMode;
        const char* analog;
        const char* fractal;
    };
    for (const Case& c :
         {Case{0, "MP_calcPixelAnalogGrain", "MP_calcPixelFractalGrain"},
          Case{1, "MP_calcPixelAnalogHSVGrain", "MP_calcPixelFractalHSVGrain"},
          Case{2, "MP_calcPixelAnalogHSLGrain", "MP_calcPixelFractalHSLGrain"}, Case{3, "", ""}})
    {
        SCOPED_TRACE(c.colourMode);
        RunRecorder recorder;
        RunDock dock;
        dock.analog = dock.fractal = true;
        dock.colourMode = c.colourMode;
        // Button index 4 stands for form 12, three per index, and the kernel gets 12/17 plus a
        // millionth. The third mask button is pressed in addition to the first, and the curve
        // expected below is the third one's.
        dock.form = 4;
        dock.masks[2] = true;
        Prepare(5, 5);
        CPostProcessing look;
        look.Process(5, 5, false);
        const auto analog = recorder.Of(c.analog);
        const auto fractal = recorder.Of(c.fractal);
        if (c.colourMode == 3)
        {
            for (const auto& call : recorder.calls)
                EXPECT_EQ(call.key.find("Grain"), std::string::npos)
                    << "an unknown colour mode runs no grain";
            continue;
        }
        ASSERT_EQ(analog.size(), 1u);
        ASSERT_EQ(fractal.size(), 1u);
        const Params& a = analog[0].params;
        EXPECT_FLOAT_EQ(a.p[0][0], 12.0f / 17.0f + 0.000001f);
        EXPECT_FLOAT_EQ(a.p[1][0], 0.3f);
        EXPECT_FLOAT_EQ(a.p[2][0], 0.6f);
        EXPECT_FLOAT_EQ(a.p[3][0], 0.42f);
        // The curve's values sit in the odd slots of block 4, so the loop compares slots 1, 3, 5,
        // 7, 9 and 11.
        const float thirdMask[6] = {1, 0.85f, 0.4f, 0.15f, 0.05f, 0};
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(a.p[4][2 * i + 1], thirdMask[i]);
        EXPECT_EQ(a.p[5][2] + a.p[5][3] + a.p[5][4], 3.0f);
        EXPECT_EQ(a.p[6][1], 100.0f);
        const Params& f = fractal[0].params;
        EXPECT_FLOAT_EQ(f.p[0][0], 0.7f);
        EXPECT_FLOAT_EQ(f.p[1][0], 0.13f);
        EXPECT_FLOAT_EQ(f.p[2][0], 0.2f);
        EXPECT_EQ(f.p[4][1], 100.0f);
        // Both grain calls belong to step 5 and are given the same stretch of it, from 0.25 to
        // 0.5. Each uploads its picture and reads it back, so neither depends on what the other
        // left on a device.
        for (const auto& call : {analog[0], fractal[0]})
        {
            EXPECT_EQ(call.step, 5);
            EXPECT_FLOAT_EQ(call.start, 0.25f);
            EXPECT_FLOAT_EQ(call.span, 0.25f);
            EXPECT_TRUE(call.upload && call.download);
        }
    }
}

TEST(AnalogGrainForm, HighestOfTheSecondToSixthButton)
{
    // Overrides the button query alone, so the test reaches the form calculation of the interface
    // itself. The result is three times the highest pressed index: index 2 gives 6, and index 5
    // gives 15 although 2 is still pressed. The first button gives 0, the same as no button.
    struct Buttons : ILookAssistants
    {
        bool analogGrainFormButton(int index) const override { return on[index]; }
        bool on[6] = {};
    };
    Buttons b;
    EXPECT_EQ(b.analogGrainForm(), 0);
    b.on[0] = true;
    EXPECT_EQ(b.analogGrainForm(), 0);
    b.on[2] = true;
    EXPECT_EQ(b.analogGrainForm(), 6);
    b.on[5] = true;
    EXPECT_EQ(b.analogGrainForm(), 15);
}

TEST_F(Processing, SmallImageRunsWithoutPanoramaAndRestoresIt)
{
    // A width of 499 is enough to switch the mode off, even with a height of 800, while 500 x 500
    // keeps it. The expected value is the one seen during the first kernel call; after the run the
    // switch must be 1 again.
    for (const auto& [w, h, during] : {std::tuple{499, 800, 0}, std::tuple{500, 500, 1}})
    {
        // Set again for each size, so the second case does not depend on the first having restored
        // it.
        MP_UI_SetPanoramaMode(1);
        RunRecorder recorder;
        Prepare(w, h, true);
        CPostProcessing look;
        look.m_vOperators.append(Operator("MP_calcPixelColorClouds", {0.5f}));
        look.Process(w, h, true);
        ASSERT_FALSE(recorder.panorama.empty());
        EXPECT_EQ(recorder.panorama[0], during) << w << " x " << h;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    }
}

TEST_F(Processing, OperatorsGetTheDepthMapSizeOfTheSourceSeries)
{
    RunRecorder recorder;
    Prepare(6, 4);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelColorClouds", {0.5f}));
    look.Process(6, 4, false);
    ASSERT_EQ(recorder.Of("MP_calcPixelColorClouds").size(), 1u);
    EXPECT_EQ(recorder.Of("MP_calcPixelColorClouds")[0].params.depthmapwidth, 1) << "no series: 1 x 1";
    EXPECT_EQ(recorder.Of("MP_calcPixelColorClouds")[0].params.depthmapheight, 1);

    // The look is given a pointer to this series, so it has to exist until the last run is over.
    // The two sizes differ, which would reveal a swapped width and height.
    CExposureSeries series;
    series.m_iDepthMapWidth = 7;
    series.m_iDepthMapHeight = 5;
    look.SetSourceExposure(&series);
    recorder.calls.clear();
    look.Process(6, 4, false);
    ASSERT_EQ(recorder.Of("MP_calcPixelColorClouds").size(), 1u);
    EXPECT_EQ(recorder.Of("MP_calcPixelColorClouds")[0].params.depthmapwidth, 7);
    EXPECT_EQ(recorder.Of("MP_calcPixelColorClouds")[0].params.depthmapheight, 5);
}

TEST_F(Processing, OperatorsShareTheStackProgress)
{
    RunRecorder recorder;
    RecordingHost host;
    Prepare(6, 4);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelColorClouds"));
    // An inactive operator is skipped and does not count for the progress either. The divisor then
    // becomes 1 and not 0, and the step is still reported as complete.
    look.m_vOperators.last().bActive = false;
    look.Process(6, 4, false);
    EXPECT_FALSE(recorder.Ran("MP_calcPixelColorClouds"));
    EXPECT_NE(std::find(recorder.progress.begin(), recorder.progress.end(), std::pair{5, 1.0f}),
              recorder.progress.end())
        << "no active operator: M = 1";

    recorder.calls.clear();
    recorder.progress.clear();
    // Two active operators now share the step: the first covers 0 to 0.5 and the second starts at
    // 0.5. The inactive one in front of them takes no share.
    look.m_vOperators.append(Operator("MP_calcPixelBasicTools", {0.8f}));
    look.m_vOperators.append(Operator("MP_calcPixelPencilPaint"));
    look.Process(6, 4, false);
    const auto first = recorder.Of("MP_calcPixelBasicTools");
    const auto second = recorder.Of("MP_calcPixelPencilPaint");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].start, 0.0f);
    EXPECT_FLOAT_EQ(first[0].span, 0.5f);
    EXPECT_FLOAT_EQ(second[0].start, 0.5f);
    // Both operators report their end, 1/2 and 2/2, and the stack then closes the step with
    // another 1.0, which it also does when no operator is active.
    const std::vector<std::pair<int, float>> stack = {{5, 0.5f}, {5, 1.0f}, {5, 1.0f}};
    std::vector<std::pair<int, float>> reported;
    for (const auto& p : recorder.progress)
        if (p.first == 5) reported.push_back(p);
    EXPECT_EQ(reported, stack);
    // The host was not cleared between the runs, so its counters cover both of them: one run count
    // and one statistic for each.
    EXPECT_EQ(host.runs, 2);
    EXPECT_EQ(host.statistics.size(), 2u);
    EXPECT_EQ(host.statistics[0].first, "m_iHighestPPCalcTime");
}

TEST_F(Processing, MainWindowAndPainterAroundFullRuns)
{
    MP_UI_SetSelectivePainterActive(1);
    RunRecorder recorder;
    RecordingHost host;
    host.recorder = &recorder;
    RunDock dock;
    dock.enabled[ILookAssistants::Gamma] = true;
    Prepare(6, 4);
    CPostProcessing look;
    // Finds the optimizer's first call, or -1 when it did not run. In the first check below -1
    // would fail, since the painter's position is at least 0.
    auto optimizerAt = [&]
    {
        for (std::size_t i = 0; i < recorder.calls.size(); ++i)
            if (recorder.calls[i].key == "MP_calcPixelautomaticbwpoint") return static_cast<int>(i);
        return -1;
    };

    dock.painterFirst = true;
    look.Process(6, 4, false);
    ASSERT_EQ(host.painterRuns.size(), 1u);
    // Equality is the normal case here: if the painter runs right before the optimizer, the number
    // of calls so far is the optimizer's own index.
    EXPECT_LE(host.painterAt[0], optimizerAt()) << "the optimizer button puts the painter first";
    const SSelectivePainterRun& run = host.painterRuns[0];
    EXPECT_EQ(run.x, -1);
    EXPECT_EQ(run.y, -1);
    EXPECT_EQ(run.width, 6);
    EXPECT_EQ(run.height, 4);
    EXPECT_EQ(run.unprocessed, host.series);
    // Source and destination are the same buffer, so the painter works in place, while the
    // unprocessed picture is the series result that the host handed out.
    EXPECT_EQ(run.source, GetProcessingBuffer());
    EXPECT_EQ(run.destination, GetProcessingBuffer());
    EXPECT_EQ(host.painterFlags[0], 63);

    recorder.calls.clear();
    dock.painterFirst = false;
    // Set by hand to show that a full run clears it.
    look.m_bRecalcNeeded = true;
    look.Process(6, 4, false);
    ASSERT_EQ(host.painterRuns.size(), 2u);
    EXPECT_GT(host.painterAt[1], optimizerAt());
    EXPECT_FALSE(look.m_bRecalcNeeded);
    EXPECT_EQ(host.timelineClears, 0);

    // The third run clears the timeline selection; an abort during it refreshes the preview.
    recorder.effect = [](const std::string&, int, int, std::uint16_t*) { MP_UI_SetAbort(1); };
    // The effect raises the abort flag during the kernel calls. The run must clear this flag and
    // the running flag itself, or the next run would stop at once. The window is still told about
    // the run: the three counters below reach 3 with the aborted one included.
    look.Process(6, 4, false);
    EXPECT_EQ(host.timelineClears, 1);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
    EXPECT_EQ(host.fits, 3);
    EXPECT_EQ(host.saves, 3);
    EXPECT_EQ(host.titles, 3);
}

TEST_F(Processing, UploadAndReadBackOnlyWhereTheNeighbourRunsOnTheCPU)
{
    // Colour clouds and pencil paint may run on a device; basic tools and the smoothing pre-pass
    // stay on the CPU.
    RunRecorder recorder;
    Prepare(6, 4, true);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelColorClouds"));
    look.m_vOperators.append(Operator("MP_calcPixelPencilPaint"));
    look.m_vOperators.append(Operator("MP_calcPixelBasicTools", {0.8f}));
    // Five entries: the last one plays the geometry and the one before it carries the opacity at
    // index 1. The smoothing pre-pass is expected to pick up both from these places.
    SPostProcessingOperator smoothed = Operator("MP_calcPixelPencilPaint", {0.5f, 0.5f, 0, 0, 0});
    smoothed.iprecalcSmooth = 1;
    smoothed.Parameters[3].pfValues[1] = 55.0f; // layer opacity
    smoothed.Parameters[4].pfValues[0] = 1.0f;  // a geometry set
    look.m_vOperators.append(smoothed);
    look.Process(6, 4, true);

    struct Expected
    {
        const char* key;
        bool upload;
        bool download;
    };
    // A call uploads when it is the first or the call before it ran on the CPU, and reads back
    // when it is the last or the next one runs there. Basic tools, for example, follow a device
    // kernel that has already read back, so they upload nothing, and the pre-pass after them needs
    // the picture in memory.
    const Expected expected[] = {{"MP_calcPixelColorClouds", true, false},
                                 {"MP_calcPixelPencilPaint", false, true},
                                 {"MP_calcPixelBasicTools", false, true},
                                 {"MP_calcPixelLocalContrast", true, false},
                                 {"MP_calcPixelPencilPaint", true, true}};
    // Calls of the weighed kernel are taken out, because the table lists what the stack's
    // operators and their pre-pass do.
    std::vector<RunRecorder::Call> stack;
    for (const auto& call : recorder.calls)
        if (call.key != "MP_calcPixelWeighedBW") stack.push_back(call);
    ASSERT_EQ(stack.size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(stack[i].key, expected[i].key);
        EXPECT_EQ(stack[i].upload, expected[i].upload);
        EXPECT_EQ(stack[i].download, expected[i].download);
    }
    // The pre-pass gets parameters of its own plus the operator's opacity and geometry, so it is
    // limited in the same way as the operator it prepares.
    const Params& pre = stack[3].params;
    EXPECT_FLOAT_EQ(pre.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(pre.p[2][9], 0.8f);
    EXPECT_EQ(pre.p[3][1], 55.0f) << "opacity of the block before the geometry";
    EXPECT_EQ(pre.p[4][0], 1.0f) << "the operator's geometry";
}

TEST_F(Processing, IterativeDenoisePassCount)
{
    struct Case
    {
        float strength;
        float count;
        int passes;
    };
    // 0.002 stays above 0.001 for 20 passes; the count limits below that; a weak start runs once.
    for (const Case& c : {Case{0.002f, 1.0f, 20}, Case{0.002f, 0.05f, 10}, Case{0.0005f, 1.0f, 1}})
    {
        SCOPED_TRACE(c.passes);
        RunRecorder recorder;
        Prepare(6, 4);
        CPostProcessing look;
        // The entries are strength, size, count, an unused zero and the blend mode 5. The blend
        // mode must not reach the passes before the last, or the result would be blended once per
        // pass.
        look.m_vOperators.append(
            Operator("MP_calcPixelDeNoiseLumIterHD", {c.strength, 0.8f, c.count, 0, 5.0f}));
        look.Process(6, 4, false);
        const auto passes = recorder.Of("MP_calcPixelDeNoiseLumIterHD");
        ASSERT_EQ(static_cast<int>(passes.size()), c.passes);
        for (int j = 0; j < c.passes; ++j)
        {
            const bool last = j == c.passes - 1;
            // The passes hand the picture on without a round trip: the first uploads, the last
            // reads back, and a single pass does both.
            EXPECT_EQ(passes[j].upload, j == 0);
            EXPECT_EQ(passes[j].download, last);
            EXPECT_EQ(passes[j].params.p[4][0], last ? 5.0f : 0.0f)
                << "blend mode kept on the last pass only";
            // The size halves from pass to pass: 0.8, 0.4, 0.2 and so on. The starts are spread
            // over one part more than there are passes, so 20 passes start at 1/21 to 20/21 and a
            // single one at 1/2.
            EXPECT_FLOAT_EQ(passes[j].params.p[1][0], 0.8f / std::pow(2.0f, static_cast<float>(j)));
            EXPECT_FLOAT_EQ(passes[j].start, static_cast<float>(j + 1) / static_cast<float>(c.passes + 1));
        }

        recorder.calls.clear();
        Prepare(6, 4, true);
        look.Process(6, 4, true);
        EXPECT_EQ(recorder.Of("MP_calcPixelDeNoiseLumIterHD").size(), 1u) << "one pass in a thumbnail run";
    }
}

TEST_F(Processing, SplitDenoisePasses)
{
    struct Case
    {
        const char* kernel;
        const char* second;
        float q;
    };
    // The last number is the first pass's share of the progress, and the second pass starts where
    // it ends. The two larger kernels finish with a smaller one, while the others run the same
    // kernel twice.
    for (const Case& c : {Case{"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD", 0.75f},
                          Case{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 0.75f},
                          Case{"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD", 0.75f},
                          Case{"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseLumHD", 0.85f}})
    {
        SCOPED_TRACE(c.kernel);
        RunRecorder recorder;
        Prepare(6, 4);
        CPostProcessing look;
        // Strength 0.6, size 1.5 and blend mode 7 in the fourth entry. The second pass gets a
        // third of the strength, about 0.2; its size is 0.75 when the kernel stays the same and 1
        // when it changes.
        look.m_vOperators.append(Operator(c.kernel, {0.6f, 1.5f, 0, 7.0f}));
        look.Process(6, 4, false);
        std::vector<RunRecorder::Call> stack;
        for (const auto& call : recorder.calls)
            if (call.step == 5) stack.push_back(call);
        ASSERT_EQ(stack.size(), 2u);
        EXPECT_EQ(stack[0].key, c.kernel);
        EXPECT_EQ(stack[1].key, c.second);
        EXPECT_EQ(stack[0].params.p[3][0], 0.0f) << "blend mode 7 is not kept in the first pass";
        EXPECT_EQ(stack[1].params.p[3][0], 7.0f);
        EXPECT_FLOAT_EQ(stack[0].span, c.q);
        EXPECT_FLOAT_EQ(stack[1].start, c.q);
        EXPECT_FLOAT_EQ(stack[1].params.p[0][0], 0.6f * 0.33333f);
        const bool hd = std::string(c.kernel) == c.second;
        EXPECT_FLOAT_EQ(stack[1].params.p[1][0], hd ? 0.75f : 1.0f)
            << "size halved, or clamped to 1 and remapped";
        // The condition covers the pairs that keep their kernel: there the second pass works on
        // what the first left behind and uploads nothing. For the other pairs nothing is asserted.
        EXPECT_FALSE(stack[1].upload && hd);
    }
}

TEST_F(Processing, ToneMappingRepeatsAndDepthPasses)
{
    // These three switches turn on the depth passes, the second tone mapping call and the
    // pre-filters. The fixture restores them, and the run itself must hand the pre-filter flags
    // back as 3.
    MP_UI_SetTM3dStrength(1);
    MP_UI_SetToneMappingMultipleMode(1);
    MP_UI_SetPreFilterFlags(3);
    RunRecorder recorder;
    Prepare(6, 4);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelTMfattal", {0.2f, 0.5f, 0, 0.3f, 0.6f}));
    look.Process(6, 4, false);
    std::vector<std::string> keys;
    std::vector<RunRecorder::Call> stack;
    for (const auto& call : recorder.calls)
        if (call.step == 5)
        {
            keys.push_back(call.key);
            stack.push_back(call);
        }
    const std::vector<std::string> expected = {"MP_calcPixelTMfattal", "MP_calcPixelTMfattal",
                                               "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage",
                                               "MP_calcPixelSubSharpen"};
    ASSERT_EQ(keys, expected);
    // The step is divided into 23 parts. The first tone mapping call takes 19 of them, about 0.83,
    // and the last sharpening call starts at 23/23, the very end.
    const float step = 1.0f / 23.0f; // c = 2 × 1 + 21
    const float x = 0.5f;
    // With x = 0.5 this is 0.25 + 0.5 * 0.153, about 0.326. The second call then gets half of that
    // plus 0.25, about 0.413.
    const float first = x * (1.0f - x) + x * std::pow(x, 2.71f);
    EXPECT_FLOAT_EQ(stack[0].params.p[1][0], first);
    EXPECT_FLOAT_EQ(stack[0].span, 19.0f * step);
    EXPECT_FALSE(stack[0].download);
    EXPECT_FLOAT_EQ(stack[1].params.p[1][0], first * 0.5f + 0.25f);
    EXPECT_EQ(stack[1].params.p[3][0], 0.0f);
    EXPECT_TRUE(stack[1].upload) << "pre-filter flags were on";
    EXPECT_FLOAT_EQ(stack[2].params.p[0][0], 0.6f) << "the larger of blocks 3 and 4";
    // Gives 1.7 + 1/18, about 1.756, so the first sharpening call is expected to get about 0.57.
    const float d = (1.7f - (1.0f - 2.0f) / 18.0f) * 1.0f;
    EXPECT_FLOAT_EQ(stack[2].params.p[1][0], 1.0f / d);
    EXPECT_FLOAT_EQ(stack[4].start, 23.0f * step);
    EXPECT_EQ(MP_UI_GetPreFilterFlags(), 3);
}

TEST_F(Processing, OriginalBlendReadsTheImageFromBeforeTheStack)
{
    RunRecorder recorder;
    // The operator before the blend wipes the whole picture to 7. A blend source taken at the
    // wrong moment would therefore hold sevens and not the gradient.
    recorder.effect = [](const std::string& key, int w, int h, std::uint16_t* buffer)
    {
        if (key == "MP_calcPixelPencilPaint")
            std::fill(buffer, buffer + static_cast<std::size_t>(w) * h * 3, 7);
    };
    Prepare(6, 4, true);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelPencilPaint"));
    look.m_vOperators.append(Operator("MP_calcPixelOriginalBlend", {0.5f}));
    look.Process(6, 4, true);
    ASSERT_EQ(recorder.sources.size(), 1u);
    EXPECT_EQ(recorder.sources[0], source);

    // Without room for the copy the blending operator has no source and is left out.
    recorder.calls.clear();
    // The picture is prepared while the normal allocator is still in place, so the failure hits
    // the run's copy and not the buffer. The list of sources is not cleared, which is why its size
    // stays at 1.
    Prepare(6, 4, true);
    SetProcessingAllocator(FailingAllocator);
    look.Process(6, 4, true);
    EXPECT_EQ(recorder.sources.size(), 1u);
    EXPECT_FALSE(recorder.Ran("MP_calcPixelOriginalBlend"));
    EXPECT_TRUE(recorder.Ran("MP_calcPixelPencilPaint")) << "the other operators still run";
}

TEST_F(Processing, MaskRestrictsLaterOperatorsToItsArea)
{
    RunRecorder recorder;
    recorder.effect = [&](const std::string& key, int w, int h, std::uint16_t* buffer)
    {
        if (key == "MP_calcPixelMaskLuminance")
        {
            // The stand-in mask covers the left half.
            std::uint16_t* mask = MP_GetWorkMask();
            ASSERT_NE(mask, nullptr);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    mask[y * w + x] = x < w / 2 ? 65535 : 0;
        }
        else if (key == "MP_calcPixelBasicTools")
        {
            // The effect overwrites the whole picture, also outside the mask. It is the run that
            // must bring the right half back afterwards, so that half is compared exactly.
            for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
                buffer[i] = 60000;
        }
    };
    Prepare(8, 4, true);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelMaskLuminance", {0.5f}));
    look.m_vOperators.append(Operator("MP_calcPixelBasicTools", {0.8f}));
    look.Process(8, 4, true);

    const std::uint16_t* result = GetProcessingBuffer(true);
    for (int x = 0; x < 8; ++x)
    {
        // Samples one row, the third of four. Columns 0 to 3 lie under the mask and may be off by
        // up to 4 from mixing in whole numbers.
        const std::size_t i = static_cast<std::size_t>(2 * 8 + x) * 3;
        if (x < 4)
            EXPECT_NEAR(result[i], 60000, 4) << x;
        else
            EXPECT_EQ(result[i], source[i]) << x;
    }
    // The index of a call can be used for the list of switches because this stack has no blending
    // operator.
    for (std::size_t i = 0; i < recorder.calls.size(); ++i)
        if (recorder.calls[i].key == "MP_calcPixelBasicTools")
        {
            EXPECT_EQ(recorder.forceMode[i], 1) << "operators after a mask run on the CPU";
        }
    EXPECT_EQ(MP_GetWorkImage(), nullptr) << "the work buffers are gone after the stack";
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}

namespace
{
// Counts the run's allocations (its copies and the engine's work buffers) and the blocks of a whole
// picture's size it got; the allocation numbered failAt (from 1) fails, every one with failAt -1.
struct CountingAllocator
{
    // Failed requests count as well, so the numbering does not depend on the outcome. The count
    // starts at 1, so a failAt of 0 lets every request through. Pictures are recognised by their
    // exact byte size, and a request that fails is not added to them.
    static void* Allocate(std::size_t bytes)
    {
        ++count;
        void* block = failAt == -1 || count == failAt ? nullptr : std::malloc(bytes);
        if (block && bytes == imageBytes) ++images;
        return block;
    }
    // Call it after the picture has been prepared, or the processing buffer itself would be
    // counted. A picture takes three channels of two bytes: 8 x 4 pixels make 192 bytes, which is
    // more than a mask of that size with one value per pixel.
    static void Install(int w, int h, int fail = 0)
    {
        count = images = 0;
        failAt = fail;
        imageBytes = static_cast<std::size_t>(w) * h * 6;
        SetProcessingAllocator(Allocate);
    }
    static inline int count = 0;
    static inline int images = 0;
    static inline int failAt = 0;
    static inline std::size_t imageBytes = 0;
};

class SmartContrastDock : public RunDock
{
public:
    // Moves the smart contrast away from the neutral 0.5 and leaves the other smart sliders there,
    // so this is the one that adds masked parts to the run.
    float smartSlider(Smart smart) const override { return smart == SmartContrast ? 0.0f : 0.5f; }
};

// Adds `delta` to every sample (clamped).
void Add(std::uint16_t* buffer, int w, int h, int delta)
{
    // The sum is formed as an int before it is clamped, so it cannot wrap around at 65536.
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
        buffer[i] = static_cast<std::uint16_t>(std::clamp(buffer[i] + delta, 0, 65535));
}
} // namespace

// A mask in the stack restricts the stack's operator to the left half; the smart contrast's two
// masked parts (each with one soft detail, here +1000) cover the whole picture with fresh masks.
// Each takes its own set of work buffers, the image only after its mask generator; a set that
// cannot be had leaves its part out and nothing of it behind.
TEST_F(Processing, EachMaskedPartTakesItsWorkImageAfterItsMask)
{
    constexpr int w = 8, h = 4;
    // Pencil paint adds 500 in the left half and each soft detail adds 1000 everywhere: 2500 and
    // 2000 without a failure. Losing the first part takes 1000 from both halves. If nothing can be
    // allocated there is no mask either, so the 500 reach the whole picture. The picture count
    // drops by one for a lost part, whether its second mask or its image was the request that
    // failed.
    struct Case
    {
        const char* name;
        int failAt;
        int left;  // change in the left half
        int right; // change in the right half
        std::size_t parts;
        int images;
    };
    // Allocations: the stack's mask, second mask and image, then each part's.
    const Case cases[] = {{"no failure", 0, 2500, 2000, 2, 3},
                          {"first part's second mask fails", 5, 1500, 1000, 1, 2},
                          {"first part's image fails", 6, 1500, 1000, 1, 2},
                          {"nothing to be had", -1, 500, 500, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RunRecorder recorder;
        SmartContrastDock dock;
        recorder.effect = [](const std::string& key, int cw, int ch, std::uint16_t* buffer)
        {
            if (key == "MP_calcPixelMaskLuminance")
            {
                // In the last case there is no mask to write to, so a null pointer is expected
                // here and is skipped without failing the test.
                if (std::uint16_t* mask = MP_GetWorkMask())
                    for (int i = 0; i < cw * ch; ++i)
                        mask[i] = i % cw < cw / 2 ? 65535 : 0;
            }
            else if (key == "MP_calcPixelPencilPaint")
                Add(buffer, cw, ch, 500);
            else if (key == "MP_calcPixelSoftDetail")
                Add(buffer, cw, ch, 1000);
        };
        Prepare(w, h);
        CountingAllocator::Install(w, h, c.failAt);
        CPostProcessing look;
        look.m_vOperators.append(Operator("MP_calcPixelMaskLuminance", {0.5f}));
        look.m_vOperators.append(Operator("MP_calcPixelPencilPaint", {0.5f}));
        look.Process(w, h, false);
        SetProcessingAllocator(nullptr);

        EXPECT_EQ(recorder.Of("MP_calcPixelSoftDetail").size(), c.parts);
        EXPECT_EQ(CountingAllocator::images, c.images) << "pictures' worth of work buffers";
        const Image result = MainBuffer();
        for (std::size_t i = 0; i < result.size(); ++i)
        {
            // Three samples make a pixel, so i / 3 is the pixel and its remainder by the width the
            // column. The tolerance of 6 takes in the rounding of several masked mixes in a row.
            const int delta = (i / 3) % w < w / 2 ? c.left : c.right;
            ASSERT_NEAR(result[i], source[i] + delta, 6) << "sample " << i;
        }
        EXPECT_EQ(MP_GetWorkImage(), nullptr) << "no work buffer outlives the run";
    }
}

// The picture from before the stack is copied once when the stages before the stack leave it as it
// was: the blending operator and the intensity slider then share the copy. A caller that keeps its
// source as it is spares the copy as long as the picture still equals the source.
TEST_F(Processing, OneCopyServesTheBlendingOperatorAndTheIntensity)
{
    constexpr int w = 6, h = 4;
    // The blend operator wants the picture from before the run, the intensity the one from before
    // the stack. Without denoising these are equal and one copy serves both; with it two are
    // needed. A kept source stands in for the first picture and so saves one copy: 1 becomes 0 and
    // 2 becomes 1.
    struct Case
    {
        bool denoise;
        bool sourceKept;
        int images;
    };
    const Case cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 0}, {true, true, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(
            std::string(c.denoise ? "the optimizer denoises first" : "nothing runs before the stack") +
            (c.sourceKept ? ", source kept" : ""));
        RunRecorder recorder;
        RunDock dock;
        dock.intensityValue = 0.0f;
        dock.enabled[ILookAssistants::DeNoise] = c.denoise;
        Image beforeStack;
        recorder.effect = [&](const std::string& key, int cw, int ch, std::uint16_t* buffer)
        {
            // Adding 50 makes the two pictures differ, so a run that handed the wrong one to the
            // blend or the intensity would be caught.
            if (key == "MP_calcPixelDeNoiseLumHD") Add(buffer, cw, ch, 50);
            if (key != "MP_calcPixelPencilPaint") return;
            // Taken before the 100 are added, so it holds the picture exactly as the stack
            // received it.
            beforeStack.assign(buffer, buffer + static_cast<std::size_t>(cw) * ch * 3);
            Add(buffer, cw, ch, 100);
        };
        source = Gradient(w, h);
        ASSERT_TRUE(PrepareProcessingBuffer(source.data(), w, h, w, h, false, c.sourceKept));
        // Counting starts after the preparation, so the buffer's own allocation does not appear in
        // the number.
        CountingAllocator::Install(w, h);
        CPostProcessing look;
        look.m_vOperators.append(Operator("MP_calcPixelPencilPaint"));
        look.m_vOperators.append(Operator("MP_calcPixelOriginalBlend", {0.5f}));
        look.Process(w, h, false);
        SetProcessingAllocator(nullptr);

        EXPECT_EQ(CountingAllocator::images, c.images);
        ASSERT_EQ(recorder.sources.size(), 1u);
        EXPECT_EQ(recorder.sources[0], source) << "the blending operator reads the picture before the run";
        EXPECT_EQ(beforeStack == source, !c.denoise);
        EXPECT_EQ(MainBuffer(), beforeStack) << "intensity 0 returns the picture from before the stack";
    }
}

// The caller vouches for its source for one run only, and only for a copy it was not scaled into:
// a later run, or a run on a scaled buffer, takes its own copy.
TEST_F(Processing, AKeptSourceServesOneUnscaledRun)
{
    RunRecorder recorder;
    RunDock dock;
    dock.intensityValue = 0.0f;
    recorder.effect = [](const std::string& key, int cw, int ch, std::uint16_t* buffer)
    {
        if (key == "MP_calcPixelPencilPaint") Add(buffer, cw, ch, 100);
    };
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelPencilPaint"));
    source = Gradient(8, 6);
    const auto run = [&](int w, int h)
    {
        // The picture's byte size is set for each run, because the scaled run works on 4 x 3
        // pixels, or 72 bytes, and not on 288.
        CountingAllocator::Install(w, h);
        look.Process(w, h, false);
        SetProcessingAllocator(nullptr);
        return CountingAllocator::images;
    };
    ASSERT_TRUE(PrepareProcessingBuffer(source.data(), 8, 6, 8, 6, false, true));
    EXPECT_EQ(run(8, 6), 0);
    EXPECT_EQ(MainBuffer(), source) << "intensity 0 returns the source";
    // The buffer still equals the source at this point, since intensity 0 brought it back. The
    // copy is taken all the same: what counts is that the promise was used up by the run before.
    EXPECT_EQ(run(8, 6), 1) << "the source served one run";
    // The source has 8 x 6 pixels and the buffer 4 x 3, so the source cannot be mixed with it
    // sample by sample and a copy is needed despite the flag.
    ASSERT_TRUE(PrepareProcessingBuffer(source.data(), 8, 6, 4, 3, false, true));
    EXPECT_EQ(run(4, 3), 1) << "a scaled buffer";
}

// End to end with the engine's gradation head: the intensity slider mixes the stack's change into
// the picture the mood step then works on.
TEST_F(Processing, IntensityBlendsTheStacksChange)
{
    // No recorder is declared here, so the kernels really compute. The results are compared with
    // other real runs and not with fixed numbers.
    RunDock dock;
    SPostProcessingOperator op = Operator("MP_calcPixelGradationLagrange");
    op.Parameters.resize(2);
    // Six points as pairs of input and output. The inner ones lie above the diagonal, 0.2 going to
    // 0.35 for example, so the curve brightens and the stack has a change to mix.
    const float curve[12] = {0, 0, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.78f, 0.8f, 0.9f, 1, 1};
    std::copy(curve, curve + 12, op.Parameters[0].pfValues);
    op.Parameters[1].pfValues[1] = 100.0f;
    CPostProcessing look;
    look.m_vOperators.append(op);
    CPostProcessing empty;

    // Prepares the buffer anew for each call, so the results are independent of the order of the
    // calls. The stages after the stack run in both looks and cancel out when two results are
    // compared.
    auto run = [&](CPostProcessing& l, const Image& input, float intensity)
    {
        dock.intensityValue = intensity;
        EXPECT_TRUE(PrepareProcessingBuffer(input.data(), 16, 8, 16, 8, false));
        l.Process(16, 8, false);
        return MainBuffer();
    };
    source = Gradient(16, 8);
    // The stack's own result, before the stages after it.
    Image curved = source;
    Params params{};
    PP_FillParamsHeader(&params, 16, 8, 16, 8);
    // Uses the look's own conversion of the operator into parameter blocks, so the direct call
    // below gets the same curve as the stack does.
    CPostProcessing::FillParameterBlocks(op, &params);
    LookRunner().CalcPixel(op.Kernel.toLatin1().constData(), 16, 8, curved.data(), &params, -1, 0, 0, true,
                           true);
    ASSERT_NE(curved, source) << "the curve changes the picture";
    Image doubledChange(source.size());
    // Intensity 1 moves twice as far from the original as the stack did: 10000 turned into 14000
    // becomes 2 * 14000 - 10000 = 18000. The result is clamped to 16 bits before the later stages
    // see it.
    for (std::size_t i = 0; i < source.size(); ++i)
        doubledChange[i] = static_cast<std::uint16_t>(std::clamp(2 * curved[i] - source[i], 0, 65535));

    const Image stack = run(look, source, 0.5f);
    // An empty look over the already curved picture must match the curve run as an operator, which
    // shows that neutral intensity adds nothing of its own.
    EXPECT_EQ(stack, run(empty, curved, 0.5f));
    EXPECT_EQ(run(look, source, 0.5004f), stack) << "within 0.001 of 0.5 nothing is blended";
    EXPECT_EQ(run(look, source, 0.0f), run(empty, source, 0.5f))
        << "intensity 0 returns the picture from before the stack";
    EXPECT_EQ(run(look, source, 1.0f), run(empty, doubledChange, 0.5f)) << "intensity 1 doubles the change";

    // Without room for the blend base the blend is left out.
    dock.intensityValue = 0.0f;
    // Prepared before the allocator is replaced, so the run has its buffer and lacks only the copy
    // for the blend. The result is then the full effect, the same as at neutral intensity, and not
    // the original.
    ASSERT_TRUE(PrepareProcessingBuffer(source.data(), 16, 8, 16, 8, false));
    SetProcessingAllocator(FailingAllocator);
    look.Process(16, 8, false);
    EXPECT_EQ(MainBuffer(), stack);
}

} // namespace

namespace
{
// What the work buffers held while each operator of a run ran.
struct SeenBuffers
{
    std::string key;
    bool image;
    bool mask2;
};
} // namespace

// Mask generators read no work image: the first one of the stack runs before the image is taken,
// so the image does not add to what the generator needs; the operators after it still change only
// the masked part.
TEST_F(Processing, TheWorkImageIsTakenAfterTheFirstMaskGenerator)
{
    RunRecorder recorder;
    // Filled from inside the effect, because the work buffers exist only while the stack runs and
    // could not be inspected afterwards.
    std::vector<SeenBuffers> seen;
    recorder.effect = [&](const std::string& key, int w, int h, std::uint16_t* buffer)
    {
        if (key == "MP_calcPixelMaskLuminance" || key == "MP_calcPixelBasicTools")
            seen.push_back({key, MP_GetWorkImage() != nullptr, MP_GetWorkMask2() != nullptr});
        if (key == "MP_calcPixelMaskLuminance")
        {
            std::uint16_t* mask = MP_GetWorkMask();
            ASSERT_NE(mask, nullptr);
            for (int i = 0; i < w * h; ++i)
                mask[i] = i % w < w / 2 ? 65535 : 0;
        }
        else if (key == "MP_calcPixelBasicTools")
            std::fill(buffer, buffer + static_cast<std::size_t>(w) * h * 3, 60000);
    };
    Prepare(8, 4, true);
    CPostProcessing look;
    look.m_vOperators.append(Operator("MP_calcPixelMaskLuminance", {0.5f}));
    // A second generator directly after the first tells the two rules apart: the image arrives
    // after the first one, while the second mask stays until the last one is done.
    look.m_vOperators.append(Operator("MP_calcPixelMaskLuminance", {0.5f}));
    look.m_vOperators.append(Operator("MP_calcPixelBasicTools", {0.8f}));
    look.Process(8, 4, true);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].image) << "the first generator runs before the image is taken";
    EXPECT_TRUE(seen[0].mask2);
    EXPECT_TRUE(seen[1].image) << "a later generator finds the image of the run";
    EXPECT_TRUE(seen[1].mask2);
    EXPECT_TRUE(seen[2].image);
    EXPECT_FALSE(seen[2].mask2) << "the second mask is gone after the last generator";
    const std::uint16_t* result = GetProcessingBuffer(true);
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        // The left half carries the value written by basic tools, with a small tolerance for the
        // mixing. The right half must be exact, although the image it is restored from was taken
        // later than the mask.
        if ((i / 3) % 8 < 4)
            ASSERT_NEAR(result[i], 60000, 4) << i;
        else
            ASSERT_EQ(result[i], source[i]) << i;
    }
}

// Inside a masked part the work image holds the picture each operator starts from, and the run
// vouches for it while an operator whose head reads it runs (the head may then use the picture's
// memory); never before a mask, for a mask generator, around a pre-pass, for other heads or after
// the operator.
TEST_F(Processing, MaskedOperatorsFindThePictureMirroredInTheWorkImage)
{
    RunRecorder recorder;
    struct Seen
    {
        std::string key;
        bool mirrored;
        bool same; // the mirror holds the picture as the operator gets it
    };
    std::vector<Seen> seen;
    // Each kernel other than the mask generator adds a larger amount than the one before: 300,
    // 400, 500 and so on. A mirror left over from an earlier operator would therefore differ from
    // the picture.
    int painted = 0;
    recorder.effect = [&](const std::string& key, int w, int h, std::uint16_t* buffer)
    {
        const std::size_t n = static_cast<std::size_t>(w) * h * 3;
        const std::uint16_t* mirror = MP_PictureMirror(buffer, w, h);
        // The comparison is made before the effect changes the buffer, so it tells whether the
        // mirror matches the picture as this operator receives it.
        seen.push_back({key, mirror != nullptr, mirror && std::equal(buffer, buffer + n, mirror)});
        if (key == "MP_calcPixelMaskLuminance")
        {
            std::uint16_t* mask = MP_GetWorkMask();
            ASSERT_NE(mask, nullptr);
            for (int i = 0; i < w * h; ++i)
                mask[i] = i % w < w / 2 ? 65535 : 0;
        }
        else
            Add(buffer, w, h, 300 + 100 * painted++);
    };
    Prepare(8, 4, true);
    CPostProcessing look;
    // This operator stands before the mask, where no mirror may be offered; the ones after it
    // cover a reading head, a pre-pass with its operator, a head of another kind and a reading
    // head again.
    look.m_vOperators.append(Operator("MP_calcPixelBasicTools", {0.8f}));
    look.m_vOperators.append(Operator("MP_calcPixelMaskLuminance", {0.5f}));
    look.m_vOperators.append(Operator("MP_calcPixelSoftDetail", {0.5f}));
    SPostProcessingOperator smoothed = Operator("MP_calcPixelSoftContrast", {0.5f});
    smoothed.iprecalcSmooth = 1;
    look.m_vOperators.append(smoothed);
    look.m_vOperators.append(Operator("MP_calcPixelPencilPaint", {0.5f}));
    look.m_vOperators.append(Operator("MP_calcPixelLuminanceContrast", {0.5f}));
    look.Process(8, 4, true);

    const std::vector<std::pair<std::string, bool>> expected = {
        {"MP_calcPixelBasicTools", false},      {"MP_calcPixelMaskLuminance", false},
        {"MP_calcPixelSoftDetail", true},       {"MP_calcPixelLocalContrast", false},
        {"MP_calcPixelSoftContrast", false},    {"MP_calcPixelPencilPaint", false},
        {"MP_calcPixelLuminanceContrast", true}};
    // The stages after the stack come after these and are never told of a mirror.
    ASSERT_GE(seen.size(), expected.size());
    // Goes beyond the seven expected calls on purpose: a later one with a mirror would mean that
    // the run had not withdrawn it at the end of the stack.
    for (std::size_t i = 0; i < seen.size(); ++i)
    {
        const bool mirrored = i < expected.size() && expected[i].second;
        if (i < expected.size())
        {
            EXPECT_EQ(seen[i].key, expected[i].first);
        }
        EXPECT_EQ(seen[i].mirrored, mirrored) << seen[i].key;
        if (seen[i].mirrored)
        {
            EXPECT_TRUE(seen[i].same) << seen[i].key;
        }
    }
    EXPECT_EQ(MP_PictureMirror(GetProcessingBuffer(true), 8, 4), nullptr) << "withdrawn after the run";
}
