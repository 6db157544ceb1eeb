#include "platform/diskspace.h"

#include <QFile>

#include <mutex>

#include <sys/statvfs.h>

namespace Platform
{
namespace
{
std::mutex g_queryMutex;
VolumeQuery g_query;

// Asks the file system itself: the mount table (which QStorageInfo searches) does not list the root
// of a chroot, where the answer would otherwise be "unknown".
bool QueryFileSystem(const QString& path, VolumeBlocks* blocks)
{
    struct statvfs info = {};
    if (statvfs(QFile::encodeName(path).constData(), &info) != 0) return false;
    blocks->blockSize = info.f_frsize ? info.f_frsize : info.f_bsize;
    blocks->blocks = info.f_blocks;
    blocks->freeBlocks = info.f_bfree;
    blocks->availableBlocks = info.f_bavail;
    return true;
}
} // namespace

bool DiskSpace(const QString& path, double* totalBytes, double* freeBytes)
{
    if (path.isEmpty()) return false;
    VolumeQuery query;
    {
        const std::lock_guard<std::mutex> lock(g_queryMutex);
        query = g_query;
    }
    VolumeBlocks volume;
    if (!(query ? query(path, &volume) : QueryFileSystem(path, &volume))) return false;
    const double unit = static_cast<double>(volume.blockSize);
    *totalBytes = static_cast<double>(volume.blocks) * unit;
    // The reserve is root's: an ordinary user's save fails at f_bavail, so that is what is free.
    *freeBytes = static_cast<double>(volume.availableBlocks) * unit;
    return true;
}

void SetVolumeQueryForTests(VolumeQuery query)
{
    const std::lock_guard<std::mutex> lock(g_queryMutex);
    g_query = std::move(query);
}
} // namespace Platform
