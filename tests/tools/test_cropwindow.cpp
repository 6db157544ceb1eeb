// The crop label (handles, drags, moves, help elements) and the crop window around it.
#include "document/cropdata.h"
#include "gui/combobox.h"
#include "gui/hidecapsule.h"
#include "gui/lineedit.h"
#include "support/test_support.h"
#include "tools/crop/croplabel.h"
#include "tools/crop/croptoolshost.h"
#include "tools/crop/cropwindow.h"
#include "tools/crop/scaleandsavewindow.h"
#include "tools/settings/shortcutmanager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <random>
#include <set>
#include <vector>

namespace
{
// ---- The label ----

struct Owner : ICropLabelOwner
{
    // The selection reaches these settings through the reference CropData() hands out, so a test
    // switches ratio, centre crop or help lines by assigning to a field here.
    SCropData data;
    // With a unit of 4 the selection's smallest side comes to 52 pixels, the number the tests
    // below count with. The window reports the same unit for its own label.
    int unit = 4;
    int mode = 0;
    SCropData& CropData() override { return data; }
    int HandleUnit() const override { return unit; }
    int WindowMode() const override { return mode; }
};

// Builds a rectangle from its edges and uses the same edges as its allowed ranges, so it fills its
// range from the start.
CBoundedRect Area(int left, int top, int right, int bottom)
{
    CBoundedRect r;
    r.SetRanges({left, right}, {top, bottom});
    r.Set(left, top, right, bottom);
    return r;
}

// Calls the selection's handlers directly, so no widget and no event loop take part. As in Qt,
// button is the one that changed and held is the state after the event: a left press passes Left
// and Left, its release Left and NoButton. A type that is neither press nor release counts as a
// move.
void Mouse(CCropSelection& selection, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held)
{
    const QMouseEvent event(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        selection.MousePress(&event);
    else if (type == QEvent::MouseButtonRelease)
        selection.MouseRelease(&event);
    else
        selection.MouseMove(&event);
}

// Hover, press, move to each target, release: a user's drag of one handle.
void Drag(CCropSelection& selection, int handle, const std::vector<QPoint>& targets)
{
    // The anchors are only as fresh as the last UpdateHandles, and the press has to land on the
    // handle where it is now.
    selection.UpdateHandles();
    // A copy, because the drag itself moves the handles.
    const QPoint anchor = selection.Handle(handle).m_ptAnchor;
    Mouse(selection, QEvent::MouseMove, anchor, Qt::NoButton, Qt::NoButton);
    Mouse(selection, QEvent::MouseButtonPress, anchor, Qt::LeftButton, Qt::LeftButton);
    for (const QPoint& target : targets)
        Mouse(selection, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    // With no targets the release falls on the anchor, which makes the call a plain click; back()
    // on an empty vector would be undefined.
    Mouse(selection, QEvent::MouseButtonRelease, targets.empty() ? anchor : targets.back(), Qt::LeftButton,
          Qt::NoButton);
    // Leaves the handles matching the new crop, so that a caller can read the next anchor or
    // m_bShown right away.
    selection.UpdateHandles();
}

// Random drags for four settings: free and fixed ratio, each with and without centre crop. After
// each drag the crop must still be at least 52 pixels on both sides and lie within the image.
TEST(CropSelection, DragsKeepTheSmallestSideAndStayInTheImage)
{
    // A fixed seed repeats the same drags on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    // The targets reach 50 pixels beyond the 600 by 400 image on all sides, so the clamping at the
    // edges gets exercised. The distribution includes both ends, hence the move handle can be
    // picked too.
    std::uniform_int_distribution<int> x(-50, 650), y(-50, 450), pick(0, CCropSelection::eMOVE_HANDLE);
    for (const auto& [centred, ratio] :
         {std::pair{false, -1.0f}, std::pair{true, -1.0f}, std::pair{false, 1.5f}, std::pair{true, 0.8f}})
    {
        Owner owner;
        owner.data.bCenterCrop = centred;
        owner.data.fRatio = ratio;
        CCropSelection selection(&owner);
        selection.SetImageRect(Area(0, 0, 600, 400));
        EXPECT_EQ(selection.MinimumSide(), 52);
        const CBoundedRect& a = selection.ImageRect();
        for (int i = 0; i < 300; ++i)
        {
            const int handle = pick(random);
            // A user cannot grab a hidden handle, so the step passes without a drag. With a fixed
            // ratio this drops the corners, and fewer than 300 drags are made.
            if (!selection.Handle(handle).m_bShown) continue;
            // Two targets, so the second move starts from a crop that the first one has already
            // changed, possibly against an edge or at the smallest size.
            Drag(selection, handle, {QPoint(x(random), y(random)), QPoint(x(random), y(random))});
            const CBoundedRect& c = selection.CropRect();
            // Ratio, centring and step number together identify the failing drag. The ASSERTs then
            // leave the test, because later steps would only build on a broken crop.
            SCOPED_TRACE(testing::Message() << "centred " << centred << " ratio " << ratio << " step " << i);
            ASSERT_GE(c.Width(), 52);
            ASSERT_GE(c.Height(), 52);
            ASSERT_GE(c.Left(), a.Left());
            ASSERT_LE(c.Right(), a.Right());
            ASSERT_GE(c.Top(), a.Top());
            ASSERT_LE(c.Bottom(), a.Bottom());
        }
    }
}

TEST(CropSelection, FixedRatioCentreCropAndMoves)
{
    Owner owner;
    owner.data.fRatio = 1.5f;
    CCropSelection selection(&owner);
    // The image starts at 10,10 and not at the origin, so absolute and image-relative coordinates
    // give different results here.
    selection.SetImageRect(Area(10, 10, 610, 410));
    selection.UpdateHandles();
    // A fixed ratio has no corners to drag.
    for (int corner = CCropSelection::eTOP_LEFT; corner <= CCropSelection::eBOTTOM_LEFT; ++corner)
        EXPECT_FALSE(selection.Handle(corner).m_bShown) << corner;
    EXPECT_TRUE(selection.Handle(CCropSelection::eRIGHT_EDGE).m_bShown);
    EXPECT_TRUE(selection.Handle(CCropSelection::eMOVE_HANDLE).m_bShown);
    owner.data.fRatio = -1.0f;
    // Assigning the ratio changes only the shared data; the handles' visibility follows with this
    // call.
    selection.UpdateHandles();
    EXPECT_TRUE(selection.Handle(CCropSelection::eTOP_LEFT).m_bShown);

    // Centre crop: the left edge mirrors a drag of the right one.
    owner.data.bCenterCrop = true;
    // A copy, since the drag below changes the selection's own rectangle.
    const CBoundedRect before = selection.CropRect();
    const int right = selection.Handle(CCropSelection::eRIGHT_EDGE).m_ptAnchor.x();
    // Pulling the right edge in by 40 moves the left edge in by 40 as well, so the crop gets about
    // 80 pixels narrower. The top stays where it was, as an edge handle changes one direction only
    // when the ratio is free.
    Drag(selection, CCropSelection::eRIGHT_EDGE, {QPoint(right - 40, 200)});
    EXPECT_NEAR(selection.CropRect().Right(), before.Right() - 40, 1);
    EXPECT_NEAR(selection.CropRect().Left(), before.Left() + 40, 1);
    EXPECT_EQ(selection.CropRect().Top(), before.Top());

    // A move against the image's edge stops there and keeps the size.
    owner.data.bCenterCrop = false;
    // The centre drag has left the crop narrower than the image, so there is room for a sideways
    // move.
    const int w = selection.CropRect().Width(), h = selection.CropRect().Height();
    // Far more than the image's width, so the move has to be cut short at the left edge.
    selection.MoveBy(QPoint(-1000, 0));
    EXPECT_EQ(selection.CropRect().Left(), selection.ImageRect().Left());
    const CBoundedRect atEdge = selection.CropRect();
    // A second push against the same edge must change neither side. If only the left edge were
    // held, the right one would come along and the crop would shrink by 10 pixels.
    selection.MoveBy(QPoint(-10, 0));
    EXPECT_EQ(selection.CropRect().Left(), atEdge.Left());
    EXPECT_EQ(selection.CropRect().Right(), atEdge.Right());
    // Both directions in one move: 3 pixels sideways and a distance downwards that is cut off at
    // the bottom edge, with the size unchanged by either.
    selection.MoveBy(QPoint(3, 1000));
    EXPECT_EQ(selection.CropRect().Width(), w);
    EXPECT_EQ(selection.CropRect().Height(), h);
    EXPECT_EQ(selection.CropRect().Bottom(), selection.ImageRect().Bottom());
}

// Covers where a fixed ratio places the crop in a new image, the ratio limits that follow from the
// image's size, and the conversion between pixels and fractions.
TEST(CropSelection, FirstPlacementAndRelativeCrop)
{
    Owner owner;
    owner.data.fRatio = 16.0f / 9.0f;
    CCropSelection selection(&owner);
    // A tall image with a wide ratio: the crop takes the full width of about 300 pixels, which at
    // 16:9 makes it some 169 high, centred between top and bottom. The given right edge 301 reads
    // back as 300.
    selection.SetImageRect(Area(0, 0, 301, 601));
    const CBoundedRect& a = selection.ImageRect();
    const CBoundedRect& c = selection.CropRect();
    EXPECT_EQ(a.Right(), 300);
    EXPECT_EQ(c.Left(), a.Left());
    EXPECT_EQ(c.Right(), a.Right());
    EXPECT_NEAR(c.Height(), a.Width() * 9.0 / 16.0, 1.0);
    EXPECT_NEAR((c.Top() + c.Bottom()) / 2.0, (a.Top() + a.Bottom()) / 2.0, 1.0);
    // At maximum means as large as the ratio allows, not that the crop covers the image: here most
    // of the height is left out.
    EXPECT_TRUE(selection.IsAtMaximum());
    // The limits use the given size of 301 by 601. The narrowest ratio is the smallest width over
    // the full height, 52 / 601, and the widest is the full width over the smallest height, 301 /
    // 52.
    EXPECT_FLOAT_EQ(selection.m_fMinRatio, 52.0f / 601.0f);
    EXPECT_FLOAT_EQ(selection.m_fMaxRatio, 301.0f / 52.0f);

    // The fractions go both ways; a crop not in use reads as the whole image.
    owner.data.fRatio = -1.0f;
    // Reset goes before the new image rect, so the crop is placed afresh for it and counts as not
    // cropped.
    selection.Reset();
    // 401 by 201 leaves spans of exactly 400 and 200 pixels, so the fractions hit whole pixels:
    // 0.25 of 400 and 0.5 of 200 are both 100, and 100 / 400 gives 0.25 again on the way back.
    selection.SetImageRect(Area(0, 0, 401, 201));
    EXPECT_FALSE(selection.IsCropped());
    SBoundedRect whole = selection.RelativeCrop();
    EXPECT_EQ(whole.bottomRight.x.value, 1.0f);
    SBoundedRect quarter;
    quarter.Reset();
    quarter.SetEdges(0.25f, 0.5f, 0.75f, 1.0f);
    selection.SetRelativeCrop(quarter);
    EXPECT_EQ(selection.CropRect().Left(), 100);
    EXPECT_EQ(selection.CropRect().Top(), 100);
    EXPECT_TRUE(selection.IsCropped());
    const SBoundedRect back = selection.RelativeCrop();
    EXPECT_FLOAT_EQ(back.topLeft.x.value, 0.25f);
    EXPECT_FLOAT_EQ(back.bottomRight.y.value, 1.0f);
}

// A paint device that records what is drawn on it.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, so lines and pens arrive
    // here much as the selection drew them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // QPainter reports state changes ahead of the drawing they apply to. Only the pen is kept; it
    // holds until the next change, and each recorded primitive stores a copy of it.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen) pen = state.pen();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The parameter hides the member of the same name, hence this->lines.
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->lines.push_back({lines[i], pen});
    }
    // Whole-number lines are converted and go into the same list, so a test need not know which
    // overload the painter used.
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->lines.push_back({QLineF(lines[i]), pen});
    }
    // Paths and ellipses are recorded by their pen alone. The tests tell them apart by pen style
    // and width, not by shape.
    void drawPath(const QPainterPath&) override { paths.push_back(pen); }
    void drawEllipse(const QRectF&) override { ellipses.push_back(pen); }
    void drawEllipse(const QRect&) override { ellipses.push_back(pen); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
    // Records are appended, so without clearing, a second painting would be counted together with
    // the first.
    void Clear()
    {
        lines.clear();
        paths.clear();
        ellipses.clear();
    }

    QPen pen;
    std::vector<std::pair<QLineF, QPen>> lines;
    std::vector<QPen> paths;
    std::vector<QPen> ellipses;
};

// A paint device without pixels. It supplies just enough metrics for QPainter to begin on it and
// passes the drawing to the recording engine.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
        case PdmHeight:
            // Larger than the 60000000 by 40000000 image painted below, so the device is never
            // smaller than what is drawn.
            return 100000000;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatioScaled:
            // This metric is the pixel ratio multiplied by devicePixelRatioFScale(), so returning
            // the factor itself means a ratio of 1.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }
    // Mutable because paintEngine() is const in Qt but has to return a pointer the painter can
    // draw through.
    mutable RecordingEngine engine;
};

