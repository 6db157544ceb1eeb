/*
 * Drives the compare window as a user would and checks what it draws. The fixture's Run fills the
 * picture data, puts a hook in place of the modal loop and calls Show; the hook shows the dialog,
 * lets pending events run, hands the window to the test's callback and then accepts. Checks inside
 * the callback see the open window, those after Run see what Show leaves behind. Unless a test
 * brings its own pictures, the original is a blue ramp and the processed one a red ramp, so a
 * pixel's colour tells which of them it came from.
 */
#include "tools/viewers/srcomparewindow.h"

#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "support/test_support.h"
#include "tools/settings/shortcutmanager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A horizontal ramp, so every column of the picture can be told apart.
std::vector<std::uint16_t> Ramp(int width, int height, int channel)
{
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width) * height * 3);
    // Column 0 is 0 and the last is 65535; at width 300, column 150 gives 150 * 65535 / 299 =
    // 32877. The max keeps a picture one pixel wide from dividing by zero. The two other channels
    // keep the zeros the vector starts with.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[(static_cast<std::size_t>(y) * width + x) * 3 + channel] =
                static_cast<std::uint16_t>(x * 65535 / std::max(1, width - 1));
    return pixels;
}

// button is the one that causes the event, buttons are those held during it. sendEvent delivers at
// once, so a test can read the new state on the next line.
void Send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One move covers the whole distance. It names no causing button but still holds the left one, and
// the release holds none, as Qt reports a real drag.
void Drag(QWidget* widget, QPoint from, QPoint to)
{
    Send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

class CompareWindow : public ::testing::Test
{
protected:
    void SetUp() override { GUI::UseProgramIconTheme(); }

    // Runs the window on pictures of that size; `check` acts as the user while it is open.
    GUI::CDialog::EResult Run(int width, int height, const std::function<void(CSRCompareWindow&)>& check)
    {
        // The ramps are temporaries that live until this call returns, which covers the time Show
        // works with the raw pointers.
        return Run(width, height, Ramp(width, height, 2), Ramp(width, height, 0), check);
    }
    GUI::CDialog::EResult Run(int width, int height, const std::vector<std::uint16_t>& original,
                              const std::vector<std::uint16_t>& processed,
                              const std::function<void(CSRCompareWindow&)>& check)
    {
        SSRCompareData data;
        data.original = original.data();
        data.originalWidth = width;
        data.originalHeight = height;
        data.processed = processed.data();
        data.processedWidth = width;
        data.processedHeight = height;
        // Has to exist before Show, and ends with this function. An ASSERT that fails in check
        // leaves just the callback, so hide and the accepted result still follow.
        GUI::ScopedModalHook hook(
            [&](QDialog& dialog)
            {
                dialog.show();
                // Showing posts layout and paint events; they are run here so that sizes and
                // pictures are ready for check.
                QApplication::processEvents();
                check(window);
                dialog.hide();
                return int(QDialog::Accepted);
            });
        return window.Show(data);
    }

    CSuRe_Image* Image() { return window.Image(); }
    QSize View() { return Image()->ViewRect().size(); }

    CSRCompareWindow window{nullptr};
};
} // namespace

TEST_F(CompareWindow, ShowStartsFreshAndReleasesThePictures)
{
    ::testing::internal::CaptureStdout();
    const auto result =
        Run(300, 200,
            [&](CSRCompareWindow& w)
            {
                EXPECT_EQ(w.windowTitle(), "Compare view");
                EXPECT_EQ(w.TopControls()->DisplayMode(), 1);
                EXPECT_TRUE(w.TopControls()->RadarEnabled());
                EXPECT_FALSE(w.TopControls()->ZoomEnabled());
                EXPECT_TRUE(w.TopControls()->DisplayButton(1)->isChecked());
                EXPECT_FALSE(w.PageControls()->DiscardButton()->isVisible());
                EXPECT_FALSE(Image()->MainPicture().isNull());
                EXPECT_EQ(w.InfoArea()->LeftText(), "Compare Window Original Image FAMILY_VELORIN");
                // Display mode 1: original left, processed right of the centre line.
                const QRect shown = Image()->VisibleRectInWidget();
                // Picture pixels count from the left of the visible rectangle, so the centre
                // column of the widget has to be shifted by shown.left(). Five pixels to each side
                // stay clear of the line itself.
                const int centre = Image()->width() / 2;
                const QImage& main = Image()->MainPicture();
                const QRgb left = main.pixel(centre - shown.left() - 5, 10);
                const QRgb right = main.pixel(centre - shown.left() + 5, 10);
                EXPECT_EQ(qRed(left), 0);
                EXPECT_GT(qBlue(left), 0);
                EXPECT_GT(qRed(right), 0);
                EXPECT_EQ(qBlue(right), 0);
            });
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, GUI::CDialog::eACCEPTED);
    EXPECT_NE(out.find("CSRCompareWindow::Show()-> Original: 300 / 200    Zoomed: 300 / 200\n"),
              std::string::npos);
    EXPECT_TRUE(Image()->MainPicture().isNull());
    EXPECT_TRUE(Image()->MagnifierPicture().isNull());
}

