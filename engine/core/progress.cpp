/*
 * Keeps one process-wide progress value and one sink callback, both atomic, so that threads can
 * report without a lock.
 */
#include "engine/core/progress.h"

#include <atomic>

namespace
{
std::atomic<MP_ProgressSink> g_sink{nullptr};
std::atomic<float> g_progress{0.0f};
} // namespace

void MP_SetProgressSink(MP_ProgressSink sink)
{
    g_sink.store(sink);
}

void MP_UI_SetProgress(float fraction)
{
    const float p = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
    float stored = g_progress.load(std::memory_order_relaxed);
    // A failed exchange reloads stored, so a late 0.4 gives up once 0.6 is there.
    while (p > stored && !g_progress.compare_exchange_weak(stored, p, std::memory_order_relaxed))
    {
    }
}
float MP_UI_GetProgress()
{
    const float p = g_progress.load(std::memory_order_relaxed);
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}
void MP_UI_ResetProgress()
{
    g_progress.store(0.0f, std::memory_order_relaxed);
}

void ReportProgress(int stepId, float fraction)
{
    MP_UI_SetProgress(fraction);
    if (stepId < 0) return;
    // The sink gets the raw fraction, neither clamped nor held at the maximum.
    if (MP_ProgressSink sink = g_sink.load()) sink(stepId, fraction);
}
