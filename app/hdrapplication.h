#pragma once

#include <QApplication>
#include <QSharedMemory>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTimer;

// The program's application object: keeps the program to one running instance and hands a
// second start's arguments to the first, holds back user input while the engine animates a
// slider or builds previews, and turns an exception escaping an event handler into a saved
// recovery project and a message instead of a crash.
class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    // Size of the single-instance segment: a page, the size the hand-over was designed for.
    static constexpr int SegmentSize = 4096;

    HDRApplication(int& argc, char** argv, const QString& key);
    ~HDRApplication() override;

    // True when another instance was running at construction.
    bool isRunning() const { return m_bIsRunning; }
    // After a hand-over that nobody took: when the running instance has ended meanwhile (also one
    // killed and not yet collected by its parent), takes its segment over and becomes the first
    // instance; false when it still runs (it does not answer) or the segment could not be made.
    bool takeOverFromGoneOwner();
    // The process id of the running instance; 0 when this process is the only instance.
    qint64 ownerProcess();
    // What a start says when the running instance (process `owner`) does not take its hand-over of
    // `names`, in the interface language.
    static QString ownerDoesNotAnswerText(qint64 owner, const QStringList& names);
    // Hands a message to the running instance and waits until it took it; false when this
    // process is the only instance or the running instance did not take the message in time
    // (the message is then withdrawn, never handled later); false and withdrawn too once a
    // termination signal was caught (Platform::CatchTerminationSignals). The running instance takes messages
    // also while it shows a modal window, and handles them in order once that window is closed.
    bool sendMessage(const QString& text);
    // Gives up being the running instance, removing the segment and its semaphore: called once the
    // event loop has ended, so a start while this process still tears down becomes the first
    // instance instead of handing its arguments to a process that no longer reads them. Also runs
    // at an exit() or quick_exit() of the process that skips that teardown.
    void releaseInstance();

    QString fileOpenPath() const { return m_sFileOpenPath; }
    QString systemText() const { return m_sSystemText; }

    // The argument text of a start: the arguments after the program path as a JSON array of
    // strings, so that splitArgumentText gives every argument back unchanged.
    static QString joinArgumentText(const QStringList& arguments);
    static QStringList splitArgumentText(const QString& text);

    // Writes the recovery project to the given path; true when it saved. Installed by the main
    // window once a project can be saved.
    using RecoveryWriter = std::function<bool(const QString& path)>;
    static void setRecoveryWriter(RecoveryWriter writer);
    // The path of the recovery project in the per-user folder.
    static QString recoveryProjectPath();

    bool notify(QObject* receiver, QEvent* e) override;

signals:
    void messageAvailable(QString text);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void handleException(const QString& errorText, bool outOfMemory);
    // Moves the segment's messages to the pending list and marks them taken for their senders.
    void takeMessages();
    // Emits messageAvailable for each pending message, in order, while no modal window is open.
    void handlePendingMessages();
    // Attaches to the segment of the running instance or makes this process the first instance.
    void claimInstance();
    bool takeOverStaleSegment();

    QString m_sFileOpenPath;
    bool m_bIsRunning = false;
    // Empty once given up.
    std::optional<QSharedMemory> m_SharedMemory;
    QString m_sSystemText;
    QTimer* m_pPollTimer = nullptr;
    bool m_bHandlingMessages = false;
    // Messages taken from the segment and not yet handled, in the order they arrived.
    QStringList m_lPendingMessages;
};
