/*
 * Keeps a text file of folders, one UTF-8 path per line, in the per-user folder. NoteWriteFolder
 * appends to it, WriteFolders reads it back and SetWriteFolders replaces it. One mutex guards the
 * file and g_noted, the set that spares a repeated folder the file read.
 */
#include "platform/writefolders.h"

#include "platform/userfolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <mutex>
#include <set>

namespace
{
std::mutex g_mutex;
// The folders listed since this process read or wrote the list.
std::set<QString> g_noted;

QString ListFile()
{
    return Platform::UserFolder() + QStringLiteral("/writefolders.lst");
}

QStringList ReadList()
{
    QFile file(ListFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList folders;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) folders << QString::fromUtf8(line);
    folders.removeDuplicates();
    return folders;
}
} // namespace

namespace Platform
{
void NoteWriteFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_noted.count(clean)) return;
    if (!ReadList().contains(clean))
    {
        // One line appended in one write: a kill meanwhile leaves the earlier lines as they were.
        EnsureUserFolder();
        QFile file(ListFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        file.write(clean.toUtf8() + '\n');
        if (!file.flush()) return;
    }
    // Reached only once the file lists the folder; a failed open or flush returns earlier, so the
    // next call tries again.
    g_noted.insert(clean);
}

QStringList WriteFolders()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return ReadList();
}

void SetWriteFolders(const QStringList& folders)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_noted.clear();
    if (folders.isEmpty())
    {
        QFile::remove(ListFile());
        return;
    }
    // QSaveFile writes beside the list and commit renames over it, so a kill in between leaves the
    // old list whole.
    QSaveFile file(ListFile());
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const QString& folder : folders)
    {
        file.write(folder.toUtf8() + '\n');
        g_noted.insert(folder);
    }
    file.commit();
}
} // namespace Platform
