#include "platform/diskspace.h"

#include <QStorageInfo>

namespace Platform
{
bool DiskSpace(const QString& path, double* totalBytes, double* freeBytes)
{
    if (path.isEmpty()) return false;
    const QStorageInfo info(path);
    if (!info.isValid() || !info.isReady()) return false;
    *totalBytes = static_cast<double>(info.bytesTotal());
    *freeBytes = static_cast<double>(info.bytesFree());
    return true;
}
} // namespace Platform
