// The panorama view: its canvas and buttons, the camera's motion (drag, wheel, pitch limits, decay,
// the automatic path), the frames it draws from the picture on screen, reset, and the mouse
// inversion flags kept in the per-user folder.
#include "docks/hdrpanoramaview.h"

#include "engine/core/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// With 256 columns and 128 rows a coordinate fits into the high byte of a 16-bit channel: column
// 255 is stored as 65280 and shows as red 255 in an 8-bit frame.
constexpr int kSourceWidth = 256;
constexpr int kSourceHeight = 128;

// Owns the source picture and the view, and drives the view with events sent straight to its
// scroll area's viewport. The view reads the picture through a callback, so source must outlive
// it; being declared last, view is also destroyed first. The fresh home exists before SetUp builds
// the view.
class PanoramaView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_SetThreadCount(2);
        // Every source pixel names itself: red is its column, green its row.
        for (int y = 0; y < kSourceHeight; ++y)
            for (int x = 0; x < kSourceWidth; ++x)
            {
                std::uint16_t* p = &source[(std::size_t(y) * kSourceWidth + std::size_t(x)) * 3];
                p[0] = std::uint16_t(x << 8);
                p[1] = std::uint16_t(y << 8);
                p[2] = 0x4000;
            }
        view = std::make_unique<HDRPanoramaView>(nullptr);
    }
    void TearDown() override
    {
        // A view that a test left open is ended through done before it is deleted.
        if (view && view->isVisible()) view->done(0);
        view.reset();
        // The thread count belongs to the engine and not to the view, so the 2 from SetUp is taken
        // back by hand.
        MP_SetThreadCount(1);
    }
    void ShowPicture()
    {
        // The callback hands out a pointer and not a copy, so a test that changes source changes
        // what the next drawn frame shows.
        view->setImageSource([this](int& w, int& h) -> const std::uint16_t* {
            w = kSourceWidth;
            h = kSourceHeight;
            return source.data();
        });
    }
    // Converting to one fixed format lets pixel values of different frames be compared exactly.
    QImage Frame() const { return view->canvas()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
    {
        QWidget* area = view->viewArea()->viewport();
        // Qt names no single button for a move. The held ones are told by buttons alone, so a drag
        // has to pass LeftButton there.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(x, y), area->mapToGlobal(QPointF(x, y)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }
    void Wheel(int delta)
    {
        QWidget* area = view->viewArea()->viewport();
        // delta is the angle delta, of which 120 is one notch of a usual wheel; the pixel delta
        // stays empty.
        QWheelEvent event(QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &event);
    }

    TestSupport::FreshHome home;
    std::vector<std::uint16_t> source = std::vector<std::uint16_t>(std::size_t(kSourceWidth) * kSourceHeight * 3);
    std::unique_ptr<HDRPanoramaView> view;
};
} // namespace

TEST_F(PanoramaView, IsBuiltWithWholeTilesAndItsButtons)
{
    EXPECT_EQ(view->windowTitle(), "Panorama Viewer");
    EXPECT_GT(view->viewWidth(), 0);
    EXPECT_EQ(view->viewWidth() % 32, 0);
    EXPECT_EQ(view->viewHeight() % 32, 0);
    EXPECT_EQ(view->canvas()->size(), QSize(view->viewWidth(), view->viewHeight()));
    EXPECT_FLOAT_EQ(view->canvas()->m_fFrameDuration, 1000.0f);
    EXPECT_EQ(view->resetButton()->size(), QSize(76, 34));
    EXPECT_EQ(view->invertVerticalButton()->size(), QSize(34, 34));
    EXPECT_TRUE(view->invertVerticalButton()->isCheckable());
    EXPECT_TRUE(view->automaticButton()->isCheckable());
    EXPECT_FALSE(view->automaticButton()->isChecked());
    EXPECT_EQ(view->exitButton()->toolTip(), "<H4><p>tooltip Panoramaview verlassen</p></H4><p></p>");
    // The start pose is not at rest: with a yaw speed of 0.003 the first frame already turns the
    // camera, and the zoom of 1.3 differs from its target of 1.
    EXPECT_FLOAT_EQ(view->yaw(), -1.57f);
    EXPECT_FLOAT_EQ(view->zoom(), 1.3f);
    EXPECT_FLOAT_EQ(view->targetZoom(), 1.0f);
    EXPECT_FLOAT_EQ(view->yawSpeed(), 0.003f);
}

