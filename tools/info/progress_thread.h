#pragma once

#include "services/progress.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

class QCloseEvent;
class QLabel;
class QMoveEvent;
class QPaintEvent;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QTextEdit;

// What the progress window needs of the main window. The main window installs itself; without it
// the window keeps Qt's own style and centres on the primary screen.
class ProgressWindowHost
{
public:
    virtual ~ProgressWindowHost() = default;
    virtual QString replaceStyleTokens(const QString& styleSheet) const = 0;
    virtual QRect mainWindowGeometry() const = 0;
    // The window that gets the keyboard back when a run's window goes and nothing else has it.
    virtual QWidget* mainWindow() const = 0;
};
void SetProgressWindowHost(ProgressWindowHost* host);

// The small window of a progress run: log, bar, wait icon, Continue and Stop. The user cannot
// close it; it disappears when its run ends.
class HDRProgressWindow : public QWidget
{
    Q_OBJECT

public:
    HDRProgressWindow();
    ~HDRProgressWindow() override;

    void setBaseTitle(const QString& title);
    void placeWindow();
    // Shows Stop (and the log when asked) for operations that can be cancelled; the caller
    // connects its clicked().
    QPushButton* enableStopButton(bool showLog);
    // The run ended after an error: the log, the notice and Continue stay until Continue.
    void showErrorPause();

    unsigned int highestType() const { return m_iHighestType; }
    float overall() const { return m_fOverall; }
    QTextEdit* log() const { return m_pLog; }
    QProgressBar* progressBar() const { return m_pProgressBar; }
    QLabel* waitLabel() const { return m_pWaitLabel; }
    QPushButton* continueButton() const { return m_pContinueButton; }
    QPushButton* stopButton() const { return m_pStopButton; }

    // Where progress windows opened first and where the user last moved one; shared by all.
    static QRect s_FirstRect;
    static QRect s_LastUserRect;

public slots:
    void receiveMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    unsigned int m_iHighestType = 0;
    QString m_sTitle;
    // The last error the run told, which the error pause announces.
    QString m_sLastError;
    float m_fOverall = 0.0f;
};

// One progress run. The operation creates it at its start and destroys it at its end. Its own
// thread does no work on the data: it only shows the window once the delay has passed (so short
// operations never flash a window) and keeps the run's end waiting while an error log is read.
class HDRProgressThread : public ProgressRun
{
    Q_OBJECT

public:
    HDRProgressThread(int expectedSteps, int delayMs);
    ~HDRProgressThread() override;

    void setup(int expectedSteps, const QString& title, int delayMs);
    void finish() override;

    HDRProgressWindow* window() const { return m_pWindow; }
    int delayMs() const { return m_iDelayMs; }

public slots:
    void continueClicked();

signals:
    void messagesQueued();

protected:
    void run() override;

private:
    void showUntilFinished();
    void queueMessage(SMessage message, f32 overall);
    void deliverMessages();

    // Messages go to the window under a lock of our own: as a queued call's arguments they would
    // cross from a reporting thread inside Qt, out of a race checker's sight.
    std::mutex m_MessagesMutex;
    std::vector<std::pair<SMessage, f32>> m_vMessages;

    // Standard primitives rather than Qt's: a race checker sees their hand-overs.
    std::mutex m_Mutex;
    bool m_bFinished = false;
    bool m_bErrorPause = false;
    int m_iDelayMs = 0;
    std::condition_variable m_WaitCondition;
    HDRProgressWindow* m_pWindow = nullptr;
    // The window that had the keyboard when the run began.
    QPointer<QWidget> m_pKeyboardWindow;
};
