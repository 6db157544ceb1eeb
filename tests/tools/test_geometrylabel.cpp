/*
 * Drives the geometry label through its public calls and through mouse events, and checks how its
 * 32 shape slots, the selection and the drawn view follow. The first tests share a fixture with a
 * fixed image area and need no picture unless the behaviour depends on a view being set. The last
 * test registers a small picture as the crop tools' host, which the label asks for pixels in
 * UpdateView(), and compares single pixels of the result. Adding a shape selects it, so the setup
 * helper ends by clearing the selection, and tests pick their shape with SelectOther().
 */
#include "tools/geometry/geometrylabel.h"

#include "tools/crop/croptoolshost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace
{
// A canvas with a 1000 × 800 image area and n positive shapes whose x radius tells them apart.
struct Canvas : ::testing::Test
{
    CGeometryLabel label;

    void SetUp() override
    {
        // 1013 × 813 is the image area of 1001 × 801 plus a margin of 6 pixels on each side.
        label.resize(1013, 813);
        label.SetImageArea(QRect(6, 6, 1001, 801));
    }
    // Tags slots 0 to n - 1, which are the added ones only if the label was empty. On a partly
    // filled label the shapes go to the free slots, and the tags of the low slots are written
    // anew.
    void Fill(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            label.AddGeometry(true);
            // Slot 0 gets 0.01 and slot 5 gets 0.06, so a shape can be recognised after it has
            // moved to another slot.
            label.Geometry(i)->Values().m_sRadiusX.SetValue(0.01f * float(i + 1));
        }
        label.DeselectAll();
    }
    float Tag(int slot) const { return label.Geometry(slot)->Values().m_sRadiusX.value; }
};

TEST_F(Canvas, DeleteMovesLaterShapesDownAndSelectsTheLastUsed)
{
    Fill(6);
    label.AddGeometry(false); // slot 6, then deleted again, so it must not survive the shift
    label.DeleteSelected();
    // Next goes round to slot 0, and three more steps reach slot 3, which has shapes on both
    // sides.
    label.SelectOther(true);
    ASSERT_EQ(label.SelectedIndex(), 0);
    for (int i = 0; i < 3; ++i)
        label.SelectOther(true);
    ASSERT_EQ(label.SelectedIndex(), 3);

    // Created after the setup, so the selection changes above are not counted.
    QSignalSpy selection(&label, &CGeometryLabel::SigSelectionChanged);
    label.DeleteSelected();
    EXPECT_EQ(label.UsedCount(), 5);
    // Slot 3 now holds what was in slot 4 (0.05) and slot 4 what was in slot 5 (0.06); slot 5 is
    // freed.
    EXPECT_FLOAT_EQ(Tag(3), 0.05f);
    EXPECT_FLOAT_EQ(Tag(4), 0.06f);
    EXPECT_FALSE(label.Geometry(5)->IsUsed());
    // The last slot has no successor to copy from, so the shift must leave it free.
    EXPECT_FALSE(label.Geometry(31)->IsUsed());
    EXPECT_EQ(label.SelectedIndex(), 4);
    // Removing, shifting and selecting again are reported as one change.
    EXPECT_EQ(selection.count(), 1);

    label.DeselectAll();
    label.DeleteSelected(); // nothing selected: nothing happens
    EXPECT_EQ(label.UsedCount(), 5);
}

