#pragma once

#include <functional>

class QObject;

namespace Platform
{
// Catches SIGTERM and SIGINT, the ends a session manager at logout and a terminal send, so that
// the program can end through its event loop as it does from its menu. The handler only writes the
// signal's number into a pipe; a signal that comes before WatchTerminationSignals waits there. A
// signal the starter set to be ignored stays ignored. A child forked from this process ends at
// these signals as it would without the handler. False when nothing could be set up.
// A decode helper at work when the signal comes is killed at once (its load fails, see
// CaughtTerminationSignal): a decode that hangs would otherwise hold the end back for its full time.
bool CatchTerminationSignals();
// The first termination signal caught so far (0: none), for a wait that runs no event loop; the
// signal still waits for WatchTerminationSignals.
int CaughtTerminationSignal();
// Calls onSignal with the signal's number, from the event loop of context's thread, for each caught
// signal; ends with context.
void WatchTerminationSignals(QObject* context, std::function<void(int)> onSignal);

// Work that cannot wait for the main thread: `action` runs with the signal's number on the thread of
// the end at the latest (see below) the moment the first termination signal is caught, whatever the
// main thread is doing (a calculation, a load). It must be safe from any thread (it sets flags). Up
// to four; set before the signal comes.
void AtTheSignal(void (*action)(int));

// The temporary file a write is filling, until it is renamed into place or removed: the end at the
// latest removes those of the writes it cuts, so that no end leaves one in the user's folders. A
// slot for ForgetTemporary; -1 when all are taken (the temporary is then not removed).
int NoteTemporary(const char* path);
void ForgetTemporary(int slot);
// How many writes have a temporary noted: no window closes under one.
int TemporariesUnderWay();

// The end at the latest: once a termination signal was caught, the process has graceMs to end by
// itself. Then, whatever its threads are doing (a load that never returns, a teardown that waits for
// it), a thread of its own writes `line` (and a line end) to standard output, removes the noted
// temporaries and the instance objects (see below) and ends the process with status 128 + the signal's
// number; it takes no lock that a hanging thread could hold. Set up once; a later call changes nothing.
void EndAtTheLatestAfter(int graceMs, const char* line);
// The status of the end at the latest from now on, in place of 128 + the signal's number: the
// orderly end has done its work (saved, ended its event loop) and only its teardown is left.
void SetTheLatestEndStatus(int status);

// The System V shared-memory segment and semaphore set of the program's single instance, named by
// the key files their keys are made from (ftok with 'Q'). A crash caught by CatchFatalSignals and the
// end at the latest remove them and their key files, so that nothing of an ended copy stays for the
// next start; in this process only, never in a child forked from it. Empty names forget them (the
// orderly end removes them itself). False when either does not exist.
bool SetInstanceObjects(const char* segmentKeyFile, const char* semaphoreKeyFile);
// Removes the shared-memory segment whose key is made from the key file (ftok with 'Q'), also while
// processes are attached to it: they keep it until they detach, and a new segment can be made under
// the key at once. False when there is none.
bool RemoveSharedMemory(const char* keyFile);
// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT: the handler removes the instance objects with
// async-signal-safe calls only, and the signal then ends the process as it would have (a core
// dump, a sanitizer's report, status 128 + number in a shell).
bool CatchFatalSignals();
} // namespace Platform
