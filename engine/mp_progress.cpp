/*
 * Holds the latest progress fraction and an optional sink in atomics, so that threads can report,
 * poll and swap the sink concurrently.
 */
#include "engine/mp_progress.h"

#include <atomic>

namespace
{
std::atomic<MP_ProgressSink> g_sink{nullptr};
std::atomic<float> g_progress{0.0f};
} // namespace

void MP_SetProgressSink(MP_ProgressSink sink) { g_sink.store(sink); }

void MP_UI_SetProgress(float fraction) { g_progress.store(fraction, std::memory_order_relaxed); }
float MP_UI_GetProgress() { return g_progress.load(std::memory_order_relaxed); }

void ReportProgress(int stepId, float fraction)
{
    MP_UI_SetProgress(fraction);
    // Negative ids update only the polled value.
    if (stepId < 0)
        return;
    if (MP_ProgressSink sink = g_sink.load())
        sink(stepId, fraction);
}
