#include "mainwindow/hdrmainwindow.h"
#include "tools/crop/cropwindow.h"
#include "tools/selectivepainter/selectivepainter.h"

#include "docks/hdrpostprocessingdock.h"

#include "docks/comparedockwidget.h"
#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpanoramaview.h"
#include "docks/hdrpresetsdock.h"
#include "document/cameradescription.h"
#include "document/exposureseries.h"
#include "document/imagewriter.h"
#include "document/seriesproject.h"
#include "engine/core/lut.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "helper/exceptions.h"
#include "helper/inifile.h"
#include "helper/ownfiles.h"
#include "helper/savesteps.h"
#include "mainwindow/hdrtimelinedock.h"
#include "platform/filesync.h"
#include "services/dialogmemory.h"
#include "services/iproject.h"
#include "services/progress.h"
#include "tools/batch/benchmarkwindow.h"
#include "tools/geometry/geometrypainter.h"
#include "tools/info/progress_thread.h"
#include "tools/rawmodule/rawmodule.h"
#include "tools/rawmodule/rawmodulelabel.h"
#include "tools/settings/options_window.h"
#include "tools/stencil/stencilpainter.h"
#include "tools/viewers/sequenceplayer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

// Project files: writing, saving under the current or a new name, opening, examples, the undo
// folders a project carries, the reset to a new document and the ask-to-save prompt.

namespace
{
const QString kProjectExtension = QStringLiteral(".velorinProject");

// The photo of the open document, whose folder the project dialogs propose.
QString MasterPhotoPath(const CExposureSeries* series)
{
    const CExposure* master = series ? series->GetMaster() : nullptr;
    return master ? master->GetFilePath() : QString();
}
const QString kDataExtension = QStringLiteral(".velorindata");
constexpr int kProjectVersion = 300;
// The data filters a save writes with: the byte planes alone. The block transforms (4, 8) round
// their coefficients and the differences (2) drop the low bit, so a project opened again would not
// give the picture it saved. Projects written with those filters open with their own mode.
constexpr int kProjectSaveMode = 1;
constexpr int kUndoFolderLimit = 50000;

struct SProjectPaths
{
    QString folder;
    QString baseName;
    QString dataFolder;
};

SProjectPaths ProjectPaths(const QString& projectPath)
{
    const QString path = QDir::fromNativeSeparators(projectPath);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString fileName = path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    SProjectPaths p;
    p.baseName = dot < 0 ? fileName : fileName.left(dot);
    p.folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
    p.dataFolder = p.folder + QLatin1Char('/') + p.baseName + kDataExtension;
    return p;
}

QString UndoFolderName(int index)
{
    return QString::asprintf("temp%d", index);
}

// The project path beside `projectPath` whose file and data folder are both free: the base name
// with "_2", "_3" ... appended.
QString FreeProjectName(const QString& projectPath)
{
    const SProjectPaths paths = ProjectPaths(projectPath);
    return FreeNameBeside(paths.folder + QLatin1Char('/') + paths.baseName,
                          {kProjectExtension, kDataExtension}) +
           kProjectExtension;
}

// The key of the project file that lists the files its save wrote directly into the data folder,
// joined by "/", which no file name holds. The next save removes those it does not write again and
// nothing else: the folder may hold files of the user's own.
const QString kDataFilesKey = QStringLiteral("DataFiles");

// The names projects kept directly in their data folder before they listed them: the series' two
// sets of data files, the looks' copies and the undo timeline.
const QStringList kUnlistedProjectFiles = {QStringLiteral("CMap[0-9][0-9][0-9][0-9].dat"),
                                           QStringLiteral("CMap[0-9][0-9][0-9][0-9]B.dat"),
                                           QStringLiteral("MWMap[0-9][0-9][0-9][0-9].dat"),
                                           QStringLiteral("MWMap[0-9][0-9][0-9][0-9]B.dat"),
                                           QStringLiteral("ziderezev_*.ini"),
                                           QStringLiteral("*_va_*.ini"),
                                           QStringLiteral("timeline.ini")};

// The names the program gives the part files of the series' data sets, the first set's and the
// other's ("B"): an exposure's image, its correction map and its undeveloped photo, the first part
// without a number.
const QRegularExpression
    kDataSetFile(QStringLiteral("^(?:CMap|MWMap|UMap)[0-9]{4}(B?)\\.dat(?:[1-9][0-9]*)?$"));

// The regular files directly in a folder, by name, with what identifies their content on disk: a
// file written anew (our writers write beside and rename) has another modification time. Links
// are left out: a save never writes through one.
using FileStamps = std::map<QString, std::pair<std::filesystem::file_time_type, std::uintmax_t>>;

FileStamps StampFiles(const QString& folder)
{
    FileStamps stamps;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System |
                                                             QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : entries)
    {
        std::error_code error;
        const std::filesystem::path file(QFile::encodeName(info.absoluteFilePath()).toStdString());
        const auto time = std::filesystem::last_write_time(file, error);
        const auto size = error ? 0 : std::filesystem::file_size(file, error);
        if (!error) stamps[info.fileName()] = {time, size};
    }
    return stamps;
}

