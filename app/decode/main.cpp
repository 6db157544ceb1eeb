// velorin-decode: the helper that decodes the program's pictures from outside (see
// document/decodeguard.h). The program starts it; it serves until the program goes.
#include "document/decodeguard.h"

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELORIN_DECODE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELORIN_DECODE_SANITIZED 1
#endif
#endif

// The data limit would count the address sanitizer's shadow memory: in such a build the helper
// bounds itself through the sanitizer, and an allocation it cannot have fails as it would under the
// limit. Its blocks come zeroed, as the helper's own allocator gives them in other builds.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=3072:allocator_may_return_null=1:detect_leaks=0:malloc_fill_byte=0:"
           "max_malloc_fill_size=2147483647";
}

#if defined(__GLIBC__) && !defined(VELORIN_DECODE_SANITIZED)
// The helper's own allocator for large blocks: each lies in shared memory of its own, so that a
// decoded picture reaches the program without a copy: FreeImage decodes into it, and the program
// maps the same pages. Smaller blocks stay with the C library. The kernel's data limit does not count
// shared pages: the allocator keeps one budget for both, the limit it found, by lowering the data
// limit by its blocks. It runs inside malloc: no call here allocates.
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

extern "C"
{
    void* __libc_malloc(std::size_t size);
    void __libc_free(void* block);
    void* __libc_realloc(void* block, std::size_t size);
    void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace
{
constexpr std::size_t kLargeBytes = std::size_t(8) << 20;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kPopulatedBytes = std::size_t(512) << 20;
constexpr int kSlots = 256;
// The most a spare block (below) may hold while the helper waits.
constexpr std::size_t kSpareBytes = std::size_t(128) << 20;

struct SBlock
{
    char* base = nullptr;
    std::size_t length = 0;
    std::size_t head = 0;
    int fd = -1;
    bool taken = false; // its descriptor went to the program: closing it is the taker's
    bool dying = false; // freed, its pages not yet given back (the reaper's)
};

SBlock g_blocks[kSlots];
std::size_t g_largeBytes = 0;
// The budget of all memory, and the data limit this allocator set last (another one is a new budget).
rlim_t g_budget = RLIM_INFINITY;
rlim_t g_setLimit = RLIM_INFINITY;
// Large blocks alive: every other free passes by without the lock while there are none.
std::atomic<int> g_live{0};
// Freed large blocks the reaper thread has still to give back, and whether it runs.
std::atomic<int> g_dying{0};
std::atomic<bool> g_reaping{false};
// Counts what the reaper has to look at: a block freed, another size of picture.
std::atomic<unsigned> g_work{0};
// The pages of a new block of the size the last picture had, which the reaper allocates while the
// program takes that picture: the next picture of a batch needs not wait for them. Counted against
// the budget; under the lock.
int g_spareFd = -1;
std::size_t g_spareLength = 0;
std::size_t g_spareWanted = 0;
// The length of the spare the reaper is making now (under the lock), and a count of the spares it
// finished: a decode that wants one of that length waits for it rather than make its pages twice.
std::size_t g_spareMaking = 0;
std::atomic<unsigned> g_sparesMade{0};
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;

struct SLock
{
    SLock()
    {
        while (g_lock.test_and_set(std::memory_order_acquire))
        {
        }
    }
    ~SLock() { g_lock.clear(std::memory_order_release); }
};

// The data limit that leaves the budget's rest to the C library.
void SetDataLimit(rlim_t limit)
{
    rlimit data{};
    if (getrlimit(RLIMIT_DATA, &data) != 0) return;
    data.rlim_cur = std::min(limit, data.rlim_max);
    if (setrlimit(RLIMIT_DATA, &data) == 0) g_setLimit = data.rlim_cur;
}

// Counts `length` more bytes of shared memory against the budget: false when they, with all the
// process holds already, would go beyond it. Under the lock.
bool Reserve(std::size_t length)
{
    rlimit data{};
    if (getrlimit(RLIMIT_DATA, &data) != 0) return false;
    if (data.rlim_cur != g_setLimit) g_budget = data.rlim_cur;
    if (g_budget == RLIM_INFINITY)
    {
        g_largeBytes += length;
        return true;
    }
    if (g_largeBytes + length > g_budget) return false;
    SetDataLimit(g_budget - g_largeBytes - length);
    // The data the process holds already must fit into what is left: a page more of it tells.
    void* probe = mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
    {
        SetDataLimit(g_budget - g_largeBytes);
        return false;
    }
    munmap(probe, kPage);
    g_largeBytes += length;
    return true;
}

// Gives the bytes of a large block back to the budget. Under the lock.
void Release(std::size_t length)
{
    g_largeBytes -= length;
    rlimit data{};
    if (g_budget != RLIM_INFINITY && getrlimit(RLIMIT_DATA, &data) == 0 && data.rlim_cur == g_setLimit)
        SetDataLimit(g_budget - g_largeBytes);
}

// Null with ENOMEM past the limit; `fallback` when the C library should serve it.
void* Large(std::size_t size, std::size_t alignment, bool* fallback)
{
    *fallback = false;
    const std::size_t head = alignment > 16 ? alignment : 16;
    if (alignment > kPage || size > (std::size_t(1) << 46))
    {
        *fallback = true;
        return nullptr;
    }
    const std::size_t length = (head + size + kPage - 1) / kPage * kPage;
    int slot = -1;
    int spare = -1;
    bool waited = false;
    for (;;)
    {
        int dying = 0;
        unsigned spareMade = 0;
        bool waitSpare = false;
        int dropped = -1;
        std::size_t droppedLength = 0;
        {
            const SLock lock;
            slot = -1;
            for (int i = 0; i < kSlots && slot < 0; ++i)
                if (!g_blocks[i].base && g_blocks[i].fd < 0) slot = i;
            if (slot < 0)
            {
                *fallback = true;
                return nullptr;
            }
            if (g_spareFd >= 0 && g_spareLength == length)
            {
                spare = g_spareFd;
                g_spareFd = -1;
                g_blocks[slot].fd = -2;
                break;
            }
            if (g_spareMaking == length)
            {
                waitSpare = true;
                spareMade = g_sparesMade.load();
            }
            else if (Reserve(length))
            {
                g_blocks[slot].fd = -2; // reserved
                break;
            }
            else
            {
                dying = g_dying.load();
                // A spare of another size gives way to what a decode needs.
                if (g_spareFd >= 0)
                {
                    dropped = g_spareFd;
                    droppedLength = g_spareLength;
                    g_spareFd = -1;
                    g_spareWanted = 0;
                }
            }
        }
        if (waitSpare)
        {
            g_sparesMade.wait(spareMade);
            continue;
        }
        if (dropped >= 0)
        {
            close(dropped);
            const SLock lock;
            Release(droppedLength);
            continue;
        }
        if (dying == 0 || waited)
        {
            errno = ENOMEM;
            return nullptr;
        }
        // Blocks freed a moment ago count until the reaper has given their pages back.
        while ((dying = g_dying.load()) != 0)
            g_dying.wait(dying);
        waited = true;
    }
    const int fd = spare >= 0 ? spare : memfd_create("velorin-decode", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    void* base = MAP_FAILED;
    if (fd >= 0 && (spare >= 0 || ftruncate(fd, off_t(length)) == 0))
        // All pages of a picture's size at once: a fault for each would cost more than the decode's
        // own use of them. A block beyond any sound picture's takes its pages as it is used.
        base = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                    MAP_SHARED | (length <= kPopulatedBytes ? MAP_POPULATE : 0), fd, 0);
    const SLock lock;
    if (base == MAP_FAILED)
    {
        if (fd >= 0) close(fd);
        g_blocks[slot].fd = -1;
        Release(length);
        errno = ENOMEM;
        return nullptr;
    }
    g_blocks[slot] = {static_cast<char*>(base), length, head, fd, false};
    g_live.fetch_add(1);
    return static_cast<char*>(base) + head;
}

// Unmaps a freed block and gives its bytes back to the budget.
void GiveBack(int slot)
{
    const SBlock gone = g_blocks[slot];
    munmap(gone.base, gone.length);
    if (!gone.taken) close(gone.fd);
    const SLock lock;
    Release(gone.length);
    g_blocks[slot] = SBlock();
    g_live.fetch_sub(1);
}

// Gives freed blocks back beside the decoding: the pages of a picture's block take as long to return
// as a good part of the decode, and the next file need not wait for them.
// Makes the spare block the last picture asks for, after giving back one of another size.
void PrepareSpare()
{
    int stale = -1;
    std::size_t staleLength = 0;
    std::size_t wanted = 0;
    {
        const SLock lock;
        wanted = g_spareWanted;
        if (g_spareFd >= 0 && g_spareLength != wanted)
        {
            stale = g_spareFd;
            staleLength = g_spareLength;
            g_spareFd = -1;
        }
        else if (g_spareFd >= 0)
            wanted = 0;
        if (wanted > 0 && !Reserve(wanted)) wanted = 0;
        g_spareMaking = wanted;
    }
    if (stale >= 0)
    {
        close(stale);
        const SLock lock;
        Release(staleLength);
    }
    if (wanted == 0) return;
    const int fd = memfd_create("velorin-decode", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    const bool made = fd >= 0 && ftruncate(fd, off_t(wanted)) == 0 && fallocate(fd, 0, 0, off_t(wanted)) == 0;
    if (!made && fd >= 0) close(fd);
    {
        const SLock lock;
        g_spareMaking = 0;
        if (made && g_spareFd < 0)
        {
            g_spareFd = fd;
            g_spareLength = wanted;
        }
        else
        {
            if (made) close(fd);
            Release(wanted);
        }
    }
    g_sparesMade.fetch_add(1);
    g_sparesMade.notify_all();
}

void* Reap(void*)
{
    for (;;)
    {
        const unsigned seen = g_work.load();
        while (g_dying.load() != 0)
        {
            int slot = -1;
            {
                const SLock lock;
                for (int i = 0; i < kSlots && slot < 0; ++i)
                    if (g_blocks[i].dying) slot = i;
            }
            if (slot >= 0) GiveBack(slot);
            g_dying.fetch_sub(1);
            g_dying.notify_all();
        }
        PrepareSpare();
        if (g_work.load() == seen) g_work.wait(seen);
    }
}

// The reaper starts once, from the serving thread after a decode: the helper's confinement holds
// only for the threads started after it. Until then a freed block goes back at once.
void StartReaper()
{
    if (g_reaping.load()) return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    pthread_attr_setstacksize(&attributes, std::size_t(64) << 10);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, Reap, nullptr) == 0) g_reaping = true;
    pthread_attr_destroy(&attributes);
}

// True when the block was one of the large ones (and is gone now, or is the reaper's).
bool FreeLarge(void* block)
{
    if (g_live.load() == 0) return false;
    int slot = -1;
    bool reaped = false;
    {
        const SLock lock;
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (g_blocks[i].base && !g_blocks[i].dying && g_blocks[i].base + g_blocks[i].head == block)
                slot = i;
        if (slot < 0) return false;
        reaped = g_reaping.load();
        if (reaped)
        {
            g_blocks[slot].dying = true;
            g_dying.fetch_add(1);
        }
    }
    if (reaped)
    {
        g_work.fetch_add(1);
        g_work.notify_one();
    }
    else
        GiveBack(slot);
    return true;
}

// The usable bytes of a large block; 0 for any other.
std::size_t LargeSize(const void* block)
{
    if (g_live.load() == 0) return 0;
    const SLock lock;
    for (const SBlock& b : g_blocks)
        if (b.base && !b.dying && b.base + b.head == block) return b.length - b.head;
    return 0;
}

// The C library's blocks come zeroed, as fresh shared memory does: a block it hands out again held
// an earlier file's pixels, and a decoder that copies a buffer the file did not fill would show them.
void* Allocate(std::size_t size, std::size_t alignment)
{
    if (size >= kLargeBytes)
    {
        bool fallback = false;
        void* block = Large(size, alignment, &fallback);
        if (!fallback) return block;
    }
    void* block = alignment > 16 ? __libc_memalign(alignment, size) : __libc_malloc(size);
    if (block) std::memset(block, 0, malloc_usable_size(block));
    return block;
}

int TakePixels(const void* bits, std::size_t bytes, std::size_t* offset)
{
    StartReaper();
    int fd = -1;
    {
        const SLock lock;
        const char* at = static_cast<const char*>(bits);
        for (SBlock& b : g_blocks)
            if (b.base && !b.dying && at >= b.base && bytes <= b.length &&
                std::size_t(at - b.base) <= b.length - bytes)
            {
                b.taken = true;
                *offset = std::size_t(at - b.base);
                fd = b.fd;
                g_spareWanted = b.length <= kSpareBytes ? b.length : 0;
                break;
            }
    }
    g_work.fetch_add(1);
    g_work.notify_one();
    return fd;
}
} // namespace

