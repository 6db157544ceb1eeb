#include "support/test_support.h"

#include <QFile>

namespace TestSupport
{
FreshHome::FreshHome() : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

FreshHome::~FreshHome()
{
    qputenv("HOME", m_previous);
}

QString DataDir()
{
    return QStringLiteral(VELORIN_TEST_DATA_DIR);
}

QString ProgramDir()
{
    return QStringLiteral(VELORIN_PROGRAM_DIR);
}
} // namespace TestSupport
