#include "tools/info/progress_thread.h"

#include "engine/core/math.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "helper/racecheck.h"
#include "tools/settings/options_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <iostream>

QRect HDRProgressWindow::s_FirstRect{QPoint(-1, -1), QPoint(-3, -3)};
QRect HDRProgressWindow::s_LastUserRect{QPoint(-1, -1), QPoint(-3, -3)};

namespace
{
ProgressWindowHost* g_host = nullptr;

const char* const kBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: "
    "0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk "
    "{ background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 "
    "#STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  "
    "color: #STYLE_PROBARTEXTCOL; }";

const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, "
    "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } "
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 "
    "#STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, "
    "stop: "
    "0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
    "STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+6, stop: 1 "
    "#STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
    "STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; } "
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

QString ButtonRule(const char* selector, const char* top, const char* bottom, const char* border,
                   const char* text)
{
    return QStringLiteral(
               "%1 { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #%2, stop: 1 #%3); "
               "border: 1px solid #%4; border-radius: STYLE_BORDERRADIUS-1; color: #%5; } ")
        .arg(QLatin1String(selector), QLatin1String(top), QLatin1String(bottom), QLatin1String(border),
             QLatin1String(text));
}

QString ButtonStyle()
{
    return ButtonRule("QPushButton", "STYLE_BACKGROUND+3", "STYLE_BACKGROUND+2", "STYLE_BORDERCOLOR",
                      "STYLE_TEXTCOLOR+1") +
           ButtonRule("QPushButton:disabled", "STYLE_BACKGROUND+4", "STYLE_BACKGROUND+5", "STYLE_BORDERCOLOR",
                      "STYLE_TEXTCOLOR-4") +
           ButtonRule("QPushButton:hover", "STYLE_MAINCOLOR", "STYLE_MAINCOLOR+1", "STYLE_MAINCOLOR+3",
                      "STYLE_TEXTCOLOR+1") +
           ButtonRule("QPushButton:hover:checked", "STYLE_MAINCOLOR+1", "STYLE_MAINCOLOR+3",
                      "STYLE_MAINCOLOR+3", "STYLE_TEXTCOLOR+1") +
           ButtonRule("QPushButton:checked", "STYLE_MAINCOLOR", "STYLE_MAINCOLOR+1", "STYLE_MAINCOLOR",
                      "STYLE_TEXTCOLOR+1") +
           ButtonRule("QPushButton:pressed", "STYLE_MAINCOLOR-2", "STYLE_MAINCOLOR-1", "STYLE_BORDERCOLOR",
                      "STYLE_TEXTCOLOR+1");
}

// Style sheets carry the theme's tokens; without the main window's token replacement they would
// not parse, so the widget then keeps Qt's own look.
void SetStyle(QWidget* widget, const QString& styleSheet)
{
    if (g_host != nullptr) widget->setStyleSheet(g_host->replaceStyleTokens(styleSheet));
}

QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The window is application-modal, so while it is shown Qt passes the keyboard on to it, also when
// the focus is given to the main window meanwhile. Without a window manager nobody hands it back
// when the window goes, and a window given the focus meanwhile keeps it on the screen while Qt
// takes no window for active: no shortcut would act. So the window that had the keyboard hands it
// to the window below: a modal window still open, else the one that had it when the run began,
// else the main window.
void ReturnKeyboard(QWidget* before)
{
    if (QApplication::activeWindow() != nullptr) return;
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr && before != nullptr && before->isVisible()) target = before;
    if (target == nullptr && g_host != nullptr) target = g_host->mainWindow();
    if (target == nullptr || !target->isVisible()) return;
    target->activateWindow();
    // Where the screen's focus is on the window already, asking for it changes nothing there.
    if (QApplication::activeWindow() != target) QApplication::setActiveWindow(target);
}

QPushButton* IconButton(const char* icon, const QString& toolTip)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setFixedSize(34, 34);
    button->setToolTip(ToolTip(toolTip));
    // The button shows only its icon; a screen reader says what the tip says.
    button->setAccessibleName(toolTip);
    SetStyle(button, ButtonStyle());
    button->hide();
    return button;
}
} // namespace

void SetProgressWindowHost(ProgressWindowHost* host)
{
    g_host = host;
}

