#include "platform/helperprocess.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <thread>

extern char** environ;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELORIN_HELPER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELORIN_HELPER_SANITIZED 1
#endif
#endif
#ifdef VELORIN_HELPER_SANITIZED
#include <link.h>
extern "C" void __sanitizer_print_stack_trace();
#endif

namespace
{
// Every helper alive, for the kill at the program's end: plain atomics, so a signal handler may
// read them.
constexpr int kMaxHelpers = 64;
std::atomic<pid_t> g_helpers[kMaxHelpers];

void Register(pid_t pid)
{
    for (auto& slot : g_helpers)
    {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid)) return;
    }
}

void Unregister(pid_t pid)
{
    for (auto& slot : g_helpers)
    {
        pid_t mine = pid;
        if (slot.compare_exchange_strong(mine, 0)) return;
    }
}

// Ends a helper and collects it, so that no process is left behind; the signal that ended it.
int EndProcess(pid_t pid, bool kill)
{
    Unregister(pid);
    if (kill) ::kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

qint64 NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Waits until the socket is readable; false when the deadline passed (-1: no deadline).
bool WaitReadable(int socket, qint64 deadline)
{
    for (;;)
    {
        const int wait = deadline < 0 ? -1 : int(std::max<qint64>(0, deadline - NowMs()));
        pollfd entry{socket, POLLIN, 0};
        const int ready = poll(&entry, 1, wait);
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return true; // the read that follows says what went wrong
    }
}

enum class ReadResult
{
    Done,
    Closed,
    TimedOut,
};

constexpr std::uint64_t kMaxMessageBytes = std::uint64_t(1) << 30;

// One message: its length, with at most one descriptor, then its bytes.
ReadResult ReadMessage(int socket, qint64 deadline, QByteArray* message, Platform::CDescriptor* fd)
{
    std::uint64_t length = 0;
    std::size_t got = 0;
    while (got < sizeof(length))
    {
        if (!WaitReadable(socket, deadline)) return ReadResult::TimedOut;
        iovec part{reinterpret_cast<char*>(&length) + got, sizeof(length) - got};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof(control);
        const ssize_t n = recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadResult::Closed;
        for (cmsghdr* c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS &&
                c->cmsg_len >= CMSG_LEN(sizeof(int)))
            {
                // Only the first descriptor is taken; any further one is closed.
                const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                for (std::size_t i = 0; i < count; ++i)
                {
                    int received = -1;
                    std::memcpy(&received, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
                    if (fd && !fd->IsOpen())
                        *fd = Platform::CDescriptor(received);
                    else
                        close(received);
                }
            }
        got += std::size_t(n);
    }
    if (length > kMaxMessageBytes) return ReadResult::Closed;
    message->resize(qsizetype(length));
    got = 0;
    while (got < length)
    {
        if (!WaitReadable(socket, deadline)) return ReadResult::TimedOut;
        const ssize_t n = recv(socket, message->data() + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadResult::Closed;
        got += std::size_t(n);
    }
    return ReadResult::Done;
}

bool WriteMessage(int socket, const QByteArray& message, int fd)
{
    const std::uint64_t length = std::uint64_t(message.size());
    iovec parts[2] = {{const_cast<std::uint64_t*>(&length), sizeof(length)},
                      {const_cast<char*>(message.constData()), std::size_t(message.size())}};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr header{};
    header.msg_iov = parts;
    header.msg_iovlen = 2;
    if (fd >= 0)
    {
        header.msg_control = control;
        header.msg_controllen = sizeof(control);
        cmsghdr* c = CMSG_FIRSTHDR(&header);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof(int));
    }
    std::size_t total = sizeof(length) + std::size_t(message.size());
    std::size_t sent = 0;
    while (sent < total)
    {
        const ssize_t n = sendmsg(socket, &header, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += std::size_t(n);
        header.msg_control = nullptr;
        header.msg_controllen = 0;
        // What is left of the two parts.
        std::size_t skip = std::size_t(n);
        while (header.msg_iovlen > 0 && skip >= header.msg_iov->iov_len)
        {
            skip -= header.msg_iov->iov_len;
            ++header.msg_iov;
            --header.msg_iovlen;
        }
        if (header.msg_iovlen > 0)
        {
            header.msg_iov->iov_base = static_cast<char*>(header.msg_iov->iov_base) + skip;
            header.msg_iov->iov_len -= skip;
        }
    }
    return true;
}

// Starts the program with its end of a new socket as descriptor 3; the program's end of it, or -1.
int StartHelper(const QString& program, pid_t* pid)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
    // dup2 onto itself would keep the close-on-exec mark.
    int helperEnd = ends[1];
    if (helperEnd == Platform::kHelperSocket)
    {
        helperEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
        close(ends[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, helperEnd, Platform::kHelperSocket);
    // Of the program's descriptors the helper gets its standard three and its socket: whatever the
    // program holds without close-on-exec (what its own start inherited, a library's file) stays here.
    posix_spawn_file_actions_addclosefrom_np(&actions, Platform::kHelperSocket + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // A session of its own: the scheduler gives each session its share of a loaded machine, and in
    // the program's session the helper's decode would split one share with the program's threads
    // (a load through the helper then took up to twice as long as one in the program). The helper
    // still ends with its connection, and the program kills it at a termination signal.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    const QByteArray path = QFile::encodeName(program);
    char serve[] = "--serve";
    char* argv[] = {const_cast<char*>(path.constData()), serve, nullptr};
    const int failed = posix_spawn(pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(helperEnd);
    if (failed != 0)
    {
        close(ends[0]);
        return -1;
    }
    Register(*pid);
    return ends[0];
}

// Counts forks: a forked child must not talk to, nor kill, the helpers of its parent.
std::atomic<int> g_generation{0};

void ForgetHelpersAfterFork()
{
    static std::once_flag registered;
    std::call_once(registered,
                   []
                   {
                       pthread_atfork(nullptr, nullptr,
                                      []
                                      {
                                          g_generation.fetch_add(1);
                                          for (auto& slot : g_helpers)
                                              slot.store(0);
                                      });
                   });
}

// An idle helper whose socket has closed or holds words nobody asked for is no helper to lend.
bool StillWaiting(int socket)
{
    pollfd entry{socket, POLLIN, 0};
    return poll(&entry, 1, 0) == 0;
}
} // namespace

namespace Platform
{
CDescriptor::~CDescriptor()
{
    if (m_fd >= 0) close(m_fd);
}

CDescriptor& CDescriptor::operator=(CDescriptor&& other) noexcept
{
    if (this != &other)
    {
        if (m_fd >= 0) close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int CDescriptor::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

CHelperLease::CHelperLease(CHelperLease&& other) noexcept
    : m_pool(other.m_pool), m_pid(other.m_pid), m_socket(other.m_socket), m_sound(other.m_sound)
{
    other.m_pid = -1;
    other.m_socket = -1;
}

CHelperLease::~CHelperLease()
{
    if (m_pid <= 0) return;
    if (m_sound && m_pool)
        m_pool->GiveBack(m_pid, m_socket);
    else
    {
        close(m_socket);
        EndProcess(pid_t(m_pid), true);
    }
}

HelperOutcome CHelperLease::Ask(const QByteArray& request, int requestFd, int milliseconds,
                                QByteArray* answer, CDescriptor* answerFd)
{
    if (m_pid <= 0 || !m_sound) return HelperOutcome::NotStarted;
    ReadResult read = ReadResult::Closed;
    if (WriteMessage(m_socket, request, requestFd))
        read = ReadMessage(m_socket, NowMs() + milliseconds, answer, answerFd);
    if (read == ReadResult::Done) return HelperOutcome::Answered;
    m_sound = false;
    close(m_socket);
    m_socket = -1;
    const int signal = EndProcess(pid_t(m_pid), true);
    m_pid = -1;
    // Its processor limit ends a helper by SIGXCPU: a time-out as well.
    return read == ReadResult::TimedOut || signal == SIGXCPU ? HelperOutcome::TimedOut : HelperOutcome::Died;
}

CHelperPool::~CHelperPool()
{
    EndAll();
}

CHelperLease CHelperPool::Lease()
{
    ForgetHelpersAfterFork();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // A process forked from the program shares its helpers' sockets: they are the program's,
        // and this process starts its own.
        if (m_generation != g_generation.load())
        {
            for (const auto& idle : m_idle)
                close(idle.second);
            m_idle.clear();
            m_generation = g_generation.load();
        }
        while (!m_idle.empty())
        {
            const auto [pid, socket] = m_idle.back();
            m_idle.pop_back();
            if (StillWaiting(socket)) return CHelperLease(this, pid, socket);
            close(socket);
            EndProcess(pid_t(pid), true);
        }
    }
    pid_t pid = -1;
    const int socket = StartHelper(m_program, &pid);
    if (socket < 0) return CHelperLease(this, -1, -1);
    return CHelperLease(this, pid, socket);
}

void CHelperPool::GiveBack(qint64 pid, int socket)
{
    // As many wait as loads ran at once lately; a few more would only hold memory.
    constexpr std::size_t kMaxIdle = 4;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_idle.size() < kMaxIdle)
        {
            m_idle.emplace_back(pid, socket);
            return;
        }
    }
    close(socket);
    EndProcess(pid_t(pid), true);
}

void CHelperPool::EndAll()
{
    std::vector<std::pair<qint64, int>> idle;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        idle.swap(m_idle);
    }
    for (const auto& [pid, socket] : idle)
    {
        close(socket);
        EndProcess(pid_t(pid), true);
    }
    // Those at work: their loads collect them.
    KillHelpersNow();
}

void* NextDefinition(const char* name)
{
    return dlsym(RTLD_NEXT, name);
}

QString ProgramBesideThis(const QString& name)
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath() +
           QLatin1Char('/') + name;
}

void KillHelpersNow()
{
    for (auto& slot : g_helpers)
        if (const pid_t pid = slot.load(); pid > 0) ::kill(pid, SIGKILL);
}

bool ReceiveHelperMessage(int socket, QByteArray* message, CDescriptor* fd)
{
    return ReadMessage(socket, -1, message, fd) == ReadResult::Done;
}

bool SendHelperMessage(int socket, const QByteArray& message, int fd)
{
    return WriteMessage(socket, message, fd);
}

void EndHelperWithProgram(int socket)
{
    std::thread(
        [socket]
        {
            for (;;)
            {
                pollfd entry{socket, POLLRDHUP, 0};
                if (poll(&entry, 1, -1) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)))
                    _exit(0);
            }
        })
        .detach();
}

void KeepOnlyHelperDescriptors()
{
    if (syscall(SYS_close_range, unsigned(kHelperSocket + 1), ~0u, 0u) == 0) return;
    for (int fd = kHelperSocket + 1, last = int(sysconf(_SC_OPEN_MAX)); fd < last; ++fd)
        close(fd);
}

void BoundHelper(int cpuSeconds)
{
    rusage usage{};
    rlimit cpu{};
    if (getrusage(RUSAGE_SELF, &usage) != 0 || getrlimit(RLIMIT_CPU, &cpu) != 0) return;
    const rlim_t used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
    cpu.rlim_max = std::min<rlim_t>(cpu.rlim_max, used + rlim_t(cpuSeconds));
    cpu.rlim_cur = std::min(cpu.rlim_cur, cpu.rlim_max);
    setrlimit(RLIMIT_CPU, &cpu);
}

bool LimitHelper(std::uint64_t memoryBytes, int cpuSeconds)
{
    // The hard limits are the budget: they only go down, and without a capability nothing in the
    // helper can raise them again. The soft ones (which the allocator moves) stay within them.
    bool granted = true;
    rlimit data{};
    if (getrlimit(RLIMIT_DATA, &data) == 0)
    {
        if (memoryBytes > 0)
        {
            granted = memoryBytes <= data.rlim_max;
            data.rlim_max = std::min<rlim_t>(data.rlim_max, rlim_t(memoryBytes));
        }
        data.rlim_cur = data.rlim_max;
        setrlimit(RLIMIT_DATA, &data);
    }
    rusage usage{};
    rlimit cpu{};
    if (cpuSeconds > 0 && getrusage(RUSAGE_SELF, &usage) == 0 && getrlimit(RLIMIT_CPU, &cpu) == 0)
    {
        const rlim_t used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
        granted = granted && used + rlim_t(cpuSeconds) <= cpu.rlim_max;
        cpu.rlim_cur = std::min<rlim_t>(cpu.rlim_max, used + rlim_t(cpuSeconds));
        setrlimit(RLIMIT_CPU, &cpu);
    }
    return granted;
}

std::uint64_t PeakResidentBytes()
{
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? std::uint64_t(usage.ru_maxrss) * 1024 : 0;
}

#if defined(__x86_64__)
namespace
{
constexpr unsigned kRefused = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
constexpr unsigned kAllowed = SECCOMP_RET_ALLOW;

// A seccomp program that lets through only the calls it names, each perhaps under a test of its
// arguments; every other call fails with EPERM.
class CAllowList
{
public:
    CAllowList()
    {
        m_code = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            // The x32 numbers name the same calls.
            BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, kRefused),
        };
    }
    void Allow(unsigned call) { Answer(call, kAllowed); }
    void Answer(unsigned call, unsigned answer)
    {
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        m_code.push_back(BPF_STMT(BPF_RET | BPF_K, answer));
    }
    // Allowed when the low word of `argument` (what the kernel reads of an int, a descriptor or a
    // pid) is one of `values`.
    void AllowWhen(unsigned call, unsigned argument, std::initializer_list<unsigned> values)
    {
        Begin(call, argument, unsigned(values.size()));
        unsigned left = unsigned(values.size());
        for (const unsigned value : values)
            m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, std::uint8_t(left--), 0));
        End();
    }
    // Allowed when the low word of `argument` is above `floor`.
    void AllowAbove(unsigned call, unsigned argument, unsigned floor)
    {
        Begin(call, argument, 1);
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, floor, 1, 0));
        End();
    }
    // Allowed when the low word of `argument` has every bit of `required` and none of `refused`.
    void AllowFlags(unsigned call, unsigned argument, unsigned required, unsigned refused)
    {
        Begin(call, argument, 2);
        m_code.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, required | refused));
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, required, 1, 0));
        End();
    }
    // Allowed when the low word of `argument` is `value`; any other call goes on to the entries after
    // this one.
    void AllowFirstWhen(unsigned call, unsigned argument, unsigned value)
    {
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 4));
        m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                  unsigned(offsetof(seccomp_data, args) + argument * sizeof(__u64))));
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1));
        m_code.push_back(BPF_STMT(BPF_RET | BPF_K, kAllowed));
        m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    }
    bool Install()
    {
        m_code.push_back(BPF_STMT(BPF_RET | BPF_K, kRefused));
        sock_fprog filter{static_cast<unsigned short>(m_code.size()), m_code.data()};
        return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
    }

