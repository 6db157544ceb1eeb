#include "app/hdrapplication.h"
#include "helper/inifile.h"
#include "plugin/exchange.h"
#include "support/damaged_exif.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

#include <ctime>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>

namespace
{
// The words each record of the hand-over log begins with, followed by the start's process id.
const QByteArray kHandOverRecord = "Hand-over start: process ";

void WritePhoto(const QString& path)
{
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(qRgb(120, 90, 60));
    ASSERT_TRUE(picture.save(path, "JPEG", 90));
}

// Every program started here gets the same fresh HOME and a private TMPDIR, which also keeps
// its single-instance segment apart from other tests and from a running copy of the program.
class ProgramRun : public ::testing::Test
{
protected:
    QString userFolder() const { return m_home.path() + "/Velorin Dorvanes 1 Pro"; }

    TestSupport::StartedProgram start(const QStringList& arguments,
                                      const QString& program = TestSupport::ProgramDir() +
                                                               "/velorin-dorvanes",
                                      const QString& workingFolder = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", m_home.path());
        env.insert("TMPDIR", m_tmp.path());
        env.insert("XDG_DATA_HOME", dataFolder());
        for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
            env.insert(it.key(), it.value());
        auto process = TestSupport::StartProgram(program, arguments, env, workingFolder);
        EXPECT_NE(process->error(), QProcess::FailedToStart);
        return process;
    }

    QString dataFolder() const { return m_home.path() + "/data"; }

    // The records of the hand-over log, each without the words it begins with.
    QStringList HandOverRecords() const
    {
        const QString log = QString::fromLocal8Bit(TestSupport::ReadFile(userFolder() + "/handover.log"));
        QStringList records = log.split(QString(kHandOverRecord));
        if (!records.isEmpty()) records.removeFirst(); // before the first record: nothing
        return records;
    }

    QString startupLog() const
    {
        QFile log(userFolder() + "/startup.log");
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

    bool waitForLog(const QString& line, int ms = 60000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
        {
            if (startupLog().contains(line)) return true;
            QThread::msleep(50);
        }
        return false;
    }

    static bool waitForOutput(QProcess& process, const QString& text, QString& output, int ms = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
        {
            process.waitForReadyRead(100);
            output += QString::fromLocal8Bit(process.readAllStandardOutput());
            if (output.contains(text)) return true;
        }
        return false;
    }

    static void stop(QProcess& process) { EXPECT_TRUE(TestSupport::EndProgram(process)); }

    // Further variables for the programs this test starts.
    QMap<QString, QString> m_environment;
    QTemporaryDir m_home;
    QTemporaryDir m_tmp;
};

// The state letter of /proc/<pid>/stat ('Z' for a process that ended and was not collected); 0 when
// there is none.
char ProcessState(qint64 pid)
{
    const QByteArray stat = TestSupport::ReadFile(QString("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : 0;
}

QStringList InstanceFiles(const QString& folder)
{
    return QDir(folder).entryList({"qipc_*"}, QDir::Files | QDir::Hidden | QDir::System);
}
// The program's file (its launcher) and the program itself, with the named other files of the
// program folder, copied into `folder`.
bool CopyProgramInto(const QString& folder, const QStringList& others)
{
    for (const QString& name : QStringList{"velorin-dorvanes", "velorin-dorvanes-main"} + others)
        if (!QFile::copy(TestSupport::ProgramDir() + "/" + name, folder + "/" + name)) return false;
    return true;
}
} // namespace

TEST_F(ProgramRun, SecondStartHandsItsArgumentsToTheFirst)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    const QString log = startupLog();
    for (const char* line : {"Programm-ID: SMXHNAV_PCIPPBYH_1_3_B40J559S", "Programm-Version: 1.14.3534",
                             "Setting IdealThreadCount: ", "Checking availability of calculation methods",
                             "CPU -> possible maximum picture size: 89.4785 Megapixel",
                             "siErrorFlag: ", "OpenCL initialisation finished", "Argc: 1 Argv: "})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_FALSE(log.contains("Startup-Time"));
    EXPECT_EQ(QSettings(userFolder() + "/plugin.ini", QSettings::IniFormat).value("MaxImages").toInt(), 1);

    // Empty arguments and names holding a line break or unusual spaces arrive whole.
    const QStringList handedOver = {"/tmp/a b.jpg", "", "a\nb.jpg", QString::fromUtf8("a\u00a0b.jpg"),
                                    QString::fromUtf8("x\u3000y.jpg")};
    const QByteArray firstLog = TestSupport::ReadFile(userFolder() + "/startup.log");
    auto second = start(handedOver, TestSupport::ProgramDir() + "/velorin-dorvanes", m_tmp.path());
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << startupLog().toStdString();
    // The hand-over writes a log of its own; the running copy's stays as that copy wrote it.
    EXPECT_TRUE(TestSupport::ReadFile(userFolder() + "/handover.log")
                    .contains("Application already running: terminating"));
    EXPECT_EQ(TestSupport::ReadFile(userFolder() + "/startup.log"), firstLog);

    QString output;
    ASSERT_TRUE(waitForOutput(*first, "Message received: ", output)) << output.toStdString();
    waitForOutput(*first, "\n", output, 500);
    const QString line = output.mid(output.indexOf("Message received: ")).section('\n', 0, 0);
    // Relative names arrive made absolute against the folder of the second start.
    const QString folder = QFileInfo(m_tmp.path()).canonicalFilePath() + "/";
    const QStringList received = {"/tmp/a b.jpg", "", folder + "a\nb.jpg",
                                  folder + QString::fromUtf8("a\u00a0b.jpg"),
                                  folder + QString::fromUtf8("x\u3000y.jpg")};
    EXPECT_EQ(HDRApplication::splitArgumentText(line.mid(QString("Message received: ").size())), received);
    stop(*first);
}

// Each start's record stays in the hand-over log beside those of the starts before it, up to the
// last 20 starts, the newest last.
TEST_F(ProgramRun, MessagesOfQuickSecondStartsAreAllDelivered)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    QByteArray before;
    for (int i = 1; i <= 18; ++i)
        before += kHandOverRecord + QByteArray::number(i) + "\nold record " + QByteArray::number(i) + "\n";
    ASSERT_TRUE(TestSupport::WriteFile(userFolder() + "/handover.log", before));
    std::vector<TestSupport::StartedProgram> others;
    // Photos that load: a refused name would hold the next messages back behind its box.
    for (int i = 0; i < 4; ++i)
        WritePhoto(m_tmp.path() + QString("/image %1.jpg").arg(i));
    std::vector<qint64> ids; // gone with the process
    for (int i = 0; i < 4; ++i)
    {
        others.push_back(start({m_tmp.path() + QString("/image %1.jpg").arg(i)}));
        ids.push_back(others.back()->processId());
    }
    for (auto& other : others)
    {
        ASSERT_TRUE(other->waitForFinished(60000));
        EXPECT_EQ(other->exitCode(), 0);
    }
    QString output;
    const auto received = [&](int i)
    {
        return "Message received: " +
               HDRApplication::joinArgumentText({m_tmp.path() + QString("/image %1.jpg").arg(i)});
    };
    for (int i = 0; i < 4; ++i)
        waitForOutput(*first, received(i), output);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(output.contains(received(i))) << i;
    stop(*first);

