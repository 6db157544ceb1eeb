// The speed benchmark on a stepped clock with a recording effect runner: the phase table, what the
// page shows when, the score and its stars, the speedometer, the engine settings around a frame and
// a second run; then one frame of each effect on the real engine.
#include "tools/batch/benchmarkwindow.h"

#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "mainwindow/in_language.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One recorded call of the effect runner. The settings are read back from the engine during the
// call, so they show what the effect itself would work with and not what holds after the frame.
struct EffectRun
{
    std::string key;
    // Milliseconds since Open, taken before the call's own duration is added. In a frame with two
    // effects the second therefore carries a time effectMs later than the first.
    double t;
    std::shared_ptr<Params> params;
    float quality, sampleRate, kernelExponent;
    int preFilter, verbose;
};

// Runs the window without waiting and without real effects. The clock lambda returns now, FrameAt
// sets it, and the runner pushes it forward by effectMs, so the time the window measures for an
// effect is exactly that value. Both lambdas capture this, so the window must not outlive the
// fixture.
class BenchmarkWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRBenchmarkWindow>(nullptr, QStringLiteral("Test system"), QString());
        window->SetClock([this] { return now; });
        window->SetRunner(
            [this](const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                   int sourceBpp, int destinationBpp, Params* params)
            {
                EXPECT_EQ(width, 768);
                EXPECT_EQ(height, 768);
                EXPECT_EQ(source, destination);
                EXPECT_EQ(sourceBpp, 6);
                EXPECT_EQ(destinationBpp, 6);
                auto copy = std::make_shared<Params>();
                std::memcpy(copy.get(), params, sizeof(Params));
                runs.push_back({name, now - start, copy, MP_UI_GetQuality(), MP_UI_GetSampleRate(),
                                MP_UI_GetKernelExponent(), MP_UI_GetPreFilterFlags(), MP_UI_GetVerbose()});
                now += effectMs;
                return 0;
            });
    }

    // start has to be taken before show, because the window counts its own time from there and the
    // times handed to FrameAt must agree with it. The list is emptied so that a test sees just the
    // runs of its own frames.
    void Open()
    {
        start = now;
        window->show();
        runs.clear();
    }
    // Sets the clock to an absolute time after opening, so a test may jump over phases or even go
    // back, as from 5000 to 100. calcView is called directly, without waiting for the frame timer.
    void FrameAt(double t)
    {
        now = start + t;
        window->calcView();
    }
    QString Page() const { return window->ResultHtml(); }

    double now = 5000.0;
    double start = 0.0;
    double effectMs = 40.0;
    std::vector<EffectRun> runs;
    std::unique_ptr<HDRBenchmarkWindow> window;
};

// In phase order: entry k belongs to phase k + 1. The final phase has no entry, since it runs two
// effects.
const char* const kKeys[] = {"MP_calcPixelPlastics", "MP_calcPixelRotate", "MP_calcPixelLocalContrast",
                             "MP_calcPixelHueShift", "MP_calcPixelPencilPaint"};
const char* const kNames[] = {"Strukturbeleuchtung", "Geometrie", "Details extrahieren", "Farbtöne",
                              "Skizze"};
} // namespace

