/*
 * Shows the displayed image with a fixed set of editable shapes on top, and turns mouse events and
 * slot operations into changes of those shapes. UpdateView letterboxes the image, sets the image
 * area, places the handles and renders the pixmap; without a pixmap, painting, pulsing and mouse
 * handling do nothing. The selection is not stored but read from the shapes' states, so operations
 * deselect every shape before selecting one. Values travel to and from the picker only through the
 * load and store methods, while signals tell the window to redraw or to store.
 */
#include "tools/geometry/geometrylabel.h"

#include "engine/image/display.h"
#include "engine/views/toolviews.h"
#include "helper/threadsafepixmap.h"
#include "tools/crop/croptoolshost.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMargin = 6;

// 0 → 1 → 0 over one period.
float Tri(float f)
{
    // A phase of 0.25 gives 0.5, 0.5 gives the peak of 1 and 0.75 gives 0.5 again; both branches
    // meet at 1, so the pulse has no jump.
    return f <= 0.5f ? 2.0f * f : 1.0f - 2.0f * (f - 0.5f);
}

QColor Blend(const QColor& a, const QColor& b, float t)
{
    const auto mix = [t](int c1, int c2)
    {
        // Rounds to the nearest step: from 64 to 255 at t = 0.5 the sum is 159.5, which becomes
        // 160. The clamp keeps the channel between its two ends even if t leaves 0..1.
        const int v = int(std::lround(float(c1) + float(c2 - c1) * t));
        return std::clamp(v, std::min(c1, c2), std::max(c1, c2));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

bool Active(const CGeometry& shape)
{
    return shape.State() != eGS_IDLE;
}
} // namespace

CGeometryLabel::CGeometryLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, Qt sends move events only while a button is held, and the shapes would not
    // notice a hovering cursor.
    setMouseTracking(true);
    for (int i = 0; i < kSlots; ++i)
    {
        auto* shape = new CGeometry(this, i);
        m_apGeometries[std::size_t(i)] = shape;
        // Each shape's signals are passed on as the label's own, so the window connects to the
        // label and not to single shapes.
        connect(shape, &CGeometry::SigUpdateGeometry, this, &CGeometryLabel::SigGeometryUpdated);
        connect(shape, &CGeometry::SigSelectionChanged, this, &CGeometryLabel::SigSelectionChanged);
    }
    // Must follow the loop, because clearing a slot dereferences its shape.
    ResetAll();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry* shape : m_apGeometries)
        delete shape;
}

void CGeometryLabel::ClearSlot(int slot)
{
    CGeometry* shape = Geometry(slot);
    // The order matters: InitNew alone is how AddGeometry brings a slot into use, so the values
    // are cleared after it to leave the slot free.
    shape->InitNew(true);
    shape->Values().Clear();
}

void CGeometryLabel::ResetAll()
{
    // The picture, display mode and strength stay as they are. With the image size at zero,
    // UpdateView does nothing until SetImageSize is called again.
    m_fPhaseMs = 0.0f;
    m_iImageWidth = m_iImageHeight = 0;
    m_cImageArea = QRect();
    m_cOuterArea = QRect();
    for (int i = 0; i < kSlots; ++i)
        ClearSlot(i);
    m_afGeometrySets.fill(0.0f);
}

void CGeometryLabel::SetImageSize(int width, int height)
{
    m_iImageWidth = std::max(0, width);
    m_iImageHeight = std::max(0, height);
}

