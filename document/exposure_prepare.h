#pragma once

// The image operations that prepare a loaded exposure run by name through one seam, so that a
// test can record which passes run with which values.

#include <cstdint>

struct Params;

// Runs the named operation from one RGB48 image into another (6 bytes per pixel on both sides;
// source and destination may be one buffer).
using PixelOperationRunner = int (*)(const char* name, int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, Params* params);
// Installs a runner (nullptr: the engine's dispatcher) and returns the previous one.
PixelOperationRunner SetPixelOperationRunner(PixelOperationRunner runner);
int RunPixelOperation(const char* name, int width, int height, const std::uint16_t* source,
                      std::uint16_t* destination, Params* params);

// RGB-to-XYZ (D50) matrices of the 24 working colour spaces, in the order of the RAW development
// window's list, and the XYZ (D50) to sRGB matrix; row-major 3 × 3.
constexpr int kColourSpaceCount = 24;
extern const float kColourSpaceMatrices[kColourSpaceCount][9];
extern const float kXyzToSrgbMatrix[9];

// The white-balance temperature mirrored about 6484.7 K for 1000 ≤ T < 16500; other values
// (negative means automatic) unchanged.
float RemapWhiteBalanceTemperature(float kelvin);
