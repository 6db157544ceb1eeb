/*
 * Tests the image preview on two levels: the static rules for zoom, fit, file position and texts
 * as plain number tables, and the live widget through clicks, mouse events and forced paints. The
 * widget tests use a fixture that shows a preview with a scroll area of known size, 800 × 600 by
 * default, because fit and scroll positions depend on it. Pictures are generated with one fill
 * colour and a diagonal line.
 */
#include "docks/hdrimagepreview.h"

#include "gui/hdrslider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>

namespace
{
// The painter is a temporary and ends with its statement; it has to be finished before the image
// is converted below.
QPixmap Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    QPainter(&image).drawLine(0, 0, w - 1, h - 1);
    return QPixmap::fromImage(image);
}

// A preview of a fixed view size, laid out as the window would.
struct PreviewFixture
{
    // Declared before the preview, which gets its address, so that it outlives the preview.
    QToolBar toolBar;
    std::unique_ptr<HDRImagePreview> preview;

    explicit PreviewFixture(QSize view = QSize(800, 600))
    {
        preview = std::make_unique<HDRImagePreview>(nullptr, &toolBar, nullptr);
        // Fixing the scroll area makes fit values predictable. The window gets 20 × 120 more than
        // the view, and processing the events lets the layout take effect before a test measures
        // anything.
        preview->scrollArea()->setFixedSize(view);
        preview->resize(view + QSize(20, 120));
        preview->show();
        QApplication::processEvents();
    }
    int zoom() const { return preview->zoomSlider()->value(); }
    void setZoom(int value) const { preview->zoomSlider()->setValueStepped(value); }
};
} // namespace

TEST(ImagePreviewRules, ZoomStepsAndWheel)
{
    // Buttons go to the next multiple of 25: 110 goes to 125 or 100, and 100 itself moves on to
    // 125 or 75. The rule may return 0, below what the slider accepts; the slider does the
    // limiting.
    const struct
    {
        int value;
        int in;
        int out;
    } steps[] = {{100, 125, 75}, {110, 125, 100}, {990, 1000, 975}, {25, 50, 0}, {5, 25, 0}};
    for (const auto& s : steps)
    {
        EXPECT_EQ(HDRImagePreview::ZoomInValue(s.value), s.in) << s.value;
        EXPECT_EQ(HDRImagePreview::ZoomOutValue(s.value), s.out) << s.value;
    }
    // A wheel notch changes the zoom by a tenth, but by at least 1: 100 gives 110 or 90, while 9
    // gives 10 and 5 gives 4. Without that minimum, small zooms would be stuck. A delta of 0
    // changes nothing.
    const struct
    {
        int value;
        int delta;
        int result;
    } wheel[] = {{100, 120, 110}, {100, -120, 90}, {10, 120, 11}, {9, 120, 10}, {5, -120, 4}, {100, 0, 100}};
    for (const auto& w : wheel)
        EXPECT_EQ(HDRImagePreview::WheelZoomValue(w.value, w.delta), w.result) << w.value << " " << w.delta;
    // The result is one below the tighter ratio: 800 / 4000 is 20 %, giving 19. In the second case
    // the height decides, 600 / 1200 is 50 %, giving 49.
    EXPECT_EQ(HDRImagePreview::FitValue(800, 600, 4000, 3000), 19);
    EXPECT_EQ(HDRImagePreview::FitValue(800, 600, 400, 1200), 49);
}

TEST(ImagePreviewRules, StatusBarPositionAndCamera)
{
    // One preview pixel covers 4 file pixels and its middle is reported: (0 + 0.5) * 4 = 2. The
    // last argument multiplies this, so 2 gives 4.
    EXPECT_EQ(HDRImagePreview::FilePosition(QPoint(0, 0), 4000, 3000, 1000, 750, 1), QPoint(2, 2));
    EXPECT_EQ(HDRImagePreview::FilePosition(QPoint(0, 0), 4000, 3000, 1000, 750, 2), QPoint(4, 4));
    // An ISO of -1 and an empty name each drop their part together with its dash.
    EXPECT_EQ(HDRImagePreview::CameraText(-1, QString()), QString());
    EXPECT_EQ(HDRImagePreview::CameraText(200, "X100"), " - ISO 200 - X100");
    EXPECT_EQ(HDRImagePreview::CameraText(-1, "X100"), " - X100");
}

