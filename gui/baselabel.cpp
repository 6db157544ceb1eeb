/*
 * Supplies label subclasses with drawing geometry and theme colours. The draw rectangle is derived
 * from contentsRect() on each call, so a resize or a new margin takes effect without cached state
 * to refresh. Colours take one path: a token goes through StyleTokenColor and is turned into an
 * opaque QColor, with a fallback when the token gives none. The floating-point and the integer
 * class follow the same rules but share no code beyond ThemeColor.
 */
#include "gui/baselabel.h"

#include "gui/styletokens.h"
#include "helper/helpers.h"

#include <QPainter>
#include <QPixmap>

namespace GUI
{
QColor ThemeColor(const QString& token)
{
    unsigned int rgb = 0;
    if (!StyleTokenColor(token, &rgb)) return QColor(Qt::black);
    // The OR fills the alpha byte, so 0x102030 becomes 0xFF102030.
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags()) {}

CBaseLabel::~CBaseLabel() = default;

QRectF CBaseLabel::GetContentsRectF() const
{
    return QRectF(contentsRect());
}

QRectF CBaseLabel::GetDrawRect() const
{
    const QRectF r = GetContentsRectF();
    const double m = m_fMargin;
    // The margin is taken off both sides and something must remain: 100 × 40 with margin 10 gives
    // 80 × 20, while margin 20 fails (40 < 40) and gives the empty rectangle.
    if (2.0 * m < r.width() && 2.0 * m < r.height())
        return QRectF(r.x() + m, r.y() + m, r.width() - 2.0 * m, r.height() - 2.0 * m);
    return QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::GetPixmapRectF() const
{
    const QPixmap shown = pixmap();
    return shown.isNull() ? QRectF(0, 0, 0, 0) : QRectF(shown.rect());
}

QPointF CBaseLabel::MapToRel(const QPointF& point) const
{
    const QRectF r = GetContentsRectF();
    // An empty contents area would otherwise be a divisor of zero.
    if (r.width() <= 0.0 || r.height() <= 0.0) return QPointF(0, 0);
    return QPointF(ClampToRange(float(point.x() / r.width()), 0.0f, 1.0f),
                   ClampToRange(float(point.y() / r.height()), 0.0f, 1.0f));
}

void CBaseLabel::PaintBorder(QPainter* painter) const
{
    // Paired with restore(), so the caller's pen is unchanged afterwards.
    painter->save();
    const QRect r = contentsRect();
    unsigned int rgb = 0;
    if (r.isValid() && StyleTokenColor(QStringLiteral("STYLE_BORDERCOLOR"), &rgb))
    {
        painter->setPen(QPen(QColor::fromRgb(QRgb(0xFF000000u | rgb)), 1, Qt::SolidLine));
        // QRect::right() and bottom() are the last pixels inside (left 0, width 10 gives right 9),
        // so all four lines stay within the contents.
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter->drawLine(r.left(), r.top(), r.right(), r.top());
        painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
    painter->restore();
}

QColor CBaseLabel::GetBackgroundColor() const
{
    return ThemeColor(QStringLiteral("STYLE_BACKGROUND"));
}

QColor CBaseLabel::GetBackgroundColorLight() const
{
    return ThemeColor(QStringLiteral("STYLE_BACKGROUND+2"));
}

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags()) {}

iCBaseLabel::~iCBaseLabel() = default;

QRect iCBaseLabel::GetDrawRect() const
{
    const QRect r = contentsRect();
    if (r.isValid() && 2 * m_iMargin < r.width() && 2 * m_iMargin < r.height())
        return r.adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin);
    // A null rectangle, for which isValid() is false, tells callers there is no room to draw.
    return QRect();
}

QRect iCBaseLabel::GetPixmapRect() const
{
    const QPixmap shown = pixmap();
    return shown.isNull() ? QRect() : shown.rect();
}

QPointF iCBaseLabel::MapToRel(const QPoint& point) const
{
    const QRect r = contentsRect();
    if (!r.isValid() || r.isEmpty()) return QPointF(0, 0);
    return QPointF(ClampToRange(float(point.x()) / float(r.width()), 0.0f, 1.0f),
                   ClampToRange(float(point.y()) / float(r.height()), 0.0f, 1.0f));
}

QColor iCBaseLabel::GetBackgroundColor() const
{
    return ThemeColor(QStringLiteral("STYLE_BACKGROUND"));
}
} // namespace GUI
