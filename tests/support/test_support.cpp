/*
 * Supplies what tests need around the code they check: child programs, a changed environment,
 * files, forked writers and sample pictures. StartProgram keeps a child's start time, process ID,
 * error file and expected end as properties of its QProcess, and ProgramEnder reads them back to
 * end the child, report on it, note its lifetime and remove its error file. TakeSystemVObjectsOf
 * uses the same process ID, so it has to run before the QProcess is deleted. FreshHome and
 * FileModesApply change state in their constructors and put it back in their destructors.
 */
#include "support/test_support.h"

#include "platform/diskspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <linux/capability.h>
#include <string>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{
// The old value is saved in the initializer list, before the body replaces it. HOME belongs to the
// whole process, so objects whose lives overlap must end in the reverse order of their creation.
FreshHome::FreshHome() : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

FreshHome::~FreshHome()
{
    qputenv("HOME", m_previous);
}

namespace
{
// One line "<pid> <started> <ended>" (seconds since the epoch, 0 while running) per note, written at
// once with O_APPEND: the tests of a run write the file side by side.
void NoteProgram(qint64 pid, qint64 started, qint64 ended)
{
    const QByteArray path = qgetenv("VELORIN_TEST_PROGRAMS");
    if (path.isEmpty() || pid <= 0) return;
    const int file = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // Notes are an aid to the test run: one that cannot be written does not fail the test.
    if (file < 0) return;
    const std::string line =
        std::to_string(pid) + ' ' + std::to_string(started) + ' ' + std::to_string(ended) + '\n';
    [[maybe_unused]] const ssize_t written = ::write(file, line.data(), line.size());
    ::close(file);
}

// These names tie a child's data to its QProcess, where it stays readable until the object is
// deleted.
const char* const kStartedProperty = "velorinTestStarted";
// The process ID stays known after the end, when QProcess answers 0.
const char* const kPidProperty = "velorinTestPid";
// Set when the error file could be created; without it ReportUnexpectedEnd stays silent.
const char* const kErrorFileProperty = "velorinTestErrorFile";
// One number for both kinds of end: zero or more is an exit code, a negative value a signal, so -9
// means ended by signal 9.
const char* const kExpectedProperty = "velorinTestExpectedCode";

// The marks of the address, leak and undefined-behaviour sanitizers' reports.
bool HoldsSanitizerReport(const QByteArray& errors)
{
    return errors.contains("Sanitizer") || errors.contains("runtime error:");
}

// "by signal 9 (Killed)", "with 3", or "not at all" for one that still runs.
std::string EndOf(const QProcess& program)
{
    if (program.state() != QProcess::NotRunning) return "not at all (it still runs)";
    // After a crash QProcess gives the signal's number as the exit code, so both branches read
    // exitCode().
    if (program.exitStatus() == QProcess::CrashExit)
        return "by signal " + std::to_string(program.exitCode()) + " (" + ::strsignal(program.exitCode()) +
               ")";
    return "with " + std::to_string(program.exitCode());
}

std::string ExpectedEnd(int expected)
{
    return expected < 0 ? "by signal " + std::to_string(-expected) + " (" + ::strsignal(-expected) + ")"
                        : "with " + std::to_string(expected);
}

bool EndedAsExpected(const QProcess& program, int expected)
{
    if (program.state() != QProcess::NotRunning) return false;
    const bool crashed = program.exitStatus() == QProcess::CrashExit;
    // The kind of end must agree as well as the number: 9 matches a normal exit with 9, -9 a death
    // by signal 9.
    return expected < 0 ? crashed && program.exitCode() == -expected
                        : !crashed && program.exitCode() == expected;
}

// Prints the standard error of a child that ended otherwise than expected or that a sanitizer
// reported in (see ProgramEnder).
void ReportUnexpectedEnd(const QProcess& program)
{
    if (program.property(kErrorFileProperty).isNull() || program.error() == QProcess::FailedToStart) return;
    const int expected = program.property(kExpectedProperty).toInt();
    const QByteArray errors = ErrorOutput(program);
    const bool report = HoldsSanitizerReport(errors);
    // A sanitizer's report is printed even when the exit code is the expected one, since a report
    // need not change that code.
    if (EndedAsExpected(program, expected) && !report) return;
    const std::string child = (QStringList{program.program()} + program.arguments()).join(' ').toStdString();
    // The end of a long report is where its summary stands.
    constexpr qsizetype kShown = 200000;
    std::cerr << "--- The child " << child << " ended " << EndOf(program)
              << " (expected: " << ExpectedEnd(expected)
              << "; QProcess: " << program.errorString().toStdString() << "). Its standard error"
              << (errors.size() > kShown ? ", the end" : "") << ":\n"
              << errors.right(kShown).toStdString() << "\n--- End of the child's standard error" << std::endl;
    // An unexpected end alone is printed without failing the test here; a sanitizer's report does
    // fail it.
    if (report)
        ADD_FAILURE() << "A sanitizer reported in the child " << child << " (its standard error above)";
}
} // namespace

