// The painter's view under the mouse: which painter operations a press, move, release, double click
// and wheel start in each paint mode, the before-image, panning, the redraw flags and the
// perspective guides.
#include "sepa_fakedialog.h"

#include "helper/helpers.h"
#include "tools/selectivepainter/image.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Records the operations the view starts; the block state follows the begun blocks.
class RecordingPainter : public ISePa_ViewPainter
{
public:
    // 0 means that no block is open; the Begin methods set 1 to 4, one number for each kind of
    // block.
    int GetBlockState() const override { return block; }
    void BeginDrawBlock() override { calls.push_back("beginDraw"), block = 1; }
    void CommitBrush() override { calls.push_back("commit"); }
    bool EndDrawBlock() override { return End("endDraw"); }
    void BeginPickBlock() override { calls.push_back("beginPick"), block = 2; }
    void CreateMaskAtPos(const QPoint&, bool preview) override
    {
        calls.push_back(preview ? "previewPick" : "pick");
    }
    bool EndPickBlock() override { return End("endPick"); }
    void BeginPickMaskBlock() override { calls.push_back("beginPickMask"), block = 3; }
    void PickMask(const QPoint&) override { calls.push_back("pickMask"); }
    bool EndPickMaskBlock() override { return End("endPickMask"); }
    void BeginFillBlock() override { calls.push_back("beginFill"), block = 4; }
    void Fill(const QPoint&) override { calls.push_back("fill"); }
    bool EndFillBlock() override { return End("endFill"); }
    void UpdateBrushCursor(const QPoint&, const QPoint&) override { calls.push_back("brushCursor"); }
    SImageView16 GetResultImage() const override { return result; }

    // Ends whichever block is open and tells whether there was one, so an End without a Begin is
    // recorded as well but yields false.
    bool End(const char* name)
    {
        calls.push_back(name);
        const bool ended = block != 0;
        block = 0;
        return ended;
    }
    std::vector<std::string> calls;
    int block = 0;
    SImageView16 result;
};

// An 800 x 600 view over a 1600 x 1200 picture, with the recording painter in the given mode.
struct View
{
    // The painter operations are attached last, so nothing the view does while it is being set up
    // gets into the recorded calls. With the default picture the fit scale is 0.5, which makes 1:1
    // zoom 2 and the maximum zoom 20.
    explicit View(int mode, QSize image = QSize(1600, 1200))
    {
        dialog.painter.SetActive(mode, 0);
        view = new CSePa_Image(&dialog, &dialog.window);
        view->resize(800, 600);
        dialog.window.resize(800, 600);
        dialog.window.show();
        view->SetDisplayImage(QImage(image, QImage::Format_RGB32));
        view->SetPainterOperations(&painter);
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        // As Qt does it, a release no longer lists its own button among the held ones. Moves are
        // sent with no button held at all, so panning in these tests depends on what the view
        // remembered from the press, not on the move event.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                             ? Qt::MouseButtons(Qt::NoButton)
                                             : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
        // sendEvent delivers at once, without the event queue, so a test can check the result on
        // the next line.
        QApplication::sendEvent(view, &event);
    }
    // Qt sends the second press of a double click as a MouseButtonDblClick in place of a press,
    // and a release still follows it. A view that ignored this type would lose the second stroke
    // in the brush modes.
    void DoubleClick(Qt::MouseButton button, QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, button, at);
        Mouse(QEvent::MouseButtonRelease, button, at);
        Mouse(QEvent::MouseButtonDblClick, button, at);
        Mouse(QEvent::MouseButtonRelease, button, at);
    }
    void Wheel(int delta)
    {
        // The pixel delta stays empty and the step is in the angle delta, as with an ordinary
        // mouse wheel; 120 is one notch.
        QWheelEvent event(QPointF(400, 300), view->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }
    FakePainterDialog dialog;
    RecordingPainter painter;
    CSePa_Image* view = nullptr;
};

using Calls = std::vector<std::string>;
} // namespace

TEST(SePaViewEvents, PressOutsideTheImageStartsNothing)
{
    View v(1, QSize(400, 100)); // a wide picture leaves bands above and below
    QSignalSpy updates(v.view, &CSePa_Image::SigUpdate);
    // The picture is scaled by 2 to 800 x 200 and covers rows 200 to 399, so row 5 lies in the
    // upper band. The press still asks for a redraw, but with no flags.
    v.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(400, 5));
    EXPECT_TRUE(v.painter.calls.empty());
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    EXPECT_FALSE(v.view->IsPanning());
}