    const QStringList records = HandOverRecords();
    ASSERT_EQ(records.size(), 20) << records.join("\n").toStdString();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(records[i], QString("%1\nold record %1\n").arg(i + 3));
    for (int i = 0; i < 4; ++i)
    {
        const QString photo = m_tmp.path() + QString("/image %1.jpg").arg(i);
        const auto record =
            std::find_if(records.begin() + 16, records.end(),
                         [&](const QString& r) { return r.startsWith(QString::number(ids[i]) + ", "); });
        ASSERT_NE(record, records.end()) << i;
        EXPECT_TRUE(record->contains("SendMessage: " + HDRApplication::joinArgumentText({photo}))) << i;
    }
}

// A file manager's "open with" on a running program: each photo opens in it and it keeps running,
// also after a hand-over of a file that cannot be loaded (last: its error waits for a click).
TEST_F(ProgramRun, HandedOverPhotosOpenInTheRunningProgram)
{
    QImage picture(640, 480, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 640, y * 255 / 480, 90));
    const QString photo = m_tmp.path() + "/photo.jpg";
    const QString other = m_tmp.path() + "/other.jpg";
    const QString empty = m_tmp.path() + "/empty.jpg";
    ASSERT_TRUE(picture.save(photo, "JPEG", 90));
    ASSERT_TRUE(picture.save(other, "JPEG", 90));
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));

    auto first = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    QString output;
    for (const QString& file : {photo, other, empty})
    {
        auto second = start({file});
        ASSERT_TRUE(second->waitForFinished(60000));
        EXPECT_EQ(second->exitCode(), 0) << file.toStdString();
        const QString received = "Message received: " + HDRApplication::joinArgumentText({file});
        EXPECT_TRUE(waitForOutput(*first, received, output)) << output.toStdString();
        output = output.mid(output.indexOf(received));
        if (file != empty)
        {
            EXPECT_TRUE(waitForOutput(*first, "InterpretReceivedMessage", output)) << file.toStdString();
        }
        EXPECT_FALSE(first->waitForFinished(3000))
            << "the running program ended after " << file.toStdString();
    }
    stop(*first);
}

// A phone photo of a format the program does not read, named on the command line: the load names
// the file and its format, not "no picture".
TEST_F(ProgramRun, APhotoOfAFormatNotReadIsNamedForItsFormat)
{
    for (const QString brand : {"heic", "avif"})
    {
        const QString path = m_tmp.path() + "/o." + brand;
        ASSERT_TRUE(
            TestSupport::WriteFile(path, TestSupport::IsoMediaPictureStart(brand.toLatin1().constData())));
        QFile::remove(userFolder() + "/startup.log");
        auto run = start({path});
        // While the program starts, its console goes to the log, in the language of the system.
        const QString named = "Not loaded: o." + brand + ": ";
        ASSERT_TRUE(waitForLog(named)) << startupLog().toStdString();
        const QString log = startupLog();
        const QString reason = log.mid(log.indexOf(named) + named.size()).section('\n', 0, 0);
        EXPECT_TRUE(reason.contains(brand.toUpper())) << reason.toStdString();
        for (const char* noPicture : {"Datei ist kein Bild", "File is not an image"})
            EXPECT_FALSE(log.contains(noPicture)) << log.toStdString();
        // and so does the console of the command line.
        QString console;
        EXPECT_TRUE(waitForOutput(*run, named + reason, console, 10000)) << console.toStdString();
        stop(*run);
    }
}

// A photo whose only damage is its EXIF opens on the command line and when it is handed over to the
// running program, and neither load stops in the error pause: the start-up log and the console say
// that its EXIF was left out, and neither names the photo as not loaded.
TEST_F(ProgramRun, APhotoWhoseOnlyDamageIsItsExifOpens)
{
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    if (photo.isEmpty()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    const QString path = m_tmp.path() + "/exif_count.jpg";
    for (const TestSupport::DamagedExifJpeg& damaged : TestSupport::DamagedExifJpegs(photo))
    {
        if (QByteArray(damaged.name) == "exif_count.jpg")
        {
            ASSERT_TRUE(TestSupport::WriteFile(path, damaged.bytes));
        }
    }
    // The console names it in the language of the interface.
    const QString words = QStringLiteral("Loaded without its EXIF: exif_count.jpg: ");

    auto first = start({path});
    ASSERT_TRUE(waitForLog("InterpretReceivedMessage")) << startupLog().toStdString();
    const QString log = startupLog();
    EXPECT_EQ(log.count(words), 1) << log.toStdString();
    EXPECT_FALSE(log.contains("Not loaded")) << log.toStdString();
    // The command line's console says it as a hand-over does.
    QString console;
    EXPECT_TRUE(waitForOutput(*first, words, console, 10000)) << console.toStdString();
    EXPECT_EQ(console.count(words), 1) << console.toStdString();

    auto second = start({path});
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitCode(), 0);
    QString output;
    const QString received = "Message received: " + HDRApplication::joinArgumentText({path});
    ASSERT_TRUE(waitForOutput(*first, received, output)) << output.toStdString();
    output = output.mid(output.indexOf(received));
    ASSERT_TRUE(waitForOutput(*first, "InterpretReceivedMessage", output)) << output.toStdString();
    EXPECT_EQ(output.count(words), 1) << output.toStdString();
    EXPECT_FALSE(output.contains("Not loaded")) << output.toStdString();
    stop(*first);
}

// The running program shows its load failure for a file that does not exist; starts during that
// box, one after the other, are still taken (their messages wait for the box).
TEST_F(ProgramRun, StartsWhileTheFirstShowsABoxAreTaken)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    auto failing = start({m_tmp.path() + "/missing.jpg"});
    ASSERT_TRUE(failing->waitForFinished(60000));
    EXPECT_EQ(failing->exitCode(), 0);
    QString output;
    ASSERT_TRUE(waitForOutput(*first, "Not loaded: missing.jpg", output)) << output.toStdString();
    for (const QStringList& arguments : {QStringList{}, QStringList{m_tmp.path() + "/later.txt"}})
    {
        auto next = start(arguments);
        ASSERT_TRUE(next->waitForFinished(60000));
        EXPECT_EQ(next->exitCode(), 0) << arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(waitForOutput(*first, "later.txt", output, 1000)) << "handled while the box was open";
    stop(*first);
}

