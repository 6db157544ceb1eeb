/*
 * Switches what the main window shows around loading and developing: the series result, the
 * pending fit, the RAW module, the information dock and the welcome window. The methods work on
 * shared docks and actions, most of which may be missing and are checked first. Where an operation
 * changes pictures that a dock or worker is still using, that user is stopped, locked or waited
 * for beforehand.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposureseries.h"
#include "document/rawmoduledata.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "services/programsettings.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/info/welcomewindow.h"
#include "tools/rawmodule/rawmodule.h"
#include "tools/rawmodule/rawmodulelabel.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>

#include <iostream>
#include <memory>

// Small operations around loading and saving: the series image shown again, the view fitted after
// a new project, the RAW module, the information dock and the welcome window.

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries)
    {
        showPreviewPixmap(m_pExposureSeries->GetPixmap(-1, -1));
        if (m_pExifDock) m_pExifDock->setExposure(m_pExposureSeries->GetMaster());
        int width = 0;
        int height = 0;
        histogramLabelSize(width, height);
        renderHistogram(m_pExposureSeries, false, width, height, true);
        // With the series on screen no single exposure is selected any more. Without a series the
        // selection is left as it is, but the highlights below are cleared in either case.
        m_pSelectedExposure = nullptr;
    }
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && !m_pPresetsDockWidget->isHidden())
        m_pPresetsDockWidget->resetLabelHighlights();
}

// The request stays pending when it cannot be met, in batch mode or without a preview, so a later
// call can still carry it out. Once done, the flag is cleared and further calls keep the user's
// zoom.
void HDRMainWindow::fitPreviewIfPending()
{
    if (MP_UI_GetBatchMode() != 0 || !m_bFitPending || !m_pImagePreview) return;
    m_pImagePreview->setFitToScreen();
    m_bFitPending = false;
}

void HDRMainWindow::rawModule()
{
    if (m_pOptionsWindow && m_pOptionsWindow->options().values().autoUndoRAW) setUndo();
    recordStatistic(QStringLiteral("m_iRawWindowOpened"), 1);
    MP_FreeScratchBuffer();
    if (m_pImagePreview) m_pImagePreview->saveViewState();
    // The RAW module works on the preview-size image.
    if (!ProgramSettings::instance()->m_bPreviewMode) previewModeToggled(true);
    // Lets events queued by the mode switch run before the stage is read and the module opens.
    QCoreApplication::processEvents();
    // Read once and used on both sides of the module, so stopping and refreshing the previews stay
    // paired.
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    if (m_pRawModule) m_pRawModule->Show();
    if (m_pImagePreview) m_pImagePreview->restoreViewState();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
}

void HDRMainWindow::developRAW(SRawValueBlock values)
{
    if (!m_pExposureSeries) return;
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(22, 0);
        SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        SetProgressFraction(22, 0.0f);
        // The values are copied into shared data, so the series does not depend on the parameter
        // of this call.
        auto data = std::make_shared<SRawModuleData>();
        data->block = values;
        m_pExposureSeries->DevelopRAW(data);
        SetProgressFraction(22, 1.0f);
    }
    // Runs after the block has closed the progress display.
    geometryClicked();
}

bool HDRMainWindow::newProject()
{
    // The compare dock would otherwise redraw from half-reset pictures.
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    // The lock is released whether or not the reset took place; the caller learns the outcome from
    // the return value.
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(false, false);
    return reset;
}

void HDRMainWindow::updateExposureDock()
{
    if (m_pExposureSeriesDock && m_pExposureSeries) m_pExposureSeriesDock->resetDisplayToggle();
}

void HDRMainWindow::setInfoVisible(bool on)
{
    if (!showInfoAct) return;
    {
        // Keeps the action from emitting its toggled signal, so slots connected to it do not run;
        // the dock is set directly below.
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(on);
    }
    // A disabled action keeps the dock hidden even when on is true, though the check mark is
    // already set.
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showWelcomeWindow()
{
    if (m_bWelcomeWindowShown) return;
    // Set before the window is looked up, so the first call uses up the one showing even if there
    // is no window. The window is not modal, and show returns at once.
    m_bWelcomeWindowShown = true;
    if (!m_pWelcomeWindow) return;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}
