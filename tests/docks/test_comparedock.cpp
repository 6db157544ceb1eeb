/*
 * Exercises the compare dock end to end: host objects supply 16-bit pictures, synthetic mouse
 * events and button clicks drive the widgets, and the results are read back as split line
 * geometry, luminance thresholds and pixels of the label's pixmap. The dock reaches its pictures
 * through one global host pointer, so a host registers itself before the dock is shown and clears
 * the pointer in its destructor. The fixture wires this up with uniform pictures, whose colours
 * tell which picture lies on which side of the line. Two tests work on a bare split line without
 * any widget, and the last one paints a landscape scene.
 */
#include "docks/comparedockwidget.h"

#include "engine/core/settings.h"
#include "gui/icontheme.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// A uniform RGB48 picture whose display colour is (r, g, b).
std::vector<std::uint16_t> Uniform(int width, int height, int r, int g, int b)
{
    // The cast comes before the multiplication, so the element count is computed as size_t and not
    // as int. 64 x 48 gives 9216 values, three per pixel.
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 3)
    {
        // The 8-bit channel goes into the high byte: 200 becomes 51200. Channels must stay within
        // 0 to 255, because 255 << 8 = 65280 is the largest result that still fits 16 bits.
        pixels[i] = static_cast<std::uint16_t>(r << 8);
        pixels[i + 1] = static_cast<std::uint16_t>(g << 8);
        pixels[i + 2] = static_cast<std::uint16_t>(b << 8);
    }
    return pixels;
}

// These must match the channel values passed to Uniform() in Pictures::Resize(), since the tests
// compare pixels for exact equality.
const QRgb kMaster = qRgb(200, 0, 0);
const QRgb kSeries = qRgb(0, 0, 200);
const QRgb kResult = qRgb(0, 200, 0);

// Three uniform pictures of one size, each in its own colour.
class Pictures : public ICompareDockHost
{
public:
    explicit Pictures(int width = 64, int height = 48) { Resize(width, height); }
    // Clears the global host pointer so that it can't outlive the object it points to.
    ~Pictures() override { SetCompareDockHost(nullptr); }
    void Install() { SetCompareDockHost(this); }
    // Replaces all three buffers, so pointers handed out earlier by the getters are no longer
    // valid. The dock shows the new size after its next update.
    void Resize(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_master = Uniform(width, height, 200, 0, 0);
        m_series = Uniform(width, height, 0, 0, 200);
        m_result = Uniform(width, height, 0, 200, 0);
    }

    bool postProcessing = false;
    // Changes the reported width alone; the buffer keeps m_width columns. A value below m_width,
    // such as 63 for 64, therefore describes less data than there is.
    int resultWidth = -1; // a result of its own size when set

    bool isPostProcessingStage() const override { return postProcessing; }
    const std::uint16_t* getSeriesResult(int* w, int* h) override { return Give(m_series, w, h); }
    const std::uint16_t* getMasterImage(int* w, int* h) override { return Give(m_master, w, h); }
    const std::uint16_t* getResultImage(int* w, int* h) override
    {
        const std::uint16_t* p = Give(m_result, w, h);
        if (resultWidth >= 0) *w = resultWidth;
        return p;
    }

private:
    // Returns a pointer into a vector owned by this object and reports the common size; the caller
    // gets no ownership.
    const std::uint16_t* Give(const std::vector<std::uint16_t>& p, int* w, int* h) const
    {
        *w = m_width;
        *h = m_height;
        return p.data();
    }
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint16_t> m_master, m_series, m_result;
};

// Supplies one landscape in two renderings as the master and series pictures. The stage and the
// result picture are not overridden, so the interface's own defaults apply to them.
class SceneHost : public ICompareDockHost
{
public:
    // Both pictures are built in the initializer list, so they are complete before the host is
    // registered in the body.
    SceneHost()
        : m_before(TestSupport::LandscapeRGB48(kWidth, kHeight, false)),
          m_after(TestSupport::LandscapeRGB48(kWidth, kHeight, true))
    {
        SetCompareDockHost(this);
    }
    ~SceneHost() override { SetCompareDockHost(nullptr); }
    const std::uint16_t* getMasterImage(int* w, int* h) override { return Give(m_before, w, h); }
    const std::uint16_t* getSeriesResult(int* w, int* h) override { return Give(m_after, w, h); }

private:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 240;
    static const std::uint16_t* Give(const std::vector<std::uint16_t>& p, int* w, int* h)
    {
        *w = kWidth;
        *h = kHeight;
        return p.data();
    }
    std::vector<std::uint16_t> m_before, m_after;
};

