/*
 * Draws a scaled picture with a frame or a small cross for the visible area, and turns mouse input
 * into signals. Painting recomputes the fitted pixmap rectangle, which both mapping directions
 * then share: relative area to pixels for the frame, and pointer to relative position for clicks
 * and drags. The widget does not move the zoom area itself; it emits the wanted centre or wheel
 * step, and the area changes through OnSetZoomAera or Reset.
 */
#include "tools/selectivepainter/radar.h"

#include "helper/helpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace
{
bool IsEmptyRect(const QRect& r)
{
    return r.width() < 1 || r.height() < 1;
}
} // namespace

CSePa_Radar::CSePa_Radar(QWidget* owner) : GUI::iCBaseLabel(owner), m_pOwner(owner)
{
    SetMargin(3);
    // Moves now arrive without a pressed button too, so mouseMoveEvent has to check the dragging
    // flag.
    setMouseTracking(true);
    setFixedSize(270, 202);
}

CSePa_Radar::~CSePa_Radar() = default;

void CSePa_Radar::Reset()
{
    m_bDragging = false;
    m_PixmapRect = QRect();
    m_ZoomArea = Helper::CRectF(0.0, 0.0, 1.0, 1.0);
}

void CSePa_Radar::UpdatePixmapRect()
{
    m_PixmapRect = QRect();
    const QRect d = GetDrawRect();
    const QRect p = GetPixmapRect();
    if (IsEmptyRect(d) || IsEmptyRect(p)) return;
    // A 600 x 400 pixmap in a 264 x 196 draw rectangle becomes 264 x 176, and half of the 20 spare
    // rows moves it down by 10.
    const QSize fitted = p.size().scaled(d.size(), Qt::KeepAspectRatio);
    m_PixmapRect = QRect(d.topLeft(), fitted)
                       .translated(RoundToInt(float(std::max(0, d.width() - fitted.width())) * 0.5f),
                                   RoundToInt(float(std::max(0, d.height() - fitted.height())) * 0.5f));
}

QPoint CSePa_Radar::MapRelToPixmap(double x, double y) const
{
    const QRect& p = m_PixmapRect;
    if (p.width() <= 1 || p.height() <= 1) return QPoint(0, 0);
    // Scaling by width - 1 puts 1.0 on the last pixel: with left 10 and width 201, 0.5 gives 110
    // and 1.0 gives 210.
    return QPoint(RoundToInt(float(x * (p.width() - 1))) + p.left(),
                  RoundToInt(float(y * (p.height() - 1))) + p.top());
}

QRect CSePa_Radar::GetZoomAreaRect() const
{
    const Helper::CRectF& a = m_ZoomArea;
    // QRect includes both corner points, so the area 0..1 covers the pixmap rectangle exactly.
    return QRect(MapRelToPixmap(a.X(), a.Y()), MapRelToPixmap(a.X() + a.Width(), a.Y() + a.Height()));
}

QPointF CSePa_Radar::MapToPixmapRel(const QPoint& position) const
{
    const QRect& p = m_PixmapRect;
    const QRect c = contentsRect();
    if (IsEmptyRect(p) || IsEmptyRect(c)) return QPointF(-1.0, -1.0);
    const QPointF rel = MapToRel(position);
    // Measures from the pixmap's left edge across the whole contents, so a pointer beside the
    // picture gives a value below 0 or above 1. The -1, -1 above stands for no picture.
    const int px = LerpIntClamped(-p.left(), c.width() - 1 - p.left(), float(rel.x()));
    const int py = LerpIntClamped(-p.top(), c.height() - 1 - p.top(), float(rel.y()));
    return QPointF(double(px) / p.width(), double(py) / p.height());
}

void CSePa_Radar::OnSetZoomAera(Helper::CRectF area)
{
    m_ZoomArea = area;
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    emit SigSetZoomCenter(MapToPixmapRel(event->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) emit SigSetZoomCenter(MapToPixmapRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Radar::paintEvent(QPaintEvent* /*event*/)
{
    // Refreshed first, because the drawing and the next mouse events rely on this rectangle.
    UpdatePixmapRect();
    const QRect c = contentsRect();
    if (IsEmptyRect(m_PixmapRect) || IsEmptyRect(c)) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(c, GetBackgroundColor());
    painter.drawPixmap(m_PixmapRect, pixmap());
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const QRect r = GetZoomAreaRect();
    // A one-pixel pen draws a QRect one pixel wider and higher than its size, so the frame is
    // shortened by one to stay inside the area. Below 5 pixels in either direction a cross at the
    // centre replaces it.
    if (r.width() >= 5 && r.height() >= 5)
        painter.drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    else
        DrawPlusF(painter, QPointF((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2), 6.0f);
}