// Paints once and returns the device's own engine. The reference is good as long as the device
// lives, and its records only until the next Paint with that device. The painter ends when the
// function returns.
RecordingEngine& Paint(CCropSelection& selection, RecordingDevice& device)
{
    device.engine.Clear();
    QPainter painter(&device);
    selection.Paint(&painter);
    return device.engine;
}

TEST(CropSelection, SpiralOrientationStepsAndEdgesDrawnOnce)
{
    Owner owner;
    owner.data.iHelpLineMode = 2;
    owner.data.fHelpLineFraction = 0.381966f;
    CCropSelection selection(&owner);
    // 2001 leaves a span of 2000 pixels, so crop(w, h) below, which divides by 2000, yields
    // exactly w by h pixels.
    selection.SetImageRect(Area(0, 0, 2001, 2001));
    RecordingDevice device;
    // Besides returning the orientation this leaves the painting's records in device.engine, which
    // the loop further down reads.
    auto crop = [&](int w, int h)
    {
        SBoundedRect r;
        r.Reset();
        r.SetEdges(0.0f, 0.0f, w / 2000.0f, h / 2000.0f);
        selection.SetRelativeCrop(r);
        Paint(selection, device);
        return selection.SpiralOrientation();
    };
    // From the start a nearly square crop is tall; near the square the last orientation holds.
    EXPECT_EQ(crop(970, 1000), 1);
    // The order of these calls matters, since each result depends on the one before. At 1.04 the
    // crop is wider than tall but keeps 1; 1.1 is far enough from square to switch to 0. Then
    // 0.97, which gave 1 at the start, keeps 0, and 0.9 switches back.
    EXPECT_EQ(crop(1040, 1000), 1);
    EXPECT_EQ(crop(1100, 1000), 0);
    EXPECT_EQ(crop(970, 1000), 0);
    EXPECT_EQ(crop(900, 1000), 1);

    for (const bool flip : {false, true})
    {
        // Both flips change together, so the spiral is checked as it is and mirrored in both
        // directions.
        owner.data.bHelpLinesFlipX = owner.data.bHelpLinesFlipY = flip;
        // At this size a cut at the fraction 0.381966 splits the width of 1618 into about 618 and
        // 1000, which leaves a square of 1000 beside the rest.
        crop(1618, 1000);
        const RecordingEngine& drawn = device.engine;
        // Each coordinate may occur once: insert() reports false for a value already in the set,
        // which means an edge was drawn twice. The sets are new for each flip, as the mirrored
        // edges lie elsewhere.
        std::set<double> xs, ys;
        int edges = 0;
        for (const auto& [line, pen] : drawn.lines)
        {
            // Dotted lines are the edges between the spiral's parts; lines with other pens are not
            // counted.
            if (pen.style() != Qt::DotLine) continue;
            ++edges;
            if (line.x1() == line.x2())
            {
                EXPECT_TRUE(xs.insert(line.x1()).second) << "x " << line.x1();
            }
            if (line.y1() == line.y2())
            {
                EXPECT_TRUE(ys.insert(line.y1()).second) << "y " << line.y1();
            }
        }
        // One arc (with its shadow) per step; it ends where a part gets smaller than 5 pixels.
        const auto arcs = std::count_if(drawn.paths.begin(), drawn.paths.end(),
                                        [](const QPen& pen) { return pen.style() == Qt::DashLine; });
        // An arc and its shadow both have a dashed pen, so the count is even and half of it is the
        // number of steps. More than 8 and fewer than 32 shows that the spiral ended by the size
        // of its parts and not by the step limit.
        EXPECT_EQ(arcs % 2, 0);
        EXPECT_GT(arcs / 2, 8);
        EXPECT_LT(arcs / 2, 32);
        // Without a single dotted line the check for duplicates would pass on nothing.
        EXPECT_GT(edges, 0);
    }

    // A huge crop stops at 32 steps.
    owner.data.bHelpLinesFlipX = owner.data.bHelpLinesFlipY = false;
    // Uses the same owner as before, which is why the flips are switched off first.
    CCropSelection huge(&owner);
    // So large that the parts are still above the size limit when the step limit is reached: 32
    // arcs, each with its shadow, make the 64 paths expected below.
    huge.SetImageRect(Area(0, 0, 60000000, 40000000));
    const RecordingEngine& drawn = Paint(huge, device);
    EXPECT_EQ(std::count_if(drawn.paths.begin(), drawn.paths.end(),
                            [](const QPen& pen) { return pen.style() == Qt::DashLine; }),
              64);
}

