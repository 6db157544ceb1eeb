// Runs with an HDRApplication as the process's application object.
#include "app/hdrapplication.h"
#include "app/projectrecovery.h"
#include "app/sessionend.h"
#include "app/startup.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/leakcheck.h"
#include "platform/terminationsignals.h"
#include "services/progress.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <atomic>
#include <csignal>
#include <iostream>
#include <new>
#include <stdexcept>
#include <thread>

namespace
{
class RecordingWidget : public QWidget
{
public:
    QList<int> keys;
    int mousePresses = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
    void mousePressEvent(QMouseEvent*) override { ++mousePresses; }
};

// The single-instance key of this process's application object; a copy of the test program started
// with "--send-message <key> <text>" acts as a second start.
QString g_key;

HDRApplication* App()
{
    return static_cast<HDRApplication*>(QCoreApplication::instance());
}

void SendKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

void SendClick(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

class BusyInputLock : public ::testing::Test
{
protected:
    void TearDown() override
    {
        MP_UI_SetCreatingPreviews(0);
        MP_UI_SetSliderPressed(0);
        MP_UI_SetSliderReleased(0);
    }
};
} // namespace

TEST_F(BusyInputLock, HoldsBackUserInputButKeysAndEscape)
{
    RecordingWidget widget;
    MP_UI_SetCreatingPreviews(1);
    SendClick(&widget);
    SendKey(&widget, Qt::Key_A);
    SendKey(&widget, Qt::Key_Escape);
    EXPECT_EQ(widget.mousePresses, 0);
    EXPECT_EQ(widget.keys, QList<int>{Qt::Key_A});
    EXPECT_EQ(MP_UI_GetSliderReleased(), 1);
}

TEST_F(BusyInputLock, WithoutLockEverythingPasses)
{
    RecordingWidget widget;
    SendClick(&widget);
    SendKey(&widget, Qt::Key_Escape);
    EXPECT_EQ(widget.mousePresses, 1);
    EXPECT_EQ(widget.keys, QList<int>{Qt::Key_Escape});
    EXPECT_EQ(MP_UI_GetSliderReleased(), 0);
}

TEST_F(BusyInputLock, TimersAndQueuedCallsStillRun)
{
    MP_UI_SetSliderPressed(1);
    bool timerFired = false;
    bool queuedRan = false;
    QTimer::singleShot(10, [&] { timerFired = true; });
    QMetaObject::invokeMethod(
        App(), [&] { queuedRan = true; }, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    while ((!timerFired || !queuedRan) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(timerFired);
    EXPECT_TRUE(queuedRan);
}

TEST(SingleInstance, OnlyInstanceSendsNothing)
{
    EXPECT_FALSE(App()->isRunning());
    EXPECT_FALSE(App()->sendMessage("x"));
}

// Second starts while the first instance shows a box, as it does for a hand-over it cannot load:
// each learns that its message arrived, and the messages are handled in their order once the box
// is closed.
TEST(SingleInstance, MessagesArrivingWhileABoxIsOpenWaitAndAreHandledInOrder)
{
    const QString self = QCoreApplication::applicationFilePath();
    QObject receiver;
    TestSupport::StartedProgram one;
    TestSupport::StartedProgram two;
    QStringList handled;
    QStringList handledWhileOpen;
    QObject::connect(App(), &HDRApplication::messageAvailable, &receiver,
                     [&](const QString& text)
                     {
                         handled << text;
                         if (text != "box") return;
                         QMessageBox box(QMessageBox::Information, "busy", "busy");
                         const auto startTwo = [&]
                         {
                             two = TestSupport::StartProgram(self, {"--send-message", g_key, "two"});
                             QObject::connect(two.get(), &QProcess::finished, &box,
                                              [&]
                                              {
                                                  handledWhileOpen = handled;
                                                  box.done(0);
                                              });
                         };
                         QTimer::singleShot(
                             0, &box,
                             [&]
                             {
                                 one = TestSupport::StartProgram(self, {"--send-message", g_key, "one"});
                                 QObject::connect(one.get(), &QProcess::finished, &box, startTwo);
                             });
                         QTimer::singleShot(90000, &box, [&] { box.done(0); });
                         box.exec();
                     });
    const auto opener = TestSupport::StartProgram(self, {"--send-message", g_key, "box"});
    QElapsedTimer waited;
    waited.start();
    while (handled.size() < 3 && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(one && two) << handled.join(", ").toStdString();
    EXPECT_EQ(opener->exitCode(), 0);
    EXPECT_EQ(one->exitCode(), 0);
    EXPECT_EQ(two->exitCode(), 0);
    EXPECT_EQ(handledWhileOpen.join(", ").toStdString(), "box");
    EXPECT_EQ(handled.join(", ").toStdString(), "box, one, two");
}

namespace
{
// A first instance in a copy of this test program ("--hold" or "--end-slowly"), running until its
// input closes; null when it did not come up as the first instance.
TestSupport::StartedProgram StartFirstInstance(const char* mode, const QString& key)
{
    auto first = TestSupport::StartProgram(QCoreApplication::applicationFilePath(), {mode, key});
    QElapsedTimer waited;
    waited.start();
    while (!first->readAllStandardOutput().contains("ready") && first->state() == QProcess::Running &&
           waited.elapsed() < 120000)
        first->waitForReadyRead(1000);
    if (first->state() != QProcess::Running) first.reset();
    return first;
}

// 0 when a start under the key finds a running instance, 3 when it is the first; `expected` is the
// answer the test waits for.
int ProbeInstance(const QString& key, int expected)
{
    TestSupport::ChildRun run;
    run.expectedCode = expected;
    auto probe = TestSupport::StartProgram(QCoreApplication::applicationFilePath(), {"--probe", key}, run);
    return probe->waitForFinished(120000) ? probe->exitCode() : -1;
}

int EndFirstInstance(QProcess& first)
{
    first.closeWriteChannel();
    return first.waitForFinished(120000) ? first.exitCode() : -1;
}
} // namespace

// A start while the previous instance still tears down after its event loop ended (main window
// gone, process still there) is the first instance, instead of handing its arguments to nobody.
TEST(SingleInstance, AStartWhileThePreviousInstanceEndsIsTheFirst)
{
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto ending = StartFirstInstance("--end-slowly", key);
    ASSERT_TRUE(ending);
    EXPECT_EQ(ProbeInstance(key, 3), 3);
    EXPECT_EQ(EndFirstInstance(*ending), 0);
}

// Two users of one machine, each with a running instance: a segment under one user's key neither
// blocks the other user's start nor takes its hand-over, and each user's second start still finds
// that user's own first instance.
TEST(SingleInstance, EachUserHasAnInstanceOfTheirOwn)
{
    const QString first = Startup::UserInstanceKey(4000000001);
    const QString second = Startup::UserInstanceKey(4000000002);
    const auto holder = StartFirstInstance("--hold", first);
    ASSERT_TRUE(holder);
    EXPECT_EQ(ProbeInstance(second, 3), 3);
    EXPECT_EQ(ProbeInstance(first, 0), 0);
    EXPECT_EQ(EndFirstInstance(*holder), 0);
}

// A start whose folder holds no factory presets, as the program copied alone into a folder: its
// window's start says "No post-processing presets found!" and, once that is answered, the process
// ends with 255 past the teardown of main. Its segment and semaphore go all the same.
TEST(SingleInstance, AnEndWithoutPresetsLeavesNoSegmentOrSemaphore)
{
    QTemporaryDir empty;
    TestSupport::ChildRun run;
    run.workingFolder = empty.path();
    run.expectedCode = 255;
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto start =
        TestSupport::StartProgram(QCoreApplication::applicationFilePath(), {"--no-presets", key}, run);
    ASSERT_TRUE(start->waitForFinished(120000));
    EXPECT_TRUE(start->readAllStandardOutput().contains("box answered"));
    EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(start->exitCode(), 255);
    EXPECT_EQ(TestSupport::TakeSystemVObjectsOf(*start).join(", ").toStdString(), "");
}

TEST(Application, FileOpenEventStoresPath)
{
    QFileOpenEvent open(QStringLiteral("/tmp/picture.tif"));
    QCoreApplication::sendEvent(App(), &open);
    EXPECT_EQ(App()->fileOpenPath(), "/tmp/picture.tif");
}

namespace
{
class ThrowingObject : public QObject
{
public:
    bool outOfMemory = false;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
        {
            if (outOfMemory) throw std::bad_alloc();
            throw std::runtime_error("broken");
        }
        return QObject::event(e);
    }
};

struct CrashRun
{
    QString shownText;
    QString writtenPath;
    int loopResult = -1;
};

CrashRun RunThrowingEvent(bool outOfMemory, bool writerSaves)
{
    CrashRun run;
    HDRApplication::setRecoveryWriter(
        [&](const QString& path)
        {
            run.writtenPath = path;
            return writerSaves;
        });
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            run.shownText = static_cast<QMessageBox&>(box).text();
            return GUI::ClickMessageBoxButton(box, QMessageBox::AcceptRole);
        });
    ThrowingObject object;
    object.setObjectName("thrower");
    object.outOfMemory = outOfMemory;
    QTimer::singleShot(0, &object,
                       [&]
                       {
                           QEvent e(QEvent::User);
                           QCoreApplication::sendEvent(&object, &e);
                       });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); }); // only a guard against a hang
    run.loopResult = QCoreApplication::exec();
    HDRApplication::setRecoveryWriter({});
    return run;
}
} // namespace

