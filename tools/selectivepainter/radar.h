#pragma once

#include "gui/baselabel.h"
#include "helper/rectf.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

// The overview of the whole photograph beside the painter's view, with the view's visible area
// framed; a click or drag asks the view to centre there, the wheel zooms it.
class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_Radar(QWidget* owner);
    ~CSePa_Radar() override;

    void UpdatePixmapRect();
    QPoint MapRelToPixmap(double x, double y) const;
    QRect GetZoomAreaRect() const;
    QPointF MapToPixmapRel(const QPoint& position) const;
    // Back to the start: not dragging, no pixmap rectangle, the whole image as zoom area.
    void Reset();

    bool IsDragging() const { return m_bDragging; }
    QRect GetPixmapDrawRect() const { return m_PixmapRect; }
    const Helper::CRectF& GetZoomArea() const { return m_ZoomArea; }

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomCenter(QPointF centre);
    void SigWheel(int delta);

public slots:
    void OnSetZoomAera(Helper::CRectF area);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pOwner;
    bool m_bDragging = false;
    QRect m_PixmapRect;
    Helper::CRectF m_ZoomArea{0.0, 0.0, 1.0, 1.0};
};
