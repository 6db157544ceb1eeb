// Test entry: each test process runs with a fresh temporary HOME, so nothing a test writes
// into the per-user folder leaks into another test or into the developer's own folder.
#include "platform/leakcheck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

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
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