void CGeometryLabel::UpdateView()
{
    int w = 0;
    int h = 0;
    const std::uint16_t* image = CropToolsHost().getDisplayedImage(w, h);
    if (m_iImageWidth < 1 || m_iImageHeight < 1 || !image || w != m_iImageWidth || h != m_iImageHeight)
        return;
    const int wc = contentsRect().width();
    const int hc = contentsRect().height();
    // Contents of 12 pixels or less would give a view size of zero or below, which would wrap in
    // the unsigned pixel count further down. At 13 × 13 the view is a single pixel.
    if (wc <= 2 * kMargin || hc <= 2 * kMargin) return;
    const int viewWidth = wc - 2 * kMargin;
    const int viewHeight = hc - 2 * kMargin;

    SBoundedRect fractions;
    fractions.Reset();
    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    MP_UI_CalcLetterboxRectF(viewWidth, viewHeight, w, h, &l, &t, &r, &b);
    fractions.SetEdges(l, t, r, b);
    CBoundedRect box;
    // The ranges include both ends: contents 800 wide give 6..793, which is 788 pixels, the same
    // as viewWidth.
    box.SetRanges({kMargin, wc - 1 - kMargin}, {kMargin, hc - 1 - kMargin});
    box.Maximize();
    CBoundedRect area = CBoundedRect::SetRelative(box, fractions);
    area.LockRanges();
    // The area is set before rendering, so the handles follow a new layout even if the drawing
    // below fails and the previous pixmap stays.
    SetImageArea(area.ToRect());

    const float* sets = OverlaySets(m_afGeometrySets) ? m_afGeometrySets.data() : nullptr;
    const std::uint32_t pixels = std::uint32_t(viewWidth) * std::uint32_t(viewHeight);
    // The buffer is not cleared and may hold pixels of an earlier view; returning on a failed draw
    // keeps them from reaching the pixmap.
    m_cViewBuffer.tCreate(pixels, Helper::eCP_NO_CLEAR);
    unsigned int* buffer = m_cViewBuffer.GetData();
    if (!buffer) return;
    if (MP_MT_DrawGeometryView(viewWidth, viewHeight, buffer, w, h, image, sets, sets ? 8 * kSlots : 0,
                               m_fDisplayStrength) != 1)
        return;
    // QImage borrows the buffer without copying it, so the buffer must not be resized or refilled
    // while this view is in use. A row takes 4 bytes per pixel, without padding.
    const QImage view(reinterpret_cast<const uchar*>(buffer), viewWidth, viewHeight, 4 * viewWidth,
                      QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&view);
    setPixmap(pixmap.m_Pixmap);
}

void CGeometryLabel::SetImageArea(const QRect& area)
{
    m_cImageArea = area;
    // The outer area keeps inside the contents, pixel by pixel as the bounded rectangle clamps.
    const QRect bounds = contentsRect().isEmpty() ? area.adjusted(-kMargin, -kMargin, kMargin, kMargin)
                                                  : QRect(QPoint(0, 0), contentsRect().size());
    CBoundedRect outer;
    outer.SetRanges({bounds.left(), bounds.right()}, {bounds.top(), bounds.bottom()});
    // For contents 800 wide, an image area of 6..793 grows to 0..799 and just fits; an area nearer
    // to the edge is cut off there. With empty contents the bounds are the grown area itself, so
    // nothing is cut.
    outer.Set(area.left() - kMargin, area.top() - kMargin, area.right() + kMargin, area.bottom() + kMargin);
    m_cOuterArea = outer.ToRect();
    // Handles come last, when both areas that the shapes can query hold their new values.
    for (CGeometry* shape : m_apGeometries)
        if (shape->IsUsed()) shape->PlaceHandles();
}

bool CGeometryLabel::HasView() const
{
    return !pixmap().isNull();
}

void CGeometryLabel::AdvancePhase(float elapsedMs)
{
    if (!HasView()) return;
    float t = m_fPhaseMs + elapsedMs;
    // Removes whole periods: 1950 + 100 = 2050 becomes 50, and a long pause is folded back in the
    // same way. A value that is not finite restarts the pulse at 0.
    t -= std::floor(t / kPulsePeriodMs) * kPulsePeriodMs;
    m_fPhaseMs = (t > 0.0f && std::isfinite(t)) ? t : 0.0f;
}

int CGeometryLabel::UsedCount() const
{
    return int(std::count_if(m_apGeometries.begin(), m_apGeometries.end(),
                             [](const CGeometry* s) { return s->IsUsed(); }));
}

bool CGeometryLabel::HasFreeSlot() const
{
    return UsedCount() < kSlots;
}

int CGeometryLabel::SelectedIndex() const
{
    for (int i = 0; i < kSlots; ++i)
    {
        // A shape being dragged or resized still counts as selected. If several shapes were in
        // such a state, the lowest slot would win.
        const EGeometryState s = Geometry(i)->State();
        if (s == eGS_SELECTED || s == eGS_MOVING || s == eGS_RESIZING) return i;
    }
    return -1;
}

