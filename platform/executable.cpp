#include "platform/executable.h"

#include <QDir>

namespace Platform
{
QString ExecutableSuffix()
{
    return QString();
}

QString ExecutableFileFilter()
{
    return ExecutableSuffix().isEmpty() ? QString() : QStringLiteral("EXE (*.exe)");
}

QString ExecutableFileName(const QString& baseName)
{
    return baseName + ExecutableSuffix();
}

QString ExecutableDisplayName(const QString& fileName)
{
    QString name = fileName;
    if (!ExecutableSuffix().isEmpty()) name.remove(ExecutableSuffix(), Qt::CaseInsensitive);
    return name;
}

QStringList ListExecutables(const QString& folder)
{
    // Linux programs carry no suffix: a program is a file with the execute permission.
    return QDir(folder).entryList(QDir::Files | QDir::Executable, QDir::Name);
}
} // namespace Platform
