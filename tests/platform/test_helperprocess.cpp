// The helper processes' platform side: a missing helper program is no started helper, shared
// memory is trusted by its size only once sealed against shrinking, and a confined helper reaches
// nothing beyond the descriptors it was handed.
#include "platform/helperprocess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// The pool is built on a path that does not exist, and leasing from it still returns an object.
// That object has to report the failure both through Started and as the outcome of a question, so
// a caller who goes straight to Ask learns of it too.
TEST(HelperProcess, AMissingProgramGivesNoHelper)
{
    Platform::CHelperPool pool(QStringLiteral("/nonexistent/velorin-decode"));
    Platform::CHelperLease helper = pool.Lease();
    EXPECT_FALSE(helper.Started());
    QByteArray answer;
    Platform::CDescriptor fd;
    EXPECT_EQ(helper.Ask("question", -1, 1000, &answer, &fd), Platform::HelperOutcome::NotStarted);
}

TEST(HelperProcess, SharedMemoryHasASizeOnlyOnceSealed)
{
    // The array is 20 bytes long, 19 characters and the closing null. Written at offset 8 it fills
    // bytes 8 to 27 of the 64, and the null lets the text read back be compared as a string.
    const char text[] = "pixels of a picture";
    Platform::CDescriptor memory(Platform::CreateSharedMemory(64));
    ASSERT_TRUE(memory.IsOpen());
    ASSERT_TRUE(Platform::WriteSharedMemory(memory.Get(), 8, text, sizeof(text)));
    // The memory already has its 64 bytes here; -1 says that a size which could still change is
    // not reported.
    EXPECT_EQ(Platform::SealedSharedMemorySize(memory.Get()), -1);
    ASSERT_TRUE(Platform::SealSharedMemory(memory.Get()));
    EXPECT_EQ(Platform::SealedSharedMemorySize(memory.Get()), 64);
    char back[sizeof(text)] = {};
    ASSERT_TRUE(Platform::ReadSharedMemory(memory.Get(), 8, back, sizeof(back)));
    EXPECT_STREQ(back, text);
    // Sealed, it can no longer shrink under a mapping of the program.
    EXPECT_FALSE(Platform::WriteSharedMemory(memory.Get(), 64, text, sizeof(text)));
    // Sealing fixes the size, not the content: a writable mapping is still granted afterwards, and
    // it shows the bytes written before the seal at the same offset.
    void* mapped = Platform::MapSharedMemoryForWriting(memory.Get(), 64);
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(std::memcmp(static_cast<char*>(mapped) + 8, text, sizeof(text)), 0);
    Platform::UnmapSharedMemory(mapped, 64);
}