// Must run before TMPDIR is pointed at the process's own folder, because the notes are looked for
// in the temporary folder of that moment. A variable already set wins, and the file must already
// exist. Children given this environment inherit the path.
void FindProgramNotes()
{
    const QString notes = QDir::tempPath() + QStringLiteral("/.started-programs");
    if (qEnvironmentVariableIsEmpty("VELORIN_TEST_PROGRAMS") && QFileInfo(notes).isFile())
        qputenv("VELORIN_TEST_PROGRAMS", QFile::encodeName(notes));
}

// Sends SIGTERM first and SIGKILL when the time is up. False means that the program had to be
// killed, not that it still runs; one that had already ended gives true.
bool EndProgram(QProcess& program, int timeoutMs)
{
    if (program.state() == QProcess::NotRunning) return true;
    program.terminate();
    if (program.waitForFinished(timeoutMs)) return true;
    program.kill();
    program.waitForFinished(5000);
    return false;
}

// The order matters: ending the child first gives the report a final status and a complete error
// file, which is removed after it has been read. The properties go with the QProcess, so the
// deletion comes last.
void ProgramEnder::operator()(QProcess* program) const
{
    EndProgram(*program);
    ReportUnexpectedEnd(*program);
    // A child that did not start has no such property; the ID is then 0 and NoteProgram writes
    // nothing.
    const qint64 pid = program->property(kPidProperty).toLongLong();
    // Rounded up: a segment made in the last second of the program still falls inside its time.
    NoteProgram(pid, program->property(kStartedProperty).toLongLong(),
                QDateTime::currentSecsSinceEpoch() + 1);
    const QString errorFile = program->property(kErrorFileProperty).toString();
    if (!errorFile.isEmpty()) QFile::remove(errorFile);
    delete program;
}

// The object is returned even when the start failed, so the caller has to look at its state or
// error.
StartedProgram StartProgram(const QString& executable, const QStringList& arguments, const ChildRun& run)
{
    StartedProgram program(new QProcess);
    if (!run.workingFolder.isEmpty()) program->setWorkingDirectory(run.workingFolder);
    program->setProcessEnvironment(run.environment);
    if (!run.outputFile.isEmpty()) program->setStandardOutputFile(run.outputFile);
    // A file, not a pipe: the test need not read it while the child runs.
    QTemporaryFile errors(QDir::tempPath() + QStringLiteral("/child-XXXXXX.err"));
    // The child goes on writing after this local object is gone, so ProgramEnder removes the file
    // instead.
    errors.setAutoRemove(false);
    // Opening creates the file and fills in the XXXXXX, so fileName() is read afterwards.
    if (errors.open())
    {
        program->setProperty(kErrorFileProperty, errors.fileName());
        program->setStandardErrorFile(errors.fileName());
    }
    ExpectEnd(*program, run.expectedCode);
    // Taken before the start, so nothing the child makes can be older than its noted time.
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    program->setProperty(kStartedProperty, started);
    program->start(executable, arguments);
    // The note with end 0 marks the child as running from now on; ProgramEnder adds a second line
    // with the end.
    if (program->waitForStarted(30000))
    {
        program->setProperty(kPidProperty, program->processId());
        NoteProgram(program->processId(), started, 0);
    }
    return program;
}

