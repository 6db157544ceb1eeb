#include "platform/filesync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Platform
{
namespace
{
bool Sync(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
} // namespace

bool SyncFile(const QString& path)
{
    return Sync(path, O_RDONLY);
}

bool SyncFolder(const QString& folder)
{
    return Sync(folder, O_RDONLY | O_DIRECTORY);
}
} // namespace Platform