extern "C"
{
    void* malloc(std::size_t size)
    {
        return Allocate(size, 16);
    }

    void free(void* block)
    {
        if (block && !FreeLarge(block)) __libc_free(block);
    }

    void* calloc(std::size_t count, std::size_t size)
    {
        if (size != 0 && count > std::size_t(-1) / size)
        {
            errno = ENOMEM;
            return nullptr;
        }
        return Allocate(count * size, 16);
    }

    void* realloc(void* block, std::size_t size)
    {
        const std::size_t old = block ? LargeSize(block) : 0;
        if (old == 0)
        {
            // What it grows by is zeroed too.
            const std::size_t before = block ? malloc_usable_size(block) : 0;
            void* grown = __libc_realloc(block, size);
            const std::size_t after = grown ? malloc_usable_size(grown) : 0;
            if (after > before) std::memset(static_cast<char*>(grown) + before, 0, after - before);
            return grown;
        }
        if (size <= old) return block;
        void* grown = Allocate(size, 16);
        if (!grown) return nullptr;
        std::memcpy(grown, block, old);
        free(block);
        return grown;
    }

    void* memalign(std::size_t alignment, std::size_t size)
    {
        return Allocate(size, alignment);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size)
    {
        return Allocate(size, alignment);
    }

    int posix_memalign(void** result, std::size_t alignment, std::size_t size)
    {
        void* block = Allocate(size, alignment);
        if (!block) return ENOMEM;
        *result = block;
        return 0;
    }
}
#endif

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--serve") != 0)
    {
        std::fprintf(stderr, "velorin-decode decodes pictures for the program, which starts it.\n");
        return 2;
    }
#if defined(__GLIBC__) && !defined(VELORIN_DECODE_SANITIZED)
    SetDecodePixelStore(TakePixels);
#endif
    return ServeDecodeRequests();
}