private:
    // The test of a call's argument: `tests` instructions follow, each jumping past the refusal to
    // allow; afterwards the call number is loaded again for the next entry, where another call goes.
    void Begin(unsigned call, unsigned argument, unsigned tests)
    {
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, std::uint8_t(tests + 4)));
        m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                  unsigned(offsetof(seccomp_data, args) + argument * sizeof(__u64))));
    }
    void End()
    {
        m_code.push_back(BPF_STMT(BPF_RET | BPF_K, kRefused));
        m_code.push_back(BPF_STMT(BPF_RET | BPF_K, kAllowed));
        m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    }

public:
    // Refuses `call` unless it comes from code in one of `ranges` (start and end addresses); from
    // there it goes on to the entries after this one. Each range lies within one 4 GiB block.
    void RefuseUnlessFrom(unsigned call, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges)
    {
        const unsigned n = unsigned(ranges.size());
        constexpr unsigned kLow = offsetof(seccomp_data, instruction_pointer);
        m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, std::uint8_t(5 * n + 1)));
        for (unsigned k = 0; k < n; ++k)
        {
            const auto [begin, end] = ranges[k];
            m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kLow + 4));
            m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(begin >> 32), 0, 3));
            m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kLow));
            m_code.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, unsigned(begin), 0, 1));
            m_code.push_back(
                BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, unsigned(end), 0, std::uint8_t((n - 1 - k) * 5 + 1)));
        }
        m_code.push_back(BPF_STMT(BPF_RET | BPF_K, kRefused));
        m_code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    }