// The files of the folder that are new since `before` or were written anew.
QStringList FilesWrittenSince(const FileStamps& before, const QString& folder)
{
    QStringList written;
    for (const auto& [name, stamp] : StampFiles(folder))
    {
        const auto it = before.find(name);
        if (it == before.end() || it->second != stamp) written << name;
    }
    return written;
}

// The files that the project file on disk says its save wrote into the data folder. A project
// written before the list has only the names projects use; without a project file there, none
// of the folder's files is the project's.
QStringList PreviousProjectFiles(const QVariant& list, bool previousProject, const QString& folder)
{
    QStringList names;
    if (list.isValid())
        names = list.toString().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    else if (previousProject)
        names = QDir(folder).entryList(kUnlistedProjectFiles, QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    return names;
}

// What saves of the project that were cut short left beside its file and in its data folder: the
// temporaries of its ini files and the participants' scratch entries. The killed save is finished
// first (IProject::RecoverInterruptedSave).
void RemoveSaveTemporaries(const QString& projectPath, const QString& dataFolder)
{
    RemoveIniTemporariesOf(projectPath);
    if (!IsOwnFolder(dataFolder)) return;
    RemoveIniTemporariesIn(dataFolder);
    IProject::RemoveScratchOfKilledSaves(dataFolder);
}

// What saves killed before their commit wrote into the data folder of the project file that
// `settings` were read from: the parts of data sets that it does not name. A save writes the set
// the project file does not name and lists its files only at the commit, so nothing else names
// them. The set the project file's series reads stays whole, whatever the list says. A project
// written before saves listed their files, or without the series' set, is left as it is: what it
// names is not known. Only entries under the program's names go, a link as a link; only after the
// journal of a killed save is finished, so that every entry it set aside is back, and never in a
// data folder that is a link.
void RemoveUnnamedDataSetFiles(const QSettings& settings, const QString& dataFolder)
{
    if (!IsOwnFolder(dataFolder) || !settings.contains(kDataFilesKey)) return;
    const QString journal = dataFolder + QLatin1Char('/') + IProject::JournalName();
    if (QFileInfo::exists(journal) || IsLink(journal)) return;
    bool ok = false;
    const int set = IniValue(settings, QStringLiteral("Exposure0000/DataSet")).toInt(&ok);
    if (!ok || (set != 0 && set != 1)) return;
    const QStringList named =
        settings.value(kDataFilesKey).toString().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList entries =
        QDir(dataFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries)
    {
        const QRegularExpressionMatch match = kDataSetFile.match(name);
        if (!match.hasMatch() || named.contains(name) || match.capturedLength(1) == set) continue;
        const QString path = dataFolder + QLatin1Char('/') + name;
        if (!IsOwnFile(path) && !IsLink(path)) continue;
        if (RemoveOwnTree(path))
            std::cout << "removed data file of a save cut short: " << name.toStdString() << std::endl;
    }
}

void ProgressError(int step, const QString& text)
{
    SetProgressText(step, text, 2);
}

// What makes a file a project before any participant reads it: keys that every project file
// holds, a version not newer than this one, and a series that this program can have saved.
ProjectRefusal CheckProjectFile(QSettings& settings, const QString& dataFolder)
{
    static const char* const projectKeys[] = {"Version", "SaveMode", "PostProcessing", "IsActualProjectUndo",
                                              "ExposureSeries/Size"};
    if (std::none_of(std::begin(projectKeys), std::end(projectKeys),
                     [&](const char* key) { return settings.contains(QLatin1String(key)); }))
        return ProjectRefusal::NotAProject;
    if (settings.status() != QSettings::NoError) return ProjectRefusal::Damaged;
    if (IniValue(settings, QStringLiteral("Version"), 0).toInt() > kProjectVersion)
        return ProjectRefusal::Newer;
    const ProjectRefusal check = CheckSeriesProject(&settings, dataFolder);
    if (check != ProjectRefusal::None) return check;
    // Every project this program saves holds its photo.
    return IniValue(settings, QStringLiteral("ExposureSeries/Size"), 0).toLongLong() >= 1
               ? ProjectRefusal::None
               : ProjectRefusal::Damaged;
}

QString RefusalText(ProjectRefusal reason)
{
    switch (reason)
    {
    case ProjectRefusal::NotAProject:
        return QCoreApplication::translate("HDRMainWindow", "Die Datei ist kein Projekt.");
    case ProjectRefusal::Newer:
        return QCoreApplication::translate("HDRMainWindow", "Das Projekt stammt aus einer neueren Version.");
    case ProjectRefusal::TooLarge:
        return QCoreApplication::translate("HDRMainWindow", "Das Projekt ist zu groß.");
    default:
        return QCoreApplication::translate("HDRMainWindow", "Die Datei ist beschädigt.");
    }
}

// One line per reset group in verbose mode: its duration and its name.
class ResetLog
{
public:
    ResetLog() : m_bVerbose(MP_UI_GetVerbose() != 0)
    {
        if (!m_bVerbose) return;
        std::printf("%s\n----------------- newProject() -------------------\n%s\n", Rule(), Rule());
        m_dStart = MP_GetTimerCount();
    }
    ~ResetLog()
    {
        if (m_bVerbose) std::printf("%s\n", Rule());
    }
    void step(const char* name)
    {
        if (!m_bVerbose) return;
        std::printf(" %11.4f ms - %s \r\n", MP_GetElapsedMs(m_dStart), name);
        m_dStart = MP_GetTimerCount();
    }

private:
    static const char* Rule() { return "--------------------------------------------------"; }
    bool m_bVerbose;
    double m_dStart = 0.0;
};
} // namespace

