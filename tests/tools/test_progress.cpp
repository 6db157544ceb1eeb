/*
 * Drives progress runs through the free reporting functions and checks what reaches the window a
 * run owns. Constructing an HDRProgressThread makes it the current run in g_pProgressThread,
 * unless the options forbid it or another run is current, and destroying it clears that pointer
 * again. The reporting calls name a step but no run, so they act on the current one, and a step
 * has to be registered before its fractions and texts count. Because the pointer is process-wide,
 * tests that need several runs in sequence give each its own scope. Delayed showing, reports from
 * other threads and the pause after an error depend on the event loop, so those tests pump events
 * or let finish() do it.
 */
#include "services/progress.h"
#include "tools/info/progress_thread.h"

#include "engine/core/progress.h"
#include "helper/racecheck.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace
{
// A pointer that a queued call takes to the receiving thread. The sanitizer does not see Qt's queue
// (helper/racecheck.h), so the hand-over is marked on the copy inside the call object that Qt makes:
// the copy is its last field written in the calling thread, the call reads the pointer after
// Arrive and ends with Leave, and the calling thread frees the object once the call has returned.
template <typename T> class QueuedPointer
{
public:
    // Marks nothing: a release belongs to the copies, since those are what travel to the other
    // thread.
    explicit QueuedPointer(T* pointer) : m_pointer(pointer) {}
    // The mark is tied to the address of this copy, which Arrive and Leave use again in the
    // receiving thread. Declaring this constructor also suppresses the implicit move, so moving a
    // lambda that holds a QueuedPointer runs through here too and marks the new address.
    QueuedPointer(const QueuedPointer& other) : m_pointer(other.m_pointer) { RaceCheckRelease(this); }
    QueuedPointer& operator=(const QueuedPointer&) = delete;
    // Pairs with Leave: the thread that destroys the copy is ordered after what the call did, so
    // freeing the memory is not reported as a race.
    ~QueuedPointer() { RaceCheckAcquire(this); }
    // Const because a lambda that is not mutable sees its captures as const; the object pointed to
    // stays writable.
    T* Arrive() const
    {
        RaceCheckAcquire(this);
        return m_pointer;
    }
    void Leave() const { RaceCheckRelease(this); }

private:
    // Not owned. The target must outlive the queued call, which a blocking call from a scope that
    // waits for it guarantees.
    T* m_pointer;
};

// Counts the times a window is shown.
class ShowCounter : public QObject
{
public:
    int shown = 0;
    // Returns false so that the window still handles the event itself. A window that was shown
    // before the filter was installed is not counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

// Tests the condition before the first pump, so one that already holds returns without running
// events. It is asked once more at the end, which lets a condition met in the last round still
// count; done must therefore tolerate repeated calls. The timeout is checked between rounds and
// cannot interrupt a slow event handler.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
    {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return done();
}

class ProgressTest : public ::testing::Test
{
protected:
    // An options window whose progress choice is the given combo index.
    void useProgressChoice(int index)
    {
        // The new window is built before the assignment destroys an old one. A test that changes
        // the choice resets m_options first, so that two never exist together. Call this before
        // constructing the run whose behaviour the choice should affect.
        m_options = std::make_unique<HDROptionsWindow>();
        m_options->options().update([index](OptionValues& v) { v.progressBar = index; });
    }

    // Declared before m_options, so it is destroyed after it and the options window never outlives
    // the home it was created in.
    TestSupport::FreshHome m_home;
    std::unique_ptr<HDROptionsWindow> m_options;
};
} // namespace

TEST_F(ProgressTest, StepWeights)
{
    // Step 40 lies between 39 and 41 but weighs 1.0, so the light steps are not a range. The id -1
    // turns into the largest unsigned value in the cast and has to fall back to 1.0 like other ids
    // without a weight of their own.
    const std::pair<int, float> weights[] = {{3, 0.5f},   {12, 0.5f}, {33, 1.5f}, {34, 4.0f},
                                             {35, 0.25f}, {39, 0.1f}, {41, 0.1f}, {40, 1.0f},
                                             {43, 1.0f},  {-1, 1.0f}, {0, 1.0f},  {5, 1.0f}};
    for (auto [step, weight] : weights)
        EXPECT_FLOAT_EQ(GetProgressStepWeight(unsigned(step)), weight) << step;
}

TEST_F(ProgressTest, OverallFractionIsTheWeightedMeanOfTheSteps)
{
    struct Report
    {
        int step;
        float fraction;
        // Selects the entry point: ReportProgress when true, SetProgressFraction when false. Both
        // must end in the same run.
        bool fromEngine;
    };
    struct Case
    {
        const char* what;
        // Steps announced to the constructor. Those not yet registered count with weight 1.0 in
        // the divisor.
        int expected;
        std::vector<std::pair<int, int>> steps; // step id, lock
        std::vector<Report> reports;
        float overall;
    };
    // First case: step 5 weighs 1.0 and step 12 weighs 0.5, so the sum is 0.6 * 1.0 + 0.5 * 0.5 =
    // 0.85. The divisor is 1.5 for these two plus 2 * 1.0 for the two announced steps still to
    // come, 3.5 in all. In the locked case step 5 is never registered while 11 holds the lock, so
    // its full report is lost and 0.5 / 2 remains.
    const Case cases[] = {
        {"worked example", 4, {{5, 0}, {12, 0}}, {{5, 0.6f, false}, {12, 0.5f, false}}, 0.85f / 3.5f},
        {"announced steps count", 4, {{5, 0}}, {{5, 1.0f, false}}, 0.25f},
        {"a fraction never goes back", 1, {{5, 0}}, {{5, 0.7f, false}, {5, 0.4f, false}}, 0.7f},
        {"locked steps keep later ones out",
         2,
         {{11, 1}, {5, 0}},
         {{5, 1.0f, false}, {11, 0.5f, false}},
         0.25f},
        {"engine progress reaches the run", 1, {{7, 0}}, {{7, 0.5f, true}, {-1, 0.9f, true}}, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop only; a run still alive here would leave the next one
        // without a window.
        HDRProgressThread run(c.expected, 0);
        for (auto [step, lock] : c.steps)
            AddProgressStep(step, lock);
        for (const Report& r : c.reports)
        {
            if (r.fromEngine)
                ReportProgress(r.step, r.fraction);
            else
                SetProgressFraction(r.step, r.fraction);
        }
        ASSERT_NE(run.window(), nullptr);
        EXPECT_NEAR(run.window()->overall(), c.overall, 1e-6f);
        // The bar truncates: 0.85 / 3.5 is 24.28 percent and shows as 24.
        EXPECT_EQ(run.window()->progressBar()->value(), int(c.overall * 100.0f));
    }
    EXPECT_EQ(g_pProgressThread, nullptr);
    EXPECT_EQ(int(0.85f / 3.5f * 100.0f), 24);
}

TEST_F(ProgressTest, TextsGoToTheLogOnlyForRegisteredSteps)
{
    HDRProgressThread run(2, 0);
    AddProgressStep(4, 0);
    SetProgressFraction(4, 0.5f);
    // Steps 9 and 0 below were never registered, so their texts have to vanish.
    SetProgressText(4, QStringLiteral("Bild wird gespeichert"), 0);
    SetProgressText(9, QStringLiteral("nie gezeigt"), 2);
    SetProgressText(0, QStringLiteral("auch nicht"), 0);
    SetProgressWindowTitle(QStringLiteral("Speichern"));
    QCoreApplication::processEvents();

    HDRProgressWindow* window = run.window();
    EXPECT_EQ(window->log()->toPlainText(), QStringLiteral("Bild wird gespeichert"));
    // Half of one step out of two announced: 0.5 / 2 gives 25.
    EXPECT_EQ(window->progressBar()->value(), 25);
    // The dropped text had type 2, the type that makes finish() wait for Continue. It must not
    // raise the highest type either, or an unregistered step could stop a run.
    EXPECT_EQ(window->highestType(), 0u);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fortschritt Speichern"));
}

TEST_F(ProgressTest, NeverMakesEveryCallInertButTheEngineValue)
{
    useProgressChoice(0);
    // The engine value is global and survives from test to test; resetting it ensures that the 0.9
    // below comes from this report.
    MP_UI_ResetProgress();
    HDRProgressThread run(1, 0);
    AddProgressStep(3, 0);
    ReportProgress(3, 0.9f);
    // The run object exists but is inert: no window, not current, and the step added above was not
    // recorded.
    EXPECT_EQ(run.window(), nullptr);
    EXPECT_EQ(g_pProgressThread, nullptr);
    EXPECT_TRUE(run.m_vSteps.empty());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.9f);
}

TEST_F(ProgressTest, ShowDelayFollowsTheOption)
{
    struct Case
    {
        std::optional<int> choice;
        int callerDelay;
        int delay;
    };
    // Without an options window, or with choice 3, the caller's delay stands. Choices 1 and 2
    // replace it with 500 and 1000 ms, even when the caller asked for 0.
    const Case cases[] = {{std::nullopt, 125, 125}, {3, 125, 125}, {1, 125, 500}, {2, 0, 1000}, {1, 0, 500}};
    for (const Case& c : cases)
    {
        // The case without a choice needs no options window at all, and the others must not
        // inherit the one from the previous pass.
        m_options.reset();
        if (c.choice) useProgressChoice(*c.choice);
        HDRProgressThread run(1, c.callerDelay);
        EXPECT_EQ(run.delayMs(), c.delay) << c.choice.value_or(-1) << " " << c.callerDelay;
    }
}

TEST_F(ProgressTest, WindowAppearsOnlyOnceTheDelayHasPassed)
{
    // Declared outside the block so that the filter outlives the window it watches.
    ShowCounter counter;
    {
        HDRProgressThread run(1, 500);
        run.window()->installEventFilter(&counter);
        AddProgressStep(1, 0);
        // Ten reports at about 10 ms apart finish the step after roughly 100 ms, well before the
        // 500 ms delay is over.
        for (int i = 1; i <= 10; ++i)
        {
            QThread::msleep(10);
            SetProgressFraction(1, float(i) / 10.0f);
        }
    }
    // Delivers anything still queued, so a late show would be counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.shown, 0);

    {
        HDRProgressThread run(1, 0);
        // No events have run yet: with a delay of 0 the constructor itself shows the window.
        EXPECT_TRUE(run.window()->isVisible());
    }
    {
        HDRProgressThread run(1, 125);
        EXPECT_FALSE(run.window()->isVisible());
        EXPECT_TRUE(PumpUntil([&run] { return run.window()->isVisible(); }));
    }
}

TEST_F(ProgressTest, AnErrorHoldsFinishUntilContinueIsPressed)
{
    // The delay is longer than the 300 ms timer below, so the window can only be visible at that
    // moment because the pause brought it up.
    HDRProgressThread run(1, 500);
    AddProgressStep(1, 0);
    SetProgressText(1, QStringLiteral("Datei nicht lesbar"), 2);

    HDRProgressWindow* window = run.window();
    bool pausedWithContinue = false;
    bool pressed = false;
    // Has to be armed before finish(), which does not return until Continue is pressed; the timer
    // fires inside the events that finish() keeps running.
    QTimer::singleShot(300,
                       [&]
                       {
                           pausedWithContinue = window->isVisible() &&
                                                window->continueButton()->isVisible() &&
                                                window->log()->isVisible();
                           pressed = true;
                           window->continueButton()->click();
                       });
    run.finish();
    // Stays false if finish() returned without waiting, since nothing else runs the timer.
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(pausedWithContinue);
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(window->log()->toPlainText().contains(QStringLiteral("Datei nicht lesbar")));
    EXPECT_TRUE(window->log()->toPlainText().contains(
        QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")));
}

// An end of the session presses Continue, lets the events run and closes the main window, which
// finishes the run once more: that finish waits for the run's end, not for a second Continue.
TEST_F(ProgressTest, AFinishAfterContinueDoesNotPauseAgain)
{
    HDRProgressThread run(1, 0);
    AddProgressStep(1, 0);
    SetProgressText(1, QStringLiteral("Datei nicht lesbar"), 2);
    HDRProgressWindow* window = run.window();
    bool pausedAgain = false;
    // This callback runs inside the outer finish(), so the finish() at its end is nested in the
    // first one.
    QTimer::singleShot(100,
                       [&]
                       {
                           window->continueButton()->click();
                           QCoreApplication::processEvents();
                           // A second pause would wait for ever; this Continue ends it.
                           QTimer rescue;
                           // Local to the callback: when the nested finish() returns in time, the
                           // timer is destroyed unfired and pausedAgain stays false.
                           rescue.setSingleShot(true);
                           QObject::connect(&rescue, &QTimer::timeout,
                                            [&]
                                            {
                                                pausedAgain = true;
                                                window->continueButton()->click();
                                            });
                           rescue.start(5000);
                           run.finish();
                       });
    run.finish();
    EXPECT_FALSE(pausedAgain);
    EXPECT_FALSE(run.isRunning());
    // One pause writes this line once; a second occurrence would betray a second pause even if it
    // ended quickly.
    EXPECT_EQ(window->log()->toPlainText().count(
                  QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")),
              1);
}

// A screen reader asks the window one question after another from its bus thread, each waiting for
// the answer; the pause must answer each at once, not once per poll.
TEST_F(ProgressTest, TheErrorPauseKeepsAnsweringCallsFromOtherThreadsAndTimers)
{
    HDRProgressThread run(1, 0);
    AddProgressStep(1, 0);
    SetProgressText(1, QStringLiteral("Datei nicht lesbar"), 2);

    // Makes a poll visible: if the pause answered only once per 100 ms, 40 calls would take about
    // 4000 ms against the limit of 1000 ms below.
    constexpr int kCalls = 40;
    QObject receiver;
    std::atomic<int> answered{0};
    // Written by the bus thread and read by the GUI thread, hence atomic; -1 means not finished.
    // The chain counters are plain because only the GUI thread touches them.
    std::atomic<qint64> callsMs{-1};
    std::thread bus;
    int chained = 0;
    qint64 chainMs = -1;
    QElapsedTimer clock;
    // A named std::function, so that the lambda can post itself again by reference. The 40th call
    // records the time instead of posting another.
    const std::function<void()> chain = [&]
    {
        if (++chained < kCalls)
            QTimer::singleShot(0, &receiver, chain);
        else
            chainMs = clock.elapsed();
    };
    QTimer::singleShot(100, &receiver,
                       [&]
                       {
                           clock.start();
                           QTimer::singleShot(0, &receiver, chain);
                           // Started from inside the pause, so the measured time contains no
                           // waiting for finish() to begin.
                           bus = std::thread(
                               [&]
                               {
                                   QElapsedTimer calls;
                                   calls.start();
                                   for (int i = 0; i < kCalls; ++i)
                                       QMetaObject::invokeMethod(
                                           &receiver,
                                           [counter = QueuedPointer(&answered)]
                                           {
                                               ++*counter.Arrive();
                                               counter.Leave();
                                           },
                                           Qt::BlockingQueuedConnection);
                                   callsMs = calls.elapsed();
                               });
                       });
    // Continue once both have ended, or after a bound that a polling pause would need.
    QTimer press;
    press.setInterval(20);
    QObject::connect(&press, &QTimer::timeout, &receiver,
                     [&]
                     {
                         // The clock is invalid until the measurement starts, so the bound cannot
                         // end the pause before that.
                         if ((callsMs >= 0 && chainMs >= 0) || (clock.isValid() && clock.elapsed() > 10000))
                             run.window()->continueButton()->click();
                     });
    press.start();
    run.finish();
    // Must come before the join: if the pause ended early, the bus thread may still be blocked in
    // a call that only this thread can answer, and joining it then would deadlock.
    PumpUntil([&] { return callsMs >= 0; }, 30000);
    bus.join();
    EXPECT_EQ(answered, kCalls);
    EXPECT_EQ(chained, kCalls);
    // Checked on its own because the initial -1 would pass the upper limit.
    EXPECT_GE(callsMs, 0);
    EXPECT_LT(callsMs, 1000) << "calls from another thread wait for a poll";
    EXPECT_GE(chainMs, 0);
    EXPECT_LT(chainMs, 1000) << "timers wait for a poll";
    EXPECT_FALSE(run.isRunning());
}

TEST_F(ProgressTest, ReportsFromABatchThreadReachTheWindowThroughTheGuiLoop)
{
    HDRProgressThread run(1, 0);
    AddProgressStep(11, 1);
    std::thread batch(
        []
        {
            for (int i = 1; i <= 20; ++i)
                SetProgressFraction(11, float(i) / 20.0f);
            SetProgressText(11, QStringLiteral("Stapel fertig"), 0);
        });
    // Joining without running events works only because reports from another thread do not wait
    // for the GUI thread.
    batch.join();
    EXPECT_TRUE(PumpUntil([&run] { return run.window()->progressBar()->value() == 100; }));
    // Waited for separately, as the text may arrive after the final fraction.
    EXPECT_TRUE(PumpUntil([&run] { return !run.window()->log()->toPlainText().isEmpty(); }));
}

TEST_F(ProgressTest, ASecondRunStaysInertAndLeavesTheFirstAlone)
{
    HDRProgressThread outer(2, 0);
    AddProgressStep(5, 0);
    {
        HDRProgressThread inner(1, 0);
        EXPECT_EQ(inner.window(), nullptr);
        EXPECT_EQ(g_pProgressThread, &outer);
        // Goes to the outer run although the inner one is newer, which is why the outer run ends
        // with two steps.
        AddProgressStep(6, 0);
    }
    // The inner run never became current, so its destructor must leave the pointer alone.
    EXPECT_EQ(g_pProgressThread, &outer);
    ASSERT_NE(outer.window(), nullptr);
    EXPECT_TRUE(outer.window()->isVisible());
    EXPECT_EQ(outer.m_vSteps.size(), 2u);
}

// A load whose files were refused ends after its first steps: completing its run fills the bar
// that the steps it never reached kept at a third; an inert inner run completes nothing.
TEST_F(ProgressTest, ACompletedRunStandsFullAndAnInertOneCompletesNothing)
{
    HDRProgressThread run(3, 0);
    AddProgressStep(1, 0);
    SetProgressFraction(1, 1.0f);
    AddProgressStep(2, 0);
    ASSERT_NE(run.window(), nullptr);
    // Step 2 takes one of the three announced places, so the divisor stays 3: 1.0 / 3 shows as 33.
    EXPECT_EQ(run.window()->progressBar()->value(), 33);
    {
        HDRProgressThread inner(1, 0);
        CompleteProgress(inner);
    }
    EXPECT_EQ(run.window()->progressBar()->value(), 33);
    CompleteProgress(run);
    EXPECT_EQ(run.window()->progressBar()->value(), 100);
    EXPECT_FLOAT_EQ(run.window()->overall(), 1.0f);
}

TEST_F(ProgressTest, WindowKeepsItsBarCannotBeClosedAndReopensWhereItWasDragged)
{
    HDRProgressWindow window;
    window.show();
    SMessage message;
    window.receiveMessage(message, 0.5f);
    // A lower fraction must not pull the bar back from 50.
    window.receiveMessage(message, 0.0f);
    EXPECT_EQ(window.progressBar()->value(), 50);
    window.receiveMessage(message, 0.999f);
    // Truncated, not rounded: 99.9 percent shows 99, so 100 appears only on completion.
    EXPECT_EQ(window.progressBar()->value(), 99);

    window.close();
    EXPECT_TRUE(window.isVisible());

    // move() places the frame, so the frame position is what has to be compared. The odd offset
    // keeps the target apart from the starting place.
    const QPoint dragged = window.frameGeometry().topLeft() + QPoint(37, 23);
    window.move(dragged);
    QCoreApplication::processEvents();
    // Built while the first window still exists and never shown: the position is taken over on
    // construction.
    HDRProgressWindow next;
    EXPECT_EQ(next.frameGeometry().topLeft(), dragged);
}

// A run's window is application-modal and takes the keyboard while it is shown. When it goes it
// hands the keyboard to the window below: a modal window still open, else the window that had it
// when the run began, else the main window. A window that no longer had it (the user went to
// another program meanwhile) gives nothing.
TEST_F(ProgressTest, AWindowThatHadTheKeyboardHandsItBackWhenItGoes)
{
    struct Host : ProgressWindowHost
    {
        QWidget* main = nullptr;
        QString replaceStyleTokens(const QString&) const override { return QString(); }
        QRect mainWindowGeometry() const override { return main->geometry(); }
        QWidget* mainWindow() const override { return main; }
    };
    QWidget main;
    QWidget tool;
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    Host host;
    host.main = &main;
    SetProgressWindowHost(&host);
    main.show();
    tool.show();
    const auto activate = [](QWidget* window)
    {
        // Without an active window there is nothing to wait for, whereas activateWindow() takes
        // effect only through later events.
        if (window == nullptr)
            QApplication::setActiveWindow(nullptr);
        else
        {
            window->activateWindow();
            PumpUntil([window] { return QApplication::activeWindow() == window; });
        }
    };
    struct Case
    {
        const char* name;
        QWidget* before;
        bool dialogOpen;
        bool leftForAnotherProgram;
        QWidget* after;
    };
    const Case cases[] = {
        {"nothing had it: the main window", nullptr, false, false, &main},
        {"the window that had it", &tool, false, false, &tool},
        {"a modal window still open", &main, true, false, &dialog},
        {"another program has it", &main, false, true, nullptr},
    };
    for (const Case& c : cases)
    {
        activate(c.before);
        if (c.dialogOpen)
        {
            // Opened after main got the keyboard, so this case shows that an open modal window
            // wins over the one remembered.
            dialog.show();
            PumpUntil([&] { return QApplication::activeWindow() == &dialog; });
        }
        {
            HDRProgressThread run(1, 0);
            ASSERT_NE(run.window(), nullptr) << c.name;
            PumpUntil([&] { return run.window()->isActiveWindow(); });
            EXPECT_TRUE(run.window()->isActiveWindow()) << c.name;
            // Stands for the user switching to another program while the run is still going.
            if (c.leftForAnotherProgram) QApplication::setActiveWindow(nullptr);
        }
        // Checked without pumping: the hand-over has happened by the time the run's destructor
        // returns.
        EXPECT_EQ(QApplication::activeWindow(), c.after) << c.name;
        dialog.hide();
    }
    // The host is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    SetProgressWindowHost(nullptr);
}
