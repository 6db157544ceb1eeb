// Test entry: each test process runs with a fresh temporary HOME, so nothing a test writes
// into the per-user folder leaks into another test or into the developer's own folder. HOME and
// every temporary file of the process and of the programs it starts lie in one folder of the
// process's own (TMPDIR points there), removed when the process ends, also through exit().
#include "platform/leakcheck.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <malloc.h>
#include <unistd.h>

#ifdef VELORIN_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#ifdef __SANITIZE_ADDRESS__
// Tests of memory shortage ask for impossible sizes and expect a null pointer back, which the
// address sanitizer only gives when told to.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace
{
std::string g_processFolder;
pid_t g_processFolderOwner = 0;

// A test that ends the program (a death test's child, a window that calls exit()) returns from no
// destructor; a forked child must not remove what its parent still uses.
void RemoveProcessFolder()
{
    if (g_processFolder.empty() || ::getpid() != g_processFolderOwner) return;
    std::error_code ignored;
    std::filesystem::remove_all(g_processFolder, ignored);
}

// The folder is made inside the TMPDIR the process was given: a death test's child, started anew,
// makes its own inside its parent's, which the parent removes with its own.
void MakeProcessFolder(const char* program)
{
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') +
                         QFileInfo(QFile::decodeName(program)).fileName() + QStringLiteral("-XXXXXX"));
    if (!folder.isValid()) return;
    folder.setAutoRemove(false);
    g_processFolder = QFile::encodeName(folder.path()).toStdString();
    g_processFolderOwner = ::getpid();
    std::atexit(RemoveProcessFolder);
    const QString home = folder.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("TMPDIR", QFile::encodeName(folder.path() + QStringLiteral("/tmp")));
    QDir().mkpath(folder.path() + QStringLiteral("/tmp"));
}
} // namespace

int main(int argc, char** argv)
{
    // Tests of memory shortage cap the address space just above what the process holds. Blocks that
    // earlier tests freed must not serve their allocations: with a fixed threshold every large block
    // is mapped and unmapped on its own (the sliding one keeps freed blocks in the heap), and with one
    // arena no thread allocates inside a heap reserved earlier, which the cap does not see.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 1);
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSupport::FindProgramNotes();
    TestSupport::UseRoomyDisk();
    MakeProcessFolder(argv[0]);
    TestApplication application(argc, argv);
    // Pool threads stay for the whole run: one that expires in the middle of such a test (30 s after
    // an earlier test's last task) gives its stack back, and the cap then leaves room it should not.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    return RUN_ALL_TESTS();
}
