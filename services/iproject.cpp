#include "services/iproject.h"

#include "helper/exceptions.h"
#include "helper/inifile.h"
#include "helper/ownfiles.h"
#include "helper/savesteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>
#include <memory>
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
    return ReadIniFromDisk(path)->value(IProject::SaveMarkKey()).toString();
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
    if (!RemoveOwnTree(scratch) || !QDir().rename(folder, scratch)) return false;
    SaveStep("folder of an uncommitted save set aside");
    return true;
}
} // namespace

bool SetAsideFolderOfUncommittedSave(const QString& folder, const QString& previous, const QString& iniName,
                                     const QString& projectMark, const QString& scratch)
{
    if (!IsFolderOfUncommittedSave(folder, previous, iniName, projectMark)) return true;
    return MoveAside(folder, scratch);
}

namespace
{
// An entry of the data folder that the save under way set aside, and whether anything stood there.
struct SAsideEntry
{
    QString name;
    bool present;
};

// What the save under way set aside, in the order it did; active inside SaveAll only.
struct SSaveAside
{
    bool active = false;
    QString folder;
    std::vector<SAsideEntry> entries;
};
SSaveAside g_Aside;

const QString kJournalPresentKey = QStringLiteral("Present");
const QString kJournalAbsentKey = QStringLiteral("Absent");

QString EntryPath(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

// A journal is read from a data folder that may come from elsewhere: it names nothing but entries
// directly in that folder.
bool IsEntryName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != IProject::JournalName();
}

bool WriteJournal(const QString& folder, const QString& mark, const std::vector<SAsideEntry>& entries)
{
    QStringList present, absent;
    for (const SAsideEntry& entry : entries)
        (entry.present ? present : absent) << entry.name;
    CIniFile journal(EntryPath(folder, IProject::JournalName()), CIniFile::Start::Empty);
    journal->setValue(IProject::SaveMarkKey(), mark);
    // Joined by "/", which no entry name holds.
    journal->setValue(kJournalPresentKey, present.join(QLatin1Char('/')));
    journal->setValue(kJournalAbsentKey, absent.join(QLatin1Char('/')));
    return journal.Commit();
}

bool RemoveJournal(const QString& folder)
{
    const QString path = EntryPath(folder, IProject::JournalName());
    if (!QFileInfo::exists(path) && !IsLink(path)) return true;
    if (!RemoveOwnTree(path)) return false;
    SaveStep("journal of the set-aside entries removed");
    return true;
}

// The save was not committed: what it made under the names goes and what stood there comes back.
// Each step can be done again, so a kill on the way leaves the journal for the next try.
bool PutBack(const QString& folder, const std::vector<SAsideEntry>& entries)
{
    bool ok = true;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        const QString path = EntryPath(folder, it->name);
        const QString kept = EntryPath(folder, IProject::KeptName(it->name));
        if (!it->present) ok = RemoveOwnTree(path) && ok;
        // Without the kept entry the name still holds what stood there: it never moved, or came back.
        else if (QFileInfo::exists(kept) || IsLink(kept))
            ok = RemoveOwnTree(path) && QDir(folder).rename(IProject::KeptName(it->name), it->name) && ok;
        SaveStep("set-aside entry put back");
    }
    return ok && RemoveJournal(folder);
}

// The save was committed: what it set aside goes.
bool DropKept(const QString& folder, const std::vector<SAsideEntry>& entries)
{
    bool ok = true;
    for (const SAsideEntry& entry : entries)
    {
        if (entry.present) ok = RemoveOwnTree(EntryPath(folder, IProject::KeptName(entry.name))) && ok;
        SaveStep("set-aside entry removed");
    }
    return ok && RemoveJournal(folder);
}
} // namespace

namespace
{
bool InsideSaveOf(const QString& dataFolder)
{
    return g_Aside.active && !g_SaveMarks.current.isEmpty() && dataFolder == g_Aside.folder;
}
} // namespace

QString IProject::KeptName(const QString& name)
{
    return name + QStringLiteral(".previous");
}

QString IProject::JournalName()
{
    return QStringLiteral("setaside.ini");
}

