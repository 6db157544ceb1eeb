#pragma once

#include <cstdint>

struct Params;

// Overlays that read their 8-bit RGB texture as a relief (red and blue the slopes in x and y,
// green the height). Paper (slots 18..24) tints and displaces by the paper; Metal (25..31) and
// Wave (400..403, stretched over the image once) light the picture as if embossed; Puzzle (33..39,
// tiled from the corner) shades it through a power curve; Stone (200..227) presses a turned copy
// of its texture into it. Layer and geometry blocks 4 and 5 (Metal 5 and 6, Stone 6 and 7).
// MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, one not of 8-bit RGB, no scratch block or (Stone)
// no memory for the turned texture, the destination untouched; MP_ABORTED when the abort switch
// stopped it.
int MP_calcPixelStructurePaper(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelStructureMetal(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelStructureWave(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int sourceBpp, int destinationBpp, Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                Params* params);
int MP_calcPixelStructureStone(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int sourceBpp, int destinationBpp, Params* params);
