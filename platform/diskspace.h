#pragma once

#include <QString>

namespace Platform
{
// Total and free bytes of the volume holding path; false when the volume cannot be queried.
bool DiskSpace(const QString& path, double* totalBytes, double* freeBytes);
} // namespace Platform