TEST_F(PanoramaView, WheelSetsTheTargetFromTheCurrentZoomWithinItsRange)
{
    struct Case
    {
        float zoom;
        int delta;
        float target;
    };
    // The step is proportional to the zoom: 120 adds 0.48 of it, so 1 becomes 1.48, and -120 takes
    // 2 to 2 - 0.96 = 1.04. The other two cases meet the limits: 4 + 1.92 = 5.92 is held at 5, and
    // 1 - 0.96 = 0.04 at 0.5.
    const Case cases[] = {{1.0f, 120, 1.48f}, {4.0f, 120, 5.0f}, {1.0f, -240, 0.5f}, {2.0f, -120, 1.04f}};
    for (const Case& c : cases)
    {
        view->setCamera(0.0f, 0.0f, c.zoom);
        // Automatic mode is switched on so that the wheel has something to switch off. The click
        // toggles, which works because each case ends with the button unchecked.
        view->automaticButton()->click();
        Wheel(c.delta);
        EXPECT_NEAR(view->targetZoom(), c.target, 1e-5f) << c.zoom << " " << c.delta;
        EXPECT_FALSE(view->isAutomatic());
        EXPECT_FALSE(view->automaticButton()->isChecked());
    }
}

TEST_F(PanoramaView, DragSetsSpeedsFromTheDistanceToThePressPoint)
{
    struct Case
    {
        bool invertHorizontal, invertVertical;
        float yawSpeed, pitchSpeed;
    };
    // 150 pixels right and 75 pixels down of the press point.
    const Case cases[] = {{false, false, -0.01f, 0.01f}, {true, true, 0.01f, -0.01f}};
    for (const Case& c : cases)
    {
        // setChecked emits no clicked signal, so the handler is called by hand to carry the
        // button's state into the view.
        view->invertHorizontalButton()->setChecked(c.invertHorizontal);
        view->mouseHorizontalInvertClicked();
        view->invertVerticalButton()->setChecked(c.invertVertical);
        view->mouseVertikalInvertClicked();
        view->setCamera(0.0f, 0.0f, 1.0f);
        Mouse(QEvent::MouseButtonPress, 200, 100, Qt::LeftButton);
        Mouse(QEvent::MouseMove, 350, 175, Qt::LeftButton);
        // At zoom 1 both axes reach 0.01, from 150 pixels across and 75 down, so a vertical pixel
        // counts twice as much as a horizontal one.
        EXPECT_NEAR(view->yawSpeed(), c.yawSpeed, 1e-7f);
        EXPECT_NEAR(view->pitchSpeed(), c.pitchSpeed, 1e-7f);
        Mouse(QEvent::MouseButtonRelease, 350, 175, Qt::NoButton);
        // After the release, moving does not turn the camera toward the old press point.
        view->setSpeeds(0.0f, 0.0f);
        Mouse(QEvent::MouseMove, 10, 10, Qt::NoButton);
        EXPECT_EQ(view->yawSpeed(), 0.0f);
    }
    // At zoom 4 the same drag turns half as fast.
    view->setCamera(0.0f, 0.0f, 4.0f);
    // The inversion of the last case is still on. The offset is press point minus mouse, so -150
    // means 150 pixels to the right, and the sign is positive as in that case.
    view->cursorDrag(-150, 0);
    EXPECT_NEAR(view->yawSpeed(), 0.005f, 1e-7f);
}

