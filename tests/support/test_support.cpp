#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{
FreshHome::FreshHome() : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

FreshHome::~FreshHome()
{
    qputenv("HOME", m_previous);
}

QString DataDir()
{
    return QStringLiteral(VELORIN_TEST_DATA_DIR);
}

QString ProgramDir()
{
    return QStringLiteral(VELORIN_PROGRAM_DIR);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void KillDuringWrites(int rounds, int maxDelayMs, const std::function<void()>& write,
                      const std::function<void(int round)>& check)
{
    for (int round = 0; round < rounds; ++round)
    {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0)
        {
            for (;;)
                write();
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(maxDelayMs * 1000 + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        check(round);
    }
}

int WriteWithFileSizeLimit(long maxFileBytes, const std::function<int()>& write)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        // A write past the limit then fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(maxFileBytes), rlim_t(maxFileBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(write());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace TestSupport
