#pragma once

#include <cstdint>

namespace Platform
{
// Bytes the system can still hand out without swapping (MemAvailable); 0 when unknown.
std::uint64_t AvailableMemoryBytes();
} // namespace Platform
