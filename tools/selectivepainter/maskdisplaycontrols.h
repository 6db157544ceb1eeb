#pragma once

#include "gui/frames.h"
#include "tools/selectivepainter/controlbase.h"

#include <QColor>
#include <QList>

class QButtonGroup;
class QPushButton;
class ShortcutManager;
namespace GUI
{
class CSlider;
} // namespace GUI

// How the selected mask is laid over the view: its opacity (or a held overwrite of 0 or 1) and one of
// eight colours.
class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT
public:
    static constexpr int kColorCount = 8;

    explicit CSePa_MaskDisplayControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_MaskDisplayControls() override;

    // The display colour of a colour index; white for any other index.
    static QColor GetMaskColor(int index);
    QColor GetMaskColor() const { return GetMaskColor(m_iMaskColorIndex); }
    float GetDisplayOpacity() const;
    void UpdateOpacityGroove();
    void SetUpShortcuts(ShortcutManager* manager);
    // The window's refresh: the slider shows the opacity silently and is off while an overwrite holds.
    void Refresh();
    // Opacity 0.5, no overwrite, colour 3 with its button checked; no signals.
    void Reset();

    float GetMaskOpacity() const { return m_fMaskOpacity; }
    float GetOverwriteValue() const { return m_fOverwriteValue; }
    bool IsOverwriteActive() const { return m_bOverwriteActive; }
    int GetMaskColorIndex() const { return m_iMaskColorIndex; }
    GUI::CSlider* GetOpacitySlider() const { return m_pOpacitySlider; }
    QPushButton* GetColorButton(int index) const;
    // The groove gradient the slider was given last.
    QString GetGrooveStops() const { return m_sGrooveStops; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int index);

private:
    void CreateColorButtons(class QVBoxLayout* layout);
    void ToggleOverwrite(float value);

    GUI::CSlider* m_pOpacitySlider = nullptr;
    QList<QPushButton*> m_ColorButtons;
    QButtonGroup* m_pColorGroup = nullptr;
    float m_fMaskOpacity = 0.5f;
    float m_fOverwriteValue = 0.0f;
    bool m_bOverwriteActive = false;
    int m_iMaskColorIndex = 3;
    QString m_sGrooveStops;
};
