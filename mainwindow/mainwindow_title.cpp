/*
 * Builds the window caption and refreshes the texts of the external editor actions.
 * updateWindowTitle puts the whole caption together from the current state, so a change of
 * project, video or unsaved work shows up only when it is called again.
 */
#include "mainwindow/hdrmainwindow.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "platform/osversion.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QCoreApplication>

void HDRMainWindow::updateWindowTitle()
{
    // Batch runs change documents behind the scenes; the title keeps naming what the user opened.
    if (MP_UI_GetBatchMode() != 0) return;

    QString document;
    // Filter mode matches first and leaves the document part empty, even if a project or video
    // path is set. After it a loaded video outranks a project, and a project outranks the plain
    // series.
    if (m_sStartMode == QLatin1String("FILTER"))
    {
    }
    else if (m_bVideoLoaded && !m_sVideoPath.isEmpty())
    {
        document = QStringLiteral(" - ") + m_sVideoPath;
    }
    else if (!m_sProjectPath.isEmpty())
    {
        document = QStringLiteral(" - ");
        if (hasUnsavedWork()) document += QLatin1Char('*');
        document += m_sProjectPath;
    }
    else if (const CExposureSeries* series = g_pCurrentExposureSeries)
    {
        if (const CExposure* master = series->GetMaster())
            document = QStringLiteral(" - ") + master->GetFilePath();
        // The master is not counted: three exposures give " (+2)", and a single one adds nothing.
        if (series->GetCount() > 1) document += QStringLiteral(" (+%1)").arg(series->GetCount() - 1);
    }

    QString title = QCoreApplication::translate("Program", "VERSION_NAME VELORIN") + QLatin1Char(' ') +
                    QCoreApplication::translate("Program", "VELORIN VERSION_PRO") + QLatin1Char(' ') +
                    QStringLiteral("(") + Platform::WordSizeText() + QStringLiteral(")") +
                    QStringLiteral(" - ") + QStringLiteral("V1.22.03534") + m_sCaptionPart + document;
    // Each pass halves a run of spaces, so five passes bring up to 32 in a row down to one.
    for (int pass = 0; pass < 5; ++pass)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

void HDRMainWindow::updateShortcutTexts()
{
    for (int i = 0; i < int(sendResultImageToNoAct.size()); ++i)
    {
        if (QAction* action = sendResultImageToNoAct[i])
            action->setText(m_pOptionsWindow ? m_pOptionsWindow->getExternalEditorName(i) : QString());
    }
}
