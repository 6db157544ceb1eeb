/*
 * Builds the per-user folder's path from the home folder and a fixed name, and creates it on
 * demand.
 */
#include "platform/userfolder.h"

#include <QDir>

namespace Platform
{
QString UserFolderName()
{
    return QStringLiteral("Velorin") + QStringLiteral(" Dorvanes") + QStringLiteral(" 1 Pro");
}

QString UserFolder()
{
    return QDir::homePath() + QLatin1Char('/') + UserFolderName();
}

bool EnsureUserFolder()
{
    return QDir().mkpath(UserFolder());
}
} // namespace Platform
