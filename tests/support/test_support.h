#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{
// Points HOME at a fresh temporary folder for the lifetime of the object and restores it after.
class FreshHome
{
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Folder of the small sample files kept with the tests.
QString DataDir();
// The program folder of the build (executables and factory data).
QString ProgramDir();
// Writes the bytes into the file, creating its folders; false when that fails.
bool WriteFile(const QString& path, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// Runs `run` with what the process writes on stderr meanwhile (libtiff's and FreeImage's
// complaints) caught in a file; answers it.
QString StderrOf(const std::function<void()>& run);
// Copies the built factory presets into `folder`/settings, without which no main window starts;
// false when there are none or a copy fails.
bool CopyFactoryPresets(const QString& folder);

// Runs `write` over and over in a child process and kills the child at a random moment, `rounds`
// times; after every kill `check` looks at what the interrupted write left. The child runs without
// the parent's other threads, so `write` must not wait for work handed to them.
void KillDuringWrites(int rounds, int maxDelayMs, const std::function<void()>& write,
                      const std::function<void(int round)>& check);
// Runs `write` in a child process that may write at most `maxFileBytes` into any one file (as on a
// full disk); the child's exit code is the result of `write`, -1 when it died.
int WriteWithFileSizeLimit(long maxFileBytes, const std::function<int()>& write);

// While it lives, this thread and the threads it starts meanwhile meet the modes of files and
// folders as an ordinary user does: a test run as root drops its override of them from the thread's
// effective capabilities, so a folder without write permission refuses a file for real. The end
// takes the override back.
class FileModesApply
{
public:
    FileModesApply();
    ~FileModesApply();
    FileModesApply(const FileModesApply&) = delete;
    FileModesApply& operator=(const FileModesApply&) = delete;

private:
    std::uint32_t m_previous = 0;
    bool m_dropped = false;
};

// Ends a started program as a logout does, with SIGTERM, and waits for it: on the way out it
// removes its single-instance segment and semaphore, which SIGKILL leaves for good. False when it
// did not end within `timeoutMs`; it is then killed.
bool EndProgram(QProcess& program, int timeoutMs = 60000);

// A program started by StartProgram; ended through EndProgram when the test lets go of it, also when
// an assertion returns early. Then, when it ended otherwise than the test expects or a sanitizer
// reported in it, its standard error is printed: a sanitizer's report changes only the child's status
// (or not even that), and a test that looks only at the status would show nothing of it. A report
// fails the test.
struct ProgramEnder
{
    void operator()(QProcess* program) const;
};
using StartedProgram = std::unique_ptr<QProcess, ProgramEnder>;

// The expected end of a child by the signal the test sends it (only that signal counts), and the
// end of one that the test kills with SIGKILL.
constexpr int KilledBy(int signal)
{
    return -signal;
}
constexpr int kKilled = KilledBy(SIGKILL);

// How StartProgram runs a child.
struct ChildRun
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingFolder;
    // The exit code the child is expected to end with, by itself or through EndProgram; kKilled when
    // the test ends it with a signal.
    int expectedCode = 0;
    // Standard output into this file instead of a pipe, for a child whose output is read only after
    // its end (it would wait at a full pipe).
    QString outputFile;
};

// Every test sees a roomy disk (1000 GB, 500 GB of them free, for any path that exists): the undo-space
// rule, whose default keeps a tenth of the disk free, and the engine's work-buffer check would
// otherwise depend on how full the machine's disk happens to be. The test programs' main sets it;
// tests of the disk query set their own and call this again after.
void UseRoomyDisk();

// In a test run's folder the programs that tests start are noted for the run's check of System V
// segments left behind (tests/support/test_run_folder.cmake): points VELORIN_TEST_PROGRAMS at the note
// file of the folder TMPDIR names, before the process moves TMPDIR to a folder of its own. The
// programs and test processes it starts inherit the variable.
void FindProgramNotes();

// Starts `executable`, one of the build's programs or a copy of the test program, and notes its
// process ID and the time for the run's last check, which names System V segments and semaphores that
// a program of the run made and left behind (the variable VELORIN_TEST_PROGRAMS names the note file;
// without it nothing is noted). Its standard error goes into a file of the test's temporary folder
// (ErrorOutput reads it), printed at its end as ProgramEnder says.
StartedProgram StartProgram(const QString& executable, const QStringList& arguments,
                            const ChildRun& run = {});
StartedProgram StartProgram(const QString& executable, const QStringList& arguments,
                            const QProcessEnvironment& environment, const QString& workingFolder = QString());
// What a child of StartProgram wrote to its standard error so far.
QByteArray ErrorOutput(const QProcess& program);
// Sets the exit code (or KilledBy's signal) that a child of StartProgram is expected to end with.
void ExpectEnd(QProcess& program, int code);
// How a child of StartProgram ended, for a failure's message: its exit code or the signal that
// ended it (or that it still runs), the end expected, QProcess's error and the end of its standard
// error.
std::string HowItEnded(const QProcess& program);
// The decode helpers (velorin-decode) whose parent is the process `parent`, by their /proc entries.
QList<qint64> DecodeHelpersOf(qint64 parent);

// The System V shared-memory segments that a child of StartProgram made and nobody holds, and the
// semaphore sets it used last, as the run's last check counts them once the child has ended; they
// are removed.
QStringList TakeSystemVObjectsOf(const QProcess& program);

// Runs chromium with the arguments; false when it did not end within `timeoutMs` (it is then
// killed). `output` receives its standard output, `exitCode` its exit code.
bool RunChromium(const QStringList& arguments, int timeoutMs, QString* output, int* exitCode = nullptr);

// A packed RGB48 landscape (sky, sun, hills) for windows that show photographs; the edited version
// is brighter and more colourful than the plain one.
std::vector<std::uint16_t> LandscapeRGB48(int width, int height, bool edited);

// The first few hundred bytes of a HEIF or AVIF file as a phone or converter writes them: the `ftyp`
// box of major brand `brand` (heic, avif …) that also lists the general HEIF brands, then a `meta`
// box of padding. No picture follows.
QByteArray IsoMediaPictureStart(const char* brand);
} // namespace TestSupport