TEST(CrashHandler, SavesRecoveryProjectTellsTheUserAndEndsTheLoop)
{
    const CrashRun run = RunThrowingEvent(false, true);
    EXPECT_EQ(run.loopResult, 0);
    EXPECT_TRUE(run.writtenPath.endsWith("/Velorin Dorvanes 1 Pro/Recover.velorinProject"))
        << run.writtenPath.toStdString();
    EXPECT_TRUE(run.shownText.contains("Ein schwerwiegender Fehler ist aufgetreten"));
    EXPECT_TRUE(run.shownText.contains("Eine Projektdatei wurde gespeichert"));
}

TEST(CrashHandler, OutOfMemoryNamesTheEventAndReceiver)
{
    const CrashRun run = RunThrowingEvent(true, false);
    EXPECT_EQ(run.loopResult, 0);
    EXPECT_TRUE(run.shownText.contains("Ein schwerwiegender Speicherfehler ist aufgetreten"));
    EXPECT_FALSE(run.shownText.contains("Eine Projektdatei wurde gespeichert"));
    EXPECT_TRUE(run.shownText.contains("sending event")) << run.shownText.toStdString();
    EXPECT_TRUE(run.shownText.contains("to object thrower"));
}

namespace
{
// A small photo in the window, so that it has a document to save.
void GivePhoto(HDRMainWindow& window)
{
    window.optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    window.prepareExposureSeries();
    auto* e = new CExposure;
    e->m_iWidth = e->m_iPreviewWidth = 8;
    e->m_iHeight = e->m_iPreviewHeight = 6;
    ASSERT_TRUE(e->AllocateBuffers());
    std::fill(e->m_pImage, e->m_pImage + 8 * 6 * 3, std::uint16_t(0x4000));
    std::fill(e->m_pCorrectionMap, e->m_pCorrectionMap + 8 * 6, std::int16_t(3));
    window.exposureSeries()->SetSize(8, 6, 8, 6);
    window.exposureSeries()->AppendExposure(e);
    window.saveProjectAsAct->setEnabled(true);
}
} // namespace

