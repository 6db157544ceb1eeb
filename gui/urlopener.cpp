/*
 * Hands addresses to the desktop and shows a warning when nothing could open them. OpenUrlOrSay
 * prefers to run xdg-open itself and judge its exit status later, from the event loop; with a hook
 * installed or no such program it falls back to OpenUrl and judges the immediate answer. The hook
 * is one process-wide value without a lock.
 */
#include "gui/urlopener.h"

#include "gui/hdrdialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace GUI
{
namespace
{
OpenUrlHook g_hook;

void SayNotOpened(QWidget* parent, const QUrl& url)
{
    // The box renders rich text, so the address is escaped below; otherwise an ampersand or angle
    // bracket in it would be read as markup.
    const QString page = url.isLocalFile() ? url.toLocalFile() : url.toString();
    HDRMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("GUI", "Warnung"),
                      QCoreApplication::translate("GUI", "Es konnte kein Webbrowser gestartet werden, um "
                                                         "diese Seite zu zeigen:") +
                          QStringLiteral("<br><br>") + page.toHtmlEscaped(),
                      QString(), QCoreApplication::translate("GUI", "OK"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}
} // namespace

bool OpenUrl(const QUrl& url)
{
    if (g_hook) return g_hook(url);
    return QDesktopServices::openUrl(url);
}

void OpenUrlOrSay(QWidget* parent, const QUrl& url)
{
    // The desktop's opener starts even where it finds no browser and only its exit status tells;
    // Qt does not wait for it, so it is run here and watched.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (g_hook || opener.isEmpty())
    {
        if (!OpenUrl(url)) SayNotOpened(parent, url);
        return;
    }
    // The application is the parent because the process outlives this call and perhaps the widget;
    // the handlers below delete it.
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Becomes null if the widget is destroyed while the opener runs; the message then appears
    // without a parent.
    QPointer<QWidget> owner(parent);
    QObject::connect(process, &QProcess::finished, process,
                     [process, owner, url](int exitCode, QProcess::ExitStatus status)
                     {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) SayNotOpened(owner, url);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, owner, url](QProcess::ProcessError error)
                     {
                         // Other errors, such as a crash, are followed by finished, which reports
                         // them. A process that failed to start never emits finished, so it is
                         // reported and deleted here, and the message appears once in either case.
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         SayNotOpened(owner, url);
                     });
    process->start();
}

bool IsWebAddress(const QUrl& url)
{
    // QUrl stores the scheme in lower case, so an address typed with HTTPS passes too.
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

OpenUrlHook SetOpenUrlHook(OpenUrlHook hook)
{
    OpenUrlHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}
} // namespace GUI
