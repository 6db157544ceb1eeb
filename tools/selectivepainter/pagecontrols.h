#pragma once

#include "gui/frames.h"
#include "tools/selectivepainter/controlbase.h"

class QPushButton;

// The close panel at the foot of the right column.
class CSePa_PageControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT
public:
    explicit CSePa_PageControls(ISelectivePainterDialog* owner, QWidget* parent = nullptr);
    ~CSePa_PageControls() override;

    QPushButton* GetCloseButton() const { return m_pClose; }

private:
    QPushButton* m_pClose = nullptr;
};
