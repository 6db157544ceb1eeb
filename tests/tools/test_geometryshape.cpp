/*
 * Tests one geometry shape without the label around it, using a plain canvas for the image area
 * and an array for the picker's values. Values go from the picker into a shape, where they are
 * cleaned, and back to the picker or into the view's float array. Mouse handling is a sequence
 * that carries state: a hovering move comes first, then the press selects and grabs, moves drag,
 * and the release ends the edit with one signal. Handles depend on the shape's centre and radii,
 * so tests that change these directly place the handles again before using them.
 */
#include "tools/geometry/geometryshape.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// A 1000 × 800 image area at the canvas origin.
struct Canvas : IGeometryCanvas
{
    QRect area{0, 0, 1001, 801};
    bool all = false;
    // Not owned, and empty unless a test fills it; DeselectAll() reaches just the shapes listed
    // here.
    std::vector<CGeometry*> shapes;
    QRect ImageArea() const override { return area; }
    QRect OuterArea() const override { return area.adjusted(-6, -6, 6, 6); }
    void DeselectAll() override
    {
        for (CGeometry* s : shapes)
            s->SetState(eGS_IDLE);
    }
    bool ShowsAllSets() const override { return all; }
};

struct Sets : IGeometrySets
{
    float v[kSlots][8] = {};
    void getGeometryValues(int slot, float values[8]) const override
    {
        std::copy(v[slot], v[slot] + 8, values);
    }
    void setGeometryQuad(const float values[8], int slot) override { std::copy(values, values + 8, v[slot]); }
    void refreshPoints(bool) override {}
    void editFinished() override {}
};

// `button` is the one that caused the event and `held` those down afterwards. A drag therefore
// passes no button but holds the left one, and a release names the left one with none held.
void Send(CGeometry& shape, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        shape.OnMousePress(&e);
    else if (type == QEvent::MouseMove)
        shape.OnMouseMove(&e);
    else
        shape.OnMouseRelease(&e);
}

// A positive shape with its centre and radii in pixels of the 1000 × 800 area.
void Place(CGeometry& shape, int cx, int cy, int rx, int ry)
{
    // The order matters: InitNew() sets its own centre and radii, which the next two calls
    // replace, and the handles are placed from the final values.
    shape.InitNew(true);
    shape.SetCenterPx(QPoint(cx, cy));
    shape.SetRadiiPx(QSize(rx, ry));
    shape.PlaceHandles();
}
} // namespace

TEST(GeometryShape, PickerValuesAreReadLikeADamagedRecordIsCleared)
{
    Canvas canvas;
    Sets sets;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float direction;
        float radius;
        int expectedDirection;
        float expectedRadius;
    } cases[] = {{1.4f, 0.3f, eGD_POSITIVE, 0.3f}, {2.6f, 0.3f, eGD_NONE, 0.3f},
                 {-1.0f, 0.3f, eGD_NONE, 0.3f},    {2.0f, 1.7f, eGD_NEGATIVE, 1.0f},
                 {nan, nan, eGD_NONE, 0.0f},       {1.0f, -nan, eGD_POSITIVE, 0.0f}};
    for (const auto& c : cases)
    {
        sets.v[5][0] = c.direction;
        sets.v[5][1] = c.radius;
        // Index 6 is the x centre; it is damaged in every case, whatever the other values are.
        sets.v[5][6] = std::numeric_limits<float>::infinity();
        CGeometry shape(&canvas, 5);
        shape.LoadFromPicker(&sets);
        EXPECT_EQ(shape.Values().m_iDirection, c.expectedDirection) << c.direction;
        EXPECT_FLOAT_EQ(shape.Values().m_sRadiusX.value, c.expectedRadius) << c.radius;
        EXPECT_FLOAT_EQ(shape.Values().m_sCenterX.value, 0.0f) << "infinity counts as 0";
    }

    // Written back: floats 8n..8n+7 to the picker; into the view only when shown.
    CGeometry shape(&canvas, 3);
    shape.InitNew(false);
    shape.StoreToPicker(&sets);
    // What a new negative shape starts with: 2 is the negative direction, index 1 the x radius,
    // and index 6 the x centre in the middle.
    const float expected[8] = {2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(sets.v[3][i], expected[i]) << i;
    // No valid set holds -1 here, so an element that still has it was not written.
    std::vector<float> view(256, -1.0f);
    shape.WriteGeometrySet(view.data());
    EXPECT_FLOAT_EQ(view[24], -1.0f) << "an idle shape is not drawn unless all sets are shown";
    canvas.all = true;
    shape.WriteGeometrySet(view.data());
    // Slot 3 covers floats 24 to 31; float 32 belongs to slot 4 and must stay untouched.
    EXPECT_FLOAT_EQ(view[24], 2.0f);
    EXPECT_FLOAT_EQ(view[31], 0.5f);
    EXPECT_FLOAT_EQ(view[32], -1.0f);
}

