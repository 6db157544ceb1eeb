#pragma once

#include <QMetaType>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <vector>

// The progress protocol: long operations register weighted steps with the active progress run
// (HDRProgressThread) and report texts and fractions for them; the run's window shows the
// weighted mean of all step fractions and a log of the texts. Everything is inert while no run
// is active and when the progress display option is "never".

using f32 = float;

// One progress message, passed by value (also through queued connections).
struct SMessage
{
    int m_iStepId = 0;
    QString m_sText;           // log line; empty for none
    int m_iType = 0;           // 0 information, 1 warning, 2 error
    float m_fProgress = -1.0f; // fraction 0..1 of the step; negative: text only
};
Q_DECLARE_METATYPE(SMessage)

// Registers a step with the active run unless its steps are locked; a non-zero lock keeps every
// later registration of the run out (outer operations keep their inner operations' steps away).
void AddProgressStep(int stepId, int lock);
void SetProgressText(int stepId, const QString& text, int type);
void SetProgressFraction(int stepId, float fraction);
void SendProgressMessage(int stepId, const QString& text, int type, float fraction);
void UpdateProgress(const SMessage& message);
void SetProgressWindowTitle(const QString& text);
// Ends the active run (waiting for Continue after an error) without destroying it.
void FinishProgress();
float GetProgressStepWeight(unsigned int stepId);

// True while a progress run is active, that is while a calculation is under way.
bool IsProgressRunActive();

// A computation on the GUI thread keeps its progress window alive through the event rounds of its
// reports. Those rounds run no timer of the program's own: what timers start (tile pictures, the
// views' frames, deferred updates) would read or change the pixels the computation is writing, so
// it waits until the computation has ended. Objects given here (the progress window, the hand-over
// poll) and their children keep their timers.
void KeepTimersDuringProgressReports(QObject* object);
// True on the GUI thread inside such an event round: work that a queued call starts waits for the
// end of the computation (it is asked again later) instead of running inside it.
bool InsideProgressReport();

// The session ends and nobody is there to answer: an error pause under way is continued as if
// Continue had been pressed, and no run begins one while this holds.
void EndErrorPauses(bool ended);
bool ErrorPausesEnded();

// Work on a thread of its own that the session's end must wait for (a batch run): counted from its
// first step to its last. The end asks it to stop before its next file, and lets the engine and the
// decode helpers go only once no such work is left.
void BeginSessionWork();
void EndSessionWork();
bool SessionWorkUnderWay();
void AskSessionWorkToStop(bool stop);
bool SessionWorkAskedToStop();
// Blocks until no session work is under way.
void WaitForSessionWork();

// Moments of a run on the GUI thread that a test reaches through the hook below (to deliver a signal
// there, for example); the program installs none.
enum class ProgressMoment
{
    Report,    // a report, just before its event round
    Finishing, // the operation is over, its run's end (and an error pause) not begun yet
    Pause,     // in an error pause, before its first event round
};
void SetProgressMomentHook(std::function<void(ProgressMoment)> hook);
void AtProgressMoment(ProgressMoment moment);

// True when the options say the progress display is never shown.
bool ProgressDisplayNever();

// The engine hands its effect loops' progress to the protocol through this sink.
void EngineProgressSink(int stepId, float fraction);

// One progress run as the protocol sees it: its weighted steps and the signals that carry its
// messages to whatever shows them. The progress window's delay thread is the run the program uses.
class ProgressRun : public QThread
{
    Q_OBJECT

public:
    struct Step
    {
        int stepId;
        float fraction;
    };

    using QThread::QThread;

    // Ends the run (waiting for Continue after an error) without destroying it.
    virtual void finish() = 0;

    std::vector<Step> m_vSteps;
    int m_iExpectedSteps = 0;
    int m_iStepsLocked = 0;

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString text);
};

// The operation of the run is over before the steps it announced were reached (its files were
// refused): its registered steps count as done and no other step is awaited, so the bar stands
// full, also through the error pause. Does nothing unless the run is the active one.
void CompleteProgress(const ProgressRun& run);

// The active run; null when none.
extern std::atomic<ProgressRun*> g_pProgressThread;