TEST(CrashHandler, TheWindowsDocumentIsSavedAndOfferedAtTheNextStart)
{
    QStringList shown;
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            shown << static_cast<QMessageBox&>(box).text();
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    {
        HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
        GivePhoto(window);
        InstallProjectRecovery(&window);

        ThrowingObject object;
        QTimer::singleShot(0, &object,
                           [&]
                           {
                               QEvent event(QEvent::User);
                               QCoreApplication::sendEvent(&object, &event);
                           });
        QTimer::singleShot(30000, [] { QCoreApplication::exit(99); }); // only a guard against a hang
        EXPECT_EQ(QCoreApplication::exec(), 0);
        InstallProjectRecovery(nullptr);
    }
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.back().contains("Eine Projektdatei wurde gespeichert"));
    const QString recovery = HDRApplication::recoveryProjectPath();
    EXPECT_TRUE(QFile::exists(recovery));
    EXPECT_TRUE(QFileInfo(recovery.chopped(QString(".velorinProject").size()) + ".velorindata").isDir());

    // The next start asks, and says what "Nein" does: it removes the recovery project.
    shown.clear();
    {
        HDRMainWindow next(-1, QString(), QStringLiteral("Test system"));
    }
    EXPECT_EQ(shown, QStringList{"Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses "
                                 "einladen? Nein verwirft es."});
    EXPECT_FALSE(QFile::exists(recovery));
}

