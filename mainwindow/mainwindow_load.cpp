#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpresetsdock.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imagefile.h"
#include "document/rawdevelopment.h"
#include "engine/core/settings.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/rawmodule/rawmodulelabel.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QFileInfo>
#include <QStandardPaths>

#include <iterator>

// The ways images enter the series: one image or a list from the open dialogs or a caller, a ready
// list of records, and frame stacking; the guard of the filter plug-in mode, the history browser
// and the file dialogs' memory.

QString HDRMainWindow::getLastSaveFormatValue(const QString& key) const
{
    return GetLastSaveFormatValue(key);
}

void HDRMainWindow::setLastSaveFormatValue(const QString& value, const QString& key, bool folderOnly)
{
    SetLastSaveFormatValue(value, key, folderOnly);
}

QString HDRMainWindow::readLastFileFilter() const
{
    return ReadLastFileFilter();
}

void HDRMainWindow::writeLastFileFilter(const QString& filter)
{
    WriteLastFileFilter(filter);
}

QString HDRMainWindow::readLastVideoFileFilter() const
{
    return ReadLastVideoFileFilter();
}

void HDRMainWindow::writeLastVideoFileFilter(const QString& filter)
{
    WriteLastVideoFileFilter(filter);
}

int HDRMainWindow::showFilterPluginModeInfo(int number)
{
    static const char* const kTexts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin "
                   "versandt werden."),
    };
    if (number < 0 || number >= static_cast<int>(std::size(kTexts))) return number;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(kTexts[number]), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
    return number;
}

namespace
{
// Start folder of the open dialogs: the options' folder when one is set, else the remembered one,
// else the pictures folder.
QString OpenDialogFolder(const QString& optionsFolder)
{
    QString folder =
        optionsFolder.isEmpty() ? GetLastSaveFormatValue(QStringLiteral("lastDialogPath")) : optionsFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder;
}

// The question a reset asks about unsaved work, asked before a new photo is chosen: false when the
// user cancels. The reset itself waits until the new file has been read, and so does giving the work
// up: after "Nein" the photo keeps its mark until a new one replaces it, so a cancelled dialog or a
// file that cannot be read leaves it as it was.
bool MayReplaceOpenWork(HDRMainWindow& window)
{
    if (!window.hasUnsavedWork()) return true;
    const int answer = window.askSaveProject(true);
    if (answer == 0) window.markWorkChanged();
    return answer != -1;
}

// The records of the paths that give a picture. When a photo is open, each file is read through
// before the photo is let go: a file that cannot be read says why and leaves the photo as it is.
VecSExp ReadablePaths(const QStringList& paths, bool replacing)
{
    HDRProgressThread run(1, 1000);
    VecSExp records = HDRMainWindow::CheckImagePaths(paths);
    if (!replacing) return records;
    VecSExp readable;
    for (int i = 0; i < records.size(); ++i)
    {
        SetProgressText(
            1, CImageLoader::tr("Lade Bild") + QStringLiteral(": ") + ExtractFileName(records[i].m_sPath), 0);
        if (ReadImageFileThrough(records[i].m_sPath)) readable.append(records[i]);
        SetProgressFraction(1, static_cast<float>(i + 1) / static_cast<float>(records.size()));
    }
    return readable;
}
} // namespace

void HDRMainWindow::loadImageFromAction()
{
    loadImageFromAction(QString(), true);
}

void HDRMainWindow::loadImageFromAction(const QString& path, bool newProject)
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    loadImage(path, newProject);
}

void HDRMainWindow::loadImage()
{
    loadImage(QString(), true);
}

void HDRMainWindow::loadImage(const QString& givenPath, bool newProjectFlag)
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    if (newProjectFlag && m_pExposureSeries && !MayReplaceOpenWork(*this)) return;

    QString path = givenPath;
    if (path.isEmpty())
    {
        const QString optionsFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
        QString filter = readLastFileFilter();
        path = GUI::GetOpenFileName(this, tr("velorin dorvanes Einzelbild laden"),
                                    OpenDialogFolder(optionsFolder), m_sImageOpenFilter, &filter);
        writeLastFileFilter(filter);
        if (!path.isEmpty() && optionsFolder.isEmpty())
            setLastSaveFormatValue(path, QStringLiteral("lastDialogPath"), true);
    }
    if (path.isEmpty()) return;
    recordStatistic(QStringLiteral("m_iSingleImagesLoaded"), 1);
    openChosenImages(QStringList{path}, newProjectFlag);
}

