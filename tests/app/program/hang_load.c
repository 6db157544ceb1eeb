/* Put in front of FreeImage with LD_PRELOAD by a test: the load of a picture whose file name begins
   with "hang." never returns and keeps a core busy, as FreeImage's reader does on some broken files.
   Every other load goes to FreeImage. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

void* FreeImage_Load(int format, const char* name, int flags)
{
    const char* base = name ? strrchr(name, '/') : NULL;
    base = base ? base + 1 : name;
    if (base && strncmp(base, "hang.", 5) == 0)
    {
        fprintf(stderr, "hanging load of %s\n", base);
        fflush(stderr);
        for (volatile unsigned long turn = 0;; ++turn)
        {
        }
    }
    void* (*load)(int, const char*, int) =
        (void* (*)(int, const char*, int))dlsym(RTLD_NEXT, "FreeImage_Load");
    return load ? load(format, name, flags) : NULL;
}