TEST(ImagePreview, ZoomControlsClampAndUncheckFit)
{
    PreviewFixture f;
    f.preview->showPixmap(Picture(400, 300));
    f.setZoom(990);
    // Checking the button from code does not zoom by itself: the next step still starts from 990
    // and reaches 1000, the upper limit, where a second click changes nothing.
    f.preview->fitButton()->setChecked(true);
    f.preview->zoomInClicked();
    EXPECT_EQ(f.zoom(), 1000);
    EXPECT_FALSE(f.preview->fitButton()->isChecked());
    f.preview->zoomInClicked();
    EXPECT_EQ(f.zoom(), 1000);
    f.setZoom(25);
    f.preview->zoomOutClicked();
    // The button rule gives 0 for 25 and the slider stops at its minimum of 5. The wheel then asks
    // for 4 and is held at 5 as well.
    EXPECT_EQ(f.zoom(), 5);
    f.preview->wheelZoom(-120, QPoint(0, 0));
    EXPECT_EQ(f.zoom(), 5);
    f.preview->actualSizeClicked();
    EXPECT_EQ(f.zoom(), 100);
    EXPECT_EQ(f.preview->label()->size(), QSize(400, 300));
}

TEST(ImagePreview, DoubleClickAlternatesFitAndActualSize)
{
    PreviewFixture f;
    f.preview->showPixmap(Picture(4000, 3000));
    f.preview->doubleClick();
    EXPECT_TRUE(f.preview->fitButton()->isChecked());
    EXPECT_EQ(f.zoom(), HDRImagePreview::FitValue(800, 600, 4000, 3000));
    f.preview->doubleClick();
    EXPECT_EQ(f.zoom(), 100);
    EXPECT_FALSE(f.preview->fitButton()->isChecked());
}

TEST(ImagePreview, SameSizedPictureKeepsTheViewedSpotAnotherIsCentred)
{
    PreviewFixture f;
    f.preview->showPixmap(Picture(2000, 1500));
    QScrollBar* h = f.preview->scrollArea()->horizontalScrollBar();
    QScrollBar* v = f.preview->scrollArea()->verticalScrollBar();
    // Off-centre on purpose, so that keeping the position can be told apart from centring it.
    h->setValue(100);
    v->setValue(50);
    f.preview->showPixmap(Picture(2000, 1500));
    EXPECT_EQ(h->value(), 100);
    EXPECT_EQ(v->value(), 50);
    // Only the width differs, and that is enough to centre the view again.
    f.preview->showPixmap(Picture(1800, 1500));
    EXPECT_EQ(h->value(), h->maximum() / 2);

    // Saves zoom 100 with the centred position. The maximum is read after restoring, so the check
    // uses the scroll range of the restored zoom.
    f.preview->saveViewState();
    f.setZoom(300);
    f.preview->resizeLabel(true);
    f.preview->restoreViewState();
    EXPECT_EQ(f.zoom(), 100);
    EXPECT_EQ(v->value(), v->maximum() / 2);
}

TEST(ImagePreview, AdditionalFunctionsSwapWithThePlaceholder)
{
    PreviewFixture f;
    EXPECT_FALSE(f.preview->additionalButton()->isChecked());
    EXPECT_TRUE(f.preview->placeholderAction()->isVisible());
    EXPECT_FALSE(f.preview->cropAction()->isVisible());
    f.preview->additionalButton()->setChecked(true);
    EXPECT_FALSE(f.preview->placeholderAction()->isVisible());
    EXPECT_TRUE(f.preview->cropAction()->isVisible());
}

TEST(ImagePreview, EventsWithoutPictureReportNothing)
{
    PreviewFixture f;
    _QPreviewLabel* label = f.preview->label();
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
    QSignalSpy wheels(label, &_QPreviewLabel::wheelZoom);
    QTest::mouseMove(label, QPoint(5, 5));
    // One notch up as an angle delta of 120. sendEvent delivers it before returning, so the spies
    // can be read at once.
    QWheelEvent wheel(QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(label, &wheel);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(wheels.count(), 0);

    f.preview->showPixmap(Picture(200, 100));
    // After clearing, the label must be as silent as before its first picture.
    f.preview->clearImage();
    QTest::mouseMove(label, QPoint(3, 3));
    EXPECT_EQ(moves.count(), 0);
}

TEST(ImagePreview, LabelReportsThePixmapPixelUnderTheMouse)
{
    PreviewFixture f;
    f.preview->showPixmap(Picture(400, 300));
    f.setZoom(200);
    f.preview->resizeLabel(false);
    _QPreviewLabel* label = f.preview->label();
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
    // At 200 % label point (21, 41) is picture point (10.5, 20.5), cut to (10, 20). The diagonal
    // line is near y = 7 at x = 10, so the fill colour is read.
    QTest::mouseMove(label, QPoint(21, 41));
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(10, 20));
    EXPECT_EQ(QColor(moves.last().at(1).value<QRgb>()), QColor(90, 120, 150));
}

