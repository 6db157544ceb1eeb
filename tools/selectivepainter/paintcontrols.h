#pragma once

#include "gui/frames.h"
#include "tools/selectivepainter/paintparam.h"

#include <QList>

#include <memory>
#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QSettings;
class QShortcut;
class ShortcutManager;
class ISelectivePainterDialog;
class CSePa_MaskDescription;
namespace GUI
{
class CButtonGroup;
class CPushButton;
class CSlider;
class CSliderHideCapsule;
class CPushButtonHideCapsule;
} // namespace GUI

// The paint-mode panel above the view: the seven mode buttons (one or none checked), the brush
// controls and the brush records of every mask. Escape ends painting.
class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    static constexpr int kModeButtonCount = 7;
    // 15 Standard, 4 Composite, 16 Texture, 1 3D, 8 Colorfilter, 5 Colorize, then the spare record.
    static constexpr int kMaskParamCount = 49;

    explicit CSePa_PaintControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_PaintControls() override;

    void CreateModeButtons(QHBoxLayout* layout);
    // Brush ranges for the current result image's size; no mode button checked.
    void Init();
    void ResetPaintParams();
    // Paint mode of a mode button id (-1 and unknown ids: 0) and the update flags it reports.
    static int ModeOfButton(int id);
    static quint32 FlagsOfButton(int id);

    // The brush record of a mask (type and id); the spare record, reset, for a mask that does not
    // exist.
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& description);
    // The same by the mask's position within its type.
    CSePa_PaintParam& GetPaintParam(int type, int index);
    // The record of the selected mask.
    CSePa_PaintParam& GetSelectedParam();
    CSePa_PaintParam& GetSpareParam() { return *m_Params.back(); }
    int ParamCount() const { return static_cast<int>(m_Params.size()); }
    CSePa_PaintParam& ParamAt(int i) { return *m_Params[static_cast<size_t>(i)]; }
    GUI::CPushButton* GetModeButton(int id) const;
    GUI::CButtonGroup* GetModeGroup() const { return m_pModeGroup; }
    QShortcut* GetEscapeShortcut() const { return m_pEscape; }

    // The selected mask's record shown in the buttons and sliders, then the visibility.
    void UpdateFromParam();
    // Shows the controls of the current painting mode.
    void UpdateVisibility();
    // The brush records of every enabled mask, each in its own group; only records whose ranges were
    // set are saved. Loading reads whatever groups exist.
    void tSave(QSettings& settings);
    void tLoad(QSettings& settings, const int* version);
    // The paint-mode, brush-mode and brush-slider shortcuts of the manager's current category.
    void SetUpShortcuts(ShortcutManager* manager);

    // The two mode capsules (0: fill brush, colour pick; 1: ray-cast brush, luminance pick) and the
    // four slider capsules (size and tolerance, opacity, edge detection, softness).
    GUI::CPushButtonHideCapsule* GetModeCapsule(int i) const { return m_pModeCapsule[i]; }
    GUI::CSliderHideCapsule* GetSizeCapsule() const { return m_pSizeCapsule; }
    GUI::CSliderHideCapsule* GetOpacityCapsule() const { return m_pOpacityCapsule; }
    GUI::CSliderHideCapsule* GetEdgeDetectCapsule() const { return m_pEdgeDetectCapsule; }
    GUI::CSliderHideCapsule* GetSoftnessCapsule() const { return m_pSoftnessCapsule; }
    int GetBrushModeIndex() const { return m_iBrushModeIndex; }
    int GetPickModeIndex() const { return m_iPickModeIndex; }
    int GetSizeIndex() const { return m_iSizeIndex; }
    int GetToleranceIndex() const { return m_iToleranceIndex; }
    int GetOpacityIndex() const { return m_iOpacityIndex; }
    int GetEdgeDetectIndex() const { return m_iEdgeDetectIndex; }
    int GetSoftnessIndex() const { return m_iSoftnessIndex; }
    GUI::CSlider* GetSizeSlider() const { return m_pSize; }
    GUI::CSlider* GetToleranceSlider() const { return m_pTolerance; }
    GUI::CSlider* GetOpacitySlider() const { return m_pOpacity; }
    GUI::CSlider* GetEdgeDetectSlider() const { return m_pEdgeDetect; }
    GUI::CSlider* GetSoftnessSlider() const { return m_pSoftness; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnEdit(int id);
    void OnStopPainting();
    void OnRestoreEditFocus();

protected:
    // The brush-mode and pick-mode buttons and the brush sliders, between the two spacings.
    void CreateBrushControls(QHBoxLayout* layout, int spacing);

    GUI::CSlider* MakeSlider(const QString& caption, int minimum, int maximum, const char* tooltip,
                             void (CSePa_PaintControls::*slot)());
    // The relative value of a slider into the selected record, then the update.
    void TakeSlider(GUI::CSlider* slider, float SSePa_PaintValues::*member);

    ISelectivePainterDialog* m_pOwner;
    QHBoxLayout* m_pLayout = nullptr;
    GUI::CSliderHideCapsule* m_pSizeCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pOpacityCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pEdgeDetectCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pSoftnessCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pModeCapsule[2] = {nullptr, nullptr};
    QButtonGroup* m_pBrushGroup = nullptr;
    QButtonGroup* m_pPickGroup = nullptr;
    GUI::CSlider* m_pSize = nullptr;
    GUI::CSlider* m_pTolerance = nullptr;
    GUI::CSlider* m_pOpacity = nullptr;
    GUI::CSlider* m_pEdgeDetect = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    int m_iBrushModeIndex = -1;
    int m_iPickModeIndex = -1;
    int m_iSizeIndex = -1;
    int m_iToleranceIndex = -1;
    int m_iOpacityIndex = -1;
    int m_iEdgeDetectIndex = -1;
    int m_iSoftnessIndex = -1;
    GUI::CButtonGroup* m_pModeGroup = nullptr;
    QList<GUI::CPushButton*> m_ModeButtons;
    QShortcut* m_pEscape = nullptr;
    std::vector<std::unique_ptr<CSePa_PaintParam>> m_Params;
};
