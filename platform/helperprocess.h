#pragma once

// Helper processes that do risky work for the program: a program beside the executable, started
// with a socket as its descriptor 3, that answers one request after the other. A helper that dies,
// or does not answer in time, costs only the request it was on; the next request starts a new one.
// Requests and answers are byte blocks, each with at most one descriptor beside it (shared memory, or
// the file the helper is to read).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform
{
// The helper's descriptor of its socket.
constexpr int kHelperSocket = 3;

enum class HelperOutcome
{
    Answered,
    Died,     // it ended, by a signal or on its own, or said something no helper says
    TimedOut, // it used up its time and was ended
    NotStarted,
};

// A closed descriptor is -1; the owner closes it.
class CDescriptor
{
public:
    CDescriptor() = default;
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor();
    CDescriptor(CDescriptor&& other) noexcept : m_fd(other.Release()) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept;
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return m_fd; }
    int Release();
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

class CHelperPool;

// One helper, lent to one load: it goes back to its pool when every question was answered, and
// is ended otherwise.
class CHelperLease
{
public:
    CHelperLease(CHelperLease&& other) noexcept;
    ~CHelperLease();
    CHelperLease(const CHelperLease&) = delete;
    CHelperLease& operator=(const CHelperLease&) = delete;
    CHelperLease& operator=(CHelperLease&&) = delete;

    bool Started() const { return m_pid > 0; }
    // Sends the request (with a descriptor beside it, or -1) and waits up to `milliseconds` for the
    // answer. A helper that runs out of time is killed.
    HelperOutcome Ask(const QByteArray& request, int requestFd, int milliseconds, QByteArray* answer,
                      CDescriptor* answerFd);
    // The conversation broke off where the helper still waits: it is ended, not lent again.
    void Abandon() { m_sound = false; }

private:
    friend class CHelperPool;
    CHelperLease(CHelperPool* pool, qint64 pid, int socket) : m_pool(pool), m_pid(pid), m_socket(socket) {}
    CHelperPool* m_pool = nullptr;
    qint64 m_pid = -1;
    int m_socket = -1;
    bool m_sound = true;
};

// A pool of helpers of one program: each load takes an idle helper or starts one, and a helper
// that answered waits for the next load. Several threads may ask at once.
class CHelperPool
{
public:
    explicit CHelperPool(const QString& program) : m_program(program) {}
    ~CHelperPool();
    CHelperPool(const CHelperPool&) = delete;
    CHelperPool& operator=(const CHelperPool&) = delete;

    CHelperLease Lease();
    // Ends every helper at once, those at work too (their questions come back as Died).
    void EndAll();

private:
    friend class CHelperLease;
    void GiveBack(qint64 pid, int socket);
    QString m_program;
    std::mutex m_mutex;
    std::vector<std::pair<qint64, int>> m_idle; // pid and socket of each helper that waits
    int m_generation = 0;                       // of the process the idle helpers belong to
};

// The next definition of a function after this program's own, in the libraries it loaded: for a
// function the program wraps.
void* NextDefinition(const char* name);
// The path of a program beside the running one.
QString ProgramBesideThis(const QString& name);

// Kills every helper of every pool with SIGKILL; async-signal-safe, for the program's last moments.
void KillHelpersNow();

// ---- the helper's side ----

// Blocks for the next request; false when the program has gone.
bool ReceiveHelperMessage(int socket, QByteArray* message, CDescriptor* fd);
bool SendHelperMessage(int socket, const QByteArray& message, int fd);
// Ends the helper as soon as the program's end of the socket closes, whatever it is doing.
void EndHelperWithProgram(int socket);
// Closes every descriptor of the helper but its standard three and its socket, before it is
// confined: it holds nothing of the program's.
void KeepOnlyHelperDescriptors();
// Confines the helper for good where the kernel can (seccomp, x86-64): it gives up every capability,
// is undumpable and writes no core file, and of the kernel's calls only those that reading
// handed-over descriptors, its socket, shared memory, the allocator and threads need pass; it opens
// no file, makes, changes or removes none, opens no socket, starts no process, signals or reads no
// other one, makes no memory executable and cannot become dumpable again. Files come as descriptors
// from the program. False where it could not.
bool ConfineHelper();
// The processor time the helper may use in all its life, `cpuSeconds` from now: its hard limit.
void BoundHelper(int cpuSeconds);
// The helper's own limits for the request it works on, as hard limits, which only go down: its data
// may not grow past `memoryBytes` (0: no other limit) and it may use `cpuSeconds` more of processor
// time. False when its hard limits held less than that: the request has what is left, and the helper
// should end after it.
bool LimitHelper(std::uint64_t memoryBytes, int cpuSeconds);
// The most memory this process has held at once, as the kernel counts it (resident pages).
std::uint64_t PeakResidentBytes();

// A file opened for reading, to hand to a helper: -1 when it cannot be opened. A FIFO does not
// block the open.
int OpenForReading(const QString& path);

// ---- shared memory ----

// Memory no file names, of `bytes` bytes, that can be sealed; -1 on failure.
int CreateSharedMemory(std::size_t bytes);
// Makes its size final: the receiver may map it without a shrink ending it by SIGBUS.
bool SealSharedMemory(int fd);
// The size of shared memory sealed against shrinking, or -1: memory that could shrink under a
// mapping would end the reader by SIGBUS.
std::int64_t SealedSharedMemorySize(int fd);
bool WriteSharedMemory(int fd, std::size_t offset, const void* data, std::size_t bytes);
bool ReadSharedMemory(int fd, std::size_t offset, void* destination, std::size_t bytes);
// Maps all of it for reading and writing. Its pages come in as they are read, many to a fault, which
// costs less than making every page table entry before the first read.
void* MapSharedMemoryForWriting(int fd, std::size_t bytes);
// Maps it for reading; null on failure.
const void* MapSharedMemory(int fd, std::size_t bytes);
void UnmapSharedMemory(const void* address, std::size_t bytes);
std::size_t MemoryPageBytes();
} // namespace Platform
