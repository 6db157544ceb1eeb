// The history browser: counts and the empty carousel, the days-back and search filters, where a
// new entry stands, choosing by double click, navigation and the automatic sweep, the thumbnail
// cache and clearing.
#include "mainwindow/hdrhistoryview.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/combobox.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"
#include "small_document.h"
#include "support/safety_queries.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"
#include "tools/settings/shortcutmanager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
// Gives every test its own user folder, main window and history folder. Entries are written
// straight to disk as the window would leave them, so a test picks age, colour and file names
// freely. Add the entries before view->show(), as the tests here do, and draw frames by hand,
// because positions on screen move only with time passed to renderFrame.
class HistoryView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        view = window->historyView();
        ASSERT_NE(view, nullptr);
        folder = window->historyFolder();
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // A failed ASSERT in SetUp skips the test body but still runs TearDown, so view can be
        // null here. The dialog is closed while its window still exists.
        if (view && view->isVisible()) view->done(0);
        window.reset();
    }
    // An entry whose image (and project) file exists, with a thumbnail of the given colour. A day
    // number of 0 writes none.
    QString AddEntry(bool project, const QString& imageName, qint64 day, QColor colour = Qt::darkCyan,
                     const QString& projectName = "p.velorinProject")
    {
        // Numbers start at 1 and rise with each call, so the fifth entry of a test has the file
        // name of number 5. The order of the calls is also the order in which the filtered lists
        // come back.
        ++count;
        const QString entry = folder + HDRMainWindow::HistoryEntryFileName(count);
        const QString image = dir.filePath(imageName);
        // One byte is enough because the file only has to exist. What the carousel shows comes
        // from the thumbnail saved below.
        TestSupport::WriteFile(image, "x");
        QSettings settings(entry, QSettings::IniFormat);
        settings.setValue("IsProject", project);
        if (project)
        {
            TestSupport::WriteFile(dir.filePath(projectName), "x");
            settings.setValue("ProjectPath", dir.filePath(projectName));
        }
        settings.setValue("ProductFamily", 7);
        if (day) settings.setValue("NumberOfDay", day);
        settings.setValue("Images", 1);
        settings.setValue("ImagePath_00000", image);
        // The date text is today's even for an entry with an older day number. The days-back test
        // therefore proves that the filter goes by NumberOfDay and not by this text.
        settings.setValue("Date", QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
        settings.setValue("Time", "10:15:00");
        settings.setValue("CameraData", "Nikon D800 - ISO 200");
        settings.setValue("Width", 300);
        settings.setValue("Height", 200);
        settings.sync();
        // The same 3:2 shape as the 300 x 200 picture noted above. One flat colour lets a test
        // compare a single pixel exactly.
        QImage thumbnail(270, 180, QImage::Format_RGB32);
        thumbnail.fill(colour);
        thumbnail.save(HDRMainWindow::HistoryThumbnailPath(entry));
        // Records the last number used, so that an entry the window adds itself continues after
        // it: after four calls the next one is number 5. The temporary settings object writes its
        // file when the statement ends.
        QSettings(folder + "index.ini", QSettings::IniFormat).setValue("Index", count);
        return entry;
    }
    // A fixed 32-bit format makes pixel values comparable whatever format the pixmap has on the
    // platform.
    QImage Frame() const { return view->canvas()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // Runs frames of 30 ms until the carousel has come to rest.
    void Settle(int frames = 120)
    {
        // The time is handed over, not waited for: the default 120 frames amount to 3.6 seconds of
        // movement and pass as fast as they can be drawn.
        for (int i = 0; i < frames; ++i)
            view->renderFrame(30.0f);
    }
    // Moves the mouse over the area without a button.
    void Hover(int x, int y)
    {
        // The scroll area's viewport receives the mouse events, so they go there and use its
        // coordinates. Callers draw one more frame before they read hoveredEntry.
        QWidget* area = view->viewArea()->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), area->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    // The middle of the thumbnail standing in the centre of the carousel.
    QPoint Middle() const { return QPoint(view->viewWidth() / 2, int(view->viewHeight() * 0.6)); }
    // A Julian day is a plain count of days, so Today() - 40 is right across month and year ends.
    static qint64 Today() { return QDate::currentDate().toJulianDay(); }

    // Declared first and so destroyed last: the user folder outlives the window and the temporary
    // pictures.
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    HDRHistoryView* view = nullptr;
    QString folder;
    int count = 0;
};
} // namespace

