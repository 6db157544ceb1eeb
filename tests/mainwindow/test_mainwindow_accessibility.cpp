// The windows as a screen reader reads them, in German and English: the main window with a photo and
// its docks, the load's error pause, the selective painter, the crop, batch (also during a run, with
// its progress window) and options windows, the EXIF window, the benchmark's result, and the other
// tool windows a photographer opens on a photo.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrdockwidget.h"
#include "docks/hdrpostprocessingdock.h"
#include "document/exif_fixture.h"
#include "gui/hdrcollapsible.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "in_language.h"
#include "services/programsettings.h"
#include "support/accessibility_walk.h"
#include "support/progress_pause.h"
#include "support/test_support.h"
#include "tools/batch/batchprocess.h"
#include "tools/batch/batchwindow.h"
#include "tools/batch/benchmarkwindow.h"
#include "tools/crop/cropwindow.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <future>
#include <map>
#include <memory>

using TestSupport::InLanguage;

// Every control that shows has a name of its own and a plain description: the walk reads each window
// as it comes up, with a photo with EXIF tags in the program (the batch window opens on an empty one).
TEST(Accessibility, EveryShowingControlOfTheWindowsHasANameOfItsOwn)
{
    // This folder only supplies the two pictures for the batch window. The photo opened in the
    // main window is written further down, so that its EXIF tags are known.
    const QString photos = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data");
    if (!QFileInfo::exists(photos + "/coffee.png"))
        GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    QTemporaryDir photoDir;
    const QString photo = photoDir.filePath(QStringLiteral("camera.jpg"));
    // The tags put into this file are what the EXIF window shows at the end, where a row of its
    // table is compared cell by cell.
    ASSERT_TRUE(ExifFixture::WriteFile(photo, ExifFixture::Jpeg(ExifFixture::CameraTags(), 640, 480)));
    for (const char* language : {"de", "en"})
    {
        SCOPED_TRACE(language);
        // Declared ahead of the main window, so the language holds from the window's construction
        // until after its destruction: locals go in reverse order.
        const InLanguage scope(language);
        ASSERT_TRUE(scope.loaded());
        // What the bus tells while the windows come and go.
        TestSupport::BusWatch bus;
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        // The option stays at 0 except in the two places that wait for a progress window, the
        // batch run and the failing load. Both set it to 3 and put 0 back afterwards, so no other
        // step brings up a window that is not expected.
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        window->resize(1400, 900);
        window->show();
        // The benchmark window is already a child of the main window before anyone opens it. Its
        // clock and runner can therefore be replaced here, long before benchmarkAct shows it.
        auto* bench = window->findChild<HDRBenchmarkWindow*>("benchmark_window", Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(bench);
        // The benchmark's clock runs 40 ms a reading and its effects do nothing: the result comes soon.
        double benchClock = 0.0;
        // Each reading adds 40 and returns the new sum, so the clock gives 40, 80, 120 and so on:
        // two readings in a row always lie 40 apart, however fast the machine is.
        bench->SetClock([&] { return benchClock += 40.0; });
        bench->SetRunner([](const char*, int, int, std::uint16_t*, std::uint16_t*, int, int, Params*)
                         { return 0; });
        // What was read, by the name of the window or of its state. A second reading under the
        // same name replaces the first, so each state that is to be checked needs a name of its
        // own.
        std::map<QString, TestSupport::ScreenReading> readings;
        // The file that the hook below picks in any file dialog. The load of the empty file
        // changes it for a moment.
        QString chosen = photo;
        // A window is read as it opens, and once more on every other page of its tabs.
        const auto judge = [&](QWidget* shown, QString name = QString(),
                               TestSupport::Opening opening = TestSupport::Opening::ByUser)
        {
            // The class name serves as the key when none is given. It is not translated, so the
            // checks at the end find the window under the same key in both languages.
            if (name.isEmpty()) name = QString::fromLatin1(shown->metaObject()->className());
            // Pending layout and show events are worked off first, so that the walk meets the
            // controls in their final state.
            QApplication::processEvents();
            readings[name] = TestSupport::ReadAsScreenReader(shown, opening);
            for (QTabWidget* tabs : shown->findChildren<QTabWidget*>())
            {
                if (!tabs->isVisible()) continue;
                // The page in front has been read with the window itself. The loop takes the
                // others, leaves out disabled and hidden ones, and the old page is brought back
                // afterwards, so the next steps find the window as it opened.
                const int first = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i)
                    if (i != first && tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                    {
                        tabs->setCurrentIndex(i);
                        QApplication::processEvents();
                        // The key holds the tab's text and so depends on the language: the same
                        // page is "HDROptionsWindow, page Berechnung" in German and
                        // "HDROptionsWindow, page Calculation" in English.
                        readings[name + QStringLiteral(", page ") + tabs->tabText(i)] =
                            TestSupport::ReadAsScreenReader(shown);
                    }
                tabs->setCurrentIndex(first);
            }
        };
        // Dialogs come to this function instead of waiting for a user, and the number it returns
        // stands for the dialog's result. It stays in force to the end of the language's pass, so
        // it has to deal with each dialog opened by the actions below.
        GUI::ScopedModalHook inspect(
            [&](QDialog& d)
            {
                // A file dialog is answered, not read: it gets the chosen file and counts as
                // accepted.
                if (auto* files = qobject_cast<QFileDialog*>(&d))
                {
                    files->selectFile(chosen);
                    return int(QDialog::Accepted);
                }
                // The walk reads what is showing, and in the hook nobody else shows the dialog.
                d.show();
                // All questions are of the class QMessageBox and would overwrite each other under
                // that key. The first 40 characters of the text keep them apart.
                if (auto* question = qobject_cast<QMessageBox*>(&d))
                    judge(question, QStringLiteral("question ") + question->text().left(40),
                          TestSupport::Opening::OnItsOwn);
                else
                    judge(&d);
                // The benchmark once more with its result.
                if (&d == bench)
                {
                    // The wait keeps handling events, so the benchmark can go on meanwhile; 60
                    // seconds are the limit, not the usual time. This is an EXPECT because an
                    // ASSERT returns without a value, which a function returning int does not
                    // allow.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return bench->ResultHtml().contains("Star"); }, 60000));
                    judge(bench, QStringLiteral("benchmark result"));
                }
                // The batch window once more with the entries of a folder of photos.
                if (auto* batch = qobject_cast<HDRBatchWindow*>(&d))
                {
                    // The copies give a folder with exactly two photos, which is the count waited
                    // for below.
                    QTemporaryDir folder;
                    for (const char* name : {"chelsea.png", "coffee.png"})
                        QFile::copy(QDir(photos).filePath(QLatin1String(name)),
                                    folder.filePath(QLatin1String(name)));
                    batch->m_pSourceEdit->setText(folder.path());
                    // Both conditions are needed: the entries have to be there and their previews
                    // finished, or the reading would depend on how far the window had come.
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return batch->previewsDone() && batch->entryCount() == 2; }, 60000));
                    judge(batch, QStringLiteral("HDRBatchWindow with photos"));
                    // And during a run, held before its first photo, with the run's progress window.
                    QTemporaryDir target;
                    batch->m_pTargetEdit->setText(target.path());
                    // Holds the run until the window has been read. The future is a shared one
                    // because the two lambdas below copy it, and a plain std::future cannot be
                    // copied. Once released it stays ready, so a wait before a later photo returns
                    // at once.
                    std::promise<void> release;
                    std::shared_future<void> released = release.get_future().share();
                    // Has to be set before the start button is clicked: the batch window hands
                    // over the new run here, and the run in turn gets the function that makes it
                    // wait before an entry.
                    batch->m_fnBeforeRun = [released](HDRBatchProcessThread& run)
                    { run.m_fnBeforeEntry = [released] { released.wait(); }; };
                    QSignalSpy finished(batch, &HDRBatchWindow::batchFinished);
                    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
                    batch->m_pStartButton->click();
                    HDRProgressWindow* progress = nullptr;
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&]
                        {
                            // The run may not exist yet and its window may come later still, so
                            // both are asked for anew at each look. The pointer stays null if
                            // neither came within the limit.
                            progress = batch->progressRun() ? batch->progressRun()->window() : nullptr;
                            return progress && progress->isVisible();
                        },
                        60000));
                    judge(batch, QStringLiteral("HDRBatchWindow, run in progress"));
                    // A failed EXPECT does not end the function, so the pointer can still be null
                    // here.
                    if (progress)
                    {
                        judge(progress, QStringLiteral("progress window of the batch run"),
                              TestSupport::Opening::OnItsOwn);
                        // Stop is pressed while the run is still held, so the request is there
                        // before the first photo goes on.
                        progress->stopButton()->click();
                    }
                    // Stands outside the condition on purpose: even if no progress window came,
                    // the run is let go and does not wait forever.
                    release.set_value();
                    // wait() counts a signal that arrives while it is waiting, not an earlier one.
                    // That is why the run is released directly before, with no events handled in
                    // between.
                    EXPECT_TRUE(finished.wait(60000));
                    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
                    // The next start of a batch shall not be held, and the source is emptied while
                    // its temporary folder still exists; the folder goes at the end of this block.
                    batch->m_fnBeforeRun = {};
                    batch->m_pSourceEdit->clear();
                }
                // The painter once more on each kind of mask it offers, each with controls of its own.
                if (auto* painter = qobject_cast<CSelectivePainter*>(&d))
                    for (int type = 0; type < CSePa_MaskDescription::eTypeCount; ++type)
                        if (QPushButton* kind = painter->GetMaskControls()->GetTypeButton(type);
                            kind && kind->isVisible())
                        {
                            kind->click();
                            judge(painter, QStringLiteral("CSelectivePainter, mask kind %1").arg(type));
                        }
                // Each dialog read here is closed as if cancelled, and the action that opened it
                // goes on with that result.
                d.reject();
                return d.result();
            });
        window->batchProcessingAct->trigger();
        {
            // The load's error pause, read before its only button takes the run on.
            QTemporaryDir dir;
            const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
            // A file of zero bytes holds no picture, so its load must fail and stop at the error
            // pause.
            ASSERT_TRUE(TestSupport::WriteFile(empty, ""));
            window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });
            // trigger() comes back after the load is over, pause included. The pause can therefore
            // be reached only from within, by a timer that fires while the load handles events.
            QTimer poll;
            // What a screen reader is told with the window: that an error came.
            QString told;
            QObject::connect(&poll, &QTimer::timeout,
                             [&]
                             {
                                 for (HDRProgressWindow* p : TestSupport::TopLevelProgressWindows())
                                     if (p->continueButton()->isVisible())
                                     {
                                         // Taken before the click on the button, since that click
                                         // ends the pause. The reading below gets no name and so
                                         // is kept as "HDRProgressWindow", the key asked for at
                                         // the end.
                                         told = QAccessible::queryAccessibleInterface(p)->text(
                                             QAccessible::Description);
                                         judge(p, QString(), TestSupport::Opening::OnItsOwn);
                                         p->continueButton()->click();
                                     }
                             });
            poll.start(20);
            // Only this one load gets the empty file; directly after it the photo is set again for
            // the next one.
            chosen = empty;
            window->loadImageAct->trigger();
            chosen = photo;
            // The text stays empty if the pause never came, so this fails as well when the load
            // ended without one.
            EXPECT_TRUE(told.contains(std::strcmp(language, "de") == 0 ? "Fehler" : "error"))
                << told.toStdString();
            window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        }
        window->loadImageAct->trigger();
        // An ASSERT, since everything below works on a loaded photo.
        ASSERT_NE(window->exposureSeries(), nullptr);
        HDRPostProcessingDockWidget* dock = window->postProcessingDock();
        ASSERT_NE(dock, nullptr);
        ASSERT_TRUE(dock->isVisible());
        // Both modes of the finishing dock, every section open: what a user can come to.
        const auto judgeMode = [&](QPushButton* mode, const char* name)
        {
            // The mode is switched first and the sections are looked up afterwards, so those of
            // the mode now showing are opened. The whole main window is read, not just the dock.
            mode->click();
            for (HDRCollapsible* section : dock->findChildren<HDRCollapsible*>())
                if (section->IsCollapsible() && !section->IsOpened()) section->SetOpened(true);
            judge(window.get(), QString::fromLatin1(name));
        };
        judgeMode(dock->expertModeButton(), "main window, expert mode");
        judgeMode(dock->finishModeButton(), "main window, finishing mode");
        // Both grain generators on show their shapes, ranges and sliders.
        for (QPushButton* button : dock->grainGroupBox()->findChildren<QPushButton*>())
            if (button->isCheckable() && !button->text().isEmpty() && !button->isChecked()) button->click();
        judge(window.get(), QStringLiteral("main window, grain on"));
        // The windows opened from here on are read in one of two ways: the hook reads and closes
        // those that run as dialogs, and those that stay open are found in the list of top-level
        // windows further down.
        window->cropWindow()->Show(0);
        window->propertiesAct->trigger();
        dock->selectivePainterOpenButton()->click();
        dock->stencilOpenButton()->click();
        window->rawDevelopmentAct->trigger();
        window->rawModuleAct->trigger();
        window->benchmarkAct->trigger();
        window->shortcutAct->trigger();
        window->rawformatAct->trigger();
        // The EXIF window (F6) with every group open.
        if (!window->showExifAct->isChecked()) window->showExifAct->trigger();
        HDRExifDockwidget* exif = window->exifDock();
        ASSERT_TRUE(exif && exif->isVisible());
        for (int i = 0; i < HDRExifDockwidget::GroupCount; ++i)
            if (!exif->panel(i)->isHidden()) exif->panel(i)->SetOpened(true);
        judge(exif, QStringLiteral("EXIF window"));
        QApplication::processEvents();
        // Picks up the windows the hook did not see. judge() enters the class name at once, so a
        // second window of the same class is not read again.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window.get() && !readings.count(top->metaObject()->className()))
                judge(top);
        // The bus gets an entry like a window, so the loop below reports its faults in the same
        // way. It is asked after the last reading, when the windows have come and gone.
        readings["the bus"].faults = bus.takeFaults();
        for (const auto& [name, reading] : readings)
            EXPECT_TRUE(reading.faults.isEmpty()) << name.toStdString() << ":\n"
                                                  << reading.faults.join('\n').toStdString();
        // Each window was read, with the names a user hears for the controls that had none.
        const bool german = std::strcmp(language, "de") == 0;
        // Key of a reading and the names it must contain. The photos' names are the same in both
        // languages and carry an underscore for the dot: chelsea.png is heard as "chelsea_png".
        const std::pair<const char*, QStringList> heard[] = {
            {"main window, finishing mode",
             german
                 ? QStringList{"Vorherige Bildstimmung", "Nächste Zufallsnummer", "Bildstimmung verstärken",
                               "Originalgröße"}
                 : QStringList{"Previous mood", "Next random number", "Strengthen the mood", "Actual size"}},
            {"main window, grain on", german ? QStringList{"Kornform 1", "Fraktales Filmkorn: ISO"}
                                             : QStringList{"Grain shape 1", "Fractal film grain: ISO"}},
            {"main window, expert mode",
             german ? QStringList{"Effekte suchen"} : QStringList{"Search the effects"}},
            {"HDRProgressWindow", german ? QStringList{"Fortfahren"} : QStringList{"Continue"}},
            {"CSelectivePainter", german ? QStringList{"Malen", "Malen bis zur Grenze", "Radieren"}
                                         : QStringList{"Paint", "Paint up to a limit", "Erase"}},
            {"HDRBatchWindow", german ? QStringList{"Quellordner", "Zielordner"}
                                      : QStringList{"Source folder", "Target folder"}},
            {"HDRBatchWindow with photos", QStringList{"chelsea_png", "coffee_png"}},
            {"CCropWindow", german ? QStringList{"Goldene Spirale"} : QStringList{"Golden spiral"}},
            {"HDROptionsWindow",
             german ? QStringList{"Auf Standardwerte zurücksetzen", "minimal freier Speicherplatz"}
                    : QStringList{"Reset to the defaults", "minimum free space"}},
            {"progress window of the batch run",
             german ? QStringList{"Fortschritt des Vorgangs"} : QStringList{"Progress of the operation"}},
            {"HDRBatchWindow, run in progress", german ? QStringList{"Fortschritt beim Einlesen der Bilder"}
                                                       : QStringList{"Progress of reading in the photos"}},
            {"CStencilPainter", german ? QStringList{"Stärke der Variationsansicht"}
                                       : QStringList{"Strength of the variation view"}},
            {german ? "HDROptionsWindow, page Berechnung" : "HDROptionsWindow, page Calculation",
             german ? QStringList{"Abtastrate: niedrig", "Abtastrate: ultra"}
                    : QStringList{"Sample rate: low", "Sample rate: ultra"}},
        };
        // The tables are read as rows of cells: the EXIF window's groups (tag, value, meaning) and the
        // benchmark's speeds (effect, speed).
        const auto hasRow = [&](const char* reading, const QString& table, const QStringList& row)
        {
            // Looks for a row with as many cells as expected, each containing its part in the same
            // order. An unknown table gives an empty list and so ends in the failure.
            const auto tables = readings[QLatin1String(reading)].tables;
            QStringList read;
            for (const QStringList& cells : tables.value(table))
            {
                // The sizes are compared first because this form of std::equal takes row.size()
                // cells without checking that there are so many.
                if (cells.size() == row.size() &&
                    std::equal(row.begin(), row.end(), cells.begin(),
                               [](const QString& part, const QString& cell) { return cell.contains(part); }))
                    return testing::AssertionSuccess();
                read << cells.join(QStringLiteral(" | "));
            }
            // The message names the tables that were found as well as the rows read, so a renamed
            // table can be told from a missing row.
            return testing::AssertionFailure()
                   << "tables " << tables.keys().join(", ").toStdString() << "; " << table.toStdString()
                   << ": " << read.join('\n').toStdString();
        };
        EXPECT_TRUE(hasRow(
            "EXIF window", german ? "Exif - Grunddaten" : "Exif - main information",
            {"Make", "NIKON CORPORATION", german ? "Hersteller des Aufnahmegeräts" : "Camera manufacturer"}));
        EXPECT_TRUE(hasRow("benchmark result", german ? "Ergebnis des Benchmarks" : "Benchmark result",
                           {german ? "Ihr Ergebnis" : "Your result", "VELORIN"}));
        // The two long lists are tables: the keys (their rows are read in the shortcut window's own
        // tests) and the cameras, each with its maker and model.
        EXPECT_TRUE(readings["HDRShortcutWindow"].tables.contains(
            german ? QStringLiteral("Tastenkürzel") : QStringLiteral("Keyboard shortcuts")));
        const QList<QStringList> cameras =
            readings["HDRRawformatWindow"].tables.value(german ? QStringLiteral("Unterstützte Kameramodelle")
                                                               : QStringLiteral("Supported camera models"));
        EXPECT_GT(cameras.size(), 1000);
        // all_of is true for an empty list, so it is the count above that notices a missing table.
        EXPECT_TRUE(std::all_of(cameras.begin(), cameras.end(),
                                [](const QStringList& row)
                                { return row.size() == 2 && !row[0].isEmpty() && !row[1].isEmpty(); }));
        EXPECT_GE(std::count_if(readings.begin(), readings.end(),
                                [](const auto& r)
                                { return r.first.startsWith("CSelectivePainter, mask kind"); }),
                  2);
        // A window that never opened leaves no faults behind, so its key has to be asked for.
        for (const char* other :
             {"CStencilPainter", "HDRRAWDevelopmentWindow", "CRawModule", "HDRBenchmarkWindow"})
            EXPECT_TRUE(readings.count(QLatin1String(other))) << other;
        for (const auto& [name, expected] : heard)
        {
            // Asked with count() first, since the [] below would add an empty reading for a
            // missing name and hide that the window was never read.
            ASSERT_TRUE(readings.count(QLatin1String(name))) << name;
            for (const QString& control : expected)
                EXPECT_TRUE(readings[QLatin1String(name)].names.contains(control))
                    << name << ": " << control.toStdString();
        }
    }
}
