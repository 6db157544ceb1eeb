/*
 * Reads the server address from the ini file on each call and builds request addresses from it,
 * with an empty URL standing for no server.
 */
#include "platform/makerserver.h"

#include <QCoreApplication>
#include <QSettings>

namespace Platform
{
QUrl MakerServerBase()
{
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/settings/server.ini");
    const QSettings settings(file, QSettings::IniFormat);
    QString address = settings.value(QStringLiteral("address")).toString().trimmed();
    // Paths are appended as plain text: without this, a path such as "/x" would follow a second
    // slash.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QUrl url(address, QUrl::StrictMode);
    // A plain-http or malformed address would send the program's requests unprotected.
    if (address.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    return url;
}

QUrl MakerServerUrl(const QString& path)
{
    const QUrl base = MakerServerBase();
    if (base.isEmpty()) return QUrl();
    return QUrl(base.toString() + path);
}
} // namespace Platform
