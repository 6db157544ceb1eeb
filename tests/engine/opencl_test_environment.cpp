// Every test of this program runs in a process of its own with a fresh HOME, so the OpenCL
// runtime would compile the kernel source anew each time. One compiled-kernel cache shared by
// the test processes (in the build tree, see CMakeLists.txt), and a small share of the cores for
// the CPU device, keep the device tests from crowding out the rest of a parallel test run.
#include <cstdlib>

namespace
{
const bool g_environment = []
{
    setenv("POCL_CACHE_DIR", VELORIN_TEST_OPENCL_CACHE, 0);
    setenv("POCL_CPU_MAX_CU_COUNT", "2", 0);
    setenv("POCL_MAX_PTHREAD_COUNT", "2", 0);
    return true;
}();
} // namespace
