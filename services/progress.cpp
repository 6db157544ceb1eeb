/*
 * Carries step fractions and texts from a computation to the active run and keeps that run's
 * window alive meanwhile. A report goes through SendProgressMessage to UpdateProgress, which
 * updates the step under g_stepsMutex, emits the weighted total and then lets events run with the
 * program's timers held back. A step has to be registered with AddProgressStep first, as a message
 * for an unknown step is dropped. A separate counter under g_workMutex lets the session's end ask
 * background work to stop and wait for it.
 */
#include "services/progress.h"

#include "engine/core/progress.h"
#include "services/options_model.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

std::atomic<ProgressRun*> g_pProgressThread{nullptr};

namespace
{
// The active run's steps: load threads report beside the thread that started them.
std::mutex g_stepsMutex;

std::atomic<bool> g_errorPausesEnded{false};

// GUI thread only.
std::function<void(ProgressMoment)> g_momentHook;
// Counts nested reports: an event handler run by one report may itself report.
int g_reportDepth = 0;
std::vector<QPointer<QObject>> g_keptTimers;

bool KeepsTimers(const QObject* receiver)
{
    for (const QObject* o = receiver; o != nullptr; o = o->parent())
        for (const QPointer<QObject>& kept : g_keptTimers)
            if (kept == o) return true;
    return false;
}

// A timer event held back here fires again after its interval, so nothing is lost: it comes once
// the computation no longer reports.
class HoldTimers : public QObject
{
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return g_reportDepth > 0 && event->type() == QEvent::Timer && !KeepsTimers(receiver);
    }
};

void RunReportEvents()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (QThread::currentThread() != app->thread())
    {
        // Off the GUI thread no filter is installed: processEvents serves the calling thread's own
        // events, and g_reportDepth belongs to the GUI thread.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    static HoldTimers filter;
    // Only the outermost report installs the filter and only it removes it; a nested one going
    // from 1 to 2 and back leaves it in place for the outer round.
    if (g_reportDepth++ == 0) app->installEventFilter(&filter);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (--g_reportDepth == 0) app->removeEventFilter(&filter);
}
} // namespace

void KeepTimersDuringProgressReports(QObject* object)
{
    std::erase_if(g_keptTimers, [](const QPointer<QObject>& kept) { return kept.isNull(); });
    if (object != nullptr) g_keptTimers.emplace_back(object);
}

void EndErrorPauses(bool ended)
{
    g_errorPausesEnded = ended;
}

bool ErrorPausesEnded()
{
    return g_errorPausesEnded;
}

namespace
{
std::mutex g_workMutex;
std::condition_variable g_workDone;
int g_work = 0;
std::atomic<bool> g_workAskedToStop{false};
} // namespace

void BeginSessionWork()
{
    const std::lock_guard<std::mutex> lock(g_workMutex);
    ++g_work;
}

void EndSessionWork()
{
    {
        const std::lock_guard<std::mutex> lock(g_workMutex);
        --g_work;
    }
    g_workDone.notify_all();
}

bool SessionWorkUnderWay()
{
    const std::lock_guard<std::mutex> lock(g_workMutex);
    return g_work > 0;
}

void AskSessionWorkToStop(bool stop)
{
    // Only sets a flag: the work has to poll SessionWorkAskedToStop itself, and the flag stays set
    // until this is called with false.
    g_workAskedToStop = stop;
}

bool SessionWorkAskedToStop()
{
    return g_workAskedToStop.load();
}

void WaitForSessionWork()
{
    std::unique_lock<std::mutex> lock(g_workMutex);
    // The predicate is tested before sleeping and after each wake-up, so the call returns at once
    // when there is no work, and a spurious wake-up does not end the wait.
    g_workDone.wait(lock, [] { return g_work <= 0; });
}

void SetProgressMomentHook(std::function<void(ProgressMoment)> hook)
{
    g_momentHook = std::move(hook);
}

void AtProgressMoment(ProgressMoment moment)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (g_momentHook && app != nullptr && QThread::currentThread() == app->thread()) g_momentHook(moment);
}

bool InsideProgressReport()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread() && g_reportDepth > 0;
}

void EngineProgressSink(int stepId, float fraction)
{
    if (ProgressDisplayNever()) return;
    SetProgressFraction(stepId, fraction);
}

bool ProgressDisplayNever()
{
    const OptionsModel* options = CurrentOptions();
    // Without an options model the display counts as allowed.
    return options != nullptr && options->progressBarIndex() == 0;
}

float GetProgressStepWeight(unsigned int stepId)
{
    switch (stepId)
    {
    case 3:
    case 12:
    case 32:
        return 0.5f;
    case 33:
        return 1.5f;
    case 34:
        return 4.0f;
    case 35:
    case 36:
        return 0.25f;
    case 39:
    case 41:
        return 0.1f;
    default:
        return 1.0f;
    }
}

