/*
 * Joins the clone tool's editing window and its stencil data in one object. The rest of the
 * program reaches the stencils through the IStencilStore overrides, while the image view reads the
 * picture, the quality, the template and the display flags through the inline accessors. User
 * actions arrive at the public slots. The image pointer, width and height describe one block of
 * memory that belongs to the caller of Show, so they are meaningful only together and only while
 * the window runs. GUI::CDialog stands first among the bases because moc expects the QObject side
 * of a multiple inheritance there.
 */
#pragma once

#include "gui/dialog.h"
#include "services/stencilstore.h"
#include "tools/stencil/stencillabel.h"

#include <QImage>
#include <QList>
#include <QPixmap>

#include <cstdint>
#include <memory>
#include <vector>

// Pointers are all this header needs of these classes. Code that calls through one of the
// accessors has to include the header of that widget itself.
class HDRSlider;
class QComboBox;
class QGroupBox;
class QPushButton;
class QShortcut;
class ShortcutManager;

namespace GUI
{
class CSlider;
class COpacityGroupBox;
class COpacityPushButton;
} // namespace GUI

// The clone tool's window: up to 200 stencils, each covering a soft circle of the image (its target)
// with an equally large circle elsewhere (its source). It is the program's stencil store, so
// projects save its stencils and every look applies them.
class CStencilPainter : public GUI::CDialog, public IStencilStore
{
    Q_OBJECT

public:
    enum EQualities
    {
        eFAST = 0,
        eGOOD = 1,
        eEXCELLENT = 2,
        eWIDERANGE = 3,
        eULTRAWIDERANGE = 4
    };
    // Registers the names with Qt's meta-object system, so a value can be turned into its name and
    // back at run time. It has to follow the enum's definition.
    Q_ENUM(EQualities)

    static constexpr float kDefaultRadius = 0.025f;

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // Runs the window on an RGB48 image (not owned, used only while the window runs). False without
    // an image or when the program closed the window.
    bool Show(const std::uint16_t* image, int width, int height);
    void Reset() override;

    // The store.
    int GetStencilCount() const override;
    // Returned by value: editing the result changes nothing in the store until it is passed to
    // SetStencil with the same index.
    SStencil GetStencil(int index) const override;
    void SetStencil(int index, const SStencil& stencil) override;
    // Not const, and the result is a reference rather than a snapshot. Copy the arrays if they
    // have to outlive this window.
    const SStencilArrays& FillStencilArrays();

    void SetUpShortcuts(ShortcutManager& manager);
    // Preview 0 is the corrected view, 1 the plain image; null before Show.
    const QPixmap* CreatePixmap(int index);

    // Static, as is its counterpart, so a size can be converted without a window and the result
    // cannot depend on one window's sliders or image.
    static float RadiusFromPosition(float position);
    static float PositionFromRadius(float radius);

    // What the image view reads of the window.
    const std::uint16_t* Image() const { return m_pImage; }
    int ImageWidth() const { return m_iWidth; }
    int ImageHeight() const { return m_iHeight; }
    EQualities Quality() const { return m_eQuality; }
    const SStencil& Template() const { return m_Template; }
    bool ShowSources() const { return m_bShowSources; }
    bool NewStencilMode() const { return m_bNewStencilMode; }
    bool MouseInWindow() const { return m_bMouseInWindow; }

    // The widget accessors return the stored pointers unchecked. The members start as null, so a
    // caller gets null until the widget has been created.
    CStencilLabel* Label() const { return m_pLabel; }
    CStencilPainterRadarLabel* Overview() const { return m_pOverview; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider* NewSizeSlider() const { return m_pNewSizeSlider; }
    GUI::CSlider* SizeSlider() const { return m_pSizeSlider; }
    QPushButton* VariationButton() const { return m_pVariationButton; }
    HDRSlider* VariationSlider() const { return m_pVariationSlider; }
    QPushButton* StencilsActiveButton() const { return m_pActiveButton; }
    QPushButton* ShowSourcesButton() const { return m_pSourcesButton; }
    QComboBox* QualityList() const { return m_pQualityList; }
    GUI::COpacityPushButton* NewButton() const { return m_pNewButton; }
    GUI::COpacityPushButton* RecalcAllButton() const { return m_pRecalcAllButton; }
    GUI::COpacityPushButton* DeleteAllButton() const { return m_pDeleteAllButton; }
    GUI::COpacityPushButton* BestMatchButton() const { return m_pBestMatchButton; }
    GUI::COpacityPushButton* DeleteButton() const { return m_pDeleteButton; }
    QPushButton* FinishButton() const { return m_pFinishButton; }
    GUI::COpacityGroupBox* CountGroup() const { return m_pCountGroup; }
    // The shortcuts of one action name ("moveLeft" has three); empty before SetUpShortcuts.
    QList<QShortcut*> Shortcuts(const QString& action) const;

    void Refresh();

public slots:
    void OnUpdate();
    void OnZoomUpdated();
    void OnEnableVariation(bool on);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool on);
    void OnShowSources(bool on);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool on);
    void OnSetNewStencil(bool on);
    void OnCreatePixmap();
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnSelectOther(int direction);
    void OnMoveStencil(int index);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int index);
    void OnFinish();

protected:
    void showEvent(QShowEvent* event) override;
    // QEnterEvent is the Qt 6 parameter type, while leaveEvent still takes a plain QEvent. With
    // override, a mismatch fails to compile instead of silently never being called.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Ties one key shortcut to an action name and to the condition under which it works. Several
    // entries may share an action, which is why Shortcuts returns a list.
    struct SShortcut
    {
        QString action;
        QShortcut* shortcut;
        int activeWhen; // 0 always, 1 mouse in window, 2 also editable
    };

    void BuildWindow();
    void UpdateControls();
    void ApplySize(bool finished);
    void MatchAndUpdate(int index);

    CStencilLabel* m_pLabel = nullptr;
    CStencilPainterRadarLabel* m_pOverview = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    QPushButton* m_pActiveButton = nullptr;
    QPushButton* m_pSourcesButton = nullptr;
    GUI::COpacityGroupBox* m_pParameterGroup = nullptr;
    QComboBox* m_pQualityList = nullptr;
    GUI::COpacityGroupBox* m_pCountGroup = nullptr;
    GUI::COpacityPushButton* m_pNewButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;

    float m_fVariationIntensity = 0.5f;
    bool m_bShortcutsReady = false;
    bool m_bRecreateView = true;
    // Shortcuts whose activeWhen is 1 or 2 depend on this state.
    bool m_bMouseInWindow = false;
    bool m_bNewStencilMode = false;
    bool m_bVariationView = false;
    bool m_bStencilsOn = true;
    bool m_bShowSources = false;
    EQualities m_eQuality = eGOOD;
    // Borrowed, unlike m_WorkBuffer, which owns its 16-bit values: never delete it or keep it
    // beyond the run of the window.
    const std::uint16_t* m_pImage = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    SStencil m_Template;
    std::vector<std::uint16_t> m_WorkBuffer;
    QImage m_Display;
    // Same numbering as CreatePixmap: 0 is the corrected view, 1 the plain image.
    QPixmap m_Pixmaps[2];
    bool m_bPixmapsReady = false;
    std::vector<SShortcut> m_vShortcuts;
};
