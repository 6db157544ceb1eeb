#pragma once

// One row of the colour module's layer list: the header with its switches and swatches, the tool
// row and the parameters area with the colour wheel and the sliders.

#include "gui/pushbuttons.h"
#include "tools/colourmodule/colorlayerdata.h"

#include <QWidget>

class QLabel;

namespace GUI
{
class CCheckBox;
class CColorElement;
class CSlider;
} // namespace GUI

namespace ColorModule
{
class CColorControls;
class CColorImage;

// Hue, saturation and value sliders of the source (kind 0) or the destination (kind 1).
class CColorBaseControls : public QWidget
{
    Q_OBJECT
public:
    CColorBaseControls(int kind, QWidget* parent);
    ~CColorBaseControls() override;

    GUI::CSlider* Hue() const { return m_pHue; }
    GUI::CSlider* Sat() const { return m_pSat; }
    GUI::CSlider* Val() const { return m_pVal; }

    // Slider units: the hue slider's 0..359 degrees stand for hue 0..1 (x 360/359), saturation and
    // value show percent of the slider's maximum.
    float GetHue() const;
    float GetSat() const;
    float GetVal() const;
    void SetValues(float hue, float sat, float val);
    void SetResetValues(float hue, float sat, float val);

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

public slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    int m_iKind;
    GUI::CSlider* m_pHue;
    GUI::CSlider* m_pSat;
    GUI::CSlider* m_pVal;
};

// A flat headline button styled by the program's background colours.
class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    CHeadlineButton(const QString& text, QWidget* parent);
    ~CHeadlineButton() override;

protected:
    void showEvent(QShowEvent* event) override;
};

class CColorLayer : public QWidget
{
    Q_OBJECT
public:
    // A nested area of the layer with the background one step lighter than the list's.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    CColorLayer(CColorControls* list, QWidget* parent);
    ~CColorLayer() override;

    const SColorLayerData& Data() const { return m_Data; }
    SColorLayerData& Data() { return m_Data; }
    int Index() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    // Marks the layer open or closed without signals (the list opens and closes its layers so).
    void SetOpenFlag(bool open);
    bool IsPickingSource() const { return m_bPickSrc; }
    bool IsPickingDestination() const { return m_bPickDst; }
    // Ends a running source or destination pick, each with its update.
    void EndPicks();
    // Sets every widget from the data and the flags, without signals.
    void Refresh();
    // Starts a source pick (the list's keyboard action): the pick control is enabled, every other
    // pick ended.
    void StartSourcePick();

    CColorImage* Wheel() const { return m_pWheel; }
    CColorControls* List() const { return m_pList; }
    QLabel* Title() const { return m_pTitle; }
    GUI::CPushButton* AddressButton(const char* name) const;
    GUI::CCheckBox* ActiveBox() const { return m_pActive; }
    CColorBaseControls* SourceControls() const { return m_pSrcControls; }
    CColorBaseControls* DestinationControls() const { return m_pDstControls; }
    GUI::CSlider* Softness() const { return m_pSoftness; }
    QWidget* Parameters() const { return m_pParams; }

signals:
    void SigUpdate(unsigned int flags);
    void SigRemoveLayer(int index);
    void SigSaveModifiedMask();
    void SigMoveUp(int index);
    void SigMoveDown(int index);

public slots:
    void OnOpen(bool open);
    void OnPickSrcColor(bool on);
    void OnPickDstColor(bool on);
    void OnInvert(bool on);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool on);
    void OnSaveModifiedMask();
    void OnReset();
    void OnRemove();
    void OnLayerActive(bool on);
    void OnUpdate(unsigned int flags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    GUI::CPushButton* Button(QWidget* parent, const char* name, const QString& icon, int size, bool checkable,
                             const QString& tooltip);

    SColorLayerData m_Data;
    int m_iIndex = -1;
    CColorControls* m_pList;
    bool m_bOpen = false;
    bool m_bPickSrc = false;
    bool m_bPickDst = false;

    GUI::CPushButton* m_pOpen = nullptr;
    QLabel* m_pTitle = nullptr;
    GUI::CCheckBox* m_pActive = nullptr;
    GUI::CPushButton* m_pPickSrc = nullptr;
    GUI::CColorElement* m_pSrcSwatch = nullptr;
    GUI::CColorElement* m_pDstSwatch = nullptr;
    GUI::CPushButton* m_pPickDst = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CPushButton* m_pMoveUp = nullptr;
    GUI::CPushButton* m_pMoveDown = nullptr;
    CNestedAreaBaseWidget* m_pTools = nullptr;
    GUI::CPushButton* m_pInvert = nullptr;
    GUI::CPushButton* m_pCopy = nullptr;
    GUI::CPushButton* m_pPaste = nullptr;
    GUI::CPushButton* m_pShowMask = nullptr;
    GUI::CPushButton* m_pSaveMask = nullptr;
    CNestedAreaBaseWidget* m_pParams = nullptr;
    CColorImage* m_pWheel = nullptr;
    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrast = nullptr;
    GUI::CSlider* m_pValContrast = nullptr;
    GUI::CPushButton* m_pReset = nullptr;
};

// The tooltip frame of the module's windows.
QString FrameTooltip(const QString& text);
} // namespace ColorModule
