#pragma once

#include "gui/frames.h"
#include "tools/selectivepainter/paintparam.h"

#include <QList>

#include <memory>
#include <vector>

class QHBoxLayout;
class QShortcut;
class ISelectivePainterDialog;
namespace GUI
{
class CButtonGroup;
class CPushButton;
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

    // The brush record of a mask; the spare record for a mask that does not exist.
    CSePa_PaintParam& GetPaintParam(int type, int index);
    CSePa_PaintParam& GetSpareParam() { return *m_Params.back(); }
    int ParamCount() const { return static_cast<int>(m_Params.size()); }
    CSePa_PaintParam& ParamAt(int i) { return *m_Params[static_cast<size_t>(i)]; }
    GUI::CPushButton* GetModeButton(int id) const;
    GUI::CButtonGroup* GetModeGroup() const { return m_pModeGroup; }
    QShortcut* GetEscapeShortcut() const { return m_pEscape; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnRestoreEditFocus();

protected:
    // The brush-mode and pick-mode buttons and the brush sliders, between the two spacings.
    void CreateBrushControls(QHBoxLayout* layout, int spacing);

    ISelectivePainterDialog* m_pOwner;
    QHBoxLayout* m_pLayout = nullptr;
    GUI::CButtonGroup* m_pModeGroup = nullptr;
    QList<GUI::CPushButton*> m_ModeButtons;
    QShortcut* m_pEscape = nullptr;
    std::vector<std::unique_ptr<CSePa_PaintParam>> m_Params;
};
