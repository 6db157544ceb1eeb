// Loaded into the test programs of a thread-sanitizer run (devtools/tsan_run.sh) only.
// Qt starts an outside program through clone(CLONE_VM | CLONE_VFORK): the child runs in the
// parent's memory until it executes the program, and the library calls it makes meanwhile (closing
// descriptors, setting signals) go through the sanitizer and change its record of the parent thread.
// The sanitizer never sees that clone, so the parent's later reports are not to be trusted. The
// sanitizer turns vfork() into fork() for the same reason; this does so for Qt's clone: the child
// gets a copy of the memory, and the caller still gets the pidfd it asked for.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sched.h>
#include <stdarg.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    va_list more;
    va_start(more, arg);
    pid_t* parentTid = va_arg(more, pid_t*);
    void* tls = va_arg(more, void*);
    pid_t* childTid = va_arg(more, pid_t*);
    va_end(more);
    if ((flags & (CLONE_VM | CLONE_VFORK)) == (CLONE_VM | CLONE_VFORK) && !(flags & CLONE_THREAD))
    {
        const pid_t pid = fork(); // the sanitizer's own fork, which it prepares and follows
        if (pid == 0) _exit(fn(arg));
        if (pid > 0 && (flags & CLONE_PIDFD) && parentTid)
            *(int*)parentTid = (int)syscall(SYS_pidfd_open, pid, 0);
        return pid;
    }
    int (*next)(int (*)(void*), void*, int, void*, ...) =
        (int (*)(int (*)(void*), void*, int, void*, ...))dlsym(RTLD_NEXT, "clone");
    return next(fn, stack, flags, arg, parentTid, tls, childTid);
}
