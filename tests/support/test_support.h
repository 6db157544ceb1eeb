#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport
{
// Points HOME at a fresh temporary folder for the lifetime of the object and restores it after.
class FreshHome
{
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Folder of the small sample files kept with the tests.
QString DataDir();
// The program folder of the build (executables and factory data).
QString ProgramDir();
} // namespace TestSupport