// A running program that takes no message (stopped, as a hung one): the second start says so in a
// box in the interface language, ends with 1 and holds nothing of the single instance.
TEST_F(ProgramRun, ASecondStartSaysThatTheRunningCopyDoesNotAnswer)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    const struct
    {
        const char* locale;
        const char* words;
    } languages[] = {{"de_DE", "antwortet aber nicht"}, {"en_GB", "does not respond"}};
    for (const auto& language : languages)
    {
        QSettings(userFolder() + "/language.ini", QSettings::IniFormat).setValue("locale", language.locale);
        ::kill(static_cast<pid_t>(first->processId()), SIGSTOP);
        auto second = start({"/tmp/never.jpg"});
        TestSupport::ExpectEnd(*second, 1);
        QElapsedTimer waited;
        waited.start();
        while (!TestSupport::ErrorOutput(*second).contains(language.words) &&
               second->state() == QProcess::Running && waited.elapsed() < 60000)
            second->waitForFinished(50);
        const QString said = QString::fromLocal8Bit(TestSupport::ErrorOutput(*second));
        EXPECT_TRUE(said.contains(language.words)) << said.toStdString();
        EXPECT_TRUE(said.contains("never.jpg")) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::number(first->processId()))) << said.toStdString();
        ASSERT_EQ(second->state(), QProcess::Running) << "ended without its box";
        // A logout closes the box.
        EXPECT_TRUE(TestSupport::EndProgram(*second));
        EXPECT_EQ(second->exitCode(), 1);
        ::kill(static_cast<pid_t>(first->processId()), SIGCONT);

        // The withdrawn message is never handled; the next one is (a photo that loads: a refused one
        // would hold the next language's hand-over back behind its box).
        const QString later = m_tmp.path() + "/later " + language.locale + ".jpg";
        WritePhoto(later);
        auto third = start({later});
        ASSERT_TRUE(third->waitForFinished(60000));
        EXPECT_EQ(third->exitCode(), 0);
        QString output;
        EXPECT_TRUE(waitForOutput(*first, "later " + QString(language.locale), output));
        EXPECT_FALSE(output.contains("never.jpg")) << output.toStdString();
        EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*second), QStringList());
    }
    stop(*first);
}

// A start ended (a logout, Ctrl+C) while it waits for a running copy that takes no message (here a
// stopped one) takes its photo back: the copy, running again, never opens it, and opens the next
// start's photo.
TEST_F(ProgramRun, AStartEndedWhileItWaitsForTheRunningCopyTakesItsPhotoBack)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    const auto owner = static_cast<pid_t>(first->processId());
    QString output;
    for (const auto& [number, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}})
    {
        SCOPED_TRACE(name);
        const QString photo = m_tmp.path() + "/ended by " + name + ".jpg";
        WritePhoto(photo);
        ::kill(owner, SIGSTOP);
        auto second = start({photo});
        TestSupport::ExpectEnd(*second, 128 + number);
        // Ended once its message waits in the copy's segment.
        const QString record = QString::number(second->processId()) + ", ";
        const auto waits = [&]
        {
            const QStringList records = HandOverRecords();
            return std::any_of(records.begin(), records.end(),
                               [&](const QString& r) {
                                   return r.startsWith(record) && r.contains("waiting for the running copy");
                               });
        };
        QElapsedTimer waited;
        waited.start();
        while (!waits() && second->state() == QProcess::Running && waited.elapsed() < 30000)
            second->waitForFinished(20);
        ASSERT_TRUE(waits()) << HandOverRecords().join("").toStdString();
        ASSERT_EQ(second->state(), QProcess::Running);
        ::kill(static_cast<pid_t>(second->processId()), number);
        ASSERT_TRUE(second->waitForFinished(30000));
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 128 + number);
        ::kill(owner, SIGCONT);

        // The copy takes the messages in the order they came: by the next one, the ended start's
        // would have come.
        const QString later = m_tmp.path() + "/later than " + name + ".jpg";
        WritePhoto(later);
        auto third = start({later});
        ASSERT_TRUE(third->waitForFinished(60000));
        EXPECT_EQ(third->exitCode(), 0);
        EXPECT_TRUE(waitForOutput(*first, "later than " + QString(name), output)) << output.toStdString();
        EXPECT_FALSE(output.contains("ended by")) << output.toStdString();
        EXPECT_FALSE(startupLog().contains("ended by")) << startupLog().toStdString();
        EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*second), QStringList());
    }
    stop(*first);
}

// A copy killed a moment ago is a zombie until its parent collects it: a start then, or one whose
// hand-over it never took, runs as the first instance, opens its photo and removes what the killed
// copy left.
TEST_F(ProgramRun, AStartAfterTheRunningCopyWasKilledRunsAsTheFirstAndOpensItsPhoto)
{
    const QString photo = m_tmp.path() + "/after the kill.jpg";
    WritePhoto(photo);
    for (const bool duringTheHandOver : {false, true})
    {
        QFile::remove(userFolder() + "/startup.log");
        QFile::remove(userFolder() + "/handover.log");
        auto first = start({});
        TestSupport::ExpectEnd(*first, TestSupport::kKilled);
        ASSERT_TRUE(waitForLog("Starting..."));
        const qint64 owner = first->processId();
        TestSupport::StartedProgram next;
        if (duringTheHandOver)
        {
            ::kill(static_cast<pid_t>(owner), SIGSTOP);
            next = start({photo});
            QElapsedTimer waited;
            waited.start();
            while (!TestSupport::ReadFile(userFolder() + "/handover.log").contains("SendMessage") &&
                   waited.elapsed() < 30000)
                QThread::msleep(20);
        }
        // Not collected: the test's QProcess waits for it only when asked to.
        ::kill(static_cast<pid_t>(owner), SIGKILL);
        QElapsedTimer dying;
        dying.start();
        while (ProcessState(owner) != 'Z' && dying.elapsed() < 10000)
            QThread::msleep(10);
        ASSERT_EQ(ProcessState(owner), 'Z') << duringTheHandOver;
        if (!duringTheHandOver) next = start({photo});

        // The new start's own log, once it has handed its photo to the loader.
        const QString argv = "Argv: " + HDRApplication::joinArgumentText({photo});
        QElapsedTimer loading;
        loading.start();
        while (!startupLog().section(argv, 1).contains("InterpretReceivedMessage") &&
               loading.elapsed() < 60000)
            QThread::msleep(50);
        const QString log = startupLog();
        ASSERT_TRUE(log.section(argv, 1).contains("InterpretReceivedMessage"))
            << duringTheHandOver << log.toStdString();
        EXPECT_FALSE(log.contains("Not loaded")) << log.toStdString();
        EXPECT_FALSE(log.contains("Application already running")) << log.toStdString();
        EXPECT_EQ(ProcessState(owner), 'Z') << "collected before the start had run";
        EXPECT_FALSE(next->waitForFinished(1000)) << "the new start ended instead of running";
        stop(*next);
        first->waitForFinished(5000);
        EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*first), QStringList()) << duringTheHandOver;
        EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*next), QStringList()) << duringTheHandOver;
        EXPECT_EQ(InstanceFiles(m_tmp.path()), QStringList()) << duringTheHandOver;
    }
}