// The fields of ChildRun not set here keep their defaults.
StartedProgram StartProgram(const QString& executable, const QStringList& arguments,
                            const QProcessEnvironment& environment, const QString& workingFolder)
{
    ChildRun run;
    run.environment = environment;
    run.workingFolder = workingFolder;
    return StartProgram(executable, arguments, run);
}

// Reads the file from its beginning on each call, also while the child still runs. Without an
// error file the path is empty and so is the result.
QByteArray ErrorOutput(const QProcess& program)
{
    return ReadFile(program.property(kErrorFileProperty).toString());
}

// Replaces the value StartProgram stored, for instance with -SIGKILL before a test kills the child
// itself. It must be called before ProgramEnder runs to count in the report.
void ExpectEnd(QProcess& program, int code)
{
    program.setProperty(kExpectedProperty, code);
}

std::string HowItEnded(const QProcess& program)
{
    const QByteArray errors = ErrorOutput(program);
    constexpr qsizetype kTail = 3000;
    return "it ended " + EndOf(program) + " (QProcess: " + program.errorString().toStdString() + ")" +
           (program.property(kExpectedProperty).isNull()
                ? std::string()
                : ", expected " + ExpectedEnd(program.property(kExpectedProperty).toInt())) +
           "; its standard error" + (errors.size() > kTail ? " ends" : "") + ":\n" +
           errors.right(kTail).toStdString();
}

QList<qint64> DecodeHelpersOf(qint64 parent)
{
    QList<qint64> helpers;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        // A process may end between the listing and this read; the empty result has no ')' and is
        // skipped below.
        const QByteArray stat = ReadFile(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0 || !stat.contains("(velorin-decode)")) continue;
        // The name may itself hold spaces or brackets, so fields are counted after the last ')'.
        // "812 (velorin-decode) S 800 ..." leaves "S", "800", ..., and index 1 is the parent's ID.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent) helpers << pid.toLongLong();
    }
    return helpers;
}

namespace
{
// The rows of /proc/sysvipc/<kind>, split into their fields, without the heading.
std::vector<QList<QByteArray>> SystemVRows(const char* kind)
{
    std::vector<QList<QByteArray>> rows;
    QList<QByteArray> lines = ReadFile(QStringLiteral("/proc/sysvipc/") + QLatin1String(kind)).split('\n');
    // Row 0 is the heading. A file that cannot be read splits into one empty line, so it yields no
    // rows.
    for (qsizetype i = 1; i < lines.size(); ++i)
    {
        // The columns are padded with runs of spaces, which would otherwise split into empty
        // fields and shift the indexes.
        const QByteArray line = lines[i].simplified();
        if (!line.isEmpty()) rows.push_back(line.split(' '));
    }
    return rows;
}
} // namespace

// Meant for a child that has ended: it removes what it finds and returns a description of each
// object, so a second call does not find them again.
QStringList TakeSystemVObjectsOf(const QProcess& program)
{
    QStringList found;
    const qint64 pid = program.property(kPidProperty).toLongLong();
    // GETPID answers 0 for a semaphore that no operation has touched, so an ID of 0 would match
    // sets of other programs.
    if (pid <= 0) return found;
    // key shmid perms size cpid lpid nattch ...: a segment of the process that nobody holds any more.
    for (const QList<QByteArray>& row : SystemVRows("shm"))
    {
        if (row.size() < 7 || row[4].toLongLong() != pid || row[6].toLongLong() != 0) continue;
        const int id = row[1].toInt();
        found << QStringLiteral("shared-memory segment %1").arg(id);
        ::shmctl(id, IPC_RMID, nullptr);
    }
    // key semid perms nsems ...: a set whose semaphores the process used last.
    for (const QList<QByteArray>& row : SystemVRows("sem"))
    {
        if (row.size() < 4) continue;
        const int id = row[1].toInt();
        bool ours = false;
        // One matching semaphore claims the whole set. An error answer of -1 cannot match, since
        // pid is positive here.
        for (int i = 0; i < row[3].toInt(); ++i)
            ours = ours || ::semctl(id, i, GETPID) == pid;
        if (!ours) continue;
        found << QStringLiteral("semaphore set %1").arg(id);
        ::semctl(id, 0, IPC_RMID);
    }
    return found;
}

