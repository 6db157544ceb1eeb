/*
 * Closes the main window, either for the user or at the end of a session. endSession() first
 * stores unsaved work in a recovery project and then calls close(), which runs closeEvent() before
 * it returns. closeEvent() can still refuse; once it accepts, it clears the undo data, ends the
 * progress display and syncs the window settings.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpresetsdock.h"
#include "engine/core/settings.h"
#include "services/programsettings.h"
#include "services/progress.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>

#include <iostream>

void HDRMainWindow::endSession()
{
    if (!isFilterMode() && hasUnsavedWork())
    {
        const QString recovery =
            m_sUserDataPath + QStringLiteral("Recover") + QStringLiteral(".velorinProject");
        const bool kept = saveProjectToFile(recovery);
        std::cout << "Session end: unsaved work " << (kept ? "kept in " : "could not be kept in ")
                  << recovery.toLocal8Bit().constData() << std::endl;
    }
    // Has to be set before close(), because closeEvent() reads it to skip the save question.
    m_bEndingSession = true;
    close();
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // A held slider or a running calculation refuses silently; the user may close again later.
    if (MP_UI_GetSliderPressed() == 1 || MP_UI_GetCalculationRunning() == 1)
    {
        event->ignore();
        return;
    }

    m_uiCloseTime = CurrentUtcSeconds();
    std::cout << "Starting Time: " << m_uiStartTime << std::endl;
    std::cout << "Closing  Time: " << m_uiCloseTime << std::endl;
    std::cout << "Difference   : " << StartTimeDifference(m_uiCloseTime, m_uiStartTime) << " sec"
              << std::endl;

    if (postProcessingAct->isChecked() && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    savePostProcessingSections();
    // The layout is stored as the shown interface; directly, as a disabled action would not trigger.
    if (showFullscreenAct->isChecked())
    {
        showFullscreenAct->setChecked(false);
        showFullscreenClicked();
    }

    // The question stands last, so it appears only when the other conditions hold.
    if (!m_bEndingSession && !isFilterMode() && hasUnsavedWork() && askSaveProject(true) == -1)
    {
        event->ignore();
        return;
    }

    // Closing is settled from here on; clearing the undo data earlier would lose it when the user
    // cancels.
    clearUndo();
    FinishProgress();
    event->accept();
    syncWindowIni(true);
    QMainWindow::closeEvent(event);
}