// A crash (here the signal sent to it) removes the single-instance segment, its semaphore and their
// files on its way out; the next start is the first instance.
TEST_F(ProgramRun, ACrashLeavesNothingOfTheSingleInstance)
{
    // In a sanitizer's build its runtime reports such a signal as a fault of the program; here the
    // signal is what the test sends, and the crash goes by the program's handler to the default.
    for (const char* variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
    {
        const QString before = qEnvironmentVariable(variable);
        m_environment.insert(variable, (before.isEmpty() ? QString() : before + ":") +
                                           "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_abort=0");
    }
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT})
    {
        QFile::remove(userFolder() + "/startup.log");
        auto program = start({});
        TestSupport::ExpectEnd(*program, TestSupport::KilledBy(signal));
        ASSERT_TRUE(waitForLog("Starting..."));
        ASSERT_FALSE(InstanceFiles(m_tmp.path()).isEmpty()) << "no single-instance files to check";
        ::kill(static_cast<pid_t>(program->processId()), signal);
        ASSERT_TRUE(program->waitForFinished(60000)) << signal;
        EXPECT_EQ(program->exitStatus(), QProcess::CrashExit) << signal;
        EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*program), QStringList()) << signal;
        EXPECT_EQ(InstanceFiles(m_tmp.path()), QStringList()) << signal;

        QFile::remove(userFolder() + "/startup.log");
        auto next = start({});
        ASSERT_TRUE(waitForLog("Argc: 1 ")) << signal;
        EXPECT_FALSE(startupLog().contains("Application already running")) << signal;
        stop(*next);
    }
}

// A load that never returns (FreeImage's reader spinning on a broken file, inside the decode helper)
// does not hold a logout back: with the default limits, SIGTERM kills the helper at once and the
// program ends as after any SIGTERM, with status 0, without its single-instance segment and
// semaphore and without a helper left; the next start is the first instance.
TEST_F(ProgramRun, SigtermEndsAProgramWhoseLoadHangs)
{
    QImage picture(32, 32, QImage::Format_RGB888);
    picture.fill(qRgb(10, 200, 30));
    const QString photo = m_tmp.path() + "/hang.png";
    ASSERT_TRUE(picture.save(photo, "PNG"));
    // The decode seam hangs the helper on this file, as FreeImage's reader spins on some broken files.
    m_environment.insert("VELORIN_DECODE_FAULT", "hang:hang.png");
    auto program = start({photo});
    m_environment.clear();
    QElapsedTimer waited;
    waited.start();
    while ((!startupLog().contains("Command Line Load:") ||
            TestSupport::DecodeHelpersOf(program->processId()).isEmpty()) &&
           program->state() == QProcess::Running && waited.elapsed() < 60000)
        program->waitForFinished(50);
    ASSERT_FALSE(TestSupport::DecodeHelpersOf(program->processId()).isEmpty()) << startupLog().toStdString();
    EXPECT_FALSE(program->waitForFinished(3000)) << "the load did not hang";
    ASSERT_FALSE(InstanceFiles(m_tmp.path()).isEmpty()) << "no single-instance files to check";
    const QList<qint64> helpers = TestSupport::DecodeHelpersOf(program->processId());
    ASSERT_FALSE(helpers.isEmpty()) << "no decode helper at work";

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    QElapsedTimer ending;
    ending.start();
    // 2 s is the bound; the wait beyond it only tells a slow end from one that never comes.
    ASSERT_TRUE(program->waitForFinished(10000 + 5000)) << "still running after SIGTERM\n"
                                                        << startupLog().toStdString();
    EXPECT_LT(ending.elapsed(), 2000);
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << startupLog().toStdString();
    EXPECT_FALSE(startupLog().contains("not ended in time")) << startupLog().toStdString();
    for (const qint64 helper : helpers)
    {
        QElapsedTimer gone;
        gone.start();
        while (QFileInfo::exists(QString("/proc/%1/exe").arg(helper)) && ProcessState(helper) != 'Z' &&
               gone.elapsed() < 5000)
            QThread::msleep(20);
        EXPECT_FALSE(QFileInfo::exists(QString("/proc/%1/exe").arg(helper)) && ProcessState(helper) != 'Z')
            << "helper " << helper << " outlived the program";
    }
    EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*program), QStringList());
    EXPECT_EQ(InstanceFiles(m_tmp.path()), QStringList());

    QFile::remove(userFolder() + "/startup.log");
    auto next = start({});
    ASSERT_TRUE(waitForLog("Argc: 1 "));
    EXPECT_FALSE(startupLog().contains("Application already running"));
    stop(*next);
}

namespace
{
// The pixels of a picture file and its camera as EXIF names it ("make|model"); empty pixels when it
// does not load.
std::pair<QByteArray, QString> PixelsAndCamera(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData(), 0);
    if (!bitmap) return {};
    const QByteArray pixels(reinterpret_cast<const char*>(FreeImage_GetBits(bitmap)),
                            qsizetype(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap));
    QStringList camera;
    for (const char* key : {"Make", "Model"})
    {
        FITAG* tag = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, key, &tag) && tag)
            camera << QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, tag));
    }
    FreeImage_Unload(bitmap);
    return {pixels, camera.join('|')};
}
} // namespace

