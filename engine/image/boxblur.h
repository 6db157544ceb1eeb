#pragma once

#include <cstdint>

struct Params;

// Separable box blurs over running sums: the cost per sample does not depend on the radius.
// 16-bit buffers are passed as unsigned samples; the signed members read them as -32768..32767.
// Every member blurs with replicated edges except the two wrapping ones, which treat the buffer
// as a torus. Results: 0 success, -1 a buffer could not be allocated (or a Tmp member got none),
// -2 a null image, -99 an RGB48 member given an empty size.

// Single-threaded members reading the kernel size from p[0][0] and the pass count from p[1][0].
int MP_BoxBlurGrey16ByParams(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int unused, int elementSize, const Params* params);
int MP_BoxBlurGrey16WrapByParams(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int unused, int elementSize,
                                 const Params* params);
int MP_BoxBlurGrey16WrapPasses(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int unused, int elementSize, const Params* params);

// Multi-threaded members; the Tmp forms use the caller's temporary buffer of width x height elements.
int MP_MT_BoxBlurGrey16(int radius, int passes, int width, int height, const std::uint16_t* source,
                        std::uint16_t* destination, int unused, int elementSize);
int MP_MT_BoxBlurGrey16Tmp(int radius, int passes, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, int unused1, int unused2, void* temporary);
int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height,
                                            const std::uint16_t* source, std::uint16_t* destination,
                                            int unused, int elementSize);
int MP_MT_BlurUnsignedShortBufferKernelSizeTmp(int kernelSize, int passes, int width, int height,
                                               const std::uint16_t* source, std::uint16_t* destination,
                                               int unused, int elementSize, void* temporary);
int MP_MT_BlurUnsignedShortBufferTmp(int radius, int passes, int width, int height,
                                     const std::uint16_t* source, std::uint16_t* destination, int unused1,
                                     int unused2, void* temporary);
int MP_MT_BoxBlurRGB48(int radius, int passes, int width, int height, const std::uint16_t* source,
                       std::uint16_t* destination, int unused, int elementSize);
int MP_MT_BoxBlurRGB48Tmp(int radius, int passes, int width, int height, const std::uint16_t* source,
                          std::uint16_t* destination, int unused1, int unused2, void* temporary);
int MP_MT_HorizontalBoxBlurRGB48(int radius, int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int unused1, int unused2);
int MP_MT_VerticalBoxBlurRGB48(int radius, int width, int height, const std::uint16_t* source,
                               std::uint16_t* destination, int unused1, int unused2);
int MP_MT_BoxBlurRedBlue(int radius, int passes, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int unused, int elementSize);

// Float members: one channel on the calling thread, three channels over tasks.
int MP_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                    int unused, int elementSize);
int MP_MT_BoxBlurFloat(int radius, int passes, int width, int height, const float* source, float* destination,
                       int unused, int elementSize);
