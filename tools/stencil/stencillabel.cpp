/*
 * Shows an image with zoom and panning and lets the user place, drag, select and delete round
 * stencils, each with a target circle and a source circle. Positions are stored as fractions of
 * the image and radii as fractions of its shorter side, so they do not depend on zoom or widget
 * size. UpdateLayout computes where the image lies in the widget, and painting, hit tests and
 * dragging convert through that rectangle. Mouse events update hover and selection flags in the
 * slots; on release the stencil is clamped and its source searched again. A second, smaller label
 * draws the whole image, marks the part on view and sends a new centre when dragged.
 */
#include "tools/stencil/stencillabel.h"

#include "engine/core/dispatcher.h"
#include "engine/stencil/stencil.h"
#include "engine/stencil/tables.h"
#include "tools/stencil/stencilpainter.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
// Factor of one wheel step, and also the logarithm base that links slider positions to zoom
// values.
constexpr double kZoomStep = 1.1;

// Differs from std::clamp in having a defined result when the limits cross: lo wins, so Clamp(0.5,
// 0.6, 0.4) gives 0.6. ClampStencil can get crossed limits when a radius exceeds half an image
// side. A NaN also ends up as lo.
double Clamp(double v, double lo, double hi)
{
    return std::max(lo, std::min(v, hi));
}

// Non-finite fields take the defaults; the radius and the positions their widest limits.
SStencil Sanitised(const SStencil& in)
{
    // Finite values pass unchanged even when out of range; ClampStencil limits the radius and
    // positions afterwards. A NaN radius has to be replaced here because its comparisons are all
    // false, so std::clamp would hand it back.
    const SStencil def;
    SStencil s = in;
    if (!std::isfinite(s.fRadius)) s.fRadius = def.fRadius;
    if (!std::isfinite(s.fOpacity)) s.fOpacity = def.fOpacity;
    if (!std::isfinite(s.dDstX)) s.dDstX = def.dDstX;
    if (!std::isfinite(s.dDstY)) s.dDstY = def.dDstY;
    if (!std::isfinite(s.dSrcX)) s.dSrcX = def.dSrcX;
    if (!std::isfinite(s.dSrcY)) s.dSrcY = def.dSrcY;
    return s;
}

// Draws the shape first in dark grey, two pixels wide and shifted by one pixel, then in the given
// colour on top, so it stands out on bright and dark images alike. The restore undoes the shift
// before the second pass. The coloured pen stays set on return.
void DrawTwice(QPainter& painter, const QColor& colour, const std::function<void(QPainter&)>& draw)
{
    painter.save();
    painter.translate(1.0, 1.0);
    painter.setPen(QPen(QColor(46, 46, 46), 2.0));
    draw(painter);
    painter.restore();
    painter.setPen(QPen(colour, 1.0));
    draw(painter);
}
} // namespace