void AddProgressStep(int stepId, int lock)
{
    if (ProgressDisplayNever()) return;
    ProgressRun* run = g_pProgressThread;
    if (run == nullptr) return;
    const std::lock_guard guard(g_stepsMutex);
    if (run->m_iStepsLocked != 0) return;
    const bool known = std::any_of(run->m_vSteps.begin(), run->m_vSteps.end(),
                                   [stepId](const ProgressRun::Step& step) { return step.stepId == stepId; });
    if (!known) run->m_vSteps.push_back({stepId, 0.0f});
    // Set even when the step was already known; 0 leaves the list open for later steps.
    run->m_iStepsLocked = lock;
}

void SetProgressText(int stepId, const QString& text, int type)
{
    if (ProgressDisplayNever()) return;
    SendProgressMessage(stepId, text, type, -1.0f);
}

void SetProgressFraction(int stepId, float fraction)
{
    if (ProgressDisplayNever()) return;
    SendProgressMessage(stepId, QString(), 0, fraction);
}

void SendProgressMessage(int stepId, const QString& text, int type, float fraction)
{
    if (ProgressDisplayNever() || g_pProgressThread == nullptr) return;
    SMessage message;
    message.m_iStepId = stepId;
    message.m_sText = text;
    message.m_iType = type;
    message.m_fProgress = fraction;
    UpdateProgress(message);
}

void UpdateProgress(const SMessage& message)
{
    if (ProgressDisplayNever()) return;
    ProgressRun* run = g_pProgressThread;
    if (run == nullptr) return;
    float overall = 0.0f;
    {
        const std::lock_guard lock(g_stepsMutex);
        auto step =
            std::find_if(run->m_vSteps.begin(), run->m_vSteps.end(),
                         [&message](const ProgressRun::Step& s) { return s.stepId == message.m_iStepId; });
        // Drops the whole message, its text included, when the step was never registered, for
        // example because an outer operation had locked the list.
        if (step == run->m_vSteps.end()) return;
        // A step's fraction never goes back; a text-only message leaves it alone.
        if (message.m_fProgress >= 0.0f && message.m_fProgress >= step->fraction)
            step->fraction = message.m_fProgress;

        float sum = 0.0f;
        float weights = 0.0f;
        for (const ProgressRun::Step& s : run->m_vSteps)
        {
            const float weight = GetProgressStepWeight(unsigned(s.stepId));
            // With step 3 done, step 34 half done and no other step awaited, the total is (0.5 * 1
            // + 4 * 0.5) / 4.5, about 0.56.
            sum += weight * s.fraction;
            weights += weight;
        }
        // Steps announced but not registered yet count with weight 1 and nothing done.
        const int registered = int(run->m_vSteps.size());
        // Two registered steps of weight 1 with five expected give weights of 5, so both done
        // shows 0.4 and not 1.
        if (run->m_iExpectedSteps > registered) weights += float(run->m_iExpectedSteps - registered);
        overall = std::clamp(sum / std::max(0.001f, weights), 0.0f, 1.0f);
    }

    // Emitted after the lock is released: a directly connected slot or the event round below may
    // report again, and g_stepsMutex is not recursive.
    emit run->sendMessage(message, overall);
    emit run->repaintWindow();
    AtProgressMoment(ProgressMoment::Report);
    RunReportEvents();
}

void SetProgressWindowTitle(const QString& text)
{
    if (ProgressDisplayNever()) return;
    ProgressRun* run = g_pProgressThread;
    if (run == nullptr) return;
    emit run->updateWindowTitle(text);
    emit run->repaintWindow();
}

bool IsProgressRunActive()
{
    return g_pProgressThread.load() != nullptr;
}

void FinishProgress()
{
    if (ProgressDisplayNever()) return;
    if (ProgressRun* run = g_pProgressThread) run->finish();
}

void CompleteProgress(const ProgressRun& run)
{
    if (ProgressDisplayNever()) return;
    ProgressRun* active = g_pProgressThread;
    if (active != &run) return;
    int first = 0;
    {
        const std::lock_guard lock(g_stepsMutex);
        if (active->m_vSteps.empty()) return;
        // Clears the awaited steps, else UpdateProgress would still add their weight and keep the
        // bar short of full.
        active->m_iExpectedSteps = 0;
        for (ProgressRun::Step& step : active->m_vSteps)
            step.fraction = 1.0f;
        first = active->m_vSteps.front().stepId;
    }
    // Goes through the normal report once the lock is gone, as UpdateProgress takes it again. With
    // all steps at 1 the total is 1, whichever step carries the message.
    SetProgressFraction(first, 1.0f);
}
