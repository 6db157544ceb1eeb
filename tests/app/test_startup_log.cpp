// The start-up logs are the program's own: opened close-on-exec, no helper or other program the
// program starts holds them, and a hand-over start adds to its log.
#include "app/startup.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <iostream>

namespace
{
// The descriptors of this process that name `path`, each with whether it closes on exec.
QList<bool> ClosesOnExec(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    QList<bool> found;
    const QString fds = QStringLiteral("/proc/self/fd/");
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds + fd) == file) found << ((fcntl(fd.toInt(), F_GETFD) & FD_CLOEXEC) != 0);
    return found;
}
} // namespace

TEST(StartupLog, EachLogIsOpenedCloseOnExec)
{
    TestSupport::FreshHome home;
    for (const auto& [log, name] : {std::pair{Startup::StartLog::Program, "startup.log"},
                                    std::pair{Startup::StartLog::HandOver, "handover.log"}})
    {
        SCOPED_TRACE(name);
        const QString path = Platform::UserFolder() + QLatin1Char('/') + QLatin1String(name);
        for (int start = 0; start < 2; ++start)
        {
            ASSERT_TRUE(Startup::RedirectStartupLog(log));
            std::cout << "a line of start " << start << std::endl;
            EXPECT_EQ(ClosesOnExec(path), QList<bool>{true});
            Startup::RestoreConsole();
        }
        EXPECT_TRUE(ClosesOnExec(path).isEmpty());
        // The program's log begins anew with each start; the hand-over log keeps the one before.
        const QByteArray text = TestSupport::ReadFile(path);
        EXPECT_EQ(text.count("a line of start"), log == Startup::StartLog::Program ? 1 : 2)
            << text.toStdString();
        EXPECT_TRUE(text.contains("a line of start 1")) << text.toStdString();
    }
}
