#pragma once

#include <QString>
#include <QStringList>

namespace Platform
{
// The folders the program wrote files into through a temporary, listed in the per-user folder, so
// that a start after a session that was killed finds the temporaries it left there. A folder is
// listed once, before its first temporary is made.
void NoteWriteFolder(const QString& folder);
QStringList WriteFolders();
// Replaces the list (empty: removes it).
void SetWriteFolders(const QStringList& folders);
} // namespace Platform