void HDRMainWindow::loadExposureLatitudeFromAction()
{
    loadExposureLatitudeFromAction(QStringList(), true);
}

void HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& paths, bool newProject)
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    loadExposureLatitude(paths, newProject);
}

void HDRMainWindow::loadExposureLatitude()
{
    loadExposureLatitude(QStringList(), true);
}

void HDRMainWindow::loadExposureLatitude(const QStringList& givenPaths, bool newProjectFlag)
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    if (newProjectFlag && m_pExposureSeries && !MayReplaceOpenWork(*this)) return;

    QStringList paths = givenPaths;
    if (paths.isEmpty())
    {
        const QString optionsFolder = m_pOptionsWindow ? m_pOptionsWindow->getSeriesPath() : QString();
        QString filter = readLastFileFilter();
        paths = GUI::GetOpenFileNames(this, tr("Bildsequenz laden"), OpenDialogFolder(optionsFolder),
                                      m_sImageOpenFilter, &filter);
        writeLastFileFilter(filter);
        if (!paths.isEmpty())
        {
            if (optionsFolder.isEmpty())
                setLastSaveFormatValue(paths.first(), QStringLiteral("lastDialogPath"), true);
            recordStatistic(QStringLiteral("m_iExposureSeriesLoaded"), 1);
            recordStatistic(QStringLiteral("m_iExposureSeriesImagesLoaded"), static_cast<int>(paths.size()));
            recordStatistic(QStringLiteral("m_iSeriesHighestImageAmount"), static_cast<int>(paths.size()));
        }
    }
    openChosenImages(paths, newProjectFlag);
}

void HDRMainWindow::openChosenImages(const QStringList& paths, bool newProjectFlag)
{
    if (paths.isEmpty()) return;
    const bool replacing = newProjectFlag && m_pExposureSeries;
    VecSExp records = ReadablePaths(paths, replacing);
    if (records.isEmpty()) return;
    if (replacing)
    {
        // The question about the unsaved work was answered before the files were chosen.
        markWorkUnchanged();
        if (!newProject()) return;
    }
    loadExposureLatitudeVecSExp(records, newProjectFlag);
}

VecSExp HDRMainWindow::CheckImagePaths(const QStringList& paths)
{
    CImageLoader loader;
    for (const QString& path : paths)
        loader.AddFile(path, false);
    loader.Run();
    VecSExp records;
    for (int i = 0; i < paths.size() && i < loader.m_vecBitmaps.size(); ++i)
        if (loader.m_vecBitmaps[i] == CLoadThread::kReadable) records.append(SExp(paths[i], nullptr, 0.0f));
    return records;
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& records, bool newProjectFlag)
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    if (!prepareExposureSeries())
    {
        newProject();
        return;
    }
    const SRawDevelopmentValues raw = RawDevelopmentValues();
    int steps = 3;
    if (raw.alignment && (raw.alignDisplacement || raw.alignDetail || raw.alignMicroDetails)) ++steps;
    if (raw.optimizeGroup) ++steps;
    {
        HDRProgressThread run(steps, 0);
        m_pExposureSeries->StoreHDRState();
        const int before = m_pExposureSeries->GetCount();
        m_pExposureSeries->LoadExposures(records);
        // A load that took no file (all were refused) ends before its later steps.
        if (m_pExposureSeries->GetCount() == before) CompleteProgress(run);
    }
    if (m_pExposureSeries->GetCount() > 0)
    {
        recordStatistic(QStringLiteral("m_iRawDevMotiv%1").arg(RawDevelopmentValues().imageType), 1);
        // A loaded image always opens in the post-processing stage.
        initUIAfterLoad(false, false);
        addHistoryEntry(false);
        // A photo that has just opened holds no work yet.
        markWorkUnchanged();
    }
    else
    {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
    }
}

void HDRMainWindow::loadAndStackImages()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    if (m_pExposureSeries && !newProject()) return;
    const int mtbSize = MP_UI_GetAlignMTBSize();
    stackImageSequence();
    MP_UI_SetAlignMTBSize(mtbSize);
}

void HDRMainWindow::loadVideo(const QString&, bool)
{
    // The program reads no video files.
}

void HDRMainWindow::historyShow()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(3);
        return;
    }
    recordStatistic(QStringLiteral("m_iHistoryBrowserOpened"), 1);
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    const QString entry = runHistoryBrowser();
    if (!entry.isEmpty())
    {
        loadHistoryEntry(entry);
        return;
    }
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
}