TEST_F(PanoramaView, PitchStopsAtThePolesAndSpeedsDecay)
{
    for (const float speed : {0.5f, -0.5f})
    {
        view->setCamera(0.0f, 0.0f, 1.0f);
        view->setSpeeds(0.0f, speed);
        // Four frames of 30 ms are enough to reach the limit in either direction. There the speed
        // has to be exactly 0, so the camera does not go on pushing against the pole.
        view->renderFrame(30.0f);
        view->renderFrame(30.0f);
        view->renderFrame(30.0f);
        view->renderFrame(30.0f);
        EXPECT_FLOAT_EQ(view->pitch(), speed > 0 ? HDRPanoramaView::kPitchLimit : -HDRPanoramaView::kPitchLimit);
        EXPECT_EQ(view->pitchSpeed(), 0.0f);
    }
    // One frame of 60 ms: the yaw moves by twice its speed and the speed loses 10 %.
    view->setCamera(0.0f, 0.0f, 1.0f);
    view->setSpeeds(0.01f, 0.0f);
    // Motion is scaled by the frame time over 30 ms: 60 ms counts as 2, so the yaw gains 0.01 * 2
    // = 0.02, and the speed left is 0.01 * 0.9 = 0.009.
    view->renderFrame(60.0f);
    EXPECT_NEAR(view->yaw(), 0.02f, 1e-7f);
    EXPECT_NEAR(view->yawSpeed(), 0.009f, 1e-7f);
}

TEST_F(PanoramaView, FramesShowTheCameraViewOfThePictureOnScreen)
{
    // Without a picture the canvas keeps what it has, but the camera still moves.
    view->renderFrame(30.0f);
    EXPECT_TRUE(view->canvas()->pixmap().isNull());
    // One frame of 30 ms adds the start speed once: -1.57 + 0.003 = -1.567.
    EXPECT_NEAR(view->yaw(), -1.567f, 1e-5f);

    view->resetClicked();
    ShowPicture();
    // A frame time of 1 ms keeps the turn tiny, so the centre still shows what the start yaw looks
    // at.
    view->renderFrame(1.0f);
    const QImage frame = Frame();
    ASSERT_EQ(frame.size(), QSize(view->viewWidth(), view->viewHeight()));
    const QRgb centre = frame.pixel(view->viewWidth() / 2, view->viewHeight() / 2);
    // The colour in the middle tells where the camera looks: red near 128 is column 128 of 256,
    // green near 64 is row 64 of 128.
    EXPECT_NEAR(qRed(centre), 0.4999 * kSourceWidth, 1.0);
    EXPECT_NEAR(qGreen(centre), 0.5 * kSourceHeight, 1.0);
    EXPECT_EQ(qBlue(centre), 0x40);

    // Once everything has come to rest a frame draws nothing new.
    view->setSpeeds(0.0f, 0.0f);
    // Zoom 1 is the target zoom, so neither it nor the speeds ask for motion. The frame after this
    // draws the new pose once.
    view->setCamera(view->yaw(), 0.0f, 1.0f);
    view->renderFrame(30.0f);
    // Blackening the source makes a redraw visible: if the next frame read the picture again, its
    // centre would turn black.
    source.assign(source.size(), 0);
    view->renderFrame(30.0f);
    EXPECT_EQ(Frame().pixel(view->viewWidth() / 2, view->viewHeight() / 2), centre);
    // The reset forces one.
    view->resetClicked();
    view->renderFrame(30.0f);
    EXPECT_EQ(Frame().pixel(view->viewWidth() / 2, view->viewHeight() / 2), qRgb(0, 0, 0));
}

TEST_F(PanoramaView, AutomaticPathDrivesTheCameraUntilReset)
{
    // The speeds are set first, so the zeros below show that entering the automatic path clears
    // them.
    view->setSpeeds(0.2f, 0.1f);
    view->automaticButton()->click();
    EXPECT_TRUE(view->isAutomatic());
    EXPECT_EQ(view->yawSpeed(), 0.0f);
    EXPECT_EQ(view->pitchSpeed(), 0.0f);
    view->renderFrame(30.0f);
    view->renderFrame(30.0f);
    EXPECT_EQ(view->automaticCounter(), 4);
    // The path at counter 4 and k = 1.
    EXPECT_NEAR(view->yaw(), 3.14159f * std::sin(5.2f * 0.000473f) + 0.7721f * 3.14159f * std::cos(5.2f * 0.000179f),
                1e-4f);
    EXPECT_NEAR(view->pitch(), 0.12f * std::cos(4.8f * 0.0037f) + 0.12f * std::sin(4.8f * 0.0017f), 1e-5f);

    view->resetClicked();
    EXPECT_FALSE(view->isAutomatic());
    EXPECT_FALSE(view->automaticButton()->isChecked());
    EXPECT_FLOAT_EQ(view->yaw(), -1.57f);
    EXPECT_FLOAT_EQ(view->pitch(), 0.0f);
    EXPECT_FLOAT_EQ(view->zoom(), 1.3f);
    EXPECT_FLOAT_EQ(view->yawSpeed(), 0.003f);
    // A reset puts the camera back but not the counter, so the automatic path keeps its place.
    EXPECT_EQ(view->automaticCounter(), 4);
}

