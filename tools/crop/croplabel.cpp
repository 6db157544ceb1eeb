/*
 * Lets the user draw a crop rectangle over a picture with the mouse or the keys. CCropLabel
 * receives the Qt events, passes them to its CCropSelection and then emits SigUpdate; the
 * selection keeps the image, the largest fitting and the current rectangle in widget pixels and
 * reads ratio, centring and help-line settings from the owner at each use. SetImageRect has to
 * come first, as nearly everything does nothing while the image rectangle is empty. UpdateHandles
 * has to follow a change of the crop rectangle, because hit tests, drags and drawing work from the
 * anchors stored in the handles.
 */
#include "tools/crop/croplabel.h"

#include "document/cropdata.h"
#include "engine/core/settings.h"
#include "tools/settings/shortcutmanager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace
{
// Compares the edges alone, so two rectangles with different permitted ranges still count as the
// same.
bool SameEdges(const CBoundedRect& a, const CBoundedRect& b)
{
    return a.Left() == b.Left() && a.Top() == b.Top() && a.Right() == b.Right() && a.Bottom() == b.Bottom();
}

// Doubles as the test for "no image set yet". Equal edges count as empty, so a rectangle from 10
// to 10 is empty although the edges are otherwise treated as inclusive.
bool IsEmpty(const CBoundedRect& r)
{
    return r.Right() - r.Left() <= 0 || r.Bottom() - r.Top() <= 0;
}

const QColor kShadow(0x2E, 0x2E, 0x2E);
} // namespace

// ---- CCropHandle ----

QPolygon CCropHandle::Shape() const
{
    // The outline is built round (0, 0) in units of the owner's handle size and moved to the
    // anchor at the end. The move handle matches no branch and gets an empty polygon.
    const int s = m_pSelection->HandleUnit();
    QPolygon shape;
    if (m_iEdges == (eLEFT | eTOP) || m_iEdges == (eRIGHT | eTOP) || m_iEdges == (eRIGHT | eBOTTOM) ||
        m_iEdges == (eLEFT | eBOTTOM))
    {
        // The points describe the top left corner, with both arms pointing into the crop; the
        // signs mirror them for the others. With s = 5 an arm runs from -5 to 15 and is 10 thick,
        // and the 2-pixel steps bevel the tips.
        const int sx = (m_iEdges & eLEFT) ? 1 : -1;
        const int sy = (m_iEdges & eTOP) ? 1 : -1;
        const int points[][2] = {{2 - s, -s},    {3 * s - 2, -s}, {3 * s, 2 - s}, {3 * s, s - 2},
                                 {3 * s - 2, s}, {s, s},          {s, 3 * s - 2}, {s - 2, 3 * s},
                                 {2 - s, 3 * s}, {-s, 3 * s - 2}, {-s, 2 - s}};
        for (const auto& p : points)
            shape << QPoint(sx * p[0], sy * p[1]);
    }
    else if (m_iEdges == eLEFT || m_iEdges == eRIGHT)
    {
        // An upright bar, 2s wide and 6s high with bevelled corners: 10 by 30 pixels for s = 5.
        // The branch for the top and bottom edges lays the same bar on its side.
        shape << QPoint(-s, 2 - 3 * s) << QPoint(2 - s, -3 * s) << QPoint(s - 2, -3 * s)
              << QPoint(s, 2 - 3 * s) << QPoint(s, 3 * s - 2) << QPoint(s - 2, 3 * s) << QPoint(2 - s, 3 * s)
              << QPoint(-s, 3 * s - 2);
    }
    else if (m_iEdges == eTOP || m_iEdges == eBOTTOM)
    {
        shape << QPoint(-3 * s, 2 - s) << QPoint(2 - 3 * s, -s) << QPoint(3 * s - 2, -s)
              << QPoint(3 * s, 2 - s) << QPoint(3 * s, s - 2) << QPoint(3 * s - 2, s) << QPoint(2 - 3 * s, s)
              << QPoint(-3 * s, s - 2);
    }
    shape.translate(m_ptAnchor);
    return shape;
}

