#include "app/startup.h"

#include "app/registration.h"
#include "gui/urlopener.h"
#include "helper/helpers.h"
#include "helper/inifile.h"
#include "platform/process.h"
#include "platform/userfolder.h"
#include "platform/writefolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <cstdlib>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

namespace
{
// Everything goes into the log; a line that names a photo the start did not load, or loaded without
// its EXIF, also goes to the console, where a user who typed the command looks for it. A load thread
// may write while the start writes, so the line is kept under a lock.
class LogBuffer : public std::streambuf
{
public:
    LogBuffer(std::streambuf* log, std::streambuf* console) : m_log(log), m_console(console) {}
    ~LogBuffer() override { passLine(); }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const std::lock_guard<std::mutex> lock(m_mutex);
        const char ch = traits_type::to_char_type(c);
        if (m_log->sputc(ch) == traits_type::eof()) return traits_type::eof();
        m_line.push_back(ch);
        if (ch == '\n') passLine();
        return c;
    }
    int sync() override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const int log = m_log->pubsync();
        const int console = m_console ? m_console->pubsync() : 0;
        return log == 0 && console == 0 ? 0 : -1;
    }

private:
    void passLine()
    {
        if (m_console &&
            (m_line.rfind("Not loaded: ", 0) == 0 || m_line.rfind("Loaded without its EXIF: ", 0) == 0))
            m_console->sputn(m_line.data(), static_cast<std::streamsize>(m_line.size()));
        m_line.clear();
    }

    std::streambuf* m_log;
    std::streambuf* m_console;
    std::string m_line;
    std::mutex m_mutex;
};

// Opened close-on-exec: a helper or other program the program starts must not hold the log.
std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> g_startupLog;
std::streambuf* g_savedConsoleBuffer = nullptr;
std::unique_ptr<LogBuffer> g_logBuffer;

QString UserFile(const QString& name)
{
    return Platform::UserFolder() + QLatin1Char('/') + name;
}

// Each hand-over start's record in handover.log begins with this line.
const QByteArray kHandOverRecord = QByteArrayLiteral("Hand-over start: process ");
constexpr int kKeptHandOvers = 20;

// Leaves the newest `kept` records of the hand-over log. Starts at the same time take turns; the
// file is rewritten in place, so a start that writes its record meanwhile keeps writing into it.
void KeepNewestHandOvers(const QString& path, int kept)
{
    QLockFile turn(path + QStringLiteral(".lock"));
    if (!turn.tryLock(2000)) return; // longer, and nothing is lost but the trim
    QFile log(path);
    if (!log.open(QIODevice::ReadWrite)) return;
    const QByteArray text = log.readAll();
    QList<qsizetype> starts;
    for (qsizetype at = 0; at < text.size();)
    {
        if (QByteArrayView(text).sliced(at).startsWith(kHandOverRecord)) starts << at;
        const qsizetype end = text.indexOf('\n', at);
        if (end < 0) break;
        at = end + 1;
    }
    if (starts.size() <= kept) return;
    const QByteArray newest = text.mid(starts.at(starts.size() - kept));
    log.seek(0);
    log.write(newest);
    log.resize(newest.size());
}

// When the process started, as the time of the file system; invalid when it does not run.
QDateTime ProcessStarted(qint64 pid)
{
    const qint64 ticks = Platform::ProcessStartTime(pid);
    if (ticks < 0) return {};
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : stat.readAll().split('\n'))
        if (line.startsWith("btime "))
            return QDateTime::fromSecsSinceEpoch(line.mid(6).trimmed().toLongLong())
                .addMSecs(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
    return {};
}

// The process that writes a picture write's temporary (".<name>.<process>-<n>.part"); 0 for another name.
qint64 WriterOf(const QFileInfo& file)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.(\\d+)-\\d+\\.part$"));
    const QRegularExpressionMatch match = pattern.match(file.fileName());
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// The writer has ended, or the process of its id is a later one that was given the same id.
bool WriterHasEnded(qint64 pid, const QFileInfo& file)
{
    if (pid == Platform::CurrentProcessId()) return false;
    if (!Platform::ProcessExists(pid)) return true;
    // Rounded to whole seconds by the boot time: a second's grace for the writer itself.
    const QDateTime started = ProcessStarted(pid);
    return started.isValid() && started > file.lastModified().addSecs(1);
}
} // namespace

