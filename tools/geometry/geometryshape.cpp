/*
 * Keeps one mask shape as fractions of the canvas image area, converts them to canvas pixels and
 * back, and turns mouse events into selecting, moving and resizing. Pixel geometry is computed on
 * demand from ImageArea, while handle positions are kept from the last PlaceHandles call, which
 * therefore has to run again after the shape or the image area changes. A press picks the moving
 * or resizing state, moves write the new centre or radii into the values, and the release returns
 * to selected and emits SigUpdateGeometry. LoadFromPicker and StoreToPicker exchange the values
 * with the slot of the shape's index.
 */
#include "tools/geometry/geometryshape.h"

#include <QMouseEvent>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
// The handles in their order of creation: the four corners, then left, top, right, bottom.
constexpr int kEdges[CGeometry::kHandles] = {
    eHE_LEFT | eHE_TOP, eHE_TOP | eHE_RIGHT, eHE_RIGHT | eHE_BOTTOM, eHE_BOTTOM | eHE_LEFT, eHE_LEFT, eHE_TOP,
    eHE_RIGHT,          eHE_BOTTOM};
// A handle with no bit of a mask sits at the shape's centre on that axis: eHE_TOP alone has none
// of kHorizontal, so its x is the centre's.
constexpr int kHorizontal = eHE_LEFT | eHE_RIGHT;
constexpr int kVertical = eHE_TOP | eHE_BOTTOM;

QPoint Rounded(const QPointF& p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

int Distance(const QPoint& a, const QPoint& b)
{
    // The cast cuts the fraction off, so limits are slightly generous: an offset of (30, 7) is
    // 30.8 pixels long and still passes a test for 30.
    return int(std::hypot(double(a.x() - b.x()), double(a.y() - b.y())));
}

// A damaged preset or project may hold a value that is not a number: it counts as 0.
float Finite(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}
} // namespace

void SGeometryValues::Clear()
{
    m_iDirection = eGD_NONE;
    for (SBoundedValue* v : Values())
        v->InitUnit();
}

std::array<SBoundedValue*, 7> SGeometryValues::Values()
{
    // The order is that of floats 1 to 7 in a slot. LoadFromPicker fills the values by position,
    // and GeometrySet spells out the same order, so the two must change together.
    return {&m_sRadiusX, &m_sRadiusY, &m_sSharpness, &m_sExponent, &m_sIntensity, &m_sCenterX, &m_sCenterY};
}

// ---- handles

void SGeometryHandle::Reset()
{
    m_bVisible = m_bHovered = m_bDragging = false;
    m_iX = m_iY = m_iGrabX = m_iGrabY = 0;
}

void SGeometryHandle::Place()
{
    // Hidden first, so that each early return below leaves the handle out of hit tests and drags.
    m_bVisible = false;
    const IGeometryCanvas* canvas = m_pOwner->Canvas();
    if (!canvas) return;
    const QRect R = m_pOwner->BoundingRect();
    const QRect A = canvas->ImageArea();
    if (R.right() < R.left() || R.bottom() < R.top() || A.right() <= A.left() || A.bottom() <= A.top())
        return;
    const QPoint c = m_pOwner->CenterPx();
    bool roomX = false;
    bool roomY = false;
    if (m_iEdges & eHE_LEFT)
    {
        m_iX = R.left();
        // An edge lying on the image border needs 22 pixels to the centre, any other edge 10. With
        // the centre at x 100 and the left edge at 85, the 15 pixels suffice inside the image but
        // not if 85 is the border.
        roomX = c.x() - R.left() >= (R.left() == A.left() ? 22 : 10);
    }
    else if (m_iEdges & eHE_RIGHT)
    {
        m_iX = R.right();
        roomX = R.right() - c.x() >= (R.right() == A.right() ? 22 : 10);
    }
    else
    {
        m_iX = c.x();
        // The larger side counts because the image border may cut the shape off on the other one.
        roomX = std::max(c.x() - R.left(), R.right() - c.x()) >= 43;
    }
    if (m_iEdges & eHE_TOP)
    {
        m_iY = R.top();
        roomY = c.y() - R.top() >= (R.top() == A.top() ? 22 : 10);
    }
    else if (m_iEdges & eHE_BOTTOM)
    {
        m_iY = R.bottom();
        roomY = R.bottom() - c.y() >= (R.bottom() == A.bottom() ? 22 : 10);
    }
    else
    {
        m_iY = c.y();
        roomY = std::max(c.y() - R.top(), R.bottom() - c.y()) >= 43;
    }
    m_bVisible = roomX && roomY;
}