// Delivers the event synchronously, so its effect can be checked as soon as the call returns. As
// in Qt's own events, button is the one that caused the event and buttons are those held
// afterwards: a move during a drag has NoButton and LeftButton, a release has LeftButton and none.
void Send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint from, QPoint to)
{
    // The pointer arrives before the press, as with a real mouse, so the widget can update its
    // hover state at the starting point first.
    Send(widget, QEvent::MouseMove, from);
    Send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Reads the label's pixmap and not a grab of the widget, so whatever the label paints on top, such
// as the split line, is not in the result. The point must lie inside the pixmap.
QRgb PixelAt(const CCompareLabel* label, QPoint point)
{
    return label->pixmap().toImage().pixel(point);
}

class CompareDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dock is a member and thus already constructed here. The theme and the host are set
        // before show(), and processing the events lets the first picture appear before a test
        // body starts.
        GUI::UseProgramIconTheme();
        pictures.Install();
        dock.show();
        QApplication::processEvents();
    }

    // Gives the label's live object, so a test can move the line by writing to it and sees later
    // changes through the same reference.
    SCompareSplitLine& Line() { return dock.CompareLabel()->SplitLine(); }
    QPoint Centre() { return Line().imageRect.ToRect().center(); }

    // Declared before the dock so that it is destroyed after it: the host stays registered for the
    // dock's whole lifetime.
    Pictures pictures;
    CCompareDockWidget dock{nullptr, Qt::WindowFlags()};
};
} // namespace

// Vertical lines travel from x = 10 to x = 90 in a picture 100 wide. Horizontal ones run against
// the y axis: position 0 stands at the bottom, y = 50 - 10 = 40, and position 1 at the top, y =
// 10.
TEST(CompareSplitLine, StandsWithinItsMarginsAlongEachOrientation)
{
    struct Case
    {
        int orientation;
        float position;
        QLine expected;
    };
    // Picture rectangle (0, 0)-(100, 50); the diagonals keep 20 pixels, the others 10.
    const Case cases[] = {
        {SCompareSplitLine::eVERTICAL, 0.5f, QLine(50, 0, 50, 50)},
        {SCompareSplitLine::eVERTICAL, 0.0f, QLine(10, 0, 10, 50)},
        {SCompareSplitLine::eVERTICAL, 1.0f, QLine(90, 0, 90, 50)},
        {SCompareSplitLine::eHORIZONTAL, 0.0f, QLine(0, 40, 100, 40)},
        {SCompareSplitLine::eHORIZONTAL, 1.0f, QLine(0, 10, 100, 10)},
        {SCompareSplitLine::eDIAGONAL1, 0.5f, QLine(100, 0, 0, 50)},
        {SCompareSplitLine::eDIAGONAL2, 0.5f, QLine(0, 0, 100, 50)},
    };
    for (const Case& c : cases)
    {
        SCompareSplitLine line;
        line.imageRect.SetRanges({0, 100}, {0, 50});
        line.imageRect.Set(0, 0, 100, 50);
        line.orientation = c.orientation;
        line.position.InitUnitWith(c.position);
        EXPECT_EQ(line.Line(), c.expected) << c.orientation << " at " << c.position;
    }

    // Diagonal 1 at position 0 moves towards the top-left corner, clipped to the picture.
    SCompareSplitLine diagonal;
    diagonal.imageRect.SetRanges({0, 100}, {0, 50});
    diagonal.imageRect.Set(0, 0, 100, 50);
    diagonal.orientation = SCompareSplitLine::eDIAGONAL1;
    diagonal.position.InitUnit();
    const QLine corner = diagonal.Line();
    // The sum of both ends is twice the midpoint, so these two checks say that the midpoint lies
    // left of x = 50 and above y = 25.
    EXPECT_LT(corner.x1() + corner.x2(), 100);
    EXPECT_LT(corner.y1() + corner.y2(), 50);
    // QRect::contains() takes 0 to 100 and 0 to 50 for a size of 101 x 51, so end points exactly
    // on the right or bottom edge count as inside.
    for (QPoint p : {corner.p1(), corner.p2()})
        EXPECT_TRUE(QRect(0, 0, 101, 51).contains(p)) << p.x() << "," << p.y();
    EXPECT_NEAR(diagonal.Distance(QPointF(0, 0)), 20.0f, 1.0f)
        << "20 pixels from the corner, on the side of position 0";
}

