// The RAW dialog in the program: the RAW command with its undo point and the RAW development the
// dialog's Apply hands its values to.
#include "mainwindow/hdrmainwindow.h"

#include "chelsea_dng.h"
#include "docks/hdrpresetsdock.h"
#include "document/seriesproject.h"
#include "document/test_series_fixture.h"
#include "gui/cslider.h"
#include "gui/hdrexposurelabel.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "services/argumenttext.h"
#include "services/progress.h"
#include "small_document.h"
#include "support/raw_values.h"
#include "support/test_support.h"
#include "tools/rawmodule/rawmodule.h"
#include "tools/rawmodule/rawmodulelabel.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class RawModuleInProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        // A run exists, its window waits a second before it shows.
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 2; });
    }
    void TearDown() override { window.reset(); }

    // The window shown with a DNG opened as from the command line.
    void OpenDng()
    {
        const QString dng = dir.filePath("chelsea.dng");
        ASSERT_TRUE(TestSupport::WriteChelseaDng(dng));
        window->show();
        window->processArguments(JoinArgumentText({dng}), false);
        ASSERT_NE(window->exposureSeries(), nullptr);
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
};

double Mean(const CExposure* e)
{
    double sum = 0.0;
    const int n = e->m_iWidth * e->m_iHeight * 3;
    for (int i = 0; i < n; ++i)
        sum += e->m_pImage[i];
    return sum / n;
}

struct STitle
{
    QString text;
    ProgressRun* run;
    bool step22;
};
std::vector<STitle> g_titles;

void RecordTitle(const QString& text)
{
    ProgressRun* run = g_pProgressThread.load();
    bool step22 = false;
    if (run)
        for (const ProgressRun::Step& s : run->m_vSteps)
            step22 = step22 || s.stepId == 22;
    g_titles.push_back({text, run, step22});
}
} // namespace

TEST_F(RawModuleInProgram, TheCommandSetsAnUndoPointWhenAskedAndRunsTheDialog)
{
    ASSERT_NE(window->rawModuleDialog(), nullptr);
    TestSupport::LoadSmallDocument(*window, 3);
    for (const bool undo : {false, true})
    {
        window->optionsWindow()->options().update([undo](OptionValues& v) { v.autoUndoRAW = undo; });
        const int before = window->undoLevel();
        int runs = 0, levelAtOpen = -2;
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                if (&d != window->rawModuleDialog())
                    return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
                ++runs;
                levelAtOpen = window->undoLevel();
                return int(QDialog::Rejected);
            });
        window->rawModule();
        EXPECT_EQ(runs, 1) << undo;
        EXPECT_EQ(levelAtOpen, before + (undo ? 1 : 0)) << undo;
        EXPECT_EQ(window->undoLevel(), before + (undo ? 1 : 0)) << undo;
    }
}

TEST_F(RawModuleInProgram, DevelopRawBrightensEveryRealImageInOneRun)
{
    ASSERT_TRUE(window->prepareExposureSeries());
    CExposureSeries* series = window->exposureSeries();
    CExposure* master = SeriesTest::AddExposure(*series, 48, 32, 1, 0.4f);
    series->SetMaster(master);
    SeriesTest::AddExposure(*series, 48, 32, 2, 0.5f);
    SeriesTest::AddExposure(*series, 48, 32, 3, 0.6f)->m_bSynthetic = true;
    const double before = Mean(master);

    SRawValueBlock values = TestSupport::NeutralRawValues();
    *values.Float(SRawModuleData::eEXPOSE_EV) = GUI::IntToRel(-10, 10, 1); // the slider at +1
    g_titles.clear();
    SSeriesProjectProgress sink;
    sink.title = &RecordTitle;
    SetSeriesProjectProgress(sink);
    testing::internal::CaptureStdout();
    window->developRAW(values);
    testing::internal::GetCapturedStdout();
    SetSeriesProjectProgress({});

    EXPECT_GT(Mean(master), before + 100.0);
    QStringList texts;
    for (const STitle& t : g_titles)
    {
        if (texts.isEmpty() || texts.last() != t.text) texts << t.text;
        EXPECT_NE(t.run, nullptr);
        EXPECT_EQ(t.run, g_titles.front().run); // one run for the whole series
        EXPECT_TRUE(t.step22);
    }
    EXPECT_EQ(texts, (QStringList{"RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2"}));
    EXPECT_EQ(g_pProgressThread.load(), nullptr);
}

