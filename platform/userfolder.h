#pragma once

#include <QString>

namespace Platform
{
// Name of the per-user folder inside the home folder.
QString UserFolderName();
// The per-user folder (home folder plus its name), without a trailing separator.
QString UserFolder();
// Creates the per-user folder when it is missing; true when it exists afterwards.
bool EnsureUserFolder();
} // namespace Platform