// Two margins of 10 pixels don't fit into 14: 14 - 20 leaves a travel of -6. The line then stays
// at 14 / 2 = 7 whatever the position says.
TEST(CompareSplitLine, TooShortATravelKeepsTheLineInTheMiddle)
{
    SCompareSplitLine line;
    line.imageRect.SetRanges({0, 14}, {0, 14});
    line.imageRect.Set(0, 0, 14, 14);
    line.orientation = SCompareSplitLine::eVERTICAL;
    for (float position : {0.0f, 0.3f, 1.0f})
    {
        line.position.InitUnitWith(position);
        EXPECT_EQ(line.Line(), QLine(7, 0, 7, 14)) << position;
    }
}

TEST_F(CompareDock, AfterResetAVerticalLineSplitsBeforeLeftFromAfterRight)
{
    ASSERT_TRUE(Line().HasImage());
    EXPECT_EQ(Line().orientation, SCompareSplitLine::eVERTICAL);
    const QRect picture = Line().imageRect.ToRect();
    const QLine line = Line().Line();
    EXPECT_EQ(line.x1(), line.x2());
    EXPECT_NEAR(line.x1(), picture.center().x(), 1);
    // The sample points lie a quarter of the width in from each side, well away from the line in
    // the middle.
    const QPoint left(picture.left() + picture.width() / 4, picture.center().y());
    const QPoint right(picture.right() - picture.width() / 4, picture.center().y());
    EXPECT_EQ(PixelAt(dock.CompareLabel(), left), kMaster);
    EXPECT_EQ(PixelAt(dock.CompareLabel(), right), kSeries);
    EXPECT_EQ(dock.OrientationButton(0)->icon().name(), "CompareVertikal");
    for (int id = 0; id < 4; ++id)
        EXPECT_TRUE(dock.OrientationButton(id)->isEnabled());

    // Flipping swaps the two pictures while the line stays where it is, and every orientation
    // button shows the flipped variant of its icon.
    dock.FlipButton()->click();
    EXPECT_TRUE(dock.IsFlipped());
    EXPECT_EQ(PixelAt(dock.CompareLabel(), left), kSeries);
    EXPECT_EQ(PixelAt(dock.CompareLabel(), right), kMaster);
    EXPECT_EQ(dock.OrientationButton(0)->icon().name(), "CompareVertikalFlipped");
    EXPECT_EQ(dock.OrientationButton(3)->icon().name(), "CompareDiagonal2Flipped");

    // Reset also takes back the flip, which brings the plain icons back.
    dock.Reset();
    EXPECT_FALSE(dock.FlipButton()->isChecked());
    EXPECT_EQ(dock.OrientationButton(1)->icon().name(), "CompareHorizontal");
}

// Before post processing the dock compares master with series; in that stage the series becomes
// the before picture and the result the after picture.
TEST_F(CompareDock, PicturesFollowTheStage)
{
    struct Case
    {
        bool postProcessing;
        QRgb before;
        QRgb after;
    };
    for (const Case& c : {Case{false, kMaster, kSeries}, Case{true, kSeries, kResult}})
    {
        pictures.postProcessing = c.postProcessing;
        // Setting the flag on the host tells the dock nothing, so the view is updated explicitly.
        dock.UpdateView();
        const QRect picture = Line().imageRect.ToRect();
        EXPECT_EQ(PixelAt(dock.CompareLabel(), QPoint(picture.left() + 5, picture.center().y())), c.before);
        EXPECT_EQ(PixelAt(dock.CompareLabel(), QPoint(picture.right() - 5, picture.center().y())), c.after);
    }
}

