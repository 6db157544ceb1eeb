/*
 * Builds the system's descriptive texts from QSysInfo, while the version code and the Windows
 * check are constants here.
 */
#include "platform/osversion.h"

#include <QSysInfo>

namespace Platform
{
QString OsName()
{
    return QSysInfo::prettyProductName();
}

int OsVersionCode()
{
    return 0;
}

bool Is32BitOn64BitWindows()
{
    return false;
}

QString WordSizeText()
{
    return QString::number(QSysInfo::WordSize) + QStringLiteral("-Bit");
}

QString SystemFamilyName()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel.isEmpty()) return QStringLiteral("Unknown");
    // Only the first letter changes, so "linux" becomes "Linux".
    return kernel.left(1).toUpper() + kernel.mid(1);
}

QString SystemDescription()
{
    return OsName() + QStringLiteral(" (") + SystemFamilyName() + QLatin1Char(' ') + WordSizeText() +
           QLatin1Char(')');
}
} // namespace Platform
