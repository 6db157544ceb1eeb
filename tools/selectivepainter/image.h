#pragma once

#include "gui/baselabel.h"
#include "helper/imagebuffers.h"
#include "helper/rectf.h"

#include <QImage>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include <array>
#include <memory>

class QPainter;
class ShortcutManager;
class ISelectivePainterDialog;
struct SImageView16;

// How strongly a perspective guide shows at a distance d from the image edge: it fades out within
// 100 px and vanishes within 50 px.
float PerspectiveGuideFade(float distance);

// One coordinate of a guide point on the axis [lo, hi] of the image rectangle. Across the horizon
// it lies at pointer + t x the distance to the edge on that side (the far edge for `far`) and lowers
// `opacity` to the edge's fade; along the horizon it lies at the centre + t x half the size.
int PerspectiveGuideCoordinate(float& opacity, float t, bool far, bool across, int pointer, int lo, int hi);

struct SPerspectiveGuideLine
{
    QLine line;
    float opacity = 0.0f;
};
// The six guide lines on one side of the horizon through the pointer (sign -1 above or left of it,
// +1 below or right); swapped for a vertical horizon. Each line's opacity is at most 0.5.
std::array<SPerspectiveGuideLine, 6> PerspectiveGuideLines(const QRect& imageRect, const QPoint& pointer,
                                                           int sign, bool swapped);

// The painter operations the view drives with the mouse. The window hands the view its painter's
// operations; without them the view starts only the painter object's own pick-from-mask block.
class ISePa_ViewPainter
{
public:
    virtual ~ISePa_ViewPainter() = default;
    virtual int GetBlockState() const = 0;
    virtual void BeginDrawBlock() = 0;
    virtual void CommitBrush() = 0;
    // True when a stroke was finished.
    virtual bool EndDrawBlock() = 0;
    virtual void BeginPickBlock() = 0;
    virtual void CreateMaskAtPos(const QPoint& imagePixel, bool preview) = 0;
    virtual bool EndPickBlock() = 0;
    virtual void BeginPickMaskBlock() = 0;
    virtual void PickMask(const QPoint& imagePixel) = 0;
    virtual bool EndPickMaskBlock() = 0;
    virtual void BeginFillBlock() = 0;
    virtual void Fill(const QPoint& imagePixel) = 0;
    virtual bool EndFillBlock() = 0;
    virtual void UpdateBrushCursor(const QPoint& viewPosition, const QPoint& imagePixel) = 0;
    // The painter's result image (RGB48); an empty view without one.
    virtual SImageView16 GetResultImage() const = 0;
};

