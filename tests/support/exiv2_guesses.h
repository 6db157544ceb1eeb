#pragma once
// exiv2's guesses of a file's type from its bytes, in this process: each is counted and refused (as
// exiv2 refuses a file it cannot open), so that a guess that would read a photo as a video and never
// end shows as a count instead of a hang. The program opens exiv2 only for the format its own
// detection found. Include this in one source file of a test program: its definitions take the
// place of exiv2's own there.

// exiv2 0.27 still names std::auto_ptr in its headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <atomic>
#include <string>

namespace TestSupport
{
inline std::atomic<int> g_exiv2Guesses{0};
} // namespace TestSupport

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
namespace Exiv2
{
Image::AutoPtr ImageFactory::open(const std::string& path, bool)
{
    ++TestSupport::g_exiv2Guesses;
    throw Error(kerDataSourceOpenFailed, path, "its type was to be guessed");
}

Image::AutoPtr ImageFactory::open(const byte*, long)
{
    ++TestSupport::g_exiv2Guesses;
    throw Error(kerMemoryContainsUnknownImageType);
}

Image::AutoPtr ImageFactory::open(BasicIo::AutoPtr io)
{
    ++TestSupport::g_exiv2Guesses;
    throw Error(kerDataSourceOpenFailed, io.get() ? io->path() : std::string(), "its type was to be guessed");
}
} // namespace Exiv2
#pragma GCC diagnostic pop