TEST(SePaViewEvents, RightPressShowsTheBeforeImageUntilRelease)
{
    View v(0);
    // The host gives the window's result a size of 2 x 1. The painter's result is made 3 x 3
    // further down, so the size alone tells which of the two the view has taken.
    FakeSizeHost host(2, 1, true);
    QSignalSpy updates(v.view, &CSePa_Image::SigUpdate);
    v.Mouse(QEvent::MouseButtonPress, Qt::RightButton, QPoint(400, 300));
    EXPECT_TRUE(v.view->IsBeforeImageShown());
    EXPECT_TRUE(v.view->IsPanning());
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 1u);
    // The press only emits the flags; the display image is replaced when they are passed to
    // Update, which is done by hand here.
    v.view->Update(1);
    EXPECT_EQ(v.view->GetDisplayImage().size(), QSize(2, 1)) << "the window's result";
    v.Mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(400, 300));
    EXPECT_FALSE(v.view->IsBeforeImageShown());
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 4u | 1u);

    // Three 16-bit channels for 3 x 3 pixels.
    std::uint16_t pixels[3 * 3 * 3] = {};
    v.painter.result.Init(pixels, QSize(3, 3));
    v.view->Update(1);
    EXPECT_EQ(v.view->GetDisplayImage().size(), QSize(3, 3)) << "the painter's result again";
}

TEST(SePaViewEvents, PressesByPaintMode)
{
    struct Case
    {
        int mode;
        Calls press, release;
    };
    // The brush modes act on the press, since a stroke is under way from then on. Picking, mask
    // picking and filling merely open their block on the press and act at the release, just before
    // the block is closed.
    for (const Case& c :
         {Case{1, {"beginDraw", "commit"}, {"endDraw"}}, Case{5, {"beginDraw", "commit"}, {"endDraw"}},
          Case{6, {"beginPick"}, {"pick", "endPick"}},
          Case{7, {"beginPickMask"}, {"pickMask", "endPickMask"}},
          Case{8, {"beginFill"}, {"fill", "endFill"}}, Case{0, {}, {}}})
    {
        View v(c.mode);
        QSignalSpy updates(v.view, &CSePa_Image::SigUpdate);
        v.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(300, 200));
        EXPECT_EQ(v.painter.calls, c.press) << c.mode;
        // Cleared so that the release is compared on its own.
        v.painter.calls.clear();
        v.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(300, 200));
        EXPECT_EQ(v.painter.calls, c.release) << c.mode;
        EXPECT_EQ(updates.last().at(0).toUInt(), c.mode == 0 ? 4u : 1u) << c.mode;
    }
}

TEST(SePaViewEvents, DoubleClicks)
{
    // Brush modes: the left double click strokes again and does not zoom; a right one zooms.
    View brush(2);
    brush.DoubleClick(Qt::LeftButton, QPoint(300, 200));
    EXPECT_EQ(brush.painter.calls,
              (Calls{"beginDraw", "commit", "endDraw", "beginDraw", "commit", "endDraw"}));
    EXPECT_FLOAT_EQ(brush.view->GetZoom(), 1.0f);
    // Of a right double click the view takes the zoom even in a brush mode; with a fit scale of
    // 0.5 that means 1 / 0.5 = 2.
    brush.DoubleClick(Qt::RightButton, QPoint(300, 200));
    EXPECT_FLOAT_EQ(brush.view->GetZoom(), 2.0f) << "1:1";

    // Pick, mask pick and fill: the second press starts nothing; only the fill mode zooms with the
    // left button.
    for (const int mode : {6, 7, 8})
    {
        View v(mode);
        v.DoubleClick(Qt::LeftButton, QPoint(300, 200));
        EXPECT_EQ(v.painter.calls.size(), 3u) << mode << ": one block begun, applied and ended, nothing more";
        EXPECT_FLOAT_EQ(v.view->GetZoom(), mode == 8 ? 2.0f : 1.0f) << mode;
    }

    // No tool: at zoom 1 the point comes 1:1, a second double click returns to zoom 1.
    View none(0);
    // The point is (200 / 800, 150 / 600) = (0.25, 0.25). At zoom 2 half the widget covers 0.25 of
    // the picture, so this centre lies right at the clamping limit and is still reached.
    none.DoubleClick(Qt::LeftButton, QPoint(200, 150));
    EXPECT_FLOAT_EQ(none.view->GetZoom(), 2.0f);
    EXPECT_NEAR(none.view->GetZoomCentre().x(), 0.25, 0.01);
    EXPECT_NEAR(none.view->GetZoomCentre().y(), 0.25, 0.01);
    none.DoubleClick(Qt::LeftButton, QPoint(200, 150));
    EXPECT_FLOAT_EQ(none.view->GetZoom(), 1.0f);

    // The fit scale is 4, so 1:1 would be zoom 0.25. It is raised to 1, and the double click has
    // nowhere to go.
    View small(0, QSize(200, 100));
    small.DoubleClick(Qt::LeftButton, QPoint(400, 300));
    EXPECT_FLOAT_EQ(small.view->GetZoom(), 1.0f) << "a small picture's 1:1 is zoom 1";
}