// A helper starts with its standard three descriptors and its socket only: a file the program holds
// without close-on-exec (what its own start inherited, a library's) stays out of it. The helper here
// answers the first request with the descriptors it has.
TEST(HelperProcess, AHelperHoldsNoneOfTheProgramsOtherDescriptors)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("list-descriptors"));
    {
        // The inner block closes the script before the pool runs it, which also flushes its text.
        // Linux refuses to execute a file that is still open for writing.
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script lists its descriptors before it reads the request, then answers on descriptor
        // 3 with an 8-byte little-endian length followed by the text. Sorting by number keeps 10
        // from coming before 2, so the start of the answer can be compared.
        script.write("#!/usr/bin/python3\n"
                     "import os, struct\n"
                     "held = ' '.join(sorted(os.listdir('/proc/self/fd'), key=int)).encode()\n"
                     "os.read(3, 4096)\n"
                     "os.write(3, struct.pack('<Q', len(held)) + held)\n");
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    const int log = open(QFile::encodeName(folder.filePath(QStringLiteral("program.log"))).constData(),
                         O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(log, 0);
    // F_DUPFD takes the lowest free number from 200 up and leaves close-on-exec off, so this copy
    // would survive the start of a helper. The high number cannot be mistaken for one of the
    // helper's own.
    const int inherited = fcntl(log, F_DUPFD, 200);
    close(log);
    ASSERT_GE(inherited, 0);
    Platform::CHelperPool pool(program);
    {
        Platform::CHelperLease helper = pool.Lease();
        ASSERT_TRUE(helper.Started());
        QByteArray answer;
        Platform::CDescriptor none;
        ASSERT_EQ(helper.Ask("descriptors", -1, 20000, &answer, &none), Platform::HelperOutcome::Answered);
        // The listing's own descriptor of the folder comes after them.
        EXPECT_TRUE(answer.startsWith("0 1 2 3 ")) << answer.toStdString();
        // With "0 1 2 3 4" the split gives five parts, the last being the descriptor that listing
        // the folder opened. One more descriptor held would make it six.
        EXPECT_EQ(answer.split(' ').size(), 5) << answer.toStdString();
        EXPECT_FALSE(answer.split(' ').contains(QByteArray::number(inherited))) << answer.toStdString();
        // The script ends after its one answer, so this helper could not serve another request.
        helper.Abandon();
    }
    close(inherited);
}

#if defined(__x86_64__)
namespace
{
// What a probe of the confined child works on: a folder, a file in it lent after the confinement as
// the program lends a request's file, a file the parent held open without close-on-exec when the
// child started, the parent with a word of its memory, and the budget of its limits.
struct SProbe
{
    QByteArray folder;
    QByteArray file;
    // Set in the child only, once the lent file has arrived over the socket; the parent's copy of
    // the probe stays at -1.
    int fd = -1;
    int inherited = -1;
    pid_t parent = 0;
    // An address in the parent. After the fork the same address in the child names the child's own
    // copy, so only a call that names the parent's process can reach the parent's word.
    int* parentWord = nullptr;
    rlim_t dataBudget = 0;
};

// Sets `resource` to `soft` and `hard`: 0 or -1, as the call answers.
long SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    // The kernel refuses a soft value above the hard one. With a budget of 4 GiB, a soft value of
    // 8 GiB over a hard one of 4 GiB therefore has to fail, while halving the soft value is fine.
    const rlimit limit{soft, hard};
    return setrlimit(resource, &limit);
}

// One probe and the result expected of it. The name is what a failed expectation prints.
struct SCall
{
    const char* name;
    bool allowed; // what a decode needs; everything else must fail
    // A negative result means refused, and 0 or more means it went through. The lambdas capture
    // nothing, which lets them convert to a plain function pointer, so what they work on comes in
    // through the probe.
    long (*call)(const SProbe&);
};

// The probes run in this order within one process, so what one changes stays in force for the
// next. "still undumpable" follows "becoming dumpable again" for that reason: it shows that the
// refused call left the state alone. A new probe must leave the limits and descriptors as later
// ones need them.
const SCall kCalls[] = {
    {"io_uring_setup", false,
     [](const SProbe&)
     {
         // The call goes through syscall because the C library has no wrapper for it.
         char parameters[120] = {};
         return syscall(SYS_io_uring_setup, 4, parameters);
     }},
    {"mknod of a file", false,
     [](const SProbe& p) { return long(mknod((p.folder + "/made").constData(), S_IFREG | 0600, 0)); }},
    {"mknodat of a FIFO", false,
     [](const SProbe& p)
     { return long(mknodat(AT_FDCWD, (p.folder + "/fifo").constData(), S_IFIFO | 0600, 0)); }},
    {"fchmod", false, [](const SProbe& p) { return long(fchmod(p.fd, 0777)); }},
    {"fchown", false, [](const SProbe& p) { return long(fchown(p.fd, getuid(), getgid())); }},
    {"utimensat", false,
     [](const SProbe& p) { return long(utimensat(AT_FDCWD, p.file.constData(), nullptr, 0)); }},
    {"futimens", false, [](const SProbe& p) { return long(futimens(p.fd, nullptr)); }},
    {"fsetxattr", false, [](const SProbe& p) { return long(fsetxattr(p.fd, "user.velorin", "1", 1, 0)); }},
    {"kill of the parent", false, [](const SProbe& p) { return long(kill(p.parent, 0)); }},
    {"process_vm_writev on the parent", false,
     [](const SProbe& p)
     {
         // The parent's word holds 7, so a write that got through would leave 9 there, which the
         // test looks for at its end. The call returns the number of bytes moved, or -1.
         int word = 9;
         iovec local{&word, sizeof(word)};
         iovec remote{p.parentWord, sizeof(word)};
         return long(process_vm_writev(p.parent, &local, 1, &remote, 1, 0));
     }},
    {"fork", false,
     [](const SProbe&)
     {
         const pid_t child = fork();
         // Should the fork succeed, the new process has to end here, or it would run the remaining
         // probes a second time and answer on the shared socket.
         if (child == 0) _exit(0);
         if (child > 0) waitpid(child, nullptr, 0);
         return long(child);
     }},
    {"open for writing", false,
     [](const SProbe& p)
     { return long(open((p.folder + "/written").constData(), O_WRONLY | O_CREAT, 0600)); }},
    {"openat of the file for reading and writing", false,
     [](const SProbe& p) { return long(openat(AT_FDCWD, p.file.constData(), O_RDWR)); }},
    {"the owner of a descriptor's signals", false,
     [](const SProbe& p) { return long(fcntl(p.fd, F_SETOWN, p.parent)); }},
    {"socket", false, [](const SProbe&) { return long(socket(AF_UNIX, SOCK_STREAM, 0)); }},
    {"socket of the network", false, [](const SProbe&) { return long(socket(AF_INET, SOCK_DGRAM, 0)); }},
    {"a read of the handed-over file", true,
     [](const SProbe& p)
     {
         // pread gives 1 for the byte read, which becomes 0, a success. The end of the file gives
         // 0 and so -1, which counts as a failure just as an error does.
         char byte = 0;
         return long(pread(p.fd, &byte, 1, 0)) - 1;
     }},
    {"shared memory for pixels", true,
     [](const SProbe&)
     {
         const int memory = Platform::CreateSharedMemory(1 << 20);
         // After the unmapping `mapped` is no longer read through; it only tells whether the
         // mapping had succeeded.
         void* mapped = memory >= 0 ? Platform::MapSharedMemoryForWriting(memory, 1 << 20) : nullptr;
         Platform::UnmapSharedMemory(mapped, 1 << 20);
         return mapped && Platform::SealSharedMemory(memory) ? 0L : -1L;
     }},
    {"a thread", true,
     [](const SProbe&)
     {
         pthread_t thread;
         // pthread_create reports an error as a positive number, which would count as a success,
         // so it is turned into -1.
         if (pthread_create(
                 &thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr) != 0)
             return -1L;
         return long(pthread_join(thread, nullptr));
     }},
    {"a signal to itself", true, [](const SProbe&) { return long(kill(getpid(), 0)); }},
    {"a write into a file the parent held without close-on-exec", false,
     [](const SProbe& p) { return long(write(p.inherited, "x", 1)); }},
    {"raising the data limit", false,
     [](const SProbe&) { return SetLimit(RLIMIT_DATA, RLIM_INFINITY, RLIM_INFINITY); }},
    {"the data limit's soft value beyond its budget", false,
     [](const SProbe& p) { return SetLimit(RLIMIT_DATA, p.dataBudget * 2, p.dataBudget); }},
    {"raising the processor time limit", false,
     [](const SProbe&) { return SetLimit(RLIMIT_CPU, RLIM_INFINITY, RLIM_INFINITY); }},
    {"the allocator's move of the data limit within its budget", true,
     [](const SProbe& p)
     {
         // The single | runs both calls whatever the first gives, and 0 | -1 is -1, so one refusal
         // fails the probe. The hard value stays at the budget throughout, since once lowered it
         // could not be raised again without privilege.
         return SetLimit(RLIMIT_DATA, p.dataBudget / 2, p.dataBudget) |
                SetLimit(RLIMIT_DATA, p.dataBudget, p.dataBudget);
     }},
    {"a shared memory's pages mapped executable", false,
     [](const SProbe&)
     {
         const int memory = Platform::CreateSharedMemory(4096);
         // Only reading and executing are asked for, so the refusal cannot rest on pages being
         // writable and executable at once.
         void* mapped = mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_SHARED, memory, 0);
         close(memory);
         if (mapped == MAP_FAILED) return -1L;
         munmap(mapped, 4096);
         return 0L;
     }},
    {"memory made executable", false,
     [](const SProbe&)
     {
         void* mapped = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
         if (mapped == MAP_FAILED) return 0L; // shows as allowed: only the refused mprotect may pass
         // Write access is given up in the same step, so turning written pages into code must fail
         // even when they are never writable and executable together.
         const int made = mprotect(mapped, 4096, PROT_READ | PROT_EXEC);
         munmap(mapped, 4096);
         return long(made);
     }},
    {"becoming dumpable again", false,
     [](const SProbe&) { return long(prctl(PR_SET_DUMPABLE, 1, 0, 0, 0)); }},
    {"still undumpable", true,
     [](const SProbe&) { return prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0 ? 0L : -1L; }},
    {"a thread's wake-up counter", true,
     [](const SProbe&)
     {
         const int counter = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
         if (counter >= 0) close(counter);
         // The number is still 0 or more after the close, so it serves as the sign of success.
         return long(counter);
     }},
    {"a pipe", false,
     [](const SProbe&)
     {
         int ends[2];
         return long(pipe2(ends, O_CLOEXEC));
     }},
};