void CGeometryLabel::DeselectAll()
{
    for (CGeometry* shape : m_apGeometries)
        shape->SetState(eGS_IDLE);
}

void CGeometryLabel::Select(int slot)
{
    // Changes this one shape only, so callers run DeselectAll first. The signal is sent through
    // the shape and reaches the window by the forwarding set up in the constructor.
    CGeometry* shape = Geometry(slot);
    shape->SetState(eGS_SELECTED);
    emit shape->SigSelectionChanged();
}

void CGeometryLabel::AddGeometry(bool positive)
{
    for (int i = 0; i < kSlots; ++i)
    {
        // Takes the lowest free slot. When every slot is used, the loop ends without touching the
        // current selection.
        if (Geometry(i)->IsUsed()) continue;
        DeselectAll();
        Geometry(i)->InitNew(positive);
        Geometry(i)->PlaceHandles();
        Select(i);
        return;
    }
}

void CGeometryLabel::DuplicateSelected()
{
    // Read before DeselectAll, which erases the states this index is derived from.
    const int s = SelectedIndex();
    int f = -1;
    for (int i = 0; i < kSlots && f < 0; ++i)
        if (!Geometry(i)->IsUsed()) f = i;
    if (s < 0 || f < 0) return;
    DeselectAll();
    ClearSlot(f);
    Geometry(f)->Values() = Geometry(s)->Values();
    // The copy lands in the middle of the image, not over the shape it copies.
    Geometry(f)->Values().m_sCenterX.SetValue(0.5f);
    Geometry(f)->Values().m_sCenterY.SetValue(0.5f);
    Geometry(f)->PlaceHandles();
    Select(f);
}

void CGeometryLabel::DeleteSelected()
{
    const int selected = SelectedIndex();
    if (selected < 0) return;
    DeselectAll();
    // Closes the gap by moving later shapes down one slot. With slots 0 to 4 used and 1 selected,
    // 2 goes to 1, 3 to 2 and 4 to 3, and slot 4 takes the empty values of slot 5. Slot j + 1 is
    // still intact when it is copied, since it is cleared only in the next round.
    for (int j = selected; j < kSlots; ++j)
    {
        ClearSlot(j);
        if (j + 1 < kSlots)
        {
            Geometry(j)->Values() = Geometry(j + 1)->Values();
            Geometry(j)->PlaceHandles();
        }
    }
    // The highest used slot becomes the selection, not the neighbour of the deleted one; when no
    // shape is left, nothing is selected.
    for (int i = kSlots - 1; i >= 0; --i)
        if (Geometry(i)->IsUsed())
        {
            Select(i);
            return;
        }
}

void CGeometryLabel::Invert(int slot)
{
    if (slot < 0 || slot >= kSlots) return;
    int& direction = Geometry(slot)->Values().m_iDirection;
    // A direction that is neither positive nor negative is left alone, so InvertAll can run over
    // all slots without checking them.
    if (direction == eGD_POSITIVE)
        direction = eGD_NEGATIVE;
    else if (direction == eGD_NEGATIVE)
        direction = eGD_POSITIVE;
}

void CGeometryLabel::InvertAll()
{
    for (int i = 0; i < kSlots; ++i)
        Invert(i);
}

void CGeometryLabel::SelectOther(bool next)
{
    int last = -1;
    for (int i = 0; i < kSlots; ++i)
        if (Geometry(i)->IsUsed()) last = i;
    if (last < 0) return;
    // With nothing selected the index is -1: next then gives 0, and previous gives -2, which as an
    // unsigned number exceeds last and so wraps to the last used slot.
    int target = SelectedIndex() + (next ? 1 : -1);
    // Beyond the last used slot, or below 0, wraps around.
    if (unsigned(target) > unsigned(last)) target = next ? 0 : last;
    // A free slot in the middle ends the step with the selection unchanged; it is not skipped.
    if (target >= kSlots || !Geometry(target)->IsUsed()) return;
    DeselectAll();
    Select(target);
}

