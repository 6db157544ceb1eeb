#include "tools/selectivepainter/image.h"

#include "gui/cursors.h"
#include "helper/helpers.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterdialog.h"
#include "tools/shortcutmanager.h"

#include <QApplication>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kZoomInStep = 1.1f;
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
    double lo = 0.5;
    double hi = 0.5;
};

double RelInRange(int a, int b, int v)
{
    if (b <= a) return 0.0;
    return std::clamp(double(v - a) / double(b - a), 0.0, 1.0);
}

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
    double visible = d;
    start = 0.0;
    if (offset < 0)
        start = -double(offset) / z;
    else
        visible = d - 2.0 * offset;
    length = visible / z;
}
} // namespace

float PerspectiveGuideFade(float distance)
{
    if (distance < 100.0f) return std::max(0.0f, distance - 50.0f) / 50.0f;
    return 1.0f;
}

CSePa_Image::CSePa_Image(ISelectivePainterDialog* owner, QWidget* parent)
    : GUI::iCBaseLabel(parent), m_pOwner(owner)
{
    SetMargin(0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMouseTracking(true);
    ResetView();
}

CSePa_Image::~CSePa_Image() = default;

int CSePa_Image::PaintMode() const
{
    CSePa_Painter* painter = m_pOwner ? m_pOwner->GetPainter() : nullptr;
    return painter ? painter->GetMode() : 0;
}

int CSePa_Image::PickMode() const
{
    CSePa_CentralControls* central = m_pOwner ? m_pOwner->GetCentralControls() : nullptr;
    return central ? central->GetPickMode() : 0;
}

void CSePa_Image::SetZoom(double centreX, double centreY, float zoom)
{
    m_dCentreX = centreX;
    m_dCentreY = centreY;
    m_fZoom = MedianClamp(zoom, 1.0f, GetMaxZoom());
    UpdateLayout();
    emit SigSetZoomAera(m_ZoomArea);
    const int mode = PaintMode();
    quint32 flags = 0;
    if (mode >= 1 && mode <= 5)
        flags = 4;
    else if (mode == 6)
        flags = 8;
    emit SigUpdate(flags);
}

void CSePa_Image::UpdateLayout()
{
    m_dPanFactorX = 1.0;
    m_dPanFactorY = 1.0;
    m_fDisplayScale = 1.0f;
    m_fFitScale = 1.0f;
    m_ImageRect = QRect();
    m_ZoomArea = Helper::CRectF();

    const QRect d = GetDrawRect();
    if (IsEmptyRect(d) || !(m_fZoom > 0.0f) || IsEmptySize(m_DisplayImage.size())) return;
    const QSize f = CropSizeToAspect(d.size(), m_DisplayImage.size());
    if (IsEmptySize(f)) return;

    m_dPanFactorX = double(d.width()) / f.width();
    m_dPanFactorY = double(d.height()) / f.height();
    const QSize z(RoundToInt(float(f.width()) * m_fZoom), RoundToInt(float(f.height()) * m_fZoom));
    const SAxis ax = LayoutAxis(d.width(), z.width());
    const SAxis ay = LayoutAxis(d.height(), z.height());
    m_dCentreX = std::clamp(m_dCentreX, ax.lo, ax.hi);
    m_dCentreY = std::clamp(m_dCentreY, ay.lo, ay.hi);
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

float CSePa_Image::GetMaxZoom() const
{
    const QRect d = GetDrawRect();
    const QSize i = m_DisplayImage.size();
    if (IsEmptyRect(d) || IsEmptySize(i)) return 0.0f;
    const float m =
        10.0f * std::max(float(i.width()) / float(d.width()), float(i.height()) / float(d.height()));
    return m > 1.0f ? m : 1.0f;
}

float CSePa_Image::GetZoomForPixelScale(float scale) const
{
    const QRect d = GetDrawRect();
    const QSize i = m_DisplayImage.size();
    if (IsEmptyRect(d) || IsEmptySize(i)) return 1.0f;
    const float z =
        std::max(float(i.width()) / float(d.width()) * scale, float(i.height()) / float(d.height()) * scale);
    return std::max(z, 1.0f);
}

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
    return (float(size.width()) / float(i.width()) + float(size.height()) / float(i.height())) * 0.5f;
}

QPointF CSePa_Image::MapToImageRel(const QPoint& position) const
{
    const QRect c = contentsRect();
    const QRect& r = m_ImageRect;
    if (position.x() < 0 || position.y() < 0 || IsEmptyRect(r) || IsEmptyRect(c)) return QPointF(-1.0, -1.0);
    const QPointF rel = MapToRel(position);
    const int px = LerpIntClamped(-r.left(), c.width() - 1 - r.left(), float(rel.x()));
    const int py = LerpIntClamped(-r.top(), c.height() - 1 - r.top(), float(rel.y()));
    return QPointF(double(px) / r.width(), double(py) / r.height());
}

QPoint CSePa_Image::MapToImagePixel(const QPoint& position) const
{
    const QSize i = m_DisplayImage.size();
    if (position.x() < 0 || position.y() < 0 || IsEmptySize(i)) return QPoint(-1, -1);
    const QPointF rel = MapToImageRel(position);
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

void CSePa_Image::SetCursorPos(const QPoint& position)
{
    m_iCursorX = m_iCursorY = -1;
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

int CSePa_Image::GuideX(float& opacity, float t, bool far, bool horizontal) const
{
    const QRect& r = m_ImageRect;
    float factor = 1.0f;
    int result = 0;
    if (!IsEmptyRect(r))
    {
        if (horizontal)
        {
            const int d = std::max(0, far ? r.right() - m_MousePos.x() : m_MousePos.x() - r.left());
            result = RoundToInt(float(m_MousePos.x()) + t * float(d));
            factor = PerspectiveGuideFade(float(d));
        }
        else
            result = RoundToInt(t * (float(r.width()) * 0.5f) + float((r.left() + r.right()) / 2));
    }
    opacity = std::min(opacity, factor);
    return result;
}

int CSePa_Image::GuideY(float& opacity, float t, bool far, bool horizontal) const
{
    const QRect& r = m_ImageRect;
    float factor = 1.0f;
    int result = 0;
    if (!IsEmptyRect(r))
    {
        if (!horizontal)
        {
            const int d = std::max(0, far ? r.bottom() - m_MousePos.y() : m_MousePos.y() - r.top());
            result = RoundToInt(float(m_MousePos.y()) + t * float(d));
            factor = PerspectiveGuideFade(float(d));
        }
        else
            result = RoundToInt(t * (float(r.height()) * 0.5f) + float((r.top() + r.bottom()) / 2));
    }
    opacity = std::min(opacity, factor);
    return result;
}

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
    UpdateLayout();
}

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