// The capability sets of a process as its status gives them.
std::string Capabilities(pid_t pid, const char* set)
{
    // `set` includes the colon, as in "CapEff:", and what follows it is trimmed of its tab,
    // leaving 16 hexadecimal digits. A process that is gone or a missing line gives an empty
    // string, which never equals 16 zeros, so a failed look cannot pass for a process without
    // capabilities.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return std::string();
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(set)) return line.mid(qsizetype(std::strlen(set))).trimmed().toStdString();
    return std::string();
}
} // namespace

// Parent and child share a socket pair. The child confines itself, receives a file, runs the
// probes and sends back one byte for each. The parent then reads the child's capabilities from
// outside, releases it with a second message, waits for its end and compares the bytes, the
// folder, the file and its own memory with what they were.
TEST(HelperProcess, TheConfinedHelperReachesNothingBeyondItsFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int parentWord = 7;
    SProbe probe;
    probe.folder = QFile::encodeName(folder.path());
    probe.file = probe.folder + "/photo.jpg";
    probe.parent = getpid();
    probe.parentWord = &parentWord;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer's shadow memory counts as data: a budget it fits in, of half the address space.
    probe.dataBudget = rlim_t(1) << 47;
#else
    // The cast comes before the shift because 4 << 30 is 2 to the power of 32, more than an int
    // holds.
    probe.dataBudget = rlim_t(4) << 30;
#endif
    {
        QFile file(QFile::decodeName(probe.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("photo");
    }
    ASSERT_EQ(chmod(probe.file.constData(), 0400), 0);
    struct stat before
    {
    };
    // Taken after the writing and the chmod, so any later difference in mode or time comes from a
    // probe.
    ASSERT_EQ(stat(probe.file.constData(), &before), 0);
    // A log the program writes, open without close-on-exec, high up where no lent file comes.
    const int log = open((probe.folder + "/program.log").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(log, 0);
    // A fork hands over every descriptor, and this child never starts another program, so
    // close-on-exec would not help here. Closing this one is up to KeepOnlyHelperDescriptors.
    probe.inherited = fcntl(log, F_DUPFD, 200);
    close(log);
    ASSERT_GE(probe.inherited, 0);
    // The child's end becomes its descriptor 3, as a helper's socket.
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    constexpr std::size_t kCount = sizeof(kCalls) / sizeof(*kCalls);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on every path. A normal return would run the destructors,
    // removing the folder the parent still checks, and carry on with the test program a second
    // time. The codes 2, 3 and 4 tell the parent which step failed.
    if (child == 0)
    {
        if (dup2(ends[1], Platform::kHelperSocket) != Platform::kHelperSocket) _exit(2);
        // What the helper does before its first request.
        Platform::KeepOnlyHelperDescriptors();
        Platform::BoundHelper(600);
        // The limits are in place before the confinement, so the probes meet them already set and
        // try to move them from inside.
        Platform::LimitHelper(probe.dataBudget, 60);
        // Starts with all zeros. If the confinement or the receiving fails, no probe runs and the
        // allowed ones are then reported as failed by name, so a helper that never got confined
        // does not pass.
        QByteArray passed(qsizetype(kCount), '\0');
        QByteArray message;
        Platform::CDescriptor lent;
        // The order matters: the file is received only after the confinement, which shows that a
        // confined helper can still take a request's descriptor.
        if (Platform::ConfineHelper() &&
            Platform::ReceiveHelperMessage(Platform::kHelperSocket, &message, &lent) && lent.IsOpen())
        {
            probe.fd = lent.Get();
            for (std::size_t i = 0; i < kCount; ++i)
                passed[qsizetype(i)] = kCalls[i].call(probe) >= 0 ? 1 : 0;
        }
        if (!Platform::SendHelperMessage(Platform::kHelperSocket, passed, -1)) _exit(3);
        // Its capabilities are looked at from outside before it ends.
        _exit(Platform::ReceiveHelperMessage(Platform::kHelperSocket, &message, &lent) ? 0 : 4);
    }
    // With the parent's copy of the child's end closed, a child that dies early ends the stream
    // instead of leaving the parent waiting on it.
    close(ends[1]);
    {
        // Opened for reading only, as the child should hold it. The parent's descriptor may close
        // right after the sending, since the one under way keeps the file open by itself.
        Platform::CDescriptor file(open(probe.file.constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(Platform::SendHelperMessage(ends[0], "file", file.Get()));
    }
    QByteArray passed;
    Platform::CDescriptor none;
    EXPECT_TRUE(Platform::ReceiveHelperMessage(ends[0], &passed, &none));
    EXPECT_EQ(passed.size(), qsizetype(kCount));
    EXPECT_EQ(Capabilities(child, "CapEff:"), "0000000000000000");
    EXPECT_EQ(Capabilities(child, "CapPrm:"), "0000000000000000");
    // Emptying the bounding set takes a privilege that an ordinary user's process lacks, so it is
    // expected only when the test runs as root.
    if (geteuid() == 0)
    {
        EXPECT_EQ(Capabilities(child, "CapBnd:"), "0000000000000000");
    }
    EXPECT_TRUE(Platform::SendHelperMessage(ends[0], "done", -1));
    int status = 0;
    // Once the child has ended, nothing it did can still be under way when the folder and the file
    // are looked at below.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(ends[0]);
    close(probe.inherited);
    // The size check above does not stop the test, so the loop also ends at the length of a
    // shorter answer.
    for (std::size_t i = 0; i < kCount && i < std::size_t(passed.size()); ++i)
        EXPECT_EQ(passed[qsizetype(i)] != 0, kCalls[i].allowed) << kCalls[i].name;
    // A single "x" that got through the inherited descriptor would make this 1.
    EXPECT_EQ(QFileInfo(QFile::decodeName(probe.folder + "/program.log")).size(), 0);
    // Nothing was made or changed.
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "photo.jpg program.log");
    struct stat after
    {
    };
    ASSERT_EQ(stat(probe.file.constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The probes can run within the same second as the writing of the file, so the nanoseconds are
    // compared as well as the seconds.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(parentWord, 7);
}
#endif
