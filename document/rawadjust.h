#pragma once

#include <cstdint>
#include <memory>

// The RAW module's value block (its development settings); the series only hands it on.
struct SRawModuleData;
using RawModuleDataPtr = std::shared_ptr<const SRawModuleData>;

// The RAW development calculation as the series reaches it. The RAW module installs its
// implementation; until then every call reports that it is not built and changes nothing.
class IRawAdjustPass
{
public:
    virtual ~IRawAdjustPass() = default;
    // True when the value block holds active selective-painter mask adjustments.
    virtual bool HasActiveMaskAdjustments(const SRawModuleData* data) const = 0;
    // Develops one RGB48 image (in place when source and destination are one buffer).
    virtual void CalcRAWAdjustOnBuffer(const SRawModuleData* data, int width, int height,
                                       const std::uint16_t* source, std::uint16_t* destination,
                                       int progressStep, float progressStart, float progressSpan,
                                       float total) = 0;
    // Moves the selective painter's masks through the same lens geometry.
    virtual void CalcRAWAdjustSelectivePainterMasks(const SRawModuleData* data) = 0;
};

// Installs the implementation (nullptr: none) and returns the previous one. Not owned.
IRawAdjustPass* SetRawAdjustPass(IRawAdjustPass* pass);

// The installed pass's answers; without one: false, and "<name> -> not built" on stdout.
bool RawHasActiveMaskAdjustments(const SRawModuleData* data);
void RawAdjustOnBuffer(const SRawModuleData* data, int width, int height, const std::uint16_t* source,
                       std::uint16_t* destination, int progressStep, float progressStart, float progressSpan,
                       float total);
void RawAdjustSelectivePainterMasks(const SRawModuleData* data);