// Keeps the painter as a plain pointer and reads the image, the template and the mode flags
// through it, so the painter must outlive the use of this label.
CStencilLabel::CStencilLabel(CStencilPainter* painter, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pPainter(painter)
{
    SetMargin(3.0f);
    setMouseTracking(true);
    // Each handle points back to its slot, and HandleCentre and UpdateHandle reach the record that
    // way. Slots must therefore not be copied or moved whole without resetting pSlot, as SwapSlots
    // does. Kind 1 is the target and kind 2 the source.
    for (SStencilSlot& slot : m_Slots)
    {
        slot.Target.pSlot = &slot;
        slot.Target.iKind = 1;
        slot.Source.pSlot = &slot;
        slot.Source.iKind = 2;
    }
    // The search is held in a member so that FindBestMatch depends only on its contract: return 0
    // on success with the source position in sx and sy.
    m_Search = [this](const SStencilArrays& a, int index, float* sx, float* sy)
    {
        // One lock spans both calls, so no other holder of the engine mutex can get in between
        // setting the quality and searching.
        QMutexLocker lock(&MP_EngineMutex());
        MP_SetStencilQuality(int(m_pPainter->Quality()));
        return MP_StencilFindBestMatch(1.0f, a.count, index, a.targetX, a.targetY, a.radius,
                                       m_pPainter->ImageWidth(), m_pPainter->ImageHeight(),
                                       m_pPainter->Image(), sx, sy);
    };
    Init();
}

CStencilLabel::~CStencilLabel() = default;

// Guards the code that divides by the image size or hands the pixels to the search.
bool CStencilLabel::ImageValid() const
{
    return m_pPainter->Image() && m_pPainter->ImageWidth() > 0 && m_pPainter->ImageHeight() > 0;
}

// ---- store

void CStencilLabel::SetStencil(unsigned index, const SStencil& stencil)
{
    if (index >= unsigned(kSlots)) return;
    m_Slots[index].Record = Sanitised(stencil);
    // Must be set before the clamp, because ClampStencil skips unused slots.
    m_Slots[index].bUsed = true;
    ClampStencil(index);
}

// An unused or out-of-range index yields a default stencil, which a caller cannot tell from a
// stored one with default values.
SStencil CStencilLabel::GetStencil(unsigned index) const
{
    if (index >= unsigned(kSlots) || !m_Slots[index].bUsed) return SStencil();
    return m_Slots[index].Record;
}

// CreateStencilAt also takes this count as the index of the first free slot, which holds while the
// used slots run from 0 without gaps. DeleteSelected closes its gap for that reason.
int CStencilLabel::GetStencilCount() const
{
    return int(std::count_if(m_Slots.begin(), m_Slots.end(), [](const SStencilSlot& s) { return s.bUsed; }));
}

void CStencilLabel::ResetAllSlots()
{
    for (SStencilSlot& slot : m_Slots)
    {
        slot.bUsed = false;
        slot.Record = SStencil();
        slot.Target.Clear();
        slot.Source.Clear();
    }
}

// Returns a reference to a member that the next call overwrites. Unused slots are left out, so an
// array index equals the slot index only while the used slots have no gap before it.
const SStencilArrays& CStencilLabel::FillStencilArrays()
{
    m_Arrays = SStencilArrays();
    for (const SStencilSlot& slot : m_Slots)
    {
        if (!slot.bUsed) continue;
        const int n = m_Arrays.count++;
        m_Arrays.targetX[n] = float(slot.Record.dDstX);
        m_Arrays.targetY[n] = float(slot.Record.dDstY);
        m_Arrays.sourceX[n] = float(slot.Record.dSrcX);
        m_Arrays.sourceY[n] = float(slot.Record.dSrcY);
        m_Arrays.radius[n] = slot.Record.fRadius;
    }
    return m_Arrays;
}

// The pointer is tied to the slot, not to the stencil. After a sort or a deletion the same address
// can hold another stencil.
SStencil* CStencilLabel::Record(int index)
{
    if (index < 0 || index >= kSlots || !m_Slots[std::size_t(index)].bUsed) return nullptr;
    return &m_Slots[std::size_t(index)].Record;
}

// ---- editing

int CStencilLabel::CreateStencilAt(double x, double y)
{
    // Places a copy of the template at the given target, finds its source, renews sources the new
    // target covers and returns the slot where the stencil ends up, or -1 when all slots are
    // taken.
    const int count = GetStencilCount();
    if (count >= kSlots) return -1;
    SStencilSlot& slot = m_Slots[std::size_t(count)];
    slot.Record = m_pPainter->Template();
    slot.Record.dDstX = x;
    slot.Record.dDstY = y;
    slot.bUsed = true;
    slot.Target.Clear();
    slot.Source.Clear();
    // Sorting may move the new stencil, and SwapSlots keeps this index on it. With radii 0.3 and
    // 0.1 in slots 0 and 1, a new 0.2 starts in slot 2, is swapped into slot 1, and 1 is returned.
    m_iTracked = count;
    FindBestMatch(unsigned(m_iTracked));
    UpdateOverlapping(unsigned(m_iTracked));
    SortByRadius();
    const int placed = m_iTracked;
    m_iTracked = -1;
    return placed;
}

// Replaces the source with the search result, but leaves a hand-placed source alone, as its
// bFindBestMatch is false. The pixmap signal goes out whether or not the search succeeded.
void CStencilLabel::FindBestMatch(unsigned index)
{
    if (index >= unsigned(kSlots) || !m_Slots[index].bUsed || !ImageValid()) return;
    SStencil& record = m_Slots[index].Record;
    if (!record.bFindBestMatch) return;
    const SStencilArrays& arrays = FillStencilArrays();
    if (int(index) < arrays.count)
    {
        float sx = -1.0f;
        float sy = -1.0f;
        if (m_Search && m_Search(arrays, int(index), &sx, &sy) == 0)
        {
            record.dSrcX = sx;
            record.dSrcY = sy;
        }
        else
        {
            // No source found: the old one stays and shows as hand-placed.
            record.bFindBestMatch = false;
        }
    }
    emit SigCreatePixmap();
}

// Searches again for other stencils whose source circle touches the changed target, since the
// picture under that source has changed. FindBestMatch skips the hand-placed ones. Without a valid
// layout there are no pixel distances, so nothing happens.
void CStencilLabel::UpdateOverlapping(unsigned index)
{
    if (index >= unsigned(kSlots) || !m_Slots[index].bUsed || !m_bValidView) return;
    const SStencilSlot& changed = m_Slots[index];
    // Distances are taken in widget pixels because a fraction of the width and one of the height
    // are different lengths on a non-square image. With radii of 20 and 15 pixels, centres up to
    // 35 apart count as touching.
    const QPointF target = ImageToWidget(changed.Record.dDstX, changed.Record.dDstY);
    const float reach = RadiusToPixels(changed.Record.fRadius);
    for (int j = 0; j < kSlots; ++j)
    {
        if (unsigned(j) == index || !m_Slots[std::size_t(j)].bUsed) continue;
        const SStencil& other = m_Slots[std::size_t(j)].Record;
        const QPointF source = ImageToWidget(other.dSrcX, other.dSrcY);
        const double distance = std::hypot(target.x() - source.x(), target.y() - source.y());
        if (distance <= double(reach + RadiusToPixels(other.fRadius))) FindBestMatch(unsigned(j));
    }
}

// Exchanges two stencils together with their hover, selection and grab state. The swap carries the
// pSlot values along, so they have to be set again afterwards, and m_iTracked follows its stencil.
void CStencilLabel::SwapSlots(int a, int b)
{
    SStencilSlot& x = m_Slots[std::size_t(a)];
    SStencilSlot& y = m_Slots[std::size_t(b)];
    std::swap(x.bUsed, y.bUsed);
    std::swap(x.Record, y.Record);
    // Handles travel with their stencil; each keeps pointing at the slot that holds it.
    std::swap(x.Target, y.Target);
    std::swap(x.Source, y.Source);
    x.Target.pSlot = x.Source.pSlot = &x;
    y.Target.pSlot = y.Source.pSlot = &y;
    if (m_iTracked == a)
        m_iTracked = b;
    else if (m_iTracked == b)
        m_iTracked = a;
}

// Puts larger stencils into lower slots. UpdateHover searches from the highest slot down, so a
// small stencil lying inside a large one is found first and stays reachable. Unused slots are
// skipped and stay where they are.
void CStencilLabel::SortByRadius()
{
    for (int i = 0; i < kSlots - 1; ++i)
    {
        if (!m_Slots[std::size_t(i)].bUsed) continue;
        for (int j = i + 1; j < kSlots; ++j)
            if (m_Slots[std::size_t(j)].bUsed &&
                m_Slots[std::size_t(j)].Record.fRadius > m_Slots[std::size_t(i)].Record.fRadius)
                SwapSlots(i, j);
    }
}

// Moves the later records down by one to keep the used slots free of gaps. The handles are cleared
// rather than moved, because SelectFrom chooses a new selection right after.
void CStencilLabel::DeleteSelected()
{
    const int s = GetSelectedIndex();
    if (s < 0) return;
    for (int k = s; k < kSlots - 1; ++k)
    {
        SStencilSlot& slot = m_Slots[std::size_t(k)];
        slot.Record = m_Slots[std::size_t(k + 1)].Record;
        slot.bUsed = m_Slots[std::size_t(k + 1)].bUsed;
        slot.Target.Clear();
        slot.Source.Clear();
    }
    SStencilSlot& last = m_Slots[kSlots - 1];
    last.bUsed = false;
    last.Record = SStencil();
    last.Target.Clear();
    last.Source.Clear();
    // Selects the stencil before the deleted one. Deleting slot 0 of three leaves slots 0 and 1
    // used; the search wraps to the top, walks down and selects slot 1.
    SelectFrom(s, false);
    emit SigCreatePixmap();
}

// Walks round the slots in one direction and selects the target of the first used one. A start of
// -1, meaning no selection, leads to slot 0 going forward and to the last slot going back. After
// kSlots steps the walk is back at a valid start, so a single stencil selects itself again.
void CStencilLabel::SelectFrom(int s, bool next)
{
    for (int step = 0; step < kSlots; ++step)
    {
        s += next ? 1 : -1;
        if (s >= kSlots) s = 0;
        if (s < 0) s = kSlots - 1;
        ClearSelection();
        if (m_Slots[std::size_t(s)].bUsed)
        {
            m_Slots[std::size_t(s)].Target.bSelected = true;
            return;
        }
    }
}

void CStencilLabel::SelectOther(bool next)
{
    SelectFrom(GetSelectedIndex(), next);
}

// Takes the offset in image pixels: 5 on an image 1000 pixels wide adds 0.005. The result is
// clamped, but no new source is searched here.
void CStencilLabel::MoveSelectedTarget(int dx, int dy)
{
    const int s = GetSelectedIndex();
    if (s < 0 || !ImageValid()) return;
    SStencil& r = m_Slots[std::size_t(s)].Record;
    r.dDstX += double(dx) / double(m_pPainter->ImageWidth());
    r.dDstY += double(dy) / double(m_pPainter->ImageHeight());
    ClampStencil(unsigned(s));
}

// Keeps the target centre on a pixel of the image and the whole source circle inside it. For a 200
// by 100 image and radius 0.1 the circle is 10 pixels, so rx is 0.05 and ry 0.1. The target may
// reach 0.995 and 0.99; the source stays within 0.05 to 0.95 and 0.1 to 0.9.
void CStencilLabel::ClampStencil(unsigned index)
{
    if (index >= unsigned(kSlots) || !m_Slots[index].bUsed) return;
    SStencil& r = m_Slots[index].Record;
    r.fRadius = std::clamp(r.fRadius, kMinRadius, kMaxRadius);
    double rx = r.fRadius;
    double ry = r.fRadius;
    double maxX = 1.0;
    double maxY = 1.0;
    // Without an image (a project loaded before the window ran) the limits hold for any aspect.
    if (ImageValid())
    {
        const double W = std::max(1, m_pPainter->ImageWidth());
        const double H = std::max(1, m_pPainter->ImageHeight());
        maxX = (W - 1.0) / W;
        maxY = (H - 1.0) / H;
        rx = double(r.fRadius) * std::min(W, H) / W;
        ry = double(r.fRadius) * std::min(W, H) / H;
    }
    r.dDstX = Clamp(r.dDstX, 0.0, maxX);
    r.dDstY = Clamp(r.dDstY, 0.0, maxY);
    r.dSrcX = Clamp(r.dSrcX, rx, 1.0 - rx);
    r.dSrcY = Clamp(r.dSrcY, ry, 1.0 - ry);
}

void CStencilLabel::ClampAll()
{
    for (int i = 0; i < kSlots; ++i)
        ClampStencil(unsigned(i));
}

int CStencilLabel::GetSelectedIndex() const
{
    for (int i = 0; i < kSlots; ++i)
    {
        const SStencilSlot& s = m_Slots[std::size_t(i)];
        if (s.bUsed && (s.Target.bSelected || s.Source.bSelected)) return i;
    }
    return -1;
}

int CStencilLabel::GetHoveredIndex() const
{
    for (int i = 0; i < kSlots; ++i)
    {
        const SStencilSlot& s = m_Slots[std::size_t(i)];
        if (s.bUsed && (s.Target.bHovered || s.Source.bHovered)) return i;
    }
    return -1;
}

// Zeroes the grab offsets as well, so that no later drag starts from an old one.
void CStencilLabel::ClearSelection()
{
    for (SStencilSlot& s : m_Slots)
    {
        s.Target.bSelected = s.Source.bSelected = false;
        s.Target.dGrabX = s.Target.dGrabY = s.Source.dGrabX = s.Source.dGrabY = 0.0;
    }
}

// ---- view

void CStencilLabel::Init()
{
    // Zoom 1 means the image just fits the draw area, and the centre 0.5 is its middle. The mouse
    // position of -1 lies off the image, so MouseOnImage is false until a real position arrives.
    m_fZoom = 1.0f;
    m_dCentreX = m_dCentreY = 0.5;
    m_dKx = m_dKy = 1.0;
    m_bPanning = false;
    m_bMouseInside = false;
    m_MouseContents = QPointF();
    m_MouseImage = QPointF(-1.0, -1.0);
    m_Arrays = SStencilArrays();
}

// Fits the image into the draw area, applies the zoom and limits the centre. The view counts as
// invalid until the last line, so an early return leaves no half-updated layout in use. The zoom
// test is written as a negation so that NaN fails it too.
void CStencilLabel::UpdateLayout()
{
    m_bValidView = false;
    const QRectF D = GetDrawRect();
    m_DrawArea = D;
    if (D.width() <= 0.0 || D.height() <= 0.0 || !ImageValid() || !(m_fZoom > 0.0f)) return;
    const double W = m_pPainter->ImageWidth();
    const double H = m_pPainter->ImageHeight();
    double fw = D.width();
    double fh = D.height();
    // Compares the shapes to see which side limits the fit. A 200 by 100 image in a 400 by 300
    // area is relatively wider, so it becomes 400 by 200, with m_dKx 1 and m_dKy 1.5.
    if (fw / fh > W / H)
        fw = fh * W / H;
    else
        fh = fw * H / W;
    m_dKx = D.width() / fw;
    m_dKy = D.height() / fh;
    const double zw = fw * m_fZoom;
    const double zh = fh * m_fZoom;
    // An axis on which the zoomed image is larger than the area may scroll only until the image
    // edge meets the area edge: area 400 and image 800 give a centre from 0.25 to 0.75. A smaller
    // image is centred, which the overview label relies on.
    auto limit = [](double& centre, double area, double zoomed)
    {
        if (zoomed > area)
            centre = Clamp(centre, area / (2.0 * zoomed), 1.0 - area / (2.0 * zoomed));
        else
            centre = 0.5;
    };
    limit(m_dCentreX, D.width(), zw);
    limit(m_dCentreY, D.height(), zh);
    m_ImageRect =
        QRectF(D.x() + D.width() / 2.0 - m_dCentreX * zw, D.y() + D.height() / 2.0 - m_dCentreY * zh, zw, zh);
    m_bValidView = true;
}

float CStencilLabel::RadiusToPixels(float radius) const
{
    if (!m_bValidView) return 0.0f;
    return float(std::min(m_ImageRect.width(), m_ImageRect.height())) * radius;
}

// At this zoom one image pixel covers ten widget pixels. An image 4000 by 3000 in an 800 by 600
// area gives 50. The result is at least 1, so the fitted size is always allowed.
float CStencilLabel::MaxZoom() const
{
    const QRectF D = GetDrawRect();
    if (D.width() <= 0.0 || D.height() <= 0.0 || !ImageValid()) return 1.0f;
    const double z =
        std::max(10.0 * m_pPainter->ImageWidth() / D.width(), 10.0 * m_pPainter->ImageHeight() / D.height());
    return float(std::max(1.0, z));
}

// Changes the number only; the image rectangle follows at the next UpdateLayout.
void CStencilLabel::SetZoom(float zoom)
{
    m_fZoom = float(Clamp(std::isfinite(zoom) ? zoom : 1.0f, 1.0, MaxZoom()));
}

// Maps a position from 0 to 1 onto powers of the zoom step, so equal slider distances multiply the
// zoom by equal factors. With a maximum of 100, position 0.5 gives zoom 10. ZoomToPosition is the
// inverse.
float CStencilLabel::PositionToZoom(float position) const
{
    const double maximum = MaxZoom();
    const double n = std::log(maximum) / std::log(kZoomStep);
    const double p = std::isfinite(position) ? position : 0.0;
    return float(Clamp(std::pow(kZoomStep, Clamp(p * n, 0.0, n)), 1.0, maximum));
}

float CStencilLabel::ZoomToPosition(float zoom) const
{
    const double n = std::log(double(MaxZoom())) / std::log(kZoomStep);
    // A maximum zoom of 1 makes n zero, and dividing by it below would fail.
    if (!(n > 0.0)) return 0.0f;
    return float(Clamp(std::log(std::max(1e-9, double(zoom))) / std::log(kZoomStep) / n, 0.0, 1.0));
}

// Enlarges an image whose shorter fitted side is below 666.6667 pixels. A side of 400 gives x of
// about 1.667 and a zoom of about 1.833, so it shows at roughly 733 pixels; a side of 800 keeps
// zoom 1.
float CStencilLabel::InitialZoom() const
{
    const QRectF D = GetDrawRect();
    double b = 0.0;
    if (D.width() > 0.0 && D.height() > 0.0 && ImageValid())
    {
        const double W = m_pPainter->ImageWidth();
        const double H = m_pPainter->ImageHeight();
        const double fw = D.width() / D.height() > W / H ? D.height() * W / H : D.width();
        const double fh = D.width() / D.height() > W / H ? D.height() : D.width() * H / W;
        b = std::min(fw, fh);
    }
    const double x = std::max(1.0, b > 0.0 ? 666.6667 / b : 1.0);
    const double zoom = x > 1.0 ? kZoomStep * x : 1.0;
    return float(Clamp(zoom, 1.0, MaxZoom()));
}

// The point is first limited to the contents, yet the result can still lie outside 0 to 1 where
// the image does not fill them. Callers test it with MouseOnImage.
QPointF CStencilLabel::WidgetToImage(const QPointF& point) const
{
    if (!m_bValidView) return QPointF(-1.0, -1.0);
    const QRectF c = GetContentsRectF();
    const double x = Clamp(point.x(), c.left(), c.right());
    const double y = Clamp(point.y(), c.top(), c.bottom());
    return QPointF((x - m_ImageRect.x()) / m_ImageRect.width(), (y - m_ImageRect.y()) / m_ImageRect.height());
}

QPointF CStencilLabel::ImageToWidget(double x, double y) const
{
    return QPointF(float(m_ImageRect.x() + m_ImageRect.width() * x),
                   float(m_ImageRect.y() + m_ImageRect.height() * y));
}

// Stores the centre unchecked; UpdateLayout limits it before it is used for drawing.
void CStencilLabel::OnSetZoomCenter(QPointF centre)
{
    m_dCentreX = centre.x();
    m_dCentreY = centre.y();
    emit SigUpdate();
}

// Only the sign of delta chooses the direction, and the zoom keeps the centre of the view rather
// than the point under the mouse.
void CStencilLabel::OnWheel(int delta, QPoint position)
{
    if (GetDrawRect().width() <= 0.0 || !ImageValid()) return;
    const float zoom = delta < 0 ? m_fZoom / float(kZoomStep) : m_fZoom * float(kZoomStep);
    SetZoom(zoom);
    // The layout must be renewed before the mouse, since UpdateMouse converts through the image
    // rectangle that the new zoom has just changed.
    UpdateLayout();
    UpdateMouse(QPointF(position));
    if (!IsEditable()) emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn()
{
    OnWheel(1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnZoomOut()
{
    OnWheel(-1, mapFromGlobal(QCursor::pos()));
}

// ---- mouse

void CStencilLabel::UpdateMouse(const QPointF& position)
{
    // Keeps the position in two forms. The fraction of the contents does not change when the image
    // scrolls, so panning measures with it; the fraction of the image serves hit tests and
    // dragging.
    const QRectF c = GetContentsRectF();
    m_MouseContents = QPointF(c.width() > 0.0 ? (position.x() - c.x()) / c.width() : 0.0,
                              c.height() > 0.0 ? (position.y() - c.y()) / c.height() : 0.0);
    m_MouseImage = WidgetToImage(position);
}

bool CStencilLabel::MouseOnImage() const
{
    return m_MouseImage.x() >= 0.0 && m_MouseImage.x() < 1.0 && m_MouseImage.y() >= 0.0 &&
           m_MouseImage.y() < 1.0;
}

QPointF CStencilLabel::HandleCentre(const SStencilHandle& handle) const
{
    const SStencil& r = handle.pSlot->Record;
    return handle.iKind == 1 ? QPointF(r.dDstX, r.dDstY) : QPointF(r.dSrcX, r.dSrcY);
}

// Renews the hover flag of one handle and, while it is selected with the left button held, moves
// it with the mouse. A target takes part when the mouse is on the image; otherwise a handle needs
// shown sources or a selected stencil. A skipped handle keeps its flag, so UpdateHover clears them
// all first.
void CStencilLabel::UpdateHandle(SStencilHandle& handle, bool leftHeld)
{
    SStencilSlot& slot = *handle.pSlot;
    const bool selectedStencil = slot.Target.bSelected || slot.Source.bSelected;
    const bool takesPart =
        (MouseOnImage() && handle.iKind == 1) || m_pPainter->ShowSources() || selectedStencil;
    if (!takesPart) return;
    const QPointF c = HandleCentre(handle);
    const QPointF centre = ImageToWidget(c.x(), c.y());
    const QPointF mouse = ImageToWidget(m_MouseImage.x(), m_MouseImage.y());
    const float distance = float(std::hypot(mouse.x() - centre.x(), mouse.y() - centre.y()));
    handle.bHovered = distance <= RadiusToPixels(slot.Record.fRadius);
    if (handle.bSelected && leftHeld)
    {
        // Subtracting the grab offset stops the circle from jumping to the mouse. Grabbed at 0.42
        // with its centre at 0.40, it sits at 0.48 when the mouse reaches 0.50. Positions are not
        // limited during the drag; mouseReleaseEvent clamps them.
        const double x = m_MouseImage.x() - handle.dGrabX;
        const double y = m_MouseImage.y() - handle.dGrabY;
        if (handle.iKind == 1)
        {
            slot.Record.dDstX = x;
            slot.Record.dDstY = y;
        }
        else
        {
            slot.Record.dSrcX = x;
            slot.Record.dSrcY = y;
            // Moving a source by hand switches the automatic search off, or the release would
            // replace the chosen place.
            slot.Record.bFindBestMatch = false;
        }
    }
}

bool CStencilLabel::UpdateSlot(SStencilSlot& slot, bool leftHeld)
{
    if (!slot.bUsed) return false;
    UpdateHandle(slot.Target, leftHeld);
    UpdateHandle(slot.Source, leftHeld);
    return slot.Target.bHovered || slot.Source.bHovered;
}

// The selected stencil goes first, so a drag goes on even when other circles lie over it. The rest
// follow from the highest slot down, and the search ends at the first hit.
void CStencilLabel::UpdateHover(bool leftHeld)
{
    for (SStencilSlot& s : m_Slots)
        s.Target.bHovered = s.Source.bHovered = false;
    const int selected = GetSelectedIndex();
    bool hovered = selected >= 0 && UpdateSlot(m_Slots[std::size_t(selected)], leftHeld);
    for (int i = kSlots - 1; i >= 0 && !hovered; --i)
        if (i != selected) hovered = UpdateSlot(m_Slots[std::size_t(i)], leftHeld);
}

// Asks for the selection anew for each handle, so the target wins where both circles lie under the
// mouse and the source is then left unselected. The caller has to clear the selection first,
// otherwise nothing is grabbed.
void CStencilLabel::Grab(SStencilSlot& slot, bool left)
{
    for (SStencilHandle* h : {&slot.Target, &slot.Source})
    {
        if (GetSelectedIndex() < 0 && h->bHovered && left)
        {
            const QPointF c = HandleCentre(*h);
            h->bSelected = true;
            h->dGrabX = m_MouseImage.x() - c.x();
            h->dGrabY = m_MouseImage.y() - c.y();
        }
        else
        {
            h->bSelected = false;
            h->dGrabX = h->dGrabY = 0.0;
        }
    }
}

void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    const QPointF position(std::round(event->position().x()), std::round(event->position().y()));
    UpdateMouse(position);
    ClearSelection();
    const bool left = event->button() == Qt::LeftButton;
    if (MouseOnImage())
    {
        if (m_pPainter->NewStencilMode())
        {
            // Leaves the mode on the first press on the image, so one press places one stencil;
            // another button just cancels.
            emit SigSetNewStencil(false);
            if (left && IsEditable())
            {
                const int index = CreateStencilAt(m_MouseImage.x(), m_MouseImage.y());
                // Passes false so that the hover flags are renewed without moving anything.
                UpdateHover(false);
                if (index >= 0)
                {
                    // Created under the mouse, so its target is what the press holds.
                    m_Slots[std::size_t(index)].Target.bHovered = true;
                    Grab(m_Slots[std::size_t(index)], true);
                }
            }
        }
        else if (GetHoveredIndex() < 0)
        {
            if (left)
            {
                // A left press on a part of the image without a stencil starts panning instead of
                // a selection.
                m_bPanning = true;
                m_PanLast = m_MouseContents;
            }
        }
        else if (IsEditable())
        {
            Grab(m_Slots[std::size_t(GetHoveredIndex())], left);
        }
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position(std::round(event->position().x()), std::round(event->position().y()));
    UpdateMouse(position);
    if (m_bPanning)
    {
        const QPointF delta = m_MouseContents - m_PanLast;
        m_PanLast = m_MouseContents;
        // Converts a mouse step from a fraction of the contents to a fraction of the image. With
        // m_dKy 1.5 and zoom 2, a step of 0.1 moves the centre by 0.075. It is subtracted so that
        // the image follows the mouse.
        m_dCentreX -= delta.x() * m_dKx / m_fZoom;
        m_dCentreY -= delta.y() * m_dKy / m_fZoom;
        emit SigUpdate();
        return;
    }
    if (!IsEditable())
    {
        update();
        return;
    }
    const bool left = event->buttons() & Qt::LeftButton;
    UpdateHover(left);
    // A drag changes stencil data and is announced by signal; plain hovering needs only a repaint
    // of this label.
    if (left && GetSelectedIndex() >= 0)
        emit SigUpdate();
    else
        update();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* event)
{
    UpdateMouse(QPointF(std::round(event->position().x()), std::round(event->position().y())));
    if (!m_bPanning)
    {
        const int s = GetSelectedIndex();
        if (s >= 0)
        {
            // The clamp comes first so that the search sees the final position. The other stencils
            // follow, since their sources may now lie under the moved target.
            ClampStencil(unsigned(s));
            FindBestMatch(unsigned(s));
            UpdateOverlapping(unsigned(s));
        }
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    emit SigUpdate();
}

// On a source it asks for the best-match setting to be toggled, and on a target alone it does
// nothing. Anywhere else it returns to the fitted size.
void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    UpdateMouse(QPointF(std::round(event->position().x()), std::round(event->position().y())));
    const int hovered = GetHoveredIndex();
    if (IsEditable() && hovered >= 0)
    {
        if (m_Slots[std::size_t(hovered)].Source.bHovered) emit SigToggleBestMatch();
        return;
    }
    SetZoom(1.0f);
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    const QPoint p(int(std::round(event->position().x())), int(std::round(event->position().y())));
    OnWheel(event->angleDelta().y(), p);
}

void CStencilLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    GUI::CBaseLabel::enterEvent(event);
    emit SigUpdate();
}

void CStencilLabel::leaveEvent(QEvent* event)
{
    m_bMouseInside = false;
    GUI::CBaseLabel::leaveEvent(event);
    emit SigUpdate();
}

// ---- painting

void CStencilLabel::DrawStencil(QPainter& painter, const SStencilSlot& slot, int) const
{
    // Editable stencils show their circles, white when selected and yellow when hovered. Otherwise
    // grey crosses mark the centres. The source and the connecting line appear when sources are
    // shown or the stencil is selected or hovered.
    const bool editable = IsEditable();
    const bool selected = slot.Target.bSelected || slot.Source.bSelected;
    const bool hovered = slot.Target.bHovered || slot.Source.bHovered;
    QColor colour(160, 160, 160);
    if (editable && selected)
        colour = Qt::white;
    else if (editable && hovered)
        colour = QColor(224, 224, 100);
    const SStencil& r = slot.Record;
    const QPointF target = ImageToWidget(r.dDstX, r.dDstY);
    const QPointF source = ImageToWidget(r.dSrcX, r.dSrcY);
    const double radius = RadiusToPixels(r.fRadius);

    auto cross = [](QPainter& p, const QPointF& c)
    {
        p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        p.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
    };
    if (m_pPainter->ShowSources() || selected || hovered)
    {
        QPointF from = source;
        QPointF to = target;
        if (editable)
        {
            const double dx = target.x() - source.x();
            const double dy = target.y() - source.y();
            const double length = std::hypot(dx, dy);
            if (length > 0.0)
            {
                // Shortens the line to run from circle edge to circle edge. With centres 100 apart
                // and radius 20 it covers 20 to 80. Overlapping circles leave a rest of 0, and
                // coinciding centres are skipped to avoid dividing by zero.
                from = source + QPointF(dx, dy) * (radius / length);
                const double rest = std::max(0.0, length - 2.0 * radius);
                to = from + QPointF(dx, dy) * (rest / length);
            }
        }
        DrawTwice(painter, colour, [&](QPainter& p) { p.drawLine(from, to); });
        DrawTwice(
            painter, colour,
            [&](QPainter& p)
            {
                if (!editable)
                {
                    cross(p, source);
                    return;
                }
                const QRectF box(source.x() - radius, source.y() - radius, 2 * radius, 2 * radius);
                // Eight arcs of 22 degrees, 45 degrees apart, make a dashed circle. drawArc counts
                // in sixteenths of a degree, hence the factor 16.
                for (int start : {-11, 34, 79, 124, 169, 214, 259, 304})
                    p.drawArc(box, start * 16, 22 * 16);
                // A hand-placed source gets four diagonal strokes, from the corners of its box
                // halfway to the centre.
                if (!r.bFindBestMatch)
                    for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)})
                        p.drawLine(source + d * radius, source + d * (radius / 2.0));
            });
    }
    DrawTwice(painter, colour,
              [&](QPainter& p)
              {
                  if (editable)
                      p.drawEllipse(target, radius, radius);
                  else
                      cross(p, target);
              });
}