// A logout's SIGTERM: nobody answers, so no question is shown; the unsaved work goes to the recovery
// project, the loop ends with 0, and the next start offers the work, also when that start ends by a
// signal while it asks (the question then counts as unanswered and the project stays).
TEST(SessionEnd, UnsavedWorkGoesToTheRecoveryProjectWithoutAQuestion)
{
    const QString recovery = HDRApplication::recoveryProjectPath();
    QFile::remove(recovery);
    QStringList shown;
    bool endDuringQuestion = false;
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            shown << static_cast<QMessageBox&>(box).text();
            if (!endDuringQuestion) return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
            // The box's own loop, ended by the signal before anyone answers.
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
            return box.QDialog::exec();
        });
    ASSERT_TRUE(Platform::CatchTerminationSignals());
    EndSessionOnTerminationSignals();
    {
        HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
        GivePhoto(window);
        window.markWorkChanged();
        ASSERT_TRUE(window.hasUnsavedWork());
        SetSessionWindow(&window);
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        QTimer guard;
        guard.callOnTimeout([] { QCoreApplication::exit(99); });
        guard.start(30000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        SetSessionWindow(nullptr);
    }
    EXPECT_EQ(shown, QStringList());
    ASSERT_TRUE(QFile::exists(recovery));

    endDuringQuestion = true;
    {
        HDRMainWindow next(-1, QString(), QStringLiteral("Test system"));
        EXPECT_EQ(shown.size(), 1);
    }
    EXPECT_TRUE(QFile::exists(recovery)) << "the unanswered question gave the recovery project up";
    SetSessionWindow(nullptr);
}