bool RunChromium(const QStringList& arguments, int timeoutMs, QString* output, int* exitCode)
{
    // Chromium puts its single-instance socket at <TMPDIR>/org.chromium.Chromium.XXXXXX/
    // SingletonSocket and aborts when that is longer than a socket name may be (107 bytes). Its
    // TMPDIR is a folder of its own, in the test's temporary folder when the name fits there, else
    // directly in /tmp: a test's temporary folder deep in a build tree is too long for it.
    const QString tempPath = QDir::tempPath();
    const QString child = QStringLiteral("/chromium-XXXXXX");
    // The placeholders are as long as the real names. The folder takes 16 bytes and the socket
    // part 45, so a temporary path of up to 46 bytes fits within 107; "/tmp" gives 65.
    const int socketName = QFile::encodeName(tempPath + child).size() +
                           int(std::strlen("/org.chromium.Chromium.XXXXXX/SingletonSocket"));
    // Declared before the process, so it is removed after the QProcess has been destroyed.
    QTemporaryDir folder((socketName > 107 ? QStringLiteral("/tmp") : tempPath) + child);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("chromium"), arguments);
    // Also false when chromium could not be started; EndProgram then finds nothing running and
    // returns at once.
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) EndProgram(process, 10000);
    if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
    if (exitCode) *exitCode = process.exitCode();
    return finished;
}

QString DataDir()
{
    return QStringLiteral(VELORIN_TEST_DATA_DIR);
}

QString ProgramDir()
{
    return QStringLiteral(VELORIN_PROGRAM_DIR);
}

bool CopyFactoryPresets(const QString& folder)
{
    const QDir factory(ProgramDir() + "/settings");
    const QStringList presets = factory.entryList({"ziderezev_v3_*.ini"}, QDir::Files);
    // Finding no presets counts as a failure, so a test does not go on with an empty folder.
    if (presets.isEmpty() || !QDir(folder).mkpath("settings")) return false;
    // QFile::copy does not overwrite, so a second copy into the same folder returns false.
    for (const QString& name : presets)
        if (!QFile::copy(factory.filePath(name), folder + "/settings/" + name)) return false;
    return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing empties an existing file, and a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one look the same to the caller. readAll() reads up to the end, so
// it also suits /proc files, which report size 0.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Redirects descriptor 2 itself, so the text of C code, C++ streams and children that inherit it
// is caught alike. The descriptor is shared by the process, so output of other threads lands in
// the file too.
QString StderrOf(const std::function<void()>& run)
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath("stderr.txt"));
    // Text buffered earlier goes to the old target first; the flush after run() likewise brings
    // its last text into the file before the descriptor is switched back.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    return QString::fromLocal8Bit(ReadFile(dir.filePath("stderr.txt")));
}

// Each round lets a forked child write without pause and kills it after a random delay, so the end
// can fall at any point of a write. The bound of the random number is exclusive, hence the + 1: 5
// ms gives 0 to 5000 microseconds.
void KillDuringWrites(int rounds, int maxDelayMs, const std::function<void()>& write,
                      const std::function<void(int round)>& check)
{
    for (int round = 0; round < rounds; ++round)
    {
        // Without this, text still buffered here would be copied into the child and could be
        // printed twice.
        std::fflush(nullptr);
        // The child has just the calling thread, so `write` must not wait for another thread or
        // for a lock one held at the fork.
        const pid_t child = ::fork();
        if (child == 0)
        {
            for (;;)
                write();
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(maxDelayMs * 1000 + 1)));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure that it no longer writes when `check` looks at
        // the files.
        int status = 0;
        ::waitpid(child, &status, 0);
        check(round);
    }
}