TEST_F(BenchmarkWindow, PhasesRunTheirEffectsWithTheirValuesAndScrollTargets)
{
    EXPECT_EQ(window->View()->size(), QSize(768, 768));
    EXPECT_EQ(window->ResultPage()->size(), QSize(450, 768));
    EXPECT_EQ(window->ExitButton()->size(), QSize(76, 34));
    EXPECT_EQ(window->TextSizeBox()->count(), 4);
    EXPECT_EQ(window->TextSizeBox()->currentIndex(), 1);

    Open();
    ASSERT_TRUE(window->FrameTimer());
    EXPECT_EQ(window->FrameTimer()->interval(), 1);
    EXPECT_TRUE(runs.empty()) << "the first frame at t = 0 lies in no phase";

    // Each phase aims the view at its panel.
    const double times[] = {100, 5100, 10100, 15100, 20100, 26000};
    // The panels are 768 pixels wide and lie side by side, so phase k aims at (k - 1) × 768, which
    // is 1536 for phase 3. The sixth time has no entry, because the final phase derives its target
    // from the clock.
    const float targets[] = {0, 768, 1536, 2304, 3072};
    for (int k = 0; k < 6; ++k)
    {
        FrameAt(times[k]);
        if (k < 5)
        {
            EXPECT_FLOAT_EQ(window->ScrollTarget(), targets[k]) << k;
        }
    }
    // Six frames give seven runs, because the frame at 26000 calls the rotation and then the warp.
    // That is why runs[6] is the warp below.
    ASSERT_EQ(runs.size(), 7u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(runs[k].key, kKeys[k]) << k;
    EXPECT_EQ(runs[5].key, "MP_calcPixelRotate");
    EXPECT_EQ(runs[6].key, "MP_calcPixelWarp");
    for (const EffectRun& r : runs)
    {
        EXPECT_FLOAT_EQ(r.params->lummin, 0.1f);
        EXPECT_FLOAT_EQ(r.params->lummax, 0.9f);
        EXPECT_FLOAT_EQ(r.params->previewscalingfactor, 1.0f);
        EXPECT_FLOAT_EQ(r.params->kernel_exponent, 3.5f);
        EXPECT_EQ(r.params->loopstep, MP_UI_GetLoopstep());
    }

    const auto& p1 = runs[0].params->p;
    EXPECT_FLOAT_EQ(p1[0][0], 0.6f);
    EXPECT_FLOAT_EQ(p1[1][0], float(0.15 * std::sin(0.0017 * 100) + 0.85));
    EXPECT_FLOAT_EQ(p1[2][1], float(0.5 * std::cos(0.0009 * 100) + 0.5));
    EXPECT_FLOAT_EQ(p1[3][1], 100.0f);
    const auto& p2 = runs[1].params->p;
    // The argument is the time since opening, 5100, and not the 100 ms since the phase began: 0.1
    // × sin(5.61) + 0.2 is about 0.138, while counting from the phase start would give about
    // 0.211.
    EXPECT_FLOAT_EQ(p2[2][0], float(0.1 * std::sin(0.0011 * 5100) + 0.2));
    EXPECT_FLOAT_EQ(p2[3][1], 0.5f);
    EXPECT_FLOAT_EQ(p2[4][1], 100.0f);
    const auto& p3 = runs[2].params->p;
    // Six pairs: the even entries climb from 0 to 1 in steps of 0.2 and the odd ones are 1. The
    // local contrast takes them in p[2], the warp in p[3].
    const float ramp[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_FLOAT_EQ(p3[2][i], ramp[i]) << i;
        EXPECT_FLOAT_EQ(runs[6].params->p[3][i], ramp[i]) << "warp " << i;
    }
    const auto& p4 = runs[3].params->p;
    for (int k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(p4[k][0], float(0.35 * std::sin((0.0011 + 0.0001 * k) * 15100) + 0.5)) << k;
    EXPECT_FLOAT_EQ(p4[6][1], 100.0f);
    const auto& p5 = runs[4].params->p;
    EXPECT_FLOAT_EQ(p5[2][10], 1.0f);
    EXPECT_FLOAT_EQ(p5[2][11], float(0.5 * std::sin(0.0021 * 20100) + 0.5));
    EXPECT_FLOAT_EQ(runs[6].params->p[2][1], float(0.35 * std::cos(0.00063 * 26000) + 0.5));

    // The final phase moves the view by itself.
    const float final = float((0.5 * std::cos(0.000057 * 1000) + 0.5) * 3071);
    // Here time does count from the start of the phase: 26000 - 25000 = 1000 gives about 3068.5.
    // The factor 3071 is 3840 - 768 - 1, so the 768 pixels on view stay inside the 3840 wide
    // picture. Position equals target because this phase is not eased.
    EXPECT_FLOAT_EQ(window->ScrollPosition(), final);
    EXPECT_FLOAT_EQ(window->ScrollTarget(), final);
}

TEST_F(BenchmarkWindow, ScrollEasesTowardsThePhasePanelAndStopsThere)
{
    effectMs = 100.0; // step = distance × 0.5
    Open();
    FrameAt(5100);
    EXPECT_FLOAT_EQ(window->ScrollTarget(), 768.0f);
    EXPECT_FLOAT_EQ(window->ScrollPosition(), 384.0f);
    effectMs = 1000.0; // a step far past the target stops on it
    FrameAt(5200);
    // The frame before left 384 pixels to go. The step for 1000 ms is larger than that, so it has
    // to be cut to the remaining distance or the view would swing past its panel.
    EXPECT_FLOAT_EQ(window->ScrollPosition(), 768.0f);
    effectMs = 0.001; // a tiny step still moves a whole pixel
    FrameAt(10100);
    // The target is now 1536 and the eased step a tiny fraction of a pixel. Without the minimum of
    // one pixel, very fast frames would hardly move the view.
    EXPECT_FLOAT_EQ(window->ScrollPosition(), 769.0f);
}

TEST_F(BenchmarkWindow, BoundsRunNothingAndEmptyPhasesGetNoLine)
{
    // Both ends of a phase are exclusive: 4999.9 lies in the first, 5000.1 in the second and 5000
    // itself in none, which is reported as 0.
    struct
    {
        double t;
        int phase;
    } bounds[] = {{0, 0},     {0.5, 1},   {4999.9, 1},  {5000, 0},  {5000.1, 2},
                  {10000, 0}, {20000, 0}, {24999.9, 5}, {25000, 0}, {25000.1, 6}};
    for (const auto& b : bounds)
        EXPECT_EQ(HDRBenchmarkWindow::PhaseAt(b.t), b.phase) << b.t;

    Open();
    FrameAt(5000);
    EXPECT_TRUE(runs.empty());
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(window->FrameCount(k), 0.0f) << k;

    // Frames in phases 1 and 3 only: two lines, the running one marked, and a score of just those.
    FrameAt(100);
    FrameAt(200);
    FrameAt(10100);
    EXPECT_EQ(window->FrameCount(1), 2.0f);
    EXPECT_EQ(window->FrameCount(3), 1.0f);
    QString page = Page();
    EXPECT_TRUE(page.contains(kNames[0]));
    EXPECT_TRUE(page.contains(kNames[2]));
    // Indices into kNames, hence phases 2, 4 and 5, which had no frame.
    for (int k : {1, 3, 4})
        EXPECT_FALSE(page.contains(QString("<b>") + kNames[k] + "</b>")) << k;
    EXPECT_EQ(page.count("<font color=\"#e05a5a\">"), 1);
    EXPECT_LT(page.indexOf(kNames[2]), page.indexOf("#e05a5a"));
    EXPECT_TRUE(page.contains(InterfaceLocale().toString(HDRBenchmarkWindow::Speed(1, 40), 'f', 2) +
                              " Megapixel/Sekunde"));
    EXPECT_FALSE(page.contains("Marks"));

    FrameAt(25000.5);
    page = Page();
    EXPECT_TRUE(page.contains("Marks"));
    // Phase 1 has two frames in 80 ms, phase 3 one in 40, so both run at about 37.75. The marks
    // are the sum of the phase speeds times 9.80665, here about 740. The final phase adds nothing,
    // although its frame has just run.
    const double marks = (HDRBenchmarkWindow::Speed(2, 80) + HDRBenchmarkWindow::Speed(1, 40)) * 9.80665;
    EXPECT_DOUBLE_EQ(window->Marks(), marks);
    EXPECT_TRUE(page.contains(InterfaceLocale().toString(marks, 'f', 0) + " ")) << page.toStdString();
}

// The result appears by itself when a frame falls shortly after 25000, as 25000.5 does in the test
// above. Here the first frame after the end comes at 25300, too late for that, so the page stays
// without a score until something else rebuilds it.
TEST_F(BenchmarkWindow, WithoutAFrameRightAfterTheEndOnlyATextSizeChangeShowsTheResult)
{
    Open();
    FrameAt(100);
    FrameAt(24999);
    EXPECT_FALSE(Page().contains("Marks"));
    FrameAt(25300);
    EXPECT_FALSE(Page().contains("Marks"));
    EXPECT_TRUE(Page().contains("<font size=\"4\">")) << "index 1: sizes z + 3";

    window->TextSizeBox()->setCurrentIndex(3);
    const QString page = Page();
    EXPECT_TRUE(page.contains("Marks"));
    EXPECT_TRUE(page.contains("<font size=\"8\">")) << "index 3: the heading at z + 5";
    EXPECT_FALSE(page.contains("<font size=\"4\">"));
}

// The slot writes one geometry set into the block it names, reachable through the meta-object as
// a caller outside the window would reach it; an index outside the record changes nothing.
TEST_F(BenchmarkWindow, SetGeometryToParamsWritesOneGeometrySet)
{
    Params params{};
    const float set[8] = {1.0f, 0.25f, 0.5f, 0.75f, 2.0f, 0.9f, 0.3f, 0.6f};
    // The slot is looked up by name and argument types at run time, and the call returns false if
    // none fits, so a renamed slot fails here and not in the compiler. The direct connection runs
    // it at once, so params can be read right afterwards.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        window.get(), "SetGeometryToParams", Qt::DirectConnection, Q_ARG(Params*, &params), Q_ARG(qint32, 10),
        Q_ARG(float, set[0]), Q_ARG(float, set[1]), Q_ARG(float, set[2]), Q_ARG(float, set[3]),
        Q_ARG(float, set[4]), Q_ARG(float, set[5]), Q_ARG(float, set[6]), Q_ARG(float, set[7])));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(params.p[10][i], set[i]) << i;
    for (int i = 8; i < MP_MAX_PARAMETERSETS; ++i)
        EXPECT_EQ(params.p[10][i], 0.0f) << i;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(params.p[k][0], 0.0f) << k;

    Params untouched{};
    // The nearest indices outside the valid range of 0 to MP_MAX_PARAMETER - 1. These calls and
    // the one with a null record must return without writing anything.
    for (qint32 index : {-1, MP_MAX_PARAMETER})
        window->SetGeometryToParams(&untouched, index, 1, 2, 3, 4, 5, 6, 7, 8);
    window->SetGeometryToParams(nullptr, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    const Params zero{};
    EXPECT_EQ(std::memcmp(&untouched, &zero, sizeof(Params)), 0);
}

TEST(BenchmarkRating, MarksGiveStarsAndRatingText)
{
    const TestSupport::InLanguage english("en");
    struct
    {
        double marks;
        const char* text;
        int full, partial, empty;
    } cases[] = {
        {0, " (1/5)", 1, 0, 4},        {999, " (1/5)", 1, 0, 4},   {1000, " (1.25/5)", 1, 1, 3},
        {1699, " (1.5/5)", 1, 1, 3},   {2200, " (2/5)", 2, 0, 3},  {9799, " (3.75/5)", 3, 1, 1},
        {15999, " (4.75/5)", 4, 1, 0}, {16000, " (5/5)", 5, 0, 0}, {99999, " (5/5)", 5, 0, 0},
    };
    // The rating moves in quarter steps and starts at one star, even for 0 marks. A threshold
    // belongs to the higher step: 999 still gives 1, 1000 gives 1.25, and from 16000 on it stays
    // at 5.
    for (const auto& c : cases)
    {
        const QString row = HDRBenchmarkWindow::StarRow(c.marks);
        EXPECT_TRUE(row.endsWith(c.text)) << c.marks << " " << row.toStdString();
        EXPECT_EQ(row.count("<img "), 5) << c.marks;
        EXPECT_EQ(row.count("Star100.png"), c.full) << c.marks;
        EXPECT_EQ(row.count("Star000.png"), c.empty) << c.marks;
        EXPECT_EQ(row.count("Star025.png") + row.count("Star050.png") + row.count("Star075.png"), c.partial)
            << c.marks;
    }
    EXPECT_TRUE(HDRBenchmarkWindow::StarRow(1000).contains("<img src=\":images/Star025.png\">"));
    EXPECT_TRUE(HDRBenchmarkWindow::StarRow(1300).contains("Star050.png"));
    EXPECT_TRUE(HDRBenchmarkWindow::StarRow(1700).contains("Star075.png"));
    // No frames in no time count as speed 0, where a plain floating-point division would give NaN.
    EXPECT_EQ(HDRBenchmarkWindow::Speed(0, 0), 0.0);
}

// The numbers of the result as the interface language writes them: decimal comma, grouping.
TEST_F(BenchmarkWindow, ResultNumbersAreWrittenInTheInterfaceLanguage)
{
    // One frame of 40 ms in each of five phases gives 37.75 per phase and 5 × 37.75 × 9.80665,
    // about 1851, in total, which earns 1.75 stars. The rows share these numbers and differ in how
    // they are written.
    const struct
    {
        const char* language;
        const char* speed;
        const char* score;
        const char* rating;
    } cases[] = {
        {"de", "<br/>37,75 Megapixel/Sekunde<br/>", "<br/>1.851 VELORIN", " (1,75/5)<br/>"},
        {"en", "<br/>37.75 megapixels/second<br/>", "<br/>1,851 VELORIN", " (1.75/5)<br/>"},
        {"fr", "<br/>37,75 mégapixels/seconde<br/>", "<br/>1\u202f851 VELORIN", " (1,75/5)<br/>"},
    };
    for (const auto& c : cases)
    {
        const TestSupport::InLanguage language(c.language);
        ASSERT_TRUE(language.loaded()) << c.language;
        Open();
        for (int k = 0; k < 5; ++k)
            FrameAt(100 + 5000 * k);
        FrameAt(25000.5);
        const QString page = Page();
        for (const char* text : {c.speed, c.score, c.rating})
            EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << c.language << ": " << text << "\n"
                                                                << page.toStdString();
        // Without closing, the next Open would call show on a window that is already visible,
        // which does nothing, and the frame counts of this language would carry over into the
        // next.
        window->close();
    }
}

TEST(BenchmarkSpeedometer, NeedleAnglesColoursAndEasing)
{
    struct
    {
        float ms;
        float angle;
    } targets[] = {{1000, -96.9f}, {250, -66.4f}, {100, -40.1f}, {10, 33.8f}, {1, 110.2f}};
    for (const auto& c : targets)
        EXPECT_NEAR(benchmarkQLabel::TargetAngleFor(c.ms), c.angle, 0.05f) << c.ms;
    EXPECT_TRUE(std::isfinite(benchmarkQLabel::TargetAngleFor(0.0f)));

    EXPECT_EQ(benchmarkQLabel::NeedleColour(-120), QColor(255, 0, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(-200), QColor(255, 0, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(0), QColor(255, 255, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(-60), QColor(255, 127, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(120), QColor(0, 255, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColour(300), QColor(0, 255, 0));

    benchmarkQLabel label(nullptr);
    EXPECT_EQ(label.Dial().size(), QSize(63, 63));
    label.setFixedSize(768, 768);
    label.SetFrameTime(10.0f);
    // grab paints the label, and a paint moves the needle by 7.5 percent of the way still left.
    // From -120 towards 33.8 the first step is 153.8 × 0.075, about 11.5 degrees.
    label.grab();
    const float target = benchmarkQLabel::TargetAngleFor(10.0f);
    EXPECT_FLOAT_EQ(label.TargetAngle(), target);
    EXPECT_NEAR(label.NeedleAngle(), -120.0f + (target + 120.0f) * 0.075f, 1e-4f);
    const float first = label.NeedleAngle();
    label.grab();
    EXPECT_NEAR(label.NeedleAngle(), first + (target - first) * 0.075f, 1e-4f);

    // A green needle for fast frames, drawn about the dial's centre.
    for (int i = 0; i < 80; ++i)
        label.grab();
    const QImage picture = label.grab().toImage();
    const double angle = label.NeedleAngle() * M_PI / 180;
    // A point on the needle, 8 pixels from its centre at (35, 35). Zero degrees points up and
    // positive angles turn clockwise, hence plus sine for x and minus cosine for y. At about 33.6
    // degrees this is pixel (39, 28).
    const QColor tip = picture.pixelColor(35 + int(std::lround(8 * std::sin(angle))),
                                          35 - int(std::lround(8 * std::cos(angle))));
    EXPECT_GT(tip.green(), 200);
    EXPECT_LT(tip.blue(), 60);
}

TEST_F(BenchmarkWindow, EngineSettingsAreSetForTheFrameAndGivenBack)
{
    Open();
    for (int verbose : {1, 0})
    {
        MP_UI_SetQuality(0.8f);
        MP_UI_SetSampleRate(0.7f);
        MP_UI_SetKernelExponent(2.0f);
        MP_UI_SetPreFilterFlags(3);
        MP_UI_SetVerbose(verbose);
        runs.clear();
        FrameAt(26000);
        ASSERT_EQ(runs.size(), 2u);
        for (const EffectRun& r : runs)
        {
            EXPECT_FLOAT_EQ(r.quality, 0.25f);
            EXPECT_FLOAT_EQ(r.sampleRate, 0.45f);
            EXPECT_FLOAT_EQ(r.kernelExponent, 3.5f);
            EXPECT_EQ(r.preFilter, 0);
            EXPECT_EQ(r.verbose, 0);
        }
        EXPECT_FLOAT_EQ(MP_UI_GetQuality(), 0.8f);
        EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.7f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f);
        EXPECT_EQ(MP_UI_GetPreFilterFlags(), 3);
        EXPECT_EQ(MP_UI_GetVerbose(), verbose);
    }
}

TEST_F(BenchmarkWindow, PageNamesTheSystemAndTheDate)
{
    Open();
    QString page = Page();
    EXPECT_TRUE(page.contains(QString("Test system - %1 logical cores").arg(MP_UI_GetThreadCount())));
    EXPECT_TRUE(page.contains(QLocale().toString(QDate::currentDate(), "dd.MMMM yyyy") + " - "));

    // The device text only in the GPU mode.
    HDRBenchmarkWindow gpu(nullptr, "Test system", "OpenCL C 1.2 pocl");
    gpu.showResult();
    EXPECT_TRUE(gpu.ResultHtml().contains("logical cores"));
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1 << 30);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    gpu.showResult();
    EXPECT_TRUE(gpu.ResultHtml().contains("Test system - OpenCL C 1.2 pocl<br/>"));
    EXPECT_FALSE(gpu.ResultHtml().contains("logical cores"));
}

TEST_F(BenchmarkWindow, ClosingStopsAndReopeningStartsFromZeroWithTheSamePicture)
{
    Open();
    ASSERT_EQ(window->SourcePicture().size(), QSize(3840, 768));
    const qint64 picture = window->SourcePicture().cacheKey();
    FrameAt(100);
    FrameAt(5100);
    // The needle moves when the label is painted, so without this grab it would still rest at -120
    // and the reset checked below would prove nothing.
    window->View()->grab();
    EXPECT_GT(window->View()->NeedleAngle(), -120.0f);
    EXPECT_EQ(window->FrameCount(1), 1.0f);

    window->ExitButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->FrameTimer());
    EXPECT_EQ(window->View()->NeedleAngle(), -120.0f);
    EXPECT_EQ(window->View()->TargetAngle(), -120.0f);

    // Moves the clock on while the window is closed. A start time kept from the first run would
    // show as an elapsed time of 100000 ms or more.
    now += 100000.0;
    Open();
    EXPECT_EQ(window->FrameCount(1), 0.0f);
    EXPECT_EQ(window->FrameCount(2), 0.0f);
    EXPECT_EQ(window->ScrollPosition(), 0.0f);
    EXPECT_LT(window->ElapsedMs(), 1.0);
    EXPECT_EQ(window->SourcePicture().cacheKey(), picture);
    EXPECT_TRUE(window->FrameTimer());
    window->close();
    EXPECT_FALSE(window->FrameTimer());
}

// The real engine: every effect of the benchmark changes the picture, and the result does not depend
// on the number of threads.
class BenchmarkEngine : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_InitEngine("", QThread::idealThreadCount()); }

    // The working image after one frame at t, on a clock that stands still.
    static std::vector<std::uint16_t> FrameAt(double t, std::vector<std::uint16_t>* before = nullptr)
    {
        double now = 0.0;
        HDRBenchmarkWindow window(nullptr, "Test system", QString());
        // No runner is set, so the window calls the engine's own effects. now is captured by
        // reference, which lets the assignment below move the clock from 0 at opening to t.
        window.SetClock([&] { return now; });
        window.show();
        now = t;
        // Read before calcView, because that call can move the view and the comparison would then
        // start at the wrong column.
        const int s = int(window.ScrollPosition());
        if (before)
        {
            const QImage& source = window.SourcePicture();
            before->clear();
            for (int y = 0; y < 768; ++y)
                for (int x = 0; x < 768; ++x)
                {
                    const QRgb c = source.pixel(x + s, y);
                    before->insert(before->end(),
                                   {std::uint16_t(qRed(c) * 256), std::uint16_t(qGreen(c) * 256),
                                    std::uint16_t(qBlue(c) * 256)});
                }
        }
        window.calcView();
        const std::uint16_t* work = window.WorkingImage();
        // Copied out, because the window and its buffer are gone on return.
        return std::vector<std::uint16_t>(work, work + 768 * 768 * 3);
    }
};

TEST_F(BenchmarkEngine, EveryEffectChangesTheViewAndThreadsDoNotMatter)
{
    for (double t : {100.0, 5100.0, 10100.0, 15100.0, 20100.0, 26000.0})
    {
        std::vector<std::uint16_t> before;
        const std::vector<std::uint16_t> after = FrameAt(t, &before);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i)
            changed += after[i] != before[i];
        EXPECT_GT(changed, after.size() / 20) << "t = " << t;
    }

    const int threads = MP_UI_GetThreadCount();
    for (double t : {100.0, 5100.0, 10100.0, 15100.0, 20100.0, 26000.0})
    {
        MP_SetThreadCount(1);
        const std::vector<std::uint16_t> one = FrameAt(t);
        MP_SetThreadCount(QThread::idealThreadCount());
        const std::vector<std::uint16_t> all = FrameAt(t);
        // Compared value for value, without tolerance. That is possible because the clock stands
        // still, so both frames get their parameters for the same t.
        EXPECT_TRUE(one == all) << "t = " << t;
    }
    MP_SetThreadCount(threads);
}
