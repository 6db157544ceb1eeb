/*
 * Opens what reaches the window without a file dialog: argument text from a program start, and
 * dropped files. interpretArguments turns away requests that come at a bad time, splits the text
 * and passes it on as a project, a plug-in job or a list of images. Around the load it changes the
 * import flags and the option groups of the RAW window and puts them back afterwards. A plug-in
 * job leaves its paths and start mode in members, which clearPluginJob resets. Drops are sorted by
 * a similar chain of tests in dropEvent.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpostprocessingdock.h"

#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrdialogs.h"
#include "mainwindow/pluginjob.h"
#include "services/argumenttext.h"
#include "services/progress.h"
#include "tools/batch/batchwindow.h"
#include "tools/rawmodule/rawdevelopmentwindow.h"
#include "tools/settings/options_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <iostream>
#include <iterator>

// Paths that come without a dialog: the command line of the first start, the message of a second
// start, and drops. Each argument is classified by its own ending (a project, a job, else a photo);
// no text of one argument can make another one mean something else.

namespace
{
// The order matters: ImageExtensionIndex returns positions in this table, and openImageArguments
// treats positions 0 and 1 as the plug-ins' exchange formats. Add new endings at the end, in lower
// case and with their dot.
const char* const kImageExtensions[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif",  ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
    ".pcx", ".tga", ".exr", ".hdr", ".cr2",  ".crw",  ".raf",  ".fff", ".3fr",   ".dng", ".kdc", ".dcr",
    ".mrw", ".nef", ".nrw", ".nrf", ".orf",  ".rw2",  ".raw",  ".rwl", ".pef",   ".srw", ".sr2", ".srf",
    ".arw", ".pcd", ".koa", ".iff", ".lbm",  ".pict", ".pct",  ".pic", ".sgi"};

// A switch, not a path: interpretArguments takes it out of the list before it counts or classifies
// the arguments.
const QString kRawMarker = QStringLiteral("-rawdevelopment");

void Log(const QString& text)
{
    // Converted to the local 8-bit encoding for the console; characters it lacks are lost in the
    // log, while the path itself is unaffected.
    std::cout << text.toLocal8Bit().constData() << std::endl;
}

bool IsProjectPath(const QString& path)
{
    return path.endsWith(QLatin1String(".velorinProject")) || path.endsWith(QLatin1String("UNUSED_STRING"));
}

// The arguments of the text: a JSON array as the program hands them over; a plain text that names
// an existing file is that one path (blanks included); anything else is split at blanks.
QStringList ArgumentsOf(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // The file test comes before the splitting: "my photo.jpg" stays one path if such a file
    // exists and otherwise becomes "my" and "photo.jpg". A JSON object parses without error but is
    // no array, hence the second condition.
    if ((error.error != QJsonParseError::NoError || !document.isArray()) && QFileInfo::exists(text))
        return {text};
    return SplitArgumentText(text);
}

void RefusalBox(QWidget* parent, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Information, HDRMainWindow::tr("Ladevorgang abgelehnt"), text,
                      QString(), HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    // The request may come while another program is in front, so the box is kept on top. The flag
    // is set before exec, because changing window flags hides a window that is already shown.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}
} // namespace

// Compares without regard to case: "Photo.JPEG" becomes "photo.jpeg", does not end in ".jpe" and
// matches ".jpeg" at position 4. A path with none of the endings gives -1.
int HDRMainWindow::ImageExtensionIndex(const QString& path)
{
    const QString lower = path.toLower();
    for (int i = 0; i < int(std::size(kImageExtensions)); ++i)
        if (lower.endsWith(QLatin1String(kImageExtensions[i]))) return i;
    return -1;
}

// Returns false when the request is turned away or nothing was loaded. The three refusals come
// before any flag is touched, so they have nothing to restore.
bool HDRMainWindow::interpretArguments(const QString& argumentText, bool startup)
{
    QElapsedTimer timer;
    timer.start();
    // The batch window is a direct child found by its object name. If it has not been created the
    // result is null, which counts as no batch on screen.
    const auto* batch =
        findChild<HDRBatchWindow*>(QStringLiteral("batch_window"), Qt::FindDirectChildrenOnly);
    if (batch && batch->isVisible())
    {
        RefusalBox(this, tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
        return false;
    }
    if (IsProgressRunActive())
    {
        RefusalBox(this, tr("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        return false;
    }
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return false;
    }

    // The work on screen keeps its own mark: a hand-over asks before it drops changed work, and
    // what it opens starts unchanged.
    const int rawLoaded = MP_UI_GetRawLoaded();
    // The previous value is kept and put back at the end instead of a plain 0, so a call made
    // during another import does not end that import's mark.
    const int importActive = MP_UI_GetImportActive();
    MP_UI_SetImportActive(1);

    QStringList arguments = ArgumentsOf(argumentText);
    // Removes every occurrence of the marker. With "-rawdevelopment a.cr2" one argument remains,
    // and the single-image path is taken; with the marker alone the list is empty and nothing is
    // loaded.
    const bool marker = arguments.removeAll(kRawMarker) > 0;
    const bool rawOnImport = m_pOptionsWindow && m_pOptionsWindow->options().values().autoRawDevOnImport;
    // Set before the load, so that the load already sees it; the old value returns afterwards.
    // Either the marker or the option is enough.
    MP_UI_SetRawLoaded(marker || rawOnImport ? 1 : 0);
    // Without the preparation on import, images handed over from outside load without the option
    // groups of the RAW development window; the groups come back afterwards.
    HDRRAWDevelopmentWindow* const rawWindow = rawOnImport ? nullptr : m_pRAWDevelopmentWindow;
    // A null rawWindow means that the option is on or the window does not exist; the group states
    // are then not touched at all. With the marker they are saved but not cleared, so the images
    // load with the user's groups.
    if (rawWindow)
    {
        rawWindow->saveGroupStates();
        if (!marker) rawWindow->clearGroupStates();
    }
    Log(QStringLiteral("Command Line Load:") + arguments.join(QLatin1Char(' ')));

    bool loaded = false;
    // A project or a job is recognised only when it is the sole argument. In a longer list such a
    // path goes to openImageArguments like the others.
    if (arguments.size() == 1 && IsProjectPath(arguments.first()))
    {
        Log(QStringLiteral("OpenProject: ") + arguments.first());
        bringToFront();
        setWelcomeWindowShown();
        loaded = openProject(arguments.first());
    }
    else if (arguments.size() == 1 && arguments.first().endsWith(QLatin1String(".lif")))
    {
        // Series from outside load with the groups the user chose.
        if (rawWindow) rawWindow->restoreGroupStates();
        loaded = openPluginJob(arguments.first(), startup);
    }
    else
    {
        // Several images form a series and load with the user's groups, as a job does; a single
        // image keeps them cleared during its load.
        if (rawWindow && arguments.size() > 1) rawWindow->restoreGroupStates();
        loaded = openImageArguments(arguments);
    }

    // Must follow the load, which is meant to run with the groups cleared. After a job or a series
    // this restores the saved states a second time.
    if (rawWindow && !marker) rawWindow->restoreGroupStates();
    MP_UI_SetImportActive(importActive);
    MP_UI_SetRawLoaded(rawLoaded);
    Log(QStringLiteral("InterpretReceivedMessage: ") + QString::number(timer.elapsed()) +
        QStringLiteral(" ms"));
    return loaded;
}

// One path is loaded as a single image, several as an exposure series. The result is read from the
// series that exists after the load, since the load calls report nothing back here.
bool HDRMainWindow::openImageArguments(const QStringList& arguments)
{
    // A name without a picture ending is loaded as one chosen with Ctrl+L: the load names what it
    // is when it gives no picture (a device, a folder, a missing file), instead of dropping it.
    QStringList images;
    for (const QString& argument : arguments)
        if (!argument.isEmpty()) images << argument;
    // Checked before the window comes to the front, so an empty request changes nothing on screen.
    if (images.isEmpty()) return false;
    bringToFront();
    setWelcomeWindowShown();
    if (images.size() == 1)
    {
        loadImage(images.first(), true);
        // The plug-ins' exchange formats.
        const int index = ImageExtensionIndex(images.first());
        // Positions 0 and 1 are ".ppm" and ".pfm".
        if (index == 0 || index == 1) recordStatistic(QStringLiteral("m_iImagesFromPlugin"), 1);
    }
    else
        loadExposureLatitude(images, true);
    return m_pExposureSeries && m_pExposureSeries->GetCount() > 0;
}

// Reads the job, logs it, and checks it completely before loading: first the refusal found by
// ReadPluginJob, then the start-up rule for filter jobs, then the result path. Until those checks
// pass, no member of the job is changed and nothing is counted.
bool HDRMainWindow::openPluginJob(const QString& jobFile, bool startup)
{
    Log(QString(63, QLatin1Char('-')));
    Log(QStringLiteral("Open .lif File: ") + jobFile);
    SPluginJob job = ReadPluginJob(jobFile);
    Log(QStringLiteral("SourceApplication: ") + job.sourceApplication);
    Log(QStringLiteral("ImageCount: ") + QString::number(job.imageCount));
    Log(QStringLiteral("ImportPath: ") + job.importPath);
    Log(QStringLiteral("ExportPath: ") + job.exportPath);
    Log(QStringLiteral("SourcePath: ") + job.sourcePath);
    Log(QStringLiteral("PluginType: ") + job.pluginType);
    Log(QStringLiteral("ExportFile: ") + job.exportImage);
    for (int k = 0; k < job.imagePaths.size(); ++k)
        Log(QStringLiteral("Path of Image ") + QString::number(k) + QStringLiteral(": ") + job.imagePaths[k]);
    Log(QString(63, QLatin1Char('-')));
    bringToFront();

    // The refused path is both logged and shown, so the user can see which entry of the job caused
    // it.
    if (job.refusal != EPluginJobRefusal::None)
    {
        QString reason;
        switch (job.refusal)
        {
        case EPluginJobRefusal::NotUtf8:
            reason = tr("Der Auftrag ist nicht in UTF-8 geschrieben; seine Dateinamen können nicht gelesen "
                        "werden:");
            break;
        case EPluginJobRefusal::ImportElsewhere:
        case EPluginJobRefusal::FolderInName:
            reason = tr("Der Auftrag nennt einen Bildordner außerhalb seines Austauschordners:");
            break;
        case EPluginJobRefusal::Folder:
            reason = tr("Der Auftrag nennt einen Ordner statt einer Datei:");
            break;
        case EPluginJobRefusal::NotAFile:
            reason = tr("Der Auftrag nennt eine Pipe oder ein Gerät statt einer Datei:");
            break;
        case EPluginJobRefusal::Linked:
        case EPluginJobRefusal::None:
            reason = tr("Der Auftrag nennt eine Verknüpfung statt einer Datei:");
            break;
        }
        Log(QStringLiteral("Job refused: ") + job.refusedPath);
        HDRMessageBox box(this, QMessageBox::Warning, tr("Ladevorgang abgelehnt"),
                          reason + QStringLiteral("\n") + job.refusedPath, QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
        return false;
    }

    const bool filter = job.pluginType == QLatin1String("FILTER");
    // A filter job is accepted only at program start. A running window shows a notice and keeps
    // its current work.
    if (filter && !startup)
    {
        showFilterPluginModeInfo(4);
        return false;
    }
    QString resultPath;
    if (filter)
    {
        resultPath = PluginJobResultPath(job, jobFile);
        // An empty path means that the job names no usable result file. It is refused now, before
        // the user spends work on an image that could not be handed back.
        if (resultPath.isEmpty())
        {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Ladevorgang abgelehnt"),
                              tr("Der Auftrag des Filter-Plugins nennt eine ungültige Ergebnisdatei:") +
                                  QStringLiteral("\n") + job.exportPath + QStringLiteral("/") +
                                  job.exportImage,
                              QString(), tr("Ok"));
            box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
            box.exec();
            return false;
        }
    }
    else
    {
        // Only the filter plug-in waits for a result; other jobs name no place to write to.
        job.exportPath.clear();
        job.exportImage.clear();
    }

    setWelcomeWindowShown();
    recordStatistic(QStringLiteral("m_iLIFImports"), 1);
    recordStatistic(QStringLiteral("m_iLIFImagesLoaded"), int(job.imagePaths.size()));
    // Set before the load so that it is in force while the images are read, and set again
    // afterwards.
    m_sStartMode = job.pluginType;
    loadExposureLatitude(job.imagePaths, true);
    // Loading may have reset the previous project, and with it the start mode.
    m_sStartMode = job.pluginType;
    // Stored after the load for the same reason as the second start mode: a reset during loading
    // would otherwise empty these members again.
    m_sSourcePath = job.sourcePath;
    m_sExportImage = job.exportImage;
    m_sImportPath = job.importPath;
    m_sExportPath = job.exportPath;
    // Empty for jobs that are not filter jobs, as their export folder and file name are.
    m_sPluginResultPath = resultPath;
    setImportApplication(job.sourceApplication, job.pluginType);
    updateWindowTitle();
    return m_pExposureSeries && m_pExposureSeries->GetCount() > 0;
}

// The application name is kept even when there is no post-processing dock; the dock is told only
// if it exists at this moment.
void HDRMainWindow::setImportApplication(const QString& application, const QString& pluginType)
{
    m_sSourceApplication = application;
    if (HDRPostProcessingDockWidget* dock = postProcessingDock())
        dock->setExportHost(application, pluginType);
    Log(QStringLiteral("Set ImportApplication: ") + application);
}

// The counterpart of the assignments at the end of openPluginJob: a new member that belongs to a
// job has to be cleared here as well, or it would leak into the next project.
void HDRMainWindow::clearPluginJob()
{
    m_sStartMode.clear();
    m_sSourcePath.clear();
    m_sExportImage.clear();
    m_sImportPath.clear();
    m_sExportPath.clear();
    m_sPluginResultPath.clear();
    setImportApplication(QStringLiteral("none"), QString());
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop unless the drag was accepted here. The kind of file is not looked at
    // yet; dropEvent decides that.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    bringToFront();
    const QList<QUrl> urls = event->mimeData()->urls();
    // Unlike the command line, a drop takes one file, so several are refused instead of being
    // loaded as a series.
    if (urls.size() > 1)
    {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte nur eine Datei einladen."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }
    if (urls.isEmpty()) return;
    const QString path = urls.first().toLocalFile();
    Log(path);
    // toLocalFile gives an empty text for an address that is not a local file, such as a picture
    // dragged from a web page.
    if (path.isEmpty()) return;
    // The first match wins, and the endings are tested before the file system is asked: a folder
    // whose name ends like a project is opened as a project. The image branch comes last and takes
    // whatever is left, whatever its ending.
    if (IsProjectPath(path))
    {
        recordStatistic(QStringLiteral("m_iDragDropLoadProject"), 1);
        openProject(path);
    }
    else if (IsAddonPackagePath(path))
        importAddon(path);
    else if (path.endsWith(QLatin1String(".lif")))
        processArguments(JoinArgumentText({path}), false);
    else if (QFileInfo(path).isDir())
    {
        recordStatistic(QStringLiteral("m_iDragDropLoadFolder"), 1);
        // The image-data browser opens on the dropped folder.
        if (auto* batch =
                findChild<HDRBatchWindow*>(QStringLiteral("batch_window"), Qt::FindDirectChildrenOnly))
            batch->setSourcePath(path);
        // Runs from the event loop after the drop has been handled, so opening the browser does
        // not hold up the program the drag came from. With this as the context, the call is
        // dropped if the window is destroyed first.
        QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
    }
    else
    {
        recordStatistic(QStringLiteral("m_iDragDropLoadImage"), 1);
        loadImage(path, true);
    }
}
