#pragma once

#include "document/cropdata.h"
#include "gui/dialog.h"
#include "gui/frames.h"
#include "helper/imagebuffers.h"
#include "services/iproject.h"
#include "tools/crop/croplabel.h"

#include <QWidget>

#include <vector>

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class ShortcutManager;
class CCropWindow;
class CScaleAndSaveWindow;
namespace GUI
{
class CComboBox;
class CLineEdit;
class CPushButtonHideCapsule;
} // namespace GUI

// The row above the image: ratio reset, ratio list with its A and B fields, centre crop, help
// lines, centre marking and the spiral's flips.
class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropTopControls(CCropWindow* window);

    void SetUpAspectRatios();
    void UpdateControls(bool focusToList);
    void Restore(const SCropData& cropData);
    // After a data reset: no help lines, every switch off, the list built anew on the next fill.
    void Reset();

    CCropWindow* m_pCropWindow;
    QPushButton* m_pResetButton;
    QPushButton* m_pCenterMarkButton;
    QPushButton* m_pCenterCropButton;
    QPushButton* m_pFlipXButton;
    QPushButton* m_pFlipYButton;
    GUI::CComboBox* m_pAspectComboBox;
    QLabel* m_pColonLabel;
    QButtonGroup* m_pHelpLineGroup;
    QDoubleSpinBox* m_pValueSpinBox[2];
    QPushButton* m_pHelpLineButtons[4];
    std::vector<int> m_vAspectValues;
    std::vector<int> m_vAspectRows;
    bool m_bAspectRatiosSetUp = false;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnAspectSelected(int iIdx);
    void OnAspectValueChanged(int iIdx);
    void OnAspectReset();
    void OnHelperChanged(int iButtonId);
    void OnEnableCenter(bool bState);
    void OnCenterCrop(bool bState);
    void OnHelperFlipX(bool bState);
    void OnHelperFlipY(bool bState);
};

// The caption row of the result mode: text, box, size and position.
class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* window);

    void Reset();
    void Restore(const SCropData& cropData);

    CCropWindow* m_pCropWindow;
    GUI::CLineEdit* m_pTextEdit;
    QPushButton* m_pBackgroundButton;
    QPushButton* m_pPositionButtons[2];
    QPushButton* m_pSizeButtons[3];

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(QString strSubTitle);
    void OnBackgroundChanged(bool bState);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);
};

// The button row: reset, scale and save, and the accept and reject buttons of both modes.
class CCropBottomControls : public GUI::CGlobalSectionFrame
{
public:
    explicit CCropBottomControls(CCropWindow* window);

    void UpdateControls();

    int m_iSaveIndex = -1;
    int m_iApplyIndex = -1;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule;
    GUI::CPushButtonHideCapsule* m_pRejectCapsule;
    QPushButton* m_pResetButton;
    QPushButton* m_pScaleAndSaveButton;
    CCropWindow* m_pCropWindow;
};

// The crop window: the image with the interactive crop rectangle, the ratio and help-line controls,
// the crop's size, the caption row of the result mode and the buttons. Mode 0 crops the result
// before it is saved (caption, scaling), mode 1 the source series. The record survives between
// showings; nothing of it goes into a project.
class CCropWindow : public GUI::CDialog, public IProject, public ICropLabelOwner
{
    Q_OBJECT
public:
    explicit CCropWindow(QWidget* parent);
    ~CCropWindow() override;

    SCropWindowResult Show(int windowMode);
    void Reset(bool resetData, bool creation);
    // The record as handed out: the crop and help settings always, caption and scale only in mode 0.
    SCropData GetCropData(const SCropData& cropData) const;
    void SetAspect(CAspectRatio::ERatios ratio);
    void SetAspect(float width, float height);
    void UpdateStatus();
    // The selection as fractions of the full picture, as the window hands it out.
    SBoundedRect CropFractions() const;
    void SetUpShortcuts(ShortcutManager* manager);
    void CloseControlled();
    // The caption over the painter's whole device, without box, as the image writer burns it in.
    void PaintCaption(QPainter* painter, const SCropData* cropData) const;

    SCropData& CropData() override { return m_sCropData; }
    int HandleUnit() const override { return m_iHandleUnit; }
    int WindowMode() const override { return m_iWindowMode; }

    void SaveProject(QSettings*, const QString&) override {}
    void LoadProject(QSettings*, const QString&) override {}

    CCropLabel* CropLabel() const { return m_pCropLabel; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    CCropTopControls* TopControls() const { return m_pTopControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }
    CScaleAndSaveWindow* ScaleAndSaveWindow() const { return m_pScaleAndSaveWindow; }

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetClicked();
    void OnScaleAndSave();
    void OnAccept() { accept(); }
    void OnReject() { reject(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* m_pParent;
    int m_iWidth;
    int m_iHeight;
    int m_iHandleUnit;
    int m_iWindowMode = 0;
    SCropData m_sCropData;
    Helper::CGrowingBuffer<unsigned int> m_oCanvasBuffer;
    CCropLabel* m_pCropLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    CCropTopControls* m_pTopControls = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    QWidget* m_pSeparatorLine = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
    CScaleAndSaveWindow* m_pScaleAndSaveWindow = nullptr;
};