TEST_F(CompareDock, MissingOrMismatchedPicturesKeepTheLastPicture)
{
    // The cache key identifies the pixmap's content, so an equal key later means that no new
    // picture was set.
    const qint64 shown = dock.CompareLabel()->pixmap().cacheKey();
    pictures.postProcessing = true;
    // The result now claims 63 columns against the 64 of the series, so the two can't be compared
    // and the flip below must leave the old picture standing.
    pictures.resultWidth = 63;
    dock.OnFlipSide(true);
    EXPECT_EQ(dock.CompareLabel()->pixmap().cacheKey(), shown);

    SetCompareDockHost(nullptr);
    dock.OnFlipSide(false);
    EXPECT_EQ(dock.CompareLabel()->pixmap().cacheKey(), shown);
    EXPECT_TRUE(dock.OrientationButton(0)->isEnabled()) << "the buttons follow the last picture";
}

TEST_F(CompareDock, APictureUnderTenPixelsGetsNoLine)
{
    // Ten pixels of height at this ratio of 250 to 1 would take a width of 2500.
    pictures.Resize(1000, 4);
    dock.UpdateView();
    EXPECT_FALSE(Line().HasImage());
    EXPECT_FALSE(dock.OrientationButton(0)->isEnabled());
    EXPECT_FALSE(dock.FlipButton()->isEnabled());
    // Compared exactly at the end: without an image the drag must not write the position at all.
    const float position = Line().position.value;
    Drag(dock.CompareLabel(), Centre(), Centre() + QPoint(30, 0));
    EXPECT_FALSE(Line().dragging);
    EXPECT_EQ(Line().position.value, position);
}

TEST_F(CompareDock, AnyOrientationChoicePutsTheLineInTheMiddle)
{
    // Starts with another orientation than the initial vertical one and ends with id 0, because
    // the check after the loop expects a vertical line.
    for (int id : {1, 2, 3, 0})
    {
        // Moves the line off the middle in each pass, so the 0.5 below can come from the click
        // alone.
        Line().position.SetValue(0.2f);
        QTest::mouseClick(dock.OrientationButton(id), Qt::LeftButton);
        EXPECT_EQ(Line().orientation, id + 1);
        EXPECT_FLOAT_EQ(Line().position.value, 0.5f);
    }
    Line().position.SetValue(0.2f);
    // Valid ids are 0 to 3. With 4, both the orientation and the position stay as they were.
    dock.OnOrientationChanged(4);
    EXPECT_EQ(Line().orientation, SCompareSplitLine::eVERTICAL);
    EXPECT_FLOAT_EQ(Line().position.value, 0.2f);
}

TEST_F(CompareDock, DraggingAHorizontalLineUpRaisesItsPosition)
{
    QTest::mouseClick(dock.OrientationButton(1), Qt::LeftButton);
    const CBoundedRect& picture = Line().imageRect;
    Line().position.SetValue(0.0f);
    EXPECT_EQ(Line().Line().y1(), picture.Bottom() - 10);
    EXPECT_EQ(Line().Line().y2(), picture.Bottom() - 10);

    Line().position.SetValue(0.5f);
    dock.UpdateView();
    const QPoint onLine = Line().Midpoint();
    Drag(dock.CompareLabel(), onLine, onLine - QPoint(0, 12));
    const float travel = Line().Travel();
    // Dragging up by 12 pixels raises the position by 12 / travel, with one pixel of tolerance. A
    // travel of 120 pixels would give 0.6, plus or minus about 0.008.
    EXPECT_NEAR(Line().position.value, 0.5f + 12.0f / travel, 1.0f / travel);
    EXPECT_FALSE(Line().dragging);
}

