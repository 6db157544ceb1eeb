/*
 * Shows the edited image with zoom and pan, and turns mouse input into painter operations.
 * Handlers record pointer and pan state, call the painter operations and emit SigUpdate with flag
 * bits that Update() understands; Update() positions the brush or previews a mask, rebuilds the
 * display image on request and repaints. All geometry goes through UpdateLayout(), which derives
 * the image rectangle, offset and scales from zoom and centre, and the mapping, cursor and paint
 * methods read that result. An empty m_ImageRect therefore means that there is no valid layout,
 * and they do nothing or return a fallback.
 */
#include "tools/selectivepainter/image.h"

#include "engine/image/display.h"
#include "gui/cursors.h"
#include "helper/helpers.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/maskdisplaycontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/settings/shortcutmanager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr float kZoomInStep = 1.1f;
// The reciprocal of 1.1, so one step in followed by one step out gives the old zoom again, apart
// from float rounding.
constexpr float kZoomOutStep = 0.9090909f;
// The painter's block kind while a brush stroke is drawn.
constexpr int kDrawBlock = 1;

bool IsEmptyRect(const QRect& r)
{
    return r.width() < 1 || r.height() < 1;
}

bool IsEmptySize(const QSize& s)
{
    return s.width() < 1 || s.height() < 1;
}

// Offset range of one axis: a and b of the layout, with the centre's allowed range.
struct SAxis
{
    int a = 0;
    int b = 0;
    // Equal limits pin the centre to 0.5, which is what an image that fits the view needs;
    // LayoutAxis() widens them only for a larger one.
    double lo = 0.5;
    double hi = 0.5;
};

// Position of v between a and b as 0 to 1; an empty or reversed range gives 0 instead of a
// division by zero.
double RelInRange(int a, int b, int v)
{
    if (b <= a) return 0.0;
    return std::clamp(double(v - a) / double(b - a), 0.0, 1.0);
}

// Works out the offsets for one axis, with d the view length and z the zoomed image length. Since
// b - a equals z (up to rounding), a change of the relative centre moves the image by that
// fraction of its own length. For d = 800 and z = 1600, a is -1200 and b is 400, and the centre
// may run from 0.25 (offset 0, left edge visible) to 0.75 (offset -800, right edge visible). With
// z = 600 the range is -200 to 400 and the centre 0.5 gives offset 100, equal margins on both
// sides.
SAxis LayoutAxis(int d, int z)
{
    SAxis axis;
    const int free = d - z;
    axis.a = RoundToInt(-float(d) * 0.5f) + free;
    axis.b = RoundToInt(float(d) * 0.5f);
    if (free < 0)
    {
        axis.lo = RelInRange(axis.a, axis.b, free);
        axis.hi = RelInRange(axis.a, axis.b, 0);
    }
    return axis;
}

// The zoom area along one axis: start and length relative to the zoomed image.
void ZoomAreaAxis(int offset, int d, int z, double& start, double& length)
{
    // A negative offset means the image starts before the view: offset -400, d = 800 and z = 1600
    // give start 0.25 and length 0.5. Otherwise the margins on both sides are taken off: offset
    // 100, d = 800 and z = 600 leave 600 visible, so the length is 1.
    double visible = d;
    start = 0.0;
    if (offset < 0)
        start = -double(offset) / z;
    else
        visible = d - 2.0 * offset;
    length = visible / z;
}
} // namespace

// Guides vanish as the pointer nears the edge they run to: 0 up to a distance of 50 pixels, 0.5 at
// 75 and 1 from 100 on.
float PerspectiveGuideFade(float distance)
{
    if (distance < 100.0f) return std::max(0.0f, distance - 50.0f) / 50.0f;
    return 1.0f;
}

// Places one coordinate of a guide. Along the horizon, t from -1 to 1 spans the whole range lo to
// hi around its middle. Across it, t is scaled by the distance from the pointer to the edge on the
// far or near side, so a full step of 1 ends exactly on that edge. Only the across case lowers
// opacity, and it takes the minimum, so the value can be carried through several calls.
int PerspectiveGuideCoordinate(float& opacity, float t, bool far, bool across, int pointer, int lo, int hi)
{
    if (!across) return RoundToInt(t * (float(hi - lo + 1) * 0.5f) + float((lo + hi) / 2));
    // A pointer beyond the edge counts as distance 0, which also makes the guide fully
    // transparent.
    const int d = std::max(0, far ? hi - pointer : pointer - lo);
    opacity = std::min(opacity, PerspectiveGuideFade(float(d)));
    return RoundToInt(float(pointer) + t * float(d));
}