TEST_F(PanoramaView, InversionFlagsAreKeptInTheUserFolder)
{
    // No file yet: showing changes nothing.
    view->show();
    EXPECT_FALSE(view->invertHorizontal());
    view->done(0);

    view->invertHorizontalButton()->click();
    QSettings written(HDRPanoramaView::settingsPath(), QSettings::IniFormat);
    // One click on one button is enough to write the file, and both flags go into it.
    EXPECT_EQ(written.value("mousehorizontalinvert").toString(), "true");
    EXPECT_EQ(written.value("mousevertikalinvert").toString(), "false");

    auto reopened = std::make_unique<HDRPanoramaView>(nullptr);
    // A new view starts with its flags off: the file is read when the view is shown, not when it
    // is built.
    EXPECT_FALSE(reopened->invertHorizontalButton()->isChecked());
    reopened->show();
    EXPECT_TRUE(reopened->invertHorizontal());
    EXPECT_TRUE(reopened->invertHorizontalButton()->isChecked());
    EXPECT_FALSE(reopened->invertVerticalButton()->isChecked());
    reopened->done(0);

    // A file without the keys reads both as false.
    QFile::remove(HDRPanoramaView::settingsPath());
    TestSupport::WriteFile(HDRPanoramaView::settingsPath(), "[General]\nother=1\n");
    // The horizontal flag was on until now, so false shows that a missing key resets it and does
    // not keep the old value.
    reopened->show();
    EXPECT_FALSE(reopened->invertHorizontal());
    EXPECT_FALSE(reopened->invertHorizontalButton()->isChecked());
    reopened->done(0);
}

TEST_F(PanoramaView, ShowMeasuresOneFrameAndRunsTheTimerUntilDone)
{
    // The source has to be set before show, because show itself draws the frame that is measured.
    ShowPicture();
    view->show();
    EXPECT_FALSE(view->canvas()->pixmap().isNull());
    // The interval is half as long again as the measured frame, plus 1: a frame of 10 gives 16,
    // which leaves time between frames.
    EXPECT_FLOAT_EQ(view->frameInterval(), view->canvas()->m_fFrameDuration * 1.5f + 1.0f);
    auto* timer = view->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    view->exitButton()->click();
    EXPECT_FALSE(view->isVisible());
    // Leaving the view removes the timer and does not merely stop it, so the search finds none.
    EXPECT_EQ(view->findChild<QTimer*>(), nullptr);
}

// The window over a photograph; VELORIN_PANORAMA_SCREENSHOT names a PNG file to keep a picture of it.
TEST_F(PanoramaView, WindowShowsThePhotographThroughTheCamera)
{
    const std::vector<std::uint16_t> photo = TestSupport::LandscapeRGB48(1024, 512, true);
    view->setImageSource([&photo](int& w, int& h) -> const std::uint16_t* {
        w = 1024;
        h = 512;
        return photo.data();
    });
    view->show();
    view->setCamera(-1.2f, 0.15f, 1.0f);
    view->resetButton()->setFocus();
    view->cursorDrag(-30, 0);
    view->renderFrame(30.0f);
    const QImage shot = view->grab().toImage();
    const QImage canvas = Frame();
    // Two far apart pixels have to differ, so a canvas filled with one colour does not pass.
    EXPECT_NE(canvas.pixel(10, 10), canvas.pixel(canvas.width() / 2, canvas.height() - 10));
    if (const QByteArray path = qgetenv("VELORIN_PANORAMA_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
