/*
 * Saves the vertical scroll position when the area is disabled and puts it back after the state
 * change. A change of the scroll range in between drops the saved value, and the view then stays
 * where it is.
 */
#include "tools/selectivepainter/scrollarea.h"

#include "tools/selectivepainter/maskdescription.h"

#include <QScrollBar>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

CSePa_ScrollArea::~CSePa_ScrollArea() = default;

void CSePa_ScrollArea::VerticalRangeChanged(int /*minimum*/, int /*maximum*/)
{
    SePaLog(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
    // -1 means that nothing is saved; RestoreVisibleRegion() then returns without scrolling.
    m_iSavedVerticalPos = -1;
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    SePaLog(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
    QScrollBar* bar = verticalScrollBar();
    const int pos = m_iSavedVerticalPos;
    if (pos < 0 || pos < bar->minimum() || pos > bar->maximum() || pos == bar->value()) return;
    bar->setValue(pos);
    SePaLog(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}

void CSePa_ScrollArea::setEnabled(bool enabled)
{
    if (enabled == isEnabled()) return;
    SePaLog(QStringLiteral("CSePa_ScrollArea::setEnabled(): %1").arg(enabled ? 1 : 0));
    // Read before the base call, so that a scroll during the state change cannot replace the
    // value.
    if (!enabled) m_iSavedVerticalPos = verticalScrollBar()->value();
    GUI::CScrollArea::setEnabled(enabled);
    RestoreVisibleRegion();
}