bool CGeometryLabel::MoveSelected(int dx, int dy)
{
    const int s = SelectedIndex();
    if (s < 0 || Geometry(s)->State() != eGS_SELECTED) return false;
    // The step is in canvas pixels, so it covers more of the image the smaller the image is shown.
    Geometry(s)->SetCenterPx(Geometry(s)->CenterPx() + QPoint(dx, dy));
    Geometry(s)->PlaceHandles();
    return true;
}

SGeometryValues CGeometryLabel::SelectedValues() const
{
    const int s = SelectedIndex();
    // The caller gets a copy; changes to it take effect only when written back through Geometry().
    if (s >= 0) return Geometry(s)->Values();
    SGeometryValues cleared;
    cleared.Clear();
    return cleared;
}

void CGeometryLabel::LoadAllFromPicker(const IGeometrySets* picker)
{
    if (!picker) return;
    for (CGeometry* shape : m_apGeometries)
        shape->LoadFromPicker(picker);
}

void CGeometryLabel::StoreAllToPicker(IGeometrySets* picker) const
{
    if (!picker) return;
    for (const CGeometry* shape : m_apGeometries)
        shape->StoreToPicker(picker);
}

bool CGeometryLabel::OverlaySets(std::array<float, 8 * kSlots>& sets) const
{
    // On false the array keeps its old contents, and UpdateView passes a null pointer in its
    // place. Single and all are not told apart here: every shape is asked to write its set.
    if (!m_bCursorInside || m_eDisplay == eDG_NONE) return false;
    sets.fill(0.0f);
    for (const CGeometry* shape : m_apGeometries)
        shape->WriteGeometrySet(sets.data());
    return true;
}

// ---- mouse