void CCropHandle::Draw(QPainter* painter) const
{
    // The move handle has no mark of its own; its grip is the whole inside of the crop.
    if (!m_bShown || m_iEdges == eMOVE) return;
    painter->setPen(QPen(m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter->setBrush(QBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    painter->drawPolygon(Shape());
}

// The grip is a circle round the anchor, independent of the drawn shape, and a point exactly at
// the radius still hits.
bool CCropHandle::HitTest(const QPoint& point) const
{
    if (!m_bShown) return false;
    const double dx = point.x() - m_ptAnchor.x(), dy = point.y() - m_ptAnchor.y();
    return std::sqrt(dx * dx + dy * dy) <= m_pSelection->HitRadius();
}

// Hover decides what a press can grab, so it is kept up to date only while no button is down.
// Otherwise a drag passing over other handles would mark them too.
void CCropHandle::UpdateHover(const QMouseEvent* event)
{
    if (!m_bShown || m_bDragging || event->buttons() != Qt::NoButton) return;
    const QPoint position = event->position().toPoint();
    // A point on a corner that also lies inside the crop marks both the corner and the move
    // handle; MouseMove settles which of them acts.
    m_bHovered = m_iEdges == eMOVE ? m_pSelection->IsInsideCrop(position) : HitTest(position);
}

// ---- CCropSelection ----

CCropSelection::CCropSelection(ICropLabelOwner* owner) : m_pOwner(owner)
{
    // Edge bits by handle index: left 1, top 2, right 4, bottom 8, move 16, so the top left corner
    // is 1 + 2 = 3. The order has to match the anchors in UpdateHandles.
    static const int edges[eHANDLE_COUNT] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
    for (int i = 0; i < eHANDLE_COUNT; ++i)
    {
        m_pHandles[i] = new CCropHandle;
        m_pHandles[i]->m_pSelection = this;
        m_pHandles[i]->m_iEdges = edges[i];
    }
    // Has to come after the loop, since Reset writes to every handle.
    Reset();
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle* handle : m_pHandles)
        delete handle;
}

int CCropSelection::HandleUnit() const
{
    return m_pOwner->HandleUnit();
}

// Besides dropping the crop, this empties the image rectangle, which is what lets SetImageRect
// accept a new one. An orientation of -1 means that the spiral has not chosen a direction yet.
void CCropSelection::Reset()
{
    m_fMinRatio = m_fMaxRatio = 1.0f;
    m_iSpiralOrientation = -1;
    m_rectImage.Reset();
    m_rectMaximum.Reset();
    m_rectCrop.Reset();
    m_vDrawnX.clear();
    m_vDrawnY.clear();
    for (CCropHandle* handle : m_pHandles)
    {
        handle->m_bShown = handle->m_bHovered = handle->m_bDragging = false;
        handle->m_ptAnchor = handle->m_ptGrabOffset = QPoint(0, 0);
    }
}

// Takes effect only on the first call after a Reset; later calls leave the rectangle alone, so a
// repeated call cannot throw away the user's crop.
void CCropSelection::SetImageRect(const CBoundedRect& area)
{
    if (!IsEmpty(m_rectImage)) return;
    m_rectImage = area;
    // The area's right and bottom lie one past the picture, the stored edges are the last pixels:
    // an area from 20 to 620 becomes 20 to 619.
    m_rectImage.SetRight(area.Right() - 1);
    m_rectImage.SetBottom(area.Bottom() - 1);
    m_rectImage.LockRanges();
    m_rectMaximum = FitRatio(m_rectImage);
    m_rectCrop = m_rectMaximum;
    const float m = static_cast<float>(MinimumSide());
    const float w = static_cast<float>(std::max(0, area.Right() - area.Left()));
    const float h = static_cast<float>(std::max(0, area.Bottom() - area.Top()));
    // The narrowest and the widest ratio the picture allows at the minimum side. With a 600 by 400
    // area and a minimum of 40 they are 0.1 and 15.
    m_fMinRatio = m / h;
    m_fMaxRatio = w / m;
}

// Returns the largest centred rectangle of the wanted ratio; without a ratio, or without height,
// the input comes back unchanged. For 600 by 400 at (20, 20) and ratio 1 the height limits: the
// width becomes 400, the x offset 100, and the result runs from 120 to 520. With ratio 2 the width
// limits and the height becomes 300.
CBoundedRect CCropSelection::FitRatio(const CBoundedRect& rect) const
{
    const float r = m_pOwner->CropData().fRatio;
    const float W = static_cast<float>(std::max(0, rect.Right() - rect.Left()));
    const float H = static_cast<float>(std::max(0, rect.Bottom() - rect.Top()));
    if (r <= 0.0f || H <= 0.0f) return rect;
    float w = W, h = H;
    if (r <= W / H)
        w = r * H;
    else
        h = W / r;
    const float xOffset = std::max(0.0f, (W - w) * 0.5f);
    const float yOffset = std::max(0.0f, (H - h) * 0.5f);
    CBoundedRect fitted = rect;
    const float left = static_cast<float>(rect.Left()), top = static_cast<float>(rect.Top());
    fitted.Set(RoundToInt(left + xOffset), RoundToInt(top + yOffset), RoundToInt(left + w + xOffset),
               RoundToInt(top + h + yOffset));
    return fitted;
}

// Whole-number division drops the half: edges at 120 and 519 give 319. The drag code mirrors about
// this value, so it has to use the same one throughout.
QPoint CCropSelection::CropCenter() const
{
    return QPoint((m_rectCrop.Left() + m_rectCrop.Right()) / 2, (m_rectCrop.Top() + m_rectCrop.Bottom()) / 2);
}

void CCropSelection::UpdateHandles()
{
    if (IsEmpty(m_rectImage)) return;
    const CBoundedRect& c = m_rectCrop;
    const QPoint centre = CropCenter();
    // Same order as the edge bits in the constructor: four corners, top, bottom, left, right,
    // move.
    const QPoint anchors[eHANDLE_COUNT] = {
        {c.Left(), c.Top()},    {c.Right(), c.Top()},    {c.Right(), c.Bottom()},
        {c.Left(), c.Bottom()}, {centre.x(), c.Top()},   {centre.x(), c.Bottom()},
        {c.Left(), centre.y()}, {c.Right(), centre.y()}, centre};
    const int m = MinimumSide();
    const bool wide = std::max(0, c.Right() - c.Left()) >= m;
    const bool tall = std::max(0, c.Bottom() - c.Top()) >= m;
    // Written as a negation so that a NaN ratio counts as free as well.
    const bool free = !(m_pOwner->CropData().fRatio > 0.0f);
    for (int i = 0; i < eHANDLE_COUNT; ++i)
    {
        CCropHandle& handle = *m_pHandles[i];
        handle.m_ptAnchor = anchors[i];
        // Corners are offered only with a free ratio, since ApplyRatioToEdge handles single edges
        // and would do nothing for a corner's two bits. The comparison relies on the corners
        // having the lowest indices.
        if (i <= eBOTTOM_LEFT)
            handle.m_bShown = free && wide && tall;
        else if (i == eTOP_EDGE || i == eBOTTOM_EDGE)
            handle.m_bShown = tall;
        else if (i == eLEFT_EDGE || i == eRIGHT_EDGE)
            handle.m_bShown = wide;
        else
            handle.m_bShown = true;
    }
}

// What counts as uncropped depends on the mode: with eFREE_AB_FIXED it is the largest rectangle of
// the ratio, otherwise the whole image. A 1:1 preset on a 600 by 400 picture is therefore cropped
// from the start, at 400 by 400.
bool CCropSelection::IsCropped() const
{
    if (m_rectImage.Width() < 1 || m_rectImage.Height() < 1) return false;
    if (m_pOwner->CropData().oAspectRatio.m_eRatio == CAspectRatio::eFREE_AB_FIXED)
        return !SameEdges(m_rectCrop, m_rectMaximum);
    return !SameEdges(m_rectCrop, m_rectImage);
}

bool CCropSelection::IsAtMaximum() const
{
    return !IsEmpty(m_rectImage) && SameEdges(m_rectCrop, m_rectMaximum);
}

// Gives the crop as fractions of the image, and the full 0 to 1 when nothing is cropped. For an
// image from 20 to 619 and a crop from 120 to 519, left is 100 / 599 = 0.167 and right 499 / 599 =
// 0.833.
SBoundedRect CCropSelection::RelativeCrop() const
{
    SBoundedRect relative;
    relative.Reset();
    relative.SetEdges(0.0f, 0.0f, 1.0f, 1.0f);
    if (!IsCropped()) return relative;
    const CBoundedRect& a = m_rectImage;
    const float w = static_cast<float>(a.Right() - a.Left()), h = static_cast<float>(a.Bottom() - a.Top());
    auto fraction = [](int v, float size)
    { return ClampToRange(static_cast<float>(std::max(0, v)) / size, 0.0f, 1.0f); };
    relative.SetEdges(fraction(m_rectCrop.Left() - a.Left(), w), fraction(m_rectCrop.Top() - a.Top(), h),
                      fraction(m_rectCrop.Right() - a.Left(), w), fraction(m_rectCrop.Bottom() - a.Top(), h));
    return relative;
}

// The inverse of RelativeCrop on the same edge distances: 0.167 of 599 rounds to 100 and lands on
// 120 again. Neither the ratio nor the minimum side is applied here, so the fractions have to fit
// them already.
void CCropSelection::SetRelativeCrop(const SBoundedRect& fractions)
{
    if (IsEmpty(m_rectImage)) return;
    const CBoundedRect& a = m_rectImage;
    const float w = static_cast<float>(a.Right() - a.Left()), h = static_cast<float>(a.Bottom() - a.Top());
    m_rectCrop.Set(a.Left() + RoundToInt(w * fractions.topLeft.x.value),
                   a.Top() + RoundToInt(h * fractions.topLeft.y.value),
                   a.Left() + RoundToInt(w * fractions.bottomRight.x.value),
                   a.Top() + RoundToInt(h * fractions.bottomRight.y.value));
}

// False while nothing is cropped, although the point may lie in the rectangle. A full-size crop
// therefore offers no move grip, and a double click on it resets nothing.
bool CCropSelection::IsInsideCrop(const QPoint& point) const
{
    if (IsEmpty(m_rectImage) || !IsCropped()) return false;
    return point.x() >= m_rectCrop.Left() && point.x() <= m_rectCrop.Right() &&
           point.y() >= m_rectCrop.Top() && point.y() <= m_rectCrop.Bottom();
}

// Starts a drag on every hovered handle, which can be an edge handle and the move handle together.
// Without an earlier hover update nothing is grabbed.
void CCropSelection::MousePress(const QMouseEvent* event)
{
    if (IsEmpty(m_rectImage) || event->button() != Qt::LeftButton) return;
    for (CCropHandle* handle : m_pHandles)
        if (handle->m_bShown && handle->m_bHovered)
        {
            handle->m_bDragging = true;
            // Keeps the distance between pointer and anchor so that the edge does not jump on the
            // first move: grabbed at 123 with the anchor at 120, a pointer at 130 puts the edge at
            // 127.
            handle->m_ptGrabOffset = event->position().toPoint() - handle->m_ptAnchor;
        }
}

void CCropSelection::MouseRelease(const QMouseEvent* event)
{
    if (IsEmpty(m_rectImage) || event->button() != Qt::LeftButton) return;
    for (CCropHandle* handle : m_pHandles)
    {
        if (!handle->m_bShown) continue;
        handle->m_bDragging = handle->m_bHovered = false;
        handle->m_ptGrabOffset = QPoint(0, 0);
        // Qt leaves the released button out of buttons(), so hover is found again at once at the
        // release point. If another button is still held it stays off.
        handle->UpdateHover(event);
    }
}

// Leaving ends a drag as well as the hover; the crop keeps the size it had reached.
void CCropSelection::Leave()
{
    if (IsEmpty(m_rectImage)) return;
    for (CCropHandle* handle : m_pHandles)
        if (handle->m_bShown)
        {
            handle->m_bHovered = handle->m_bDragging = false;
            handle->m_ptGrabOffset = QPoint(0, 0);
        }
}

// Gives the span each edge may take, judged from the crop as it stands before the move. The limits
// come from the image, the minimum side and, with centring, the mirrored opposite edge.
CCropSelection::SEdgeRanges CCropSelection::EdgeRanges() const
{
    const CBoundedRect& a = m_rectImage;
    const CBoundedRect& c = m_rectCrop;
    const int m = MinimumSide();
    const QPoint centre = CropCenter();
    const int cx = centre.x(), cy = centre.y();
    SEdgeRanges r{};
    const SCropData& data = m_pOwner->CropData();
    if (!data.bCenterCrop)
    {
        // Each edge may go out to the image border and in to the minimum side from its opposite
        // edge. For an image from 20 to 619, a crop from 120 to 519 and a minimum of 40, left may
        // lie in 20 to 479 and right in 160 to 619.
        r.left = {a.Left(), c.Right() - m};
        r.right = {c.Left() + m, a.Right()};
        r.top = {a.Top(), c.Bottom() - m};
        r.bottom = {c.Top() + m, a.Bottom()};
    }
    else
    {
        // Both edges move in mirror image, so the nearer image border limits both. With the centre
        // at 200 in an image from 20 to 619, right ends at 400 - 20 = 380, while the mirrored
        // limit for left, 400 - 619, is negative and is cut back below.
        r.left = {2 * cx - a.Right(), cx - m / 2};
        r.right = {cx + m / 2, 2 * cx - a.Left()};
        r.top = {2 * cy - a.Bottom(), cy - m / 2};
        r.bottom = {cy + m / 2, 2 * cy - a.Top()};
        const float ratio = data.fRatio;
        if (ratio > 0.0f)
        {
            const float minW = static_cast<float>(r.right.low - r.left.high);
            const float maxW = static_cast<float>(r.right.high - r.left.low);
            const float minH = static_cast<float>(r.bottom.low - r.top.high);
            const float maxH = static_cast<float>(r.bottom.high - r.top.low);
            const float fx = static_cast<float>(cx), fy = static_cast<float>(cy);
            // The ratio ties both axes together, so the tighter one sets the limit for the other.
            // With ratio 2 and minimum sides of 40, 40 > 20 holds and the smallest width rises to
            // 80.
            if (minH > minW / ratio)
            {
                r.right.low = RoundToInt(fx + ratio * minH / 2.0f);
                r.left.high = RoundToInt(fx - ratio * minH / 2.0f);
            }
            // The same for the largest size: a room of 600 by 400 at ratio 1 leaves 400 of the
            // width, 200 on each side of the centre.
            if (maxH < maxW / ratio)
            {
                r.right.high = RoundToInt(fx + ratio * maxH / 2.0f);
                r.left.low = RoundToInt(fx - ratio * maxH / 2.0f);
            }
            if (minH < minW / ratio)
            {
                r.bottom.low = RoundToInt(fy + minW / ratio / 2.0f);
                r.top.high = RoundToInt(fy - minW / ratio / 2.0f);
            }
            // The opposite case: 600 by 400 at ratio 2 leaves 300 of the height, 150 above and
            // below the centre.
            if (maxH > maxW / ratio)
            {
                r.bottom.high = RoundToInt(fy + maxW / ratio / 2.0f);
                r.top.low = RoundToInt(fy - maxW / ratio / 2.0f);
            }
        }
    }
    // Mirrored and ratio-based limits can lie outside the picture, so both ends of each range are
    // brought back into it before use.
    auto into = [](SRange& range, int low, int high)
    {
        range.low = ClampIntToRange(range.low, low, high);
        range.high = ClampIntToRange(range.high, low, high);
    };
    into(r.left, a.Left(), a.Right());
    into(r.right, a.Left(), a.Right());
    into(r.top, a.Top(), a.Bottom());
    into(r.bottom, a.Top(), a.Bottom());
    return r;
}

// Writes into the working edges only; the crop rectangle, and with it the centre used here, stays
// unchanged until DragEdges stores the result.
void CCropSelection::ApplyEdge(SEdges& r, int bit, const QPoint& p, const SEdgeRanges& ranges) const
{
    const bool centred = m_pOwner->CropData().bCenterCrop;
    const QPoint centre = CropCenter();
    switch (bit)
    {
    case CCropHandle::eLEFT:
        r.left = ranges.left.Clamp(p.x());
        // The mirror starts from the edge after clamping, not from the pointer. With the centre at
        // 319 and left at 100, right becomes 638 - 100 = 538.
        if (centred) r.right = ranges.right.Clamp(2 * centre.x() - r.left);
        break;
    case CCropHandle::eRIGHT:
        r.right = ranges.right.Clamp(p.x());
        if (centred) r.left = ranges.left.Clamp(2 * centre.x() - r.right);
        break;
    case CCropHandle::eTOP:
        r.top = ranges.top.Clamp(p.y());
        if (centred) r.bottom = ranges.bottom.Clamp(2 * centre.y() - r.top);
        break;
    case CCropHandle::eBOTTOM:
        r.bottom = ranges.bottom.Clamp(p.y());
        if (centred) r.top = ranges.top.Clamp(2 * centre.y() - r.bottom);
        break;
    default:
        break;
    }
}

// Expects exactly one edge bit. The dragged edge sets the size on its own axis, and the other axis
// follows from the ratio, spread evenly about the crop's centre.
void CCropSelection::ApplyRatioToEdge(SEdges& r, int bit, const QPoint& p, const SEdgeRanges& ranges,
                                      float ratio) const
{
    ApplyEdge(r, bit, p, ranges);
    const CBoundedRect& a = m_rectImage;
    const CBoundedRect& c = m_rectCrop;
    const bool centred = m_pOwner->CropData().bCenterCrop;
    const QPoint centre = CropCenter();
    const float cx = static_cast<float>(centre.x()), cy = static_cast<float>(centre.y());
    const float halfMinimum = static_cast<float>(MinimumSide() / 2);
    if (bit == CCropHandle::eLEFT || bit == CCropHandle::eRIGHT)
    {
        const float w = static_cast<float>(r.right - r.left + 1);
        // Half the height that belongs to the new width, held between half the minimum side and
        // the distance to the nearer image border. With a width of 300 and ratio 1.5 it is 100, so
        // a centre at 200 gives 100 to 300.
        const float hh =
            ClampToRange(w / (2.0f * ratio), halfMinimum,
                         static_cast<float>(std::min(a.Bottom() - centre.y(), centre.y() - a.Top())));
        r.top = RoundToInt(cy - hh);
        r.bottom = RoundToInt(cy + hh);
        if (!centred)
        {
            // The dragged edge follows from the height before this move, one move behind the pointer.
            const float distance = ratio * static_cast<float>(c.Bottom() - c.Top() + 1);
            if (bit == CCropHandle::eLEFT)
                r.left = RoundToInt(static_cast<float>(r.right) - distance);
            else
                r.right = RoundToInt(static_cast<float>(r.left) + distance);
        }
    }
    else if (bit == CCropHandle::eTOP || bit == CCropHandle::eBOTTOM)
    {
        const float h = static_cast<float>(r.bottom - r.top + 1);
        // As above with the axes swapped: the width is the height times the ratio, again limited
        // by the nearer side border.
        const float hw =
            ClampToRange(static_cast<float>(RoundToInt(ratio * h / 2.0f)), halfMinimum,
                         static_cast<float>(std::min(a.Right() - centre.x(), centre.x() - a.Left())));
        r.left = RoundToInt(cx - hw);
        r.right = RoundToInt(cx + hw);
        if (!centred)
        {
            // The vertical counterpart: the dragged edge is derived from the width before this
            // move.
            const float distance = static_cast<float>(c.Right() - c.Left() + 1) / ratio;
            if (bit == CCropHandle::eTOP)
                r.top = RoundToInt(static_cast<float>(r.bottom) - distance);
            else
                r.bottom = RoundToInt(static_cast<float>(r.top) + distance);
        }
    }
}

// Either carries on a drag or, when there is none, refreshes the hover marks that the next press
// depends on.
void CCropSelection::MouseMove(const QMouseEvent* event)
{
    if (IsEmpty(m_rectImage)) return;
    CCropHandle* dragged = nullptr;
    for (CCropHandle* handle : m_pHandles)
        if (handle->m_bShown && handle->m_bDragging)
        {
            dragged = handle;
            // The first match wins. Corners and edges come before the move handle in the array, so
            // a grip that caught both sizes the crop instead of moving it.
            break;
        }
    if (!dragged)
    {
        for (CCropHandle* handle : m_pHandles)
            if (handle->m_bShown && !handle->m_bDragging) handle->UpdateHover(event);
        return;
    }
    const CBoundedRect& a = m_rectImage;
    // Turns the pointer into the place where the anchor should go, kept within the picture.
    const QPoint p = ClampPointToRect(event->position().toPoint() - dragged->m_ptGrabOffset,
                                      QPoint(a.Left(), a.Top()), QPoint(a.Right(), a.Bottom()));
    if (dragged->m_iEdges == CCropHandle::eMOVE)
    {
        // The shift is measured from the stored anchor, so UpdateHandles has to renew it before
        // the next move; with an old anchor the same distance would be added again.
        MoveBy(p - dragged->m_ptAnchor);
        return;
    }
    DragEdges(dragged->m_iEdges, p);
}

void CCropSelection::SizeBy(const QPoint& delta)
{
    if (delta.isNull() || IsEmpty(m_rectCrop) || IsEmpty(m_rectImage)) return;
    // As a drag of the right and of the bottom edge handle that comes to rest there: with a fixed
    // ratio a drag's edge follows the pointer one move behind, so the second move lands it.
    const CBoundedRect& a = m_rectImage;
    const QPoint centre = CropCenter();
    if (delta.x() != 0)
    {
        // A drag of the right edge reads only the x of this point; the y merely completes it.
        const QPoint to(ClampIntToRange(m_rectCrop.Right() + delta.x(), a.Left(), a.Right()), centre.y());
        DragEdges(CCropHandle::eRIGHT, to);
        // With ratio 1 and a crop from 100 to 199 on both axes, a target of 219 first makes the
        // height 121 but leaves right at 200, from the old height of 100. The second call reads
        // the new height, and the edge catches up.
        DragEdges(CCropHandle::eRIGHT, to);
    }
    if (delta.y() != 0)
    {
        const QPoint to(CropCenter().x(),
                        ClampIntToRange(m_rectCrop.Bottom() + delta.y(), a.Top(), a.Bottom()));
        DragEdges(CCropHandle::eBOTTOM, to);
        DragEdges(CCropHandle::eBOTTOM, to);
    }
}

// The common path of mouse drags and key sizing: take the ranges once from the old crop, work on a
// copy of its edges, then store all four together.
void CCropSelection::DragEdges(int edges, const QPoint& p)
{
    const SEdgeRanges ranges = EdgeRanges();
    SEdges r{m_rectCrop.Left(), m_rectCrop.Top(), m_rectCrop.Right(), m_rectCrop.Bottom()};
    const float ratio = m_pOwner->CropData().fRatio;
    if (!(ratio > 0.0f))
    {
        // A corner carries two bits and runs through ApplyEdge once for each axis; the axes do not
        // influence each other here.
        for (const int bit :
             {CCropHandle::eLEFT, CCropHandle::eTOP, CCropHandle::eRIGHT, CCropHandle::eBOTTOM})
            if (edges & bit) ApplyEdge(r, bit, p, ranges);
    }
    else
        ApplyRatioToEdge(r, edges, p, ranges, ratio);
    // Needed for the ratio path, whose derived edges have not been checked against the ranges.
    m_rectCrop.Set(ranges.left.Clamp(r.left), ranges.top.Clamp(r.top), ranges.right.Clamp(r.right),
                   ranges.bottom.Clamp(r.bottom));
}

// Moves the crop without changing its size; what would go past the picture's border is cut from
// the shift, not from the rectangle.
void CCropSelection::MoveBy(const QPoint& delta)
{
    if (delta.isNull() || IsEmpty(m_rectCrop) || IsEmpty(m_rectImage)) return;
    const CBoundedRect& a = m_rectImage;
    // Shifting 120 to 519 by 150 gives 270 to 669; with the border at 619 it is pushed back to 220
    // to 619, still 399 apart.
    auto shift = [](int low, int high, int d, int min, int max, int& outLow, int& outHigh)
    {
        outLow = low + d;
        outHigh = high + d;
        if (outLow < min)
        {
            outLow = min;
            outHigh = min + (high - low);
        }
        if (outHigh > max)
        {
            outHigh = max;
            outLow = max - (high - low);
        }
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    shift(m_rectCrop.Left(), m_rectCrop.Right(), delta.x(), a.Left(), a.Right(), left, right);
    shift(m_rectCrop.Top(), m_rectCrop.Bottom(), delta.y(), a.Top(), a.Bottom(), top, bottom);
    m_rectCrop.Set(left, top, right, bottom);
}

// Draws from the stored state only, with the handles last so that they lie above the frame and the
// help lines. The pen and brush changes are undone at the end.
void CCropSelection::Paint(QPainter* painter)
{
    if (IsEmpty(m_rectImage)) return;
    painter->save();
    const CBoundedRect& c = m_rectCrop;
    painter->setPen(QPen(QColor(static_cast<QRgb>(MP_UI_GetCurveColor(1))), 1, Qt::DashDotLine));
    painter->drawLine(c.Left(), c.Top(), c.Right(), c.Top());
    painter->drawLine(c.Right(), c.Top(), c.Right(), c.Bottom());
    painter->drawLine(c.Right(), c.Bottom(), c.Left(), c.Bottom());
    painter->drawLine(c.Left(), c.Bottom(), c.Left(), c.Top());

    const SCropData& data = m_pOwner->CropData();
    if (data.bCenterMark) PaintCenterMark(painter);
    if (data.iHelpLineMode == 1)
        PaintHelpLines(painter);
    else if (data.iHelpLineMode == 2)
        PaintSpiral(painter);

    // While a drag runs the handles are left out, so they do not cover the picture at the edge
    // being placed.
    const bool dragging = std::any_of(std::begin(m_pHandles), std::end(m_pHandles),
                                      [](const CCropHandle* h) { return h->m_bDragging; });
    if (!dragging)
        for (const CCropHandle* handle : m_pHandles)
            handle->Draw(painter);
    painter->restore();
}

void CCropSelection::PaintHelpLines(QPainter* painter) const
{
    const float f = m_pOwner->CropData().fHelpLineFraction;
    if (f <= 0.0f) return;
    // One fraction gives a pair of lines mirrored about the middle: a third of a width of 400 puts
    // them at 133 and 267. The limits keep both at least a tenth of the side away from the frame.
    const float f1 = ClampToRange(f, 0.1f, 0.9f), f2 = ClampToRange(1.0f - f, 0.1f, 0.9f);
    const CBoundedRect& c = m_rectCrop;
    const float w = static_cast<float>(std::max(0, c.Right() - c.Left()));
    const float h = static_cast<float>(std::max(0, c.Bottom() - c.Top()));
    const int x1 = c.Left() + RoundToInt(w * f1), x2 = c.Left() + RoundToInt(w * f2);
    const int y1 = c.Top() + RoundToInt(h * f1), y2 = c.Top() + RoundToInt(h * f2);
    painter->setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    for (const int x : {x1, x2})
        DrawShadowedLine(*painter, QLineF(x, c.Top(), x, c.Bottom()), 1);
    for (const int y : {y1, y2})
        DrawShadowedLine(*painter, QLineF(c.Left(), y, c.Right(), y), 1);
}

void CCropSelection::PaintCenterMark(QPainter* painter) const
{
    const CBoundedRect& c = m_rectCrop;
    const QPoint centre(RoundToInt((c.Left() + c.Right()) / 2.0f), RoundToInt((c.Top() + c.Bottom()) / 2.0f));
    const int d = std::min(std::max(0, c.Right() - c.Left()), std::max(0, c.Bottom() - c.Top()));
    // On a crop with a side under 120 pixels the mark gives way to the help lines; without help
    // lines the circle is still drawn, but no diagonals.
    if (m_pOwner->CropData().iHelpLineMode != 0 && d < 120) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(kShadow, 5, Qt::SolidLine));
    painter->drawEllipse(centre, 6, 6);
    painter->setPen(QPen(Qt::white, 3, Qt::SolidLine));
    painter->drawEllipse(centre, 6, 6);
    if (d >= 120)
    {
        painter->setOpacity(0.5);
        const QPointF corners[] = {QPointF(c.Left(), c.Top()), QPointF(c.Right(), c.Top()),
                                   QPointF(c.Right(), c.Bottom()), QPointF(c.Left(), c.Bottom())};
        std::vector<QLineF> diagonals;
        for (const QPointF& corner : corners)
        {
            QLineF line(QPointF(centre), corner);
            const double length = line.length();
            if (length <= 36.0) continue;
            const QPointF unit = (corner - QPointF(centre)) / length;
            // Leaves 18 pixels free at both ends, clear of the circle and of the corner: a line of
            // length 100 is drawn from 18 to 82.
            diagonals.emplace_back(QPointF(centre) + unit * 18.0, corner - unit * 18.0);
        }
        // All dark strokes come before all white ones, so no shadow can fall over a white line
        // already drawn.
        for (const auto& [width, colour] : {std::pair{3, kShadow}, std::pair{1, QColor(Qt::white)}})
        {
            painter->setPen(QPen(colour, width, Qt::SolidLine));
            for (const QLineF& line : diagonals)
                painter->drawLine(line);
        }
    }
    painter->restore();
}

// Starts the spiral with a cut across the longer side. The chosen orientation outlasts the paint:
// a wide crop keeps it at a ratio of 0.97, changes below 0.95 and returns only above 1.05.
void CCropSelection::PaintSpiral(QPainter* painter)
{
    const CBoundedRect& c = m_rectCrop;
    const float w = static_cast<float>(std::max(0, c.Right() - c.Left()));
    const float h = static_cast<float>(std::max(0, c.Bottom() - c.Top()));
    const float x = h > 0.0f ? w / h : 0.0f;
    // Hysteresis keeps the spiral from flipping while a drag passes near a square.
    if (m_iSpiralOrientation == -1)
        m_iSpiralOrientation = x < 1.0f ? 1 : 0;
    else if (m_iSpiralOrientation == 0 && x < 0.95f)
        m_iSpiralOrientation = 1;
    else if (m_iSpiralOrientation == 1 && x > 1.05f)
        m_iSpiralOrientation = 0;
    // These lists hold the line positions already drawn in this paint; left over from the last
    // one, they would suppress lines of the new picture.
    m_vDrawnX.clear();
    m_vDrawnY.clear();
    PaintSpiralStep(painter, m_iSpiralOrientation, {c.Left(), c.Top(), c.Right(), c.Bottom()}, 0);
}

// Cuts the rectangle in two, draws a quarter arc in one part and calls itself for the rest with
// the next kind. The cut-off part goes left, top, right, bottom in turn, which winds the curve
// inwards.
void CCropSelection::PaintSpiralStep(QPainter* painter, int kind, SEdges q, int depth)
{
    const SCropData& data = m_pOwner->CropData();
    const float fraction = data.fHelpLineFraction;
    // The depth limit ends the recursion even where rounding leaves the rest as large as before;
    // the next line stops once a side is under 5 pixels.
    if (q.right < q.left || q.bottom < q.top || !(fraction > 0.0f) || depth >= 32) return;
    if (std::min(q.right - q.left + 1, q.bottom - q.top + 1) < 5) return;
    const float f1 = ClampToRange(fraction, 0.1f, 0.9f), f2 = ClampToRange(1.0f - fraction, 0.1f, 0.9f);
    const bool flipX = data.bHelpLinesFlipX, flipY = data.bHelpLinesFlipY;

    auto cutX = [&](float t)
    {
        return ClampIntToRange(q.left + RoundToInt(static_cast<float>(std::max(0, q.right - q.left)) * t),
                               q.left, q.right);
    };
    auto cutY = [&](float t)
    {
        return ClampIntToRange(q.top + RoundToInt(static_cast<float>(std::max(0, q.bottom - q.top)) * t),
                               q.top, q.bottom);
    };
    auto leftPart = [&](int cut) { return SEdges{q.left, q.top, cut, q.bottom}; };
    auto rightPart = [&](int cut) { return SEdges{cut, q.top, q.right, q.bottom}; };
    auto upperPart = [&](int cut) { return SEdges{q.left, q.top, q.right, cut}; };
    auto lowerPart = [&](int cut) { return SEdges{q.left, cut, q.right, q.bottom}; };
    SEdges square{}, rest{};
    switch (kind)
    {
    case 0:
        // With a fraction of 0.382 and a rectangle from 0 to 500, the cut falls at 309: the arc's
        // part is 0 to 309, the rest 309 to 500. Both include the cut line. Flipping takes the
        // arc's part from the other side.
        square = flipX ? rightPart(cutX(f1)) : leftPart(cutX(f2));
        rest = flipX ? leftPart(cutX(f1)) : rightPart(cutX(f2));
        break;
    case 1:
        square = flipY ? lowerPart(cutY(f1)) : upperPart(cutY(f2));
        rest = flipY ? upperPart(cutY(f1)) : lowerPart(cutY(f2));
        break;
    case 2:
        square = flipX ? leftPart(cutX(f2)) : rightPart(cutX(f1));
        rest = flipX ? rightPart(cutX(f2)) : leftPart(cutX(f1));
        break;
    default:
        square = flipY ? upperPart(cutY(f2)) : lowerPart(cutY(f1));
        rest = flipY ? lowerPart(cutY(f2)) : upperPart(cutY(f1));
        break;
    }
    if (square.right < square.left || square.bottom < square.top) return;

    painter->setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    auto edges = [&](const SEdges& e)
    {
        // Positions count for the whole spiral, whatever length the line had. The outline of the
        // current rectangle is already there, from the crop frame or as the previous step's rest,
        // and a second dashed or dotted pass would fill its gaps.
        auto once = [](std::vector<int>& drawn, int v)
        {
            if (std::find(drawn.begin(), drawn.end(), v) != drawn.end()) return false;
            drawn.push_back(v);
            return true;
        };
        if (once(m_vDrawnY, e.top)) painter->drawLine(e.left, e.top, e.right, e.top);
        if (once(m_vDrawnX, e.right)) painter->drawLine(e.right, e.top, e.right, e.bottom);
        if (once(m_vDrawnY, e.bottom)) painter->drawLine(e.right, e.bottom, e.left, e.bottom);
        if (once(m_vDrawnX, e.left)) painter->drawLine(e.left, e.bottom, e.left, e.top);
    };
    edges(rest);
    edges(square);

    // The quadrant says which quarter of an ellipse fills the part: 0 top left, 1 top right, 2
    // bottom right, 3 bottom left. Flipping x swaps 0 with 1 and 2 with 3, flipping y swaps 0 with
    // 3 and 1 with 2.
    int quadrant = kind;
    if (flipX) quadrant = quadrant ^ 1;
    if (flipY) quadrant = 3 - quadrant;
    const int w = square.right - square.left + 1, h = square.bottom - square.top + 1;
    static const int offsets[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
    static const int starts[4] = {90, 0, 270, 180};
    // The ellipse is twice the part's size and shifted so that its centre falls on the part's
    // inner corner. For quadrant 0 it starts at the part's top left, and its centre lies at the
    // bottom right.
    const QRect ellipse(square.left + offsets[quadrant][0] * w, square.top + offsets[quadrant][1] * h,
                        2 * w - 1, 2 * h - 1);
    painter->setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    DrawShadowedArc(*painter, ellipse, starts[quadrant], 90, 1);
    PaintSpiralStep(painter, (kind + 1) % 4, rest, depth + 1);
}

// ---- CCropLabel ----

CCropLabel::CCropLabel(QWidget* parent, ICropLabelOwner* owner)
    : GUI::CBaseLabel(parent), m_pOwner(owner), m_pSelection(new CCropSelection(owner))
{
    m_pSelection->Reset();
    m_rectImageArea.Set(0, 0, 0, 0);
    // Without tracking, Qt sends moves only while a button is down, and UpdateHover ignores those;
    // no handle would ever be hovered, so none could be dragged.
    setMouseTracking(true);
    // A Tab stop, so that a keyboard user learns of the keys that move and size the rectangle.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Zuschnitt"));
    setAccessibleDescription(tr("Die Pfeiltasten verschieben den Zuschnitt, mit Alt ändern sie seine Größe; "
                                "mit Umschalt gehen beide in größeren Schritten."));
}

CCropLabel::~CCropLabel()
{
    delete m_pSelection;
}

// Guards the event handlers and key slots, so without a picture they neither touch the selection
// nor emit anything. The local copy is there to give IsValidPixmap an address.
bool CCropLabel::HasPixmap() const
{
    const QPixmap shown = pixmap();
    return IsValidPixmap(&shown);
}

void CCropLabel::SetImageRect(const SBoundedRect& fractions)
{
    // The margin leaves room for handles that reach over the picture's edge. paintEvent offsets
    // the pixmap by the same amount, and the two have to agree or the crop shifts against the
    // picture.
    const int margin = 2 * m_pOwner->HandleUnit();
    CBoundedRect area;
    area.SetRanges({margin, width() - margin}, {margin, height() - margin});
    area.Set(margin, margin, width() - margin, height() - margin);
    m_rectImageArea = CBoundedRect::SetRelative(area, fractions);
    // The label's own area follows every call, the selection only the first after a reset. For a
    // new size, ResetSelection has to come first so that both describe the same picture.
    m_pSelection->SetImageRect(m_rectImageArea);
}

void CCropLabel::ResetSelection()
{
    m_pSelection->Reset();
    m_rectImageArea.Reset();
}

bool CCropLabel::IsCropped() const
{
    return m_pSelection->IsCropped();
}

// Meant to run once: a second call would put another shortcut on each Alt key, and Qt reports such
// clashes as ambiguous instead of activating either.
void CCropLabel::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    manager->SetCategory(QStringLiteral("CropWindow"));
    static const char* const names[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int kind = 0; kind < 3; ++kind)
        for (int position = 0; position < 4; ++position)
        {
            QShortcut* shortcut = manager->CreateShortcut(this, QLatin1String(names[position]), kind);
            if (!shortcut) continue;
            shortcut->setAutoRepeat(false);
            // Packs step size and direction into one number that OnMoveSelection takes apart: 6 is
            // kind 1, position 2, thus up by 5. The names have to keep the order of the direction
            // tables there.
            const int index = 4 * kind + position;
            connect(shortcut, &QShortcut::activated, this, [this, index] { OnMoveSelection(index); });
        }
    // The same keys with Alt size the rectangle by one pixel, with Alt and Shift by five.
    for (int kind = 0; kind < 2; ++kind)
        for (int position = 0; position < 4; ++position)
        {
            // The sizing keys are derived from the configured one-pixel move keys, so they follow
            // the user's choice; a direction without a key gets no sizing shortcut.
            const QKeySequence base = manager->GetKeySequence(QLatin1String(names[position]), 0);
            if (base.isEmpty()) continue;
            Qt::KeyboardModifiers modifiers = base[0].keyboardModifiers() | Qt::AltModifier;
            if (kind == 1) modifiers |= Qt::ShiftModifier;
            auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(modifiers, base[0].key())), this);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            const int index = 4 * kind + position;
            connect(shortcut, &QShortcut::activated, this, [this, index] { OnSizeSelection(index); });
        }
}

