#pragma once

#include "tools/selectivepainter/buffer.h"
#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/paintparam.h"
#include "tools/selectivepainter/scrollarea.h"

#include <QColor>
#include <QIcon>
#include <QList>

#include <array>
#include <span>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class ShortcutManager;
class CSePa_Thumbnail;
class CSePa_TypeControlStack;
namespace GUI
{
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

// The mask column: one group box with the type buttons, the mask's header row (activation, mask
// selector, removal), intensity and layer effect, the mask operations and a stack of per-type pages
// (the composite-picture and texture panels). Every change goes straight into the selected mask's
// records in the mask container; the controls themselves only mirror them.
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT
public:
    using CNestedControlWidget = ::CNestedControlWidget;
    static constexpr int kOperationCount = 6;
    using TypeField = float SSePa_ImageTextureParam::*;
    // One slider of a panel: its texts, its groove, the field it writes and its slot, and the pixels
    // of spacing in front of it.
    struct SPanelSliderRow
    {
        const char* caption;
        const char* low;
        const char* high;
        const char* groove;
        const char* tooltip;
        TypeField field;
        void (CSePa_MaskControls::*slot)();
        int spacing;
    };

    explicit CSePa_MaskControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_MaskControls() override;

    void CreateHeaderControls(QGroupBox* box);
    void CreateIntensityControls(QGroupBox* box);
    void CreateOperationControls(QGroupBox* box);
    void CreateStandardTypeControls(QVBoxLayout* layout);
    void AddDefaultsButton(QVBoxLayout* layout, GUI::CPushButton** button);
    void CreateTypeButtons(QGroupBox* box);
    void CreateTypeControlStack(QGroupBox* box);
    void CreateCompositePanel(QVBoxLayout* layout);
    void CreateTexturePanel(QVBoxLayout* layout);
    // "undo" and "redo" click their buttons.
    void SetUpShortcuts(ShortcutManager* manager);

    // Shows the buttons of the types that have enabled masks and whose flag is in `flags` (only when
    // two or more qualify); throws Helper::CExceptionInvalidParameter when none does.
    void Init(quint32 flags);
    // Opens on the user's work (on every show): the selected mask when it holds a painting, else the
    // first painted mask in the order of the type buttons and lists; without one the first shown
    // type and its first mask. The type is selected by force.
    void InitTypeSelector();
    // A shown type's painted mask by the order above; false (nothing changed) without one.
    bool FindPaintedMask(int& type, int& index) const;
    // The masks a type's list offers, in list order.
    QList<int> ListedMasks(int type) const;
    void UpdateControls(quint32 flags);
    // The display name of a mask (type index, index within the type); "___UNKNOWN___" for none.
    static QString MaskName(int type, int index);
    // The number of masks of the type that are enabled.
    static int CountEnabledMasks(int type);
    // The flag of a type index in Init's flags; 0 outside 0..5.
    static quint32 TypeFlag(int type);

    // Asks for a picture file and loads it into the selected composite mask's picture.
    bool LoadImage();
    // Paints the checkerboard into the selected composite mask's picture.
    void RemoveImage();
    void UpdateImageParam();
    void UpdateTextureParam();
    void ResetThumbnails();

    int GetShownTypes() const { return m_iShownTypes; }
    int GetFirstShownType() const { return m_iFirstShownType; }
    int GetAvailableTypes() const { return m_iAvailableTypes; }
    QPushButton* GetTypeButton(int type) const;
    const QIcon& GetActiveIcon() const { return m_ActiveIcon; }
    const QIcon& GetInactiveIcon() const { return m_InactiveIcon; }
    // The slider of a panel that writes the field; null for another field.
    GUI::CSlider* GetPanelSlider(TypeField field) const;
    CSePa_Thumbnail* GetCompositeThumbnail() const { return m_pCOMThumbnail; }
    CSePa_Thumbnail* GetTextureThumbnail() const { return m_pTXTThumbnail; }
    GUI::CPushButton* GetTilingButton() const { return m_pCOMTiling; }
    GUI::CPushButton* GetAutoAspectButton() const { return m_pCOMAutoAspect; }
    GUI::CPushButton* GetFlipXButton() const { return m_pCOMFlipX; }
    GUI::CPushButton* GetFlipYButton() const { return m_pCOMFlipY; }
    GUI::CPushButton* GetCompositeDefaultsButton() const { return m_pCOMDefaults; }
    GUI::CPushButton* GetTextureDefaultsButton() const { return m_pTXTDefaults; }
    GUI::CPushButton* GetPickButton(int mode) const { return mode == 1 ? m_pTXTPickH : m_pTXTPickV; }
    GUI::CPushButton* GetHelperButton(int mode) const { return mode == 1 ? m_pTXTHelperH : m_pTXTHelperV; }
    const SSePa_ThumbnailContent& GetCompositeThumbnailState() const { return m_COMThumbnailState; }
    const SSePa_ThumbnailContent& GetTextureThumbnailState() const { return m_TXTThumbnailState; }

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
    void OnTypeSelected(int type, bool forced);
    void OnTypeSelected(int type);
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

    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();

