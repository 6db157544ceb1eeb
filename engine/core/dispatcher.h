#pragma once

#include <QMutexLocker>

#include <mutex>

#include <cstdint>

struct Params;

// The CPU path of every pixel operation that runs by name: a fixed table of effect keys, each
// with the effect head of the same name. A key is "MP_calcPixel" followed by the effect's name,
// compared byte by byte and case-sensitively.

// An effect head: (width, height, source, destination, source bytes per pixel, destination bytes
// per pixel, params). RGB48 images, rows packed, top row first; source and destination may be
// one buffer.
using MP_EffectHead = int (*)(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
// The one head that takes a pass count in front of the common arguments.
using MP_EffectPassesHead = int (*)(int passes, int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                    Params* params);

constexpr int MP_EFFECT_KEY_COUNT = 317;

// Runs the head of every key that begins with `name`, in table order, on the same images, and
// returns the last head's result; MP_SUCCESS when no key matches. MP_ZEROPOINTER when the source,
// the destination or the name is missing, and for an empty name (it would match every key).
// The progress context is stored first, in every case. A row whose head is not built yet prints
// "<key> -> not built" on stdout and changes nothing.
int MP_RunPixelOperation(const char* name, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                         int progressStep, float progressStart, float progressSpan);

// The keys in table order (row 0 .. MP_EFFECT_KEY_COUNT − 1); nullptr outside.
const char* MP_EffectKey(int row);

// True when `name` is non-empty and `key` begins with it: the matching rule shared by the
// dispatcher and the effect property tables.
bool MP_KeyMatches(const char* key, const char* name);

// Installs the head of the row with exactly this key and returns the previous one (nullptr for an
// unknown key). Effect families fill their rows in the table itself; tests use this to put
// recording heads into rows.
MP_EffectHead MP_SetEffectHead(const char* key, MP_EffectHead head);
MP_EffectPassesHead MP_SetEffectPassesHead(const char* key, MP_EffectPassesHead head);

// The head of the row with exactly this key; nullptr for an unknown key or a head not built yet.
// Composite heads call the heads they chain this way: on the calling thread, under the lock they
// already hold, with the progress context as they set it.
MP_EffectHead MP_FindEffectHead(const char* key);
// Prints "<key> -> not built" on stdout.
void MP_SayNotBuilt(const char* key);

// Progress context of the running operation: the progress step (-1 none), the fraction at which
// the operation starts and the share it covers. Heads report start + done × span.
extern int g_OperationProgressStep;
extern float g_OperationProgressStart;
extern float g_OperationProgressSpan;

// Gives back the running operation's progress range when a chain of steps that narrowed it ends,
// on every path.
struct MP_KeptProgressRange
{
    float start = g_OperationProgressStart;
    float span = g_OperationProgressSpan;
    ~MP_KeptProgressRange()
    {
        g_OperationProgressStart = start;
        g_OperationProgressSpan = span;
    }
};

// ReportProgress with the context's step and start + done × span (done 0..1).
void MP_ReportOperationProgress(float done);

// The engine runs one operation at a time; every entry that runs effect heads holds this lock.
// A standard mutex, so that the thread sanitizer sees it (it cannot see inside Qt's).
std::recursive_mutex& MP_EngineMutex();