namespace Startup
{
QString SingleInstanceKey()
{
    return QStringLiteral("SMXHNAV_PCIPPBYH_%2_%9_B40J559S").arg(1).arg(3);
}

QString UserInstanceKey(qint64 userId)
{
    return SingleInstanceKey() + QStringLiteral("_U%1").arg(userId);
}

QStringList AbsoluteArguments(const QStringList& arguments, const QString& startFolder)
{
    if (startFolder.isEmpty()) return arguments;
    QStringList absolute;
    for (const QString& argument : arguments)
    {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')) || QDir::isAbsolutePath(argument))
        {
            absolute << argument;
            continue;
        }
        // The folder part is resolved as the system resolves it ("a/../x" through a linked "a"
        // leads elsewhere than the text says); the name itself stays, so a linked photo keeps it.
        const QFileInfo info(QDir(startFolder), argument);
        const QString name = info.fileName();
        const QString folder = info.dir().canonicalPath();
        if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        {
            const QString whole = QFileInfo(info.absoluteFilePath()).canonicalFilePath();
            absolute << (whole.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : whole);
        }
        else
            absolute << QDir(folder).filePath(name);
    }
    return absolute;
}

QString ProgramVersion()
{
    return QStringLiteral("%1.%2.%3").arg(1).arg(14).arg(3534);
}

void WritePluginIni(const QString& programFolder)
{
    Platform::EnsureUserFolder();
    // The filter module reads this file with a small ini reader of its own, so it is written by
    // hand with CR LF line ends; under a temporary name first, so a failed write keeps the old file.
    const QString path = UserFile(QStringLiteral("plugin.ini"));
    const QByteArray text =
        "[General]\r\nApplicationPath=" + QFile::encodeName(programFolder) + "\r\nMaxImages=1\r\n";
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(text) == text.size() && file.flush();
    file.close();
    if (!written || !ReplaceFile(temporary, path)) QFile::remove(temporary);
}

bool InstallHostPlugin(const QString& programFolder)
{
    const QString dataFolder = AppDataPath();
    if (dataFolder.isEmpty()) return false;
    const QString source = programFolder + QStringLiteral("/LightroomPlugin");
    const QString host = dataFolder + QStringLiteral("/Adobe/Lightroom");
    if (!QFileInfo(source).isDir() || !QFileInfo(host).isDir()) return false;
    return CopyPathRecursive(source, host + QStringLiteral("/Modules"), true, false);
}

QString LocaleForLanguageArgument(const QString& argument)
{
    if (argument == QLatin1String("-Lang_DE")) return QStringLiteral("de_DE");
    if (argument == QLatin1String("-Lang_EN")) return QStringLiteral("en_GB");
    if (argument == QLatin1String("-Lang_FR")) return QStringLiteral("fr_FR");
    return QString();
}

void WriteLanguageIni(const QString& locale)
{
    Platform::EnsureUserFolder();
    CIniFile ini(UserFile(QStringLiteral("language.ini")));
    ini->setValue(QStringLiteral("locale"), locale);
    ini.Commit();
}

QString StartPageToOpen(const QString& workingFolder)
{
    const QString linkFile =
        workingFolder + QStringLiteral("/settings/") + QStringLiteral("link_velorin.ini");
    if (!QFileInfo::exists(linkFile)) return QString();
    const QString page =
        QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty()) return QString();

    const QString oemFile = UserFile(QStringLiteral("oem.ini"));
    bool open = true;
    CIniFile oemIni(oemFile);
    QSettings& oem = oemIni.Settings();
    if (QFileInfo::exists(oemFile))
    {
        // Held at its largest value rather than wrapping to 0, which would open the page again.
        const uint before = oem.value(QStringLiteral("loaded"), 0u).toUInt();
        const uint loaded = before == std::numeric_limits<uint>::max() ? before : before + 1u;
        oem.setValue(QStringLiteral("loaded"), loaded);
        open = loaded <= 2u;
    }
    else
    {
        oem.setValue(QStringLiteral("loaded"), 1u);
    }
    oemIni.Commit();

    // The link file is data beside the program: hand only web addresses to the desktop,
    // never a local file or another scheme that would start something.
    if (!open || !GUI::IsWebAddress(QUrl(page))) return QString();
    return page;
}

int RemoveStaleSaveTemporaries(const QDateTime& started)
{
    return RemoveStaleIniTemporaries(Platform::UserFolder(), started) +
           RemoveStaleIniTemporaries(FamilyFolder(), started);
}

int RemoveStaleWriteTemporaries()
{
    int removed = 0;
    QStringList kept;
    for (const QString& folder : Platform::WriteFolders())
    {
        bool live = false;
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral(".*.part")},
                                                               QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& file : files)
        {
            const qint64 writer = WriterOf(file);
            if (writer <= 0) continue;
            if (WriterHasEnded(writer, file))
                removed += QFile::remove(file.absoluteFilePath()) ? 1 : 0;
            else
                live = true;
        }
        // A folder whose temporaries belong to a process that still writes is looked at again.
        if (live) kept << folder;
    }
    Platform::SetWriteFolders(kept);
    return removed;
}

bool RedirectStartupLog(StartLog log)
{
    RestoreConsole();
    // An exit during the start (from a layer that cannot know the log) would otherwise leave the
    // console writing into a buffer that static destruction has freed.
    static const bool restoredAtExit = std::atexit([] { RestoreConsole(); }) == 0;
    if (!restoredAtExit) return false;
    Platform::EnsureUserFolder();
    const bool handOver = log == StartLog::HandOver;
    const QString path = UserFile(handOver ? QStringLiteral("handover.log") : QStringLiteral("startup.log"));
    // A hand-over start adds its record to those of the hand-overs before it, newest last.
    if (handOver) KeepNewestHandOvers(path, kKeptHandOvers - 1);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | (handOver ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) return false;
    g_startupLog = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::out);
    g_savedConsoleBuffer = std::cout.rdbuf();
    g_logBuffer = std::make_unique<LogBuffer>(g_startupLog.get(), g_savedConsoleBuffer);
    std::cout.rdbuf(g_logBuffer.get());
    if (handOver)
        std::cout << kHandOverRecord.constData() << QCoreApplication::applicationPid() << ", "
                  << QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() << std::endl;
    return true;
}

void RestoreConsole()
{
    if (g_savedConsoleBuffer)
    {
        std::cout.flush();
        std::cout.rdbuf(g_savedConsoleBuffer);
        g_savedConsoleBuffer = nullptr;
    }
    g_logBuffer.reset();
    g_startupLog.reset();
}

const char* Separator()
{
    return "_____________________________________________________________";
}
} // namespace Startup