// A logout during a calculation that goes on and on (reporting, so the event loop runs): a few
// seconds on, the end stops it through the engine's abort, and the unsaved work goes to the recovery
// project as at any other end.
TEST(SessionEnd, ACalculationThatGoesOnIsStoppedAndTheWorkSaved)
{
    const QString recovery = HDRApplication::recoveryProjectPath();
    QFile::remove(recovery);
    ASSERT_TRUE(Platform::CatchTerminationSignals());
    EndSessionOnTerminationSignals();
    bool stopped = false;
    {
        HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
        GivePhoto(window);
        window.markWorkChanged();
        SetSessionWindow(&window);
        QTimer::singleShot(0,
                           [&]
                           {
                               MP_UI_SetAbort(0);
                               MP_UI_SetCalculationRunning(1);
                               ::raise(SIGTERM);
                               QElapsedTimer running;
                               running.start();
                               while (MP_UI_GetAbort() == 0 && running.elapsed() < 60000)
                                   QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                               stopped = MP_UI_GetAbort() == 1;
                               MP_UI_SetAbort(0);
                               MP_UI_SetCalculationRunning(0);
                           });
        QTimer guard;
        guard.callOnTimeout([] { QCoreApplication::exit(99); });
        guard.start(90000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        SetSessionWindow(nullptr);
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(QFile::exists(recovery));
    QFile::remove(recovery);
}

// A logout during a batch run, whose thread uses the engine and the decode helpers that the end
// takes away: the run is asked to stop before its next file, and the loop ends only after it.
TEST(SessionEnd, ABatchRunOnItsOwnThreadEndsBeforeTheSession)
{
    ASSERT_TRUE(Platform::CatchTerminationSignals());
    EndSessionOnTerminationSignals();
    std::atomic<bool> asked{false};
    {
        HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
        SetSessionWindow(&window);
        BeginSessionWork();
        // Stands for the run: its file at work ends once the end asks it to take no further one.
        std::thread run(
            [&]
            {
                QElapsedTimer waited;
                waited.start();
                while (!SessionWorkAskedToStop() && waited.elapsed() < 30000)
                    QThread::msleep(10);
                asked = SessionWorkAskedToStop();
                EndSessionWork();
            });
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        QTimer guard;
        guard.callOnTimeout([] { QCoreApplication::exit(99); });
        guard.start(60000);
        const int result = QCoreApplication::exec();
        const bool runOver = !SessionWorkUnderWay();
        run.join();
        SetSessionWindow(nullptr);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(runOver) << "the session ended while the run was still at work";
    }
    EXPECT_TRUE(asked);
    EXPECT_FALSE(SessionWorkAskedToStop()) << "the next session's run would stop at once";
    QFile::remove(HDRApplication::recoveryProjectPath());
}

namespace
{
bool WaitForOutput(QProcess& process, const QString& text, QString& output)
{
    QElapsedTimer waited;
    waited.start();
    while (!output.contains(text) && process.state() == QProcess::Running && waited.elapsed() < 120000)
    {
        process.waitForReadyRead(100);
        output += QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    return output.contains(text);
}
} // namespace

// A logout while a second start's photo fails to load in the running program: at whichever step of
// the hand-over the signal comes, the program ends within seconds with 0, also when the load has
// reported its error and is about to wait, or waits, for Continue.
TEST(SessionEnd, EndsAtEveryStepOfAFailingHandOver)
{
    for (const char* step : {"before-load", "report", "finishing", "pause"})
    {
        QTemporaryDir home;
        QTemporaryDir tmp;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("TMPDIR", tmp.path());
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString self = QCoreApplication::applicationFilePath();
        auto first = TestSupport::StartProgram(self, {"--end-during-hand-over", step, key}, environment,
                                               QDir::currentPath());
        QString output;
        ASSERT_TRUE(WaitForOutput(*first, "ready", output)) << step << output.toStdString();

        const auto second = TestSupport::StartProgram(
            self, {"--send-message", key, HDRApplication::joinArgumentText({tmp.path() + "/later.txt"})},
            environment);
        ASSERT_TRUE(second->waitForFinished(120000)) << step;
        EXPECT_EQ(second->exitCode(), 0) << step;

        ASSERT_TRUE(WaitForOutput(*first, "SIGTERM raised", output)) << step << output.toStdString();
        const bool ended = first->waitForFinished(5000);
        output += QString::fromLocal8Bit(first->readAllStandardOutput());
        EXPECT_TRUE(ended) << "no end at " << step << "\n" << output.toStdString();
        if (!ended) first->kill();
        first->waitForFinished(5000);
        EXPECT_EQ(first->exitStatus(), QProcess::NormalExit) << step;
        EXPECT_EQ(first->exitCode(), 0) << step;
    }
}

namespace
{
// A first instance as the program's start makes it, whose window loads what a second start hands
// over; it raises SIGTERM itself at one step of that load ("--end-during-hand-over STEP KEY").
int EndDuringHandOver(int argc, char** argv)
{
    const QByteArray step = argv[2];
    HDRApplication first(argc, argv, QString::fromLocal8Bit(argv[3]));
    if (first.isRunning() || !Platform::CatchTerminationSignals()) return 3;
    EndSessionOnTerminationSignals();
    bool raised = false;
    const auto raiseAt = [&](const char* at)
    {
        if (raised || step != at) return false;
        raised = true;
        std::cout << "SIGTERM raised" << std::endl;
        ::raise(SIGTERM);
        return true;
    };
    SetProgressMomentHook(
        [&](ProgressMoment moment)
        {
            if (moment == ProgressMoment::Report) raiseAt("report");
            if (moment == ProgressMoment::Pause) raiseAt("pause");
            // The end falls into an event round there.
            if (moment == ProgressMoment::Finishing && raiseAt("finishing"))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1000);
        });
    int result = 0;
    {
        HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
        // Connected first: the message has come and its load not begun.
        QObject::connect(&first, &HDRApplication::messageAvailable, &window, [&] { raiseAt("before-load"); });
        QObject::connect(&first, &HDRApplication::messageAvailable, &window, &HDRMainWindow::receiveMessage);
        SetSessionWindow(&window);
        window.show();
        std::cout << "ready" << std::endl;
        result = QCoreApplication::exec();
        first.releaseInstance();
        SetSessionWindow(nullptr);
    }
    SetProgressMomentHook({});
    return raised ? result : 4;
}
} // namespace

namespace
{
// A first instance whose working folder holds no factory presets ("--no-presets KEY"); the box that
// says so is answered with OK, after which the process ends without coming back here.
int StartWithoutPresets(int argc, char** argv)
{
    HDRApplication first(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (first.isRunning()) return 3;
    GUI::ScopedModalHook answer(
        [](QDialog& box)
        {
            std::cout << "box answered" << std::endl;
            return GUI::ClickMessageBoxButton(box, QMessageBox::AcceptRole);
        });
    HDRMainWindow window(-1, QString(), QStringLiteral("Test system"));
    return 4;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--send-message")
    {
        HDRApplication second(argc, argv, QString::fromLocal8Bit(argv[2]));
        return second.isRunning() && second.sendMessage(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    // A first instance that holds its segment until its input closes; with "--end-slowly" one
    // whose event loop has ended and whose teardown lasts until then.
    if (argc == 3 && (QByteArray(argv[1]) == "--hold" || QByteArray(argv[1]) == "--end-slowly"))
    {
        HDRApplication first(argc, argv, QString::fromLocal8Bit(argv[2]));
        if (first.isRunning()) return 1;
        if (QByteArray(argv[1]) == "--end-slowly") first.releaseInstance();
        QFile out;
        QFile in;
        if (!out.open(stdout, QIODevice::WriteOnly) || !in.open(stdin, QIODevice::ReadOnly)) return 1;
        out.write("ready\n");
        out.flush();
        in.readAll();
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--end-during-hand-over") return EndDuringHandOver(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--no-presets") return StartWithoutPresets(argc, argv);
    // Exit code 0 when another instance is running, 3 when this start is the first.
    if (argc == 3 && QByteArray(argv[1]) == "--probe")
    {
        HDRApplication probe(argc, argv, QString::fromLocal8Bit(argv[2]));
        return probe.isRunning() ? 0 : 3;
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSupport::FindProgramNotes();
    QTemporaryDir home;
    QTemporaryDir tmp;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // A main window needs the factory presets of the working folder's "settings".
    QTemporaryDir program;
    QDir(program.path()).mkpath("settings");
    const QDir factory(QStringLiteral(VELORIN_PROGRAM_DIR "/settings"));
    for (const QString& name : factory.entryList({"ziderezev_v3_*.ini"}, QDir::Files))
        QFile::copy(factory.filePath(name), program.path() + "/settings/" + name);
    QDir::setCurrent(program.path());
    g_key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    HDRApplication application(argc, argv, g_key);
    return RUN_ALL_TESTS();
}