// The painter's zoomable view of the photograph. Zoom 1 fits the whole image into the drawing
// rectangle; the zoom centre (relative to the image) is clamped so that a zoomed image always covers
// the drawing rectangle, and a smaller image is centred.
class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_Image(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_Image() override;

    // Not owned; null returns to the painter object's own operations.
    void SetPainterOperations(ISePa_ViewPainter* operations);
    ISePa_ViewPainter& PainterOperations() const;

    // The redraw after the window gathered the update flags of its panels and the view.
    void Update(quint32 flags);
    void RebuildDisplayImage();
    // Zoom from a slider position 0..1, exponential from 1 to the maximum zoom.
    void SetZoomRel(float position);
    bool IsBeforeImageShown() const { return m_bRightButtonPan; }
    bool IsPanning() const { return m_bPanning; }
    bool IsMovedWhilePanning() const { return m_bMoved; }

    void SetZoom(double centreX, double centreY, float zoom);
    void UpdateLayout();
    float GetMaxZoom() const;
    float GetZoomForPixelScale(float scale) const;
    // Position on the zoom slider's logarithmic scale, 0..1.
    float GetZoomRel() const;
    float GetScaleForSize(const QSize& size) const;
    QPointF MapToImageRel(const QPoint& position) const;
    QPoint MapToImagePixel(const QPoint& position) const;
    static bool IsInsideImageRel(double x, double y);
    QRect GetVisibleImageRect() const;
    void SetCursorPos(const QPoint& position);
    void UpdateBrushRect();
    void ClearBrushRects();
    QRegion GetBrushRegion() const;
    void DrawPerspectivePickLine(QPainter& painter) const;
    bool IsLargeEnoughForGuides() const;
    int GuideX(float& opacity, float t, bool far, bool horizontal) const;
    int GuideY(float& opacity, float t, bool far, bool horizontal) const;
    void UpdateCursor();
    void ResetView();
    void ReleaseDisplayImage();
    void SetUpShortcuts(ShortcutManager* manager);

    // The picture the view shows (the painter builds it); the layout follows it.
    void SetDisplayImage(const QImage& image);
    const QImage& GetDisplayImage() const { return m_DisplayImage; }
    Helper::CARGB32Buffer& GetDisplayBuffer() { return m_DisplayBuffer; }

    float GetZoom() const { return m_fZoom; }
    float GetDisplayScale() const { return m_fDisplayScale; }
    float GetFitScale() const { return m_fFitScale; }
    QPointF GetZoomCentre() const { return QPointF(m_dCentreX, m_dCentreY); }
    QPointF GetPanFactors() const { return QPointF(m_dPanFactorX, m_dPanFactorY); }
    QRect GetImageRect() const { return m_ImageRect; }
    QPoint GetOffset() const { return m_Offset; }
    const Helper::CRectF& GetZoomArea() const { return m_ZoomArea; }
    QPoint GetCursorPosition() const { return QPoint(m_iCursorX, m_iCursorY); }
    QPoint GetClickPosition() const { return QPoint(m_iClickX, m_iClickY); }
    QPoint GetMousePosition() const { return m_MousePos; }
    void SetMousePosition(const QPoint& position) { m_MousePos = position; }
    QRect GetBrushRect() const { return m_BrushRect; }
    QRect GetPreviousBrushRect() const { return m_PrevBrushRect; }
    // The painter's paint mode and the central panel's perspective pick mode (0 without them).
    int PaintMode() const;
    int PickMode() const;

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(Helper::CRectF area);
    void SigPickPerspective(int mode);
    void SigSetPerspective(float value);

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnDoubleClick(QPointF position);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnHideOnMaskControls();
    void OnShowOnMaskControls();

protected:
    void enterEvent(QEnterEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void PaintImage(QPainter& painter);
    void PaintBrushCursor(QPainter& painter);
    void PaintPerspectiveGuides(QPainter& painter);
    void DrawGuideLines(QPainter& painter, int sign, bool swapped) const;
    void StartPan(const QPoint& position);

    ISelectivePainterDialog* m_pOwner;
    bool m_bPanning = false;
    bool m_bMoved = false;
    bool m_bRightButtonPan = false;
    float m_fZoom = 1.0f;
    float m_fDisplayScale = 1.0f;
    float m_fFitScale = 1.0f;
    int m_iCursorX = -1;
    int m_iCursorY = -1;
    int m_iPressX = 0;
    int m_iPressY = 0;
    double m_dPanAnchorX = 0.0;
    double m_dPanAnchorY = 0.0;
    double m_dCentreX = 0.5;
    double m_dCentreY = 0.5;
    double m_dPanFactorX = 1.0;
    double m_dPanFactorY = 1.0;
    QPoint m_MousePos{-1, -1};
    QPoint m_Offset{0, 0};
    int m_iClickX = -1;
    int m_iClickY = -1;
    QRect m_ImageRect;
    Helper::CRectF m_ZoomArea;
    QRect m_PrevBrushRect;
    QRect m_BrushRect;
    QImage m_DisplayImage;
    Helper::CARGB32Buffer m_DisplayBuffer;
    ISePa_ViewPainter* m_pOperations = nullptr;
    std::unique_ptr<ISePa_ViewPainter> m_pOwnOperations;

private:
    bool ZoomStepAllowed() const;
    void ZoomStep(float factor);
};