private:
    std::vector<sock_filter> m_code;
};

#ifdef VELORIN_HELPER_SANITIZED
// The code of the sanitizers' run-time: their own libraries, or the program that holds them.
std::vector<std::pair<std::uint64_t, std::uint64_t>> SanitizerCode()
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data)
        {
            const char* name = info->dlpi_name ? info->dlpi_name : "";
            const auto holds = [info](std::uintptr_t address)
            {
                for (int i = 0; i < info->dlpi_phnum; ++i)
                {
                    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                    if (segment.p_type == PT_LOAD && address >= begin && address - begin < segment.p_memsz)
                        return true;
                }
                return false;
            };
            const bool runtime = std::strstr(name, "libasan") || std::strstr(name, "libubsan") ||
                                 std::strstr(name, "libtsan") ||
                                 holds(reinterpret_cast<std::uintptr_t>(&__sanitizer_print_stack_trace));
            auto* found = static_cast<std::vector<std::pair<std::uint64_t, std::uint64_t>>*>(data);
            for (int i = 0; runtime && i < info->dlpi_phnum; ++i)
            {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uint64_t begin = info->dlpi_addr + segment.p_vaddr, end = begin + segment.p_memsz;
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) && begin >> 32 == (end - 1) >> 32)
                    found->emplace_back(begin, end);
            }
            return 0;
        },
        &ranges);
    return ranges;
}
#endif

