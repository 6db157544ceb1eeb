#pragma once

#include "gui/baselabel.h"
#include "services/stencilstore.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <functional>

class CStencilPainter;
struct SStencilSlot;

// One circle of a stencil on screen: its target (kind 1) or its source (kind 2).
struct SStencilHandle
{
    SStencilSlot* pSlot = nullptr;
    int iKind = 1;
    bool bHovered = false;
    bool bSelected = false;
    double dGrabX = 0.0;
    double dGrabY = 0.0;

    void Clear()
    {
        bHovered = bSelected = false;
        dGrabX = dGrabY = 0.0;
    }
};

struct SStencilSlot
{
    bool bUsed = false;
    SStencil Record;
    SStencilHandle Target;
    SStencilHandle Source;
};

// The stencils as the engine takes them: the used slots in slot order.
struct SStencilArrays
{
    static constexpr int kSize = IStencilStore::kSlots;
    int count = 0;
    float targetX[kSize] = {};
    float targetY[kSize] = {};
    float sourceX[kSize] = {};
    float sourceY[kSize] = {};
    float radius[kSize] = {};
};

// The stencil painter's image view and the owner of its 200 stencil slots: zoom and pan, drawing of
// targets and sources, and the mouse work on them. Used slots always occupy 0..count-1.
class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr int kSlots = IStencilStore::kSlots;
    static constexpr float kMinRadius = 0.009f;
    static constexpr float kMaxRadius = 0.05f;
    // The smallest radius must measure this many screen pixels before stencils can be edited.
    static constexpr float kEditablePixels = 6.0f;

    // The best-match search for stencil index of the arrays (the engine's by default); 0 found.
    using Search =
        std::function<int(const SStencilArrays& arrays, int index, float* sourceX, float* sourceY)>;

    CStencilLabel(CStencilPainter* painter, QWidget* parent);
    ~CStencilLabel() override;

    void SetSearch(Search search) { m_Search = std::move(search); }

    // Store. Indexes above 199 are ignored; a stored record is brought into its limits.
    void SetStencil(unsigned index, const SStencil& stencil);
    SStencil GetStencil(unsigned index) const;
    int GetStencilCount() const;
    void ResetAllSlots();
    const SStencilArrays& FillStencilArrays();

    // Editing. CreateStencilAt returns the new stencil's index after sorting, or -1.
    int CreateStencilAt(double x, double y);
    void FindBestMatch(unsigned index);
    void UpdateOverlapping(unsigned index);
    void SortByRadius();
    void DeleteSelected();
    void SelectOther(bool next);
    void MoveSelectedTarget(int dx, int dy);
    void ClampStencil(unsigned index);
    void ClampAll();
    int GetSelectedIndex() const;
    int GetHoveredIndex() const;
    void ClearSelection();
    // The record of a used slot, for the window's slots; null otherwise.
    SStencil* Record(int index);
    const SStencilSlot& Slot(int index) const
    {
        return m_Slots[std::size_t(std::clamp(index, 0, kSlots - 1))];
    }

    // View.
    void Init();
    void UpdateLayout();
    bool HasView() const { return m_bValidView; }
    float RadiusToPixels(float radius) const;
    bool IsEditable() const { return RadiusToPixels(kMinRadius) >= kEditablePixels; }
    float GetZoom() const { return m_fZoom; }
    void SetZoom(float zoom);
    float MaxZoom() const;
    float ZoomToPosition(float zoom) const;
    float PositionToZoom(float position) const;
    float InitialZoom() const;
    QPointF ZoomCentre() const { return QPointF(m_dCentreX, m_dCentreY); }
    QRectF DrawArea() const { return m_DrawArea; }
    QRectF ImageRect() const { return m_ImageRect; }
    // Relative image position of a widget point and back; (-1, -1) without a view.
    QPointF WidgetToImage(const QPointF& point) const;
    QPointF ImageToWidget(double x, double y) const;
    bool IsMouseInside() const { return m_bMouseInside; }

signals:
    void SigUpdate();
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnWheel(int delta, QPoint position);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool ImageValid() const;
    void UpdateMouse(const QPointF& position);
    bool MouseOnImage() const;
    void UpdateHover(bool leftHeld);
    bool UpdateSlot(SStencilSlot& slot, bool leftHeld);
    void UpdateHandle(SStencilHandle& handle, bool leftHeld);
    void Grab(SStencilSlot& slot, bool left);
    void SelectFrom(int start, bool next);
    void SwapSlots(int a, int b);
    QPointF HandleCentre(const SStencilHandle& handle) const;
    void DrawStencil(QPainter& painter, const SStencilSlot& slot, int index) const;

    CStencilPainter* m_pPainter;
    std::array<SStencilSlot, kSlots> m_Slots;
    SStencilArrays m_Arrays;
    Search m_Search;

    float m_fZoom = 1.0f;
    double m_dCentreX = 0.5;
    double m_dCentreY = 0.5;
    double m_dKx = 1.0;
    double m_dKy = 1.0;
    bool m_bValidView = false;
    QRectF m_DrawArea;
    QRectF m_ImageRect;
    QPointF m_MouseContents;
    QPointF m_MouseImage{-1.0, -1.0};
    bool m_bPanning = false;
    QPointF m_PanLast;
    bool m_bMouseInside = false;
    int m_iTracked = -1;
};

// The overview beside the image view: the whole image and a frame around the part the view shows;
// clicking or dragging moves the view.
class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CStencilPainterRadarLabel(CStencilPainter* painter, CStencilLabel* view, QWidget* parent);

    void UpdateLayout();
    QRectF ImageArea() const { return m_ImageArea; }
    // The image position of a widget point; (-1, -1) without a layout.
    QPointF WidgetToImage(const QPointF& point) const;

signals:
    void SigUpdate();
    void SigSetZoomCenter(QPointF centre);
    void SigWheel(int delta, QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStencilPainter* m_pPainter;
    CStencilLabel* m_pView;
    QRectF m_ImageArea;
    bool m_bDragging = false;
};
