// Every test of this program runs in a process of its own with a fresh HOME, so the OpenCL
// runtime would compile the kernel source anew each time. One compiled-kernel cache shared by
// the test processes, and a small share of the cores for the CPU device, keep the device tests
// from crowding out the rest of a parallel test run.
#include <QDir>

#include <cstdlib>

namespace
{
const bool g_environment = []
{
    const QByteArray cache = QDir::tempPath().toLocal8Bit() + "/velorin-test-opencl-cache";
    setenv("POCL_CACHE_DIR", cache.constData(), 0);
    setenv("POCL_CPU_MAX_CU_COUNT", "2", 0);
    setenv("POCL_MAX_PTHREAD_COUNT", "2", 0);
    return true;
}();
} // namespace
