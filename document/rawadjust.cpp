#include "document/rawadjust.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<IRawAdjustPass*> s_pass{nullptr};

void NotBuilt(const char* name)
{
    std::printf("%s -> not built\n", name);
    std::fflush(stdout);
}
} // namespace

IRawAdjustPass* SetRawAdjustPass(IRawAdjustPass* pass)
{
    return s_pass.exchange(pass);
}

bool RawHasActiveMaskAdjustments(const SRawModuleData* data)
{
    const IRawAdjustPass* pass = s_pass.load();
    return pass && pass->HasActiveMaskAdjustments(data);
}

void RawAdjustOnBuffer(const SRawModuleData* data, int width, int height, const std::uint16_t* source,
                       std::uint16_t* destination, int progressStep, float progressStart, float progressSpan,
                       float total)
{
    if (IRawAdjustPass* pass = s_pass.load())
        pass->CalcRAWAdjustOnBuffer(data, width, height, source, destination, progressStep, progressStart,
                                    progressSpan, total);
    else
        NotBuilt("CalcRAWAdjustOnBuffer");
}

void RawAdjustSelectivePainterMasks(const SRawModuleData* data)
{
    if (IRawAdjustPass* pass = s_pass.load())
        pass->CalcRAWAdjustSelectivePainterMasks(data);
    else
        NotBuilt("CalcRAWAdjustSelectivePainterMasks");
}