TEST_F(HistoryView, AnEmptyHistoryShowsNoEntriesAndZeroCounts)
{
    view->show();
    EXPECT_EQ(view->imageButton()->text(), "Bilder (0)");
    EXPECT_EQ(view->projectButton()->text(), "Projekte (0)");
    const QImage frame = Frame();
    const int W = view->viewWidth();
    const int H = view->viewHeight();
    ASSERT_EQ(frame.size(), QSize(W, H));
    // The message stands in the middle band in white; the bar has its line but no marker.
    int white = 0;
    // With a height of 600 this scans rows 270 to 329. Each comparison adds 0 or 1, so the sum is
    // the number of bright pixels, and 50 of them are enough to tell text from an empty band.
    for (int y = int(H * 0.45); y < int(H * 0.55); ++y)
        for (int x = 0; x < W; ++x)
            white += qGreen(frame.pixel(x, y)) > 200;
    EXPECT_GT(white, 50);
    // The bar's line lies at 98 percent of the height. Three rows above it the left edge and the
    // middle must look alike, which a marker at either place would break; the line itself must
    // differ from that background.
    const int line = int(H * 0.98f);
    EXPECT_EQ(frame.pixel(3, line - 3), frame.pixel(W / 2, line - 3));
    EXPECT_NE(frame.pixel(3, line), frame.pixel(3, line - 3));
    EXPECT_TRUE(view->hoveredEntry().isEmpty());
}

// The three dated entries lie between the limits: index 0 drops the one of three days ago, index 1
// keeps it but drops the one of forty days ago, and index 3 keeps both. The entry without a day
// number passes at every index.
TEST_F(HistoryView, DaysBackKeepsRecentAndUndatedEntries)
{
    const QString today = AddEntry(false, "today.jpg", Today());
    const QString threeDays = AddEntry(false, "three.jpg", Today() - 3);
    const QString fortyDays = AddEntry(false, "forty.jpg", Today() - 40);
    const QString undated = AddEntry(false, "undated.jpg", 0);
    view->show();
    const std::pair<int, QStringList> cases[] = {
        {0, {today, undated}},
        {1, {today, threeDays, undated}},
        {3, {today, threeDays, fortyDays, undated}},
        {5, {today, threeDays, fortyDays, undated}},
    };
    for (const auto& [index, expected] : cases)
    {
        view->daysBackBox()->setCurrentIndex(index);
        EXPECT_EQ(view->filteredEntries(HDRHistoryView::eIMAGES), expected) << index;
    }
    EXPECT_EQ(view->imageButton()->text(), "Bilder (4)");
}

// The project's file is called strand and its picture berg_gipfel. Searching for "STRAND" must
// miss it and "Gipfel" must find it, which shows that a project's own file name is not searched.
TEST_F(HistoryView, SearchIgnoresCaseAndFindsProjectsByTheirImages)
{
    const QString beach = AddEntry(false, "strand_urlaub.jpg", Today());
    AddEntry(false, "berg.jpg", Today());
    const QString project = AddEntry(true, "berg_gipfel.jpg", Today(), Qt::darkCyan, "strand.velorinProject");
    view->show();
    view->searchField()->setText("STRAND");
    EXPECT_EQ(view->filteredEntries(HDRHistoryView::eIMAGES), QStringList({beach}));
    EXPECT_TRUE(view->filteredEntries(HDRHistoryView::ePROJECTS).isEmpty());
    view->searchField()->setText("Gipfel");
    EXPECT_TRUE(view->filteredEntries(HDRHistoryView::eIMAGES).isEmpty());
    EXPECT_EQ(view->filteredEntries(HDRHistoryView::ePROJECTS), QStringList({project}));
    EXPECT_EQ(view->projectButton()->text(), "Projekte (1)");
}