// The centre mark depends on the crop's size and the help lines: at 100 pixels the circle is drawn
// only without help lines and has no diagonals, at 200 pixels both are drawn in either mode.
TEST(CropSelection, CentreMarkingAndItsDiagonals)
{
    struct SCase
    {
        int side, helpLines;
        bool circle;
        int diagonals;
    };
    const SCase cases[] = {{100, 1, false, 0}, {100, 0, true, 0}, {200, 1, true, 8}, {200, 0, true, 8}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.side << " help lines " << c.helpLines);
        Owner owner;
        owner.data.bCenterMark = true;
        owner.data.iHelpLineMode = c.helpLines;
        owner.data.fHelpLineFraction = c.helpLines ? 0.33333334f : -1.0f;
        CCropSelection selection(&owner);
        // One pixel more than the wanted side, because the right and bottom edges read back one
        // less than given.
        selection.SetImageRect(Area(0, 0, c.side + 1, c.side + 1));
        RecordingDevice device;
        const RecordingEngine& drawn = Paint(selection, device);
        // A circle may reach the engine as an ellipse or as a path, so both lists are searched.
        // Among the paths the pen width of 5 tells it from the others.
        const bool circle =
            !drawn.ellipses.empty() ||
            std::any_of(drawn.paths.begin(), drawn.paths.end(), [](const QPen& p) { return p.width() == 5; });
        EXPECT_EQ(circle, c.circle);
        // Lines that change in both x and y. The help lines of this mode run straight across or
        // down and drop out.
        const auto diagonals =
            std::count_if(drawn.lines.begin(), drawn.lines.end(),
                          [](const auto& l) { return l.first.dx() != 0 && l.first.dy() != 0; });
        EXPECT_EQ(diagonals, c.diagonals);
    }
}