// A logout during a batch run of two photos with EXIF, as a user started it: SIGTERM while the first
// result is written, or as the first look begins, which is then held until the end stops it. A
// write under way finishes whole, a stopped look is not written, the run takes no further photo and
// ends before the engine and the decode helpers go; the program ends with 0.
// Every file in the target folder is absent or the undisturbed result with the photo's camera, and
// the log names each photo left out and why.
TEST_F(ProgramRun, SigtermDuringABatchRunWritesOnlyTrueResults)
{
    const QString source = m_tmp.path() + "/photos";
    ASSERT_TRUE(QDir().mkpath(source));
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    ASSERT_FALSE(photo.isEmpty());
    for (const char* name : {"first.jpg", "second.jpg"})
        ASSERT_TRUE(TestSupport::WriteFile(source + "/" + name, photo));
    const QStringList results = {"first_jpg.jpg", "second_jpg.jpg"};
    QString output; // the standard output of the run ended by SIGTERM
    const auto runInto = [&](const QString& target, const char* sigterm)
    {
        EXPECT_TRUE(QDir().mkpath(target));
        QFile::remove(userFolder() + "/startup.log");
        m_environment.insert("LD_PRELOAD", VELORIN_BATCH_DRIVER);
        const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
        m_environment.insert("ASAN_OPTIONS",
                             (asan.isEmpty() ? QString() : asan + ":") + "verify_asan_link_order=0");
        m_environment.insert("VELORIN_TEST_BATCH", source + "|" + target);
        if (sigterm) m_environment.insert(sigterm, "1");
        auto program = start({});
        m_environment.clear();
        QElapsedTimer waited;
        waited.start();
        // The undisturbed run is over once both results are in place under their names (a result
        // is renamed into place whole; its temporary file counts for nothing); the other ends by itself.
        const auto bothInPlace = [&]
        {
            return std::all_of(results.begin(), results.end(),
                               [&](const QString& name) { return QFileInfo::exists(target + "/" + name); });
        };
        while (program->state() == QProcess::Running && waited.elapsed() < 120000 &&
               (sigterm || !bothInPlace()))
            program->waitForFinished(100);
        if (!sigterm)
        {
            EXPECT_TRUE(bothInPlace()) << TestSupport::HowItEnded(*program);
            EXPECT_TRUE(TestSupport::EndProgram(*program));
        }
        EXPECT_EQ(program->state(), QProcess::NotRunning) << TestSupport::HowItEnded(*program);
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << TestSupport::HowItEnded(*program);
        EXPECT_EQ(program->exitCode(), 0) << TestSupport::HowItEnded(*program) << startupLog().toStdString();
        output = QString::fromLocal8Bit(program->readAllStandardOutput());
        if (sigterm)
        {
            EXPECT_TRUE(TestSupport::ErrorOutput(*program).contains("batch driver: SIGTERM "))
                << TestSupport::HowItEnded(*program);
        }
    };

    const QString undisturbed = m_tmp.path() + "/undisturbed";
    runInto(undisturbed, nullptr);
    QMap<QString, std::pair<QByteArray, QString>> expected;
    for (const QString& name : results)
    {
        expected[name] = PixelsAndCamera(undisturbed + "/" + name);
        ASSERT_FALSE(expected[name].first.isEmpty()) << name.toStdString();
        ASSERT_EQ(expected[name].second, "Velorin Optics|Road Cam 7");
    }

    // Why, in the program's language: the end came before the photo or stopped its calculation.
    const QStringList reasons = {
        "Das Programm wurde vor diesem Bild beendet, es wurde keine Datei geschrieben.",
        "The program ended before this picture, no file was written.",
        "Le programme s'est terminé avant cette image, aucun fichier n'a été écrit.",
        "Die Berechnung wurde beim Beenden des Programms abgebrochen, es wurde keine Datei geschrieben.",
        "The calculation was stopped when the program ended, no file was written.",
        "Le calcul a été interrompu à la fermeture du programme, aucun fichier n'a été écrit."};
    const struct
    {
        const char* seam;
        int written;
    } cases[] = {{"VELORIN_TEST_BATCH_SIGTERM", 1}, {"VELORIN_TEST_BATCH_HOLD", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.seam);
        const QString target = m_tmp.path() + "/" + c.seam;
        runInto(target, c.seam);
        const QStringList files = QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(files.size(), c.written) << files.join(' ').toStdString();
        for (const QString& name : files)
        {
            ASSERT_TRUE(expected.contains(name)) << name.toStdString();
            const auto found = PixelsAndCamera(target + "/" + name);
            EXPECT_TRUE(found.first == expected[name].first) << name.toStdString();
            EXPECT_EQ(found.second, expected[name].second) << name.toStdString();
        }
        for (const QString& name : results)
            if (!files.contains(name))
            {
                const QString line = "Batch: not written: " + QFileInfo(name).completeBaseName() + ": ";
                EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(),
                                        [&](const QString& reason)
                                        { return output.contains(line + reason); }))
                    << name.toStdString() << "\n"
                    << output.toStdString();
            }
    }
}

TEST_F(ProgramRun, SegmentOfAKilledInstanceIsTakenOver)
{
    auto first = start({});
    TestSupport::ExpectEnd(*first, TestSupport::kKilled);
    ASSERT_TRUE(waitForLog("Starting..."));
    // The kill is what this test is about; the take-over removes the killed instance's segment and
    // the run's last check names it should it stay.
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished(5000);

    auto next = start({});
    ASSERT_TRUE(waitForLog("Starting..."));
    EXPECT_FALSE(startupLog().contains("Application already running"));
    EXPECT_FALSE(next->waitForFinished(1000)) << "the new start ended instead of running";
    stop(*next);
}

TEST_F(ProgramRun, InstallerModeStoresLanguageAndEnds)
{
    struct Case
    {
        QStringList arguments;
        QString locale;
    };
    const Case cases[] = {
        {{"-InitializeAndExit", "-Lang_FR"}, "fr_FR"},
        {{"-InitializeAndExit", "-Lang_EN"}, "en_GB"},
        {{"-InitializeAndExit", "-Lang_DE"}, "de_DE"},
    };
    for (const Case& c : cases)
    {
        auto run = start(c.arguments);
        ASSERT_TRUE(run->waitForFinished(60000));
        EXPECT_EQ(run->exitCode(), 0);
        // Each run rewrites the file with a locale of the same length.
        EXPECT_EQ(ReadIniFromDisk(userFolder() + "/language.ini")->value("locale").toString(), c.locale);
    }
    EXPECT_FALSE(QFile::exists(userFolder() + "/startup.log"));
    // The filter module's own reader takes the file: every line ended by CR LF.
    QFile pluginIni(userFolder() + "/plugin.ini");
    ASSERT_TRUE(pluginIni.open(QIODevice::ReadOnly));
    const QByteArray pluginText = pluginIni.readAll();
    const QByteArray programFolder = QFile::encodeName(QFileInfo(VELORIN_PROGRAM_DIR).canonicalFilePath());
    EXPECT_EQ(pluginText, "[General]\r\nApplicationPath=" + programFolder + "\r\nMaxImages=1\r\n");
    FilterPlugin::CIniReader reader;
    ASSERT_TRUE(reader.Load(QFile::encodeName(pluginIni.fileName()).constData()));
    EXPECT_EQ(QByteArray(reader.GetValue("General", "ApplicationPath", "")), programFolder);

    QFile::remove(userFolder() + "/language.ini");
    auto lowerCase = start({"-InitializeAndExit", "fr"});
    ASSERT_TRUE(lowerCase->waitForFinished(60000));
    EXPECT_EQ(lowerCase->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(userFolder() + "/language.ini"));
}

namespace
{
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}
} // namespace

