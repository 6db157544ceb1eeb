/*
 * Checks the docks that inform about a picture: highlighting that marks a dock's title and
 * forwards its help text, the EXIF dock's groups, note and GPS button, and the histogram dock's
 * boxes and signals. The last test draws a pixel grid into plain word buffers without a widget.
 * The EXIF tests feed the dock finished HTML tables through setExif or a file through a CExposure,
 * then measure the window once pending events have run. The information dock and the URL hook are
 * process-wide, so a test that installs one takes it out again before it ends.
 */
#include "docks/hdrdockwidget.h"

#include "document/exposure.h"
#include "engine/views/uidraw.h"
#include "gui/hdrcollapsible.h"
#include "gui/urlopener.h"
#include "support/damaged_exif.h"
#include "support/dng_writer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <vector>

namespace
{
// Returns a fixed help text, so the test can tell that the information dock's content came from
// this dock.
class HelpDock : public HDRDockWidget
{
public:
    HelpDock() : HDRDockWidget("Voreinstellungen", nullptr, Qt::WindowFlags()) {}
    void helpText(QString& text) override { text = "<p>Hilfe</p>"; }
};

} // namespace

TEST(DockBase, HighlightMarksTheTitleAndShowsTheHelp)
{
    HDRInfoDockWidget info("Informationen", nullptr, Qt::WindowFlags());
    SetInfoDockWidget(&info);
    HelpDock dock;
    EXPECT_EQ(dock.width(), 282);
    dock.setHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), ">> Voreinstellungen <<");
    EXPECT_EQ(info.text(), "<p>Hilfe</p>");
    // Ending the highlight restores the title but leaves the help standing; the text stays until
    // another dock is highlighted.
    dock.setHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Voreinstellungen");
    EXPECT_EQ(info.text(), "<p>Hilfe</p>");

    HDRHistogramDockWidget histogram("HDR-Histogramm", nullptr, Qt::WindowFlags());
    // The information dock still holds the help from above, so an empty text here proves that it
    // was replaced and not just never written.
    histogram.setHighlighted(true);
    EXPECT_TRUE(info.text().isEmpty()) << "a dock without help empties the information dock";
    // The registered pointer refers to a local of this test, so it is cleared before info is
    // destroyed.
    SetInfoDockWidget(nullptr);
}

namespace
{
// Tables as the exposure writes them: a tag name and its value per row.
QString ExifRows(int n)
{
    QString html = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
    // Row numbers run from 0 to n - 1, so ExifRows(2) names its rows 0 and 1. With n = 0 the
    // result is an empty but closed table.
    for (int i = 0; i < n; ++i)
        html += QString("<tr><td>ExposureBiasValue %1</td><td>Kamerawerk KW 7, 1/250 s, ISO 400</td></tr>")
                    .arg(i);
    return html + "</table>";
}
} // namespace

TEST(ExifDock, OpenGroupsShowEveryRowAndTheWindowShowsThemAndTheGpsButton)
{
    HDRExifDockwidget dock("Exif-Informationen", nullptr, Qt::WindowFlags());
    QMap<int, QString> titles{{1, "Kamera"}, {2, "Aufnahme"}, {3, "Bild"}};
    // The keys pair each table with its title. Row counts of 9, 2 and 4 make the groups need
    // different heights, so one fixed panel height is unlikely to pass.
    QMap<int, QString> html{{1, ExifRows(9)}, {2, ExifRows(2)}, {3, ExifRows(4)}};
    dock.setFloating(true);
    dock.setExif("IMG_1.jpg", titles, html);
    int shown = 0;
    // isHidden reads the widget's own flag and not whether it is on screen, so the panels can be
    // counted before the dock is shown.
    for (int i = 0; i < HDRExifDockwidget::GroupCount; ++i)
        shown += dock.panel(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: IMG_1.jpg");

    // Starting from no size at all, the size measured below has to come from resizeContent and the
    // layout.
    dock.resize(0, 0);
    dock.show();
    dock.gpsButton()->show(); // shown for a master with a position
    // Called after the GPS button is shown, so that the layout measured below includes the button.
    dock.resizeContent();
    // Show and layout events are queued; the geometry is settled only once they have been handled.
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i)
    {
        auto* browser = dock.panel(i)->findChild<QTextBrowser*>();
        ASSERT_TRUE(browser && browser->isVisible()) << i;
        EXPECT_EQ(browser->verticalScrollBar()->maximum(), 0) << "group " << i << " scrolls on its own";
        // The scroll range alone is not enough: the viewport is also compared with the laid-out
        // document, so rows cut off at the bottom are noticed.
        EXPECT_GE(browser->viewport()->height(), int(browser->document()->size().height())) << i;
    }
    EXPECT_EQ(dock.panel(2)->height(), 50) << "closed";

    // The window shows all of it: nothing to scroll, the GPS button whole and in sight.
    const QWidget* viewport = dock.scrollArea()->viewport();
    EXPECT_EQ(dock.scrollArea()->verticalScrollBar()->maximum(), 0);
    // mapTo gives the button's corner in viewport coordinates. contains needs the whole rectangle
    // inside, so a button that is scrolled away or reaches past the edge fails.
    const QRect gps(dock.gpsButton()->mapTo(viewport, QPoint(0, 0)), dock.gpsButton()->size());
    EXPECT_TRUE(viewport->rect().contains(gps))
        << gps.x() << "," << gps.y() << " " << gps.width() << "x" << gps.height() << " in "
        << viewport->width() << "x" << viewport->height();
    EXPECT_GE(dock.gpsButton()->width(), dock.gpsButton()->sizeHint().width());
    // Under Xvfb, a picture of the window to look at.
    const QByteArray target = qgetenv("VELORIN_EXIF_SCREENSHOT");
    if (!target.isEmpty())
    {
        EXPECT_TRUE(dock.grab().save(QString::fromLocal8Bit(target)));
    }

    // Opening a group grows its panel to its table as well.
    const int before = dock.contentWidget()->height();
    // No events are processed between this call and the height checks, so the panel and the
    // content widget have to grow within SetOpened itself.
    dock.panel(2)->SetOpened(true);
    EXPECT_GT(dock.contentWidget()->height(), before);
    EXPECT_GT(dock.panel(2)->height(), 50);
}

