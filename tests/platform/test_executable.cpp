/*
 * Checks which files of a folder count as programs a user starts, and that their names carry no
 * suffix on Linux. One test fills a temporary folder from a table of cases and compares the
 * listing with the names marked as listed. Another runs the same listing over the real build
 * folder, where an empty listing passes too.
 */
#include "platform/executable.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{
// Returns void because the ASSERT macros leave a function without a value. An empty `copyOf` means
// the file is written from `text`, which may be empty as well.
void Place(const QString& path, const QString& copyOf, const QByteArray& text, bool executable)
{
    if (!copyOf.isEmpty())
        ASSERT_TRUE(QFile::copy(copyOf, path)) << copyOf.toStdString();
    else
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QFile file(path);
    // A copy takes over the permissions of its source, so the execute bits are cleared first;
    // otherwise "not-executable", a copy of a runnable program, would stay executable.
    const QFile::Permissions base = (file.permissions() | QFile::WriteOwner | QFile::ReadOwner) &
                                    ~QFile::ExeOwner & ~QFile::ExeGroup & ~QFile::ExeOther & ~QFile::ExeUser;
    ASSERT_TRUE(file.setPermissions(executable ? base | QFile::ExeOwner | QFile::ExeUser : base));
}
} // namespace

TEST(Executable, LinuxNamesCarryNoSuffix)
{
    EXPECT_EQ(Platform::ExecutableFileName("OpenCLCheck"), "OpenCLCheck");
    EXPECT_EQ(Platform::ExecutableDisplayName("velorin-dorvanes"), "velorin-dorvanes");
}

// Shared modules carry the execute permission too, and a build folder holds the test and developer
// programs beside the program: only programs a user starts are listed.
TEST(Executable, ListsProgramsButNotModulesOrDevelopmentPrograms)
{
    const QString program = QStandardPaths::findExecutable("true");
    // The listed and the refused names share this one content, so only name and permission can
    // tell those cases apart.
    ASSERT_FALSE(program.isEmpty());
    const QString module = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
    ASSERT_TRUE(QFile::exists(module)) << module.toStdString();

    struct Case
    {
        const char* name;
        QString copyOf;
        QByteArray text;
        bool executable;
        bool listed;
    };
    const Case cases[] = {
        {"velorin-dorvanes", program, {}, true, true},
        {"a-script", {}, "#!/bin/sh\nexit 0\n", true, true},
        {"velorin-dorvanes-filter.so", module, {}, true, false},
        {"module-without-suffix", module, {}, true, false},
        {"not-executable", program, {}, false, false},
        {"empty", {}, {}, true, false},
        {"data.ini", {}, "[General]\n", true, false},
        {"test_engine", program, {}, true, false},
        {"bench_tone", program, {}, true, false},
        {"fuzz_image", program, {}, true, false},
        {"mp-run", program, {}, true, false},
        {"road_dng", program, {}, true, false},
        {"filter-host", program, {}, true, false},
        {"colour-module", program, {}, true, false},
        {"velorin-dorvanes-main", program, {}, true, false},
    };
    QTemporaryDir dir;
    QStringList expected;
    for (const Case& c : cases)
    {
        Place(dir.filePath(c.name), c.copyOf, c.text, c.executable);
        if (c.listed) expected << c.name;
    }
    // A folder carries execute permission as well, yet must not be listed.
    QDir(dir.path()).mkdir("c-folder");
    // The joined texts are compared, so the order counts too: "a-script, velorin-dorvanes".
    expected.sort();
    EXPECT_EQ(Platform::ListExecutables(dir.path()).join(", ").toStdString(),
              expected.join(", ").toStdString());
}

// The real build folder: whatever else the build placed there, only the program and the OpenCL
// checker are programs a user starts.
TEST(Executable, BuildFolderListsOnlyTheProgramsAUserStarts)
{
    for (const QString& name : Platform::ListExecutables(TestSupport::ProgramDir()))
        EXPECT_TRUE(name == "velorin-dorvanes" || name == "OpenCLCheck") << name.toStdString();
}
