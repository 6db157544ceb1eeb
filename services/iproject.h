#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

class QSettings;

// A save was handed a data folder that is empty or relative: every path made from it would land at
// the root of the file system or wherever the program was started.
class CExceptionNoDataFolder : public std::runtime_error
{
public:
    explicit CExceptionNoDataFolder(const QString& folder);
};

// A part of the program whose state goes into a project file. Constructing one registers it, so the
// project writer and reader reach every participant without knowing it by name.
class IProject
{
public:
    // Tag for an object of a participant's kind that belongs to no project, such as a batch run's
    // series: it never enters the participant list, so a worker thread may make and delete it.
    struct SNoParticipant
    {
    };

    IProject();
    explicit IProject(SNoParticipant);
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings* settings, const QString& dataFolder) = 0;
    virtual void LoadProject(QSettings* settings, const QString& dataFolder) = 0;
    // Called when a save that this participant completed is not committed: puts the data folder
    // back as the participant found it, so that a failed save leaves the last good save's files.
    virtual void RevertSave(const QString& /*dataFolder*/) {}
    // Called once the save is committed: what the participant kept for a failure may go.
    virtual void SaveCommitted(const QString& /*dataFolder*/) {}
    // The names of the entries directly in the data folder under which this participant's save
    // builds what it then puts in place. No project keeps anything there: what stands there
    // outside a save was left by one that was killed.
    virtual QStringList ScratchNames() const { return {}; }

    // The project writer hands SaveAll the settings of a CIniFile opened on the project file with
    // its current keys and commits it only after every participant wrote: participants that keep
    // data files beside the project (the series) read the previous keys to leave the previous
    // data untouched.
    // Both walk the participants in order of registration; the length is read again before every
    // call, so one constructed during a walk is called in the same walk.
    // Refuses a data folder that IsDataFolder does not take before any participant or key.
    // `finish`, when given, runs after every participant saved, with the save's marks still in force
    // (the writer's own files and the commit of the project file). When a participant throws, the
    // ones before it revert their save, what was set aside comes back and the exception goes on;
    // when `finish` returns false, the same and SaveAll returns false; when it returns true, the
    // entries set aside go and every participant is told that the save is committed. Without
    // `finish` nothing is committed or reverted, as when the save is killed before its commit.
    static bool SaveAll(QSettings* settings, const QString& dataFolder,
                        const std::function<bool()>& finish = {});
    // Sets g_bProjectLoading for the duration, also when a participant throws.
    static void LoadAll(QSettings* settings, const QString& dataFolder);

    // Every save takes one mark before the participants save. The project file keeps it under
    // SaveMarkKey(), written with the file's commit; a participant that swaps a folder of its own
    // writes it into that folder's ini and keeps its previous folder until the commit. The mark
    // then tells which of the two belongs to the project file on disk, so a save killed before
    // the commit opens whole as the previous project. `committed` is the mark of the project file
    // the save started from, `current` the mark this save writes; both are empty outside SaveAll
    // and for files saved without marks.
    struct SSaveMarks
    {
        QString committed;
        QString current;
    };
    static const SSaveMarks& SaveMarks();
    static QString SaveMarkKey();

    // Inside SaveAll: sets the data folder's entry `name` (a file, a folder or a link, or nothing)
    // aside until the save ends, so that the caller may write its new one under that name at once.
    // The entry is first noted with the save's mark in the folder's journal (JournalName()), then
    // renamed to KeptName(name). When the project file is committed the kept entries go; when the
    // save fails, or is killed before the commit, what the save made under the names goes and the
    // kept entries come back (RecoverInterruptedSave). False when the entry cannot move, and outside
    // a save with marks of that folder.
    static bool SetAsideForSave(const QString& dataFolder, const QString& name);
    // Makes room under `name` for what the caller writes next, or removes an entry it writes no
    // more: inside SaveAll the entry is set aside as above; a participant saved on its own has no
    // commit to wait for, and the entry goes. False when it cannot move or go.
    static bool ClearForSave(const QString& dataFolder, const QString& name);
    // The names the save under way keeps its set-aside entries and its journal under: no data of
    // the project.
    static QStringList SetAsideNames();
    // Puts a participant's complete new entry `fresh` (a path in the data folder) in place of the
    // entry `name`, which inside SaveAll is set aside as above. A participant saved on its own has
    // no commit to wait for: the entry there moves to `previous` (a path), where it stays, the
    // folder's only copy while the two renames are under way. False when the new entry is not in
    // place; `fresh` is then the caller's to clear.
    static bool SwapInForSave(const QString& dataFolder, const QString& name, const QString& fresh,
                              const QString& previous);
    static QString KeptName(const QString& name);
    static QString JournalName();
    // Finishes in the data folder what a save left when it was killed: with the journal's mark in
    // the project file on disk (`projectMark`) the save was committed and its kept entries go;
    // otherwise its new entries go and the kept ones come back. The reader calls it before any
    // participant loads, SaveAll before any participant saves. False when something could not be
    // put back; the journal then stays for the next try.
    static bool RecoverInterruptedSave(const QString& dataFolder, const QString& projectMark);
    // Removes what killed saves left under the participants' scratch names in the data folder, a
    // link as a link, and nothing in a data folder that is a link. Not while a save runs, and only
    // after RecoverInterruptedSave, so that nothing goes before the journal's entries are back. True
    // when nothing is left under those names.
    static bool RemoveScratchOfKilledSaves(const QString& dataFolder);

    // True for an absolute path: the only data folder a save writes into.
    static bool IsDataFolder(const QString& dataFolder);
    // Throws CExceptionNoDataFolder unless IsDataFolder; every participant that keeps files in the
    // data folder calls it before it writes anything.
    static void RequireDataFolder(const QString& dataFolder);