// A DNG shows the camera of its own directories; a picture without EXIF says so in place of the
// groups, a photo whose EXIF was damaged and left out says that, and the next photo with tables
// has no such note.
TEST(ExifDock, ShowsARawFilesCameraAndSaysWhenAFileHasNoExif)
{
    QTemporaryDir dir;
    const QString dng = dir.filePath("camera.dng");
    ASSERT_TRUE(TestSupport::WriteTestDng(dng, "Velorin Optics", "Road Cam"));
    const QString png = dir.filePath("plain.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(png));

    HDRExifDockwidget dock("Exif-Informationen", nullptr, Qt::WindowFlags());
    dock.setFloating(true);
    dock.show();
    CExposure raw;
    raw.SetPath(dng);
    dock.setExposure(&raw);
    QApplication::processEvents();
    ASSERT_TRUE(dock.panel(0)->isVisible());
    const QString rows = dock.panel(0)->findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(rows.contains("Velorin Optics") && rows.contains("Road Cam")) << qPrintable(rows);
    EXPECT_FALSE(dock.noExifNote()->isVisible());

    CExposure plain;
    plain.SetPath(png);
    dock.setExposure(&plain);
    QApplication::processEvents();
    for (int i = 0; i < HDRExifDockwidget::GroupCount; ++i)
        EXPECT_TRUE(dock.panel(i)->isHidden()) << i;
    ASSERT_TRUE(dock.noExifNote()->isVisible());
    EXPECT_EQ(dock.noExifNote()->text(),
              "Diese Datei enthält keine EXIF-Daten, die angezeigt werden können.");
    const QWidget* viewport = dock.scrollArea()->viewport();
    const QRect note(dock.noExifNote()->mapTo(viewport, QPoint(0, 0)), dock.noExifNote()->size());
    EXPECT_TRUE(viewport->rect().contains(note)) << "the note is in sight";
    const QByteArray target = qgetenv("VELORIN_EXIF_NOTE_SCREENSHOT");
    if (!target.isEmpty()) EXPECT_TRUE(dock.grab().save(QString::fromLocal8Bit(target)));

    // An empty photo skips only the damaged-file part; the last check of the test still runs.
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    if (!photo.isEmpty())
    {
        const QString jpeg = dir.filePath("exif_count.jpg");
        QFile file(jpeg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Of the damaged variants only the one with this name is written, under the same name on
        // disk.
        for (const TestSupport::DamagedExifJpeg& damaged : TestSupport::DamagedExifJpegs(photo))
            if (QByteArray(damaged.name) == "exif_count.jpg") file.write(damaged.bytes);
        file.close();
        CExposure damaged;
        damaged.SetPath(jpeg);
        dock.setExposure(&damaged);
        QApplication::processEvents();
        ASSERT_TRUE(dock.noExifNote()->isVisible());
        EXPECT_EQ(dock.noExifNote()->text().toStdString(),
                  "Die EXIF-Daten dieser Datei sind fehlerhaft und wurden weggelassen.");
        // Going back to the plain picture has to change the reason given, not just keep a note in
        // sight. It also replaces the damaged exposure in the dock before that local goes out of
        // scope.
        dock.setExposure(&plain);
        EXPECT_EQ(dock.noExifNote()->text().toStdString(),
                  "Diese Datei enthält keine EXIF-Daten, die angezeigt werden können.");
    }

    // Tables given directly, with no exposure behind them, must also remove the note left by the
    // plain picture.
    dock.setExif("IMG_1.jpg", {{1, "Kamera"}}, {{1, ExifRows(2)}});
    EXPECT_FALSE(dock.noExifNote()->isVisible());
}

TEST(ExifDock, MapAddressAndGpsWithoutSeries)
{
    // The hemisphere letters become signs: S and W put a minus before the number, N and E leave it
    // as it is. Latitude comes first in the address.
    EXPECT_EQ(HDRExifDockwidget::MapAddress("48.1", "S", "11.5", "W"),
              "https://www.openstreetmap.org/#map=17/-48.1/-11.5");
    EXPECT_EQ(HDRExifDockwidget::MapAddress("48.1", "N", "11.5", "E"),
              "https://www.openstreetmap.org/#map=17/48.1/11.5");
    std::vector<QUrl> opened;
    // The hook records each address and reports it as opened. It captures the vector by reference,
    // so the former hook has to be back before the vector is destroyed.
    const GUI::OpenUrlHook previous = GUI::SetOpenUrlHook(
        [&opened](const QUrl& url)
        {
            opened.push_back(url);
            return true;
        });
    HDRExifDockwidget dock("Exif-Informationen", nullptr, Qt::WindowFlags());
    dock.gpsButtonClicked();
    EXPECT_TRUE(opened.empty()) << "no series, no position: nothing is opened";
    GUI::SetOpenUrlHook(previous);
}

TEST(HistogramDock, BoxesAndLabelReport)
{
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr, Qt::WindowFlags());
    EXPECT_TRUE(dock.luminanceBox()->isChecked());
    EXPECT_TRUE(dock.blueBox()->isChecked());
    EXPECT_FALSE(dock.cumulativeBox()->isChecked());
    EXPECT_EQ(dock.histogramLabel()->size(), QSize(270, 160));
    QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
    // setChecked emits nothing when the state stays the same, so the one update counted below also
    // shows that the red box began checked.
    dock.redBox()->setChecked(false);
    // The signal is emitted by hand, which tests the forwarding to showHistogram and not the
    // label's own mouse handling.
    emit dock.histogramLabel()->clicked();
    EXPECT_EQ(update.count(), 1);
    EXPECT_EQ(show.count(), 1);
}

TEST(PixelGrid, CellsFramesAndUntouchedRest)
{
    std::vector<std::uint32_t> cells(49);
    for (int i = 0; i < 49; ++i)
        cells[i] = 0x00010203u * std::uint32_t(i);
    // The fill word marks places that were not drawn. Seven cells of 15 pixels cover 105 exactly,
    // so none of it may be left.
    std::vector<std::uint32_t> out(105 * 105, 0x12345678u);
    MP_UI_DrawPixelGrid(105, 105, 7, 7, cells.data(), out.data());
    for (std::uint32_t word : out)
        ASSERT_NE(word, 0x12345678u);
    EXPECT_EQ(out[0], 0xFFFFFFFFu) << "outer edge";
    // Row 7, column 7 is the middle of the first 15-pixel cell; column 14 in the next check is
    // that cell's last one.
    EXPECT_EQ(out[7 * 105 + 7], 0xFF000000u | cells[0]);
    EXPECT_EQ(out[7 * 105 + 14], 0xFF2E2E2Eu) << "inner cell border";
    // 45 is 3 * 15, the first pixel of the fourth cell in both directions. The middle of that cell
    // is 45 + 7 = 52, and its index is 3 * 7 + 3 = 24.
    EXPECT_EQ(out[45 * 105 + 45], 0xFFFFFFFFu) << "centre cell frame";
    EXPECT_EQ(out[52 * 105 + 52], 0xFF000000u | cells[24]);

    // 100 / 7 gives cells of 14 pixels and a grid of 98, so rows and columns 98 and 99 keep their
    // 7s while pixel 97, 97 is drawn.
    std::vector<std::uint32_t> small(100 * 100, 7u);
    MP_UI_DrawPixelGrid(100, 100, 7, 7, cells.data(), small.data());
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(small[98 * 100 + i], 7u);
        EXPECT_EQ(small[i * 100 + 99], 7u);
    }
    EXPECT_NE(small[97 * 100 + 97], 7u);
    std::vector<std::uint32_t> none(4, 7u);
    // No columns, or no cells to read, must leave the output untouched.
    MP_UI_DrawPixelGrid(2, 2, 0, 7, cells.data(), none.data());
    MP_UI_DrawPixelGrid(2, 2, 7, 7, nullptr, none.data());
    EXPECT_EQ(none, std::vector<std::uint32_t>(4, 7u));
}
