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
} // namespace Platform
