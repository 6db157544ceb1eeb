#include "services/iproject.h"

#include "helper/ownfiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>
#include <optional>

std::vector<IProject*> g_ProjectParticipants;
bool g_bProjectLoading = false;

IProject::IProject()
{
    if (std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this) ==
        g_ProjectParticipants.end())
        g_ProjectParticipants.push_back(this);
}

IProject::IProject(SNoParticipant) : m_bParticipant(false) {}

IProject::~IProject()
{
    if (!m_bParticipant) return;
    const auto it = std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this);
    if (it != g_ProjectParticipants.end()) g_ProjectParticipants.erase(it);
}

namespace
{
IProject::SSaveMarks g_SaveMarks;

// The mark an ini of a participant's folder records, empty for an ini without one; nothing when
// there is no ini of the folder's own.
std::optional<QString> FolderMark(const QString& folder, const QString& iniName)
{
    const QString path = folder + QLatin1Char('/') + iniName;
    if (!IsOwnFolder(folder) || !IsOwnFile(path)) return std::nullopt;
    return QSettings(path, QSettings::IniFormat).value(IProject::SaveMarkKey()).toString();
}
} // namespace

const char* CProjectRefused::what() const noexcept
{
    switch (m_reason)
    {
    case ProjectRefusal::NotAProject:
        return "Not a project file";
    case ProjectRefusal::Newer:
        return "Project of a newer version";
    case ProjectRefusal::TooLarge:
        return "Project too large";
    default:
        return "Damaged project";
    }
}

CExceptionNoDataFolder::CExceptionNoDataFolder(const QString& folder)
    : std::runtime_error("the project's data folder is empty or not an absolute path: '" +
                         folder.toStdString() + "'")
{
}

bool IProject::IsDataFolder(const QString& dataFolder)
{
    return !dataFolder.isEmpty() && QDir::isAbsolutePath(dataFolder);
}

void IProject::RequireDataFolder(const QString& dataFolder)
{
    if (!IsDataFolder(dataFolder)) throw CExceptionNoDataFolder(dataFolder);
}

const IProject::SSaveMarks& IProject::SaveMarks()
{
    return g_SaveMarks;
}

QString IProject::SaveMarkKey()
{
    return QStringLiteral("SaveMark");
}

bool IsFolderOfUncommittedSave(const QString& folder, const QString& previous, const QString& iniName,
                               const QString& projectMark)
{
    // A project file without a mark whose folder has one: its first save with marks was killed
    // before the commit, and the previous folder without a mark is the project file's.
    const std::optional<QString> mark = FolderMark(folder, iniName);
    if (!mark || mark->isEmpty() || *mark == projectMark) return false;
    const std::optional<QString> previousMark = FolderMark(previous, iniName);
    return previousMark && *previousMark == projectMark;
}

namespace
{
// Takes a folder away in one step, under `scratch`, which every save clears: removed in place, a
// kill could leave it without its ini file, taken then for the project file's folder.
bool MoveAside(const QString& folder, const QString& scratch)
{
    return RemoveOwnTree(scratch) && QDir().rename(folder, scratch);
}
} // namespace

bool SetAsideFolderOfUncommittedSave(const QString& folder, const QString& previous, const QString& iniName,
                                     const QString& projectMark, const QString& scratch)
{
    if (!IsFolderOfUncommittedSave(folder, previous, iniName, projectMark)) return true;
    return MoveAside(folder, scratch);
}

void RevertFolderSwap(const QString& folder, const QString& previous, const QString& iniName,
                      const QString& scratch)
{
    const QString current = IProject::SaveMarks().current;
    const std::optional<QString> mark = FolderMark(folder, iniName);
    if (current.isEmpty() || !mark || *mark != current || !MoveAside(folder, scratch)) return;
    if (IsOwnFolder(previous)) QDir().rename(previous, folder);
    RemoveOwnTree(scratch);
}

bool IProject::SaveAll(QSettings* settings, const QString& dataFolder, const std::function<bool()>& finish)
{
    RequireDataFolder(dataFolder);
    // The marks hold for this walk only, also when a participant throws.
    struct MarksScope
    {
        explicit MarksScope(QSettings* settings)
        {
            if (!settings) return;
            g_SaveMarks.committed = settings->value(SaveMarkKey()).toString();
            g_SaveMarks.current = QString::number(QRandomGenerator::system()->generate64(), 16);
            settings->setValue(SaveMarkKey(), g_SaveMarks.current);
        }
        ~MarksScope() { g_SaveMarks = SSaveMarks(); }
    } marks(settings);
    std::vector<IProject*> saved;
    const auto revert = [&]
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            if (std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), *it) !=
                g_ProjectParticipants.end())
                (*it)->RevertSave(dataFolder);
    };
    for (std::size_t i = 0; i < g_ProjectParticipants.size(); ++i)
    {
        try
        {
            g_ProjectParticipants[i]->SaveProject(settings, dataFolder);
        }
        catch (...)
        {
            revert();
            throw;
        }
        saved.push_back(g_ProjectParticipants[i]);
    }
    if (!finish) return true;
    if (!finish())
    {
        revert();
        return false;
    }
    for (IProject* participant : saved)
        if (std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), participant) !=
            g_ProjectParticipants.end())
            participant->SaveCommitted(dataFolder);
    return true;
}

void IProject::LoadAll(QSettings* settings, const QString& dataFolder)
{
    // A participant that throws must not leave the main window believing a load still runs.
    struct LoadingFlag
    {
        LoadingFlag() { g_bProjectLoading = true; }
        ~LoadingFlag() { g_bProjectLoading = false; }
    } flag;
    for (std::size_t i = 0; i < g_ProjectParticipants.size(); ++i)
        g_ProjectParticipants[i]->LoadProject(settings, dataFolder);
}