// Gives up every capability a helper started as root would have, also for any program it could
// start: the bounding and ambient sets first, while it may still change them.
bool DropCapabilities()
{
    for (int capability = 0; prctl(PR_CAPBSET_READ, capability, 0, 0, 0) >= 0; ++capability)
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, none) == 0;
}
} // namespace
#endif

bool ConfineHelper()
{
    // A crash writes no core file, also not through a collector of the system: its words reach the
    // program through the socket. Undumpable, no other process of the user may trace it or read its
    // memory, and the filter below keeps it so.
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#if defined(__x86_64__)
    const bool dropped = DropCapabilities();
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    const unsigned self = unsigned(getpid());
    CAllowList list;
    // Reading what it was handed, its socket, shared memory for the pixels, the allocator, threads,
    // time and signals to itself; nothing that opens, makes or changes a file or reaches another
    // process. A file's descriptor comes from the program.
    const unsigned allowed[] = {
        SYS_read,
        SYS_pread64,
        SYS_readv,
        SYS_write,
        SYS_writev,
        SYS_close,
        SYS_fstat,
        SYS_newfstatat,
        SYS_statx,
        SYS_memfd_create,
        SYS_munmap,
        SYS_mremap,
        SYS_madvise,
        SYS_brk,
        SYS_recvmsg,
        SYS_recvfrom,
        SYS_sendmsg,
        SYS_sendto,
        SYS_poll,
        SYS_ppoll,
        SYS_futex,
        SYS_set_robust_list,
        SYS_rseq,
        SYS_set_tid_address,
        SYS_sched_yield,
        SYS_sched_getaffinity,
        SYS_getcpu,
        SYS_nanosleep,
        SYS_clock_nanosleep,
        SYS_clock_gettime,
        SYS_clock_getres,
        SYS_gettimeofday,
        SYS_getpid,
        SYS_gettid,
        SYS_getuid,
        SYS_geteuid,
        SYS_getgid,
        SYS_getegid,
        SYS_getrusage,
        SYS_sysinfo,
        SYS_getrandom,
        SYS_rt_sigaction,
        SYS_rt_sigprocmask,
        SYS_rt_sigreturn,
        SYS_sigaltstack,
        SYS_restart_syscall,
        SYS_exit,
        SYS_exit_group,
    };
    for (const unsigned call : allowed)
        list.Allow(call);
#ifdef VELORIN_HELPER_SANITIZED
    // A sanitizer reads /proc/self for its reports and its watch over the memory, and its checks of
    // undefined behaviour test whether memory can be read by writing it into a pipe. Only the
    // sanitizer's own code gets these calls: every library the helper calls meets the refusals of
    // the build users run.
    const auto sanitizer = SanitizerCode();
    // The check of a class's dynamic type tests its table's memory through the C library's pipe(),
    // which asks for pipe2 without flags; a library's own pipes (GLib's wake-up among them) are made
    // close-on-exec and stay refused.
    list.AllowFirstWhen(SYS_pipe2, 1, 0);
    for (const unsigned call : {SYS_openat, SYS_readlink, SYS_getdents64, SYS_pipe, SYS_pipe2})
        list.RefuseUnlessFrom(call, sanitizer);
    list.AllowFlags(SYS_openat, 2, 0,
                    O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY));
    list.Allow(SYS_readlink);
    list.Allow(SYS_getdents64);
    list.Allow(SYS_pipe);
    list.Allow(SYS_pipe2);
