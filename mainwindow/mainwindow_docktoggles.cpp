/*
 * Connects the view actions with their docks. The slots of the actions copy the checked state to
 * the dock, while the slots for closed docks only clear the check mark. The compare and histogram
 * slots also record a viewing when their dock ends up shown.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"

#include <QAction>
#include <QDockWidget>

// The view actions and their docks keep in step both ways: an action shows or hides its dock, a dock
// closed by its own button unchecks its action. No slot here moves a dock.

void HDRMainWindow::OnCompareWindowAct()
{
    if (!m_pCompareDock) return;
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (!m_pCompareDock->isHidden()) recordStatistic(QStringLiteral("m_iCompareWindowViewed"), 1);
}

void HDRMainWindow::OnCompareWindowClosed()
{
    compareWindowAct->setChecked(false);
}

void HDRMainWindow::OnTimelineWindowAct()
{
    // namedDock() may find no dock, and the action then has no effect.
    if (QDockWidget* dock = namedDock("timeline_window")) dock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    timelineWindowAct->setChecked(false);
}

void HDRMainWindow::showInfoClicked()
{
    // A disabled action hides the dock even while it is still checked.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool checked)
{
    // In Qt, setChecked() emits toggled() but not triggered().
    showInfoAct->setChecked(checked);
}

void HDRMainWindow::infoDockClosed()
{
    showInfoAct->setChecked(false);
}

void HDRMainWindow::exifDockClosed()
{
    showExifAct->setChecked(false);
}

void HDRMainWindow::showHistogramClicked()
{
    // Two actions share this slot. The one that sent the signal passes its state to the other and
    // to the dock; with a different sender, neither changes.
    const QObject* source = sender();
    if (source == showHistogramAct)
    {
        showHistogramMenuAct->setChecked(showHistogramAct->isChecked());
        m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    }
    else if (source == showHistogramMenuAct)
    {
        showHistogramAct->setChecked(showHistogramMenuAct->isChecked());
        m_pHistogramDock->setVisible(showHistogramMenuAct->isChecked());
    }
    if (!m_pHistogramDock->isHidden()) recordStatistic(QStringLiteral("m_iHistogramViewed"), 1);
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

// Changes only the label of the action.
void HDRMainWindow::frameColorClicked(bool ambient)
{
    frameColorAct->setText(ambient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}
