#pragma once

#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/paintparam.h"
#include "tools/selectivepainter/scrollarea.h"

#include <QColor>
#include <QList>

class QGroupBox;
class QVBoxLayout;
class ShortcutManager;
class CSePa_TypeControlStack;
namespace GUI
{
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

// The mask column: one group box with the mask's header row (activation, mask selector, removal),
// intensity and layer effect, the mask operations and a stack of per-type pages.
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT
public:
    using CNestedControlWidget = ::CNestedControlWidget;
    static constexpr int kOperationCount = 6;

    explicit CSePa_MaskControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_MaskControls() override;

    void CreateHeaderControls(QGroupBox* box);
    void CreateIntensityControls(QGroupBox* box);
    void CreateOperationControls(QGroupBox* box);
    void CreateStandardTypeControls(QVBoxLayout* layout);
    void AddDefaultsButton(QVBoxLayout* layout, GUI::CPushButton** button);
    void CreateTypeControlStack(QGroupBox* box);
    // "undo" and "redo" click their buttons.
    void SetUpShortcuts(ShortcutManager* manager);

    bool ShowHorizontalGuides() const { return m_bShowGuidesH; }
    bool ShowVerticalGuides() const { return m_bShowGuidesV; }

    QGroupBox* GetGroupBox() const { return m_pGroupBox; }
    GUI::CPushButton* GetActivateButton() const { return m_pActivate; }
    GUI::CComboBox* GetSubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CPushButton* GetRemoveButton() const { return m_pRemove; }
    GUI::CSlider* GetIntensitySlider() const { return m_pIntensity; }
    GUI::CComboBox* GetLayerFXSelector() const { return m_pLayerFX; }
    GUI::CPushButton* GetUndoButton() const { return m_pUndo; }
    GUI::CPushButton* GetRedoButton() const { return m_pRedo; }
    GUI::CPushButton* GetInvertButton() const { return m_pInvert; }
    GUI::CPushButton* GetClearButton() const { return m_pClear; }
    GUI::CPushButton* GetCopyButton() const { return m_pCopy; }
    GUI::CPushButton* GetSaveButton() const { return m_pSave; }
    GUI::CPushButton* GetLoadButton() const { return m_pLoad; }
    const QList<GUI::CPushButton*>& GetOperationButtons() const { return m_OperationButtons; }
    const QList<GUI::CPushButton*>& GetPasteButtons() const { return m_PasteButtons; }
    const QList<GUI::CPushButton*>& GetPasteModeButtons() const { return m_PasteModeButtons; }
    CSePa_TypeControlStack* GetTypeStack() const { return m_pTypeStack; }
    CNestedControlWidget* GetStandardPanel() const { return m_pStandardPanel; }

signals:
    void SigSelected(CSePa_MaskDescription description);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int index, QColor colour);
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigPickPerspective(int mode);

public slots:
    void OnActivate();
    void OnSubTypeSelected(int row);
    void OnRemove();
    void OnIntensity();
    void OnLayerFXSelected(int row);
    void OnUndo();
    void OnRedo();
    void OnInvert();
    void OnClear();
    void OnOperation(int id);
    void OnCopy();
    void OnPaste(int mode);
    void OnSave();
    void OnLoad();
    void Common_OnDefaults();
    void OnImageEntered();
    void TXT_OnPickPerspectiveH(bool state);
    void TXT_OnPickPerspectiveV(bool state);
    void TXT_OnPickPerspectiveHelperH(bool state);
    void TXT_OnPickPerspectiveHelperV(bool state);

protected:
    GUI::CPushButton* MakeIconButton(const char* icon, const char* tooltip);

    QVBoxLayout* m_pBoxLayout = nullptr;
    QGroupBox* m_pGroupBox = nullptr;
    GUI::CPushButton* m_pActivate = nullptr;
    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
    GUI::CComboBox* m_pLayerFX = nullptr;
    GUI::CPushButton* m_pUndo = nullptr;
    GUI::CPushButton* m_pRedo = nullptr;
    GUI::CPushButton* m_pInvert = nullptr;
    GUI::CPushButton* m_pClear = nullptr;
    GUI::CPushButton* m_pCopy = nullptr;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pLoad = nullptr;
    QList<GUI::CPushButton*> m_OperationButtons;
    QList<GUI::CPushButton*> m_PasteButtons;
    QList<GUI::CPushButton*> m_PasteModeButtons;
    CSePa_TypeControlStack* m_pTypeStack = nullptr;
    CNestedControlWidget* m_pStandardPanel = nullptr;
    bool m_bShowGuidesH = true;
    bool m_bShowGuidesV = true;
};