// A label with a 600 by 400 picture, 16 pixels larger than it in each direction, and the whole
// picture as its image rect. Each test starts with nothing cropped.
class CropLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_label.resize(616, 416);
        QPixmap pixmap(600, 400);
        pixmap.fill(Qt::gray);
        m_label.setPixmap(pixmap);
        SBoundedRect whole;
        whole.Reset();
        // The label takes the image rect as fractions from 0 to 1, unlike the selection's
        // SetImageRect, which takes pixels.
        whole.SetEdges(0.0f, 0.0f, 1.0f, 1.0f);
        m_label.SetImageRect(whole);
        m_label.Selection()->UpdateHandles();
    }
    // Declared before the label, which keeps a pointer to it: members are destroyed in reverse
    // order, so the owner outlives the label.
    Owner m_owner;
    CCropLabel m_label{nullptr, &m_owner};
};

TEST_F(CropLabel, FactoryKeysMoveByOneFiveAndTenPixels)
{
    // Reads the shortcuts file from the source tree, so a change to the default keys there shows
    // up in this test.
    ShortcutManager manager(QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini"));
    m_label.SetUpShortcuts(&manager);
    const QList<QShortcut*> shortcuts = m_label.findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 20) << "twelve moves and eight sizings";
    SBoundedRect middle;
    middle.Reset();
    // The crop starts about 150 pixels from the left, enough for the 1 + 5 + 10 = 16 pixels of the
    // three moves. Closer to the edge a move would be cut short and the difference would no longer
    // equal the step.
    middle.SetEdges(0.25f, 0.25f, 0.75f, 0.75f);
    m_label.Selection()->SetRelativeCrop(middle);
    QSignalSpy updates(&m_label, &CCropLabel::SigUpdate);
    for (const auto& [keys, step] :
         {std::pair{"Left", 1}, std::pair{"Shift+Left", 5}, std::pair{"Ctrl+Left", 10}})
    {
        const auto found =
            std::find_if(shortcuts.begin(), shortcuts.end(),
                         [key = keys](QShortcut* s) { return s->key() == QKeySequence(QLatin1String(key)); });
        ASSERT_NE(found, shortcuts.end()) << keys;
        // Without auto-repeat a key that is held down makes one step only.
        EXPECT_FALSE((*found)->autoRepeat());
        const int left = m_label.Selection()->CropRect().Left();
        // Fires the shortcut's signal itself. A real key press would need a shown and active
        // window; the window test at the end goes that way.
        emit(*found)->activated();
        EXPECT_EQ(m_label.Selection()->CropRect().Left(), left - step) << keys;
    }
    // One update for each of the three keys. The spy was created after SetRelativeCrop, so setting
    // up the crop cannot add to the count.
    EXPECT_EQ(updates.count(), 3);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);

    // Without a picture the keys move nothing.
    m_label.setPixmap(QPixmap());
    const int left = m_label.Selection()->CropRect().Left();
    m_label.OnMoveSelection(0);
    EXPECT_EQ(m_label.Selection()->CropRect().Left(), left);
}

