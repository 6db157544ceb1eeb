#include "services/dialogmemory.h"

#include "helper/ownfiles.h"
#include "platform/userfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace
{
QString MemoryFile(const char* name)
{
    return Platform::UserFolder() + QLatin1Char('/') + QLatin1String(name);
}

QString ReadValue(const char* file, const QString& key)
{
    const QString path = MemoryFile(file);
    // QSettings would create the file on the first sync; a read must leave no trace.
    if (!QFileInfo::exists(path)) return {};
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

void WriteValue(const char* file, const QString& key, const QString& value)
{
    Platform::EnsureUserFolder();
    QSettings settings(MemoryFile(file), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

const char* const kSaveFormatFile = "lastsaveformat.ini";
const char* const kFileFilterFile = "lastfilefilter.ini";
const char* const kVideoFilterFile = "lastvideofilefilter.ini";
const QString kFilterKey = QStringLiteral("FileFilter");
} // namespace

QString GetLastSaveFormatValue(const QString& key)
{
    return ReadValue(kSaveFormatFile, key);
}

void SetLastSaveFormatValue(const QString& value, const QString& key, bool folderOnly)
{
    QString stored = value;
    stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folderOnly)
    {
        const qsizetype slash = stored.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) stored.truncate(slash);
    }
    WriteValue(kSaveFormatFile, key, stored);
}

QString ProposedDialogFolder(const QString& optionsFolder, const QString& photoPath)
{
    // A remembered folder may be gone, or never have been made (a save into a missing folder that
    // failed): the next in line takes its place.
    const QString candidates[] = {
        optionsFolder.isEmpty() ? GetLastSaveFormatValue(QStringLiteral("lastDialogPath")) : optionsFolder,
        photoPath.isEmpty() ? QString() : QFileInfo(photoPath).absolutePath()};
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

QString FreeNameBeside(const QString& path, const QStringList& extensions)
{
    for (int n = 2;; ++n)
    {
        const QString name = path + QLatin1Char('_') + QString::number(n);
        if (std::none_of(extensions.begin(), extensions.end(),
                         [&](const QString& extension)
                         {
                             const QString entry = name + extension;
                             return QFileInfo::exists(entry) || IsLink(entry);
                         }))
            return name;
    }
}

QString ReadLastFileFilter()
{
    return ReadValue(kFileFilterFile, kFilterKey);
}

void WriteLastFileFilter(const QString& filter)
{
    WriteValue(kFileFilterFile, kFilterKey, filter);
}

QString ReadLastVideoFileFilter()
{
    return ReadValue(kVideoFilterFile, kFilterKey);
}

void WriteLastVideoFileFilter(const QString& filter)
{
    WriteValue(kVideoFilterFile, kFilterKey, filter);
}
