#pragma once

// The colour wheel of an open layer: the hue and saturation plane as a disc, shaded by the layer's
// selection, whose two hue lines, two saturation arcs and whole selection are dragged with the mouse.

#include "gui/baselabel.h"

#include <QImage>
#include <QLineF>

struct SColorLayerData;

namespace ColorModule
{
class CColorLayer;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr int kSide = 322;
    static constexpr float kInner = 50.0f;
    static constexpr float kTolerance = 7.5f;

    // What the mouse is over or drags.
    enum EKind
    {
        eNONE = 0,
        eHUE_FROM = 1,
        eHUE_TO = 2,
        eSAT_FROM = 3,
        eSAT_TO = 4,
        eINSIDE = 5
    };

    CColorImage(CColorLayer* layer, QWidget* parent);
    ~CColorImage() override;

    // Geometry of the widget: the centre, the wheel's radius and the mapping between saturation and
    // radius, hue and angle (degrees counter-clockwise from 3 o'clock; hue 0 points up).
    QPointF Centre() const;
    float Radius() const;
    float SatToRadius(float s) const;
    float RadiusToSat(float r) const;
    static float HueToAngle(float h);
    static float AngleToHue(float a);

    // Edits of the layer's data; true when it changed.
    bool SetHueFrom(float h);
    bool SetHueTo(float h);
    bool SetSatFrom(float s);
    bool SetSatTo(float s);
    bool MoveSelection(float h, float s);

    // The kind under a widget point (saturation arcs, then hue lines, then inside), 0 for none.
    int HitTest(const QPointF& point) const;
    int HoverKind() const { return m_iHover; }
    int DragKind() const { return m_iDrag; }

    // The list's refresh of the open layer; each tells whether the wheel needs a repaint.
    bool UpdateHover();
    bool ApplyDrag();
    bool CreateBackgroundImage();
    bool CreateBaseImage();
    bool Rebuild();
    // The grey picture of an inactive layer is drawn again at the next paint.
    void MarkGreyStale() { m_bGreyDone = false; }
    const QImage& Image() const { return m_Image; }

    // Shared pictures of all wheels (for tests).
    static bool SharedResourcesExist();
    static int InitCount();

signals:
    void SigUpdate(unsigned int flags);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SColorLayerData& Data() const;
    int Square() const;
    QLineF CentreLine() const;
    bool InHueSector(const QPointF& point) const;
    bool OnHueLine(const QPointF& point, float hue) const;
    void PaintWheel(QPainter& p, bool direct);
    void CleanUp();

    CColorLayer* m_pLayer;
    bool m_bMouseOver = false;
    QPointF m_MousePos;
    int m_iHover = eNONE;
    int m_iDrag = eNONE;
    float m_fAngleOffset = 0.0f;
    float m_fLengthOffset = 0.0f;
    float m_fHalfHue = 0.0f;
    float m_fHalfSat = 0.0f;
    QImage m_Image;
    bool m_bInitialised = false;
    bool m_bGreyDone = false;
};
} // namespace ColorModule