// After a project save the browser, with "Projekte" checked, starts at the new entry in the middle;
// a double click there chooses it, one on the background chooses nothing.
TEST_F(HistoryView, ANewProjectStandsInTheMiddleAndADoubleClickChoosesIt)
{
    for (int i = 0; i < 4; ++i)
        AddEntry(true, QString("old%1.jpg").arg(i), Today(), Qt::darkBlue,
                 QString("old%1.velorinProject").arg(i));
    view->projectButton()->click();
    view->show();
    // Moves the carousel to the oldest project first. Otherwise it might already stand near the
    // end, and the jump to the new entry would prove nothing.
    view->setTargetPosition(HDRHistoryView::ePROJECTS, 0.0f);
    Settle();
    view->done(0);

    // The browser finds a project by its images.
    TestSupport::LoadSmallDocument(*window, 1);
    TestSupport::WriteFile(dir.filePath("new.jpg"), "x");
    // The small document's exposure has no path of its own, so it gets one to a file that exists.
    window->exposureSeries()->GetExposure(0)->SetPath(dir.filePath("new.jpg"));
    TestSupport::WriteFile(dir.filePath("new.velorinProject"), "x");
    window->setProjectPath(dir.filePath("new.velorinProject"));
    window->addHistoryEntry(true);
    // AddEntry left the index at 4, so the window's own entry becomes number 5.
    const QString newest = folder + HDRMainWindow::HistoryEntryFileName(5);
    // Without a picture on screen the entry has no thumbnail of its own.
    if (!QFile::exists(HDRMainWindow::HistoryThumbnailPath(newest)))
    {
        QImage thumbnail(270, 180, QImage::Format_RGB32);
        thumbnail.fill(Qt::darkRed);
        thumbnail.save(HDRMainWindow::HistoryThumbnailPath(newest));
    }
    view->show();
    ASSERT_EQ(view->filteredEntries(HDRHistoryView::ePROJECTS).size(), 5);
    // Five entries have the positions 0 to 4. The target is at the new one as soon as the browser
    // is shown, while the displayed position needs the frames of Settle to arrive, hence the
    // tolerance further down.
    EXPECT_FLOAT_EQ(view->targetPosition(HDRHistoryView::ePROJECTS), 4.0f);
    Settle();
    EXPECT_NEAR(view->displayedPosition(HDRHistoryView::ePROJECTS), 4.0f, 0.01f);

    // The corner at (5, 5) is background. The frame after the move brings the hovered entry up to
    // date before the double click.
    Hover(5, 5);
    view->renderFrame(30.0f);
    EXPECT_TRUE(view->hoveredEntry().isEmpty());
    QTest::mouseDClick(view->viewArea()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->selectedEntry().isEmpty());

    Hover(Middle().x(), Middle().y());
    view->renderFrame(30.0f);
    EXPECT_EQ(view->hoveredEntry(), newest);
    // The same double click on a thumbnail closes the browser and leaves the choice in
    // selectedEntry.
    QTest::mouseDClick(view->viewArea()->viewport(), Qt::LeftButton, Qt::NoModifier, Middle());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->selectedEntry(), newest);
}

// Ten entries give the positions 0 to 9. Every case sets its own start, so none depends on the one
// before.
TEST_F(HistoryView, NavigationMovesTheTargetWithinTheList)
{
    for (int i = 0; i < 10; ++i)
        AddEntry(false, QString("%1.jpg").arg(i), Today());
    view->show();
    struct Case
    {
        const char* what;
        std::function<void(HDRHistoryView&)> slot;
        float from;
        float to;
    };
    // Steps count from the whole entry, 4 for a start at 4.3: a page back gives 4 - 3 = 1, a page
    // on 4 + 3 = 7, single steps 3 and 5. Results are held within the list: 1 - 3 ends at 0 and 8
    // + 3 at 9.
    const Case cases[] = {
        {"previous page", &HDRHistoryView::previousPage, 4.3f, 1.0f},
        {"previous page at the start", &HDRHistoryView::previousPage, 1.0f, 0.0f},
        {"next page", &HDRHistoryView::nextPage, 4.3f, 7.0f},
        {"next page at the end", &HDRHistoryView::nextPage, 8.0f, 9.0f},
        {"previous", &HDRHistoryView::toPrev, 4.3f, 3.0f},
        {"next", &HDRHistoryView::toNext, 4.3f, 5.0f},
        {"start", &HDRHistoryView::toStart, 4.3f, 0.0f},
        {"end", &HDRHistoryView::toEnd, 4.3f, 9.0f},
    };
    for (const Case& c : cases)
    {
        view->setTargetPosition(HDRHistoryView::eIMAGES, c.from);
        c.slot(*view);
        EXPECT_FLOAT_EQ(view->targetPosition(HDRHistoryView::eIMAGES), c.to) << c.what;
    }
}

// The sweep swings the target to the oldest entry and back; the arrow shortcuts leave it running,
// a drag stops it and moves the target by 1.25 entries per 350 pixels.
TEST_F(HistoryView, ADragStopsTheSweepTheArrowShortcutsDoNot)
{
    for (int i = 0; i < 5; ++i)
        AddEntry(false, QString("%1.jpg").arg(i), Today());
    view->show();
    view->automaticButton()->setChecked(true);
    // Starts at the newest of the five entries, position 4, and keeps the lowest target seen. 300
    // frames of 30 ms are 9 seconds, enough to reach the oldest entry; the same time again brings
    // the target back above 3.
    float lowest = 4.0f;
    for (int i = 0; i < 300; ++i)
    {
        view->renderFrame(30.0f);
        lowest = std::min(lowest, view->targetPosition(HDRHistoryView::eIMAGES));
    }
    EXPECT_LT(lowest, 0.01f);
    Settle(300);
    EXPECT_GT(view->targetPosition(HDRHistoryView::eIMAGES), 3.0f);

    ShortcutManager manager(TestSupport::ProgramDir() + "/settings/shortcuts.ini");
    view->createShortcuts(&manager);
    QShortcut* right = nullptr;
    // The shortcut is found by its key among the view's children and its signal emitted directly,
    // so the test needs no keyboard focus.
    for (QShortcut* shortcut : view->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Right)) right = shortcut;
    ASSERT_NE(right, nullptr);
    // No frame is drawn between this and the check, so the running sweep cannot move the target
    // and the step from 1 to 2 is exact.
    view->setTargetPosition(HDRHistoryView::eIMAGES, 1.0f);
    emit right->activated();
    EXPECT_FLOAT_EQ(view->targetPosition(HDRHistoryView::eIMAGES), 2.0f);
    EXPECT_TRUE(view->automaticButton()->isChecked());

    QWidget* area = view->viewArea()->viewport();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(400, 50));
    // Built by hand so that it carries the left button as held, which makes it a drag. From x =
    // 400 to 50 is 350 pixels to the left, which adds 1.25 and gives 3.25, still below the last
    // position, 4. The release at the same point adds nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), area->mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_FALSE(view->automaticButton()->isChecked());
    EXPECT_FLOAT_EQ(view->targetPosition(HDRHistoryView::eIMAGES), 2.0f + 1.25f);

    // A press on the position bar moves the target along it.
    const int bar = int(view->viewHeight() * 0.98f);
    // The right end of the bar stands for the last of the five entries, position 4.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(view->viewWidth(), bar));
    EXPECT_FLOAT_EQ(view->targetPosition(HDRHistoryView::eIMAGES), 4.0f);
}