// Builds the six guides on one side of the horizon through the pointer. A sign of 1 selects the
// side of larger coordinates and -1 the other one; swapped turns the horizon from horizontal to
// vertical by exchanging the two axes.
std::array<SPerspectiveGuideLine, 6> PerspectiveGuideLines(const QRect& r, const QPoint& pointer, int sign,
                                                           bool swapped)
{
    // (x1, y1) - (x2, y2): x along the horizon, y away from it.
    static constexpr float kSegments[6][4] = {{-1.0f, 0.15f, 1.0f, 0.15f}, {-1.0f, 0.5f, 1.0f, 0.5f},
                                              {-0.6f, 0.0f, -1.0f, 0.35f}, {-0.2f, 0.0f, -0.6f, 1.0f},
                                              {0.2f, 0.0f, 0.6f, 1.0f},    {0.6f, 0.0f, 1.0f, 0.35f}};
    std::array<SPerspectiveGuideLine, 6> lines{};
    const bool far = sign > 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // Shared by both ends of the line. For each end just one of the two coordinate calls is
        // the across one, so the order in which the arguments are evaluated does not matter.
        float opacity = 1.0f;
        QPoint ends[2];
        for (int e = 0; e < 2; ++e)
        {
            const float along = kSegments[i][2 * e];
            const float away = kSegments[i][2 * e + 1] * float(sign);
            const float tx = swapped ? away : along, ty = swapped ? along : away;
            ends[e] = QPoint(
                PerspectiveGuideCoordinate(opacity, tx, far, swapped, pointer.x(), r.left(), r.right()),
                PerspectiveGuideCoordinate(opacity, ty, far, !swapped, pointer.y(), r.top(), r.bottom()));
        }
        lines[i].line = QLine(ends[0], ends[1]);
        // Guides are at most half opaque, and the fade reduces that further.
        lines[i].opacity = std::min(0.5f, 0.5f * opacity);
    }
    return lines;
}

namespace
{
// The view's default operations: the window's painter object. Tests install their own.
class CPainterObjectOperations : public ISePa_ViewPainter
{
public:
    explicit CPainterObjectOperations(ISelectivePainterDialog* owner) : m_pOwner(owner) {}
    int GetBlockState() const override
    {
        CSePa_Painter* painter = Painter();
        return painter ? painter->GetBlockState() : 0;
    }
    void BeginDrawBlock() override
    {
        if (CSePa_Painter* painter = Painter()) painter->BeginDrawBlock();
    }
    void CommitBrush() override
    {
        if (CSePa_Painter* painter = Painter()) painter->CommitBrush();
    }
    bool EndDrawBlock() override
    {
        CSePa_Painter* painter = Painter();
        return painter && painter->EndDrawBlock();
    }
    void BeginPickBlock() override
    {
        if (CSePa_Painter* painter = Painter()) painter->BeginPickBlock();
    }
    void CreateMaskAtPos(const QPoint& imagePixel, bool preview) override
    {
        if (CSePa_Painter* painter = Painter()) painter->CreateMaskAtPos(imagePixel, preview);
    }
    bool EndPickBlock() override
    {
        CSePa_Painter* painter = Painter();
        return painter && painter->EndPickBlock();
    }
    void BeginPickMaskBlock() override
    {
        if (CSePa_Painter* painter = Painter()) painter->BeginPickMaskBlock();
    }
    void PickMask(const QPoint& imagePixel) override
    {
        if (CSePa_Painter* painter = Painter()) painter->PickMask(imagePixel);
    }
    bool EndPickMaskBlock() override
    {
        CSePa_Painter* painter = Painter();
        return painter && painter->EndPickMaskBlock();
    }
    void BeginFillBlock() override
    {
        if (CSePa_Painter* painter = Painter()) painter->BeginFillBlock();
    }
    void Fill(const QPoint& imagePixel) override
    {
        if (CSePa_Painter* painter = Painter()) painter->Fill(imagePixel);
    }
    bool EndFillBlock() override
    {
        CSePa_Painter* painter = Painter();
        return painter && painter->EndFillBlock();
    }
    void UpdateBrushCursor(const QPoint& viewPosition, const QPoint& imagePixel) override
    {
        if (CSePa_Painter* painter = Painter()) painter->UpdateBrushCursor(viewPosition, imagePixel);
    }
    // The painter's preview (its copy of the look with the masks applied) once it runs, else the
    // main window's look.
    SImageView16 GetResultImage() const override
    {
        CSePa_Painter* painter = Painter();
        if (!painter) return SImageView16();
        Helper::CRGB48Buffer& copy = painter->GetLookCopy();
        if (!copy.IsValidImageBuffer()) return painter->GetResultImageView();
        SImageView16 view;
        // The view is built on the buffer's own data pointer, so use it at once, as
        // RebuildDisplayImage() does, and do not keep it across changes of the copy.
        view.Init(copy.GetData(), copy.Size());
        return view;
    }

private:
    CSePa_Painter* Painter() const { return m_pOwner ? m_pOwner->GetPainter() : nullptr; }
    ISelectivePainterDialog* m_pOwner;
};
} // namespace

