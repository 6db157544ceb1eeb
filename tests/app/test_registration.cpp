#include "app/registration.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <tuple>
#include <vector>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
using Row = std::tuple<QString, QString, QString>;

const QString kProgId = "Velorin Dorvanes.Project";
const QString kExe = "/opt/My Programs/velorin-dorvanes";

// An executable is a small script, which the system starts as a program.
void Touch(const QString& path, bool executable)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (executable) file.write("#!/bin/sh\nexit 0\n");
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Registers the project type into `store` and returns the warnings shown.
std::vector<QString> Register(Platform::FileAssociationStore& store)
{
    std::vector<QString> warnings;
    WindowsRegistryHelper helper(store, kExe,
                                 [&](const QString& title, const QString& text)
                                 { warnings.push_back(title + ": " + text); });
    helper.registerFileType(kProgId, "Projektdatei", ".velorinProject", 1);
    return warnings;
}

const std::vector<Row> kProgramRows = {
    {kProgId, "", "Projektdatei"},
    {kProgId + "\\DefaultIcon", "", "\"" + kExe + "\",1"},
    {kProgId + "\\shell\\Open\\command", "", "\"" + kExe + "\" \"%1\""},
    {"Applications\\velorin-dorvanes\\DefaultIcon", "", "\"" + kExe + "\",1"},
    {"Applications\\velorin-dorvanes\\shell\\Open\\command", "", "\"" + kExe + "\" \"%1\""},
};
const std::vector<Row> kExtensionRows = {{".velorinProject", "", kProgId},
                                         {".velorinProject\\ShellNew", "NullFile", ""}};
} // namespace

TEST(FamilyRegistration, LastQualifyingExecutableIsNamed)
{
    TestSupport::FreshHome home;
    QTemporaryDir program;
    Touch(program.path() + "/OpenCLCheck", true);
    Touch(program.path() + "/unins000", true);
    Touch(program.path() + "/readme.txt", false);

    FamilyRegistration(program.path());
    EXPECT_EQ(FamilyRegistrationFilePath(), home.path() + "/Dorvanes Series/Velorin Dorvanes 1 Pro.ini");
    {
        QSettings family(FamilyRegistrationFilePath(), QSettings::IniFormat);
        EXPECT_EQ(family.value("Path").toString(), program.path());
        EXPECT_FALSE(family.contains("Display_Name"));
        EXPECT_FALSE(family.contains("Application"));
        EXPECT_EQ(family.value("Version_Family").toInt(), 7);
        EXPECT_EQ(family.value("Version_Version").toInt(), 3);
        EXPECT_EQ(family.value("Version_Major").toInt(), 1);
        EXPECT_EQ(family.value("Version_Minor").toInt(), 14);
        EXPECT_EQ(family.value("Version_Build").toInt(), 3534);
    }

    Touch(program.path() + "/alpha-tool", true);
    Touch(program.path() + "/velorin-dorvanes", true);
    // The filter module beside it has the execute permission and comes later in name order.
    const QString module = program.path() + "/velorin-dorvanes-filter.so";
    ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6", module));
    ASSERT_TRUE(QFile(module).setPermissions(QFile(module).permissions() | QFile::ExeOwner));
    FamilyRegistration(program.path());
    {
        QSettings family(FamilyRegistrationFilePath(), QSettings::IniFormat);
        EXPECT_EQ(family.value("Display_Name").toString(), "velorin-dorvanes");
        EXPECT_EQ(family.value("Application").toString(), program.path() + "/velorin-dorvanes");
    }

    // A later run without a qualifying program keeps the names written before.
    QFile::remove(program.path() + "/alpha-tool");
    QFile::remove(program.path() + "/velorin-dorvanes");
    FamilyRegistration(program.path());
    EXPECT_EQ(QSettings(FamilyRegistrationFilePath(), QSettings::IniFormat).value("Display_Name").toString(),
              "velorin-dorvanes");
}

TEST(FileTypeRegistration, WritesRowsInOrderAndTwiceIsHarmless)
{
    Platform::MemoryFileAssociationStore store;
    EXPECT_TRUE(Register(store).empty());
    std::vector<Row> expected = kProgramRows;
    expected.insert(expected.end(), kExtensionRows.begin(), kExtensionRows.end());
    EXPECT_EQ(store.writes, expected);

    // The extension is ours now: the second run writes the same rows again and shows nothing.
    EXPECT_TRUE(Register(store).empty());
    const std::vector<Row> once = expected;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(store.writes, expected);
}

TEST(FileTypeRegistration, ExtensionOfAnotherProgramIsLeftAlone)
{
    struct Case
    {
        QString current;
        bool takenOver;
    };
    for (const Case& c : {Case{"Other.Document", false}, Case{QString(300, 'x'), false}, Case{"", true}})
    {
        Platform::MemoryFileAssociationStore store;
        store.systemDefaults.insert(".velorinProject", c.current);
        EXPECT_TRUE(Register(store).empty());
        std::vector<Row> expected = kProgramRows;
        if (c.takenOver) expected.insert(expected.end(), kExtensionRows.begin(), kExtensionRows.end());
        EXPECT_EQ(store.writes, expected) << c.current.left(20).toStdString();
    }
}

TEST(FileTypeRegistration, FailedWriteEndsWithOneWarning)
{
    Platform::MemoryFileAssociationStore store;
    store.failingKeys << kProgId + "\\DefaultIcon";
    const std::vector<QString> warnings = Register(store);
    EXPECT_EQ(warnings, std::vector<QString>{"Error in setting Registry values: Access is denied."});
    EXPECT_EQ(store.writes.size(), 1u);
}

TEST(FileTypeRegistration, FreedesktopPackageAndDesktopEntry)
{
    QTemporaryDir data;
    const QString package = data.path() + "/mime/packages/x-velorin-dorvanes.project.xml";
    const QString desktop = data.path() + "/applications/velorin-dorvanes.desktop";
    for (int run = 0; run < 2; ++run)
    {
        Platform::FreedesktopFileAssociationStore store(data.path());
        EXPECT_TRUE(Register(store).empty());
        EXPECT_EQ(store.MimePackagePath(kProgId), package);
    }
    const QByteArray mime = Read(package);
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-velorin-dorvanes.project\">"))
        << mime.constData();
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.velorinProject\"/>"));
    EXPECT_TRUE(mime.contains("<comment>Projektdatei</comment>"));
    const QByteArray entry = Read(desktop);
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/My Programs/velorin-dorvanes\" %f\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-velorin-dorvanes.project;\n"));
}

TEST(FileTypeRegistration, FreedesktopLeavesExtensionOfAnotherPackage)
{
    QTemporaryDir data;
    QDir().mkpath(data.path() + "/mime/packages");
    QFile other(data.path() + "/mime/packages/other.xml");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(
        "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
        "<mime-type type=\"application/x-other\"><glob "
        "pattern=\"*.velorinproject\"/></mime-type></mime-info>\n");
    other.close();

    Platform::FreedesktopFileAssociationStore store(data.path());
    EXPECT_TRUE(Register(store).empty());
    EXPECT_FALSE(QFile::exists(store.MimePackagePath(kProgId)));
    const QByteArray entry = Read(data.path() + "/applications/velorin-dorvanes.desktop");
    EXPECT_TRUE(entry.contains("Exec="));
    EXPECT_FALSE(entry.contains("MimeType="));
}
