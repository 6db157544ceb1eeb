#pragma once

#include <QString>

namespace Platform
{
// Makes sure `path` is a folder that only this user can reach: created with mode 0700 when it is
// missing; an existing one must be a real folder (no symbolic link), owned by this user and closed
// to everyone else. True when the folder can be used. Folders in the shared temporary folder need
// this, since anyone may have created the name first.
bool EnsurePrivateFolder(const QString& path);
// This user's export folder below the system's temporary folder, ending in "/".
QString PrivateTempFolder(const QString& name);
} // namespace Platform