namespace
{
// A copy of one of the window's pictures (getMasterImage, getResultImage).
std::vector<std::uint16_t> Copy(const HDRMainWindow& window,
                                std::uint16_t* (HDRMainWindow::*picture)(int&, int&) const)
{
    int width = 0, height = 0;
    const std::uint16_t* image = (window.*picture)(width, height);
    return image ? std::vector<std::uint16_t>(image, image + std::size_t(width) * height * 3)
                 : std::vector<std::uint16_t>();
}

double MeanOf(const std::vector<std::uint16_t>& image)
{
    double sum = 0.0;
    for (const std::uint16_t v : image)
        sum += v;
    return image.empty() ? 0.0 : sum / double(image.size());
}

void DevelopQuietly(HDRMainWindow& window, const SRawValueBlock& values)
{
    testing::internal::CaptureStdout();
    window.developRAW(values);
    testing::internal::GetCapturedStdout();
}

SRawValueBlock Exposed(int ev)
{
    SRawValueBlock values = TestSupport::NeutralRawValues();
    *values.Float(SRawModuleData::eEXPOSE_EV) = GUI::IntToRel(-10, 10, ev);
    return values;
}
} // namespace

// A DNG opened in the program: the development reaches the look's input in the direction of its EV,
// and a development after another gives the same picture and the same result as the same
// development alone. (The look's own black and white point evens much of the brightness out.)
TEST_F(RawModuleInProgram, ADevelopmentAfterAnotherGivesWhatItGivesAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenDng());
    const double opened = MeanOf(Copy(*window, &HDRMainWindow::getMasterImage));
    ASSERT_GT(opened, 0.0);

    const auto develop = [&](int ev) { DevelopQuietly(*window, Exposed(ev)); };
    develop(2);
    const std::vector<std::uint16_t> aloneInput = Copy(*window, &HDRMainWindow::getMasterImage);
    const std::vector<std::uint16_t> alone = Copy(*window, &HDRMainWindow::getResultImage);
    develop(-2);
    EXPECT_LT(MeanOf(Copy(*window, &HDRMainWindow::getMasterImage)), opened * 0.8);
    EXPECT_GT(MeanOf(aloneInput), opened * 1.2);
    develop(2);
    EXPECT_EQ(Copy(*window, &HDRMainWindow::getMasterImage), aloneInput);
    EXPECT_EQ(Copy(*window, &HDRMainWindow::getResultImage), alone);
}

// Tile pictures that fall due while a development reports its progress wait for it: the
// development gives the picture it gives when nothing else is due.
TEST_F(RawModuleInProgram, TilesDueDuringADevelopmentWaitForIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenDng());
    HDRPresetsDockWidget* dock = window->presetsDock();
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->isVisible());

    const auto develop = [&](int ev) { DevelopQuietly(*window, Exposed(ev)); };
    // As on a busy machine: each progress report finds the next tile due.
    QObject::connect(dock->previewTimer(), &QTimer::timeout, dock,
                     [dock]
                     {
                         if (dock->previewTimer()->isActive()) dock->previewTimer()->start(0);
                     });
    dock->stopPreviews();
    develop(2);
    const std::vector<std::uint16_t> quietInput = Copy(*window, &HDRMainWindow::getMasterImage);
    const std::vector<std::uint16_t> quiet = Copy(*window, &HDRMainWindow::getResultImage);
    for (int round = 0; round < 3; ++round)
    {
        dock->refreshPreviews(true); // every tile's picture is due again
        dock->previewTimer()->start(0);
        develop(2);
        EXPECT_EQ(Copy(*window, &HDRMainWindow::getMasterImage), quietInput) << round;
        EXPECT_EQ(Copy(*window, &HDRMainWindow::getResultImage), quiet) << round;
    }
}

