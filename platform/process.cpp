#include "platform/process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace
{
// The fields of /proc/<pid>/stat after the command name, which may itself hold blanks and
// parentheses: the text after its last ')'. Empty when the process is gone or the file unreadable.
bool StatFields(qint64 pid, char* buffer, size_t size, const char** fields)
{
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/%lld/stat", static_cast<long long>(pid));
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const ssize_t length = ::read(file, buffer, size - 1);
    ::close(file);
    if (length <= 0) return false;
    buffer[length] = '\0';
    const char* close = std::strrchr(buffer, ')');
    if (!close || close[1] != ' ') return false;
    *fields = close + 2;
    return true;
}
} // namespace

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
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // A process that has ended but was not yet waited for by its parent still answers kill(): its
    // state says it is gone. Without /proc the answer of kill() stands.
    char buffer[1024];
    const char* fields = nullptr;
    if (!StatFields(pid, buffer, sizeof(buffer), &fields)) return true;
    return fields[0] != 'Z' && fields[0] != 'X' && fields[0] != 'x';
}

qint64 ProcessStartTime(qint64 pid)
{
    if (pid <= 0) return -1;
    char buffer[1024];
    const char* fields = nullptr;
    if (!StatFields(pid, buffer, sizeof(buffer), &fields)) return -1;
    // The start time is field 22 of the whole line, the 20th after the command name.
    const char* p = fields;
    for (int field = 3; field < 22 && p; ++field)
    {
        p = std::strchr(p, ' ');
        if (p) ++p;
    }
    if (!p) return -1;
    long long ticks = -1;
    return std::sscanf(p, "%lld", &ticks) == 1 ? static_cast<qint64>(ticks) : -1;
}
} // namespace Platform
