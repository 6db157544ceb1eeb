#include "platform/helperprocess.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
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
#include <mutex>
#include <thread>

extern char** environ;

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
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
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

void LimitHelper(std::uint64_t memoryBytes, int cpuSeconds)
{
    // A crash writes no core file, also not through a collector of the system: its words reach the
    // program through the socket.
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    rlimit data{};
    if (getrlimit(RLIMIT_DATA, &data) == 0)
    {
        data.rlim_cur = memoryBytes == 0 || memoryBytes > data.rlim_max ? data.rlim_max : rlim_t(memoryBytes);
        setrlimit(RLIMIT_DATA, &data);
    }
    rusage usage{};
    rlimit cpu{};
    if (cpuSeconds > 0 && getrusage(RUSAGE_SELF, &usage) == 0 && getrlimit(RLIMIT_CPU, &cpu) == 0)
    {
        const rlim_t used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
        cpu.rlim_cur = std::min<rlim_t>(cpu.rlim_max, used + rlim_t(cpuSeconds));
        setrlimit(RLIMIT_CPU, &cpu);
    }
}

bool ConfineHelper()
{
#if defined(__x86_64__)
    // The helper reads files and its socket and makes shared memory, nothing else: no new socket
    // (so no network), no file opened for writing, created, renamed or removed.
    constexpr unsigned kWriting = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
    constexpr unsigned kRefuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
    const unsigned refused[] = {
        SYS_socket,   SYS_socketpair, SYS_connect,  SYS_bind,      SYS_listen,    SYS_creat,   SYS_unlink,
        SYS_unlinkat, SYS_rename,     SYS_renameat, SYS_renameat2, SYS_mkdir,     SYS_mkdirat, SYS_rmdir,
        SYS_truncate, SYS_link,       SYS_linkat,   SYS_symlink,   SYS_symlinkat, SYS_chmod,   SYS_fchmodat,
        SYS_chown,    SYS_fchownat,   SYS_lchown,   SYS_ptrace,    SYS_execve,    SYS_execveat};
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        // The x32 numbers would get past every test below.
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, kRefuse),
    };
    for (const unsigned call : refused)
    {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, kRefuse));
    }
    // open(path, flags) and openat(fd, path, flags): refused when the flags write.
    const std::pair<unsigned, unsigned> opens[] = {{SYS_open, 1}, {SYS_openat, 2}};
    for (const auto& [call, argument] : opens)
    {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 4));
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                   unsigned(offsetof(seccomp_data, args) + argument * sizeof(__u64))));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kWriting, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, kRefuse));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    // openat2 hides its flags in a structure: refused as a whole, and the C library falls back.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    return false;
#endif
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
