#pragma once

// The large RAW preview: the developed image of the selected exposure with zoom and panning, the
// undeveloped image under the right button, colour and horizon picking, the grid overlay and the
// viewing brightness.

#include "tools/rawmodule/rawmodulelabel.h"

#include <QColor>
#include <QImage>
#include <QLineF>

class CRawModuleControls;
class ShortcutManager;

// What the large preview needs of the dialog beyond the label's owner: the controls panel (grid,
// rotation slider and picker), the options' smooth transform and the histogram.
class IRawModuleImageOwner : public IRawModuleLabelOwner
{
public:
    virtual CRawModuleControls* Controls() const = 0;
    virtual bool SmoothTransform() const = 0;
    // A developed buffer is on screen (the histogram panel follows it).
    virtual void PreviewShown(const SRawModulePreviewBuffer& buffer) = 0;
};

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    enum EMode
    {
        eIdle = 0,
        ePanning = 1,
        ePickColor = 2,
        ePickRotate = 3,
    };

    CRawModuleImage(QWidget* parent, IRawModuleImageOwner* owner);

    Helper::CGrowingBuffer<std::uint16_t>& DisplayBuffer() override { return RawPreviewDisplayBuffer(); }
    void OnBufferShown(const SRawModulePreviewBuffer& buffer) override;

    void Refresh(bool recalculate, int exposure, const SRawModuleData& values);
    void ResetState();
    void ClearImages();
    void SetUpShortcuts(ShortcutManager* manager);

    void SetZoom(float zoom);
    void ZoomBy(float factor);
    void ZoomAt(const QPointF& centre, float factor);
    float MaxZoom() const;
    bool CanZoom() const;
    float ZoomSliderPosition() const;
    void SetZoomSliderPosition(float position);
    float Zoom() const { return m_fZoom; }
    QPointF Centre() const { return {m_dCentreX, m_dCentreY}; }

    // Slider position 0..1 to gamma (0.5 neutral) and back.
    static float GammaFromPosition(float position);
    static float PositionFromGamma(float gamma);
    void SetBrightness(float position) { m_fGamma = GammaFromPosition(position); }
    float Gamma() const { return m_fGamma; }
    // Grid spacing on a view whose smaller contents side is `side`, for grid size 0..1.
    static int GridSpacing(int side, float size);
    bool IsGridDrawn() const { return m_bGridDrawn; }
    int Mode() const { return m_eMode; }

    void UpdateImageRect();
    QRectF ImageRect() const { return m_imageRect; }
    QPointF MapToImage(const QPoint& point) const;
    bool IsOverImage(const QPoint& point) const;

    // The rotation (1/60 degree) that turns the pick line onto its nearest axis.
    int PickedRotation() const;
    void SetPickLine(const QLineF& line) { m_pickLine = line; }
    void SetCurrentRotation(int rotation) { m_iCurrentRotation = rotation; }

signals:
    void SigPickColor(bool on);
    void SigSetColor(QColor colour);
    void SigPickRotate(bool on);
    void SigSetRotate(int value);
    void SigMouseColor(bool valid, QColor colour);

public slots:
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool on);
    void OnPickRotate(bool on);
    void OnResetZoom();
    void OnAbort();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasAreas() const;
    QColor GetPixmapColor(const QPointF& position) const;
    void PickColor(const QPointF& position);
    void PickRotate(const QPoint& point);
    void StartPickingRotate();
    void UpdateMouseColor();
    void PaintImage(QPainter& painter);
    bool PaintGrid(QPainter& painter);
    void PaintRotateLine(QPainter& painter);
    void PaintRotateCircle(QPainter& painter);
    void ApplyBrightness();

    IRawModuleImageOwner* m_pImageOwner;
    int m_eMode = eIdle;
    bool m_bMouseOver = false;
    bool m_bZoomResetPending = false;
    bool m_bGridDrawn = false;
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f;
    double m_dCentreX = 0.5, m_dCentreY = 0.5;
    double m_dRatioX = 1.0, m_dRatioY = 1.0;
    double m_dPanX = 0.0, m_dPanY = 0.0;
    QRectF m_imageRect;
    QImage m_view;
    QImage m_overlay;
    int m_iRotateStep = 1;
    int m_iCurrentRotation = 0;
    int m_iPickedRotation = 0;
    int m_iMaxRotation = 0;
    mutable int m_iGuideQuadrant = 0; // set with the picked rotation
    bool m_bWithinBounds = false;
    QLineF m_pickLine;
    float m_fCachedGamma = 0.0f;
    std::uint32_t m_gammaTable[256] = {};
};