TEST_F(ProgramRun, HostPluginIsCopiedOnlyIntoAnExistingHostFolder)
{
    // A copy of the program (its launcher and itself), with the helper that decodes its pictures,
    // whose folder ships the plug-in.
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath("velorin-dorvanes");
    ASSERT_TRUE(CopyProgramInto(programFolder.path(), {"velorin-decode"}));
    WriteText(programFolder.filePath("LightroomPlugin/Info.lua"), "new info");
    WriteText(programFolder.filePath("LightroomPlugin/resources/export.lua"), "export");
    // Without a factory preset the window does not start.
    const QDir factory(TestSupport::ProgramDir() + "/settings");
    QDir(programFolder.path()).mkpath("settings");
    for (const QString& name : factory.entryList({"ziderezev_v3_*.ini"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(factory.filePath(name), programFolder.filePath("settings/" + name)));
    // Without its factory add-ons the start stops at the box that says so.
    ASSERT_TRUE(QFile::link(TestSupport::ProgramDir() + "/addons", programFolder.filePath("addons")));
    const QString host = dataFolder() + "/Adobe/Lightroom";
    const QString modules = host + "/Modules";

    // Without the host's folder nothing is created.
    auto run = start({"-InitializeAndExit"}, program);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/Adobe"));

    // Installer mode: copied into Modules, replacing what was there and keeping the rest.
    WriteText(modules + "/Info.lua", "old info");
    WriteText(modules + "/other.lua", "someone else's");
    run = start({"-InitializeAndExit"}, program);
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0);
    EXPECT_EQ(ReadText(modules + "/Info.lua"), "new info");
    EXPECT_EQ(ReadText(modules + "/resources/export.lua"), "export");
    EXPECT_EQ(ReadText(modules + "/other.lua"), "someone else's");

    // A start with a file does not copy; a start without arguments does, creating Modules.
    ASSERT_TRUE(QDir(modules).removeRecursively());
    // (a photo that loads, so no refused file holds the start up)
    WritePhoto(m_tmp.path() + "/picture.jpg");
    run = start({m_tmp.path() + "/picture.jpg"}, program);
    ASSERT_TRUE(waitForLog("Starting..."));
    EXPECT_FALSE(QFileInfo::exists(modules));
    stop(*run);
    run = start({}, program);
    ASSERT_TRUE(waitForLog("Argc: 1 "));
    EXPECT_EQ(ReadText(modules + "/Info.lua"), "new info");
    stop(*run);
}

TEST_F(ProgramRun, AFreshStartInstallsTheFactoryAddonsAndARemovedOneStaysAway)
{
    const auto accepted = [](const QString& log) { return log.count("' accepted"); };
    auto first = start({});
    ASSERT_TRUE(waitForLog("ms - AddonLoadAllInformation")) << startupLog().toStdString();
    stop(*first);
    QString log = startupLog();
    EXPECT_EQ(log.count(" -> imported"), 7) << log.toStdString();
    EXPECT_EQ(accepted(log), 7) << log.toStdString();

    // The user removes the base package: its description and file list go.
    const QString addons = userFolder() + "/Addons/";
    ASSERT_TRUE(QFile::remove(addons + "velorin_base.dvaddon"));
    ASSERT_TRUE(QFile::remove(addons + "velorin_base.ini"));
    ASSERT_TRUE(QFile::remove(userFolder() + "/startup.log"));
    auto second = start({});
    ASSERT_TRUE(waitForLog("ms - AddonLoadAllInformation")) << startupLog().toStdString();
    stop(*second);
    log = startupLog();
    EXPECT_TRUE(log.contains("velorin_base.dvaddon -> removed by the user, kept out")) << log.toStdString();
    EXPECT_EQ(log.count(" -> up to date"), 6);
    EXPECT_EQ(accepted(log), 6);
}

// A name typed relative to the shell's folder opens that file, whether the program starts with it
// or hands it to a running instance from another folder.
TEST_F(ProgramRun, RelativeNamesOpenFromTheFolderTheyWereTypedIn)
{
    const QString root = QFileInfo(m_tmp.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkpath("photos/sub"));
    ASSERT_TRUE(QDir(root).mkpath("other"));
    WritePhoto(root + "/photos/holiday.jpg");
    WritePhoto(root + "/photos/beach.jpg");

    auto first = start({"holiday.jpg"}, TestSupport::ProgramDir() + "/velorin-dorvanes", root + "/photos");
    ASSERT_TRUE(waitForLog("Starting..."));
    const QString log = startupLog();
    EXPECT_TRUE(log.contains("Argv: " + HDRApplication::joinArgumentText({root + "/photos/holiday.jpg"})))
        << log.toStdString();
    EXPECT_TRUE(log.contains("InterpretReceivedMessage")) << log.toStdString();
    // A refused file is named where the console goes: in the log while the program starts.
    EXPECT_FALSE(log.contains("Not loaded:")) << log.toStdString();
    QString output;

    const struct
    {
        QString argument;
        QString folder;
        QString expected;
    } handOvers[] = {
        {"../photos/beach.jpg", root + "/other", root + "/photos/beach.jpg"},
        {"./holiday.jpg", root + "/photos", root + "/photos/holiday.jpg"},
        {"../beach.jpg", root + "/photos/sub", root + "/photos/beach.jpg"},
    };
    for (const auto& h : handOvers)
    {
        auto second = start({h.argument}, TestSupport::ProgramDir() + "/velorin-dorvanes", h.folder);
        ASSERT_TRUE(second->waitForFinished(60000));
        EXPECT_EQ(second->exitCode(), 0) << h.argument.toStdString();
        const QString received = "Message received: " + HDRApplication::joinArgumentText({h.expected});
        EXPECT_TRUE(waitForOutput(*first, received, output))
            << h.argument.toStdString() << output.toStdString();
        output = output.mid(output.indexOf(received));
        EXPECT_TRUE(waitForOutput(*first, "InterpretReceivedMessage", output)) << h.argument.toStdString();
        EXPECT_FALSE(output.contains("Not loaded:")) << output.toStdString();
    }
    stop(*first);
}

// SIGTERM (a logout) and SIGINT (Ctrl+C in a terminal) end the program as its menu does: status 0,
// the single-instance files gone, also while a box of the start-up waits for an answer.
TEST_F(ProgramRun, TerminationSignalsEndCleanly)
{
    const struct
    {
        int signal;
        QStringList arguments;
        bool boxAtStart;
    } cases[] = {
        {SIGTERM, {}, false},
        {SIGINT, {}, false},
        // The load failure of the start argument shows its box inside the window's construction.
        {SIGTERM, {m_tmp.path() + "/missing.jpg"}, true},
    };
    for (const auto& c : cases)
    {
        QFile::remove(userFolder() + "/startup.log");
        auto program = start(c.arguments);
        QString output;
        if (c.boxAtStart)
            ASSERT_TRUE(waitForLog("Not loaded: missing.jpg")) << startupLog().toStdString();
        else
            ASSERT_TRUE(waitForLog("Starting...")) << c.signal << startupLog().toStdString();
        EXPECT_FALSE(InstanceFiles(m_tmp.path()).isEmpty()) << "no single-instance files to check";
        ::kill(static_cast<pid_t>(program->processId()), c.signal);
        ASSERT_TRUE(program->waitForFinished(60000)) << c.signal << " did not end the program";
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << c.signal;
        EXPECT_EQ(program->exitCode(), 0) << c.signal;
        EXPECT_EQ(InstanceFiles(m_tmp.path()), QStringList()) << c.signal;
        // The next start is the first instance again.
        QFile::remove(userFolder() + "/startup.log");
        auto next = start({});
        ASSERT_TRUE(waitForLog("Argc: 1 "));
        EXPECT_FALSE(startupLog().contains("Application already running"));
        ::kill(static_cast<pid_t>(next->processId()), SIGTERM);
        ASSERT_TRUE(next->waitForFinished(60000));
        EXPECT_EQ(next->exitCode(), 0);
    }
}

// The program copied alone into a folder says "No post-processing presets found!" and ends with 255
// once the box is answered or a logout ends it: past main's teardown, and yet without its segment,
// semaphore and key files.
TEST_F(ProgramRun, AStartWithoutPresetsEndsWithoutSegmentOrSemaphore)
{
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath("velorin-dorvanes");
    ASSERT_TRUE(CopyProgramInto(programFolder.path(), {}));
    auto run = start({}, program);
    TestSupport::ExpectEnd(*run, 255);
    QElapsedTimer waited;
    waited.start();
    while (!TestSupport::ErrorOutput(*run).contains("No post-processing presets") &&
           run->state() == QProcess::Running && waited.elapsed() < 60000)
        run->waitForFinished(50);
    ASSERT_EQ(run->state(), QProcess::Running) << "no box about the presets";
    EXPECT_FALSE(InstanceFiles(m_tmp.path()).isEmpty()) << "no single-instance files to check";
    EXPECT_TRUE(TestSupport::EndProgram(*run));
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run->exitCode(), 255);
    EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*run).join(", ").toStdString(), "");
    EXPECT_EQ(InstanceFiles(m_tmp.path()).join(", ").toStdString(), "");
}