// ---- writing ----

bool HDRMainWindow::writeProject()
{
    m_iSaveMode = kProjectSaveMode;
    HDRProgressThread run(1, 0);
    AddProgressStep(9, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    SetProgressFraction(9, 0.001f);
    Platform::TakeWriteError(); // a cause noted before this save is not this save's

    const SProjectPaths paths = ProjectPaths(m_sProjectPath);
    // A relative data folder would put the project's files wherever the program happens to run.
    if (!IProject::IsDataFolder(paths.dataFolder))
    {
        ProgressError(9,
                      tr("Das Projekt wurde nicht gespeichert: Sein Datenordner ist kein absoluter Pfad:") +
                          QLatin1Char(' ') + paths.dataFolder);
        return false;
    }
    // The image save's words: the file and, where the system gave one, the cause.
    const auto cannotCreate = [&](const QString& what, int error)
    {
        const QString reason = ImageWriting::SaveFailureReason(error);
        ProgressError(9, tr("Dateifehler:") + QLatin1Char(' ') + what + QLatin1Char(' ') +
                             tr("konnte nicht erstellt werden") +
                             (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
        return false;
    };
    const QFileInfo fileInfo(m_sProjectPath);
    if (const int error = Platform::FolderWriteError(paths.folder))
        return cannotCreate(m_sProjectPath, error);
    if (fileInfo.isDir()) return cannotCreate(m_sProjectPath, EISDIR);
    if (fileInfo.exists() && !fileInfo.isWritable()) return cannotCreate(m_sProjectPath, EACCES);
    if (isForeignDataFolder(m_sProjectPath))
    {
        ProgressError(9, tr("Das Projekt wurde nicht gespeichert: Der Ordner „%1“ gehört zu keinem Projekt.")
                             .arg(QDir::toNativeSeparators(paths.dataFolder)));
        return false;
    }

    // The settings start with the keys of the project file on disk: the series reads them to leave
    // the data the previous project names untouched. The file is replaced only at the commit.
    CIniFile file(m_sProjectPath);
    QSettings& settings = file.Settings();
    const QVariant previousList = settings.value(kDataFilesKey);
    const bool previousProject = settings.contains(QStringLiteral("Version"));
    settings.setValue(QStringLiteral("Version"), kProjectVersion);
    settings.setValue(QStringLiteral("PostProcessing"),
                      !m_pExposureSeriesDock || m_pExposureSeriesDock->isHidden());
    settings.setValue(QStringLiteral("SaveMode"), m_iSaveMode);
    settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);
    settings.setValue(QStringLiteral("VideoIsLoaded"), m_bVideoLoaded);
    settings.setValue(QStringLiteral("VideoFilePath"), m_sVideoPath);

    // A data folder that is a link may lead anywhere, to the home folder as well: the link goes as a
    // link and the project gets a real folder of its own in its place.
    if (IsLink(paths.dataFolder) && !RemoveOwnTree(paths.dataFolder))
        return cannotCreate(paths.folder, Platform::TakeWriteError());
    const bool newFolder = !IsOwnFolder(paths.dataFolder);
    if (newFolder && !QDir(paths.folder).mkdir(paths.baseName + kDataExtension))
        return cannotCreate(paths.folder, Platform::FolderWriteError(paths.folder));
    // A killed save of this project is finished before the folder is looked at: its files are then
    // those of the project file on disk.
    if (!IProject::RecoverInterruptedSave(paths.dataFolder,
                                          settings.value(IProject::SaveMarkKey()).toString()))
        return cannotCreate(m_sProjectPath, Platform::TakeWriteError());
    const QStringList previousFiles = PreviousProjectFiles(previousList, previousProject, paths.dataFolder);
    const FileStamps before = StampFiles(paths.dataFolder);
    const auto abandon = [&]
    {
        if (newFolder) removeDir(paths.dataFolder);
        return false;
    };

    // The writer's own files: the undo folders and the timeline. What they replace is set aside
    // until the project file is committed, as the participants' folders are.
    const auto finish = [&]
    {
        const auto setAside = [&](const QString& name)
        { return IProject::SetAsideForSave(paths.dataFolder, name); };
        if (MP_UI_GetUndoSave())
        {
            // Only completely copied undo folders are named: the first that fails ends the copies,
            // and it and every later one go.
            int copied = -1;
            for (int i = 0; i <= m_iUndoLevel && i < kUndoFolderLimit; ++i)
            {
                const QString source = m_sUserDataPath + UndoFolderName(i);
                const QString target = paths.dataFolder + QLatin1Char('/') + UndoFolderName(i);
                std::cout << "copyDir: " << source.toLocal8Bit().constData() << " -> "
                          << target.toLocal8Bit().constData() << std::endl;
                if (!setAside(UndoFolderName(i)) || !copyDir(source, target, true)) break;
                copied = i;
                SetProgressFraction(9, 0.75f + 0.25f * float(i + 1) / float(m_iUndoLevel + 1));
            }
            for (int k = copied + 1; k < kUndoFolderLimit; ++k)
            {
                const QString folder = paths.dataFolder + QLatin1Char('/') + UndoFolderName(k);
                if (!IsOwnFolder(folder) && !IsLink(folder)) break;
                std::cout << "removeDir: " << folder.toLocal8Bit().constData() << std::endl;
                if (!setAside(UndoFolderName(k))) return false;
            }
            if (!setAside(QStringLiteral("timeline.ini"))) return false;
            CIniFile timeline(paths.dataFolder + QStringLiteral("/timeline.ini"), CIniFile::Start::Empty);
            timeline->setValue(QStringLiteral("undolevel"), copied);
            if (!timeline.Commit())
            {
                std::cout << "writeProject: timeline.ini not written" << std::endl;
                return false;
            }
        }
        QStringList written = FilesWrittenSince(before, paths.dataFolder);
        // The previous project's files that this save did not write again belong to it alone: they
        // go with the commit (a link of such a name as a link). The timeline among them, read by its
        // name, must not outlive the project file that named it.
        for (const QString& name : previousFiles)
        {
            const QString path = paths.dataFolder + QLatin1Char('/') + name;
            if (!written.contains(name) && (IsOwnFile(path) || IsLink(path)) && !setAside(name)) return false;
        }
        for (const QString& name : IProject::SetAsideNames())
            written.removeAll(name);
        settings.setValue(kDataFilesKey, written.join(QLatin1Char('/')));
        SetProgressFraction(9, 1.0f);
        return file.Commit();
    };

    bool saved = false;
    try
    {
        saved = IProject::SaveAll(&settings, paths.dataFolder, finish);
    }
    catch (const std::exception& error)
    {
        std::cout << "writeProject: " << error.what() << std::endl;
        if (const int cause = Platform::TakeWriteError())
            cannotCreate(m_sProjectPath, cause);
        else
            ProgressError(9, tr("Das Projekt konnte nicht gespeichert werden; die vorige Projektdatei bleibt "
                                "erhalten."));
        return abandon();
    }
    if (!saved)
    {
        cannotCreate(m_sProjectPath, Platform::TakeWriteError());
        return abandon();
    }
    RemoveSaveTemporaries(m_sProjectPath, paths.dataFolder);
    m_sOwnDataFolder = QDir::cleanPath(paths.dataFolder);
    if (saveProjectAct) saveProjectAct->setEnabled(false);
    // The project file now holds the work on screen.
    markWorkUnchanged();
    return true;
}

bool HDRMainWindow::isForeignDataFolder(const QString& projectPath) const
{
    const SProjectPaths paths = ProjectPaths(projectPath);
    // A link is no folder: the save replaces it by one of its own and never writes through it.
    if (!IsOwnFolder(paths.dataFolder)) return false;
    if (QDir::cleanPath(paths.dataFolder) == m_sOwnDataFolder) return false;
    if (!IsOwnFile(projectPath)) return true;
    const std::unique_ptr<const QSettings> project = ReadIniFromDisk(projectPath);
    return !project->contains(IProject::SaveMarkKey()) && !project->contains(kDataFilesKey);
}

void HDRMainWindow::showForeignDataFolder(const QString& projectPath)
{
    HDRMessageBox box(
        this, QMessageBox::Warning, tr("Projekt speichern"),
        tr("Der Ordner „%1“ gehört zu keinem Projekt. Damit nichts darin verloren geht, wird "
           "das Projekt nicht unter diesem Namen gespeichert. Bitte einen anderen Namen wählen.")
            .arg(QDir::toNativeSeparators(ProjectPaths(projectPath).dataFolder)),
        QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

void HDRMainWindow::saveProjectAs()
{
    saveProjectAsChecked();
}

void HDRMainWindow::saveProject()
{
    saveProjectChecked();
}

bool HDRMainWindow::saveProjectAsChecked()
{
    const QString projectsFolder = m_pOptionsWindow ? m_pOptionsWindow->getProjectsPath() : QString();
    QString name;
    if (m_pExposureSeries) name = GetCombinedFileName(m_pExposureSeries->m_vecExposures, 30, false);
    if (name.isEmpty()) name = tr("MyProject");
    const QString start =
        ProposedDialogFolder(projectsFolder, MasterPhotoPath(m_pExposureSeries)) + QLatin1Char('/') + name;
    QString answer = GUI::GetSaveFileName(this, tr("Projekt speichern"), start, m_sProjectFilterSave);
    for (;;)
    {
        if (answer.isEmpty()) return false;
        if (projectsFolder.isEmpty()) SetLastSaveFormatValue(answer, QStringLiteral("lastDialogPath"), true);
        // The test is case-sensitive, as the reader's filter is.
        if (!answer.endsWith(kProjectExtension)) answer += kProjectExtension;
        if (!isForeignDataFolder(answer)) break;
        // Nothing in a folder of the user's is touched: the dialog comes again with a free name.
        showForeignDataFolder(answer);
        answer = GUI::GetSaveFileName(this, tr("Projekt speichern"), FreeProjectName(answer),
                                      m_sProjectFilterSave);
    }
    // The name becomes the project's only once the project is written there: a save that fails
    // leaves the project under the name it had, and the next save asks again.
    const QString previousPath = m_sProjectPath;
    m_sProjectPath = answer;
    recordStatistic(QStringLiteral("m_iProjectsSaved"), 1);
    if (!writeProject())
    {
        m_sProjectPath = previousPath;
        updateWindowTitle();
        return false;
    }
    addHistoryEntry(true);
    return true;
}

bool HDRMainWindow::saveProjectChecked()
{
    if (m_sProjectPath.isEmpty()) return saveProjectAsChecked();
    if (isForeignDataFolder(m_sProjectPath))
    {
        showForeignDataFolder(m_sProjectPath);
        return saveProjectAsChecked();
    }
    if (m_bExampleProject)
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
        return false;
    }
    if (!writeProject()) return false;
    addHistoryEntry(true);
    return true;
}

void HDRMainWindow::saveProjectUndo()
{
    if (m_sProjectPath.isEmpty())
        saveProjectAs();
    else
        writeProject();
}

bool HDRMainWindow::saveProjectToFile(const QString& path)
{
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled()) return false;
    // Written directly, not through saveProject: the edits of an example are the user's work too,
    // and the recovery file is not the example.
    m_sProjectPath = path;
    try
    {
        // In the program's own folder a data folder without its project file is what an earlier
        // save cut short left, not a folder of the user's.
        const QString dataFolder = ProjectPaths(path).dataFolder;
        if (!m_sUserDataPath.isEmpty() &&
            QDir::cleanPath(dataFolder).startsWith(QDir::cleanPath(m_sUserDataPath) + '/') &&
            isForeignDataFolder(path))
            RemoveOwnTree(dataFolder);
        return writeProject();
    }
    catch (...)
    {
        // The crash handler calls this after an exception: a second one must not end the program
        // before the user has been told.
        return false;
    }
}

// ---- folders ----

bool HDRMainWindow::copyDir(const QString& source, const QString& target, bool overwrite)
{
    // Undo folders come from a project's data folder too: only its own folders and files are
    // copied; a link there (to a folder or a file anywhere) is left out and the copy is incomplete.
    if (!IsOwnFolder(source)) return false;
    const QDir from(source);
    if (!QDir().mkpath(target) || !IsOwnFolder(target)) return false;
    bool ok = true;
    for (const QString& name : from.entryList(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot))
    {
        if (!IsOwnFolder(source + QLatin1Char('/') + name))
        {
            ok = false;
            continue;
        }
        ok = copyDir(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name, overwrite) && ok;
    }
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden | QDir::System))
    {
        const QString file = source + QLatin1Char('/') + name;
        if (!IsOwnFile(file))
        {
            ok = false;
            continue;
        }
        const QString to = target + QLatin1Char('/') + name;
        if (QFileInfo::exists(to) || IsLink(to))
        {
            if (!overwrite || !QFile::remove(to))
            {
                ok = false;
                continue;
            }
        }
        ok = QFile::copy(file, to) && ok;
        SaveStep("file of a folder copied");
    }
    return ok;
}

