#include "platform/terminationsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace
{
int g_pipe[2] = {-1, -1};

void OnTerminationSignal(int number)
{
    // Only async-signal-safe calls here; errno belongs to the code the signal interrupted.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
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
    const bool term = Catch(SIGTERM);
    const bool interrupt = Catch(SIGINT);
    return term && interrupt;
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
} // namespace Platform