CSePa_Image::CSePa_Image(ISelectivePainterDialog* owner, QWidget* parent)
    : GUI::iCBaseLabel(parent), m_pOwner(owner),
      m_pOwnOperations(std::make_unique<CPainterObjectOperations>(owner))
{
    SetMargin(0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Without tracking, move events would arrive only while a button is held, and the brush
    // cursor, mask preview and perspective line could not follow the pointer.
    setMouseTracking(true);
    ResetView();
}

CSePa_Image::~CSePa_Image() = default;

// Replaces the default operations; null brings them back. The pointer is stored without taking
// ownership, so the object must stay alive while it is installed.
void CSePa_Image::SetPainterOperations(ISePa_ViewPainter* operations)
{
    m_pOperations = operations;
}

ISePa_ViewPainter& CSePa_Image::PainterOperations() const
{
    return m_pOperations ? *m_pOperations : *m_pOwnOperations;
}

// Mode that steers all event handling: 1 to 5 are brush modes, 6 creates a mask at the pointer, 7
// picks a mask, 8 fills. It comes from the window's painter, not from installed operations;
// without a painter it is 0.
int CSePa_Image::PaintMode() const
{
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    return painter ? painter->GetMode() : 0;
}

// Perspective picking: 0 is off, 1 picks an x position with a vertical line, 2 a y position with a
// horizontal line.
int CSePa_Image::PickMode() const
{
    CSePa_CentralControls* central = m_pOwner ? m_pOwner->GetCentralControls() : nullptr;
    return central ? central->GetPickMode() : 0;
}

// Common path of all zoom and pan changes. UpdateLayout() runs before the signals because it also
// pulls the centre back into its allowed range, so listeners get the final area. The centre kept
// afterwards can differ from the one passed in.
void CSePa_Image::SetZoom(double centreX, double centreY, float zoom)
{
    m_dCentreX = centreX;
    m_dCentreY = centreY;
    m_fZoom = MedianClamp(zoom, 1.0f, GetMaxZoom());
    UpdateLayout();
    emit SigSetZoomAera(m_ZoomArea);
    // The image moved under a resting pointer, so brush modes need the brush placed again (4) and
    // mode 6 a new mask preview (8).
    const int mode = PaintMode();
    quint32 flags = 0;
    if (mode >= 1 && mode <= 5)
        flags = 4;
    else if (mode == 6)
        flags = 8;
    emit SigUpdate(flags);
}

// Recomputes everything that depends on zoom, centre, view size and image size. It must run after
// any of these changes, since the mapping methods use only the stored results.
void CSePa_Image::UpdateLayout()
{
    // Reset first, so that each early return below leaves an empty image rectangle and neutral
    // scales rather than those of an earlier layout.
    m_dPanFactorX = 1.0;
    m_dPanFactorY = 1.0;
    m_fDisplayScale = 1.0f;
    m_fFitScale = 1.0f;
    m_ImageRect = QRect();
    m_ZoomArea = Helper::CRectF();

    const QRect d = GetDrawRect();
    if (IsEmptyRect(d) || !(m_fZoom > 0.0f) || IsEmptySize(m_DisplayImage.size())) return;
    // The size the image takes at zoom 1; the zoom multiplies it.
    const QSize f = CropSizeToAspect(d.size(), m_DisplayImage.size());
    if (IsEmptySize(f)) return;

    // How much longer the view is than the fitted image on each axis, for example 600 / 400 = 1.5
    // with bars above and below. Panning needs it to turn view fractions into image fractions.
    m_dPanFactorX = double(d.width()) / f.width();
    m_dPanFactorY = double(d.height()) / f.height();
    const QSize z(RoundToInt(float(f.width()) * m_fZoom), RoundToInt(float(f.height()) * m_fZoom));
    const SAxis ax = LayoutAxis(d.width(), z.width());
    const SAxis ay = LayoutAxis(d.height(), z.height());
    m_dCentreX = std::clamp(m_dCentreX, ax.lo, ax.hi);
    m_dCentreY = std::clamp(m_dCentreY, ay.lo, ay.hi);
    // The centre is inverted because moving it right in the image shifts the image left in the
    // view.
    m_Offset = QPoint(LerpIntClamped(ax.a, ax.b, float(1.0 - m_dCentreX)),
                      LerpIntClamped(ay.a, ay.b, float(1.0 - m_dCentreY)));

    const QRect candidate(d.topLeft() + m_Offset, z);
    if (IsEmptyRect(candidate)) return;
    double x = 0.0, w = 0.0, y = 0.0, h = 0.0;
    ZoomAreaAxis(m_Offset.x(), d.width(), z.width(), x, w);
    ZoomAreaAxis(m_Offset.y(), d.height(), z.height(), y, h);

    m_ImageRect = candidate;
    m_fDisplayScale = GetScaleForSize(z);
    m_fFitScale = GetScaleForSize(f);
    m_ZoomArea.Set(x, y, w, h);
}

// Largest zoom, at which one image pixel covers about ten view pixels. A 4000x3000 image in an
// 800x600 view gives 10 * 5 = 50. The result is never below 1 for a usable view and image, and 0
// when either is empty.
float CSePa_Image::GetMaxZoom() const
{
    const QRect d = GetDrawRect();
    const QSize i = m_DisplayImage.size();
    if (IsEmptyRect(d) || IsEmptySize(i)) return 0.0f;
    const float m =
        10.0f * std::max(float(i.width()) / float(d.width()), float(i.height()) / float(d.height()));
    return m > 1.0f ? m : 1.0f;
}

// Zoom at which one image pixel covers scale view pixels. For 4000x3000 in 800x600 a scale of 1
// gives 5. An image smaller than the view gets 1, because the view does not zoom out past the
// fitted size.
float CSePa_Image::GetZoomForPixelScale(float scale) const
{
    const QRect d = GetDrawRect();
    const QSize i = m_DisplayImage.size();
    if (IsEmptyRect(d) || IsEmptySize(i)) return 1.0f;
    const float z =
        std::max(float(i.width()) / float(d.width()) * scale, float(i.height()) / float(d.height()) * scale);
    return std::max(z, 1.0f);
}

// Slider position of the zoom on a logarithmic scale, so equal distances are equal numbers of zoom
// steps. With a maximum of 50 there are about 41 steps, and zoom 5 lies at about 0.41. A maximum
// of 1 leaves no range and gives 0. SetZoomRel() is the inverse.
float CSePa_Image::GetZoomRel() const
{
    const float range = LogToBase(kZoomInStep, GetMaxZoom());
    if (range <= 0.0f) return 0.0f;
    return ClampToRange(LogToBase(kZoomInStep, m_fZoom) / range, 0.0f, 1.0f);
}

float CSePa_Image::GetScaleForSize(const QSize& size) const
{
    const QSize i = m_DisplayImage.size();
    if (IsEmptySize(size) || IsEmptySize(i)) return 1.0f;
    // The two ratios can differ slightly because width and height were rounded separately, so
    // their mean is used.
    return (float(size.width()) / float(i.width()) + float(size.height()) / float(i.height())) * 0.5f;
}

// Converts a view position to fractions of the zoomed image. Points beside the image yield values
// below 0 or from 1 up, which IsInsideImageRel() rejects; negative positions and a missing layout
// yield (-1, -1).
QPointF CSePa_Image::MapToImageRel(const QPoint& position) const
{
    const QRect c = contentsRect();
    const QRect& r = m_ImageRect;
    if (position.x() < 0 || position.y() < 0 || IsEmptyRect(r) || IsEmptyRect(c)) return QPointF(-1.0, -1.0);
    const QPointF rel = MapToRel(position);
    // Shifts the origin to the left edge of the image: with left = -400 and a contents width of
    // 800 the range is 400 to 1199, so the middle of the view becomes about 800, or 0.5 of a 1600
    // pixel wide image.
    const int px = LerpIntClamped(-r.left(), c.width() - 1 - r.left(), float(rel.x()));
    const int py = LerpIntClamped(-r.top(), c.height() - 1 - r.top(), float(rel.y()));
    return QPointF(double(px) / r.width(), double(py) / r.height());
}

QPoint CSePa_Image::MapToImagePixel(const QPoint& position) const
{
    const QSize i = m_DisplayImage.size();
    if (position.x() < 0 || position.y() < 0 || IsEmptySize(i)) return QPoint(-1, -1);
    const QPointF rel = MapToImageRel(position);
    // Clamping keeps the index valid, since rounding near the right or bottom edge can reach the
    // width or height itself. It also maps points beside the image to its border pixels, so
    // callers that must not act there test the visible rectangle first.
    return QPoint(ClampIntToRange(RoundToInt(float(i.width() * rel.x())), 0, i.width() - 1),
                  ClampIntToRange(RoundToInt(float(i.height() * rel.y())), 0, i.height() - 1));
}

bool CSePa_Image::IsInsideImageRel(double x, double y)
{
    return x >= 0.0 && x < 1.0 && y >= 0.0 && y < 1.0;
}

QRect CSePa_Image::GetVisibleImageRect() const
{
    const QRect d = GetDrawRect();
    if (IsEmptyRect(d) || IsEmptyRect(m_ImageRect)) return QRect();
    return d.intersected(m_ImageRect);
}

// Stores the pointer for the brush, or -1 when it is off the visible image. During a brush stroke
// it is clamped to the edge instead, so the stroke goes on along the border.
void CSePa_Image::SetCursorPos(const QPoint& position)
{
    m_iCursorX = m_iCursorY = -1;
    // Forgetting the last click here lets mousePressEvent() tell a double click's second press
    // from a new click after a move.
    m_iClickX = m_iClickY = -1;
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    const bool drawing = painter && painter->GetBlockState() == kDrawBlock;
    const QRect visible = GetVisibleImageRect();
    if (IsEmptyRect(visible)) return;
    if (!drawing && !visible.contains(position)) return;
    const QPoint clamped = ClampPointToRect(position, visible.topLeft(), visible.bottomRight());
    m_iCursorX = clamped.x();
    m_iCursorY = clamped.y();
}

// Follows the brush stamp and keeps the previous rectangle, so that a partial repaint also erases
// the brush at its old place. Call it once per update; a second call would lose the old rectangle.
void CSePa_Image::UpdateBrushRect()
{
    const int mode = PaintMode();
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    if (!painter || mode < 1 || mode > 5 || !painter->GetCurrentStamp().IsValid())
    {
        ClearBrushRects();
        return;
    }
    const SSePa_BrushStamp& stamp = painter->GetCurrentStamp();
    // A margin of 40 image pixels is added before scaling: size 100 at display scale 0.5 gives a
    // side of 70 view pixels.
    const float side = float(stamp.iSize + 40) * m_fDisplayScale;
    const int s = RoundToInt(side);
    const int half = RoundToInt(side * 0.5f);
    m_PrevBrushRect = m_BrushRect;
    m_BrushRect = QRect(stamp.viewPos.x() - half, stamp.viewPos.y() - half, s, s);
}

void CSePa_Image::ClearBrushRects()
{
    m_PrevBrushRect = QRect();
    m_BrushRect = QRect();
}

// Area to repaint after a brush move: old and new rectangle, each grown by 2 pixels.
QRegion CSePa_Image::GetBrushRegion() const
{
    QRegion region;
    for (const QRect& r : {m_PrevBrushRect, m_BrushRect})
        if (!IsEmptyRect(r)) region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::DrawPerspectivePickLine(QPainter& painter) const
{
    const QRect& r = m_ImageRect;
    QPoint from, to;
    switch (PickMode())
    {
    case 1:
        from = QPoint(m_MousePos.x(), r.top());
        to = QPoint(m_MousePos.x(), r.bottom());
        break;
    case 2:
        from = QPoint(r.left(), m_MousePos.y());
        to = QPoint(r.right(), m_MousePos.y());
        break;
    default:
        return;
    }
    if (from.isNull() || to.isNull()) return;
    painter.save();
    // A wide dark line under a thin white one stays visible on bright and dark images alike.
    painter.setPen(QPen(QColor(0x2e, 0x2e, 0x2e), 3, Qt::SolidLine));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawLine(from, to);
    painter.restore();
}

bool CSePa_Image::IsLargeEnoughForGuides() const
{
    return std::min(m_ImageRect.width(), m_ImageRect.height()) > 300;
}

// With horizontal set, x is the axis across the horizon and can lower opacity; in GuideY() it is
// the other way round.
int CSePa_Image::GuideX(float& opacity, float t, bool far, bool horizontal) const
{
    if (IsEmptyRect(m_ImageRect)) return 0;
    return PerspectiveGuideCoordinate(opacity, t, far, horizontal, m_MousePos.x(), m_ImageRect.left(),
                                      m_ImageRect.right());
}

int CSePa_Image::GuideY(float& opacity, float t, bool far, bool horizontal) const
{
    if (IsEmptyRect(m_ImageRect)) return 0;
    return PerspectiveGuideCoordinate(opacity, t, far, !horizontal, m_MousePos.y(), m_ImageRect.top(),
                                      m_ImageRect.bottom());
}

// Shows the tool cursor for modes 6 to 8 while the pointer is over the visible image. An override
// cursor applies to the whole application, so it is taken back as soon as this no longer holds,
// and also in hideEvent() and leaveEvent().
void CSePa_Image::UpdateCursor()
{
    const int mode = PaintMode();
    const QCursor* cursor = nullptr;
    if (mode == 6 || mode == 7)
        cursor = &g_CursorPipette;
    else if (mode == 8)
        cursor = &g_CursorFill;
    const QRect visible = GetVisibleImageRect();
    if (cursor && !IsEmptyRect(visible) && visible.contains(mapFromGlobal(QCursor::pos())))
    {
        SetOverrideCursor(*cursor);
        return;
    }
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Returns to the fitted, centred state without touching the display image. The image rectangle
// stays empty until UpdateLayout() runs again.
void CSePa_Image::ResetView()
{
    m_fZoom = m_fDisplayScale = m_fFitScale = 1.0f;
    m_iCursorX = m_iCursorY = m_iClickX = m_iClickY = -1;
    m_MousePos = QPoint(-1, -1);
    m_iPressX = m_iPressY = 0;
    m_dPanAnchorX = m_dPanAnchorY = 0.0;
    m_dCentreX = m_dCentreY = 0.5;
    m_dPanFactorX = m_dPanFactorY = 1.0;
    m_ImageRect = QRect();
    m_bPanning = m_bMoved = m_bRightButtonPan = false;
    m_ZoomArea = Helper::CRectF();
    m_Offset = QPoint(0, 0);
    ClearBrushRects();
}

// The image can refer to the pixels of the buffer without a copy (see RebuildDisplayImage()), so
// both must be dropped together.
void CSePa_Image::ReleaseDisplayImage()
{
    m_DisplayBuffer.Destroy();
    m_DisplayImage = QImage();
}

void CSePa_Image::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoomIn);
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoomOut);
    if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("zoom1To1"), 0))
        connect(s, &QShortcut::activated, this, &CSePa_Image::OnZoom1To1);
}