namespace
{
// Lets the RAW dialog's preview calculation end and hand the input back.
void SettleRawModule(const CRawModule& module)
{
    QElapsedTimer clock;
    clock.start();
    while ((module.IsBusy() || IsRawPreviewRunning()) && clock.elapsed() < 20000)
    {
        WaitForRawPreview();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}
} // namespace

// Ctrl+R right after a DNG opened, EV +2 and Apply while the tiles' pictures are still being made.
// Afterwards every tile shows its look of the developed photo, and the keys act at once: the
// development's progress window, which had the keyboard, hands it back to the main window, as
// nothing else does without a window manager. (On the screen of a busy machine the user's focus
// given meanwhile went to that window, which Qt then took for inactive.)
TEST_F(RawModuleInProgram, AnApplyWhileTheTilesAreDrawnLeavesEveryTileDevelopedAndTheKeysActing)
{
    // A fresh user's progress display: the development's window shows at once.
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
    ASSERT_NO_FATAL_FAILURE(OpenDng());
    // The factory keys of the commands used here (the tests' program folder has no shortcut file).
    window->rawModuleAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    window->saveResultImageAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    window->exitAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    HDRPresetsDockWidget* dock = window->presetsDock();
    ASSERT_NE(dock, nullptr);
    const QVector<HDRPresetGroupBox*>& tiles = dock->presetGroupBoxes();
    const auto drawn = [&]
    {
        return std::count_if(tiles.begin(), tiles.end(),
                             [](const HDRPresetGroupBox* t) { return t->m_bPreviewCalculated; });
    };
    const auto runUntil = [](const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 60000)
            QCoreApplication::processEvents();
    };
    // The user gives the window the focus for Ctrl+R, which comes once a few tiles are drawn (a
    // tick draws two at most).
    window->activateWindow();
    runUntil([&] { return QApplication::activeWindow() == window.get(); });
    runUntil([&] { return drawn() >= 3; });
    ASSERT_EQ(QApplication::activeWindow(), window.get());
    ASSERT_GE(drawn(), 3);
    ASSERT_LT(drawn(), tiles.size()) << "the tiles are still being drawn";
    std::vector<QImage> before;
    for (const HDRPresetGroupBox* tile : tiles)
        before.push_back(tile->m_bPreviewCalculated ? tile->pictureLabel()->pixmap().toImage() : QImage());

    CRawModule* module = window->rawModuleDialog();
    ASSERT_NE(module, nullptr);
    int developments = 0;
    QStringList shown;
    GUI::ScopedModalHook hook(
        [&](QDialog& d)
        {
            if (&d == module)
            {
                ++developments;
                d.show();
                SettleRawModule(*module);
                *module->CurrentValues().FloatValue(SRawModuleData::eEXPOSE_EV) = GUI::IntToRel(-10, 10, 2);
                module->OnUpdate(5);
                SettleRawModule(*module);
                module->OnFinish(); // Apply
                d.hide();
                return d.result();
            }
            shown << QString::fromLatin1(d.metaObject()->className());
            auto* box = qobject_cast<QMessageBox*>(&d);
            // The question before the end is left unanswered, which keeps the window.
            if (box && box->informativeText().contains(QStringLiteral("Projekt nicht gespeichert"))) return 0;
            if (box) return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
            d.reject();
            return d.result();
        });
    testing::internal::CaptureStdout();
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    runUntil([&] { return drawn() == tiles.size(); });
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(developments, 1);
    ASSERT_EQ(drawn(), tiles.size());
    for (int i = 0; i < tiles.size(); ++i)
    {
        HDRPresetGroupBox* tile = tiles[i];
        const std::string name = tile->postProcessing()->GetCategoryAndName().toStdString();
        const QImage onScreen = tile->pictureLabel()->pixmap().toImage();
        // A picture drawn before the development is not the one after it.
        if (!before[std::size_t(i)].isNull()) EXPECT_NE(onScreen, before[std::size_t(i)]) << name;
        tile->computePreview();
        EXPECT_EQ(onScreen, tile->pictureLabel()->pixmap().toImage()) << name;
    }

    shown.clear();
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(shown.join(' ').toStdString(), "CCropWindow") << "Ctrl+E";
    shown.clear();
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(shown.join(' ').toStdString(), "QMessageBox") << "Ctrl+Q";
    EXPECT_TRUE(window->isVisible());
}
