#include "docks/hdrdockwidget.h"

#include "engine/views/uidraw.h"
#include "gui/hdrcollapsible.h"
#include "gui/urlopener.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

#include <vector>

namespace
{
class HelpDock : public HDRDockWidget
{
public:
    HelpDock() : HDRDockWidget("Voreinstellungen", nullptr, Qt::WindowFlags()) {}
    void helpText(QString& text) override { text = "<p>Hilfe</p>"; }
};

QString Rows(int n)
{
    QString html = "<table>";
    for (int i = 0; i < n; ++i)
        html += "<tr><td>a</td></tr>";
    return html + "</table>";
}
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
    dock.setHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Voreinstellungen");
    EXPECT_EQ(info.text(), "<p>Hilfe</p>");

    HDRHistogramDockWidget histogram("HDR-Histogramm", nullptr, Qt::WindowFlags());
    histogram.setHighlighted(true);
    EXPECT_TRUE(info.text().isEmpty()) << "a dock without help empties the information dock";
    SetInfoDockWidget(nullptr);
}

TEST(ExifDock, PanelsFollowTheGroupsAndTheirRows)
{
    HDRExifDockwidget dock("Exif-Informationen", nullptr, Qt::WindowFlags());
    QMap<int, QString> titles{{1, "Kamera"}, {2, "Aufnahme"}, {3, "Bild"}};
    QMap<int, QString> html{{1, Rows(10)}, {2, Rows(2)}, {3, Rows(4)}};
    dock.setExif("IMG_1.jpg", titles, html);
    int shown = 0;
    for (int i = 0; i < HDRExifDockwidget::GroupCount; ++i)
        shown += dock.panel(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: IMG_1.jpg");
    EXPECT_EQ(dock.panel(0)->height(), 237) << "open, 10 rows";
    EXPECT_EQ(dock.panel(2)->height(), 50) << "closed";
    EXPECT_EQ(dock.contentWidget()->height(), 237 + (17 * 2 + 67) + 50 + 50);
    EXPECT_EQ(dock.maximumWidth(), 620);
}

TEST(ExifDock, MapAddressAndGpsWithoutSeries)
{
    EXPECT_EQ(HDRExifDockwidget::MapAddress("48.1", "S", "11.5", "W"),
              "https://www.openstreetmap.org/#map=17/-48.1/-11.5");
    EXPECT_EQ(HDRExifDockwidget::MapAddress("48.1", "N", "11.5", "E"),
              "https://www.openstreetmap.org/#map=17/48.1/11.5");
    std::vector<QUrl> opened;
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
    dock.redBox()->setChecked(false);
    emit dock.histogramLabel()->clicked();
    EXPECT_EQ(update.count(), 1);
    EXPECT_EQ(show.count(), 1);
}

TEST(PixelGrid, CellsFramesAndUntouchedRest)
{
    std::vector<std::uint32_t> cells(49);
    for (int i = 0; i < 49; ++i)
        cells[i] = 0x00010203u * std::uint32_t(i);
    std::vector<std::uint32_t> out(105 * 105, 0x12345678u);
    MP_UI_DrawPixelGrid(105, 105, 7, 7, cells.data(), out.data());
    for (std::uint32_t word : out)
        ASSERT_NE(word, 0x12345678u);
    EXPECT_EQ(out[0], 0xFFFFFFFFu) << "outer edge";
    EXPECT_EQ(out[7 * 105 + 7], 0xFF000000u | cells[0]);
    EXPECT_EQ(out[7 * 105 + 14], 0xFF2E2E2Eu) << "inner cell border";
    EXPECT_EQ(out[45 * 105 + 45], 0xFFFFFFFFu) << "centre cell frame";
    EXPECT_EQ(out[52 * 105 + 52], 0xFF000000u | cells[24]);

    std::vector<std::uint32_t> small(100 * 100, 7u);
    MP_UI_DrawPixelGrid(100, 100, 7, 7, cells.data(), small.data());
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(small[98 * 100 + i], 7u);
        EXPECT_EQ(small[i * 100 + 99], 7u);
    }
    EXPECT_NE(small[97 * 100 + 97], 7u);
    std::vector<std::uint32_t> none(4, 7u);
    MP_UI_DrawPixelGrid(2, 2, 0, 7, cells.data(), none.data());
    MP_UI_DrawPixelGrid(2, 2, 7, 7, nullptr, none.data());
    EXPECT_EQ(none, std::vector<std::uint32_t>(4, 7u));
}