TEST_F(CompareDock, AClickAwayFromTheLineMovesItThereAndDragsAtOnce)
{
    const CBoundedRect& picture = Line().imageRect;
    // A fifth of the width is far from the centred line, so there is no hover, yet right of the 10
    // pixel margin for pictures wider than 50. Closer to the edge the line couldn't reach the
    // click.
    const QPoint click(picture.Left() + picture.Width() / 5, picture.Top() + picture.Height() / 2);
    Send(dock.CompareLabel(), QEvent::MouseMove, click);
    EXPECT_FALSE(Line().hover);
    Send(dock.CompareLabel(), QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(Line().dragging);
    EXPECT_NEAR(Line().Line().x1(), click.x(), 1);
    Send(dock.CompareLabel(), QEvent::MouseMove, click + QPoint(15, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(Line().Line().x1(), click.x() + 15, 1);
    Send(dock.CompareLabel(), QEvent::MouseButtonRelease, click + QPoint(15, 0), Qt::LeftButton);
    EXPECT_TRUE(Line().hover) << "the mouse stays on the line";
}

TEST_F(CompareDock, HandlesKeepTheirGapAndReturnOnDoubleClick)
{
    dock.LuminanceButton()->click();
    CLuminanceLabel* bar = dock.LuminanceBar();
    ASSERT_TRUE(bar->isEnabled());
    const int w = bar->width();
    const int y = bar->height() / 2;
    const auto x = [w](float v) { return CLuminanceLabel::XOfPosition(v, w); };
    // The position change that one pixel stands for, with 8 pixels of the bar not counted as
    // travel: a bar 208 pixels wide gives 1 / 200 = 0.005.
    const float step = 1.0f / static_cast<float>(w - 8);

    Drag(bar, QPoint(x(CLuminanceLabel::kDefaultLower), y), QPoint(x(0.5f), y));
    EXPECT_NEAR(bar->GetThreshold(0).value, 0.5f, step);
    EXPECT_FLOAT_EQ(bar->GetThreshold(1).value, CLuminanceLabel::kDefaultUpper);

    // The lower handle still stands at 0.5. Pulling the upper one down to 0.3 pushes it ahead to
    // 0.3 - 0.05 = 0.25, so the order and the gap are kept.
    Drag(bar, QPoint(x(bar->GetThreshold(1).value), y), QPoint(x(0.3f), y));
    EXPECT_NEAR(bar->GetThreshold(1).value, 0.3f, step);
    EXPECT_FLOAT_EQ(bar->GetThreshold(0).value, bar->GetThreshold(1).value - 0.05f) << "pushed down from 0.5";

    const QPoint lower(x(bar->GetThreshold(0).value), y);
    // The pointer is moved onto the handle first, so the double click meets it there.
    Send(bar, QEvent::MouseMove, lower);
    Send(bar, QEvent::MouseButtonDblClick, lower, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar->GetThreshold(0).value, CLuminanceLabel::kDefaultLower);
    EXPECT_NEAR(bar->GetThreshold(1).value, 0.3f, step) << "handle 1 lay far enough above";
    EXPECT_EQ(bar->GetThreshold(2).value, 0.0f);
}

TEST_F(CompareDock, LuminanceMarkingHatchesThePictureAndModesCycle)
{
    const QRect picture = Line().imageRect.ToRect();
    // Counts how many of eight pixels near the left edge, on the centre row, differ from the plain
    // master colour. The pixmap is fetched anew at each call, so the result follows the current
    // marking.
    const auto changed = [&]
    {
        const QImage image = dock.CompareLabel()->pixmap().toImage();
        int count = 0;
        for (int x = picture.left() + 2; x < picture.left() + 10; ++x)
            count += image.pixel(x, picture.center().y()) != kMaster;
        return count;
    };
    EXPECT_EQ(changed(), 0);
    EXPECT_FALSE(dock.LuminanceModeButton()->isEnabled());
    // The red master has a luminance of about 1/4: inside the band between the default handles.
    dock.LuminanceButton()->click();
    EXPECT_TRUE(dock.LuminanceModeButton()->isEnabled());
    EXPECT_EQ(changed(), 0) << "mode 0 marks only near the thresholds";

    // Mode m shows the icon numbered m + 1, and the third click wraps from mode 2 back to 0. The
    // sampled pixels lie inside the band, so mode 1 alone hatches them.
    const char* icons[] = {"CompareLuminanceSelect2", "CompareLuminanceSelect3", "CompareLuminanceSelect1"};
    const int modes[] = {1, 2, 0};
    const bool hatched[] = {true, false, false};
    for (int i = 0; i < 3; ++i)
    {
        QTest::mouseClick(dock.LuminanceModeButton(), Qt::LeftButton);
        EXPECT_EQ(dock.LuminanceMode(), modes[i]);
        EXPECT_EQ(dock.LuminanceModeButton()->icon().name(), icons[i]);
        EXPECT_EQ(changed() > 0, hatched[i]) << "mode " << modes[i];
    }
}

TEST_F(CompareDock, LockingTwiceWritesOneLineAndHoldsThePicture)
{
    ::testing::internal::CaptureStdout();
    // The second call finds the dock locked already and writes nothing, although its other
    // argument differs.
    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(true, true);
    const std::string locked = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(locked, "CCompareDockWidget::SetUpdateLocked(): 1\n");

    const qint64 shown = dock.CompareLabel()->pixmap().cacheKey();
    // The click takes effect in the button, but the picture is held until the lock is released
    // below.
    dock.FlipButton()->click();
    EXPECT_EQ(dock.CompareLabel()->pixmap().cacheKey(), shown);
    // The return value tells whether the dock is visible, not whether a new picture was drawn.
    EXPECT_TRUE(dock.UpdateIfVisible()) << "visible, although locked";

    ::testing::internal::CaptureStdout();
    dock.SetUpdateLocked(false, true);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "CCompareDockWidget::SetUpdateLocked(): 0\n");
    EXPECT_NE(dock.CompareLabel()->pixmap().cacheKey(), shown);

    dock.hide();
    EXPECT_FALSE(dock.UpdateIfVisible());
}

TEST_F(CompareDock, SizeFollowsDockedOrFloating)
{
    EXPECT_TRUE(dock.isFloating());
    dock.SetDefaultSize(false);
    // The minimum is fixed while the maximum is Qt's value for no limit, so the dock can still be
    // enlarged.
    EXPECT_EQ(dock.minimumSize(), QSize(282, 282));
    EXPECT_EQ(dock.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(CompareDockPainting, DrawsTheLineAndTheHatchedBandOverThePicture)
{
    GUI::UseProgramIconTheme();
    SceneHost scene;
    CCompareDockWidget dock(nullptr, Qt::WindowFlags());
    dock.show();
    QApplication::processEvents();
    dock.LuminanceButton()->click();
    // One click leads from mode 0 to mode 1, which marks the band between the thresholds.
    QTest::mouseClick(dock.LuminanceModeButton(), Qt::LeftButton);
    QTest::mouseClick(dock.OrientationButton(2), Qt::LeftButton);
    CLuminanceLabel* bar = dock.LuminanceBar();
    const int y = bar->height() / 2;
    // The lower handle goes to 0.3 and the upper one to 0.8, so they end far more than the 0.05
    // gap apart.
    Drag(bar, QPoint(CLuminanceLabel::XOfPosition(CLuminanceLabel::kDefaultLower, bar->width()), y),
         QPoint(CLuminanceLabel::XOfPosition(0.3f, bar->width()), y));
    Drag(bar, QPoint(CLuminanceLabel::XOfPosition(CLuminanceLabel::kDefaultUpper, bar->width()), y),
         QPoint(CLuminanceLabel::XOfPosition(0.8f, bar->width()), y));
    dock.UpdateView();

    CCompareLabel* label = dock.CompareLabel();
    const QImage shot = dock.grab().toImage();
    // The grab contains what the label paints over its pixmap, while the pixmap holds the bare
    // picture with the marking. Comparing the two isolates the line.
    const QImage drawn = label->grab().toImage();
    const QImage picture = label->pixmap().toImage();
    const QLine line = label->SplitLine().Line();
    const QPoint onLine = (line.p1() + line.p2()) / 2;
    EXPECT_NE(drawn.pixel(onLine), picture.pixel(onLine)) << "the line is painted over the picture";
    const QRect frame = label->SplitLine().imageRect.ToRect();
    // A third of the way down the left edge is clear of the centred diagonal, which ends in the
    // corners. QColor ignores the alpha of a QRgb and makes it opaque, so only the colour channels
    // are compared.
    EXPECT_EQ(QColor(drawn.pixel(frame.topLeft() + QPoint(0, frame.height() / 3))).rgb(),
              QColor(static_cast<QRgb>(MP_UI_GetCurveColor(1))).rgb());
    // Between the thresholds the sky is marked: switching the marking off changes about every
    // second pixel of its rows.
    dock.LuminanceButton()->click();
    const QImage plain = label->pixmap().toImage();
    int marked = 0;
    for (int x = frame.left() + 2; x < frame.right() - 2; ++x)
        marked += picture.pixel(x, frame.top() + 8) != plain.pixel(x, frame.top() + 8);
    // The wide bounds allow for the hatch pattern's phase and for some unmarked pixels. In a frame
    // 300 pixels wide, 76 to 224 differing pixels pass.
    EXPECT_GT(marked, frame.width() / 4);
    EXPECT_LT(marked, frame.width() * 3 / 4);
    // Saves the dock when the variable names a file. The shot was grabbed before the marking was
    // switched off, so the file shows the hatching.
    if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
}