#endif
    // Threads, and no other process: clone only with CLONE_THREAD and into no namespace; clone3
    // hides its flags in a structure and is answered as unknown, so that the C library takes clone.
    constexpr unsigned kNamespaces = CLONE_NEWNS | CLONE_NEWCGROUP | CLONE_NEWUTS | CLONE_NEWIPC |
                                     CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET | CLONE_VFORK;
    list.AllowFlags(SYS_clone, 0, CLONE_THREAD, kNamespaces);
    list.Answer(SYS_clone3, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA));
    // Signals only to itself (an abort, a thread's wake-up).
    list.AllowWhen(SYS_kill, 0, {self});
    list.AllowWhen(SYS_tgkill, 0, {self});
    list.AllowWhen(SYS_tkill, 0, {self});
    // Its own limits (pid 0 or its own), which it can lower but not raise beyond their hard values;
    // of prctl only what thread names use.
    list.AllowWhen(SYS_prlimit64, 0, {0, self});
    list.AllowWhen(SYS_prctl, 0, {PR_GET_DUMPABLE, PR_SET_NAME, PR_GET_NAME});
    // No new code: memory is mapped and protected without PROT_EXEC (the libraries were loaded
    // before), so that bytes a decoder's fault wrote do not become code.
    list.AllowFlags(SYS_mmap, 2, 0, PROT_EXEC);
    list.AllowFlags(SYS_mprotect, 2, 0, PROT_EXEC);
    // The wake-up counter of the threads Qt starts for a large picture's conversion (its event
    // dispatcher's, made even where the thread runs no event loop); a counter reaches nothing.
    list.AllowWhen(SYS_eventfd2, 1, {EFD_CLOEXEC | EFD_NONBLOCK});
    // Of fcntl what descriptors, their flags and the seals of shared memory need; not the owner of a
    // descriptor's signals (F_SETOWN), through which it could signal another process.
    list.AllowWhen(SYS_fcntl, 1,
                   {F_GETFD, F_SETFD, F_GETFL, F_SETFL, F_DUPFD_CLOEXEC, F_ADD_SEALS, F_GET_SEALS});
    // A seek, a write at a place or a new size only on descriptors past the standard three: its
    // shared memory, and the program's file, opened for reading.
    list.AllowAbove(SYS_lseek, 0, 2);
    list.AllowAbove(SYS_pwrite64, 0, 2);
    list.AllowAbove(SYS_ftruncate, 0, 2);
    return list.Install() && dropped;
