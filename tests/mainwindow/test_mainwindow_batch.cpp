// The batch window in the program: batch processing and the image-data browser, a dropped folder,
// and loads refused while the window is open.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrdockwidget.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrcollapsible.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "services/argumenttext.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/batch/batchwindow.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <memory>

namespace
{
// The photos come from the Python scikit-image package at a fixed system path. The tests that copy
// them assert each copy, so a machine without the package fails there and not later in a long wait
// for previews.
QString SkimagePhoto(const char* name)
{
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/") + QLatin1String(name);
}

// Each test gets its own home, an empty temporary folder and a complete main window. The batch
// window is not built here: it is looked up by object name among the children of the main window,
// so it is the same dialog the menu commands run.
class BatchInProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        // The tests start with the progress setting at 0; the one that reads the progress window
        // raises it to 3 itself.
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        batch = window->findChild<HDRBatchWindow*>(QStringLiteral("batch_window"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use batch without
        // checking it.
        ASSERT_NE(batch, nullptr);
    }
    // The window goes while the home and the folder still exist. From here on batch points to a
    // deleted object.
    void TearDown() override { window.reset(); }
    std::int32_t counter(const char* name) const
    {
        return window->hdrStatistic()->counter(QString::fromLatin1(name));
    }

    // Declared before the window, so the home is in place when SetUp builds the window and
    // outlives it on destruction.
    TestSupport::FreshHome home;
    QTemporaryDir folder;
    std::unique_ptr<HDRMainWindow> window;
    // Borrowed: the main window owns the dialog as its QObject child.
    HDRBatchWindow* batch = nullptr;
};

// Closing the window without a choice leaves a fresh start: no series, nothing to save. VELORIN_SCREENSHOT
// names a file for the window's picture in batch mode; the browser's goes beside it with "-browser"
// (run under xvfb-run).
TEST_F(BatchInProgram, BothCommandsRunTheWindowInTheirModeAndLeaveAFreshStart)
{
    for (const char* name : {"astronaut.png", "chelsea.png", "coffee.png", "rocket.jpg"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto(name), folder.filePath(QLatin1String(name))));
    // A photo has to be loaded first, otherwise the later checks for an empty series and a
    // disabled save command would hold without the commands doing anything.
    window->loadExposureLatitude({SkimagePhoto("coffee.png")}, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    MP_UI_SetResultModified(0);
    // The EXIF window (F6) stays open and follows the photo the window closes.
    window->showExifAct->trigger();
    HDRExifDockwidget* exif = window->exifDock();
    ASSERT_TRUE(exif->windowTitle().endsWith("coffee.png")) << exif->windowTitle().toStdString();
    // Gets one value for each time the batch window is run, which gives both the number of runs
    // and their order.
    QList<bool> modes;
    // The hook receives the modal dialogs, so it has to show the batch window, work it and close
    // it itself before it hands back the result.
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (&dialog != batch) return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
            modes << batch->browserMode();
            // The hook runs before the dialog is shown, so these checks prove that the photo is
            // closed before the batch window appears, not after it ends.
            EXPECT_EQ(exif->windowTitle(), exif->plainTitle()) << "no photo open";
            EXPECT_FALSE(exif->noExifNote()->isVisibleTo(exif));
            // isVisibleTo() asks whether a panel would show if the dock did, so the answer does
            // not depend on the dock being on screen.
            for (int i = 0; i < HDRExifDockwidget::GroupCount; ++i)
                EXPECT_FALSE(exif->panel(i)->isVisibleTo(exif)) << i;
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The flag is 1 only while the window runs; it is checked to be 0 again once the
            // command has returned.
            EXPECT_EQ(MP_UI_GetBatchMode(), 1);
            batch->m_pSourceEdit->setText(folder.path());
            // Entries and previews appear while the event loop runs. Waiting for the count as well
            // as for the previews makes sure that all four copied photos were read; the limit is
            // 60 seconds.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return batch->previewsDone() && batch->entryCount() == 4; }, 60000));
            // Lets pending layout and paint events finish, so that a picture shows the final
            // state.
            QApplication::processEvents();
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
            {
                QString file = QString::fromLocal8Bit(path);
                // For example, shot.png becomes shot-browser.png. The name must contain ".png", or
                // the picture of the second run replaces that of the first.
                if (batch->browserMode())
                    file.replace(QStringLiteral(".png"), QStringLiteral("-browser.png"));
                dialog.grab().save(file);
            }
            // Leaves by whichever of the two buttons is showing; neither way chooses an entry or
            // starts a run.
            batch->m_pCancelButton->isVisible() ? batch->m_pCancelButton->click()
                                                : batch->m_pQuitButton->click();
            return dialog.result();
        });
    // The counters are compared with their values from before the commands, so the test does not
    // depend on where they start.
    const std::int32_t batchRuns = counter("m_iBatchProcessingOpened");
    const std::int32_t browserRuns = counter("m_iImageBrowserOpened");
    // trigger() calls the connected slots directly, so when it returns the hook has run and the
    // dialog is closed.
    window->batchProcessingAct->trigger();
    EXPECT_EQ(window->exposureSeries(), nullptr);
    EXPECT_FALSE(window->saveProjectAct->isEnabled());
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    window->exposureSeriesBrowseAct->trigger();
    // Batch processing came first with browser mode off, then the browser with it on, and both
    // used the same dialog object.
    EXPECT_EQ(modes, (QList<bool>{false, true}));
    EXPECT_EQ(counter("m_iBatchProcessingOpened"), batchRuns + 1);
    EXPECT_EQ(counter("m_iImageBrowserOpened"), browserRuns + 1);
    EXPECT_FALSE(batch->hdr32Mode());
}

