#include "platform/terminationsignals.h"

#include "platform/helperprocess.h"

#include <QObject>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <thread>
#include <unistd.h>

namespace
{
int g_pipe[2] = {-1, -1};
// The process that set the handlers up; a forked child inherits them, but not what they stand for.
std::atomic<pid_t> g_handlerProcess{0};

// Woken by the first termination signal and by EndAtTheLatestAfter; the end's thread waits on it.
sem_t g_ending;
std::atomic<bool> g_endingReady{false};
std::atomic<int> g_endingSignal{0};
std::atomic<int> g_endingStatus{-1};
// When the first signal came (CLOCK_MONOTONIC), and the end at the latest's time after it (-1: none).
timespec g_signalTime{};
std::atomic<int> g_graceMs{-1};
char g_lastLine[256];

constexpr int kActions = 4;
std::atomic<void (*)(int)> g_actions[kActions];

// The temporaries of writes under way: a slot is claimed (1), then published with its path (2).
constexpr int kTemporaries = 32;
struct STemporary
{
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
STemporary g_temporaries[kTemporaries];

void RemoveTemporaries()
{
    for (STemporary& temporary : g_temporaries)
        if (temporary.state.load() == 2) ::unlink(temporary.path);
}

// The instance objects, read by signal handlers: ids and key files fixed before they are published.
std::atomic<int> g_segmentId{-1};
std::atomic<int> g_semaphoresId{-1};
char g_segmentFile[PATH_MAX];
char g_semaphoreFile[PATH_MAX];
std::atomic<pid_t> g_instanceProcess{0};

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previousFatal[NSIG];

// Async-signal-safe: system calls on values fixed beforehand.
void RemoveInstanceObjects()
{
    if (g_instanceProcess.load() != ::getpid()) return;
    const int segment = g_segmentId.exchange(-1);
    const int semaphores = g_semaphoresId.exchange(-1);
    if (segment >= 0)
    {
        ::shmctl(segment, IPC_RMID, nullptr);
        ::unlink(g_segmentFile);
    }
    if (semaphores >= 0)
    {
        ::semctl(semaphores, 0, IPC_RMID);
        ::unlink(g_semaphoreFile);
    }
}

void EndAsWithoutHandler(int number)
{
    struct sigaction standard
    {
    };
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(number, &standard, nullptr);
    ::raise(number);
}

void OnTerminationSignal(int number)
{
    // Only async-signal-safe calls here; errno belongs to the code the signal interrupted.
    const int saved = errno;
    if (g_handlerProcess.load() != ::getpid())
    {
        EndAsWithoutHandler(number);
        errno = saved;
        return;
    }
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    int none = 0;
    if (g_endingSignal.load() == 0) ::clock_gettime(CLOCK_MONOTONIC, &g_signalTime);
    if (g_endingSignal.compare_exchange_strong(none, number) && g_endingReady.load()) ::sem_post(&g_ending);
    Platform::KillHelpersNow();
    errno = saved;
}

void OnFatalSignal(int number, siginfo_t* info, void*)
{
    const int saved = errno;
    RemoveInstanceObjects();
    // The handler that was there before (the default, or a sanitizer's) gets the signal: a fault
    // comes again when this handler returns, a signal sent by a process or by abort() is raised anew.
    ::sigaction(number, &g_previousFatal[number], nullptr);
    if (info->si_code <= 0) ::raise(number);
    errno = saved;
}

bool Catch(int number)
{
    struct sigaction previous
    {
    };
    if (::sigaction(number, nullptr, &previous) != 0) return false;
    if (previous.sa_handler == SIG_IGN) return true;
    struct sigaction action
    {
    };
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(number, &action, nullptr) == 0;
}

// Sleeps until `ms` after `from`.
void SleepMsAfter(timespec from, int ms)
{
    timespec until = from;
    until.tv_sec += ms / 1000;
    until.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L)
    {
        ++until.tv_sec;
        until.tv_nsec -= 1000000000L;
    }
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR)
    {
    }
}

// The end's thread: at the first signal it runs the actions, then, once an end at the latest is
// set, it waits out that time from the signal on and ends the process. Started once.
bool StartTheEndsThread()
{
    static const bool started = []
    {
        if (::sem_init(&g_ending, 0, 0) != 0) return false;
        // Detached: an orderly end does not wait for it, it ends with the process.
        std::thread(
            []
            {
                while (g_endingSignal.load() == 0)
                    ::sem_wait(&g_ending);
                const int number = g_endingSignal.load();
                for (auto& slot : g_actions)
                    if (auto* action = slot.load()) action(number);
                while (g_graceMs.load() < 0)
                    ::sem_wait(&g_ending);
                SleepMsAfter(g_signalTime, g_graceMs.load());
                [[maybe_unused]] const ssize_t written =
                    ::write(STDOUT_FILENO, g_lastLine, std::strlen(g_lastLine));
                RemoveTemporaries();
                RemoveInstanceObjects();
                const int status = g_endingStatus.load();
                ::_exit(status >= 0 ? status : 128 + number);
            })
            .detach();
        g_endingReady = true;
        // A signal that came before the thread could be woken.
        if (g_endingSignal.load() != 0) ::sem_post(&g_ending);
        return true;
    }();
    return started;
}

