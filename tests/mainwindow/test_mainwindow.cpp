/*
 * Builds real main windows in a fresh user folder and checks what they write there, what they
 * display and what they answer to other parts of the program; the plain rules are tested without a
 * window. Most of the start happens inside the constructor, including the recovery question and
 * the loading, so folder, dialog hook and argument loader must be in place before MakeWindow is
 * called. The current window, the loader, the cursors and the batch mode are global state, and
 * tests that change the loader or the batch mode set them back.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrimagepreview.h"
#include "document/picturetypes.h"
#include "document/seriesmainwindow.h"
#include "document/test_series_fixture.h"
#include "engine/core/settings.h"
#include "gui/cursors.h"
#include "gui/guiservices.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/presetspreviewlock.h"
#include "helper/threadsafepixmap.h"
#include "looks/lookhost.h"
#include "platform/userfolder.h"
#include "services/argumenttext.h"
#include "services/programsettings.h"
#include "services/statistic.h"
#include "small_document.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"
#include "tools/viewers/srcomparewindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{
QString UserFolder()
{
    return Platform::UserFolder() + QLatin1Char('/');
}

// The start argument has to be passed here because the constructor acts on it. Called as a
// statement of its own, the returned window is destroyed at once, which plays a complete start and
// exit.
std::unique_ptr<HDRMainWindow> MakeWindow(const QString& startArgument = QString())
{
    return std::make_unique<HDRMainWindow>(-1, startArgument, QStringLiteral("Test system"));
}

// A recovery project as the crash handler leaves it: the project file and its data folder.
void WriteRecoveryProject()
{
    // The asserts end only this helper, not the calling test. Both files are closed when it
    // returns, so the window finds them complete.
    QDir().mkpath(UserFolder() + "Recover.velorindata");
    QFile data(UserFolder() + "Recover.velorindata/image.dat");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("pixels");
    QFile project(UserFolder() + "Recover.velorinProject");
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("[General]\n");
}

// True while either half is left, so a false result proves that the project file and its data
// folder are both gone.
bool RecoveryExists()
{
    return QFile::exists(UserFolder() + "Recover.velorinProject") ||
           QDir(UserFolder() + "Recover.velorindata").exists();
}

// Installs an argument loader for the test's lifetime.
struct ScopedLoader
{
    // The loader belongs to the class and not to one window, so it reaches windows built later.
    // The destructor installs an empty one so that no following test meets it.
    explicit ScopedLoader(HDRMainWindow::ArgumentLoader loader)
    {
        HDRMainWindow::setArgumentLoader(std::move(loader));
    }
    ~ScopedLoader() { HDRMainWindow::setArgumentLoader({}); }
};
} // namespace

// The current start comes first, the earlier one second: 1000 and 400 give 600. Plain 32-bit
// subtraction of 1000 from 400 would wrap to 4294966696, so this case has to be caught.
TEST(MainWindowRules, StartTimeDifferenceIsZeroOnFirstStartAndWhenTheClockWentBack)
{
    EXPECT_EQ(HDRMainWindow::StartTimeDifference(1000, 1000), 0u);
    EXPECT_EQ(HDRMainWindow::StartTimeDifference(1000, 400), 600u);
    EXPECT_EQ(HDRMainWindow::StartTimeDifference(400, 1000), 0u);
}

// The heights lie on both sides of the two limits: 1439 still gives 4 and 1440 gives 5, 2159 still
// 5 and 2160 gives 6. There is no further step above that.
TEST(MainWindowRules, PickerGridFollowsTheScreenHeight)
{
    const struct
    {
        int height;
        int grid;
    } cases[] = {{1080, 4}, {1439, 4}, {1440, 5}, {2159, 5}, {2160, 6}, {4320, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(HDRMainWindow::PickerGridForScreenHeight(c.height), c.grid) << c.height;
}

// The picture name appears once in capitals and once in small letters, and both must be replaced.
// The link placeholder has mixed case.
TEST(MainWindowRules, WelcomeTextReplacementsIgnoreLetterCase)
{
    const QString text = HDRMainWindow::WelcomeTextWithReplacements(
        "<img src=\"STARTUP.png\"> <a href=\"code_HomePageUrl\">x</a> startup.png", "https://example.org");
    EXPECT_EQ(text, "<img src=\"velorinstartuppro.png\"> <a href=\"https://example.org\">x</a> "
                    "velorinstartuppro.png");
}

// In an address a # starts the fragment, and what follows would not reach the server. Dropping it
// from the first name leaves two spaces in a row, which the expected text keeps.
TEST(MainWindowRules, StatisticsAddressHasNoHashAndNamesTheSystem)
{
    const QString path = HDRMainWindow::StatisticsPath("VELORIN # dorvanes", "Pro#");
    EXPECT_FALSE(path.contains('#'));
    EXPECT_TRUE(path.startsWith("/dorvanes/int/stat/VELORIN  dorvanes Pro_")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QString("-Bit.txt")));
    EXPECT_TRUE(path.contains(QString::number(QSysInfo::WordSize) + "-Bit"));
}

// 0x0C1824 printed as a plain hexadecimal number is c1824, five digits and not a valid colour, so
// the value must be padded to six.
TEST(MainWindowRules, StartPageKeepsTheLeadingZeroOfTheBackground)
{
    const QString html = HDRMainWindow::StartPageHtml(0x0C1824);
    EXPECT_EQ(html, "<html><body bgcolor=\"#0c1824\"><center> <p><img src=\"images/velorinbackpro.png\" "
                    "></p></center>");
}

// The outer guard stops the timer and only its end starts it again, with an interval of 20 ms. The
// count follows the depth of nesting, 2 inside and 0 at the end.
TEST(PresetsPreviewLock, NestedGuardsStopOnceAndRestartAfterTheOutermost)
{
    QTimer timer;
    timer.start(1000);
    SetPresetsPreviewTimer(&timer);
    {
        PresetsPreviewLock outer;
        EXPECT_FALSE(timer.isActive());
        timer.start(1000); // a restart inside must not survive the inner guard's end
        {
            PresetsPreviewLock inner;
            EXPECT_EQ(PresetsPreviewLock::count(), 2u);
        }
        // Still the interval set by hand, so the end of the inner guard did not begin the 20 ms
        // restart. The timer is then stopped, so that its running after the block can come only
        // from the outer guard.
        EXPECT_EQ(timer.interval(), 1000);
        timer.stop();
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(PresetsPreviewLock::count(), 0u);
    // The registered timer is a local variable, so the pointer is cleared before it goes out of
    // scope.
    SetPresetsPreviewTimer(nullptr);
}

TEST(MainWindow, ConstructionCountsTheStartAndRemembersTheStartTime)
{
    TestSupport::FreshHome home;
    // This window is gone at the end of the line. The second one below finds its files in the same
    // folder, which is why the start counter reads 2.
    MakeWindow();
    QSettings start(UserFolder() + "starttime.ini", QSettings::IniFormat);
    ASSERT_TRUE(start.contains("StartTime"));
    const std::uint32_t first = start.value("StartTime").toUInt();
    EXPECT_LE(first, CurrentUtcSeconds());

    auto window = MakeWindow();
    EXPECT_EQ(window->hdrStatistic()->counter("m_iProgramStarted"), 2);
    EXPECT_EQ(window->hdrStatistic()->counter("m_iWindowsResetted"), 0);
    EXPECT_EQ(GetMainWindow(), window.get());
    EXPECT_EQ(window->getUserDataPath(), UserFolder());
    EXPECT_TRUE(window->isFitPending());
    EXPECT_TRUE(window->acceptDrops());
    EXPECT_EQ(window->optionsWindow()->objectName(), "options_window");
    EXPECT_EQ(window->projectFilter(), "Velorin-Dorvanes Projektdatei(*.velorinProject)");
    // All files, then every picture of the one list the batch's "alle Bilder" takes too, then each type.
    const QStringList filters = window->imageOpenFilter().split(";;");
    // The entries 0 to 2 are read by index below, so a shorter list must end the test here.
    ASSERT_GE(filters.size(), 4);
    EXPECT_EQ(filters[0], "Alle Dateien (*.*)");
    EXPECT_EQ(filters[1], "Alle Bilder (*" + PictureExtensions().join(" *") + ")");
    EXPECT_EQ(filters[2], "JPEG (*.jpeg *.jpg *.jpe *.jif)");
    for (const char* pattern : {"*.webp", "*.gif", "*.j2k", "*.pgm", "*.tif32", "*.nef"})
        EXPECT_TRUE(filters[1].contains(QLatin1String(pattern))) << pattern;
    // Five separators mean six file types to save as.
    EXPECT_EQ(window->imageSaveFilter().count(";;"), 5);
    window.reset();
    EXPECT_EQ(GetMainWindow(), nullptr);
}

// The lower layers ask through small interface objects that forward to the window. Once it is
// destroyed they must give neutral answers, false or an empty rectangle, and not reach for a dead
// window.
TEST(MainWindow, StandsBehindTheLowerLayersInterfacesWhileItLives)
{
    TestSupport::FreshHome home;
    {
        auto window = MakeWindow();
        window->setStartMode("FILTER");
        EXPECT_TRUE(SeriesMainWindow().isFilterMode());
        EXPECT_TRUE(LookHost().hasStatistics());
        LookHost().enableSaveProject();
        EXPECT_TRUE(window->saveProjectAct->isEnabled());
        EXPECT_EQ(GUI::MainWindowServices().MainWindowGeometry(), window->geometry());
    }
    EXPECT_FALSE(SeriesMainWindow().isFilterMode());
    EXPECT_FALSE(LookHost().hasStatistics());
    EXPECT_TRUE(GUI::MainWindowServices().MainWindowGeometry().isEmpty());
}

// A redraw of the dock sets its title, so the title "stale" works as a probe: if it is still there
// after a refresh, the dock was not redrawn.
TEST(MainWindow, BuildsTheCompareDockAndWindowHiddenAndRefreshesTheDockOnlyWhenShown)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    CCompareDockWidget* dock = window->compareDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), "compare_window");
    EXPECT_FALSE(dock->isVisible());
    ASSERT_NE(window->srCompareWindow(), nullptr);
    EXPECT_EQ(window->srCompareWindow()->objectName(), "super_resolution_compare_window");
    EXPECT_FALSE(window->srCompareWindow()->isVisible());

    window->postProcessingAct->setChecked(true);
    EXPECT_TRUE(CompareDockHost().isPostProcessingStage());
    window->postProcessingAct->setChecked(false);
    EXPECT_FALSE(CompareDockHost().isPostProcessingStage());

    // The series' refresh reaches the dock: a shown dock redraws, which sets its title again.
    dock->setWindowTitle("stale");
    SeriesMainWindow().refreshCompareDock();
    EXPECT_EQ(dock->windowTitle(), "stale");
    // A dock is visible only if its parent window is, so both have to be shown.
    window->show();
    dock->show();
    ASSERT_TRUE(dock->isVisible());
    // Only while the HDR operator dock or the post-processing dock is shown.
    dock->setWindowTitle("stale");
    SeriesMainWindow().refreshCompareDock();
    EXPECT_EQ(dock->windowTitle(), "stale");
    // This brings up the post-processing dock, the last condition missing: the same call that left
    // the title alone a moment ago now replaces it.
    window->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING);
    SeriesMainWindow().refreshCompareDock();
    EXPECT_EQ(dock->windowTitle(), "Compare Window");
    window.reset();
    EXPECT_FALSE(CompareDockHost().isPostProcessingStage());
}

TEST(MainWindow, CursorsGetTheirPicturesAndHotSpots)
{
    TestSupport::FreshHome home;
    // The window is not used again, but building it fills the global cursors that are compared
    // below.
    auto window = MakeWindow();
    const struct
    {
        const QCursor* cursor;
        // Hot spots count from the top left corner of the 32 x 32 picture, so the pipette's (0,
        // 29) is near the bottom left.
        QPoint hotSpot;
    } cases[] = {{&g_CursorPipette, {0, 29}}, {&g_CursorClosedHand, {9, 9}},      {&g_CursorOpenHand, {9, 9}},
                 {&g_CursorCross, {16, 15}},  {&g_CursorDragDirection, {12, 12}}, {&g_CursorFill, {10, 21}}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.cursor->hotSpot(), c.hotSpot);
        EXPECT_EQ(c.cursor->pixmap().size(), QSize(32, 32));
    }
}

TEST(MainWindow, RecoveryProjectIsOfferedOnlyWithoutStartArgument)
{
    TestSupport::FreshHome home;
    WriteRecoveryProject();
    int asked = 0;
    GUI::ScopedModalHook hook(
        [&asked](QDialog& box)
        {
            ++asked;
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    // Claims success without opening anything, so the picture named in the arguments need not
    // exist.
    ScopedLoader loader([](HDRMainWindow&, const QString&, bool) { return true; });
    // The argument is given once as a plain path and once in the joined form. Either must keep the
    // question away and leave the recovery files untouched.
    MakeWindow("/pictures/a.jpg");
    MakeWindow(JoinArgumentText({"/pictures/a.jpg"}));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(RecoveryExists());

    MakeWindow();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(RecoveryExists()) << "\"Nein\" deletes the project and its data";

    // A start without names hands over the text of an empty list.
    WriteRecoveryProject();
    MakeWindow(JoinArgumentText({}));
    // The counter goes on from the first question, so 2 means that this start asked once more.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(RecoveryExists());
}

TEST(MainWindow, AcceptedRecoveryIsDeletedOnlyAfterItLoaded)
{
    TestSupport::FreshHome home;
    GUI::ScopedModalHook yes([](QDialog& box)
                             { return GUI::ClickMessageBoxButton(box, QMessageBox::YesRole); });

    WriteRecoveryProject();
    QString handed;
    {
        // The inner scope removes this loader before the next one is installed. Otherwise its
        // destructor would run later and the two would overlap.
        ScopedLoader failing(
            [&handed](HDRMainWindow&, const QString& text, bool startup)
            {
                EXPECT_TRUE(startup);
                handed = text;
                return false;
            });
        MakeWindow();
    }
    // The loader receives the path of the project file alone. As it reports failure, both files
    // must survive, or the work would be lost.
    EXPECT_EQ(handed, UserFolder() + "Recover.velorinProject");
    EXPECT_TRUE(QFile::exists(UserFolder() + "Recover.velorinProject"));
    EXPECT_TRUE(QFile::exists(UserFolder() + "Recover.velorindata/image.dat"));

    ScopedLoader loading(
        [](HDRMainWindow& window, const QString& text, bool)
        {
            TestSupport::LoadSmallDocument(window, 1);
            window.setProjectPath(text);
            // The loader leaves the work marked as unchanged and a project path set. The empty
            // path and the unsaved state checked below must therefore come from the window's own
            // handling of a recovery.
            window.markWorkUnchanged();
            return true;
        });
    auto window = MakeWindow();
    EXPECT_FALSE(RecoveryExists());
    EXPECT_TRUE(window->projectPath().isEmpty());
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    // Its file is gone: the recovered work is unsaved work.
    EXPECT_TRUE(window->hasUnsavedWork());
}

TEST(MainWindow, TitleNamesTheDocument)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    const QString base = window->windowTitle();
    EXPECT_TRUE(base.contains(" - V1.22.03534")) << base.toStdString();
    // A part of the title left empty would show as two spaces in a row.
    EXPECT_FALSE(base.contains("  "));

    // The star is the mark of changed work on screen.
    TestSupport::LoadSmallDocument(*window, 1);
    window->setProjectPath("/projects/a.velorinProject");
    window->markWorkChanged();
    EXPECT_TRUE(window->windowTitle().endsWith(" - */projects/a.velorinProject"));
    window->markWorkUnchanged();
    EXPECT_TRUE(window->windowTitle().endsWith("V1.22.03534 - /projects/a.velorinProject"));

    // In batch mode the title is not touched, so it still names project a although the path is now
    // b. The mode is global and is switched off again before the check, which may fail without
    // leaving it on.
    MP_UI_SetBatchMode(1);
    window->setProjectPath("/projects/b.velorinProject");
    window->updateWindowTitle();
    MP_UI_SetBatchMode(0);
    EXPECT_TRUE(window->windowTitle().endsWith("/projects/a.velorinProject"));

    // In filter mode the title ends with the version and names no document, even though a project
    // path is set.
    window->setStartMode("FILTER");
    window->updateWindowTitle();
    EXPECT_TRUE(window->windowTitle().endsWith("V1.22.03534"));
    window->setStartMode(QString());
    // The project path comes before the series in the title, so it has to be empty for the
    // picture's name to appear.
    window->setProjectPath(QString());

    // Three exposures give the master's path and "(+2)" for the other two. The master must be
    // chosen before the title is updated, because its path is the one shown.
    CExposureSeries series;
    for (int seed = 1; seed <= 3; ++seed)
        SeriesTest::AddExposure(series, 8, 6, seed, 0.5f);
    series.UpdateMaster();
    ASSERT_NE(series.GetMaster(), nullptr);
    window->updateWindowTitle();
    EXPECT_TRUE(window->windowTitle().endsWith(" - " + series.GetMaster()->GetFilePath() + " (+2)"))
        << window->windowTitle().toStdString();
}