void CSePa_Image::SetDisplayImage(const QImage& image)
{
    m_DisplayImage = image;
    // The layout depends on the image size. Repainting is left to the caller.
    UpdateLayout();
}

// Step zooming is blocked during perspective picking, but double click, 1:1 and minimum zoom do
// not ask this.
bool CSePa_Image::ZoomStepAllowed() const
{
    return isVisible() && PickMode() == 0;
}

void CSePa_Image::ZoomStep(float factor)
{
    SetZoom(m_dCentreX, m_dCentreY, m_fZoom * factor);
}

void CSePa_Image::OnSetZoomCenter(QPointF centre)
{
    if (isVisible()) SetZoom(centre.x(), centre.y(), m_fZoom);
}

// Toggles between the fitted view and 1:1. Takes fractions of the image, not view pixels; when
// zooming in, a point beside the image is ignored.
void CSePa_Image::OnDoubleClick(QPointF position)
{
    if (!isVisible()) return;
    if (!IsNearlyEqual(m_fZoom, 1.0f))
        SetZoom(m_dCentreX, m_dCentreY, 1.0f);
    else if (IsInsideImageRel(position.x(), position.y()))
        SetZoom(position.x(), position.y(), GetZoomForPixelScale(1.0f));
}

void CSePa_Image::OnWheel(int delta)
{
    if (ZoomStepAllowed()) ZoomStep(delta < 0 ? kZoomOutStep : kZoomInStep);
}