bool CopyName(char (&target)[PATH_MAX], const char* name)
{
    if (!name || std::strlen(name) >= PATH_MAX) return false;
    std::strcpy(target, name);
    return true;
}
} // namespace

namespace Platform
{
bool CatchTerminationSignals()
{
    // Non-blocking both ways: a flood of signals must not block the handler, nor an empty pipe the
    // event loop.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    g_handlerProcess = ::getpid();
    const bool term = Catch(SIGTERM);
    const bool interrupt = Catch(SIGINT);
    return term && interrupt;
}

int CaughtTerminationSignal()
{
    return g_endingSignal.load();
}

void WatchTerminationSignals(QObject* context, std::function<void(int)> onSignal)
{
    if (g_pipe[0] < 0 || !context) return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [onSignal = std::move(onSignal)]
                     {
                         unsigned char numbers[16];
                         ssize_t count = 0;
                         while ((count = ::read(g_pipe[0], numbers, sizeof(numbers))) > 0)
                             for (ssize_t i = 0; i < count; ++i)
                                 onSignal(numbers[i]);
                     });
}

void EndAtTheLatestAfter(int graceMs, const char* line)
{
    if (g_graceMs.load() >= 0 || !StartTheEndsThread()) return;
    std::snprintf(g_lastLine, sizeof(g_lastLine), "%s\n", line ? line : "");
    g_graceMs = std::max(0, graceMs);
    ::sem_post(&g_ending);
}

void AtTheSignal(void (*action)(int))
{
    if (!action || !StartTheEndsThread()) return;
    for (auto& slot : g_actions)
    {
        void (*none)(int) = nullptr;
        if (slot.compare_exchange_strong(none, action)) return;
    }
}

int NoteTemporary(const char* path)
{
    if (!path || std::strlen(path) >= PATH_MAX) return -1;
    for (int i = 0; i < kTemporaries; ++i)
    {
        int free = 0;
        if (!g_temporaries[i].state.compare_exchange_strong(free, 1)) continue;
        std::strcpy(g_temporaries[i].path, path);
        g_temporaries[i].state = 2;
        return i;
    }
    return -1;
}

void ForgetTemporary(int slot)
{
    if (slot >= 0 && slot < kTemporaries) g_temporaries[slot].state = 0;
}

int TemporariesUnderWay()
{
    int count = 0;
    for (const STemporary& temporary : g_temporaries)
        count += temporary.state.load() != 0 ? 1 : 0;
    return count;
}

void SetTheLatestEndStatus(int status)
{
    g_endingStatus = status;
}

bool SetInstanceObjects(const char* segmentKeyFile, const char* semaphoreKeyFile)
{
    g_instanceProcess = 0;
    g_segmentId = -1;
    g_semaphoresId = -1;
    if (!segmentKeyFile || !*segmentKeyFile || !semaphoreKeyFile || !*semaphoreKeyFile) return true;
    if (!CopyName(g_segmentFile, segmentKeyFile) || !CopyName(g_semaphoreFile, semaphoreKeyFile))
        return false;
    const key_t segmentKey = ::ftok(g_segmentFile, 'Q');
    const key_t semaphoreKey = ::ftok(g_semaphoreFile, 'Q');
    if (segmentKey == -1 || semaphoreKey == -1) return false;
    const int segment = ::shmget(segmentKey, 0, 0400);
    const int semaphores = ::semget(semaphoreKey, 1, 0400);
    if (segment < 0 || semaphores < 0) return false;
    g_segmentId = segment;
    g_semaphoresId = semaphores;
    g_instanceProcess = ::getpid();
    return true;
}

bool RemoveSharedMemory(const char* keyFile)
{
    const key_t key = keyFile ? ::ftok(keyFile, 'Q') : -1;
    const int segment = key == -1 ? -1 : ::shmget(key, 0, 0400);
    return segment >= 0 && ::shmctl(segment, IPC_RMID, nullptr) == 0;
}

bool CatchFatalSignals()
{
    // Once: a second call would take this handler for the one before it.
    static bool caught = false;
    if (caught) return true;
    caught = true;
    bool all = true;
    for (const int number : kFatalSignals)
    {
        struct sigaction action
        {
        };
        action.sa_sigaction = OnFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        all = ::sigaction(number, &action, &g_previousFatal[number]) == 0 && all;
    }
    return all;
}
} // namespace Platform