TEST_F(CompareWindow, AHalfWidePictureIsNotZoomedAndPansOnlyWhenSplit)
{
    Run(200, 100,
        [&](CSRCompareWindow& w)
        {
            // Each half needs room for the full 200 columns, since the limits checked below are
            // those of a picture that is not zoomed.
            ASSERT_GE(View().width(), 400);
            ASSERT_GE(View().height(), 100);
            EXPECT_FALSE(Image()->IsZoomed());
            EXPECT_FALSE(w.TopControls()->RadarButton()->isEnabled());
            EXPECT_FALSE(Image()->RadarShown());

            // Split: the picture's edges can reach the centre line from either side, but not cross it.
            const QRect extent = Image()->ExtentRect();
            const QPoint middle = Image()->VisibleRectInWidget().center();
            // The drag is twice as long as the picture is wide, so the pan is stopped by its limit
            // and not by the mouse. The centre is taken afresh for the way back because the
            // picture has moved.
            Drag(Image(), middle, middle - QPoint(400, 0));
            // With an extent 800 wide the line is at 400: the left drag stops at pan 201, as 201 +
            // 199 = 400, and the right drag at pan 400.
            EXPECT_EQ(Image()->Pan().x() + 199, extent.width() / 2) << "last column on the line";
            Drag(Image(), Image()->VisibleRectInWidget().center(),
                 Image()->VisibleRectInWidget().center() + QPoint(400, 0));
            EXPECT_EQ(Image()->Pan().x(), extent.width() / 2) << "left edge on the line";

            QTest::mouseClick(w.TopControls()->DisplayButton(3), Qt::LeftButton);
            EXPECT_EQ(w.TopControls()->DisplayMode(), 3);
            const QPoint pan = Image()->Pan();
            const QPoint inside = Image()->VisibleRectInWidget().center();
            Drag(Image(), inside, inside + QPoint(-60, 30));
            EXPECT_EQ(Image()->Pan(), pan);
            EXPECT_FALSE(Image()->IsZoomed());
        });
}

// Modes 0 and 1 count as one kind, so switching between them keeps layout and pan. Mode 2 is of
// another kind and costs exactly one layout.
TEST_F(CompareWindow, OnlyAChangeOfKindLaysThePictureOutAgain)
{
    Run(900, 700,
        [&](CSRCompareWindow& w)
        {
            QSignalSpy spy(w.TopControls(), &CSuRe_TopControls::SigUpdate);
            const int layouts = Image()->LayoutCount();
            const QPoint pan = Image()->Pan();
            QTest::mouseClick(w.TopControls()->DisplayButton(0), Qt::LeftButton);
            QTest::mouseClick(w.TopControls()->DisplayButton(1), Qt::LeftButton);
            EXPECT_EQ(Image()->LayoutCount(), layouts);
            EXPECT_EQ(Image()->Pan(), pan);
            EXPECT_EQ(w.InfoArea()->LeftText(), "Compare Window Original Image FAMILY_VELORIN");
            QTest::mouseClick(w.TopControls()->DisplayButton(2), Qt::LeftButton);
            EXPECT_EQ(Image()->LayoutCount(), layouts + 1);
            EXPECT_EQ(w.InfoArea()->LeftText(), "Compare Window Processed Image FAMILY_VELORIN");
            ASSERT_EQ(spy.size(), 3);
            // The switches that keep the layout send 16; the one that lays out again sends 18.
            EXPECT_EQ(spy[0][0].toUInt(), 16u);
            EXPECT_EQ(spy[1][0].toUInt(), 16u);
            EXPECT_EQ(spy[2][0].toUInt(), 18u);
            EXPECT_TRUE(w.TopControls()->DisplayButton(2)->isChecked());
        });
}