bool IProject::SetAsideForSave(const QString& dataFolder, const QString& name)
{
    if (!InsideSaveOf(dataFolder) || !IsEntryName(name)) return false;
    const QString& folder = g_Aside.folder;
    const QString path = EntryPath(folder, name);
    // Set aside before in this save: what stands there now is the save's own.
    for (const SAsideEntry& entry : g_Aside.entries)
        if (entry.name == name) return RemoveOwnTree(path);
    // A kept entry that no journal names was left by a save of an older version: nothing reads it.
    if (!RemoveOwnTree(EntryPath(folder, KeptName(name)))) return false;
    g_Aside.entries.push_back({name, QFileInfo::exists(path) || IsLink(path)});
    if (!WriteJournal(folder, g_SaveMarks.current, g_Aside.entries))
    {
        g_Aside.entries.pop_back();
        return false;
    }
    SaveStep("entry noted for setting aside");
    // Should the rename fail, the journal names an entry that never moved, which a put-back leaves.
    if (g_Aside.entries.back().present && !QDir(folder).rename(name, KeptName(name))) return false;
    SaveStep("entry set aside");
    return true;
}

bool IProject::ClearForSave(const QString& dataFolder, const QString& name)
{
    if (InsideSaveOf(dataFolder)) return SetAsideForSave(dataFolder, name);
    return IsEntryName(name) && RemoveOwnTree(EntryPath(dataFolder, name));
}

QStringList IProject::SetAsideNames()
{
    QStringList names{JournalName()};
    for (const SAsideEntry& entry : g_Aside.entries)
        names << KeptName(entry.name);
    return names;
}

bool IProject::SwapInForSave(const QString& dataFolder, const QString& name, const QString& fresh,
                             const QString& previous)
{
    const QString target = EntryPath(dataFolder, name);
    if (InsideSaveOf(dataFolder))
    {
        if (!SetAsideForSave(dataFolder, name)) return false;
        if (!QDir().rename(fresh, target)) return false;
        SaveStep("new entry in place");
        return true;
    }
    if (!RemoveOwnTree(previous)) return false;
    const bool had = IsOwnFolder(target) || IsOwnFile(target);
    if (had && !QDir().rename(target, previous)) return false;
    if (QDir().rename(fresh, target)) return true;
    if (had) QDir().rename(previous, target);
    return false;
}

bool IProject::RecoverInterruptedSave(const QString& dataFolder, const QString& projectMark)
{
    const QString path = EntryPath(dataFolder, JournalName());
    // A link in the journal's place is none of ours: it goes as a link.
    if (IsLink(path)) return RemoveOwnTree(path);
    if (!IsOwnFile(path)) return true;
    const std::unique_ptr<QSettings> journal = ReadIniFromDisk(path);
    std::vector<SAsideEntry> entries;
    for (const bool present : {true, false})
    {
        const QString names = journal->value(present ? kJournalPresentKey : kJournalAbsentKey).toString();
        for (const QString& name : names.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            if (IsEntryName(name)) entries.push_back({name, present});
    }
    const QString mark = journal->value(SaveMarkKey()).toString();
    const bool committed = !mark.isEmpty() && mark == projectMark;
    return committed ? DropKept(dataFolder, entries) : PutBack(dataFolder, entries);
}

bool IProject::RemoveScratchOfKilledSaves(const QString& dataFolder)
{
    if (!IsOwnFolder(dataFolder)) return false;
    bool ok = true;
    for (const IProject* participant : g_ProjectParticipants)
        for (const QString& name : participant->ScratchNames())
            if (IsEntryName(name)) ok = RemoveOwnTree(EntryPath(dataFolder, name)) && ok;
    return ok;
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
    // A save killed before in this folder is finished first, so that this one sets aside the
    // entries of the project file on disk.
    if (settings && !RecoverInterruptedSave(dataFolder, g_SaveMarks.committed))
        throw Helper::CExceptionIOFailure();
    struct AsideScope
    {
        explicit AsideScope(const QString& folder, bool active)
        {
            g_Aside.active = active;
            g_Aside.folder = folder;
        }
        ~AsideScope() { g_Aside = SSaveAside(); }
    } aside(dataFolder, settings != nullptr);
    std::vector<IProject*> saved;
    const auto revert = [&]
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            if (std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), *it) !=
                g_ProjectParticipants.end())
                (*it)->RevertSave(dataFolder);
        PutBack(dataFolder, g_Aside.entries);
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
    bool committed = false;
    try
    {
        committed = finish();
    }
    catch (...)
    {
        revert();
        throw;
    }
    if (!committed)
    {
        revert();
        return false;
    }
    SaveStep("project committed");
    DropKept(dataFolder, g_Aside.entries);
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
