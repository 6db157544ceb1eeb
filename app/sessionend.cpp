#include "app/sessionend.h"

#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/terminationsignals.h"
#include "services/progress.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace
{
QPointer<HDRMainWindow> g_window;
bool g_requested = false;
bool g_ending = false;

// At the signal, on the end's own thread: the main thread may be deep in a calculation or a load
// that runs no event loop for seconds. Flags only, and a line written straight to the console.
void OnTheSignal(int number)
{
    char line[64];
    const int length = std::snprintf(line, sizeof(line), "Signal %d: ending\n", number);
    if (length > 0)
    {
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, std::size_t(length));
    }
    const bool calculating = MP_UI_GetCalculationRunning() == 1;
    MP_UI_SetEnding(1);
    AskSessionWorkToStop(true);
    if (calculating)
    {
        static const char stopped[] = "Session end: the calculation under way is stopped\n";
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, stopped, sizeof(stopped) - 1);
    }
}

bool Busy()
{
    // A batch run works on its own thread with the engine and the decode helpers, which the end
    // takes away: it ends first (before its next file, its file at work stopped). A write under way
    // finishes whole before its window goes.
    return MP_UI_GetSliderPressed() == 1 || MP_UI_GetCalculationRunning() == 1 || InsideProgressReport() ||
           SessionWorkUnderWay() || Platform::TemporariesUnderWay() > 0;
}

void LookAgain();

void EndWhenIdle()
{
    if (!g_window || !g_requested) return;
    // The window refuses to close under a held slider or a running calculation; the end waits for
    // them instead of pulling the engine away from under them.
    if (Busy())
    {
        LookAgain();
        return;
    }
    g_window->endSession();
    // Also ends the loops of boxes and dialogs that are open, and the main loop should another
    // window still be open.
    QCoreApplication::exit(0);
}

// Before the window exists, a box of its start-up (a failed load, the recovery question) would hold
// it back for good: a box's loop ends unanswered (the main loop runs anew), until the window is
// there and closes.
void ReleaseStartUp()
{
    if (g_window || !g_requested) return;
    if (QApplication::activeModalWidget() && !Busy()) QCoreApplication::exit(0);
    LookAgain();
}

// The look after a busy moment. Its timer also runs in the event rounds of a computation's reports,
// which hold other timers back, so the end comes at the first look after the computation.
void LookAgain()
{
    static QPointer<QTimer> timer;
    if (!timer)
    {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(200);
        KeepTimersDuringProgressReports(timer);
        QObject::connect(timer, &QTimer::timeout,
                         []
                         {
                             if (g_window)
                                 EndWhenIdle();
                             else
                                 ReleaseStartUp();
                         });
    }
    timer->start();
}

void Begin()
{
    g_ending = true;
    QMetaObject::invokeMethod(
        g_window, [] { EndWhenIdle(); }, Qt::QueuedConnection);
}
} // namespace

void PrepareTheSessionEnd()
{
    Platform::AtTheSignal(&OnTheSignal);
}

void EndSessionOnTerminationSignals()
{
    Platform::WatchTerminationSignals(QCoreApplication::instance(),
                                      [](int)
                                      {
                                          // One end at a time: a second signal finds it under way.
                                          if (g_requested) return;
                                          g_requested = true;
                                          // As at the signal (PrepareTheSessionEnd), for a process
                                          // without the end's thread.
                                          MP_UI_SetEnding(1);
                                          AskSessionWorkToStop(true);
                                          // At once, in whatever event round the signal comes: an
                                          // error pause has nobody to wait for from now on, also one
                                          // that is about to begin.
                                          EndErrorPauses(true);
                                          if (g_window)
                                              Begin();
                                          else
                                              ReleaseStartUp();
                                      });
}

void SetSessionWindow(HDRMainWindow* window)
{
    g_window = window;
    // An end that was asked for went with the window it closed.
    if (!g_window)
    {
        g_requested = g_ending = false;
        MP_UI_SetEnding(0);
        AskSessionWorkToStop(false);
    }
    // A new session's pauses wait for Continue again.
    if (g_window && !g_requested) EndErrorPauses(false);
    if (g_window && g_requested && !g_ending) Begin();
}
