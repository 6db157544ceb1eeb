/*
 * Creates or checks a folder reserved for the effective user, and builds per-user names for such
 * folders.
 */
#include "platform/privatefolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{
bool EnsurePrivateFolder(const QString& path)
{
    // cleanPath drops the trailing slash that PrivateTempFolder adds; with it, lstat would follow
    // a symbolic link instead of reporting the link itself.
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info{};
    if (::lstat(native.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString PrivateTempFolder(const QString& name)
{
    return QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(::geteuid()) +
           QLatin1Char('/');
}
} // namespace Platform
