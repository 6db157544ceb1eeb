/* The file the user starts: it blocks the termination signals and starts the program beside it in
   their place. The system needs tens of milliseconds (more on a busy machine) to load the program's
   libraries before any of its code runs; a signal in that time would end it by the signal's default.
   Blocked here, the signal waits through the exec until the program has caught it. Only libc, linked
   statically, so that this step itself is over within a fraction of a millisecond. */
#include "startsignals.h"

#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#ifndef VELORIN_MAIN_FILE
#error "VELORIN_MAIN_FILE names the program started in the launcher's place"
#endif

extern char** environ;

/* Before anything else of this process runs (a preloaded library's initialisers too). */
static void BlockStartSignals(int argc, char** argv, char** envp)
{
    (void)argc;
    (void)argv;
    (void)envp;
    sigset_t set;
    VelorinStartSignals(&set);
    sigprocmask(SIG_BLOCK, &set, NULL);
}
__attribute__((section(".preinit_array"), used)) static void (*const g_block)(int, char**,
                                                                              char**) = &BlockStartSignals;

int main(int argc, char** argv)
{
    (void)argc;
    /* The program lies beside this file, wherever it was started from: found by the file the system
       runs, not by PATH or argv[0], which the starter chooses. */
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
    {
        fprintf(stderr, "velorin-dorvanes: cannot find the program's folder (/proc/self/exe): %s\n",
                strerror(errno));
        return 127;
    }
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    const size_t folder = slash ? (size_t)(slash - path) + 1 : 0;
    if (folder + sizeof(VELORIN_MAIN_FILE) > sizeof(path))
    {
        fprintf(stderr, "velorin-dorvanes: the program's folder name is too long: %s\n", path);
        return 127;
    }
    memcpy(path + folder, VELORIN_MAIN_FILE, sizeof(VELORIN_MAIN_FILE));
    execve(path, argv, environ);
    const int failure = errno;
    fprintf(stderr, "velorin-dorvanes: cannot start the program %s: %s\n", path, strerror(failure));
    return failure == ENOENT ? 127 : 126;
}
