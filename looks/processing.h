#pragma once

#include <QPixmap>

#include <cstddef>
#include <cstdint>

// The two process-wide work buffers of a look run: the main buffer for the main image and the
// thumbnail buffer for the preset tiles. A run changes its buffer in place
// (CPostProcessing::Process); the result is read back as a pixmap or as RGB48 data.

// Copies (same size) or scales the source into the buffer of the chosen kind, whose size is the
// requested size fitted to the source's aspect. False when the buffer cannot be allocated: the
// buffer of that kind is then empty (size -1 × -1), the user is told, and a run on it does
// nothing. With sourceKept the caller keeps the source alive and unchanged until the next run on
// the buffer has ended: that run then reads an unscaled source where it would otherwise copy the
// picture it started from, and needs that much less memory.
bool PrepareProcessingBuffer(const std::uint16_t* source, int sourceWidth, int sourceHeight, int width,
                             int height, bool thumbnail, bool sourceKept = false);

// The buffer of the chosen kind (nullptr while empty) and its size (-1 × -1 before the first).
std::uint16_t* GetProcessingBuffer(bool thumbnail = false);
void GetProcessingBufferSize(int* width, int* height, bool thumbnail = false);

// The chosen buffer at its own size. With colour statistics the exposure model's colour
// statistic is taken from the drawn pixels, else it is cleared to "...".
QPixmap GetProcessingResultPixmap(bool colourStats, bool thumbnail);
// The histogram of the main buffer.
QPixmap GetProcessingHistogramPixmap(int width, int height, bool luminance, bool red, bool green, bool blue,
                                     bool cumulative);

// True when the last full-size run of a look was stopped on its way: the main buffer then holds
// part of a result, which is never written as one.
bool LastFullSizeRunStopped();

// Releases both buffers; their recorded sizes stay.
void FreeProcessingBuffers();

// The allocator of the run's buffers and copies, the engine's work buffers included (std::malloc;
// the blocks are released with std::free). Tests install a failing or counting one; nullptr
// restores std::malloc.
using ProcessingAllocator = void* (*)(std::size_t bytes);
void SetProcessingAllocator(ProcessingAllocator allocator);
