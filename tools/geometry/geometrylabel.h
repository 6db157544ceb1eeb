#pragma once

#include "gui/baselabel.h"
#include "helper/imagebuffers.h"
#include "tools/geometry/geometryshape.h"

#include <array>

enum EDisplayGeometries
{
    eDG_NONE = 0,
    eDG_SINGLE = 1,
    eDG_ALL = 2
};

// The drawing surface of the geometry painter: owns the 32 shapes of one effect, hands them every
// mouse event and performs the slot operations of the window's buttons and shortcuts.
class CGeometryLabel : public GUI::CBaseLabel, public IGeometryCanvas
{
    Q_OBJECT

public:
    static constexpr int kSlots = IGeometrySets::kSlots;
    static constexpr float kPulsePeriodMs = 2000.0f;

    explicit CGeometryLabel(QWidget* parent = nullptr);
    ~CGeometryLabel() override;

    // IGeometryCanvas
    QRect ImageArea() const override { return m_cImageArea; }
    QRect OuterArea() const override { return m_cOuterArea; }
    void DeselectAll() override;
    bool ShowsAllSets() const override { return m_eDisplay == eDG_ALL; }

    CGeometry* Geometry(int slot) const { return m_apGeometries[std::size_t(slot)]; }

    // Places the image area (canvas pixels) and the outer area around it, then every used shape's
    // handles.
    void SetImageArea(const QRect& area);
    void SetCursorInside(bool inside) { m_bCursorInside = inside; }
    bool CursorInside() const { return m_bCursorInside; }
    void SetDisplayMode(EDisplayGeometries mode) { m_eDisplay = mode; }
    EDisplayGeometries DisplayMode() const { return m_eDisplay; }
    // How strongly the overlay shows the sets' weight, 0..1.
    void SetDisplayStrength(float strength) { m_fDisplayStrength = strength; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    // The size of the main window's displayed image while the window is shown, 0 × 0 while hidden:
    // a view is only built from an image of exactly this size.
    void SetImageSize(int width, int height);
    QSize ImageSize() const { return QSize(m_iImageWidth, m_iImageHeight); }
    float PhaseMs() const { return m_fPhaseMs; }

    void ResetAll();
    // Rebuilds the picture (the displayed image letterboxed, with the overlay) and places the handles;
    // keeps the current picture when there is no matching image or no room.
    void UpdateView();
    void AdvancePhase(float elapsedMs);
    int UsedCount() const;
    bool HasFreeSlot() const;
    int SelectedIndex() const;

    void AddGeometry(bool positive);
    void DuplicateSelected();
    void DeleteSelected();
    void Invert(int slot);
    void InvertAll();
    void SelectOther(bool next);
    // False when no shape was moved (nothing selected, or the selected one is being dragged).
    bool MoveSelected(int dx, int dy);
    SGeometryValues SelectedValues() const;

    void LoadAllFromPicker(const IGeometrySets* picker);
    void StoreAllToPicker(IGeometrySets* picker) const;
    // The sets the overlay shows: none while the cursor is outside or the display is off.
    bool OverlaySets(std::array<float, 8 * kSlots>& sets) const;

signals:
    void SigUpdate();
    void SigGeometryUpdated();
    void SigSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasView() const;
    void Select(int slot);
    void ClearSlot(int slot);
    void DrawShape(QPainter& painter, const CGeometry& shape) const;

    float m_fPhaseMs = 0.0f;
    int m_iImageWidth = 0;
    int m_iImageHeight = 0;
    bool m_bCursorInside = false;
    EDisplayGeometries m_eDisplay = eDG_SINGLE;
    float m_fDisplayStrength = 0.5f;
    Helper::CGrowingBuffer<unsigned int> m_cViewBuffer;
    std::array<float, 8 * kSlots> m_afGeometrySets{};
    QRect m_cOuterArea;
    QRect m_cImageArea;
    std::array<CGeometry*, kSlots> m_apGeometries{};
};
