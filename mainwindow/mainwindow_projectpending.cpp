#include "mainwindow/hdrmainwindow.h"

#include <QAction>
#include <QIcon>

// Calls of the project code into the undo points, the timeline dock, the history and the window
// state after a load, whose own parts are not built yet. Each says so on the console (the undo
// level keeps its value and action, which the project code needs); the part that builds one
// replaces its body here by the real one in its own file.

void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (!getUndoAct) return;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    QString icon = QStringLiteral("UndoLaden");
    if (m_iUndoLevel >= 10)
        icon += QStringLiteral("10p");
    else if (m_iUndoLevel >= 0)
        icon += QString::asprintf("%02d", m_iUndoLevel + 1);
    getUndoAct->setIcon(QIcon::fromTheme(icon, QIcon()));
}

void HDRMainWindow::cleanupUndoPoints(bool)
{
    NotBuilt("cleanupUndoPoints");
}

void HDRMainWindow::addHistoryEntry(bool)
{
    NotBuilt("addHistoryEntry");
}

void HDRMainWindow::clearTimelineEntries()
{
    NotBuilt("HDRTimelineDockWidget::clearEntries");
}

void HDRMainWindow::addTimelineEntry(const std::uint16_t*, int, int, int, const QString&, bool)
{
    NotBuilt("HDRTimelineDockWidget::addEntry");
}
