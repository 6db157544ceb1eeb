#pragma once
// A test's answer to the progress window's error pause: while it lives, a timer looks for a
// progress window whose continue button shows, keeps the window's log and bar and clicks the button.
#include "tools/info/progress_thread.h"

#include <QApplication>
#include <QList>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace TestSupport
{
// The progress windows among the top-level widgets.
inline QList<HDRProgressWindow*> TopLevelProgressWindows()
{
    QList<HDRProgressWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<HDRProgressWindow*>(w)) windows << p;
    return windows;
}

class ProgressPauseAnswer
{
public:
    explicit ProgressPauseAnswer(std::function<QList<HDRProgressWindow*>()> find = TopLevelProgressWindows,
                                 int intervalMs = 20)
        : m_find(std::move(find))
    {
        QObject::connect(&m_poll, &QTimer::timeout,
                         [this]
                         {
                             for (HDRProgressWindow* p : m_find())
                                 if (p && p->continueButton()->isVisible())
                                 {
                                     log = p->log()->toPlainText();
                                     bar = p->progressBar()->value();
                                     p->continueButton()->click();
                                 }
                         });
        m_poll.start(intervalMs);
    }

    // The log of the last pause answered (empty while none was).
    QString log;
    // The bar's value at the last pause answered (-1 while none was).
    int bar = -1;

private:
    std::function<QList<HDRProgressWindow*>()> m_find;
    QTimer m_poll;
};
} // namespace TestSupport
