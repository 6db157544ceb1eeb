#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The RAW module's value block (its development settings); the series only hands it on.
struct SRawModuleData;
using RawModuleDataPtr = std::shared_ptr<const SRawModuleData>;

// A replacement of the series' own RAW development calculation; tests install one to see what the
// series hands on. Without one the series runs its own calculation (rawadjust.cpp).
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

// The installed pass's answers; without one the series' own calculation
// (CExposureSeries::IsRAWGeometryNeeded, CalcRAWAdjustOnBuffer on the series' full size).
bool RawHasActiveMaskAdjustments(const SRawModuleData* data);
class CExposureSeries;
void RawAdjustOnBuffer(CExposureSeries& series, const SRawModuleData* data, int width, int height,
                       const std::uint16_t* source, std::uint16_t* destination, int progressStep,
                       float progressStart, float progressSpan, float total);
void RawAdjustSelectivePainterMasks(CExposureSeries& series, const SRawModuleData* data);

// One buffer of the selective painter that the lens geometry moves with the image.
struct SPainterMaskBuffer
{
    enum EKind
    {
        eEffectMask,      // 16-bit, index 0..14
        eCompositeMask,   // 16-bit, index 0..3
        eComposite,       // RGB48 picture, index 0..3
        eColorFilterMask, // 16-bit, index 0..7
    };
    EKind kind = eEffectMask;
    int index = 0;
    std::uint16_t* data = nullptr; // nullptr: absent, skipped
    int width = 0;
    int height = 0;
};

// The selective painter's masks and composite pictures as the RAW development reaches them. The
// painter installs it; without one there are no masks.
class IPainterMaskBuffers
{
public:
    virtual ~IPainterMaskBuffers() = default;
    // Every occupied mask and composite picture, switched on or not, each at its own size.
    virtual std::vector<SPainterMaskBuffer> OccupiedBuffers() = 0;
    // All buffers were moved: the painter refreshes what it derived from them.
    virtual void GeometryDone() = 0;
};
// Installs the painter's buffers (nullptr: none) and returns the previous ones. Not owned.
IPainterMaskBuffers* SetPainterMaskBuffers(IPainterMaskBuffers* buffers);
IPainterMaskBuffers* PainterMaskBuffers();
