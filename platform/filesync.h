#pragma once

#include <QString>

namespace Platform
{
// Waits until the file's bytes are on the disk; false when the system reports a write error.
bool SyncFile(const QString& path);
// Waits until the folder's entries (a rename into it) are on the disk.
bool SyncFolder(const QString& folder);
} // namespace Platform
