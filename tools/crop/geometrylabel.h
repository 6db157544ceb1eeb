#pragma once

#include "tools/crop/geometryshape.h"

#include <QLabel>

#include <array>

enum EDisplayGeometries
{
    eDG_NONE = 0,
    eDG_SINGLE = 1,
    eDG_ALL = 2
};

// The drawing surface of the geometry painter: owns the 32 shapes of one effect, hands them every
// mouse event and performs the slot operations of the window's buttons and shortcuts.
class CGeometryLabel : public QLabel, public IGeometryCanvas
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
    float PhaseMs() const { return m_fPhaseMs; }

    void ResetAll();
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
    void MoveSelected(int dx, int dy);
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
    bool m_bCursorInside = false;
    EDisplayGeometries m_eDisplay = eDG_SINGLE;
    QRect m_cOuterArea;
    QRect m_cImageArea;
    std::array<CGeometry*, kSlots> m_apGeometries{};
};