TEST(SePaViewEvents, WheelAndZoomKeysWaitForThePerspectivePick)
{
    View v(0);
    v.dialog.MakeCentral();
    v.Wheel(120);
    EXPECT_NEAR(v.view->GetZoom(), 1.1f, 1e-5);
    v.Wheel(-120);
    EXPECT_NEAR(v.view->GetZoom(), 1.0f, 1e-5);
    v.dialog.central->OnPickPerspective(1);
    v.Wheel(120);
    v.view->OnZoomIn();
    EXPECT_NEAR(v.view->GetZoom(), 1.0f, 1e-5);

    // The pick itself: a release over the picture sends the position across the horizon.
    QSignalSpy perspective(v.view, &CSePa_Image::SigSetPerspective);
    // With the pick active, press and release do not pan. The released point gives 200 / 800 =
    // 0.25 of the picture's width.
    v.Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(200, 300));
    v.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 300));
    EXPECT_FALSE(v.view->IsPanning());
    v.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(200, 300));
    ASSERT_EQ(perspective.count(), 1);
    EXPECT_NEAR(perspective.at(0).at(0).toFloat(), 0.25f, 0.01f);
}

TEST(SePaViewEvents, PanningHidesTheBrushAfterThreePixels)
{
    for (const int step : {2, 3})
    {
        View v(1);
        // At zoom 1 there would be nothing to pan. At zoom 2 the picture is 1600 pixels wide, so a
        // move of 2 pixels to the right shifts the centre left by 2 / 1600 to 0.49875.
        v.view->SetZoom(0.5, 0.5, 2.0f);
        v.Mouse(QEvent::MouseButtonPress, Qt::RightButton, QPoint(400, 300));
        v.Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(400 + step, 300 + step));
        // The picture follows from the first pixels on; the threshold only decides whether the
        // gesture counts as a move.
        EXPECT_EQ(v.view->IsMovedWhilePanning(), step == 3) << step;
        EXPECT_LT(v.view->GetZoomCentre().x(), 0.5) << "the picture follows the pointer";
        v.Mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(400 + step, 300 + step));
        EXPECT_FALSE(v.view->IsMovedWhilePanning());
    }
}

TEST(SePaViewEvents, MovesAndUpdatesReportTheirFlags)
{
    struct Case
    {
        int mode;
        quint32 flags;
    };
    // Modes 7 and 8 emit the signal with no flags, whereas mode 0 below emits nothing at all. 0x24
    // is the brush flag 4 together with 0x20.
    for (const Case c : {Case{3, 0x24u}, Case{6, 8u}, Case{7, 0u}, Case{8, 0u}})
    {
        View v(c.mode);
        QSignalSpy updates(v.view, &CSePa_Image::SigUpdate);
        v.Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(300, 200));
        ASSERT_EQ(updates.count(), 1) << c.mode;
        EXPECT_EQ(updates.at(0).at(0).toUInt(), c.flags) << c.mode;
    }
    View none(0);
    QSignalSpy updates(none.view, &CSePa_Image::SigUpdate);
    none.Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(300, 200));
    EXPECT_EQ(updates.count(), 0);

    View brush(4);
    brush.Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(300, 200));
    brush.view->Update(4);
    // Hovering updates the cursor and commits the brush with no block begun, so CommitBrush has to
    // work outside a block.
    EXPECT_EQ(brush.painter.calls, (Calls{"brushCursor", "commit"}));
    View pick(6);
    pick.view->Update(8);
    // Flag 8 leads to CreateMaskAtPos with preview set, so the mask under the pointer is shown
    // without a press.
    EXPECT_EQ(pick.painter.calls, Calls{"previewPick"});
}