TEST_F(CompareWindow, DoubleClickRecentresExceptOnTheRadarFrame)
{
    Run(3000, 2000,
        [&](CSRCompareWindow& w)
        {
            ASSERT_TRUE(Image()->IsZoomed());
            EXPECT_TRUE(w.TopControls()->RadarButton()->isEnabled());
            ASSERT_TRUE(Image()->RadarShown());
            const QPoint start(Image()->width() / 2, Image()->height() / 4);
            Drag(Image(), start, start + QPoint(80, 40));
            // The centre is a fraction of the picture. Dragging right and down pulls parts from
            // the upper left into view, so both values drop below one half.
            const QPointF moved = Image()->Centre();
            EXPECT_LT(moved.x(), 0.5);
            EXPECT_LT(moved.y(), 0.5);

            const QPoint border = Image()->RadarFrame().topLeft() + QPoint(2, 2);
            ASSERT_FALSE(Image()->RadarRect().contains(border));
            Send(Image(), QEvent::MouseButtonDblClick, border, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(Image()->Centre(), moved);

            // A press on the radar picture jumps there; its indicator marks the visible area.
            const QRect radar = Image()->RadarRect();
            Send(Image(), QEvent::MouseButtonPress, radar.center(), Qt::LeftButton, Qt::LeftButton);
            Send(Image(), QEvent::MouseButtonRelease, radar.center(), Qt::LeftButton);
            // One radar pixel stands for many picture pixels, so the jump may miss the middle by
            // 0.05, whereas the double click below has to hit it to within 0.001.
            EXPECT_NEAR(Image()->Centre().x(), 0.5, 0.05);
            EXPECT_TRUE(radar.contains(Image()->RadarIndicator().center()));

            Drag(Image(), start, start + QPoint(80, 40));
            Send(Image(), QEvent::MouseButtonDblClick, start, Qt::LeftButton, Qt::LeftButton);
            EXPECT_NEAR(Image()->Centre().x(), 0.5, 1e-3);
            EXPECT_NEAR(Image()->Centre().y(), 0.5, 1e-3);
        });
}

// The magnifier keeps its side until the mouse comes too near the edge on that side. So it goes
// left near the right edge and comes back near the left edge, not at the spot where it first
// changed.
TEST_F(CompareWindow, MagnifierBesideTheMouseChangesSidesNearTheEdges)
{
    Run(3000, 2000,
        [&](CSRCompareWindow& w)
        {
            w.TopControls()->ZoomButton()->click();
            QTest::mouseClick(w.TopControls()->ZoomModeButton(1), Qt::LeftButton);
            ASSERT_TRUE(w.TopControls()->ZoomEnabled());
            EXPECT_TRUE(w.TopControls()->ZoomModeButton(1)->isEnabled());
            EXPECT_EQ(w.TopControls()->ZoomMode(), 1);

            const QRect shown = Image()->VisibleRectInWidget();
            const int y = shown.top() + 30;
            // The room the magnifier needs beside the mouse: a view 1000 wide gives 340 + 62 =
            // 402, so it turns over once fewer than 402 pixels are left.
            const int threshold = qRound(View().width() * 0.34) + 62;
            int switchedAt = -1;
            // The mouse moves in steps of three, so the switch is only known to lie between two
            // positions: the checks below want the threshold passed at switchedAt but not at the
            // position before.
            for (int x = shown.left() + 1; x < shown.right(); x += 3)
            {
                Send(Image(), QEvent::MouseMove, QPoint(x, y));
                ASSERT_TRUE(Image()->MagnifierShown()) << x;
                if (Image()->MagnifierSide().x() < 0 && switchedAt < 0) switchedAt = x;
            }
            ASSERT_GT(switchedAt, 0);
            EXPECT_LT(Image()->width() - switchedAt, threshold);
            EXPECT_GE(Image()->width() - (switchedAt - 3), threshold);
            EXPECT_LT(Image()->MagnifierFrame().right(), shown.right()) << "left of the mouse";

            int backAt = -1;
            for (int x = shown.right() - 1; x > shown.left(); x -= 3)
            {
                Send(Image(), QEvent::MouseMove, QPoint(x, y));
                if (Image()->MagnifierSide().x() > 0 && backAt < 0) backAt = x;
            }
            ASSERT_GT(backAt, 0);
            EXPECT_LT(backAt, threshold);
            EXPECT_GE(backAt + 3, threshold);

            // Three times enlarged: the magnifier shows a third of its size in picture pixels.
            const QImage& picture = Image()->MagnifierPicture();
            EXPECT_NEAR(picture.width(), qRound(View().width() * 0.34), 3);
            EXPECT_EQ(picture.pixel(0, 0), picture.pixel(2, 0));

            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(Image(), &leave);
            EXPECT_FALSE(Image()->MagnifierShown());
        });
}

TEST_F(CompareWindow, TheZoomShortcutTogglesTheZoomButton)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("shortcuts.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SRCompareWindow]\ntoggleZoom=Z\n");
    file.close();
    {
        // The manager ends before the window opens; the key must work all the same, since a
        // shortcut lives as long as its parent widget.
        ShortcutManager manager(path);
        window.CreateShortcuts(manager);
    }
    Run(600, 400,
        [&](CSRCompareWindow& w)
        {
            // A window shortcut fires only in the active window, so the key press has to wait for
            // activation.
            QApplication::setActiveWindow(&w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, Qt::Key_Z);
            EXPECT_TRUE(w.TopControls()->ZoomButton()->isChecked());
            EXPECT_TRUE(w.TopControls()->ZoomEnabled());
            QTest::keyClick(&w, Qt::Key_Z);
            EXPECT_FALSE(w.TopControls()->ZoomEnabled());
        });
}

