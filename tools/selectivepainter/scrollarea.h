#pragma once

#include "gui/frames.h"

// The scroll area under the mask panel. It keeps its vertical position through a disable and
// enable unless the content's height changed in between.
class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget* parent = nullptr);
    ~CSePa_ScrollArea() override;

    void RestoreVisibleRegion();
    int GetSavedPosition() const { return m_iSavedVerticalPos; }

public slots:
    // Stores the position before disabling, changes the state, then restores the position. Hides
    // QWidget::setEnabled: call it through this class.
    void setEnabled(bool enabled);
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iSavedVerticalPos = -1;
};
