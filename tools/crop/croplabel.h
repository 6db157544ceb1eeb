#pragma once

#include "gui/baselabel.h"
#include "helper/helpers.h"

#include <QPoint>

#include <vector>

class QMouseEvent;
class QPainter;
class ShortcutManager;
struct SCropData;
class CCropSelection;

// What the crop label reads of its window: the record it edits, the size unit s of its handles and
// margins, and the window's mode (0 result with caption, 1 source series).
class ICropLabelOwner
{
public:
    virtual ~ICropLabelOwner() = default;
    virtual SCropData& CropData() = 0;
    virtual int HandleUnit() const = 0;
    virtual int WindowMode() const = 0;
};

// One of the nine handles of the crop rectangle.
struct CCropHandle
{
    enum EEdges
    {
        eLEFT = 1,
        eTOP = 2,
        eRIGHT = 4,
        eBOTTOM = 8,
        eMOVE = 16
    };

    CCropSelection* m_pSelection = nullptr;
    bool m_bShown = false;
    bool m_bHovered = false;
    bool m_bDragging = false;
    int m_iEdges = 0;
    QPoint m_ptAnchor;
    QPoint m_ptGrabOffset;

    void Draw(QPainter* painter) const;
    bool HitTest(const QPoint& point) const;
    void UpdateHover(const QMouseEvent* event);
    // The outline around the anchor, arms pointing into the rectangle.
    QPolygon Shape() const;
};

// The interactive crop rectangle on the label: A the image, B the largest rectangle of the ratio
// centred in A, C the crop itself, all in label pixels.
class CCropSelection
{
public:
    // Handle order: top-left, top-right, bottom-right, bottom-left, top, bottom, left, right, move.
    enum EHandle
    {
        eTOP_LEFT,
        eTOP_RIGHT,
        eBOTTOM_RIGHT,
        eBOTTOM_LEFT,
        eTOP_EDGE,
        eBOTTOM_EDGE,
        eLEFT_EDGE,
        eRIGHT_EDGE,
        eMOVE_HANDLE,
        eHANDLE_COUNT
    };

    explicit CCropSelection(ICropLabelOwner* owner);
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    void Reset();
    // Places A, B and C; ignored once A is set, until the next reset.
    void SetImageRect(const CBoundedRect& area);
    CBoundedRect FitRatio(const CBoundedRect& rect) const;
    void UpdateHandles();
    SBoundedRect RelativeCrop() const;
    void SetRelativeCrop(const SBoundedRect& fractions);
    bool IsCropped() const;
    bool IsAtMaximum() const;
    bool IsInsideCrop(const QPoint& point) const;
    void MousePress(const QMouseEvent* event);
    void MouseRelease(const QMouseEvent* event);
    void MouseMove(const QMouseEvent* event);
    void Leave();
    void MoveBy(const QPoint& delta);
    // Moves the right edge by delta.x() and the bottom edge by delta.y(), as their handles' drags do
    // when the pointer rests at the end.
    void SizeBy(const QPoint& delta);
    void Paint(QPainter* painter);
    QPoint CropCenter() const;

    int HandleUnit() const;
    // The smallest side a drag leaves, 12 s + 4.
    int MinimumSide() const { return 12 * HandleUnit() + 4; }
    int HitRadius() const { return 3 * HandleUnit(); }

    const CBoundedRect& ImageRect() const { return m_rectImage; }
    const CBoundedRect& MaximumRect() const { return m_rectMaximum; }
    const CBoundedRect& CropRect() const { return m_rectCrop; }
    const CCropHandle& Handle(int index) const { return *m_pHandles[index]; }
    int SpiralOrientation() const { return m_iSpiralOrientation; }

    bool m_bImageLargeEnough = false;
    float m_fMinRatio = 1.0f;
    float m_fMaxRatio = 1.0f;

private:
    struct SRange
    {
        int low;
        int high;
        int Clamp(int v) const { return ClampIntToRange(v, low, high); }
    };
    struct SEdges
    {
        int left, top, right, bottom;
    };
    struct SEdgeRanges
    {
        SRange left, top, right, bottom;
    };

    SEdgeRanges EdgeRanges() const;
    // A drag of the handle of these edges (CCropHandle::EEdges) to p.
    void DragEdges(int edges, const QPoint& p);
    void ApplyEdge(SEdges& r, int bit, const QPoint& p, const SEdgeRanges& ranges) const;
    void ApplyRatioToEdge(SEdges& r, int bit, const QPoint& p, const SEdgeRanges& ranges, float ratio) const;
    void PaintHelpLines(QPainter* painter) const;
    void PaintCenterMark(QPainter* painter) const;
    void PaintSpiral(QPainter* painter);
    void PaintSpiralStep(QPainter* painter, int kind, SEdges q, int depth);

    ICropLabelOwner* m_pOwner;
    CBoundedRect m_rectImage;
    CBoundedRect m_rectMaximum;
    CBoundedRect m_rectCrop;
    CCropHandle* m_pHandles[eHANDLE_COUNT];
    int m_iSpiralOrientation = -1;
    std::vector<int> m_vDrawnX;
    std::vector<int> m_vDrawnY;
};

// The crop window's image view: the rendered canvas, the crop rectangle with its handles and help
// elements, and in the result mode a preview of the caption.
class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CCropLabel(QWidget* parent, ICropLabelOwner* owner);
    ~CCropLabel() override;

    // The image's rectangle as fractions of the canvas, which lies 2 s inside the label.
    void SetImageRect(const SBoundedRect& fractions);
    void ResetSelection();
    bool IsCropped() const;
    CCropSelection* Selection() const { return m_pSelection; }
    const CBoundedRect& ImageArea() const { return m_rectImageArea; }

    // The twelve keyboard moves of the category "CropWindow", and their keys with Alt (and Shift) for
    // sizing.
    void SetUpShortcuts(ShortcutManager* manager);
    void DrawCaption(QPainter* painter, const CBoundedRect& rect, const SCropData& cropData,
                     bool withBackground) const;

signals:
    // The crop window's update flags: bit 0 refresh the controls, bit 1 focus to the ratio list.
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int index);
    // Index 4 k + d: d left, right, up, down; k 0 one pixel, 1 five pixels.
    void OnSizeSelection(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    ICropLabelOwner* m_pOwner;
    CCropSelection* m_pSelection;
    CBoundedRect m_rectImageArea;
};