bool HDRMainWindow::removeAllFilesInDir(const QString& path)
{
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries)
        if (!QFile::remove(info.absoluteFilePath())) return false;
    return true;
}

// ---- opening ----

void HDRMainWindow::openProjectFromAction()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    openProject(QString());
}

void HDRMainWindow::exampleProject()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    QString digit;
    const QObject* action = sender();
    if (action && action == exampleProject1Act) digit = QStringLiteral("1");
    if (action && action == exampleProject2Act) digit = QStringLiteral("2");
    if (action && action == exampleProject3Act) digit = QStringLiteral("3");
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/") +
                         QStringLiteral("velorin/") + digit + kProjectExtension;
    // The reset before the reading clears the mark, so it is set afterwards.
    if (openProject(path)) m_bExampleProject = true;
}

bool HDRMainWindow::openProject(const QString& requested)
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    // The path comes first: cancelling the dialog must leave the current document as it is.
    QString path = requested;
    if (path.isEmpty())
    {
        const QString projectsFolder = m_pOptionsWindow ? m_pOptionsWindow->getProjectsPath() : QString();
        path = GUI::GetOpenFileName(this, tr("Projekt laden"),
                                    ProposedDialogFolder(projectsFolder, MasterPhotoPath(m_pExposureSeries)),
                                    m_sProjectFilterOpen);
        if (!path.isEmpty() && projectsFolder.isEmpty())
            SetLastSaveFormatValue(path, QStringLiteral("lastDialogPath"), true);
        recordStatistic(QStringLiteral("m_iProjectsLoaded"), 1);
        if (path.isEmpty()) return false;
    }
    if (m_pExposureSeries)
    {
        if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(true, false);
        const bool reset = resetProject();
        if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(false, false);
        if (!reset) return false;
    }
    m_sProjectPath = path;
    return readProject();
}

