#pragma once

// The decode step of every picture from outside: FreeImage reads the file in a helper process beside
// the program (velorin-decode), under limits of memory and time, and the bitmap comes back with its
// metadata, its pixels through shared memory. A crash, an endless load or a flood inside FreeImage
// then costs the file, never the program.

#include "document/imagefile.h"
#include "document/jpegscan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

enum class DecodeFault
{
    None,
    Crashed,  // the helper died, ran out of memory or said nonsense
    TimedOut, // the helper did not finish in its time
    NoHelper, // the helper could not be started (it is missing beside the program)
    Ended,    // the program's end (a termination signal) took the helper away
};

struct SDecodeRequest
{
    int format = -1;
    int flags = 0;
    QString path;
    // FreeImage reads these bytes rather than the file when given (a JPEG without its EXIF block).
    const QByteArray* memory = nullptr;
    // A TIFF's rationals as the file stores them (see tiffexif.h).
    bool storedRationals = false;
    // The metadata comes along; a size check needs none (and FreeImage's TIFF header load leaves
    // tags behind that only a walk over them meets).
    bool metadata = true;
};

// Decodes as FreeImage_Load or FreeImage_LoadFromMemory would; FreeImage's messages of the load are
// appended to `messages` (and passed on to the program's log). Null with the fault when the helper
// failed.
FIBITMAP* DecodeFreeImage(const SDecodeRequest& request, QStringList* messages, DecodeFault* fault);

// The program's other readers of outside bytes, which run in the helper as a decode does.
enum class GuardedRead
{
    MetadataBlocks = 1,   // FileMetadata::MetadataBlocksOf
    JpegDecoderWords = 2, // JpegDecoderSays, its answer as one byte
    FileType = 3,         // FreeImage's format of the file by its content, as one signed byte
};
// Runs the reader over `bytes` when given, else over the file at `path`, which the program opens and
// hands to the helper as a descriptor; `format` is FreeImage's for the file. Its answer; empty with
// the fault when the helper failed.
QByteArray ReadBehindGuard(GuardedRead kind, int format, const QString& path, const QByteArray* bytes,
                           DecodeFault* fault);
// libjpeg's second look at a JPEG that FreeImage warned about; a helper that failed finds damage.
JpegDecoderWords JpegDecoderSaysGuardedly(const QByteArray& jpeg);

// On by default; off, the decode runs in this process (the helper itself, in-process fuzzing and the
// benchmark's comparison).
void SetDecodeGuarded(bool guarded);
bool DecodeGuarded();
// The wall-clock limit of one decode; 0 restores the rule (30 s, and a second more for every 4 MiB
// of the file). The environment's VELORIN_DECODE_SECONDS sets it for the program's tests.
void SetDecodeTimeLimit(int milliseconds);
// Ends every helper, those at work too. Safe at the program's end and for a signal handler
// (KillDecodeHelpersNow is async-signal-safe).
void EndDecodeHelpers();
void KillDecodeHelpersNow();

// The helper's life: answers decode requests on its socket until the program goes. Its test seam:
// VELORIN_DECODE_FAULT="crash:a.cut,hang:b.pct,memory:c.tif,write:d.jpg" makes it crash, hang or eat
// memory (every page written; a message of the load says how much it had) on the files of those
// names, or try to write a file beside one (and crash if it could); "unwritten:e.png" gives that
// file's picture the pixels of memory the decode took but never wrote; "reused:f.png" the same with
// memory that a copy of the picture lay in and gave back first.
int ServeDecodeRequests();

// The helper's allocator, where it keeps large blocks in shared memory: the descriptor of the memory
// that holds `bytes` at `bits` and their offset in it, or -1. The descriptor stays the allocator's,
// which lends the block again once the program has let go of it: the block's first 8 bytes lie
// before any pixels, and the program writes kDecodeBlockLetGo there when it unloads the picture
// (and uses its pixels no more). The helper clears such a block before its next decoder gets it.
using DecodePixelStore = int (*)(const void* bits, std::size_t bytes, std::size_t* offset);
void SetDecodePixelStore(DecodePixelStore store);
constexpr std::uint64_t kDecodeBlockLetGo = 0x6F672D74656C2D76; // "v-let-go", as no cleared block holds

// FreeImage's message handler for this process (installed once).
void InstallFreeImageMessageCollector();
void SetFreeImageMessageForwardOfDecode(FreeImageMessageForward forward);