protected:
    bool IsParticipant() const { return m_bParticipant; }

private:
    bool m_bParticipant = true;
};

// Why a project is not opened; the reader tells the user once, in these words.
enum class ProjectRefusal
{
    None,
    Damaged,     // keys or data files that this program never writes
    NotAProject, // nothing of a project file in it
    Newer,       // written by a newer version
    TooLarge,    // a photo larger than this program works at, or than the memory holds
};

// A participant that refuses the project it is handed throws this, having made nothing for it; the
// reader resets the document and gives the one message.
class CProjectRefused : public std::exception
{
public:
    explicit CProjectRefused(ProjectRefusal reason) : m_reason(reason) {}
    ProjectRefusal Reason() const { return m_reason; }
    const char* what() const noexcept override;

private:
    ProjectRefusal m_reason;
};

// Saves of earlier versions swapped a participant's folder themselves, keeping the previous one
// beside it until the commit; a project killed in such a save still opens as its project file says.
// True when a participant's folder carries a mark other than the project file's while its kept
// previous folder carries the project file's (none for a project file without one): the folder
// was swapped in by a save whose project file was never committed. Folders and ini files are
// looked at only as themselves, never through a link; a folder without a mark is always taken.
bool IsFolderOfUncommittedSave(const QString& folder, const QString& previous, const QString& iniName,
                               const QString& projectMark);
// Such a folder goes in one step, renamed to `scratch`, which the save clears anyway: removed in
// place, a kill could leave it without its ini file, taken then for the project's own folder. False
// when it is still there.
bool SetAsideFolderOfUncommittedSave(const QString& folder, const QString& previous, const QString& iniName,
                                     const QString& projectMark, const QString& scratch);

// Participants in order of registration, each at most once (constant-initialised, so it exists before
// any participant of static lifetime is constructed).
extern std::vector<IProject*> g_ProjectParticipants;
// True while IProject::LoadAll runs.
extern bool g_bProjectLoading;
