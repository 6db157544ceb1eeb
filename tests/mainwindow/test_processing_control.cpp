/*
 * Drives real main windows through their stages and checks which calculations run and what the
 * preview, tiles and docks show afterwards. In the tests built on LookWindowTest a recorder takes
 * the engine's place: an edit or a tile click goes through the window to the look's operator,
 * whose run lands in a list that the test counts. The remaining tests build their own window, and
 * one of them runs a factory preset on a photo from loading to histogram. Program settings, batch
 * mode, the look runner and the processing allocator are shared by the whole process, so changed
 * values are put back.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/seriesmainwindow.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrexposurelabel.h"
#include "gui/hdrslider.h"
#include "gui/presetspreviewlock.h"
#include "looks/lookhost.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "services/programsettings.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Ties looks and recorder together: MakeLook gives its operator this kernel, and RecordingRunner
// ignores runs with another key.
constexpr const char* kLookKernel = "MP_calcPixelExposureValue";

// Stands in for the engine: records the size of every run of the look's operator and what the
// window's presets lock and preview timer were while it ran.
class RecordingRunner : public ILookRunner
{
public:
    // One recorded run. Lock count and timer state are sampled at the moment of the call, because
    // both have changed again by the time the test looks.
    struct Run
    {
        int width;
        int height;
        unsigned int lockCount;
        bool timerActive;
    };
    // Registers itself for the process and withdraws in the destructor, so it has to outlive the
    // windows that calculate through it.
    RecordingRunner() { SetLookRunner(this); }
    ~RecordingRunner() override { SetLookRunner(nullptr); }

    // Records first, then calls the test's hook, then changes the pixels. The hook therefore sees
    // the window as it is before this run has produced a result.
    int CalcPixel(const char* key, int width, int height, std::uint16_t* pixels, Params*, int, float, float,
                  bool, bool) override
    {
        if (std::string(key) != kLookKernel) return 0;
        // The timer pointer is null until the fixture has built its window; runs before that count
        // as timer inactive.
        runs.push_back({width, height, PresetsPreviewLock::count(), timer && timer->isActive()});
        if (during) during(width, height);
        // A look whose result differs from the image it was made from.
        if (darken && pixels)
            for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height) * 3; ++i)
                pixels[i] /= 2;
        return 0;
    }
    int CalcPixelFrom(const char* key, int width, int height, const std::uint16_t* source,
                      std::uint16_t* target, Params* params, int step, float start, float span, bool upload,
                      bool download) override
    {
        // The target has to hold the source image before CalcPixel works on it in place. When both
        // are the same buffer there is nothing to copy, and memcpy must not be given overlapping
        // memory.
        if (source && target && source != target)
            std::memcpy(target, source, std::size_t(width) * std::size_t(height) * 3 * sizeof(std::uint16_t));
        // Going through CalcPixel records the run once, whichever of the two entry points was
        // used.
        return CalcPixel(key, width, height, target, params, step, start, span, upload, download);
    }
    // Tile pictures are drawn at the size of the tile's 234 × 170 label.
    int tileRuns() const
    {
        // Both sides have to fit: 226 × 170 counts as a tile, 320 × 240 as a main run. A test that
        // counts runs thus needs a main image larger than the label in at least one direction.
        int n = 0;
        for (const Run& r : runs)
            n += r.width <= 234 && r.height <= 170;
        return n;
    }
    int mainRuns() const { return static_cast<int>(runs.size()) - tileRuns(); }

    // In order of the calls; the fixture empties it once the window is set up.
    std::vector<Run> runs;
    // Not owned: the preview timer of the presets dock, gone once the window is destroyed.
    QTimer* timer = nullptr;
    // Called inside each recorded run with its size. What it captures must still exist whenever a
    // run can happen.
    std::function<void(int, int)> during;
    // Halves every channel value when set, for example 60000 to 30000; otherwise the result equals
    // its input.
    bool darken = false;
};

std::unique_ptr<CPostProcessing> MakeLook(const QString& name);

// A user preset tile whose look runs the recorded operator.
HDRPresetGroupBox* AddTile(HDRPresetsDockWidget* dock, const QString& name, bool editable)
{
    // The look is saved first because the tile is created from the file's path. The local look
    // dies on return, while the tile keeps a look of its own with the operators assigned below.
    const QString path = dock->createNewPresetFilePath();
    std::unique_ptr<CPostProcessing> look = MakeLook(name);
    look->SetCategory(QStringLiteral("user"));
    look->SetFilePath(path);
    EXPECT_TRUE(look->SavePreset(false));
    HDRPresetGroupBox* tile = dock->createPresetGroupBox(path, editable);
    // The effect list of the window may not know the recorded operator: the look is set in place.
    tile->postProcessing()->m_vOperators = look->m_vOperators;
    return tile;
}

void Select(HDRPresetsDockWidget* dock, HDRPresetGroupBox* tile)
{
    // Changes the selection alone; making the tile's look current takes a separate
    // updatePostProcessing call.
    dock->resetLabelHighlights();
    tile->setSelected(true);
}

std::unique_ptr<CPostProcessing> MakeLook(const QString& name)
{
    // The look needs at least one operator with one parameter, because Edit changes the first
    // value of exactly that parameter without checking that it exists.
    auto look = std::make_unique<CPostProcessing>();
    look->SetDisplayName(name);
    SPostProcessingOperator op;
    op.Kernel = QString::fromLatin1(kLookKernel);
    op.sName = op.Kernel;
    SPostProcessingParameter entry;
    entry.pfValues[0] = 0.7f;
    op.Parameters.append(entry);
    look->m_vOperators.append(op);
    return look;
}

// A one-image series of the given size with distinct pixels, its working image built.
CExposureSeries* LoadSeries(HDRMainWindow& window, int width, int height)
{
    // Has to come first: a window may have no series before this call.
    window.prepareExposureSeries();
    CExposureSeries* series = window.exposureSeries();
    auto* exposure = new CExposure;
    exposure->m_iWidth = width;
    exposure->m_iHeight = height;
    float pw = 0.0f;
    float ph = 0.0f;
    // Yields the preview size as floating-point numbers, which are cut to whole pixels below.
    MP_UI_FitToMegapixels(float(width), float(height), MP_UI_GetPreviewSize(), &pw, &ph, nullptr);
    exposure->m_iPreviewWidth = int(pw);
    exposure->m_iPreviewHeight = int(ph);
    // Takes no arguments, so the four sizes must be set on the exposure beforehand, and the pixels
    // can be written only afterwards.
    EXPECT_TRUE(exposure->AllocateBuffers());
    // The remainder keeps values within 16 bits while neighbours differ: index 1621 gives 59977
    // and index 1622 starts again at 14. The preview uses another factor, so its pattern is not
    // the full image's.
    for (int i = 0; i < width * height * 3; ++i)
        exposure->m_pImage[i] = static_cast<std::uint16_t>((i * 37) % 60000);
    for (int i = 0; i < exposure->m_iPreviewWidth * exposure->m_iPreviewHeight * 3; ++i)
        exposure->m_pPreviewImage[i] = static_cast<std::uint16_t>((i * 41) % 60000);
    series->SetSize(width, height, exposure->m_iPreviewWidth, exposure->m_iPreviewHeight);
    // The exposure is handed over as a plain pointer and not deleted here; from now on it is
    // reached through the series.
    series->AppendExposure(exposure);
    series->SetMaster(exposure);
    EXPECT_TRUE(series->CalcHDR(true, true));
    return series;
}

// Pointers to members, so that one table serves any window object. These are the actions expected
// to be enabled with an image and disabled without one.
QAction* HDRMainWindow::*const kImageActions[] = {&HDRMainWindow::rawModuleAct,
                                                  &HDRMainWindow::saveResultImageAct,
                                                  &HDRMainWindow::printResultImageAct,
                                                  &HDRMainWindow::clipboardResultImageAct,
                                                  &HDRMainWindow::sendResultImageToDorvanesAct,
                                                  &HDRMainWindow::sendResultImageToAct,
                                                  &HDRMainWindow::postProcessingAct,
                                                  &HDRMainWindow::showExifAct,
                                                  &HDRMainWindow::showHistogramAct,
                                                  &HDRMainWindow::showHistogramMenuAct,
                                                  &HDRMainWindow::showFullscreenAct};

// A window with a 320 × 240 photo, two preset tiles and the first tile's look current.
class LookWindowTest : public ::testing::Test
{
protected:
    // The settings are made before the window is built, and the photo is loaded before a look
    // becomes current. Clearing the recorded runs at the end lets each test count from zero.
    void SetUp() override
    {
        ProgramSettings::instance()->m_bRealTimeMode = true;
        ProgramSettings::instance()->m_bPreviewMode = true;
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        // Larger than a tile's label in both directions, as the recorder's split into tile and
        // main runs requires.
        series = LoadSeries(*window, 320, 240);
        presets = window->presetsDock();
        tileA = AddTile(presets, "A", true);
        tileB = AddTile(presets, "B", false);
        lookA = tileA->postProcessing();
        lookB = tileB->postProcessing();
        Select(presets, tileA);
        runner.timer = presets->previewTimer();
        // Makes look A current, which the tests take as their starting point.
        window->updatePostProcessing(lookA, tileA);
        ASSERT_EQ(window->currentPostProcessing(), lookA);
        runner.runs.clear();
    }
    // The window goes first, while the recorder is still registered. Settings and allocator are
    // put back here rather than in the tests, so that a test stopped by a failed assertion leaves
    // nothing behind.
    void TearDown() override
    {
        window.reset();
        ProgramSettings::instance()->m_bRealTimeMode = true;
        ProgramSettings::instance()->m_bPreviewMode = true;
        SetProcessingAllocator(nullptr);
    }
    // What the look's editors do before they ask for a recalculation.
    void Edit(CPostProcessing* look)
    {
        // Marks the look and changes its value, from 0.7 to 0.71 the first time, but starts no
        // calculation.
        look->m_bRecalcNeeded = true;
        look->m_vOperators[0].Parameters[0].pfValues[0] += 0.01f;
    }

    // Declared first and so destroyed last: the window, built later, lives entirely within this
    // home folder, and the recorder outlives the window too.
    TestSupport::FreshHome home;
    RecordingRunner runner;
    std::unique_ptr<HDRMainWindow> window;
    // This pointer and those below are borrowed from the window and dangle once it is reset.
    CExposureSeries* series = nullptr;
    HDRPresetsDockWidget* presets = nullptr;
    HDRPresetGroupBox* tileA = nullptr;
    HDRPresetGroupBox* tileB = nullptr;
    CPostProcessing* lookA = nullptr;
    CPostProcessing* lookB = nullptr;
};
} // namespace

// Two edits have to give two tile runs and two main runs, one pair per edit and no more.
TEST_F(LookWindowTest, RealTimeEditRunsTheTileAndTheMainResultEachTime)
{
    for (int edit = 1; edit <= 2; ++edit)
    {
        Edit(lookA);
        // A second flag beside the one Edit sets; the recalculation has to clear both.
        lookA->m_bAssistantChanged = true;
        window->updateCurrentPostProcessing();
        EXPECT_EQ(runner.tileRuns(), edit);
        EXPECT_EQ(runner.mainRuns(), edit);
        EXPECT_FALSE(lookA->m_bRecalcNeeded);
        EXPECT_FALSE(lookA->m_bAssistantChanged);
    }
    // The last recorded run has the main image's size, so the tile is calculated before the main
    // result.
    EXPECT_EQ(runner.runs.back().width, series->CurrentWidth());
    EXPECT_EQ(runner.runs.back().height, series->CurrentHeight());
    // The edit's recalculation raises the post-processing dock.
    EXPECT_FALSE(window->postProcessingDock()->isHidden());
    EXPECT_TRUE(window->postProcessingDock()->windowTitle().startsWith(">> "));
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    // An unedited look is not recalculated.
    window->updateCurrentPostProcessing();
    // Still the four runs of the two edits.
    EXPECT_EQ(runner.runs.size(), 4u);
}

TEST_F(LookWindowTest, WithoutRealTimeAnEditOnlyMarksTheResultUntilRefresh)
{
    window->realTimeModeToggled(false);
    // Disabled by hand, so that finding it enabled below can be put down to the edit.
    window->saveProjectAct->setEnabled(false);
    Edit(lookA);
    window->updateCurrentPostProcessing();
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_TRUE(tileA->resetButton()->isEnabled());
    EXPECT_TRUE(lookA->m_bRecalcNeeded);

    // A refresh calculates once although real-time mode is off. It must neither switch the mode on
    // nor leave the force flag set, or later edits would calculate at once.
    window->refreshClicked();
    EXPECT_EQ(runner.tileRuns(), 1);
    EXPECT_EQ(runner.mainRuns(), 1);
    EXPECT_FALSE(ProgramSettings::instance()->m_bRealTimeMode);
    EXPECT_FALSE(lookA->m_bForceRecalc);
}

TEST_F(LookWindowTest, AClickOnTheCurrentTileRunsNothingUnlessRealTimeIsOff)
{
    // Emptied so that the check below shows the click handing the look to the dock again, even
    // though nothing is calculated.
    window->postProcessingDock()->setPostProcessing(nullptr);
    window->updatePostProcessing(lookA, tileA);
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_EQ(window->postProcessingDock()->postProcessing(), lookA);
    EXPECT_TRUE(tileA->m_bCurrentLook);

    // With real-time mode off the result on show may be out of date, so the same click now
    // calculates tile and main image without an edit.
    ProgramSettings::instance()->m_bRealTimeMode = false;
    window->updatePostProcessing(lookA, tileA);
    EXPECT_EQ(runner.tileRuns(), 1);
    EXPECT_EQ(runner.mainRuns(), 1);
    EXPECT_FALSE(lookA->m_bForceRecalc);
}

TEST_F(LookWindowTest, AnotherTilesPictureChangesOnlyThatTile)
{
    // The cache key identifies a pixmap's contents; an equal key later means that the preview was
    // not given a new picture.
    const qint64 shown = window->imagePreview()->label()->pixmap().cacheKey();
    ASSERT_TRUE(tileB->pictureLabel()->pixmap().isNull());
    // The last argument asks for the tile's picture alone. The same call without it, further down,
    // also changes the current look.
    window->updatePostProcessing(lookB, tileB, true);
    EXPECT_EQ(runner.tileRuns(), 1);
    EXPECT_EQ(runner.mainRuns(), 0);
    EXPECT_FALSE(tileB->pictureLabel()->pixmap().isNull());
    EXPECT_EQ(window->currentPostProcessing(), lookA);
    EXPECT_TRUE(tileA->m_bCurrentLook);
    EXPECT_FALSE(tileB->m_bCurrentLook);
    EXPECT_EQ(window->imagePreview()->label()->pixmap().cacheKey(), shown);

    // Choosing the tile makes its look current and recalculates the main result.
    window->updatePostProcessing(lookB, tileB);
    EXPECT_EQ(runner.mainRuns(), 1);
    EXPECT_EQ(window->currentPostProcessing(), lookB);
    EXPECT_FALSE(tileA->m_bCurrentLook);
    EXPECT_TRUE(tileB->m_bCurrentLook);
}

TEST_F(LookWindowTest, TheTileTimerStopsDuringCalculationsAndRestartsAtTheOutermostRelease)
{
    // Started with an interval unlike the 20 ms checked below, so that a restart by the lock can
    // be told from a timer that simply kept running.
    presets->previewTimer()->start(1000);
    ProgramSettings::instance()->m_bRealTimeMode = false;
    // A tile click holds the lock around the tile update, which takes it again.
    window->updatePostProcessing(lookB, tileB);
    ASSERT_FALSE(runner.runs.empty());
    // The list must not be empty, as asserted above, or this loop would check nothing.
    for (const RecordingRunner::Run& run : runner.runs)
    {
        EXPECT_EQ(run.lockCount, 2u);
        EXPECT_FALSE(run.timerActive);
    }
    EXPECT_EQ(PresetsPreviewLock::count(), 0u);
    EXPECT_TRUE(presets->previewTimer()->isActive());
    EXPECT_EQ(presets->previewTimer()->interval(), 20);

    {
        // With this lock held, a release inside the update brings the count down to 1 at the
        // lowest, so the timer stays stopped until the scope ends.
        PresetsPreviewLock outer;
        Edit(lookB);
        ProgramSettings::instance()->m_bRealTimeMode = true;
        window->updateCurrentPostProcessing();
        EXPECT_FALSE(presets->previewTimer()->isActive());
    }
    EXPECT_TRUE(presets->previewTimer()->isActive());
}

TEST_F(LookWindowTest, AMissingWorkBufferKeepsThePictureAndRetriesLater)
{
    const qint64 shown = window->imagePreview()->label()->pixmap().cacheKey();
    // Every request through this allocator fails, as if memory had run out.
    SetProcessingAllocator([](std::size_t) -> void* { return nullptr; });
    // The main buffer of another size has to be allocated again, which fails.
    PrepareProcessingBuffer(series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight, 7, 7,
                            false);
    Edit(lookA);
    window->updateCurrentPostProcessing();
    EXPECT_EQ(runner.mainRuns(), 0);
    // The flag has to survive the failure: the second update below comes without a new edit and
    // would otherwise skip the calculation.
    EXPECT_TRUE(lookA->m_bRecalcNeeded);
    EXPECT_EQ(window->imagePreview()->label()->pixmap().cacheKey(), shown);
    // The lock is given back on the failing path too; a leftover count would keep the tile timer
    // stopped.
    EXPECT_EQ(PresetsPreviewLock::count(), 0u);

    // Null brings back the ordinary allocator.
    SetProcessingAllocator(nullptr);
    window->updateCurrentPostProcessing();
    EXPECT_EQ(runner.mainRuns(), 1);
    EXPECT_FALSE(lookA->m_bRecalcNeeded);
}

// A new image opened in the look stage: while its first look runs, the view shows neither the
// image without its look nor does a tile show the picture of the image before; the tiles say that
// their pictures are being made, and the ticks replace that by the new pictures.
TEST_F(LookWindowTest, WhileTheFirstLookRunsTheViewAndTheTilesShowNothingStale)
{
    // Without a changed result, the finished picture would equal the bare image and the
    // comparisons could not tell them apart.
    runner.darken = true;
    // Plays the picture of the image before; its contents do not matter, just that it is not null.
    tileB->pictureLabel()->setPixmap(QPixmap(234, 170));
    // Images are compared in one common format, since a difference in format alone would make them
    // unequal.
    const QImage bare = series->GetPixmap(-1, -1).toImage().convertToFormat(QImage::Format_RGB32);
    bool bareShown = false, oldPictureShown = false, busyShown = false;
    runner.during = [&](int width, int height)
    {
        // Tile runs have other sizes and are passed over; the view is examined during main runs.
        if (width != series->CurrentWidth() || height != series->CurrentHeight()) return;
        const QImage shown =
            window->imagePreview()->label()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        // The flags gather over all runs, so a stale picture during a single one is enough to fail
        // the test.
        bareShown = bareShown || shown == bare;
        oldPictureShown = oldPictureShown || !tileB->pictureLabel()->pixmap().isNull();
        busyShown = busyShown || !tileB->pictureLabel()->text().isEmpty();
    };
    window->resize(1200, 800);
    window->show();
    // The result of the image before.
    QPixmap before(series->CurrentWidth(), series->CurrentHeight());
    before.fill(Qt::darkGreen);
    window->imagePreview()->showPixmap(before);
    window->initUIAfterLoad(false, false);
    // Proves that the hook was reached; without a main run the two flags expected to be false
    // would say nothing.
    ASSERT_GE(runner.mainRuns(), 1);
    EXPECT_FALSE(bareShown);
    EXPECT_FALSE(oldPictureShown);
    EXPECT_TRUE(busyShown);
    // The look's result is shown, and the current tile's picture is there at once.
    const QImage after =
        window->imagePreview()->label()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(after.isNull());
    EXPECT_NE(after, bare);
    EXPECT_EQ(window->currentPostProcessing(), lookA);
    EXPECT_FALSE(tileA->pictureLabel()->pixmap().isNull());
    // The hook refers to local variables of this test and must not be called after they are gone.
    runner.during = nullptr;
    // Waits up to 100 times 20 ms, two seconds in all, and stops as soon as the picture is there.
    // qWait handles events, which the tile timer needs in order to fire.
    for (int i = 0; i < 100 && tileB->pictureLabel()->pixmap().isNull(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(tileB->pictureLabel()->pixmap().isNull());
    EXPECT_TRUE(tileB->pictureLabel()->text().isEmpty());
}

TEST_F(LookWindowTest, ImagesForOtherWindowsFollowTheStage)
{
    int w = -1;
    int h = -1;
    ASSERT_NE(window->getResultImage(w, h), nullptr);
    EXPECT_EQ(w, series->CurrentWidth());
    // With a look current, the displayed image is the processing buffer, while the series result
    // remains the image the look started from.
    EXPECT_EQ(window->getDisplayedImage(w, h), GetProcessingBuffer(false));
    EXPECT_EQ(window->getSeriesResult(w, h), series->CurrentImage());
    EXPECT_EQ(window->getMasterImage(w, h), series->GetMaster()->CurrentImage());
    EXPECT_FALSE(window->getAfterPixmap().isNull());

    // The look run reaches the series result through the window.
    int lw = 0;
    int lh = 0;
    EXPECT_EQ(LookHost().getSeriesResult(&lw, &lh), series->CurrentImage());
    EXPECT_EQ(lw, series->CurrentWidth());
    // And the compare dock its before and after pictures.
    EXPECT_EQ(CompareDockHost().getSeriesResult(&lw, &lh), series->CurrentImage());
    EXPECT_EQ(CompareDockHost().getResultImage(&lw, &lh), GetProcessingBuffer(false));

    // Leaves the look stage: no look is current, so there is no result image and its width is
    // reported as 0. The displayed image falls back to that of the series.
    window->editExposureLatitude();
    EXPECT_EQ(window->currentPostProcessing(), nullptr);
    EXPECT_FALSE(window->exposureDock()->isHidden());
    EXPECT_EQ(window->getResultImage(w, h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(window->getDisplayedImage(w, h), series->CurrentImage());
}

TEST(ProgressDelay, DependsOnTheImageOfTheCurrentMode)
{
    TestSupport::FreshHome home;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    // Without a series there is no image to judge by.
    EXPECT_EQ(window.getProgressDelay(), 0u);
    window.prepareExposureSeries();
    // The limit includes one million pixels: 1000 × 1000 still gives 500, 1001 × 1000 gives 0. In
    // preview mode the 1000 × 1000 preview counts, so the 6000 × 4000 image gets the delay as
    // well.
    const struct
    {
        int width, height;
        bool preview;
        unsigned int delay;
    } cases[] = {
        {1000, 1000, false, 500},
        {1001, 1000, false, 0},
        {6000, 4000, false, 0},
        {6000, 4000, true, 500},
    };
    for (const auto& c : cases)
    {
        ProgramSettings::instance()->m_bPreviewMode = c.preview;
        // Setting the size is enough; no exposure is loaded for this.
        window.exposureSeries()->SetSize(c.width, c.height, 1000, 1000);
        EXPECT_EQ(window.getProgressDelay(), c.delay)
            << c.width << " x " << c.height << " preview " << c.preview;
    }
    ProgramSettings::instance()->m_bPreviewMode = true;
}

TEST(StageDocks, EachStageShowsItsDocksAndAMissingDockStopsTheSwitch)
{
    TestSupport::FreshHome home;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    const struct
    {
        HDRMainWindow::EDockWidgets stage;
        // Expected state of the stage: exposure and operator docks shown, presets and
        // post-processing docks shown, and which of the latter two has the marked title.
        bool hdr, look, presetsHighlighted, postHighlighted;
    } cases[] = {
        {HDRMainWindow::eEXPOSURE, true, false, false, false},
        {HDRMainWindow::eOPERATOR, true, false, false, false},
        {HDRMainWindow::ePRESETS, false, true, true, false},
        {HDRMainWindow::ePOSTPROCESSING, false, true, false, true},
        {HDRMainWindow::eNONE, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        // All stages run in the same window, so each case also checks that the docks of the stage
        // before are hidden again.
        window.updateDockWidgets(c.stage);
        // isHidden tells whether a dock was hidden itself. isVisible would be false throughout,
        // because this window is not shown.
        EXPECT_EQ(!window.exposureDock()->isHidden(), c.hdr) << c.stage;
        EXPECT_EQ(!window.operatorDock()->isHidden(), c.hdr) << c.stage;
        EXPECT_EQ(!window.presetsDock()->isHidden(), c.look) << c.stage;
        EXPECT_EQ(!window.postProcessingDock()->isHidden(), c.look) << c.stage;
        EXPECT_EQ(window.postProcessingAct->isChecked(), c.look) << c.stage;
        EXPECT_EQ(window.presetsDock()->windowTitle().startsWith(">> "), c.presetsHighlighted) << c.stage;
        EXPECT_EQ(window.postProcessingDock()->windowTitle().startsWith(">> "), c.postHighlighted) << c.stage;
    }

    // The window has to notice the deletion and return null. Since the last stage hid all docks,
    // an exposure dock that stays hidden below shows that the switch ended early.
    delete window.presetsDock();
    ASSERT_EQ(window.presetsDock(), nullptr);
    window.updateDockWidgets(HDRMainWindow::eEXPOSURE);
    EXPECT_TRUE(window.exposureDock()->isHidden());
    EXPECT_FALSE(window.postProcessingAct->isChecked());
}

TEST(SeriesResult, AnEmptySeriesClearsThePreviewAndDisablesTheImageActions)
{
    TestSupport::FreshHome home;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    LoadSeries(window, 64, 48);
    window.showSeriesResult(false, true, false);
    for (QAction* HDRMainWindow::*action : kImageActions)
        EXPECT_TRUE((window.*action)->isEnabled());
    EXPECT_FALSE(window.imagePreview()->label()->pixmap().isNull());
    EXPECT_EQ(window.exposureDock()->exposureSeries(), window.exposureSeries());

    // The series object stays and is merely empty, a different state from having no series; the
    // exposure dock is nevertheless handed null.
    window.exposureSeries()->DeleteExposures();
    window.showSeriesResult(false, true, false);
    for (QAction* HDRMainWindow::*action : kImageActions)
        EXPECT_FALSE((window.*action)->isEnabled());
    EXPECT_TRUE(window.imagePreview()->label()->pixmap().isNull());
    EXPECT_EQ(window.exposureDock()->exposureSeries(), nullptr);
}

TEST(FitPreview, OnlyTheFirstResultOutsideBatchModeIsFitted)
{
    TestSupport::FreshHome home;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    // In batch mode the call does nothing and the fit stays pending, so the first call after it
    // can still do the fitting.
    MP_UI_SetBatchMode(1);
    window.fitPreviewIfPending();
    EXPECT_TRUE(window.isFitPending());
    MP_UI_SetBatchMode(0);
    window.fitPreviewIfPending();
    EXPECT_FALSE(window.isFitPending());
}

TEST(ColourProfile, TheDestinationTakesTheSourceProfile)
{
    FIBITMAP* source = FreeImage_Allocate(4, 4, 24);
    FIBITMAP* destination = FreeImage_Allocate(4, 4, 24);
    // The two profiles differ in length and in content, so a leftover of the old one would show in
    // the size or in the bytes.
    std::vector<char> sourceData(50, 'S');
    std::vector<char> oldData(100, 'D');
    FreeImage_CreateICCProfile(source, sourceData.data(), static_cast<long>(sourceData.size()));
    // Set directly in the profile, to check that the flags are carried over along with the data.
    FreeImage_GetICCProfile(source)->flags = FIICC_COLOR_IS_CMYK;
    FreeImage_CreateICCProfile(destination, oldData.data(), static_cast<long>(oldData.size()));

    HDRMainWindow::cloneICCProfile(source, destination);
    const FIICCPROFILE* copied = FreeImage_GetICCProfile(destination);
    ASSERT_EQ(copied->size, 50u);
    EXPECT_EQ(std::string(static_cast<const char*>(copied->data), 50), std::string(50, 'S'));
    EXPECT_EQ(copied->flags, FIICC_COLOR_IS_CMYK);
    // The data has to be a copy of its own: each bitmap frees its profile when it is unloaded.
    EXPECT_NE(copied->data, FreeImage_GetICCProfile(source)->data);

    // A null on either side leaves things as they are; the destination keeps its 50 bytes.
    HDRMainWindow::cloneICCProfile(nullptr, destination);
    HDRMainWindow::cloneICCProfile(source, nullptr);
    EXPECT_EQ(FreeImage_GetICCProfile(destination)->size, 50u);
    FreeImage_Unload(source);
    FreeImage_Unload(destination);
}

namespace
{
// A photo for the window: the file VELORIN_SCREENSHOT_PHOTO names, else a drawn landscape.
QImage Photo()
{
    // An unset or empty variable, or a file that cannot be read as an image, leads to the drawn
    // picture.
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT_PHOTO"); !path.isEmpty())
    {
        QImage photo(QString::fromLocal8Bit(path));
        if (!photo.isNull()) return photo.convertToFormat(QImage::Format_RGB32);
    }
    QImage photo(900, 600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
        {
            // Rows count downwards, so the hill is what lies below a wave swinging between rows
            // 320 and 440. The sun is a disc of radius 60 around (650, 150), tested with squares
            // to avoid a root. Where both hold, the hill is drawn.
            const bool hill = y > 380 + 60 * std::sin(x / 90.0);
            const bool sun = (x - 650) * (x - 650) + (y - 150) * (y - 150) < 60 * 60;
            photo.setPixel(x, y,
                           hill  ? qRgb(40 + y / 10, 120 + (x % 50), 50)
                           : sun ? qRgb(250, 220, 90)
                                 : qRgb(90 + y / 5, 140 + y / 6, 230));
        }
    return photo;
}

// Follows the same order of steps as LoadSeries, but fills both buffers from one photo, so that
// preview and full image show the same scene.
CExposureSeries* LoadPhoto(HDRMainWindow& window, const QImage& photo)
{
    window.prepareExposureSeries();
    CExposureSeries* series = window.exposureSeries();
    auto* exposure = new CExposure;
    exposure->m_iWidth = photo.width();
    exposure->m_iHeight = photo.height();
    float pw = 0.0f;
    float ph = 0.0f;
    MP_UI_FitToMegapixels(float(photo.width()), float(photo.height()), MP_UI_GetPreviewSize(), &pw, &ph,
                          nullptr);
    exposure->m_iPreviewWidth = int(pw);
    exposure->m_iPreviewHeight = int(ph);
    EXPECT_TRUE(exposure->AllocateBuffers());
    const auto fill = [](const QImage& image, std::uint16_t* pixels)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb c = image.pixel(x, y);
                // Pixels lie packed, three values each, without padding between rows. The row
                // length comes from the image, so its size must match the buffer's exactly.
                std::uint16_t* p = pixels + (std::size_t(y) * image.width() + x) * 3;
                // Multiplying by 257 stretches 8 bits over the full 16: 0 stays 0, 128 becomes
                // 32896 and 255 becomes 65535.
                p[0] = std::uint16_t(qRed(c) * 257);
                p[1] = std::uint16_t(qGreen(c) * 257);
                p[2] = std::uint16_t(qBlue(c) * 257);
            }
    };
    fill(photo, exposure->m_pImage);
    // The aspect ratio is ignored to hit the preview size exactly; keeping it could give a smaller
    // image whose rows would not line up with the buffer.
    fill(photo.scaled(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation),
         exposure->m_pPreviewImage);
    series->SetSize(exposure->m_iWidth, exposure->m_iHeight, exposure->m_iPreviewWidth,
                    exposure->m_iPreviewHeight);
    series->AppendExposure(exposure);
    series->SetMaster(exposure);
    EXPECT_TRUE(series->CalcHDR(true, true));
    return series;
}
} // namespace

// The whole road with the engine: a photo, a factory preset on the selected tile, the
// post-processing stage entered. VELORIN_SCREENSHOT names a file for the window's picture.
TEST(LookWindow, EnteringThePostProcessingStageShowsTheSelectedPresetAndItsHistogram)
{
    TestSupport::FreshHome home;
    ProgramSettings::instance()->m_bRealTimeMode = true;
    ProgramSettings::instance()->m_bPreviewMode = true;
    // The factory presets use the effects of the factory add-on.
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    // The add-on folder is set just around the construction of the window, which is when it is
    // needed here.
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    SetFactoryAddonFolder(QString());
    CExposureSeries* series = LoadPhoto(window, Photo());
    // The factory tiles of the program folder.
    std::vector<HDRPresetGroupBox*> tiles;
    // The names form the outer loop, so the order in the list is that of the names, whatever the
    // order in the dock.
    for (const char* name : {"ziderezev_v3_sincityred.ini", "ziderezev_v3_bleachbypass.ini"})
        for (HDRPresetGroupBox* tile : window.presetsDock()->presetGroupBoxes())
            if (tile->postProcessing()->GetFilePath().endsWith(name))
            {
                EXPECT_FALSE(tile->m_bLoadFailed) << name;
                tiles.push_back(tile);
            }
    // Both tiles are used by index below, so the test cannot go on without them.
    ASSERT_EQ(tiles.size(), 2u);
    // Marks the tile by its flag instead of a click, so that no look runs before the stage is
    // entered.
    tiles[0]->m_bCurrentLook = true;
    window.startInfoDock()->hide();
    window.imagePreview()->show();
    window.histogramDock()->setFloating(false);
    window.histogramDock()->show();
    window.showSeriesResult(false, true, false);
    window.resize(1400, 900);
    window.show();

    // Taken before the stage is entered, while the histogram still belongs to the series image; it
    // is the picture to compare with later.
    const QImage seriesHistogram = window.histogramDock()->histogramLabel()->pixmap().toImage();
    window.postProcessing();
    EXPECT_EQ(window.currentPostProcessing(), tiles[0]->postProcessing());
    EXPECT_TRUE(tiles[0]->m_bCurrentLook);
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    // The preview shows the look's result, not the series image it was made from.
    const QImage shown = window.imagePreview()->label()->pixmap().toImage();
    const QImage before = series->GetPixmap(-1, -1).toImage();
    // Images of different size are unequal anyway; with equal sizes, the difference below must lie
    // in the pixels.
    ASSERT_EQ(shown.size(), before.size());
    EXPECT_NE(shown, before);
    // The histogram is the result's.
    EXPECT_NE(window.histogramDock()->histogramLabel()->pixmap().toImage(), seriesHistogram);
    // The tile previews follow on the timer.
    for (int i = 0; i < 50 && tiles[1]->pictureLabel()->pixmap().isNull(); ++i)
        QTest::qWait(20);
    // This tile was not the current one, so its picture did not have to exist on entering the
    // stage.
    EXPECT_FALSE(tiles[1]->pictureLabel()->pixmap().isNull());
    // Lets pending paint events run before the window is grabbed.
    QApplication::processEvents();
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        window.grab().save(QString::fromLocal8Bit(path));
    // VELORIN_PRESETS_SCREENSHOT names a file for the floating presets dock with every tile drawn.
    if (const QByteArray path = qgetenv("VELORIN_PRESETS_SCREENSHOT"); !path.isEmpty())
    {
        HDRPresetsDockWidget* dock = window.presetsDock();
        dock->setFloating(true);
        dock->resize(1010, 1000);
        dock->layoutPresetGroupBoxes();
        // Waits at most 500 times 20 ms, ten seconds, and leaves early once every tile is
        // calculated. If time runs out, the dock is saved as it is.
        for (int i = 0; i < 500; ++i)
        {
            bool done = true;
            for (const HDRPresetGroupBox* tile : dock->presetGroupBoxes())
                done = done && tile->m_bPreviewCalculated;
            if (done) break;
            QTest::qWait(20);
        }
        QApplication::processEvents();
        dock->grab().save(QString::fromLocal8Bit(path));
    }
    ProgramSettings::instance()->m_bPreviewMode = true;
}

TEST(InfoDock, FollowsTheInformationActionOnlyWhileItIsEnabled)
{
    TestSupport::FreshHome home;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    int toggles = 0;
    QObject::connect(window.showInfoAct, &QAction::toggled, [&] { ++toggles; });
    // Shown first, so that finding it hidden below is the work of setInfoVisible.
    window.infoDock()->show();
    window.showInfoAct->setEnabled(false);
    // With the action disabled, the wish is kept in its check mark while the dock stays hidden.
    window.setInfoVisible(true);
    EXPECT_TRUE(window.showInfoAct->isChecked());
    EXPECT_TRUE(window.infoDock()->isHidden());
    window.showInfoAct->setEnabled(true);
    window.setInfoVisible(true);
    EXPECT_FALSE(window.infoDock()->isHidden());
    window.setInfoVisible(false);
    EXPECT_TRUE(window.infoDock()->isHidden());
    // The check mark changed several times without a toggled signal, so code connected to that
    // signal does not run on these calls.
    EXPECT_EQ(toggles, 0);
}

TEST(HDRStageDocks, TheSeriesReadsTheWeightPresetAndTheOperatorOfTheDocks)
{
    TestSupport::FreshHome home;
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    CExposureSeries* series = LoadSeries(window, 64, 48);
    EXPECT_TRUE(SeriesMainWindow().hasExposureDock());
    window.exposureDock()->ResetPresetToIndex(3);
    EXPECT_EQ(SeriesMainWindow().weightPresetIndex(), 3);

    // A weight that came from a preset keeps the preset; a hand-set one selects "custom" silently.
    CExposure* exposure = series->GetExposure(0);
    // The negative stored value is the case in which the preset survives. It is not set again
    // before the second call, which then switches to index 0.
    exposure->m_fGlobalWeight = -1.0f;
    window.globalWeightChanged(exposure, 0.4f);
    EXPECT_EQ(window.exposureDock()->weightPresetIndex(), 3);
    window.globalWeightChanged(exposure, 0.6f);
    EXPECT_EQ(window.exposureDock()->weightPresetIndex(), 0);

    // The series takes the operator's kernel and parameter block before a fusion.
    window.operatorDock()->presetComboBox()->setCurrentIndex(4);
    // Called on a window that already has a series: the same object is kept, and the dock's
    // current operator is written into it.
    window.prepareExposureSeries();
    EXPECT_EQ(series->m_sHDRState, QStringLiteral("MP_calcPixelFastHDRentropy"));
    float expected[HDROperatorDockWidget::ParameterBlocks][HDROperatorDockWidget::ParameterBlockSize];
    window.operatorDock()->getOperatorParameters(expected);
    // Compares the whole block byte for byte; both arrays must have the same dimensions for this
    // to hold.
    EXPECT_EQ(std::memcmp(series->m_afHDRParams, expected, sizeof(expected)), 0);
    EXPECT_FLOAT_EQ(series->m_afHDRParams[4][0], 0.5f);

    // Read back through the series' access to the window without preparing the series again, so
    // the slider's value is taken live.
    window.operatorDock()->dynamicsSlider()->setValueRel(0.75f);
    EXPECT_FLOAT_EQ(SeriesMainWindow().hdrDynamics(), 0.75f);
    // Raising the docks for a new project puts the operators back to their defaults.
    window.raiseMainDocks();
    EXPECT_FLOAT_EQ(SeriesMainWindow().hdrDynamics(), 0.5f);
    // The array is a snapshot, so it has to be fetched again to show the values after the reset.
    window.operatorDock()->getOperatorParameters(expected);
    EXPECT_EQ(window.operatorDock()->currentOperatorKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_FLOAT_EQ(expected[2][0], 0.0f); // "Entrauschung" back from the preset's 0.1
}