TEST(PreviewLabel, NavigatorFollowsButtonAndDragDistance)
{
    EXPECT_EQ(_QPreviewLabel::NavigatorSize(800, 600, 2400, 1200), QSize(240, 120));
    // A picture already small enough is not enlarged; the larger one above keeps its 2:1 shape.
    EXPECT_EQ(_QPreviewLabel::NavigatorSize(800, 600, 100, 50), QSize(100, 50));

    PreviewFixture f;
    f.preview->showPixmap(Picture(2400, 1200));
    _QScrollArea* area = f.preview->scrollArea();
    _QPreviewLabel* label = f.preview->label();
    // Rendering into a pixmap paints the label immediately, so each check sees the outcome of a
    // finished paint without waiting for the event loop.
    auto paint = [label]
    {
        QPixmap target(label->size());
        label->render(&target);
    };
    QTest::mousePress(area->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    paint();
    EXPECT_FALSE(label->navigatorShown());
    QTest::mouseMove(area->viewport(), QPoint(103, 103));
    // Built by hand to carry the right button as held during the move. From the press at (100,
    // 100) the distance is 3² + 3² = 18, still too short; one pixel more gives 4² + 3² = 25, which
    // is enough.
    QMouseEvent near(QEvent::MouseMove, QPointF(103, 103), area->viewport()->mapToGlobal(QPointF(103, 103)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &near);
    paint();
    EXPECT_FALSE(label->navigatorShown()) << "squared distance 18";
    QMouseEvent far(QEvent::MouseMove, QPointF(104, 103), area->viewport()->mapToGlobal(QPointF(104, 103)),
                    Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &far);
    paint();
    EXPECT_TRUE(label->navigatorShown()) << "squared distance 25";
    // Each press is released again so that the next case starts without a held button.
    QTest::mouseRelease(area->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(104, 103));

    QTest::mousePress(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    paint();
    EXPECT_TRUE(label->navigatorShown()) << "a left press shows it at once";
    QTest::mouseRelease(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));

    f.preview->showPixmap(Picture(300, 200));
    QTest::mousePress(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    paint();
    EXPECT_FALSE(label->navigatorShown()) << "a picture that fits never shows it";
    QTest::mouseRelease(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
}

TEST(PreviewLabel, RemainingTimeAndDotRings)
{
    // The expected time is the elapsed milliseconds scaled to the remaining share, plus a tenth,
    // plus one second: 10 s at 0.25 leaves 30 s, giving 33 + 1 = 34. Likewise 200 s at 0.5 gives
    // 221 s, or 3:41.
    EXPECT_EQ(_QPreviewLabel::RemainingTimeText(0.25f, 10000.0f), "verbleibende Berechnungszeit: 34 Sekunden");
    EXPECT_EQ(_QPreviewLabel::RemainingTimeText(0.5f, 200000.0f),
              "verbleibende Berechnungszeit: 3 Minuten 41 Sekunden");
    EXPECT_EQ(_QPreviewLabel::RemainingTimeText(0.5f, 100000.0f),
              "verbleibende Berechnungszeit: 1 Minute 51 Sekunden");
    // No progress gives no estimate, as the formula would divide by 0.
    EXPECT_TRUE(_QPreviewLabel::RemainingTimeText(0.0f, 1000.0f).isEmpty());
    // One dot per full tenth on each side: 0.25 gives 2 and 2, and 0.5 gives 5 and 5, ten in all.
    EXPECT_EQ(_QPreviewLabel::WrappedWithDots("x", 0.25f), ". . x . .");
    EXPECT_EQ(_QPreviewLabel::WrappedWithDots("x", 0.5f).count('.'), 10);
}