void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasView())
    {
        // Every shape gets the event, not just the one under the cursor, so each can adjust its
        // own state before the window redraws.
        for (CGeometry* shape : m_apGeometries)
            shape->OnMousePress(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasView())
    {
        for (CGeometry* shape : m_apGeometries)
            shape->OnMouseRelease(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasView())
    {
        for (CGeometry* shape : m_apGeometries)
            shape->OnMouseMove(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    if (HasView())
    {
        // No further move events arrive once the cursor is outside, so a highlighted handle would
        // stay lit without this.
        for (CGeometry* shape : m_apGeometries)
            for (int h = 0; h < CGeometry::kHandles; ++h)
                shape->Handle(h).m_bHovered = false;
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- painting

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    if (!HasView()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The view was built without the margins, so drawing it at the margin lines it up with the
    // image area that the shapes use.
    painter.drawPixmap(kMargin, kMargin, pixmap());
    if (!m_bCursorInside) return;
    for (const CGeometry* shape : m_apGeometries)
    {
        if (!shape->IsUsed()) continue;
        // DrawShape changes composition mode, pen, brush and opacity; restoring keeps them from
        // carrying over to the next shape.
        painter.save();
        DrawShape(painter, *shape);
        painter.restore();
    }
}

void CGeometryLabel::DrawShape(QPainter& painter, const CGeometry& shape) const
{
    const QRect r = shape.BoundingRect();
    const QPoint c = shape.CenterPx();
    const EGeometryState state = shape.State();
    // White drawn in difference mode inverts what lies below, which keeps the lines of a selected
    // shape visible on bright and dark images alike.
    const bool difference = state == eGS_SELECTED || state == eGS_MOVING || state == eGS_RESIZING;
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();

    if (Active(shape) && r.isValid())
    {
        painter.setBrush(Qt::NoBrush);
        if (difference) painter.setCompositionMode(QPainter::CompositionMode_Difference);
        // About 21 dashes on every side, whatever its length.
        const auto pass = [&painter](QLine a, QLine b2)
        {
            const qreal len = std::max<qreal>(1.0, std::hypot(a.dx(), a.dy()));
            QPen pen(Qt::white, 1, Qt::CustomDashLine);
            // A side of 640 pixels gets dashes of 10 and gaps of 20, so 640 / 30 gives about 21.
            // Neither drops below 1 pixel, so a side of 20 pixels shows only 10 dashes.
            pen.setDashPattern({std::max<qreal>(1.0, len / 64.0), std::max<qreal>(1.0, len / 32.0)});
            painter.setPen(pen);
            painter.drawLine(a);
            painter.drawLine(b2);
        };
        // Opposite sides have the same length, so the pattern is worked out from the first line
        // alone.
        pass(QLine(l, t, rt, t), QLine(rt, b, l, b));
        pass(QLine(l, t, l, b), QLine(rt, b, rt, t));
    }
    if (Active(shape) && m_cImageArea.isValid())
    {
        painter.setBrush(Qt::NoBrush);
        if (difference) painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawLine(c, QPoint(l, c.y()));
        painter.drawLine(c, QPoint(rt, c.y()));
        painter.drawLine(c, QPoint(c.x(), t));
        painter.drawLine(c, QPoint(c.x(), b));
    }

    // Centre marker: idle shapes breathe, the ring half a period out of step with the core.
    QColor inner = shape.DirectionColor();
    QColor outer(0, 0, 0);
    if (!Active(shape))
    {
        float p0 = 0.0f, p1 = 0.0f;
        if (m_fPhaseMs > 0.0f)
        {
            // At 1000 ms f is 0.5: the core reaches its full direction colour, while the ring's
            // phase wraps from 1.0 to 0 and it is black. At 0 ms both are at their darkest.
            const float f = m_fPhaseMs / kPulsePeriodMs;
            p0 = std::clamp(f, 0.0f, 1.0f);
            p1 = std::clamp(f + 0.5f - std::floor(f + 0.5f), 0.0f, 1.0f);
        }
        inner = Blend(QColor(64, 64, 64), shape.DirectionColor(), Tri(p0));
        outer = Blend(QColor(0, 0, 0), QColor(128, 128, 128), Tri(p1));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outer);
    painter.drawEllipse(c, 6, 6);
    painter.setBrush(inner);
    painter.drawEllipse(c, 5, 5);
    painter.setBrush(inner.lighter(120));
    painter.drawEllipse(c, 3, 3);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    // The horizontal bar alone reads as a minus; the vertical one makes it a plus for positive
    // shapes.
    if (shape.Values().m_iDirection == eGD_POSITIVE) painter.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    painter.setOpacity(1.0);

    // Handles are left out while a shape is being moved, but stay during resizing.
    if (state != eGS_SELECTED && state != eGS_RESIZING) return;
    // Outlines relative to the handle's centre. The loop counts 11 and 8 below must match the
    // table lengths.
    static const int kCornerX[] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int kCornerY[] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    static const int kUprightX[] = {-3, -1, 1, 3, 3, 1, -1, -3};
    static const int kUprightY[] = {-7, -9, -9, -7, 7, 9, 9, 7};
    static const int kLyingX[] = {-9, -7, 7, 9, 9, 7, -7, -9};
    static const int kLyingY[] = {-1, -3, -3, -1, 1, 3, 3, 1};
    painter.setPen(QPen(QColor(32, 32, 32), 1));
    for (int i = 0; i < CGeometry::kHandles; ++i)
    {
        const SGeometryHandle& h = shape.Handle(i);
        if (!h.m_bVisible) continue;
        QPolygon poly;
        const int e = h.m_iEdges;
        if ((e & (eHE_LEFT | eHE_RIGHT)) && (e & (eHE_TOP | eHE_BOTTOM)))
        {
            // The corner outline is written for the top left, with arms reaching 9 pixels right
            // and down. A factor of -1 mirrors it for right or bottom edges.
            const int a = (e & eHE_LEFT) ? 1 : -1;
            const int bb = (e & eHE_TOP) ? 1 : -1;
            for (int k = 0; k < 11; ++k)
                poly << QPoint(h.m_iX + a * kCornerX[k], h.m_iY + bb * kCornerY[k]);
        }
        else if (e & (eHE_LEFT | eHE_RIGHT))
        {
            for (int k = 0; k < 8; ++k)
                poly << QPoint(h.m_iX + kUprightX[k], h.m_iY + kUprightY[k]);
        }
        else
        {
            for (int k = 0; k < 8; ++k)
                poly << QPoint(h.m_iX + kLyingX[k], h.m_iY + kLyingY[k]);
        }
        painter.setBrush(h.m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
        painter.drawPolygon(poly);
    }
}
