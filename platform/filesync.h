#pragma once

#include <QString>

#include <functional>

namespace Platform
{
// Waits until the file's bytes are on the disk; false when the system reports a write error.
bool SyncFile(const QString& path);
// Waits until the folder's entries (a rename into it) are on the disk.
bool SyncFolder(const QString& folder);

// The first system error number a file write reported since the last TakeWriteError (0: none).
// Writers that give up on a file note why, so that the caller that tells the user can name the
// cause (a full disk, a folder without permission) without knowing which of its files failed.
// Shared by all threads: a data file is written on several.
void NoteWriteError(int error);
int TakeWriteError();

// The error a file created in the folder would meet before anything is written: ENOENT for a
// missing folder, ENOTDIR for a file, EACCES or EROFS when it cannot be written into; 0 otherwise.
int FolderWriteError(const QString& folder);

// For tests: the disk as it fails. While set, SyncFile asks it for every file and fails with the
// error number it answers (0: the sync goes ahead), as a full disk fails when the bytes are flushed.
using SyncFault = std::function<int(const QString& path)>;
void SetSyncFaultForTests(SyncFault fault);
} // namespace Platform
