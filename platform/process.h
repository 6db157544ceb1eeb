#pragma once

#include <QtGlobal>

namespace Platform
{
// Id of the running process.
qint64 CurrentProcessId();
// Id of the user the process runs as.
qint64 CurrentUserId();
// True while a process with this id exists (also when it belongs to another user).
bool ProcessExists(qint64 pid);
} // namespace Platform
