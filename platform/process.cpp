#include "platform/process.h"

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace Platform
{
qint64 CurrentProcessId()
{
    return static_cast<qint64>(::getpid());
}

qint64 CurrentUserId()
{
    return static_cast<qint64>(::getuid());
}

bool ProcessExists(qint64 pid)
{
    if (pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno == EPERM;
}
} // namespace Platform
