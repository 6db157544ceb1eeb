#pragma once

#include <functional>

class QObject;

namespace Platform
{
// Catches SIGTERM and SIGINT, the ends a session manager at logout and a terminal send, so that
// the program can end through its event loop as it does from its menu. The handler only writes the
// signal's number into a pipe; a signal that comes before WatchTerminationSignals waits there. A
// signal the starter set to be ignored stays ignored. False when nothing could be set up.
bool CatchTerminationSignals();
// Calls onSignal with the signal's number, from the event loop of context's thread, for each caught
// signal; ends with context.
void WatchTerminationSignals(QObject* context, std::function<void(int)> onSignal);
} // namespace Platform