void CStencilLabel::paintEvent(QPaintEvent*)
{
    // Comes first because the later steps, and the mouse events until the next layout, use the
    // rectangle it computes.
    UpdateLayout();
    const QPixmap* pixmap = m_pPainter->CreatePixmap(0);
    if (!pixmap || pixmap->isNull() || !m_bValidView) return;
    QPainter painter(this);
    painter.fillRect(contentsRect(), GetBackgroundColor());
    PaintBorder(&painter);
    painter.setClipRect(m_DrawArea);
    // From zoom 2 on the image is drawn without smoothing, so single pixels keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_fZoom < 2.0f);
    painter.drawPixmap(m_ImageRect, *pixmap, QRectF(pixmap->rect()));
    if (!m_pPainter->MouseInWindow()) return;
    painter.setClipRect(m_DrawArea.intersected(m_ImageRect));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Draws plain stencils first, then the hovered and last the selected ones, so the one being
    // worked on lies on top.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < kSlots; ++i)
        {
            const SStencilSlot& s = m_Slots[std::size_t(i)];
            if (!s.bUsed) continue;
            const bool selected = s.Target.bSelected || s.Source.bSelected;
            const bool hovered = s.Target.bHovered || s.Source.bHovered;
            const int kind = selected ? 2 : hovered ? 1 : 0;
            if (kind == pass) DrawStencil(painter, s, i);
        }
    if (m_pPainter->NewStencilMode() && m_bMouseInside && MouseOnImage())
    {
        // Previews the circle that a press would place, with the radius of the current template.
        const QPointF centre = ImageToWidget(m_MouseImage.x(), m_MouseImage.y());
        const double radius = RadiusToPixels(m_pPainter->Template().fRadius);
        DrawTwice(painter, Qt::white, [&](QPainter& p) { p.drawEllipse(centre, radius, radius); });
    }
}

