#pragma once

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

    // Empties all five arrays; their capacity stays.
    void Clear();
    // Both throw Helper::CExceptionIOFailure for an empty list, arrays of unequal length, a missing
    // buffer input and output or a failed job; the list itself is left unchanged.
    void SaveAll();
    void LoadAll();
};
