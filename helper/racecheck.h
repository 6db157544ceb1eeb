#pragma once

// ThreadSanitizer sees no synchronisation inside Qt's library, which is not built with it: its
// thread pool, futures, thread ends and queued calls. Where our code hands data to another thread
// through them, these mark the hand-over on a token address, so that a sanitizer run reports the
// races of our own code only. They do nothing in other builds.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
inline void RaceCheckRelease(const void* token)
{
    __tsan_release(const_cast<void*>(token));
}
inline void RaceCheckAcquire(const void* token)
{
    __tsan_acquire(const_cast<void*>(token));
}
#else
inline void RaceCheckRelease(const void*) {}
inline void RaceCheckAcquire(const void*) {}
#endif