namespace
{
// Two processes spinning on each of the first two cores this test may use, until it goes: a loaded
// machine, on the cores the program is held to.
class Spinners
{
public:
    explicit Spinners(const cpu_set_t& cores)
    {
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &cores))
                for (int i = 0; i < 2; ++i)
                {
                    const pid_t pid = ::fork();
                    if (pid == 0)
                    {
                        cpu_set_t one;
                        CPU_ZERO(&one);
                        CPU_SET(core, &one);
                        ::sched_setaffinity(0, sizeof(one), &one);
                        for (volatile unsigned n = 0;; n = n + 1)
                        {
                        }
                    }
                    if (pid > 0) m_pids.push_back(pid);
                }
    }
    ~Spinners()
    {
        for (const pid_t pid : m_pids)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    Spinners(const Spinners&) = delete;
    Spinners& operator=(const Spinners&) = delete;

private:
    std::vector<pid_t> m_pids;
};

// The first two cores of those this thread may run on.
cpu_set_t TwoCores()
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ::sched_getaffinity(0, sizeof(all), &all);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < 2; ++core)
        if (CPU_ISSET(core, &all))
        {
            CPU_SET(core, &two);
            ++taken;
        }
    return two;
}

// CLOCK_MONOTONIC in ms, the driver's clock.
qint64 MonotonicMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The CLOCK_MONOTONIC time in ms at which the driver sent SIGTERM ("... SIGTERM at <ms> ms"); -1 when
// it did not.
qint64 DriverSignalTime(const QByteArray& errors)
{
    const qsizetype at = errors.indexOf("SIGTERM at ");
    if (at < 0) return -1;
    return errors.mid(at + 11).split(' ').value(0).toLongLong();
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

// A logout on a busy machine, whatever the program is doing: held to two cores with two processes
// spinning on each, it gets SIGTERM while the main window's save writes its result (JPEG, 16-bit
// TIFF) or as the save's look begins, while the series export writes its first shot, as the look of
// a batch run begins (a look is held until the program stops it, 5 s at most), while the first
// photo's textures load (slowly, as from a busy disk), and in its start: as
// the program loads, as its single-instance segment is made, 0.03 to 0.15 s after it began. Each time it ends
// with 0 within 5 s of the signal, not by the end at the latest, and leaves no System V object nor key file;
// in the target folder there is no file but whole results (a save's with the photo's camera).
TEST_F(ProgramRun, AnEndIsPromptWhateverTheProgramDoesOnABusyMachine)
{
    QImage large(3000, 2000, QImage::Format_RGB888);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, qRgb(x * 255 / 3000, y * 255 / 2000, (x + y) % 256));
    const QString photo = m_tmp.path() + "/photo.jpg";
    {
        // The photo with its EXIF: the pixels of a 3000 x 2000 picture, the camera of the coffee.
        const QString coffee = m_tmp.path() + "/coffee.jpg";
        ASSERT_TRUE(TestSupport::WriteFile(coffee, TestSupport::CoffeeJpegWithExif()));
        ASSERT_TRUE(large.save(photo, "JPEG", 92));
        const QByteArray name = QFile::encodeName(photo), source = QFile::encodeName(coffee);
        FIBITMAP* pixels = FreeImage_Load(FIF_JPEG, name.constData(), 0);
        FIBITMAP* camera = FreeImage_Load(FIF_JPEG, source.constData(), 0);
        ASSERT_TRUE(pixels && camera);
        FreeImage_CloneMetadata(pixels, camera);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, pixels, name.constData(), 92));
        FreeImage_Unload(pixels);
        FreeImage_Unload(camera);
    }
    const QString batchSource = m_tmp.path() + "/batch";
    ASSERT_TRUE(QDir().mkpath(batchSource));
    ASSERT_TRUE(TestSupport::WriteFile(batchSource + "/first.jpg", TestSupport::CoffeeJpegWithExif()));
    ASSERT_TRUE(TestSupport::WriteFile(batchSource + "/second.jpg", TestSupport::CoffeeJpegWithExif()));

    const struct
    {
        const char* name;
        const char* work;   // VELORIN_TEST_END's kind, "batch", "open" (the photo only) or "start"
        const char* file;   // the file the work writes, in the case's folder
        const char* moment; // the driver's seam; null: the test's signal at startMs
        int startMs;
        bool camera; // the results carry the photo's camera
    } cases[] = {
        {"save as JPEG", "save", "result.jpg", "VELORIN_TEST_BATCH_SIGTERM", 0, true},
        {"save as 16-bit TIFF", "save", "result.tiff", "VELORIN_TEST_BATCH_SIGTERM", 0, true},
        {"save's look", "save", "result.jpg", "VELORIN_TEST_BATCH_HOLD", 0, true},
        {"series export", "export", "series.tiff", "VELORIN_TEST_BATCH_SIGTERM", 0, false},
        {"batch run's look", "batch", nullptr, "VELORIN_TEST_BATCH_HOLD", 0, true},
        {"first photo's textures", "open", nullptr, "VELORIN_TEST_TEXTURES_SLOW", 0, false},
        {"start, as it loads", "start", nullptr, "VELORIN_TEST_SIGTERM_AT_LOAD", 0, false},
        {"start, as its segment is made", "start", nullptr, "VELORIN_TEST_SIGTERM_AT_SEGMENT", 0, false},
        {"start, 0.03 s", nullptr, nullptr, nullptr, 30, false},
        {"start, 0.08 s", nullptr, nullptr, nullptr, 80, false},
        {"start, 0.15 s", nullptr, nullptr, nullptr, 150, false},
    };
    // A user who saves without the crop window.
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    ASSERT_TRUE(TestSupport::WriteFile(userFolder() + "/options.ini",
                                       "[automatics]\nm_pAutoSaveImageCropWindowCheckBox=false\n"));
    const cpu_set_t cores = TwoCores();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString target = m_tmp.path() + "/" + QString(c.name).replace(' ', '_');
        ASSERT_TRUE(QDir().mkpath(target));
        QFile::remove(userFolder() + "/startup.log");
        QStringList arguments;
        if (c.work)
        {
            m_environment.insert("LD_PRELOAD", VELORIN_BATCH_DRIVER);
            const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
            m_environment.insert("ASAN_OPTIONS",
                                 (asan.isEmpty() ? QString() : asan + ":") + "verify_asan_link_order=0");
            m_environment.insert(c.moment, "1");
            if (QString(c.work) == "batch")
                m_environment.insert("VELORIN_TEST_BATCH", batchSource + "|" + target);
            else if (QString(c.work) == "open")
                arguments << photo;
            else if (QString(c.work) != "start")
            {
                m_environment.insert("VELORIN_TEST_END", QString(c.work) + "|" + target + "/" + c.file);
                arguments << photo;
            }
        }
        const Spinners load(cores);
        // The program and all its threads on the loaded cores (a child takes its parent thread's).
        cpu_set_t before;
        ::sched_getaffinity(0, sizeof(before), &before);
        ::sched_setaffinity(0, sizeof(cores), &cores);
        auto program = start(arguments);
        ::sched_setaffinity(0, sizeof(before), &before);
        m_environment.clear();
        qint64 signalled = -1;
        if (!c.moment)
        {
            QThread::msleep(c.startMs);
            ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
            signalled = MonotonicMs();
        }
        QElapsedTimer waited;
        waited.start();
        while (program->state() == QProcess::Running && waited.elapsed() < 150000)
            program->waitForFinished(20);
        const qint64 ended = MonotonicMs();
        if (c.moment) signalled = DriverSignalTime(TestSupport::ErrorOutput(*program));
        const QString output = QString::fromLocal8Bit(program->readAllStandardOutput());
        ASSERT_EQ(program->state(), QProcess::NotRunning) << TestSupport::HowItEnded(*program);
        ASSERT_GE(signalled, 0) << "no signal\n" << TestSupport::HowItEnded(*program);
        EXPECT_LT(ended - signalled, 5000) << TestSupport::HowItEnded(*program);
        // At 0.03 s the system still maps the program's libraries: the signal waits for its handler.
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << TestSupport::HowItEnded(*program);
        EXPECT_EQ(program->exitCode(), 0) << TestSupport::HowItEnded(*program) << output.toStdString();
        EXPECT_FALSE(output.contains("not ended in time")) << output.toStdString();
        EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*program), QStringList());
        EXPECT_EQ(InstanceFiles(m_tmp.path()), QStringList());
        for (const QString& name : FilesIn(target))
        {
            EXPECT_FALSE(name.startsWith('.')) << "a temporary is left: " << name.toStdString();
            const auto found = PixelsAndCamera(target + "/" + name);
            EXPECT_FALSE(found.first.isEmpty()) << name.toStdString() << " is no whole picture";
            if (c.camera) EXPECT_EQ(found.second, "Velorin Optics|Road Cam 7") << name.toStdString();
        }
        if (QString(c.work) == "start")
            EXPECT_TRUE(output.contains("Termination signal during the start: ending") ||
                        startupLog().contains("Termination signal during the start: ending"))
                << output.toStdString();
        if (c.moment && QString(c.moment) == "VELORIN_TEST_BATCH_SIGTERM")
            EXPECT_EQ(FilesIn(target).size(), 1) << "the result written at the signal, no other";
    }
}