int SGeometryHandle::Spacing() const
{
    // Corners start without a limit; the side handles start with their distance to the centre. A
    // corner with no visible neighbour keeps INT_MAX, which IsHit then clamps.
    int spacing = INT_MAX;
    const QPoint c = m_pOwner->CenterPx();
    if (!(m_iEdges & kVertical)) spacing = std::abs(m_iX - c.x());
    if (!(m_iEdges & kHorizontal)) spacing = std::abs(m_iY - c.y());
    for (int i = 0; i < CGeometry::kHandles; ++i)
    {
        const SGeometryHandle& g = m_pOwner->Handle(i);
        if (&g == this || !g.m_bVisible) continue;
        // Equal vertical bits mean the same row, so x is compared; equal horizontal bits mean the
        // same column. Top and bottom both have no horizontal bit and so count as one column.
        if ((g.m_iEdges & kVertical) == (m_iEdges & kVertical))
            spacing = std::min(spacing, std::abs(m_iX - g.m_iX));
        else if ((g.m_iEdges & kHorizontal) == (m_iEdges & kHorizontal))
            spacing = std::min(spacing, std::abs(m_iY - g.m_iY));
    }
    return std::max(0, spacing);
}

bool SGeometryHandle::IsHit(const QPoint& point) const
{
    // Just under half the spacing, so neighbouring hit circles stay apart until the lower bound
    // applies: spacing 43 gives 21 - 1 = 20, spacing 15 gives 6, raised to 10.
    const int r = std::clamp(Spacing() / 2 - 1, 10, 30);
    return Distance(point, QPoint(m_iX, m_iY)) <= r;
}

void SGeometryHandle::OnMouseMove(const QPoint& cursor, bool buttonHeld)
{
    const IGeometryCanvas* canvas = m_pOwner->Canvas();
    if (!m_bVisible || !canvas) return;
    const QRect A = canvas->ImageArea();
    if (A.right() <= A.left() || A.bottom() <= A.top()) return;
    // Taking off the grab offset keeps the edge from jumping to the cursor when a drag starts off
    // the handle's exact position.
    const QPoint p = cursor - QPoint(m_iGrabX, m_iGrabY);
    if (m_bDragging)
    {
        // Symmetric: the centre stays, and a handle dragged past it leaves a small shape.
        const QPoint c = m_pOwner->CenterPx();
        // Both radii are written back below, so the axis that is not dragged also takes its
        // whole-pixel size.
        const QSize r = m_pOwner->RadiiPx();
        int w = r.width();
        int h = r.height();
        // With the centre at 100 and the left handle pulled to 120, the difference is -20 and the
        // radius stays at 11, one more than the room Place asks of an edge inside the image.
        if (m_iEdges & eHE_LEFT) w = std::max(11, c.x() - p.x());
        if (m_iEdges & eHE_RIGHT) w = std::max(11, p.x() - c.x());
        if (m_iEdges & eHE_TOP) h = std::max(11, c.y() - p.y());
        if (m_iEdges & eHE_BOTTOM) h = std::max(11, p.y() - c.y());
        m_pOwner->SetRadiiPx(QSize(w, h));
    }
    else if (!buttonHeld)
    {
        // Press grabs only hovered handles, so hovering is frozen while a button is held and a
        // drag begun elsewhere cannot pick up a handle on its way.
        m_bHovered = canvas->OuterArea().contains(p) && IsHit(p);
    }
}

// ---- shape

