/* The signals the launcher holds back until the program has set up its handlers (C and C++). */
#ifndef VELORIN_STARTSIGNALS_H
#define VELORIN_STARTSIGNALS_H

#include <signal.h>

/* The ends a session manager, a terminal and a hang-up send. Blocked by the launcher before the exec,
   a blocked signal stays pending through it; the program unblocks them once its handlers are set,
   so a signal that came while the system loaded its libraries is taken by its own handler. */
static inline void VelorinStartSignals(sigset_t* set)
{
    sigemptyset(set);
    sigaddset(set, SIGTERM);
    sigaddset(set, SIGINT);
    sigaddset(set, SIGHUP);
}

#endif
