/*
 * Collects pixel buffers and passes them as parallel arrays to the registered input and output
 * object. The usual order is AddBuffer, then PrepareMono16 or PrepareRGB48 to fill the arrays,
 * then SaveAll or LoadAll, which read the arrays and not the queue. Failures are reported as
 * exceptions.
 */
#include "helper/databufferiolist.h"

#include "helper/exceptions.h"

#include <cstdint>
#include <cstdio>

namespace
{
// Not owned: whoever registers an object must remove it here before destroying it.
IDataBufferIO* s_io = nullptr;

using Transfer = int (IDataBufferIO::*)(int, const QString*, void* const*, const int*, const int*,
                                        const int*);

// The single check behind saving and loading. The callee gets one count for five raw arrays, so
// unequal lengths would make it read past the end of the shorter ones.
void Run(const SDataBufferIOList& list, Transfer transfer)
{
    const qsizetype n = list.paths.size();
    if (n <= 0 || list.buffers.size() != n || list.widths.size() != n || list.heights.size() != n ||
        list.bytesPerPixel.size() != n || !s_io)
        throw Helper::CExceptionIOFailure();
    const int result =
        (s_io->*transfer)(static_cast<int>(n), list.paths.constData(), list.buffers.constData(),
                          list.widths.constData(), list.heights.constData(), list.bytesPerPixel.constData());
    if (result != 0) throw Helper::CExceptionIOFailure();
}
} // namespace

IDataBufferIO* SetDataBufferIO(IDataBufferIO* io)
{
    IDataBufferIO* previous = s_io;
    s_io = io;
    return previous;
}

void SDataBufferIOList::Clear()
{
    paths.clear();
    buffers.clear();
    widths.clear();
    heights.clear();
    bytesPerPixel.clear();
}

void SDataBufferIOList::SaveAll()
{
    Run(*this, &IDataBufferIO::MT_SaveDataBuffer);
}

void SDataBufferIOList::LoadAll()
{
    Run(*this, &IDataBufferIO::MT_LoadDataBuffer);
}

void SDataBufferIOList::AddBuffer(const QString& path, Helper::CMono16Buffer* buffer)
{
    queue.append({path, buffer, nullptr});
}

void SDataBufferIOList::AddBuffer(const QString& path, Helper::CRGB48Buffer* buffer)
{
    queue.append({path, nullptr, buffer});
}

void SDataBufferIOList::ClearQueue()
{
    queue.clear();
}

namespace
{
// Adds exactly one element to each array, which keeps their lengths equal as Run demands. A null
// buffer is entered with null pixels and size 0 x 0.
template <typename Buffer>
void Append(SDataBufferIOList& list, const QString& path, Buffer* buffer, int bytes)
{
    list.paths.append(path);
    // GetData applies the clear policy of a buffer not cleared yet.
    void* pixels = buffer && buffer->IsValidImageBuffer() ? buffer->GetData() : nullptr;
    const int width = buffer ? buffer->Width() : 0;
    const int height = buffer ? buffer->Height() : 0;
    list.buffers.append(pixels);
    list.widths.append(width);
    list.heights.append(height);
    list.bytesPerPixel.append(bytes);
    std::printf("%s  0x%llx   %d   %d   %d\n", path.toUtf8().constData(),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(pixels)), width, height,
                bytes);
}
} // namespace

void SDataBufferIOList::PrepareMono16()
{
    // Starting from empty arrays lets a second call replace the first batch instead of doubling
    // it. The queue itself is kept until ClearQueue.
    Clear();
    if (queue.isEmpty()) throw Helper::CExceptionIOFailure();
    for (const SQueued& q : queue)
    {
        // Entries before the mismatched one stay in the arrays when this throws; the next Prepare
        // call clears them. An entry queued with a null buffer passes for either kind.
        if (q.rgb) throw Helper::CExceptionInvalidParameter();
        Append(*this, q.path, q.mono, 2);
    }
}

void SDataBufferIOList::PrepareRGB48()
{
    Clear();
    if (queue.isEmpty()) throw Helper::CExceptionIOFailure();
    for (const SQueued& q : queue)
    {
        if (q.mono) throw Helper::CExceptionInvalidParameter();
        Append(*this, q.path, q.rgb, 6);
    }
}