// "Als Projekt öffnen" closes the browser and the main window loads just that entry's file.
TEST_F(BatchInProgram, AnEntryOpenedAsProjectIsLoadedInTheMainWindow)
{
    for (const char* name : {"chelsea.png", "coffee.png"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto(name), folder.filePath(QLatin1String(name))));
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (&dialog != batch) return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
            dialog.show();
            batch->m_pSourceEdit->setText(folder.path());
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return batch->previewsDone() && batch->entryCount() == 2; }, 60000));
            // The entry is found by its title, so the test does not depend on the order in which
            // the folder is listed. Emitting the signal takes the place of the menu choice.
            for (int i = 0; i < batch->entryCount(); ++i)
                if (batch->entry(i)->title().startsWith(QStringLiteral("coffee")))
                    emit batch->entry(i)->openSeriesAsProject();
            // Nothing in the hook closes the dialog: the signal alone must do it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
            return dialog.result();
        });
    window->exposureSeriesBrowseAct->trigger();
    ASSERT_NE(window->exposureSeries(), nullptr);
    // The folder holds two photos, so a count of 1 shows that only the chosen entry was passed on,
    // not the whole folder.
    ASSERT_EQ(window->exposureSeries()->GetCount(), 1);
    EXPECT_EQ(window->exposureSeries()->GetExposure(0)->GetFilePath(),
              folder.filePath(QStringLiteral("coffee.png")));
}