void CSePa_Image::OnZoomIn()
{
    if (ZoomStepAllowed()) ZoomStep(kZoomInStep);
}

void CSePa_Image::OnZoomOut()
{
    if (ZoomStepAllowed()) ZoomStep(kZoomOutStep);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible()) return;
    // A centre outside the image falls back to the middle.
    if (!IsInsideImageRel(m_dCentreX, m_dCentreY)) m_dCentreX = m_dCentreY = 0.5;
    SetZoom(m_dCentreX, m_dCentreY, GetZoomForPixelScale(1.0f));
}

void CSePa_Image::OnZoomMin()
{
    SetZoom(m_dCentreX, m_dCentreY, 1.0f);
}

void CSePa_Image::OnHideOnMaskControls() {}

void CSePa_Image::OnShowOnMaskControls() {}

void CSePa_Image::enterEvent(QEnterEvent* event)
{
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent* event)
{
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

// ---- Events and painting ----

namespace
{
bool IsBrushMode(int mode)
{
    return mode >= 1 && mode <= 5;
}
} // namespace

// Remembers where a pan starts: in pixels for the movement threshold, and as view fractions for
// computing the shift in mouseMoveEvent().
void CSePa_Image::StartPan(const QPoint& position)
{
    m_iPressX = position.x();
    m_iPressY = position.y();
    const QPointF rel = MapToRel(position);
    m_dPanAnchorX = rel.x();
    m_dPanAnchorY = rel.y();
    m_bPanning = true;
}

void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    // While a pan runs, further presses go to the base class and start no tool.
    if (m_bPanning)
    {
        GUI::iCBaseLabel::mousePressEvent(event);
        return;
    }
    quint32 flags = 0;
    const QPoint position = event->position().toPoint();
    const int mode = PaintMode();
    ISePa_ViewPainter& painter = PainterOperations();
    if (GetVisibleImageRect().contains(position))
    {
        if (IsLeftButton(event->button()))
        {
            if (IsBrushMode(mode))
            {
                // The block must be open before the brush is committed. Committing on the press
                // itself lets a click without movement act too.
                painter.BeginDrawBlock();
                painter.CommitBrush();
            }
            else if (mode >= 6 && mode <= 8)
            {
                // The second press of a double click lies on the first one: it starts nothing.
                if (position != QPoint(m_iClickX, m_iClickY))
                {
                    if (mode == 6)
                        painter.BeginPickBlock();
                    else if (mode == 7)
                        painter.BeginPickMaskBlock();
                    else
                        painter.BeginFillBlock();
                }
            }
            else if (PickMode() != 0)
                SePaLog(QStringLiteral("CSePa_Image::mousePressEvent() -> Begin pick perspective."));
            else
                StartPan(position);
        }
        else if (IsRightButton(event->button()))
        {
            // Set before the signal with bit 1 goes out: as long as it is true,
            // RebuildDisplayImage() takes the host's result image instead of the painter's, so
            // holding the right button in the image compares the two. Releasing it rebuilds again.
            m_bRightButtonPan = true;
            flags |= 1;
            StartPan(position);
        }
    }
    // Stored only after the comparison above, which needs the position of the earlier press.
    m_iClickX = position.x();
    m_iClickY = position.y();
    emit SigUpdate(flags);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    m_MousePos = GetVisibleImageRect().contains(position) ? position : QPoint(-1, -1);
    SetCursorPos(position);
    const int mode = PaintMode();
    if (!m_bPanning)
    {
        // Bits 4 and 0x20 together: place the brush, then repaint only its surroundings, which
        // keeps strokes quick on large views.
        if (IsBrushMode(mode))
            emit SigUpdate(0x24);
        else if (mode == 6)
            emit SigUpdate(8);
        else if (mode == 7 || mode == 8 || PickMode() != 0)
            emit SigUpdate(0);
        return;
    }
    if (!(m_fZoom > 0.0f)) return;
    if (IsBrushMode(mode))
    {
        const int dx = position.x() - m_iPressX, dy = position.y() - m_iPressY;
        // Movement counts once it exceeds the square root of 8, about 2.8 pixels: (2, 2) does not,
        // (3, 0) does. paintEvent() then hides the brush cursor until the pan ends.
        if (dx * dx + dy * dy > 8) m_bMoved = true;
    }
    const QPointF rel = MapToRel(position);
    // Moves the centre so the image stays under the pointer. In an 800 pixel wide view with a pan
    // factor of 1 and zoom 2, a drag by 0.1 is 80 pixels; the centre changes by 0.05, and 0.05 of
    // the 1600 pixel wide image is 80 pixels again.
    const double x = m_dCentreX - (rel.x() - m_dPanAnchorX) * m_dPanFactorX / m_fZoom;
    const double y = m_dCentreY - (rel.y() - m_dPanAnchorY) * m_dPanFactorY / m_fZoom;
    // The anchor moves along, so each event adds only its own step and reaching the edge does not
    // build up a backlog.
    m_dPanAnchorX = rel.x();
    m_dPanAnchorY = rel.y();
    SetZoom(x, y, m_fZoom);
}