namespace
{
QString RecoveryRefusal()
{
    return QCoreApplication::translate(
        "HDRMainWindow", "Eine abgebrochene Speicherung ließ sich in seinem Datenordner nicht zurücknehmen.");
}

// The refusals that come before any participant reads: of the files as they stand and of the keys
// of the project file, which `read` receives. With `read`, a save of the project that was killed is
// finished first, so that the checks, every participant and the undo recovery find what the
// project file names.
QString RefusalBeforeReading(const QString& projectPath, std::unique_ptr<QSettings>* read)
{
    const SProjectPaths paths = ProjectPaths(projectPath);
    const QString dataFolder = QDir::toNativeSeparators(QFileInfo(paths.dataFolder).absoluteFilePath());
    // A data folder from elsewhere is never read through a link.
    if (IsLink(paths.dataFolder))
        return QCoreApplication::translate("HDRMainWindow", "Der Datenordner „%1“ ist ein Verweis.")
            .arg(dataFolder);
    if (!QFileInfo(projectPath).isFile()) return RefusalText(ProjectRefusal::NotAProject);
    const QFileInfo dataInfo(paths.dataFolder);
    if (dataInfo.isFile())
        return QCoreApplication::translate("HDRMainWindow",
                                           "Der Datenordner „%1“ ist eine Datei, kein Ordner.")
            .arg(dataFolder);
    if (dataInfo.exists() && !dataInfo.isDir())
        return QCoreApplication::translate("HDRMainWindow", "Der Datenordner „%1“ ist kein Ordner.")
            .arg(dataFolder);
    if (!dataInfo.isDir())
        return QCoreApplication::translate("HDRMainWindow", "Der Datenordner „%1“ fehlt.").arg(dataFolder);
    std::unique_ptr<QSettings> settings = ReadIniFromDisk(projectPath);
    if (read && !IProject::RecoverInterruptedSave(paths.dataFolder,
                                                  settings->value(IProject::SaveMarkKey()).toString()))
        return RecoveryRefusal();
    // Refused before any participant makes anything for the sizes the file claims.
    const ProjectRefusal check = CheckProjectFile(*settings, paths.dataFolder);
    if (check != ProjectRefusal::None)
    {
        std::cout << "readProject: " << CProjectRefused(check).what() << std::endl;
        return RefusalText(check);
    }
    if (read) *read = std::move(settings);
    return QString();
}
} // namespace

