#include "app/sessionend.h"

#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/terminationsignals.h"
#include "services/progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <iostream>

namespace
{
QPointer<HDRMainWindow> g_window;
bool g_requested = false;
bool g_ending = false;
// Since the signal: a calculation still under way after kStopCalculationMs is stopped, so that the
// end can save the work before the end at the latest comes (see main).
QElapsedTimer g_sinceSignal;
constexpr qint64 kStopCalculationMs = 4000;

void StopALongCalculation()
{
    if (!g_sinceSignal.isValid() || g_sinceSignal.elapsed() < kStopCalculationMs) return;
    if (MP_UI_GetCalculationRunning() != 1 || MP_UI_GetAbort() == 1) return;
    std::cout << "Session end: the calculation under way is stopped" << std::endl;
    MP_UI_SetAbort(1);
}

bool Busy()
{
    // A batch run works on its own thread with the engine and the decode helpers, which the end
    // takes away: it ends first (before its next file, its file at work stopped after a while).
    return MP_UI_GetSliderPressed() == 1 || MP_UI_GetCalculationRunning() == 1 || InsideProgressReport() ||
           SessionWorkUnderWay();
}

void LookAgain();

void EndWhenIdle()
{
    if (!g_window || !g_requested) return;
    // The window refuses to close under a held slider or a running calculation; the end waits for
    // them instead of pulling the engine away from under them.
    if (Busy())
    {
        StopALongCalculation();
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
    if (Busy()) StopALongCalculation();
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

void EndSessionOnTerminationSignals()
{
    Platform::WatchTerminationSignals(QCoreApplication::instance(),
                                      [](int number)
                                      {
                                          std::cout << "Signal " << number << ": ending" << std::endl;
                                          // One end at a time: a second signal finds it under way.
                                          if (g_requested) return;
                                          g_requested = true;
                                          g_sinceSignal.start();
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
        g_sinceSignal.invalidate();
        AskSessionWorkToStop(false);
    }
    // A new session's pauses wait for Continue again.
    if (g_window && !g_requested) EndErrorPauses(false);
    if (g_window && g_requested && !g_ending) Begin();
}