// A session killed (SIGKILL) while its series export writes: the next start removes the export's
// temporary from the target folder, and leaves the user's other files there as they were.
TEST_F(ProgramRun, AStartRemovesTheTemporariesOfAKilledSession)
{
    const QString photo = m_tmp.path() + "/photo.jpg";
    ASSERT_TRUE(TestSupport::WriteFile(photo, TestSupport::CoffeeJpegWithExif()));
    const QString target = m_tmp.path() + "/export";
    ASSERT_TRUE(QDir().mkpath(target));
    const QMap<QString, QByteArray> others = {
        {"notes.txt", "mine"}, {".series_01.tiff.part", "not the program's"}, {".hidden", "mine too"}};
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        ASSERT_TRUE(TestSupport::WriteFile(target + "/" + it.key(), it.value()));
    m_environment.insert("LD_PRELOAD", VELORIN_BATCH_DRIVER);
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    m_environment.insert("ASAN_OPTIONS",
                         (asan.isEmpty() ? QString() : asan + ":") + "verify_asan_link_order=0");
    m_environment.insert("VELORIN_TEST_BATCH_SIGKILL", "1");
    m_environment.insert("VELORIN_TEST_END", "export|" + target + "/series.tiff");
    auto killed = start({photo});
    m_environment.clear();
    TestSupport::ExpectEnd(*killed, TestSupport::KilledBy(SIGKILL));
    ASSERT_TRUE(killed->waitForFinished(120000)) << TestSupport::HowItEnded(*killed);
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit) << TestSupport::HowItEnded(*killed);
    TestSupport::TakeSystemVObjectsOf(*killed);
    QStringList left = FilesIn(target);
    for (const QString& name : others.keys())
        left.removeAll(name);
    ASSERT_EQ(left.size(), 1) << "no temporary of the export to remove: " << left.join(' ').toStdString();
    EXPECT_TRUE(left.first().startsWith(".series_01.tiff.")) << left.first().toStdString();

    QFile::remove(userFolder() + "/startup.log");
    auto next = start({});
    ASSERT_TRUE(waitForLog("Starting...")) << startupLog().toStdString();
    QStringList after = FilesIn(target), expected = others.keys();
    after.sort();
    expected.sort();
    EXPECT_EQ(after, expected) << after.join(' ').toStdString();
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        EXPECT_EQ(TestSupport::ReadFile(target + "/" + it.key()), it.value()) << it.key().toStdString();
    stop(*next);
}
