// velorin-decode: the helper that decodes the program's pictures from outside (see
// document/decodeguard.h). The program starts it; it serves until the program goes.
#include "document/decodeguard.h"

#include <cstdio>
#include <cstring>

// The data limit would count the address sanitizer's shadow memory: in such a build the helper
// bounds itself through the sanitizer, and an allocation it cannot have fails as it would under the
// limit.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=3072:allocator_may_return_null=1:detect_leaks=0";
}

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--serve") != 0)
    {
        std::fprintf(stderr, "velorin-decode decodes pictures for the program, which starts it.\n");
        return 2;
    }
    return ServeDecodeRequests();
}