TEST_F(Canvas, AddAndDuplicateFillTheLowestFreeSlot)
{
    Fill(3);
    // Clearing the values frees the slot without shifting the later ones, which leaves a gap
    // between slots 0 and 2.
    label.Geometry(1)->Values().Clear(); // slots 0 and 2 used
    label.AddGeometry(false);
    EXPECT_EQ(label.SelectedIndex(), 1);
    EXPECT_EQ(label.Geometry(1)->Values().m_iDirection, eGD_NEGATIVE);

    label.SelectOther(true); // → 2
    // Moves the original off the middle, so the checks below can tell that the copy takes over the
    // radius but gets its centre back at 0.5.
    label.Geometry(2)->Values().m_sCenterX.SetValue(0.1f);
    label.DuplicateSelected();
    ASSERT_EQ(label.SelectedIndex(), 3);
    EXPECT_EQ(label.Geometry(2)->State(), eGS_IDLE);
    EXPECT_FLOAT_EQ(Tag(3), Tag(2));
    EXPECT_FLOAT_EQ(label.Geometry(3)->Values().m_sCenterX.value, 0.5f);
    EXPECT_FLOAT_EQ(label.Geometry(3)->Values().m_sCenterY.value, 0.5f);

    // Four slots are in use here, so 28 more fill all 32.
    Fill(28);
    ASSERT_EQ(label.UsedCount(), 32);
    EXPECT_FALSE(label.HasFreeSlot());
    label.SelectOther(true);
    // With no free slot, duplicating and adding must change neither the count, nor the selection,
    // nor this shape's values.
    const auto before = label.Geometry(0)->GeometrySet();
    label.DuplicateSelected();
    label.AddGeometry(true);
    EXPECT_EQ(label.UsedCount(), 32);
    EXPECT_EQ(label.SelectedIndex(), 0);
    EXPECT_EQ(label.Geometry(0)->GeometrySet(), before);
}

TEST_F(Canvas, SelectOtherWrapsAround)
{
    label.SelectOther(true); // no shapes: nothing
    EXPECT_EQ(label.SelectedIndex(), -1);
    Fill(5);
    label.SelectOther(false);
    EXPECT_EQ(label.SelectedIndex(), 4); // previous without a selection: the last used
    label.SelectOther(true);
    EXPECT_EQ(label.SelectedIndex(), 0); // next from 4 wraps to 0
    label.SelectOther(false);
    EXPECT_EQ(label.SelectedIndex(), 4); // previous from 0 wraps to 4
    label.DeselectAll();
    label.SelectOther(true);
    EXPECT_EQ(label.SelectedIndex(), 0);
}

TEST_F(Canvas, InvertAndKeyboardMove)
{
    Fill(2);
    label.Invert(1);
    label.Invert(5);  // free slot
    label.Invert(-1); // outside
    label.Invert(32);
    EXPECT_EQ(label.Geometry(1)->Values().m_iDirection, eGD_NEGATIVE);
    EXPECT_EQ(label.Geometry(5)->Values().m_iDirection, eGD_NONE);
    // Slot 1 was inverted before and turns positive again, while the free slot 5 stays without a
    // direction.
    label.InvertAll();
    EXPECT_EQ(label.Geometry(0)->Values().m_iDirection, eGD_NEGATIVE);
    EXPECT_EQ(label.Geometry(1)->Values().m_iDirection, eGD_POSITIVE);
    EXPECT_EQ(label.Geometry(5)->Values().m_iDirection, eGD_NONE);

    label.SelectOther(true);
    // Offsets are checked in pixels from this start, so the test does not depend on where a new
    // shape is placed.
    const QPoint c = label.Geometry(0)->CenterPx();
    label.MoveSelected(10, -5);
    EXPECT_EQ(label.Geometry(0)->CenterPx(), c + QPoint(10, -5));
    label.Geometry(0)->SetState(eGS_MOVING); // while dragging, keys do nothing
    label.MoveSelected(10, 0);
    EXPECT_EQ(label.Geometry(0)->CenterPx(), c + QPoint(10, -5));
}