HDRProgressWindow::HDRProgressWindow() : QWidget(nullptr)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    // It comes up on its own, so a screen reader must announce it.
    GUI::AnnounceAsDialog(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto* logRow = new QHBoxLayout;
    logRow->setContentsMargins(0, 0, 0, 0);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(logRow);
    layout->addLayout(barRow);

    m_pLog = new QTextEdit;
    m_pLog->setReadOnly(true);
    m_pLog->setAccessibleName(tr("Protokoll"));
    m_pLog->setFixedHeight(200);
    m_pLog->hide();
    SetStyle(m_pLog, QLatin1String(kLogStyle));
    logRow->addWidget(m_pLog);

    m_pProgressBar = new QProgressBar;
    m_pProgressBar->setAccessibleName(tr("Fortschritt des Vorgangs"));
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    SetStyle(m_pProgressBar, QLatin1String(kBarStyle));
    barRow->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel;
    m_pWaitLabel->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait"), QIcon()).pixmap(32));
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setFixedSize(34, 34);
    barRow->addWidget(m_pWaitLabel);

    m_pContinueButton = IconButton("ProgressContinue", tr("Fortfahren"));
    barRow->addWidget(m_pContinueButton);
    m_pStopButton = IconButton("ProgressStop", tr("Abbrechen"));
    m_pStopButton->setEnabled(false);
    barRow->addWidget(m_pStopButton);

    placeWindow();
    setFixedSize(size());
}

HDRProgressWindow::~HDRProgressWindow() = default;

void HDRProgressWindow::setBaseTitle(const QString& title)
{
    m_sTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::receiveMessage(SMessage message, f32 overall)
{
    if (!message.m_sText.isEmpty())
    {
        QColor colour(128, 255, 128);
        if (message.m_iType == 1)
            colour = QColor(255, 255, 128);
        else if (message.m_iType == 2)
        {
            colour = QColor(255, 128, 128);
            m_sLastError = message.m_sText.trimmed();
        }
        m_pLog->setTextColor(colour);
        m_pLog->append(message.m_sText);
    }
    m_fOverall = overall;
    if (overall > 0.0f) m_pProgressBar->setValue(int(overall * 100.0f));
    if (unsigned(message.m_iType) > m_iHighestType) m_iHighestType = unsigned(message.m_iType);
}

void HDRProgressWindow::updateWindowTitle(QString text)
{
    setWindowTitle(m_sTitle + QLatin1Char(' ') + text);
}

void HDRProgressWindow::placeWindow()
{
    adjustSize();
    if (s_LastUserRect.right() >= s_LastUserRect.left())
    {
        move(s_LastUserRect.topLeft());
        return;
    }
    QRect centre;
    if (g_host != nullptr)
        centre = g_host->mainWindowGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        centre = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(centre.center());
    move(frame.topLeft());
}

QPushButton* HDRProgressWindow::enableStopButton(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog) m_pLog->show();
    placeWindow();
    return m_pStopButton;
}

void HDRProgressWindow::showErrorPause()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    // The pause waits for this button: the keyboard reaches it too (Space, or Return).
    m_pContinueButton->setAutoDefault(true);
    activateWindow();
    m_pContinueButton->setFocus(Qt::OtherFocusReason);
    m_pLog->setTextColor(QColor(255, 128, 128));
    const QString line = tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");
    m_pLog->append(line);
    // The log only shows the error: a screen reader is told, with the window, what came.
    setAccessibleDescription(m_sLastError.isEmpty() ? line : m_sLastError + QLatin1Char(' ') + line);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    m_pLog->show();
    placeWindow();
}

void HDRProgressWindow::paintEvent(QPaintEvent*) {}

void HDRProgressWindow::showEvent(QShowEvent*) {}

void HDRProgressWindow::moveEvent(QMoveEvent*)
{
    const QRect frame = frameGeometry();
    if (s_FirstRect.width() < 0 || s_FirstRect.height() < 0) s_FirstRect = frame;
    if (frame != s_FirstRect) s_LastUserRect = frame;
}

void HDRProgressWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

HDRProgressThread::HDRProgressThread(int expectedSteps, int delayMs) : ProgressRun(nullptr)
{
    if (ProgressDisplayNever()) return;
    setup(expectedSteps, tr("Fortschritt"), delayMs);
}

HDRProgressThread::~HDRProgressThread()
{
    if (g_pProgressThread != this) return;
    if (!ProgressDisplayNever())
    {
        finish();
    }
    else
    {
        // The option was switched to "never" during the run: end its thread all the same.
        {
            std::unique_lock lock(m_Mutex);
            m_bFinished = true;
            m_bErrorPause = false;
            m_WaitCondition.notify_all();
        }
        wait();
        RaceCheckAcquire(this);
    }
    g_pProgressThread = nullptr;
    const double start = MP_GetTimerCount();
    // Only a window that has the keyboard gives it back: with a window manager the user may have
    // gone to another program meanwhile.
    const bool keyboard = m_pWindow != nullptr && m_pWindow->isVisible() && m_pWindow->isActiveWindow();
    delete m_pWindow;
    m_pWindow = nullptr;
    if (keyboard) ReturnKeyboard(m_pKeyboardWindow);
    if (MP_UI_GetVerbose())
        std::cout << "ProgressBar->hide(): " << MP_GetElapsedMs(start) << " ms" << std::endl;
}