// ---- overview

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* painter, CStencilLabel* view,
                                                     QWidget* parent)
    : GUI::CBaseLabel(parent), m_pPainter(painter), m_pView(view)
{
    setMouseTracking(true);
}

void CStencilPainterRadarLabel::UpdateLayout()
{
    // An empty rectangle stands for nothing to show, and both WidgetToImage and paintEvent test
    // for it.
    m_ImageArea = QRectF();
    const QRectF c = GetContentsRectF().adjusted(3, 3, -3, -3);
    const int W = m_pPainter->ImageWidth();
    const int H = m_pPainter->ImageHeight();
    if (c.width() <= 0.0 || c.height() <= 0.0 || W < 1 || H < 1) return;
    double w = c.width();
    double h = c.height();
    if (w / h > double(W) / H)
        w = h * W / H;
    else
        h = w * H / W;
    m_ImageArea = QRectF(c.x() + (c.width() - w) / 2.0, c.y() + (c.height() - h) / 2.0, w, h);
}

QPointF CStencilPainterRadarLabel::WidgetToImage(const QPointF& point) const
{
    if (m_ImageArea.isEmpty()) return QPointF(-1.0, -1.0);
    const QRectF c = GetContentsRectF();
    const double x = Clamp(point.x(), c.left(), c.right());
    const double y = Clamp(point.y(), c.top(), c.bottom());
    return QPointF((x - m_ImageArea.x()) / m_ImageArea.width(), (y - m_ImageArea.y()) / m_ImageArea.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    // A press centres the view at once, and moving with the button held keeps sending. Points
    // beside the image give values outside 0 to 1.
    emit SigSetZoomCenter(WidgetToImage(event->position()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) emit SigSetZoomCenter(WidgetToImage(event->position()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    UpdateLayout();
    QPainter painter(this);
    // Source mode replaces the pixels, including their alpha, instead of blending. The normal mode
    // is set again before the frame is drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contentsRect(), GetBackgroundColor());
    const QPixmap* pixmap = m_pPainter->CreatePixmap(1);
    if (!pixmap || pixmap->isNull() || m_ImageArea.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(m_ImageArea, *pixmap, QRectF(pixmap->rect()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!m_pView->HasView()) return;
    // The part of the image the view shows, per axis.
    const QRectF D = m_pView->DrawArea();
    const QRectF I = m_pView->ImageRect();
    const double x0 = std::max(0.0, D.x() - I.x()) / I.width();
    const double y0 = std::max(0.0, D.y() - I.y()) / I.height();
    // The gap beside the image is subtracted twice because the view centres an image smaller than
    // its area. An area of 400 with an image of 300 starting at 50 gives (400 - 100) / 300 = 1,
    // the full width. An image of 800 starting at -200 gives x0 0.25 and w 0.5.
    const double w = (D.width() - 2.0 * std::max(0.0, I.x() - D.x())) / I.width();
    const double h = (D.height() - 2.0 * std::max(0.0, I.y() - D.y())) / I.height();
    // One pixel is taken off because an outline drawn with a one-pixel pen covers one pixel more
    // than the rectangle's size.
    const QRectF shown(m_ImageArea.x() + x0 * m_ImageArea.width(),
                       m_ImageArea.y() + y0 * m_ImageArea.height(), w * m_ImageArea.width() - 1.0,
                       h * m_ImageArea.height() - 1.0);
    painter.setPen(QPen(Qt::white, 1.0));
    // At high zoom the frame would shrink to a dot, so a small cross marks its centre instead.
    if (shown.width() < 5.0 || shown.height() < 5.0)
    {
        const QPointF c = shown.center();
        painter.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        painter.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
    }
    else
    {
        painter.drawRect(shown);
    }
}