// Ends what the press began. The release of any button ends a pan; otherwise each mode closes only
// its own kind of block (1 draw, 2 create mask, 3 pick mask, 4 fill), so a release without a
// matching press changes nothing. Bit 1 asks for a rebuild when the End call reports true.
void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    quint32 flags = 0;
    const QPoint position = event->position().toPoint();
    if (m_bPanning)
    {
        m_bPanning = false;
        m_bMoved = false;
        flags = 4;
    }
    else
    {
        const int mode = PaintMode();
        ISePa_ViewPainter& painter = PainterOperations();
        const int block = painter.GetBlockState();
        const bool inside = GetVisibleImageRect().contains(position);
        if (IsBrushMode(mode))
        {
            if (block == 1 && painter.EndDrawBlock()) flags = 1;
        }
        else if (mode == 6)
        {
            if (block == 2)
            {
                // Released outside the image, the action is dropped, but the block is still
                // closed.
                if (inside) painter.CreateMaskAtPos(MapToImagePixel(position), false);
                if (painter.EndPickBlock()) flags = 1;
            }
        }
        else if (mode == 7)
        {
            if (block == 3)
            {
                if (inside) painter.PickMask(MapToImagePixel(position));
                if (painter.EndPickMaskBlock()) flags = 1;
            }
        }
        else if (mode == 8)
        {
            if (block == 4)
            {
                if (inside) painter.Fill(MapToImagePixel(position));
                if (painter.EndFillBlock()) flags = 1;
            }
        }
        else if (const int pick = PickMode(); pick != 0 && GetVisibleImageRect().contains(m_MousePos))
        {
            SePaLog(QStringLiteral("CSePa_Image::mouseReleaseEvent() -> End pick perspective."));
            const QPointF rel = MapToImageRel(m_MousePos);
            emit SigSetPerspective(float(pick == 1 ? rel.x() : rel.y()));
            flags = 1;
        }
    }
    if (m_bRightButtonPan)
    {
        // Cleared before the signal, so that the rebuild switches back to the painter's image.
        m_bRightButtonPan = false;
        flags |= 1;
    }
    emit SigUpdate(flags);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int mode = PaintMode();
    const bool right = IsRightButton(event->button());
    // In modes 1 to 7 the left button belongs to the tool, so only a right double click zooms; in
    // the others both do.
    const bool counted = mode >= 1 && mode <= 7 ? right : (right || IsLeftButton(event->button()));
    if (counted) OnDoubleClick(MapToImageRel(event->position().toPoint()));
    // The base delivers it as a second press.
    GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    // The position is set first because the zoom step triggers an update that places the brush
    // there.
    SetCursorPos(event->position().toPoint());
    if (ZoomStepAllowed()) ZoomStep(event->angleDelta().y() >= 0 ? kZoomInStep : kZoomOutStep);
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::leaveEvent(QEvent* event)
{
    m_MousePos = QPoint(-1, -1);
    if (PaintMode() == 6)
        if (CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr)
            masks->ClearOverlayMask();
    quint32 flags = 0;
    // A running stroke keeps its last position when the pointer leaves; otherwise the cursor is
    // dropped and the brush updated.
    if (PainterOperations().GetBlockState() != kDrawBlock)
    {
        SetCursorPos(QPoint(-1, -1));
        flags = 4;
    }
    emit SigUpdate(flags);
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

// Inverse of GetZoomRel(): with a maximum of 50, position 0.5 gives the square root of 50, about
// 7.1. Without a usable view or image the exponent is 0.
void CSePa_Image::SetZoomRel(float position)
{
    const float maximum = GetMaxZoom();
    const float e = maximum >= 1.0f ? LogToBase(kZoomInStep, maximum) : 0.0f;
    SetZoom(m_dCentreX, m_dCentreY, std::pow(kZoomInStep, ClampToRange(position * e, 0.0f, e)));
}

// Does the work behind the flags: 1 rebuilds the display image, 4 places and commits the brush, 8
// previews a mask at the cursor, 0x20 limits the repaint to the brush. The painter acts before the
// rebuild so the new image contains its result, and the brush rectangle comes after it because the
// rebuild recomputes the display scale.
void CSePa_Image::Update(quint32 flags)
{
    const int mode = PaintMode();
    ISePa_ViewPainter& painter = PainterOperations();
    const QPoint cursor = GetCursorPosition();
    if (IsBrushMode(mode) && (flags & 4))
    {
        painter.UpdateBrushCursor(cursor, MapToImagePixel(cursor));
        painter.CommitBrush();
    }
    if (mode == 6 && (flags & 8)) painter.CreateMaskAtPos(MapToImagePixel(cursor), true);
    if (flags & 1) RebuildDisplayImage();
    UpdateCursor();
    UpdateBrushRect();
    // A rebuild can change the image anywhere, so bit 1 overrides the partial repaint.
    if ((flags & 0x20) && !(flags & 1))
    {
        const QRegion region = GetBrushRegion();
        if (!region.isEmpty()) repaint(region);
        return;
    }
    repaint();
}

void CSePa_Image::RebuildDisplayImage()
{
    SImageView16 source;
    if (m_bRightButtonPan)
    {
        int width = 0, height = 0;
        source.data = SelectivePainterHost().getResultImage(width, height);
        source.width = width;
        source.height = height;
    }
    else
        source = PainterOperations().GetResultImage();
    // Without a usable source the previous display image stays.
    if (source.data && source.width > 0 && source.height > 0)
    {
        m_DisplayBuffer.Create(QSize(source.width, source.height));
        if (std::uint32_t* pixels = m_DisplayBuffer.GetData())
        {
            MP_MT_RGB48ToARGB32(source.width, source.height, source.data, pixels);
            // This constructor copies nothing: the image refers to m_DisplayBuffer, which must
            // outlive it, and must be created anew whenever the buffer is.
            m_DisplayImage = QImage(reinterpret_cast<uchar*>(pixels), source.width, source.height,
                                    source.width * 4, QImage::Format_RGB32);
        }
    }
    UpdateLayout();
}

// Layers from bottom to top: image with masks, then either the brush cursor or the guides with the
// pick line above them. The perspective part needs the pointer inside the visible image.
void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (!contentsRect().isValid()) return;
    QPainter painter(this);
    PaintImage(painter);
    if (IsBrushMode(PaintMode()))
    {
        if (!m_bMoved) PaintBrushCursor(painter);
        return;
    }
    if (PickMode() == 0 || !GetVisibleImageRect().contains(m_MousePos)) return;
    if (IsLargeEnoughForGuides()) PaintPerspectiveGuides(painter);
    DrawPerspectivePickLine(painter);
}

