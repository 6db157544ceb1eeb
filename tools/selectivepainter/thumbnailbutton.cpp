/*
 * Draws a bevelled button on its parent widget and runs its hover, press and tooltip states from
 * the mouse events the parent passes on. Show makes it visible at once or, for a delayed button,
 * after a single-shot timer of 500 ms. MouseMove switches between normal and hovered, the parent
 * sets the pressed state itself, and MouseRelease ends it and emits SigPressed if the mouse is
 * still inside. SetSize has to run before MoveTo, because it puts the rectangle back at the
 * origin.
 */
#include "tools/selectivepainter/thumbnailbutton.h"

#include "engine/core/settings.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* parent, bool delayed)
    : QObject(parent), m_pParent(parent), m_bDelayed(delayed)
{
    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(500);
    connect(&m_ShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::SetSize(int side)
{
    // Both corners belong to a QRect, hence side - 1. A side of 24 gives a margin of 2 and a 20 x
    // 20 icon; a side of 16 has no margin and the icon fills the square.
    m_Rect = QRect(QPoint(0, 0), QPoint(side - 1, side - 1));
    m_iIconMargin = std::max(0, (side - 20) / 2);
    m_IconRect = m_Rect.adjusted(m_iIconMargin, m_iIconMargin, -m_iIconMargin, -m_iIconMargin);
}

void CSePa_ThumbnailButton::MoveTo(const QPoint& topLeft)
{
    const QPoint shift = topLeft - m_Rect.topLeft();
    m_Rect.translate(shift);
    m_IconRect.translate(shift);
}

bool CSePa_ThumbnailButton::IsInside(const QPoint& point) const
{
    return point.x() > m_Rect.left() && point.x() < m_Rect.right() && point.y() > m_Rect.top() &&
           point.y() < m_Rect.bottom();
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint& point)
{
    // A pressed button is left as it is, so dragging off it and back before the release still
    // counts as a press.
    const bool inside = IsInside(point);
    if (m_iState == eNormal)
    {
        if (!inside) return;
        m_iState = eHovered;
        if (!m_bToolTipShown)
        {
            QToolTip::showText(QCursor::pos(), m_sText, m_pParent);
            m_bToolTipShown = true;
        }
    }
    else if (m_iState == eHovered && !inside)
    {
        m_iState = eNormal;
        HideToolTip();
    }
}

void CSePa_ThumbnailButton::HideToolTip()
{
    if (!m_bToolTipShown) return;
    QToolTip::hideText();
    m_bToolTipShown = false;
}

void CSePa_ThumbnailButton::Repaint()
{
    if (m_pParent) m_pParent->update(m_Rect);
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled) return;
    m_bShown = true;
    // The mouse may already rest where the button appears and then sends no move event, yet the
    // thumbnail accepts a press on a hovered button alone.
    if (m_pParent) UpdateHover(m_pParent->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::MouseMove(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bShown) return;
    const int before = m_iState;
    UpdateHover(event->position().toPoint());
    if (m_iState != before) Repaint();
}

void CSePa_ThumbnailButton::MouseRelease(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bShown) return;
    const int before = m_iState;
    if (m_iState == ePressed)
    {
        // Back to normal first, since UpdateHover does not leave the pressed state; MouseMove then
        // sets hovered if the mouse is inside. The signal follows, so its receivers find the
        // button already released.
        m_iState = eNormal;
        MouseMove(event);
        if (IsInside(event->position().toPoint())) emit SigPressed();
    }
    if (m_iState != before) Repaint();
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bShown) return;
    if (m_bDelayed)
    {
        // A running timer is left to finish, so steady mouse moves do not put off the appearance.
        if (!m_ShowTimer.isActive()) m_ShowTimer.start();
        return;
    }
    m_bShown = true;
    Repaint();
}

void CSePa_ThumbnailButton::Hide()
{
    if (m_ShowTimer.isActive()) m_ShowTimer.stop();
    if (!m_bShown) return;
    m_bShown = false;
    Repaint();
}

void CSePa_ThumbnailButton::Paint(QPainter& painter)
{
    if (!m_bEnabled || !m_bShown) return;
    QIcon::Mode mode = QIcon::Normal;
    bool raised = true;
    switch (m_iState)
    {
    case eNormal:
        painter.fillRect(m_Rect, QColor::fromRgb(static_cast<QRgb>(MP_UI_GetMainColorLight())));
        break;
    case eHovered:
        painter.fillRect(m_Rect, QColor::fromRgb(static_cast<QRgb>(MP_UI_GetMainColor())));
        mode = QIcon::Active;
        break;
    case ePressed:
        painter.fillRect(m_Rect, QColor::fromRgb(static_cast<QRgb>(MP_UI_GetMainColor())));
        mode = QIcon::Selected;
        raised = false;
        break;
    default:
        return;
    }
    const QPen shadow(QColor(Qt::darkGray).darker(200));
    const QPen light{QColor(Qt::darkGray)};
    const QRect& r = m_Rect;
    painter.save();
    auto rightAndBottom = [&]
    {
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.bottomRight(), r.bottomLeft());
    };
    auto topAndLeft = [&]
    {
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    };
    // A raised button has its dark lines at the right and bottom and its light ones at the top and
    // left; a pressed one swaps them and looks sunken.
    painter.setPen(shadow);
    if (raised)
        rightAndBottom();
    else
        topAndLeft();
    painter.setPen(light);
    if (raised)
        topAndLeft();
    else
        rightAndBottom();
    painter.restore();
    if (!m_Icon.isNull()) painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode, QIcon::On));
}
