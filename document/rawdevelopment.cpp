#include "document/rawdevelopment.h"

#include <atomic>

namespace
{
std::atomic<IRawDevelopmentSettings*> s_settings{nullptr};
} // namespace

SRawDevelopmentValues RawDevelopmentValues()
{
    const IRawDevelopmentSettings* settings = s_settings.load();
    return settings ? settings->Values() : SRawDevelopmentValues();
}

void ApplyOptionLuminanceWeights()
{
    if (const IRawDevelopmentSettings* settings = s_settings.load()) settings->ApplyLuminanceWeights();
}

IRawDevelopmentSettings* SetRawDevelopmentSettings(IRawDevelopmentSettings* settings)
{
    return s_settings.exchange(settings);
}
