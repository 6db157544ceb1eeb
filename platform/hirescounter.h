#pragma once

#include <cstdint>

namespace Platform
{
// A monotonic high-resolution counter: ticks and the number of ticks per second.
std::int64_t HighResCounter();
std::int64_t HighResFrequency();
} // namespace Platform