// A run shows its progress window with the remaining-time lines; VELORIN_SCREENSHOT_PROGRESS names a
// file for its picture (run under xvfb-run).
TEST_F(BatchInProgram, ARunReportsEachFileInItsProgressWindow)
{
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
    for (const char* name : {"astronaut.png", "chelsea.png", "coffee.png", "rocket.jpg"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto(name), folder.filePath(QLatin1String(name))));
    QTemporaryDir target;
    // Lives outside the hook because the progress window belongs to the run; the text is copied on
    // each pass and checked after the command has returned.
    QString log;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (&dialog != batch) return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
            dialog.show();
            batch->m_pTargetEdit->setText(target.path());
            batch->m_pSourceEdit->setText(folder.path());
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return batch->previewsDone() && batch->entryCount() == 4; }, 60000));
            // The spy has to be connected before the click, or a run that ends quickly could
            // finish unnoticed.
            QSignalSpy finished(batch, &HDRBatchWindow::batchFinished);
            batch->m_pStartButton->click();
            EXPECT_TRUE(batch->isProcessing());
            bool shot = false;
            QElapsedTimer clock;
            clock.start();
            // Polls every 20 ms for at most 120 seconds. qWait() also runs the event loop, which
            // the run needs to report its progress.
            while (finished.isEmpty() && clock.elapsed() < 120000)
            {
                // The run and its window are both checked, since either can be missing on a given
                // pass.
                if (HDRProgressThread* run = batch->progressRun(); run && run->window())
                {
                    log = run->window()->log()->toPlainText();
                    // The picture is taken once, on the first pass that sees the second of four
                    // files in the log.
                    if (!shot && log.contains(QStringLiteral("2/4")))
                    {
                        shot = true;
                        if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT_PROGRESS"); !path.isEmpty())
                            run->window()->grab().save(QString::fromLocal8Bit(path));
                    }
                }
                QTest::qWait(20);
            }
            EXPECT_FALSE(finished.isEmpty());
            batch->close();
            return dialog.result();
        });
    window->batchProcessingAct->trigger();
    EXPECT_TRUE(log.contains(QStringLiteral("2/4 abgeschlossen"))) << log.toStdString();
    // Four sources must give exactly four files in the target, and the run must leave no photo
    // loaded in the main window.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(window->exposureSeries(), nullptr);
}

// A folder dropped on the main window opens the browser on it, once.
TEST_F(BatchInProgram, ADroppedFolderOpensTheBrowserOnIt)
{
    QStringList sources;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (&dialog != batch) return int(QDialog::Rejected);
            batch->show();
            // The text is read as the window comes up, so it shows what the caller put there.
            sources << batch->m_pSourceEdit->text();
            batch->close();
            return int(QDialog::Rejected);
        });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.path())});
    // The event only points to the mime data, so data must live until sendEvent() has returned.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    // Polls, because the browser need not open while the drop is still being handled.
    QTRY_COMPARE(sources.size(), 1);
    EXPECT_EQ(sources.first(), folder.path());
    // Opened by its command afterwards, the browser starts with an empty source: the dropped
    // folder counts for one opening only.
    window->exposureSeriesBrowse();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_TRUE(sources.last().isEmpty());
}

// While the window is open no argument from outside is loaded.
TEST_F(BatchInProgram, ArgumentsAreRefusedWhileTheWindowIsOpen)
{
    QStringList boxes;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxes << box->text();
            return int(QDialog::Rejected);
        });
    // show() does not block, so the test can go on while the window is open.
    batch->show();
    EXPECT_FALSE(window->processArguments(JoinArgumentText({SkimagePhoto("coffee.png")}), false));
    EXPECT_EQ(window->exposureSeries(), nullptr);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first(), window->tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
    batch->close();
    // The same argument is accepted once the window is closed, which proves that the open window
    // caused the refusal and not the file.
    EXPECT_TRUE(window->processArguments(JoinArgumentText({SkimagePhoto("coffee.png")}), false));
}

// In this start mode both commands stop at a message box: the hook sees two boxes and the batch
// window not once. The slots are called directly, so the result does not depend on whether the
// actions are enabled.
TEST_F(BatchInProgram, InFilterModeBothCommandsOnlyShowTheNotice)
{
    QStringList boxes;
    int runs = 0;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (&dialog == batch) ++runs;
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxes << box->text();
            return int(QDialog::Rejected);
        });
    window->setStartMode(QStringLiteral("FILTER"));
    window->batchProcessing();
    window->exposureSeriesBrowse();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(boxes.size(), 2);
}
} // namespace
