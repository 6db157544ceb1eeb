#include "helper/savesteps.h"

#include <atomic>

namespace
{
// Saves of ini files also run on worker threads (the batch run's formats, the statistics).
std::atomic<SaveStepHook> g_hook{nullptr};
} // namespace

void SetSaveStepHook(SaveStepHook hook)
{
    g_hook.store(hook);
}

void SaveStep(const char* step)
{
    if (const SaveStepHook hook = g_hook.load()) hook(step);
}
