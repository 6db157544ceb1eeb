/*
 * Counts steady-clock nanoseconds; the fixed frequency must stay in step with the unit of the
 * duration_cast.
 */
#include "platform/hirescounter.h"

#include <chrono>

namespace Platform
{
std::int64_t HighResCounter()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t HighResFrequency()
{
    return 1000000000;
}
} // namespace Platform