TEST(GeometryShape, HandlesNeedRoomAndHitWithinHalfTheirSpacing)
{
    Canvas canvas;
    CGeometry shape(&canvas, 0);
    SGeometryHandle& left = shape.Handle(4);
    ASSERT_EQ(left.m_iEdges, eHE_LEFT);
    // At the image border the left handle needs 22 pixels of half-width, elsewhere 10.
    const struct
    {
        int cx, rx;
        bool visible;
    } cases[] = {{21, 40, false}, {22, 40, true}, {500, 9, false}, {500, 10, true}};
    // With the centre at 21 and a radius of 40 the left edge would lie at -19, so the border cuts
    // the half-width to 21, one short of 22. At 500 the edge is inside the image and 10 is enough.
    for (const auto& c : cases)
    {
        Place(shape, c.cx, 400, c.rx, 80);
        EXPECT_EQ(left.m_bVisible, c.visible) << c.cx << " " << c.rx;
    }
    // The x radius of 60 is ample, so it is the y radius of 20 that hides the handle.
    Place(shape, 500, 400, 60, 20);
    EXPECT_FALSE(left.m_bVisible) << "a middle handle needs 43 pixels on the other axis";

    // Hit radius: half the spacing to the nearest visible handle of its row, less one, in 10..30.
    for (const auto& [apart, radius] : {std::pair{24, 11}, std::pair{100, 30}, std::pair{16, 10}})
    {
        // Clears all handles first, so the two made visible below are the only neighbours that
        // count.
        for (int i = 0; i < CGeometry::kHandles; ++i)
            shape.Handle(i).Reset();
        SGeometryHandle& a = shape.Handle(0); // top-left
        SGeometryHandle& b = shape.Handle(1); // top-right
        a.m_bVisible = b.m_bVisible = true;
        a.m_iX = 100;
        b.m_iX = 100 + apart;
        a.m_iY = b.m_iY = 50;
        // Probes straight down, away from the neighbour in the same row; the radius itself still
        // hits, one pixel more does not.
        EXPECT_TRUE(a.IsHit(QPoint(100, 50 + radius))) << apart;
        EXPECT_FALSE(a.IsHit(QPoint(100, 50 + radius + 1))) << apart;
    }
}

TEST(GeometryShape, MouseMovesAndResizesOneShape)
{
    Canvas canvas;
    CGeometry shape(&canvas, 0);
    CGeometry other(&canvas, 1);
    // Both shapes must be listed, or the press could not take the selection from the other one.
    canvas.shapes = {&shape, &other};
    int finished = 0, selected = 0;
    QObject::connect(&shape, &CGeometry::SigUpdateGeometry, [&] { ++finished; });
    QObject::connect(&shape, &CGeometry::SigSelectionChanged, [&] { ++selected; });
    Place(shape, 500, 400, 200, 160);
    other.InitNew(true);
    other.SetState(eGS_SELECTED);

    // A press on the hovered centre selects the shape and moves it at once.
    Send(shape, QEvent::MouseMove, {510, 400}, Qt::NoButton, Qt::NoButton);
    // The press acts on what the last move hovered, so the test stops here if the hover failed.
    ASSERT_EQ(shape.State(), eGS_HOVERED);
    Send(shape, QEvent::MouseButtonPress, {510, 400}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(shape.State(), eGS_MOVING);
    EXPECT_EQ(other.State(), eGS_IDLE);
    EXPECT_EQ(selected, 1);
    // Dragged out of the image, the centre stops at the border.
    Send(shape, QEvent::MouseMove, {-300, 1200}, Qt::NoButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(shape.Values().m_sCenterX.value, 0.0f);
    EXPECT_FLOAT_EQ(shape.Values().m_sCenterY.value, 1.0f);
    // The grip was 10 pixels right of the centre, and that distance survives the stop at the
    // border: 260 - 10 = 250.
    Send(shape, QEvent::MouseMove, {260, 200}, Qt::NoButton, Qt::LeftButton);
    Send(shape, QEvent::MouseButtonRelease, {260, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shape.State(), eGS_SELECTED);
    // Two drag moves and one release give a single signal, so it marks the end of an edit and not
    // each step.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shape.CenterPx(), QPoint(250, 200));

    // The left handle dragged past the centre leaves a half-width of 11 pixels; the height stays.
    shape.PlaceHandles();
    const SGeometryHandle& left = shape.Handle(4);
    ASSERT_TRUE(left.m_bVisible);
    // Taken from the placed handle, so the test does not repeat how handle positions are
    // calculated.
    const QPoint grip(left.m_iX, left.m_iY);
    Send(shape, QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(left.m_bHovered);
    Send(shape, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(shape.State(), eGS_RESIZING);
    // The pointer is at 400, right of the centre at 250, so the left edge would have crossed over
    // and the width stops at its minimum.
    Send(shape, QEvent::MouseMove, {400, 200}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(shape.RadiiPx(), QSize(11, 160));
    EXPECT_EQ(shape.CenterPx(), QPoint(250, 200));
    Send(shape, QEvent::MouseButtonRelease, {400, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shape.State(), eGS_SELECTED);
    EXPECT_EQ(finished, 2);

    // A free slot takes no part.
    CGeometry free(&canvas, 2);
    // This shape was never given values by InitNew(), so it has no direction and counts as free.
    Send(free, QEvent::MouseMove, {500, 400}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(free.State(), eGS_IDLE);
}
