/*
 * Hands the main window's image writing to CImageWriter, adding the current exposure series where
 * the writer asks for one, and runs the export of a whole series. The export settles the target
 * name, takes the preview out of its reduced mode, writes the images under a progress display and
 * puts the preview back. The files that were written then go to the external program from the
 * options, if one is set.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrimagepreview.h"
#include "document/cameradescription.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imagewriter.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "mainwindow/savequestions.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

// The window's own series comes first and the global one is the fallback. Both can be null, so
// callers that use the series directly must check it.
const CExposureSeries* HDRMainWindow::currentSeries() const
{
    return m_pExposureSeries ? m_pExposureSeries : g_pCurrentExposureSeries;
}

bool HDRMainWindow::writeImageFile(const QString& fileName, const ushort* image, int quality, bool hdrSource,
                                   const float* preparedFloat, int width, int height,
                                   const QString& metadataSource, SCropData* cropData)
{
    return CImageWriter::writeImageFile(fileName, image, quality, hdrSource, preparedFloat, width, height,
                                        metadataSource, cropData, currentSeries());
}

bool HDRMainWindow::writeJpegFromRGB48(const QString& fileName, const ushort* image, int quality, int width,
                                       int height)
{
    return CImageWriter::writeJpegFromRGB48(fileName, image, quality, width, height);
}

bool HDRMainWindow::writeImageFile32(const QString& fileName, int width, int height, FIBITMAP* bitmap)
{
    return CImageWriter::writeImageFile32(fileName, width, height, bitmap);
}

bool HDRMainWindow::writeExposureFile(const QString& fileName, const ushort* image, const ushort* weight,
                                      const short* correction, int width, int height, int index,
                                      const QString& masterPath)
{
    return CImageWriter::writeExposureFile(fileName, image, weight, correction, width, height, index,
                                           masterPath, currentSeries());
}

void HDRMainWindow::copyMasterMetadata(FIBITMAP* source, FIBITMAP* target)
{
    CImageWriter::copyMasterMetadata(source, target, currentSeries());
}

void HDRMainWindow::setFiBitmapDpi(FIBITMAP* bitmap, int dpi)
{
    CImageWriter::setFiBitmapDpi(bitmap, dpi);
}

void HDRMainWindow::setIptcTextTag(int model, FIBITMAP* bitmap, const char* key, const char* value)
{
    CImageWriter::setIptcTextTag(model, bitmap, key, value);
}

void HDRMainWindow::setProgramVersionTags(FIBITMAP* bitmap)
{
    CImageWriter::setProgramVersionTags(bitmap);
}

void HDRMainWindow::exportExposureSeries()
{
    exportExposureSeries(QString());
}

// A given path is used as it is, without any question about existing files; an empty one opens the
// file dialog. The parameter is taken by value because the dialog's answer replaces it.
void HDRMainWindow::exportExposureSeries(QString path)
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(5);
        return;
    }
    const CExposureSeries* series = currentSeries();
    if (!series || series->GetCount() == 0) return;

    if (path.isEmpty())
    {
        const QString resultsFolder = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
        QString baseName = GetCombinedFileName(series->m_vecExposures, 30, false);
        if (baseName.isEmpty()) baseName = tr("MyImage");
        // The export writes "name_01.tif" and so on, not the typed name: the questions about
        // replacing a file are about those files, asked here and not by the dialog.
        path = AskResultFileName(this, tr("Belichtungsreihe exportieren"), resultsFolder + "/" + baseName,
                                 QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), nullptr,
                                 PhotoFilesOf(series),
                                 [&](const QString& chosen)
                                 {
                                     // Lists one name for each exposure, built by
                                     // CImageWriter::exposureFileName from the chosen name and the
                                     // zero-based index. A series of three is therefore checked
                                     // against three files.
                                     QStringList written;
                                     for (int i = 0; i < series->GetCount(); ++i)
                                         written << CImageWriter::exposureFileName(chosen, i);
                                     return written;
                                 });
    }
    // Still empty after the question means that no name was chosen, and nothing has been changed
    // up to here.
    if (path.isEmpty()) return;

    // Saved before the preview button is toggled, so that restoreViewState can bring back the view
    // from before the export.
    if (m_pImagePreview) m_pImagePreview->saveViewState();
    // The preview mode keeps only the preview images; the export writes the full ones.
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->previewModeButton() : nullptr;
    // The decision is kept in a variable because toggling changes isChecked. The button is toggled
    // back only if it was switched here, so a user who was working at full size stays there. At a
    // scaling of 1 or more the mode is left alone.
    const bool previewSwitchedOff =
        previewButton && previewButton->isChecked() && MP_UI_GetSeriesScaling() < 1.0f;
    if (previewSwitchedOff) previewButton->toggle();

    QStringList written;
    {
        // The block ends the progress display before the preview is switched back and the external
        // program starts.
        HDRProgressThread run(1, 0);
        AddProgressStep(4, 0);
        SetProgressText(4, tr("Belichtungsreihe wird exportiert."), 0);
        SetProgressWindowTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        SetProgressFraction(4, 0.0f);
        // Reports the finished share, 0.4 after 2 of 5 images. The series was found not to be
        // empty above.
        written = CImageWriter::exportExposureSeries(
            *series, path, [](int done, int count) { SetProgressFraction(4, float(done) / float(count)); });
        SetProgressFraction(4, 1.0f);
    }
    if (previewSwitchedOff) previewButton->toggle();
    if (m_pImagePreview) m_pImagePreview->restoreViewState();

    // Only written files are handed on; a program started with names that do not exist would
    // complain about each of them.
    if (written.isEmpty()) return;
    const QString program = m_pOptionsWindow ? m_pOptionsWindow->getExternalProgramPath() : QString();
    // Without a program the export is complete at this point, and the files stay where they were
    // written.
    if (program.isEmpty()) return;
    recordStatistic(QStringLiteral("m_iExposureSeriesExported"), 1);
    // The program path gets the platform's separators, and the written files become its arguments.
    StartDetachedProcess(QDir::toNativeSeparators(program), written);
}