TEST_F(Canvas, PhaseAdvancesOnlyWithAViewAndWraps)
{
    // Without a pixmap the phase stays at 0; otherwise this call would already give 150.
    label.AdvancePhase(2150);
    EXPECT_EQ(label.PhaseMs(), 0.0f);
    QPixmap view(1001, 801);
    view.fill(Qt::gray);
    label.setPixmap(view);
    label.AdvancePhase(2150);
    // The phase runs over 2000 ms: 2150 leaves 150, adding 1850 reaches 2000 and gives 0, and 300
    // back from 0 gives 1700.
    EXPECT_FLOAT_EQ(label.PhaseMs(), 150.0f);
    label.AdvancePhase(1850);
    EXPECT_EQ(label.PhaseMs(), 0.0f);
    label.AdvancePhase(-300);
    EXPECT_FLOAT_EQ(label.PhaseMs(), 1700.0f);
}

TEST_F(Canvas, OverlaySetsFollowCursorAndDisplayMode)
{
    Fill(3);
    label.SelectOther(true); // slot 0 selected
    // 32 slots of 8 floats each; the set of slot n starts at index 8n with its direction.
    std::array<float, 256> sets{};
    label.SetDisplayMode(eDG_ALL);
    EXPECT_FALSE(label.OverlaySets(sets)); // cursor outside: no overlay

    label.SetCursorInside(true);
    label.SetDisplayMode(eDG_NONE);
    EXPECT_FALSE(label.OverlaySets(sets));

    label.SetDisplayMode(eDG_SINGLE);
    ASSERT_TRUE(label.OverlaySets(sets));
    EXPECT_EQ(sets[0], 1.0f);
    // Slots 1 and 2 are in use but not selected, so everything after the first set must be zero.
    EXPECT_TRUE(std::all_of(sets.begin() + 8, sets.end(), [](float v) { return v == 0.0f; }));

    label.SetDisplayMode(eDG_ALL);
    ASSERT_TRUE(label.OverlaySets(sets));
    EXPECT_EQ(sets[8], 1.0f);
    EXPECT_EQ(sets[16], 1.0f);
    // Index 24 belongs to slot 3, which is free and stays zero even when all sets are shown.
    EXPECT_EQ(sets[24], 0.0f);
}

