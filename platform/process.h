#pragma once

#include <QtGlobal>

namespace Platform
{
// Id of the running process.
qint64 CurrentProcessId();
// Id of the user the process runs as.
qint64 CurrentUserId();
// True while a process with this id runs (also when it belongs to another user); one that has ended
// and waits for its parent to collect it (a zombie) is gone.
bool ProcessExists(qint64 pid);
// When the process started, in clock ticks since the system's start; with the id it tells a process
// from a later one that was given the same id. -1 when it cannot be read.
qint64 ProcessStartTime(qint64 pid);
} // namespace Platform