CGeometry::CGeometry(IGeometryCanvas* canvas, int index)
    : QObject(nullptr), m_iIndex(index), m_pCanvas(canvas)
{
    m_sValues.Clear();
    for (int i = 0; i < kHandles; ++i)
    {
        // Owner and edges are set only here; Reset leaves them alone. The back pointer ties the
        // handles to this very object.
        m_Handles[std::size_t(i)].m_pOwner = this;
        m_Handles[std::size_t(i)].m_iEdges = kEdges[i];
    }
    ResetHandles();
}

CGeometry::~CGeometry() = default;

void CGeometry::ResetHandles()
{
    for (SGeometryHandle& h : m_Handles)
        h.Reset();
}

void CGeometry::InitNew(bool positive)
{
    m_eState = eGS_IDLE;
    m_iMoveOffsetX = m_iMoveOffsetY = 0;
    m_sValues.Clear();
    ResetHandles();
    // Must follow Clear, which sets the direction to none; the direction is what makes IsUsed
    // true.
    m_sValues.m_iDirection = positive ? eGD_POSITIVE : eGD_NEGATIVE;
    // With the centre at 0.5, the shape covers the middle half of each axis: on a span of 400
    // pixels it reaches from 100 to 300.
    m_sValues.m_sRadiusX.SetValue(0.25f);
    m_sValues.m_sRadiusY.SetValue(0.25f);
    m_sValues.m_sSharpness.SetValue(0.5f);
    m_sValues.m_sExponent.SetValue(0.5f);
    m_sValues.m_sIntensity.SetValue(1.0f);
    m_sValues.m_sCenterX.SetValue(0.5f);
    m_sValues.m_sCenterY.SetValue(0.5f);
}

void CGeometry::LoadFromPicker(const IGeometrySets* picker)
{
    m_eState = eGS_IDLE;
    m_iMoveOffsetX = m_iMoveOffsetY = 0;
    m_sValues.Clear();
    ResetHandles();
    // Without a picker the shape stays cleared, and so unused.
    if (!picker) return;
    float v[8] = {};
    picker->getGeometryValues(m_iIndex, v);
    const float direction = Finite(v[0]);
    // Rounds half away from zero, so 1.6 becomes 2. The limit of a million comes before the cast
    // because converting a float beyond the range of int is undefined.
    const int d =
        direction >= 0.0f ? int(std::min(direction, 1e6f) + 0.5f) : int(std::max(direction, -1e6f) - 0.5f);
    // Anything but 1 or 2 makes the slot unused, even if its other values are filled.
    m_sValues.m_iDirection = d == eGD_POSITIVE || d == eGD_NEGATIVE ? d : eGD_NONE;
    const auto values = m_sValues.Values();
    for (int i = 0; i < 7; ++i)
        values[std::size_t(i)]->SetValue(Finite(v[i + 1]));
}

std::array<float, 8> CGeometry::GeometrySet() const
{
    const SGeometryValues& s = m_sValues;
    return {float(s.m_iDirection), s.m_sRadiusX.value,   s.m_sRadiusY.value, s.m_sSharpness.value,
            s.m_sExponent.value,   s.m_sIntensity.value, s.m_sCenterX.value, s.m_sCenterY.value};
}

void CGeometry::StoreToPicker(IGeometrySets* picker) const
{
    if (!picker) return;
    const std::array<float, 8> set = GeometrySet();
    picker->setGeometryQuad(set.data(), m_iIndex);
}

void CGeometry::WriteGeometrySet(float* view) const
{
    if (!view) return;
    // Relies on the numeric order of EGeometryState: all states but idle lie in this range.
    const bool shown =
        (m_pCanvas && m_pCanvas->ShowsAllSets()) || (m_eState >= eGS_HOVERED && m_eState <= eGS_RESIZING);
    if (!shown) return;
    const std::array<float, 8> set = GeometrySet();
    // Shape 3 fills floats 24 to 31, so the view must reach past the highest index. A shape that
    // is not shown leaves its floats as the caller set them.
    std::copy(set.begin(), set.end(), view + 8 * m_iIndex);
}