#else
    return false;
#endif
}

int OpenForReading(const QString& path)
{
    return open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

int CreateSharedMemory(std::size_t bytes)
{
    const int fd = memfd_create("velorin-pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return -1;
    if (ftruncate(fd, off_t(bytes)) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

bool SealSharedMemory(int fd)
{
    return fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0;
}

std::int64_t SealedSharedMemorySize(int fd)
{
    const int seals = fcntl(fd, F_GET_SEALS);
    if (seals < 0 || !(seals & F_SEAL_SHRINK)) return -1;
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0) return -1;
    return std::int64_t(status.st_size);
}

bool WriteSharedMemory(int fd, std::size_t offset, const void* data, std::size_t bytes)
{
    const char* from = static_cast<const char*>(data);
    while (bytes > 0)
    {
        const ssize_t n = pwrite(fd, from, bytes, off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        from += n;
        offset += std::size_t(n);
        bytes -= std::size_t(n);
    }
    return true;
}

namespace
{
bool ReadPart(int fd, std::size_t offset, char* to, std::size_t bytes)
{
    while (bytes > 0)
    {
        const ssize_t n = pread(fd, to, bytes, off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        to += n;
        offset += std::size_t(n);
        bytes -= std::size_t(n);
    }
    return true;
}
} // namespace

bool ReadSharedMemory(int fd, std::size_t offset, void* destination, std::size_t bytes)
{
    return ReadPart(fd, offset, static_cast<char*>(destination), bytes);
}

void* MapSharedMemoryForWriting(int fd, std::size_t bytes)
{
    if (bytes == 0) return nullptr;
    void* address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return address == MAP_FAILED ? nullptr : address;
}

const void* MapSharedMemory(int fd, std::size_t bytes)
{
    if (bytes == 0) return nullptr;
    void* address = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0);
    return address == MAP_FAILED ? nullptr : address;
}

void UnmapSharedMemory(const void* address, std::size_t bytes)
{
    if (address) munmap(const_cast<void*>(address), bytes);
}

std::size_t MemoryPageBytes()
{
    static const std::size_t bytes = std::size_t(sysconf(_SC_PAGESIZE));
    return bytes;
}
} // namespace Platform
