#include "app/sessionend.h"

#include "engine/core/settings.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/terminationsignals.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <iostream>

namespace
{
QPointer<HDRMainWindow> g_window;
bool g_requested = false;
bool g_ending = false;

bool Busy()
{
    return MP_UI_GetSliderPressed() == 1 || MP_UI_GetCalculationRunning() == 1 || InsideProgressReport();
}

// A run that ended after an error waits in its window for Continue, in a loop of its own that no
// end of the event loop reaches; its log has been written, so it is continued as the user would.
void ContinueErrorPauses()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<HDRProgressWindow*>(widget))
            if (progress->isVisible() && progress->continueButton() &&
                progress->continueButton()->isVisible())
                progress->continueButton()->click();
}

void EndWhenIdle()
{
    if (!g_window) return;
    ContinueErrorPauses();
    // The window refuses to close under a held slider or a running calculation; the end waits for
    // them instead of pulling the engine away from under them.
    if (Busy())
    {
        QTimer::singleShot(200, g_window, [] { EndWhenIdle(); });
        return;
    }
    g_window->endSession();
    // Also ends the loops of boxes and dialogs that are open, and the main loop should another
    // window still be open.
    QCoreApplication::exit(0);
}

// Before the window exists, a box of its start-up (a failed load, the recovery question) would hold
// it back for good: a box's loop ends unanswered (the main loop runs anew), an error pause is
// continued, until the window is there and closes.
void ReleaseStartUp()
{
    if (g_window || !g_requested) return;
    ContinueErrorPauses();
    if (QApplication::activeModalWidget() && !Busy()) QCoreApplication::exit(0);
    QTimer::singleShot(200, QCoreApplication::instance(), [] { ReleaseStartUp(); });
}

void Begin()
{
    g_ending = true;
    QTimer::singleShot(0, g_window, [] { EndWhenIdle(); });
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
    if (!g_window) g_requested = g_ending = false;
    if (g_window && g_requested && !g_ending) Begin();
}