TEST_F(Canvas, MouseDragMovesAShapeOnlyWithAView)
{
    Fill(1);
    QSignalSpy updates(&label, &CGeometryLabel::SigUpdate);
    QSignalSpy finished(&label, &CGeometryLabel::SigGeometryUpdated);
    const QPoint c = label.Geometry(0)->CenterPx();
    // The label has no pixmap yet, so a move right over the centre neither hovers the shape nor
    // asks for an update.
    QTest::mouseMove(&label, c);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(label.Geometry(0)->State(), eGS_IDLE);

    QPixmap view(1001, 801);
    view.fill(Qt::gray);
    label.setPixmap(view);
    label.show();
    // The hover is a move without a held button, whatever buttons earlier tests left pressed.
    QMouseEvent hover(QEvent::MouseMove, QPointF(c + QPoint(1, 0)), QPointF(c + QPoint(1, 0)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &hover);
    // The press is one pixel right of the centre, and the drag keeps this distance: releasing at
    // +41 moves the centre by 40.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, c + QPoint(1, 0));
    EXPECT_EQ(label.SelectedIndex(), 0);
    QMouseEvent drag(QEvent::MouseMove, QPointF(c + QPoint(41, 20)), QPointF(c + QPoint(41, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &drag);
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, c + QPoint(41, 20));
    EXPECT_EQ(label.Geometry(0)->CenterPx(), c + QPoint(40, 20));
    EXPECT_EQ(finished.count(), 1);
    // Hover, press, drag and release are four events; this is a lower bound, so further updates do
    // not fail the test.
    EXPECT_GE(updates.count(), 4);
    label.grab(); // painting a selected shape with its handles must not fail
}

// The main window's displayed picture: 200 × 100, red on the left half, blue on the right.
struct Picture : ICropToolsHost
{
    // Three 16-bit values per pixel, row after row without padding.
    std::vector<std::uint16_t> pixels;
    int width = 200;
    int height = 100;
    Picture()
    {
        // New elements are zero, so the loop sets just the one channel that gives each half its
        // colour.
        pixels.resize(std::size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                std::uint16_t* p = &pixels[3 * (std::size_t(y) * width + x)];
                // Columns 0 to 99 set the first channel and 100 to 199 the third; the high byte
                // 0xC8 is what the 8-bit view shows later.
                p[x < width / 2 ? 0 : 2] = 0xC800;
            }
        SetCropToolsHost(this);
    }
    // The host is registered by address, so it has to be withdrawn before the object goes.
    ~Picture() override { SetCropToolsHost(nullptr); }
    // The pointer refers to this object's own vector and is good only while the Picture lives.
    const std::uint16_t* getDisplayedImage(int& w, int& h) const override
    {
        w = width;
        h = height;
        return pixels.data();
    }
};

TEST(CanvasView, TheImageIsLetterboxedAndTheOverlayShownOnlyWithTheCursorInside)
{
    Picture picture;
    CGeometryLabel label;
    label.resize(412, 312); // a 400 × 300 view
    label.UpdateView();
    EXPECT_TRUE(label.pixmap().isNull()) << "no image size while the window is hidden";
    label.SetImageSize(199, 100);
    label.UpdateView();
    EXPECT_TRUE(label.pixmap().isNull()) << "the main window's picture no longer has the size";

    label.SetImageSize(200, 100);
    label.UpdateView();
    ASSERT_FALSE(label.pixmap().isNull());
    EXPECT_EQ(label.pixmap().size(), QSize(400, 300));
    // 200 × 100 fitted into 400 × 300: scaled by 2, 50 rows of margin above and below.
    EXPECT_EQ(label.ImageArea(), QRect(QPoint(6, 56), QPoint(405, 255)));
    // The outer area adds 6 pixels on each side of the image area, for instance 56 - 6 = 50 at the
    // top.
    EXPECT_EQ(label.OuterArea(), QRect(QPoint(0, 50), QPoint(411, 261)));
    const QImage plain = label.pixmap().toImage();
    // Pixmap coordinates start inside the label's 6-pixel margin. The halves meet at column 200,
    // so 100 is red and 300 is blue.
    EXPECT_EQ(plain.pixel(100, 150), qRgb(0xC8, 0, 0));
    EXPECT_EQ(plain.pixel(300, 150), qRgb(0, 0, 0xC8));
    EXPECT_EQ(plain.pixel(100, 10), plain.pixel(300, 290)) << "the margins are background";

    // A shape over the left half; all sets shown, but only with the cursor over the window.
    label.AddGeometry(true);
    // A centre at a quarter of the width lies near column 100 of the view, the pixel compared
    // below.
    label.Geometry(0)->Values().m_sCenterX.SetValue(0.25f);
    label.SetDisplayMode(eDG_ALL);
    label.UpdateView();
    EXPECT_EQ(label.pixmap().toImage(), plain);
    const QImage frameless = label.grab().toImage();
    label.SetCursorInside(true);
    label.UpdateView();
    const QImage overlay = label.pixmap().toImage();
    EXPECT_NE(overlay.pixel(100, 150), plain.pixel(100, 150));
    // 0xC8 is 200, and a quarter of it is 50, or 0x32.
    EXPECT_EQ(overlay.pixel(390, 150), qRgb(0, 0, 0x32)) << "outside every set: the image at a quarter";
    // The shape's marker and frame are drawn over the picture only while the cursor is inside.
    const QPoint centre = label.Geometry(0)->CenterPx();
    // Subtracting 6 turns label coordinates into pixmap coordinates, so both sides name the same
    // spot.
    EXPECT_EQ(frameless.pixel(centre), plain.pixel(centre - QPoint(6, 6)));
    EXPECT_NE(label.grab().toImage().pixel(centre), overlay.pixel(centre - QPoint(6, 6)));
}
} // namespace
