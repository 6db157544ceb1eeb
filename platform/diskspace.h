#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace Platform
{
// Total bytes of the volume holding path and the bytes an ordinary user may still write there (the
// blocks reserved for root do not count, as df and file managers show it); false when the volume
// cannot be queried.
bool DiskSpace(const QString& path, double* totalBytes, double* freeBytes);

// What the file system answers for a volume, in its own blocks.
struct VolumeBlocks
{
    std::uint64_t blockSize = 0;
    std::uint64_t blocks = 0;
    std::uint64_t freeBlocks = 0;      // free in all, the reserve included
    std::uint64_t availableBlocks = 0; // free to an ordinary user
};

// For tests: a volume as the file system would describe it. While set, DiskSpace asks it instead of
// the file system; an empty function restores the real query.
using VolumeQuery = std::function<bool(const QString& path, VolumeBlocks* blocks)>;
void SetVolumeQueryForTests(VolumeQuery query);
} // namespace Platform