void CCropLabel::OnSizeSelection(int index)
{
    if (!HasPixmap() || index < 0 || index >= 8) return;
    static const QPoint directions[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Right and down enlarge the crop, left and up shrink it, as the right and bottom edges are
    // the ones that move. Index 5 is right by 5 pixels.
    m_pSelection->SizeBy(directions[index % 4] * (index < 4 ? 1 : 5));
    emit SigUpdate(0);
}

void CCropLabel::OnMoveSelection(int index)
{
    if (!HasPixmap()) return;
    static const int steps[3] = {1, 5, 10};
    QPoint delta;
    // An index outside 0 to 11 leaves the shift at zero, which MoveBy ignores; the update is still
    // emitted.
    if (index >= 0 && index < 12)
    {
        const int step = steps[index / 4];
        static const QPoint directions[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        delta = directions[index % 4] * step;
    }
    m_pSelection->MoveBy(delta);
    emit SigUpdate(0);
}

// Passes on to the free function of the same name; without the leading :: the call would find this
// member and recurse.
void CCropLabel::DrawCaption(QPainter* painter, const CBoundedRect& rect, const SCropData& cropData,
                             bool withBackground) const
{
    ::DrawCaption(painter, rect, cropData, withBackground);
}

void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        m_pSelection->MousePress(event);
        // Emitted after the selection has taken in the event, so a slot already reads the new
        // state. It goes out even if nothing was grabbed.
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        m_pSelection->MouseRelease(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasPixmap() && m_pSelection->IsInsideCrop(event->position().toPoint()))
    {
        // This drops the image rectangle as well, so SetImageRect has to be called again before a
        // crop can be shown or dragged.
        m_pSelection->Reset();
        emit SigUpdate(3);
    }
    // QWidget hands a double click on to mousePressEvent, so a quick second press on a handle
    // outside the crop's inside can still start a drag.
    QWidget::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        m_pSelection->MouseMove(event);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap())
    {
        m_pSelection->Leave();
        emit SigUpdate(3);
    }
    QWidget::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap()) return;
    QPainter painter(this);
    // Replaces the pixels under the picture, transparency included; the usual blending has to be
    // back before the caption and the half-transparent marks are drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int margin = 2 * m_pOwner->HandleUnit();
    painter.drawPixmap(margin, margin, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_pOwner->WindowMode() == 0)
    {
        // Maps the crop fractions back onto the label's area. In the uncropped state they are 0 to
        // 1, and the caption gets the whole picture.
        const CBoundedRect caption = CBoundedRect::SetRelative(m_rectImageArea, m_pSelection->RelativeCrop());
        DrawCaption(&painter, caption, m_pOwner->CropData(), true);
    }
    m_pSelection->Paint(&painter);
    // The keys act on the rectangle while the view has the focus: a frame around the view says so.
    if (hasFocus())
    {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Drawn one pixel inside the widget's border, since half of the 2-pixel pen would
        // otherwise be cut off.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
