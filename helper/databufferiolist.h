#pragma once

#include "helper/imagebuffers.h"

#include <QString>
#include <QVarLengthArray>

// The threaded buffer input and output behind SDataBufferIOList: the main window implements it
// (MT_SaveDataBuffer / MT_LoadDataBuffer) and registers itself. Each writes or reads, for every entry
// whose buffer is not null, width x height x bytes-per-pixel bytes in parallel jobs; 0 on success,
// -2 when an array is missing, another non-zero code when a job failed.
class IDataBufferIO
{
public:
    virtual ~IDataBufferIO() = default;
    virtual int MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                                  const int* heights, const int* bytesPerPixel) = 0;
    virtual int MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                                  const int* heights, const int* bytesPerPixel) = 0;
};

// Registers the buffer input and output (null removes it); returns the one it replaces.
IDataBufferIO* SetDataBufferIO(IDataBufferIO* io);

// A batch of pixel buffers to save or load at once: entry i of the five arrays describes one buffer.
// The arrays do not own the pixels; owners keep the buffers alive and untouched until the call returns.
struct SDataBufferIOList
{
    QVarLengthArray<QString, 256> paths;
    QVarLengthArray<void*, 256> buffers;     // null entries are skipped
    QVarLengthArray<int, 256> widths;        // pixels
    QVarLengthArray<int, 256> heights;       // pixels
    QVarLengthArray<int, 256> bytesPerPixel; // 2 for a 16-bit mask, 6 for an RGB48 image

    // Empties all five arrays; their capacity stays. The queue is emptied by ClearQueue.
    void Clear();

    // The buffer queue: (file path, buffer) pairs collected before a save or load and turned into the
    // five arrays. The buffers must outlive the transfer.
    void AddBuffer(const QString& path, Helper::CMono16Buffer* buffer);
    void AddBuffer(const QString& path, Helper::CRGB48Buffer* buffer);
    void ClearQueue();
    int QueuedCount() const { return static_cast<int>(queue.size()); }
    // Fill the arrays from the queue (2 or 6 bytes per pixel; null for a buffer without pixels,
    // whose transfer is skipped). Both throw Helper::CExceptionIOFailure for an empty queue and
    // Helper::CExceptionInvalidParameter for a queued buffer of the other kind.
    void PrepareMono16();
    void PrepareRGB48();
    // Both throw Helper::CExceptionIOFailure for an empty list, arrays of unequal length, a missing
    // buffer input and output or a failed job; the list itself is left unchanged.
    void SaveAll();
    void LoadAll();

private:
    struct SQueued
    {
        QString path;
        Helper::CMono16Buffer* mono = nullptr;
        Helper::CRGB48Buffer* rgb = nullptr;
    };
    QVarLengthArray<SQueued, 256> queue;
};