// A double click counts only when something is cropped and the click falls inside the crop. The
// three clicks cover no crop, outside it and inside it.
TEST_F(CropLabel, DoubleClickResetsOnlyInsideASetCrop)
{
    const CBoundedRect whole = m_label.Selection()->CropRect();
    QTest::mouseDClick(&m_label, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(m_label.Selection()->CropRect().Width(), whole.Width());

    SBoundedRect middle;
    middle.Reset();
    middle.SetEdges(0.25f, 0.25f, 0.75f, 0.75f);
    m_label.Selection()->SetRelativeCrop(middle);
    // Outside the crop, which begins about 150 pixels from the left and 100 from the top, so it
    // has to stay.
    QTest::mouseDClick(&m_label, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(m_label.IsCropped());
    QTest::mouseDClick(&m_label, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FALSE(m_label.IsCropped());
    // The reset empties the image rect as well; it has to be set again before there is a crop to
    // work with.
    EXPECT_EQ(m_label.Selection()->ImageRect().Width(), 0);
}

// ---- The window ----

// The main window's side: a picture on screen, the crop's pixel size and a chosen screen.
class Host : public ICropToolsHost
{
public:
    // The buffer holds three 16-bit values per pixel; the cast to size_t keeps the product from
    // overflowing int. The host registers itself for the whole process and unregisters in the
    // destructor, so only one may exist at a time, and it is declared before the window in order
    // to outlive it.
    Host(int w, int h) : m_image(std::size_t(w) * h * 3, 0x6000), m_w(w), m_h(h) { SetCropToolsHost(this); }
    ~Host() override { SetCropToolsHost(nullptr); }
    const std::uint16_t* getDisplayedImage(int& width, int& height) const override
    {
        width = m_w;
        height = m_h;
        return m_image.data();
    }
    // The size is that of the crop in the full picture, not in the displayed one. The callers need
    // no offsets, so those outputs are null.
    void getCropRect(const SCropData* cropData, int* cropWidth, int* cropHeight) const override
    {
        CalcCropRectPixels(cropData, m_fullW, m_fullH, nullptr, nullptr, nullptr, nullptr, cropWidth,
                           cropHeight);
    }
    // A fixed size, so that results do not depend on the machine's own screen.
    QSize screenSize() const override { return {1920, 1080}; }

    std::vector<std::uint16_t> m_image;
    int m_w, m_h;
    // Ten times the usual 600 by 400 display picture and of the same ratio, so a crop's pixel size
    // differs clearly from its size on screen.
    int m_fullW = 6000, m_fullH = 4000;
};

// Runs the window and calls during() once it is shown.
SCropWindowResult RunWindow(CCropWindow& window, int mode, const std::function<void()>& during)
{
    // Queued first because Show does not return until the dialog ends; the timer then fires inside
    // the dialog's event loop. The function must close the window itself by an accept, a reject or
    // close(), or the test hangs.
    QTimer::singleShot(0, &window, during);
    return window.Show(mode);
}

// Mode 1 is run twice and mode 0 in between, all on one window, so that what was entered in one
// run could carry over into the next.
TEST(CropWindow, SeriesModeNeedsACropAndCarriesNoCaption)
{
    Host host(600, 400);
    CCropWindow window(nullptr);
    EXPECT_EQ(window.objectName(), "crop_window");
    EXPECT_EQ(window.HandleUnit(), 4);
    // Both start with the value the test does not expect, so a function that never ran would be
    // noticed.
    bool applyEnabled = true, captionShown = true;
    SCropWindowResult result =
        RunWindow(window, 1,
                  [&]
                  {
                      applyEnabled = window.BottomControls()
                                         ->m_pAcceptCapsule->Control(window.BottomControls()->m_iApplyIndex)
                                         ->isEnabled();
                      captionShown = window.SubtitleControls()->isVisible();
                      // Closing the window counts as a cancel.
                      window.close();
                  });
    EXPECT_FALSE(applyEnabled);
    EXPECT_FALSE(captionShown);
    EXPECT_TRUE(result.bCancelled);

    // A caption and a scale chosen in the result mode stay out of a series crop.
    result = RunWindow(window, 0,
                       [&]
                       {
                           window.SubtitleControls()->m_pTextEdit->setText("Abend");
                           // The caption and the scale remain in the window although this run is
                           // rejected, which is what makes the next run a real check.
                           window.ScaleAndSaveWindow()->SetScale(0.5f);
                           window.reject();
                       });
    EXPECT_EQ(window.CropData().strText, "Abend");
    result = RunWindow(window, 1,
                       [&]
                       {
                           window.CropLabel()->Selection()->MoveBy(QPoint(0, 0));
                           SBoundedRect half;
                           half.Reset();
                           half.SetEdges(0.0f, 0.0f, 0.5f, 1.0f);
                           window.CropLabel()->Selection()->SetRelativeCrop(half);
                           // The crop was set on the selection directly and not by the mouse, so
                           // the window is told by hand. After that the apply button must be
                           // enabled, as half of the picture is cropped.
                           window.OnUpdate(3);
                           applyEnabled =
                               window.BottomControls()
                                   ->m_pAcceptCapsule->Control(window.BottomControls()->m_iApplyIndex)
                                   ->isEnabled();
                           window.OnAccept();
                       });
    EXPECT_TRUE(applyEnabled);
    ASSERT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.CropData.bCropped);
    // The crop is held in whole screen pixels, so the fraction comes back only approximately.
    EXPECT_NEAR(result.CropData.rectCrop.bottomRight.x.value, 0.5f, 0.01f);
    // The stored caption and the scale of 0.5 must not reach the result: the text is empty, the
    // target width is -1 and the scale is 1, all as with nothing chosen.
    EXPECT_TRUE(result.CropData.strText.isEmpty());
    EXPECT_FALSE(result.CropData.bScaled);
    EXPECT_EQ(result.CropData.iTargetWidth, -1);
    EXPECT_EQ(result.CropData.fScale, 1.0f);
}

TEST(CropWindow, ReturnAndEnterDoNotEndTheDialogAndACancelKeepsTheRectangle)
{
    Host host(600, 400);
    CCropWindow window(nullptr);
    bool stillShown = false;
    const SCropWindowResult result =
        RunWindow(window, 0,
                  [&]
                  {
                      for (const int key : {Qt::Key_Return, Qt::Key_Enter})
                      {
                          // In a Qt dialog these keys can press the default button and so end it.
                          // They are sent to the caption field, where a user would press them
                          // after typing.
                          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                          QApplication::sendEvent(window.SubtitleControls()->m_pTextEdit, &press);
                      }
                      stillShown = window.isVisible();
                      SBoundedRect part;
                      part.Reset();
                      part.SetEdges(0.1f, 0.1f, 0.6f, 0.9f);
                      window.CropLabel()->Selection()->SetRelativeCrop(part);
                      window.OnReject();
                  });
    EXPECT_TRUE(stillShown);
    EXPECT_TRUE(result.bCancelled);
    // The result says cancelled, yet the window's own data keeps the rectangle for the next time
    // it is shown.
    EXPECT_TRUE(window.CropData().bCropped);
    EXPECT_NEAR(window.CropData().rectCrop.topLeft.x.value, 0.1f, 0.01f);
}

// An A:B ratio outside what the selection allows is corrected by changing B and not the A that was
// typed.
TEST(CropWindow, RatioFieldsFollowTheSelectionBounds)
{
    Host host(600, 400);
    CCropWindow window(nullptr);
    CCropTopControls& top = *window.TopControls();
    float b = 0.0f;
    float ratio = 0.0f;
    int row = -1;
    // The widest ratio is 600 / 52, about 11.54. 10:1 is below it, so B stays 1. 999:1 is above
    // it, so B is raised to 999 / 11.54, rounded to 86.58, and the ratio becomes 999 / 86.58.
    const float expectedB[] = {1.0f, RoundToDecimals(999.0f / (600.0f / 52.0f), 2)};
    const float entered[] = {10.0f, 999.0f};
    for (int i = 0; i < 2; ++i)
    {
        RunWindow(window, 0,
                  [&]
                  {
                      // The user picks the free A:B row, then types A.
                      top.m_pAspectComboBox->setCurrentIndex(2);
                      CCropSelection* selection = window.CropLabel()->Selection();
                      selection->Reset();
                      // Gives the selection a known size in place of the one the window's layout
                      // produced, since the expected limit is computed from 600 and 52.
                      selection->SetImageRect(Area(0, 0, 600, 400));
                      // B goes first: the window is used twice, and the 10 or 999 entered next has
                      // to meet a B of 1.
                      top.m_pValueSpinBox[1]->setValue(1.0);
                      top.m_pValueSpinBox[0]->setValue(entered[i]);
                      b = float(top.m_pValueSpinBox[1]->value());
                      ratio = window.CropData().fRatio;
                      row = top.m_pAspectComboBox->currentIndex();
                      window.OnReject();
                  });
        EXPECT_FLOAT_EQ(b, expectedB[i]) << entered[i];
        EXPECT_FLOAT_EQ(ratio, entered[i] / expectedB[i]);
        // Correcting B must not move the combo box away from the free A:B row.
        EXPECT_EQ(row, 2);
    }
}

// A ratio typed into the free A:B fields gives the largest crop of that ratio, in the window's size
// field and in the crop it returns, whatever the picture's screen size rounds to: exactly where the
// ratio's sides are whole pixels, otherwise within the pixel the fit rounds away.
TEST(CropWindow, TypedRatioFillsThePicture)
{
    struct Case
    {
        int w, h;
        // Kept as text because the test types them key by key.
        const char *a, *b;
        int tolerance;
    };
    // 6:6 fits with whole pixels, for example 1600 by 1600, so no deviation is allowed. The others
    // do not: 3:2 on a width of 1600 gives a height of 1066.67, and 16:9 on 4100 gives 2306.25,
    // hence a tolerance of one pixel.
    for (const Case& c :
         {Case{1600, 2400, "6", "6", 0}, Case{2400, 1620, "6", "6", 0}, Case{1600, 2400, "3", "2", 1},
          Case{4100, 3000, "16", "9", 1}, Case{3000, 4100, "2", "7", 1}})
    {
        SCOPED_TRACE(QStringLiteral("%1 x %2, %3:%4").arg(c.w).arg(c.h).arg(c.a, c.b).toStdString());
        Host host(c.w, c.h);
        // The full picture is as large as the displayed one here, so the status text and the
        // computed sizes are in the same pixels.
        host.m_fullW = c.w;
        host.m_fullH = c.h;
        CCropWindow window(nullptr);
        CCropTopControls& top = *window.TopControls();
        QStringList status;
        const SCropWindowResult result =
            RunWindow(window, 1,
                      [&]
                      {
                          top.m_pAspectComboBox->setCurrentIndex(2);
                          for (int i = 0; i < 2; ++i)
                          {
                              // Typing goes to the line edit inside the spin box, so the value
                              // passes through the steps a user causes: 16 is first 1 and then 16.
                              // selectAll makes the first key replace the old number.
                              QLineEdit* field = top.m_pValueSpinBox[i]->findChild<QLineEdit*>();
                              field->setFocus();
                              field->selectAll();
                              QTest::keyClicks(field, i == 0 ? c.a : c.b);
                          }
                          // Splits a text such as "1600 x 1600" at the spaces: width at index 0,
                          // the x at 1 and height at 2.
                          status = window.StatusLabel()->text().split(' ');
                          window.OnAccept();
                      });
        ASSERT_FALSE(result.bCancelled);
        // The largest crop of the ratio: the whole picture fitted to it.
        SCropData whole;
        // Only the ratio is set and no crop rectangle, so the calculation fits the ratio into the
        // whole picture.
        whole.fRatio = QString::fromLatin1(c.a).toFloat() / QString::fromLatin1(c.b).toFloat();
        int fitW = 0, fitH = 0;
        CalcCropRectPixels(&whole, c.w, c.h, nullptr, nullptr, nullptr, nullptr, &fitW, &fitH);
        // An ASSERT, because the next lines index up to 2.
        ASSERT_GE(status.size(), 3);
        EXPECT_NEAR(status[0].toInt(), fitW, c.tolerance);
        EXPECT_NEAR(status[2].toInt(), fitH, c.tolerance);
        int cropW = 0, cropH = 0;
        CalcCropRectPixels(&result.CropData, c.w, c.h, nullptr, nullptr, nullptr, nullptr, &cropW, &cropH);
        EXPECT_NEAR(cropW, fitW, c.tolerance);
        EXPECT_NEAR(cropH, fitH, c.tolerance);
        // Compared without a tolerance: whatever the rounding does, the size shown and the size of
        // the returned crop must be the same.
        EXPECT_EQ(QStringLiteral("%1 x %2").arg(cropW).arg(cropH), status.mid(0, 3).join(' '));
    }
}

TEST(CropWindow, AcceptingTheScaleWindowAcceptsTheCrop)
{
    Host host(600, 400);
    CCropWindow window(nullptr);
    const SCropWindowResult result = RunWindow(
        window, 0,
        [&]
        {
            CScaleAndSaveWindow* scale = window.ScaleAndSaveWindow();
            // OnScaleAndSave shows a second dialog and waits for it, so the steps inside that
            // dialog are queued beforehand. Saving there ends both windows, and no accept is
            // called on the crop window.
            QTimer::singleShot(0, scale,
                               [scale]
                               {
                                   scale->PresetList()->setCurrentIndex(
                                       scale->PresetList()->findText("ScalePresetWidth_Facebook_1200"));
                                   scale->OnSave();
                               });
            window.OnScaleAndSave();
        });
    ASSERT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.CropData.bScaled);
    // The source width comes from the host's full picture. 1200 is a fifth of 6000, so the height
    // becomes 4000 / 5 = 800.
    EXPECT_EQ(result.CropData.iSourceWidth, 6000);
    EXPECT_EQ(result.CropData.iTargetWidth, 1200);
    EXPECT_EQ(result.CropData.iTargetHeight, 800);
}

TEST(CropWindow, ResetGoesBackToTheImageRatio)
{
    // The picture of 600 by 400 goes back to row 1 with its own ratio of 1.5, the one of 50 by 40
    // to row 0 with the free ratio -1. The host's full size is 6000 by 4000 in both cases, so the
    // difference comes from the displayed size.
    for (const auto& [w, h, row] : {std::tuple{600, 400, 1}, std::tuple{50, 40, 0}})
    {
        Host host(w, h);
        CCropWindow window(nullptr);
        int shownRow = -1;
        float ratio = 0.0f;
        SCropData after;
        RunWindow(window, 0,
                  [&]
                  {
                      // A help line mode and a caption are set first, so that the reset has
                      // something to undo besides the ratio.
                      window.TopControls()->m_pHelpLineButtons[3]->click();
                      window.SubtitleControls()->m_pTextEdit->setText("Gipfel");
                      window.BottomControls()->m_pResetButton->click();
                      shownRow = window.TopControls()->m_pAspectComboBox->currentIndex();
                      ratio = window.CropData().fRatio;
                      // A copy taken while the window is still open, so the checks see the state
                      // right after the reset.
                      after = window.CropData();
                      window.OnReject();
                  });
        SCOPED_TRACE(w);
        EXPECT_EQ(shownRow, row);
        EXPECT_EQ(after.iHelpLineMode, 0);
        EXPECT_TRUE(window.TopControls()->m_pHelpLineButtons[0]->isChecked());
        EXPECT_TRUE(after.strText.isEmpty());
        if (row == 1)
        {
            EXPECT_EQ(after.oAspectRatio.m_eRatio, CAspectRatio::eFREE_AB_FIXED);
            EXPECT_FLOAT_EQ(ratio, 1.5f);
        }
        else
            EXPECT_EQ(ratio, -1.0f);
    }
}

// Under Xvfb with VELORIN_SCREENSHOT set (a path without extension): the window in both modes on a
// photo, with help lines and the spiral.
TEST(CropWindowScreenshot, BothModes)
{
    const QByteArray path = qgetenv("VELORIN_SCREENSHOT");
    if (path.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "VELORIN_SCREENSHOT names the pictures; needs a display";
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    ASSERT_FALSE(photo.isNull());
    // This format has four 16-bit values per pixel, in the order red, green, blue and an unused
    // one.
    photo = photo.convertToFormat(QImage::Format_RGBX64);
    Host host(photo.width(), photo.height());
    for (int y = 0; y < photo.height(); ++y)
    {
        // Goes row by row because a scan line may be padded at its end. From each group of four
        // values three are copied, so pixel x is read at 4 * x and written at 3 * x within its
        // row.
        const auto* line = reinterpret_cast<const std::uint16_t*>(photo.constScanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            std::copy(line + 4 * x, line + 4 * x + 3,
                      host.m_image.begin() + (std::size_t(y) * photo.width() + x) * 3);
    }
    CCropWindow window(nullptr);
    for (const int mode : {0, 1})
        RunWindow(window, mode,
                  [&, mode]
                  {
                      window.TopControls()->m_pHelpLineButtons[mode == 0 ? 3 : 1]->click();
                      window.TopControls()->m_pCenterMarkButton->setChecked(true);
                      // Only mode 0 shows the caption field.
                      if (mode == 0) window.SubtitleControls()->m_pTextEdit->setText("Kaffeepause");
                      SBoundedRect part;
                      part.Reset();
                      part.SetEdges(0.1f, 0.05f, 0.85f, 0.9f);
                      window.CropLabel()->Selection()->SetRelativeCrop(part);
                      window.OnUpdate(3);
                      // Lets the event loop run for a while, so that layout and painting are done
                      // before the window is grabbed.
                      QTest::qWait(300);
                      // The mode is added to the given path: "shot" becomes shot0.png and
                      // shot1.png.
                      window.grab().save(QString::fromLocal8Bit(path) + QString::number(mode) + ".png");
                      window.OnReject();
                  });
}
} // namespace

// A key's sizing is a drag of the right or the bottom edge handle by as far that comes to rest
// there, with a free or a fixed ratio and around the centre.
TEST(CropSelection, SizingIsADragOfTheRightOrBottomEdge)
{
    const struct
    {
        float ratio;
        bool centred;
        QPoint delta;
    } cases[] = {
        {-1.0f, false, {7, 0}}, {-1.0f, false, {0, -9}}, {-1.0f, false, {-3, 5}}, {1.5f, false, {-7, 0}},
        {1.5f, false, {0, -9}}, {-1.0f, true, {-6, 0}},  {-1.0f, true, {0, 4}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.ratio << " " << c.centred << " " << c.delta.x() << "," << c.delta.y());
        Owner owner;
        owner.data.fRatio = c.ratio;
        owner.data.bCenterCrop = c.centred;
        // Both selections read the same owner and so the same ratio and centring. One is sized by
        // keys, the other by the mouse, and their edges must agree at the end.
        CCropSelection keys(&owner), mouse(&owner);
        SBoundedRect part;
        part.Reset();
        part.SetEdges(0.2f, 0.2f, 0.7f, 0.8f);
        for (CCropSelection* selection : {&keys, &mouse})
        {
            selection->SetImageRect(Area(10, 10, 610, 410));
            // Only a free ratio can take this rectangle: it is about 300 by 240 pixels, a ratio of
            // 1.25 and not 1.5. A fixed ratio starts from its own first placement.
            if (!(c.ratio > 0.0f)) selection->SetRelativeCrop(part);
            selection->UpdateHandles();
        }
        const CBoundedRect before = keys.CropRect();
        keys.SizeBy(c.delta);
        // The pointer comes to rest at the end: a second move there.
        if (c.delta.x() != 0)
        {
            const QPoint to = mouse.Handle(CCropSelection::eRIGHT_EDGE).m_ptAnchor + QPoint(c.delta.x(), 0);
            Drag(mouse, CCropSelection::eRIGHT_EDGE, {to, to});
        }
        if (c.delta.y() != 0)
        {
            // Read only now, as a drag of the right edge may have moved the bottom handle.
            const QPoint to = mouse.Handle(CCropSelection::eBOTTOM_EDGE).m_ptAnchor + QPoint(0, c.delta.y());
            Drag(mouse, CCropSelection::eBOTTOM_EDGE, {to, to});
        }
        EXPECT_EQ(keys.CropRect().Left(), mouse.CropRect().Left());
        EXPECT_EQ(keys.CropRect().Top(), mouse.CropRect().Top());
        EXPECT_EQ(keys.CropRect().Right(), mouse.CropRect().Right());
        EXPECT_EQ(keys.CropRect().Bottom(), mouse.CropRect().Bottom());
        if (!(c.ratio > 0.0f) && !c.centred)
        {
            // With a free ratio and no centring the change arrives exactly: {-3, 5} moves the
            // right edge 3 pixels in and the bottom edge 5 down, while left and top match the
            // mouse's result.
            EXPECT_EQ(keys.CropRect().Right(), before.Right() + c.delta.x());
            EXPECT_EQ(keys.CropRect().Bottom(), before.Bottom() + c.delta.y());
        }
        // A fixed ratio's narrowing lands at once, not a key behind.
        if (c.ratio > 0.0f && c.delta.x() < 0)
            EXPECT_LE(keys.CropRect().Width(), before.Width() + c.delta.x() / 2);
    }
}

// In the window the keys reach the rectangle from its own Tab stop and from the window's controls,
// but not from the caption's text field, whose arrows move its text cursor: Left moves by one pixel,
// Alt+Right widens by one, Alt+Shift+Down makes it five pixels taller (a free ratio).
TEST(CropWindow, ArrowKeysMoveAndAltArrowKeysSizeTheRectangle)
{
    Host host(600, 400);
    CCropWindow window(nullptr);
    ShortcutManager manager(QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini"));
    window.SetUpShortcuts(&manager);
    CCropLabel* label = window.CropLabel();
    // StrongFocus accepts the focus by Tab as well as by a click, which makes the label a Tab stop
    // of its own.
    EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(label->accessibleName(), "Zuschnitt");
    // Deviations are collected while the window is open and checked once it has closed. Each entry
    // carries the rectangle before and after the keys.
    QStringList faults;
    RunWindow(window, 0,
              [&]
              {
                  // The window lays its view out at its final size first.
                  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
                  // A later layout would change the label's size, and with it the rectangle's
                  // pixels, between the two readings.
                  QTest::qWait(50);
                  // A free ratio: a fixed one lets a sizing follow the ratio, as a drag does.
                  window.CropData().fRatio = -1.0f;
                  SBoundedRect part;
                  part.Reset();
                  part.SetEdges(0.2f, 0.2f, 0.7f, 0.8f);
                  label->Selection()->SetRelativeCrop(part);
                  QApplication::processEvents();
                  // Returns a copy, so before keeps its values while the keys change the
                  // selection.
                  const auto rect = [&] { return label->Selection()->CropRect(); };
                  // The combo box stands for the window's other controls. It handles arrow keys
                  // itself when focused, so this shows that the rectangle gets them first.
                  for (QWidget* focus : {static_cast<QWidget*>(label),
                                         static_cast<QWidget*>(window.TopControls()->m_pAspectComboBox)})
                  {
                      focus->setFocus(Qt::TabFocusReason);
                      const CBoundedRect before = rect();
                      QTest::keyClick(focus, Qt::Key_Left);
                      QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
                      QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
                      const CBoundedRect after = rect();
                      // Left shifts both side edges by -1, and Alt+Right then takes the right edge
                      // back by +1. Together the left edge ends one pixel further left, the right
                      // one where it was and the bottom one five lower.
                      if (after.Left() != before.Left() - 1 || after.Right() != before.Right() ||
                          after.Top() != before.Top() || after.Bottom() != before.Bottom() + 5)
                          faults << QStringLiteral("%1: %2,%3,%4,%5 -> %6,%7,%8,%9")
                                        .arg(focus->metaObject()->className())
                                        .arg(before.Left())
                                        .arg(before.Top())
                                        .arg(before.Right())
                                        .arg(before.Bottom())
                                        .arg(after.Left())
                                        .arg(after.Top())
                                        .arg(after.Right())
                                        .arg(after.Bottom());
                  }
                  QWidget* text = window.SubtitleControls()->m_pTextEdit;
                  text->setFocus(Qt::TabFocusReason);
                  const int left = rect().Left();
                  QTest::keyClick(text, Qt::Key_Left);
                  if (rect().Left() != left) faults << "the text field's Left moved the rectangle";
                  // Ends the dialog; without it RunWindow would not return.
                  window.reject();
              });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