QString HDRMainWindow::unreadableProjectReason(const QString& path)
{
    return RefusalBeforeReading(path, nullptr);
}

bool HDRMainWindow::readProject()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    const SProjectPaths paths = ProjectPaths(m_sProjectPath);
    // Every refusal is this one message: the file and, in a sentence, why.
    const auto refuse = [this](const QString& reason)
    {
        HDRMessageBox box(
            this, QMessageBox::Warning, tr("Projekt nicht geöffnet"),
            tr("Das Projekt „%1“ wurde nicht geöffnet: %2")
                .arg(QDir::toNativeSeparators(QFileInfo(m_sProjectPath).absoluteFilePath()), reason),
            QString(), tr("Ok"));
        box.exec();
        m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    };
    std::unique_ptr<QSettings> read;
    if (const QString reason = RefusalBeforeReading(m_sProjectPath, &read); !reason.isEmpty())
        return refuse(reason);
    QSettings& settings = *read;
    RemoveSaveTemporaries(m_sProjectPath, paths.dataFolder);
    RemoveUnnamedDataSetFiles(settings, paths.dataFolder);
    bool ok = false;
    const int mode = IniValue(settings, QStringLiteral("SaveMode"), 3).toInt(&ok);
    // The mode is the data filters' flag byte; anything else is not a mode this program wrote.
    m_iSaveMode = ok && mode >= 0 && mode <= 15 ? mode : 3;
    std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
    m_bVideoLoaded = settings.value(QStringLiteral("VideoIsLoaded"), false).toBool();
    m_sVideoPath = settings.value(QStringLiteral("VideoFilePath"), QString()).toString();

    // A series left by a caller that did not reset would load the project a second time.
    delete m_pExposureSeries;
    m_pExposureSeries = new CExposureSeries();
    ProjectRefusal refusal = ProjectRefusal::None;
    {
        HDRProgressThread run(1, 0);
        AddProgressStep(10, 0);
        SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        SetProgressFraction(10, 0.001f);
        try
        {
            IProject::LoadAll(&settings, paths.dataFolder);
        }
        catch (const CProjectRefused& error)
        {
            refusal = error.Reason();
        }
        catch (const std::bad_alloc&)
        {
            refusal = ProjectRefusal::TooLarge;
        }
        catch (const std::exception& error)
        {
            std::cout << "readProject: " << error.what() << std::endl;
            refusal = ProjectRefusal::Damaged;
        }
    }
    if (refusal == ProjectRefusal::None) prepareExposureSeries();
    if (refusal == ProjectRefusal::None && m_pExposureSeries->GetCount() == 0)
        refusal = ProjectRefusal::Damaged;
    if (refusal != ProjectRefusal::None)
    {
        // Some participants may hold half of the project: the document goes back to a new one.
        MP_UI_SetResultModified(0);
        const QString path = m_sProjectPath;
        newProject();
        m_sProjectPath = path;
        return refuse(RefusalText(refusal));
    }

    {
        HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
        m_pExposureSeries->IsHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
    }
    initUIAfterLoad(true, settings.value(QStringLiteral("PostProcessing"), false).toBool());
    if (saveProjectAct) saveProjectAct->setEnabled(false);

    const QString timelineFile = paths.dataFolder + QStringLiteral("/timeline.ini");
    if (QFileInfo::exists(timelineFile))
    {
        const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
        if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
        const std::unique_ptr<const QSettings> timeline = ReadIniFromDisk(timelineFile);
        // The level names undo folders; beyond the folder limit it is not one this program wrote.
        const int stored = IniValue(*timeline, QStringLiteral("undolevel"), -1).toInt();
        int level = std::clamp(stored, -1, kUndoFolderLimit - 1);

        HDRProgressThread run(1, 0);
        AddProgressStep(16, 0);
        SetProgressWindowTitle(tr("Undo recovery"));
        SetProgressFraction(16, 0.0f);
        // A missing folder ends the recovery: the points after it would not follow on.
        for (int i = 0; i <= level; ++i)
        {
            const QString source = paths.dataFolder + QLatin1Char('/') + UndoFolderName(i);
            const QString target = m_sUserDataPath + UndoFolderName(i);
            // A link in place of an undo folder is no undo point of this project.
            if (!IsOwnFolder(source))
            {
                level = i - 1;
                break;
            }
            std::cout << "copyDir: " << source.toLocal8Bit().constData() << " -> "
                      << target.toLocal8Bit().constData() << std::endl;
            removeDir(target);
            copyDir(source, target, true);
            SetProgressFraction(16, 0.8f * float(i + 1) / float(level + 1));
        }
        setUndoLevel(level);
        if (m_iUndoLevel >= 0 && timelineWindowAct && !timelineWindowAct->isChecked())
            timelineWindowAct->trigger();

        clearTimelineEntries();
        std::vector<std::uint16_t> thumbnail;
        QString caption;
        for (int i = 0; i <= m_iUndoLevel; ++i)
        {
            // A missing or short thumbnail shows black, not the previous point's picture.
            HDRTimelineDockWidget::ReadPoint(paths.dataFolder + QLatin1Char('/') + UndoFolderName(i) +
                                                 QLatin1Char('/'),
                                             thumbnail, caption);
            addTimelineEntry(thumbnail.data(), 160, 120, i, caption, i == m_iUndoLevel);
            SetProgressFraction(16, 0.8f + 0.2f * float(i + 1) / float(m_iUndoLevel + 1));
        }
        SetProgressFraction(16, 1.0f);
        cleanupUndoPoints(false);
        if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
    }
    m_sOwnDataFolder = QDir::cleanPath(paths.dataFolder);
    // A project that has just opened holds everything on screen.
    markWorkUnchanged();
    return true;
}