    void TXT_OnTextureClicked();
    void TXT_OnSelect(int index);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnPerspectiveH();
    void TXT_OnPerspectiveV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();

protected:
    void showEvent(QShowEvent* event) override;

    // The painter's preview over the whole image, run after every change of a mask or its settings.
    // Virtual so that tests can watch the column without a painter.
    virtual void CalcResult();
    // Composite picture `index` (0..3) of the window's picture store; null without a store.
    virtual CSePa_ImageBuffer* GetImage(int index);
    // Mirrors (left and right exchanged) or flips (top and bottom exchanged) one composite picture;
    // throws when the store cannot.
    virtual void MirrorImage(int index);
    virtual void FlipImage(int index);

    GUI::CPushButton* MakeIconButton(const char* icon, const char* tooltip);
    GUI::CPushButton* MakePanelButton(const char* icon, const char* tooltip, bool checkable);
    void FillSubTypeList();
    void InitTypeControls();
    void UpdateMaskControls();
    void UpdateSubTypeEnabled();
    void RefreshCompositePanel(const SSePa_MaskBufferParam& m, const SSePa_ImageTextureParam& t);
    void RefreshTexturePanel(const SSePa_MaskBufferParam& m, const SSePa_ImageTextureParam& t);
    // The selected mask when the container is ready, the selection valid and of `type`; else -1. The
    // index within the type otherwise.
    int SelectedIndexOfType(int type) const;
    // Writes one slider's position into the selected mask's type record, recomputes, SigUpdate(1).
    void SetTypeValue(TypeField field);
    // Mirrors (true) or flips the selected composite mask's picture; a failure is shown to the user.
    void FlipSelectedImage(bool mirror);
    void AddPanelSliders(QVBoxLayout* layout, std::span<const SPanelSliderRow> rows);
    // The sliders show the record's values, silently, and are enabled or not.
    void RefreshPanelSliders(std::span<const SPanelSliderRow> rows, const SSePa_ImageTextureParam& t,
                             bool enabled);
    SSePa_ImageTextureParam& SelectedTypeParam();
    SSePa_MaskBufferParam& SelectedMaskParam();

    struct SPanelSlider
    {
        GUI::CSlider* slider;
        TypeField field;
    };

    int m_iAvailableTypes = 0;
    int m_iShownTypes = 0;
    int m_iFirstAvailableType = -1;
    int m_iFirstShownType = -1;
    bool m_bCOMThumbnailApplied = false;
    bool m_bTXTThumbnailApplied = false;
    QIcon m_InactiveIcon;
    QIcon m_ActiveIcon;
    QList<int> m_StandardMaskOrder;
    SSePa_ThumbnailContent m_COMThumbnailState;
    SSePa_ThumbnailContent m_TXTThumbnailState;
    std::array<QPushButton*, CSePa_MaskDescription::eTypeCount> m_TypeButtons{};
    std::array<bool, CSePa_MaskDescription::eTypeCount> m_TypeShown{};
    QButtonGroup* m_pTypeGroup = nullptr;
    QList<SPanelSlider> m_PanelSliders;
    CSePa_Thumbnail* m_pCOMThumbnail = nullptr;
    CSePa_Thumbnail* m_pTXTThumbnail = nullptr;
    GUI::CPushButton* m_pCOMTiling = nullptr;
    GUI::CPushButton* m_pCOMAutoAspect = nullptr;
    GUI::CPushButton* m_pCOMFlipX = nullptr;
    GUI::CPushButton* m_pCOMFlipY = nullptr;
    GUI::CPushButton* m_pCOMDefaults = nullptr;
    GUI::CPushButton* m_pTXTPickH = nullptr;
    GUI::CPushButton* m_pTXTPickV = nullptr;
    GUI::CPushButton* m_pTXTHelperH = nullptr;
    GUI::CPushButton* m_pTXTHelperV = nullptr;
    GUI::CPushButton* m_pTXTDefaults = nullptr;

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
