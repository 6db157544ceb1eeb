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
// The most a kept block (below) may hold while the helper waits.
constexpr std::size_t kKeptBytes = std::size_t(128) << 20;

enum class EBlock
{
    Free,
    Reserved, // its bytes counted, its pages being made
    InUse,
    Kept,  // freed, and kept mapped for a later block of its size
    Dying, // freed, its pages not yet given back (the reaper's)
    Going, // being given back, by the reaper or by the thread that took it out of its state
};

struct SBlock
{
    char* base = nullptr;
    std::size_t length = 0;
    std::size_t head = 0;
    int fd = -1;
    EBlock state = EBlock::Free;
    bool lent = false; // its pixels went to the program, which maps them until it lets go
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
// Counts the blocks freed for the reaper.
std::atomic<unsigned> g_work{0};
// The block freed last, when it is of a picture's size: its pages stay mapped, and the next block of
// about its size is this one, cleared, rather than new pages the kernel has to make, clear, map and
// take back again. One the program holds comes back once the program has let go of it. Counted
// against the budget; under the lock.
int g_kept = -1;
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

// True when a kept block may be handed out again: the program never had it, or has let go of it and
// uses its pages no more. Under the lock.
bool Reusable(const SBlock& block)
{
    return !block.lent || std::atomic_ref<std::uint64_t>(*reinterpret_cast<std::uint64_t*>(block.base))
                                  .load(std::memory_order_acquire) == kDecodeBlockLetGo;
}

// Unmaps a block in the state Going and gives its bytes back to the budget.
void GiveBack(int slot)
{
    const SBlock gone = g_blocks[slot];
    munmap(gone.base, gone.length);
    close(gone.fd);
    const SLock lock;
    Release(gone.length);
    g_blocks[slot] = SBlock();
    g_live.fetch_sub(1);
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
    bool reused = false;
    bool waited = false;
    for (;;)
    {
        int dying = 0;
        int dropped = -1;
        {
            const SLock lock;
            // The kept block serves a block of about its size; one the program still holds gives way
            // to it, since it would be kept no more after this one.
            if (g_kept >= 0)
            {
                SBlock& kept = g_blocks[g_kept];
                if (length <= kept.length && length >= kept.length / 2)
                {
                    if (Reusable(kept))
                    {
                        slot = g_kept;
                        kept.state = EBlock::InUse;
                        kept.head = head;
                        kept.lent = false;
                        g_kept = -1;
                        reused = true;
                        break;
                    }
                    dropped = g_kept;
                }
            }
            if (dropped < 0)
            {
                slot = -1;
                for (int i = 0; i < kSlots && slot < 0; ++i)
                    if (g_blocks[i].state == EBlock::Free) slot = i;
                if (slot < 0)
                {
                    *fallback = true;
                    return nullptr;
                }
                if (Reserve(length))
                {
                    g_blocks[slot].state = EBlock::Reserved;
                    break;
                }
                dying = g_dying.load();
                // The kept block gives way to what a decode needs.
                dropped = g_kept;
            }
            if (dropped >= 0)
            {
                g_blocks[dropped].state = EBlock::Going;
                g_kept = -1;
            }
        }
        if (dropped >= 0)
        {
            GiveBack(dropped);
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
    if (reused)
    {
        // No decoder finds what an earlier one, or the program, left in it.
        std::memset(g_blocks[slot].base, 0, g_blocks[slot].length);
        return g_blocks[slot].base + head;
    }
    const int fd = memfd_create("velorin-decode", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    void* base = MAP_FAILED;
    if (fd >= 0 && ftruncate(fd, off_t(length)) == 0)
        // All pages of a picture's size at once: a fault for each would cost more than the decode's
        // own use of them. A block beyond any sound picture's takes its pages as it is used.
        base = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                    MAP_SHARED | (length <= kPopulatedBytes ? MAP_POPULATE : 0), fd, 0);
    const SLock lock;
    if (base == MAP_FAILED)
    {
        if (fd >= 0) close(fd);
        g_blocks[slot] = SBlock();
        Release(length);
        errno = ENOMEM;
        return nullptr;
    }
    g_blocks[slot] = {static_cast<char*>(base), length, head, fd, EBlock::InUse, false};
    g_live.fetch_add(1);
    return static_cast<char*>(base) + head;
}

// Gives freed blocks back beside the decoding: the pages of a picture's block take as long to return
// as a good part of the decode, and the next file need not wait for them.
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
                    if (g_blocks[i].state == EBlock::Dying) slot = i;
                if (slot >= 0) g_blocks[slot].state = EBlock::Going;
            }
            if (slot >= 0) GiveBack(slot);
            g_dying.fetch_sub(1);
            g_dying.notify_all();
        }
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

// The slot of the large block in use that `block` starts, or -1. Under the lock.
int InUse(const void* block)
{
    for (int i = 0; i < kSlots; ++i)
        if (g_blocks[i].state == EBlock::InUse && g_blocks[i].base + g_blocks[i].head == block) return i;
    return -1;
}

// True when the block was one of the large ones (and is kept now, or gone, or the reaper's).
bool FreeLarge(void* block)
{
    if (g_live.load() == 0) return false;
    int gone = -1;
    bool reaped = false;
    {
        const SLock lock;
        const int slot = InUse(block);
        if (slot < 0) return false;
        gone = slot;
        // A picture's block is kept, and the one kept before goes.
        if (g_blocks[slot].length <= kKeptBytes)
        {
            g_blocks[slot].state = EBlock::Kept;
            gone = g_kept;
            g_kept = slot;
        }
        if (gone < 0) return true;
        reaped = g_reaping.load();
        g_blocks[gone].state = reaped ? EBlock::Dying : EBlock::Going;
        if (reaped) g_dying.fetch_add(1);
    }
    if (reaped)
    {
        g_work.fetch_add(1);
        g_work.notify_one();
    }
    else
        GiveBack(gone);
    return true;
}

// The usable bytes of a large block; 0 for any other.
std::size_t LargeSize(const void* block)
{
    if (g_live.load() == 0) return 0;
    const SLock lock;
    const int slot = InUse(block);
    return slot < 0 ? 0 : g_blocks[slot].length - g_blocks[slot].head;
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
    const SLock lock;
    const char* at = static_cast<const char*>(bits);
    for (SBlock& b : g_blocks)
        if (b.state == EBlock::InUse && at >= b.base + sizeof(std::uint64_t) && bytes <= b.length &&
            std::size_t(at - b.base) <= b.length - bytes)
        {
            // The program's word that it has let go lies ahead of the pixels; not yet.
            std::atomic_ref<std::uint64_t>(*reinterpret_cast<std::uint64_t*>(b.base))
                .store(0, std::memory_order_relaxed);
            b.lent = true;
            *offset = std::size_t(at - b.base);
            return b.fd;
        }
    return -1;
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
