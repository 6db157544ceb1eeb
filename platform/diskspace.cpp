#include "platform/diskspace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace Platform
{
// Asks the file system itself: the mount table (which QStorageInfo searches) does not list the root
// of a chroot, where the answer would otherwise be "unknown".
bool DiskSpace(const QString& path, double* totalBytes, double* freeBytes)
{
    if (path.isEmpty()) return false;
    struct statvfs info = {};
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0) return false;
    const double unit = static_cast<double>(info.f_frsize ? info.f_frsize : info.f_bsize);
    *totalBytes = static_cast<double>(info.f_blocks) * unit;
    *freeBytes = static_cast<double>(info.f_bfree) * unit;
    return true;
}
} // namespace Platform