bool CGeometry::AreaValid() const
{
    if (!m_pCanvas) return false;
    const QRect A = m_pCanvas->ImageArea();
    // Strictly greater, because the spans are divisors in SetCenterPx and SetRadiiPx.
    return A.right() > A.left() && A.bottom() > A.top();
}

QPoint CGeometry::CenterPx() const
{
    if (!AreaValid()) return QPoint();
    const QRect A = m_pCanvas->ImageArea();
    // QRect::right() is the last pixel inside, so this span is one less than width(), and a value
    // of 1 lands exactly on the last pixel.
    const int W = A.right() - A.left();
    const int H = A.bottom() - A.top();
    return QPoint(
        std::clamp(A.left() + RoundToInt(m_sValues.m_sCenterX.value * float(W)), A.left(), A.right()),
        std::clamp(A.top() + RoundToInt(m_sValues.m_sCenterY.value * float(H)), A.top(), A.bottom()));
}

QSize CGeometry::RadiiPx() const
{
    if (!AreaValid()) return QSize();
    const QRect A = m_pCanvas->ImageArea();
    const int W = A.right() - A.left();
    const int H = A.bottom() - A.top();
    return QSize(std::clamp(RoundToInt(m_sValues.m_sRadiusX.value * float(W)), 0, W),
                 std::clamp(RoundToInt(m_sValues.m_sRadiusY.value * float(H)), 0, H));
}

