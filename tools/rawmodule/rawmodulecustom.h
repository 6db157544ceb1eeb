/*
 * Declares the common base and the classes derived from it. Each takes the owning
 * CRawModuleControls, exposes its buttons through getters and reports changes by signals;
 * SetDefaults fills the state and UpdateControls then shows it, in that order.
 */
#pragma once

// The three hand-written controls of the RAW panel: the white-balance colour with its pipette
// (item 4), the grid overlay (item 68) and the rotation with its horizon pipette (item 72).

#include "tools/rawmodule/rawmodulecontrols.h"

#include <QColor>
#include <QPixmap>

class QLabel;

// A 20 × 20 colour swatch showing the 4 × 4 pixmap, filled opaque black.
QLabel* MakeRawColorSwatch(QWidget* parent, QPixmap* swatch);

// Gives the custom widgets one interface, so that defaults and refresh can be called without
// knowing the concrete class.
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
public:
    CRawModuleCustomControl(QWidget* parent, int group, int item);
    virtual void SetDefaults() = 0;
    virtual void UpdateControls() = 0;
};

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* owner, int group);
    // Empty because the colour is held by the three spin boxes and not by this class.
    void SetDefaults() override {}
    void UpdateControls() override;
    GUI::CPushButton* PipetteButton() const { return m_pPipette; }
    GUI::CPushButton* ResetButton() const { return m_pReset; }
    // The colour last painted by UpdateControls, which can lag behind the spin boxes until it runs
    // again.
    QColor ShownColor() const { return m_shown; }

signals:
    void SigControlUpdate();
    // Emitted for toggles of the pipette button itself, not for calls of OnPickColor from outside.
    void SigPickColor(bool on);
    void SigResetColor();

public slots:
    void OnControlUpdated();
    void OnPickColor(bool on);
    void OnSetColor(QColor colour);
    void OnResetColor();

private:
    // Not owned: the owner is passed on as this widget's parent and is used to look up the spin
    // boxes.
    CRawModuleControls* m_pOwner;
    GUI::CPushButton* m_pPipette;
    GUI::CPushButton* m_pReset;
    QLabel* m_pSwatch;
    QPixmap m_swatch;
    // Compared with the new colour to avoid needless repainting of the swatch.
    QColor m_shown;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* owner, int group);
    void SetDefaults() override;
    void UpdateControls() override;
    // 3 on a primary screen larger than 1920 × 1080 in both directions, else 1.
    static int LineWidthFor(const QSize& screen);

    // Public state: after writing it directly, call UpdateControls to bring the circle button into
    // line.
    bool bRotateCircle = true;
    // Set by SetDefaults from the primary screen; a later change of screen does not alter it.
    int iLineWidth = 1;
    GUI::CPushButton* PipetteButton() const { return m_pPipette; }
    GUI::CPushButton* CircleButton() const { return m_pCircle; }

signals:
    void SigUpdate(quint32 flags);
    void SigControlUpdate();
    void SigPickRotate(bool on);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool on);
    void OnSetRotate(int value);
    void OnRotateCircle(bool on);

private:
    CRawModuleControls* m_pOwner;
    GUI::CPushButton* m_pPipette;
    GUI::CPushButton* m_pCircle;
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls* owner, int group);
    void SetDefaults() override;
    void UpdateControls() override;

    // The sliders can be used only while this is true.
    bool bEnabled = false;
    // Relative slider position, with 0.5 as the middle and the reset point; fVisibility follows
    // the same rule.
    float fSize = 0.5f;
    float fVisibility = 0.5f;
    GUI::CPushButton* GridButton() const { return m_pButton; }
    GUI::CSlider* SizeSlider() const { return m_pSize; }
    GUI::CSlider* VisibilitySlider() const { return m_pVisibility; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnGridEnable(bool on);
    void OnGridSize();
    void OnGridOpacity();

private:
    CRawModuleControls* m_pOwner;
    GUI::CPushButton* m_pButton;
    GUI::CSlider* m_pSize;
    GUI::CSlider* m_pVisibility;
};
