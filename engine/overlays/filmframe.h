#pragma once

#include <cstdint>

struct Params;

// Overlays that lay their 8-bit RGB texture over the whole picture once. Filmframe (slots
// 300..329; layer block 2, geometry block 3) multiplies the frame into the picture by the amount
// k = p[1][0]; Projection (340..345) casts the picture into a camera-obscura room whose green
// channel is the depth of the screen and red its light; Vignette (240..260) scales the picture by
// a gain from the texture's green channel, its central three quarters warped by a power curve
// (strength p[1][0] x 4 - 2, exponent p[2][0] + 1, centre p[3]). Layer block 4, geometry block 5
// for the last two. MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of 8-bit RGB or no
// scratch block (destination untouched); MP_ABORTED when the abort switch stopped it.
int MP_calcPixelStructureFilmframe(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                   Params* params);
int MP_calcPixelStructureProjection(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                    Params* params);
int MP_calcPixelStructureVignette(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                  Params* params);
