#pragma once

// Bases of the drawing labels: an inner margin, the rectangle to draw into, the
// mapping of a widget position to relative 0..1 coordinates, a themed border
// and the theme's background colours. CBaseLabel works in floating point,
// iCBaseLabel in integers.

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace GUI
{
// The opaque colour of a bare theme token ("STYLE_BACKGROUND"); black when it
// does not expand to one.
QColor ThemeColor(const QString& token);

class CBaseLabel : public QLabel
{
public:
    explicit CBaseLabel(QWidget* parent);
    ~CBaseLabel() override;

    void SetMargin(float margin) { m_fMargin = margin > 0.0f ? margin : 0.0f; }
    float GetMargin() const { return m_fMargin; }
    QRectF GetContentsRectF() const;
    QRectF GetDrawRect() const;
    QRectF GetPixmapRectF() const;
    QPointF MapToRel(const QPointF& point) const;
    QPointF MapPointToRel(const QPoint& point) const { return MapToRel(QPointF(point)); }
    void PaintBorder(QPainter* painter) const;
    QColor GetBackgroundColor() const;
    QColor GetBackgroundColorLight() const;

private:
    float m_fMargin = 0.0f;
};

class iCBaseLabel : public QLabel
{
public:
    explicit iCBaseLabel(QWidget* parent);
    ~iCBaseLabel() override;

    void SetMargin(int margin) { m_iMargin = margin > 0 ? margin : 0; }
    int GetMargin() const { return m_iMargin; }
    QRect GetContentsRect() const { return contentsRect(); }
    QRect GetDrawRect() const;
    QRect GetPixmapRect() const;
    QPointF MapToRel(const QPoint& point) const;
    QColor GetBackgroundColor() const;

private:
    int m_iMargin = 0;
};
} // namespace GUI