TEST_F(CompareWindow, PaintsTheRadarDarkenedAroundItsIndicatorAndTheMagnifier)
{
    const int width = 2400, height = 1600;
    Run(width, height, TestSupport::LandscapeRGB48(width, height, false),
        TestSupport::LandscapeRGB48(width, height, true),
        [&](CSRCompareWindow& w)
        {
            w.TopControls()->ZoomButton()->click();
            QTest::mouseClick(w.TopControls()->ZoomModeButton(1), Qt::LeftButton);
            // Far enough from the right and bottom edges for the magnifier to sit right of and
            // below the mouse, as the frame check expects.
            const QPoint mouse(Image()->width() / 3, Image()->height() / 4);
            Send(Image(), QEvent::MouseMove, mouse);
            ASSERT_TRUE(Image()->RadarShown());
            ASSERT_TRUE(Image()->MagnifierShown());

            const QImage shot = w.grab().toImage();
            const QImage drawn = Image()->grab().toImage();
            const QRect radar = Image()->RadarRect();
            const QRect indicator = Image()->RadarIndicator();
            ASSERT_FALSE(indicator.isEmpty());
            ASSERT_LT(indicator.width(), radar.width());
            // Outside the indicator the radar is multiplied by mid grey; inside it stays as drawn.
            const QPoint outside(radar.left() + 2, radar.bottom() - 2);
            ASSERT_FALSE(indicator.contains(outside));
            const QRgb seen = drawn.pixel(outside);
            // Multiplying by mid grey halves a value: even a full 255 comes out near 128, so the
            // limit of 150 holds whatever the picture shows there.
            EXPECT_LT(qGreen(seen), 150);
            const QPoint inside = indicator.center();
            EXPECT_GT(qGreen(drawn.pixel(inside)), qGreen(seen));

            const QRect frame = Image()->MagnifierFrame();
            EXPECT_EQ(frame.topLeft(), mouse + QPoint(20, 20)) << "beside the mouse, right and below";
            const QImage& magnified = Image()->MagnifierPicture();
            // The picture starts six pixels inside the frame. The same offset in both images must
            // give the same colour, so it has to be drawn there without scaling or blending.
            const QPoint inMagnifier = frame.topLeft() + QPoint(6 + magnified.width() / 4, 6 + 10);
            EXPECT_EQ(drawn.pixel(inMagnifier), magnified.pixel(magnified.width() / 4, 10));
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
                shot.save(QString::fromLocal8Bit(path));
        });
}
