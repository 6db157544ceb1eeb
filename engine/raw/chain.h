#pragma once

// The RAW development chain: up to 60 engine operations over one RGB48 image, each run by key
// with a parameter record filled from the RAW values; a step whose values sit at their neutral
// point is neither run nor weighed. The same lens geometry moves masks and composite pictures.

#include "engine/raw/values.h"

#include <cstddef>
#include <cstdint>

struct Params;

// Runs one operation; the arguments of OpenCLManager::CalcPixel. The default runner is the
// program's OpenCL manager.
using MP_RawStepRunner = int (*)(const char* key, int width, int height, std::uint16_t* source,
                                 std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                 Params* params, int progressStep, float progressStart, float progressSpan,
                                 bool upload, bool download);
// Installs a runner (nullptr: the OpenCL manager) and returns the previous one.
MP_RawStepRunner MP_SetRawStepRunner(MP_RawStepRunner runner);

struct SRawChainJob
{
    int fullWidth = 0; // the series' full size, for the preview scaling of size-bound steps
    int fullHeight = 0;
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr; // may be source
    int progressJob = -1;                 // -1 reports to no progress step
    float progressOffset = 0.0f;
    float progressScale = 1.0f;
    float progressDivisor = 1.0f;
    // Pushes the options' luminance weights to the engine; called before the first step, the
    // detail steps and the sharpening.
    void (*applyLuminanceWeights)() = nullptr;
};

// Develops source into destination. Holds the engine lock for the whole chain: it switches the
// engine's log switch, panorama mode and progress.
void MP_RawDevelop(const SRawValueBlock& values, const SRawChainJob& job);

// True when a distortion value is off its neutral point (the auto-fit switch alone is not enough).
bool MP_RawGeometryNeeded(const SRawValueBlock& values);
// Writes the geometry set into a parameter record.
void MP_RawFillGeometry(Params& params, const SRawValueBlock& values);
// Moves one buffer through the lens geometry. Mode 1: buffer is a 16-bit mask and work an RGB48
// buffer of the same size; any other mode: buffer is an RGB48 picture and work is buffer.
void MP_RawGeometryOnBuffer(const SRawValueBlock& values, int fullWidth, int fullHeight, int width,
                            int height, std::uint16_t* buffer, std::uint16_t* work, int mode);

// (saved × (16384 - w) + result × w) >> 14 for every sample, into result.
void MP_RawBrillianceBlend(const std::uint16_t* saved, std::uint16_t* result, std::size_t samples, int w);
// A 16-bit mask into all three channels of an RGB48 buffer, and the first channel back.
void MP_RawMaskToRGB48(const std::uint16_t* mask, std::uint16_t* rgb, std::size_t pixels);
void MP_RawRGB48ToMask(const std::uint16_t* rgb, std::uint16_t* mask, std::size_t pixels);

// The number of rows of the step table (for tests and benchmarks).
int MP_RawStepCount();