void HDRProgressThread::setup(int expectedSteps, const QString& title, int delayMs)
{
    if (ProgressDisplayNever() || g_pProgressThread != nullptr) return;
    g_pProgressThread = this;
    m_pKeyboardWindow = QApplication::activeWindow();
    m_iExpectedSteps = expectedSteps;
    m_iStepsLocked = 0;
    m_bFinished = false;
    m_bErrorPause = false;
    m_iDelayMs = delayMs;
    if (const OptionsModel* options = CurrentOptions())
    {
        const int choice = options->progressBarIndex();
        if (choice == 1)
            m_iDelayMs = 500;
        else if (choice == 2)
            m_iDelayMs = 1000;
    }
    MP_SetProgressSink(EngineProgressSink);

    m_pWindow = new HDRProgressWindow;
    KeepTimersDuringProgressReports(m_pWindow);
    m_pWindow->setBaseTitle(title);
    SetStyle(m_pWindow, QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }"));

    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update),
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, this, &HDRProgressThread::queueMessage,
            Qt::DirectConnection);
    connect(
        this, &HDRProgressThread::messagesQueued, m_pWindow,
        [run = QPointer<HDRProgressThread>(this)]
        {
            if (run) run->deliverMessages();
        },
        Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow->continueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    if (m_iDelayMs == 0)
    {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

void HDRProgressThread::queueMessage(SMessage message, f32 overall)
{
    {
        const std::lock_guard lock(m_MessagesMutex);
        m_vMessages.emplace_back(std::move(message), overall);
    }
    emit messagesQueued();
}

void HDRProgressThread::deliverMessages()
{
    std::vector<std::pair<SMessage, f32>> messages;
    {
        const std::lock_guard lock(m_MessagesMutex);
        messages.swap(m_vMessages);
    }
    for (const auto& [message, overall] : messages)
        m_pWindow->receiveMessage(message, overall);
}

void HDRProgressThread::run()
{
    showUntilFinished();
    // The finishing thread goes on after QThread::wait, a hand-over the sanitizer cannot see.
    RaceCheckRelease(this);
}

void HDRProgressThread::showUntilFinished()
{
    if (ProgressDisplayNever() || g_pProgressThread == nullptr) return;
    std::unique_lock lock(m_Mutex);
    if (m_bFinished && !m_bErrorPause) return;
    // Only finish() ends the delay early; a spurious wake-up must not show the window.
    const auto delay = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_iDelayMs);
    m_WaitCondition.wait_until(lock, delay, [this] { return m_bFinished; });
    if (m_bFinished && !m_bErrorPause) return;
    if (m_pWindow != nullptr) emit showWindow();
    m_WaitCondition.wait(lock, [this] { return m_bFinished && !m_bErrorPause; });
}

void HDRProgressThread::finish()
{
    if (ProgressDisplayNever() || g_pProgressThread == nullptr) return;
    AtProgressMoment(ProgressMoment::Finishing);
    bool errorPause = false;
    {
        std::unique_lock lock(m_Mutex);
        // Only the first finish pauses: a later one (the main window closing at the end of a session,
        // after Continue was pressed) would otherwise wait for a Continue nobody gives.
        const bool first = !m_bFinished;
        m_bFinished = true;
        if (first && m_pWindow != nullptr && m_pWindow->highestType() >= 2 && !ErrorPausesEnded())
        {
            m_pWindow->showErrorPause();
            m_bErrorPause = true;
        }
        // A finish from inside the pause's own event round (the window closing at the end of the
        // session) ends the pause instead of waiting in a second one.
        if (ErrorPausesEnded()) m_bErrorPause = false;
        errorPause = m_bErrorPause;
        m_WaitCondition.notify_all();
    }
    if (errorPause)
    {
        // Every event, user input and calls from other threads (a screen reader's) included, is
        // answered as it comes until the thread ends after Continue; the window is
        // application-modal, so nothing else takes input meanwhile. Not a QEventLoop of its own:
        // once the application was told to exit (an end of the session), such a loop returns at
        // once without running, while the thread still waits for Continue. The timer wakes the
        // wait for the moment the thread has ended. The end of the session continues the pause from
        // whichever round it comes in, whether the window has been shown yet or not.
        QTimer wake;
        wake.start(50);
        AtProgressMoment(ProgressMoment::Pause);
        while (isRunning() && !ErrorPausesEnded())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (ErrorPausesEnded()) continueClicked();
    }
    wait();
    RaceCheckAcquire(this);
}

void HDRProgressThread::continueClicked()
{
    if (ProgressDisplayNever()) return;
    std::unique_lock lock(m_Mutex);
    m_bErrorPause = false;
    m_WaitCondition.notify_all();
}