QRect CGeometry::BoundingRect() const
{
    if (!AreaValid()) return QRect();
    const QRect A = m_pCanvas->ImageArea();
    const QPoint c = CenterPx();
    const QSize r = RadiiPx();
    // Each side is cut on its own, so the rectangle need not be symmetric about the centre: centre
    // 50 and radius 100 in an image from 0 to 400 give 0 to 150.
    const int left = std::clamp(c.x() - r.width(), A.left(), A.right());
    const int right = std::clamp(c.x() + r.width(), A.left(), A.right());
    const int top = std::clamp(c.y() - r.height(), A.top(), A.bottom());
    const int bottom = std::clamp(c.y() + r.height(), A.top(), A.bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CGeometry::SetCenterPx(const QPoint& point)
{
    if (!AreaValid()) return;
    const QRect A = m_pCanvas->ImageArea();
    m_sValues.m_sCenterX.SetValue(float(point.x() - A.left()) / float(A.right() - A.left()));
    m_sValues.m_sCenterY.SetValue(float(point.y() - A.top()) / float(A.bottom() - A.top()));
}

void CGeometry::SetRadiiPx(const QSize& halfExtents)
{
    if (!AreaValid()) return;
    const QRect A = m_pCanvas->ImageArea();
    m_sValues.m_sRadiusX.SetValue(std::max(0.0f, float(halfExtents.width()) / float(A.right() - A.left())));
    m_sValues.m_sRadiusY.SetValue(std::max(0.0f, float(halfExtents.height()) / float(A.bottom() - A.top())));
}

bool CGeometry::ContainsPx(const QPoint& point) const
{
    const QRect R = BoundingRect();
    return AreaValid() && R.right() >= R.left() && R.bottom() >= R.top() && point.x() >= R.left() &&
           point.x() <= R.right() && point.y() >= R.top() && point.y() <= R.bottom();
}

bool CGeometry::IsNearCenter(const QPoint& point) const
{
    // AreaValid comes first because it also covers a null canvas.
    if (!AreaValid() || !m_pCanvas->OuterArea().contains(point)) return false;
    if (m_eState != eGS_IDLE && m_eState != eGS_HOVERED) return false;
    return Distance(point, CenterPx()) <= 30;
}

bool CGeometry::HitTest(const QPoint& point) const
{
    if (ContainsPx(point)) return true;
    // A handle's hit circle reaches beyond the rectangle. The hover flag from the last mouse move
    // decides here, not the point.
    for (const SGeometryHandle& h : m_Handles)
        if (h.m_bVisible && h.m_bHovered) return true;
    return false;
}

void CGeometry::PlaceHandles()
{
    for (SGeometryHandle& h : m_Handles)
        h.Place();
}

bool CGeometry::AnyHandleDragging() const
{
    for (const SGeometryHandle& h : m_Handles)
        if (h.m_bDragging) return true;
    return false;
}

QColor CGeometry::DirectionColor() const
{
    if (m_sValues.m_iDirection == eGD_POSITIVE) return QColor(128, 255, 128);
    if (m_sValues.m_iDirection == eGD_NEGATIVE) return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

// ---- mouse

void CGeometry::Press(const QPoint& at, Qt::MouseButton button, bool forced)
{
    if (!IsUsed()) return;
    if (m_eState == eGS_HOVERED && button == Qt::LeftButton)
    {
        // Comes before the new state is set, since it returns this shape to idle too.
        if (m_pCanvas) m_pCanvas->DeselectAll();
        m_eState = eGS_SELECTED;
        emit SigSelectionChanged();
        // The same click goes on to start the drag. It is forced because hovering reaches 30
        // pixels from the centre, which can lie outside a small shape.
        Press(at, button, true);
    }
    else if (m_eState == eGS_SELECTED && button == Qt::LeftButton)
    {
        if (HitTest(at) || forced)
        {
            for (SGeometryHandle& h : m_Handles)
                if (h.m_bVisible && h.m_bHovered)
                {
                    h.m_iGrabX = at.x() - h.m_iX;
                    h.m_iGrabY = at.y() - h.m_iY;
                    h.m_bDragging = true;
                }
            if (AnyHandleDragging())
            {
                m_eState = eGS_RESIZING;
            }
            else
            {
                m_eState = eGS_MOVING;
                const QPoint c = CenterPx();
                // The cursor keeps this distance from the centre for the whole move, so the shape
                // does not jump to the cursor.
                m_iMoveOffsetX = at.x() - c.x();
                m_iMoveOffsetY = at.y() - c.y();
            }
        }
        else
        {
            m_eState = eGS_IDLE;
        }
    }
}

void CGeometry::Move(const QPoint& at, Qt::MouseButtons buttons)
{
    if (!IsUsed()) return;
    switch (m_eState)
    {
    case eGS_IDLE:
    case eGS_HOVERED:
        // With a button held the hover state stays as it was, so dragging across other shapes does
        // not highlight them.
        if (buttons == Qt::NoButton) m_eState = IsNearCenter(at) ? eGS_HOVERED : eGS_IDLE;
        break;
    case eGS_SELECTED:
    case eGS_RESIZING:
        // Dragged handles resize the shape; the others only refresh their hover flag, and only
        // with no button held.
        for (SGeometryHandle& h : m_Handles)
            h.OnMouseMove(at, buttons != Qt::NoButton);
        break;
    case eGS_MOVING:
        SetCenterPx(at - QPoint(m_iMoveOffsetX, m_iMoveOffsetY));
        break;
    }
}

void CGeometry::OnMousePress(QMouseEvent* event, bool forced)
{
    Press(Rounded(event->position()), event->button(), forced);
}

void CGeometry::OnMouseMove(QMouseEvent* event)
{
    Move(Rounded(event->position()), event->buttons());
}

void CGeometry::OnMouseRelease(QMouseEvent* event)
{
    if (!IsUsed()) return;
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        for (SGeometryHandle& h : m_Handles)
            if (h.m_bVisible)
            {
                h.m_bHovered = h.m_bDragging = false;
                h.m_iGrabX = h.m_iGrabY = 0;
            }
    bool finished = false;
    if (left && m_eState == eGS_MOVING)
    {
        m_iMoveOffsetX = m_iMoveOffsetY = 0;
        m_eState = eGS_SELECTED;
        finished = true;
    }
    else if (left && m_eState == eGS_RESIZING)
    {
        m_eState = eGS_SELECTED;
        finished = true;
    }
    // Runs after the state went back to selected, so it refreshes the hover flags at the release
    // point instead of moving the shape once more.
    Move(Rounded(event->position()), event->buttons());
    // Sent last, so receivers find the shape selected with its final values. It comes once per
    // drag, also when the mouse did not move.
    if (finished) emit SigUpdateGeometry();
}
