#include "platform/process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A child that has ended (or was killed) and is not waited for: a zombie until `collect`.
pid_t EndedChild(int signal)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        if (signal == 0) ::_exit(0);
        for (;;)
            ::pause();
    }
    if (signal != 0) ::kill(child, signal);
    // Waits for the end without collecting it.
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    return child;
}

void Collect(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
}
} // namespace

TEST(Process, AProcessThatEndedIsGoneBeforeItsParentCollectsIt)
{
    for (const int signal : {0, SIGKILL})
    {
        const pid_t child = EndedChild(signal);
        EXPECT_EQ(::kill(child, 0), 0) << "not a zombie";
        EXPECT_FALSE(Platform::ProcessExists(child)) << signal;
        Collect(child);
        EXPECT_FALSE(Platform::ProcessExists(child)) << signal;
    }
}

TEST(Process, ARunningOrStoppedProcessExistsAndKeepsItsStartTime)
{
    EXPECT_TRUE(Platform::ProcessExists(Platform::CurrentProcessId()));
    // The system's first process belongs to another user in most runs.
    EXPECT_TRUE(Platform::ProcessExists(1));
    EXPECT_FALSE(Platform::ProcessExists(0));
    EXPECT_FALSE(Platform::ProcessExists(-5));

    const pid_t child = ::fork();
    if (child == 0)
        for (;;)
            ::pause();
    const qint64 started = Platform::ProcessStartTime(child);
    EXPECT_GT(started, 0);
    EXPECT_GE(started, Platform::ProcessStartTime(Platform::CurrentProcessId()));
    ::kill(child, SIGSTOP);
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(child), &info, WSTOPPED);
    EXPECT_TRUE(Platform::ProcessExists(child));
    EXPECT_EQ(Platform::ProcessStartTime(child), started);
    ::kill(child, SIGKILL);
    Collect(child);
    EXPECT_EQ(Platform::ProcessStartTime(child), -1);
}