void CSePa_Image::PaintImage(QPainter& painter)
{
    const QRect draw = GetDrawRect();
    if (IsEmptyRect(m_ImageRect) || IsEmptyRect(draw) || m_DisplayImage.isNull()) return;
    painter.save();
    // When zoomed in, the image rectangle is larger than the view, so drawing is clipped to the
    // draw area.
    painter.setClipRect(draw);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(m_ImageRect, m_DisplayImage);
    CSePa_MaskContainer* masks = m_pOwner ? m_pOwner->GetMaskContainer() : nullptr;
    if (masks)
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QImage& mask = masks->GetSelectedImage();
        // A mask of another size would not line up with the image pixels, so it is not drawn.
        if (!mask.isNull() && mask.size() == m_DisplayImage.size())
        {
            CSePa_MaskDisplayControls* display = m_pOwner->GetMaskDisplayControls();
            painter.setOpacity(display ? display->GetDisplayOpacity() : 0.5);
            painter.drawImage(m_ImageRect, mask);
        }
        const QImage& overlay = masks->GetOverlayImage();
        if (PaintMode() == 6 && !overlay.isNull() && overlay.size() == m_DisplayImage.size())
        {
            painter.setOpacity(1.0);
            painter.drawImage(m_ImageRect, overlay);
        }
    }
    painter.restore();
}