// ---- new project and reset ----

void HDRMainWindow::newProjectFromAction()
{
    if (isFilterMode())
    {
        showFilterPluginModeInfo(1);
        return;
    }
    newProject();
}

bool HDRMainWindow::resetProject()
{
    WaitForRawPreview(); // the RAW preview worker may still read the series' pixels
    ResetLog log;
    // Windows that are not built yet have nothing open to close.
    if (m_pOptionsWindow && m_pOptionsWindow->isVisible()) m_pOptionsWindow->close();
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible()) m_pAlgorithmBrowser->resetSelection();
    closePresetWindows();
    if (m_pBenchmarkWindow) m_pBenchmarkWindow->exitClicked();
    if (m_pCropWindow)
    {
        m_pCropWindow->Reset(true, false);
        m_pCropWindow->CloseControlled();
    }
    if (m_pGeometryPainter) m_pGeometryPainter->CloseControlled();
    log.step("CloseControlled()");
    if (!m_pExposureSeries) return true;

    m_bVideoLoaded = false;
    m_sVideoPath.clear();
    if (m_pOptionsWindow) m_pOptionsWindow->applyLuminanceWeights();
    MP_UI_SetExposureEditMode(0);
    log.step("endPaintMode()");
    if (m_pHDROperatorDock) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    log.step("SetDeGhostValuesFromRAWDevelopment()");

    if (hasUnsavedWork() && askSaveProject(true, m_sResetNotice) == -1) return false;

    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviews();
    m_bExampleProject = false;
    clearPluginJob();
    if (m_pPostProcessingDockWidget)
    {
        if (m_pOptionsWindow && m_pOptionsWindow->options().values().resetGrainEngine)
        {
            m_pPostProcessingDockWidget->resetGrainEngine();
            m_pPostProcessingDockWidget->resetFractalGrain();
        }
        m_pPostProcessingDockWidget->updateGrainControls();
    }
    log.step("Reset Areas");
    m_bFitPending = true;
    FreeAllTextures();
    log.step("FreeAllTextures()");
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetDisplayToggle();
    log.step("ClearAllSelectedExposureDockStates()");

    m_pSelectedExposure = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    log.step("SAFE_DELETE(m_pExposureSeries)");
    editExposureLatitude();
    log.step("editExposureLatitude()");
    log.step("hideAllSubWindows()");
    MP_FreeScratchBuffer();
    log.step("MP_ClearBuffer()");
    MP_ReleasePreFilterCache();
    log.step("MP_free_TMcalcColmap()");
    if (m_pImagePreview) m_pImagePreview->resetButtons();
    log.step("g_Options.init()");
    if (frameColorAct) frameColorAct->setEnabled(false);
    log.step("ResetAllPresets()");
    if (m_pPostProcessingDockWidget)
    {
        m_pPostProcessingDockWidget->resetRadar();
        m_pPostProcessingDockWidget->clearRadar();
    }
    if (m_pSelectivePainter) m_pSelectivePainter->Clear();
    log.step("ResetRadar, POI, SelectivePainter");

    if (m_pExposureSeriesDock) m_pExposureSeriesDock->ResetPresetToIndex(1);
    // A window still showing the closed photo's tags would tell of a photo that is not there.
    if (m_pExifDock) m_pExifDock->clear();
    if (m_pPanoramaView) m_pPanoramaView->resetClicked();
    if (m_pSequencePlayer) m_pSequencePlayer->Reset();
    if (m_pStencilPainter) m_pStencilPainter->Reset();
    if (m_pRawModule) m_pRawModule->Clear();
    if (m_pCompareDock) m_pCompareDock->Reset();
    clearTimelineEntries();
    log.step("Reset SubWindows");

    if (saveProjectAct) saveProjectAct->setEnabled(false);
    if (saveProjectAsAct) saveProjectAsAct->setEnabled(false);
    m_sProjectPath.clear();
    m_sOwnDataFolder.clear();
    syncTimelineAction();
    setUndoLevel(-1);
    m_iChangeCounter = 0;
    if (setUndoAct) setUndoAct->setEnabled(false);
    if (getUndoAct) getUndoAct->setEnabled(false);
    if (timelineWindowAct) timelineWindowAct->setEnabled(false);
    // The new document has nothing unsaved.
    MP_UI_SetResultModified(0);

    fillToolBar(false);
    // Without a picture the window is laid out as at start: the start page, not an empty view.
    if (m_pImagePreview) m_pImagePreview->hide();
    if (toolBarImage) toolBarImage->hide();
    updateDockWidgets(eNONE);
    log.step("updateDockWidgets(eNONE)");
    if (m_pInfoDockWidget)
    {
        m_pInfoDockWidget->setSizeFixed(false);
        m_pInfoDockWidget->hide();
        m_pInfoDockWidget->setText(m_sStartPageHtml);
    }
    if (showInfoAct) showInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart)
    {
        m_pInfoDockWidgetStart->setText(m_sStartPageHtml);
        m_pInfoDockWidgetStart->show();
    }
    updateWindowTitle();
    return true;
}
