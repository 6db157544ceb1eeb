#pragma once

#include <cstdint>

struct Params;

// Result of CalcMask for a key that names no mask generator.
constexpr int MP_UNKNOWNMASK = -100;

// The engine services the look steps call: pixel operations by effect key, the image estimators
// and the progress protocol. Tests install a recorder in place of the engine to check a chain by
// the operations it runs.
class ILookRunner
{
public:
    virtual ~ILookRunner() = default;

    // Runs an effect on an RGB48 buffer in place (6 bytes per pixel on both sides).
    virtual int CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params* params,
                          int progressStep, float progressStart, float progressSpan, bool upload,
                          bool download);
    // Runs an effect from one RGB48 image into another (the effects that blend with the image
    // from before the look).
    virtual int CalcPixelFrom(const char* key, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination, Params* params, int progressStep,
                              float progressStart, float progressSpan, bool upload, bool download);

    // A mask generator called directly with the buffer as source and destination: it shapes the
    // engine's work mask from the buffer. A key that names no generator changes nothing and gives
    // MP_UNKNOWNMASK.
    virtual int CalcMask(const char* key, int width, int height, std::uint16_t* buffer, Params* params);
    // The engine's two work masks of this size (work mask full) without the work image, for a
    // masked part whose generator reads none; true when they exist. A set kept from before is
    // released first, so that its image does not add to what the generator needs.
    virtual bool AllocWorkMasks(int width, int height);
    // Adds the work image to the masks; false, and no buffer left, when it cannot be had.
    virtual bool AllocWorkImage();
    virtual void FreeWorkBuffers();

    virtual float EstimateDeNoise(int width, int height, const std::uint16_t* image, int step);
    virtual float EstimateGamma(int width, int height, const std::uint16_t* image);
    virtual float EstimateContrast(int width, int height, const std::uint16_t* image, float megapixels);
    virtual float EstimateColor(int width, int height, const std::uint16_t* image);
    virtual float EstimateSharpen(int width, int height, int step, const std::uint16_t* image);
    virtual void GetLuminanceRange(int width, int height, const std::uint16_t* image, float* min, float* max);

    virtual void SetProgressFraction(int step, float fraction);
};

// The installed runner; the engine's own when none is installed. Not owned.
ILookRunner& LookRunner();
void SetLookRunner(ILookRunner* runner);
