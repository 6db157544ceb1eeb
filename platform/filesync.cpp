/*
 * Flushes files and folders to disk through a descriptor opened for that purpose, and keeps the
 * first noted write error in one slot for the whole process. SyncFile notes its failures there,
 * whereas SyncFolder only returns false. TakeWriteError reads and empties the slot in one atomic
 * step.
 */
#include "platform/filesync.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{
namespace
{
std::atomic<int> g_writeError{0};
std::mutex g_faultMutex;
SyncFault g_syncFault;

bool Sync(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close() may overwrite errno, so the error of a failed fsync is saved and put back for the
    // caller.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) errno = syncError;
    return closed && synced;
}

int InjectedFault(const QString& path)
{
    // The fault function runs under this lock, so it must not call SetSyncFaultForTests, which
    // would deadlock.
    const std::lock_guard<std::mutex> lock(g_faultMutex);
    return g_syncFault ? g_syncFault(path) : 0;
}
} // namespace

bool SyncFile(const QString& path)
{
    if (const int fault = InjectedFault(path))
    {
        NoteWriteError(fault);
        errno = fault;
        return false;
    }
    if (Sync(path, O_RDONLY)) return true;
    NoteWriteError(errno);
    return false;
}

bool SyncFolder(const QString& folder)
{
    return Sync(folder, O_RDONLY | O_DIRECTORY);
}

void NoteWriteError(int error)
{
    int none = 0;
    // Stores only into an empty slot: after ENOSPC, a later EACCES is dropped.
    if (error != 0) g_writeError.compare_exchange_strong(none, error);
}

int TakeWriteError()
{
    return g_writeError.exchange(0);
}

int FolderWriteError(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    return ::access(native.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

void SetSyncFaultForTests(SyncFault fault)
{
    const std::lock_guard<std::mutex> lock(g_faultMutex);
    g_syncFault = std::move(fault);
}
} // namespace Platform
