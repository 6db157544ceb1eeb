// Every test of this program runs in a process of its own with a fresh HOME. The OpenCL runtime's
// compiled-kernel cache does not hold when processes build the same program at once (a build then
// fails with an empty log), so each process gets a cache of its own, made fresh in the temporary
// folder and removed at its end. A small share of the cores for the CPU device keeps the device
// tests from crowding out the rest of a parallel test run.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace
{
class CKernelCache
{
public:
    CKernelCache() : m_owner(getpid())
    {
        if (std::getenv("POCL_CACHE_DIR")) return;
        const char* temporary = std::getenv("TMPDIR");
        std::string folder =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/opencl-cache-XXXXXX";
        if (!mkdtemp(folder.data())) return;
        m_folder = folder;
        setenv("POCL_CACHE_DIR", m_folder.c_str(), 1);
    }
    ~CKernelCache()
    {
        // A child that a test forked ends without touching its parent's cache.
        if (m_folder.empty() || getpid() != m_owner) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    pid_t m_owner;
    std::string m_folder;
};

const CKernelCache g_cache;
const bool g_environment = []
{
    setenv("POCL_CPU_MAX_CU_COUNT", "2", 0);
    setenv("POCL_MAX_PTHREAD_COUNT", "2", 0);
    return true;
}();
} // namespace