TEST_F(HistoryView, ThumbnailCacheReusesItsSlotsInTurn)
{
    view->clearThumbnailCache();
    const QString picture = dir.filePath("t.png");
    QImage(8, 6, QImage::Format_RGB32).save(picture);
    EXPECT_EQ(view->loadThumbnail(picture), 0);
    EXPECT_FALSE(view->cachedThumbnail(0).isNull());
    // A path already in the cache gives back its slot and takes no new one.
    EXPECT_EQ(view->loadThumbnail(picture), 0);
    // Files that cannot be read take a slot as well and hold a null picture there, so the loop
    // fills the cache without writing any images.
    for (int i = 1; i < HDRHistoryView::kThumbnailSlots; ++i)
        EXPECT_EQ(view->loadThumbnail(dir.filePath(QString("missing%1.png").arg(i))), i);
    EXPECT_TRUE(view->cachedThumbnail(1).isNull());
    // Full: the replacement counter goes round from slot 0.
    EXPECT_EQ(view->loadThumbnail(dir.filePath("a.png")), 0);
    EXPECT_EQ(view->loadThumbnail(dir.filePath("b.png")), 1);
    // The path a.png took slot 0, where this picture was, so it can no longer be found.
    EXPECT_EQ(view->findThumbnail(picture), -1);
    view->clearThumbnailCache();
    EXPECT_EQ(view->findThumbnail(dir.filePath("a.png")), -1);
}

TEST_F(HistoryView, ClearingAsksThenEmptiesTheFolder)
{
    AddEntry(false, "a.jpg", Today());
    TestSupport::SafetyQueries on(true);
    // The hook below captures this by reference, so one hook answers No to the first question and
    // Yes to the second.
    bool yes = false;
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        { return GUI::ClickMessageBoxButton(box, yes ? QMessageBox::YesRole : QMessageBox::NoRole); });
    view->show();
    view->clearButton()->click();
    // After No the browser stays open and the files stay where they are.
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(QDir(folder).isEmpty());

    yes = true;
    view->clearButton()->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->selectedEntry().isEmpty());
    // Nothing may remain, which includes the thumbnails and index.ini beside the entries.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// A carousel of six entries; VELORIN_SCREENSHOT names a file for the dialog's picture (run under
// xvfb-run).
TEST_F(HistoryView, CarouselOfSixEntries)
{
    const QColor colours[] = {QColor(200, 90, 60),  QColor(90, 160, 70),  QColor(60, 110, 200),
                              QColor(210, 180, 60), QColor(150, 80, 170), QColor(70, 170, 170)};
    // Entry i is dated i days back, so photo_5 has the oldest day but the highest number. It still
    // stands last in the list and in the middle, so the number sets the order, not the day.
    for (int i = 0; i < 6; ++i)
        AddEntry(false, QString("photo_%1.jpg").arg(i), Today() - i, colours[i]);
    view->show();
    Settle();
    Hover(Middle().x(), Middle().y());
    view->renderFrame(30.0f);
    // Gives any change caused by hovering time to finish before the picture is taken.
    Settle(60);
    // The newest entry stands in the middle, the older ones to its left.
    const QImage frame = Frame();
    // An exact match, so the middle thumbnail must be drawn without shading or blending at this
    // point.
    EXPECT_EQ(frame.pixel(Middle()), colours[5].rgb());
    EXPECT_EQ(view->hoveredEntry(), view->filteredEntries(HDRHistoryView::eIMAGES).last());
    QApplication::processEvents();
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        view->grab().save(QString::fromLocal8Bit(path));
}