// Qt pixmaps belong to the GUI thread, so a worker asks for one and waits until that thread has
// made it.
TEST(MainWindow, WorkerThreadsGetThePixmapsTheGuiThreadMakes)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    std::vector<QImage> images;
    for (int i = 0; i < 4; ++i)
    {
        // Every image has its own width and colour, so a result delivered to the wrong worker
        // would be noticed.
        QImage image(17 + i, 9, QImage::Format_ARGB32);
        image.fill(QColor(40 * i, 200 - 30 * i, 90, 255));
        QPainter(&image).drawLine(0, 0, 16, 8);
        images.push_back(image);
    }
    // Sized before the threads start and never resized, and each worker writes only its own
    // element, so no lock is needed. The index is captured by value because the loop goes on
    // changing it.
    std::vector<QImage> results(images.size());
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (size_t i = 0; i < images.size(); ++i)
        workers.emplace_back(
            [&, i]
            {
                for (int round = 0; round < 10; ++round)
                {
                    SThreadSafePixmap request(&images[i]);
                    results[i] = request.m_Pixmap.toImage();
                }
                ++finished;
            });
    // The requests are served while this loop runs events. Joining the workers straight away would
    // leave nobody to make their pixmaps, and both sides would wait for ever.
    while (finished < int(workers.size()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (std::thread& t : workers)
        t.join();
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ(results[i], QPixmap::fromImage(images[i]).toImage()) << i;

    // A null image must give a null pixmap on both paths, made directly on the GUI thread and
    // requested from a worker.
    const QImage null;
    SThreadSafePixmap onGui(&null);
    EXPECT_TRUE(onGui.m_Pixmap.isNull());
    std::atomic<bool> done{false};
    bool workerNull = false;
    std::thread worker(
        [&]
        {
            workerNull = SThreadSafePixmap(&null).m_Pixmap.isNull();
            done = true;
        });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The plain bool is read only after the join, which makes the worker's write visible here.
    worker.join();
    EXPECT_TRUE(workerNull);
}

TEST(MainWindow, BuildsTheCentralViewAndTheInformationDocks)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    ASSERT_NE(window->imagePreview(), nullptr);
    EXPECT_EQ(window->centralWidget(), window->imagePreview());
    // Qt's saved window layouts identify docks by their object names, so changing a name would
    // make a stored layout miss its dock.
    EXPECT_EQ(window->exifDock()->objectName(), "m_pExifDock");
    EXPECT_EQ(window->histogramDock()->objectName(), "m_pHistogramDock");
    EXPECT_EQ(window->infoDock()->objectName(), "m_pInfoDockWidget");
    EXPECT_EQ(window->startInfoDock()->objectName(), "m_pInfoDockWidgetStart");
    EXPECT_EQ(GetInfoDockWidget(), window->infoDock());
    EXPECT_EQ(window->startInfoDock()->text(), window->startPageHtml());

    // The window answers the widgets' and the series' questions about its view.
    window->show();
    window->imagePreview()->show();
    // Lets the layout run, so that the sizes compared next are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(SeriesMainWindow().imageViewSize(), window->imagePreview()->scrollArea()->size());
    GUI::MainWindowServices().SetSliderValueText("Radius");
    EXPECT_EQ(window->imagePreview()->sliderValueText(), "Radius");

    // A changed result enables saving and, past two changes, clears the timeline selection.
    window->saveProjectAct->setEnabled(false);
    // Save action and pending flag are first set to the opposite of what is expected, so the
    // checks prove that resultChanged altered them.
    window->imagePreview()->setPending(true);
    window->imagePreview()->resultChanged(true);
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_FALSE(window->imagePreview()->isPending());

    // With a zoomed picture and the docks open the window draws them; the picture can be looked at
    // when VELORIN_SCREENSHOT names a file.
    QImage picture(1600, 1000, QImage::Format_RGB32);
    // Red grows from left to right and green from top to bottom, while blue stays 140: the pixel
    // at (800, 500) is (127, 127, 140). Blue thus marks the picture wherever zoom and scrolling
    // have put it.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 1600, y * 255 / 1000, 140));
    window->startInfoDock()->hide();
    window->imagePreview()->showPixmap(QPixmap::fromImage(picture));
    window->imagePreview()->zoomSlider()->setValueStepped(150);
    window->imagePreview()->resizeLabel(false);
    window->histogramDock()->show();
    window->exifDock()->setExif("IMG_0001.jpg", {{1, "Kamera"}, {2, "Aufnahme"}},
                                {{1, "<table><tr><td>Modell</td><td>X100</td></tr></table>"},
                                 {2, "<table><tr><td>ISO</td><td>200</td></tr></table>"}});
    window->exifDock()->show();
    window->infoDock()->setText("<p>Hilfe</p>");
    window->infoDock()->show();
    // A floating dock is a window of its own and would be missing from the grab of the main
    // window.
    window->exifDock()->setFloating(false);
    window->histogramDock()->setFloating(false);
    window->resize(1400, 900);
    QApplication::processEvents();
    QWidget* viewport = window->imagePreview()->scrollArea()->viewport();
    // The button is held while the window is grabbed, so the shot shows the view during a press;
    // the release afterwards leaves no drag open.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    const QImage shot = window->grab().toImage();
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    ASSERT_FALSE(shot.isNull());
    // The centre of the view is converted to the window's coordinates because the shot covers the
    // whole window, docks included.
    const QPoint centre = window->imagePreview()->scrollArea()->mapTo(
        window.get(), window->imagePreview()->scrollArea()->rect().center());
    const QRgb seen = shot.pixel(centre);
    EXPECT_EQ(qBlue(seen), 140) << "the picture fills the view";
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
