#pragma once

// The leak checker's excused libraries. The one source file of a program that holds its main
// includes this header, which defines the checker's hook there: the program itself, the tests' main
// and the fuzz harnesses' main share the list.
//
// Some system libraries keep blocks of their own to the end of the process: the font library a
// cache made while the main window is built (or when a test ends the program on purpose), the
// OpenCL runtime one small block, and the D-Bus library what its connection to the session bus
// holds. Only these libraries are excused: a leak of ours is still reported, and a sanitizer build
// of the program ends with status 0 after a clean quit.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORIN_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VELORIN_LEAK_CHECK)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpocl.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
