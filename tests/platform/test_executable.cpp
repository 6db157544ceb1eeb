#include "platform/executable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(Executable, LinuxNamesCarryNoSuffix)
{
    EXPECT_EQ(Platform::ExecutableFileName("OpenCLCheck"), "OpenCLCheck");
    EXPECT_EQ(Platform::ExecutableDisplayName("velorin-dorvanes"), "velorin-dorvanes");

    QTemporaryDir dir;
    for (const char* name : {"b-prog", "a-prog", "data.ini"})
    {
        QFile file(dir.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        if (QString(name).endsWith("prog")) file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    QDir(dir.path()).mkdir("c-folder");
    EXPECT_EQ(Platform::ListExecutables(dir.path()), (QStringList{"a-prog", "b-prog"}));
}
