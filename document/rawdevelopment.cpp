/*
 * Keeps a single process-wide pointer to the installed provider and routes every read and write of
 * the development settings through it. With none installed, reads return default-constructed
 * values and writes do nothing.
 */
#include "document/rawdevelopment.h"

#include <atomic>

namespace
{
std::atomic<IRawDevelopmentSettings*> s_settings{nullptr};
} // namespace

SRawDevelopmentValues RawDevelopmentValues()
{
    // Loaded once, so the test and the call see the same provider even when another thread
    // exchanges the pointer in between.
    const IRawDevelopmentSettings* settings = s_settings.load();
    return settings ? settings->Values() : SRawDevelopmentValues();
}

void ApplyOptionLuminanceWeights()
{
    if (const IRawDevelopmentSettings* settings = s_settings.load()) settings->ApplyLuminanceWeights();
}

SDeGhostValues RawDeGhostValues()
{
    const SRawDevelopmentValues raw = RawDevelopmentValues();
    return {raw.deGhost, raw.deGhostLocal, raw.deGhostLocalMethod, raw.deGhostBlend, raw.deGhostStrength,
            raw.deGhostPanorama};
}

void SetRawDeGhostValues(const SDeGhostValues& values)
{
    if (IRawDevelopmentSettings* settings = s_settings.load()) settings->SetDeGhostValues(values);
}

IRawDevelopmentSettings* SetRawDevelopmentSettings(IRawDevelopmentSettings* settings)
{
    return s_settings.exchange(settings);
}
