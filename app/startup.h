#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

namespace Startup
{
// The single-instance key: "SMXHNAV_PCIPPBYH_%2_%9_B40J559S" with 1 and then 3.
QString SingleInstanceKey();
// The instance key of one user: the single-instance key with the user's id. Each user of a machine
// keeps an instance and a hand-over of their own, as in a logon session of their own; the segment
// is readable by its owner alone, so a key shared by all users would lock every other user out.
QString UserInstanceKey(qint64 userId);
// The command line's names made absolute against the folder the program was started in, before
// the program moves to its own folder: a name typed relative to the shell's folder then still names
// that file, also in the hand-over to a running instance whose folder is another. Options (starting
// with '-'), empty and absolute arguments stay as they are; so do all when the folder is unknown.
QStringList AbsoluteArguments(const QStringList& arguments, const QString& startFolder);
// The program version as the log and the family registration file show it.
QString ProgramVersion();

// Writes plugin.ini (the program folder and the image limit) into the per-user folder.
void WritePluginIni(const QString& programFolder);
// Copies the program folder's "LightroomPlugin" into the host's "Modules" folder (created when
// missing, files there replaced), but only when the program folder holds the plug-in and the
// user's application-data folder holds the host's folder. Silent; false when nothing was copied.
bool InstallHostPlugin(const QString& programFolder);
// Locale for an installer language argument ("-Lang_DE", "-Lang_EN", "-Lang_FR"); empty otherwise.
QString LocaleForLanguageArgument(const QString& argument);
// Stores the locale in language.ini of the per-user folder.
void WriteLanguageIni(const QString& locale);

// The start page named in the link file of the settings folder below the working folder, and
// whether to open it on this start (the first two starts after the link file appeared). Only
// http and https addresses are opened.
QString StartPageToOpen(const QString& workingFolder);

// Removes what saves cut short before `started` (the start of this process) left behind, in every
// folder the program writes ini files to: the per-user folder and the family folder with its
// camera-profile folders. Returns how many files were removed.
int RemoveStaleSaveTemporaries(const QDateTime& started);
// Removes the temporaries that picture writes of ended processes (a session that was killed) left in
// the folders the program listed as written to (Platform::WriteFolders), and empties the list of
// those without a temporary still being written. Returns how many files were removed.
int RemoveStaleWriteTemporaries();

// Which log a start writes while it starts.
enum class StartLog
{
    Program,  // startup.log: the running program's
    HandOver, // handover.log: a start that hands its arguments to a running copy, whose startup.log stays
};
// Redirects std::cout into the log of the per-user folder, replacing what an earlier start wrote
// there; the hand-over log keeps the records of the last 20 hand-over starts, newest last, each
// beginning with "Hand-over start: process <id>, <time>". Restored by RestoreConsole (a second call restores
// first). The lines about a photo that was not loaded or was loaded without its EXIF ("Not loaded: ", "Loaded
// without its EXIF: ") also go to the console.
bool RedirectStartupLog(StartLog log = StartLog::Program);
void RestoreConsole();

// The separator line of the start-up log.
const char* Separator();
} // namespace Startup
