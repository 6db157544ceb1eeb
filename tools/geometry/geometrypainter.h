#pragma once

#include "gui/dialog.h"
#include "gui/frames.h"
#include "tools/geometry/geometrylabel.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

class CGeometryPainter;
class HDRSlider;
class QButtonGroup;
class QEnterEvent;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QTimer;
class ShortcutManager;

namespace GUI
{
class CContextMenuPushButton;
} // namespace GUI

// The three sliders of the selected shape: roundness, sharpness and intensity.
class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CGePaTopControls(CGeometryPainter* painter, int spacing);

    HDRSlider* ExponentSlider() const { return m_pExponentSlider; }
    HDRSlider* SharpnessSlider() const { return m_pSharpnessSlider; }
    HDRSlider* IntensitySlider() const { return m_pIntensitySlider; }
    // The sliders work only while a shape is selected.
    void UpdateEnabling();
    // The sliders take the values of the selected shape.
    void ShowSelected();

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    bool ApplyToSelected();

    CGeometryPainter* m_pPainter;
    HDRSlider* m_pExponentSlider = nullptr;
    HDRSlider* m_pSharpnessSlider = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
};

// The button row: reset, add, the operations on the selected shape, the display choice, the
// selection of the next or previous shape, and finish.
class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CGePaBottomControls(CGeometryPainter* painter);

    void UpdateEnabling();
    void SetUpShortcuts(ShortcutManager& manager);
    // The row's shortcuts act only while the cursor is over the window.
    void BlockShortcuts(bool block);

    EDisplayGeometries DisplayMode() const { return m_eDisplay; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    // The strength menu at a global position; null when it was not opened.
    QMenu* StrengthMenu() const { return m_pStrengthMenu; }

    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* FinishButton() const { return m_pFinishButton; }
    QPushButton* AddPositiveButton() const { return m_pAddPosButton; }
    QPushButton* AddNegativeButton() const { return m_pAddNegButton; }
    QPushButton* InvertButton() const { return m_pInvertButton; }
    QPushButton* DuplicateButton() const { return m_pDuplicateButton; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    QPushButton* InvertAllButton() const { return m_pInvertAllButton; }
    GUI::CContextMenuPushButton* DisplayButton(int id) const { return m_apDisplayButtons[std::size_t(id)]; }
    QPushButton* NextButton() const { return m_pNextButton; }
    QPushButton* PreviousButton() const { return m_pPreviousButton; }
    QShortcut* Shortcut(int i) const { return m_apShortcuts[std::size_t(i)]; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, QPoint rPos);

private:
    CGeometryLabel* Canvas() const;

    CGeometryPainter* m_pPainter;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    EDisplayGeometries m_eDisplay = eDG_NONE;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    QPushButton* m_pAddPosButton = nullptr;
    QPushButton* m_pAddNegButton = nullptr;
    QPushButton* m_pInvertButton = nullptr;
    QPushButton* m_pDuplicateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pInvertAllButton = nullptr;
    std::array<GUI::CContextMenuPushButton*, 3> m_apDisplayButtons{};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QPushButton* m_pPreviousButton = nullptr;
    QMenu* m_pStrengthMenu = nullptr;
    // Delete, previous, next, and the three display choices.
    std::array<QShortcut*, 6> m_apShortcuts{};
};

// The window in which the user places the geometric mask shapes of one effect. Every finished
// change is written to the effect's sets at once, so the look follows each edit; the main window
// refreshes the window after every recalculation.
class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CGeometryPainter(QWidget* parent);
    ~CGeometryPainter() override;

    // The one painter of the program; null before it is built.
    static CGeometryPainter* Instance();

    // Runs the window modally on the sets (not owned; used only while the window runs). False
    // without sets, or when the program closed the window.
    bool Show(IGeometrySets* picker, const QString& title);
    // The window's refresh after a look recalculation; false while hidden.
    bool RefreshIfVisible();
    void SetUpShortcuts(ShortcutManager& manager);

    bool CursorInside() const { return m_bCursorInside; }
    EDisplayGeometries DisplayMode() const { return m_pBottomControls->DisplayMode(); }
    float DisplayStrength() const { return m_pBottomControls->DisplayStrength(); }
    IGeometrySets* Picker() const { return m_pPicker; }
    QSize FixedSize() const { return m_sFixedSize; }
    CGeometryLabel* Canvas() const { return m_pCanvas; }
    QLabel* Headline() const { return m_pHeadline; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    QShortcut* MoveShortcut(int i) const { return m_apMoveShortcuts[std::size_t(i)]; }
    QTimer* Timer() const { return m_pTimer; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iIdx);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BlockShortcuts(bool block);

    QSize m_sFixedSize;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bCursorInside = false;
    IGeometrySets* m_pPicker = nullptr;
    CGeometryLabel* m_pCanvas = nullptr;
    QLabel* m_pHeadline = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    std::array<QShortcut*, 12> m_apMoveShortcuts{};
    QTimer* m_pTimer = nullptr;
};