TEST(SePaViewEvents, PerspectiveGuides)
{
    const QRect image(0, 0, 800, 600);
    struct Case
    {
        int fromBottom;
        float opacity;
    };
    // The edge fade is the same as in the view, (distance - 50) / 50 limited to 0 to 1, but
    // multiplied by 0.5. At 75 pixels that is 0.5 * 0.5 = 0.25, and from 100 pixels on it stays at
    // 0.5.
    for (const Case c : {Case{100, 0.5f}, Case{75, 0.25f}, Case{49, 0.0f}, Case{300, 0.5f}})
    {
        const QPoint pointer(400, image.bottom() - c.fromBottom);
        const auto lines = PerspectiveGuideLines(image, pointer, 1, false);
        for (const SPerspectiveGuideLine& line : lines)
            EXPECT_FLOAT_EQ(line.opacity, c.opacity) << c.fromBottom;
        // The line at 0.5 of the way to the bottom edge, across the whole width (centre 399 +- 400).
        EXPECT_EQ(lines[1].line.y1(), pointer.y() + RoundToInt(0.5f * float(c.fromBottom)));
        EXPECT_EQ(lines[1].line.x1(), -1);
        EXPECT_EQ(lines[1].line.x2(), 799);
    }
    // Above the horizon and for a vertical one the lines mirror and turn.
    const auto above = PerspectiveGuideLines(image, QPoint(400, 300), -1, false);
    // The distance to the top edge is 300, and half of it is taken off the pointer's row.
    EXPECT_EQ(above[1].line.y1(), 300 - 150);
    const auto left = PerspectiveGuideLines(image, QPoint(300, 300), -1, true);
    EXPECT_EQ(left[1].line.x1(), 150);
    // The centre row of 600 is 299, and the line reaches 300 pixels to each side of it, so it
    // starts just outside the image.
    EXPECT_EQ(left[1].line.y1(), 299 - 300);

    View v(0);
    // The picture is given the size of the view each time, so it is displayed 1:1 and the limit is
    // met exactly.
    v.view->resize(300, 300);
    v.view->SetDisplayImage(QImage(QSize(300, 300), QImage::Format_RGB32));
    EXPECT_FALSE(v.view->IsLargeEnoughForGuides()) << "300 pixels or less";
    v.view->resize(301, 301);
    v.view->SetDisplayImage(QImage(QSize(301, 301), QImage::Format_RGB32));
    EXPECT_TRUE(v.view->IsLargeEnoughForGuides());
}

TEST(SePaViewEvents, SliderZoomIsExponential)
{
    View v(0); // maximum zoom 10 x 2 = 20
    // The slider's position is multiplied by this exponent, about 31.4, and 1.1 is raised to the
    // result. Halfway gives the square root of 20, about 4.47, rather than the mean of 10.5.
    // Positions outside 0 to 1 are clamped first.
    const float e = LogToBase(1.1f, 20.0f);
    struct Case
    {
        float position, zoom;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 20.0f}, Case{0.5f, std::pow(1.1f, 0.5f * e)},
                         Case{-1.0f, 1.0f}, Case{2.0f, 20.0f}})
    {
        v.view->SetZoomRel(c.position);
        EXPECT_NEAR(v.view->GetZoom(), c.zoom, 1e-3) << c.position;
    }
}

TEST(SePaViewEvents, GuidesNeedMoreThan300PixelsTheHorizonNot)
{
    for (const int side : {300, 301})
    {
        View v(0, QSize(side, side));
        v.dialog.MakeCentral();
        v.dialog.maskControls = new CSePa_MaskControls(&v.dialog, &v.dialog.window);
        v.view->resize(side, side);
        QImage black(QSize(side, side), QImage::Format_RGB32);
        // On a black picture the guides and the horizon are the sole source of light, so the
        // brightness read below is theirs.
        black.fill(Qt::black);
        v.view->SetDisplayImage(black);
        v.dialog.central->OnPickPerspective(2);
        v.Mouse(QEvent::MouseMove, Qt::NoButton, QPoint(150, 150));
        // grab paints the widget at once, so no event loop has to run between the move and the
        // check.
        const QImage shown = v.view->grab().toImage();
        EXPECT_EQ(shown.pixelColor(100, 150), QColor(Qt::white)) << side << ": the horizon";
        // The guide halfway to the bottom edge: white at half opacity, smoothed over two rows.
        const int y = 150 + (side - 1 - 150) / 2;
        // An antialiased line shares its light between two rows, so their sum is compared: half of
        // 255 is about 128. For side 301 the row is 150 + 150 / 2 = 225, and the pointer is 150
        // pixels from the bottom, far enough for no fading.
        const int grey = shown.pixelColor(100, y - 1).red() + shown.pixelColor(100, y).red();
        if (side == 300)
            EXPECT_EQ(grey, 0);
        else
            EXPECT_NEAR(grey, 128, 4);
    }
}
