#include "platform/terminationsignals.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A segment and a semaphore set under keys made from two files, as the single instance has them.
struct InstanceObjects
{
    QByteArray segmentFile;
    QByteArray semaphoreFile;

    static key_t Key(const QByteArray& file) { return ::ftok(file.constData(), 'Q'); }
    bool make() const
    {
        return ::shmget(Key(segmentFile), 4096, IPC_CREAT | 0600) >= 0 &&
               ::semget(Key(semaphoreFile), 1, IPC_CREAT | 0600) >= 0;
    }
    bool segmentThere() const
    {
        return QFile::exists(segmentFile) && ::shmget(Key(segmentFile), 0, 0400) >= 0;
    }
    bool semaphoreThere() const
    {
        return QFile::exists(semaphoreFile) && ::semget(Key(semaphoreFile), 1, 0400) >= 0;
    }
    void remove() const
    {
        if (QFile::exists(segmentFile))
        {
            const int segment = ::shmget(Key(segmentFile), 0, 0400);
            if (segment >= 0) ::shmctl(segment, IPC_RMID, nullptr);
        }
        if (QFile::exists(semaphoreFile))
        {
            const int semaphores = ::semget(Key(semaphoreFile), 1, 0400);
            if (semaphores >= 0) ::semctl(semaphores, 0, IPC_RMID);
        }
    }
};

int EndingSignal(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
}
} // namespace

// The process that holds the single instance removes its objects and their files when it crashes,
// and ends by the signal all the same. A child forked from it (a decoder, say) that crashes or is
// ended leaves them to its parent, and it ends by the signal as it would without the handlers.
TEST(TerminationSignals, ACrashRemovesTheInstanceObjectsOfItsOwnProcessOnly)
{
    QTemporaryDir folder;
    const InstanceObjects objects{QFile::encodeName(folder.filePath("segment")),
                                  QFile::encodeName(folder.filePath("semaphore"))};
    ASSERT_TRUE(QFile(folder.filePath("segment")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(folder.filePath("semaphore")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(objects.make());

    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t owner = ::fork();
    if (owner == 0)
    {
        // Only async-signal-safe work from here to the end of the child.
        ::close(report[0]);
        // How a child ends by each signal without the handlers: by the signal, or as a sanitizer's
        // own handler ends it.
        const int raised[2] = {SIGSEGV, SIGTERM};
        int without[2] = {};
        for (int i = 0; i < 2; ++i)
        {
            const pid_t child = ::fork();
            if (child == 0)
            {
                ::raise(raised[i]);
                ::_exit(0);
            }
            without[i] = EndingSignal(child);
        }
        const bool setUp = Platform::SetInstanceObjects(objects.segmentFile.constData(),
                                                        objects.semaphoreFile.constData()) &&
                           Platform::CatchFatalSignals() && Platform::CatchTerminationSignals();
        char result[3] = {setUp ? 'y' : 'n', 0, 0};
        for (int i = 0; i < 2; ++i)
        {
            const pid_t child = ::fork();
            if (child == 0)
            {
                ::raise(raised[i]);
                ::_exit(0);
            }
            const bool endedAsWithout = EndingSignal(child) == without[i];
            result[1 + i] = endedAsWithout && objects.segmentThere() && objects.semaphoreThere() ? 'y' : 'n';
        }
        [[maybe_unused]] const ssize_t written = ::write(report[1], result, sizeof(result));
        ::abort();
    }
    ::close(report[1]);
    char result[3] = {};
    EXPECT_EQ(::read(report[0], result, sizeof(result)), ssize_t(sizeof(result)));
    ::close(report[0]);
    EXPECT_EQ(EndingSignal(owner), SIGABRT);
    EXPECT_EQ(QByteArray(result, 3), QByteArray("yyy")) << "set up, child crash, child ended";
    EXPECT_FALSE(objects.segmentThere());
    EXPECT_FALSE(objects.semaphoreThere());
    EXPECT_FALSE(QFile::exists(folder.filePath("segment")));
    objects.remove();
}

namespace
{
int g_actionPipe = -1;
void TellTheParent(int number)
{
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_actionPipe, &byte, 1);
}
} // namespace

// The end's work begins at the signal while the main thread is busy elsewhere (here: asleep, as in
// a calculation that runs no event loop). The end at the latest then removes the temporaries of the
// writes it cuts, and only those: a temporary whose write is over is the writer's to keep or remove.
TEST(TerminationSignals, TheEndActsAtTheSignalAndTheHardEndRemovesCutWritesTemporaries)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray cut = QFile::encodeName(folder.filePath(".result.jpg.1-0.part"));
    const QByteArray over = QFile::encodeName(folder.filePath(".result.jpg.1-1.part"));
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(pipe[0]);
        g_actionPipe = pipe[1];
        Platform::CatchTerminationSignals();
        Platform::AtTheSignal(&TellTheParent);
        for (const QByteArray& name : {cut, over})
            QFile(QString::fromLocal8Bit(name)).open(QIODevice::WriteOnly);
        Platform::NoteTemporary(cut.constData());
        Platform::ForgetTemporary(Platform::NoteTemporary(over.constData()));
        if (Platform::TemporariesUnderWay() != 1) ::_exit(3);
        Platform::EndAtTheLatestAfter(300, "late");
        ::raise(SIGTERM);
        for (;;)
            ::pause();
    }
    ::close(pipe[1]);
    char number = 0;
    EXPECT_EQ(::read(pipe[0], &number, 1), 1);
    EXPECT_EQ(number, SIGTERM);
    ::close(pipe[0]);
    EXPECT_EQ(EndingSignal(child), -(128 + SIGTERM));
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(cut)));
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(over)));
}