// Draws a faint disc of the brush size with the stamp image centred over it. Only the disc follows
// iSize; the stamp image is drawn with a side of 1414 times the display scale, for example 707 at
// 0.5.
void CSePa_Image::PaintBrushCursor(QPainter& painter)
{
    const QRect visible = GetVisibleImageRect();
    CSePa_Painter* owner = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    if (!owner || IsEmptyRect(m_ImageRect) || IsEmptyRect(visible) || m_DisplayImage.isNull()) return;
    const SSePa_BrushStamp& stamp = owner->GetCurrentStamp();
    if (!stamp.IsValid()) return;
    const int radius = RoundToInt(float(stamp.iSize) * 0.5f * m_fDisplayScale);
    const int side = RoundToInt(1414.0f * m_fDisplayScale);
    const int half = RoundToInt(1414.0f * m_fDisplayScale * 0.5f);
    painter.save();
    painter.setClipRect(visible);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QColor(210, 210, 210, 255));
    painter.setBrush(QColor(46, 46, 46));
    painter.setOpacity(0.25);
    painter.drawEllipse(stamp.viewPos, radius, radius);
    painter.setOpacity(1.0);
    painter.drawImage(QRect(stamp.viewPos - QPoint(half, half), QSize(side, side)), stamp.image);
    painter.setClipping(false);
    painter.restore();
}

void CSePa_Image::PaintPerspectiveGuides(QPainter& painter)
{
    if (IsEmptyRect(m_ImageRect)) return;
    CSePa_MaskControls* controls = m_pOwner ? m_pOwner->GetMaskControls() : nullptr;
    const int pick = PickMode();
    const bool swapped = pick == 1;
    const bool shown =
        controls && (swapped ? controls->ShowHorizontalGuides() : controls->ShowVerticalGuides());
    if (!shown || (pick != 1 && pick != 2)) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // One pass for each side of the horizon, each with its own distance to the edge and therefore
    // its own fade.
    DrawGuideLines(painter, -1, swapped);
    DrawGuideLines(painter, 1, swapped);
    painter.restore();
}

void CSePa_Image::DrawGuideLines(QPainter& painter, int sign, bool swapped) const
{
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    for (const SPerspectiveGuideLine& guide : PerspectiveGuideLines(m_ImageRect, m_MousePos, sign, swapped))
    {
        painter.setOpacity(guide.opacity);
        painter.drawLine(guide.line);
    }
}