// Runs in a child because the limit holds for a whole process. The result of `write` travels as an
// exit code, so it must lie in 0 to 255: 256 would arrive as 0. A child ended by a signal gives
// -1.
int WriteWithFileSizeLimit(long maxFileBytes, const std::function<int()>& write)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        // A write past the limit then fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is lowered too, and an unprivileged process cannot raise it again.
        // _exit() then skips the exit handlers and static destructors copied from the parent.
        const rlimit limit{rlim_t(maxFileBytes), rlim_t(maxFileBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(write());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace
{
// The calling thread's capabilities: the raw calls, which change only this thread.
bool Capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    // Version 3 spreads the capability bits over two 32-bit blocks, hence the array of two; the 0
    // stands for the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
} // namespace

FileModesApply::FileModesApply()
{
    __user_cap_data_struct data[2] = {};
    if (!Capabilities(data, false)) return;
    m_previous = data[0].effective;
    // These two capabilities let root pass file permission checks; without them a mode such as
    // 0000 applies to root as well. Both numbers are below 32, so they lie in the first block. The
    // permitted set stays as it is, which lets the destructor raise the bits again.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_dropped = Capabilities(data, true);
}

// Must run in the thread that ran the constructor, since the change holds for that thread. The
// current sets are read first so that just the effective bits differ when they are written back.
FileModesApply::~FileModesApply()
{
    __user_cap_data_struct data[2] = {};
    if (!m_dropped || !Capabilities(data, false)) return;
    data[0].effective = m_previous;
    Capabilities(data, true);
}

QByteArray IsoMediaPictureStart(const char* brand)
{
    const auto box = [](const char* type, const QByteArray& content)
    {
        // The size counts its own four bytes and the four of the type, and is written with the
        // high byte first: the 20 bytes that a four-letter brand gives "ftyp" make 28, stored as
        // 00 00 00 1C.
        const quint32 size = quint32(8 + content.size());
        QByteArray bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char(size >> shift));
        return bytes + type + content;
    };
    // The major brand, a minor version of zero, then the compatible brands. The zeros are built as
    // a QByteArray because a string literal would end at the first one.
    const QByteArray brands = QByteArray(brand) + QByteArray(4, '\0') + "mif1" + brand + "miaf";
    return box("ftyp", brands) + box("meta", QByteArray(4, '\0') + box("hdlr", QByteArray(8, '\0') + "pict" +
                                                                                   QByteArray(300, '\0')));
}

std::vector<std::uint16_t> LandscapeRGB48(int width, int height, bool edited)
{
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width) * height * 3);
    // Both variants share their shapes and differ in colour strength and brightness. Saturation
    // scales each channel's distance from grey: below 1 mutes the colours, above 1 strengthens
    // them.
    const double saturation = edited ? 1.5 : 0.55;
    const double gain = edited ? 1.1 : 0.8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = double(x) / width;
            const double v = double(y) / height;
            // v grows downwards, and the horizon waves between 0.50 and 0.74 of the height.
            const bool ground = v > 0.62 + 0.12 * std::sin(u * 7.0);
            const double sun = std::hypot(u - 0.72, v - 0.25) < 0.09 ? 1.0 : 0.0;
            double rgb[3] = {ground ? 0.25 + 0.3 * u : 0.45 + 0.4 * v + sun,
                             ground ? 0.45 + 0.2 * (1 - v) : 0.6 + 0.3 * v + 0.8 * sun,
                             ground ? 0.15 : 0.9 - 0.3 * v};
            // The top left pixel is sky with 0.45, 0.6, 0.9 and grey 0.65. Its red becomes (0.65 -
            // 0.2 * 0.55) * 0.8 = 0.432, or 0.385 when edited. The sun goes above 1, so the clamp
            // is needed before the conversion to 16 bits.
            const double grey = (rgb[0] + rgb[1] + rgb[2]) / 3.0;
            std::uint16_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint16_t>(
                    std::clamp((grey + (rgb[c] - grey) * saturation) * gain, 0.0, 1.0) * 65535.0);
        }
    return pixels;
}
// Replaces the volume query for the whole process, so results do not depend on how full the
// machine's disk is.
void UseRoomyDisk()
{
    Platform::SetVolumeQueryForTests(
        [](const QString& path, Platform::VolumeBlocks* blocks)
        {
            if (!QFileInfo::exists(path)) return false;
            // Blocks of 4 KiB in one GiB: 1024 * 1024 / 4 = 262144. The answer is thus 1000 GiB
            // and twice 500 GiB, counted in blocks of 4096 bytes.
            constexpr std::uint64_t kGiBlocks = 1024 * 1024 / 4;
            *blocks = {4096, 1000 * kGiBlocks, 500 * kGiBlocks, 500 * kGiBlocks};
            return true;
        });
}
} // namespace TestSupport
